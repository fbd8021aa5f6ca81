// Leaving a category whose save fails, in a real window on real folders: the
// switch, the delete of another category and the moves are refused, the
// typed notes stay on screen with their lock, every refused attempt says so,
// and once the folder takes writes again the next switch saves them.
#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "app/AppTexts.h"
#include "app/ExitController.h"
#include "common/FailingFileOperations.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryReorder.h"
#include "persistence/PersistenceTexts.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"

#include <sys/stat.h>

using namespace fh;

namespace {

const QString kTyped = QStringLiteral(" kaybolmasin 42");

// Every file of a folder with its bytes and mode bits.
QStringList snapshot(const QString &directory)
{
    QStringList entries;
    QDirIterator it(directory, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        QFile file(it.filePath());
        QByteArray digest;
        if (file.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        struct stat st;
        const int mode =
            ::stat(QFile::encodeName(it.filePath()).constData(), &st) == 0 ? st.st_mode & 0777 : -1;
        entries << it.fileName() + QLatin1Char(' ') + QString::fromLatin1(digest) +
                       QLatin1Char(' ') + QString::number(mode, 8);
    }
    entries.sort();
    return entries;
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint global, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : type == QEvent::MouseMove        ? Qt::LeftButton
                                                                     : button;
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Drags a category button by dy pixels in small steps, as a hand does.
void dragButton(QWidget *button, int dy)
{
    const QPoint start = button->mapToGlobal(QPoint(10, 10));
    sendMouse(button, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int moved = 0; moved != dy;) {
        moved += qBound(-10, dy - moved, 10);
        sendMouse(button, QEvent::MouseMove, start + QPoint(0, moved), Qt::NoButton);
    }
    sendMouse(button, QEvent::MouseButtonRelease, start + QPoint(0, dy), Qt::LeftButton);
}

} // namespace

class TestCategorySwitch : public QObject
{
    Q_OBJECT

    struct Run : test::ProgramRun
    {
        using ProgramRun::ProgramRun;

        PageTextField *firstField()
        {
            PageArea &area = window.pageArea();
            return area.elements().findTextField(area.tabs().selectedPageNumber(), 1);
        }
        CategoryButton *button(int category)
        {
            return test::parts(window).categoryColumn().button(category);
        }
        QString file(int category)
        {
            return window.state().locations.getCategoryFileAndPath(category);
        }
        QString database() { return window.state().locations.getDatabasePath(); }
    };

    // Starts a fresh installation and types into category 1; the file's
    // entry as it was before the lock goes into unlocked.
    static void startAndType(Run &run, QString *unlocked = nullptr)
    {
        QVERIFY(run.start());
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        if (unlocked)
            *unlocked = snapshot(run.database()).filter(getCategoryFileName(1)).value(0);
        PageTextField *field = run.firstField();
        QVERIFY(field);
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        QTest::keyClicks(field, kTyped);
        QVERIFY(run.window.state().categoryChanged);
        QVERIFY(isReadOnly(run.file(1)));
    }

    // Category 1 as the user left it: the typed notes on screen, changed and
    // locked, nothing written anywhere.
    static void verifyStillOnTheChangedCategory(Run &run, const QStringList &database,
                                                const QStringList &temp, const QString &tempDir)
    {
        QCOMPARE(run.window.state().currentCategory, 1);
        QVERIFY(run.firstField()->toPlainText().endsWith(kTyped));
        QVERIFY(run.window.state().categoryChanged);
        QVERIFY(run.window.windowTitle().startsWith(QLatin1Char('*')));
        QVERIFY(isReadOnly(run.file(1)));
        QVERIFY(run.button(1)->isCurrent());
        QVERIFY(!run.button(2)->isCurrent());
        QCOMPARE(snapshot(run.database()), database);
        QCOMPARE(snapshot(tempDir), temp);
    }

private slots:
    void cleanup() { m_files.reset(); }

    void failedSaveRefusesToLeave_data();
    void failedSaveRefusesToLeave();
    void exitAfterARefusedSwitchAsksAgain();
    void folderTakingNoWritesKeepsNotesThroughExitAndStart();

private:
    test::FailingFileOperations m_files;
};

void TestCategorySwitch::failedSaveRefusesToLeave_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::newRow("click on another category") << "click" << QList<bool>{false} << 1;
    QTest::newRow("retry answered yes fails again") << "click" << QList<bool>{true, false} << 2;
    QTest::newRow("right click on another category") << "right click" << QList<bool>{false} << 1;
    QTest::newRow("delete another category") << "delete" << QList<bool>{false} << 1;
    QTest::newRow("drag the category down") << "drag" << QList<bool>{false} << 1;
    QTest::newRow("move the category by key") << "keyboard" << QList<bool>{false} << 1;
}

void TestCategorySwitch::failedSaveRefusesToLeave()
{
    QFETCH(QString, path);
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QTemporaryDir root;
    Run run(test::programFolders(root));
    QString unlocked;
    startAndType(run, &unlocked);
    const QString tempDir = root.filePath(QStringLiteral("tmp"));
    const QStringList database = snapshot(run.database());
    const QStringList temp = snapshot(tempDir);
    const QString retry = persistenceTexts::saveFailedRetry(run.file(1));

    // The folder takes no writes, for as long as the test says.
    m_files.failNextWrites(1000000);
    run.host.answers = answers;
    if (path == QLatin1String("click")) {
        QTest::mouseClick(run.button(2), Qt::LeftButton);
    } else if (path == QLatin1String("right click")) {
        QTest::mouseClick(run.button(2), Qt::RightButton);
        QVERIFY(!test::parts(run.window).categoryColumn().menu()->isVisible());
    } else if (path == QLatin1String("delete")) {
        CategoryColumn &column = test::parts(run.window).categoryColumn();
        column.openMenu(2, run.button(2)->mapToGlobal(QPoint(5, 5)));
        column.menu()->findChild<QAction *>(QStringLiteral("mnuDeleteCategory"))->trigger();
        column.menu()->close();
    } else if (path == QLatin1String("drag")) {
        dragButton(run.button(1), run.button(4)->y() - run.button(1)->y() + 5);
    } else {
        QVERIFY(!test::parts(run.window).reorder().moveCategoryByKeyboard(true));
    }
    QCOMPARE(run.host.questions, QStringList(questions, retry));
    verifyStillOnTheChangedCategory(run, database, temp, tempDir);

    // Every later attempt that fails says so again.
    run.host.answers = {false};
    QTest::mouseClick(run.button(3), Qt::LeftButton);
    QCOMPARE(run.host.questions, QStringList(questions + 1, retry));
    verifyStillOnTheChangedCategory(run, database, temp, tempDir);
    QVERIFY2(run.host.errors.isEmpty(), qPrintable(run.host.errors.join('\n')));
    QCOMPARE(run.host.emergencyExits, 0);

    // Writable again: the switch saves the notes and their file is unlocked
    // with the mode it had.
    m_files.reset();
    QTest::mouseClick(run.button(2), Qt::LeftButton);
    QCOMPARE(run.window.state().currentCategory, 2);
    QCOMPARE(run.host.questions.size(), questions + 1);
    QVERIFY(!run.window.state().saveErrorReported);
    QVERIFY(!isReadOnly(run.file(1)));
    QVERIFY(test::readFile(run.file(1)).contains(kTyped.toLatin1()));
    QCOMPARE(snapshot(run.database()).filter(getCategoryFileName(1)).value(0).section(' ', 2),
             unlocked.section(' ', 2));
    QTest::mouseClick(run.button(1), Qt::LeftButton);
    QVERIFY(run.firstField()->toPlainText().endsWith(kTyped));
    QCOMPARE(snapshot(tempDir), temp);
    QVERIFY(run.host.errors.isEmpty());
}

// Ending the program is the last way to leave a category: after a refused
// switch its failed save is asked about again, and the exit waits for the
// user rather than losing the notes without a word.
void TestCategorySwitch::exitAfterARefusedSwitchAsksAgain()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startAndType(run);
    m_files.failNextWrites(1000000);
    run.host.answers = {false};
    QTest::mouseClick(run.button(2), Qt::LeftButton);
    QCOMPARE(run.window.state().currentCategory, 1);
    QVERIFY(run.window.state().saveErrorReported);

    // No answer is the safe one: back to the program.
    QVERIFY(!run.window.exitController().exitFolioharbour());
    QCOMPARE(run.host.questions.size(), 2);
    QCOMPARE(run.host.questions.value(1),
             texts::unsavedAtExitQuestion(
                 1, run.window.state().column.columnCategories[1].categoryName));
    QVERIFY(!run.window.exitController().exitRequested());
    QVERIFY(run.firstField()->toPlainText().endsWith(kTyped));
    QVERIFY(run.window.state().categoryChanged);
}

// A database folder that takes no writes (made immutable, a read-only mount,
// a write-protected stick): nothing ends the program or loses the notes. The
// exit is refused until the user keeps them in a rescue file, and the next
// start offers that file back as the category.
void TestCategorySwitch::folderTakingNoWritesKeepsNotesThroughExitAndStart()
{
    QTemporaryDir root;
    const StorageLocations::BaseFolders folders = test::programFolders(root);
    QString settings;
    QByteArray before;
    {
        Run run(folders);
        startAndType(run);
        settings = run.window.state().locations.getSettingsDirectory();
        before = test::readFile(run.file(1));
        m_files.refuseFolder(run.database());

        QTest::keyClick(run.firstField(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(run.host.questions, QStringList{persistenceTexts::saveFailedRetry(run.file(1))});
        run.host.questions.clear();
        QCOMPARE(run.host.emergencyExits, 0);

        // Back to the program: nothing written, the notes still on screen.
        run.host.choices = {2};
        QVERIFY(!run.window.exitController().exitFolioharbour());
        QVERIFY(run.firstField()->toPlainText().endsWith(kTyped));
        QCOMPARE(test::readFile(run.file(1)), before);

        // Try again (still refused), then the rescue file.
        run.host.choices = {0, 1};
        QVERIFY(run.window.exitController().exitFolioharbour());
        QCOMPARE(run.host.questions.size(), 3);
        QCOMPARE(run.host.emergencyExits, 0);
        QCOMPARE(test::readFile(run.file(1)), before);
        QCOMPARE(run.host.infos.size(), 1);
        run.host.infos.clear();
    }
    m_files.reset();
    const QDir rescue(settings + QStringLiteral("Kurtarılan notlar"));
    const QStringList rescued = rescue.entryList({QStringLiteral("01-01-Category *.fhc")});
    QCOMPARE(rescued.size(), 1);
    QVERIFY(test::readFile(rescue.filePath(rescued.value(0))).contains(kTyped.toLatin1()));

    // The next start offers it back; restored, the category shows the notes.
    Run again(folders);
    again.host.choices = {0};
    QVERIFY(again.start());
    QCOMPARE(again.host.questions.size(), 1);
    QVERIFY(again.host.questions.value(0).contains(rescued.value(0)));
    QVERIFY(again.firstField()->toPlainText().endsWith(kTyped));
    QVERIFY(test::readFile(again.file(1)).contains(kTyped.toLatin1()));
    QVERIFY(rescue.entryList(QDir::Files).isEmpty());
    QCOMPARE(again.host.infos.size(), 1);
}

QTEST_MAIN(TestCategorySwitch)
#include "tst_categoryswitch.moc"
