/*
 * Turns window resizing and splitter and tab bar edge drags into relayout calls on a LayoutTarget,
 * using two single-shot timers. m_sizingActive is true between enterSizeMove and exitSizeMove.
 * While it is set, a resize lays out only the shown page and the anti-flicker timer may run.
 * formResize and exitSizeMove do nothing while layoutGuards reports the layout frozen.
 */
#include "ui/layout/LayoutTimers.h"

#include "storage/AppState.h"
#include "ui/layout/LayoutTarget.h"

#include <QCoreApplication>

namespace fh {

LayoutTimers::LayoutTimers(AppState &state, LayoutTarget &target, int antiFlickerInterval,
                           int resizeRefreshInterval, QObject *parent)
    : QObject(parent), m_state(state), m_target(target)
{
    m_antiFlicker.setObjectName(QStringLiteral("tmrAntiFlackern"));
    m_antiFlicker.setSingleShot(true);
    m_antiFlicker.setInterval(antiFlickerInterval);
    m_resizeRefresh.setObjectName(QStringLiteral("tmrResizeRefresh"));
    m_resizeRefresh.setSingleShot(true);
    m_resizeRefresh.setInterval(resizeRefreshInterval);
    connect(&m_antiFlicker, &QTimer::timeout, this, &LayoutTimers::antiFlickerTimeout);
    connect(&m_resizeRefresh, &QTimer::timeout, this, &LayoutTimers::resizeRefreshTimeout);
}

void LayoutTimers::enterSizeMove()
{
    m_target.finishRenames();
    // Pending events are handled after the renames are accepted and before any sizes change.
    QCoreApplication::processEvents();
    m_sizingActive = true;
}

bool LayoutTimers::formResize()
{
    if (layoutGuards(m_state).frozen())
        return false;
    m_target.finishRenames();
    QCoreApplication::processEvents();
    m_target.relayoutWindow();
    // During a frame drag only the shown page is laid out, which keeps each resize step cheap; all
    // pages follow in exitSizeMove.
    if (m_sizingActive)
        m_target.relayCurrentPage();
    else
        m_target.relayAllPages();
    return true;
}

void LayoutTimers::exitSizeMove()
{
    if (layoutGuards(m_state).frozen())
        return;
    // The settings are marked changed so that the new window size is kept.
    m_state.settingsChanged = true;
    m_sizingActive = false;
    m_target.relayoutWindow();
    m_target.relayAllPages();
}

void LayoutTimers::syncAntiFlicker()
{
    // Starting a running timer again would postpone the notebook indefinitely.
    if (!m_sizingActive)
        m_antiFlicker.stop();
    else if (!m_antiFlicker.isActive())
        m_antiFlicker.start();
}

void LayoutTimers::antiFlickerTimeout()
{
    m_antiFlicker.stop();
    m_target.relayoutWindow();
}

void LayoutTimers::splitterMoved()
{
    // Only an idle timer is started, so a stream of moves gives one relayout per interval instead
    // of pushing it back each time.
    if (!m_resizeRefresh.isActive())
        m_resizeRefresh.start();
}

void LayoutTimers::resizeRefreshTimeout()
{
    m_resizeRefresh.stop();
    m_target.relayoutWindow();
    m_target.relayCurrentPage();
}

void LayoutTimers::fullRelayout()
{
    m_target.relayoutWindow();
    // While the program starts, only the window controls are laid out, not the pages.
    if (!layoutGuards(m_state).starting)
        m_target.relayAllPages();
}

void LayoutTimers::splitterReleased(int columnWidth)
{
    fullRelayout();
    // The window may not become narrower than the column width plus 300 px.
    m_target.setMinimumWindowWidth(minimumWindowWidth(columnWidth));
    m_state.settingsChanged = true;
}

void LayoutTimers::tabBarEdgeReleased()
{
    m_state.settingsChanged = true;
    fullRelayout();
}

} // namespace fh
