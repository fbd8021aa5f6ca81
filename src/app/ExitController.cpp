#include "app/ExitController.h"

#include "app/AppTexts.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"

#include <exception>

namespace fh {

ExitController::ExitController(AppState &state, Host &host, ExitSteps steps)
    : m_state(state), m_host(host), m_steps(std::move(steps))
{
    Q_ASSERT(m_steps.acceptOpenRenameUnchanged && m_steps.stopStartTimer &&
             m_steps.saveColumnIfChanged && m_steps.saveSettings && m_steps.leaveSpecialModes &&
             m_steps.saveCategory && m_steps.endMessageLoop);
}

void ExitController::run(const std::function<void()> &step)
{
    if (step)
        step();
}

bool ExitController::exitFolioharbour()
{
    // A rename left open must not change any name on the way out.
    run(m_steps.acceptOpenRenameUnchanged);
    try {
        run(m_steps.stopStartTimer);
        // Each save reports its own failure; the exit always goes on.
        for (const auto *step : {&m_steps.saveColumnIfChanged, &m_steps.saveSettings,
                                 &m_steps.leaveSpecialModes, &m_steps.saveCategory}) {
            try {
                run(*step);
            } catch (...) {
            }
        }
        m_exitRequested = true;
        run(m_steps.endMessageLoop);
    } catch (...) {
        m_host.showError(faultReportText(QStringLiteral("ExitFolioharbour")));
        return false;
    }
    return true;
}

void ExitController::notfallExitNixSpeichern(bool isShowMessage)
{
    m_state.emergency = true;
    // Nothing more is written: not even a name typed into an open rename.
    run(m_steps.acceptOpenRenameUnchanged);
    run(m_steps.leaveSpecialModes);
    m_state.searchState = 0;
    // The read-only locks stay in place: another instance must not take over
    // a file this one may have left half-known.
    m_state.settingsChanged = false;
    m_state.categoryChanged = false;
    m_state.columnChanged = false;
    if (!m_state.saveErrorReported && isShowMessage) {
        m_host.showError(texts::emergencyExitMessage());
        m_state.saveErrorReported = true;
    }
    exitFolioharbour();
}

} // namespace fh
