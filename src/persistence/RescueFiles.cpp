/*
 * Keeps notes that could not be saved to their category file as separate rescue files, and offers
 * them again at start. writeRescueFile writes to the first rescue folder that takes the file,
 * under a free name. findRescueFiles collects the names that still mark a file as offered, adds
 * the unfinished saves and sorts everything by the time written. offerRescueFiles then restores
 * each file over its category, shows it, or renames it as kept so that the name pattern no longer
 * matches.
 */
#include "persistence/RescueFiles.h"

#include "persistence/CategoryFiles.h"
#include "persistence/PersistenceTexts.h"
#include "storage/ColumnRecord.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "storage/Host.h"
#include "storage/StorageLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace fh {

namespace texts = persistenceTexts;

namespace {

const QString kFolderName = QStringLiteral("Kurtarılan notlar");
const QString kHomeFolderName = QStringLiteral("Folioharbour Lite - Kurtarılan notlar");
const QString kKeptMark = QStringLiteral(" saklandı");
const QString kSuffix = QStringLiteral(".fhc");
const QString kUnknownStem = QStringLiteral("Kategori");

// "01-03-Category 20261213-171503.fhc", or with "-2" before the suffix; the
// kept ones end in " saklandı.fhc" and are not offered again.
const QRegularExpression &offeredName()
{
    // Group 2 holds the two digits of the category; for a name beginning with Kategori it captures
    // nothing and toInt gives 0, the unknown category. A kept name has " saklandı" before .fhc, so
    // it fails the pattern.
    static const QRegularExpression pattern(
        QStringLiteral("^(01-(\\d\\d)-Category|Kategori) \\d{8}-\\d{6}(-\\d+)?\\.fhc$"));
    return pattern;
}

QString withSlash(const QString &directory)
{
    return directory.endsWith(u'/') ? directory : directory + u'/';
}

QString stemFor(int category)
{
    // Category 0 or below gets the fixed stem Kategori, which offeredName also accepts.
    return category > 0 ? QFileInfo(getCategoryFileName(category)).completeBaseName()
                        : kUnknownStem;
}

// A name not taken yet in the folder: the stem, the time, a counter if needed.
QString freeName(const QString &folder, const QString &stem, const QString &time,
                 const QString &mark)
{
    // The first try has no counter; later tries add -2 up to -99 before the mark, so a kept name
    // reads "... -2 saklandı.fhc". When all 99 names are taken the result is empty.
    for (int n = 1; n <= 99; ++n) {
        const QString counter = n > 1 ? u'-' + QString::number(n) : QString();
        const QString path = folder + stem + u' ' + time + counter + mark + kSuffix;
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

QStringList rescueFolders(const StorageLocations &locations)
{
    QStringList folders;
    // Folder order is preference order: the database path, then the settings directory, then the
    // home folder. An empty base is skipped, and removeDuplicates keeps the first of equal paths.
    for (const QString &base : {locations.getDatabasePath(), locations.getSettingsDirectory()}) {
        if (!base.isEmpty())
            folders << withSlash(base) + kFolderName + u'/';
    }
    folders << withSlash(QDir::homePath()) + kHomeFolderName + u'/';
    folders.removeDuplicates();
    return folders;
}

QString writeRescueFile(const StorageLocations &locations, int category, const QByteArray &content,
                        const QDateTime &now)
{
    for (const QString &folder : rescueFolders(locations)) {
        if (!QDir().mkpath(folder))
            continue;
        const QString path = freeName(folder, stemFor(category), timeText(now), QString());
        // After a failed write, removeFile is called on this path and the next folder is tried; an
        // empty result means no folder took the file.
        if (!path.isEmpty() && writeFileDurably(path, content))
            return path;
        removeFile(path);
    }
    return QString();
}

QList<RescueFile> findRescueFiles(const StorageLocations &locations,
                                  const QList<RescueFile> &unfinishedSaves)
{
    QList<RescueFile> found;
    for (const QString &folder : rescueFolders(locations)) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList({u'*' + kSuffix}, QDir::Files, QDir::Name);
        for (const QFileInfo &entry : entries) {
            const QRegularExpressionMatch match = offeredName().match(entry.fileName());
            if (!match.hasMatch())
                continue;
            RescueFile file;
            file.path = entry.absoluteFilePath();
            file.category = match.captured(2).toInt();
            file.written = entry.lastModified();
            found << file;
        }
    }
    found << unfinishedSaves;
    // Oldest first; among equal times the stable sort keeps folder order and places the unfinished
    // saves after the found files.
    std::stable_sort(found.begin(), found.end(), [](const RescueFile &a, const RescueFile &b) {
        return a.written < b.written;
    });
    return found;
}

bool restoreRescueFile(const StorageLocations &locations, const RescueFile &file,
                       QString *previousCopy)
{
    // Only categories 1 to kCategoryCount can be restored; the unknown category 0 is refused
    // before anything is read.
    if (file.category < 1 || file.category > kCategoryCount)
        return false;
    QFile source(file.path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = source.readAll();
    source.close();
    const QString target = locations.getCategoryFileAndPath(file.category);
    // Another running copy holds the category: its notes come first.
    if (isReadOnly(target))
        return false;
    QString previous;
    // An existing category file is copied aside first, and a failed copy stops the restore, so the
    // file is never replaced without a copy.
    if (QFileInfo::exists(target)) {
        previous = keepCopyOfCategoryFile(target, QStringLiteral("onceki"));
        if (previous.isEmpty())
            return false;
    }
    if (!replaceFileDurably(target, content))
        return false;
    // The rescue file is removed only after the category file has been replaced.
    removeFile(file.path);
    if (previousCopy)
        *previousCopy = previous;
    return true;
}

QString keepRescueFile(const StorageLocations &locations, const RescueFile &file)
{
    const QFileInfo info(file.path);
    const QString stem = stemFor(file.category);
    for (const QString &folder : rescueFolders(locations)) {
        if (!QDir().mkpath(folder))
            continue;
        // The name uses the time the rescue file was written, not the present time, and ends in
        // the kept mark.
        const QString kept = freeName(folder, stem, timeText(file.written), kKeptMark);
        if (!kept.isEmpty() && moveFileDurably(file.path, kept))
            return kept;
    }
    return QString();
}

void offerRescueFiles(const StorageLocations &locations, Host &host, const QList<RescueFile> &files)
{
    for (const RescueFile &file : files) {
        const QString written =
            file.written.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        const QStringList choices = texts::rescueFileChoices(file.category);
        // Indices follow rescueFileChoices. For category 3 the buttons are restore 0, show 1 and
        // keep 2; for category 0 there is no restore button, so restore is -1 and show is 0.
        const int restore = file.category > 0 ? 0 : -1;
        const int show = restore + 1;
        for (;;) {
            const int choice =
                host.askChoice(texts::rescueFileFound(file.path, file.category, written), choices);
            if (choice == show) {
                host.showInFileManager(file.path);
                // Showing the file does not settle it; the question is asked again.
                continue;
            }
            if (choice == restore) {
                QString previous;
                if (restoreRescueFile(locations, file, &previous))
                    host.showInformation(texts::rescueFileRestored(file.category, previous));
                else
                    host.showError(texts::rescueFileNotRestored(file.path, file.category));
                break;
            }
            // Kept: moved where the stale-file sweep never looks, and not
            // offered again; it stays where it is when it cannot be moved.
            const QString kept = keepRescueFile(locations, file);
            host.showInformation(texts::rescueFileKept(kept.isEmpty() ? file.path : kept));
            break;
        }
    }
}

} // namespace fh
