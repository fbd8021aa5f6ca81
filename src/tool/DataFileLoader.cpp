/*
 * Decides which kind of data file a path holds and loads it with the program's own readers. Each
 * load goes through a QuietHost and a zero retry delay, so no load waits or asks the user
 * anything. dataFileKind looks inside the file for a root line first and falls back on the file
 * name. The category loader also turns the reader's result into the summary the export and JSON
 * code use: status, damage, an empty form and the design names it does not know.
 */
#include "tool/DataFileLoader.h"

#include "geometry/PageDesign.h"

#include "persistence/CategoryFormatLines.h"
#include "persistence/CategoryFormatReader.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/FileNames.h"
#include "storage/SettingsFile.h"
#include "storage/TaggedFileLoader.h"
#include "storage/TaggedLine.h"
#include "tool/QuietHost.h"

#include <QFile>
#include <QFileInfo>

namespace fh {

namespace {

// Handed to every reader as its retry delay so that no load waits.
constexpr int kNoRetryDelay = 0;

DataFileKind kindFromName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // Any name ending in .fhc counts as a category, whatever its number. Column and settings files
    // must match their exact names, ignoring case.
    if (name.endsWith(QLatin1String(".fhc"), Qt::CaseInsensitive))
        return DataFileKind::Category;
    if (name.compare(QLatin1String(kColumnFileName), Qt::CaseInsensitive) == 0)
        return DataFileKind::Column;
    if (name.compare(QLatin1String(kSettingsFileName), Qt::CaseInsensitive) == 0)
        return DataFileKind::Settings;
    return DataFileKind::Unknown;
}

} // namespace

DataFileKind dataFileKind(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened, or that names no root, is judged by its name alone.
    if (file.open(QIODevice::ReadOnly)) {
        const QStringList lines = splitFileText(file.readAll());
        const std::pair<QLatin1String, DataFileKind> roots[] = {
            {categoryline::kRootName, DataFileKind::Category},
            {QLatin1String(kColumnRootName), DataFileKind::Column},
            {QLatin1String(kSettingsRootName), DataFileKind::Settings},
        };
        int first = -1;
        DataFileKind kind = DataFileKind::Unknown;
        for (const auto &[root, rootKind] : roots) {
            const int index = findLineIndex(lines, QLatin1Char('<') + root + QLatin1Char('>'));
            if (index >= 0 && (first < 0 || index < first)) {
                first = index;
                kind = rootKind;
            }
        }
        if (kind != DataFileKind::Unknown)
            return kind;
    }
    return kindFromName(fileName);
}

LoadedCategory loadCategoryQuietly(const QString &fileName)
{
    QuietHost host;
    LoadedCategory loaded;
    // Read as the program reads it: the rich text stays the file's bytes.
    QByteArray bytes;
    // Parsing happens only when the bytes were read. On a failed read the pages stay empty and
    // damaged and emptyForm stay false.
    loaded.status = loadFileBytes(fileName, kNoRetryDelay, host, &bytes);
    if (loaded.status == LoadOk) {
        CategoryReadResult read = readCategoryBytes(bytes);
        loaded.status = read.status;
        // A status other than 0 tells the damage already.
        loaded.damaged = read.status == LoadOk && read.damaged;
        loaded.category.pages = std::move(read.category.pages);
        loaded.emptyForm = loaded.status == LoadOk && loaded.category.pages.isEmpty();
        for (const CategoryPage &page : std::as_const(loaded.category.pages)) {
            // The contains check drops repeats and keeps the designs in the order they were first
            // seen.
            if (designCode(page.design) == DESIGN_UNDEFINED &&
                !loaded.unknownDesigns.contains(page.design))
                loaded.unknownDesigns << page.design;
        }
    }
    return loaded;
}

TColumn loadColumnQuietly(const QString &fileName)
{
    QuietHost host;
    return readColumnFile(fileName, host, kNoRetryDelay);
}

TUser loadSettingsQuietly(const QString &fileName)
{
    QuietHost host;
    return readSettingsFile(fileName, host, kNoRetryDelay);
}

} // namespace fh
