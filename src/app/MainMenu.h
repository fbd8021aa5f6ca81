#pragma once

#include <QMenu>

#include <functional>

namespace fh {

// pmnSymbolMenu, the menu of the window frame, with the commands that exist.
struct MainMenuActions
{
    std::function<bool()> stayOnTop;
    std::function<void()> toggleStayOnTop;
    std::function<void()> about;
    std::function<void()> minimize;
    std::function<void()> exit;
};

class MainMenu : public QMenu
{
    Q_OBJECT
public:
    MainMenu(MainMenuActions actions, QWidget *parent);

private:
    MainMenuActions m_actions;
    QAction *m_stayOnTop;
};

} // namespace fh
