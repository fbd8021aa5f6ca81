#pragma once

#include "ui/layout/WindowLayout.h"

#include <QObject>
#include <QTimer>

namespace fh {

class LayoutTarget;

// The reactions to the user resizing the window and dragging the splitter or
// the tab bar edge: during a frame drag the notebook follows at most every
// antiFlickerInterval and only the shown page is laid out again; a splitter
// drag defers its relayout by resizeRefreshInterval; the release of either
// lays out everything once more.
class LayoutTimers : public QObject
{
    Q_OBJECT

public:
    LayoutTimers(AppState &state, LayoutTarget &target, int antiFlickerInterval = 20,
                 int resizeRefreshInterval = 250, QObject *parent = nullptr);

    // The user's size/move loop starts and ends.
    void enterSizeMove();
    void exitSizeMove();
    // The resize event; false when the layout is frozen (starting, maximize
    // or freeform mode).
    bool formResize();
    bool windowSizingActive() const { return m_sizingActive; }

    // Step of layoutWindowControls: the anti-flicker timer runs only while
    // the frame is dragged.
    void syncAntiFlicker();

    // The splitter moved; the relayout follows by the refresh timer.
    void splitterMoved();
    // The splitter or tab bar drag ended: the full relayout.
    void splitterReleased(int columnWidth);
    void tabBarEdgeReleased();

    QTimer &antiFlickerTimer() { return m_antiFlicker; }
    QTimer &resizeRefreshTimer() { return m_resizeRefresh; }

public slots:
    // tmrAntiFlackern
    void antiFlickerTimeout();
    // tmrResizeRefresh
    void resizeRefreshTimeout();

private:
    void fullRelayout();

    AppState &m_state;
    LayoutTarget &m_target;
    QTimer m_antiFlicker;
    QTimer m_resizeRefresh;
    bool m_sizingActive = false;
};

} // namespace fh
