/*
 * Carries out the freeform tools: insert, split, delete, and showing or hiding a field's
 * description line. Each tool checks the mode, the visible count and, where needed, the selection,
 * because keys can trigger it while its button is disabled. New fields come from
 * takeFieldForNewText, which reuses a hidden field before creating the next number. showNewField
 * then lays the field out inert under a fitted shape.
 */
#include "freeform/FreeformEditor.h"

#include "freeform/FreeformPanel.h"
#include "freeform/FreeformShape.h"
#include "freeform/FreeformTexts.h"
#include "freeform/FreeformToolButton.h"
#include "geometry/LayoutEngine.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"
#include "platform/BusyCursor.h"
#include "storage/AppState.h"
#include "storage/Host.h"

namespace fh {

using namespace freeform;

namespace {

// White is the background of inserted fields and the colour a cleared line gets back. A line that
// is still white takes its field's colour when shown again.
const QColor kWhite(0xFF, 0xFF, 0xFF);

} // namespace

void FreeformEditor::imgFreeformInsertFieldClick()
{
    const int visible = countVisibleShapes();
    if (!isActive() || visible >= kMaxFields)
        return;
    const BusyCursor busy;
    std::vector<QRect> shapes;
    for (const QPointer<FreeformShape> &s : m_shapes) {
        if (s && !s->isHidden())
            shapes.push_back(s->geometry());
    }
    const PageGrid grid = m_area.designer().grid();
    // Looks for room for a minimum-sized shape among the visible shapes. With no room, the user is
    // told and nothing changes.
    const std::optional<QPointF> spot = findInsertSpot(shapes, grid, m_minimum);
    if (!spot) {
        if (m_state.host)
            m_state.host->showInformation(QString::fromUtf8(freeformtexts::kNoRoom));
        return;
    }
    // Null when the scan finds no hidden field and all kMaxFields numbers exist.
    PageTextField *field = takeFieldForNewText();
    if (!field)
        return;
    showNewField(field, insertedFieldBounds(*spot, grid, m_minimum), kWhite, true, kWhite);
    deselect();
    setButtonsAfterChange(visible + 1);
    focusPanel();
}

void FreeformEditor::imgFreeformSplitFieldClick()
{
    const int visible = countVisibleShapes();
    if (!isActive() || visible >= kMaxFields || !m_selected)
        return;
    PageTextField *field = getTextFieldByShapes(m_selected);
    if (!field)
        return;
    PageLineEdit *line = m_area.elements().getDescriptionOfField(field);
    const bool withLine = line && !line->isHidden();
    // The selected field gives up half its room, either above and below or side by side, leaving a
    // three-step gap. A field too small in both directions is not split.
    const SplitResult split = splitField(field->geometry(), withLine, m_selected->geometry(),
                                         m_area.designer().grid(), m_minimum);
    if (!split.possible) {
        if (m_state.host)
            m_state.host->showInformation(QString::fromUtf8(freeformtexts::kTooSmallToSplit));
        return;
    }
    field->setGeometry(split.field);
    // Only a side-by-side split narrows the field, so the line narrows with it. An upper/lower
    // split keeps the width.
    if (line && !split.upperLower)
        line->resize(split.field.width(), line->height());
    m_selected->setGeometry(split.shape);
    PageTextField *second = takeFieldForNewText();
    if (!second)
        return;
    // The new half copies the field's background. When the old line was visible, it also gets a
    // line with that line's background.
    showNewField(second, split.newField, field->backgroundColor(), withLine,
                 line ? line->backgroundColor() : kWhite);
    deselect();
    setButtonsAfterChange(visible + 1);
    focusPanel();
}

void FreeformEditor::imgFreeformDeleteFieldClick()
{
    if (!isActive() || countVisibleShapes() < 2 || !m_selected)
        return;
    PageTextField *field = getTextFieldByShapes(m_selected);
    if (!field)
        return;
    // A field with text is deleted only after the user agrees. Without a host, the deletion is
    // refused.
    if (!isFieldEmpty(field) && !(m_state.host && m_state.host->askYesNo(QString::fromUtf8(
                                                      freeformtexts::kDeleteNotEmpty))))
        return;
    // Cancel gives the text back; only OK makes the removal final.
    keepContent(field);
    field->hide();
    m_area.elements().clearTextField(field);
    // The line is emptied and whitened as well, so a field reused later by insert or split starts
    // blank.
    if (PageLineEdit *line = m_area.elements().getDescriptionOfField(field)) {
        line->hide();
        line->clear();
        line->setBackgroundColor(kWhite);
    }
    m_selected->hide();
    deselect();
    setButtonsAfterEntry(0);
    focusPanel();
}

void FreeformEditor::imgFreeformToggleDescriptionClick()
{
    if (!isActive() || !m_selected)
        return;
    PageTextField *field = getTextFieldByShapes(m_selected);
    PageLineEdit *line = field ? m_area.elements().getDescriptionOfField(field) : nullptr;
    if (!line)
        return;
    const PageGrid grid = m_area.designer().grid();
    QRect bounds = field->geometry();
    // The field takes the line's place and gives it back; the shape stays.
    if (!line->isHidden()) {
        // Example: with descriptionOffset 20, a field at top 120 grows to top 100 into the line's
        // space. Showing the line again moves the field back to 120 with the line above it.
        line->hide();
        bounds.setTop(bounds.top() - grid.descriptionOffset);
    } else {
        bounds.setTop(bounds.top() + grid.descriptionOffset);
        if (line->backgroundColor() == kWhite)
            line->setBackgroundColor(field->backgroundColor());
        line->setGeometry(descriptionBoundsFor(bounds, grid));
        // Like the field, the line ignores the mouse and is disabled, so presses reach the shape
        // beneath.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setEnabled(false);
        line->show();
        line->raise();
    }
    field->setGeometry(bounds);
}

// Lays out a reused or created field at bounds, inert for input. It then places or hides the
// field's description line and fits the field's shape around the result.
void FreeformEditor::showNewField(PageTextField *field, const QRect &bounds,
                                  const QColor &background, bool withDescription,
                                  const QColor &descriptionBackground)
{
    PageElements &elements = m_area.elements();
    const PageGrid grid = m_area.designer().grid();
    field->setGeometry(bounds);
    field->setEnabled(false);
    field->setAttribute(Qt::WA_TransparentForMouseEvents);
    field->setBackgroundColor(background);
    field->show();
    const int number = elements.getNumberOfFolioharbourElement(field);
    if (PageLineEdit *line = elements.getDescriptionLine(m_page, number)) {
        line->setEnabled(false);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (withDescription) {
            line->setGeometry(descriptionBoundsFor(bounds, grid));
            line->setBackgroundColor(descriptionBackground);
            line->show();
        } else {
            line->hide();
        }
    }
    fitShape(number);
}

// Scans numbers from 1 until a field is missing and returns the last hidden one seen. With none
// hidden, it creates the next number. Example: fields 1 to 3 exist and 2 is hidden, so 2 comes
// back. With all three visible, field 4 is created. With all kMaxFields numbers present and
// visible, the result is null.
PageTextField *FreeformEditor::takeFieldForNewText()
{
    PageElements &elements = m_area.elements();
    PageTextField *hidden = nullptr;
    int m = 1;
    for (; m <= kMaxFields; ++m) {
        PageTextField *field = elements.findTextField(m_page, m);
        if (!field)
            break;
        if (field->isHidden())
            hidden = field;
    }
    if (hidden)
        return hidden;
    return m <= kMaxFields ? elements.getTextField(m_page, m) : nullptr;
}

// A field counts as empty when its text is blank and holds no embedded object, and its line is
// missing, hidden or blank.
bool FreeformEditor::isFieldEmpty(PageTextField *field)
{
    field->ensureContent();
    const QString text = field->toPlainText();
    if (!text.trimmed().isEmpty() || text.contains(QChar::ObjectReplacementCharacter))
        return false;
    const PageLineEdit *line = m_area.elements().findDescriptionLine(
        m_page, m_area.elements().getNumberOfFolioharbourElement(field));
    return !line || line->isHidden() || line->text().trimmed().isEmpty();
}

} // namespace fh
