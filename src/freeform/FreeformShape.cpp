/*
 * Paints the hatched overlay frame of one text field and turns its mouse input into signals that
 * carry the shape itself, so one receiver can serve every shape. The frame colour is the only
 * state that changes after construction. Mouse tracking makes moves report even with no button
 * held.
 */
#include "freeform/FreeformShape.h"

#include <QMouseEvent>
#include <QPainter>

namespace fh {

namespace {

constexpr int kPenWidth = 5;

} // namespace

FreeformShape::FreeformShape(int number, QWidget *parent)
    : QWidget(parent), m_number(number), m_pen(unselectedPen())
{
    setObjectName(QStringLiteral("MyShape%1").arg(number));
    setMouseTracking(true);
    hide();
}

void FreeformShape::setPenColor(const QColor &color)
{
    // Repaints only when the colour really changes.
    if (m_pen == color)
        return;
    m_pen = color;
    update();
}

void FreeformShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Hatched with lines rising to the right; the frame lies inside the bounds.
    painter.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
    painter.fillRect(rect(), QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
    QPen pen(m_pen, kPenWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so insetting by half its width, 2.5, keeps the whole
    // five-pixel stroke inside the widget.
    const qreal half = kPenWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void FreeformShape::mousePressEvent(QMouseEvent *event)
{
    emit pressed(this, event->button(), event->position().toPoint(),
                 event->globalPosition().toPoint());
    event->accept();
}

void FreeformShape::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(this, event->position().toPoint(), event->globalPosition().toPoint());
    event->accept();
}

void FreeformShape::mouseReleaseEvent(QMouseEvent *event)
{
    // A press is reported for any button, but a release only for the left one.
    if (event->button() == Qt::LeftButton)
        emit released(this);
    event->accept();
}

} // namespace fh
