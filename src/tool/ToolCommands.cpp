/*
 * Runs the dump and check commands over the data files with the quiet loaders and turns each
 * file's load status into the tool's exit codes. The code is 0 when everything loaded cleanly, 1
 * when something was damaged, missing or used an unknown page design, and 2 when the command could
 * not run at all.
 */
#include "tool/ToolCommands.h"
#include "storage/Limits.h"

#include "storage/FileNames.h"
#include "tool/DataFileJson.h"
#include "tool/DataFileLoader.h"
#include "tool/ToolTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace fh {

namespace {

constexpr int kExitClean = 0;
constexpr int kExitDamaged = 1;
constexpr int kExitFailure = 2;
// Category files 1 to 20 are always expected; the file naming goes up to 60.
constexpr int kNamedCategories = 60;

} // namespace

int runDump(const QString &fileName, QTextStream &out, QTextStream &err)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        err << tooltext::cannotOpen(fileName);
        return kExitFailure;
    }
    QJsonObject json;
    QStringList unknownDesigns;
    // The file's kind decides both the loader and the JSON converter; only category files report
    // unknown designs.
    switch (dataFileKind(fileName)) {
    case DataFileKind::Category: {
        const LoadedCategory loaded = loadCategoryQuietly(fileName);
        json = categoryToJson(loaded);
        unknownDesigns = loaded.unknownDesigns;
        break;
    }
    case DataFileKind::Column:
        json = columnToJson(loadColumnQuietly(fileName));
        break;
    case DataFileKind::Settings:
        json = settingsToJson(loadSettingsQuietly(fileName));
        break;
    case DataFileKind::Unknown:
        err << tooltext::unknownKind(fileName);
        return kExitFailure;
    }
    // The JSON goes out even for a damaged file, so whatever could be read is still shown.
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    if (!unknownDesigns.isEmpty())
        err << tooltext::unknownDesignsWarning(fileName, unknownDesigns);
    // A key the JSON lacks reads as 0 or false, so for a converter without a damaged entry only
    // its status counts.
    const bool clean = json.value(QStringLiteral("status")).toInt() == 0 &&
                       !json.value(QStringLiteral("damaged")).toBool() && unknownDesigns.isEmpty();
    return clean ? kExitClean : kExitDamaged;
}

int runCheck(const QString &directory, QTextStream &out, QTextStream &err)
{
    const QDir dir(directory);
    if (!QFileInfo(directory).isDir()) {
        err << tooltext::notADirectory(directory);
        return kExitFailure;
    }
    bool allClean = true;
    // Each line is printed as it comes; the flag stays false once any file is not clean.
    const auto report = [&](const QString &name, int status, bool damaged = false,
                            const QStringList &unknownDesigns = {}) {
        out << tooltext::checkLine(name, status, damaged, unknownDesigns);
        allClean = allClean && status == 0 && !damaged && unknownDesigns.isEmpty();
    };
    for (int category = 1; category <= kNamedCategories; ++category) {
        const QString name = getCategoryFileName(category);
        const QString path = dir.filePath(name);
        // Categories up to kCategoryCount are loaded even when their file is missing, so that the
        // missing status is reported; later numbers are loaded only when their file exists.
        if (category > kCategoryCount && !QFileInfo::exists(path))
            continue;
        const LoadedCategory loaded = loadCategoryQuietly(path);
        report(name, loaded.status, loaded.damaged, loaded.unknownDesigns);
    }
    const QString column = QLatin1String(kColumnFileName);
    // The column file is always reported, whether or not it is present.
    report(column, loadColumnQuietly(dir.filePath(column)).columnInternalLoadSaveState);
    // The settings file lives in the database folder only in some set-ups.
    const QString settings = QLatin1String(kSettingsFileName);
    if (QFileInfo::exists(dir.filePath(settings)))
        report(settings, loadSettingsQuietly(dir.filePath(settings)).userInternalLoadSaveState);
    return allClean ? kExitClean : kExitDamaged;
}

} // namespace fh
