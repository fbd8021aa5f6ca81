#pragma once

#include "app/ConfigurationMenu.h"

#include <QMenu>

namespace fh {

class GlobalHotkey;
class SpecialModes;
struct TUser;

// pmnSymbolMenu, the menu of the window frame; a command is a signal the
// window carries out.

class MainMenu : public QMenu
{
    Q_OBJECT
public:
    MainMenu(const TUser &settings, const SpecialModes &modes, const GlobalHotkey &hotkey,
             QWidget *parent);

    ConfigurationMenu *configuration() const { return m_configuration; }

signals:
    void stayOnTopToggled();
    void onlineHelpRequested();
    void aboutRequested();
    void minimizeRequested();
    void exitRequested();

private:
    const TUser &m_settings;
    const SpecialModes &m_modes;
    QAction *m_stayOnTop;
    QAction *m_minimize;
    ConfigurationMenu *m_configuration;
};

} // namespace fh
