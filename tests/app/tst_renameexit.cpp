// A rename still open when the program ends changes no name, whichever way
// the program ends: Exit in the main menu (the menu opening over the rename
// box must not end the rename), closing the window, or the emergency exit.
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "app/ExitController.h"
#include "pages/PageArea.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "persistence/CategoryFormatReader.h"
#include "storage/DurableFile.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"

using namespace fh;

namespace {

} // namespace

// All rows share one temporary root, so the database that the first run creates is reused; each
// row reads the files before its run and compares them after the exit.
class TestRenameExit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString database() const
    {
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/"));
    }
    QString categoryFile() const { return database() + QStringLiteral("01-01-Category.fhc"); }
    // Compared byte for byte after every exit, so a category rename that reached the disk would
    // show here.
    QString columnFile() const { return database() + QStringLiteral("Column1.xml"); }

private slots:
    // A first run creates the database files, so every row can read them back before its own run
    // starts.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        test::ProgramRun first(test::programFolders(m_root));
        QVERIFY(first.start());
    }

    // Rows check the read-only flag on both files; clearing it after each row keeps one failed row
    // from failing the next.
    void cleanup()
    {
        setReadOnly(categoryFile(), false);
        setReadOnly(columnFile(), false);
    }

    void openRenameChangesNoName_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<QString>("exitPath");
        for (const bool category : {true, false}) {
            const char *kind = category ? "category rename, " : "page rename, ";
            // Two rename kinds by three exit paths make six rows, named for example "page rename,
            // window closed".
            for (const char *exitPath : {"main menu", "window closed", "emergency exit"})
                QTest::newRow((QByteArray(kind) + exitPath).constData())
                    << category << QString::fromLatin1(exitPath);
        }
    }

    void openRenameChangesNoName()
    {
        QFETCH(bool, category);
        QFETCH(QString, exitPath);
        const QByteArray columnBefore = test::readFile(columnFile());
        const QByteArray categoryBefore = test::readFile(categoryFile());
        // Parsed so the pages can be compared as a model; only the emergency exit is held to the
        // exact bytes.
        const CategoryModel pagesBefore = readCategoryContent(categoryBefore).category;

        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());
        MainWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        CategoryButton *button = test::parts(window).categoryColumn().button(1);
        PageTabBar *tabBar = window.pageArea().tabBar();
        // The captions are taken before the rename, so the checks after the exit show that the old
        // names survived.
        const QString buttonCaption = button->text();
        const QString tabCaption = tabBar->tabText(0);

        QLineEdit *box = nullptr;
        if (category) {
            test::parts(window).categoryColumn().startRename(1);
            box = test::parts(window).categoryColumn().rename().box();
        } else {
            window.pageArea().tabs().startPageRename();
            box = window.pageArea().renameEdit();
        }
        QVERIFY(box->isVisible());
        // The box must be open and focused before typing, or the keys would land elsewhere and the
        // row would prove nothing.
        QTRY_VERIFY(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Yeni ad"));

        if (exitPath == QLatin1String("main menu")) {
            auto *menu = window.findChild<QMenu *>(QStringLiteral("pmnSymbolMenu"));
            QVERIFY(menu);
            QTest::mousePress(&window, Qt::RightButton, {}, QPoint(15, 300));
            QVERIFY(menu->isVisible());
            // The menu over the window leaves the rename open.
            QVERIFY(box->isVisible());
            auto *exit = menu->findChild<QAction *>(QStringLiteral("mnuExit"));
            QVERIFY(exit);
            // The click lands in the centre of the Exit action's own rectangle, so it goes through
            // the menu's mouse handling.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exit).center());
        } else if (exitPath == QLatin1String("window closed")) {
            window.close();
        } else {
            window.exitController().notfallExitNixSpeichern(false);
        }

        // Whatever the path, the controller records the exit and the box is closed without the
        // typed name taking effect.
        QVERIFY(window.exitController().exitRequested());
        QVERIFY(!box->isVisible());
        QCOMPARE(button->text(), buttonCaption);
        QCOMPARE(window.state().column.columnCategories[1].categoryName, buttonCaption);
        QCOMPARE(tabBar->tabText(0), tabCaption);
        QCOMPARE(test::readFile(columnFile()), columnBefore);
        QVERIFY(!isReadOnly(columnFile()));
        const CategoryReadResult saved = readCategoryContent(test::readFile(categoryFile()));
        QCOMPARE(saved.category.pages, pagesBefore.pages);
        // The other exits may write the category file, so for them only its pages and its
        // read-only flag are checked.
        if (exitPath == QLatin1String("emergency exit"))
            QCOMPARE(test::readFile(categoryFile()), categoryBefore);
        else
            QVERIFY(!isReadOnly(categoryFile()));
        // Any error the host was shown fails the row and is printed with it.
        QVERIFY2(run.host.errors.isEmpty(), qPrintable(run.host.errors.join('\n')));
    }
};

QTEST_MAIN(TestRenameExit)
#include "tst_renameexit.moc"
