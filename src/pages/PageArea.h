#pragma once

#include "pages/PagesHooks.h"
#include "pages/ZoomHelper.h"

#include <QWidget>

class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace fh {

struct AppState;
class CategoryLockService;
class NotebookMenu;
class PageDesigner;
class PageElements;
class PageTabBar;
class PageTabs;

// The pages of the current category: the notebook `ntbNotebook` with the page
// elements, the tab bar `AdvTabSet`, the buttons `ButtonNewTab` and
// `ButtonDeleteTab`, the rename edit `edtRename` and the menus `pmnPagesMenu`
// and `pmnNotebook`.
// Its children are placed in its own coordinates; the window places the area
// at the origin of its client area (below its other controls) and passes the
// window layout in.
class PageArea : public QWidget
{
    Q_OBJECT
public:
    PageArea(AppState &state, QWidget *parent = nullptr);
    ~PageArea() override;

    PageElements &elements() { return *m_elements; }
    PageDesigner &designer() { return *m_designer; }
    PageTabs &tabs() { return *m_tabs; }
    void setHooks(const PagesHooks &hooks);
    // The window's locks; required before the first edit (made after the
    // area because the locks load into it).
    void setLockService(CategoryLockService &locks);

    QStackedWidget *notebook() const { return m_notebook; }
    PageTabBar *tabBar() const { return m_tabBar; }
    QPushButton *newTabButton() const { return m_newTab; }
    QPushButton *deleteTabButton() const { return m_deleteTab; }
    QLineEdit *renameEdit() const { return m_renameEdit; }
    QMenu *pagesMenu() const { return m_pagesMenu; }
    NotebookMenu *notebookMenu() const { return m_notebookMenu; }

    // Places the notebook, the tab bar and the page buttons by the window
    // layout and takes the metrics' page area as the grid. Pages are laid
    // out again only by relayAllPages / layOutSelectedPage.
    void applyLayoutMetrics(const LayoutMetrics &metrics);
    void setFontSizes(const FontSizes &sizes);
    void setTextZoomPercent(int percent);
    void setMainFontName(const QString &name);
    void setWordWrap(bool on);

    // Every page in tab order with its stored design (leaves maximize mode first).
    void relayAllPages();
    // The page shown, with its stored design (during a frame drag).
    void layOutSelectedPage();

    void ClearWholeCategory();

private:
    AppState &m_state;
    PagesHooks m_hooks;
    QStackedWidget *m_notebook;
    PageTabBar *m_tabBar;
    QPushButton *m_newTab;
    QPushButton *m_deleteTab;
    QLineEdit *m_renameEdit;
    QMenu *m_pagesMenu;
    NotebookMenu *m_notebookMenu = nullptr;
    PageElements *m_elements;
    PageDesigner *m_designer;
    PageTabs *m_tabs;
};

} // namespace fh
