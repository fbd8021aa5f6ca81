/*
 * Handles the mouse on the freeform shapes. A press picks a drag zone and selects the shape. Each
 * move shifts or resizes the shape within limits taken from its neighbours. The release snaps the
 * field to the grid and fits the shape around it. m_zone stays NoZone while no drag runs, and the
 * press sets m_selected, m_selectedField, m_selectedLine, m_last and m_limits, so moves and the
 * release act only after a press on the same shape.
 */
#include "freeform/FreeformEditor.h"

#include "freeform/FreeformPanel.h"
#include "freeform/FreeformShape.h"
#include "freeform/FreeformToolButton.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"
#include "storage/AppState.h"

namespace fh {

using namespace freeform;

namespace {

// The resize cursor matches the diagonal or axis of the edges a zone moves. The body shows a hand,
// and NoZone falls through to the arrow.
Qt::CursorShape cursorOfZone(DragZone zone)
{
    switch (zone) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Right:
    case Left:
        return Qt::SizeHorCursor;
    case Body:
        return Qt::PointingHandCursor;
    case NoZone:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

// Only a left press in the active mode counts. A press that hits no zone leaves m_zone at NoZone,
// so later moves only update the hover cursor.
void FreeformEditor::shpOnMouseDown(FreeformShape *s, Qt::MouseButton button, QPoint position,
                                    QPoint global)
{
    if (button != Qt::LeftButton || !isActive())
        return;
    m_state.search().stop();
    m_zone = hitTest(s->size(), position);
    if (m_zone == NoZone)
        return;
    s->raise();
    m_last = global;
    int visible = 0;
    // Every shape gets the unselected pen back and the visible ones are counted. Delete needs at
    // least two visible, so one field remains; Split needs fewer than kMaxFields, leaving room for
    // one more.
    for (const QPointer<FreeformShape> &other : m_shapes) {
        if (!other)
            continue;
        other->setPenColor(FreeformShape::unselectedPen());
        visible += other->isHidden() ? 0 : 1;
    }
    s->setPenColor(FreeformShape::pressedPen());
    m_selected = s;
    m_panel->toolButton(FreeformTool::Delete)->setEnabled(visible > 1);
    m_panel->toolButton(FreeformTool::Split)->setEnabled(visible < kMaxFields);
    m_panel->toolButton(FreeformTool::Description)->setEnabled(true);
    m_selectedField = getTextFieldByShapes(s);
    m_selectedLine = nullptr;
    // The field and then its line are raised after the shape, so both are drawn over it during the
    // drag.
    if (m_selectedField) {
        m_selectedField->raise();
        m_selectedLine = m_area.elements().getDescriptionOfField(m_selectedField);
        if (m_selectedLine)
            m_selectedLine->raise();
    }
    computeShapeLimits(s);
}

void FreeformEditor::shpOnMouseMove(FreeformShape *s, QPoint position, QPoint global)
{
    if (m_zone == NoZone) {
        s->setCursor(cursorOfZone(hitTest(s->size(), position)));
        return;
    }
    if (s != m_selected)
        return;
    // Deltas come from global positions because the shape moves under the pointer, which would
    // shift any position local to it.
    const int dx = global.x() - m_last.x();
    const int dy = global.y() - m_last.y();
    m_last = global;
    const QRect r = dragShape(m_zone, s->geometry(), dx, dy, m_limits, m_minimum);
    // The field follows only edges that shrink the shape, which keeps it inside. When the shape
    // grows, the field stays where it is until the release fits it.
    if (m_selectedField) {
        const bool withLine = m_selectedLine && !m_selectedLine->isHidden();
        const FieldGeometry now{m_selectedField->geometry(),
                                m_selectedLine ? m_selectedLine->geometry() : QRect()};
        const FieldGeometry next =
            followShrinkingShape(m_zone, dx, dy, r, now, withLine, m_area.designer().grid());
        if (next.field != now.field)
            m_selectedField->setGeometry(next.field);
        if (m_selectedLine && next.description != now.description)
            m_selectedLine->setGeometry(next.description);
    }
    // The limits are refreshed from the shape's rectangle before r is applied, that is, from the
    // previous step's position.
    computeShapeLimits(s);
    s->setGeometry(r);
}

void FreeformEditor::shpOnMouseUp(FreeformShape *s)
{
    if (m_zone == NoZone || s != m_selected)
        return;
    m_zone = NoZone;
    s->setPenColor(FreeformShape::releasedPen());
    if (!m_selectedField)
        return;
    // The release snaps the field inside the shape, puts a visible line at its top and rebuilds
    // the shape around the snapped field.
    const bool withLine = m_selectedLine && !m_selectedLine->isHidden();
    const FittedShape fit =
        fitOnRelease(s->geometry(), m_selectedLine ? m_selectedLine->geometry() : QRect(), withLine,
                     m_area.designer().grid());
    m_selectedField->setGeometry(fit.geometry.field);
    if (withLine)
        m_selectedLine->setGeometry(fit.geometry.description);
    s->setGeometry(fit.shape);
}

void FreeformEditor::computeShapeLimits(FreeformShape *s)
{
    const bool withLine = m_selectedLine && !m_selectedLine->isHidden();
    m_limits = freeform::computeShapeLimits(s->geometry(), s->number(), withLine, pageItems(),
                                            m_area.designer().grid());
}

// Lists the visible title line, description lines and text fields as neighbour candidates. Each
// numbered scan stops at the first number with no element; hidden elements are skipped without
// ending the scan.
std::vector<PageItem> FreeformEditor::pageItems() const
{
    PageElements &elements = m_area.elements();
    std::vector<PageItem> items;
    if (PageLineEdit *title = elements.getTitleLine(m_page); title && !title->isHidden())
        items.push_back({ElementKind::TitleLine, 0, title->geometry()});
    for (int m = 1; m <= kMaxFields; ++m) {
        PageLineEdit *line = elements.findDescriptionLine(m_page, m);
        if (!line)
            break;
        if (!line->isHidden())
            items.push_back({ElementKind::DescriptionLine, m, line->geometry()});
    }
    for (int m = 1; m <= kMaxFields; ++m) {
        PageTextField *field = elements.findTextField(m_page, m);
        if (!field)
            break;
        if (!field->isHidden())
            items.push_back({ElementKind::TextField, m, field->geometry()});
    }
    return items;
}

} // namespace fh
