#pragma once

#include <QColor>
#include <QWidget>

namespace fh {

// MyShape<M>: the hatched frame laid over text field M in freeform mode. It
// draws itself and reports the mouse; the editor decides what a drag does.
class FreeformShape : public QWidget
{
    Q_OBJECT
public:
    FreeformShape(int number, QWidget *parent);

    int number() const { return m_number; }
    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &color);

    static QColor unselectedPen() { return QColor(0, 0, 0); }
    static QColor pressedPen() { return QColor(0xFF, 0, 0); }
    static QColor releasedPen() { return QColor(0, 0, 0xFF); }

signals:
    // Positions in the shape's client coordinates and on the screen.
    void pressed(fh::FreeformShape *shape, Qt::MouseButton button, QPoint position, QPoint global);
    void moved(fh::FreeformShape *shape, QPoint position, QPoint global);
    void released(fh::FreeformShape *shape);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_number;
    QColor m_pen;
};

} // namespace fh
