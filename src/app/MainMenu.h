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
    // Freeform or maximize mode is on: minimizing is not offered.
    std::function<bool()> inSpecialMode;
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
    QAction *m_minimize;
};

} // namespace fh
