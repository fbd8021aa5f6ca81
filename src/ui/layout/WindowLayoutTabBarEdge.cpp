/*
 * Turns the top edge of the tab bar into a vertical sizing handle by filtering the bar's mouse
 * events. Moves without a drag only track whether the pointer is in the edge zone. A left press in
 * that zone starts a drag; later moves resize the bar with its bottom fixed and report the
 * notebook height, and a left release ends the drag. The filter consumes events only while they
 * belong to an edge drag, so ordinary tab clicks still reach the bar.
 */
#include "ui/layout/WindowLayoutTabBarEdge.h"

#include "storage/AppState.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

namespace fh {

WindowLayoutTabBarEdge::WindowLayoutTabBarEdge(const AppState &state, QWidget *tabBar,
                                               QObject *parent)
    : QObject(parent), m_bar(tabBar), m_state(state)
{
    // Mouse tracking delivers moves without a pressed button, which the filter needs to switch the
    // cursor on hover.
    tabBar->setMouseTracking(true);
    tabBar->installEventFilter(this);
}

void WindowLayoutTabBarEdge::setEdgeZone(bool inZone)
{
    // Nothing is done unless the zone state flips, so the cursor and the movable flag are not
    // reset on every move.
    if (inZone == m_inZone)
        return;
    m_inZone = inZone;
    if (inZone)
        m_bar->setCursor(Qt::SizeVerCursor);
    else
        m_bar->unsetCursor();
    // Dragging a tab and dragging the edge would fight over the same press.
    if (auto *tabs = qobject_cast<QTabBar *>(m_bar.data()))
        tabs->setMovable(!inZone);
}

bool WindowLayoutTabBarEdge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar)
        return QObject::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = mouse->globalPosition().toPoint();

    if (type == QEvent::MouseMove) {
        if (!m_dragging) {
            // The y value is in the bar's own coordinates, so only its top 7 px count as the zone.
            setEdgeZone(tabBarEdgeHit(mouse->position().toPoint().y(), layoutGuards(m_state)));
            return false;
        }
        const int dy = global.y() - m_last.y();
        m_last = global;
        const QRect bar = m_bar->geometry();
        const int bottom = bar.top() + bar.height();
        const QWidget *window = m_bar->window();
        // The outer window height, frame included, bounds the top; without a window, the bar's
        // bottom is used.
        const int windowHeight = window ? window->frameGeometry().height() : bottom;
        const int top = tabBarTopAfterMove(bar.top(), bottom, dy, windowHeight);
        m_bar->setGeometry(bar.left(), top, bar.width(), bottom - top);
        emit notebookHeightChanged(notebookHeightForTabBar(top));
        return true;
    }
    // Presses and releases of other buttons pass to the bar untouched.
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonPress) {
        if (!m_inZone)
            return false;
        emit dragStarted();
        m_last = global;
        m_dragging = true;
        return true;
    }
    // released is emitted for every left release. The event is consumed only when it ended an edge
    // drag, so a plain tab click still reaches the bar.
    const bool dragged = m_dragging;
    m_dragging = false;
    emit released(dragged, m_bar->height());
    return dragged;
}

} // namespace fh
