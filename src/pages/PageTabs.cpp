/*
 * Shows the pages of a category as tabs on a PageTabBar over a QStackedWidget notebook.
 * m_tabToPage maps each tab position to a notebook page index, so reordering moves captions and
 * swaps map entries rather than page widgets. Bar signals, the new and delete buttons and the menu
 * actions all lead into showSelectedPage, insertPage, deletePage, the move handlers or the rename
 * flow. Operations that change the category first call lockActualCategory. resetIdentityMap bumps
 * m_mapResets, and the move and drag handlers compare that count across a lock request to tell
 * whether the category was reloaded meanwhile. Renames lay the one shared renameEdit over a tab,
 * watch it through eventFilter, and endRename writes its text back as the caption.
 */
#include "pages/PageTabs.h"

#include "pages/MenuKeys.h"

#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTextField.h"
#include "pages/PagesTexts.h"
#include "pages/PaletteColor.h"
#include "pages/StorableValueValidator.h"
#include "pages/SystemClipboard.h"
#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"
#include "storage/Host.h"

#include <QAbstractButton>
#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QStackedWidget>

#include <algorithm>
#include <utility>

namespace fh {

namespace {

// Caption of a tab without a name; new tabs and cleared pages get it, and endRename stores it for
// an empty name.
const QString kUnnamed = QString::fromLatin1(pagestexts::kUnnamedCaption);

// A caption counts as blank when it is empty after trimming or equals the placeholder, so "  " and
// kUnnamed are both no name.
bool isBlankCaption(const QString &caption)
{
    const QString t = caption.trimmed();
    return t.isEmpty() || t == kUnnamed;
}

} // namespace

PageTabs::PageTabs(AppState &state, const PageTabControls &controls, PageElements &elements,
                   PageDesigner &designer, QObject *parent)
    : QObject(parent), m_state(state), m_controls(controls), m_elements(elements),
      m_designer(designer)
{
    // Identity map before anything reads it: tab t shows notebook page t.
    resetIdentityMap();
    buildMenu();
    // The first tab exists before anyone listens: creating it is no selection.
    setPageCount(1);

    connect(m_controls.tabBar, &QTabBar::currentChanged, this, &PageTabs::onCurrentChanged);
    connect(m_controls.tabBar, &QTabBar::tabBarClicked, this, &PageTabs::onTabClicked);
    connect(m_controls.tabBar, &QTabBar::tabMoved, this, &PageTabs::onTabMoved);
    // Press and release bracket a drag: while m_dragActive is set, onTabMoved only records moves,
    // and onDragEnd asks for the lock once.
    connect(m_controls.tabBar, &PageTabBar::leftPressed, this, &PageTabs::onDragStart);
    connect(m_controls.tabBar, &PageTabBar::released, this, &PageTabs::onDragEnd);
    // PageTabBar swallows this second press, so QTabBar does not treat it as a click that would
    // end the rename; a rename starts only on a tab within the page count.
    connect(m_controls.tabBar, &PageTabBar::doubleClicked, this, [this] {
        const int sel = selectedTab();
        if (sel >= 0 && sel < m_pageCount)
            startPageRename();
    });
    m_controls.tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_controls.tabBar, &QWidget::customContextMenuRequested, this,
            &PageTabs::onContextMenuRequested);
    connect(m_controls.newTabButton, &QAbstractButton::clicked, this, &PageTabs::buttonNewTabClick);
    connect(m_controls.deleteTabButton, &QAbstractButton::clicked, this,
            &PageTabs::buttonDeleteTabClick);

    // One shared edit, hidden until startPageRename places it over a tab; the event filter routes
    // its keys, right clicks and focus loss into the rename flow.
    m_controls.renameEdit->hide();
    m_controls.renameEdit->setFrame(false);
    m_controls.renameEdit->setAlignment(Qt::AlignCenter);
    m_controls.renameEdit->setAutoFillBackground(true);
    setPaletteColor(m_controls.renameEdit, QPalette::Base, QColor(240, 237, 246));
    m_controls.renameEdit->installEventFilter(this);
    // Page and category names are stored values too.
    m_controls.renameEdit->setValidator(new StorableValueValidator(
        [edit = m_controls.renameEdit] { StorableValueValidator::showRefusalHint(edit); },
        m_controls.renameEdit));
}

// Keeps the actions so that pmnPagesMenuOnPopup can set their enabled state each time the menu is
// about to show.
void PageTabs::buildMenu()
{
    QMenu *m = m_controls.pagesMenu;
    auto add = [m](const char *text) { return m->addAction(QString::fromUtf8(text)); };
    m_mnuRenamePage = add(pagestexts::kMenuRenamePage);
    m_mnuInsertPage = add(pagestexts::kMenuInsertPage);
    m->addSeparator();
    m_mnuCopyPage = add(pagestexts::kMenuCopyPage);
    m_mnuPastePage = add(pagestexts::kMenuPastePage);
    m_mnuDeletePage = add(pagestexts::kMenuDeletePage);
    m->addSeparator();
    m_mnuFreeformDesign = add(pagestexts::kMenuFreeformDesign);
    m_mnuPageDesign = add(pagestexts::kMenuPageDesign);
    m_mnuRenamePage->setObjectName(QStringLiteral("mnuRenamePage"));
    m_mnuInsertPage->setObjectName(QStringLiteral("mnuInsertPage"));
    m_mnuCopyPage->setObjectName(QStringLiteral("mnuCopyPage"));
    m_mnuPastePage->setObjectName(QStringLiteral("mnuPastePage"));
    m_mnuDeletePage->setObjectName(QStringLiteral("mnuDeletePage"));
    m_mnuFreeformDesign->setObjectName(QStringLiteral("mnuFreeformDesign"));
    m_mnuPageDesign->setObjectName(QStringLiteral("mnuPageDesign"));
    showMenuKeys(m);

    connect(m_mnuRenamePage, &QAction::triggered, this, &PageTabs::mnuRenamePageClick);
    connect(m_mnuInsertPage, &QAction::triggered, this, &PageTabs::insertPage);
    connect(m_mnuDeletePage, &QAction::triggered, this, &PageTabs::deletePage);
    // Copy, paste and both design commands only emit signals; the canRequest checks keep copy and
    // design disabled while no slot listens.
    connect(m_mnuCopyPage, &QAction::triggered, this, &PageTabs::copyPageRequested);
    connect(m_mnuPastePage, &QAction::triggered, this, &PageTabs::pastePageRequested);
    connect(m_mnuFreeformDesign, &QAction::triggered, this, &PageTabs::freeformDesignRequested);
    connect(m_mnuPageDesign, &QAction::triggered, this, &PageTabs::pageDesignRequested);
    connect(m, &QMenu::aboutToShow, this, &PageTabs::pmnPagesMenuOnPopup);
}

int PageTabs::selectedTab() const
{
    return m_controls.tabBar->currentIndex();
}

// Positions outside 0..kMaxPages-1 are ignored.
void PageTabs::setTabToPage(int tab, int pageIndex)
{
    if (tab >= 0 && tab < kMaxPages)
        m_tabToPage[static_cast<std::size_t>(tab)] = pageIndex;
}

int PageTabs::selectedPageNumber() const
{
    const int sel = selectedTab();
    // The map is 0-based and the result 1-based: tab 2 mapped to page index 5 gives 6.
    return sel >= 0 && sel < kMaxPages ? tabToPage(sel) + 1 : 0;
}

bool PageTabs::lockActualCategory()
{
    Q_ASSERT_X(m_locks, "PageTabs", "no lock service");
    // Without a lock service every change is refused; the assert reports this in debug builds.
    return m_locks && m_locks->lockActualCategory();
}

void PageTabs::markCategoryChanged()
{
    m_state.categoryChanged = true;
    emit categoryMarkedChanged();
}

void PageTabs::setPageCount(int count)
{
    // The count is stored and the buttons updated before tabs are added or removed. New tabs get
    // the placeholder caption, and surplus tabs go from the end. The max with 0 makes a count of
    // zero or less remove every tab.
    m_pageCount = count;
    updatePageButtons();
    while (m_controls.tabBar->count() < count)
        m_controls.tabBar->addTab(kUnnamed);
    while (m_controls.tabBar->count() > std::max(count, 0))
        m_controls.tabBar->removeTab(m_controls.tabBar->count() - 1);
}

void PageTabs::updatePageButtons()
{
    // A count of zero or less is reported through the host, and the buttons keep their state.
    if (m_pageCount <= 0) {
        if (m_state.host)
            m_state.host->showError(QString::fromLatin1(pagestexts::kInvalidPageNumber));
        return;
    }
    // New is disabled at the page limit, and delete is disabled while only one page is left.
    m_controls.newTabButton->setEnabled(m_pageCount != kMaxPages);
    m_controls.deleteTabButton->setEnabled(m_pageCount >= 2);
}

void PageTabs::resetTabCaptions()
{
    for (int i = 0; i < m_controls.tabBar->count(); ++i) {
        if (m_controls.tabBar->tabText(i) != kUnnamed)
            m_controls.tabBar->setTabText(i, kUnnamed);
    }
}

// Map entries and captions swap together, so each caption stays with its page; the selection does
// not move, and callers follow with selectTab.
void PageTabs::swapPages(int i, int j)
{
    if (i < 0 || j < 0 || i >= kMaxPages || j >= kMaxPages)
        return;
    std::swap(m_tabToPage[static_cast<std::size_t>(i)], m_tabToPage[static_cast<std::size_t>(j)]);
    const QString ci = m_controls.tabBar->tabText(i);
    m_controls.tabBar->setTabText(i, m_controls.tabBar->tabText(j));
    m_controls.tabBar->setTabText(j, ci);
}

void PageTabs::selectTab(int tab)
{
    if (m_controls.tabBar->currentIndex() == tab) {
        // No change event, but the notebook still shows the tab's page: the
        // map may have changed under the tab, and the page may have been
        // loaded again since it was shown.
        if (m_controls.notebook->currentIndex() != tabToPage(tab))
            showNotebookPage(tabToPage(tab));
        else
            m_elements.fillPendingPage(tabToPage(tab) + 1);
        return;
    }
    // Emits currentChanged, and onCurrentChanged then shows the page.
    m_controls.tabBar->setCurrentIndex(tab);
}

void PageTabs::showNotebookPage(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= kMaxPages)
        return;
    // An index at or past the notebook's count makes PageElements create page number index + 1
    // first.
    if (pageIndex >= m_controls.notebook->count())
        m_elements.createPage(pageIndex + 1);
    m_elements.fillPendingPage(pageIndex + 1);
    // Pages off screen take no updates: a page switch, which pauses the
    // updates of the whole notebook, then walks the widgets of the page shown
    // and of the page left, not those of every page.
    QStackedWidget *notebook = m_controls.notebook;
    // Enabled before the page becomes current, so it paints when shown.
    if (QWidget *shown = notebook->widget(pageIndex))
        shown->setUpdatesEnabled(true);
    notebook->setCurrentIndex(pageIndex);
    // Checking updatesEnabled first leaves pages that are already paused untouched.
    for (int i = 0; i < notebook->count(); ++i) {
        QWidget *page = notebook->widget(i);
        if (i != pageIndex && page->updatesEnabled())
            page->setUpdatesEnabled(false);
    }
}

void PageTabs::onCurrentChanged(int)
{
    // While a refused move is undone, the current index is set from onTabMoved, which shows the
    // page itself.
    if (m_undoingMove)
        return;
    // The change event, then the click event.
    if (m_renameState != RenameNone)
        endRename();
    showSelectedPage();
}

void PageTabs::onTabClicked(int index)
{
    // A click on the selected tab raises no change event, so the page is shown again here; a click
    // on another tab goes through onCurrentChanged.
    if (index >= 0 && index == selectedTab())
        showSelectedPage();
}

void PageTabs::showSelectedPage()
{
    if (m_renameState != RenameNone)
        endRename();
    // Elements are cleared and maximize and freeform are left even when no tab is selected; only
    // the page switch and the settings flag need a selection.
    m_elements.clearCurrentElements();
    m_state.modes().leaveMaximizeAndFreeform();
    const int sel = selectedTab();
    if (sel < 0)
        return;
    showNotebookPage(tabToPage(sel));
    // The shown page is part of the saved settings.
    m_state.settingsChanged = true;
    emit selectedPageShown(sel);
}

void PageTabs::insertPage()
{
    if (lockActualCategory() && m_pageCount < kMaxPages) {
        // The new page is added at the end, given a one-field design, cleared, then moved left by
        // swaps until it sits just after the tab that was selected. Example: with 4 pages and tab
        // 1 selected, target is 2, and the new tab 4 is swapped to 3 and then to 2.
        const int target = selectedTab() + 1;
        setPageCount(m_pageCount + 1);
        selectTab(m_pageCount - 1);
        m_designer.makePageDesign(tabToPage(selectedTab()) + 1, ONE_FIELD);
        clearPage();
        while (selectedTab() > target) {
            const int pos = selectedTab();
            swapPages(pos, pos - 1);
            selectTab(pos - 1);
        }
    }
    // Runs even when the lock or the limit refused, so the selected page is shown again.
    if (selectedTab() >= 0)
        showNotebookPage(tabToPage(selectedTab()));
}

void PageTabs::deletePage()
{
    const int i = selectedTab();
    if (i < 0 || i >= m_pageCount || !lockActualCategory())
        return;
    // A page with content needs a yes from the host; without a host the delete is cancelled.
    if (!isPageEmpty(i)) {
        const QString question = pagestexts::confirmDeletePage(m_controls.tabBar->tabText(i));
        if (!m_state.host || !m_state.host->askYesNo(question))
            return;
    }
    clearPage();
    // The cleared page is moved to the last tab, which the count decrease then removes. Example:
    // with 3 pages and tab 0 deleted, swaps take it to tab 2, tab 0 is selected, and the count
    // becomes 2.
    while (selectedTab() < m_pageCount - 1) {
        const int pos = selectedTab();
        swapPages(pos, pos + 1);
        selectTab(pos + 1);
    }
    // The emptied page stays in the map, free for the next insert.
    selectTab(std::max(i - 1, 0));
    setPageCount(m_pageCount - 1);
    showSelectedPage();
}

void PageTabs::buttonNewTabClick()
{
    // An open rename is written back before the page count changes.
    if (m_renameState != RenameNone)
        endRename();
    if (m_pageCount >= kMaxPages)
        return;
    insertPage();
}

void PageTabs::buttonDeleteTabClick()
{
    if (m_renameState != RenameNone)
        endRename();
    if (m_pageCount <= 1)
        return;
    deletePage();
}

void PageTabs::MovePageLeftWithKey()
{
    const int sel = selectedTab();
    // The page swaps with its neighbour and stays selected; the first tab cannot move left, and
    // the last cannot move right.
    if (sel > 0 && sel < m_pageCount && lockActualCategory()) {
        swapPages(sel, sel - 1);
        selectTab(sel - 1);
    }
}

void PageTabs::MovePageRightWithKey()
{
    const int sel = selectedTab();
    if (sel >= 0 && sel + 1 < m_pageCount && lockActualCategory()) {
        swapPages(sel, sel + 1);
        selectTab(sel + 1);
    }
}

void PageTabs::onTabMoved(int from, int to)
{
    if (m_undoingMove || from == to)
        return;
    // Reset count before the lock request; a different count afterwards means the category was
    // loaded again.
    const quint64 resets = m_mapResets;
    if (!m_dragActive && !lockActualCategory()) {
        // Put the caption back, unless the refusal reloaded the category; the
        // selection stays at the drop position.
        if (m_mapResets == resets) {
            // The flag keeps moveTab and setCurrentIndex from re-entering this handler and
            // onCurrentChanged.
            m_undoingMove = true;
            m_controls.tabBar->moveTab(to, from);
            m_controls.tabBar->setCurrentIndex(to);
            m_undoingMove = false;
        }
        showSelectedPage();
        return;
    }
    // The bar has moved the caption already; the map follows it: the dragged
    // page lands at `to` and the pages between move one place towards `from`.
    auto first = m_tabToPage.begin();
    // Example: from 1 to 3 rotates entries 1..3 left, so [a,b,c,d] becomes [a,c,d,b]; from 3 to 1
    // rotates them right, giving [a,d,b,c].
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    // During a drag the page switch waits for onDragEnd.
    if (m_dragActive)
        m_dragMoved = true;
    else
        showSelectedPage();
}

void PageTabs::onDragStart()
{
    m_dragActive = true;
    m_dragMoved = false;
    // Saved so onDragEnd can restore the map and captions if the lock is refused at the drop.
    m_mapBeforeDrag = m_tabToPage;
    m_mapResetsBeforeDrag = m_mapResets;
    m_captionsBeforeDrag.clear();
    for (int t = 0; t < m_controls.tabBar->count(); ++t)
        m_captionsBeforeDrag << m_controls.tabBar->tabText(t);
}

void PageTabs::onDragEnd()
{
    // A press without a move, such as a plain click, asks for no lock.
    const bool moved = m_dragActive && m_dragMoved;
    m_dragActive = false;
    m_dragMoved = false;
    if (!moved)
        return;
    // A refusal that reloaded the category leaves the tabs as the file has
    // them now; the state before the drag belongs to pages that are gone.
    if (!lockActualCategory() && m_mapResets == m_mapResetsBeforeDrag) {
        // Map and captions as before the drag; the selection stays at the drop.
        m_tabToPage = m_mapBeforeDrag;
        // Only tabs present both now and before the drag get their old caption back.
        for (int t = 0; t < m_controls.tabBar->count() && t < m_captionsBeforeDrag.size(); ++t)
            m_controls.tabBar->setTabText(t, m_captionsBeforeDrag.at(t));
    }
    showSelectedPage();
}

void PageTabs::startPageRename()
{
    if (m_renameState != RenameNone)
        endRename();
    const int sel = selectedTab();
    if (sel < 0 || !lockActualCategory())
        return;
    m_renameState = RenamePage;
    QLineEdit *e = m_controls.renameEdit;
    // Height and downward shift by size class: 24 and 6, 20 and 4, otherwise 16 and 2.
    const int height = m_sizeClass == 0 ? 24 : m_sizeClass == 1 ? 20 : 16;
    const int shift = m_sizeClass == 0 ? 6 : m_sizeClass == 1 ? 4 : 2;
    const QRect tab = m_controls.tabBar->tabRect(sel);
    const QRect bar = m_controls.tabBar->geometry();
    const int tabHeight = std::min(PageTabBar::kTabHeight, bar.height());
    // The edit starts 17 px inside the tab and is centred on the tab height, capped at kTabHeight.
    // Example: size class 0 with a 47 px bar at top 0 gives y = 23 - 12 + 6 = 17.
    QPoint topLeft(bar.left() + tab.left() + 17, bar.top() + tabHeight / 2 - height / 2 + shift);
    // The position is relative to the bar's parent; it is mapped through global coordinates when
    // the edit has another parent.
    if (e->parentWidget() != m_controls.tabBar->parentWidget() && e->parentWidget())
        topLeft = e->parentWidget()->mapFromGlobal(
            m_controls.tabBar->parentWidget()->mapToGlobal(topLeft));
    // 22 px narrower than the tab, and never below 1 px wide.
    e->setGeometry(topLeft.x(), topLeft.y(), std::max(tab.width() - 22, 1), height);
    e->setText(m_controls.tabBar->tabText(sel));
    e->setFont(m_controls.tabBar->font());
    e->show();
    e->raise();
    e->setFocus();
    e->selectAll();
    // The tab is remembered because endRename can run after the selection has moved.
    m_renamedTab = sel;
}

void PageTabs::mnuRenamePageClick()
{
    const int sel = selectedTab();
    if (sel >= 0 && sel < m_pageCount)
        startPageRename();
}

void PageTabs::endRename()
{
    const int state = m_renameState;
    if (state == RenameNone)
        return;
    // Cleared first: hiding the edit takes its focus and would end it again.
    m_renameState = RenameNone;
    QString text = m_controls.renameEdit->text();
    m_controls.renameEdit->hide();

    const int tab = m_renamedTab;
    // A tab that no longer exists, or an unchanged caption, ends the rename without marking the
    // category changed.
    if (tab < 0 || tab >= m_controls.tabBar->count() || text == m_controls.tabBar->tabText(tab))
        return;
    // An empty name falls back to the placeholder, and the placeholder is never copied into a
    // blank title.
    if (text.isEmpty())
        text = kUnnamed;
    m_controls.tabBar->setTabText(tab, text);
    showNotebookPage(tabToPage(tab));
    if (text != kUnnamed)
        setTitleIfBlank(tabToPage(tab), text);
    markCategoryChanged();
}

void PageTabs::cancelRename()
{
    // With the old caption back in the edit, endRename finds no change and leaves the category
    // unmarked.
    if (m_renameState == RenamePage && m_renamedTab >= 0 &&
        m_renamedTab < m_controls.tabBar->count())
        m_controls.renameEdit->setText(m_controls.tabBar->tabText(m_renamedTab));
    endRename();
}

void PageTabs::takeCategoryName(const QString &name)
{
    const int sel = selectedTab();
    if (sel < 0)
        return;
    if (!name.isEmpty() && isBlankCaption(m_controls.tabBar->tabText(sel)))
        m_controls.tabBar->setTabText(sel, name);
    setTitleIfBlank(tabToPage(sel), name);
}

void PageTabs::setTitleIfBlank(int pageIndex, const QString &text)
{
    // Takes the 1-based page number; only an empty or whitespace-only title is overwritten.
    PageLineEdit *title = m_elements.getTitleLine(pageIndex + 1);
    if (title && title->text().trimmed().isEmpty())
        title->setText(text);
}

void PageTabs::clearPage()
{
    const int sel = selectedTab();
    if (sel < 0)
        return;
    // Only the caption and the page's elements are cleared; the map is not touched.
    m_controls.tabBar->setTabText(sel, kUnnamed);
    m_elements.clearPageElements(tabToPage(sel) + 1);
}

void PageTabs::resetIdentityMap()
{
    // The move and drag handlers watch this count to notice a reload during a lock request.
    ++m_mapResets;
    for (int t = 0; t < kMaxPages; ++t)
        m_tabToPage[static_cast<std::size_t>(t)] = t;
}

void PageTabs::resetToEmptyCategory()
{
    // Pending fills and design codes are dropped, and the map is reset, before tab 0 is selected
    // and its page shown; then the bar shrinks to one placeholder tab, and page 1 gets the
    // four-square design.
    m_elements.forgetPendingPages();
    m_designer.resetDesignCodes();
    resetIdentityMap();
    if (m_controls.tabBar->count() > 0)
        selectTab(0);
    showNotebookPage(tabToPage(0));
    setPageCount(1);
    resetTabCaptions();
    m_designer.makePageDesign(1, FOUR_FIELDS_SQUARES);
}

bool PageTabs::isPageEmpty(int tab) const
{
    // A tab outside the bar counts as empty.
    if (tab < 0 || tab >= m_controls.tabBar->count())
        return true;
    if (!isBlankCaption(m_controls.tabBar->tabText(tab)))
        return false;
    const int page = tabToPage(tab) + 1;
    const PageLineEdit *title = m_elements.findTitleLine(page);
    if (title && !title->isHidden() && !title->text().trimmed().isEmpty())
        return false;
    // Hidden titles, fields and description lines are ignored; a description line counts only when
    // its field is present and visible.
    for (int m = 1; m <= kMaxFields; ++m) {
        const PageTextField *field = m_elements.findTextField(page, m);
        if (!field || field->isHidden())
            continue;
        // Any character counts, embedded objects included.
        if (!field->isEmptyText())
            return false;
        const PageLineEdit *line = m_elements.findDescriptionLine(page, m);
        if (line && !line->isHidden() && !line->text().trimmed().isEmpty())
            return false;
    }
    return true;
}

bool PageTabs::canRequestDesign() const
{
    // Each check is true only while some slot is connected to the signal.
    return isSignalConnected(QMetaMethod::fromSignal(&PageTabs::pageDesignRequested));
}

bool PageTabs::canRequestFreeformDesign() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PageTabs::freeformDesignRequested));
}

bool PageTabs::canRequestPageCopy() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PageTabs::copyPageRequested));
}

void PageTabs::pmnPagesMenuOnPopup()
{
    // Freeform mode disables every item. Maximize leaves only rename. Paste also needs insert
    // enabled and a page on the clipboard.
    const bool f = m_state.modes().freeform();
    const bool x = m_state.modes().maximize();
    m_mnuRenamePage->setEnabled(!f);
    m_mnuDeletePage->setEnabled(!f && m_pageCount >= 2 && !x);
    m_mnuCopyPage->setEnabled(!f && !x && canRequestPageCopy());
    m_mnuInsertPage->setEnabled(!f && m_pageCount < kMaxPages && !x);
    m_mnuPageDesign->setEnabled(!f && !x && canRequestDesign());
    m_mnuFreeformDesign->setEnabled(!f && !x && canRequestFreeformDesign());
    m_mnuPastePage->setEnabled(m_mnuInsertPage->isEnabled() && clipboardHoldsPage());
}

void PageTabs::onContextMenuRequested(const QPoint &pos)
{
    // With no selection, a right click only selects the first tab, and the menu waits for a later
    // click.
    if (selectedTab() < 0) {
        if (m_controls.tabBar->count() > 0)
            selectTab(0);
        return;
    }
    const int tab = m_controls.tabBar->tabAt(pos);
    // A click beside the tabs opens nothing. The tab under the cursor is selected first, so the
    // menu's commands act on it.
    if (tab < 0 || tab >= m_pageCount)
        return;
    selectTab(tab);
    m_controls.pagesMenu->popup(m_controls.tabBar->mapToGlobal(pos));
}

bool PageTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_controls.renameEdit)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Escape cancels only a page rename, restoring the caption.
        if (key == Qt::Key_Escape && m_renameState == RenamePage) {
            cancelRename();
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        // The focus goes to field 1 of the shown page; the edit's focus-out ends the rename
        // through this filter, and the explicit call covers the case with no such field.
        if (m_renameState != RenameNone) {
            const int page = selectedPageNumber();
            if (PageTextField *field = page > 0 ? m_elements.getTextField(page, 1) : nullptr)
                field->setFocus();
            // Without a window to take the focus the edit keeps it: end here.
            endRename();
        }
        // Return and Enter are always consumed, so the edit itself never handles them.
        return true;
    }
    case QEvent::MouseButtonPress:
        // A right click ends the rename and is consumed.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            endRename();
            return true;
        }
        break;
    case QEvent::FocusOut:
        // A menu opening over the window leaves the rename open: its command
        // (the exit among them) decides what becomes of it.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            endRename();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fh
