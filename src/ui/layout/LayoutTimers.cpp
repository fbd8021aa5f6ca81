#include "ui/layout/LayoutTimers.h"

#include "storage/AppState.h"

#include <utility>

namespace fh {

LayoutTimers::LayoutTimers(const AppState &state, LayoutActions actions, int antiFlickerInterval,
                           int resizeRefreshInterval, QObject *parent)
    : QObject(parent), m_state(state), m_actions(std::move(actions))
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

void LayoutTimers::run(const std::function<void()> &action)
{
    if (action)
        action();
}

void LayoutTimers::enterSizeMove()
{
    run(m_actions.finishRename);
    run(m_actions.processEvents);
    m_sizingActive = true;
}

bool LayoutTimers::formResize()
{
    if (layoutGuards(m_state).frozen())
        return false;
    run(m_actions.finishRename);
    run(m_actions.processEvents);
    run(m_actions.relayoutWindow);
    if (m_sizingActive)
        run(m_actions.relayCurrentPage);
    else
        run(m_actions.relayAllPages);
    return true;
}

void LayoutTimers::exitSizeMove()
{
    if (layoutGuards(m_state).frozen())
        return;
    run(m_actions.markSettingsChanged);
    m_sizingActive = false;
    run(m_actions.layoutWindowControls);
    run(m_actions.relayAllPages);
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
    run(m_actions.placeNotebook);
}

void LayoutTimers::splitterMoved()
{
    if (!m_resizeRefresh.isActive())
        m_resizeRefresh.start();
}

void LayoutTimers::resizeRefreshTimeout()
{
    m_resizeRefresh.stop();
    run(m_actions.computeLayoutMetrics);
    run(m_actions.layoutWindowControls);
    run(m_actions.relayCurrentPage);
}

void LayoutTimers::fullRelayout()
{
    run(m_actions.relayoutWindow);
    if (!layoutGuards(m_state).starting)
        run(m_actions.relayAllPages);
}

void LayoutTimers::splitterReleased(int columnWidth)
{
    fullRelayout();
    if (m_actions.setMinimumWindowWidth)
        m_actions.setMinimumWindowWidth(minimumWindowWidth(columnWidth));
    run(m_actions.markSettingsChanged);
}

void LayoutTimers::tabBarEdgeReleased()
{
    run(m_actions.markSettingsChanged);
    fullRelayout();
}

} // namespace fh
