#include "common/RecordingOpener.h"
#include "platform/Beep.h"
#include "platform/BusyCursor.h"
#include "platform/Shell.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>

using namespace fh;

namespace {

// True only while an override cursor is set and that cursor is the wait cursor.
bool busyCursorShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so recordings never carry from one case into the next;
    // launches report failure by default, and a file manager counts as present.
    void init()
    {
        m_launcher.clear();
        m_launcher.opens = false;
        m_launcher.fileManagerAvailable = true;
    }

    void shellUrl_data();
    void shellUrl();
    void openWithShellUsesTheLauncher();
    void emptyTargetOpensNothing();
    void showInFileManager_data();
    void showInFileManager();
    void busyCursorNests();
    void beepWithoutDisplayIsHarmless();

private:
    test::RecordingOpener m_launcher;
};

void TestShell::shellUrl_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    QTest::newRow("web address") << "https://example.com/a b"
                                 << "https://example.com/a%20b";
    QTest::newRow("scheme in capitals") << "HTTP://example.com/"
                                        << "http://example.com/";
    QTest::newRow("www without scheme") << "www.example.com/page"
                                        << "http://www.example.com/page";
    QTest::newRow("WWW in capitals") << "WWW.example.com"
                                     << "http://www.example.com";
    QTest::newRow("ftp host without scheme") << "ftp.example.com/pub"
                                             << "ftp://ftp.example.com/pub";
    QTest::newRow("Mailto as the notes write it") << "Mailto:someone@example.com"
                                                  << "mailto:someone@example.com";
    QTest::newRow("news") << "news:comp.lang.misc"
                          << "news:comp.lang.misc";
    QTest::newRow("file address") << "file:///tmp/x.txt"
                                  << "file:///tmp/x.txt";
    // A leading @ in the expected column means a local file: the check resolves the rest against
    // the current directory, so blanks and # stay part of the name.
    QTest::newRow("absolute path with blanks") << "/home/u/My Notes #1.txt"
                                               << "@/home/u/My Notes #1.txt";
    QTest::newRow("relative path") << "notes/today.txt"
                                   << "@notes/today.txt";
    // Other schemes are never handed to a URL handler.
    QTest::newRow("unknown scheme is a file name") << "javascript:alert(1)"
                                                   << "@javascript:alert(1)";
    // A drive letter looks like a scheme but is not one of the accepted ones, so it too becomes a
    // file name.
    QTest::newRow("windows drive path is a file name") << "C:\\Users\\x.txt"
                                                       << "@C:\\Users\\x.txt";
    // An empty target must give an invalid URL, which the empty expected column encodes.
    QTest::newRow("empty") << ""
                           << "";
}

void TestShell::shellUrl()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);
    const QUrl url = fh::shellUrl(target);
    if (expected.isEmpty()) {
        QVERIFY(!url.isValid());
    } else if (expected.startsWith('@')) {
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), QDir::current().absoluteFilePath(expected.mid(1)));
    } else {
        // The fully encoded form is compared, which shows the blank in the path turned into %20.
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    }
}

void TestShell::openWithShellUsesTheLauncher()
{
    // Both launches go through the failing opener that init sets up, so this case covers the
    // cleanup after a failed launch.
    openWithShell("www.example.com");
    openWithShell("/tmp/file.txt");
    QCOMPARE(m_launcher.opened,
             (QList<QUrl>{QUrl("http://www.example.com"), QUrl::fromLocalFile("/tmp/file.txt")}));
    QCOMPARE(m_launcher.busyWhileLaunching, (QList<bool>{true, true}));
    // A failed launch is ignored and leaves no busy cursor behind.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestShell::emptyTargetOpensNothing()
{
    openWithShell(QString());
    fh::showInFileManager(QString());
    QVERIFY(m_launcher.opened.isEmpty());
    QVERIFY(m_launcher.shown.isEmpty());
}

void TestShell::showInFileManager_data()
{
    QTest::addColumn<bool>("fileManagerAvailable");
    QTest::newRow("file manager selects the file") << true;
    QTest::newRow("without file manager the folder opens") << false;
}

void TestShell::showInFileManager()
{
    QFETCH(bool, fileManagerAvailable);
    m_launcher.fileManagerAvailable = fileManagerAvailable;
    const QString file = "/data/Folioharbour Lite/UserLite.xml";
    // With a file manager only the file is shown; without one the helper also opens the containing
    // folder, so opened holds the directory part of the path.
    fh::showInFileManager(file);
    QCOMPARE(m_launcher.shown, QList<QUrl>{QUrl::fromLocalFile(file)});
    if (fileManagerAvailable)
        QVERIFY(m_launcher.opened.isEmpty());
    else
        QCOMPARE(m_launcher.opened, QList<QUrl>{QUrl::fromLocalFile("/data/Folioharbour Lite")});
    QVERIFY(!m_launcher.busyWhileLaunching.contains(false));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestShell::busyCursorNests()
{
    {
        BusyCursor outer;
        QVERIFY(busyCursorShown());
        {
            BusyCursor inner;
            QVERIFY(busyCursorShown());
        }
        QVERIFY(busyCursorShown());
    }
    QVERIFY(!QGuiApplication::overrideCursor());

    // showBusyCursor and showNormalCursor are the call-pair form of BusyCursor and must balance in
    // the same way.
    showBusyCursor();
    QVERIFY(busyCursorShown());
    showNormalCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
    // One more than was shown must not disturb anything.
    showNormalCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestShell::beepWithoutDisplayIsHarmless()
{
    // Has no assertion: it passes if beep returns when no display is present.
    beep();
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
