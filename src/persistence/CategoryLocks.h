#pragma once

#include "persistence/CategoryLockService.h"

namespace fh {

class CategoryLoadSave;
class CategoryLocksColumn;

// The read-only attribute of a file is its lock between running instances;
// its modification time tells them when another instance has saved it. An
// instance holds the category lock exactly while categoryChanged is set, and
// the column lock while columnChanged is set.
class CategoryLocks final : public CategoryLockService
{
public:
    CategoryLocks(CategoryLoadSave &category, CategoryLocksColumn &column);

    bool AktuelleKategorieZeitstempelGeändert();
    bool AktuelleKategorieSchreibgeschütztUndNichtSelberGeändert();
    // Before the first change of the loaded category. False: the change is
    // not allowed now (the view may have been reloaded).
    bool lockActualCategory() override;
    bool UNlockActualCategory();

    bool AktuelleReiheZeitstempelGeändert();
    bool AktuelleReiheSchreibgeschütztUndNichtSelberGeändert();
    bool AktuelleReiheSchreibgeschützt();
    bool lockColumn() override;
    bool lockColumnAndCategory() override;
    void UNlockColumnAndSave() override;
    void UNlockColumnKeineÄnderung() override;

    void reloadCategoryIfChanged() override;
    void reloadColumnIfChanged() override;

private:
    CategoryLoadSave &m_category;
    CategoryLocksColumn &m_column;
};

} // namespace fh
