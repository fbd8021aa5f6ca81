/*
 * Turns a frameless window's bare background, and any child the background query accepts, into a
 * border that moves, resizes, maximizes and opens a menu, all through an event filter installed on
 * the window. A left press only records a pending move or resize, with the hit edges, the pointer
 * and the window geometry. A move past the drag distance promotes it in startDrag, which first
 * asks the window manager. If that is refused, follow() recomputes the geometry from the recorded
 * press on each move until release() ends it. paint() is static and shares no state with the
 * filter.
 */
#include "app/WindowFrame.h"

#include "app/FrameHitTest.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace fh {

namespace {

const QColor kFrameDark(0x1d, 0x3f, 0x5e);
const QColor kFrameLight(0x2b, 0x5c, 0x7e);
const QColor kColumnTop(0x24, 0x4e, 0x70);
const QColor kColumnBottom(0x16, 0x31, 0x4a);
const QColor kAccent(0x2e, 0x8b, 0x8a);

} // namespace

WindowFrame::WindowFrame(QWidget *window) : QObject(window), m_window(window)
{
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

void WindowFrame::paint(QPainter &painter, const QSize &size, int columnWidth)
{
    const int w = size.width();
    const int h = size.height();
    const int b = kBandWidth;
    // The column is columnWidth wide at the right, but never starts left of the band. With w 800
    // and columnWidth 200 it starts at 600; with columnWidth 790 it starts at 30.
    const int columnLeft = qMax(b, w - columnWidth);

    // Bands around the page area.
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, kFrameLight);
    band.setColorAt(1, kFrameDark);
    painter.fillRect(QRect(0, 0, columnLeft, h), band);

    // The category column background.
    QLinearGradient column(0, 0, 0, h);
    column.setColorAt(0, kColumnTop);
    column.setColorAt(1, kColumnBottom);
    painter.fillRect(QRect(columnLeft, 0, w - columnLeft, h), column);
    painter.setPen(QPen(kAccent, 2));
    painter.drawLine(columnLeft + 1, b, columnLeft + 1, h - b);

    // Corners: a thin accent that marks where the window can be resized.
    painter.setRenderHint(QPainter::Antialiasing);
    // The accents sit 4 pixels in from the top-left, bottom-left and bottom-right edges. With the
    // last pixel at w - 1 and h - 1, the insets w - 5 and h - 5 mirror the 4 on the left and top.
    painter.setPen(QPen(kAccent.lighter(130), 3, Qt::SolidLine, Qt::RoundCap));
    const int c = 14;
    painter.drawLine(4, 4, 4 + c, 4);
    painter.drawLine(4, 4, 4, 4 + c);
    painter.drawLine(4, h - 5, 4 + c, h - 5);
    painter.drawLine(4, h - 5, 4, h - 5 - c);
    painter.drawLine(w - 5, h - 5, w - 5 - c, h - 5);
    painter.drawLine(w - 5, h - 5, w - 5, h - 5 - c);
}

bool WindowFrame::isOnFrame(const QPoint &local) const
{
    // A point with no child under it is the window itself. A child counts only if the background
    // query is set and accepts it, so without a query only the bare window is frame.
    const QWidget *child = m_window->childAt(local);
    return !child || (m_isBackground && m_isBackground(child));
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Presses on ordinary children return false and reach them unchanged, with no menu and no
        // drag.
        if (!isOnFrame(mouse->position().toPoint()))
            return false;
        if (mouse->button() == Qt::RightButton) {
            emit contextMenuRequested(mouse->globalPosition().toPoint());
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            press(mouse->position().toPoint(), mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pending != Drag::None) {
            if (!(mouse->buttons() & Qt::LeftButton)) {
                // The release went elsewhere: it was a click.
                m_pending = Drag::None;
                return false;
            }
            const QPoint global = mouse->globalPosition().toPoint();
            // Moves shorter than the platform's drag distance are swallowed, but the press stays
            // pending. Releasing there still counts as a click, and nothing has moved.
            if ((global - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
                return true;
            startDrag();
            follow(global);
            return true;
        }
        if (m_drag != Drag::None) {
            follow(mouse->globalPosition().toPoint());
            return true;
        }
        const QPoint p = mouse->position().toPoint();
        // While the frame is disabled or the window is maximized, the empty edge set gives the
        // plain cursor, so no resize arrow is offered.
        const Qt::Edges edges =
            frameEnabled() && !m_window->isMaximized()
                ? frameHitTest(p.x(), p.y(), m_window->width(), m_window->height())
                : Qt::Edges();
        m_window->setCursor(cursorForEdges(edges));
        return false;
    }
    case QEvent::MouseButtonRelease:
        // A release of a press that never travelled far enough is consumed here, and no finished
        // signal is sent for it.
        if (m_pending != Drag::None) {
            m_pending = Drag::None;
            return true;
        }
        if (m_drag != Drag::None) {
            release();
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the top band toggles maximized. Double clicks lower down, or on children the query
        // rejects, pass on.
        if (mouse->button() == Qt::LeftButton && mouse->position().y() < kBandWidth &&
            isOnFrame(mouse->position().toPoint())) {
            emit toggleMaximizedRequested();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void WindowFrame::press(const QPoint &local, const QPoint &global)
{
    emit pressed();
    // pressed is sent even when the frame is disabled, so listeners hear every left press on the
    // frame, but nothing is recorded.
    if (!frameEnabled())
        return;
    m_edges = m_window->isMaximized()
                  ? Qt::Edges()
                  : frameHitTest(local.x(), local.y(), m_window->width(), m_window->height());
    // A maximized window yields no edges, so a press there can only become a move. Any hit edge
    // makes it a resize.
    m_pending = m_edges ? Drag::Resize : Drag::Move;
    m_pressGlobal = global;
    m_pressGeometry = m_window->geometry();
}

void WindowFrame::startDrag()
{
    m_drag = m_pending;
    m_pending = Drag::None;
    if (m_drag == Drag::Resize)
        emit resizeStarted();
    else
        emit moveStarted();
    QWindow *handle = m_window->windowHandle();
    const bool system = handle && (m_drag == Drag::Resize ? handle->startSystemResize(m_edges)
                                                          : handle->startSystemMove());
    // m_manual tells follow() whether to drive the geometry itself. When the window manager took
    // over, follow() returns at once.
    m_manual = !system;
    if (system) {
        // The window manager runs the loop and swallows the release.
        const Drag finished = m_drag;
        m_drag = Drag::None;
        if (finished == Drag::Resize)
            emit resizeFinished();
        else
            emit moveFinished();
    }
}

void WindowFrame::follow(const QPoint &global)
{
    if (!m_manual)
        return;
    const QPoint delta = global - m_pressGlobal;
    if (m_drag == Drag::Move) {
        m_window->move(m_pressGeometry.topLeft() + delta);
        return;
    }
    // Each edge moves by the pointer delta but stops at the minimum size. For example, take left
    // 100, right 899, minimum width 300 and delta.x 600: the left edge becomes min(700, 600) =
    // 600, giving width 300.
    QRect r = m_pressGeometry;
    const QSize minimum = m_window->minimumSize();
    if (m_edges & Qt::LeftEdge)
        r.setLeft(qMin(r.left() + delta.x(), r.right() - minimum.width() + 1));
    if (m_edges & Qt::RightEdge)
        r.setRight(qMax(r.right() + delta.x(), r.left() + minimum.width() - 1));
    if (m_edges & Qt::TopEdge)
        r.setTop(qMin(r.top() + delta.y(), r.bottom() - minimum.height() + 1));
    if (m_edges & Qt::BottomEdge)
        r.setBottom(qMax(r.bottom() + delta.y(), r.top() + minimum.height() - 1));
    m_window->setGeometry(r);
}

void WindowFrame::release()
{
    const Drag finished = m_drag;
    m_drag = Drag::None;
    // This clears manual mode so that a later system-driven drag is not followed by hand.
    m_manual = false;
    if (finished == Drag::Resize)
        emit resizeFinished();
    else if (finished == Drag::Move)
        emit moveFinished();
}

} // namespace fh
