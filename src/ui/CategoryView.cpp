/*
 * Moves a category model into the page widgets and back out. showCategory sizes the tabs and
 * pages, applies captions and designs at once and parks each page's content in m_waiting, marked
 * pending. fillPage, reached through the page elements this view registers with, later moves that
 * content into the widgets through showPage. collectCategory walks the tabs in order and, through
 * collectPage, fills any pending page before reading titles, descriptions, colours, positions and
 * RTF back.
 */
#include "ui/CategoryView.h"
#include "pages/WindowShell.h"
#include "platform/Beep.h"
#include "storage/SpecialModes.h"

#include "geometry/CoordinatesLibrary.h"
#include "geometry/LayoutEngine.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryModel.h"
#include "rtf/RtfWriter.h"

#include <QFont>
#include <QStackedWidget>
#include <QTextDocument>

namespace fh {

namespace {

// A field counts as empty when it holds no text but blanks and no picture.
bool documentIsEmpty(const QTextDocument *document)
{
    // Embedded objects such as images appear in plain text as the object replacement character, so
    // its presence alone makes the field non-empty.
    const QString text = document->toPlainText();
    if (text.contains(QChar::ObjectReplacementCharacter))
        return false;
    return isBlankText(text);
}

} // namespace

QColor toQColor(ColorValue value, const QColor &fallback)
{
    // Any bit in the top byte marks a value that is not a plain RGB colour, so any value above
    // 0x00FFFFFF takes the fallback.
    if (value & 0xFF000000u)
        return fallback;
    // Red sits in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColorValue toColorValue(const QColor &color)
{
    // The inverse of toQColor: alpha is dropped, so the top byte is never set and the value
    // converts back to the same RGB.
    return ColorValue(color.red()) | (ColorValue(color.green()) << 8) |
           (ColorValue(color.blue()) << 16);
}

CategoryView::CategoryView(PageArea &area, SpecialModes &modes, WindowShell &shell)
    : m_area(area), m_modes(modes), m_shell(shell)
{
    // Registration lets the page elements call fillPage when a pending page is needed; the
    // destructor removes it again.
    m_area.elements().setContentSource(this);
}

CategoryView::~CategoryView()
{
    // The page area may outlive the view; its waiting pages then stay as they are.
    m_area.elements().setContentSource(nullptr);
}

void CategoryView::clearWholeCategory()
{
    // Parked content is dropped too, so a later fillPage finds nothing to put into the emptied
    // pages.
    m_waiting.fill(std::nullopt);
    m_unknownDesigns.clear();
    m_area.ClearWholeCategory();
}

void CategoryView::resetToEmptyCategory()
{
    m_waiting.fill(std::nullopt);
    m_area.tabs().resetToEmptyCategory();
}

void CategoryView::showCategory(const CategoryModel &model)
{
    PageTabs &tabs = m_area.tabs();
    // Pages of the model beyond kMaxPages are ignored.
    const int count = qMin(int(model.pages.size()), kMaxPages);
    if (count == 0) {
        resetToEmptyCategory();
        return;
    }
    // Tabs the category left are reused, and the bar is laid out once.
    const TabBarBulkChange bulk(m_area.tabBar());
    tabs.setPageCount(count);
    m_area.elements().createPage(count);
    // A page is filled and laid out when it is shown or looked into; until
    // then it keeps its loaded content here. The design is known at once.
    m_unknownDesigns.clear();
    for (int j = 1; j <= count; ++j) {
        const CategoryPage &content = model.pages.at(j - 1);
        setCaption(j - 1, content.caption);
        // Each unknown design name is listed once, in first-seen order, for unknownDesignsShown; a
        // known design returns its own code and is not listed.
        if (applyStoredDesign(j, content) != designCode(content.design) &&
            !m_unknownDesigns.contains(content.design))
            m_unknownDesigns << content.design;
        m_waiting[std::size_t(j - 1)] = content;
        // Only the pending flag and the parked content are set here; the page's widgets stay
        // unfilled until fillPage.
        m_area.elements().setPagePending(j, true);
    }
}

int CategoryView::applyStoredDesign(int page, const CategoryPage &content)
{
    PageDesigner &designer = m_area.designer();
    const int stored = designCode(content.design);
    // An unknown keyword yields DESIGN_UNDEFINED and is laid out as FREEFORM, while the designer
    // keeps the original name and the withPositions flag for the save.
    const int shown = stored == DESIGN_UNDEFINED ? int(FREEFORM) : stored;
    designer.record(page).designCode = std::uint8_t(shown);
    if (stored == DESIGN_UNDEFINED)
        designer.keepUnknownDesign(page, content.design, content.withPositions);
    else
        designer.forgetUnknownDesign(page);
    return shown;
}

void CategoryView::fillPage(int page)
{
    if (page < 1 || page > kMaxPages)
        return;
    std::optional<CategoryPage> &waiting = m_waiting[std::size_t(page - 1)];
    if (!waiting)
        return;
    // The slot is emptied before showPage runs, so a later fillPage for the same page returns at
    // once instead of filling it again.
    const CategoryPage content = std::move(*waiting);
    waiting.reset();
    showPage(page, content);
}

const CategoryPage *CategoryView::waitingContent(int page) const
{
    if (page < 1 || page > kMaxPages || !m_area.elements().isPagePending(page))
        return nullptr;
    const std::optional<CategoryPage> &waiting = m_waiting[std::size_t(page - 1)];
    return waiting ? &*waiting : nullptr;
}

void CategoryView::showPageAt(int tab, const CategoryPage &content)
{
    // tabToPage is zero-based; a negative result gives page 0 and nothing is shown.
    const int page = m_area.tabs().tabToPage(tab) + 1;
    if (page < 1)
        return;
    // Parked load content is discarded so that no later fillPage overwrites the pasted content.
    m_waiting[std::size_t(page - 1)].reset();
    m_area.elements().clearPageElements(page);
    setCaption(tab, content.caption);
    showPage(page, content);
}

void CategoryView::setCaption(int tab, const QString &caption)
{
    if (m_area.tabBar()->tabText(tab) != caption)
        m_area.tabBar()->setTabText(tab, caption);
}

void CategoryView::showPage(int page, const CategoryPage &content)
{
    PageElements &elements = m_area.elements();
    PageDesigner &designer = m_area.designer();

    // A getter may return null; that part is then skipped while the design record is still filled.
    if (PageLineEdit *title = elements.getTitleLine(page)) {
        title->setVisible(content.titleVisible);
        if (content.titleVisible) {
            title->setText(content.titleText);
            title->setFontColor(toQColor(content.titleFontColor, Qt::black));
            title->setBackgroundColor(toQColor(content.titleBackgroundColor, Qt::white));
        }
    }

    const int design = applyStoredDesign(page, content);
    const bool unknown = !designer.unknownDesign(page).isEmpty();
    TPageDesignRecord &record = designer.record(page);
    const int fieldCount = qMin(int(content.fields.size()), kMaxFields);
    // Without stored positions a page of an unknown design is arranged plainly.
    const QList<QRect> plain =
        unknown && !content.withPositions ? plainArrangement(fieldCount) : QList<QRect>();
    for (int k = 1; k <= fieldCount; ++k) {
        const CategoryField &field = content.fields.at(k - 1);
        TFieldRecord &fieldRecord = record.field(k);
        if (PageLineEdit *description = elements.getDescriptionLine(page, k)) {
            if (field.descriptionVisible) {
                description->setText(field.descriptionText);
                description->setFontColor(toQColor(field.descriptionFontColor, Qt::black));
                description->setBackgroundColor(
                    toQColor(field.descriptionBackgroundColor, Qt::white));
            } else {
                description->clear();
            }
        }
        fieldRecord.descriptionVisible = field.descriptionVisible ? 1 : 0;
        fieldRecord.fieldUsed = 1;
        if (PageTextField *text = elements.getTextField(page, k)) {
            text->setBackgroundColor(toQColor(field.backgroundColor, Qt::white));
            // An empty field only gets its background colour; no content is deferred to it.
            if (!field.empty) {
                // Text in the document's default font and size carries no explicit format.
                const QFont font = elements.textFieldFont();
                if (text->document()->defaultFont() != font)
                    text->document()->setDefaultFont(font);
                // The RTF goes to the widget as stored content, which collectPage later reads back
                // through hasStoredContent and storedContent.
                text->deferContent(field.rtf);
            }
        }
        if (content.storesPositions())
            fieldRecord.relativeRect =
                QRect(field.rect.left, field.rect.top, field.rect.width, field.rect.height);
        else if (!plain.isEmpty())
            fieldRecord.relativeRect = plain.at(k - 1);
    }
    // Every record slot up to kMaxFields is set on each load: slots past the loaded count are
    // marked unused with their description visible.
    for (int k = fieldCount + 1; k <= kMaxFields; ++k) {
        record.field(k).fieldUsed = 0;
        record.field(k).descriptionVisible = 1;
    }
    // The page is laid out only after all field records are set.
    designer.makePageDesign(page, design);
}

CategoryModel CategoryView::collectCategory()
{
    CategoryModel model;
    // Pages are collected in tab order, which can differ from page numbers.
    const int count = m_area.tabs().pageCount();
    for (int tab = 0; tab < count; ++tab)
        model.pages.append(collectPage(tab));
    return model;
}

CategoryPage CategoryView::collectPage(int tab)
{
    PageElements &elements = m_area.elements();
    const int page = m_area.tabs().tabToPage(tab) + 1;
    // A page is saved as it is shown: one still waiting is filled first.
    elements.fillPendingPage(page);
    const PageDesigner &designer = m_area.designer();
    const int design = designer.designOfPage(page);
    const QString unknown = designer.unknownDesign(page);

    CategoryPage content;
    content.caption = m_area.tabBar()->tabText(tab);
    // A design this program does not know keeps its name and stored positions.
    content.design = unknown.isEmpty() ? designName(design) : unknown;
    // Positions count as stored only for an unknown design that was loaded with them.
    content.withPositions = !unknown.isEmpty() && designer.unknownDesignWithPositions(page);
    if (PageLineEdit *title = elements.findTitleLine(page)) {
        content.titleVisible = !title->isHidden();
        if (content.titleVisible) {
            content.titleText = title->text();
            content.titleFontColor = toColorValue(title->fontColor());
            content.titleBackgroundColor = toColorValue(title->backgroundColor());
        }
    }

    // At least one field is read even when the design reports none; a design of 4 fields reads
    // fields 1 to 4, stopping early at the first missing field.
    const int limit = qMax(1, fieldCountOfDesign(design));
    for (int i = 1; i <= limit; ++i) {
        PageTextField *text = elements.findTextField(page, i);
        if (!text)
            break;
        // Hidden fields are not saved, so a later visible field moves up in the saved list.
        if (text->isHidden())
            continue;
        CategoryField field;
        if (PageLineEdit *description = elements.findDescriptionLine(page, i)) {
            field.descriptionVisible = !description->isHidden();
            if (field.descriptionVisible) {
                field.descriptionText = description->text();
                field.descriptionFontColor = toColorValue(description->fontColor());
                field.descriptionBackgroundColor = toColorValue(description->backgroundColor());
            }
        } else {
            field.descriptionVisible = false;
        }
        field.backgroundColor = toColorValue(text->backgroundColor());
        // The arrangement as loaded or as the freeform editor stored it, not
        // converted back from the pixels it was laid out in.
        if (content.storesPositions()) {
            const QRect r = designer.record(page).field(i).relativeRect;
            field.rect = RelativeRect{r.x(), r.y(), r.width(), r.height()};
        }
        // Content still held as stored RTF is saved as it is, not written again from the document.
        if (text->hasStoredContent()) {
            // Blank stored text is saved as an empty field, as it is once shown.
            field.empty = isFieldEmpty(text->storedContent());
            if (!field.empty)
                field.rtf = text->storedContent();
        } else {
            field.empty = documentIsEmpty(text->document());
            if (!field.empty)
                field.rtf = writeRtf(text->document());
        }
        content.fields.append(field);
    }
    return content;
}

int CategoryView::pageCount() const
{
    return m_area.tabs().pageCount();
}

int CategoryView::currentTab() const
{
    return m_area.tabs().selectedTab();
}

void CategoryView::selectTab(int tab, bool clearUndo)
{
    if (clearUndo) {
        PageElements &elements = m_area.elements();
        // Only undo history is cleared here; each page's field loop stops at the first missing
        // text field.
        for (int page = 1; page <= kMaxPages; ++page) {
            // A waiting page has no history left, and is not filled for this.
            if (elements.isPageWaiting(page))
                continue;
            for (int field = 1; field <= kMaxFields; ++field) {
                PageTextField *text = elements.findTextField(page, field);
                if (!text)
                    break;
                text->document()->clearUndoRedoStacks();
            }
        }
    }
    m_area.tabs().selectTab(tab);
}

void CategoryView::refreshCaption()
{
    m_shell.refreshCaption();
}

void CategoryView::beep()
{
    fh::beep();
}

void CategoryView::suspendMaximizeMode()
{
    m_modes.suspendMaximize();
}

void CategoryView::resumeMaximizeMode()
{
    m_modes.resumeMaximize();
}

} // namespace fh
