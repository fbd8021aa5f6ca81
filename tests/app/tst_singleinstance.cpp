// Two real processes of the program: a second start activates the first and
// ends without touching any file; a socket left by a killed instance does not
// block the next start.
#include <QDir>
#include <QDirIterator>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "persistence/CategoryFiles.h"
#include "platform/SingleInstance.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"

#include <signal.h>

// Each test function either runs the real program from FH_PROGRAM_PATH as child processes or
// drives fh::SingleInstance in this process. All of them share m_root, so a socket or file left by
// one test is still there for the tests after it.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    // Holds run/, which is passed as XDG_RUNTIME_DIR, and home/, which is HOME and the parent of
    // the XDG data and config folders.
    QTemporaryDir m_root;

    QString runtimeDir() const { return m_root.filePath(QStringLiteral("run")); }
    // Computes the path the children listen on from the same key and the runtime folder they
    // receive, so the test can probe it from outside.
    QString socketPath() const
    {
        return fh::SingleInstance::socketPath(QString::fromLatin1(fh::kSingleInstanceKey),
                                              runtimeDir());
    }

    QProcessEnvironment environment() const
    {
        // Only the home, runtime, data and config locations are overridden, so every file a child
        // writes lands under m_root.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("home/cfg")));
        // The offscreen platform lets the children run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    void start(QProcess &process, const QStringList &arguments = {})
    {
        process.setProcessEnvironment(environment());
        // The child's stderr is forwarded to the test's stderr. Its stdout stays captured and is
        // never read.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(FH_PROGRAM_PATH), arguments);
        QVERIFY(process.waitForStarted());
    }

    // Every file under the home folder with its size and modification time.
    QStringList snapshot() const
    {
        QStringList entries;
        QDirIterator it(m_root.filePath(QStringLiteral("home")), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // Each entry is the path, size and modification time in milliseconds. Any created,
            // deleted, resized or rewritten file therefore changes the list.
            entries << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size()) +
                           QLatin1Char(' ') +
                           QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
        // Sorting makes the comparison independent of the order the directory is walked in.
        entries.sort();
        return entries;
    }

    // True only when a live server accepts within 200 ms. A socket file with no listener yields
    // false. The short timeout suits the QTRY loops that poll this.
    static bool serverAnswers(const QString &path)
    {
        QLocalSocket socket;
        socket.connectToServer(path);
        return socket.waitForConnected(200);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir().mkpath(runtimeDir()));
        // Makes the runtime folder owner-only (0700), as the XDG spec asks of XDG_RUNTIME_DIR and
        // as Qt checks before using it.
        QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("home"))));
    }

    void secondStartActivatesFirstAndWritesNothing()
    {
        QProcess first;
        start(first);
        // The baseline is taken only once the first instance answers, so its own start-up writes
        // are already in it.
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(socketPath()), 15000);
        const QStringList before = snapshot();

        QProcess second;
        start(second);
        // The second start must end by itself within 15 seconds, with a normal exit and code 0,
        // while the first keeps running.
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(snapshot(), before);
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished();
    }

    void socketOfKilledInstanceIsReplaced()
    {
        QProcess crashed;
        start(crashed);
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(socketPath()), 15000);
        ::kill(pid_t(crashed.processId()), SIGKILL);
        QVERIFY(crashed.waitForFinished());
        QVERIFY(QFile::exists(socketPath()));
        QVERIFY(!serverAnswers(socketPath()));

        // The next start finds nobody, starts normally and answers in its turn.
        QProcess next;
        start(next);
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(socketPath()), 15000);
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        next.waitForFinished();
    }

    void withTheOptionOffASecondWindowOpens()
    {
        fh::TUser user;
        user.userStartOneInstance = false;
        // Written in the program's own format: settingsFileLines joined with CRLF and a trailing
        // CRLF, then encodeFileText. The path lies under the XDG_DATA_HOME given to the children.
        const QString settingsDir = m_root.filePath(QStringLiteral("home/data/Folioharbour Lite"));
        QVERIFY(QDir().mkpath(settingsDir));
        QFile settings(settingsDir + QStringLiteral("/UserLite.xml"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        const QStringList lines =
            fh::settingsFileLines(user, QString::fromLatin1(fh::kVersionText));
        settings.write(
            fh::encodeFileText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        settings.close();
        // Existing notes, so that no load has to wait for a missing file.
        const QString database =
            m_root.filePath(QStringLiteral("home/Documents/Folioharbour Lite/"));
        // A category file and a column file in HOME/Documents, written with the same helpers the
        // program uses.
        QVERIFY(fh::createNewCategoryFile(database + QStringLiteral("01-01-Category.fhc")));
        QFile column(database + QStringLiteral("Column1.xml"));
        QVERIFY(column.open(QIODevice::WriteOnly));
        fh::TColumn names;
        fh::setEmptyColumn(names);
        column.write(
            fh::encodeFileText(fh::columnFileLines(names, QString::fromLatin1(fh::kVersionText))
                                   .join(QStringLiteral("\r\n")) +
                               QStringLiteral("\r\n")));
        column.close();

        // A leftover socket: the first instance replaces it when it starts and
        // removes it once it has read that it does not want to be found.
        if (!QFile::exists(socketPath())) {
            QFile leftover(socketPath());
            QVERIFY(leftover.open(QIODevice::WriteOnly));
        }
        QProcess first;
        start(first);
        // With the option off, the first instance ends up leaving no socket file.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(socketPath()), 15000);
        QProcess second;
        start(second);
        // waitForFinished returning false means the second instance was still running after 3
        // seconds. It neither handed over nor exited.
        QVERIFY(!second.waitForFinished(3000));
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(second.state(), QProcess::Running);
        for (QProcess *p : {&first, &second}) {
            p->kill();
            p->waitForFinished();
        }
        // Removes the option-off settings so the home no longer carries them.
        QFile::remove(settingsDir + QStringLiteral("/UserLite.xml"));
    }

    void foreignRequestIsDeclined()
    {
        // An in-process server on its own path, separate from the program's socket.
        fh::SingleInstance server(m_root.filePath(QStringLiteral("run/probe")));
        QVERIFY(server.listen());
        QSignalSpy activations(&server, &fh::SingleInstance::activationRequested);

        QLocalSocket socket;
        socket.connectToServer(m_root.filePath(QStringLiteral("run/probe")));
        QVERIFY(socket.waitForConnected(1000));
        // Any line other than activate must be answered with decline and must not emit
        // activationRequested.
        socket.write("open /etc/passwd\n");
        // Waits for either a reply or the server closing the connection.
        QTRY_VERIFY(socket.bytesAvailable() > 0 || socket.state() != QLocalSocket::ConnectedState);
        QCOMPARE(socket.readAll(), QByteArray("decline\n"));
        QCOMPARE(activations.count(), 0);

        // A fresh connection for the accepted request. QTRY_COMPARE is used because the signal may
        // arrive after the reply.
        QLocalSocket request;
        request.connectToServer(m_root.filePath(QStringLiteral("run/probe")));
        QVERIFY(request.waitForConnected(1000));
        request.write("activate\n");
        QTRY_VERIFY(request.bytesAvailable() > 0);
        QCOMPARE(request.readAll(), QByteArray("ok\n"));
        QTRY_COMPARE(activations.count(), 1);
    }

    void secondServerOnLiveSocketRefuses()
    {
        const QString path = m_root.filePath(QStringLiteral("run/twice"));
        // Two objects on one path. The second listen fails while the first is live, and the first
        // keeps listening, unlike the stale socket that a new start replaces.
        fh::SingleInstance first(path);
        fh::SingleInstance second(path);
        QVERIFY(first.listen());
        QVERIFY(!second.listen());
        QVERIFY(first.isListening());
    }
};

// The test process itself needs no GUI; only the children create windows.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
