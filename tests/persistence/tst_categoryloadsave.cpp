/*
 * Exercises loading and saving of a category through the fixture's Instance, which bundles the
 * store under test with a view, program state and a host that records errors, questions, waits and
 * emergency exits and replays scripted answers. FailingFileOperations is armed per test to refuse
 * writes, moves or links, so each failure path of a save can be driven without a broken disk. Most
 * save tests first call loadAndLock, which leaves category 1 on disk, read-only as its lock, and
 * marked changed so the save really writes. Each test then checks the file bytes, the lock, the
 * state flags and what was left in the database and temp directories.
 */
#include "tst_categoryloadsave_fixture.h"

#include "common/FailingFileOperations.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/PersistenceTexts.h"
#include "storage/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace fh;
using namespace fh::test;
namespace texts = fh::persistenceTexts;

// QtTest runs each private slot in declaration order between init and cleanup; a slot ending in
// _data supplies the rows that its namesake reads with QFETCH.
class TestCategoryLoadSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadOfMissingFileCreatesDataFiles_data();
    void loadOfMissingFileCreatesDataFiles();
    void saveWritesFileAndReleasesLock_data();
    void saveWritesFileAndReleasesLock();
    void saveOfUnchangedCategoryDoesNothing();
    void reentryIsRefused_data();
    void reentryIsRefused();
    void saveWithoutFileName();
    void noTemporaryFileAnywhereKeepsNotes();
    void failedWritesAskOnceAndKeepLock();
    void retryAfterFailedWriteSaves();
    void tempDirectoryOnAnotherFileSystem();
    void failedMoveKeepsNotesAndStays_data();
    void failedMoveKeepsNotesAndStays();
    void fileRemovedFromOutsideIsWrittenAgain();
    void damagedFile_data();
    void damagedFile();
    void unreadableFileIsFatal();
    void tabAfterLoad_data();
    void tabAfterLoad();
    void reloadKeepsTab();
    void ensureDataFilesRetriesAfterFailure();

private:
    // Owns the database and temp directories of one test; it is rebuilt in init and destroyed in
    // cleanup, so no test sees files left by another.
    std::unique_ptr<TempDatabase> m_dirs;
    QString m_database;
    QString m_temp;
    void resetFaults();
    // Loads category 1 (creating the data files) and takes its lock.
    void loadAndLock(Instance &instance);
    // Fault injector whose armed counts are used up by later file operations; reset() clears every
    // armed failure.
    test::FailingFileOperations m_files;
};

// Called from both init and cleanup so that a failure armed by a test that stopped early never
// reaches the next test.
void TestCategoryLoadSave::resetFaults()
{
    m_files.reset();
}

void TestCategoryLoadSave::init()
{
    resetFaults();
    m_dirs = std::make_unique<TempDatabase>();
    // A failed QVERIFY returns from init, and QtTest then reports the test as failed without
    // running its body.
    QVERIFY(m_dirs->valid);
    m_database = m_dirs->database;
    m_temp = m_dirs->temp;
}

void TestCategoryLoadSave::cleanup()
{
    resetFaults();
    m_dirs.reset();
}

void TestCategoryLoadSave::loadAndLock(Instance &instance)
{
    QVERIFY(instance.store.LoadCategory());
    // The read-only attribute is the lock: save tests check that it is dropped after a successful
    // save and kept after a failed one.
    QVERIFY(setReadOnly(instance.categoryFile(), true));
    // Without this flag SaveCategory writes nothing, as saveOfUnchangedCategoryDoesNothing shows.
    instance.state.categoryChanged = true;
}

void TestCategoryLoadSave::loadOfMissingFileCreatesDataFiles_data()
{
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<bool>("saveUnderWay");
    // Delays the host was asked to wait, in milliseconds: 10000 when a temporary file suggests
    // another save is running, 1 on first start, none when no such file exists.
    QTest::addColumn<QList<int>>("waits");
    QTest::newRow("a save under way: 10 s before the retry") << false << true << QList<int>{10000};
    QTest::newRow("first start hardly waits") << true << true << QList<int>{1};
    QTest::newRow("no save under way: no wait") << false << false << QList<int>();
}

void TestCategoryLoadSave::loadOfMissingFileCreatesDataFiles()
{
    QFETCH(bool, firstStart);
    QFETCH(bool, saveUnderWay);
    QFETCH(QList<int>, waits);
    Instance a(m_database, m_temp);
    a.state.firstStart = firstStart;
    a.state.categoryChanged = true;
    // Only the presence of this file in the database directory matters to the load; it is written
    // just for the rows that simulate a save under way.
    const QString moved = m_database + QStringLiteral("FolioharbourTempFile_{00000000-0000-0000-"
                                                      "0000-000000000000}.tmp");
    if (saveUnderWay)
        QVERIFY(writeBytes(moved, "x"));

    QVERIFY(a.store.LoadCategory());

    QCOMPARE(a.host.waits, waits);
    // Removed before the directory listing is compared, so only the data files created by the load
    // remain.
    QFile::remove(moved);
    QCOMPARE(readAll(a.categoryFile()), newCategoryFileContent());
    // A load of a missing category creates the whole set of data files, not just the category
    // file.
    QCOMPARE(filesIn(m_database), dataFileNames());
    QCOMPARE(readAll(m_database + QStringLiteral("01-07-Category.fhc")), newCategoryFileContent());
    QVERIFY(readAll(m_database + QStringLiteral("Column1.xml")).contains("Giri\xFE"));
    QCOMPARE(a.view.pageCount(), 1);
    // The load clears the changed flag set above, since the shown content now matches the file.
    QVERIFY(!a.state.categoryChanged);
    QVERIFY(!a.store.isLoading());
    // The stored time stamp equals the age of the file just written, giving later change checks a
    // current baseline.
    QCOMPARE(a.store.categoryTimeStamp(), getFileAge(a.categoryFile()));
    QVERIFY(a.host.errors.isEmpty());
    QVERIFY(a.host.questions.isEmpty());
}

void TestCategoryLoadSave::saveWritesFileAndReleasesLock_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");
    // Marks the rows whose written bytes must equal the empty category content: only the emptied
    // category, not the named category without text.
    QTest::addColumn<bool>("emptyForm");
    QTest::addColumn<bool>("links");
    QTest::newRow("category with text") << QString() << 3 << false << true;
    QTest::newRow("named category without text") << QStringLiteral("Ev") << 0 << false << true;
    QTest::newRow("emptied category") << QString() << 0 << true << true;
    QTest::newRow("file system without links") << QString() << 3 << false << false;
}

void TestCategoryLoadSave::saveWritesFileAndReleasesLock()
{
    QFETCH(QString, name);
    QFETCH(int, pages);
    QFETCH(bool, emptyForm);
    QFETCH(bool, links);
    Instance a(m_database, m_temp);
    loadAndLock(a);
    if (!links)
        m_files.refuseNextLinks(1);
    a.state.column.columnCategories[1].categoryName = name;
    if (pages > 0)
        a.view.model() = sampleCategory(QStringLiteral("saved"), pages);
    else
        a.view.resetToEmptyCategory();
    // Preset to show that a successful save clears it, so a later failure is reported again.
    a.state.saveErrorReported = true;

    QVERIFY(a.store.SaveCategory());

    CategoryModel expected = a.view.model();
    // The name written comes from the column state set above, not from the view model, so the
    // expected model takes it over.
    expected.name = name;
    const QByteArray bytes = readAll(a.categoryFile());
    QCOMPARE(bytes, writeCategoryContent(expected));
    QCOMPARE(bytes == emptyCategoryFileContent(), emptyForm);
    QVERIFY(!isReadOnly(a.categoryFile()));
    QVERIFY(!a.state.categoryChanged);
    QVERIFY(!a.state.saveErrorReported);
    QCOMPARE(a.store.categoryTimeStamp(), getFileAge(a.categoryFile()));
    // The view's maximize handling is suspended and resumed exactly once around the save.
    QCOMPARE(a.view.maximizeSuspended, 1);
    QCOMPARE(a.view.maximizeResumed, 1);
    QVERIFY(!a.store.isSaving());
    // No temporary file or backup stays behind.
    QCOMPARE(filesIn(m_database), dataFileNames());
    QCOMPARE(filesIn(m_temp), QStringList());
    QVERIFY(a.host.errors.isEmpty());

    // A second instance reads the file back to prove it round-trips; an empty category loads as a
    // single page.
    Instance b(m_database, m_temp);
    QVERIFY(b.store.LoadCategory());
    if (pages > 0)
        QCOMPARE(b.view.model().pages, a.view.model().pages);
    else
        QCOMPARE(b.view.pageCount(), 1);
}

void TestCategoryLoadSave::saveOfUnchangedCategoryDoesNothing()
{
    Instance a(m_database, m_temp);
    // No loadAndLock here, so the changed flag is false after the load and the save must not even
    // collect the view.
    QVERIFY(a.store.LoadCategory());
    const QByteArray before = readAll(a.categoryFile());
    a.view.model() = sampleCategory(QStringLiteral("unsaved"), 2);

    QVERIFY(a.store.SaveCategory());

    // Zero collects shows the view model was never read, so the unsaved sample never reaches the
    // file.
    QCOMPARE(a.view.collects, 0);
    QCOMPARE(readAll(a.categoryFile()), before);
}

void TestCategoryLoadSave::reentryIsRefused_data()
{
    QTest::addColumn<bool>("loadInside");
    QTest::newRow("load while saving") << true;
    QTest::newRow("save while saving") << false;
}

// A load or save started while a save runs is a fault: it is reported and
// refused, and the save around it still writes the notes.
void TestCategoryLoadSave::reentryIsRefused()
{
    QFETCH(bool, loadInside);
    Instance a(m_database, m_temp);
    loadAndLock(a);
    a.view.model() = sampleCategory(QStringLiteral("outer"), 2);
    // Starts true so that only a refused inner call can turn it false.
    bool inner = true;
    // Fires while the outer save collects the view, which is exactly when the inner load or save
    // starts.
    a.view.onCollect = [&a, &inner, loadInside] {
        // Clearing the hook ends this closure: what it needs is copied first.
        CategoryLoadSave *store = &a.store;
        bool *result = &inner;
        const bool load = loadInside;
        a.view.onCollect = nullptr;
        *result = load ? store->LoadCategory() : store->SaveCategory();
    };

    QVERIFY(a.store.SaveCategory());

    QVERIFY(!inner);
    const QString expected = loadInside ? texts::loadWhileSaving() : texts::saveWhileSaving();
    QCOMPARE(a.host.errors, QStringList{expected});
    QVERIFY(expected.startsWith(loadInside ? QStringLiteral("Exception in LoadCategory: ")
                                           : QStringLiteral("Exception in SaveCategory: ")));
    // The refusal is only reported; it does not end the program, and the outer save still writes
    // the outer notes checked below.
    QCOMPARE(a.host.emergencyExits, 0);
    QCOMPARE(readAll(a.categoryFile()), writeCategoryContent(a.view.model()));
}

void TestCategoryLoadSave::saveWithoutFileName()
{
    Instance a(m_database, m_temp);
    loadAndLock(a);
    const QByteArray before = readAll(a.categoryFile());
    // Category 61 has no file name, so the save cannot proceed.
    a.state.currentCategory = 61;

    QVERIFY(!a.store.SaveCategory());

    // The last error is compared, as others may come first; value() on an empty list yields an
    // empty string, so the check fails instead of crashing.
    QCOMPARE(a.host.errors.value(a.host.errors.size() - 1), texts::categoryFileNameMissing());
    // A missing file name ends the program through an emergency exit, unlike write failures, which
    // only ask the user.
    QCOMPARE(a.host.emergencyExits, 1);
    QVERIFY(!a.store.isSaving());
    // Restored before categoryFile() is used again, so the check reads category 1.
    a.state.currentCategory = 1;
    QCOMPARE(readAll(a.categoryFile()), before);
}

// Neither the temp directory nor the database directory takes a temporary
// file: the save fails like any other, the notes stay.
void TestCategoryLoadSave::noTemporaryFileAnywhereKeepsNotes()
{
    // Below a plain file no directory can ever be created.
    const QString blocker = m_dirs->root.filePath(QStringLiteral("plain-file"));
    QVERIFY(writeBytes(blocker, "x"));
    // The temp path lies below a plain file, so the temp directory refuses through the real file
    // system while the injector covers the database directory.
    Instance a(m_database, blocker + QStringLiteral("/Temp"));
    loadAndLock(a);
    const QByteArray before = readAll(a.categoryFile());
    m_files.failNextWrites(1); // the database directory refuses too

    QVERIFY(!a.store.SaveCategory());

    QCOMPARE(a.host.questions, QStringList{texts::saveFailedRetry(a.categoryFile())});
    QCOMPARE(a.host.emergencyExits, 0);
    QVERIFY(a.state.categoryChanged);
    QVERIFY(isReadOnly(a.categoryFile()));
    QVERIFY(!a.store.isSaving());
    QCOMPARE(readAll(a.categoryFile()), before);
    // A failed attempt in the database directory leaves no temporary file behind.
    QCOMPARE(filesIn(m_database).filter(QStringLiteral("FolioharbourTempFile")), QStringList());
}

// The temp directory and the database directory both refuse the new file.
void TestCategoryLoadSave::failedWritesAskOnceAndKeepLock()
{
    Instance a(m_database, m_temp);
    loadAndLock(a);
    const QByteArray before = readAll(a.categoryFile());
    // A large model makes the write big enough to matter if a partial file were left.
    a.view.model() = sampleCategory(QStringLiteral("large"), 10, 4000);
    // Two refused writes: the temp directory first, then the database directory.
    m_files.failNextWrites(2);

    QVERIFY(!a.store.SaveCategory());

    QCOMPARE(a.host.questions, QStringList{texts::saveFailedRetry(a.categoryFile())});
    QCOMPARE(filesIn(m_temp), QStringList());
    QCOMPARE(filesIn(m_database), dataFileNames());
    QCOMPARE(readAll(a.categoryFile()), before);
    QVERIFY(isReadOnly(a.categoryFile()));
    QVERIFY(a.state.categoryChanged);
    // The question has been asked, so this flag keeps further failures quiet until a save
    // succeeds.
    QVERIFY(a.state.saveErrorReported);
    QCOMPARE(a.host.emergencyExits, 0);
    QVERIFY(!a.store.isSaving());

    // Reported once: the next failure stays quiet.
    m_files.failNextWrites(2);
    QVERIFY(!a.store.SaveCategory());
    QCOMPARE(a.host.questions.size(), 1);
    QVERIFY(a.state.categoryChanged);

    // With room again the save succeeds and failures are reported again.
    m_files.reset();
    QVERIFY(a.store.SaveCategory());
    QVERIFY(!a.state.saveErrorReported);
    QCOMPARE(readAll(a.categoryFile()), writeCategoryContent(a.view.model()));
}

void TestCategoryLoadSave::retryAfterFailedWriteSaves()
{
    Instance a(m_database, m_temp);
    loadAndLock(a);
    a.view.model() = sampleCategory(QStringLiteral("retried"), 2);
    m_files.failNextWrites(2);
    // One yes answer to the retry question; the armed failures are used up by then, so the retry
    // inside the same call succeeds.
    a.host.answers = {true};

    QVERIFY(a.store.SaveCategory());

    // A single question shows the successful retry asked nothing further.
    QCOMPARE(a.host.questions.size(), 1);
    QVERIFY(!a.state.saveErrorReported);
    QVERIFY(!a.state.categoryChanged);
    QCOMPARE(readAll(a.categoryFile()), writeCategoryContent(a.view.model()));
    QCOMPARE(filesIn(m_temp), QStringList());
    QCOMPARE(filesIn(m_database), dataFileNames());
}

void TestCategoryLoadSave::tempDirectoryOnAnotherFileSystem()
{
    // A rename cannot cross file systems, so the temp directory is placed on another device when
    // one is available; otherwise the test is skipped.
    QTemporaryDir otherDrive(QStringLiteral("/dev/shm/catstore-XXXXXX"));
    if (!otherDrive.isValid() || deviceOf(otherDrive.path()) == deviceOf(m_database))
        QSKIP("no second file system for the temp directory");
    Instance a(m_database, m_temp);
    loadAndLock(a);
    QVERIFY(a.state.locations.setTempPath(otherDrive.path()));
    a.view.model() = sampleCategory(QStringLiteral("moved"), 4);

    QVERIFY(a.store.SaveCategory());

    QCOMPARE(readAll(a.categoryFile()), writeCategoryContent(a.view.model()));
    QCOMPARE(filesIn(m_database), dataFileNames());
    // The temporary file on the other file system is gone after the save.
    QCOMPARE(filesIn(otherDrive.path()), QStringList());
    QVERIFY(a.host.errors.isEmpty());
}

void TestCategoryLoadSave::failedMoveKeepsNotesAndStays_data()
{
    QTest::addColumn<bool>("links");
    QTest::addColumn<bool>("backupFails");
    QTest::newRow("new file cannot replace the old one") << true << false;
    QTest::newRow("file system without links, new file cannot replace the old one")
        << false << false;
    // Without a path the first move of any file fails, here moving the old file aside; with a path
    // the failure is aimed at the move onto the category file.
    QTest::newRow("old file cannot be moved aside (folder takes no renames)") << false << true;
}

// A folder that takes writes but no renames (chattr +i, a share gone
// read-only): the category file stays as it was, the notes stay on screen
// with their lock, the user is asked once, and nothing is left behind.
void TestCategoryLoadSave::failedMoveKeepsNotesAndStays()
{
    QFETCH(bool, links);
    QFETCH(bool, backupFails);
    Instance a(m_database, m_temp);
    loadAndLock(a);
    const QByteArray before = readAll(a.categoryFile());
    a.view.model() = sampleCategory(QStringLiteral("kept"), 2);
    if (!links)
        m_files.refuseNextLinks(1);
    if (backupFails)
        m_files.failNextMoves(1);
    else
        m_files.failNextMoves(1, a.categoryFile());

    QVERIFY(!a.store.SaveCategory());

    // A failed move is not an error entry; it goes through the one retry question.
    QCOMPARE(a.host.errors, QStringList());
    QCOMPARE(a.host.questions, QStringList{texts::saveFailedRetry(a.categoryFile())});
    QCOMPARE(a.host.emergencyExits, 0);
    QVERIFY(a.state.categoryChanged);
    QVERIFY(isReadOnly(a.categoryFile()));
    QCOMPARE(readAll(a.categoryFile()), before);
    QCOMPARE(filesIn(m_temp), QStringList());
    QCOMPARE(filesIn(m_database), dataFileNames());
    QVERIFY(!a.store.isSaving());

    // The next save, with the folder sound again, writes the notes.
    m_files.reset();
    QVERIFY(a.store.SaveCategory());
    QCOMPARE(readAll(a.categoryFile()), writeCategoryContent(a.view.model()));
    QVERIFY(!isReadOnly(a.categoryFile()));
}

void TestCategoryLoadSave::fileRemovedFromOutsideIsWrittenAgain()
{
    Instance a(m_database, m_temp);
    loadAndLock(a);
    a.view.model() = sampleCategory(QStringLiteral("again"), 2);
    // The locked file vanishes from outside; the save writes it anew without reporting anything.
    QVERIFY(QFile::remove(a.categoryFile()));

    QVERIFY(a.store.SaveCategory());

    QVERIFY(a.host.errors.isEmpty());
    QCOMPARE(readAll(a.categoryFile()), writeCategoryContent(a.view.model()));
    QCOMPARE(filesIn(m_database), dataFileNames());
}

void TestCategoryLoadSave::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("repaired");
    QTest::addColumn<bool>("fileManager");

    // The two header lines alone count as a file that is too short.
    const QByteArray header = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                              "<!-- Folioharbour Category 1.0 - Do not change! -->\r\n";
    const QString tooShort = QStringLiteral("Dosya boş veya çok kısa");
    const QString tagMissing = QStringLiteral("XML etiketi bulunamadı");
    const QString noPage = QStringLiteral("XML ayrıştırma hatası");
    // One yes accepts the repair; the no list declines twice, and in the folder row the second
    // answer agrees to show the file in the file manager.
    const QList<bool> yes{true};
    const QList<bool> no{false, false};

    QTest::newRow("two lines, repaired") << header << yes << tooShort << true << false;
    QTest::newRow("empty file, declined") << QByteArray() << no << tooShort << false << false;
    QTest::newRow("declined, folder shown")
        << QByteArray("x\r\ny\r\n") << QList<bool>{false, true} << tooShort << false << true;
    QTest::newRow("root lines swapped")
        << header + "</FolioharbourCategory>\r\n<FolioharbourCategory>\r\n"
        << yes << tagMissing << true << false;
    QTest::newRow("cut off after the root line")
        << header + "<FolioharbourCategory>\r\n<FolioharbourCategoryIsEmpty> = \"FALSE\" "
                    "</FolioharbourCategoryIsEmpty>\r\n    <CategoryContent>\r\n        <Page id"
        << yes << tagMissing << true << false;
    // A NUL is damage, not the end of the text: the root is found, no page.
    QTest::newRow("NUL in the middle") << header + "<FolioharbourCategory>\r\n" +
                                              QByteArray(1, '\0') + "</FolioharbourCategory>\r\n"
                                       << yes << noPage << true << false;
    QTest::newRow("no first page")
        << header + "<FolioharbourCategory>\r\n<FolioharbourCategoryIsEmpty> = \"FALSE\" "
                    "</FolioharbourCategoryIsEmpty>\r\n        <Page id = \"2\" >\r\n"
                    "</FolioharbourCategory>\r\n"
        << yes << noPage << true << false;
    QByteArray garbage;
    // Fills 4096 bytes, each between 1 and 251, so the garbage holds no NUL and differs from the
    // NUL row.
    for (int i = 0; i < 4096; ++i)
        garbage += char(1 + (i * 7919) % 251);
    QTest::newRow("binary garbage") << garbage << no << tagMissing << false << false;
}

void TestCategoryLoadSave::damagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, reason);
    QFETCH(bool, repaired);
    QFETCH(bool, fileManager);
    Instance a(m_database, m_temp);
    const QString fileName = a.categoryFile();
    QVERIFY(writeBytes(fileName, content));
    a.host.answers = answers;

    QCOMPARE(a.store.LoadCategory(), repaired);

    // The information message names the damaged file and ends with the reason text of the row.
    QVERIFY(a.host.infos.value(0).contains(QStringLiteral("01-01-Category.fhc")));
    QVERIFY2(a.host.infos.value(0).endsWith(reason), qPrintable(a.host.infos.value(0)));
    QVERIFY(!a.store.isLoading());
    if (reason == QStringLiteral("Dosya boş veya çok kısa"))
        QCOMPARE(a.host.waits.value(0), 10000); // read once more before giving up
    // A repair replaces the file with new category content and keeps the damaged bytes in the temp
    // directory under a name of the form Category_{...}.tmp.
    if (repaired) {
        QCOMPARE(a.host.emergencyExits, 0);
        QCOMPARE(readAll(fileName), newCategoryFileContent());
        QCOMPARE(a.view.pageCount(), 1);
        const QStringList moved = filesIn(m_temp);
        QCOMPARE(moved.size(), 1);
        QVERIFY(moved[0].startsWith(QStringLiteral("Category_{")));
        QVERIFY(moved[0].endsWith(QStringLiteral("}.tmp")));
        QCOMPARE(readAll(m_temp + QLatin1Char('/') + moved[0]), content);
    } else {
        // A declined repair ends the program without asking for an emergency message and leaves
        // the damaged file untouched.
        QCOMPARE(a.host.emergencyExits, 1);
        QVERIFY(!a.host.emergencyMessageRequested);
        QCOMPARE(readAll(fileName), content);
        QCOMPARE(a.host.shownInFileManager.size(), fileManager ? 1 : 0);
    }
}

void TestCategoryLoadSave::unreadableFileIsFatal()
{
    Instance a(m_database, m_temp);
    // A folder in place of the file cannot be read as one.
    QVERIFY(QDir().mkpath(a.categoryFile()));

    QVERIFY(!a.store.LoadCategory());

    // This failure is reported through the locked-file text and ends the program.
    QCOMPARE(a.host.errors, QStringList{texts::categoryFileLocked(a.categoryFile())});
    QCOMPARE(a.host.emergencyExits, 1);
    QVERIFY(!a.host.emergencyMessageRequested);
}

void TestCategoryLoadSave::tabAfterLoad_data()
{
    QTest::addColumn<bool>("starting");
    QTest::addColumn<int>("lastSelectedPage");
    QTest::addColumn<int>("tab");
    // Page numbers count from 1 and tabs from 0: last page 3 gives tab 2, while 5 exceeds the 4
    // pages and falls back to tab 0.
    QTest::newRow("start on the last selected page") << true << 3 << 2;
    QTest::newRow("start with fewer pages than remembered") << true << 5 << 0;
    QTest::newRow("later loads show the first page") << false << 3 << 0;
}

void TestCategoryLoadSave::tabAfterLoad()
{
    QFETCH(bool, starting);
    QFETCH(int, lastSelectedPage);
    QFETCH(int, tab);
    Instance a(m_database, m_temp);
    QVERIFY(writeBytes(a.categoryFile(),
                       writeCategoryContent(sampleCategory(QStringLiteral("tabs"), 4))));
    a.state.starting = starting;
    a.state.user.userColumn1.columnLastSelectedPage = lastSelectedPage;
    // The load must clear this flag even though filling the page elements raises change events.
    a.state.categoryChanged = true;
    // Change events of the page elements being filled must see the guard.
    bool loadingWhileShown = false;
    // Records whether the loading guard was set while the view was shown.
    a.view.onShow = [&] { loadingWhileShown = a.store.isLoading(); };

    QVERIFY(a.store.LoadCategory());

    QVERIFY(loadingWhileShown);
    QVERIFY(!a.store.isLoading());
    QVERIFY(!a.state.categoryChanged);
    QCOMPARE(a.view.pageCount(), 4);
    QCOMPARE(a.view.currentTab(), tab);
}

void TestCategoryLoadSave::reloadKeepsTab()
{
    Instance a(m_database, m_temp);
    QVERIFY(writeBytes(a.categoryFile(),
                       writeCategoryContent(sampleCategory(QStringLiteral("four"), 4))));
    QVERIFY(a.store.LoadCategory());
    // Selects the last of four tabs before reloading.
    a.view.selectTab(3, false);

    // A reload of the same four pages keeps the selected tab.
    QVERIFY(a.store.reloadCategory());
    QCOMPARE(a.view.currentTab(), 3);

    QVERIFY(QFile::remove(a.categoryFile()));
    QVERIFY(writeBytes(a.categoryFile(),
                       writeCategoryContent(sampleCategory(QStringLiteral("two"), 2))));
    // After the file shrinks to two pages, tab 3 no longer exists and the reload shows the first
    // tab.
    QVERIFY(a.store.reloadCategory());
    QCOMPARE(a.view.pageCount(), 2);
    QCOMPARE(a.view.currentTab(), 0);
}

void TestCategoryLoadSave::ensureDataFilesRetriesAfterFailure()
{
    Instance a(m_database, m_temp);
    m_files.failNextWrites(2); // category 1, at its load and again when ensured

    // The load still succeeds although category 1 could not be written, leaving the set of data
    // files incomplete.
    QVERIFY(a.store.LoadCategory());
    QVERIFY(!QFileInfo::exists(a.categoryFile()));
    QVERIFY(!QFileInfo::exists(m_database + QStringLiteral("01-20-Category.fhc")));
    QVERIFY(QFileInfo::exists(m_database + QStringLiteral("Column1.xml")));

    // Completes the data files that the load left out.
    a.store.ensureDataFiles();
    QCOMPARE(filesIn(m_database), dataFileNames());

    // Once done, it is not done again in this run.
    QVERIFY(QFile::remove(m_database + QStringLiteral("01-20-Category.fhc")));
    a.store.ensureDataFiles();
    QVERIFY(!QFileInfo::exists(m_database + QStringLiteral("01-20-Category.fhc")));
}

// Provides main with a QCoreApplication only, since these tests need no GUI.
QTEST_GUILESS_MAIN(TestCategoryLoadSave)
#include "tst_categoryloadsave.moc"
