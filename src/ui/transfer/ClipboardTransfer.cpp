/*
 * Copies a category's saved file, or the selected page, to the clipboard as text, and pastes such
 * text back into the current category. The category paste reads and checks the whole text before
 * it takes any lock. The page paste takes the category lock first, but still refuses a bad text
 * before it changes anything. A category paste replaces the category file and reloads it through
 * CategoryLoadSave. A page paste writes only into the view and marks the category changed. All
 * work goes through the shared AppState and the references passed to the constructor.
 */
#include "ui/transfer/ClipboardTransfer.h"
#include "pages/WindowShell.h"
#include "ui/CategorySwitcher.h"

#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageTabs.h"
#include "pages/SystemClipboard.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLockService.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"
#include "ui/CategoryView.h"
#include "ui/text/TextFieldTexts.h"
#include "ui/transfer/TransferTexts.h"

#include <QFile>

#include <exception>

namespace fh {

ClipboardTransfer::ClipboardTransfer(AppState &state, CategoryLoadSave &categories,
                                     CategoryLockService &locks, CategoryView &view, PageArea &area,
                                     CategorySwitcher &switcher, WindowShell &shell)
    : m_state(state), m_categories(categories), m_locks(locks), m_view(view), m_area(area),
      m_switcher(switcher), m_shell(shell)
{
}

void ClipboardTransfer::copyCategory(int category)
{
    // If either step fails the copy ends silently; after selectCategory the current category is
    // the one copied, which the entry lookup below relies on.
    if (!m_switcher.selectCategory(category) || !m_switcher.saveCategoryLeft())
        return;
    // What is copied is the file as saved, so the text equals what a load reads.
    const QString fileName = m_categories.currentCategoryFile();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file is reported by name, and nothing reaches the clipboard.
        m_state.host->showError(transferTexts::cannotReadCategoryFile(fileName));
        return;
    }
    const QByteArray content = file.readAll();
    const TCategory &entry = m_state.column.columnCategories[size_t(m_state.currentCategory)];
    setClipboardText(categoryClipboardText(entry.categoryName, entry.categoryColor, content));
}

void ClipboardTransfer::pasteCategory(const QString &text)
{
    Host &host = *m_state.host;
    if (!holdsCategory(text)) {
        host.showError(transferTexts::noCategoryOnClipboard());
        return;
    }
    // The whole text is parsed before anything is touched; a too-long text and any other failed
    // status get different messages.
    const ClipboardCategory read = readClipboardCategory(text);
    if (read.status != ClipboardReadStatus::Read) {
        host.showError(read.status == ClipboardReadStatus::TooLong
                           ? transferTexts::tooLong()
                           : transferTexts::damagedCategory());
        return;
    }
    // Maximize, freeform and search are ended before the lock is taken, and they stay ended if
    // locking fails.
    m_state.modes().leaveMaximizeAndFreeform();
    m_state.search().stop();
    if (!m_locks.lockColumnAndCategory())
        return;
    TCategory &entry = m_state.column.columnCategories[size_t(m_state.currentCategory)];
    // The view's content, together with the column's name, decides whether anything would be lost;
    // an empty category is overwritten without asking.
    CategoryModel current = m_view.collectCategory();
    current.name = entry.categoryName;
    if (!isCategoryEmpty(current) &&
        !host.askYesNo(transferTexts::confirmOverwriteCategory(entry.categoryName))) {
        // Declining releases the column lock and leaves every file as it was.
        m_locks.UNlockColumnKeineÄnderung();
        return;
    }
    // The new file replaces the old one in a single rename, so that it takes
    // the old one's permissions without the lock. A failure leaves the old
    // category locked as it was and the column unchanged.
    const QString fileName = m_categories.currentCategoryFile();
    m_categories.UNlockActualCategory();
    if (!replaceFileDurably(fileName, read.fileContent)) {
        setReadOnly(fileName, true);
        host.showError(transferTexts::cannotCreateCategoryFile());
        m_locks.UNlockColumnKeineÄnderung();
        return;
    }
    // The view's content no longer matches the file, so the changed flag is cleared before the
    // reload.
    m_state.categoryChanged = false;
    // The name and colour from the clipboard go into the column entry before UNlockColumnAndSave,
    // so that save writes them.
    entry.categoryName = read.name;
    entry.categoryColor = read.color;
    m_locks.UNlockColumnAndSave();
    m_shell.showColumn();
    m_view.refreshCaption();
    // The column and caption are refreshed first; LoadCategory then reads the replaced file into
    // the view.
    m_categories.LoadCategory();
}

void ClipboardTransfer::copyPage()
{
    // Unlike copyCategory, the result of the save is ignored, because the page is collected from
    // the view, not read from the file.
    m_switcher.saveCategoryLeft();
    const int tab = m_area.tabs().selectedTab();
    if (tab < 0)
        return;
    try {
        // tab + 1 passes a 1-based tab number along with the collected page.
        setClipboardText(pageClipboardText(m_view.collectPage(tab), tab + 1));
    } catch (const std::exception &) {
        m_state.host->showError(faultReportText(QLatin1String(transferTexts::kCopyPageOperation)));
    } catch (...) {
        m_state.host->showError(faultReportText(QLatin1String(transferTexts::kCopyPageCommand)));
    }
}

void ClipboardTransfer::pastePage(const QString &text)
{
    // Nothing happens unless the current category can be locked.
    if (!m_locks.lockActualCategory())
        return;
    Host &host = *m_state.host;
    try {
        if (!holdsPage(text)) {
            host.showError(transferTexts::noPageOnClipboard());
            return;
        }
        const ClipboardPage read = readClipboardPage(text);
        // A missing page gets its own message, apart from damage or length.
        if (read.status == ClipboardReadStatus::NotFound) {
            host.showError(transferTexts::pageNotFound());
            return;
        }
        if (read.status != ClipboardReadStatus::Read) {
            host.showError(read.status == ClipboardReadStatus::TooLong
                               ? transferTexts::tooLong()
                               : transferTexts::damagedPage());
            return;
        }
        PageTabs &tabs = m_area.tabs();
        const int tab = tabs.selectedTab();
        if (tab < 0)
            return;
        // The page index is made 1-based for designOfPage.
        const int page = tabs.tabToPage(tab) + 1;
        // An empty page that is not freeform is overwritten in place; otherwise a new page is
        // inserted and receives the paste.
        if (!tabs.isPageEmpty(tab) || m_area.designer().designOfPage(page) == FREEFORM) {
            // A full category would have its current page overwritten instead.
            if (tabs.pageCount() >= kMaxPages) {
                host.showError(textfieldtexts::pageLimitReached(kMaxPages));
                return;
            }
            tabs.insertPage();
            // If the same tab is still selected after insertPage, no page was inserted, so nothing
            // is pasted.
            if (tabs.selectedTab() == tab)
                return;
        }
        takePageNameAsCategoryName(read.name);
        m_view.showPageAt(tabs.selectedTab(), read.page);
        // The page reaches only the view; the flag marks the category as holding unsaved changes.
        m_state.categoryChanged = true;
        m_view.refreshCaption();
    } catch (...) {
        host.showError(faultReportText(QLatin1String(transferTexts::kPastePageOperation)));
    }
}

void ClipboardTransfer::takePageNameAsCategoryName(const QString &pageName)
{
    TCategory &entry = m_state.column.columnCategories[size_t(m_state.currentCategory)];
    // Only a blank category name is replaced: with the name "  " and the page name "Notes" the
    // name becomes "Notes"; an empty page name, "-" or an equal name changes nothing.
    if (pageName.isEmpty() || pageName == QLatin1String("-") || pageName == entry.categoryName ||
        !entry.categoryName.trimmed().isEmpty())
        return;
    // Written to the column file like any other name, under the column lock.
    if (!m_locks.lockColumn())
        return;
    // The new name is saved by UNlockColumnAndSave and then shown in the column.
    entry.categoryName = pageName;
    m_locks.UNlockColumnAndSave();
    m_shell.showColumn();
}

} // namespace fh
