// The main window on real folders, where a save could spread damage or lose
// notes: a category file with one damaged line, a temp folder that is gone,
// and a file that another window saved after this one ignored its lock.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/PersistenceTexts.h"
#include "storage/CodePage.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "storage/LockFile.h"
#include "storage/TaggedFileTexts.h"

using namespace fh;
namespace texts = fh::persistenceTexts;

namespace {

// 50 pages of 9 fields give 450 texts, each opening with its own line, so a repeated or misplaced
// text can be told apart.
constexpr int kPages = 50;
constexpr int kFields = 9;

// The plain text of field k of page p; every field's differs.
QString fieldText(int p, int k)
{
    // For example fieldText(3, 7) gives "Sayfa 3 alan 7 notu"; both numbers appear, so no two
    // fields share it.
    return QStringLiteral("Sayfa %1 alan %2 notu").arg(p).arg(k);
}

// Field (p, k)'s own text comes first, encoded for Windows-1254, then 20 lines shared by every
// field that make each text long and the file large.
QByteArray fieldRtf(int p, int k)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 "
                     "Arial;}}\r\n\\pard\\f0\\fs20 " +
                     encodeWindows1254(fieldText(p, k)) + "\\par\r\n";
    for (int line = 0; line < 20; ++line)
        rtf += "uzun bir sat\\'fdr, al\\'fd\\'fever\\'fe listesi ve toplant\\'fd\\par\r\n";
    return rtf + "}\r\n";
}

// A category at the limits of everyday use: 50 pages of 9 fields.
CategoryModel fullCategory()
{
    // Built afresh on each call, so a test may cut it down, as the lock test does to two pages,
    // without touching the rows that need it whole.
    CategoryModel category;
    category.name = QStringLiteral("Giriş");
    for (int p = 1; p <= kPages; ++p) {
        CategoryPage page;
        page.caption = QStringLiteral("Sayfa %1").arg(p);
        page.titleText = QStringLiteral("Başlık %1").arg(p);
        page.design = QStringLiteral("NINE_FIELDS_THREE_COLUMNS");
        for (int k = 1; k <= kFields; ++k) {
            CategoryField field;
            field.descriptionText = QStringLiteral("Açıklama %1").arg(k);
            field.setRtf(fieldRtf(p, k));
            page.fields << field;
        }
        category.pages << page;
    }
    return category;
}

// True only if the file opened and every byte was written; truncation removes any longer earlier
// content.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The file is opened first because QFileDevice::setFileTime works only on an open file.
bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The files of the database folder beside the 20 category files and the column file.
QStringList extraFilesIn(const QString &directory)
{
    // Hidden files count too, and the list is sorted, so lists taken at two moments compare equal
    // when the folder holds the same files.
    QStringList files = QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (int n = 1; n <= 20; ++n)
        files.removeAll(getCategoryFileName(n));
    files.removeAll(QStringLiteral("Column1.xml"));
    // A running copy's lock files are its turn, not copies of notes.
    files.removeIf([](const QString &name) { return name.endsWith(QLatin1String(".lock")); });
    return files;
}

void typeAtEnd(PageTextField *field, const QString &text)
{
    // Focus first, then the cursor to the end, so the keys are appended to the field's text as a
    // user's typing would be.
    field->setFocus();
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, text);
}

} // namespace

class TestSaveSafety : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    StorageLocations::BaseFolders folders() const { return test::programFolders(m_root); }
    QString database() const
    {
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/"));
    }
    QString categoryFile() const { return database() + getCategoryFileName(1); }

    struct Run : test::ProgramRun
    {
        using ProgramRun::ProgramRun;
        // Page and field numbers count from 1, as the first field of page 1 is reached with (1,
        // 1).
        PageTextField *field(int page, int k)
        {
            return window.pageArea().elements().findTextField(page, k);
        }
        // Ctrl+S, a shortcut of the active window.
        void save()
        {
            // With two runs open, the one saving is activated and waited for before the key is
            // sent to it.
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // A first run creates the folders and files; each test then overwrites category 1 before
        // starting its own run.
        Run first(folders());
        QVERIFY(first.start());
    }

    void cleanup()
    {
        // Removes kept copies and any other extra file, and clears the read-only flag, so each
        // test starts with only the category files and the column file.
        for (const QString &name : extraFilesIn(database()))
            QFile::remove(database() + name);
        setReadOnly(categoryFile(), false);
    }

    void damagedLineNeverSpreads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Texts of page 1 lost to the damage (kept in the copy only).
        QTest::addColumn<int>("lost");
        // Each row starts from the same full file and damages one place inside page 1.
        const QByteArray whole = writeCategoryContent(fullCategory());
        QByteArray marker = whole;
        const QByteArray line = "            <Field id = \"2\" >";
        // The first occurrence of this opening tag, field id 2 on page 1, has its closing
        // character replaced by X, so the line no longer reads as that tag.
        marker.replace(marker.indexOf(line), line.size(), "            <Field id = \"2\" X");
        QTest::newRow("Field id 2 of page 1 ends in X") << marker << 0;
        QByteArray random = whole;
        const qsizetype at = random.indexOf(encodeWindows1254(fieldText(1, 1)));
        // 2500 bytes from the start of page 1's first text; 1 + (...) % 255 keeps each one in
        // 1..255, so none is NUL, e.g. i = 0 gives 14 and i = 1 gives 28.
        for (int i = 0; i < 2500; ++i)
            random[at + i] = char(1 + (i * 7919 + 13) % 255);
        QTest::newRow("random bytes past the end of a field's text") << random << 1;
        // About 1000 bytes overwritten inside a text, NUL, CR and LF among them.
        QByteArray nuls = whole;
        // Five bytes past the text's start, so the overwrite begins inside it.
        const qsizetype inside = nuls.indexOf(encodeWindows1254(fieldText(1, 1))) + 5;
        // The index (i * 31) % 5 cycles through the literal's five characters, NUL included: i = 0
        // gives NUL, i = 1 CR, i = 2 LF, i = 3 'a' (93 % 5 = 3).
        for (int i = 0; i < 1000; ++i)
            nuls[inside + i] = "\0\r\nab"[(i * 31) % 5];
        QTest::newRow("NUL, CR and LF inside a text") << nuls << 0;
    }

    // Load, type one character, save: no text appears twice or in another
    // field, and the file as it was stays beside it, as the message says.
    void damagedLineNeverSpreads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lost);
        QVERIFY(writeBytes(categoryFile(), bytes));
        const CategoryModel whole = fullCategory();

        Run run(folders());
        QVERIFY(run.start());
        // The load reports the damaged-file error once and keeps exactly one copy, holding the
        // bytes exactly as written.
        QCOMPARE(run.host.errors, QStringList{damagedFileErrorText(categoryFile())});
        const QStringList copies = extraFilesIn(database());
        QCOMPARE(copies.size(), 1);
        QCOMPARE(test::readFile(database() + copies[0]), bytes);
        QCOMPARE(run.host.infos, QStringList{texts::damagedCategoryKept(getCategoryFileName(1),
                                                                        copies[0], database())});
        // Loading a damaged file counts as no change and leaves the file writable; only the typed
        // character marks a change.
        QVERIFY(!run.window.state().categoryChanged);
        QVERIFY(!isReadOnly(categoryFile()));

        typeAtEnd(run.field(1, 1), QStringLiteral("!"));
        QVERIFY(run.window.state().categoryChanged);
        run.save();
        QVERIFY(!run.window.state().categoryChanged);

        const CategoryReadResult saved = readCategoryContent(test::readFile(categoryFile()));
        // The saved file reads back with status 0, no damage and all 50 pages.
        QCOMPARE(saved.status, 0);
        QVERIFY(!saved.damaged);
        QCOMPARE(saved.category.pages.size(), kPages);
        int kept = 0;
        // Every saved text goes into seen; finding one already there means a text reached two
        // fields.
        QSet<QByteArray> seen;
        for (int p = 1; p <= kPages; ++p) {
            const QList<CategoryField> &fields = saved.category.pages[p - 1].fields;
            QCOMPARE(fields.size(), kFields);
            for (int k = 1; k <= kFields; ++k) {
                const CategoryField &field = fields[k - 1];
                // A text lost to the damage comes back as an empty field, which kept leaves out.
                if (field.empty)
                    continue;
                QVERIFY2(!seen.contains(field.rtf),
                         qPrintable(QStringLiteral("%1/%2").arg(p).arg(k)));
                seen.insert(field.rtf);
                // Every text is its own field's, as the file had it; the
                // damaged one as far as it could be read.
                const QByteArray own = whole.pages[p - 1].fields[k - 1].rtf;
                // Page 1's first field took the typed '!', so only that is checked there; every
                // other field must match the original byte for byte.
                if (p == 1 && k == 1)
                    QVERIFY(field.rtf.contains("!"));
                else
                    QCOMPARE(field.rtf, own);
                ++kept;
            }
        }
        // Only the damaged part is missing, and only to the copy.
        QCOMPARE(kept, kPages * kFields - lost);
        // The save made no further copy and left the damaged copy untouched.
        QCOMPARE(extraFilesIn(database()), copies);
        QCOMPARE(test::readFile(database() + copies[0]), bytes);
        QVERIFY(!isReadOnly(categoryFile()));
        QCOMPARE(run.host.emergencyExits, 0);
    }

    // The temp folder is gone, or a file stands in its place, when the
    // notes are saved: they go through a file beside the category file.
    void unusableTempFolderStillSaves_data()
    {
        QTest::addColumn<bool>("fileInPlace");
        QTest::newRow("temp folder gone") << false;
        QTest::newRow("a file in place of the temp folder") << true;
    }

    void unusableTempFolderStillSaves()
    {
        QFETCH(bool, fileInPlace);
        QVERIFY(writeBytes(categoryFile(), writeCategoryContent(fullCategory())));
        const QString temp = m_root.filePath(QStringLiteral("tmp"));
        {
            Run run(folders());
            QVERIFY(run.start());
            // The temp folder is removed after the start, so only the save finds it gone.
            QVERIFY(QDir(temp).removeRecursively());
            if (fileInPlace)
                QVERIFY(writeBytes(temp, "kein Ordner"));
            typeAtEnd(run.field(1, 1), QStringLiteral("kaydet"));
            run.save();

            QVERIFY(!run.window.state().categoryChanged);
            QCOMPARE(run.host.emergencyExits, 0);
            QVERIFY(run.host.questions.isEmpty());
            // The save may report only the temporary-file error; any other message fails the test.
            for (const QString &error : std::as_const(run.host.errors))
                QVERIFY2(error.startsWith(QStringLiteral("Error: Cannot save to temporary file!")),
                         qPrintable(error));
        }
        // Restores the temp folder for later tests: a file in its place goes first, then the
        // folder is made again.
        QFile::remove(temp);
        QVERIFY(QDir().mkpath(temp));
        const CategoryReadResult saved = readCategoryContent(test::readFile(categoryFile()));
        QVERIFY(!saved.damaged);
        // The typed text reached the file and nothing was left beside it.
        QVERIFY(saved.category.pages[0].fields[0].rtf.contains("kaydet"));
        QCOMPARE(extraFilesIn(database()), QStringList());
        QVERIFY(!isReadOnly(categoryFile()));
    }

    // Window B ignores window A's lock; A saves; B's save asks before it
    // replaces A's file.
    void fileSavedByTheOtherWindowMeanwhile_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("overwrite, the other version kept") << 0;
        QTest::newRow("reload the other version") << 1;
        QTest::newRow("cancel") << 2;
    }

    void fileSavedByTheOtherWindowMeanwhile()
    {
        QFETCH(int, choice);
        CategoryModel one = fullCategory();
        one.pages.resize(2);
        QVERIFY(writeBytes(categoryFile(), writeCategoryContent(one)));
        // A minute in the past, so the time that A's save leaves differs from the one both runs
        // loaded.
        QVERIFY(setModified(categoryFile(), QDateTime::currentDateTime().addSecs(-60)));

        Run a(folders());
        QVERIFY(a.start());
        Run b(folders());
        QVERIFY(b.start());

        // A types first and takes the lock, which leaves the file read-only.
        typeAtEnd(a.field(1, 1), QStringLiteral("AAA"));
        QVERIFY(a.window.state().categoryChanged);
        QVERIFY(isReadOnly(categoryFile()));

        // B is refused and chooses 'Yoksay'; its next key takes the lock.
        b.host.answers = {true};
        // Read while A holds the lock, so the expected question names A.
        const std::optional<LockOwner> holder = LockFile::holder(categoryFile());
        QVERIFY(holder);
        typeAtEnd(b.field(1, 1), QStringLiteral("x"));
        QCOMPARE(b.host.questions, QStringList{texts::categoryHeldBy(*holder)});
        // B's refused key changes nothing; after the answer the file is writable again and B's
        // next typing counts as a change.
        QVERIFY(!b.window.state().categoryChanged);
        QVERIFY(!isReadOnly(categoryFile()));
        typeAtEnd(b.field(1, 1), QStringLiteral("BBB"));
        QVERIFY(b.window.state().categoryChanged);

        a.save();
        QVERIFY(!a.window.state().categoryChanged);
        // A is asked nothing and the file now holds A's text.
        QVERIFY(a.host.questions.isEmpty());
        const QByteArray savedByA = test::readFile(categoryFile());
        QVERIFY(savedByA.contains("AAA"));

        // B's save asks its second question, changed elsewhere; choice gives the answer by index.
        b.host.choices = {choice};
        b.save();

        QCOMPARE(b.host.questions.size(), 2);
        QCOMPARE(b.host.questions[1], texts::changedElsewhereQuestion(categoryFile()));
        QCOMPARE(b.host.emergencyExits, 0);
        const QStringList copies = extraFilesIn(database());
        const QByteArray now = test::readFile(categoryFile());
        switch (choice) {
        case 0:
            // Overwrite: B's text replaces A's, A's file is kept as the one copy, and the last
            // info names that copy.
            QVERIFY(!b.window.state().categoryChanged);
            QVERIFY(now.contains("BBB") && !now.contains("AAA"));
            QCOMPARE(copies.size(), 1);
            QVERIFY2(copies[0].startsWith(QStringLiteral("01-01-Category_diger-surum_")),
                     qPrintable(copies[0]));
            QCOMPARE(test::readFile(database() + copies[0]), savedByA);
            QCOMPARE(b.host.infos.value(b.host.infos.size() - 1),
                     texts::otherVersionKept(copies[0], database()));
            QVERIFY(!isReadOnly(categoryFile()));
            break;
        case 1:
            // Reload: the file stays as A saved it, B's field shows A's text and nothing is kept
            // beside it.
            QVERIFY(!b.window.state().categoryChanged);
            QCOMPARE(now, savedByA);
            QVERIFY(b.field(1, 1)->toPlainText().contains(QStringLiteral("AAA")));
            QVERIFY(!b.field(1, 1)->toPlainText().contains(QStringLiteral("BBB")));
            QCOMPARE(copies, QStringList());
            break;
        default:
            // Cancel: nothing is written, B keeps its text unsaved, and the title's leading
            // asterisk shows the change.
            QVERIFY(b.window.state().categoryChanged);
            QVERIFY(b.window.windowTitle().startsWith(QLatin1Char('*')));
            QCOMPARE(now, savedByA);
            QVERIFY(b.field(1, 1)->toPlainText().contains(QStringLiteral("BBB")));
            QCOMPARE(copies, QStringList());
            break;
        }
    }
};

QTEST_MAIN(TestSaveSafety)
#include "tst_savesafety.moc"
