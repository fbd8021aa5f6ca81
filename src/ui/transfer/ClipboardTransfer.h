#pragma once

#include <QString>

#include <functional>

namespace fh {

struct AppState;
class CategoryLoadSave;
class CategoryLockService;
class CategoryView;
class PageArea;

// What the transfer asks of the window. All are required.
struct ClipboardTransferHooks
{
    // SelectCategory(N); true when N is current afterwards.
    std::function<bool(int category)> selectCategory;
    // SaveCategory; false when the changes could not be saved.
    std::function<bool()> saveCategory;
    std::function<void()> showColumn;
};

// Copying the current page or a whole category to the system clipboard as
// text, and pasting such a text into the current category, also when another
// running instance copied it. A paste reads the whole text first: a damaged
// text is refused before anything changes.
class ClipboardTransfer
{
public:
    ClipboardTransfer(AppState &state, CategoryLoadSave &categories, CategoryLockService &locks,
                      CategoryView &view, PageArea &area, ClipboardTransferHooks hooks);

    // Any clipboard error gives false.
    static bool clipboardHasCategory();
    static bool clipboardHasPage();

    void copyCategory(int category);
    void pasteCategory();
    void copyPage();
    void pastePage();

private:
    void takePageNameAsCategoryName(const QString &pageName);

    AppState &m_state;
    CategoryLoadSave &m_categories;
    CategoryLockService &m_locks;
    CategoryView &m_view;
    PageArea &m_area;
    ClipboardTransferHooks m_hooks;
};

} // namespace fh
