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
    explicit UpdatesPaused(QWidget *w) : w_(w), wasEnabled_(w->updatesEnabled())
    {
        if (wasEnabled_)
            w_->setUpdatesEnabled(false);
    }
    ~UpdatesPaused()
    {
        if (wasEnabled_)
            w_->setUpdatesEnabled(true);
    }
    UpdatesPaused(const UpdatesPaused &) = delete;
    UpdatesPaused &operator=(const UpdatesPaused &) = delete;

private:
    QWidget *w_;
    bool wasEnabled_;
};

} // namespace

PageArea::PageArea(AppState &state, QWidget *parent)
    : QWidget(parent), state_(state), notebook_(new QStackedWidget(this)),
      tabBar_(new PageTabBar(this)), newTab_(new QPushButton(QStringLiteral("+"), this)),
      deleteTab_(new QPushButton(QStringLiteral("\u2212"), this)), renameEdit_(new QLineEdit(this)),
      pagesMenu_(new QMenu(this)), notebookMenu_(new NotebookMenu(notebook_, state.modes(), this))
{
    notebook_->setObjectName(QStringLiteral("ntbNotebook"));
    newTab_->setObjectName(QStringLiteral("ButtonNewTab"));
    deleteTab_->setObjectName(QStringLiteral("ButtonDeleteTab"));
    renameEdit_->setObjectName(QStringLiteral("edtRename"));
    pagesMenu_->setObjectName(QStringLiteral("pmnPagesMenu"));
    newTab_->setToolTip(QString::fromUtf8(pagestexts::kNewTabHint));
    deleteTab_->setToolTip(QString::fromUtf8(pagestexts::kDeleteTabHint));
    tabBar_->setToolTip(QString::fromUtf8(pagestexts::kTabSetHint));
    newTab_->setFocusPolicy(Qt::NoFocus);
    deleteTab_->setFocusPolicy(Qt::NoFocus);

    elements_ = new PageElements(notebook_, state.host, this);
    designer_ = new PageDesigner(*elements_, notebook_, state.host, this);
    PageTabControls controls;
    controls.tabBar = tabBar_;
    controls.notebook = notebook_;
    controls.newTabButton = newTab_;
    controls.deleteTabButton = deleteTab_;
    controls.renameEdit = renameEdit_;
    controls.pagesMenu = pagesMenu_;
    tabs_ = new PageTabs(state, controls, *elements_, *designer_, this);
    // Both menus ask for the same design commands.
    connect(notebookMenu_->freeformDesignAction(), &QAction::triggered, tabs_,
            &PageTabs::freeformDesignRequested);
    connect(notebookMenu_->pageDesignAction(), &QAction::triggered, tabs_,
            &PageTabs::pageDesignRequested);
    notebookMenu_->setCommandsAvailable([this] { return tabs_->canRequestDesign(); });
    setHooks(PagesHooks());

    // A usable arrangement before the window passes its layout in.
    applyLayoutMetrics(computeLayoutMetrics(768, 1024, 740, 1080, 50, 180));
}

PageArea::~PageArea() = default;

void PageArea::setLockService(CategoryLockService &locks)
{
    tabs_->setLockService(locks);
    designer_->setLockService(locks);
}

void PageArea::setHooks(const PagesHooks &hooks)
{
    hooks_ = hooks;
    tabs_->setHooks(hooks);
    designer_->setLoadingCategory(
        [this] { return hooks_.loadingCategory && hooks_.loadingCategory(); });
}

void PageArea::applyLayoutMetrics(const LayoutMetrics &m)
{
    const int margin = kFrameMargin;
    const int w = m.clientWidth;
    const int h = m.clientHeight;
    notebook_->setGeometry(margin, margin, m.pageAreaWidth, m.pageAreaHeight);
    tabBar_->setGeometry(margin + 50, m.tabBarTop, w - 2 * margin - m.columnWidth - 100,
                         m.tabBarHeight);
    newTab_->setGeometry(margin + 5, h - 67, 44, 48);
    deleteTab_->setGeometry(w - margin - m.columnWidth - 49, h - 67, 44, 48);
    designer_->setPageArea(QSize(m.pageAreaWidth, m.pageAreaHeight));
    elements_->setGrid(m.grid);
    tabs_->setSizeClass(m.sizeClass);
}

void PageArea::setFontSizes(const FontSizes &sizes)
{
    elements_->setFontSizes(sizes);
    QFont f = tabBar_->font();
    if (sizes.pageTabs > 0 && f.pointSize() != sizes.pageTabs) {
        f.setPointSize(sizes.pageTabs);
        tabBar_->setFont(f);
    }
}

void PageArea::setTextZoomPercent(int percent)
{
    elements_->setTextZoomPercent(percent);
}

void PageArea::setMainFontName(const QString &name)
{
    elements_->setMainFontName(name);
    QFont f = tabBar_->font();
    f.setFamily(name);
    tabBar_->setFont(f);
}

void PageArea::setWordWrap(bool on)
{
    elements_->setWordWrap(on);
}

void PageArea::relayAllPages()
{
    if (state_.modes().maximize())
        emit state_.modes().leaveMaximizeRequested();
    UpdatesPaused paused(notebook_);
    for (int t = 1; t <= tabs_->pageCount(); ++t) {
        const int page = tabs_->tabToPage(t - 1) + 1;
        designer_->makePageDesign(page, designer_->designOfPage(page));
    }
}

void PageArea::layOutSelectedPage()
{
    const int page = tabs_->selectedPageNumber();
    if (page > 0)
        designer_->makePageDesign(page, designer_->designOfPage(page));
}

void PageArea::ClearWholeCategory(bool clearNameAndColour)
{
    elements_->clearCategoryFields();
    elements_->clearCategoryLines();
    tabs_->selectTab(0);
    tabs_->showSelectedPage();
    tabs_->setPageCount(2);
    tabs_->resetTabCaptions();
    tabs_->resetIdentityMap();
    if (clearNameAndColour && hooks_.clearCategoryNameAndColour)
        hooks_.clearCategoryNameAndColour();
}

} // namespace fh
