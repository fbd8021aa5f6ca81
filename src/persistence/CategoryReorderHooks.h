#pragma once

#include <functional>

namespace fh {

// What moving a category needs of the rest of the program besides the locks:
// the save of the current category and the window around it.
// Unset hooks succeed and do nothing.
struct CategoryReorderHooks
{
    std::function<bool()> saveCategory;
    std::function<void()> showColumn;
    // Places the category buttons after the current category changed.
    std::function<void()> arrangeButtons;
    // Lets pending window events run between the single steps of a move.
    std::function<void()> processEvents;
    // The busy cursor from the drop to the end of a move.
    std::function<void(bool)> setBusy;
};

} // namespace fh
