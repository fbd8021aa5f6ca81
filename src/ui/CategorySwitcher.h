#pragma once

#include <functional>

namespace fh {

struct AppState;
class CategoryLoadSave;

// What a switch asks of the window around it. Unset hooks do nothing.
struct CategorySwitchHooks
{
    // Accepts an open category or page rename.
    std::function<void()> finishRenames;
    // Forgets the current text field and line.
    std::function<void()> forgetCurrentElements;
    // Places the category buttons for the new current category.
    std::function<void()> arrangeButtons;
    // UpdateWindowTitle.
    std::function<void()> refreshCaption;
};

// Switching the current category (SelectCategory). The category left is
// saved first, and only when that succeeds does the other one become current
// and load. A failed save refuses the switch: the user stays on the changed
// category, which keeps its changes and its lock, so a later save tries again.
class CategorySwitcher
{
public:
    CategorySwitcher(AppState &state, CategoryLoadSave &categories, CategorySwitchHooks hooks);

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
    CategorySwitchHooks m_hooks;
};

} // namespace fh
