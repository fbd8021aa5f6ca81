/*
 * Tests the column file, a TColumn of kCategoryCount categories each with a name and a colour. It
 * covers the colour keywords, the byte-exact file that writeColumnFile produces, readColumnFile's
 * results and its load/save state codes, and writes that use temporary names and survive injected
 * faults. It also tests ColumnStore's load and save, including the host's errors, questions, waits
 * and emergency exits. DataFileFixture supplies the shared state, host, file fault injection and
 * temporary namer. init resets these before every test and creates the db directory that
 * Column1.xml lives in.
 */
#include "common/DataFileFixture.h"
#include "storage/AppState.h"
#include "storage/ColumnFile.h"
#include "storage/DurableFile.h"
#include "storage/ProductInfo.h"
#include "storage/TaggedFileTexts.h"
#include "storage/TaggedLine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace fh;

Q_DECLARE_METATYPE(fh::TColumn)

namespace fh {
// QTest prints a failed TColumn comparison with this: each category's name cut to 20 characters
// plus its colour keyword, then the load/save state. qstrdup allocates with new[], as QTest needs
// in order to free the string.
char *toString(const TColumn &column)
{
    QStringList parts;
    for (int i = 1; i <= kCategoryCount; ++i)
        parts << column.columnCategories[i].categoryName.left(20) + u':' +
                     categoryColorKeyword(column.columnCategories[i].categoryColor);
    parts << QString::number(column.columnInternalLoadSaveState);
    return qstrdup(qPrintable(parts.join(u'|')));
}
} // namespace fh

namespace {

const QString kVersion = QString::fromLatin1(kVersionText);
const QString kGolden = QStringLiteral(FH_TEST_DATA_DIR "/storage/Column1-firststart.xml");

// Gives an empty array if the file cannot be opened.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each category's name is its own number; colours keep their default.
TColumn numbered()
{
    TColumn column;
    for (int i = 1; i <= kCategoryCount; ++i)
        column.columnCategories[i].categoryName = QString::number(i);
    return column;
}

QStringList goldenLines()
{
    return columnFileLines(firstStartColumn(), kVersion);
}

// number is a 1-based file line number, not a list index.
QStringList replaced(QStringList lines, int number, const QString &line)
{
    lines[number - 1] = line;
    return lines;
}

QString nameLine(const QString &name)
{
    return QStringLiteral("        <CategoryName>  = \"") + name +
           QStringLiteral("\" </CategoryName>");
}

QString colorLine(const QString &keyword)
{
    return QStringLiteral("        <CategoryColor> = \"") + keyword +
           QStringLiteral("\" </CategoryColor>");
}

// File line numbers of category i's name and colour.
int nameLineOf(int i)
{
    return 5 + 4 * (i - 1);
}

} // namespace

class TstColumnFile : public QObject, private test::DataFileFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colorKeywords_data();
    void colorKeywords();
    void firstStartFileIsByteExact();
    void reading_data();
    void reading();
    void namesOutsideTheCodePageAreKeptAsUtf8();

    void writeReplacesTheReadOnlyFile();
    void writeAcrossFileSystems();
    void writeFailures_data();
    void writeFailures();

    void loadExisting();
    void loadMissingWritesNumberedNames();
    void loadLockedEnds();
    void loadDamaged_data();
    void loadDamaged();
    void loadWhileChangedWarns();

    void saveOnlyWhenChanged();
    void saveFailureAsksOnceThenQuiet();
    void saveRetryAnsweredYesWrites();
    void colourKeywordOfTheCurrentCategory();
    void numberingKeepsExistingNames();

private:
    QString columnPath() const { return m_dir->filePath("db/Column1.xml"); }
    QString dbDirectory() const { return m_dir->filePath("db"); }
    // The store shares m_state with the test, so the test can set and inspect the column and flags
    // that the store reads and changes.
    ColumnStore store()
    {
        const QString path = columnPath();
        return ColumnStore(
            m_state, [path] { return path; }, namer());
    }
    QStringList tempFiles() const { return QDir(tempDirectory()).entryList(QDir::Files); }
    // Hidden files are listed too, so a leftover hidden temporary file in db makes a test fail.
    QStringList dbFiles() const
    {
        return QDir(dbDirectory()).entryList(QDir::Files | QDir::Hidden);
    }
};

void TstColumnFile::init()
{
    QVERIFY(startOver());
    QVERIFY(QDir().mkpath(dbDirectory()));
}

void TstColumnFile::cleanup()
{
    m_files.reset();
}

// The image index is 0 for NORMAL and the code plus one otherwise, for example RED (1) gives 2 and
// AQUA (8) gives 9.
void TstColumnFile::colorKeywords_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("image");
    const char *keywords[] = {"NORMAL", "RED",  "GREEN",  "BLUE", "YELLOW",
                              "ORANGE", "GRAY", "PURPLE", "AQUA"};
    for (int code = 0; code < kCategoryColorCount; ++code)
        QTest::newRow(keywords[code]) << code << keywords[code] << (code == 0 ? 0 : code + 1);
}

void TstColumnFile::colorKeywords()
{
    QFETCH(int, color);
    QFETCH(QString, keyword);
    QFETCH(int, image);
    QCOMPARE(categoryColorKeyword(CategoryColor(color)), keyword);
    QCOMPARE(int(categoryColorFromKeyword(keyword)), color);
    QCOMPARE(categoryColorImageIndex(CategoryColor(color)), image);
    // Keyword matching is case-sensitive: a lower-case keyword falls back to NORMAL.
    QCOMPARE(categoryColorFromKeyword(keyword.toLower()), CATEGORYNORMAL);
}

void TstColumnFile::firstStartFileIsByteExact()
{
    // A result of 0 means success. The written file must equal the golden file byte for byte, with
    // no file left behind in db or the temporary directory.
    QCOMPARE(writeColumnFile(firstStartColumn(), columnPath(), false, kVersion, namer(), m_host),
             0);
    QCOMPARE(readAll(columnPath()), readAll(kGolden));
    QCOMPARE(goldenLines().size(), kColumnFileLineCount);
    QCOMPARE(dbFiles(), QStringList{"Column1.xml"});
    QVERIFY(tempFiles().isEmpty());
}

void TstColumnFile::reading_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TColumn>("expected");

    const QStringList golden = goldenLines();
    QTest::newRow("first start") << golden << firstStartColumn();

    TColumn all;
    for (int i = 1; i <= kCategoryCount; ++i)
        all.columnCategories[i] = {QStringLiteral("Kategori ") + QString::number(i),
                                   CategoryColor((i - 1) % kCategoryColorCount)};
    QTest::newRow("every colour") << columnFileLines(all, kVersion) << all;

    TColumn third = firstStartColumn();
    third.columnCategories[3].categoryName = QStringLiteral("3");
    // A name line without the = "…" value mark yields the category's number as its name.
    QTest::newRow("name line without value mark gives the number")
        << replaced(golden, nameLineOf(3), "        <CategoryName> Notlar </CategoryName>")
        << third;

    TColumn lowerRed = firstStartColumn();
    lowerRed.columnCategories[1].categoryColor = CATEGORYNORMAL;
    QTest::newRow("lower case red is NORMAL")
        << replaced(golden, nameLineOf(1) + 1, colorLine("red")) << lowerRed;

    TColumn noColor = firstStartColumn();
    noColor.columnCategories[1].categoryColor = CATEGORYNORMAL;
    QTest::newRow("colour line without value mark is NORMAL")
        << replaced(golden, nameLineOf(1) + 1, "        <CategoryColor> RED") << noColor;

    TColumn ids = firstStartColumn();
    QTest::newRow("category id lines are not looked at")
        << replaced(replaced(golden, 4, "    <Category id = \"7\" >"), 8, "garbage") << ids;

    TColumn truncated = firstStartColumn();
    truncated.columnCategories[2].categoryName = QStringLiteral("İki");
    truncated.columnInternalLoadSaveState = 4;
    // Keeps the first 10 lines, up to category 2's colour, then closes the root. The result has
    // the new name and load/save state 4.
    QStringList cut = replaced(golden, nameLineOf(2), nameLine("İki")).mid(0, 10);
    QTest::newRow("file ending after the second name")
        << (cut << "</FolioharbourColumn>") << truncated;

    TColumn tooShort;
    tooShort.columnInternalLoadSaveState = 5;
    // Only two lines gives state 5 and an otherwise default column.
    QTest::newRow("two lines") << golden.mid(0, 2) << tooShort;

    TColumn noRoot;
    noRoot.columnInternalLoadSaveState = 3;
    // Dropping every line from the 84th on, or swapping the third and 84th lines, gives state 3
    // and a default column.
    QTest::newRow("root closing line missing") << golden.mid(0, 83) << noRoot;
    QStringList swapped = golden;
    swapped.swapItemsAt(2, 83);
    QTest::newRow("root lines swapped") << swapped << noRoot;
}

void TstColumnFile::reading()
{
    QFETCH(QStringList, lines);
    QFETCH(TColumn, expected);
    // The lines are joined and encoded the same way the writer encodes text, so only the changed
    // lines differ from a real file.
    QVERIFY(writeBytes(columnPath(), encodeFileText(joinFileLines(lines))));
    QCOMPARE(readColumnFile(columnPath(), m_host, 1), expected);
}

void TstColumnFile::namesOutsideTheCodePageAreKeptAsUtf8()
{
    TColumn column = firstStartColumn();
    column.columnCategories[5].categoryName = QStringLiteral("Αλφα 中文");
    QCOMPARE(writeColumnFile(column, columnPath(), false, kVersion, namer(), m_host), 0);
    // One name outside the code page makes the whole file UTF-8 with a BOM, and it still reads
    // back equal.
    QVERIFY(readAll(columnPath()).startsWith("\xEF\xBB\xBF<?xml"));
    QCOMPARE(readColumnFile(columnPath(), m_host), column);
}

void TstColumnFile::writeReplacesTheReadOnlyFile()
{
    QVERIFY(writeBytes(columnPath(), "old"));
    QVERIFY(setReadOnly(columnPath(), true));
    // The old file is read-only, yet the write replaces it without any wait.
    QCOMPARE(writeColumnFile(numbered(), columnPath(), false, kVersion, namer(), m_host), 0);
    QCOMPARE(readColumnFile(columnPath(), m_host), numbered());
    QCOMPARE(dbFiles(), QStringList{"Column1.xml"});
    QVERIFY(tempFiles().isEmpty());
    QVERIFY(m_host.waits.isEmpty());
}

void TstColumnFile::writeAcrossFileSystems()
{
    // Temporary names are created under /dev/shm, on a different file system from the target. The
    // written file must still be exact, and the other directory must be left empty.
    QTemporaryDir otherFileSystem(QStringLiteral("/dev/shm/fh-column-XXXXXX"));
    if (!otherFileSystem.isValid())
        QSKIP("no tmpfs at /dev/shm");
    QVERIFY(writeBytes(columnPath(), "old"));
    QCOMPARE(writeColumnFile(firstStartColumn(), columnPath(), false, kVersion,
                             namerIn(otherFileSystem.path()), m_host),
             0);
    QCOMPARE(readAll(columnPath()), readAll(kGolden));
    QCOMPARE(dbFiles(), QStringList{"Column1.xml"});
    QVERIFY(QDir(otherFileSystem.path()).isEmpty());
}

void TstColumnFile::writeFailures_data()
{
    QTest::addColumn<int>("writeFaults");
    QTest::addColumn<int>("moveFaults");
    QTest::addColumn<bool>("errorReported");
    QTest::addColumn<QString>("failingPrefix");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("waits");
    // Columns: injected write failures, injected move failures, whether an error was already
    // reported, the name prefix whose request gets "ERROR", the expected result and the expected
    // waits in milliseconds. One write failure is retried after a 10000 ms wait and succeeds; two
    // give result 1, and the wait is skipped if an error was already reported.
    QTest::newRow("write retried after 10 s") << 1 << 0 << false << "" << 0 << QList<int>{10000};
    QTest::newRow("write fails twice") << 2 << 0 << false << "" << 1 << QList<int>{10000};
    QTest::newRow("write fails twice, reported before: no wait")
        << 2 << 0 << true << "" << 1 << QList<int>();
    QTest::newRow("no temporary name") << 0 << 0 << false << "Column" << 1 << QList<int>();
    QTest::newRow("no name for the old file")
        << 0 << 0 << false << "FolioharbourTempFile" << 1 << QList<int>();
    QTest::newRow("move fails") << 0 << 1 << false << "" << 1 << QList<int>();
}

void TstColumnFile::writeFailures()
{
    QFETCH(int, writeFaults);
    QFETCH(int, moveFaults);
    QFETCH(bool, errorReported);
    QFETCH(QString, failingPrefix);
    QFETCH(int, result);
    QFETCH(QList<int>, waits);

    QVERIFY(writeBytes(columnPath(), "old"));
    const TemporaryNameSource inTemp = namer();
    // For the chosen prefix the namer returns the literal "ERROR" in place of a name; every other
    // request goes to the usual temporary namer.
    const TemporaryNameSource names = [&](const QString &prefix) {
        return prefix == failingPrefix ? QStringLiteral("ERROR") : inTemp(prefix);
    };
    m_files.failNextWrites(writeFaults);
    m_files.failNextMoves(moveFaults);
    QCOMPARE(writeColumnFile(numbered(), columnPath(), errorReported, kVersion, names, m_host),
             result);
    QCOMPARE(m_host.waits, waits);
    // On success the new column is read back; on failure the old bytes are untouched. In every
    // case only Column1.xml remains and the temporary directory is empty.
    if (result == 0)
        QCOMPARE(readColumnFile(columnPath(), m_host), numbered());
    else
        QCOMPARE(readAll(columnPath()), QByteArray("old"));
    QCOMPARE(dbFiles(), QStringList{"Column1.xml"});
    QVERIFY(tempFiles().isEmpty());
}

void TstColumnFile::loadExisting()
{
    QVERIFY(writeBytes(columnPath(), readAll(kGolden)));
    ColumnStore columns = store();
    QVERIFY(columns.loadColumn1());
    QCOMPARE(m_state.column, firstStartColumn());
    QVERIFY(!m_state.columnChanged);
    // After loading, the store's timestamp equals the file's age as getFileAge reports it, and is
    // positive.
    QCOMPARE(columns.columnTimeStamp(), getFileAge(columnPath()));
    QVERIFY(columns.columnTimeStamp() > 0);
    QVERIFY(m_host.errors.isEmpty() && m_host.questions.isEmpty() && m_host.waits.isEmpty());
}

void TstColumnFile::loadMissingWritesNumberedNames()
{
    ColumnStore columns = store();
    // Before anything is loaded the timestamp is -1.
    QCOMPARE(columns.columnTimeStamp(), qint64(-1));
    QVERIFY(columns.loadColumn1());
    // No save under way could bring the file back: no wait.
    QCOMPARE(m_host.waits, QList<int>());
    QVERIFY(!m_state.columnChanged);
    // Loading a missing file writes a numbered column to disk and takes it as the current column.
    QCOMPARE(readColumnFile(columnPath(), m_host), numbered());
    QCOMPARE(m_state.column, numbered());
    QCOMPARE(columns.columnTimeStamp(), getFileAge(columnPath()));
    QVERIFY(m_host.errors.isEmpty() && m_host.questions.isEmpty());
}

void TstColumnFile::loadLockedEnds()
{
    // A directory at the file's path makes the load fail, with one locked-file error and one
    // emergency exit.
    QVERIFY(QDir().mkpath(columnPath()));
    ColumnStore columns = store();
    QVERIFY(!columns.loadColumn1());
    QCOMPARE(m_host.errors, QStringList{fileLockedOnLoadText(columnPath())});
    QCOMPARE(m_host.emergencyExits, 1);
    QVERIFY(!m_host.emergencyMessageRequested);
}

void TstColumnFile::loadDamaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("repaired");
    // Two lines are too short to be a column file, and three lines with no root tag lack the XML
    // tag. Each row gives the reason text expected in the repair information.
    const QByteArray twoLines = "<?xml?>\r\n<FolioharbourColumn>\r\n";
    const QByteArray noRoot = "a\r\nb\r\nc\r\n";
    QTest::newRow("two lines, repaired")
        << twoLines << "Dosya boş veya çok kısa" << QList<bool>{true} << true;
    QTest::newRow("no root, repaired")
        << noRoot << "XML etiketi bulunamadı" << QList<bool>{true} << true;
    // answers are the host's replies in order; both are refused in this row.
    QTest::newRow("declined") << noRoot << "XML etiketi bulunamadı" << QList<bool>{false, false}
                              << false;
}

void TstColumnFile::loadDamaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, repaired);

    QVERIFY(writeBytes(columnPath(), bytes));
    m_host.answers = answers;
    ColumnStore columns = store();
    QCOMPARE(columns.loadColumn1(), repaired);
    // The host first gets the damaged-file error, then an information message with the file name
    // and reason, then the repair question.
    QCOMPARE(m_host.errors, QStringList{damagedFileErrorText(columnPath())});
    QCOMPARE(m_host.infos.value(0),
             fillTemplate(columnRepairTemplate(), {QStringLiteral("Column1.xml"), reason}));
    QCOMPARE(m_host.questions.value(0), repairQuestionText("Column1.xml"));
    // A refused repair ends with an emergency exit and leaves the damaged file unchanged.
    if (!repaired) {
        QCOMPARE(m_host.emergencyExits, 1);
        QVERIFY(m_host.shownInFileManager.isEmpty());
        QCOMPARE(readAll(columnPath()), bytes);
        return;
    }
    QCOMPARE(m_host.emergencyExits, 0);
    QCOMPARE(m_state.column, numbered());
    QCOMPARE(readColumnFile(columnPath(), m_host), numbered());
    const QStringList moved = tempFiles();
    QCOMPARE(moved.size(), 1);
    // A repair moves the damaged file into the temporary directory under a name with a braced
    // 36-character identifier, keeping its bytes. A second information message tells where it
    // went.
    QVERIFY(QRegularExpression(QStringLiteral("^FolioharbourColumn_\\{[0-9A-F-]{36}\\}\\.tmp$"))
                .match(moved.first())
                .hasMatch());
    QCOMPARE(readAll(tempDirectory() + u'/' + moved.first()), bytes);
    QCOMPARE(m_host.infos.value(1), repairedFileMovedText(moved.first(), tempDirectory() + u'/'));
}

void TstColumnFile::loadWhileChangedWarns()
{
    QVERIFY(writeBytes(columnPath(), readAll(kGolden)));
    m_state.columnChanged = true;
    ColumnStore columns = store();
    QVERIFY(columns.loadColumn1());
    // Loading while the column is marked changed reports this error but still loads the file and
    // clears the flag.
    QCOMPARE(m_host.errors,
             QStringList{"Error in loadColumn1: Column is changed and load called!"});
    QCOMPARE(m_state.column, firstStartColumn());
    QVERIFY(!m_state.columnChanged);
}

void TstColumnFile::saveOnlyWhenChanged()
{
    ColumnStore columns = store();
    m_state.column = firstStartColumn();
    // Nothing is written while the changed flag is clear.
    QCOMPARE(columns.saveColumnIfChanged(), 0);
    QVERIFY(!QFile::exists(columnPath()));

    m_state.columnChanged = true;
    QCOMPARE(columns.saveColumnIfChanged(), 0);
    // A changed column is written, the flag is cleared and the timestamp follows the new file.
    QCOMPARE(readAll(columnPath()), readAll(kGolden));
    QVERIFY(!m_state.columnChanged);
    QCOMPARE(columns.columnTimeStamp(), getFileAge(columnPath()));
}

void TstColumnFile::saveFailureAsksOnceThenQuiet()
{
    ColumnStore columns = store();
    m_state.column = numbered();
    m_state.columnChanged = true;
    m_files.failNextWrites(2);
    // Two write faults make the save fail with result 1, after one retry question and one 10 s
    // wait. The failure is recorded in saveErrorReported, the changed flag is cleared anyway, the
    // load/save state becomes 1 and the timestamp stays -1.
    QCOMPARE(columns.saveColumnIfChanged(), 1);
    QCOMPARE(m_host.questions, QStringList{saveRetryQuestionText(columnPath())});
    QCOMPARE(m_host.waits, QList<int>{10000});
    QVERIFY(m_state.saveErrorReported);
    QVERIFY(!m_state.columnChanged);
    QCOMPARE(m_state.column.columnInternalLoadSaveState, 1);
    QCOMPARE(columns.columnTimeStamp(), qint64(-1));

    m_state.columnChanged = true;
    m_files.failNextWrites(2);
    // Once an error is reported, a second failure asks nothing more and does not wait.
    QCOMPARE(columns.saveColumnIfChanged(), 1);
    QCOMPARE(m_host.questions.size(), 1);
    QCOMPARE(m_host.waits.size(), 1);

    m_state.columnChanged = true;
    // A successful save clears saveErrorReported again.
    QCOMPARE(columns.saveColumnIfChanged(), 0);
    QVERIFY(!m_state.saveErrorReported);
}

void TstColumnFile::saveRetryAnsweredYesWrites()
{
    ColumnStore columns = store();
    m_state.column = numbered();
    m_state.columnChanged = true;
    m_files.failNextWrites(2);
    m_host.answers = {true};
    // Answering yes to the retry question lets the save go through even after the two write
    // faults.
    QCOMPARE(columns.saveColumnIfChanged(), 0);
    QCOMPARE(readColumnFile(columnPath(), m_host), numbered());
    QCOMPARE(m_host.questions.size(), 1);
    QVERIFY(!m_state.saveErrorReported);
}

void TstColumnFile::colourKeywordOfTheCurrentCategory()
{
    ColumnStore columns = store();
    m_state.column = firstStartColumn();
    m_state.column.columnCategories[20].categoryColor = CATEGORYAQUA;
    m_state.currentCategory = 1;
    // The keyword is that of the category selected by currentCategory: category 1 is red in the
    // first-start column and category 2 is normal.
    QCOMPARE(columns.getCategoryColorKeyword(), QStringLiteral("RED"));
    m_state.currentCategory = 20;
    QCOMPARE(columns.getCategoryColorKeyword(), QStringLiteral("AQUA"));
    m_state.currentCategory = 2;
    QCOMPARE(columns.getCategoryColorKeyword(), QStringLiteral("NORMAL"));
}

void TstColumnFile::numberingKeepsExistingNames()
{
    TColumn column = firstStartColumn();
    column.columnCategories[2].categoryColor = CATEGORYBLUE;
    TColumn expected = numbered();
    expected.columnCategories[1] = firstStartColumn().columnCategories[1];
    // The expected result is the numbered column with category 1 kept as in the first-start
    // column; category 2's blue colour is not kept.
    QCOMPARE(numberedColumn(column), expected);
}

QTEST_GUILESS_MAIN(TstColumnFile)
#include "tst_columnfile.moc"
