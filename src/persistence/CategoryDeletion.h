#pragma once

#include <functional>

namespace fh {

struct AppState;
class CategoryLoadSaveView;

// What deleting a category needs besides the view: the locks of the column
// and the category, and showing the column again. Unset hooks succeed.
struct CategoryDeletionHooks
{
    std::function<bool()> lockColumnAndCategory;
    std::function<void()> unlockColumnAndSave;
    std::function<void()> unlockColumnKeineAenderung;
    std::function<void()> showColumn;
};

// Empties the current category: its pages, name and colour. The category
// stays marked as changed, so the next save writes the empty file; the file
// itself is never deleted. Asks first unless the category is empty already.
// True when the category was cleared.
bool deleteCategory(AppState &state, CategoryLoadSaveView &view,
                    const CategoryDeletionHooks &hooks);

} // namespace fh
