#pragma once

#include "storage/ColumnRecord.h"
#include "storage/LockFile.h"
#include "storage/SearchSession.h"
#include "storage/SpecialModes.h"
#include "storage/StorageLocations.h"
#include "storage/UserSettings.h"

#include <memory>

namespace fh {

class Host;

enum class NavigationKind { Category, Page };

// Process-wide state shared by the subsystems for the whole run. One instance,
// owned by the main window and passed by reference; no globals.
struct AppState
{
    TUser user;
    TColumn column;
    // Settings, database and temp directories and the storage mode.
    StorageLocations locations;

    // Unsaved changes; for the column and the category they also mean that
    // this instance holds the read-only lock of that file.
    bool settingsChanged = false;
    bool columnChanged = false;
    bool categoryChanged = false;
    // A save failure has been reported; later ones stay quiet until a save succeeds.
    bool saveErrorReported = false;

    // Start-up flags.
    bool starting = false;
    bool firstStart = false;
    bool emergency = false;
    bool minimizedStart = false;

    // Freeform and maximize; the search. Held by pointer so that a fresh
    // state can still be assigned.
    std::unique_ptr<SpecialModes> specialModes = std::make_unique<SpecialModes>();
    SpecialModes &modes() const { return *specialModes; }
    std::unique_ptr<SearchSession> searchSession = std::make_unique<SearchSession>();
    SearchSession &search() const { return *searchSession; }

    // What F2 renames: the page or the category the user went to last.
    NavigationKind lastNavigation = NavigationKind::Category;

    int currentCategory = 1;

    // This running copy as its lock files name it; it ends with the state.
    InstanceLockOwner lockOwner;

    Host *host = nullptr;
};

} // namespace fh
