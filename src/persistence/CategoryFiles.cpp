/*
 * Creates category and column files and keeps dated copies of a category file, using the durable
 * read, write and copy helpers. keepCopyOfCategoryFile reads the original fresh, then tries up to
 * 99 numbered names beside it and reuses a copy with identical bytes. writeMissingDataFiles
 * creates only files that do not exist yet.
 */
#include "persistence/CategoryFiles.h"

#include "persistence/CategoryFormatWriter.h"
#include "persistence/PersistenceTexts.h"
#include "storage/AppState.h"
#include "storage/ColumnFile.h"
#include "storage/DurableFile.h"
#include "storage/ProductInfo.h"
#include "storage/StorageLocations.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace fh {

namespace {

// Empty bytes can mean an empty file or a failed read; ok tells the two apart.
QByteArray fileBytes(const QString &fileName, bool *ok = nullptr)
{
    const std::optional<QByteArray> bytes = readFileFresh(fileName);
    if (ok)
        *ok = bytes.has_value();
    return bytes.value_or(QByteArray());
}

} // namespace

bool createNewCategoryFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    StorageLocations::createDirectory(QFileInfo(fileName).absolutePath());
    return writeFileDurably(fileName, newCategoryFileContent());
}

QString keepCopyOfCategoryFile(const QString &fileName, const QString &label)
{
    const QFileInfo info(fileName);
    bool readable = false;
    const QByteArray original = fileBytes(fileName, &readable);
    if (!readable)
        return QString();
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName() + u'_' + label +
                         u'_' + info.lastModified().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // Names run stem+suffix, then stem_2+suffix up to stem_99+suffix. A name taken by different
    // bytes moves on to the next number, and when all 99 are taken no copy is made.
    for (int n = 1; n <= 99; ++n) {
        const QString copy = stem + (n > 1 ? u'_' + QString::number(n) : QString()) + suffix;
        if (!QFileInfo::exists(copy))
            return copyFileDurably(fileName, copy) ? copy : QString();
        // An unreadable existing copy compares as empty bytes, so it matches only an empty
        // original.
        if (fileBytes(copy) == original)
            return copy;
    }
    return QString();
}

bool writeMissingDataFiles(AppState &state)
{
    bool categoriesWritten = true;
    for (int category = 1; category <= kCategoryCount; ++category) {
        const QString fileName = state.locations.getCategoryFileAndPath(category);
        if (QFileInfo::exists(fileName))
            continue;
        // The loop stops at the first failure, but the column file below is still checked.
        if (!createNewCategoryFile(fileName)) {
            categoriesWritten = false;
            break;
        }
    }

    const QString columnFile = state.locations.getColumnFileAndPath();
    if (!QFileInfo::exists(columnFile)) {
        TColumn column;
        setEmptyColumn(column);
        // A new column gets one category, the first, with a name and CATEGORYRED; its category
        // file stays empty.
        column.columnCategories[1].categoryName = persistenceTexts::firstCategoryName();
        column.columnCategories[1].categoryColor = CATEGORYRED;
        // Quietly: a failure here shows when the column is loaded.
        writeColumnFile(
            column, columnFile, true, QString::fromLatin1(kVersionText),
            [&state](const QString &prefix) {
                return state.locations.generateTemporaryFilenameInTempPath(prefix);
            },
            *state.host);
    }
    return categoriesWritten;
}

} // namespace fh
