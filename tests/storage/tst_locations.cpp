/*
 * Checks how StorageLocations picks and creates the folders for settings, the notes database and
 * temporary files, inside a sandbox that init rebuilds for every test row. init creates only the
 * program and tmp folders, points the base folders at sandbox subfolders through
 * test::sandboxFolders, and attaches a ScriptedHost whose recorded error texts the tests compare.
 * Most tests are data-driven: a _data slot lists rows, a leading '@' in a row's path means
 * "relative to the sandbox root", and the test slot expands it with at() before calling the
 * method. cleanup restores the working directory first, because setDatabasePath moves the process
 * into the database folder, and then destroys the locations object before the sandbox it points
 * into.
 */
#include "common/SandboxFolders.h"
#include "common/ScriptedHost.h"
#include "storage/FileHelperTexts.h"
#include "storage/FileNames.h"
#include "storage/StorageLocations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace fh;

namespace {

// Creates an empty file, making missing parent folders first; returns whether the open for writing
// worked, which fails for example when a parent is a regular file.
bool touch(const QString &path)
{
    // The mkpath result is ignored; a missing parent shows up as a failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// Qt Test case: each private slot is one test, and a slot named X_data supplies the rows that X
// runs once each.
class TestLocations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findSettingsDirectory_data();
    void findSettingsDirectory();
    void setDatabasePath_data();
    void setDatabasePath();
    void setTempPath_data();
    void setTempPath();
    void storedPaths_data();
    void storedPaths();
    void storedPathSurvivesMovedProgramFolder();
    void pathsThatCannotBeStoredAreRefused_data();
    void pathsThatCannotBeStoredAreRefused();
    void categoryFileNames_data();
    void categoryFileNames();
    void dataFileNames();
    void findExistingDatabase_data();
    void findExistingDatabase();
    void createDirectory_data();
    void createDirectory();
    void temporaryFilenames();
    void createEmptyTempFile_data();
    void createEmptyTempFile();
    void tempFileFallsBackToAutomaticTempDirectory_data();
    void tempFileFallsBackToAutomaticTempDirectory();

private:
    // Joins a sandbox-relative path to the root without cleaning it, so an expected value such as
    // "program/" keeps its trailing separator and compares equal to directory paths returned with
    // one.
    QString at(const QString &relative) const { return m_root->filePath(relative); }
    // Base folders for the sandbox; program, userData, commonData, documents and temp all lie
    // under m_root.
    StorageLocations::BaseFolders folders() const;

    // New for every test, so no files or folders carry over from one row to the next.
    std::unique_ptr<QTemporaryDir> m_root;
    // Holds a pointer to m_host, so it is created after the host is reset and destroyed before the
    // sandbox.
    std::unique_ptr<StorageLocations> m_locations;
    // Collects the error texts that StorageLocations reports; tests check it is empty or holds
    // exactly the expected message.
    test::ScriptedHost m_host;
    // The working directory before the test, put back in cleanup.
    QString m_savedCurrent;
};

StorageLocations::BaseFolders TestLocations::folders() const
{
    // Only program and tmp are created on disk in init; the user, common and documents folders
    // appear only when a test or the code under test makes them.
    return test::sandboxFolders(m_root->path(), {.program = QStringLiteral("program"),
                                                 .userData = QStringLiteral("home/.local/share"),
                                                 .commonData = QStringLiteral("usr/share"),
                                                 .documents = QStringLiteral("home/Documents"),
                                                 .temp = QStringLiteral("tmp")});
}

void TestLocations::init()
{
    // Saved before anything in the test can change the current directory.
    m_savedCurrent = QDir::currentPath();
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(at("program")));
    QVERIFY(QDir().mkpath(at("tmp")));
    // A fresh host so errors recorded in the previous row are not counted again.
    m_host = test::ScriptedHost();
    m_locations = std::make_unique<StorageLocations>(folders());
    m_locations->setHost(&m_host);
}

void TestLocations::cleanup()
{
    // Restored before the sandbox is removed, so the process no longer sits in a folder that is
    // about to be deleted.
    QDir::setCurrent(m_savedCurrent);
    m_locations.reset();
    m_root.reset();
}

void TestLocations::findSettingsDirectory_data()
{
    // "present" lists folders that get a settings file; "expected" is the folder
    // findSettingsDirectory must choose, searching portable Settings, then program, then user
    // data, then common data.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    const QString portable = "program/Settings/";
    const QString program = "program/";
    const QString user = "home/.local/share/Folioharbour Lite/";
    const QString common = "usr/share/Folioharbour Lite/";
    QTest::newRow("portable settings folder first")
        << QStringList{portable, program, user, common} << portable;
    QTest::newRow("program folder before the user folder")
        << QStringList{program, user, common} << program;
    QTest::newRow("user folder before the common folder") << QStringList{user, common} << user;
    QTest::newRow("common folder last") << QStringList{common} << common;
    // With no settings file anywhere, the search fails and the directory set before it stays.
    QTest::newRow("nothing found") << QStringList{} << QString();
}

void TestLocations::findSettingsDirectory()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    // Each listed folder gets a file named kSettingsFileName, the name the search looks for.
    for (const QString &folder : present)
        QVERIFY(touch(at(folder) + kSettingsFileName));
    // A folder of that name is not a settings file.
    QVERIFY(QDir().mkpath(at("program/Settings/UserLite.xml")) ||
            present.contains("program/Settings/"));

    // A sentinel value, so a failed search can be seen to leave the directory untouched.
    m_locations->setSettingsDirectory("unchanged/");
    // The return value is true exactly for the rows that expect a folder.
    QCOMPARE(m_locations->findSettingsDirectory(), !expected.isEmpty());
    if (expected.isEmpty()) {
        QCOMPARE(m_locations->getSettingsDirectory(), QString("unchanged/"));
    } else {
        QCOMPARE(m_locations->getSettingsDirectory(), at(expected));
        // The file path is the chosen directory plus the settings file name, e.g. sandbox/program/
        // gives sandbox/program/UserLite.xml.
        QCOMPARE(m_locations->getSettingsFileAndPath(), at(expected) + "UserLite.xml");
    }
}

void TestLocations::setDatabasePath_data()
{
    // portable selects the mode, databaseFolderExists creates program/Database, and automatic is
    // what isDatabasePathAutomatic must report afterwards.
    QTest::addColumn<bool>("portable");
    QTest::addColumn<bool>("databaseFolderExists");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("automatic");

    const QString documents = "home/Documents/Folioharbour Lite/";
    // In default mode AUTOMATIC in any letter case, or an empty argument, selects the product
    // folder under Documents.
    QTest::newRow("default mode, AUTOMATIC") << false << false << "AUTOMATIC" << documents << true;
    QTest::newRow("default mode, lower case") << false << false << "automatic" << documents << true;
    QTest::newRow("default mode, mixed case") << false << false << "AutoMatic" << documents << true;
    QTest::newRow("empty counts as automatic") << false << false << "" << documents << true;
    // In portable mode the automatic choice is program/Database/ when that folder exists, and
    // otherwise the program folder itself.
    QTest::newRow("portable with Database folder") << true << true << "automatic"
                                                   << "program/Database/" << true;
    QTest::newRow("portable without Database folder") << true << false << "AUTOMATIC"
                                                      << "program/" << true;
    QTest::newRow("explicit path gets a trailing separator") << false << false << "@custom/notes"
                                                             << "custom/notes/" << false;
    QTest::newRow("explicit path is cleaned") << false << false << "@custom/x/../notes/"
                                              << "custom/notes/" << false;
    // An explicit path that equals the portable automatic choice is still reported as automatic.
    QTest::newRow("portable explicit Database folder is automatic")
        << true << true << "@program/Database"
        << "program/Database/" << true;
}

void TestLocations::setDatabasePath()
{
    QFETCH(bool, portable);
    QFETCH(bool, databaseFolderExists);
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QFETCH(bool, automatic);

    if (databaseFolderExists)
        QVERIFY(QDir().mkpath(at("program/Database")));
    // Expands '@' arguments to absolute sandbox paths; AUTOMATIC and the empty string pass
    // through.
    if (argument.startsWith('@'))
        argument = at(argument.mid(1));
    m_locations->setPortable(portable);

    QVERIFY(m_locations->setDatabasePath(argument));
    QCOMPARE(m_locations->getDatabasePath(), at(expected));
    // The folder exists afterwards even where the row starts without it, as for the Documents
    // product folder.
    QVERIFY(QFileInfo(at(expected)).isDir());
    // Setting the database path also makes it the current directory; currentPath has no trailing
    // separator, so one is appended for the comparison.
    QCOMPARE(QDir::currentPath() + '/', at(expected));
    QCOMPARE(m_locations->isDatabasePathAutomatic(), automatic);
    // A successful setDatabasePath reports nothing to the host.
    QVERIFY(m_host.errors.isEmpty());
}

void TestLocations::setTempPath_data()
{
    // Unlike the database path, the automatic temp path in default mode is the system temp folder
    // given without a trailing separator.
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("automatic");

    QTest::newRow("default mode, system temp without separator") << false << "AUTOMATIC"
                                                                 << "tmp" << true;
    QTest::newRow("default mode, lower case") << false << "automatic"
                                              << "tmp" << true;
    // In portable mode the automatic temp folder is program/Temp/, created on demand.
    QTest::newRow("portable creates the Temp folder") << true << "Automatic"
                                                      << "program/Temp/" << true;
    QTest::newRow("existing custom folder") << false << "@custom"
                                            << "custom/" << false;
    // A custom folder that does not exist is not created; the automatic folder is used instead and
    // is reported as automatic.
    QTest::newRow("missing custom folder falls back, default") << false << "@gone"
                                                               << "tmp" << true;
    QTest::newRow("missing custom folder falls back, portable") << true << "@gone"
                                                                << "program/Temp/" << true;
    QTest::newRow("empty falls back") << false << ""
                                      << "tmp" << true;
}

void TestLocations::setTempPath()
{
    QFETCH(bool, portable);
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QFETCH(bool, automatic);

    // "custom" exists for every row, while "gone" never does.
    QVERIFY(QDir().mkpath(at("custom")));
    if (argument.startsWith('@'))
        argument = at(argument.mid(1));
    m_locations->setPortable(portable);

    QVERIFY(m_locations->setTempPath(argument));
    QCOMPARE(m_locations->getTempPath(), at(expected));
    // Whatever the row chose, the resulting directory exists on disk.
    QVERIFY(QFileInfo(at(expected)).isDir());
    QCOMPARE(m_locations->isTempPathAutomatic(), automatic);
}

void TestLocations::storedPaths_data()
{
    // In portable mode paths are stored relative to the program folder; in default mode they stay
    // absolute; an AUTOMATIC value is kept as written, letter case included.
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");

    // For example sandbox/program/a/b/ is stored as a/b/, and a sibling of the program folder is
    // reached with "../".
    QTest::newRow("portable, two levels below") << true << "@program/a/b/"
                                                << "a/b/";
    QTest::newRow("portable, beside the program folder") << true << "@other/notes/"
                                                         << "../other/notes/";
    QTest::newRow("portable, the program folder itself") << true << "@program/"
                                                         << "./";
    QTest::newRow("portable, AUTOMATIC stays") << true << "automatic"
                                               << "automatic";
    QTest::newRow("default mode keeps absolute paths") << false << "@program/a/"
                                                       << "@program/a/";
    QTest::newRow("default mode, AUTOMATIC stays") << false << "AUTOMATIC"
                                                   << "AUTOMATIC";
}

void TestLocations::storedPaths()
{
    QFETCH(bool, portable);
    QFETCH(QString, path);
    QFETCH(QString, stored);
    if (path.startsWith('@'))
        path = at(path.mid(1));
    if (stored.startsWith('@'))
        stored = at(stored.mid(1));

    m_locations->setPortable(portable);
    QCOMPARE(m_locations->toStoredPath(path), stored);
    // fromStoredPath must undo toStoredPath exactly, giving back the absolute path with its
    // trailing separator.
    QCOMPARE(m_locations->fromStoredPath(stored), path);
}

// Stores a portable database path, moves the whole tree, and resolves the stored path against the
// new program folder.
void TestLocations::storedPathSurvivesMovedProgramFolder()
{
    QVERIFY(QDir().mkpath(at("stick/program/data/notes")));
    // A copy of the sandbox folders where only the program folder is changed.
    StorageLocations::BaseFolders base = folders();
    // Given without a trailing separator here and with one after the move; both forms are
    // accepted.
    base.programDirectory = at("stick/program");
    StorageLocations before(base);
    before.setPortable(true);
    QVERIFY(before.setDatabasePath(at("stick/program/data/notes")));
    const QString stored = before.toStoredPath(before.getDatabasePath());
    // Relative to the program folder, so it does not depend on where the tree lies.
    QCOMPARE(stored, QString("data/notes/"));

    // Renames the outer folder, taking the program folder and its data with it.
    QVERIFY(QDir().rename(at("stick"), at("moved")));
    base.programDirectory = at("moved/program/");
    StorageLocations after(base);
    after.setPortable(true);
    // The same stored text now resolves below the moved program folder.
    QVERIFY(after.setDatabasePath(after.fromStoredPath(stored)));
    QCOMPARE(after.getDatabasePath(), at("moved/program/data/notes/"));
    // The old tree is gone, so the result cannot have come from it.
    QVERIFY(!QFileInfo::exists(at("stick")));
}

void TestLocations::pathsThatCannotBeStoredAreRefused_data()
{
    // database chooses setDatabasePath or setTempPath; accepted is true only for the portable
    // rows.
    QTest::addColumn<bool>("portable");
    QTest::addColumn<bool>("database");
    QTest::addColumn<bool>("accepted");

    // In default mode the path is stored absolute and is too long, so it is refused.
    QTest::newRow("database, default mode") << false << true << false;
    QTest::newRow("temp, default mode") << false << false << false;
    // Stored relative to the program folder, the long path is short.
    QTest::newRow("database, portable below the program") << true << true << true;
    QTest::newRow("temp, portable below the program") << true << false << true;
}

// Builds a path too long to store in absolute form and checks refusal, the error text and that an
// earlier choice survives.
void TestLocations::pathsThatCannotBeStoredAreRefused()
{
    QFETCH(bool, portable);
    QFETCH(bool, database);
    QFETCH(bool, accepted);

    // Deep enough that the absolute form is longer than a value line holds.
    QString deep = at("program");
    // Each pass adds 24 characters, and the loop stops once the path is longer than 260.
    while (deep.size() <= 260)
        deep += "/folder-with-a-long-name";
    QVERIFY(QDir().mkpath(deep));
    // A short folder used later as a directory that refusal must not replace.
    QVERIFY(QDir().mkpath(at("short")));
    m_locations->setPortable(portable);

    // Nothing set yet: a refused path leaves the automatic directory.
    QCOMPARE(database ? m_locations->setDatabasePath(deep) : m_locations->setTempPath(deep),
             accepted);
    const QString current = database ? m_locations->getDatabasePath() : m_locations->getTempPath();
    // An accepted path is stored with a trailing separator.
    QCOMPARE(current == deep + '/', accepted);
    QCOMPARE(database ? m_locations->isDatabasePathAutomatic() : m_locations->isTempPathAutomatic(),
             !accepted);
    // A refusal reports exactly one error; an accepted path reports none.
    QCOMPARE(m_host.errors.size(), accepted ? 0 : 1);
    if (accepted)
        return;
    // The message names the path in its separator-terminated form.
    QCOMPARE(m_host.errors.first(), pathTooLongText(deep + '/'));

    // With a directory set, a refused path keeps it.
    QVERIFY(database ? m_locations->setDatabasePath(at("short"))
                     : m_locations->setTempPath(at("short")));
    // A second refusal, this time with a directory already set.
    QVERIFY(!(database ? m_locations->setDatabasePath(deep) : m_locations->setTempPath(deep)));
    // The earlier short folder stays in use.
    QCOMPARE(database ? m_locations->getDatabasePath() : m_locations->getTempPath(), at("short/"));
}

void TestLocations::categoryFileNames_data()
{
    // Categories 1 to 60 map to a column and a position of 20 each, both printed with two digits:
    // 41 is column 3, position 1, giving 03-01; 0, negatives and 61 give no name.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");

    QTest::newRow("0 has no file") << 0 << "";
    QTest::newRow("negative has no file") << -3 << "";
    QTest::newRow("1") << 1 << "01-01-Category.fhc";
    QTest::newRow("9 has a leading zero") << 9 << "01-09-Category.fhc";
    QTest::newRow("10") << 10 << "01-10-Category.fhc";
    QTest::newRow("20 ends column 1") << 20 << "01-20-Category.fhc";
    QTest::newRow("21 starts column 2") << 21 << "02-01-Category.fhc";
    QTest::newRow("40") << 40 << "02-20-Category.fhc";
    QTest::newRow("41 starts column 3") << 41 << "03-01-Category.fhc";
    QTest::newRow("60 is the last") << 60 << "03-20-Category.fhc";
    QTest::newRow("61 has no file") << 61 << "";
}

// Checks both the bare name and the name joined to the database folder.
void TestLocations::categoryFileNames()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QCOMPARE(getCategoryFileName(category), name);
    // "db" does not exist yet; setDatabasePath creates it.
    QVERIFY(m_locations->setDatabasePath(at("db")));
    // With no file name the joined form is an empty QString, not the folder alone.
    QCOMPARE(m_locations->getCategoryFileAndPath(category),
             name.isEmpty() ? QString() : at("db/") + name);
}

// The column and settings files have fixed names inside their folders.
void TestLocations::dataFileNames()
{
    QVERIFY(m_locations->setDatabasePath(at("db")));
    QCOMPARE(m_locations->getColumnFileAndPath(), at("db/Column1.xml"));
    m_locations->setSettingsDirectory(at("settings/"));
    QCOMPARE(m_locations->getSettingsFileAndPath(), at("settings/UserLite.xml"));
}

void TestLocations::findExistingDatabase_data()
{
    // Folders are searched in order Documents, user data, common data, portable Database, program;
    // with none marked, the Documents product folder is chosen.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    const QString documents = "home/Documents/Folioharbour Lite/";
    const QString user = "home/.local/share/Folioharbour Lite/";
    const QString common = "usr/share/Folioharbour Lite/";
    const QString portable = "program/Database/";
    const QString program = "program/";
    QTest::newRow("documents first")
        << QStringList{documents, user, common, portable, program} << documents;
    QTest::newRow("user before common") << QStringList{user, common, portable} << user;
    QTest::newRow("common before portable") << QStringList{common, portable, program} << common;
    QTest::newRow("portable before program") << QStringList{portable, program} << portable;
    QTest::newRow("program folder") << QStringList{program} << program;
    QTest::newRow("none: documents product folder") << QStringList{} << documents;
}

void TestLocations::findExistingDatabase()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    for (const QString &folder : present)
        QVERIFY(touch(at(folder) + kExistingNotesMarker));
    // Other data files do not mark a folder of notes.
    QVERIFY(touch(at("home/Documents/Folioharbour Lite/Column1.xml")));
    // The chosen folder is returned with a trailing separator.
    QCOMPARE(m_locations->findExistingDatabase(), at(expected));
}

void TestLocations::createDirectory_data()
{
    // createDirectory is static; "exists" is both its return value and whether the folder is there
    // afterwards.
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("exists");

    QTest::newRow("missing parents are created") << "@a/b/c/" << true;
    QTest::newRow("existing directory") << "@program" << true;
    // A path below a regular file cannot be created.
    QTest::newRow("below a regular file") << "@file/sub" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLocations::createDirectory()
{
    QFETCH(QString, directory);
    QFETCH(bool, exists);
    // The regular file needed by the "below a regular file" row.
    QVERIFY(touch(at("file")));
    if (directory.startsWith('@'))
        directory = at(directory.mid(1));
    QCOMPARE(StorageLocations::createDirectory(directory), exists);
    // The empty row is checked without QFileInfo, so an empty path never stands for any folder.
    QCOMPARE(!directory.isEmpty() && QFileInfo(directory).isDir(), exists);
}

void TestLocations::temporaryFilenames()
{
    // Prefix, underscore, an upper-case UUID in braces, and the .tmp suffix.
    const QRegularExpression form(
        "^Column_\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\\.tmp$");
    const QString first = m_locations->generateTemporaryFilename("Column");
    const QString second = m_locations->generateTemporaryFilename("Column");
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(form.match(second).hasMatch());
    // Two calls in a row give different names.
    QVERIFY(first != second);

    // No temp directory yet: no name at all rather than one in the current folder.
    QCOMPARE(m_locations->generateTemporaryFilenameInTempPath("Column"), QString("ERROR"));
    // Exactly one error, the one for a missing temp directory.
    QCOMPARE(m_host.errors, QStringList{generateTemporaryFilenameInTempPathErrorText()});

    QVERIFY(m_locations->setTempPath("AUTOMATIC"));
    const QString inTemp = m_locations->generateTemporaryFilenameInTempPath("Column");
    QCOMPARE(QFileInfo(inTemp).path(), at("tmp"));
    QVERIFY(form.match(QFileInfo(inTemp).fileName()).hasMatch());
    // Only a name is produced; no file is created.
    QVERIFY(!QFileInfo::exists(inTemp));
}

void TestLocations::createEmptyTempFile_data()
{
    // expectedFolder has no trailing separator because QFileInfo::path drops it; an empty value
    // means the call must fail.
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("expectedFolder");

    QTest::newRow("given folder") << false << "@custom"
                                  << "custom";
    QTest::newRow("given folder with separator") << false << "@custom/"
                                                 << "custom";
    QTest::newRow("empty, default mode: system temp") << false << ""
                                                      << "tmp";
    // With no folder given, portable mode creates program/Temp and uses it.
    QTest::newRow("empty, portable: created Temp folder") << true << ""
                                                          << "program/Temp";
    // "file" is a regular file, so nothing can be created inside it.
    QTest::newRow("unwritable: below a regular file") << false << "@file"
                                                      << "";
    QTest::newRow("missing folder") << false << "@gone"
                                    << "";
}

void TestLocations::createEmptyTempFile()
{
    QFETCH(bool, portable);
    QFETCH(QString, directory);
    QFETCH(QString, expectedFolder);
    // "custom" and the regular file "file" exist for every row.
    QVERIFY(QDir().mkpath(at("custom")));
    QVERIFY(touch(at("file")));
    if (directory.startsWith('@'))
        directory = at(directory.mid(1));
    m_locations->setPortable(portable);

    // An empty directory argument means the automatic temp folder.
    const QString result = m_locations->createEmptyTempFile(directory, "FolioharbourTempFile");
    if (expectedFolder.isEmpty()) {
        // Failure is reported with the text "ERROR" rather than an empty string.
        QCOMPARE(result, QString("ERROR"));
        // The message ends with the directory given, with a separator added, e.g. sandbox/gone/.
        QCOMPARE(m_host.errors,
                 QStringList{"Error: Cannot save to temporary file! Check if the temporary path is "
                             "exisiting:\r\n" +
                             withTrailingSeparator(directory)});
        return;
    }
    QCOMPARE(QFileInfo(result).path(), at(expectedFolder));
    QVERIFY(QFileInfo(result).fileName().startsWith("FolioharbourTempFile_{"));
    QVERIFY(QFileInfo(result).isFile());
    // The file is created and left empty.
    QCOMPARE(QFileInfo(result).size(), 0);
    QVERIFY(m_host.errors.isEmpty());
}

void TestLocations::tempFileFallsBackToAutomaticTempDirectory_data()
{
    // The automatic folder for portable mode has a trailing separator, the default-mode one does
    // not.
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("automatic");
    QTest::newRow("default mode") << false << "tmp";
    QTest::newRow("portable") << true << "program/Temp/";
}

// A custom temp folder that stops working is replaced by the automatic one for later calls, with
// one error.
void TestLocations::tempFileFallsBackToAutomaticTempDirectory()
{
    QFETCH(bool, portable);
    QFETCH(QString, automatic);
    m_locations->setPortable(portable);
    QVERIFY(QDir().mkpath(at("custom")));
    QVERIFY(m_locations->setTempPath(at("custom")));
    // The first temp file goes into the custom folder.
    const QString first = m_locations->createEmptyTempFileInTempPath();
    QCOMPARE(QFileInfo(first).path(), at("custom"));

    // The custom folder turns into something no file can be created in,
    // even by root.
    QVERIFY(QDir(at("custom")).removeRecursively());
    QVERIFY(touch(at("custom")));

    const QString second = m_locations->createEmptyTempFileInTempPath();
    // The second call succeeds in the fallback folder instead of returning an error result.
    QVERIFY(!isErrorResult(second));
    // QFileInfo::path drops the separator, so it is added back for the portable expectation.
    QCOMPARE(QFileInfo(second).path() + (portable ? "/" : ""), at(automatic));
    QVERIFY(QFileInfo(second).isFile());
    // The fallback is kept: the temp path itself becomes the automatic one.
    QCOMPARE(m_locations->getTempPath(), at(automatic));
    QVERIFY(m_locations->isTempPathAutomatic());
    QCOMPARE(m_host.errors.size(), 1);
    // The single error names the custom folder that failed, with a trailing separator.
    QVERIFY(m_host.errors.first().endsWith(at("custom/")));
}

// Runs the tests with a QCoreApplication, no GUI.
QTEST_GUILESS_MAIN(TestLocations)
#include "tst_locations.moc"
