/*
 * Tests CategoryReorder, which moves a category by exchanging its file and column entry with a
 * neighbour one place at a time, and tests deleteCategory. Each test builds a Database: 20
 * category files whose content names their number, a column whose entry names match, FakeLocks
 * that count lock calls, a ScriptedHost that records errors and questions and gives scripted
 * answers, and a RecordingView that counts saves, column shows and busy cursor changes.
 * FailingFileOperations makes chosen file moves, writes or attribute changes fail, and cleanup
 * resets it after each test. places() and columnOrder() read the outcome back as a permutation,
 * which the tests compare against identity() or moved(from, to).
 */
#include "common/FailingFileOperations.h"
#include "common/FakeLocks.h"
#include "common/SandboxFolders.h"
#include "common/ScriptedHost.h"
#include "persistence/CategoryDeletion.h"
#include "persistence/CategoryLoadSaveModelView.h"
#include "persistence/CategoryReorder.h"
#include "persistence/CategoryReorderTexts.h"
#include "persistence/CategoryReorderView.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <memory>

using namespace fh;
using fh::test::ScriptedHost;

namespace {

QByteArray contentOf(int category)
{
    // Content unique to each category, so places() can tell whose file ended up where; for example
    // contentOf(7) is "content of category 7\r\n".
    return QByteArray("content of category ") + QByteArray::number(category) + "\r\n";
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // "<missing>" never equals any contentOf, so places() reports 0 for a place whose file cannot
    // be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A database of 20 category files, each holding its own number, and a column
// whose entries name their category; the hooks count the locks and saves.
struct Database;

// The window around a move: counts the saves and column shows, logs the busy
// cursor; a save fails when asked to.
struct RecordingView : CategoryReorderView
{
    // Keeps a reference to the Database that owns it, so the hooks can update the counters held
    // there.
    explicit RecordingView(Database &db) : db(db) {}
    bool saveCategoryBeforeMove() override;
    void showColumn() override;
    // The optional hooks let moveByDrag count one arrange and one event pass per step.
    void arrangeCategoryButtons() override
    {
        if (onArrange)
            onArrange();
    }
    void letEventsRun() override
    {
        if (onEvents)
            onEvents();
    }
    void showBusy(bool busy) override;

    Database &db;
    bool saveFails = false;
    std::function<void()> onArrange;
    std::function<void()> onEvents;
};

struct Database
{
    // The temp directory lies in otherTempBase when given (another file system).
    explicit Database(const QString &otherTempBase = QString())
        : otherTemp(otherTempBase.isEmpty() ? QDir::tempPath() + QStringLiteral("/unusedXXXXXX")
                                            : otherTempBase + QStringLiteral("/reorderXXXXXX"))
    {
        // The database and temp folders are made before any path is resolved.
        QDir(dir.path()).mkpath(QStringLiteral("db"));
        QDir(dir.path()).mkpath(QStringLiteral("temp"));
        // With no other base, the temp directory is the "temp" folder beside "db"; otherwise it is
        // otherTemp, on the other file system. otherTemp is created in the system temp path even
        // when unused, so tempDirEmpty can always list it.
        const QString tempPath =
            otherTempBase.isEmpty() ? dir.filePath(QStringLiteral("temp")) : otherTemp.path();
        // Host and folders are wired up before the loop, because file(i) resolves its path through
        // state.locations.
        state.host = &host;
        state.locations.setBaseFolders(
            test::sandboxFolders(dir.filePath(QStringLiteral("base")),
                                 {.userData = QStringLiteral("user/"), .temp = tempPath}));
        state.locations.setHost(&host);
        state.locations.setDatabasePath(dir.filePath(QStringLiteral("db")));
        state.locations.setTempPath(tempPath);
        // Place i starts with content i, column name "i" and a colour taken from i modulo the
        // colour count, so the starting layout is identity() in both places() and columnOrder().
        for (int i = 1; i <= kCategoryCount; ++i) {
            writeFileDurably(file(i), contentOf(i));
            state.column.columnCategories[i].categoryName = QString::number(i);
            state.column.columnCategories[i].categoryColor = CategoryColor(i % kCategoryColorCount);
        }
    }

    QString file(int category) const { return state.locations.getCategoryFileAndPath(category); }

    // Category number whose content each place holds now.
    QList<int> places() const
    {
        QList<int> result;
        for (int i = 1; i <= kCategoryCount; ++i) {
            int found = 0;
            for (int c = 1; c <= kCategoryCount && !found; ++c)
                found = readAll(file(i)) == contentOf(c) ? c : 0;
            result << found;
        }
        return result;
    }
    QList<int> columnOrder() const
    {
        // Column names were set to their index, so parsing them back shows where each entry moved.
        QList<int> result;
        for (int i = 1; i <= kCategoryCount; ++i)
            result << state.column.columnCategories[i].categoryName.toInt();
        return result;
    }
    bool tempDirEmpty() const
    {
        // Checks both possible temp directories, counting files only.
        return QDir(dir.filePath(QStringLiteral("temp"))).entryList(QDir::Files).isEmpty() &&
               QDir(otherTemp.path()).entryList(QDir::Files).isEmpty();
    }

    QTemporaryDir dir;
    QTemporaryDir otherTemp;
    ScriptedHost host;
    AppState state;
    RecordingView view{*this};
    test::FakeLocks locks;
    int categorySaves = 0;
    int columnShows = 0;
    QList<bool> busyLog;
};

bool RecordingView::saveCategoryBeforeMove()
{
    ++db.categorySaves;
    // Counted even when it fails, so failedSaveMovesNothing sees exactly one save attempt.
    return !saveFails;
}

void RecordingView::showColumn()
{
    ++db.columnShows;
}

void RecordingView::showBusy(bool busy)
{
    db.busyLog << busy;
}

QList<int> identity()
{
    QList<int> order;
    for (int i = 1; i <= kCategoryCount; ++i)
        order << i;
    return order;
}

QList<int> moved(int from, int to)
{
    // The order expected after moving the category at place from to place to; for example moved(3,
    // 5) gives 1, 2, 4, 5, 3, 6, … 20.
    QList<int> order = identity();
    order.move(from - 1, to - 1);
    return order;
}

} // namespace

class TestCategoryReorder : public QObject
{
    Q_OBJECT

private slots:
    // Clears the scripted faults, so no failure carries over into the next test.
    void cleanup() { m_files.reset(); }

    void swapExchangesFilesAndColumnEntries_data();
    void swapExchangesFilesAndColumnEntries();
    void swapOfIdenticalFilesPassesQuietly();
    void swapWithTheTempDirectoryOnAnotherFileSystem();
    void failedExchangeIsUndone_data();
    void failedExchangeIsUndone();
    void moveByDrag_data();
    void moveByDrag();
    void dragWithoutColumnLockMovesNothing();
    void keyboardMove_data();
    void keyboardMove();
    void failedSaveMovesNothing_data();
    void failedSaveMovesNothing();
    void deleteCategory_data();
    void deleteCategory();

private:
    test::FailingFileOperations m_files;
};

void TestCategoryReorder::swapExchangesFilesAndColumnEntries_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("neighbours 3 and 4") << 3 << 4;
    QTest::newRow("first and last") << 1 << 20;
    QTest::newRow("reversed order") << 12 << 7;
}

void TestCategoryReorder::swapExchangesFilesAndColumnEntries()
{
    QFETCH(int, a);
    QFETCH(int, b);
    Database db;
    // Write protection on one side must not stop the swap; afterwards neither file is read-only.
    setReadOnly(db.file(a), true);
    const TCategory entryA = db.state.column.columnCategories[a];
    const TCategory entryB = db.state.column.columnCategories[b];
    CategoryReorder reorder(db.state, db.locks, db.view);

    // A swap exchanges both the file contents and the column entries, leaves no temp file and
    // reports no error.
    QVERIFY(reorder.swapCategories(a, b));

    QCOMPARE(readAll(db.file(a)), contentOf(b));
    QCOMPARE(readAll(db.file(b)), contentOf(a));
    QCOMPARE(db.state.column.columnCategories[a], entryB);
    QCOMPARE(db.state.column.columnCategories[b], entryA);
    QVERIFY(!isReadOnly(db.file(a)));
    QVERIFY(!isReadOnly(db.file(b)));
    QVERIFY(db.tempDirEmpty());
    QCOMPARE(db.host.errors, QStringList());
}

void TestCategoryReorder::swapOfIdenticalFilesPassesQuietly()
{
    Database db;
    // Both files now hold the same bytes; the swap still succeeds without error, and the column
    // entries are still exchanged, so place 3 shows name "4".
    writeFileDurably(db.file(4), contentOf(3));
    CategoryReorder reorder(db.state, db.locks, db.view);
    QVERIFY(reorder.swapCategories(3, 4));
    QCOMPARE(db.host.errors, QStringList());
    QCOMPARE(db.state.column.columnCategories[3].categoryName, QStringLiteral("4"));
}

void TestCategoryReorder::swapWithTheTempDirectoryOnAnotherFileSystem()
{
    const QString shm = QStringLiteral("/dev/shm");
    // The swap is only checked across file systems when /dev/shm exists and lies on a different
    // device from the system temp path.
    if (!QFileInfo(shm).isDir() ||
        QStorageInfo(shm).device() == QStorageInfo(QDir::tempPath()).device())
        QSKIP("no second file system for the temp directory");
    Database db(shm);
    QVERIFY(db.otherTemp.isValid());
    CategoryReorder reorder(db.state, db.locks, db.view);
    QVERIFY(reorder.swapCategories(8, 9));
    QCOMPARE(readAll(db.file(8)), contentOf(9));
    QCOMPARE(readAll(db.file(9)), contentOf(8));
    QCOMPARE(db.host.errors, QStringList());
    QVERIFY(db.tempDirEmpty());
    // No copy in transit is left beside the category files.
    QCOMPARE(QDir(db.dir.filePath(QStringLiteral("db"))).entryList(QDir::Files).size(),
             kCategoryCount);
}

void TestCategoryReorder::failedExchangeIsUndone_data()
{
    QTest::addColumn<int>("attributeFaults");
    QTest::addColumn<QList<int>>("failingMoves"); // 1-based calls of the move
    QTest::addColumn<QStringList>("expectedErrors");
    QTest::addColumn<bool>("restored");

    namespace t = categoryReorderTexts;
    // Each row fails one step of moving category 3 down. The error names the failing step: the
    // attribute change gives 1, the first two moves give 2, the third move gives 3.
    QTest::newRow("write protection cannot be removed")
        << 1 << QList<int>{} << QStringList{t::criticalError(1)} << true;
    QTest::newRow("second file cannot move aside")
        << 0 << QList<int>{1} << QStringList{t::criticalError(2)} << true;
    QTest::newRow("first file cannot take the second's name")
        << 0 << QList<int>{2} << QStringList{t::criticalError(2)} << true;
    QTest::newRow("temporary file cannot take the first's name")
        << 0 << QList<int>{3} << QStringList{t::criticalError(3)} << true;
    // Moves 3, 4 and 5 fail, so the undo cannot finish either; a second, fatal error follows, and
    // the files are not expected back in place.
    QTest::newRow("undo fails too: checksums cannot be taken")
        << 0 << QList<int>{3, 4, 5} << QStringList{t::criticalError(3), t::fatalChecksumException()}
        << false;
}

void TestCategoryReorder::failedExchangeIsUndone()
{
    QFETCH(int, attributeFaults);
    QFETCH(QList<int>, failingMoves);
    QFETCH(QStringList, expectedErrors);
    QFETCH(bool, restored);
    Database db;
    db.state.currentCategory = 3;
    m_files.failMoveCalls(failingMoves);
    m_files.failNextAttributeChanges(attributeFaults);
    const TColumn column = db.state.column;
    CategoryReorder reorder(db.state, db.locks, db.view);

    // moveCategoryDown from 3 exchanges with 4; on failure it returns false, and the column and
    // current category must be left as they were.
    QVERIFY(!reorder.moveCategoryDown());

    QCOMPARE(db.host.errors, expectedErrors);
    QCOMPARE(db.state.column, column);
    QCOMPARE(db.state.currentCategory, 3);
    if (restored) {
        QCOMPARE(db.places(), identity());
        QVERIFY(db.tempDirEmpty());
    }
}

void TestCategoryReorder::moveByDrag_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("readOnlyCategory"); // 0: none
    QTest::addColumn<int>("expectedCurrent");
    QTest::addColumn<QStringList>("expectedErrors"); // %1 = path of the protected file

    // "%1" stands for the protected file's path, which moveByDrag fills in once the Database
    // exists.
    const QString protectedText = categoryReorderTexts::fileWriteProtected(QStringLiteral("%1"));
    QTest::newRow("3 down by one") << 3 << 1 << true << 0 << 4 << QStringList();
    QTest::newRow("5 down by five") << 5 << 5 << true << 0 << 10 << QStringList();
    QTest::newRow("7 up by six to the top") << 7 << 6 << false << 0 << 1 << QStringList();
    // One step to 20 succeeds; the second step reports that the move is not possible, and the
    // category ends at 20.
    QTest::newRow("19 down by two stops at 20")
        << 19 << 2 << true << 0 << 20 << QStringList{categoryReorderTexts::moveNotPossible(20)};
    // One step reaches 1; each of the two remaining steps reports its own moveNotPossible(1).
    QTest::newRow("2 up by three stops at 1")
        << 2 << 3 << false << 0 << 1
        << QStringList{categoryReorderTexts::moveNotPossible(1),
                       categoryReorderTexts::moveNotPossible(1)};
    // The protected file 5 lies on the way from 3 to 6, so nothing moves at all and the current
    // category stays 3.
    QTest::newRow("read-only 5 met moving 3 down by three")
        << 3 << 3 << true << 5 << 3 << QStringList{protectedText};
    QTest::newRow("read-only current category")
        << 8 << 2 << false << 8 << 8 << QStringList{protectedText};
    // Moving 3 down by two only touches places 3 to 5, so read-only file 6 goes unnoticed.
    QTest::newRow("read-only beyond the target is not looked at")
        << 3 << 2 << true << 6 << 5 << QStringList();
}

void TestCategoryReorder::moveByDrag()
{
    QFETCH(int, current);
    QFETCH(int, places);
    QFETCH(bool, down);
    QFETCH(int, readOnlyCategory);
    QFETCH(int, expectedCurrent);
    QFETCH(QStringList, expectedErrors);
    Database db;
    db.state.currentCategory = current;
    if (readOnlyCategory) {
        setReadOnly(db.file(readOnlyCategory), true);
        expectedErrors.replaceInStrings(QStringLiteral("%1"), db.file(readOnlyCategory));
    }
    int arranged = 0;
    int events = 0;
    db.view.onArrange = [&] { ++arranged; };
    db.view.onEvents = [&] { ++events; };
    CategoryReorder reorder(db.state, db.locks, db.view);

    // Returns the number of single steps done, which must equal the distance between the start
    // place and the final one.
    const int steps = reorder.moveCategoryBy(places, down);

    QCOMPARE(db.host.errors, expectedErrors);
    QCOMPARE(db.state.currentCategory, expectedCurrent);
    QCOMPARE(steps, qAbs(expectedCurrent - current));
    // Files and column entries must agree: the category sits at its new place and the ones it
    // passed are shifted by one.
    QCOMPARE(db.places(), moved(current, expectedCurrent));
    QCOMPARE(db.columnOrder(), moved(current, expectedCurrent));
    QCOMPARE(arranged, steps);
    QCOMPARE(events, steps);
    // One lock, one column write, saves before and after, whatever happened.
    QCOMPARE(db.locks.count("lockColumn"), 1);
    QCOMPARE(db.locks.count("UNlockColumnAndSave"), 1);
    QCOMPARE(db.columnShows, 1);
    QCOMPARE(db.categorySaves, 2);
    // The busy cursor is switched on and then off exactly once, whatever the outcome.
    QCOMPARE(db.busyLog, (QList<bool>{true, false}));
    QVERIFY(!reorder.isMoveInProgress());
    QVERIFY(db.tempDirEmpty());
}

void TestCategoryReorder::dragWithoutColumnLockMovesNothing()
{
    Database db;
    db.state.currentCategory = 3;
    // With the column lock refused, nothing moves, nothing is saved and nothing is unlocked, yet
    // the busy cursor is still toggled on and off.
    db.locks.grant = false;
    CategoryReorder reorder(db.state, db.locks, db.view);
    QCOMPARE(reorder.moveCategoryBy(2, true), 0);
    QCOMPARE(db.places(), identity());
    QCOMPARE(db.categorySaves, 0);
    QCOMPARE(db.locks.count("UNlockColumnAndSave"), 0);
    QCOMPARE(db.busyLog, (QList<bool>{true, false}));
}

void TestCategoryReorder::keyboardMove_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("expectedCurrent");
    QTest::addColumn<int>("expectedWrites");
    QTest::newRow("3 down") << 3 << true << 4 << 1;
    QTest::newRow("3 up") << 3 << false << 2 << 1;
    QTest::newRow("20 down does nothing") << 20 << true << 20 << 0;
    QTest::newRow("1 up does nothing") << 1 << false << 1 << 0;
}

void TestCategoryReorder::keyboardMove()
{
    QFETCH(int, current);
    QFETCH(bool, down);
    QFETCH(int, expectedCurrent);
    QFETCH(int, expectedWrites);
    Database db;
    db.state.currentCategory = current;
    CategoryReorder reorder(db.state, db.locks, db.view);
    // Returns true only when the category moved; at the first or last place nothing is written,
    // and each move that happens means one unlock-with-save and two category saves.
    QCOMPARE(reorder.moveCategoryByKeyboard(down), expectedCurrent != current);
    QCOMPARE(db.state.currentCategory, expectedCurrent);
    QCOMPARE(db.places(), moved(current, expectedCurrent));
    QCOMPARE(db.locks.count("UNlockColumnAndSave"), expectedWrites);
    QCOMPARE(db.categorySaves, 2 * expectedWrites);
    QCOMPARE(db.host.errors, QStringList());
}

// The changes of a category that could not be saved stay with it where it
// is: the files, the column and the current category are left as they were,
// and the column lock is given back.
void TestCategoryReorder::failedSaveMovesNothing_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("drag") << false;
    QTest::newRow("keyboard") << true;
}

void TestCategoryReorder::failedSaveMovesNothing()
{
    QFETCH(bool, byKeyboard);
    Database db;
    db.state.currentCategory = 3;
    db.view.saveFails = true;
    CategoryReorder reorder(db.state, db.locks, db.view);
    if (byKeyboard)
        QVERIFY(!reorder.moveCategoryByKeyboard(true));
    else
        QCOMPARE(reorder.moveCategoryBy(2, true), 0);
    QCOMPARE(db.state.currentCategory, 3);
    QCOMPARE(db.places(), identity());
    QCOMPARE(db.columnOrder(), identity());
    // Only the first save is attempted; it fails, so the move stops before any file or column
    // entry changes.
    QCOMPARE(db.categorySaves, 1);
    QCOMPARE(db.locks.count("lockColumn"), 1);
    QCOMPARE(db.locks.count("UNlockColumnAndSave"), 1);
    QVERIFY(!reorder.isMoveInProgress());
    QVERIFY(db.tempDirEmpty());
}

void TestCategoryReorder::deleteCategory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titleText");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("expectCleared");
    QTest::addColumn<int>("expectedQuestions");
    // A blank name and empty pages need no question; a name or any page text leads to one
    // question, and the answer decides whether to clear.
    QTest::newRow("blank name, empty pages: no question") << " "
                                                          << "" << QList<bool>{} << true << 0;
    QTest::newRow("named, confirmed") << "Work"
                                      << "" << QList<bool>{true} << true << 1;
    QTest::newRow("text on a page, declined") << ""
                                              << "Plans" << QList<bool>{false} << false << 1;
}

void TestCategoryReorder::deleteCategory()
{
    QFETCH(QString, name);
    QFETCH(QString, titleText);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, expectCleared);
    QFETCH(int, expectedQuestions);
    Database db;
    db.state.currentCategory = 6;
    // The entry gets the test's name and a fixed colour, so the kept entry is known exactly and a
    // cleared one must equal a default TCategory.
    db.state.column.columnCategories[6] = {name, CATEGORYGREEN};
    CategoryLoadSaveModelView view;
    CategoryModel model;
    model.name = name;
    model.pages << CategoryPage{} << CategoryPage{};
    model.pages[1].titleText = titleText;
    // The view starts with two pages; clearing leaves it with a single page.
    view.showCategory(model);
    db.host.answers = answers;
    int columnShows = 0;

    // The callback counts how often the column would be shown.
    QCOMPARE(fh::deleteCategory(db.state, view, db.locks, [&] { ++columnShows; }), expectCleared);

    QCOMPARE(db.host.questions.size(), expectedQuestions);
    if (expectedQuestions)
        QCOMPARE(db.host.questions.first(), categoryReorderTexts::deleteQuestion(name));
    const TCategory expected = expectCleared ? TCategory{} : TCategory{name, CATEGORYGREEN};
    QCOMPARE(db.state.column.columnCategories[6], expected);
    QCOMPARE(view.pageCount(), expectCleared ? 1 : 2);
    QCOMPARE(db.locks.count("UNlockColumnAndSave"), expectCleared ? 1 : 0);
    // Declining releases the lock with the other unlock and saves nothing.
    QCOMPARE(db.locks.count("UNlockColumnKeineAenderung"), expectCleared ? 0 : 1);
    QCOMPARE(columnShows, expectCleared ? 1 : 0);
    // The file itself waits for the next save.
    QCOMPARE(readAll(db.file(6)), contentOf(6));
}

QTEST_GUILESS_MAIN(TestCategoryReorder)
#include "tst_categoryreorder.moc"
