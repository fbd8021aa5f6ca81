// Two real processes of the program on one database, with the single-instance
// option off. From outside a process only its files can be watched: that a
// process has read the category file shows in the file's access time, and
// what it leaves behind shows in the files' bytes, times and write bits.
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "ProgramFiles.h"
#include "app/MainWindow.h"
#include "app/StartupSequence.h"
#include "common/SandboxFolders.h"
#include "common/ScriptedHost.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLocks.h"
#include "persistence/CategoryModel.h"
#include "storage/CodePage.h"
#include "storage/ColumnFile.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "storage/StorageLocations.h"

#include <memory>

using namespace fh;
using fh::test::fileText;
using fh::test::programPath;
using fh::test::writeFile;

namespace {

CategoryModel notes(const QString &text)
{
    CategoryModel model;
    CategoryPage page;
    page.caption = QStringLiteral("Notlar");
    page.titleText = QStringLiteral("Ortak not");
    page.design = QStringLiteral("ONE_FIELD");
    CategoryField field;
    field.descriptionVisible = false;
    field.setRtf("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\r\n"
                 "\\pard\\f0\\fs20 " +
                 encodeFileText(text) + "\\par\r\n}\r\n");
    page.fields << field;
    model.pages << page;
    return model;
}

} // namespace

class TestCategoryProcesses : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QList<QProcess *> m_processes;
    bool m_accessTimesWork = false;

    QString home() const { return m_root.filePath(QStringLiteral("home")); }
    QString database() const
    {
        return m_root.filePath(QStringLiteral("home/Documents/Folioharbour Lite/"));
    }
    QString categoryFile() const { return database() + QStringLiteral("01-01-Category.fhc"); }

    // The folders the program finds from HOME and the XDG variables, for a
    // window of this test process on the same database.
    StorageLocations::BaseFolders folders() const
    {
        return test::sandboxFolders(m_root.path(), test::homeLayout());
    }

    QProcess *start()
    {
        auto *process = new QProcess(this);
        m_processes << process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("home/cfg")));
        env.insert(QStringLiteral("TMPDIR"), m_root.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(programPath(), {});
        return process;
    }

    // Marks the category file as not read since its last change; the next
    // read of it moves its access time on (relatime).
    void markUnread(const QString &path)
    {
        QFile file(path);
        const QDateTime changed = QFileInfo(path).lastModified();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(changed.addSecs(-60), QFileDevice::FileAccessTime));
    }
    static bool wasRead(const QString &path)
    {
        const QFileInfo info(path);
        return info.lastRead() >= info.lastModified();
    }

    // Starts the program and waits until it has read the category file and
    // is still running (a failed load ends it through the emergency exit).
    QProcess *startAndLoad()
    {
        markUnread(categoryFile());
        QProcess *process = start();
        if (!process->waitForStarted())
            return nullptr;
        if (m_accessTimesWork &&
            !QTest::qWaitFor([this] { return wasRead(categoryFile()); }, 20000))
            return nullptr;
        // No file shows the end of the load: a load that fails ends the
        // program at once, so a process still running a moment later got past it.
        if (process->waitForFinished(m_accessTimesWork ? 1000 : 3000))
            return nullptr;
        return process;
    }

    // Every file of the database with its bytes, modification time and write bits.
    QStringList snapshot() const
    {
        QStringList entries;
        QDirIterator it(database(), QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            it.next();
            QFile file(it.filePath());
            QByteArray digest;
            if (file.open(QIODevice::ReadOnly))
                digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
            entries << it.fileName() + QLatin1Char(' ') + QString::fromLatin1(digest) +
                           QLatin1Char(' ') +
                           QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch()) +
                           (isReadOnly(it.filePath()) ? QStringLiteral(" locked") : QString());
        }
        entries.sort();
        return entries;
    }

    static void stop(QProcess *process)
    {
        process->terminate();
        if (!process->waitForFinished(10000)) {
            process->kill();
            process->waitForFinished();
        }
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(programPath()))
            QSKIP("the program is not built");
        QVERIFY(m_root.isValid());
        for (const char *dir : {"run", "home/data/Folioharbour Lite", "home/cfg", "program",
                                "common", "tmp", "home/Documents/Folioharbour Lite"})
            QVERIFY(QDir().mkpath(m_root.filePath(QString::fromLatin1(dir))));
        QFile::setPermissions(m_root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);

        TUser user;
        user.userStartOneInstance = false;
        QVERIFY(
            writeFile(m_root.filePath(QStringLiteral("home/data/Folioharbour Lite/UserLite.xml")),
                      fileText(settingsFileLines(user, QString::fromLatin1(kVersionText)))));
        TColumn column;
        setEmptyColumn(column);
        QVERIFY(writeFile(database() + QStringLiteral("Column1.xml"),
                          fileText(columnFileLines(column, QString::fromLatin1(kVersionText)))));
        for (int n = 1; n <= 20; ++n) {
            const QByteArray content = n == 1 ? writeCategoryContent(notes(QStringLiteral("İlk")))
                                              : newCategoryFileContent();
            QVERIFY(writeFile(database() + getCategoryFileName(n), content));
        }

        // Whether this file system moves the access time on a read.
        markUnread(categoryFile());
        QFile probe(categoryFile());
        QVERIFY(probe.open(QIODevice::ReadOnly));
        probe.readAll();
        probe.close();
        m_accessTimesWork = wasRead(categoryFile());
    }

    void cleanup()
    {
        for (QProcess *process : std::as_const(m_processes)) {
            stop(process);
            delete process;
        }
        m_processes.clear();
        setReadOnly(categoryFile(), false);
    }

    void bothStartOnOneDatabaseAndWriteNothing()
    {
        const QStringList before = snapshot();
        QProcess *first = startAndLoad();
        QVERIFY(first);
        QProcess *second = startAndLoad();
        QVERIFY(second);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(snapshot(), before);
    }

    // Another instance's lock: the write bits of the category file cleared.
    void lockedCategoryStaysUntouched()
    {
        QVERIFY(setReadOnly(categoryFile(), true));
        const QStringList before = snapshot();
        QProcess *first = startAndLoad();
        QVERIFY(first);
        QProcess *second = startAndLoad();
        QVERIFY(second);
        stop(second);
        QCOMPARE(snapshot(), before);
        QCOMPARE(first->state(), QProcess::Running);
        stop(first);
        QCOMPARE(snapshot(), before);
        QVERIFY(isReadOnly(categoryFile()));
    }

    // A window of this process saves an edit while a real instance runs on
    // the same database; an instance started after it loads the saved file
    // and leaves it as it was saved.
    void savedCategoryIsLoadedByTheNextInstance()
    {
        QProcess *running = startAndLoad();
        QVERIFY(running);
        {
            test::ScriptedHost host;
            MainWindow window(host);
            StartupSequence startup(window, {});
            window.state().locations.setBaseFolders(folders());
            QVERIFY(startup.prepareStorage());
            startup.formCreate();
            startup.onStartTimer();
            QCOMPARE(window.categories().currentCategoryFile(), categoryFile());
            PageTextField *text = window.pageArea().elements().findTextField(1, 1);
            QVERIFY(text);
            QCOMPARE(text->toPlainText(), QStringLiteral("İlk"));
            QVERIFY(window.locks().lockActualCategory());
            text->moveCursor(QTextCursor::End);
            text->insertPlainText(QStringLiteral(" ve sonraki"));
            window.saveCategory();
            QVERIFY(!window.state().categoryChanged);
            QVERIFY2(host.errors.isEmpty(), qPrintable(host.errors.join('\n')));
        }
        QFile saved(categoryFile());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains(" ve sonraki\\par"));
        saved.close();

        const QStringList afterSave = snapshot();
        QProcess *next = startAndLoad();
        QVERIFY(next);
        QCOMPARE(running->state(), QProcess::Running);
        QCOMPARE(snapshot(), afterSave);
    }
};

QTEST_MAIN(TestCategoryProcesses)
#include "tst_categoryprocesses.moc"
