// The start-up removes what saves ended by a kill left behind: this program's
// temporary files in the temp folder and its backups in the database folder,
// once they are old enough that no other instance can still be using them,
// and a backup only when its category file has replaced it. Notes that no
// category file holds are never removed: the start offers them back, and a
// sync tool's conflict copies are named.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include "ProgramRun.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/DurableFile.h"
#include "storage/FileHelpers.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"

using namespace fh;

namespace {

// Braces and upper case. The lower-case row shows that the start leaves alone a name whose GUID is
// in lower case.
QString guid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// Builds prefix_{GUID}.tmp. The default prefix gives the name the start sweeps. The other prefixes
// used in the rows give names it must leave alone.
QString temporaryName(const QString &prefix = QStringLiteral("FolioharbourTempFile"))
{
    return prefix + u'_' + guid() + QStringLiteral(".tmp");
}

// Builds complete category bytes: one ONE_FIELD page whose single field holds the text as RTF. Two
// calls with the same name and different texts give the older and newer versions that the rows
// compare.
QByteArray category(const QString &name, const QString &text)
{
    CategoryModel model;
    model.name = name;
    CategoryPage page;
    page.design = QStringLiteral("ONE_FIELD");
    CategoryField field;
    // The text is turned into bytes with encodeWindows1254 before it is placed in the RTF.
    field.setRtf("{\\rtf1 " + encodeWindows1254(text) + "\\par\r\n}\r\n");
    page.fields << field;
    model.pages << page;
    return writeCategoryContent(model);
}

// The bytes of an empty column file as the program writes one.
QByteArray columnFile()
{
    TColumn column;
    setEmptyColumn(column);
    return encodeFileText(
        joinFileLines(columnFileLines(column, QString::fromLatin1(kVersionText))));
}

// Ages count from one moment, so that files of the same age have the same time.
bool writeAged(const QString &path, const QByteArray &bytes, int minutes, const QDateTime &now)
{
    // Returns false on the first step that fails. Flushing before setFileTime means no buffered
    // data is written after the time is set, which would move the time back to now. Example:
    // minutes 11 gives now minus 660 seconds; minutes -5 gives a time 5 minutes in the future.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(now.addSecs(-60 * minutes), QFileDevice::FileModificationTime);
}

} // namespace

// All rows share one m_root and one database. Each row writes category 3 and its own file, runs a
// start, and removes what it added, so later rows start from the same state.
class TestStaleFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // The trailing slash lets file names be appended directly.
    QString temp() const { return m_root.filePath(QStringLiteral("tmp/")); }
    QString database() const
    {
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // A first run prepares the home, so every later run finds the files a first start writes
        // and is a normal start.
        test::ProgramRun first(test::programFolders(m_root));
        QVERIFY(first.start());
    }

    void leftoversAreRemovedAtStart_data()
    {
        QTest::addColumn<bool>("inDatabase");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("minutes");
        // Category 3 of the database as the start finds it, and its age.
        QTest::addColumn<QByteArray>("category3");
        QTest::addColumn<int>("category3Minutes");
        // removed: the file is gone. offered: one question is asked and the content ends up in the
        // rescue folder. stays: the file is left where it was.
        QTest::addColumn<QString>("outcome");

        const QString shop = QStringLiteral("Alışveriş");
        const QByteArray older = category(shop, QStringLiteral("eski liste"));
        const QByteArray newer = category(shop, QStringLiteral("yeni liste"));

        QTest::newRow("temp: empty, 11 minutes")
            << false << temporaryName() << QByteArray() << 11 << newer << 1 << "removed";
        QTest::newRow("temp: a whole category text")
            << false << temporaryName() << newer << 11 << newer << 1 << "removed";
        // Identical temp content is removed when category 3 already holds it. It is offered when
        // category 3 holds an older text that is also older by age.
        QTest::newRow("temp: a whole, newer text its category file lacks")
            << false << temporaryName() << newer << 11 << older << 30 << "offered";
        // Only the first 30 bytes of a category text: an unfinished write, which is removed.
        QTest::newRow("temp: the start of a category text")
            << false << temporaryName() << newer.left(30) << 11 << newer << 1 << "removed";
        QTest::newRow("temp: access test file")
            << false << temporaryName() << QByteArray(kAccessTestLine) + "\r\n"
            << 60 << newer << 1 << "removed";
        QTest::newRow("temp: 9 minutes, maybe still in use")
            << false << temporaryName() << newer << 9 << newer << 1 << "stays";
        // A modification time 5 minutes ahead of now is not treated as old enough.
        QTest::newRow("temp: modified in the future")
            << false << temporaryName() << newer << -5 << newer << 1 << "stays";
        QTest::newRow("temp: a column file moved aside")
            << false << temporaryName() << columnFile() << 60 << newer << 1 << "stays";
        QTest::newRow("temp: text of unknown kind")
            << false << temporaryName() << QByteArray("kendi notum\r\n") << 60 << newer << 1
            << "stays";
        // A category text under a different prefix stays, however old it is.
        QTest::newRow("temp: a repaired file moved aside")
            << false << temporaryName(QStringLiteral("Category")) << older << 60 << newer << 1
            << "stays";
        QTest::newRow("temp: a category on its way to another place")
            << false << temporaryName(QStringLiteral("FolioharbourRenameFile")) << older << 60
            << newer << 1 << "stays";
        QTest::newRow("temp: lower-case GUID, not our name")
            << false << temporaryName().toLower() << QByteArray() << 60 << newer << 1 << "stays";
        QTest::newRow("temp: other name")
            << false << QStringLiteral("notlar.tmp") << QByteArray() << 60 << newer << 1 << "stays";

        // Database backups are removed once the category file is at least as new as the backup: 20
        // or 30 minutes against a 30-minute backup.
        QTest::newRow("database: backup replaced by its category file")
            << true << temporaryName() << older << 30 << newer << 20 << "removed";
        QTest::newRow("database: backup of the same age as its category file")
            << true << temporaryName() << older << 30 << newer << 30 << "removed";
        QTest::newRow("database: backup, 9 minutes")
            << true << temporaryName() << older << 9 << newer << 1 << "stays";
        // The backup is newer than its category file, so it holds notes the file lacks.
        QTest::newRow("database: backup newer than its category file")
            << true << temporaryName() << newer << 20 << older << 30 << "offered";
        // Alters one field tag so category 3 no longer reads as whole. The backup is then offered,
        // not removed.
        QTest::newRow("database: backup whose category file is damaged")
            << true << temporaryName() << older << 30
            << QByteArray(newer).replace("<Field id = \"1\" >", "<Field id = \"1\" X") << 20
            << "offered";
        QTest::newRow("database: backup whose category file was emptied")
            << true << temporaryName() << older << 30 << newCategoryFileContent() << 20
            << "offered";
        // A category name that differs from the one category 3 holds.
        QTest::newRow("database: backup of a category no file holds")
            << true << temporaryName() << category(QStringLiteral("Başka"), QStringLiteral("x"))
            << 30 << newer << 20 << "offered";
        QTest::newRow("database: backup of an empty category")
            << true << temporaryName() << emptyCategoryFileContent() << 30 << newer << 20
            << "removed";
        // Half a category text in the database folder is removed, unlike in the temp folder where
        // only a short start was tested.
        QTest::newRow("database: unfinished new category text")
            << true << temporaryName() << newer.left(newer.size() / 2) << 30 << newer << 20
            << "removed";
        QTest::newRow("database: empty")
            << true << temporaryName() << QByteArray() << 30 << newer << 20 << "removed";
        QTest::newRow("database: access test file")
            << true << temporaryName() << QByteArray(kAccessTestLine) + "\r\n"
            << 30 << newer << 20 << "removed";
        QTest::newRow("database: a column file moved aside")
            << true << temporaryName() << columnFile() << 30 << newer << 20 << "stays";
    }

    void leftoversAreRemovedAtStart()
    {
        QFETCH(bool, inDatabase);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, minutes);
        QFETCH(QByteArray, category3);
        QFETCH(int, category3Minutes);
        QFETCH(QString, outcome);
        const bool removed = outcome == QLatin1String("removed");
        const bool offered = outcome == QLatin1String("offered");
        const QString path = (inDatabase ? database() : temp()) + name;
        const QString category3File = database() + getCategoryFileName(3);
        // One moment for both files, so equal minutes give equal times, as the same-age row needs.
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(writeAged(category3File, category3, category3Minutes, now));
        QVERIFY(writeAged(path, content, minutes, now));
        // The database listing is taken before the run, so it includes the row's own file when
        // that file lies in the database folder.
        QStringList before = QDir(database()).entryList(QDir::Files);
        before.sort();

        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());

        // Offered and not restored: kept where no sweep looks, not asked again.
        QCOMPARE(QFile::exists(path), !removed && !offered);
        // Only offered rows ask, and each asks exactly once. For offered rows the question names
        // the file's path.
        QCOMPARE(run.host.questions.size(), offered ? 1 : 0);
        if (offered) {
            QVERIFY(run.host.questions.value(0).contains(path));
            // The offered content is kept byte for byte under a name ending in saklandı.fhc. The
            // test deletes it so the next offered row counts one file again.
            const QDir rescue(database() + QStringLiteral("Kurtarılan notlar"));
            const QStringList kept = rescue.entryList({QStringLiteral("* saklandı.fhc")});
            QCOMPARE(kept.size(), 1);
            QFile keptFile(rescue.filePath(kept.value(0)));
            QVERIFY(keptFile.open(QIODevice::ReadOnly));
            QCOMPARE(keptFile.readAll(), content);
            QVERIFY(keptFile.remove());
            QCOMPARE(run.host.infos.size(), 1);
            run.host.questions.clear();
            run.host.infos.clear();
        }
        // Nothing else in the database folder was touched.
        QStringList after = QDir(database()).entryList(QDir::Files);
        // Adds back the name of a database file that was removed or moved. The comparison then
        // shows that nothing else in the folder changed.
        if (inDatabase && (removed || offered))
            after << name;
        after.sort();
        QCOMPARE(after, before);
        QFile file(category3File);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Category 3 must be untouched byte for byte, whatever happened to the leftover.
        QCOMPARE(file.readAll(), category3);
        QVERIFY(run.host.errors.isEmpty());
        QVERIFY(run.host.questions.isEmpty());
        // Removes the files of stays rows so they do not reach later rows.
        QFile::remove(path);
    }

    // A rescue file (from a failed exit, or a save cut short) at the next
    // start: restored as its category with the old file kept beside it,
    // shown, or kept; never removed otherwise.
    void rescuedNotesAreOfferedBack_data()
    {
        QTest::addColumn<bool>("unfinishedSave");
        // The answers the host gives in order. As the checks use them, 0 restores, 1 shows the
        // file in the file manager, and 2 keeps it.
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("rescue folder: restored") << false << QList<int>{0} << false << "restored";
        QTest::newRow("rescue folder: shown, then kept")
            << false << QList<int>{1, 2} << false << "kept";
        // Category 3 is made read-only. Restoring it fails with exactly one error, and the rescue
        // file stays.
        QTest::newRow("rescue folder: another copy holds the category")
            << false << QList<int>{0} << true << "stays";
        QTest::newRow("save cut short: restored") << true << QList<int>{0} << false << "restored";
        QTest::newRow("save cut short: kept") << true << QList<int>{2} << false << "kept";
    }

    void rescuedNotesAreOfferedBack()
    {
        QFETCH(bool, unfinishedSave);
        QFETCH(QList<int>, choices);
        QFETCH(bool, locked);
        QFETCH(QString, outcome);
        const QString shop = QStringLiteral("Alışveriş");
        const QByteArray older = category(shop, QStringLiteral("eski liste"));
        const QByteArray rescued = category(shop, QStringLiteral("kurtarılan liste"));
        const QString category3File = database() + getCategoryFileName(3);
        const QDateTime now = QDateTime::currentDateTime();
        // Category 3 is 30 minutes old and the rescued file 20 minutes, so the rescued text is the
        // newer one.
        QVERIFY(writeAged(category3File, older, 30, now));
        const QString rescueFolder = database() + QStringLiteral("Kurtarılan notlar/");
        QVERIFY(QDir().mkpath(rescueFolder));
        // Either a temp leftover with the program's own name, or a file already in the rescue
        // folder named after category 3.
        const QString path =
            unfinishedSave ? temp() + temporaryName()
                           : rescueFolder + QStringLiteral("01-03-Category 20261213-120000.fhc");
        QVERIFY(writeAged(path, rescued, 20, now));
        if (locked)
            QVERIFY(setReadOnly(category3File, true));

        {
            test::ProgramRun run(test::programFolders(m_root));
            run.host.choices = choices;
            QVERIFY(run.start());
            // One question per answer, so showing the file leads to a second question.
            QCOMPARE(run.host.questions.size(), choices.size());
            QVERIFY(run.host.questions.value(0).contains(path));
            QCOMPARE(run.host.shownInFileManager,
                     choices.contains(1) ? QStringList{path} : QStringList());
            QFile file(category3File);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), outcome == QLatin1String("restored") ? rescued : older);
            QCOMPARE(QFile::exists(path), outcome == QLatin1String("stays"));
            // A restore keeps the replaced text beside it in exactly one file matching
            // 01-03-Category_onceki_*.fhc.
            if (outcome == QLatin1String("restored")) {
                const QStringList previous =
                    QDir(database()).entryList({QStringLiteral("01-03-Category_onceki_*.fhc")});
                QCOMPARE(previous.size(), 1);
                QFile copy(database() + previous.value(0));
                QVERIFY(copy.open(QIODevice::ReadOnly));
                QCOMPARE(copy.readAll(), older);
                QVERIFY(copy.remove());
            }
            const QStringList kept =
                QDir(rescueFolder).entryList({QStringLiteral("* saklandı.fhc")});
            QCOMPARE(kept.size(), outcome == QLatin1String("kept") ? 1 : 0);
            for (const QString &name : kept)
                QVERIFY(QFile::remove(rescueFolder + name));
            QCOMPARE(run.host.errors.size(), outcome == QLatin1String("stays") ? 1 : 0);
            run.host.errors.clear();
        }
        // The read-only flag is lifted first, so the second start can use category 3 again.
        if (locked)
            QVERIFY(setReadOnly(category3File, false));
        // What stays is offered again at the next start.
        test::ProgramRun again(test::programFolders(m_root));
        QVERIFY(again.start());
        QCOMPARE(again.host.questions.size(), outcome == QLatin1String("stays") ? 1 : 0);
        QFile::remove(path);
        // Removes the rescue folder so each row starts without one.
        QDir(rescueFolder).removeRecursively();
        again.host.infos.clear();
    }

    // A folder kept in step by a sync tool: its conflict copies are named at
    // start and left as they are.
    void syncConflictCopiesAreNamedAtStart_data()
    {
        QTest::addColumn<QString>("name");
        // named: the start reports the file in exactly one error that contains its name.
        QTest::addColumn<bool>("named");
        QTest::newRow("Dropbox") << "01-03-Category (Ali's conflicted copy 2026-12-13).fhc" << true;
        QTest::newRow("Nextcloud")
            << "01-03-Category (conflicted copy 2026-12-13 101010).fhc" << true;
        QTest::newRow("Syncthing")
            << "01-03-Category.sync-conflict-20261213-101010-ABCDEFG.fhc" << true;
        QTest::newRow("Google Drive") << "02-20-Category (1).fhc" << true;
        QTest::newRow("OneDrive, column") << "Column1-LAPTOP.xml" << true;
        // A damaged-file copy, a lock file and an unrelated name must not be reported.
        QTest::newRow("a damaged file kept by this program")
            << "01-03-Category_hasarli_2026-12-13_10-00-00.fhc" << false;
        QTest::newRow("a lock file") << "01-03-Category.fhc.lock" << false;
        QTest::newRow("another program's file") << "Notlar (1).txt" << false;
    }

    void syncConflictCopiesAreNamedAtStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, named);
        const QString path = database() + name;
        const QByteArray content = category(QStringLiteral("Alışveriş"), QStringLiteral("liste"));
        // The file is only 5 minutes old, which shows the report does not depend on age.
        QVERIFY(writeAged(path, content, 5, QDateTime::currentDateTime()));

        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());

        QCOMPARE(run.host.errors.size(), named ? 1 : 0);
        if (named)
            QVERIFY(run.host.errors.value(0).contains(name));
        // The file must be left with its content intact. The test then deletes it itself.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QVERIFY(file.remove());
        run.host.errors.clear();
    }
};

QTEST_MAIN(TestStaleFiles)
#include "tst_stalefiles.moc"
