/*
 * Builds the configuration menu once: radio submenus for font, global hotkey and Escape behaviour,
 * then checkable items for word wrap and single instance, and an item for the settings folder.
 * Each item's triggered signal becomes a menu signal carrying the chosen value, and the menu
 * changes no setting itself. updateChecks reads the shared TUser and GlobalHotkey references and
 * must run before the menu is shown so the marks match the current settings.
 */
#include "app/ConfigurationMenu.h"
#include "platform/GlobalHotkey.h"

#include "app/AppTexts.h"
#include "storage/UserSettings.h"

#include <QActionGroup>

namespace fh {

namespace {

QAction *namedAction(QMenu *menu, const QString &caption, const char *name, bool checkable)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

// Object names for the hotkey items: 0, 1, 14, 15 and 16 have their own names, and every other
// code names an F key one below it, so code 3 gives mnuConfigurationHotkeyF2 and code 12 gives
// mnuConfigurationHotkeyF11.
QString hotkeyItemName(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("mnuConfigurationHotkeyNoHotkey");
    case 1:
        return QStringLiteral("mnuConfigurationHotkeyESC");
    case 14:
        return QStringLiteral("mnuConfigurationHotkeyPrint");
    case 15:
        return QStringLiteral("mnuConfigurationHotkeyScroll");
    case 16:
        return QStringLiteral("mnuConfigurationHotkeyPause");
    default:
        return QStringLiteral("mnuConfigurationHotkeyF%1").arg(code - 1);
    }
}

} // namespace

const QStringList &ConfigurationMenu::fontNames()
{
    static const QStringList names = {
        QStringLiteral("Arial"),  QStringLiteral("Courier New"),     QStringLiteral("Segoe UI"),
        QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("Verdana")};
    return names;
}

const QList<int> &ConfigurationMenu::offeredHotkeyCodes()
{
    // Menu order of the hotkey items; 0 comes last, so the separator added just before it sets the
    // no-hotkey item apart.
    static const QList<int> codes = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 0};
    return codes;
}

ConfigurationMenu::ConfigurationMenu(const TUser &settings, const GlobalHotkey &hotkey,
                                     QWidget *parent)
    : QMenu(texts::menuConfiguration(), parent), m_settings(settings), m_hotkey(hotkey)
{
    setObjectName(QStringLiteral("mnuConfiguration"));

    QMenu *fonts = addRadioSubmenu(QStringLiteral("mnuConfigurationFont"), &m_fonts);
    fonts->setTitle(texts::menuConfigurationFont());
    // Tags start at 1, so the object names run from mnuConfigurationFont1 to mnuConfigurationFont6
    // in list order; the item data holds the name that updateChecks compares with the setting.
    for (int tag = 1; tag <= fontNames().size(); ++tag) {
        const QString name = fontNames()[tag - 1];
        QAction *item = fonts->addAction(name);
        item->setObjectName(QStringLiteral("mnuConfigurationFont%1").arg(tag));
        item->setCheckable(true);
        item->setData(name);
        m_fonts->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] { emit fontChosen(name); });
    }

    m_hotkeyMenu = addRadioSubmenu(QStringLiteral("mnuConfigurationHotkey"), &m_hotkeys);
    m_hotkeyMenu->setTitle(texts::menuConfigurationHotkey());
    // A disabled notice outside the radio group; updateChecks shows it only when no global hotkey
    // is available.
    m_noHotkeyAvailable = m_hotkeyMenu->addAction(texts::menuHotkeyNotAvailable());
    m_noHotkeyAvailable->setObjectName(QStringLiteral("mnuConfigurationHotkeyNotAvailable"));
    m_noHotkeyAvailable->setEnabled(false);
    for (const int code : offeredHotkeyCodes()) {
        if (code == 0)
            m_hotkeyMenu->addSeparator();
        QAction *item = m_hotkeyMenu->addAction(texts::menuHotkeyItem(code));
        item->setObjectName(hotkeyItemName(code));
        item->setCheckable(true);
        item->setData(code);
        m_hotkeys->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { emit hotkeyChosen(code); });
    }

    // The group is only needed here: the two actions are kept as members, and the group lives on
    // as a child of its submenu.
    QActionGroup *escape = nullptr;
    QMenu *escapeMenu = addRadioSubmenu(QStringLiteral("mnuConfigurationESCKey"), &escape);
    escapeMenu->setTitle(texts::menuConfigurationEscKey());
    m_escExits = namedAction(escapeMenu, texts::menuEscExits(), "mnuConfigurationESCExitsFH", true);
    m_escMinimizes =
        namedAction(escapeMenu, texts::menuEscMinimizes(), "mnuConfigurationESCMinimizesFH", true);
    escape->addAction(m_escExits);
    escape->addAction(m_escMinimizes);
    connect(m_escExits, &QAction::triggered, this, [this] { emit escapeChosen(true); });
    connect(m_escMinimizes, &QAction::triggered, this, [this] { emit escapeChosen(false); });

    m_wordWrap = namedAction(this, texts::menuWordWrap(), "mnuConfigurationWordWrap", true);
    // The signal carries no value, so the new check state is not passed on with it.
    connect(m_wordWrap, &QAction::triggered, this, &ConfigurationMenu::wordWrapToggled);
    m_oneInstance = namedAction(this, texts::menuAllowOnlyOneInstance(),
                                "mnuConfigurationAllowOnlyOneInstance", true);
    connect(m_oneInstance, &QAction::triggered, this, &ConfigurationMenu::oneInstanceToggled);
    QAction *folder =
        namedAction(this, texts::menuOpenConfigFolder(), "mnuOpenConfigFolderHere", false);
    connect(folder, &QAction::triggered, this, &ConfigurationMenu::configFolderRequested);
}

// The group is parented to the submenu and goes with it; ExclusiveOptional lets every item stay
// unchecked, which updateChecks needs when the setting matches none.
QMenu *ConfigurationMenu::addRadioSubmenu(const QString &name, QActionGroup **group)
{
    auto *submenu = new QMenu(this);
    submenu->setObjectName(name);
    submenu->menuAction()->setObjectName(name + QStringLiteral("Item"));
    addMenu(submenu);
    *group = new QActionGroup(submenu);
    (*group)->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    return submenu;
}

void ConfigurationMenu::updateChecks()
{
    const TUser &user = m_settings;
    // A name that matches no item exactly, or a code the menu does not offer,
    // leaves every item unchecked.
    for (QAction *item : m_fonts->actions())
        item->setChecked(item->data().toString() == user.userFontMain);
    for (QAction *item : m_hotkeys->actions())
        item->setChecked(item->data().toInt() == user.userHotkey);
    // The choice is still kept, for a later run on a desktop with global keys.
    m_noHotkeyAvailable->setVisible(!m_hotkey.isAvailable());
    // The two Escape items always get opposite marks, so exactly one of them is checked.
    m_escExits->setChecked(user.userClosingWithESC);
    m_escMinimizes->setChecked(!user.userClosingWithESC);
    m_wordWrap->setChecked(user.userWordWrap);
    m_oneInstance->setChecked(user.userStartOneInstance);
}

} // namespace fh
