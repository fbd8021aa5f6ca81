// The main window as the user drives it: switching categories saves the one
// left and loads the other; typing marks the category changed; the frame's
// minimize saves.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "storage/FileNames.h"
#include "ui/CategoryButton.h"
#include "ui/CategoryColumn.h"

using namespace fh;

class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    test::ScriptedHost m_host;
    std::unique_ptr<MainWindow> m_window;

    void startWindow()
    {
        m_window = std::make_unique<MainWindow>(m_host);
        m_window->state().locations.setBaseFolders(test::programFolders(m_root));
        StartupSequence startup(*m_window, {});
        startup.setWelcomeDialog(test::acceptDefaultStorage);
        QVERIFY(startup.prepareStorage());
        startup.formCreate();
        startup.onStartTimer();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    PageTextField *firstField()
    {
        PageArea &area = m_window->pageArea();
        return area.elements().findTextField(area.tabs().selectedPageNumber(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        startWindow();
    }

    void typingMarksTheCategoryChanged()
    {
        QVERIFY(!m_window->state().categoryChanged);
        QVERIFY(!m_window->windowTitle().startsWith(QLatin1Char('*')));
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("abc"));
        QVERIFY(m_window->state().categoryChanged);
        QVERIFY(m_window->windowTitle().startsWith(QLatin1Char('*')));
    }

    void switchingCategoriesSavesAndLoads()
    {
        CategoryButton *second = m_window->categoryColumn().button(2);
        QVERIFY(second);
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(m_window->state().currentCategory, 2);
        QVERIFY(!m_window->state().categoryChanged);
        QVERIFY(firstField()->toPlainText().isEmpty());

        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("ikinci kategori"));
        QTest::mouseClick(m_window->categoryColumn().button(1), Qt::LeftButton);
        QCOMPARE(m_window->state().currentCategory, 1);
        QVERIFY(firstField()->toPlainText().contains(QStringLiteral("abc")));

        QTest::mouseClick(m_window->categoryColumn().button(2), Qt::LeftButton);
        QCOMPARE(firstField()->toPlainText(), QStringLiteral("ikinci kategori"));
        QVERIFY(m_host.errors.isEmpty());
        QVERIFY(m_host.questions.isEmpty());
    }

    void ctrlSSaves()
    {
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("!"));
        QVERIFY(m_window->state().categoryChanged);
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_window->state().categoryChanged);
        QVERIFY(!m_window->windowTitle().startsWith(QLatin1Char('*')));
    }

    void minimizingSaves()
    {
        firstField()->setFocus();
        QTest::keyClicks(firstField(), QStringLiteral("?"));
        QVERIFY(m_window->state().categoryChanged);
        m_window->showMinimized();
        QTRY_VERIFY(!m_window->state().categoryChanged);
        m_window->showNormal();
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
