// The start-up sequence on a fresh and on a prepared home: the first start
// writes the data files and the welcome page, the next start shows them; a
// cancelled welcome writes nothing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
#include "storage/ColumnRecord.h"
#include "storage/FileNames.h"

using namespace fh;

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
        for (int n = 1; n <= 20; ++n)
            QVERIFY2(QFile::exists(databaseDir() + getCategoryFileName(n)),
                     qPrintable(QString::number(n)));
        QVERIFY(QFile::exists(databaseDir() + QStringLiteral("Column1.xml")));

        run.startup.formCreate();
        QCOMPARE(run.window.state().column.columnCategories[1].categoryName,
                 QStringLiteral("Giriş"));
        QCOMPARE(run.window.state().column.columnCategories[1].categoryColor, CATEGORYRED);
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
        run.startup.setWelcomeDialog([](WelcomeStorage &) -> bool {
            qFatal("a normal start must not show the welcome dialog");
            return false;
        });
        QVERIFY(run.startup.prepareStorage());
        QVERIFY(!run.window.state().firstStart);
        run.startup.formCreate();
        run.startup.onStartTimer();

        PageElements &elements = run.window.pageArea().elements();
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
        QFile old(program + QString::fromLatin1(kOldExecutableName));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        {
            Run run(folders());
            QVERIFY(run.startup.prepareStorage());
            run.startup.formCreate();
            run.startup.onStartTimer();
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
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
