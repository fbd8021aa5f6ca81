// A termination signal (logout, shutdown) ends the program the orderly way
// also while a dialog waits for an answer: the first-start welcome dialog
// counts as cancelled and nothing is written; a question of the main window
// counts as its safe answer, and the exit then saves what changed.
#include <QDirIterator>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/OrderlyTermination.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "pages/PagesTexts.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/PersistenceTexts.h"
#include "platform/SingleInstance.h"
#include "rtf/RtfPlainText.h"
#include "storage/DurableFile.h"
#include "storage/ProductInfo.h"

#include <csignal>
#include <unistd.h>

using namespace fh;

namespace {

// Every file under root with its size and modification time, the runtime
// folder (the instance's socket) left out.
QStringList snapshot(const QString &root)
{
    // Each entry joins the path, the size and the modification time in milliseconds, so a file
    // rewritten with the same size still changes its entry.
    QStringList entries;
    // Hidden entries are included and subfolders are walked, so dot folders created under the
    // redirected home show up as well.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The socket appears here while the program runs, so without this skip every snapshot
        // taken after a start would differ from the one taken before it.
        if (it.filePath().startsWith(root + QStringLiteral("/run")))
            continue;
        entries << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size()) +
                       QLatin1Char(' ') +
                       QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    // Sorting makes two snapshots comparable no matter what order the iterator visits entries in.
    entries.sort();
    return entries;
}

// Returns true only when a local server accepts a connection at path within 200 ms; the test polls
// this until the started program listens.
bool serverAnswers(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(200);
}

} // namespace

class TestTermination : public QObject
{
    Q_OBJECT

    // The real window with its real dialogs, started on DEFAULT storage.
    struct Window
    {
        // Members are built in declaration order, so host must come before window and both before
        // termination and startup, which take them by reference.
        DialogHost host;
        MainWindow window{host};
        OrderlyTermination termination{window, host};
        StartupSequence startup{window, {}};

        explicit Window(const QTemporaryDir &root)
        {
            host.setMainWindow(window);
            // Base folders inside the temporary root keep every file the window writes there.
            window.state().locations.setBaseFolders(test::programFolders(root));
            // The welcome step uses test::acceptDefaultStorage, so no dialog waits during start().
            startup.setWelcomeDialog(test::acceptDefaultStorage);
        }
        // Runs the start in the order prepareStorage, formCreate, onStartTimer; it fails when
        // storage cannot be prepared, when the state ends in emergency, or when the window never
        // gets exposed.
        bool start()
        {
            if (!startup.prepareStorage())
                return false;
            startup.formCreate();
            startup.onStartTimer();
            return !window.state().emergency && QTest::qWaitForWindowExposed(&window);
        }
        QString categoryFile() { return window.categories().currentCategoryFile(); }
        PageTextField *shownField()
        {
            PageArea &area = window.pageArea();
            // Text field number 1 of the page whose tab is selected.
            return area.elements().getTextField(area.tabs().selectedPageNumber(), 1);
        }
    };

    struct Ending
    {
        // The text of the message box that was showing when the signal was sent; it stays empty if
        // no box appeared.
        QString asked;
        bool ended = false;
        // The exit ran while a dialog was still waiting for its answer.
        bool exitedInsideDialog = false;
    };

    // Runs the program's main loop: openBox runs in it and opens a box of the
    // main window; a SIGTERM arrives while the box is shown.
    static Ending terminateWhileBoxShown(MainWindow &window, const std::function<void()> &openBox)
    {
        Ending ending;
        bool stuck = false;
        std::function<void()> killWhenShown;
        // The lambda calls itself by name, so it is declared first and assigned afterwards; until
        // a QMessageBox is the active modal widget it posts itself again with a zero timer, and
        // then it sends SIGTERM to this process.
        killWhenShown = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(0, killWhenShown);
                return;
            }
            ending.asked = box->text();
            ::kill(::getpid(), SIGTERM);
        };
        const QMetaObject::Connection exiting =
            QObject::connect(&window, &MainWindow::exitRequested, [&] {
                // The exit counts as inside the dialog if it runs in a nested event loop (level
                // above 1, as while a box's exec runs) or while any modal widget is still active.
                ending.exitedInsideDialog =
                    QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget();
            });
        // Only a program that never ends meets this.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Rejecting the dialog first lets its nested loop return, so exit(1) can then end the
        // outer loop; stuck marks the run as not ended.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            stuck = true;
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
            QCoreApplication::exit(1);
        });
        watchdog.start(30000);
        // Both steps are queued so they run inside exec; killWhenShown is queued before openBox
        // because openBox may block in the box's own loop, where the queued check then fires.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, killWhenShown);
            openBox();
        });
        QApplication::exec();
        // The lambda captures locals by reference that go away on return, so it must not fire
        // afterwards.
        QObject::disconnect(exiting);
        // ended is true whenever exec returned through the program's own exit and not through the
        // watchdog.
        ending.ended = !stuck;
        return ending;
    }

    // The environment of a start as a new user on this machine.
    QProcessEnvironment environment(const QTemporaryDir &root) const
    {
        // HOME, the XDG folders and TMPDIR all point into root, so anything the child writes lands
        // where snapshot can see it; the offscreen platform lets it run without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), root.filePath(QStringLiteral("common")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/cfg")));
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

private slots:
    void signalDuringWelcomeEndsTheStartAndWritesNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // One run per signal: the real program is started as a child, sent the signal while it waits
    // in the welcome dialog, and must end normally without writing anything.
    void signalDuringWelcomeEndsTheStartAndWritesNothing()
    {
        QFETCH(int, signal);
        const QString program = QStringLiteral(FH_PROGRAM_PATH);
        QVERIFY(QFile::exists(program));
        // A first start: no settings beside the program.
        const QString programDirectory = QFileInfo(program).absolutePath();
        // If these files existed the start would not be a first start, so the test stops here
        // instead of running under other conditions.
        QVERIFY(!QFile::exists(programDirectory + QStringLiteral("/Settings")));
        QVERIFY(!QFile::exists(programDirectory + QStringLiteral("/UserLite.xml")));
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The folders are created before the first snapshot, so creating them does not count as a
        // write by the program.
        for (const char *dir : {"run", "home", "common", "tmp"})
            QVERIFY(QDir().mkpath(root.filePath(QString::fromLatin1(dir))));
        // Owner-only access on the runtime folder, as the XDG base directory specification
        // requires for XDG_RUNTIME_DIR.
        QFile::setPermissions(root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
        // The same key and runtime folder the child gets, so this is the path where it will
        // listen.
        const QString socket = SingleInstance::socketPath(QString::fromLatin1(kSingleInstanceKey),
                                                          root.filePath(QStringLiteral("run")));
        const QStringList before = snapshot(root.path());

        QProcess process;
        process.setProcessEnvironment(environment(root));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        QVERIFY(process.waitForStarted());
        // It answers a second start only once the welcome dialog runs.
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(socket), 15000);

        ::kill(pid_t(process.processId()), signal);
        // A program that ignores the signal is killed before the check, so a failing run does not
        // leave a child behind.
        const bool ended = process.waitForFinished(5000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY2(ended, "the program still runs after the signal");
        // A normal exit with code 0 shows that the signal went through the orderly exit and did
        // not end the process by default action.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(snapshot(root.path()), before);
    }

    // "No" to the question whether to delete a page with content.
    void questionCountsAsNoAndTheExitSaves()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        Window w(root);
        QVERIFY(w.start());
        PageArea &area = w.window.pageArea();
        // A second page is added, so the deletion asked about later is possible.
        QTest::mouseClick(area.newTabButton(), Qt::LeftButton);
        QCOMPARE(area.tabs().pageCount(), 2);
        PageTextField *field = w.shownField();
        field->setFocus();
        // Typing makes the category changed, which gives the exit something to save.
        QTest::keyClicks(field, QStringLiteral("Kalsin"));
        QVERIFY(w.window.state().categoryChanged);

        const Ending ending = terminateWhileBoxShown(
            w.window, [&] { QTest::mouseClick(area.deleteTabButton(), Qt::LeftButton); });

        QVERIFY(ending.ended);
        QVERIFY(!ending.exitedInsideDialog);
        QCOMPARE(ending.asked, pagestexts::confirmDeletePage(area.tabBar()->tabText(1)));
        // Two pages remain, so the box's answer counted as No.
        QCOMPARE(area.tabs().pageCount(), 2);
        QVERIFY(w.window.exitController().exitRequested());
        // The change flag is cleared, so the exit saved the category.
        QVERIFY(!w.window.state().categoryChanged);
        const CategoryReadResult saved = readCategoryContent(test::readFile(w.categoryFile()));
        QCOMPARE(saved.category.pages.size(), 2);
        // The typed field 1 is index 0 in the saved field list; value(0) gives an empty field if
        // none exists, so a missing field fails the comparison and does not crash.
        QCOMPARE(rtfToPlainText(saved.category.pages.at(1).fields.value(0).rtf).trimmed(),
                 QStringLiteral("Kalsin"));
        // The save also releases the lock taken when editing.
        QVERIFY(!isReadOnly(w.categoryFile()));
    }

    // "OK" in the box of a category that another instance holds: its lock stays.
    void lockBoxCountsAsOkAndTheLockStays()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        Window w(root);
        QVERIFY(w.start());
        // A read-only category file is how the program sees a category held by another instance.
        QVERIFY(setReadOnly(w.categoryFile(), true));
        // The locked bytes are kept so the check can show nothing was written to the file.
        const QByteArray locked = test::readFile(w.categoryFile());
        PageTextField *field = w.shownField();
        field->setFocus();

        // A keystroke in the field tries to lock the category, which opens the write-protection
        // box.
        const Ending ending =
            terminateWhileBoxShown(w.window, [&] { QTest::keyClick(field, Qt::Key_X); });

        QVERIFY(ending.ended);
        QVERIFY(!ending.exitedInsideDialog);
        QCOMPARE(ending.asked, persistenceTexts::categoryWriteProtected());
        QVERIFY(w.window.exitController().exitRequested());
        // The keystroke does not leave a change behind, so the exit has nothing to save here.
        QVERIFY(!w.window.state().categoryChanged);
        QVERIFY(isReadOnly(w.categoryFile()));
        // The file stays read-only and byte for byte the same, so the other instance's lock is
        // untouched.
        QCOMPARE(test::readFile(w.categoryFile()), locked);
    }
};

QTEST_MAIN(TestTermination)
#include "tst_termination.moc"
