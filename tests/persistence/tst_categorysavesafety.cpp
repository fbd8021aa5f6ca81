// A save never spreads damage and never loses the notes it was given: a
// category file with damaged lines is shown as far as it reads with certainty
// and kept as it was; a temp directory that cannot take the new file leaves
// it beside the category file; a file that another instance saved meanwhile
// is not replaced without asking.
#include "tst_categoryloadsave_fixture.h"

#include "common/FailingFileOperations.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/PersistenceTexts.h"
#include "storage/DurableFile.h"
#include "storage/TaggedFileTexts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace fh;
using namespace fh::test;
namespace texts = fh::persistenceTexts;

namespace {

// Three pages of three fields; every field's text names its page and field.
CategoryModel namedFields()
{
    CategoryModel model;
    for (int p = 1; p <= 3; ++p) {
        CategoryPage page;
        page.caption = QStringLiteral("Sayfa %1").arg(p);
        page.design = QStringLiteral("THREE_FIELDS_SIDE_BY_SIDE");
        for (int k = 1; k <= 3; ++k) {
            CategoryField field;
            field.setRtf("{\\rtf1\\ansi\\deff0\r\n\\pard sayfa " + QByteArray::number(p) +
                         " alan " + QByteArray::number(k) + "\\par\r\n}\r\n");
            page.fields << field;
        }
        model.pages << page;
    }
    return model;
}

// Replaces only the first occurrence of from, so one tag in written content can be damaged while
// the rest stays intact.
QByteArray withFirst(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    return bytes.replace(bytes.indexOf(from), from.size(), to);
}

// The files of a directory that are not data files.
QStringList extraFilesIn(const QString &directory)
{
    QStringList files = filesIn(directory);
    for (const QString &name : dataFileNames())
        files.removeAll(name);
    return files;
}

// Opens the file for writing only to set its modification time; returns false if either step
// fails.
bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Every field text of the category at most once.
bool noTextTwice(const CategoryModel &category)
{
    QSet<QByteArray> seen;
    for (const CategoryPage &page : category.pages) {
        for (const CategoryField &field : page.fields) {
            // Blank fields are skipped, so several empty fields do not count as repeated text.
            if (field.empty)
                continue;
            if (seen.contains(field.rtf))
                return false;
            seen.insert(field.rtf);
        }
    }
    return true;
}

} // namespace

class TestCategorySaveSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void damagedCategoryIsShownAsFarAsItReads_data();
    void damagedCategoryIsShownAsFarAsItReads();
    void damagedFileThatCannotBeCopiedIsRepaired();
    void unusableTempDirectorySavesBesideTheCategoryFile_data();
    void unusableTempDirectorySavesBesideTheCategoryFile();
    void fileSavedByAnotherInstanceMeanwhile_data();
    void fileSavedByAnotherInstanceMeanwhile();

private:
    std::unique_ptr<TempDatabase> m_dirs;
    QString m_database;
    QString m_temp;
    test::FailingFileOperations m_files;
};

void TestCategorySaveSafety::init()
{
    // Each test starts with no scripted faults and a fresh TempDatabase.
    m_files.reset();
    m_dirs = std::make_unique<TempDatabase>();
    QVERIFY(m_dirs->valid);
    m_database = m_dirs->database;
    m_temp = m_dirs->temp;
}

void TestCategorySaveSafety::cleanup()
{
    m_files.reset();
    m_dirs.reset();
}

void TestCategorySaveSafety::damagedCategoryIsShownAsFarAsItReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("fieldsPerPage");

    // Each row damages the written namedFields content. fieldsPerPage is how many fields per page
    // must still be shown: a broken tag or a missing closing tag still yields 3, 3, 3.
    const QByteArray whole = writeCategoryContent(namedFields());
    QTest::newRow("Field id 3 of page 1 ends in X")
        << withFirst(whole, "<Field id = \"3\" >", "<Field id = \"3\" X") << QList<int>{3, 3, 3};
    QTest::newRow("Page id 3 ends in X")
        << withFirst(whole, "<Page id = \"3\" >", "<Page id = \"3\" X") << QList<int>{3, 3, 3};
    QTest::newRow("</FieldContent> of page 2 field 1 missing")
        << withFirst(whole, "sayfa 2 alan 1\\par\r\n}\r\n                </FieldContent>\r\n",
                     "sayfa 2 alan 1\\par\r\n}\r\n")
        << QList<int>{3, 3, 3};
    // Overwrites 300 bytes starting at the text of page 2, field 2, with characters picked by a
    // fixed formula, so the row is the same on every run; page 2 is then expected to show only 2
    // fields.
    QByteArray randomBytes = whole;
    const qsizetype at = randomBytes.indexOf("sayfa 2 alan 2");
    for (int i = 0; i < 300; ++i)
        randomBytes[at + i] = "x\r\n\" <>"[(i * 7919) % 7];
    QTest::newRow("random bytes past the end of a field's text")
        << randomBytes << QList<int>{3, 2, 3};
}

void TestCategorySaveSafety::damagedCategoryIsShownAsFarAsItReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, fieldsPerPage);
    Instance a(m_database, m_temp);
    // The damaged bytes go straight into the category file, so the load is the first thing to meet
    // them.
    QVERIFY(writeBytes(a.categoryFile(), bytes));

    QVERIFY(a.store.LoadCategory());

    // Told once, with the place of the untouched copy.
    const QStringList copies = extraFilesIn(m_database);
    // Exactly one extra file appears beside the data files: the untouched copy, named after the
    // category file with a marker and ending in .fhc, holding the damaged bytes verbatim.
    QCOMPARE(copies.size(), 1);
    QVERIFY2(copies[0].startsWith(QStringLiteral("01-01-Category_hasarli_")),
             qPrintable(copies[0]));
    QVERIFY(copies[0].endsWith(QStringLiteral(".fhc")));
    QCOMPARE(readAll(m_database + copies[0]), bytes);
    // One error and one info naming the copy; no question, no emergency exit, no unsaved change,
    // and the category file itself left unchanged.
    QCOMPARE(a.host.errors, QStringList{damagedFileErrorText(a.categoryFile())});
    QCOMPARE(a.host.infos, QStringList{texts::damagedCategoryKept(
                               QStringLiteral("01-01-Category.fhc"), copies[0], m_database)});
    QVERIFY(a.host.questions.isEmpty());
    QCOMPARE(a.host.emergencyExits, 0);
    QVERIFY(!a.state.categoryChanged);
    QCOMPARE(readAll(a.categoryFile()), bytes);

    const CategoryModel whole = namedFields();
    QList<int> shown;
    for (const CategoryPage &page : a.view.model().pages)
        shown << int(page.fields.size());
    QCOMPARE(shown, fieldsPerPage);
    // Every text is its own field's: whole, or what could be read of it after
    // damage, never any part of another field's.
    for (int p = 0; p < a.view.model().pages.size(); ++p) {
        const CategoryPage &page = a.view.model().pages[p];
        for (int k = 0; k < page.fields.size(); ++k) {
            const QByteArray &rtf = page.fields[k].rtf;
            if (rtf == whole.pages[p].fields[k].rtf)
                continue;
            const QByteArray own =
                "sayfa " + QByteArray::number(p + 1) + " alan " + QByteArray::number(k + 1);
            // A field that differs from its original may only contain its own "sayfa p alan k"
            // label, never another field's, so every "sayfa " found in it must belong to its own
            // label.
            QCOMPARE(rtf.count("sayfa "), rtf.count(own));
        }
    }

    // Loaded again, the same copy serves.
    QVERIFY(a.store.LoadCategory());
    // Loading again reuses the existing copy instead of making a second one.
    QCOMPARE(extraFilesIn(m_database), copies);

    // The save writes what was shown, each text once; the copy stays as it was.
    a.state.categoryChanged = true;
    QVERIFY(a.store.SaveCategory());
    const CategoryReadResult saved = readCategoryContent(readAll(a.categoryFile()));
    QCOMPARE(saved.status, 0);
    QVERIFY(!saved.damaged);
    QCOMPARE(saved.category.pages, a.view.model().pages);
    QVERIFY(noTextTwice(saved.category));
    QCOMPARE(extraFilesIn(m_database), copies);
    QCOMPARE(readAll(m_database + copies[0]), bytes);
    QCOMPARE(filesIn(m_temp), QStringList());
}

void TestCategorySaveSafety::damagedFileThatCannotBeCopiedIsRepaired()
{
    Instance a(m_database, m_temp);
    const QByteArray bytes = withFirst(writeCategoryContent(namedFields()), "<Field id = \"2\" >",
                                       "<Field id = \"2\" X");
    QVERIFY(writeBytes(a.categoryFile(), bytes));
    // The first write fails, so the damaged file cannot be copied; the scripted yes answers the
    // single repair question.
    m_files.failNextWrites(1);
    a.host.answers = {true};

    QVERIFY(a.store.LoadCategory());

    // The repair moves the file as it was into the temp directory.
    QCOMPARE(a.host.errors.value(0), damagedFileErrorText(a.categoryFile()));
    QCOMPARE(a.host.questions.size(), 1);
    const QStringList moved = filesIn(m_temp);
    QCOMPARE(moved.size(), 1);
    // The damaged original ends up in the temp directory with its bytes intact, and the category
    // file is replaced by new category content.
    QVERIFY(moved[0].startsWith(QStringLiteral("Category_{")));
    QCOMPARE(readAll(m_temp + u'/' + moved[0]), bytes);
    QCOMPARE(readAll(a.categoryFile()), newCategoryFileContent());
    QCOMPARE(extraFilesIn(m_database), QStringList());
}

void TestCategorySaveSafety::unusableTempDirectorySavesBesideTheCategoryFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("creationErrors");
    // A missing temp directory or a file in its place gives two errors, each starting with the
    // temp-file message; a full temp drive gives none.
    QTest::newRow("temp directory gone") << QStringLiteral("gone") << 2;
    QTest::newRow("a file in place of the temp directory") << QStringLiteral("file") << 2;
    QTest::newRow("temp drive full") << QStringLiteral("full") << 0;
}

void TestCategorySaveSafety::unusableTempDirectorySavesBesideTheCategoryFile()
{
    QFETCH(QString, how);
    QFETCH(int, creationErrors);
    const QString temp = m_dirs->root.filePath(QStringLiteral("SmallTemp"));
    std::unique_ptr<SmallFileSystem> small;
    if (how == QLatin1String("full")) {
        // Where no small file system can be mounted, one refused write stands in for the full
        // drive.
        small = std::make_unique<SmallFileSystem>(temp);
        if (!small->mounted())
            m_files.failNextWrites(1); // no tmpfs here: the disk refuses through the seam
    } else {
        QVERIFY(QDir().mkpath(temp));
    }
    // The automatic temp directory is the same one, so the fallback of the
    // temp directory itself fails too.
    Instance a(m_database, temp);
    QVERIFY(a.store.LoadCategory());
    // The category file is write protected before the save; afterwards it must hold the new
    // content and be writable again.
    QVERIFY(setReadOnly(a.categoryFile(), true));
    a.state.categoryChanged = true;
    if (how == QLatin1String("gone") || how == QLatin1String("file"))
        QVERIFY(QDir(temp).removeRecursively());
    if (how == QLatin1String("file"))
        QVERIFY(writeBytes(temp, "not a directory"));
    // The model is replaced after the temp directory is broken, so the save has to write it
    // somewhere other than the temp directory.
    a.view.model() = sampleCategory(QStringLiteral("beside"), 10, 4000);

    QVERIFY(a.store.SaveCategory());

    QCOMPARE(readAll(a.categoryFile()), writeCategoryContent(a.view.model()));
    QVERIFY(!a.state.categoryChanged);
    QVERIFY(!isReadOnly(a.categoryFile()));
    // The save succeeds beside the category file and leaves no stray file in the database folder.
    QCOMPARE(filesIn(m_database), dataFileNames());
    if (how == QLatin1String("full"))
        QCOMPARE(filesIn(temp), QStringList());
    QCOMPARE(a.host.errors.size(), creationErrors);
    for (const QString &error : std::as_const(a.host.errors))
        QVERIFY2(error.startsWith(QStringLiteral("Error: Cannot save to temporary file!")),
                 qPrintable(error));
    QVERIFY(a.host.questions.isEmpty());
    QCOMPARE(a.host.emergencyExits, 0);
}

void TestCategorySaveSafety::fileSavedByAnotherInstanceMeanwhile_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("overwrite") << 0;
    QTest::newRow("reload") << 1;
    QTest::newRow("cancel") << 2;
}

void TestCategorySaveSafety::fileSavedByAnotherInstanceMeanwhile()
{
    QFETCH(int, choice);
    Instance a(m_database, m_temp);
    Instance b(m_database, m_temp);
    QVERIFY(writeBytes(a.categoryFile(),
                       writeCategoryContent(sampleCategory(QStringLiteral("ilk"), 2))));
    // The file's time is pushed a minute back, so A's save below gives a modification time
    // different from the one both instances load.
    QVERIFY(setModified(a.categoryFile(), QDateTime::currentDateTime().addSecs(-60)));
    QVERIFY(a.store.LoadCategory());
    // B remembers the same time as A, so after A saves, B's remembered time no longer matches the
    // file.
    QVERIFY(b.store.LoadCategory());

    // B ignored A's lock; A saves first.
    a.view.model() = sampleCategory(QStringLiteral("A-nin"), 3);
    a.state.categoryChanged = true;
    QVERIFY(a.store.SaveCategory());
    const QByteArray savedByA = readAll(a.categoryFile());
    b.view.model() = sampleCategory(QStringLiteral("B-nin"), 2);
    b.state.categoryChanged = true;
    b.host.choices = {choice};

    const bool saved = b.store.SaveCategory();

    // Whatever the choice, B asks the changed-elsewhere question once and leaves nothing in the
    // temp directory.
    QCOMPARE(b.host.questions, QStringList{texts::changedElsewhereQuestion(b.categoryFile())});
    QCOMPARE(filesIn(m_temp), QStringList());
    const QStringList copies = extraFilesIn(m_database);
    switch (choice) {
    case 0:
        // Overwrite: B's content replaces A's, A's version is kept as one copy beside it and named
        // in an info, and B's stored time matches the file again.
        QVERIFY(saved);
        QCOMPARE(readAll(b.categoryFile()), writeCategoryContent(b.view.model()));
        QVERIFY(!b.state.categoryChanged);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies[0].startsWith(QStringLiteral("01-01-Category_diger-surum_")),
                 qPrintable(copies[0]));
        QCOMPARE(readAll(m_database + copies[0]), savedByA);
        QCOMPARE(b.host.infos, QStringList{texts::otherVersionKept(copies[0], m_database)});
        QCOMPARE(b.store.categoryTimeStamp(), getFileAge(b.categoryFile()));
        break;
    case 1:
        // Reload: B shows A's pages, discards its own changes and makes no copy.
        QVERIFY(saved);
        QCOMPARE(readAll(b.categoryFile()), savedByA);
        QCOMPARE(b.view.model().pages, a.view.model().pages);
        QVERIFY(!b.state.categoryChanged);
        QCOMPARE(copies, QStringList());
        QCOMPARE(b.store.categoryTimeStamp(), getFileAge(b.categoryFile()));
        break;
    default:
        // Cancel: the save fails, A's file stays, and B's changes remain unsaved.
        QVERIFY(!saved);
        QCOMPARE(readAll(b.categoryFile()), savedByA);
        QVERIFY(b.state.categoryChanged);
        QCOMPARE(copies, QStringList());
        // Asked again at the next save.
        b.host.choices = {0};
        QVERIFY(b.store.SaveCategory());
        QCOMPARE(b.host.questions.size(), 2);
        QCOMPARE(readAll(b.categoryFile()), writeCategoryContent(b.view.model()));
        QCOMPARE(extraFilesIn(m_database).size(), 1);
        break;
    }
    QCOMPARE(b.host.emergencyExits, 0);
    QVERIFY(!b.store.isSaving());

    // A's next save finds B's file where its own was and asks in turn.
    if (choice == 0) {
        // Saved within the same millisecond, the two files could not be told apart.
        QVERIFY(setModified(a.categoryFile(), QDateTime::currentDateTime().addSecs(-30)));
        a.state.categoryChanged = true;
        // A's remembered time is now stale, so its save stops at the question and returns false.
        QVERIFY(!a.store.SaveCategory());
        QCOMPARE(a.host.questions.size(), 1);
    }
}

QTEST_GUILESS_MAIN(TestCategorySaveSafety)
#include "tst_categorysavesafety.moc"
