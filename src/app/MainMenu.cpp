#include "app/MainMenu.h"

#include "app/AppTexts.h"
#include "storage/SpecialModes.h"

namespace fh {

MainMenu::MainMenu(MainMenuActions actions, const SpecialModes &modes, QWidget *parent)
    : QMenu(parent), m_actions(std::move(actions)), m_modes(modes)
{
    Q_ASSERT(m_actions.stayOnTop && m_actions.toggleStayOnTop && m_actions.about &&
             m_actions.minimize && m_actions.exit);
    setObjectName(QStringLiteral("pmnSymbolMenu"));
    // The keys shown here are the keyboard map's; in the menu they only show.
    m_stayOnTop = addAction(texts::menuStayOnTop());
    m_stayOnTop->setObjectName(QStringLiteral("mnuStayOnTop"));
    m_stayOnTop->setCheckable(true);
    m_stayOnTop->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
    m_stayOnTop->setShortcutVisibleInContextMenu(true);
    m_stayOnTop->setShortcutContext(Qt::WidgetShortcut);
    connect(m_stayOnTop, &QAction::triggered, this, [this] { m_actions.toggleStayOnTop(); });
    QAction *about = addAction(texts::menuAbout());
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this] { m_actions.about(); });
    addSeparator();
    m_minimize = addAction(texts::menuMinimize());
    m_minimize->setObjectName(QStringLiteral("mnuMinimize"));
    m_minimize->setShortcut(QKeySequence(Qt::Key_F12));
    m_minimize->setShortcutVisibleInContextMenu(true);
    m_minimize->setShortcutContext(Qt::WidgetShortcut);
    connect(m_minimize, &QAction::triggered, this, [this] { m_actions.minimize(); });
    QAction *exit = addAction(texts::menuExit());
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::Key_Escape));
    exit->setShortcutVisibleInContextMenu(true);
    exit->setShortcutContext(Qt::WidgetShortcut);
    connect(exit, &QAction::triggered, this, [this] { m_actions.exit(); });
    connect(this, &QMenu::aboutToShow, this, [this] {
        m_stayOnTop->setChecked(m_actions.stayOnTop());
        // Freeform or maximize mode keeps its unsaved state: no minimizing.
        m_minimize->setVisible(!m_modes.any());
    });
}

} // namespace fh
