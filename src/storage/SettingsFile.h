#pragma once

#include "storage/FileRepair.h"
#include "storage/TaggedFileLoader.h"
#include "storage/UserSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fh {

class Host;
class StorageLocations;
struct AppState;

inline constexpr char kSettingsRootName[] = "FolioharbourUser";
inline constexpr int kSettingsFileLineCount = 37;

// The 37 lines of the settings file for a record, exactly as the template.
QStringList settingsFileLines(const TUser &user, const QString &version);
// The record from the lines inside the root element (a loaded file with status
// 0); missing sections give status 4 except Sources (then PORTABLE).
TUser parseSettingsLines(const TaggedFile &file);

// The storage lines of a settings file, each read by its tag inside the
// Sources section, and only where the line is there and its value reads.
struct StoredSources
{
    std::optional<QString> databasePath;
    std::optional<QString> tempPath;
    std::optional<SourceModeType> mode;
};
StoredSources readStoredSources(const TaggedFile &file);

// The storage mode the settings file's place tells: PORTABLE beside the
// program (its Settings folder, or the program folder itself), else DEFAULT.
SourceModeType storageModeOfPlace(const StorageLocations &locations);

TUser readSettingsFile(const QString &fileName, Host &host,
                       int retryDelayMs = kSettingsRetryDelayMs);
// True when every text value of the record reads back from the file; else
// the first value that would not (in *offending when given).
bool settingsValuesStorable(const TUser &user, QString *offending = nullptr);
// Writes the record as it stands (paths in their stored form) through a
// synced temporary file that replaces the old file; 0 written, 1 not (the old
// file then unchanged). One retry, after a 10 s wait unless saveErrorReported.
int writeSettingsFile(const TUser &user, const QString &fileName, bool saveErrorReported,
                      const QString &version, Host &host);

// The window as saveSettings takes it into the record.
struct WindowMetrics
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int pagesHeight = 0;
};

// The storage as written to lines 33 to 35: "AUTOMATIC" or the stored form
// of each directory, and the storage mode.
struct SettingsSources
{
    QString databasePath;
    QString tempPath;
    SourceModeType mode = SourceModeType::DEFAULT;
};

// Lines 33 to 35 for the storage the program uses now.
SettingsSources currentSettingsSources(const AppState &state);

// What saveSettings needs from the running program.
struct SettingsSaveContext
{
    QString fileName;
    // Unset: the record's own paths and mode are written.
    std::optional<SettingsSources> sources;
    // Unset while the window is minimized and during the first start.
    std::optional<WindowMetrics> window;
    int currentTabPosition = 0;
};

// Start-up load into state.user. True when the settings are to be applied
// (loaded, or repaired and reset); false after the emergency exit.
bool loadSettings(AppState &state, const QString &fileName,
                  const TemporaryNameSource &temporaryName);
// Writes the current settings when settingsChanged; 0 written (or nothing to
// write), 1 not written.
int saveSettings(AppState &state, const SettingsSaveContext &context);
// Standard values, marked changed and saved.
int resetSettings(AppState &state, const SettingsSaveContext &context);

} // namespace fh
