/*
 * Empties the current category in a fixed order: range check, column-and-category lock, the
 * question when the category is not empty, clearing the view, resetting the column entry and the
 * view, then unlocking with a save and showing the column. Every return after the lock releases
 * it; a refusal releases it through UNlockColumnKeineÄnderung.
 */
#include "persistence/CategoryDeletion.h"

#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryLockService.h"
#include "persistence/CategoryModel.h"
#include "persistence/CategoryReorderTexts.h"
#include "storage/AppState.h"
#include "storage/Host.h"

namespace fh {

bool deleteCategory(AppState &state, CategoryLoadSaveView &view, CategoryLockService &locks,
                    const std::function<void()> &showColumn)
{
    if (state.currentCategory < 1 || state.currentCategory > kCategoryCount)
        return false;
    if (!locks.lockColumnAndCategory())
        return false;
    TCategory &entry = state.column.columnCategories[state.currentCategory];
    CategoryModel model = view.collectCategory();
    // The name comes from the column entry, not from the view, before emptiness is judged.
    model.name = entry.categoryName;
    if (!isCategoryEmpty(model) &&
        !state.host->askYesNo(categoryReorderTexts::deleteQuestion(entry.categoryName))) {
        locks.UNlockColumnKeineÄnderung();
        return false;
    }
    view.clearWholeCategory();
    entry = TCategory{};
    view.resetToEmptyCategory();
    locks.UNlockColumnAndSave();
    showColumn();
    return true;
}

} // namespace fh
