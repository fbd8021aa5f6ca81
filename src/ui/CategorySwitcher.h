#pragma once

namespace fh {

struct AppState;
class CategoryLoadSave;
class PageElements;
class WindowShell;

// Switching the current category (SelectCategory). The category left is
// saved first, and only when that succeeds does the other one become current
// and load. A failed save refuses the switch: the user stays on the changed
// category, which keeps its changes and its lock, so a later save tries again.
class CategorySwitcher
{
public:
    CategorySwitcher(AppState &state, CategoryLoadSave &categories, PageElements &elements,
                     WindowShell &shell);

    // SelectCategory(N). True when N is the current category afterwards.
    bool selectCategory(int category);
    // Saves the category about to be left, before a switch or a move. False
    // when its changes could not be saved. The failure is asked about every
    // time, also after an earlier one was reported: a refused switch must
    // never be silent.
    bool saveCategoryLeft();
    // The exit's save: a failure asks nothing here, the exit asks about it.
    bool saveCategoryAtExit();

private:
    AppState &m_state;
    CategoryLoadSave &m_categories;
    PageElements &m_elements;
    WindowShell &m_shell;
};

} // namespace fh
