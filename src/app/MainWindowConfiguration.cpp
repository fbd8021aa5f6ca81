/*
 * User-setting commands of the main window. Each chooser or toggle writes the new value into
 * m_state.user, marks settingsChanged, applies the value at once (icon, font, hotkey, word wrap,
 * title) and then calls saveSettings, so the file follows every change. StartupSequence also calls
 * applyStayOnTopSetting and registerHotkeyFromSettings while it restores the window. The remaining
 * methods hand a path or a page to the shell, and show the about box inside a TopmostSuspension
 * scope.
 */
#include "app/AboutBox.h"
#include "app/Artwork.h"
#include "app/DialogHost.h"
#include "app/MainWindow.h"
#include "pages/PageArea.h"
#include "platform/HotkeyCodes.h"
#include "platform/Shell.h"
#include "storage/ProductInfo.h"

namespace fh {

void MainWindow::applyStayOnTopSetting()
{
    const bool on = m_state.user.userWindowStayOnTop;
    applyStayOnTop(this, on);
    // The window and the application icon both follow the setting.
    const QIcon icon = on ? artwork::stayOnTopWindowIcon() : artwork::windowIcon();
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void MainWindow::chooseMainFont(const QString &fontName)
{
    m_state.user.userFontMain = fontName;
    m_state.settingsChanged = true;
    ApplyOnlyFontName();
    saveSettings();
}

void MainWindow::chooseHotkey(int code)
{
    m_state.user.userHotkey = code;
    m_state.settingsChanged = true;
    registerHotkeyFromSettings();
    saveSettings();
}

void MainWindow::registerHotkeyFromSettings()
{
    // The previous chord is released first, so a changed code never leaves two chords held, and a
    // code with no chord leaves no hotkey at all.
    m_hotkey->unregisterChord();
    // A key another program holds stays theirs, without a message.
    if (const auto chord = hotkeyChordForCode(m_state.user.userHotkey))
        m_hotkey->registerChord(*chord);
}

void MainWindow::onHotkey()
{
    // A hidden, minimized or inactive window comes forward. Otherwise a press while a rename is
    // open finishes the rename instead of minimizing.
    if (!isActiveWindow() || isMinimized() || !isVisible())
        bringToFront();
    else if (isRenameOpen())
        finishRenames();
    else
        minimizeWindow();
}

void MainWindow::chooseEscapeExits(bool exits)
{
    m_state.user.userClosingWithESC = exits;
    m_state.settingsChanged = true;
    saveSettings();
}

void MainWindow::toggleWordWrap()
{
    m_state.user.userWordWrap = !m_state.user.userWordWrap;
    m_state.settingsChanged = true;
    // performWordWrap: every text field of every page.
    m_pageArea->setWordWrap(m_state.user.userWordWrap);
    saveSettings();
}

void MainWindow::toggleOneInstance()
{
    m_state.user.userStartOneInstance = !m_state.user.userStartOneInstance;
    m_state.settingsChanged = true;
    updateWindowTitle();
    emit oneInstanceChanged(m_state.user.userStartOneInstance);
    // A second start must already see the new value.
    saveSettings();
}

void MainWindow::openConfigFolder()
{
    showInFileManager(m_state.locations.getSettingsFileAndPath());
}

void MainWindow::openOnlineHelp()
{
    openWithShell(onlineHelpPage());
}

void MainWindow::showAbout()
{
    // The suspension object lives until the about box returns. It gets the same stay-on-top flag
    // that is passed to the box.
    TopmostSuspension suspension(this, m_state.user.userWindowStayOnTop);
    AboutBox::showAboutBox(
        QString::fromLatin1(kVersionText), m_state.user.userWindowStayOnTop,
        m_state.user.userFontMain, [](const QString &page) { openWithShell(page); }, this);
}

} // namespace fh
