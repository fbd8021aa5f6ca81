#pragma once

#include "geometry/PageDesign.h"
#include "pages/PagesHooks.h"

#include <QObject>
#include <QRect>
#include <QStringList>

#include <array>

class QAbstractButton;
class QAction;
class QFont;
class QLineEdit;
class QMenu;
class QStackedWidget;

namespace fh {

struct AppState;
class CategoryLockService;
class PageDesigner;
class PageElements;
class PageTabBar;

// The controls the page tabs drive; all owned by the page area.
struct PageTabControls
{
    PageTabBar *tabBar = nullptr;
    QStackedWidget *notebook = nullptr;
    QAbstractButton *newTabButton = nullptr;
    QAbstractButton *deleteTabButton = nullptr;
    QLineEdit *renameEdit = nullptr;
    QMenu *pagesMenu = nullptr;
};

// The pages of the current category as tabs: page count, the map from tab
// positions to notebook pages, and the page operations.
class PageTabs : public QObject
{
    Q_OBJECT
public:
    enum RenameState { RenameNone = 0, RenamePage = 2 };

    PageTabs(AppState &state, const PageTabControls &controls, PageElements &elements,
             PageDesigner &designer, QObject *parent = nullptr);

    void setHooks(const PagesHooks &hooks) { m_hooks = hooks; }
    void setLockService(CategoryLockService &locks) { m_locks = &locks; }
    // The window size class sizes the rename edit.
    void setSizeClass(int sizeClass) { m_sizeClass = sizeClass; }

    int pageCount() const { return m_pageCount; }
    int selectedTab() const;
    // Notebook page index (0-based) of a tab position.
    // -1 for a position outside 0..49.
    int tabToPage(int tab) const
    {
        return tab >= 0 && tab < kMaxPages ? m_tabToPage[static_cast<std::size_t>(tab)] : -1;
    }
    void setTabToPage(int tab, int pageIndex);
    // Page number (1-based) shown for the selected tab, 0 when none.
    int selectedPageNumber() const;

    void setPageCount(int count);
    void updatePageButtons();
    void resetTabCaptions();
    void swapPages(int i, int j);
    void selectTab(int tab);
    void showSelectedPage();

    void insertPage();
    void deletePage();
    void buttonNewTabClick();
    void buttonDeleteTabClick();
    void MovePageLeftWithKey();
    void MovePageRightWithKey();

    void startPageRename();
    void mnuRenamePageClick();
    void endRename();
    // Escape: a page rename ends with the caption it had.
    void cancelRename();
    // A new name of the category: a blank caption of the current tab (but not
    // with an empty name) and the current page's blank title line take it.
    void takeCategoryName(const QString &name);
    int renameState() const { return m_renameState; }
    int renamedTab() const { return m_renamedTab; }

    void clearPage();
    void resetIdentityMap();
    void resetToEmptyCategory();
    // Visible title text, a real caption, or content in a field or its visible
    // description line.
    bool isPageEmpty(int tab) const;

    // Enables the context menu's items for the current state.
    void pmnPagesMenuOnPopup();
    // Someone carries out the design commands and the page copy; until then
    // their menu items stay disabled.
    bool canRequestDesign() const;
    bool canRequestFreeformDesign() const;
    bool canRequestPageCopy() const;

signals:
    void categoryMarkedChanged();
    void selectedPageShown(int tab);
    void copyPageRequested();
    void pastePageRequested();
    void freeformDesignRequested();
    void pageDesignRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool lockActualCategory();
    void markCategoryChanged();
    void showNotebookPage(int pageIndex);
    void onCurrentChanged(int index);
    void onTabClicked(int index);
    void onTabMoved(int from, int to);
    void onDragStart();
    void onDragEnd();
    void onContextMenuRequested(const QPoint &pos);
    void setTitleIfBlank(int pageIndex, const QString &text);
    void buildMenu();

    AppState &m_state;
    PageTabControls m_controls;
    PageElements &m_elements;
    PageDesigner &m_designer;
    PagesHooks m_hooks;
    CategoryLockService *m_locks = nullptr;

    std::array<int, kMaxPages> m_tabToPage{};
    int m_pageCount = 0;
    int m_renameState = RenameNone;
    int m_renamedTab = -1;
    int m_sizeClass = 0;
    bool m_undoingMove = false;
    // A drag moves the tab step by step; the lock is asked once, at the drop.
    bool m_dragActive = false;
    bool m_dragMoved = false;
    // Every load resets the map: a refused lock that reloaded the category
    // shows as a new count, and the tabs then hold what the file holds.
    quint64 m_mapResets = 0;
    quint64 m_mapResetsBeforeDrag = 0;
    std::array<int, kMaxPages> m_mapBeforeDrag{};
    QStringList m_captionsBeforeDrag;

    QAction *m_mnuRenamePage = nullptr;
    QAction *m_mnuInsertPage = nullptr;
    QAction *m_mnuCopyPage = nullptr;
    QAction *m_mnuPastePage = nullptr;
    QAction *m_mnuDeletePage = nullptr;
    QAction *m_mnuFreeformDesign = nullptr;
    QAction *m_mnuPageDesign = nullptr;
};

} // namespace fh
