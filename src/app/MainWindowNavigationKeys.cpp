/*
 * Adds the navigation rows to the keyboard map: direct jumps to categories 1 to 3, moving a
 * category up or down, stepping to the previous or next category, moving and selecting pages,
 * maximizing the window, deleting and inserting pages, and toggling italic. Each navigation row
 * records in m_state.lastNavigation whether it touched a category or a page, and F2 reads this to
 * choose what to rename. isRenameOpen combines the column's and the tabs' rename state and is the
 * callback the keyboard map receives.
 */
#include "app/MainWindow.h"
#include "pages/PageArea.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryReorder.h"
#include "ui/CategorySwitcher.h"
#include "ui/column/CategoryColumn.h"
#include "ui/keys/KeyboardMap.h"
#include "ui/text/TextFieldController.h"

namespace fh {

// The moves between categories and pages, the page commands and the window
// size, in the order the rows are tried.
void MainWindow::addNavigationKeys()
{
    const auto categoryNavigated = [this] { m_state.lastNavigation = NavigationKind::Category; };
    const auto pageNavigated = [this] { m_state.lastNavigation = NavigationKind::Page; };
    // goToCategory builds one action per category number. The first tab is selected only when the
    // switch succeeded, but the navigation kind is recorded either way.
    const auto goToCategory = [this, categoryNavigated](int category) {
        return [this, categoryNavigated, category] {
            if (m_switcher->selectCategory(category))
                m_pageArea->tabs().selectTab(0);
            categoryNavigated();
        };
    };
    m_keys->addRow({KeyTable::Normal,
                    {Qt::Key_1, {}, Qt::ControlModifier | Qt::AltModifier},
                    {},
                    goToCategory(1)});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_2, Qt::ControlModifier}, {}, goToCategory(2)});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_3, Qt::ControlModifier}, {}, goToCategory(3)});

    // The move keeps its own guard against a second move while one runs.
    for (const bool down : {false, true}) {
        // This first Up/Down pair moves the current category itself in the column. The second pair
        // below, with the other chord form, changes which category is selected.
        const int key = down ? Qt::Key_Down : Qt::Key_Up;
        m_keys->addRow({KeyTable::Normal,
                        {key, Qt::ControlModifier | Qt::AltModifier},
                        {},
                        [this, down, categoryNavigated] {
                            // A key press during a running move is dropped, yet it still counts as
                            // category navigation.
                            if (!m_column->isMoveInProgress())
                                m_reorder->moveCategoryByKeyboard(down);
                            categoryNavigated();
                        }});
    }
    for (const bool down : {false, true}) {
        const int key = down ? Qt::Key_Down : Qt::Key_Up;
        m_keys->addRow({KeyTable::Normal,
                        {key, {}, Qt::ControlModifier | Qt::AltModifier},
                        {},
                        [this, down, categoryNavigated] {
                            // Example: on category 1, Up gives 0 and nothing switches. On
                            // kCategoryCount, Down gives one past it and nothing switches. The
                            // navigation kind is recorded in both cases.
                            const int next = m_state.currentCategory + (down ? 1 : -1);
                            if (next >= 1 && next <= kCategoryCount) {
                                // Maximize and freeform are left and the search is stopped only
                                // when a switch will actually be tried.
                                m_state.modes().leaveMaximizeAndFreeform();
                                m_state.search().stop();
                                // The switcher saves first and refuses on a failed save.
                                m_switcher->selectCategory(next);
                            }
                            categoryNavigated();
                        }});
    }

    m_keys->addRow({KeyTable::Normal,
                    {Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier},
                    {},
                    [this, pageNavigated] {
                        m_pageArea->tabs().MovePageLeftWithKey();
                        pageNavigated();
                    }});
    m_keys->addRow({KeyTable::Normal,
                    {Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier},
                    {},
                    [this, pageNavigated] {
                        m_pageArea->tabs().MovePageRightWithKey();
                        pageNavigated();
                    }});
    // Alt+Left and Alt+Right end here: the tab bar, when it has the focus,
    // would move the selection a second time.
    m_keys->addRow({KeyTable::Normal,
                    {Qt::Key_Left, Qt::AltModifier},
                    [this] {
                        // The row applies only when a tab exists left of the selection. With a
                        // single page or the first tab selected, it does not apply.
                        return m_pageArea->tabs().selectedTab() > 0 &&
                               m_pageArea->tabs().pageCount() > 1;
                    },
                    [this, pageNavigated] {
                        m_pageArea->tabs().selectTab(m_pageArea->tabs().selectedTab() - 1);
                        pageNavigated();
                    }});
    m_keys->addRow({KeyTable::Normal,
                    {Qt::Key_Right, Qt::AltModifier},
                    [this] {
                        const PageTabs &tabs = m_pageArea->tabs();
                        // A negative selection fails the first test and the last tab fails the
                        // second. Example: with 3 pages and tab 2 selected, 2 < 2 is false.
                        return tabs.selectedTab() >= 0 && tabs.selectedTab() < tabs.pageCount() - 1;
                    },
                    [this, pageNavigated] {
                        m_pageArea->tabs().selectTab(m_pageArea->tabs().selectedTab() + 1);
                        pageNavigated();
                    }});

    // Alt+Return and Alt+Enter both leave maximize and freeform before toggling the window's
    // maximized state.
    for (const int enter : {Qt::Key_Return, Qt::Key_Enter})
        m_keys->addRow({KeyTable::Normal, {enter, Qt::AltModifier}, {}, [this] {
                            m_state.modes().leaveMaximizeAndFreeform();
                            toggleMaximized();
                        }});

    m_keys->addRow({KeyTable::Normal, {Qt::Key_W, Qt::ControlModifier}, {}, [this] {
                        // Deleting always leaves at least one page, and it is refused in maximize
                        // mode.
                        if (!m_state.modes().maximize() && m_pageArea->tabs().pageCount() > 1)
                            m_pageArea->tabs().deletePage();
                    }});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_T, Qt::ControlModifier}, {}, [this] {
                        // Inserting stops at kMaxPages and is also refused in maximize mode.
                        if (!m_state.modes().maximize() &&
                            m_pageArea->tabs().pageCount() < kMaxPages)
                            m_pageArea->tabs().insertPage();
                    }});
    m_keys->addRow({KeyTable::Normal, {Qt::Key_I, Qt::ControlModifier}, {}, [this] {
                        // Italic applies only when the focused widget is a page text field of this
                        // window. Focus in another window or on another widget does nothing.
                        if (auto *field =
                                qobject_cast<PageTextField *>(QApplication::focusWidget());
                            field && field->window() == this)
                            m_textFields->format().toggleStyle(field, CharacterStyle::Italic);
                    }});
}

bool MainWindow::isRenameOpen()
{
    // True while either the column's category rename or any page-tab rename is open.
    return m_column->rename().isOpen() || m_pageArea->tabs().renameState() != PageTabs::RenameNone;
}

} // namespace fh
