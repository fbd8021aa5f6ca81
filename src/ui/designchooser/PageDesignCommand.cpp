/*
 * Runs the design change for the selected page. The chooser returns a design, and the fields in
 * use are compared with what that design offers. The command then either relayouts the page,
 * repacks its non-empty fields into the new design, or asks first when text would be lost. Packing
 * rebuilds the page from the category view's collected page data with a reordered field list,
 * while a plain change goes through the page designer. Field numbers start at 1 and are looked up
 * until the first missing one.
 */
#include "ui/designchooser/PageDesignCommand.h"

#include "geometry/LayoutEngine.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLockService.h"
#include "persistence/CategoryModel.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "ui/CategoryView.h"
#include "ui/designchooser/DesignChooserTexts.h"
#include "ui/designchooser/DesignPacking.h"

namespace fh {

namespace {

// Blank text without picture, the description line hidden or blank.
bool isFieldAndDescriptionEmpty(PageTextField *field, const PageLineEdit *description)
{
    // The field's content is made ready before its text is read.
    field->ensureContent();
    const QString text = field->toPlainText();
    // U+FFFC stands for an inline object such as a picture, so a field holding one counts as not
    // empty.
    if (text.contains(QChar::ObjectReplacementCharacter) || !isBlankText(text))
        return false;
    return !description || description->isHidden() || isBlankText(description->text());
}

} // namespace

PageDesignCommand::PageDesignCommand(AppState &state, CategoryLockService &locks, PageArea &area,
                                     CategoryView &view, Chooser chooser)
    : m_state(state), m_locks(locks), m_area(area), m_view(view), m_chooser(std::move(chooser))
{
}

void PageDesignCommand::mnuPageDesignClick()
{
    // choosePageDesign runs only when the lock of the actual category is granted.
    if (m_locks.lockActualCategory())
        choosePageDesign();
}

int PageDesignCommand::usedFields(int page, int design) const
{
    // A fixed design uses all its fields. A freeform page counts the visible fields from 1 up to
    // the first hidden or missing one: fields 1 and 2 visible and field 3 hidden give 2.
    if (design != FREEFORM)
        return fieldCountOfDesign(design);
    int used = 0;
    while (const PageTextField *field = m_area.elements().findTextField(page, used + 1)) {
        if (field->isHidden())
            break;
        ++used;
    }
    return used;
}

bool PageDesignCommand::fieldsEmptyFrom(int page, int first, int last) const
{
    PageElements &elements = m_area.elements();
    // An empty range, with first above last, gives true, and a missing field counts as empty.
    for (int m = first; m <= last; ++m) {
        PageTextField *field = elements.findTextField(page, m);
        if (field && !isFieldAndDescriptionEmpty(field, elements.findDescriptionLine(page, m)))
            return false;
    }
    return true;
}

std::optional<QList<int>> PageDesignCommand::packingOrder(int page, int chosen) const
{
    PageElements &elements = m_area.elements();
    QList<PackingField> fields;
    for (int m = 1; m <= kMaxFields; ++m) {
        PageTextField *field = elements.findTextField(page, m);
        if (!field)
            break;
        PackingField packing;
        packing.number = m;
        packing.visible = !field->isHidden();
        packing.empty = isFieldAndDescriptionEmpty(field, elements.findDescriptionLine(page, m));
        packing.position = field->geometry().topLeft();
        fields << packing;
    }
    return packFields(fields, fieldCountOfDesign(chosen));
}

void PageDesignCommand::packPage(int tab, int page, int chosen, const QList<int> &order)
{
    // The fields as a save sees them: visible ones, in number order.
    QList<int> visibleNumbers;
    for (int m = 1; m <= kMaxFields; ++m) {
        const PageTextField *field = m_area.elements().findTextField(page, m);
        if (!field)
            break;
        if (!field->isHidden())
            visibleNumbers << m;
    }
    const CategoryPage collected = m_view.collectPage(tab);
    CategoryPage packed = collected;
    packed.fields.clear();
    for (int number : order) {
        // A number's position in visibleNumbers is its index into the collected fields. With field
        // 2 hidden, visibleNumbers is [1, 3], so the order [3, 1] takes collected fields 1 then 0.
        const qsizetype index = visibleNumbers.indexOf(number);
        if (index >= 0 && index < collected.fields.size())
            packed.fields << collected.fields.at(index);
    }
    // The design is set by name on the collected page, and showPageAt redraws the tab from it.
    packed.design = designName(chosen);
    m_view.showPageAt(tab, packed);
}

bool PageDesignCommand::headingWouldBeLost(int page, int field, int chosen) const
{
    // A headline shows no description: the layout moves it into a blank
    // title line, and a save would drop it anywhere else.
    if (!designHasHeadline(chosen))
        return false;
    PageElements &elements = m_area.elements();
    const PageLineEdit *description = elements.findDescriptionLine(page, field);
    if (!description || description->isHidden() || isBlankText(description->text()))
        return false;
    const PageLineEdit *title = elements.findTitleLine(page);
    // The heading is lost when there is no visible title line, or when the title already holds
    // text.
    return !title || title->isHidden() || !isBlankText(title->text());
}

void PageDesignCommand::choosePageDesign()
{
    PageTabs &tabs = m_area.tabs();
    const int tab = tabs.selectedTab();
    const int page = tabs.selectedPageNumber();
    // With no selected tab or page, or no chooser, nothing changes.
    if (tab < 0 || page < 1 || !m_chooser)
        return;
    PageDesigner &designer = m_area.designer();
    const int current = designer.designOfPage(page);
    const int chosen = m_chooser(current);
    if (chosen == current)
        return;
    const int used = usedFields(page, current);
    const int wanted = fieldCountOfDesign(chosen);
    // The page fits when the design has enough fields or every field beyond them is empty: 4 used,
    // 2 wanted and fields 3 and 4 empty fit.
    const bool fits = wanted >= used || fieldsEmptyFrom(page, wanted + 1, used);
    const std::optional<QList<int>> packing = fits ? std::nullopt : packingOrder(page, chosen);
    // After packing, the first kept field becomes field 1, and so it is the one that may become
    // the headline.
    const int firstField = packing && !packing->isEmpty() ? packing->first() : 1;
    const bool keepsText = fits || packing.has_value();
    // One question for either loss: fields beyond the design, or the
    // heading of the field that becomes the headline.
    if (!keepsText || headingWouldBeLost(page, firstField, chosen)) {
        const QString question = keepsText ? designChooserTexts::headingLostQuestion()
                                           : designChooserTexts::fewerFieldsQuestion();
        // Answering No leaves the page as it is.
        if (!m_state.host->askYesNo(question))
            return;
    }
    // Packing takes the place of the design change. Otherwise the page designer applies the
    // design, and the fields the design offers are repainted.
    if (!fits && packing) {
        packPage(tab, page, chosen, *packing);
        return;
    }
    designer.makePageDesign(page, chosen);
    for (int m = 1; m <= wanted; ++m) {
        if (PageTextField *field = m_area.elements().findTextField(page, m))
            field->update();
    }
}

} // namespace fh
