#pragma once

#include <functional>

namespace fh {

struct AppState;
class CategoryLoadSaveView;
class CategoryLockService;

// Empties the current category: its pages, name and colour. The category
// stays marked as changed, so the next save writes the empty file; the file
// itself is never deleted. Asks first unless the category is empty already.
// True when the category was cleared.
// showColumn shows the emptied name and colour.
bool deleteCategory(AppState &state, CategoryLoadSaveView &view, CategoryLockService &locks,
                    const std::function<void()> &showColumn);

} // namespace fh
