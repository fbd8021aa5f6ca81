/*
 * Paints one category button from cached colour faces chosen by its state, then draws its caption
 * on top. The column sets the colour and the current flag, and each change repaints only when the
 * value really differs. Hover is tracked from enter and leave events. The face comes from the
 * shared CategoryPictures cache when the button has the common size; otherwise it is painted
 * fresh.
 */
#include "ui/column/CategoryButton.h"

#include "ui/column/CategoryPictures.h"

#include <QFontMetrics>
#include <QPainter>

namespace fh {

CategoryButton::CategoryButton(int category, CategoryPictures &pictures, QWidget *parent)
    : QAbstractButton(parent), m_category(category), m_pictures(pictures)
{
    // The object name and the first caption come from the number, so category 3 starts as "Site3"
    // with caption "3" until the column sets its name.
    setObjectName(QStringLiteral("Site") + QString::number(category));
    setText(QString::number(category));
    setToolTip(QString::number(category));
    setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(20);
    setFont(font);
    setAttribute(Qt::WA_Hover);
}

void CategoryButton::setCategoryColor(CategoryColor color)
{
    // An unchanged colour skips the repaint.
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void CategoryButton::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

QSize CategoryButton::sizeHint() const
{
    return {100, 25};
}

void CategoryButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CategoryButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CategoryButton::paintEvent(QPaintEvent *)
{
    // Pressed wins over current, and current wins over hover, so a current button under the mouse
    // still shows the current face.
    CategoryFaceLook look = CategoryFaceLook::Normal;
    if (isDown())
        look = CategoryFaceLook::Pressed;
    else if (m_current)
        look = CategoryFaceLook::Current;
    else if (m_hover)
        look = CategoryFaceLook::Hover;

    QPainter painter(this);
    // The faces are drawn for the common button size; a button caught in
    // the middle of a relayout gets its own.
    const QPixmap face = m_pictures.buttonSize() == size()
                             ? m_pictures.face(categoryFaceIndex(m_color), look)
                             : QPixmap::fromImage(paintCategoryFace(
                                   categoryFaceIndex(m_color), size(), look, devicePixelRatioF()));
    painter.drawPixmap(0, 0, face);

    painter.setPen(Qt::black);
    // The caption area is inset 4 px at the sides and 1 px at top and bottom, so a 100x25 button
    // leaves 92x23.
    const QRect textArea = rect().adjusted(4, 1, -4, -1);
    // A caption taller than a small button is set smaller, not cut.
    QFont captionFont = font();
    while (captionFont.pointSize() > 5 &&
           QFontMetrics(captionFont).height() > textArea.height() + 2)
        captionFont.setPointSize(captionFont.pointSize() - 1);
    painter.setFont(captionFont);
    // A caption wider than the area is cut at the right and ends in an ellipsis.
    const QString caption =
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width());
    painter.drawText(textArea, Qt::AlignCenter, caption);
}

} // namespace fh
