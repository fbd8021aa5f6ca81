#include "pages/PageDesigner.h"

#include "persistence/CategoryLockService.h"

#include "pages/LayoutEngine.h"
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
    return page >= 1 && page <= kMaxPages;
}

void place(QWidget *w, const QRect &bounds)
{
    if (w->geometry() != bounds)
        w->setGeometry(bounds);
    if (w->isHidden())
        w->show();
}

} // namespace

PageDesigner::PageDesigner(PageElements &elements, QStackedWidget *notebook, Host *host,
                           QObject *parent)
    : QObject(parent), elements_(elements), notebook_(notebook), host_(host)
{
}

void PageDesigner::setPageArea(const QSize &size)
{
    pageArea_ = size;
}

PageGrid PageDesigner::grid() const
{
    const QSize size = pageArea_.isValid() ? pageArea_ : notebook_->size();
    if (size != cachedGridSize_) {
        cachedGrid_ = computePageGrid(size.width(), size.height());
        cachedGridSize_ = size;
    }
    return cachedGrid_;
}

int PageDesigner::designOfPage(int page) const
{
    return validPage(page) ? int(record(page).designCode) : int(DESIGN_UNDEFINED);
}

TPageDesignRecord &PageDesigner::record(int page)
{
    return records_[static_cast<std::size_t>(page - 1)];
}

const TPageDesignRecord &PageDesigner::record(int page) const
{
    return records_[static_cast<std::size_t>(page - 1)];
}

void PageDesigner::resetDesignCodes()
{
    for (TPageDesignRecord &r : records_)
        r.designCode = DESIGN_UNDEFINED;
}

void PageDesigner::makePageDesign(int page, int design)
{
    if (!validPage(page))
        return;
    if (page > elements_.lastCreatedPage() && !elements_.createPage(page))
        return;
    record(page).designCode = static_cast<std::uint8_t>(design);
    const PageGrid g = grid();
    elements_.setGrid(g);
    if (PageLineEdit *title = elements_.getTitleLine(page))
        place(title, QRect(g.fieldAreaLeft, g.titleTop, g.fieldAreaWidth, g.titleHeight));
    if (!placeFields(page, design))
        reportFault(QStringLiteral("makePageDesign"));
}

bool PageDesigner::placeFields(int page, int design)
{
    const PageGrid g = grid();
    const PageLayout layout =
        computePageLayout(design, g, record(page), notebook_->width(), notebook_->height());
    if (design == FREEFORM) {
        for (const FieldPlacement &p : layout.fields) {
            PageTextField *field = elements_.findTextField(page, p.field);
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
    for (const FieldPlacement &p : layout.fields) {
        PageTextField *field = elements_.getTextField(page, p.field);
        if (!field)
            return false;
        place(field, p.bounds);
        if (p.headline) {
            hideDescriptionLine(field);
            copyDescriptionLineToTitleLineInSpecialCases(page, field);
        } else {
            placeDescriptionLine(field, p.descriptionBounds);
        }
    }
    if (layout.firstHiddenField > 0)
        makeAllFollowingPageElementsInvisible(page, layout.firstHiddenField);
    return true;
}

void PageDesigner::placeDescriptionLine(QWidget *field, const QRect &bounds)
{
    if (PageLineEdit *line = elements_.getDescriptionOfField(field))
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
    if (PageLineEdit *line = elements_.getDescriptionOfField(field))
        line->hide();
}

void PageDesigner::makeAllFollowingPageElementsInvisible(int page, int firstField)
{
    if (!validPage(page) || firstField < 1 || firstField > kMaxFields)
        return;
    for (int m = firstField; m <= kMaxFields; ++m) {
        PageTextField *field = elements_.findTextField(page, m);
        if (!field)
            continue;
        field->hide();
        // Only an existing line needs hiding; do not create one for it.
        if (PageLineEdit *line = elements_.findDescriptionLine(page, m))
            line->hide();
        TFieldRecord &r = record(page).field(m);
        r.descriptionVisible = 0;
        r.fieldUsed = 0;
    }
}

void PageDesigner::copyDescriptionLineToTitleLineInSpecialCases(int page, QWidget *field)
{
    PageLineEdit *description = elements_.getDescriptionOfField(field);
    if (!description || description->text().trimmed().isEmpty())
        return;
    PageLineEdit *title = elements_.findTitleLine(page);
    if (!title || title->isHidden() || !title->text().trimmed().isEmpty())
        return;
    const QColor fontColor = description->fontColor();
    const QColor background = description->backgroundColor();
    title->setText(description->text());
    description->clear();
    // Colour changes are edits of their own: they need the category's lock,
    // except during a load, which shows the file and must never take it.
    const bool loading = loading_ && loading_();
    Q_ASSERT(loading || locks_);
    if (loading || (locks_ && locks_->lockActualCategory())) {
        title->setFontColor(fontColor);
        title->setBackgroundColor(background);
        description->setFontColor(QColor(0, 0, 0));
        description->setBackgroundColor(QColor(0xFF, 0xFF, 0xFF));
    }
}

void PageDesigner::reportFault(const QString &operation)
{
    if (host_)
        host_->showError(faultReportText(operation));
}

} // namespace fh
