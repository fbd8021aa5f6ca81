#pragma once

#include "persistence/RescueFiles.h"

#include <QDateTime>
#include <QStringList>

namespace fh {

class StorageLocations;

// A temporary file younger than this may belong to a save in progress in
// another instance, on this computer or on another one sharing the folder.
inline constexpr qint64 kStaleTemporaryFileAgeMs = 10 * 60 * 1000;

struct StaleFilesSweep
{
    // The full names removed.
    QStringList removed;
    // Complete category texts that no category file holds: the new text of a
    // save that ended before its last rename. They are offered back.
    QList<RescueFile> unfinishedSaves;
};

// Removes what saves ended by a kill or a power cut leave behind, by the
// temporary names of this program ("FolioharbourTempFile_{GUID}.tmp") and only
// when last modified at least kStaleTemporaryFileAgeMs before now: empty
// files, access test files, the beginnings of category texts whose writing
// never finished, and category texts that a sound category file of the same
// name, not older and not emptied, has replaced (or that one holds byte for
// byte). A complete category text that no category file holds stays and is
// reported, with its category where its name tells it. A parked column file,
// a damaged backup beside the category files, and anything else stays.
StaleFilesSweep removeStaleTemporaryFiles(const StorageLocations &locations, const QDateTime &now);

} // namespace fh
