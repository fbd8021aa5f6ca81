/*
 * Lays out the title line, text fields and description lines of one notebook page for a chosen
 * design, and keeps each page's design record and the keyword of any design the program does not
 * know. makePageDesign creates the page if needed, stores the design code, hands the grid to
 * PageElements and places the title. placeFields then asks computePageLayout for every field's
 * bounds and moves, shows or hides the widgets. The grid is cached per size in mutable members, so
 * the const grid() can reuse it. Pages are numbered from 1, and both per-page arrays are indexed
 * by page - 1.
 */
#include "pages/PageDesigner.h"

#include "persistence/CategoryLockService.h"

#include "geometry/LayoutEngine.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"

#include <QStackedWidget>

namespace fh {

namespace {

bool validPage(int page)
{
    // Both ends are inclusive: pages 1 and kMaxPages pass, page 0 does not.
    return page >= 1 && page <= kMaxPages;
}

void place(QWidget *w, const QRect &bounds)
{
    // Calls setGeometry and show only when they would change something, so placing an element that
    // is already in position does nothing.
    if (w->geometry() != bounds)
        w->setGeometry(bounds);
    if (w->isHidden())
        w->show();
}

} // namespace

PageDesigner::PageDesigner(PageElements &elements, QStackedWidget *notebook, Host *host,
                           QObject *parent)
    : QObject(parent), m_elements(elements), m_notebook(notebook), m_host(host)
{
}

void PageDesigner::setPageArea(const QSize &size)
{
    m_pageArea = size;
}

PageGrid PageDesigner::grid() const
{
    // A default QSize is invalid, so until setPageArea gets a valid size the grid divides the
    // notebook's current size.
    const QSize size = m_pageArea.isValid() ? m_pageArea : m_notebook->size();
    // The cached size starts as an invalid QSize, which no widget size equals, so the first call
    // always computes; after that the grid is recomputed only when the size changes.
    if (size != m_cachedGridSize) {
        m_cachedGrid = computePageGrid(size.width(), size.height());
        m_cachedGridSize = size;
    }
    return m_cachedGrid;
}

int PageDesigner::designOfPage(int page) const
{
    // An out-of-range page gives DESIGN_UNDEFINED instead of reading the record array.
    return validPage(page) ? int(record(page).designCode) : int(DESIGN_UNDEFINED);
}

TPageDesignRecord &PageDesigner::record(int page)
{
    // Precondition: page is 1..kMaxPages; there is no range check here, so callers test with
    // validPage first.
    return m_records[static_cast<std::size_t>(page - 1)];
}

const TPageDesignRecord &PageDesigner::record(int page) const
{
    return m_records[static_cast<std::size_t>(page - 1)];
}

void PageDesigner::resetDesignCodes()
{
    for (TPageDesignRecord &r : m_records)
        r.designCode = DESIGN_UNDEFINED;
    // Unknown keywords are wiped as well, so after a reset no page is saved under an unknown
    // design name.
    m_unknownDesigns.fill(UnknownDesign());
}

void PageDesigner::keepUnknownDesign(int page, const QString &keyword, bool withPositions)
{
    if (validPage(page))
        m_unknownDesigns[std::size_t(page - 1)] = UnknownDesign{keyword, withPositions};
}

void PageDesigner::forgetUnknownDesign(int page)
{
    // An empty keyword is what unknownDesign returns for a page of a known design.
    keepUnknownDesign(page, QString(), false);
}

QString PageDesigner::unknownDesign(int page) const
{
    return validPage(page) ? m_unknownDesigns[std::size_t(page - 1)].keyword : QString();
}

bool PageDesigner::unknownDesignWithPositions(int page) const
{
    return validPage(page) && m_unknownDesigns[std::size_t(page - 1)].withPositions;
}

void PageDesigner::makePageDesign(int page, int design)
{
    if (!validPage(page))
        return;
    // Missing notebook pages up to this one are appended first; if that fails, the record is left
    // unchanged.
    if (page > m_elements.lastCreatedPage() && !m_elements.createPage(page))
        return;
    // Another design than the one shown: the page takes it for good.
    if (design != int(record(page).designCode))
        forgetUnknownDesign(page);
    // The code is stored in 8 bits, so design must fit in std::uint8_t.
    record(page).designCode = static_cast<std::uint8_t>(design);
    const PageGrid g = grid();
    // The grid goes to PageElements before getTitleLine, because a newly created title line takes
    // its first geometry from that grid.
    m_elements.setGrid(g);
    if (PageLineEdit *title = m_elements.getTitleLine(page))
        place(title, QRect(g.fieldAreaLeft, g.titleTop, g.fieldAreaWidth, g.titleHeight));
    // When placing fails, the new design code is already stored; the failure is only reported.
    if (!placeFields(page, design))
        reportFault(QStringLiteral("makePageDesign"));
}

bool PageDesigner::placeFields(int page, int design)
{
    const PageGrid g = grid();
    // The layout is derived from the design, the grid, the page's own record (its field
    // rectangles) and the notebook's dimensions.
    const PageLayout layout =
        computePageLayout(design, g, record(page), m_notebook->width(), m_notebook->height());
    // FREEFORM only looks fields up and never creates them; the loop stops at the first missing
    // field and still counts as success.
    if (design == FREEFORM) {
        for (const FieldPlacement &p : layout.fields) {
            PageTextField *field = m_elements.findTextField(page, p.field);
            if (!field)
                break;
            if (p.visible) {
                place(field, p.bounds);
                if (p.descriptionVisible)
                    placeDescriptionLine(field, p.descriptionBounds);
                else
                    hideDescriptionLine(field);
            } else {
                field->hide();
                hideDescriptionLine(field);
            }
        }
        return true;
    }
    // Every other design creates any missing field, and a failed creation ends placement with
    // false, leaving later fields where they were.
    for (const FieldPlacement &p : layout.fields) {
        PageTextField *field = m_elements.getTextField(page, p.field);
        if (!field)
            return false;
        place(field, p.bounds);
        // A headline field shows no description line; its description text may be moved into an
        // empty title.
        if (p.headline) {
            hideDescriptionLine(field);
            copyDescriptionLineToTitleLineInSpecialCases(page, field);
        } else {
            placeDescriptionLine(field, p.descriptionBounds);
        }
    }
    // A value of 0 means that no field is hidden; otherwise every field from that number to
    // kMaxFields is hidden.
    if (layout.firstHiddenField > 0)
        makeAllFollowingPageElementsInvisible(page, layout.firstHiddenField);
    return true;
}

void PageDesigner::placeDescriptionLine(QWidget *field, const QRect &bounds)
{
    if (PageLineEdit *line = m_elements.getDescriptionOfField(field))
        place(line, bounds);
}

void PageDesigner::showDescriptionLine(QWidget *field)
{
    if (field)
        placeDescriptionLine(field, descriptionBoundsFor(field->geometry(), grid()));
}

void PageDesigner::hideDescriptionLine(QWidget *field)
{
    if (!field)
        return;
    // getDescriptionOfField creates the line when it does not exist yet, so hiding can leave
    // behind a new, hidden line.
    if (PageLineEdit *line = m_elements.getDescriptionOfField(field))
        line->hide();
}

void PageDesigner::makeAllFollowingPageElementsInvisible(int page, int firstField)
{
    // An invalid page or field number does nothing, not even reset records.
    if (!validPage(page) || firstField < 1 || firstField > kMaxFields)
        return;
    // Missing field numbers are skipped rather than ending the loop, so fields after a gap are
    // hidden too.
    for (int m = firstField; m <= kMaxFields; ++m) {
        PageTextField *field = m_elements.findTextField(page, m);
        if (!field)
            continue;
        field->hide();
        // Only an existing line needs hiding; do not create one for it.
        if (PageLineEdit *line = m_elements.findDescriptionLine(page, m))
            line->hide();
        // Only fields that exist have their record marked as unused and without a description.
        TFieldRecord &r = record(page).field(m);
        r.descriptionVisible = 0;
        r.fieldUsed = 0;
    }
}

void PageDesigner::copyDescriptionLineToTitleLineInSpecialCases(int page, QWidget *field)
{
    PageLineEdit *description = m_elements.getDescriptionOfField(field);
    // Moves text only when the description has non-blank text and the title is visible and blank;
    // for example, a description of "  " leaves both lines untouched.
    if (!description || description->text().trimmed().isEmpty())
        return;
    PageLineEdit *title = m_elements.findTitleLine(page);
    if (!title || title->isHidden() || !title->text().trimmed().isEmpty())
        return;
    // The colours are read before the description is cleared, so the title can take them over.
    const QColor fontColor = description->fontColor();
    const QColor background = description->backgroundColor();
    title->setText(description->text());
    description->clear();
    // Colour changes are edits of their own: they need the category's lock,
    // except during a load, which shows the file and must never take it.
    const bool loading = m_loading && m_loading();
    // In debug builds, a move outside a load without a lock service stops here.
    Q_ASSERT(loading || m_locks);
    // When the lock is refused, the text has already moved but both lines keep their old colours.
    if (loading || (m_locks && m_locks->lockActualCategory())) {
        title->setFontColor(fontColor);
        title->setBackgroundColor(background);
        description->setFontColor(QColor(0, 0, 0));
        description->setBackgroundColor(QColor(0xFF, 0xFF, 0xFF));
    }
}

void PageDesigner::reportFault(const QString &operation)
{
    // Without a host the fault is dropped silently.
    if (m_host)
        m_host->showError(faultReportText(operation));
}

} // namespace fh
