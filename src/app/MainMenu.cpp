#include "app/MainMenu.h"

#include "app/AppTexts.h"
#include "storage/SpecialModes.h"

namespace fh {

namespace {

// The keys shown here are the keyboard map's; in the menu they only show.
void showKey(QAction *action, const QKeySequence &key)
{
    action->setShortcut(key);
    action->setShortcutVisibleInContextMenu(true);
    action->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

MainMenu::MainMenu(MainMenuActions actions, const SpecialModes &modes, QWidget *parent)
    : QMenu(parent), m_actions(std::move(actions)), m_modes(modes)
{
    Q_ASSERT(m_actions.stayOnTop && m_actions.toggleStayOnTop && m_actions.onlineHelp &&
             m_actions.about && m_actions.minimize && m_actions.exit);
    setObjectName(QStringLiteral("pmnSymbolMenu"));
    m_stayOnTop = addAction(texts::menuStayOnTop());
    m_stayOnTop->setObjectName(QStringLiteral("mnuStayOnTop"));
    m_stayOnTop->setCheckable(true);
    showKey(m_stayOnTop, QKeySequence(Qt::ALT | Qt::Key_T));
    connect(m_stayOnTop, &QAction::triggered, this, [this] { m_actions.toggleStayOnTop(); });
    QAction *help = addAction(texts::menuOnlineHelp());
    help->setObjectName(QStringLiteral("mnuOnlineHelp"));
    showKey(help, QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { m_actions.onlineHelp(); });
    QAction *about = addAction(texts::menuAbout());
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this] { m_actions.about(); });
    m_configuration = new ConfigurationMenu(m_actions.configuration, this);
    addMenu(m_configuration);
    addSeparator();
    m_minimize = addAction(texts::menuMinimize());
    m_minimize->setObjectName(QStringLiteral("mnuMinimize"));
    showKey(m_minimize, QKeySequence(Qt::Key_F12));
    connect(m_minimize, &QAction::triggered, this, [this] { m_actions.minimize(); });
    QAction *exit = addAction(texts::menuExit());
    exit->setObjectName(QStringLiteral("mnuExit"));
    showKey(exit, QKeySequence(Qt::Key_Escape));
    connect(exit, &QAction::triggered, this, [this] { m_actions.exit(); });
    connect(this, &QMenu::aboutToShow, this, [this] {
        m_stayOnTop->setChecked(m_actions.stayOnTop());
        m_configuration->updateChecks();
        m_configuration->setEnabled(!m_modes.freeform());
        // Freeform or maximize mode keeps its unsaved state: no minimizing.
        m_minimize->setVisible(!m_modes.any());
    });
}

} // namespace fh
