#pragma once

namespace fh {

// The locks between running instances, as the rest of the program asks for
// them: the current category, the column, or both, and reloading what another
// instance has saved meanwhile. CategoryLocks is the one implementation; the
// window owns it and hands it to the pages, the text fields and the column.
class CategoryLockService
{
public:
    virtual ~CategoryLockService() = default;

    // Before the first change of the loaded category; it marks the category
    // changed and refreshes the caption. False: the change is not allowed now
    // (the view may have been reloaded).
    virtual bool lockActualCategory() = 0;
    virtual bool lockColumn() = 0;
    virtual bool lockColumnAndCategory() = 0;
    // Releases the column lock, writing the column / leaving it unchanged.
    virtual void UNlockColumnAndSave() = 0;
    virtual void UNlockColumnKeineÄnderung() = 0;

    virtual void reloadCategoryIfChanged() = 0;
    virtual void reloadColumnIfChanged() = 0;
};

} // namespace fh
