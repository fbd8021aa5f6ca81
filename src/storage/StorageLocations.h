#pragma once

#include <QString>
#include <QStringList>

namespace fh {

class Host;

// Where every file of the program lives: the settings, database and temp
// directories, the storage mode and the names of the data files. Directories
// end with '/', except the system temporary folder, which is kept without it.
// Everything that fails reports through the host (when one is set) and
// returns "ERROR" in place of a path.
class StorageLocations
{
public:
    // The folders the locations derive from. Empty members are asked from the
    // system each time they are needed; tests set all of them.
    struct BaseFolders
    {
        QString programDirectory; // default: the executable's directory
        QString userDataFolder;   // default: the user's generic data folder
        QString commonDataFolder; // default: the last system generic data folder
        QString documentsFolder;  // default: the user's documents folder
        QString systemTempFolder; // default: QDir::tempPath()
    };

    StorageLocations() = default;
    explicit StorageLocations(const BaseFolders &folders) : m_folders(folders) {}

    void setBaseFolders(const BaseFolders &folders) { m_folders = folders; }
    void setHost(Host *host) { m_host = host; }

    // Base folders, each with a trailing '/' except the system temporary folder.
    QString getProgramDirectory() const;
    QString userDataFolder() const;
    QString commonDataFolder() const;
    QString documentsFolder() const;
    QString systemTempFolder() const;

    QString portableSettingsDirectory() const;
    QString portableDatabaseDirectory() const;
    QString portableTempDirectory() const;
    QString userProductFolder() const;
    QString documentsProductFolder() const;
    QString commonProductFolder() const;

    bool isPortable() const { return m_portable; }
    void setPortable(bool portable) { m_portable = portable; }

    // The first folder holding the settings file becomes the settings directory.
    bool findSettingsDirectory();
    void setSettingsDirectory(const QString &directory) { m_settingsDirectory = directory; }
    QString getSettingsDirectory() const { return m_settingsDirectory; }
    QString getSettingsFileAndPath() const;

    // A path, or "AUTOMATIC" in any letter case; an empty path counts as
    // "AUTOMATIC". The directory is created when missing and becomes the
    // current directory. False, with an error box and nothing changed, when
    // the directory could not be kept in the settings file.
    bool setDatabasePath(const QString &path);
    QString getDatabasePath() const { return m_databaseDirectory; }

    // A path, or "AUTOMATIC" in any letter case. A missing directory falls
    // back to the automatic one. False, with an error box and nothing
    // changed, when the directory could not be kept in the settings file.
    bool setTempPath(const QString &path);
    QString getTempPath() const { return m_tempDirectory; }

    bool isDatabasePathAutomatic() const;
    bool isTempPathAutomatic() const;

    // The form written to the settings file: relative to the program
    // directory ("../" steps) in PORTABLE mode, otherwise unchanged.
    QString toStoredPath(const QString &path) const;
    QString fromStoredPath(const QString &stored) const;
    // True when the stored form of directory reads back from the settings file.
    bool fitsStoredPath(const QString &directory) const;

    QString getCategoryFileAndPath(int category) const;
    QString getColumnFileAndPath() const;

    // The first candidate folder holding notes; the documents product folder
    // when none does.
    QString findExistingDatabase() const;

    // Creates directory with all missing parents; whether it exists afterwards.
    static bool createDirectory(const QString &directory);

    // prefix + "_" + "{GUID}" (upper case) + ".tmp"; "ERROR" on failure.
    QString generateTemporaryFilename(const QString &prefix) const;
    QString generateTemporaryFilenameInTempPath(const QString &prefix) const;
    // Creates an empty file under a fresh temporary name in directory (the
    // automatic temp directory when empty); its full name or "ERROR".
    QString createEmptyTempFile(const QString &directory, const QString &prefix) const;
    // As above in the temp directory; when that fails the temp directory is
    // reset to its automatic value and the file is tried there once more.
    QString createEmptyTempFileInTempPath();

private:
    QString automaticTempDirectory() const;
    void showError(const QString &text) const;

    BaseFolders m_folders;
    Host *m_host = nullptr;
    QString m_settingsDirectory;
    QString m_databaseDirectory;
    QString m_tempDirectory;
    bool m_portable = false;
};

} // namespace fh
