#pragma once

#include "app/ConfigurationMenu.h"

#include <QMenu>

#include <functional>

namespace fh {

class SpecialModes;

// pmnSymbolMenu, the menu of the window frame, with the commands that exist.
struct MainMenuActions
{
    std::function<bool()> stayOnTop;
    std::function<void()> toggleStayOnTop;
    std::function<void()> onlineHelp;
    std::function<void()> about;
    ConfigurationActions configuration;
    std::function<void()> minimize;
    std::function<void()> exit;
};

class MainMenu : public QMenu
{
    Q_OBJECT
public:
    // Every action is required.
    MainMenu(MainMenuActions actions, const SpecialModes &modes, QWidget *parent);

private:
    MainMenuActions m_actions;
    const SpecialModes &m_modes;
    QAction *m_stayOnTop;
    QAction *m_minimize;
    ConfigurationMenu *m_configuration;
};

} // namespace fh
