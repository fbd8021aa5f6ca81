#pragma once

#include <functional>

namespace fh {

struct AppState;
class Host;

// The steps the exit runs, supplied by the main window. Each save step
// decides for itself whether anything needs writing.
struct ExitSteps
{
    // Ends an open rename with the name it had: no exit changes a name.
    std::function<void()> acceptOpenRenameUnchanged;
    std::function<void()> stopStartTimer;
    std::function<void()> saveColumnIfChanged;
    std::function<void()> saveSettings;
    std::function<void()> leaveSpecialModes;
    std::function<void()> saveCategory;
    std::function<void()> endMessageLoop;
};

// The orderly exit (everything that changed is saved) and the emergency exit
// (nothing more is written, so a file fault cannot spread).
class ExitController
{
public:
    ExitController(AppState &state, Host &host, ExitSteps steps);

    // ExitFolioharbour. False when an unexpected error stopped it.
    bool exitFolioharbour();
    // NotfallExitNixSpeichern.
    void notfallExitNixSpeichern(bool isShowMessage);

    bool exitRequested() const { return m_exitRequested; }

private:
    static void run(const std::function<void()> &step);

    AppState &m_state;
    Host &m_host;
    ExitSteps m_steps;
    bool m_exitRequested = false;
};

} // namespace fh
