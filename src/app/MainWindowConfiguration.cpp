#include "app/AboutBox.h"
#include "app/Artwork.h"
#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/FrameCorners.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/WindowFrame.h"
#include "pages/PageArea.h"
#include "platform/GlobalHotkey.h"
#include "platform/HotkeyCodes.h"
#include "platform/Shell.h"
#include "storage/ProductInfo.h"

#include <QApplication>

namespace fh {

// pmnSymbolMenu with its configuration submenu, opened by a right click on
// the frame.
void MainWindow::createMainMenu()
{
    m_hotkey = GlobalHotkey::create();
    connect(m_hotkey.get(), &GlobalHotkey::activated, this, &MainWindow::onHotkey);

    auto *mainMenu = new MainMenu(m_state.user, m_state.modes(), *m_hotkey, this);
    connect(mainMenu, &MainMenu::stayOnTopToggled, this, &MainWindow::toggleStayOnTop);
    connect(mainMenu, &MainMenu::onlineHelpRequested, this, &MainWindow::openOnlineHelp);
    connect(mainMenu, &MainMenu::aboutRequested, this, &MainWindow::showAbout);
    connect(mainMenu, &MainMenu::minimizeRequested, this, &MainWindow::minimizeWindow);
    connect(mainMenu, &MainMenu::exitRequested, this, [this] { m_exit->exitFolioharbour(); });
    ConfigurationMenu *configuration = mainMenu->configuration();
    connect(configuration, &ConfigurationMenu::fontChosen, this, &MainWindow::chooseMainFont);
    connect(configuration, &ConfigurationMenu::hotkeyChosen, this, &MainWindow::chooseHotkey);
    connect(configuration, &ConfigurationMenu::escapeChosen, this, &MainWindow::chooseEscapeExits);
    connect(configuration, &ConfigurationMenu::wordWrapToggled, this, &MainWindow::toggleWordWrap);
    connect(configuration, &ConfigurationMenu::oneInstanceToggled, this,
            &MainWindow::toggleOneInstance);
    connect(configuration, &ConfigurationMenu::configFolderRequested, this,
            &MainWindow::openConfigFolder);
    connect(m_frame, &WindowFrame::contextMenuRequested, mainMenu,
            [mainMenu](const QPoint &at) { mainMenu->popup(at); });
}

void MainWindow::createLogoCorner()
{
    auto *corners = new FrameCorners(this);
    connect(corners, &FrameCorners::aboutRequested, this, &MainWindow::showAbout);
    connect(corners, &FrameCorners::stayOnTopToggleRequested, this, &MainWindow::toggleStayOnTop);
}

void MainWindow::applyStayOnTopSetting()
{
    const bool on = m_state.user.userWindowStayOnTop;
    applyStayOnTop(this, on);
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
    m_hotkey->unregisterChord();
    // A key another program holds stays theirs, without a message.
    if (const auto chord = hotkeyChordForCode(m_state.user.userHotkey))
        m_hotkey->registerChord(*chord);
}

void MainWindow::onHotkey()
{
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
    TopmostSuspension suspension(this, m_state.user.userWindowStayOnTop);
    AboutBox::showAboutBox(
        QString::fromLatin1(kVersionText), m_state.user.userWindowStayOnTop,
        m_state.user.userFontMain, [](const QString &page) { openWithShell(page); }, this);
}

} // namespace fh
