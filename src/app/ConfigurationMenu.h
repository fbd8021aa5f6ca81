#pragma once

#include <QMenu>

#include <functional>

class QActionGroup;

namespace fh {

struct TUser;

// mnuConfiguration: the main font, the global hotkey, what Escape does, word
// wrap, the single-instance option and the settings folder. The check marks
// follow the settings each time the menu opens.
struct ConfigurationActions
{
    std::function<const TUser &()> settings;
    // False where the desktop offers no global keys.
    std::function<bool()> hotkeyAvailable;
    std::function<void(const QString &fontName)> chooseFont;
    std::function<void(int code)> chooseHotkey;
    std::function<void(bool exits)> chooseEscape;
    std::function<void()> toggleWordWrap;
    std::function<void()> toggleOneInstance;
    std::function<void()> openConfigFolder;
};

class ConfigurationMenu : public QMenu
{
    Q_OBJECT
public:
    // Every action is required.
    ConfigurationMenu(ConfigurationActions actions, QWidget *parent);

    // The font choices by tag and the hotkey codes the menu offers.
    static const QStringList &fontNames();
    static const QList<int> &offeredHotkeyCodes();

    // Sets the check marks from the settings.
    void updateChecks();

private:
    QMenu *addRadioSubmenu(const QString &name, QActionGroup **group);

    ConfigurationActions m_actions;
    QMenu *m_hotkeyMenu = nullptr;
    QActionGroup *m_fonts = nullptr;
    QActionGroup *m_hotkeys = nullptr;
    QAction *m_noHotkeyAvailable = nullptr;
    QAction *m_escExits = nullptr;
    QAction *m_escMinimizes = nullptr;
    QAction *m_wordWrap = nullptr;
    QAction *m_oneInstance = nullptr;
};

} // namespace fh
