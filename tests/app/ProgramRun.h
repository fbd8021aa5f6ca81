#pragma once

// A program installation in a temporary folder and one run of the program's
// start-up on it, as the app tests drive it.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/MainWindow.h"
#include "app/StartupSequence.h"
#include "app/WelcomeStorage.h"
#include "common/SandboxFolders.h"
#include "common/ScriptedHost.h"

namespace fh::test {

// The welcome dialog accepted with DEFAULT storage, as the user would.
inline bool acceptDefaultStorage(WelcomeStorage &storage)
{
    const WelcomeDirectories d = storage.candidates();
    storage.createDirectory(d.defaultDatabase);
    storage.createDirectory(d.defaultSettings);
    storage.applyChoice(false, d.defaultSettings, d.defaultDatabase);
    return true;
}

// The parts the window wires, as the tests reach them; the program itself
// never asks the window for them.
class WindowParts
{
public:
    explicit WindowParts(MainWindow &window) : m_window(window) {}

    TextFieldController &textFields() const { return *m_window.m_textFields; }
    CategoryColumn &categoryColumn() const { return *m_window.m_column; }
    CategoryReorder &reorder() const { return *m_window.m_reorder; }
    FreeformEditor &freeform() const { return *m_window.m_freeform; }
    ClipboardTransfer &transfer() const { return *m_window.m_transfer; }
    MaximizeMode &maximizeMode() const { return *m_window.m_maximize; }
    PageDesignCommand &pageDesignCommand() const { return *m_window.m_pageDesign; }

private:
    MainWindow &m_window;
};

inline WindowParts parts(MainWindow &window)
{
    return WindowParts(window);
}

// One run of the program up to the loaded category.
struct ProgramRun
{
    ScriptedHost host;
    MainWindow window{host};
    StartupSequence startup;

    explicit ProgramRun(const StorageLocations::BaseFolders &folders, QStringList arguments = {})
        : startup(window, std::move(arguments))
    {
        window.state().locations.setBaseFolders(folders);
        startup.setWelcomeDialog(acceptDefaultStorage);
    }

    // The three start-up phases; false when the program would have ended.
    bool start()
    {
        if (!startup.prepareStorage())
            return false;
        startup.formCreate();
        startup.onStartTimer();
        return !window.state().emergency;
    }
};

} // namespace fh::test
