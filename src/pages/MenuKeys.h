#pragma once

#include <QKeySequence>
#include <QString>

class QMenu;

namespace fh {

// The key of each menu command that has one, by the item's object name. The
// window's key rows and the focused element act on the keys; the menus only
// show them beside their items, every menu the same for the same command.
QKeySequence menuKeyOf(const QString &itemName);

// Shows the keys of the items of menu and its submenus. The key acts from
// the open menu only, so that it never competes with the window's rows.
void showMenuKeys(QMenu *menu);

} // namespace fh
