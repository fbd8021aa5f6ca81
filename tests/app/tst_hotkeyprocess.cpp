// The real program on an X server with a window manager: the global hotkey,
// pressed by another X client, minimizes the active window and brings the
// minimized one back.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/ColumnFile.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"

using namespace fh;

// The built program runs as a separate process under twm, and the test watches and presses keys
// through the xdotool command; the program and the window manager are members, so cleanupTestCase
// can stop whichever of them still runs.
class TestHotkeyProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_xdotool;
    QProcess m_windowManager;
    QProcess m_program;

    // Runs xdotool to completion and returns its exit code; QProcess::execute gives -2 when it
    // cannot start and -1 on a crash, so only 0 counts as success in the callers.
    int xdotool(const QStringList &arguments) { return QProcess::execute(m_xdotool, arguments); }
    // This relies on xdotool search exiting with 0 only when a window matches; with --onlyvisible
    // it stops matching once the window is minimized.
    bool windowShown()
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--class"), QStringLiteral("folioharbour")}) == 0;
    }
    bool windowExists()
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--name"),
                        QStringLiteral("Folioharbour")}) == 0;
    }

private slots:
    void initTestCase()
    {
        // xdotool and twm both work through X, so on any other Qt platform the whole test case is
        // skipped rather than failed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        const QString twm = QStandardPaths::findExecutable(QStringLiteral("twm"));
        if (m_xdotool.isEmpty() || twm.isEmpty())
            QSKIP("needs xdotool and the twm window manager");
        QVERIFY(m_root.isValid());

        // A window manager that iconifies and places windows without asking.
        const QString rc = m_root.filePath(QStringLiteral("twmrc"));
        // Only the server's built-in font: twm gives up on a font it cannot open.
        QVERIFY(test::writeFile(rc,
                                "RandomPlacement\nUsePPosition \"on\"\nNoTitle\n"
                                "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
                                "IconFont \"fixed\"\nIconManagerFont \"fixed\"\n"));
        // twm gets LC_ALL=C in its own environment only; the program's environment, built further
        // down, does not get it.
        QProcessEnvironment wmEnv = QProcessEnvironment::systemEnvironment();
        wmEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        m_windowManager.setProcessEnvironment(wmEnv);
        // twm's error output is forwarded to the test log, so a window manager that quits shows
        // its reason there.
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(twm, {QStringLiteral("-f"), rc});
        QVERIFY(m_windowManager.waitForStarted());

        // The settings go under home/data, which the program's environment below names as
        // XDG_DATA_HOME; the category and column files go under home/Documents.
        const QString home = m_root.filePath(QStringLiteral("home"));
        const QString database = home + QStringLiteral("/Documents/Folioharbour Lite/");
        const QString settings = home + QStringLiteral("/data/Folioharbour Lite/");
        for (const QString &dir : {database, settings, m_root.filePath(QStringLiteral("run")),
                                   m_root.filePath(QStringLiteral("tmp"))})
            QVERIFY(QDir().mkpath(dir));
        // The XDG rules require XDG_RUNTIME_DIR to be private to its owner, and Qt warns about one
        // that is not, so it gets owner-only bits.
        QFile::setPermissions(m_root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);
        TUser user; // the standard hotkey F11
        // The settings file is built from a default TUser and the product version text, so the
        // program starts with its standard settings, F11 as hotkey included.
        QVERIFY(test::writeFile(
            settings + QStringLiteral("UserLite.xml"),
            test::fileText(settingsFileLines(user, QString::fromLatin1(kVersionText)))));
        TColumn column;
        setEmptyColumn(column);
        QVERIFY(test::writeFile(
            database + QStringLiteral("Column1.xml"),
            test::fileText(columnFileLines(column, QString::fromLatin1(kVersionText)))));
        // Twenty category files, named by getCategoryFileName and holding new-category content,
        // are written before the program starts.
        for (int n = 1; n <= 20; ++n)
            QVERIFY(test::writeFile(database + getCategoryFileName(n), newCategoryFileContent()));

        // HOME, the XDG folders and TMPDIR all point inside the temporary root, so the run uses
        // only the files written above; QT_QPA_PLATFORM=xcb keeps the program on the same X server
        // that xdotool and twm use.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/cfg"));
        env.insert(QStringLiteral("TMPDIR"), m_root.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    void cleanupTestCase()
    {
        // The program is stopped before the window manager. Each process gets 10 s to exit after
        // terminate and is killed only if it is still running then. A process that never started,
        // as after a skipped initTestCase, is NotRunning and is passed over.
        for (QProcess *process : {&m_program, &m_windowManager}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    void hotkeySendsTheActiveWindowAwayAndCallsItBack()
    {
        // The program path comes from the FH_PROGRAM_PATH macro; no arguments are passed, so the
        // program finds its folders only through the environment set in initTestCase.
        m_program.start(QStringLiteral(FH_PROGRAM_PATH), {});
        QVERIFY(m_program.waitForStarted());
        // The first visible window of class folioharbour is given up to 20 s to appear.
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(), 20000);
        // Minimizing needs the window manager: it must have taken the screen.
        QCOMPARE(m_windowManager.state(), QProcess::Running);
        // --sync makes xdotool wait until the focus has moved; the command is retried for up to 10
        // s until it exits with 0.
        const QStringList focus = {QStringLiteral("search"),      QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"),      QStringLiteral("Folioharbour"),
                                   QStringLiteral("windowfocus"), QStringLiteral("--sync")};
        QTRY_COMPARE_WITH_TIMEOUT(xdotool(focus), 0, 10000);

        // Active: the key minimizes the program.
        QCOMPARE(xdotool({QStringLiteral("key"), QStringLiteral("F11")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown(), 10000);

        // Minimized: the key pressed elsewhere brings it back.
        QCOMPARE(xdotool({QStringLiteral("key"), QStringLiteral("F11")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(), 10000);
        // Both presses only hide and show the window; the program process must still be running
        // afterwards.
        QCOMPARE(m_program.state(), QProcess::Running);
    }
};

QTEST_MAIN(TestHotkeyProcess)
#include "tst_hotkeyprocess.moc"
