#include "pages/PageTabs.h"

#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTextField.h"
#include "pages/PagesTexts.h"
#include "pages/PaletteColor.h"
#include "pages/StorableValueValidator.h"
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

const QString kUnnamed = QString::fromLatin1(pagestexts::kUnnamedCaption);

bool isBlankCaption(const QString &caption)
{
    const QString t = caption.trimmed();
    return t.isEmpty() || t == kUnnamed;
}

} // namespace

PageTabs::PageTabs(AppState &state, const PageTabControls &controls, PageElements &elements,
                   PageDesigner &designer, QObject *parent)
    : QObject(parent), state_(state), c_(controls), elements_(elements), designer_(designer)
{
    resetIdentityMap();
    buildMenu();
    // The first tab exists before anyone listens: creating it is no selection.
    setPageCount(1);

    connect(c_.tabBar, &QTabBar::currentChanged, this, &PageTabs::onCurrentChanged);
    connect(c_.tabBar, &QTabBar::tabBarClicked, this, &PageTabs::onTabClicked);
    connect(c_.tabBar, &QTabBar::tabMoved, this, &PageTabs::onTabMoved);
    connect(c_.tabBar, &PageTabBar::leftPressed, this, &PageTabs::onDragStart);
    connect(c_.tabBar, &PageTabBar::released, this, &PageTabs::onDragEnd);
    connect(c_.tabBar, &PageTabBar::doubleClicked, this, [this] {
        const int sel = selectedTab();
        if (sel >= 0 && sel < pageCount_)
            startPageRename();
    });
    c_.tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c_.tabBar, &QWidget::customContextMenuRequested, this,
            &PageTabs::onContextMenuRequested);
    connect(c_.newTabButton, &QAbstractButton::clicked, this, &PageTabs::buttonNewTabClick);
    connect(c_.deleteTabButton, &QAbstractButton::clicked, this, &PageTabs::buttonDeleteTabClick);

    c_.renameEdit->hide();
    c_.renameEdit->setFrame(false);
    c_.renameEdit->setAlignment(Qt::AlignCenter);
    c_.renameEdit->setAutoFillBackground(true);
    setPaletteColor(c_.renameEdit, QPalette::Base, QColor(240, 237, 246));
    c_.renameEdit->installEventFilter(this);
    // Page and category names are stored values too.
    c_.renameEdit->setValidator(new StorableValueValidator(
        [edit = c_.renameEdit] { StorableValueValidator::showRefusalHint(edit); }, c_.renameEdit));
}

void PageTabs::buildMenu()
{
    QMenu *m = c_.pagesMenu;
    auto add = [m](const char *text) { return m->addAction(QString::fromUtf8(text)); };
    mnuRenamePage_ = add(pagestexts::kMenuRenamePage);
    mnuInsertPage_ = add(pagestexts::kMenuInsertPage);
    m->addSeparator();
    mnuCopyPage_ = add(pagestexts::kMenuCopyPage);
    mnuPastePage_ = add(pagestexts::kMenuPastePage);
    mnuDeletePage_ = add(pagestexts::kMenuDeletePage);
    m->addSeparator();
    mnuFreeformDesign_ = add(pagestexts::kMenuFreeformDesign);
    mnuFreeformDesign_->setShortcut(QKeySequence(Qt::Key_F5));
    mnuPageDesign_ = add(pagestexts::kMenuPageDesign);
    mnuRenamePage_->setObjectName(QStringLiteral("mnuRenamePage"));
    mnuInsertPage_->setObjectName(QStringLiteral("mnuInsertPage"));
    mnuCopyPage_->setObjectName(QStringLiteral("mnuCopyPage"));
    mnuPastePage_->setObjectName(QStringLiteral("mnuPastePage"));
    mnuDeletePage_->setObjectName(QStringLiteral("mnuDeletePage"));
    mnuFreeformDesign_->setObjectName(QStringLiteral("mnuFreeformDesign"));
    mnuPageDesign_->setObjectName(QStringLiteral("mnuPageDesign"));

    connect(mnuRenamePage_, &QAction::triggered, this, &PageTabs::mnuRenamePageClick);
    connect(mnuInsertPage_, &QAction::triggered, this, &PageTabs::insertPage);
    connect(mnuDeletePage_, &QAction::triggered, this, &PageTabs::deletePage);
    connect(mnuCopyPage_, &QAction::triggered, this, &PageTabs::copyPageRequested);
    connect(mnuPastePage_, &QAction::triggered, this, &PageTabs::pastePageRequested);
    connect(mnuFreeformDesign_, &QAction::triggered, this, &PageTabs::freeformDesignRequested);
    connect(mnuPageDesign_, &QAction::triggered, this, &PageTabs::pageDesignRequested);
    connect(m, &QMenu::aboutToShow, this, &PageTabs::pmnPagesMenuOnPopup);
}

int PageTabs::selectedTab() const
{
    return c_.tabBar->currentIndex();
}

void PageTabs::setTabToPage(int tab, int pageIndex)
{
    if (tab >= 0 && tab < kMaxPages)
        tabToPage_[static_cast<std::size_t>(tab)] = pageIndex;
}

int PageTabs::selectedPageNumber() const
{
    const int sel = selectedTab();
    return sel >= 0 && sel < kMaxPages ? tabToPage(sel) + 1 : 0;
}

bool PageTabs::lockActualCategory()
{
    Q_ASSERT_X(locks_, "PageTabs", "no lock service");
    return locks_ && locks_->lockActualCategory();
}

void PageTabs::markCategoryChanged()
{
    state_.categoryChanged = true;
    emit categoryMarkedChanged();
}

void PageTabs::setPageCount(int count)
{
    pageCount_ = count;
    updatePageButtons();
    while (c_.tabBar->count() < count)
        c_.tabBar->addTab(kUnnamed);
    while (c_.tabBar->count() > std::max(count, 0))
        c_.tabBar->removeTab(c_.tabBar->count() - 1);
}

void PageTabs::updatePageButtons()
{
    if (pageCount_ <= 0) {
        if (state_.host)
            state_.host->showError(QString::fromLatin1(pagestexts::kInvalidPageNumber));
        return;
    }
    c_.newTabButton->setEnabled(pageCount_ != kMaxPages);
    c_.deleteTabButton->setEnabled(pageCount_ >= 2);
}

void PageTabs::resetTabCaptions()
{
    for (int i = 0; i < c_.tabBar->count(); ++i)
        c_.tabBar->setTabText(i, kUnnamed);
}

void PageTabs::swapPages(int i, int j)
{
    if (i < 0 || j < 0 || i >= kMaxPages || j >= kMaxPages)
        return;
    std::swap(tabToPage_[static_cast<std::size_t>(i)], tabToPage_[static_cast<std::size_t>(j)]);
    const QString ci = c_.tabBar->tabText(i);
    c_.tabBar->setTabText(i, c_.tabBar->tabText(j));
    c_.tabBar->setTabText(j, ci);
}

void PageTabs::selectTab(int tab)
{
    if (c_.tabBar->currentIndex() == tab)
        return;
    c_.tabBar->setCurrentIndex(tab);
}

void PageTabs::showNotebookPage(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= kMaxPages)
        return;
    if (pageIndex >= c_.notebook->count())
        elements_.createPage(pageIndex + 1);
    c_.notebook->setCurrentIndex(pageIndex);
}

void PageTabs::onCurrentChanged(int)
{
    if (undoingMove_)
        return;
    // The change event, then the click event.
    if (renameState_ != RenameNone)
        endRename();
    showSelectedPage();
}

void PageTabs::onTabClicked(int index)
{
    if (index >= 0 && index == selectedTab())
        showSelectedPage();
}

void PageTabs::showSelectedPage()
{
    if (renameState_ != RenameNone)
        endRename();
    elements_.clearCurrentElements();
    state_.modes().leaveMaximizeAndFreeform();
    const int sel = selectedTab();
    if (sel < 0)
        return;
    showNotebookPage(tabToPage(sel));
    state_.settingsChanged = true;
    emit selectedPageShown(sel);
}

void PageTabs::insertPage()
{
    if (lockActualCategory() && pageCount_ < kMaxPages) {
        const int target = selectedTab() + 1;
        setPageCount(pageCount_ + 1);
        selectTab(pageCount_ - 1);
        designer_.makePageDesign(tabToPage(selectedTab()) + 1, ONE_FIELD);
        clearPage();
        while (selectedTab() > target) {
            const int pos = selectedTab();
            swapPages(pos, pos - 1);
            selectTab(pos - 1);
        }
    }
    if (selectedTab() >= 0)
        showNotebookPage(tabToPage(selectedTab()));
}

void PageTabs::deletePage()
{
    const int i = selectedTab();
    if (i < 0 || i >= pageCount_ || !lockActualCategory())
        return;
    if (!isPageEmpty(i)) {
        const QString question = pagestexts::confirmDeletePage(c_.tabBar->tabText(i));
        if (!state_.host || !state_.host->askYesNo(question))
            return;
    }
    clearPage();
    while (selectedTab() < pageCount_ - 1) {
        const int pos = selectedTab();
        swapPages(pos, pos + 1);
        selectTab(pos + 1);
    }
    // The emptied page stays in the map, free for the next insert.
    selectTab(std::max(i - 1, 0));
    setPageCount(pageCount_ - 1);
    showSelectedPage();
}

void PageTabs::buttonNewTabClick()
{
    if (renameState_ != RenameNone)
        endRename();
    if (pageCount_ >= kMaxPages)
        return;
    insertPage();
}

void PageTabs::buttonDeleteTabClick()
{
    if (renameState_ != RenameNone)
        endRename();
    if (pageCount_ <= 1)
        return;
    deletePage();
}

void PageTabs::MovePageLeftWithKey()
{
    const int sel = selectedTab();
    if (sel > 0 && sel < pageCount_ && lockActualCategory()) {
        swapPages(sel, sel - 1);
        selectTab(sel - 1);
    }
}

void PageTabs::MovePageRightWithKey()
{
    const int sel = selectedTab();
    if (sel >= 0 && sel + 1 < pageCount_ && lockActualCategory()) {
        swapPages(sel, sel + 1);
        selectTab(sel + 1);
    }
}

void PageTabs::onTabMoved(int from, int to)
{
    if (undoingMove_ || from == to)
        return;
    const quint64 resets = mapResets_;
    if (!dragActive_ && !lockActualCategory()) {
        // Put the caption back, unless the refusal reloaded the category; the
        // selection stays at the drop position.
        if (mapResets_ == resets) {
            undoingMove_ = true;
            c_.tabBar->moveTab(to, from);
            c_.tabBar->setCurrentIndex(to);
            undoingMove_ = false;
        }
        showSelectedPage();
        return;
    }
    // The bar has moved the caption already; the map follows it: the dragged
    // page lands at `to` and the pages between move one place towards `from`.
    auto first = tabToPage_.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    if (dragActive_)
        dragMoved_ = true;
    else
        showSelectedPage();
}

void PageTabs::onDragStart()
{
    dragActive_ = true;
    dragMoved_ = false;
    mapBeforeDrag_ = tabToPage_;
    mapResetsBeforeDrag_ = mapResets_;
    captionsBeforeDrag_.clear();
    for (int t = 0; t < c_.tabBar->count(); ++t)
        captionsBeforeDrag_ << c_.tabBar->tabText(t);
}

void PageTabs::onDragEnd()
{
    const bool moved = dragActive_ && dragMoved_;
    dragActive_ = false;
    dragMoved_ = false;
    if (!moved)
        return;
    // A refusal that reloaded the category leaves the tabs as the file has
    // them now; the state before the drag belongs to pages that are gone.
    if (!lockActualCategory() && mapResets_ == mapResetsBeforeDrag_) {
        // Map and captions as before the drag; the selection stays at the drop.
        tabToPage_ = mapBeforeDrag_;
        for (int t = 0; t < c_.tabBar->count() && t < captionsBeforeDrag_.size(); ++t)
            c_.tabBar->setTabText(t, captionsBeforeDrag_.at(t));
    }
    showSelectedPage();
}

void PageTabs::startPageRename()
{
    if (renameState_ != RenameNone)
        endRename();
    const int sel = selectedTab();
    if (sel < 0 || !lockActualCategory())
        return;
    renameState_ = RenamePage;
    QLineEdit *e = c_.renameEdit;
    const int height = sizeClass_ == 0 ? 24 : sizeClass_ == 1 ? 20 : 16;
    const int shift = sizeClass_ == 0 ? 6 : sizeClass_ == 1 ? 4 : 2;
    const QRect tab = c_.tabBar->tabRect(sel);
    const QRect bar = c_.tabBar->geometry();
    const int tabHeight = std::min(PageTabBar::kTabHeight, bar.height());
    QPoint topLeft(bar.left() + tab.left() + 17, bar.top() + tabHeight / 2 - height / 2 + shift);
    if (e->parentWidget() != c_.tabBar->parentWidget() && e->parentWidget())
        topLeft = e->parentWidget()->mapFromGlobal(c_.tabBar->parentWidget()->mapToGlobal(topLeft));
    e->setGeometry(topLeft.x(), topLeft.y(), std::max(tab.width() - 22, 1), height);
    e->setText(c_.tabBar->tabText(sel));
    e->setFont(c_.tabBar->font());
    e->show();
    e->raise();
    e->setFocus();
    e->selectAll();
    renamedTab_ = sel;
}

void PageTabs::mnuRenamePageClick()
{
    const int sel = selectedTab();
    if (sel >= 0 && sel < pageCount_)
        startPageRename();
}

void PageTabs::startCategoryRename(const QRect &geometry, const QString &name, const QFont &font)
{
    if (renameState_ != RenameNone)
        endRename();
    renameState_ = RenameCategory;
    QLineEdit *e = c_.renameEdit;
    e->setGeometry(geometry);
    e->setText(name);
    e->setFont(font);
    e->show();
    e->raise();
    e->setFocus();
    e->selectAll();
}

void PageTabs::endRename()
{
    const int state = renameState_;
    if (state == RenameNone)
        return;
    // Cleared first: hiding the edit takes its focus and would end it again.
    renameState_ = RenameNone;
    QString text = c_.renameEdit->text();
    c_.renameEdit->hide();

    if (state == RenamePage) {
        const int tab = renamedTab_;
        if (tab < 0 || tab >= c_.tabBar->count() || text == c_.tabBar->tabText(tab))
            return;
        if (text.isEmpty())
            text = kUnnamed;
        c_.tabBar->setTabText(tab, text);
        showNotebookPage(tabToPage(tab));
        if (text != kUnnamed)
            setTitleIfBlank(tabToPage(tab), text);
        markCategoryChanged();
        return;
    }

    const bool changed = hooks_.renameCategory && hooks_.renameCategory(text);
    if (!changed)
        return;
    const int sel = selectedTab();
    if (sel < 0)
        return;
    if (!text.isEmpty() && isBlankCaption(c_.tabBar->tabText(sel)))
        c_.tabBar->setTabText(sel, text);
    showNotebookPage(tabToPage(sel));
    setTitleIfBlank(tabToPage(sel), text);
    markCategoryChanged();
}

void PageTabs::setTitleIfBlank(int pageIndex, const QString &text)
{
    PageLineEdit *title = elements_.getTitleLine(pageIndex + 1);
    if (title && title->text().trimmed().isEmpty())
        title->setText(text);
}

void PageTabs::clearPage()
{
    const int sel = selectedTab();
    if (sel < 0)
        return;
    c_.tabBar->setTabText(sel, kUnnamed);
    elements_.clearPageElements(tabToPage(sel) + 1);
}

void PageTabs::resetIdentityMap()
{
    ++mapResets_;
    for (int t = 0; t < kMaxPages; ++t)
        tabToPage_[static_cast<std::size_t>(t)] = t;
}

void PageTabs::resetToEmptyCategory()
{
    designer_.resetDesignCodes();
    resetIdentityMap();
    if (c_.tabBar->count() > 0)
        selectTab(0);
    showNotebookPage(tabToPage(0));
    setPageCount(1);
    resetTabCaptions();
    designer_.makePageDesign(1, FOUR_FIELDS_SQUARES);
}

bool PageTabs::isPageEmpty(int tab) const
{
    if (tab < 0 || tab >= c_.tabBar->count())
        return true;
    if (!isBlankCaption(c_.tabBar->tabText(tab)))
        return false;
    const int page = tabToPage(tab) + 1;
    const PageLineEdit *title = elements_.findTitleLine(page);
    if (title && !title->isHidden() && !title->text().trimmed().isEmpty())
        return false;
    for (int m = 1; m <= kMaxFields; ++m) {
        const PageTextField *field = elements_.findTextField(page, m);
        if (!field || field->isHidden())
            continue;
        // Any character counts, embedded objects included.
        if (!field->isEmptyText())
            return false;
        const PageLineEdit *line = elements_.findDescriptionLine(page, m);
        if (line && !line->isHidden() && !line->text().trimmed().isEmpty())
            return false;
    }
    return true;
}

bool PageTabs::canRequestDesign() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PageTabs::pageDesignRequested)) &&
           isSignalConnected(QMetaMethod::fromSignal(&PageTabs::freeformDesignRequested));
}

bool PageTabs::canRequestPageCopy() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PageTabs::copyPageRequested));
}

void PageTabs::pmnPagesMenuOnPopup()
{
    const bool f = state_.modes().freeform();
    const bool x = state_.modes().maximize();
    mnuRenamePage_->setEnabled(!f);
    mnuDeletePage_->setEnabled(!f && pageCount_ >= 2 && !x);
    mnuCopyPage_->setEnabled(!f && !x && canRequestPageCopy());
    mnuInsertPage_->setEnabled(!f && pageCount_ < kMaxPages && !x);
    mnuPageDesign_->setEnabled(!f && !x && canRequestDesign());
    mnuFreeformDesign_->setEnabled(!f && !x && canRequestDesign());
    mnuPastePage_->setEnabled(mnuInsertPage_->isEnabled() && hooks_.clipboardHoldsPage &&
                              hooks_.clipboardHoldsPage());
}

void PageTabs::onContextMenuRequested(const QPoint &pos)
{
    if (selectedTab() < 0) {
        if (c_.tabBar->count() > 0)
            selectTab(0);
        return;
    }
    const int tab = c_.tabBar->tabAt(pos);
    if (tab < 0 || tab >= pageCount_)
        return;
    selectTab(tab);
    c_.pagesMenu->popup(c_.tabBar->mapToGlobal(pos));
}

bool PageTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != c_.renameEdit)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        if (renameState_ != RenameNone) {
            const int page = selectedPageNumber();
            if (PageTextField *field = page > 0 ? elements_.getTextField(page, 1) : nullptr)
                field->setFocus();
            // Without a window to take the focus the edit keeps it: end here.
            endRename();
        }
        return true;
    }
    case QEvent::MouseButtonPress:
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
