/*
 * Builds the window's KeyboardMap and fills it with rows in a fixed order: the rename key,
 * navigation, F2 rename, save, stay-on-top, help, exit, search, minimize and Escape. The helper
 * calls in the middle insert their rows at that point of the order. The map gets the state and a
 * callback reporting whether a rename is open.
 */
#include "app/ExitController.h"
#include "app/MainWindow.h"
#include "pages/PageArea.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "platform/Shell.h"
#include "storage/ProductInfo.h"
#include "ui/column/CategoryColumn.h"
#include "ui/column/CategoryRename.h"
#include "ui/keys/KeyboardMap.h"
#include "ui/search/WindowSearch.h"

namespace fh {

// The window's keys. Menus show some of them; the keys act here only.
void MainWindow::createKeyboardMap()
{
    m_keys = new KeyboardMap(
        m_state, this, [this] { return isRenameOpen(); }, this);
    // A click on the tab bar counts as page navigation, so a later F2 renames the page.
    connect(m_pageArea->tabBar(), &QTabBar::tabBarClicked, this,
            [this] { m_state.lastNavigation = NavigationKind::Page; });

    // An open rename: the boxes take Enter and Escape themselves.
    m_keys->addRow({KeyTable::Rename, {Qt::Key_F12}, {}, [this] { finishRenames(); }});

    addNavigationKeys();
    // F2 renames whatever the last navigation touched: the selected page tab, or the current
    // category in the column.
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F2}, {}, [this] {
                        if (m_state.lastNavigation == NavigationKind::Page)
                            m_pageArea->tabs().startPageRename();
                        else
                            m_column->startRename(m_state.currentCategory);
                    }});
    m_keys->addRow(
        {KeyTable::Normal, {Qt::Key_S, Qt::ControlModifier}, {}, [this] { saveCategory(); }});
    m_keys->addRow(
        {KeyTable::Normal, {Qt::Key_T, Qt::AltModifier}, {}, [this] { toggleStayOnTop(); }});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F1}, {}, [this] { openOnlineHelp(); }});
    m_keys->addRow(
        {KeyTable::Normal, {Qt::Key_F4, {}, Qt::ControlModifier | Qt::AltModifier}, {}, [this] {
             m_exit->exitFolioharbour();
         }});
    addSearchKeys();
    // This is the normal F12. With a rename open, the Rename row above finishes the rename
    // instead.
    m_keys->addRow({KeyTable::Normal, {Qt::Key_F12}, {}, [this] { minimizeWindow(); }});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_Escape}, {}, [this] {
                        // Escape first stops a running search. Only when no search runs does the
                        // setting choose between exiting and minimizing.
                        if (m_state.search().isRunning())
                            m_search->stop();
                        else if (m_state.user.userClosingWithESC)
                            m_exit->exitFolioharbour();
                        else
                            minimizeWindow();
                    }});
}

} // namespace fh
