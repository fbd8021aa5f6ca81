// folioharbour-tool export, run as a process on a small database built here
// and compared with golden Markdown and HTML files.
#include "persistence/CategoryFormatWriter.h"
#include "rtf/RtfWriter.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"
#include "storage/TaggedLine.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <memory>

using namespace fh;

namespace {

// Golden output lives in one subfolder per format, markdown and html.
const QString kGoldenDir = QStringLiteral(FH_TEST_DATA_DIR "/tool/export");

// Returns the tool's exit code, or -1 when it failed to start or did not end normally; standard
// error is copied into err only when a caller asks and the process ended normally.
int runTool(const QStringList &arguments, QByteArray *err = nullptr)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FH_TOOL_PATH), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (err)
        *err = process.readAllStandardError();
    return process.exitCode();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An empty array when the file cannot be opened, so a missing file compares like an empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 4 by 4 red PNG; matchesGolden checks exported pictures by a pixel colour, not by bytes.
QByteArray redSquarePng()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Bold, italic, underline, strike, colour, a link, Turkish text and
// characters Windows-1254 cannot hold, a bullet list and a picture.
QByteArray richField()
{
    // Builds the field through Qt's text classes and converts it with writeRtf, so the field's RTF
    // is what the program's own writer produces.
    QTextDocument document;
    QTextCursor cursor(&document);
    // Each run gets a fresh format set up by its callback, so no format carries over to the next
    // run; the ", " runs stay plain.
    const auto insert = [&](const QString &text, auto setup) {
        QTextCharFormat format;
        setup(format);
        cursor.insertText(text, format);
    };
    insert(QStringLiteral("Kalın"), [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
    insert(QStringLiteral(", "), [](QTextCharFormat &) {});
    insert(QStringLiteral("eğik"), [](QTextCharFormat &f) { f.setFontItalic(true); });
    insert(QStringLiteral(", "), [](QTextCharFormat &) {});
    insert(QStringLiteral("altı çizili"), [](QTextCharFormat &f) { f.setFontUnderline(true); });
    insert(QStringLiteral(", "), [](QTextCharFormat &) {});
    insert(QStringLiteral("üstü çizili"), [](QTextCharFormat &f) { f.setFontStrikeOut(true); });
    insert(QStringLiteral(", "), [](QTextCharFormat &) {});
    insert(QStringLiteral("kırmızı"), [](QTextCharFormat &f) { f.setForeground(Qt::red); });
    // The empty char format keeps the red colour out of the next paragraph.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(QStringLiteral("Bak: https://example.org/yol?a=1 ve *yıldız* ŞĞİÖÇÜ"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Ωμέγα, 漢字 ve ✓"));
    cursor.insertBlock();
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    cursor.createList(bullets);
    cursor.insertText(QStringLiteral("birinci madde"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("ikinci madde"));
    cursor.insertBlock();
    // Taking the last, still empty block out of the list and giving it a plain block format ends
    // the list after two items, so the picture does not become a third.
    cursor.currentList()->remove(cursor.block());
    cursor.setBlockFormat(QTextBlockFormat());
    const QByteArray png = redSquarePng();
    const QString name = QStringLiteral("picture");
    // The image is stored as a resource under the name the image format refers to, so the document
    // can resolve it.
    document.addResource(QTextDocument::ImageResource, QUrl(name), QImage::fromData(png));
    QTextImageFormat image;
    image.setName(name);
    cursor.insertImage(image);
    return writeRtf(&document);
}

// Plain text with no formatting, passed through the same writer.
QByteArray plainField(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return writeRtf(&document);
}

// The rect stays default for fixed designs; only freeform fields pass one.
CategoryField field(const QString &description, const QByteArray &rtf, RelativeRect rect = {})
{
    CategoryField f;
    f.descriptionText = description;
    f.rect = rect;
    f.setRtf(rtf);
    return f;
}

// Category 1 with a FREEFORM page and a fixed design, category 3 with one page.
void writeDatabase(const QString &dir)
{
    CategoryModel first;
    first.name = QStringLiteral("Giriş");
    CategoryPage freeform;
    freeform.caption = QStringLiteral("Serbest");
    freeform.titleText = QStringLiteral("Serbest düzen sayfası");
    freeform.titleFontColor = 0x0000FF;
    freeform.design = QLatin1String(kFreeformDesign);
    freeform.fields << field(QStringLiteral("Biçimler"), richField(), {500, 1000, 4000, 5000})
                    << field(QString(), plainField(QStringLiteral("Sağdaki not")),
                             {5000, 1000, 4500, 3000});
    freeform.fields.last().backgroundColor = 0xCCFFFF;
    CategoryPage fixed;
    fixed.caption = QStringLiteral("İkinci");
    fixed.titleText = QStringLiteral("İki alan");
    fixed.design = QStringLiteral("TWO_FIELDS_VERTICAL");
    // Plain texts that look like a numbered item and a link, so the golden files fix how such text
    // is exported.
    fixed.fields << field(QStringLiteral("Sol"), plainField(QStringLiteral("1. değil bir liste")))
                 << field(QStringLiteral("Sağ"), plainField(QStringLiteral("www.example.com")));
    first.pages << freeform << fixed;

    CategoryModel third;
    third.name = QStringLiteral("Üçüncü");
    CategoryPage only;
    only.caption = QStringLiteral("Tek");
    only.titleVisible = false;
    only.design = QStringLiteral("ONE_FIELD");
    only.fields << field(QString(), plainField(QStringLiteral("Çay ve simit")));
    third.pages << only;

    // Only categories 1 and 3 are written; the column file names just these two, and no settings
    // file is written.
    QVERIFY(writeBytes(QDir(dir).filePath(getCategoryFileName(1)), writeCategoryContent(first)));
    QVERIFY(writeBytes(QDir(dir).filePath(getCategoryFileName(3)), writeCategoryContent(third)));
    TColumn column;
    setEmptyColumn(column);
    column.columnCategories[1].categoryName = QStringLiteral("Giriş");
    column.columnCategories[3].categoryName = QStringLiteral("Üçüncü");
    QVERIFY(writeBytes(
        QDir(dir).filePath(QLatin1String(kColumnFileName)),
        encodeFileText(joinFileLines(columnFileLines(column, QLatin1String(kVersionText))))));
}

QStringList relativeFiles(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : relativeFiles(dir))
        files.insert(name, readBytes(QDir(dir).filePath(name)));
    return files;
}

} // namespace

class TestFolioToolExport : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function: a new temporary folder replaces the previous one, which is
    // deleted with it, so every test starts from an unchanged database.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_database = m_dir->filePath(QStringLiteral("Database"));
        QVERIFY(QDir().mkpath(m_database));
        writeDatabase(m_database);
    }

    void matchesGolden_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("markdown") << QStringLiteral("markdown");
        QTest::newRow("html") << QStringLiteral("html");
    }

    // Every written file equals its golden copy; pictures are PNG files.
    void matchesGolden()
    {
        QFETCH(QString, format);
        const QString out = m_dir->filePath(QStringLiteral("out"));
        // The database is taken before the run and must be byte for byte the same after it: export
        // only reads.
        const QMap<QString, QByteArray> before = snapshot(m_database);
        QByteArray err;
        QCOMPARE(
            runTool({QStringLiteral("export"), m_database, out, QStringLiteral("--format"), format},
                    &err),
            0);
        // Any "Cannot" on standard error fails the test even with exit code 0.
        QVERIFY2(!err.contains("Cannot"), err.constData());
        QCOMPARE(snapshot(m_database), before);

        const QString golden = kGoldenDir + QLatin1Char('/') + format;
        // With FH_WRITE_GOLDEN set, the golden folder is replaced by this run's output before
        // comparing, so the comparisons that follow pass and the new files stay as the golden
        // copies.
        if (qEnvironmentVariableIsSet("FH_WRITE_GOLDEN")) {
            QDir(golden).removeRecursively();
            for (const QString &name : relativeFiles(out)) {
                QVERIFY(QDir().mkpath(QFileInfo(golden + QLatin1Char('/') + name).path()));
                QVERIFY(QFile::copy(QDir(out).filePath(name), golden + QLatin1Char('/') + name));
            }
        }
        // Both trees must hold the same file names.
        QCOMPARE(relativeFiles(out), relativeFiles(golden));
        for (const QString &name : relativeFiles(golden)) {
            if (name.endsWith(QLatin1String(".png"))) {
                // PNG bytes are not compared; the picture must decode and be red at pixel (1, 1).
                QCOMPARE(QImage(QDir(out).filePath(name)).pixelColor(1, 1), QColor(Qt::red));
                continue;
            }
            // Text files are compared as strings so a failure shows readable text.
            QCOMPARE(QString::fromUtf8(readBytes(QDir(out).filePath(name))),
                     QString::fromUtf8(readBytes(QDir(golden).filePath(name))));
        }
    }

    // With --category 3 only that category's folder and the index are written; names join a
    // two-digit number and the name, here "03 Üçüncü/01 Tek.md".
    void oneCategory()
    {
        const QString out = m_dir->filePath(QStringLiteral("out"));
        QCOMPARE(runTool({QStringLiteral("export"), m_database, out, QStringLiteral("--format"),
                          QStringLiteral("markdown"), QStringLiteral("--category"),
                          QStringLiteral("3")}),
                 0);
        QCOMPARE(relativeFiles(out),
                 QStringList({QStringLiteral("03 Üçüncü/01 Tek.md"), QStringLiteral("index.md")}));
    }

    // A category file that cannot be read is told and passed over; the others,
    // read side by side, are written as ever and the index keeps their order.
    void unreadableCategoryAmongOthers()
    {
        // Category 2 does not exist in this database, so filling it with text that is not a
        // category adds a file to read but nothing to export.
        QVERIFY(writeBytes(QDir(m_database).filePath(getCategoryFileName(2)), "kein Inhalt"));
        const QString out = m_dir->filePath(QStringLiteral("out"));
        QByteArray err;
        QCOMPARE(runTool({QStringLiteral("export"), m_database, out, QStringLiteral("--format"),
                          QStringLiteral("markdown")},
                         &err),
                 1);
        // Standard error names the unreadable file and neither good one; the output and its index
        // must equal the full golden export.
        QVERIFY2(err.contains(getCategoryFileName(2).toUtf8() + ':'), err.constData());
        QVERIFY2(!err.contains(getCategoryFileName(1).toUtf8()), err.constData());
        QVERIFY2(!err.contains(getCategoryFileName(3).toUtf8()), err.constData());
        const QString golden = kGoldenDir + QStringLiteral("/markdown");
        QCOMPARE(relativeFiles(out), relativeFiles(golden));
        QCOMPARE(readBytes(QDir(out).filePath(QStringLiteral("index.md"))),
                 readBytes(QDir(golden).filePath(QStringLiteral("index.md"))));
    }

    // A non-empty output is refused unless forced; the database folder never.
    void refusals()
    {
        const QString out = m_dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        QVERIFY(writeBytes(out + QStringLiteral("/mine.txt"), "keep"));
        const QStringList markdown{QStringLiteral("--format"), QStringLiteral("markdown")};
        // Refused with exit code 2, leaving mine.txt the only file.
        QCOMPARE(runTool(QStringList{QStringLiteral("export"), m_database, out} + markdown), 2);
        QCOMPARE(relativeFiles(out), QStringList{QStringLiteral("mine.txt")});
        // --force lets export write into the non-empty folder.
        QCOMPARE(runTool(QStringList{QStringLiteral("export"), m_database, out,
                                     QStringLiteral("--force")} +
                         markdown),
                 0);
        QVERIFY(relativeFiles(out).contains(QStringLiteral("index.md")));

        const QMap<QString, QByteArray> before = snapshot(m_database);
        // Writing into the database folder itself is refused even with --force, and so is a folder
        // inside it; the snapshot shows nothing there changed.
        QCOMPARE(runTool(QStringList{QStringLiteral("export"), m_database, m_database,
                                     QStringLiteral("--force")} +
                         markdown),
                 2);
        QCOMPARE(runTool(QStringList{QStringLiteral("export"), m_database,
                                     m_database + QStringLiteral("/sub")} +
                         markdown),
                 2);
        QCOMPARE(snapshot(m_database), before);
        // An unknown format also ends with exit code 2.
        QCOMPARE(runTool({QStringLiteral("export"), m_database, out, QStringLiteral("--format"),
                          QStringLiteral("pdf")}),
                 2);
    }

private:
    // Held through a pointer so init can replace it for each test; destroying it removes the
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The database folder inside m_dir, filled by init.
    QString m_database;
};

QTEST_MAIN(TestFolioToolExport)
#include "tst_foliotoolexport.moc"
