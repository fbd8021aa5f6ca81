#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QPainter;
class QWidget;

namespace fh {

// Makes a frameless window's own background behave like a window border:
// dragging moves the window, the 10-pixel inner band resizes it, a double
// click on the top band toggles maximized, a right click opens a menu. A
// move or resize starts only once the pointer moves with the button held, so
// that a click, however short, never leaves the window following the pointer.
// Uses the window manager's move and resize where there is one, and follows
// the pointer itself where there is none.
class WindowFrame : public QObject
{
    Q_OBJECT
public:
    explicit WindowFrame(QWidget *window);

    // Width of the picture bands at the top, bottom and left.
    static constexpr int kBandWidth = 30;

    // Paints the frame pictures: bands, corners and the category column background.
    static void paint(QPainter &painter, const QSize &size, int columnWidth);

    // While false (freeform and maximize mode) the frame neither moves nor resizes.
    void setEnabledQuery(std::function<bool()> query) { m_enabled = std::move(query); }
    // Children whose empty background is frame as well (the page notebook, the
    // category column). A press any other child passes on is not the frame's:
    // a right click in a text field opens the field's menu only.
    void setBackgroundQuery(std::function<bool(const QWidget *child)> query)
    {
        m_isBackground = std::move(query);
    }

signals:
    void pressed();      // a left press on the frame: accept an open rename first
    void moveStarted();  // the pointer moved with the button held: the window follows
    void moveFinished(); // the move loop ended: the position goes to the settings
    void resizeStarted();
    void resizeFinished();
    void toggleMaximizedRequested();
    void contextMenuRequested(const QPoint &globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Drag { None, Move, Resize };
    bool frameEnabled() const { return !m_enabled || m_enabled(); }
    bool isOnFrame(const QPoint &local) const;
    void press(const QPoint &local, const QPoint &global);
    void startDrag();
    void follow(const QPoint &global);
    void release();

    QWidget *m_window;
    std::function<bool()> m_enabled;
    std::function<bool(const QWidget *)> m_isBackground;
    Drag m_drag = Drag::None;
    // Pressed, not yet moved far enough: a click, as long as it stays one.
    Drag m_pending = Drag::None;
    bool m_manual = false;
    Qt::Edges m_edges;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};

} // namespace fh
