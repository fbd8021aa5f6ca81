#pragma once

#include <QTabBar>

namespace fh {

// The page tab bar: tabs along the bottom, movable by dragging.
class PageTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit PageTabBar(QWidget *parent);

    static constexpr int kTabHeight = 47;

signals:
    // A left-button press, and the release after the bar has handled it:
    // a drag reports its moves in between.
    void leftPressed();
    void released();
    // The second press of a left double click, which does nothing else.
    void doubleClicked();

protected:
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// While it lives, tabs added, removed or renamed do not lay the bar out one
// by one, as QTabBar does for a visible bar: the bar is hidden and shown again
// at the end, laid out once, with its focus. A bar that a mouse button may be
// dragging is left as it is.
class TabBarBulkChange
{
public:
    explicit TabBarBulkChange(QTabBar *bar);
    ~TabBarBulkChange();
    TabBarBulkChange(const TabBarBulkChange &) = delete;
    TabBarBulkChange &operator=(const TabBarBulkChange &) = delete;

private:
    QTabBar *m_bar = nullptr;
    bool m_hadFocus = false;
};

} // namespace fh
