#include "app/ExitController.h"

#include "app/AppTexts.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"

#include <exception>

namespace fh {

ExitController::ExitController(AppState &state, Host &host, ExitSteps &steps)
    : m_state(state), m_host(host), m_steps(steps)
{
}

bool ExitController::exitFolioharbour(ExitKind kind)
{
    // A rename left open must not change any name on the way out.
    m_steps.acceptOpenRenameUnchanged();
    try {
        m_steps.stopStartTimer();
        // Each save reports its own failure; the exit goes on.
        using Step = void (ExitSteps::*)();
        for (const Step step : {&ExitSteps::saveColumnIfChanged, &ExitSteps::saveSettings,
                                &ExitSteps::leaveSpecialModes}) {
            try {
                (m_steps.*step)();
            } catch (...) {
            }
        }
        if (!leaveCategory(kind))
            return false;
        m_exitRequested = true;
        m_steps.endMessageLoop();
    } catch (...) {
        m_host.showError(faultReportText(QStringLiteral("ExitFolioharbour")));
        return false;
    }
    return true;
}

bool ExitController::leaveCategory(ExitKind kind)
{
    // The notes of the current category never end with the program unsaved:
    // they reach their file, a rescue file, or the user goes back to them.
    const auto saved = [this] {
        try {
            return m_steps.saveCategoryAtExit();
        } catch (...) {
            return false;
        }
    };
    while (!saved()) {
        if (kind == ExitKind::Session) {
            // Nobody to ask: a rescue file holds them for the next start.
            m_steps.writeRescueFile();
            return true;
        }
        const int category = m_state.currentCategory;
        const QString name = category >= 1 && category <= kCategoryCount
                                 ? m_state.column.columnCategories[size_t(category)].categoryName
                                 : QString();
        const int choice = m_host.askChoice(texts::unsavedAtExitQuestion(category, name),
                                            texts::unsavedAtExitChoices());
        if (choice == 0)
            continue;
        if (choice != 1)
            return false;
        const QString rescue = m_steps.writeRescueFile();
        if (!rescue.isEmpty()) {
            m_host.showInformation(texts::rescueFileWritten(rescue));
            return true;
        }
        m_host.showError(texts::rescueFileNotWritten());
    }
    return true;
}

void ExitController::notfallExitNixSpeichern(bool isShowMessage)
{
    m_state.emergency = true;
    // Nothing more is written: not even a name typed into an open rename.
    m_steps.acceptOpenRenameUnchanged();
    m_steps.leaveSpecialModes();
    m_state.search().stop();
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
