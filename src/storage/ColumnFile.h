#pragma once

#include "storage/ColumnRecord.h"
#include "storage/FileRepair.h"
#include "storage/FileSnapshot.h"
#include "storage/TaggedFileLoader.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace fh {

class Host;
struct AppState;

inline constexpr char kColumnRootName[] = "FolioharbourColumn";
inline constexpr int kColumnFileLineCount = 84;

// The 84 lines of the column file, exactly as the template.
QStringList columnFileLines(const TColumn &column, const QString &version);
// The column from the lines inside the root element, by line position only.
TColumn parseColumnLines(const TaggedFile &file);

TColumn readColumnFile(const QString &fileName, Host &host, int retryDelayMs = kColumnRetryDelayMs);
// Writes through a temporary file in the temp directory and the three moves;
// 0 written, 1 not (the old file then stays in place).
int writeColumnFile(const TColumn &column, const QString &fileName, bool saveErrorReported,
                    const QString &version, const TemporaryNameSource &temporaryName, Host &host);

// The column of a first start: category 1 "Giriş" in red, the others
// without name, NORMAL.
TColumn firstStartColumn();

// Names "1" to "20" for the empty names, all CATEGORYNORMAL: the column that
// replaces a missing or damaged file.
TColumn numberedColumn(const TColumn &column);

// Loading and saving the current column (state.column) with the dialogs, and
// the column time stamp that change detection compares.
class ColumnStore
{
public:
    ColumnStore(AppState &state, std::function<QString()> columnFileName,
                TemporaryNameSource temporaryName);

    // False after the emergency exit.
    bool loadColumn1();
    // Writes the column when columnChanged; 0 written or nothing to write, 1 not.
    int saveColumnIfChanged();

    // Modification time of the file after the last load or save (ms since
    // the epoch, -1 when missing). Compare for equality only.
    qint64 columnTimeStamp() const { return m_file.timeStamp(); }
    // The file is as the last load or save left it: time and bytes.
    bool isFileAsKnown() const;
    QString columnFile() const { return m_fileName(); }
    // Keyword of the colour of the current category.
    QString getCategoryColorKeyword() const;

private:
    AppState &m_state;
    std::function<QString()> m_fileName;
    TemporaryNameSource m_temporaryName;
    FileSnapshot m_file;
};

} // namespace fh
