/*
 * Builds, reads and writes the column file holding the category names and colours, and ColumnStore
 * ties it to AppState. Writing renders a fixed line layout, encodes it, writes a temporary file,
 * stages it beside the target, moves the old file aside and the new one in, trying to put the old
 * file back when the last move fails. Reading goes through loadTaggedFile and takes values by line
 * position. ColumnStore::loadColumn1 may repair or replace a damaged file and save at once through
 * saveColumnIfChanged, which also refreshes the file snapshot used for change detection.
 */
#include "storage/ColumnFile.h"

#include "storage/AppState.h"
#include "storage/CodePage.h"
#include "storage/DurableFile.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"
#include "storage/TaggedFileTexts.h"
#include "storage/TaggedLine.h"

#include <QFileInfo>

namespace fh {

namespace {

// The temporary-name source signals failure by an empty name or the text ERROR.
bool isNameError(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("ERROR");
}

// Removes a temporary file that is no longer needed; its failure changes nothing.
void discard(const QString &fileName)
{
    removeFile(fileName);
}

} // namespace

// Three header lines, four per category and one closing line: 3 + 4 × 20 + 1 = 84 for 20
// categories, the count reserved.
QStringList columnFileLines(const TColumn &column, const QString &version)
{
    QStringList lines;
    lines.reserve(kColumnFileLineCount);
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
          << QStringLiteral("<!-- Column.xml created with Folioharbour ") + version +
                 QStringLiteral(" - Do not change! -->")
          << QStringLiteral("<FolioharbourColumn>");
    for (int i = 1; i <= kCategoryCount; ++i) {
        const TCategory &category = column.columnCategories[i];
        lines << QStringLiteral("    <Category id = \"") + QString::number(i) +
                     QStringLiteral("\" >")
              << taggedValueLine(QStringLiteral("        <CategoryName>  "), category.categoryName,
                                 QStringLiteral("CategoryName"))
              << taggedValueLine(QStringLiteral("        <CategoryColor> "),
                                 categoryColorKeyword(category.categoryColor),
                                 QStringLiteral("CategoryColor"))
              << QStringLiteral("    </Category>");
    }
    lines << QStringLiteral("</FolioharbourColumn>");
    return lines;
}

TColumn parseColumnLines(const TaggedFile &file)
{
    TColumn column;
    column.columnInternalLoadSaveState = file.status;
    // A status other than LoadOk gives an empty column carrying that status, so the caller can
    // tell a missing file from a damaged one.
    if (file.status != LoadOk)
        return column;
    const QStringList &lines = file.lines;
    for (int i = 1; i <= kCategoryCount; ++i) {
        const int nameLine = 4 * i - 3;
        const int colorLine = 4 * i - 2;
        // A file cut short marks the column as a parse error but keeps what was read, including a
        // name whose colour line is absent; later categories stay empty.
        if (colorLine >= lines.size()) {
            column.columnInternalLoadSaveState = LoadParseError;
            if (nameLine < lines.size())
                column.columnCategories[i].categoryName =
                    readStringValue(lines[nameLine], QString::number(i));
            break;
        }
        TCategory &category = column.columnCategories[i];
        category.categoryName = readStringValue(lines[nameLine], QString::number(i));
        category.categoryColor =
            categoryColorFromKeyword(readStringValue(lines[colorLine], QStringLiteral("NORMAL")));
    }
    return column;
}

TColumn readColumnFile(const QString &fileName, Host &host, int retryDelayMs)
{
    return parseColumnLines(
        loadTaggedFile(fileName, QLatin1String(kColumnRootName), retryDelayMs, host));
}

// The temporary name comes first; without a usable one nothing on disk is touched and the result
// is 1.
int writeColumnFile(const TColumn &column, const QString &fileName, bool saveErrorReported,
                    const QString &version, const TemporaryNameSource &temporaryName, Host &host)
{
    const QString newFile = temporaryName ? temporaryName(QStringLiteral("Column")) : QString();
    if (isNameError(newFile))
        return 1;

    const QByteArray bytes = encodeFileText(joinFileLines(columnFileLines(column, version)));
    // One failed write gets a second try; the pause before it is taken only while no save failure
    // has been reported, so repeated failures do not keep making the user wait.
    if (!writeFileDurably(newFile, bytes)) {
        if (!saveErrorReported)
            host.waitWithHourglass(kSaveRetryDelayMs);
        if (!writeFileDurably(newFile, bytes)) {
            discard(newFile);
            return 1;
        }
    }

    // The temp directory may lie on another file system: bring the new file
    // beside the column file first, so that the move into place is a rename.
    const QFileInfo target(fileName);
    const QString directory = target.absolutePath();
    const QString staged = directory + u'/' + QFileInfo(newFile).fileName();
    if (!moveFileDurably(newFile, staged)) {
        discard(newFile);
        return 1;
    }

    // An existing file is unlocked, its permissions given to the staged file and moved to a second
    // temporary name rather than deleted, so it can be moved back if the final move fails.
    QString oldFile;
    if (QFileInfo::exists(fileName)) {
        setReadOnly(fileName, false);
        copyPermissions(fileName, staged);
        oldFile = temporaryName(QStringLiteral("FolioharbourTempFile"));
        if (isNameError(oldFile) || !moveFileDurably(fileName, oldFile)) {
            discard(staged);
            return 1;
        }
    }
    // On failure the old file is moved back and the staged one removed; the directory is synced on
    // both paths.
    if (!moveFileDurably(staged, fileName)) {
        if (!oldFile.isEmpty())
            moveFileDurably(oldFile, fileName);
        discard(staged);
        syncDirectory(directory);
        return 1;
    }
    syncDirectory(directory);
    // The old copy goes only after the new file is in place and the directory synced.
    if (!oldFile.isEmpty())
        discard(oldFile);
    return 0;
}

TColumn firstStartColumn()
{
    TColumn column;
    column.columnCategories[1] = {QStringLiteral("Giriş"), CATEGORYRED};
    return column;
}

// Fills only empty names: an empty category 3 becomes "3" with its colour reset to NORMAL, while
// named categories keep both name and colour.
TColumn numberedColumn(const TColumn &column)
{
    TColumn result = column;
    for (int i = 1; i <= kCategoryCount; ++i) {
        TCategory &category = result.columnCategories[i];
        if (category.categoryName.isEmpty()) {
            category.categoryName = QString::number(i);
            category.categoryColor = CATEGORYNORMAL;
        }
    }
    return result;
}

ColumnStore::ColumnStore(AppState &state, std::function<QString()> columnFileName,
                         TemporaryNameSource temporaryName)
    : m_state(state), m_fileName(std::move(columnFileName)),
      m_temporaryName(std::move(temporaryName))
{
}

// Reports unsaved changes left over, reads the file, exits on an unreadable one, repairs a damaged
// one into an empty column, and for any status other than LoadOk writes the numbered column back
// at once.
bool ColumnStore::loadColumn1()
{
    Host &host = *m_state.host;
    if (m_state.columnChanged)
        host.showError(columnChangedOnLoadText());
    const QString fileName = m_fileName();
    TColumn column = readColumnFile(fileName, host, kColumnRetryDelayMs);
    const int status = column.columnInternalLoadSaveState;
    // The false return tells the caller not to continue after the emergency exit.
    if (status == LoadUnreadable) {
        host.showError(fileLockedOnLoadText(fileName));
        host.emergencyExit(false);
        return false;
    }
    if (status != LoadOk && status != LoadMissing) {
        if (!repairDamagedFile(fileName, QStringLiteral("Column1.xml"),
                               QStringLiteral("FolioharbourColumn"), status, columnRepairTemplate(),
                               m_temporaryName, host))
            return false;
        // After a repair the damaged contents are not used; the column starts empty and is
        // numbered below.
        setEmptyColumn(column);
    }
    // A missing or repaired file is replaced on disk straight away; columnChanged is set first so
    // that saveColumnIfChanged actually writes.
    if (status != LoadOk) {
        m_state.column = numberedColumn(column);
        m_state.columnChanged = true;
        saveColumnIfChanged();
    } else {
        m_state.column = column;
    }
    // Cleared on both paths; the snapshot then records the file as this load left it.
    m_state.columnChanged = false;
    m_file = FileSnapshot::of(fileName);
    return true;
}

// Each failure while none is reported asks whether to retry, and the recursive retry asks again on
// its own failure, until a write succeeds or the user declines; after a decline saveErrorReported
// stays set and later failures return 1 without asking.
int ColumnStore::saveColumnIfChanged()
{
    if (!m_state.columnChanged)
        return 0;
    Host &host = *m_state.host;
    const QString fileName = m_fileName();
    int result = writeColumnFile(m_state.column, fileName, m_state.saveErrorReported,
                                 QLatin1String(kVersionText), m_temporaryName, host);
    // The status field doubles as the write result, 0 or 1.
    m_state.column.columnInternalLoadSaveState = result;
    if (result == 0) {
        m_state.saveErrorReported = false;
    } else if (!m_state.saveErrorReported) {
        if (host.askYesNo(saveRetryQuestionText(fileName)))
            result = saveColumnIfChanged();
        // A retry that succeeded leaves nothing reported.
        m_state.saveErrorReported = result != 0;
    }
    // Taken after every attempt, written or not, so isFileAsKnown compares against the file as it
    // now is.
    m_file = FileSnapshot::of(fileName);
    m_state.columnChanged = false;
    return result;
}

bool ColumnStore::isFileAsKnown() const
{
    return m_file.matches(m_fileName());
}

QString ColumnStore::getCategoryColorKeyword() const
{
    const int category = m_state.currentCategory;
    // A current category outside 1..kCategoryCount gives NORMAL's keyword instead of indexing the
    // array.
    if (category < 1 || category > kCategoryCount)
        return categoryColorKeyword(CATEGORYNORMAL);
    return categoryColorKeyword(m_state.column.columnCategories[category].categoryColor);
}

} // namespace fh
