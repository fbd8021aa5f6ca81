#pragma once

#include <QStringList>

namespace fh {

struct CategoryModel;

// What loading and saving need of the window that shows the current category:
// the page elements are filled from a model and collected into one. The main
// window implements it; CategoryLoadSaveModelView keeps the category in memory.
class CategoryLoadSaveView
{
public:
    virtual ~CategoryLoadSaveView() = default;

    // ClearWholeCategory without clearing the category's name and colour.
    virtual void clearWholeCategory() = 0;
    // One page, tab 1, the standard design; every other page design undefined.
    virtual void resetToEmptyCategory() = 0;
    // Fills the page elements from a loaded category and lays the pages out.
    virtual void showCategory(const CategoryModel &model) = 0;
    // The page designs of the category shown last that the view does not
    // know: their pages are shown by their fields and saved under these names.
    virtual QStringList unknownDesignsShown() const { return {}; }
    // The visible content of the page elements, pages in tab order.
    virtual CategoryModel collectCategory() = 0;

    virtual int pageCount() const = 0;
    virtual int currentTab() const = 0;
    // Shows the page of a tab position (0-based) and gives it the focus; after
    // a load the undo history of every text field is cleared first.
    virtual void selectTab(int tab, bool clearUndo) = 0;

    // The window caption marks unsaved changes.
    virtual void refreshCaption() = 0;
    // A save leaves maximize mode and returns to the same text field afterwards.
    virtual void suspendMaximizeMode() {}
    virtual void resumeMaximizeMode() {}
    // The short system beep after a reload forced by another instance.
    virtual void beep() {}
};

} // namespace fh
