#pragma once

#include <QDateTime>
#include <QStringList>

namespace fh {

class StorageLocations;

// A temporary file younger than this may belong to a save in progress in
// another instance, on this computer or on another one sharing the folder.
inline constexpr qint64 kStaleTemporaryFileAgeMs = 10 * 60 * 1000;

// Removes what saves ended by a kill or a power cut leave behind, by the
// temporary names of this program ("FolioharbourTempFile_{GUID}.tmp") and only
// when last modified at least kStaleTemporaryFileAgeMs before now:
// - in the temp directory: empty files, access test files and the category
//   texts of saves that never finished;
// - in the database directory: empty files, access test files, unfinished
//   category texts and backups of category files that a sound category file
//   of the same name, not older and not emptied, has replaced.
// A parked column file, a backup whose category file is missing, damaged,
// older or empty, and anything else stays. Returns the full names removed.
QStringList removeStaleTemporaryFiles(const StorageLocations &locations, const QDateTime &now);

} // namespace fh
