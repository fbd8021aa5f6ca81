/*
 * Draws a freeform-panel tool button from a picture chosen by its tool and its current state,
 * scaled into the button's size. Entering and leaving the button repaint it, so the hot picture
 * follows the mouse.
 */
#include "freeform/FreeformToolButton.h"

#include <QPainter>

namespace fh {

FreeformToolButton::FreeformToolButton(FreeformTool tool, QWidget *parent)
    : QAbstractButton(parent), m_tool(tool)
{
    // Clicking the button leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

ToolPicture FreeformToolButton::currentPicture() const
{
    // Disabled wins over pressed, and pressed wins over hot, so a button held down under the mouse
    // shows the pressed picture.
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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A smaller button shows the whole picture, smaller, in its middle.
    const QSize size =
        QSize(kToolPictureWidth, kToolPictureHeight).scaled(this->size(), Qt::KeepAspectRatio);
    // For example, a picture twice as wide as tall in a 40 x 30 button scales to 40 x 20 and is
    // drawn at (0, 5).
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawPixmap(target, freeformToolPicture(m_tool, currentPicture()));
}

void FreeformToolButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // underMouse() has changed, so the picture must be redrawn.
    update();
}

void FreeformToolButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

} // namespace fh
