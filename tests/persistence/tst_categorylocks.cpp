/*
 * Tests CategoryLocks with two LockingInstances, A and B, on one temporary database, each pairing
 * a category store with a FakeColumn that only snapshots and counts the column file. init creates
 * the data files through A's first load, opens the same category in B, and zeroes the view
 * counters so that each test counts only its own actions. The tests take locks in one instance and
 * check what the other sees: the read-only attribute, the lock file's holder, the question put to
 * the scripted host with its OK or Ignore answer, and the changed flags. Other tests cover
 * reloading after another instance's save even when the file time is unchanged, column lock and
 * unlock diagnostics, and the rollback of a combined column and category lock.
 */
#include "tst_categoryloadsave_fixture.h"

#include "persistence/CategoryLocks.h"
#include "persistence/CategoryLocksColumn.h"
#include "persistence/PersistenceTexts.h"
#include "storage/DurableFile.h"
#include "storage/FileSnapshot.h"
#include "storage/LockFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace fh;
using namespace fh::test;
namespace texts = fh::persistenceTexts;

namespace {

// The file is opened ReadWrite so that its modification time can be set; the time is taken as
// milliseconds in UTC.
bool setModificationTime(const QString &fileName, qint64 msecs)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC),
                            QFileDevice::FileModificationTime);
}

// Another copy's save that the file's time does not show.
void rewriteKeepingTime(const QString &fileName, const QByteArray &bytes)
{
    // The age taken before the write is put back afterwards, so only the content differs; the last
    // check confirms the file system kept that time. A failed QVERIFY returns early from here.
    const qint64 before = getFileAge(fileName);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(setModificationTime(fileName, before));
    QCOMPARE(getFileAge(fileName), before);
}

// The column file as the locks see it; reading and saving are only counted.
class FakeColumn : public CategoryLocksColumn
{
public:
    // Loading once on construction makes the snapshot match the file from the start, so loads
    // begins at 1.
    explicit FakeColumn(const QString &file) : m_file(file) { loadColumn1(); }
    QString columnFile() const override { return m_file; }
    // Compares the snapshot from the last load with the file as it is now.
    bool isColumnFileAsKnown() const override { return known.matches(m_file); }
    void loadColumn1() override
    {
        ++loads;
        known = FileSnapshot::of(m_file);
    }
    void showColumn() override { ++shows; }
    void saveColumnIfChanged() override { ++saves; }

    FileSnapshot known;
    int loads = 0;
    int shows = 0;
    int saves = 0;

private:
    QString m_file;
};

// An instance with its locks.
struct LockingInstance : Instance
{
    // database ends in a slash, so the column file sits in the database folder.
    LockingInstance(const QString &database, const QString &temp)
        : Instance(database, temp), column(database + QStringLiteral("Column1.xml"))
    {
    }
    FakeColumn column;
    // Built after the inherited store and the column member, so both exist when the locks take
    // them.
    CategoryLocks locks{store, column};
};

} // namespace

class TestCategoryLocks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstChangeLocksAndOtherIsRefused_data();
    void firstChangeLocksAndOtherIsRefused();
    void otherInstanceSavedReloadsBeforeLocking_data();
    void otherInstanceSavedReloadsBeforeLocking();
    void lockHolderFindsNewerFile();
    void reloadCategoryIfChanged();
    void columnLockAndRelease();
    void columnLockedElsewhere_data();
    void columnLockedElsewhere();
    void columnChangedElsewhere();
    void unlockColumnWithoutLock_data();
    void unlockColumnWithoutLock();
    void columnAndCategoryLockRollsBack();

private:
    std::unique_ptr<TempDatabase> m_dirs;
    std::unique_ptr<LockingInstance> a;
    std::unique_ptr<LockingInstance> b;
};

void TestCategoryLocks::init()
{
    m_dirs = std::make_unique<TempDatabase>();
    QVERIFY(m_dirs->valid);
    // Both instances show category 1, created empty by the first load.
    a = std::make_unique<LockingInstance>(m_dirs->database, m_dirs->temp);
    // A's first load creates the data files, Column1.xml among them.
    QVERIFY(a->store.LoadCategory());
    // A's column snapshot was taken before the load created the file, so it is refreshed here; B
    // is built later and its snapshot already sees the file.
    a->column.loadColumn1();
    b = std::make_unique<LockingInstance>(m_dirs->database, m_dirs->temp);
    QVERIFY(b->store.LoadCategory());
    // Reset so each test counts only what it triggers.
    a->view.shows = b->view.shows = 0;
    a->view.clears = b->view.clears = 0;
    a->view.captions = b->view.captions = 0;
}

void TestCategoryLocks::cleanup()
{
    // Instances go before the folders they use; TempDatabase then clears read-only bits so the
    // folder can be removed.
    b.reset();
    a.reset();
    m_dirs.reset();
}

void TestCategoryLocks::firstChangeLocksAndOtherIsRefused_data()
{
    // outside: the attribute is set directly with no lock file; ignore: B's answer to the
    // question.
    QTest::addColumn<bool>("outside");
    QTest::addColumn<bool>("ignore");
    QTest::newRow("other instance, OK leaves the lock") << false << false;
    QTest::newRow("other instance, Ignore removes it") << false << true;
    QTest::newRow("made read-only outside the program, OK") << true << false;
    QTest::newRow("made read-only outside the program, Ignore") << true << true;
}

void TestCategoryLocks::firstChangeLocksAndOtherIsRefused()
{
    QFETCH(bool, outside);
    QFETCH(bool, ignore);

    if (outside) {
        // Only the attribute is set, so there is no holder to name.
        QVERIFY(setReadOnly(a->categoryFile(), true));
    } else {
        // The lock sets the attribute, marks the category changed and refreshes the caption once.
        QVERIFY(a->locks.lockActualCategory());
        QVERIFY(isReadOnly(a->categoryFile()));
        QVERIFY(a->state.categoryChanged);
        QCOMPARE(a->view.captions, 1);
    }

    // Another instance names itself in its lock file; a file made read-only
    // outside says nothing more.
    const std::optional<LockOwner> holder = LockFile::holder(a->categoryFile());
    QCOMPARE(holder.has_value(), !outside);
    // The queued answer B gives when asked.
    b->host.answers = {ignore};
    QVERIFY(!b->locks.lockActualCategory());
    QCOMPARE(b->host.questions, QStringList{outside ? texts::categoryWriteProtected()
                                                    : texts::categoryHeldBy(*holder)});
    // One clear since init reset the counter: B reloads before asking.
    QCOMPARE(b->view.clears, 1); // reloaded before the box
    QVERIFY(!b->state.categoryChanged);
    // Ignore clears the attribute; OK leaves it in place.
    QCOMPARE(isReadOnly(a->categoryFile()), !ignore);

    // After Ignore the next change takes the lock.
    if (ignore)
        QVERIFY(b->locks.lockActualCategory());
}

void TestCategoryLocks::otherInstanceSavedReloadsBeforeLocking_data()
{
    QTest::addColumn<bool>("oldTimeShown");
    QTest::newRow("new time") << false;
    // A share's client may show the time it cached; the bytes tell.
    QTest::newRow("old time shown") << true;
}

void TestCategoryLocks::otherInstanceSavedReloadsBeforeLocking()
{
    QFETCH(bool, oldTimeShown);
    // The time B recorded when it loaded in init.
    const qint64 timeSeenByB = b->store.categoryTimeStamp();
    QVERIFY(a->locks.lockActualCategory());
    // Three pages with distinct text, so B's reload is visible in the comparison below.
    a->view.model() = sampleCategory(QStringLiteral("from A"), 3);
    QVERIFY(a->store.SaveCategory());
    // The save releases A's lock.
    QVERIFY(!isReadOnly(a->categoryFile()));
    if (oldTimeShown)
        QVERIFY(setModificationTime(a->categoryFile(), timeSeenByB));

    // B still gets the lock, after reloading A's content first.
    QVERIFY(b->locks.lockActualCategory());

    QCOMPARE(b->view.model().pages, a->view.model().pages);
    QCOMPARE(b->view.beeps, 1);
    QVERIFY(b->host.errors.isEmpty());
    QVERIFY(b->state.categoryChanged);
    QVERIFY(isReadOnly(b->categoryFile()));
    // B's stored timestamp now matches the file.
    QCOMPARE(b->store.categoryTimeStamp(), getFileAge(b->categoryFile()));
}

void TestCategoryLocks::lockHolderFindsNewerFile()
{
    QVERIFY(a->locks.lockActualCategory());
    // B answers Ignore: its first attempt is refused but clears A's lock, so the second succeeds.
    b->host.answers = {true};
    QVERIFY(!b->locks.lockActualCategory());
    QVERIFY(b->locks.lockActualCategory());
    b->view.model() = sampleCategory(QStringLiteral("from B"), 2);
    // B saves while A still counts itself as the holder.
    QVERIFY(b->store.SaveCategory());

    // A takes the lock again, reports the newer file, reloads B's content and beeps.
    QVERIFY(a->locks.lockActualCategory());

    QCOMPARE(a->host.errors, QStringList{texts::categoryTimestampAndChanged()});
    QCOMPARE(a->view.model().pages, b->view.model().pages);
    QCOMPARE(a->view.beeps, 1);
    QVERIFY(a->state.categoryChanged);
    QVERIFY(isReadOnly(a->categoryFile()));
}

void TestCategoryLocks::reloadCategoryIfChanged()
{
    // Nothing changed since the load, so nothing is cleared.
    b->locks.reloadCategoryIfChanged();
    QCOMPARE(b->view.clears, 0);
    const int pagesBefore = b->view.pageCount();

    QVERIFY(a->locks.lockActualCategory());
    a->view.model() = sampleCategory(QStringLiteral("restored"), 3);
    QVERIFY(a->store.SaveCategory());
    b->locks.reloadCategoryIfChanged();

    // The empty category created by the first load has one page.
    QCOMPARE(pagesBefore, 1);
    QCOMPARE(b->view.pageCount(), 3);
    // After the reload the stored timestamp matches the file again.
    QVERIFY(!b->locks.AktuelleKategorieZeitstempelGeändert());
}

void TestCategoryLocks::columnLockAndRelease()
{
    QVERIFY(a->locks.lockColumn());
    QVERIFY(a->locks.AktuelleReiheSchreibgeschützt());
    QVERIFY(a->state.columnChanged);
    QVERIFY(a->host.errors.isEmpty());

    // Taking it again while holding it is a diagnostic, not a refusal.
    QVERIFY(a->locks.lockColumn());
    QCOMPARE(a->host.errors, QStringList{texts::columnAlreadyWriteProtected()});

    // Unlocking with save calls saveColumnIfChanged exactly once.
    a->locks.UNlockColumnAndSave();
    QVERIFY(!a->locks.AktuelleReiheSchreibgeschützt());
    QCOMPARE(a->column.saves, 1);
}

void TestCategoryLocks::columnLockedElsewhere_data()
{
    QTest::addColumn<bool>("ignore");
    QTest::newRow("OK") << false;
    QTest::newRow("Ignore") << true;
}

void TestCategoryLocks::columnLockedElsewhere()
{
    QFETCH(bool, ignore);
    QVERIFY(b->locks.lockColumn());
    a->host.answers = {ignore};
    // A and B share the database, so the lock file B wrote is found through A's column path.
    const std::optional<LockOwner> holder = LockFile::holder(a->column.columnFile());
    QVERIFY(holder);

    QVERIFY(!a->locks.lockColumn());

    QCOMPARE(a->host.questions, QStringList{texts::columnHeldBy(*holder)});
    QVERIFY(!a->state.columnChanged);
    // OK leaves B's attribute in place; Ignore removes it.
    QCOMPARE(a->locks.AktuelleReiheSchreibgeschützt(), !ignore);
}

void TestCategoryLocks::columnChangedElsewhere()
{
    // A already counts as holding the column; because the rewrite keeps the time, only the
    // snapshot comparison can notice the change.
    a->state.columnChanged = true;
    rewriteKeepingTime(a->column.columnFile(), "changed elsewhere");
    QVERIFY(setReadOnly(a->column.columnFile(), true));
    const int loadsBefore = a->column.loads;

    QVERIFY(a->locks.lockColumn());

    QCOMPARE(a->host.errors.value(0), texts::columnTimestampAndChanged());
    // After the error the column is reloaded and shown once each.
    QCOMPARE(a->column.loads, loadsBefore + 1);
    QCOMPARE(a->column.shows, 1);
    QCOMPARE(a->view.beeps, 1);
}

void TestCategoryLocks::unlockColumnWithoutLock_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("UNlockColumnAndSave") << true;
    QTest::newRow("UNlockColumnKeineÄnderung") << false;
}

void TestCategoryLocks::unlockColumnWithoutLock()
{
    QFETCH(bool, save);
    QVERIFY(a->locks.lockColumn());
    // Someone removed the attribute from outside.
    QVERIFY(setReadOnly(a->column.columnFile(), false));

    if (save)
        a->locks.UNlockColumnAndSave();
    else
        a->locks.UNlockColumnKeineÄnderung();

    QCOMPARE(a->host.errors, QStringList{save ? texts::columnUnlockNoLock()
                                              : texts::unchangedColumnUnlockNoLock()});
    // Neither unlock path saves, and the changed flag stays set.
    QCOMPARE(a->column.saves, 0);
    QVERIFY(a->state.columnChanged);
}

void TestCategoryLocks::columnAndCategoryLockRollsBack()
{
    QVERIFY(b->locks.lockActualCategory());
    const std::optional<LockOwner> holder = LockFile::holder(a->categoryFile());
    QVERIFY(holder);

    // B holds the category, so A's combined lock fails.
    QVERIFY(!a->locks.lockColumnAndCategory());

    // Nothing from the failed attempt remains: no column attribute and neither changed flag.
    QVERIFY(!a->locks.AktuelleReiheSchreibgeschützt());
    QVERIFY(!a->state.columnChanged);
    QVERIFY(!a->state.categoryChanged);
    // Only the category question is asked.
    QCOMPARE(a->host.questions, QStringList{texts::categoryHeldBy(*holder)});

    // B already holds the category, so its combined lock succeeds and sets both flags.
    QVERIFY(b->locks.lockColumnAndCategory());
    QVERIFY(b->state.columnChanged);
    QVERIFY(b->state.categoryChanged);
}

QTEST_GUILESS_MAIN(TestCategoryLocks)
#include "tst_categorylocks.moc"
