#pragma once

#include <QString>

namespace fh {

// Fixed parts of the names of the data files and their folders. Directories
// carry a trailing '/'.
inline constexpr char kProductFolderName[] = "Folioharbour Lite/";
inline constexpr char kSettingsSubfolder[] = "Settings/";
inline constexpr char kDatabaseSubfolder[] = "Database/";
inline constexpr char kTempSubfolder[] = "Temp/";
inline constexpr char kSettingsFileName[] = "UserLite.xml";
inline constexpr char kColumnFileName[] = "Column1.xml";
// Its presence marks a folder that already holds notes.
inline constexpr char kExistingNotesMarker[] = "01-01-Category.fhc";

// Stands for the directory the storage mode implies, in any letter case.
inline constexpr char kAutomaticPath[] = "AUTOMATIC";
// What a failed operation returns in place of a path.
inline constexpr char kErrorResult[] = "ERROR";

// Prefix of the temporary files of saves and access tests.
inline constexpr char kTempFilePrefix[] = "FolioharbourTempFile";

// "01-01-Category.fhc" .. "03-20-Category.fhc" for 1 to 60; empty otherwise.
// The first two digits name the column, the second two the place in it.
QString getCategoryFileName(int category);

// True for "AUTOMATIC" in any letter case.
bool isAutomaticKeyword(const QString &path);
// True for the "ERROR" result and for an empty one.
bool isErrorResult(const QString &result);

// path with one trailing '/' added when missing (empty stays empty).
QString withTrailingSeparator(const QString &path);

} // namespace fh
