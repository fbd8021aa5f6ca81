#pragma once

#include <QLabel>

namespace fh {

// The two frame corners that speak to the user: the logo picture imgTopRight
// (left click: about box, right click: stay on top) and imgDownLeft, whose
// hint tells how to move the window. The logo keeps the 10-pixel resize band
// of the corner free; imgDownLeft lets every press through to the frame.
class FrameCorners : public QObject
{
    Q_OBJECT
public:
    explicit FrameCorners(QWidget *window);

    QLabel *logo() const { return m_logo; }
    QWidget *downLeft() const { return m_downLeft; }

    static constexpr int kLogoSize = 22;

signals:
    void aboutRequested();
    void stayOnTopToggleRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *m_window;
    QLabel *m_logo;
    QWidget *m_downLeft;
};

} // namespace fh
