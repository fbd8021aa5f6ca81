// A first start that chose PORTABLE storage and never reached the orderly
// exit, then the real program as a process, killed hard and started again:
// every start opens the notes beside the program and creates no database in
// the home folder. From outside, that the program has read a category file
// shows in the file's access time.
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramRun.h"
#include "persistence/CategoryLoadSave.h"
#include "storage/FileNames.h"

using namespace fh;

class TestFirstStartProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString path(const char *relative) const { return m_root.filePath(QLatin1String(relative)); }
    QString portableCategoryFile() const
    {
        return path("program/Database/") + getCategoryFileName(1);
    }
    QString homeDatabase() const { return path("home/Documents/Folioharbour Lite"); }
    QString settingsFile() const { return path("program/Settings/UserLite.xml"); }

    // The folders the program finds from its own place, HOME and the XDG variables.
    StorageLocations::BaseFolders folders() const
    {
        return test::sandboxFolders(m_root.path(), test::homeLayout());
    }

    static void markUnread(const QString &file)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.setFileTime(QFileInfo(file).lastModified().addSecs(-60),
                              QFileDevice::FileAccessTime));
    }
    static bool wasRead(const QString &file)
    {
        const QFileInfo info(file);
        return info.lastRead() >= info.lastModified();
    }

    QByteArray settingsBytes() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the program and waits until it has read the portable category
    // file; a process that ended meanwhile gives null.
    std::unique_ptr<QProcess> startAndLoad(bool accessTimesWork)
    {
        markUnread(portableCategoryFile());
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("home/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("home/cfg"));
        env.insert(QStringLiteral("TMPDIR"), path("tmp"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(path("program/folioharbour"), {});
        if (!process->waitForStarted())
            return nullptr;
        if (accessTimesWork &&
            !QTest::qWaitFor([this] { return wasRead(portableCategoryFile()); }, 20000))
            return nullptr;
        // A load that fails ends the program at once.
        if (process->waitForFinished(accessTimesWork ? 1000 : 3000))
            return nullptr;
        return process;
    }

private slots:
    void portableStorageSurvivesHardEnds()
    {
        QVERIFY(m_root.isValid());
        for (const char *dir :
             {"run", "home/data", "home/cfg", "home/Documents", "program", "common", "tmp"})
            QVERIFY(QDir().mkpath(path(dir)));
        QFile::setPermissions(path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
        // The program, installed in its own folder.
        QVERIFY(QFile::copy(QStringLiteral(FH_PROGRAM_PATH), path("program/folioharbour")));

        {
            test::ProgramRun first(folders());
            first.startup.setWelcomeDialog([](WelcomeStorage &storage) {
                const WelcomeDirectories d = storage.candidates();
                storage.createDirectory(d.portableDatabase);
                storage.createDirectory(d.portableSettings);
                storage.applyChoice(true, d.portableSettings, d.portableDatabase);
                return true;
            });
            QVERIFY(first.start());
            QCOMPARE(first.window.categories().currentCategoryFile(), portableCategoryFile());
            // The first run ends here without the orderly exit.
        }
        const QByteArray settings = settingsBytes();
        QVERIFY(settings.contains("\"PORTABLE\""));

        // Whether this file system moves the access time on a read.
        markUnread(portableCategoryFile());
        {
            QFile probe(portableCategoryFile());
            QVERIFY(probe.open(QIODevice::ReadOnly));
            probe.readAll();
        }
        const bool accessTimesWork = wasRead(portableCategoryFile());

        for (int start = 1; start <= 2; ++start) {
            std::unique_ptr<QProcess> process = startAndLoad(accessTimesWork);
            QVERIFY2(process, qPrintable(QStringLiteral("start %1").arg(start)));
            QVERIFY(!QFileInfo::exists(homeDatabase()));
            QCOMPARE(settingsBytes(), settings);
            process->kill();
            QVERIFY(process->waitForFinished());
            QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        }
        QVERIFY(!QFileInfo::exists(homeDatabase()));
        QCOMPARE(settingsBytes(), settings);
    }
};

QTEST_MAIN(TestFirstStartProcess)
#include "tst_firststartprocess.moc"
