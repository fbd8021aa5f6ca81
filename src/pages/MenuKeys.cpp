/*
 * Maps menu item object names to their keyboard keys and puts those keys on menu actions. menuKeys
 * builds the table on its first call as a function-local static and returns that same table
 * afterwards. menuKeyOf looks a single name up. showMenuKeys walks a menu and its submenus and
 * sets the key on each action whose object name is in the table.
 */
#include "pages/MenuKeys.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace fh {

namespace {

const QHash<QString, QKeySequence> &menuKeys()
{
    // Some keys are shared by several names: F5 by the three freeform entries, F2 by both renames,
    // Ctrl+V by mnuPaste and mnuPastePage, and Ctrl+Space by both maximize and minimize. Each name
    // therefore has one key, but a key does not identify a single command.
    static const QHash<QString, QKeySequence> keys = [] {
        const auto ctrl = [](int key) { return QKeySequence(Qt::ControlModifier | key); };
        const auto ctrlShift = [](int key) {
            return QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | key);
        };
        const QKeySequence freeform(Qt::Key_F5);
        const QKeySequence rename(Qt::Key_F2);
        const QKeySequence fullPage = ctrl(Qt::Key_Space);
        return QHash<QString, QKeySequence>{
            // The text menu.
            {QStringLiteral("mnuRueckgaengig"), ctrl(Qt::Key_Z)},
            {QStringLiteral("mnuRedo"), ctrl(Qt::Key_Y)},
            {QStringLiteral("mnuBoldEnglish"), ctrl(Qt::Key_B)},
            {QStringLiteral("mnuItalicEnglish"), ctrl(Qt::Key_I)},
            {QStringLiteral("mnuUnderline"), ctrl(Qt::Key_U)},
            {QStringLiteral("mnuStrikeoutEnglish"), ctrl(Qt::Key_D)},
            {QStringLiteral("mnuIndent"), ctrl(Qt::Key_Tab)},
            {QStringLiteral("mnuUnIndent"), ctrlShift(Qt::Key_Tab)},
            {QStringLiteral("mnuFontbigger"), ctrl(Qt::Key_Plus)},
            {QStringLiteral("mnuFontSmaller"), ctrl(Qt::Key_Minus)},
            {QStringLiteral("mnuFontStandard"), ctrl(Qt::Key_N)},
            {QStringLiteral("mnuColorRed"), ctrl(Qt::Key_R)},
            {QStringLiteral("mnuColorSilver"), ctrl(Qt::Key_G)},
            {QStringLiteral("mnuLightRedBackgroundColor"), ctrlShift(Qt::Key_R)},
            {QStringLiteral("mnuSilverBackgroundColor"), ctrlShift(Qt::Key_G)},
            {QStringLiteral("mnuFreeformDesignRichEdit"), freeform},
            {QStringLiteral("mnuMaximizeField"), fullPage},
            {QStringLiteral("mnuMinimizeField"), fullPage},
            {QStringLiteral("mnuAusschneiden"), ctrl(Qt::Key_X)},
            {QStringLiteral("mnuKopieren"), ctrl(Qt::Key_C)},
            {QStringLiteral("mnuPaste"), ctrl(Qt::Key_V)},
            // The tab menu and the page background's.
            {QStringLiteral("mnuRenamePage"), rename},
            {QStringLiteral("mnuInsertPage"), ctrl(Qt::Key_T)},
            {QStringLiteral("mnuCopyPage"), ctrlShift(Qt::Key_C)},
            {QStringLiteral("mnuPastePage"), ctrl(Qt::Key_V)},
            {QStringLiteral("mnuDeletePage"), ctrl(Qt::Key_W)},
            {QStringLiteral("mnuFreeformDesign"), freeform},
            {QStringLiteral("mnuFreeformDesignNotebook"), freeform},
            // The category menu.
            {QStringLiteral("mnuRenameCategory"), rename},
        };
    }();
    return keys;
}

} // namespace

QKeySequence menuKeyOf(const QString &itemName)
{
    // A name missing from the table gives a default-constructed, empty sequence, which
    // showMenuKeys treats as having no key.
    return menuKeys().value(itemName);
}

void showMenuKeys(QMenu *menu)
{
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        // An action that opens a submenu gets no key itself; the items inside the submenu get
        // theirs through the recursion.
        if (QMenu *submenu = action->menu()) {
            showMenuKeys(submenu);
            continue;
        }
        // An action without an object name, or with an unknown one, finds no key and keeps
        // whatever shortcut it already had.
        const QKeySequence key = menuKeyOf(action->objectName());
        if (key.isEmpty())
            continue;
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
}

} // namespace fh
