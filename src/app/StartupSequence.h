#pragma once

#include <QStringList>

#include <functional>

namespace fh {

class MainWindow;
class WelcomeStorage;

// The fixed sequence that brings the main window up: storage preparation
// (first start or normal start), the creation handler, and the 1 ms start
// timer that loads the last category after the message loop has started.
class StartupSequence
{
public:
    StartupSequence(MainWindow &window, QStringList arguments);

    // For tests: the welcome dialog's storage (the real one when unset) and
    // a replacement for the modal dialog itself.
    void setWelcomeDialog(std::function<bool(WelcomeStorage &)> show)
    {
        m_showWelcome = std::move(show);
    }

    // PrepareStorage; runs once. False when the program is to end.
    bool prepareStorage();
    // FormCreate.
    void formCreate();
    // tmrAnwendungsStartOnTimer.
    void onStartTimer();

private:
    void applyStorageFromSettings();
    void restoreWindowGeometryAndOptions();
    void fillWelcomeContent();
    void renameOldExecutableAndTell();

    MainWindow &m_window;
    QStringList m_arguments;
    std::function<bool(WelcomeStorage &)> m_showWelcome;
    bool m_storagePrepared = false;
};

} // namespace fh
