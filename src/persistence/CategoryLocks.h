#pragma once

#include "persistence/CategoryLockService.h"
#include "storage/LockFile.h"

#include <QString>

#include <optional>

namespace fh {

class CategoryLoadSave;
class CategoryLocksColumn;

// A lock file beside a data file (and its read-only attribute, for the
// Windows build) is its lock between running instances; its bytes and
// modification time tell them when another instance has saved it. An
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
    // Whether this copy may change a file: its lock file and its read-only
    // attribute. A lock file left by a copy on this computer that has ended
    // is taken over with the attribute it left.
    struct Turn
    {
        bool refused = false;
        bool lockFileTaken = false;
        // The copy that holds the lock file, when it says who it is.
        std::optional<LockOwner> holder;
    };
    Turn takeTurn(const QString &file, bool heldAlready);
    void breakTurn(const QString &file);

    CategoryLoadSave &m_category;
    CategoryLocksColumn &m_column;
};

} // namespace fh
