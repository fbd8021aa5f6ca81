#pragma once

#include <QString>

namespace fh {

struct AppState;
class Host;

// The steps the exit runs, carried out by the main window. Each save step
// decides for itself whether anything needs writing.
class ExitSteps
{
public:
    virtual ~ExitSteps() = default;

    // Ends an open rename with the name it had: no exit changes a name.
    virtual void acceptOpenRenameUnchanged() = 0;
    virtual void stopStartTimer() = 0;
    virtual void saveColumnIfChanged() = 0;
    virtual void saveSettings() = 0;
    virtual void leaveSpecialModes() = 0;
    // False while the current category holds changes no file has; it asks
    // nothing itself.
    virtual bool saveCategoryAtExit() = 0;
    // The current category's text in a rescue file: its full name, empty when
    // it could not be written.
    virtual QString writeRescueFile() = 0;
    virtual void endMessageLoop() = 0;
};

// Who ends the program: the user, who is asked about notes that could not be
// saved, or the session (logout, shutdown, a termination signal), which waits
// for no answer and keeps such notes in a rescue file.
enum class ExitKind { User, Session };

// The orderly exit (everything that changed is saved) and the emergency exit
// (nothing more is written, so a file fault cannot spread).
class ExitController
{
public:
    ExitController(AppState &state, Host &host, ExitSteps &steps);

    // ExitFolioharbour. False when the program goes on: the user chose to go
    // back to notes that could not be saved, or an unexpected error stopped it.
    bool exitFolioharbour(ExitKind kind = ExitKind::User);
    // NotfallExitNixSpeichern.
    void notfallExitNixSpeichern(bool isShowMessage);

    bool exitRequested() const { return m_exitRequested; }

private:
    // The current category saved, kept in a rescue file, or (false) still to
    // be saved because the user went back to it.
    bool leaveCategory(ExitKind kind);

    AppState &m_state;
    Host &m_host;
    ExitSteps &m_steps;
    bool m_exitRequested = false;
};

} // namespace fh
