/*
 * The draggable strip between the pages and the category column, as a widget that moves itself. A
 * press must pass layoutGuards and splitterHandleHit before beginDrag runs. Each move goes through
 * dragTo, which clamps the left edge with splitterLeftAfterMove and emits the resulting column and
 * notebook widths. The release ends the drag with dragFinished. Moves are measured as differences
 * between successive global pointer positions.
 */
#include "ui/layout/WindowLayoutSplitter.h"

#include "storage/AppState.h"

#include <QMouseEvent>
#include <QPainter>

namespace fh {

WindowLayoutSplitter::WindowLayoutSplitter(const AppState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("ImageSlider"));
    setCursor(Qt::SizeHorCursor);
    setMouseTracking(true);
}

int WindowLayoutSplitter::clientWidth() const
{
    // Without a parent, the strip's own width is used.
    return parentWidget() ? parentWidget()->width() : width();
}

int WindowLayoutSplitter::windowWidth() const
{
    const QWidget *top = window();
    // The top-level window's outer width, frame included; a strip that is itself the window uses
    // the client width.
    return top && top != this ? top->frameGeometry().width() : clientWidth();
}

void WindowLayoutSplitter::beginDrag(const QPoint &globalPosition)
{
    // dragStarted is emitted before the first point is recorded and the drag flag is set.
    emit dragStarted();
    m_last = globalPosition;
    m_dragging = true;
}

void WindowLayoutSplitter::dragTo(const QPoint &globalPosition)
{
    if (!m_dragging)
        return;
    // Each move counts from the last global point: moving right 15 px from a splitter at 600 tries
    // 615 before the limits apply.
    const int dx = globalPosition.x() - m_last.x();
    m_last = globalPosition;
    const int left = splitterLeftAfterMove(x(), dx, windowWidth(), clientWidth());
    // Only the left edge changes; the strip keeps its top, its height and the 8 px width.
    setGeometry(left, y(), kSplitterWidth, height());
    emit columnWidthChanged(columnWidthForSplitter(left, clientWidth()),
                            notebookWidthForSplitter(left));
}

void WindowLayoutSplitter::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // The final width comes from where the strip stands after the last clamped move.
    emit dragFinished(columnWidthForSplitter(x(), clientWidth()));
}

void WindowLayoutSplitter::mousePressEvent(QMouseEvent *event)
{
    const LayoutGuards guards = layoutGuards(m_state);
    // Ignored presses go on to the parent; a non-left press or a press in maximize or freeform
    // mode starts no drag.
    if (guards.maximizeMode || guards.freeformMode || event->button() != Qt::LeftButton ||
        !splitterHandleHit(event->position().toPoint().x(), width())) {
        event->ignore();
        return;
    }
    beginDrag(event->globalPosition().toPoint());
    // grabMouse keeps the move and release events coming to the strip after the pointer leaves it.
    grabMouse();
    event->accept();
}

void WindowLayoutSplitter::mouseMoveEvent(QMouseEvent *event)
{
    dragTo(event->globalPosition().toPoint());
}

void WindowLayoutSplitter::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_dragging)
        return;
    releaseMouse();
    endDrag();
}

void WindowLayoutSplitter::paintEvent(QPaintEvent *)
{
    // A quiet grip: a lighter middle line on the window's background.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const int middle = width() / 2;
    painter.drawLine(middle, 0, middle, height());
}

} // namespace fh
