#pragma once

#include <QMenu>

class QActionGroup;

namespace fh {

class GlobalHotkey;
struct TUser;

// mnuConfiguration: the main font, the global hotkey, what Escape does, word
// wrap, the single-instance option and the settings folder. The check marks
// follow the settings each time the menu opens; a choice is a signal the
// window carries out.
class ConfigurationMenu : public QMenu
{
    Q_OBJECT
public:
    ConfigurationMenu(const TUser &settings, const GlobalHotkey &hotkey, QWidget *parent);

    // The font choices by tag and the hotkey codes the menu offers.
    static const QStringList &fontNames();
    static const QList<int> &offeredHotkeyCodes();

    // Sets the check marks from the settings.
    void updateChecks();

signals:
    void fontChosen(const QString &fontName);
    void hotkeyChosen(int code);
    void escapeChosen(bool exits);
    void wordWrapToggled();
    void oneInstanceToggled();
    void configFolderRequested();

private:
    QMenu *addRadioSubmenu(const QString &name, QActionGroup **group);

    const TUser &m_settings;
    const GlobalHotkey &m_hotkey;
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
