#pragma once

#include "storage/ColumnRecord.h"
#include "storage/StorageLocations.h"
#include "storage/UserSettings.h"

namespace fh {

class Host;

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

    // The special modes: the freeform editor and a text field filling the
    // page. The window's layout, frame and minimize save wait while one is on.
    bool freeformMode = false;
    bool maximizeMode = false;
    bool inSpecialMode() const { return freeformMode || maximizeMode; }

    int searchState = 0;
    int currentCategory = 1;

    Host *host = nullptr;
};

} // namespace fh
