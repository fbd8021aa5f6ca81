/*
 * Builds the frame menu, and each item only emits a signal that the window carries out. The menu
 * holds the settings and special modes by reference and reads them each time it is about to show.
 * That refresh is what keeps the stay-on-top check, the configuration submenu's checks and enabled
 * state, and the visibility of Minimize in step with the state at opening, not at construction.
 */
#include "app/MainMenu.h"
#include "storage/UserSettings.h"

#include "app/AppTexts.h"
#include "storage/SpecialModes.h"

namespace fh {

namespace {

// The keys shown here are the keyboard map's; in the menu they only show.
void showKey(QAction *action, const QKeySequence &key)
{
    // The key only appears as menu text. With Qt::WidgetShortcut it is active only while the menu
    // itself has focus, so the same key pressed in the window goes to the window's own handling.
    action->setShortcut(key);
    action->setShortcutVisibleInContextMenu(true);
    action->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

MainMenu::MainMenu(const TUser &settings, const SpecialModes &modes, const GlobalHotkey &hotkey,
                   QWidget *parent)
    : QMenu(parent), m_settings(settings), m_modes(modes)
{
    setObjectName(QStringLiteral("pmnSymbolMenu"));
    m_stayOnTop = addAction(texts::menuStayOnTop());
    m_stayOnTop->setObjectName(QStringLiteral("mnuStayOnTop"));
    m_stayOnTop->setCheckable(true);
    showKey(m_stayOnTop, QKeySequence(Qt::ALT | Qt::Key_T));
    connect(m_stayOnTop, &QAction::triggered, this, &MainMenu::stayOnTopToggled);
    QAction *help = addAction(texts::menuOnlineHelp());
    help->setObjectName(QStringLiteral("mnuOnlineHelp"));
    showKey(help, QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &MainMenu::onlineHelpRequested);
    QAction *about = addAction(texts::menuAbout());
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &MainMenu::aboutRequested);
    // The configuration submenu gets the same settings and hotkey references. Its checks are
    // refreshed on each opening below, not here.
    m_configuration = new ConfigurationMenu(settings, hotkey, this);
    addMenu(m_configuration);
    addSeparator();
    m_minimize = addAction(texts::menuMinimize());
    m_minimize->setObjectName(QStringLiteral("mnuMinimize"));
    showKey(m_minimize, QKeySequence(Qt::Key_F12));
    connect(m_minimize, &QAction::triggered, this, &MainMenu::minimizeRequested);
    QAction *exit = addAction(texts::menuExit());
    exit->setObjectName(QStringLiteral("mnuExit"));
    showKey(exit, QKeySequence(Qt::Key_Escape));
    connect(exit, &QAction::triggered, this, &MainMenu::exitRequested);
    // The lambda reads m_settings and m_modes through references, so the TUser and SpecialModes
    // passed to the constructor must outlive this menu.
    connect(this, &QMenu::aboutToShow, this, [this] {
        m_stayOnTop->setChecked(m_settings.userWindowStayOnTop);
        m_configuration->updateChecks();
        m_configuration->setEnabled(!m_modes.freeform());
        // Freeform or maximize mode keeps its unsaved state: no minimizing.
        m_minimize->setVisible(!m_modes.any());
    });
}

} // namespace fh
