#include "app/WindowDragLabel.h"

#include <QMouseEvent>
#include <QWindow>

namespace fh {

void WindowDragLabel::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->globalPosition().toPoint());
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    QWindow *handle = window()->windowHandle();
    // Without a window manager (a bare X server) the system move is refused.
    m_manualMove = !(handle && handle->startSystemMove());
    m_grabOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    event->accept();
}

void WindowDragLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_manualMove && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_grabOffset);
    QLabel::mouseMoveEvent(event);
}

void WindowDragLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_manualMove = false;
    QLabel::mouseReleaseEvent(event);
}

void WindowDragLabel::enterEvent(QEnterEvent *event)
{
    emit hovered();
    QLabel::enterEvent(event);
}

} // namespace fh
