/*
 * Builds and wires the pages area of the window. The constructor creates the plain widgets, then
 * PageElements, PageDesigner, PageTabs and NotebookMenu in that order, because each takes
 * references to objects made before it. Layout, font, zoom and word-wrap settings are passed on to
 * the elements and the tab bar. relayAllPages and layOutSelectedPage rerun the designer with each
 * page's stored design. ClearWholeCategory puts the tabs back to two pages for a fresh load.
 */
#include "pages/PageArea.h"

#include "pages/NotebookMenu.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PagesTexts.h"
#include "storage/AppState.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace fh {

namespace {

// Stops repaints while many geometries change; restores the previous state.
class UpdatesPaused
{
public:
    // Updates are switched off and back on only if they were on at the start, so an already paused
    // widget stays paused after this guard ends.
    explicit UpdatesPaused(QWidget *w) : m_widget(w), m_wasEnabled(w->updatesEnabled())
    {
        if (m_wasEnabled)
            m_widget->setUpdatesEnabled(false);
    }
    ~UpdatesPaused()
    {
        if (m_wasEnabled)
            m_widget->setUpdatesEnabled(true);
    }
    // Copying is deleted so that one pause is restored exactly once.
    UpdatesPaused(const UpdatesPaused &) = delete;
    UpdatesPaused &operator=(const UpdatesPaused &) = delete;

private:
    QWidget *m_widget;
    bool m_wasEnabled;
};

} // namespace

PageArea::PageArea(AppState &state, QWidget *parent)
    : QWidget(parent), m_state(state), m_notebook(new QStackedWidget(this)),
      m_tabBar(new PageTabBar(this)), m_newTab(new QPushButton(QStringLiteral("+"), this)),
      m_deleteTab(new QPushButton(QStringLiteral("\u2212"), this)),
      m_renameEdit(new QLineEdit(this)), m_pagesMenu(new QMenu(this))
{
    m_notebook->setObjectName(QStringLiteral("ntbNotebook"));
    m_newTab->setObjectName(QStringLiteral("ButtonNewTab"));
    m_deleteTab->setObjectName(QStringLiteral("ButtonDeleteTab"));
    m_renameEdit->setObjectName(QStringLiteral("edtRename"));
    m_pagesMenu->setObjectName(QStringLiteral("pmnPagesMenu"));
    m_newTab->setToolTip(QString::fromUtf8(pagestexts::kNewTabHint));
    m_deleteTab->setToolTip(QString::fromUtf8(pagestexts::kDeleteTabHint));
    m_tabBar->setToolTip(QString::fromUtf8(pagestexts::kTabSetHint));
    // Clicks on these buttons do not take the keyboard focus.
    m_newTab->setFocusPolicy(Qt::NoFocus);
    m_deleteTab->setFocusPolicy(Qt::NoFocus);

    m_elements = new PageElements(m_notebook, state.host, this);
    m_designer = new PageDesigner(*m_elements, m_notebook, state.host, this);
    PageTabControls controls;
    controls.tabBar = m_tabBar;
    controls.notebook = m_notebook;
    controls.newTabButton = m_newTab;
    controls.deleteTabButton = m_deleteTab;
    controls.renameEdit = m_renameEdit;
    controls.pagesMenu = m_pagesMenu;
    m_tabs = new PageTabs(state, controls, *m_elements, *m_designer, this);
    m_notebookMenu = new NotebookMenu(m_notebook, state.modes(), *m_tabs, this);
    // Both menus ask for the same design commands.
    connect(m_notebookMenu->freeformDesignAction(), &QAction::triggered, m_tabs,
            &PageTabs::freeformDesignRequested);
    connect(m_notebookMenu->pageDesignAction(), &QAction::triggered, m_tabs,
            &PageTabs::pageDesignRequested);
    // Installs the designer's loading callback before the window supplies real hooks. The lambda
    // reads m_hooks each time it runs, so later hooks take effect.
    setHooks(PagesHooks());

    // A usable arrangement before the window passes its layout in.
    applyLayoutMetrics(computeLayoutMetrics(768, 1024, 740, 1080, 50, 180));
}

PageArea::~PageArea() = default;

void PageArea::setLockService(CategoryLockService &locks)
{
    m_tabs->setLockService(locks);
    m_designer->setLockService(locks);
}

void PageArea::setHooks(const PagesHooks &hooks)
{
    m_hooks = hooks;
    m_tabs->setHooks(hooks);
    // Filling a waiting page finishes its load.
    m_designer->setLoadingCategory([this] {
        // The hook may be empty, so it is tested before it is called.
        return m_elements->isFillingPage() ||
               (m_hooks.loadingCategory && m_hooks.loadingCategory());
    });
}

void PageArea::applyLayoutMetrics(const LayoutMetrics &m)
{
    const int margin = kFrameMargin;
    const int w = m.clientWidth;
    const int h = m.clientHeight;
    m_notebook->setGeometry(margin, margin, m.pageAreaWidth, m.pageAreaHeight);
    // The tab bar starts just past the new-tab button, which ends at margin + 49. The bar ends at
    // w - margin - columnWidth - 50, one pixel before the delete button begins at w - margin -
    // columnWidth - 49.
    m_tabBar->setGeometry(margin + 50, m.tabBarTop, w - 2 * margin - m.columnWidth - 100,
                          m.tabBarHeight);
    // Both page buttons are 44 by 48 pixels and sit 67 pixels above the bottom of the area.
    m_newTab->setGeometry(margin + 5, h - 67, 44, 48);
    m_deleteTab->setGeometry(w - margin - m.columnWidth - 49, h - 67, 44, 48);
    m_designer->setPageArea(QSize(m.pageAreaWidth, m.pageAreaHeight));
    m_elements->setGrid(m.grid);
    m_tabs->setSizeClass(m.sizeClass);
}

void PageArea::setFontSizes(const FontSizes &sizes)
{
    m_elements->setFontSizes(sizes);
    QFont f = m_tabBar->font();
    // A size of zero or less leaves the tab font as it is. The font is also reset only when the
    // size actually changes.
    if (sizes.pageTabs > 0 && f.pointSize() != sizes.pageTabs) {
        f.setPointSize(sizes.pageTabs);
        m_tabBar->setFont(f);
    }
}

void PageArea::setTextZoomPercent(int percent)
{
    m_elements->setTextZoomPercent(percent);
}

void PageArea::setMainFontName(const QString &name)
{
    m_elements->setMainFontName(name);
    QFont f = m_tabBar->font();
    f.setFamily(name);
    m_tabBar->setFont(f);
}

void PageArea::setWordWrap(bool on)
{
    m_elements->setWordWrap(on);
}

void PageArea::relayAllPages()
{
    if (m_state.modes().maximize())
        emit m_state.modes().leaveMaximizeRequested();
    // Repaints of the notebook stay off for the whole loop and are restored when paused goes out
    // of scope.
    UpdatesPaused paused(m_notebook);
    for (int t = 1; t <= m_tabs->pageCount(); ++t) {
        // t counts tabs from 1, tabToPage takes a 0-based tab index, and the + 1 turns its 0-based
        // result into a page number.
        const int page = m_tabs->tabToPage(t - 1) + 1;
        // A waiting page is laid out when it is filled.
        if (m_elements->isPagePending(page))
            continue;
        m_designer->makePageDesign(page, m_designer->designOfPage(page));
    }
}

void PageArea::layOutSelectedPage()
{
    const int page = m_tabs->selectedPageNumber();
    // A page number of zero or less means no page is shown, so nothing is laid out.
    if (page > 0)
        m_designer->makePageDesign(page, m_designer->designOfPage(page));
}

void PageArea::ClearWholeCategory()
{
    // Pages are emptied as they come into use; the one shown is at once.
    m_elements->forgetPendingPages();
    m_elements->clearPagesWhenUsed();
    // bulk is held until the function returns, so every tab change below is made under it.
    const TabBarBulkChange bulk(m_tabBar);
    // The map first: the page shown for tab 0 is the one the load fills.
    m_tabs->resetIdentityMap();
    m_tabs->selectTab(0);
    m_tabs->showSelectedPage();
    m_tabs->setPageCount(2);
    m_tabs->resetTabCaptions();
}

} // namespace fh
