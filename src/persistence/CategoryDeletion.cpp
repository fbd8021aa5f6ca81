#include "persistence/CategoryDeletion.h"

#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryModel.h"
#include "persistence/CategoryReorderTexts.h"
#include "storage/AppState.h"
#include "storage/Host.h"

namespace fh {

bool deleteCategory(AppState &state, CategoryLoadSaveView &view, const CategoryDeletionHooks &hooks)
{
    if (state.currentCategory < 1 || state.currentCategory > kCategoryCount)
        return false;
    if (hooks.lockColumnAndCategory && !hooks.lockColumnAndCategory())
        return false;
    TCategory &entry = state.column.columnCategories[state.currentCategory];
    CategoryModel model = view.collectCategory();
    model.name = entry.categoryName;
    if (!isCategoryEmpty(model) &&
        !state.host->askYesNo(categoryReorderTexts::deleteQuestion(entry.categoryName))) {
        if (hooks.unlockColumnKeineAenderung)
            hooks.unlockColumnKeineAenderung();
        return false;
    }
    view.clearWholeCategory();
    entry = TCategory{};
    view.resetToEmptyCategory();
    if (hooks.unlockColumnAndSave)
        hooks.unlockColumnAndSave();
    if (hooks.showColumn)
        hooks.showColumn();
    return true;
}

} // namespace fh
