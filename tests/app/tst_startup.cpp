// The start-up sequence on a fresh and on a prepared home: the first start
// writes the data files and the welcome page, the next start shows them; a
// cancelled welcome writes nothing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "app/OldExecutable.h"
#include "app/StartupSequence.h"
#include "app/WelcomeStorage.h"
#include "common/ScriptedHost.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLoadSave.h"
#include "storage/ColumnRecord.h"
#include "storage/FileNames.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "storage/TaggedFileTexts.h"

using namespace fh;

// The first three tests share m_root and run in order. The cancelled welcome writes nothing, so
// the second test is still a first start, and the third reads what the second wrote. Tests that
// need a home of their own create a fresh QTemporaryDir.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    StorageLocations::BaseFolders folders() const { return test::programFolders(m_root); }

    QString databaseDir() const
    {
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/"));
    }
    QString settingsFile() const
    {
        return m_root.filePath(QStringLiteral("data/Folioharbour Lite/UserLite.xml"));
    }

    using Run = test::ProgramRun;

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    void cancelledWelcomeWritesNothing()
    {
        Run run(folders());
        // A welcome dialog that returns false, as when the user cancels. prepareStorage then fails
        // and the state is marked emergency.
        run.startup.setWelcomeDialog([](WelcomeStorage &) { return false; });
        QVERIFY(!run.startup.prepareStorage());
        QVERIFY(run.window.state().emergency);
        QVERIFY(!QFile::exists(settingsFile()));
        QVERIFY(!QFile::exists(databaseDir() + QStringLiteral("01-01-Category.fhc")));
    }

    void firstStartWritesDataFilesAndWelcomePage()
    {
        Run run(folders());
        QVERIFY(run.startup.prepareStorage());
        QVERIFY(run.window.state().firstStart);
        QVERIFY(QFile::exists(settingsFile()));
        // A first start writes category files 1 to 20 and Column1.xml.
        for (int n = 1; n <= 20; ++n)
            QVERIFY2(QFile::exists(databaseDir() + getCategoryFileName(n)),
                     qPrintable(QString::number(n)));
        QVERIFY(QFile::exists(databaseDir() + QStringLiteral("Column1.xml")));

        // formCreate reads the column file. Category 1 must carry the welcome name and the red
        // colour.
        run.startup.formCreate();
        QCOMPARE(run.window.state().column.columnCategories[1].categoryName,
                 QStringLiteral("Giriş"));
        QCOMPARE(run.window.state().column.columnCategories[1].categoryColor, CATEGORYRED);
        // onStartTimer finishes the start. Afterwards starting is false, the window is visible and
        // no message was shown.
        run.startup.onStartTimer();
        QVERIFY(!run.window.state().starting);
        QVERIFY(run.window.isVisible());
        QVERIFY(!run.window.state().categoryChanged); // the welcome page was saved
        QVERIFY(run.host.errors.isEmpty());
        QVERIFY(run.host.questions.isEmpty());
    }

    void nextStartShowsTheSavedWelcomePage()
    {
        Run run(folders());
        // qFatal aborts the whole test binary, so any call of the welcome dialog on a normal start
        // fails at once instead of returning.
        run.startup.setWelcomeDialog([](WelcomeStorage &) -> bool {
            qFatal("a normal start must not show the welcome dialog");
            return false;
        });
        QVERIFY(run.startup.prepareStorage());
        QVERIFY(!run.window.state().firstStart);
        run.startup.formCreate();
        run.startup.onStartTimer();

        PageElements &elements = run.window.pageArea().elements();
        // Every value shown is read back from the files the previous test wrote: tab, title line,
        // description line, text field and window title.
        QCOMPARE(run.window.pageArea().tabBar()->tabText(0), QStringLiteral("Sayfa 1"));
        QCOMPARE(elements.findTitleLine(1)->text(),
                 QStringLiteral("Folioharbour Lite sürümüne hoşgeldiniz"));
        QCOMPARE(elements.findDescriptionLine(1, 1)->text(), QStringLiteral("Hoşgeldiniz"));
        QVERIFY(elements.findTextField(1, 1)->toPlainText().startsWith(
            QStringLiteral("Folioharbour Lite 'ı kullandığınız için teşekkür ederiz.")));
        QVERIFY(run.window.windowTitle() ==
                QStringLiteral("Folioharbour 2.4 Lite Turkish (64bit)"));
    }

    void minimizedStartNeverShowsTheWindowNormally()
    {
        // Starts with -m. The window comes up minimized, and minimizedStart is cleared once it has
        // been used.
        Run run(folders(), {QStringLiteral("-m")});
        QVERIFY(run.startup.prepareStorage());
        run.startup.formCreate();
        run.startup.onStartTimer();
        QVERIFY(run.window.isMinimized());
        QVERIFY(!run.window.state().minimizedStart);
    }

    void minimizedSwitchOnlyAsFirstArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Both rows must start normally: a capital -M, or -m given as the second argument.
        QTest::newRow("capital") << QStringList{QStringLiteral("-M")};
        QTest::newRow("second argument") << QStringList{QStringLiteral("x"), QStringLiteral("-m")};
    }

    void minimizedSwitchOnlyAsFirstArgument()
    {
        QFETCH(QStringList, arguments);
        Run run(folders(), arguments);
        QVERIFY(run.startup.prepareStorage());
        run.startup.formCreate();
        run.startup.onStartTimer();
        QVERIFY(!run.window.isMinimized());
        QVERIFY(run.window.isVisible());
    }

    void oldExecutableIsRenamedOnce()
    {
        const QString program = m_root.filePath(QStringLiteral("program/"));
        // An empty file under the old executable name in the program folder.
        QFile old(program + QString::fromLatin1(kOldExecutableName));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        {
            Run run(folders());
            QVERIFY(run.startup.prepareStorage());
            run.startup.formCreate();
            run.startup.onStartTimer();
            // The first start renames the file and reports it in exactly one info that names the
            // new name. The second start finds nothing to rename and reports nothing.
            QCOMPARE(run.host.infos.size(), 1);
            QVERIFY(
                run.host.infos.first().contains(QString::fromLatin1(kDeprecatedExecutableName)));
        }
        QVERIFY(QFile::exists(program + QString::fromLatin1(kDeprecatedExecutableName)));
        Run again(folders());
        QVERIFY(again.startup.prepareStorage());
        again.startup.formCreate();
        again.startup.onStartTimer();
        QVERIFY(again.host.infos.isEmpty());
    }

    // A damaged settings file is repaired at start, before the settings have
    // said where the temp directory is: the damaged file goes there, the
    // program comes up with the standard settings and writes them whole.
    void damagedSettingsAreRepairedAtStart_data()
    {
        QTest::addColumn<QString>("removedLine"); // empty: the file is emptied
        QTest::newRow("Layout section line missing") << QStringLiteral("    <Layout>");
        QTest::newRow("closing root line missing") << QStringLiteral("</FolioharbourUser>");
        QTest::newRow("empty file") << QString();
    }

    void damagedSettingsAreRepairedAtStart()
    {
        QFETCH(QString, removedLine);
        // Uses its own root, so the repair never meets files left by other tests.
        QTemporaryDir root;
        const StorageLocations::BaseFolders folders = test::programFolders(root);
        const QString settings =
            root.filePath(QStringLiteral("data/Folioharbour Lite/UserLite.xml"));
        QString categoryFile;
        {
            Run first(folders);
            QVERIFY(first.start());
            categoryFile = first.window.categories().currentCategoryFile();
        }
        // Hotkey 33 and word wrap off differ from the standard values, so a repair that kept any
        // old value would be noticed.
        TUser changed;
        changed.userHotkey = 33;
        changed.userWordWrap = false;
        QStringList lines = settingsFileLines(changed, QString::fromLatin1(kVersionText));
        // An empty removedLine empties the whole file. Otherwise exactly one line must have been
        // present and removed.
        if (removedLine.isEmpty())
            lines.clear();
        else
            QVERIFY(lines.removeOne(removedLine));
        const QByteArray damaged =
            lines.isEmpty() ? QByteArray()
                            : lines.join(QStringLiteral("\r\n")).toLatin1() + QByteArray("\r\n");
        {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(damaged), damaged.size());
        }

        Run run(folders);
        run.startup.setWelcomeDialog([](WelcomeStorage &) -> bool {
            qFatal("a damaged settings file is no first start");
            return false;
        });
        // The single scripted answer accepts the repair question.
        run.host.answers = {true}; // "Evet" to the repair
        QVERIFY(run.start());
        // The only question asked is the repair question for this file name.
        QCOMPARE(run.host.questions,
                 QStringList{repairQuestionText(QStringLiteral("UserLite.xml"))});
        QCOMPARE(run.host.emergencyExits, 0);
        QVERIFY(run.window.isVisible());
        // The standard values are in effect, yet the category file is the one the first run used.
        QCOMPARE(run.window.state().user.userHotkey, TUser().userHotkey);
        QCOMPARE(run.window.state().user.userWordWrap, true);
        QCOMPARE(run.window.categories().currentCategoryFile(), categoryFile);

        // The file is whole again, with the standard values.
        test::ScriptedHost reader;
        // Read with a separate host, so its messages do not mix with those of the run.
        const TUser written = readSettingsFile(settings, reader);
        QCOMPARE(written.userInternalLoadSaveState, 0);
        QFile repaired(settings);
        QVERIFY(repaired.open(QIODevice::ReadOnly));
        QFile standard(QStringLiteral(FH_TEST_DATA_DIR "/storage/UserLite-standard.xml"));
        QVERIFY(standard.open(QIODevice::ReadOnly));
        // The repaired file must equal the standard settings file in the test data, byte for byte.
        QCOMPARE(repaired.readAll(), standard.readAll());
        // The damaged file is kept in the temp directory.
        const QDir temp(root.filePath(QStringLiteral("tmp")));
        // Exactly one User_*.tmp in the temp folder holds the damaged bytes unchanged.
        const QStringList kept = temp.entryList({QStringLiteral("User_*.tmp")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile copy(temp.filePath(kept.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), damaged);
    }

    // A settings file beside the program (PORTABLE) that is damaged, or lacks
    // its storage lines: the notes beside the program stay the notes, whatever
    // the repair resets, and the start never waits without a window.
    void portableSettingsKeepTheirStorage_data()
    {
        QTest::addColumn<QString>("removedLine");
        QTest::addColumn<bool>("repair");
        QTest::newRow("Layout section line missing: repaired")
            << QStringLiteral("    <Layout>") << true;
        QTest::newRow("database path line missing") << QStringLiteral("userDatabasePath") << false;
        QTest::newRow("storage mode line missing") << QStringLiteral("userSourceMode") << false;
        QTest::newRow("Sources section missing") << QStringLiteral("Sources") << false;
    }

    void portableSettingsKeepTheirStorage()
    {
        QFETCH(QString, removedLine);
        QFETCH(bool, repair);
        QTemporaryDir root;
        const StorageLocations::BaseFolders folders = test::programFolders(root);
        QString settings;
        QString database;
        {
            Run first(folders);
            // The welcome creates the portable folders and applies the portable choice, and
            // records where the database is.
            first.startup.setWelcomeDialog([&](WelcomeStorage &storage) {
                const WelcomeDirectories d = storage.candidates();
                database = d.portableDatabase;
                storage.createDirectory(database);
                storage.createDirectory(d.portableSettings);
                storage.applyChoice(true, d.portableSettings, database);
                return true;
            });
            QVERIFY(first.start());
            settings = first.window.state().locations.getSettingsFileAndPath();
        }
        QStringList lines =
            QString::fromLatin1(test::readFile(settings)).split(QStringLiteral("\r\n"));
        // Removes the exact line and any line holding the opening or closing tag of that name. For
        // Sources this drops both the start and the end line of the section.
        lines.removeIf([&removedLine](const QString &line) {
            return line == removedLine || line.contains(u'<' + removedLine + u'>') ||
                   line.contains(QStringLiteral("</") + removedLine + u'>');
        });
        QVERIFY(test::writeFile(settings, lines.join(QStringLiteral("\r\n")).toLatin1()));

        Run run(folders);
        run.host.answers = {true};
        QVERIFY(run.start());
        // Only the row with a damaged Layout line asks to repair. The rows with missing storage
        // lines start without a question and without waiting.
        QCOMPARE(run.host.questions.size(), repair ? 1 : 0);
        QCOMPARE(run.host.emergencyExits, 0);
        QVERIFY(run.host.waits.isEmpty());
        QVERIFY(run.window.state().locations.isPortable());
        QCOMPARE(run.window.categories().currentCategoryFile(), database + getCategoryFileName(1));
        QCOMPARE(run.window.pageArea().elements().findTitleLine(1)->text(),
                 QStringLiteral("Folioharbour Lite sürümüne hoşgeldiniz"));
        // The default documents database is never created, so the notes stayed beside the program.
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("documents/Folioharbour Lite"))));
        // The settings the start writes say where the notes are.
        run.window.state().settingsChanged = true;
        run.window.saveSettings();
        test::ScriptedHost reader;
        QCOMPARE(readSettingsFile(settings, reader).userSourceModeType, SourceModeType::PORTABLE);
    }

    // The storage chosen at the first start is in the settings file at once:
    // a first run that never reaches the orderly exit (killed, power cut)
    // does not send the next start to an empty database elsewhere.
    void chosenStorageSurvivesAnAbandonedFirstRun_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::newRow("PORTABLE") << true;
        QTest::newRow("DEFAULT with a picked database folder") << false;
    }

    void chosenStorageSurvivesAnAbandonedFirstRun()
    {
        QFETCH(bool, portable);
        QTemporaryDir root;
        const StorageLocations::BaseFolders folders = test::programFolders(root);
        // A database folder outside the default locations, used by the DEFAULT row.
        const QString picked = root.filePath(QStringLiteral("picked/Notlar/"));
        QString database;
        {
            Run first(folders);
            first.startup.setWelcomeDialog([&](WelcomeStorage &storage) {
                const WelcomeDirectories d = storage.candidates();
                const QString settingsDirectory = portable ? d.portableSettings : d.defaultSettings;
                database = portable ? d.portableDatabase : picked;
                storage.createDirectory(database);
                storage.createDirectory(settingsDirectory);
                storage.applyChoice(portable, settingsDirectory, database);
                return true;
            });
            QVERIFY(first.start());
            QCOMPARE(first.window.categories().currentCategoryFile(),
                     database + getCategoryFileName(1));
            const QString settings = first.window.state().locations.getSettingsFileAndPath();
            // Read back while the first run is still alive, before any exit could write the file.
            const TUser onDisk = readSettingsFile(settings, first.host);
            QCOMPARE(onDisk.userSourceModeType,
                     portable ? SourceModeType::PORTABLE : SourceModeType::DEFAULT);
            // The portable choice is stored as AUTOMATIC; the default choice stores the picked
            // folder itself.
            QCOMPARE(onDisk.userDatabasePath, portable ? QStringLiteral("AUTOMATIC") : picked);
            // The run ends here without the orderly exit, as under kill -9.
        }

        Run next(folders);
        next.startup.setWelcomeDialog([](WelcomeStorage &) -> bool {
            qFatal("the settings of the first run were lost");
            return false;
        });
        QVERIFY(next.start());
        QCOMPARE(next.window.state().locations.isPortable(), portable);
        // The next start uses the same database and shows the welcome page written there. The
        // default folder gets no category file.
        QCOMPARE(next.window.categories().currentCategoryFile(), database + getCategoryFileName(1));
        QCOMPARE(next.window.pageArea().elements().findTitleLine(1)->text(),
                 QStringLiteral("Folioharbour Lite sürümüne hoşgeldiniz"));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("documents/Folioharbour Lite/")) +
                               getCategoryFileName(1)));
        QVERIFY(next.host.errors.isEmpty());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
