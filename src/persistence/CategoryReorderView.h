#pragma once

namespace fh {

// What moving a category needs of the window besides the locks: the save of
// the current category, the column and its buttons, and the busy cursor. The
// main window implements it.
class CategoryReorderView
{
public:
    virtual ~CategoryReorderView() = default;

    // False when the current category's changes could not be saved.
    virtual bool saveCategoryBeforeMove() = 0;
    virtual void showColumn() = 0;
    // Places the category buttons after the current category changed.
    virtual void arrangeCategoryButtons() = 0;
    // Lets pending window events run between the single steps of a move.
    virtual void letEventsRun() = 0;
    // The busy cursor from the drop to the end of a move.
    virtual void showBusy(bool busy) = 0;
};

} // namespace fh
