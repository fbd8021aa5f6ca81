#pragma once

#include <QString>

namespace fh {

struct AppState;
class CategoryLoadSave;
class CategoryLockService;
class CategorySwitcher;
class WindowShell;
class CategoryView;
class PageArea;

// Copying the current page or a whole category to the system clipboard as
// text, and pasting such a text into the current category, also when another
// running instance copied it. A paste reads the whole text first: a damaged
// text is refused before anything changes.
class ClipboardTransfer
{
public:
    ClipboardTransfer(AppState &state, CategoryLoadSave &categories, CategoryLockService &locks,
                      CategoryView &view, PageArea &area, CategorySwitcher &switcher,
                      WindowShell &shell);

    void copyCategory(int category);
    // The clipboard's text as the paste read it.
    void pasteCategory(const QString &clipboardText);
    void copyPage();
    void pastePage(const QString &clipboardText);

private:
    void takePageNameAsCategoryName(const QString &pageName);

    AppState &m_state;
    CategoryLoadSave &m_categories;
    CategoryLockService &m_locks;
    CategoryView &m_view;
    PageArea &m_area;
    CategorySwitcher &m_switcher;
    WindowShell &m_shell;
};

} // namespace fh
