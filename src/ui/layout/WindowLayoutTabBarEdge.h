#pragma once

#include "ui/layout/WindowLayout.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <utility>

class QWidget;

namespace fh {

// The top edge of the tab bar AdvTabSet as a sizing handle: within 7 px of it
// the cursor turns to vertical sizing and the bar's own tab dragging is off; a
// left-button drag moves the edge within its limits (the bottom stays).
class WindowLayoutTabBarEdge : public QObject
{
    Q_OBJECT

public:
    WindowLayoutTabBarEdge(const AppState &state, QWidget *tabBar, QObject *parent = nullptr);

    bool isDragging() const { return m_dragging; }

signals:
    // A running rename ends and the page drag of the tab bar is cleared.
    void dragStarted();
    void notebookHeightChanged(int height);
    // Every left-button release on the bar; with the bar's height
    // (userZoomPagesHeight) when an edge drag ended.
    void released(bool edgeDragged, int tabBarHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setEdgeZone(bool inZone);

    QPointer<QWidget> m_bar;
    const AppState &m_state;
    QPoint m_last;
    bool m_dragging = false;
    bool m_inZone = false;
};

} // namespace fh
