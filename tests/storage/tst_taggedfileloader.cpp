/*
 * Runs the tagged-file loader against real files in a temporary folder, using a scripted host that
 * records each wait and any question or error. loadTaggedFile returns a status and the lines that
 * follow the root's opening line, through its closing line. loadFileBytes reads and waits the same
 * way but leaves the root lookup to parseTaggedBytes. In these rows, a file is read a second time
 * after one wait of the given delay when it is too short, is unreadable, or is missing while a
 * save's temporary file lies beside it. A wrong root structure gets no wait.
 */
#include "common/ScriptedHost.h"
#include "storage/TaggedFileLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace fh;

namespace {

// Writes a file during the retry wait, as another program finishing its save would.
class FileAppearsHost : public test::ScriptedHost
{
public:
    QString path;
    QByteArray bytes;

    // The base class records the wait before the file is written, so the loader's second read
    // finds the new content.
    void waitWithHourglass(int milliseconds) override
    {
        ScriptedHost::waitWithHourglass(milliseconds);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

// Every line, the last one included, ends in CR LF. For example, {"a", "b"} gives "a\r\nb\r\n".
QByteArray fileOf(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

class TstTaggedFileLoader : public QObject
{
    Q_OBJECT

private slots:
    void loadStatus_data();
    void loadStatus();
    void missingFileIsRetriedOnce();
    void fileAppearingDuringTheWaitLoads();
    void directoryInPlaceOfTheFileIsUnreadable();
    void shortFileCompletedDuringTheWaitLoads();
    void linesJoinWithCrLf();
    void byteLoadRetries();

private:
    // Another instance's save has just moved a file aside in the folder.
    void startSaveBeside()
    {
        // Opening for writing creates the empty file, and it stays in the shared folder for every
        // later test function.
        QFile moved(m_dir.filePath(QStringLiteral("FolioharbourTempFile_{00000000-0000-0000-0000-"
                                                  "000000000000}.tmp")));
        QVERIFY(moved.open(QIODevice::WriteOnly));
    }

    // One folder serves every test function and every data row, so each of them must use its own
    // file name.
    QTemporaryDir m_dir;
};

void TstTaggedFileLoader::loadStatus_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("waits");
    QTest::addColumn<QStringList>("lines");

    const QByteArray header = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    const QList<int> none;
    // The loader's wait equals the delay passed to it, which is 250 in loadStatus.
    const QList<int> once = {250};

    QTest::newRow("well formed") << fileOf({header, "<!-- c -->", "<Root>", "  <A>", "</Root>"})
                                 << 0 << none << QStringList{"  <A>", "</Root>"};
    QTest::newRow("root line in other letter case")
        << fileOf({header, "<ROOT>", "x", "</root>"}) << 0 << none << QStringList{"x", "</root>"};
    QTest::newRow("indented root found by containment")
        << fileOf({header, "  <Root>", "x", "  </Root>"}) << 0 << none
        << QStringList{"x", "  </Root>"};
    // The status 5 rows are files too short to hold the root, and each one is read again after one
    // wait.
    QTest::newRow("empty file") << QByteArray() << 5 << once << QStringList();
    QTest::newRow("two lines") << fileOf({header, "<Root>"}) << 5 << once << QStringList();
    // The length is given because the constructor from a C string stops at the first NUL. Here the
    // NUL ends what the loader reads, which leaves two lines.
    QTest::newRow("NUL cuts the file short")
        << QByteArray("a\r\n<Root>\r\n\0\r\n</Root>\r\n", 23) << 5 << once << QStringList();
    // The status 3 rows have enough lines but no opening and closing root line in that order, and
    // they are not waited on.
    QTest::newRow("closing before opening")
        << fileOf({header, "</Root>", "<Root>"}) << 3 << none << QStringList();
    QTest::newRow("no closing line")
        << fileOf({header, "<Root>", "x"}) << 3 << none << QStringList();
    QTest::newRow("other root") << fileOf({header, "<Other>", "</Other>"}) << 3 << none
                                << QStringList();
    QTest::newRow("binary garbage")
        << QByteArray("\x01\x9F\xFF\r\x7F\x80\n\x10\r\n\xFE\x00\x05", 13) << 3 << none
        << QStringList();
    // CR, LF and CR LF each end a line, and a last line without an ending still counts.
    QTest::newRow("mixed line ends") << QByteArray("h\r<Root>\nx\r\ny\r</Root>") << 0 << none
                                     << QStringList{"x", "y", "</Root>"};
    // The length is given to keep the zero bytes inside the data. The expected lines show the
    // content being read as UTF-16 text.
    QTest::newRow("UTF-16 LE with BOM")
        << QByteArray("\xFF\xFEh\0\r\0\n\0<\0R\0o\0o\0t\0>\0\n\0\xA9\x03\n\0<\0/\0R\0o\0o\0t\0>\0",
                      40)
        << 0 << none << QStringList{"Ω", "</Root>"};
    // Very long lines are kept whole.
    QTest::newRow("lines of 100000 characters")
        << fileOf({QByteArray(100000, 'h'), "<Root>", QByteArray(100000, 'v'), "</Root>"}) << 0
        << none << QStringList{QString(100000, u'v'), "</Root>"};
}

void TstTaggedFileLoader::loadStatus()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QList<int>, waits);
    QFETCH(QStringList, lines);

    // The data tag names the file, so each row writes its own file in the shared folder.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    test::ScriptedHost host;
    const TaggedFile loaded = loadTaggedFile(path, QStringLiteral("Root"), 250, host);
    QCOMPARE(loaded.status, status);
    QCOMPARE(loaded.lines, lines);
    QCOMPARE(host.waits, waits);
    // No row asks the user a question or reports an error through the host.
    QVERIFY(host.questions.isEmpty() && host.errors.isEmpty());

    // The byte load reads and waits alike and leaves the root lookup to the
    // reader of the bytes, which then finds what the line load found.
    test::ScriptedHost byteHost;
    // Starting from "stale" shows that the buffer gets replaced. The byte load returns 0 for every
    // row, even rows whose line load gives 3 or 5, yet it makes the same waits.
    QByteArray read("stale");
    QCOMPARE(loadFileBytes(path, 250, byteHost, &read), 0);
    QCOMPARE(read, bytes);
    QCOMPARE(byteHost.waits, waits);
    const TaggedFile parsed = parseTaggedBytes(read, QStringLiteral("Root"));
    QCOMPARE(parsed.status, status);
    QCOMPARE(parsed.lines, lines);
}

// A missing file is waited for only while a save may bring it back: a
// temporary file of a save lies in its folder.
void TstTaggedFileLoader::missingFileIsRetriedOnce()
{
    test::ScriptedHost quiet;
    // Status 2 comes back with no wait, because the folder holds no save's temporary file yet.
    QCOMPARE(loadTaggedFile(m_dir.filePath("absent"), "Root", 10000, quiet).status, 2);
    QCOMPARE(quiet.waits, QList<int>());

    startSaveBeside();
    test::ScriptedHost host;
    const TaggedFile loaded = loadTaggedFile(m_dir.filePath("absent"), "Root", 10000, host);
    QCOMPARE(loaded.status, 2);
    // With the temporary file present, the loader waits once for the full delay and then still
    // reports 2.
    QCOMPARE(host.waits, QList<int>{10000});
}

void TstTaggedFileLoader::fileAppearingDuringTheWaitLoads()
{
    startSaveBeside();
    FileAppearsHost host;
    host.path = m_dir.filePath("appears");
    host.bytes = fileOf({"h", "<Root>", "v", "</Root>"});
    const TaggedFile loaded = loadTaggedFile(host.path, "Root", 1000, host);
    QCOMPARE(loaded.status, 0);
    QCOMPARE(loaded.lines, (QStringList{"v", "</Root>"}));
    QCOMPARE(host.waits, QList<int>{1000});
}

void TstTaggedFileLoader::directoryInPlaceOfTheFileIsUnreadable()
{
    const QString path = m_dir.filePath("folder");
    QVERIFY(QDir().mkpath(path));
    test::ScriptedHost host;
    // A folder in place of the file gives status 1 after one wait.
    QCOMPARE(loadTaggedFile(path, "Root", 1, host).status, 1);
    QCOMPARE(host.waits, QList<int>{1});
}

void TstTaggedFileLoader::shortFileCompletedDuringTheWaitLoads()
{
    // No temporary file is needed here. The file exists but holds one line, so the short-file wait
    // lets the host finish writing it.
    FileAppearsHost host;
    host.path = m_dir.filePath("growing");
    QFile file(host.path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("h\r\n");
    file.close();
    host.bytes = fileOf({"h", "<Root>", "v", "</Root>"});
    const TaggedFile loaded = loadTaggedFile(host.path, "Root", 1000, host);
    QCOMPARE(loaded.status, 0);
    QCOMPARE(host.waits, QList<int>{1000});
}

void TstTaggedFileLoader::linesJoinWithCrLf()
{
    // An empty list joins to an empty string, with no lone CR LF.
    QCOMPARE(joinFileLines({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n"));
    QCOMPARE(joinFileLines({}), QString());
}

void TstTaggedFileLoader::byteLoadRetries()
{
    QByteArray read("stale");
    startSaveBeside();
    test::ScriptedHost missing;
    QCOMPARE(loadFileBytes(m_dir.filePath("absent-bytes"), 10000, missing, &read), 2);
    // The failed load empties the buffer it was given.
    QVERIFY(read.isEmpty());
    QCOMPARE(missing.waits, QList<int>{10000});

    const QString folder = m_dir.filePath("folder-bytes");
    QVERIFY(QDir().mkpath(folder));
    test::ScriptedHost unreadable;
    // Only the status and the wait are checked here, not the buffer.
    QCOMPARE(loadFileBytes(folder, 1, unreadable, &read), 1);
    QCOMPARE(unreadable.waits, QList<int>{1});

    FileAppearsHost appears;
    appears.path = m_dir.filePath("appears-bytes");
    appears.bytes = fileOf({"h", "<Root>", "v", "</Root>"});
    QCOMPARE(loadFileBytes(appears.path, 1000, appears, &read), 0);
    QCOMPARE(read, appears.bytes);
    QCOMPARE(appears.waits, QList<int>{1000});

    FileAppearsHost growing;
    growing.path = m_dir.filePath("growing-bytes");
    QFile file(growing.path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("h\r\n");
    file.close();
    growing.bytes = fileOf({"h", "<Root>", "v", "</Root>"});
    QCOMPARE(loadFileBytes(growing.path, 1000, growing, &read), 0);
    QCOMPARE(read, growing.bytes);
    QCOMPARE(growing.waits, QList<int>{1000});
}

QTEST_GUILESS_MAIN(TstTaggedFileLoader)
#include "tst_taggedfileloader.moc"
