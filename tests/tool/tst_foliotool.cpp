/*
 * Runs the built tool as a child process on files and database folders written into temporary
 * folders, and checks its exit codes, standard output, standard error and JSON for the dump, check
 * and search commands. Helpers build either a healthy database or a search database. The healthy
 * one holds the golden category, new empty categories, a column file and a settings file. The
 * search one has category 3 holding one known page. Each test then breaks, replaces or removes
 * single files. The expected exit codes are 0 on success, 1 when a file is damaged, a design is
 * unknown or nothing is found, and 2 when the tool refuses its arguments or input.
 */
#include "common/SearchRules.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "storage/TaggedFileLoader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace fh;

namespace {

// Result of one tool run; exitCode stays -1 when the process did not start or did not end
// normally, which no test expects, so a crash fails every comparison.
struct ToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The tool must work without any display: none is given to it.
ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables removed the tool gets no display and no platform choice from the
    // environment, so a tool that needed a GUI would fail here.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FH_TOOL_PATH), arguments);
    ToolRun run;
    // waitForFinished(-1) waits with no time limit; when it returns false or the tool crashed, the
    // run with exit code -1 comes back and no output is read.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The golden category file from the test data, or an empty array when it cannot be opened, so
// dependent tests fail on their content checks.
QByteArray golden()
{
    QFile file(QStringLiteral(FH_TEST_DATA_DIR "/persistence/format/golden.fhc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes a rewrite replace the old content; true only when every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A column file with every category empty except 1 and 20, which get names and colours; the dump
// test finds them at JSON positions 0 and 19, and the search tests report category 3 with an empty
// name because only these two are named.
QByteArray columnBytes()
{
    TColumn column;
    setEmptyColumn(column);
    column.columnCategories[1] = {QStringLiteral("Giriş"), CATEGORYRED};
    column.columnCategories[20] = {QStringLiteral("Son"), CATEGORYAQUA};
    return encodeFileText(joinFileLines(columnFileLines(column, QLatin1String(kVersionText))));
}

// Settings with only the main font and hotkey set; every other field keeps its TUser default, and
// dumpsEveryKind expects word wrap on, source mode DEFAULT and last selected page 1 from them.
QByteArray settingsBytes()
{
    TUser user;
    user.userFontMain = QStringLiteral("Liberation Serif");
    user.userHotkey = 0;
    return encodeFileText(joinFileLines(settingsFileLines(user, QLatin1String(kVersionText))));
}

// A complete, healthy database: the golden category first, new empty files after.
bool writeDatabase(const QDir &dir)
{
    // Category 1 gets the golden bytes.
    bool ok = writeBytes(dir.filePath(getCategoryFileName(1)), golden());
    // Categories 2 to 20 get new-file content; the && chain stops writing after the first failure
    // and the result stays false.
    for (int n = 2; n <= 20; ++n)
        ok = ok && writeBytes(dir.filePath(getCategoryFileName(n)), newCategoryFileContent());
    return ok && writeBytes(dir.filePath(QLatin1String(kColumnFileName)), columnBytes()) &&
           writeBytes(dir.filePath(QLatin1String(kSettingsFileName)), settingsBytes());
}

// Category 3 holds a page of known text; the others are new and empty.
bool writeSearchDatabase(const QDir &dir)
{
    // The page's second field hides its description, whose text "gizli abc" would match a search
    // for abc; the expected rows show only the title line and the first field, so hidden
    // descriptions are not reported.
    CategoryModel category;
    CategoryPage page;
    page.caption = QStringLiteral("Alışveriş");
    page.titleText = QStringLiteral("Liste ABC");
    page.design = QStringLiteral("TWO_FIELDS_HORIZONTAL");
    CategoryField first;
    first.descriptionText = QStringLiteral("Şehir");
    first.setRtf(
        QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 \\pard \\'ddSTANBUL ve abc\\par\r\n}\r\n"));
    CategoryField second;
    second.descriptionVisible = false;
    second.descriptionText = QStringLiteral("gizli abc");
    page.fields << first << second;
    category.pages << page;
    // This database has no settings file; the search tests run without one.
    bool ok = writeBytes(dir.filePath(getCategoryFileName(3)), writeCategoryContent(category));
    for (int n = 1; n <= 20; ++n) {
        if (n != 3)
            ok = ok && writeBytes(dir.filePath(getCategoryFileName(n)), newCategoryFileContent());
    }
    return ok && writeBytes(dir.filePath(QLatin1String(kColumnFileName)), columnBytes());
}

// On a parse error, or output that is not an object, an empty object comes back, so lookups return
// their defaults and the comparisons fail instead of the test crashing.
QJsonObject parseJson(const QByteArray &out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

} // namespace

class TestFolioTool : public QObject
{
    Q_OBJECT

private slots:
    void dumpsACategory();
    void dumpsTextInTheCodePageOfItsFont();
    void dumpsEveryKind_data();
    void dumpsEveryKind();
    void dumpRefusesWhatItCannotRead_data();
    void dumpRefusesWhatItCannotRead();
    void unknownPageDesignsAreReported();
    void checksADatabase_data();
    void checksADatabase();
    void searchesADatabase_data();
    void searchesADatabase();
    void searchRule_data();
    void searchRule();
    void searchWritesJson();
    void searchRefusesWhatItCannotRead();
};

void TestFolioTool::dumpsACategory()
{
    QTemporaryDir dir;
    // The category is stored under an unrelated name ending in .txt, so dump has to tell its kind
    // from the content.
    const QString path = dir.filePath(QStringLiteral("any-name.txt"));
    QVERIFY(writeBytes(path, golden()));

    const ToolRun run = runTool({QStringLiteral("dump"), path});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = parseJson(run.out);
    QCOMPARE(json[QStringLiteral("kind")].toString(), QStringLiteral("category"));
    // Defaults such as -1 and true differ from the expected values, so a missing key fails the
    // comparison instead of passing by default.
    QCOMPARE(json[QStringLiteral("status")].toInt(-1), 0);
    QCOMPARE(json[QStringLiteral("empty")].toBool(true), false);
    const QJsonArray pages = json[QStringLiteral("pages")].toArray();
    QCOMPARE(pages.size(), 3);

    const QJsonObject first = pages[0].toObject();
    QCOMPARE(first[QStringLiteral("name")].toString(), QStringLiteral("Alışveriş"));
    QCOMPARE(first[QStringLiteral("design")].toString(), QStringLiteral("TWO_FIELDS_VERTICAL"));
    const QJsonObject title = first[QStringLiteral("title")].toObject();
    QCOMPARE(title[QStringLiteral("visible")].toBool(), true);
    QCOMPARE(title[QStringLiteral("text")].toString(), QStringLiteral("Haftalık liste"));
    QCOMPARE(title[QStringLiteral("font")].toInteger(), 0x0000FF);
    QCOMPARE(title[QStringLiteral("background")].toInteger(), 0xEEFFC0);
    const QJsonObject market = first[QStringLiteral("fields")].toArray()[0].toObject();
    QCOMPARE(market[QStringLiteral("text")].toString(), QStringLiteral("Elma ve çilek"));
    QCOMPARE(market[QStringLiteral("empty")].toBool(true), false);
    QCOMPARE(market[QStringLiteral("background")].toInteger(), 0xF0FBFF);
    // A field on this fixed design has no rectangle, so rect is null; on the freeform second page
    // a field carries four numbers.
    QVERIFY(market[QStringLiteral("rect")].isNull());
    QCOMPARE(market[QStringLiteral("description")].toObject()[QStringLiteral("text")].toString(),
             QStringLiteral("Market"));

    // The second page hides its title, and its second field is empty: empty is true and text an
    // empty string.
    const QJsonObject freeform = pages[1].toObject();
    QCOMPARE(freeform[QStringLiteral("title")].toObject()[QStringLiteral("visible")].toBool(true),
             false);
    const QJsonArray fields = freeform[QStringLiteral("fields")].toArray();
    QCOMPARE(fields[1].toObject()[QStringLiteral("rect")].toArray(),
             QJsonArray({5000, 0, 5000, 10000}));
    QCOMPARE(fields[1].toObject()[QStringLiteral("empty")].toBool(false), true);
    QCOMPARE(fields[1].toObject()[QStringLiteral("text")].toString(), QString());
}

// A field the Windows build wrote with a Western font in a Turkish document:
// each escaped byte is read in the code page of its font.
void TestFolioTool::dumpsTextInTheCodePageOfItsFont()
{
    QByteArray bytes = golden();
    const QByteArray field = "{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\r\n"
                             "\\viewkind4\\uc1\\pard\\f0\\fs20 Elma ve \\'e7ilek\\par";
    // Guard so that a change to the golden file fails here, instead of leaving the replace without
    // effect.
    QVERIFY(bytes.contains(field));
    // The new field declares one family in three fonts with charsets 162, 0 and 161 and switches
    // among them between escaped bytes; the expected text shows each byte decoded by the charset
    // of the font in force at that point.
    bytes.replace(field, "{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}{\\f1\\fnil\\fcharset0 Arial;}"
                         "{\\f2\\fnil\\fcharset161 Arial;}}\r\n"
                         "\\viewkind4\\uc1\\pard\\f1\\fs20\\'de\\'f3r\\'f0ur \\f0\\'e7ilek "
                         "\\f2\\'e1\\'e2\\par");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("01-01-Category.fhc"));
    QVERIFY(writeBytes(path, bytes));

    const ToolRun run = runTool({QStringLiteral("dump"), path});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject market = parseJson(run.out)[QStringLiteral("pages")]
                                   .toArray()[0]
                                   .toObject()[QStringLiteral("fields")]
                                   .toArray()[0]
                                   .toObject();
    QCOMPARE(market[QStringLiteral("text")].toString(), QString::fromUtf8("Þórður çilek αβ"));
    QCOMPARE(market[QStringLiteral("empty")].toBool(true), false);
}

void TestFolioTool::dumpsEveryKind_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    // Status and exit code are separate columns: a category can load with status 0 and still end
    // with exit code 1.
    QTest::addColumn<int>("exitCode");

    QTest::newRow("empty category")
        << "01-02-Category.fhc" << newCategoryFileContent() << "category" << 0 << 0;
    // With Page id 1 renamed the load gives status 4, the status check reports as "4 parse error"
    // when the id is set to 0.
    QTest::newRow("category without Page id 1")
        << "x.fhc" << QByteArray(golden()).replace("<Page id = \"1\" >", "<Page id = \"9\" >")
        << "category" << 4 << 1;
    // The first 300 bytes of the golden file; the category file name lets dump report it as a
    // category, and status 3 matches the "3 tag missing" check line for cut files.
    QTest::newRow("category cut short, told by its name")
        << "01-03-Category.fhc" << golden().left(300) << "category" << 3 << 1;
    // The opening tag is broken in the middle: loading stops there with status 0, exit code 1 and
    // the damaged flag checked below.
    QTest::newRow("category with a damaged field line, read up to it")
        << "01-04-Category.fhc"
        << QByteArray(golden()).replace("<Field id = \"2\" >", "<Field id = \"2") << "category" << 0
        << 1;
    QTest::newRow("column") << "Column1.xml" << columnBytes() << "column" << 0 << 0;
    QTest::newRow("settings") << "UserLite.xml" << settingsBytes() << "settings" << 0 << 0;
    // The first 60 bytes of the settings file give status 5, reported by check as "empty or too
    // short".
    QTest::newRow("settings of two lines")
        << "UserLite.xml" << settingsBytes().left(60) << "settings" << 5 << 1;
}

void TestFolioTool::dumpsEveryKind()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(writeBytes(path, bytes));
    const ToolRun run = runTool({QStringLiteral("dump"), path});
    QCOMPARE(run.exitCode, exitCode);
    const QJsonObject json = parseJson(run.out);
    QCOMPARE(json[QStringLiteral("kind")].toString(), kind);
    QCOMPARE(json[QStringLiteral("status")].toInt(-1), status);

    // damaged must be true for the category row read up to the damage and false for every other
    // row; toBool() defaults to false, so kinds without the key pass too.
    QCOMPARE(json[QStringLiteral("damaged")].toBool(),
             kind == QLatin1String("category") && status == 0 && exitCode == 1);
    // Only the empty-category row reaches this branch: a category loaded cleanly with nothing in
    // it.
    if (kind == QLatin1String("category") && status == 0 && exitCode == 0) {
        QCOMPARE(json[QStringLiteral("empty")].toBool(false), true);
        QCOMPARE(json[QStringLiteral("pages")].toArray().size(), 0);
    } else if (kind == QLatin1String("column")) {
        // Twenty entries for categories 1 to 20, so category n is at position n - 1; category 6,
        // at position 5, keeps the NORMAL colour.
        const QJsonArray categories = json[QStringLiteral("categories")].toArray();
        QCOMPARE(categories.size(), 20);
        QCOMPARE(categories[0].toObject()[QStringLiteral("name")].toString(),
                 QStringLiteral("Giriş"));
        QCOMPARE(categories[0].toObject()[QStringLiteral("color")].toString(),
                 QStringLiteral("RED"));
        QCOMPARE(categories[19].toObject()[QStringLiteral("color")].toString(),
                 QStringLiteral("AQUA"));
        QCOMPARE(categories[5].toObject()[QStringLiteral("color")].toString(),
                 QStringLiteral("NORMAL"));
    } else if (kind == QLatin1String("settings") && status == 0) {
        QCOMPARE(json[QStringLiteral("userFontMain")].toString(),
                 QStringLiteral("Liberation Serif"));
        QCOMPARE(json[QStringLiteral("userHotkey")].toInt(-1), 0);
        QCOMPARE(json[QStringLiteral("userWordWrap")].toBool(false), true);
        QCOMPARE(json[QStringLiteral("userSourceModeType")].toString(), QStringLiteral("DEFAULT"));
        QCOMPARE(json[QStringLiteral("userColumn1")]
                     .toObject()[QStringLiteral("columnLastSelectedPage")]
                     .toInt(-1),
                 1);
    }
}

// Rows the tool must refuse with exit code 2: a missing file, content of no known kind, no
// arguments, an unknown command, and check given a file instead of a folder.
void TestFolioTool::dumpRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("missing file") << QStringList{QStringLiteral("dump"), QStringLiteral("none")}
                                  << QByteArray();
    QTest::newRow("no known kind")
        << QStringList{QStringLiteral("dump"), QStringLiteral("notes.txt")}
        << QByteArray("just\r\nsome\r\ntext\r\n");
    QTest::newRow("no arguments") << QStringList() << QByteArray();
    QTest::newRow("unknown command")
        << QStringList{QStringLiteral("repair"), QStringLiteral("x")} << QByteArray();
    QTest::newRow("check of a file")
        << QStringList{QStringLiteral("check"), QStringLiteral("notes.txt")} << QByteArray("x");
}

void TestFolioTool::dumpRefusesWhatItCannotRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    // Path arguments are moved into the temporary folder, and a file is written there only for
    // rows with bytes, so "missing file" points at a path that does not exist. Rows without two
    // arguments run as given.
    if (arguments.size() == 2) {
        if (!bytes.isEmpty())
            QVERIFY(writeBytes(dir.filePath(arguments[1]), bytes));
        arguments[1] = dir.filePath(arguments[1]);
    }
    const ToolRun run = runTool(arguments);
    // A refusal writes nothing to standard output and a message to standard error.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.isEmpty());
}

// A page design this program does not know: the file loads, and both dump
// and check say so and end with exit code 1.
void TestFolioTool::unknownPageDesignsAreReported()
{
    QTemporaryDir dir;
    // Starts from the healthy database, then overwrites category 4 with two pages of a design name
    // the program does not know.
    QVERIFY(writeDatabase(QDir(dir.path())));
    CategoryModel category;
    CategoryPage page;
    page.caption = QStringLiteral("Yeni");
    page.design = QStringLiteral("SEVEN_FIELDS_NEW");
    page.fields << CategoryField() << CategoryField();
    category.pages << page << page;
    const QString file = dir.filePath(getCategoryFileName(4));
    QVERIFY(writeBytes(file, writeCategoryContent(category)));

    const ToolRun dump = runTool({QStringLiteral("dump"), file});
    QCOMPARE(dump.exitCode, 1);
    const QJsonObject json = parseJson(dump.out);
    // The file loads with status 0, yet the exit code is 1; both pages use the design, and
    // unknownDesigns lists it once.
    QCOMPARE(json.value(QStringLiteral("status")).toInt(), 0);
    QCOMPARE(json.value(QStringLiteral("unknownDesigns")).toArray(),
             QJsonArray{QStringLiteral("SEVEN_FIELDS_NEW")});
    QVERIFY(dump.err.contains("unknown page designs: SEVEN_FIELDS_NEW"));

    const ToolRun check = runTool({QStringLiteral("check"), dir.path()});
    QCOMPARE(check.exitCode, 1);
    // check names the file by its number, 01-04, and puts the designs after "0 loaded" on the same
    // line, ended by a newline.
    QVERIFY(check.out.contains("01-04-Category.fhc: 0 loaded, unknown page designs: "
                               "SEVEN_FIELDS_NEW\n"));
}

// An empty fileName leaves the healthy database as written; an empty replacement only removes the
// file, as for "category missing".
void TestFolioTool::checksADatabase_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("expectedLine");
    QTest::addColumn<int>("exitCode");

    // In the healthy database UserLite.xml is one of the reported lines and loads.
    QTest::newRow("healthy") << QString() << QByteArray() << QByteArray("UserLite.xml: 0 loaded")
                             << 0;
    QTest::newRow("category missing")
        << "01-05-Category.fhc" << QByteArray() << QByteArray("01-05-Category.fhc: 2 missing") << 1;
    QTest::newRow("category truncated")
        << "01-01-Category.fhc" << golden().left(golden().size() / 3)
        << QByteArray("01-01-Category.fhc: 3 tag missing") << 1;
    QTest::newRow("category without pages")
        << "01-20-Category.fhc"
        << QByteArray(golden()).replace("<Page id = \"1\" >", "<Page id = \"0\" >")
        << QByteArray("01-20-Category.fhc: 4 parse error") << 1;
    QTest::newRow("category of two lines")
        << "01-07-Category.fhc" << golden().left(60)
        << QByteArray("01-07-Category.fhc: 5 empty or too short") << 1;
    QTest::newRow("category damaged but readable")
        << "01-01-Category.fhc"
        << QByteArray(golden()).replace("<Field id = \"2\" >", "<Field id = \"2")
        << QByteArray("01-01-Category.fhc: 0 loaded, damaged: read up to the damage") << 1;
    QTest::newRow("column damaged") << "Column1.xml" << QByteArray("<?xml?>\r\n")
                                    << QByteArray("Column1.xml: 5 empty or too short") << 1;
    // With the settings file removed the exit code stays 0: the missing settings file counts as no
    // problem, and Column1.xml still loads.
    QTest::newRow("settings elsewhere")
        << "UserLite.xml" << QByteArray() << QByteArray("Column1.xml: 0 loaded") << 0;
    QTest::newRow("settings damaged") << "UserLite.xml" << QByteArray("<FolioharbourUser>\r\n")
                                      << QByteArray("UserLite.xml: 5 empty or too short") << 1;
    // 02-01 is not among the files writeDatabase creates, yet check reads it and reports its cut
    // content.
    QTest::newRow("a further category is checked too")
        << "02-01-Category.fhc" << golden().left(120)
        << QByteArray("02-01-Category.fhc: 3 tag missing") << 1;
}

void TestFolioTool::checksADatabase()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, expectedLine);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    QVERIFY(writeDatabase(QDir(dir.path())));
    if (!fileName.isEmpty()) {
        const QString path = dir.filePath(fileName);
        // Removed first, so a shorter replacement keeps no old bytes and an empty one leaves the
        // file missing.
        QFile::remove(path);
        if (!replacement.isEmpty())
            QVERIFY(writeBytes(path, replacement));
    }

    const ToolRun run = runTool({QStringLiteral("check"), dir.path()});
    QCOMPARE(run.exitCode, exitCode);
    // The output ends with '\n', so the split leaves one empty element after the last line; a
    // second one would mean a blank line.
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY2(lines.contains(expectedLine), run.out.constData());
    QCOMPARE(lines.count(QByteArray()), 1); // only after the last line
    // Any line not ending with ": 0 loaded" counts as a problem, and the count must equal the exit
    // code: 0 for a healthy database, 1 when one file was spoiled. "01-01-Category.fhc: 0 loaded,
    // damaged: read up to the damage" counts, since its ending differs.
    const qsizetype damaged = std::count_if(lines.begin(), lines.end(), [](const QByteArray &l) {
        return !l.isEmpty() && !l.endsWith(": 0 loaded");
    });
    QCOMPARE(damaged, qsizetype(exitCode));
    // The golden category 1 must load in every row except those that replace it.
    QVERIFY(lines.contains("01-01-Category.fhc: 0 loaded") ||
            fileName == QLatin1String("01-01-Category.fhc"));
}

// Each expected line holds six tab-separated parts: category number, category name, tab number,
// page caption, element and its text. A hit on a category name has tab 0 and an empty caption, and
// category 3 has an empty name because the column file names only 1 and 20.
void TestFolioTool::searchesADatabase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("line and field")
        << "abc" << 0
        << QStringList{"3\t\t1\tAlışveriş\ttitle line\tListe ABC",
                       "3\t\t1\tAlışveriş\ttext field 1\tİSTANBUL ve abc"};
    // Lowercase "istanbul" finds the field whose text the row shows in capitals with a dotted
    // capital I.
    QTest::newRow("turkish field folding")
        << "istanbul" << 0 << QStringList{"3\t\t1\tAlışveriş\ttext field 1\tİSTANBUL ve abc"};
    QTest::newRow("lines fold every letter")
        << "şehir" << 0 << QStringList{"3\t\t1\tAlışveriş\tdescription line 1\tŞehir"};
    QTest::newRow("description line")
        << "Şehir" << 0 << QStringList{"3\t\t1\tAlışveriş\tdescription line 1\tŞehir"};
    QTest::newRow("page name") << "VERİŞ" << 0
                               << QStringList{"3\t\t1\tAlışveriş\tpage name\tAlışveriş"};
    QTest::newRow("page name exact")
        << "veriş" << 0 << QStringList{"3\t\t1\tAlışveriş\tpage name\tAlışveriş"};
    QTest::newRow("category name") << "SON" << 0 << QStringList{"20\tSon\t0\t\tcategory name\tSon"};
    // No hit gives exit code 1 and no lines.
    QTest::newRow("absent") << "yok" << 1 << QStringList{};
}

void TestFolioTool::searchesADatabase()
{
    QFETCH(QString, text);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    QVERIFY(writeSearchDatabase(QDir(dir.path())));
    const ToolRun run = runTool({QStringLiteral("search"), dir.path(), text});
    QCOMPARE(run.exitCode, exitCode);
    // SkipEmptyParts drops the empty piece after the final newline, so a run without hits compares
    // equal to an empty list.
    QStringList out = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(out, lines);
}

void TestFolioTool::searchRule_data()
{
    // Rows from test::addSearchRuleRows: the written text, the searched text and whether it must
    // be found.
    test::addSearchRuleRows();
}

// The window's rule, in every kind of element the tool reports.
void TestFolioTool::searchRule()
{
    QFETCH(QString, written);
    QFETCH(QString, searched);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(writeSearchDatabase(QDir(dir.path())));
    CategoryModel category;
    CategoryPage page;
    page.caption = QStringLiteral("-");
    page.titleText = QStringLiteral("a ") + written;
    page.design = QStringLiteral("TWO_FIELDS_HORIZONTAL");
    CategoryField first;
    first.descriptionText = written;
    QByteArray rtf = "{\\rtf1\\ansi \\pard b ";
    for (const QChar c : written)
        rtf += "\\u" + QByteArray::number(c.unicode()) + "?";
    first.setRtf(rtf + "\\par\r\n}\r\n");
    CategoryField second;
    page.fields << first << second;
    category.pages << page;
    // Category 3 is emptied so the search page cannot match; the new page goes to category 5,
    // which the column file leaves unnamed, hence the empty name in each hit.
    QVERIFY(writeBytes(dir.filePath(getCategoryFileName(3)), newCategoryFileContent()));
    QVERIFY(writeBytes(dir.filePath(getCategoryFileName(5)), writeCategoryContent(category)));

    const ToolRun run = runTool({QStringLiteral("search"), dir.path(), searched});
    // For a miss only the exit code is checked.
    QCOMPARE(run.exitCode, found ? 0 : 1);
    const QStringList out = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!found)
        return;
    // A hit must appear in the title, the description and the field, in that order, each keeping
    // the prefix written before the text.
    QCOMPARE(out, (QStringList{QStringLiteral("5\t\t1\t-\ttitle line\ta ") + written,
                               QStringLiteral("5\t\t1\t-\tdescription line 1\t") + written,
                               QStringLiteral("5\t\t1\t-\ttext field 1\tb ") + written}));
}

void TestFolioTool::searchWritesJson()
{
    QTemporaryDir dir;
    QVERIFY(writeSearchDatabase(QDir(dir.path())));
    const ToolRun run = runTool(
        {QStringLiteral("search"), dir.path(), QStringLiteral("abc"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = parseJson(run.out);
    QCOMPARE(json.value(QStringLiteral("text")).toString(), QStringLiteral("abc"));
    const QJsonArray hits = json.value(QStringLiteral("hits")).toArray();
    QCOMPARE(hits.size(), 2);
    // Hits come in the order of the text output, so the second one is the field hit.
    const QJsonObject field = hits[1].toObject();
    QCOMPARE(field.value(QStringLiteral("category")).toInt(), 3);
    QCOMPARE(field.value(QStringLiteral("tab")).toInt(), 1);
    QCOMPARE(field.value(QStringLiteral("element")).toString(), QStringLiteral("text field 1"));
    // start is a position in the field's text: in "İSTANBUL ve abc", "abc" begins after twelve
    // characters, at 12, and length is 3.
    QCOMPARE(field.value(QStringLiteral("start")).toInt(), 12);
    QCOMPARE(field.value(QStringLiteral("length")).toInt(), 3);
}

void TestFolioTool::searchRefusesWhatItCannotRead()
{
    QTemporaryDir dir;
    // A folder that does not exist.
    QCOMPARE(runTool({QStringLiteral("search"), dir.filePath(QStringLiteral("none")),
                      QStringLiteral("abc")})
                 .exitCode,
             2);
    // An option the search command does not know.
    QCOMPARE(runTool({QStringLiteral("search"), dir.path(), QStringLiteral("abc"),
                      QStringLiteral("--xml")})
                 .exitCode,
             2);
    QVERIFY(writeSearchDatabase(QDir(dir.path())));
    const QString third = QDir(dir.path()).filePath(getCategoryFileName(3));
    // A folder in the file's place cannot be read, whoever runs the tool.
    QVERIFY(QFile::remove(third));
    // The file is removed first because mkpath cannot turn an existing file into a folder.
    QVERIFY(QDir().mkpath(third));
    QCOMPARE(runTool({QStringLiteral("search"), dir.path(), QStringLiteral("abc")}).exitCode, 2);
}

// The test itself runs without a GUI application object.
QTEST_GUILESS_MAIN(TestFolioTool)
#include "tst_foliotool.moc"
