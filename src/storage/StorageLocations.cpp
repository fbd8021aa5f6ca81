/*
 * Resolves every directory and file path the program uses from a set of base folders, each taken
 * from BaseFolders when set and from the system otherwise. In PORTABLE mode (m_portable),
 * settings, database and temp files stay under the program directory, and paths are stored
 * relative to it. Otherwise the documents product folder and the system temp folder are used.
 * setDatabasePath and setTempPath choose a directory, check that its stored form still fits a
 * settings value, and restore the earlier one when it does not; the database directory also
 * becomes the process's current directory. Errors go to the host when one is set.
 */
#include "storage/StorageLocations.h"

#include "storage/FileHelperTexts.h"
#include "storage/FileNames.h"
#include "storage/Host.h"
#include "storage/TaggedLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace fh {

namespace {

// The full path of path; a trailing '/' is kept, so directories stay
// recognisable as such.
QString normalised(const QString &path)
{
    // An empty path stays empty instead of becoming the current directory.
    if (path.isEmpty())
        return path;
    // cleanPath drops a trailing '/', so it is added back when the input had one: with current
    // directory /home/u, "data/" gives "/home/u/data/" and "data" gives "/home/u/data".
    QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (path.endsWith(QLatin1Char('/')))
        full = withTrailingSeparator(full);
    return full;
}

QString productFolderIn(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    // An empty base folder yields an empty product folder, which containsFile and isDirectory both
    // treat as absent.
    return normalised(withTrailingSeparator(folder) + QLatin1String(kProductFolderName));
}

bool containsFile(const QString &directory, const char *fileName)
{
    return !directory.isEmpty() &&
           QFileInfo(withTrailingSeparator(directory) + QLatin1String(fileName)).isFile();
}

bool isDirectory(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString StorageLocations::getProgramDirectory() const
{
    const QString directory = m_folders.programDirectory.isEmpty()
                                  ? QCoreApplication::applicationDirPath()
                                  : m_folders.programDirectory;
    return withTrailingSeparator(directory);
}

QString StorageLocations::userDataFolder() const
{
    if (!m_folders.userDataFolder.isEmpty())
        return withTrailingSeparator(m_folders.userDataFolder);
    return withTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString StorageLocations::commonDataFolder() const
{
    if (!m_folders.commonDataFolder.isEmpty())
        return withTrailingSeparator(m_folders.commonDataFolder);
    // The first entry is the user's own folder; the system ones follow it.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // With one entry or none there is no system folder, so the result is empty and the searches
    // skip the common product folder.
    return folders.size() > 1 ? withTrailingSeparator(folders.last()) : QString();
}

QString StorageLocations::documentsFolder() const
{
    if (!m_folders.documentsFolder.isEmpty())
        return withTrailingSeparator(m_folders.documentsFolder);
    return withTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString StorageLocations::systemTempFolder() const
{
    QString folder =
        m_folders.systemTempFolder.isEmpty() ? QDir::tempPath() : m_folders.systemTempFolder;
    // Only a trailing '/' is removed, and only when something remains: "/tmp/" becomes "/tmp",
    // while the root "/" is kept.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString StorageLocations::portableSettingsDirectory() const
{
    return getProgramDirectory() + QLatin1String(kSettingsSubfolder);
}

QString StorageLocations::portableDatabaseDirectory() const
{
    return getProgramDirectory() + QLatin1String(kDatabaseSubfolder);
}

QString StorageLocations::portableTempDirectory() const
{
    return getProgramDirectory() + QLatin1String(kTempSubfolder);
}

QString StorageLocations::userProductFolder() const
{
    return productFolderIn(userDataFolder());
}

QString StorageLocations::documentsProductFolder() const
{
    return productFolderIn(documentsFolder());
}

QString StorageLocations::commonProductFolder() const
{
    return productFolderIn(commonDataFolder());
}

bool StorageLocations::findSettingsDirectory()
{
    // Searched in this order, and the first folder holding the settings file wins: the portable
    // settings subfolder, the program directory, then the user and common product folders. When
    // none holds it, m_settingsDirectory is left unchanged.
    const QStringList candidates = {normalised(portableSettingsDirectory()), getProgramDirectory(),
                                    userProductFolder(), commonProductFolder()};
    for (const QString &candidate : candidates) {
        if (containsFile(candidate, kSettingsFileName)) {
            m_settingsDirectory = candidate;
            return true;
        }
    }
    return false;
}

QString StorageLocations::getSettingsFileAndPath() const
{
    return withTrailingSeparator(m_settingsDirectory) + QLatin1String(kSettingsFileName);
}

bool StorageLocations::setDatabasePath(const QString &path)
{
    QString directory;
    // An empty value is what an unreadable stored path reads back as; taking
    // it literally would put the notes into the file system root.
    if (path.isEmpty() || isAutomaticKeyword(path)) {
        if (m_portable) {
            directory = portableDatabaseDirectory();
            // Without a portable database subfolder, the program directory itself holds the
            // database; isDatabasePathAutomatic accepts both.
            if (!isDirectory(directory))
                directory = getProgramDirectory();
        } else {
            directory = documentsProductFolder();
        }
    } else {
        // An explicit path is made absolute against the current directory and given a trailing
        // '/'.
        directory = normalised(withTrailingSeparator(path));
    }

    const QString previous = m_databaseDirectory;
    m_databaseDirectory = directory;
    // The new value is assigned before this check because isDatabasePathAutomatic reads
    // m_databaseDirectory; automatic directories skip the length check.
    if (!isDatabasePathAutomatic() && !fitsStoredPath(directory)) {
        showError(pathTooLongText(directory));
        m_databaseDirectory = previous;
        // When there is an earlier directory to go back to, it stays in effect and nothing else
        // changes.
        if (!previous.isEmpty())
            return false;
        // On a first setting there is nothing to restore, so the automatic directory is taken. It
        // passes isDatabasePathAutomatic, which skips the check, so this recursion goes only one
        // level deep; false is still returned.
        setDatabasePath(QLatin1String(kAutomaticPath));
        return false;
    }

    if (!isDirectory(directory))
        createDirectory(directory);
    // Relative file names resolve against the current directory set here.
    QDir::setCurrent(directory);
    return true;
}

QString StorageLocations::automaticTempDirectory() const
{
    // Outside portable mode the system temp folder is used as it is, without a trailing '/'.
    if (!m_portable)
        return systemTempFolder();
    const QString directory = portableTempDirectory();
    // The portable temp subfolder is created on demand; if creating it fails, the system temp
    // folder is used.
    return createDirectory(directory) ? directory : systemTempFolder();
}

bool StorageLocations::setTempPath(const QString &path)
{
    QString directory;
    // A path that is not an existing directory is replaced by the automatic one silently, with no
    // error box.
    if (!path.isEmpty() && !isAutomaticKeyword(path) && isDirectory(path))
        directory = normalised(withTrailingSeparator(path));
    else
        directory = automaticTempDirectory();

    const QString previous = m_tempDirectory;
    m_tempDirectory = directory;
    // As in setDatabasePath, the new value is assigned first so that isTempPathAutomatic can test
    // it.
    if (!isTempPathAutomatic() && !fitsStoredPath(directory)) {
        showError(pathTooLongText(directory));
        // With nothing to restore, the automatic directory is taken, so the rejected value never
        // stays in m_tempDirectory.
        m_tempDirectory = previous.isEmpty() ? automaticTempDirectory() : previous;
        return false;
    }
    return true;
}

bool StorageLocations::isDatabasePathAutomatic() const
{
    // Both portable database locations count as automatic, matching the fallback in
    // setDatabasePath.
    if (m_portable)
        return m_databaseDirectory == portableDatabaseDirectory() ||
               m_databaseDirectory == getProgramDirectory();
    return m_databaseDirectory == documentsProductFolder();
}

bool StorageLocations::isTempPathAutomatic() const
{
    if (m_portable)
        return m_tempDirectory == portableTempDirectory();
    return m_tempDirectory == systemTempFolder();
}

QString StorageLocations::toStoredPath(const QString &path) const
{
    // Outside portable mode, and for empty or keyword values, the path is stored unchanged.
    if (!m_portable || path.isEmpty() || isAutomaticKeyword(path))
        return path;
    // Example: program directory /opt/app/ and path /opt/data/ give "../data", and the trailing
    // '/' is then added back.
    QString relative = QDir(getProgramDirectory()).relativeFilePath(normalised(path));
    // The program directory itself: "./" reads back, an empty value would not.
    if (relative.isEmpty() || relative == QLatin1String("."))
        relative = QStringLiteral(".");
    if (path.endsWith(QLatin1Char('/')))
        relative = withTrailingSeparator(relative);
    return relative;
}

QString StorageLocations::fromStoredPath(const QString &stored) const
{
    // Absolute paths, keywords and empty values pass through; only relative ones are resolved, so
    // "../data/" with program directory /opt/app/ reads back as "/opt/data/".
    if (stored.isEmpty() || isAutomaticKeyword(stored) || !QDir::isRelativePath(stored))
        return stored;
    return normalised(getProgramDirectory() + stored);
}

bool StorageLocations::fitsStoredPath(const QString &directory) const
{
    // The test applies to the form actually written, which is relative in portable mode, not to
    // the absolute directory.
    return fitsTaggedValue(toStoredPath(directory));
}

QString StorageLocations::getCategoryFileAndPath(int category) const
{
    const QString name = getCategoryFileName(category);
    // A category without a file name gives an empty path, not the bare database directory.
    if (name.isEmpty())
        return QString();
    return withTrailingSeparator(m_databaseDirectory) + name;
}

QString StorageLocations::getColumnFileAndPath() const
{
    return withTrailingSeparator(m_databaseDirectory) + QLatin1String(kColumnFileName);
}

QString StorageLocations::findExistingDatabase() const
{
    // The order differs from the settings search: the documents, user and common product folders
    // come first, then the portable database subfolder and the program directory. Each candidate
    // is checked only for the marker file.
    const QStringList candidates = {documentsProductFolder(), userProductFolder(),
                                    commonProductFolder(), portableDatabaseDirectory(),
                                    normalised(getProgramDirectory())};
    for (const QString &candidate : candidates) {
        if (containsFile(candidate, kExistingNotesMarker))
            return candidate;
    }
    return documentsProductFolder();
}

bool StorageLocations::createDirectory(const QString &directory)
{
    if (directory.isEmpty())
        return false;
    // The mkpath result is not used; existence is tested afterwards, so a directory that already
    // existed also counts as success.
    QDir().mkpath(directory);
    return isDirectory(directory);
}

QString StorageLocations::generateTemporaryFilename(const QString &prefix) const
{
    const QUuid guid = QUuid::createUuid();
    // A null UUID leaves the GUID part empty, giving prefix + "_.tmp".
    const QString guidText = guid.isNull() ? QString() : guid.toString(QUuid::WithBraces).toUpper();
    return prefix + QLatin1Char('_') + guidText + QLatin1String(".tmp");
}

QString StorageLocations::generateTemporaryFilenameInTempPath(const QString &prefix) const
{
    // Without a temp directory the name would land in the current (database) directory.
    if (m_tempDirectory.isEmpty()) {
        showError(generateTemporaryFilenameInTempPathErrorText());
        return QLatin1String(kErrorResult);
    }
    return withTrailingSeparator(m_tempDirectory) + generateTemporaryFilename(prefix);
}

QString StorageLocations::createEmptyTempFile(const QString &directory, const QString &prefix) const
{
    QString folder = directory;
    // An empty directory means the automatic temp location. In portable mode the subfolder is
    // created first, and a failure there shows up when the file cannot be opened.
    if (folder.isEmpty()) {
        if (m_portable) {
            folder = portableTempDirectory();
            createDirectory(folder);
        } else {
            folder = systemTempFolder();
        }
    }
    folder = withTrailingSeparator(folder);
    const QString fileName = folder + generateTemporaryFilename(prefix);
    QFile file(fileName);
    // Truncate empties an existing file of the same name as well; the file is only created and
    // closed, never written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showError(cannotCreateTempFileText(folder));
        return QLatin1String(kErrorResult);
    }
    file.close();
    return fileName;
}

QString StorageLocations::createEmptyTempFileInTempPath()
{
    const QString prefix = QLatin1String(kTempFilePrefix);
    const QString fileName = createEmptyTempFile(m_tempDirectory, prefix);
    if (!isErrorResult(fileName))
        return fileName;
    // Only one retry: resetting to the automatic value also changes m_tempDirectory for later
    // calls, and a second failure returns the error result.
    setTempPath(QLatin1String(kAutomaticPath));
    return createEmptyTempFile(m_tempDirectory, prefix);
}

void StorageLocations::showError(const QString &text) const
{
    // Without a host, errors are dropped silently and the return value is the only sign of them.
    if (m_host)
        m_host->showError(text);
}

} // namespace fh
