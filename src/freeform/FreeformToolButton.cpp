#include "freeform/FreeformToolButton.h"

#include <QPainter>

namespace fh {

FreeformToolButton::FreeformToolButton(FreeformTool tool, QWidget *parent)
    : QAbstractButton(parent), m_tool(tool)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

ToolPicture FreeformToolButton::currentPicture() const
{
    if (!isEnabled())
        return ToolPicture::Disabled;
    if (isDown())
        return ToolPicture::Pressed;
    if (underMouse())
        return ToolPicture::Hot;
    return ToolPicture::Normal;
}

QSize FreeformToolButton::sizeHint() const
{
    return QSize(kToolPictureWidth, kToolPictureHeight);
}

void FreeformToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), freeformToolPicture(m_tool, currentPicture()));
}

void FreeformToolButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void FreeformToolButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

} // namespace fh
