#pragma once

#include <QLabel>
#include <QPoint>

namespace fh {

// A picture that moves its window when dragged with the left button: the
// window manager's move where there is one, else by following the pointer.
class WindowDragLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void pressed(Qt::MouseButton button, const QPoint &globalPosition);
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    bool m_manualMove = false;
    QPoint m_grabOffset;
};

} // namespace fh
