// A page tab dragged while another instance holds the category: the lock is
// refused, the category is reloaded from its file, and the tabs show exactly
// what the file holds, whatever order the tabs had before and however many
// pages the other instance left. After "Yoksay" an edit saves that state.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/PersistenceTexts.h"
#include "rtf/RtfPlainText.h"
#include "storage/DurableFile.h"

using namespace fh;

namespace {

// One ONE_FIELD page per caption; field 1 holds "Metin " and the caption.
CategoryModel pagesNamed(const QStringList &captions)
{
    // Captions go into the RTF through toLatin1; the captions used here are single ASCII letters.
    CategoryModel model;
    for (const QString &caption : captions) {
        CategoryPage page;
        page.caption = caption;
        page.design = QStringLiteral("ONE_FIELD");
        CategoryField field;
        field.descriptionVisible = false;
        field.setRtf(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard\\f0\\fs20 Metin " +
            caption.toLatin1() + "\\par\r\n}\r\n");
        page.fields << field;
        model.pages << page;
    }
    return model;
}

// The other instance saves its version, with a modification time of its own.
bool writeAsOtherInstance(const QString &path, const QByteArray &content)
{
    // The new modification time is set seven seconds after the old one, so the file's time differs
    // from the one the window loaded, even when the write happens within the same second. Returns
    // false if the open, the write or the time change fails.
    const QDateTime before = QFileInfo(path).lastModified();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    return file.setFileTime(before.addSecs(7), QFileDevice::FileModificationTime);
}

// A mouse drag of a tab onto another tab's place.
void dragTab(QTabBar *bar, int from, int to)
{
    const QPoint start = bar->tabRect(from).center();
    // The drag ends 10 pixels past the target tab's centre, in the direction of the drag. For
    // example, from tab 0 to tab 3 with centres at 40 and 280, it ends at x = 290.
    const QPoint end(bar->tabRect(to).center().x() + (to > from ? 10 : -10), start.y());
    const auto send = [bar](QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                            Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, bar->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Moves go in 5-pixel steps from the start to the end (40, 45, …, 290 in the example above),
    // all sent synchronously to the tab bar, with the left button held.
    const int step = to > from ? 5 : -5;
    for (int x = start.x(); to > from ? x <= end.x() : x >= end.x(); x += step)
        send(QEvent::MouseMove, QPoint(x, start.y()), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// Each data row writes the category file afresh and starts its own program run on it; the run that
// initTestCase starts happens first.
class TestPageDrag : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString categoryFile() const
    {
        // The category file of the program's default storage, rewritten by each row before its run
        // starts.
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/01-01-Category.fhc"));
    }

    // Every tab shows the page of the file at its position, and every page
    // of the file has its own tab.
    static void verifyTabsShow(MainWindow &window, const QStringList &captions)
    {
        // Tab numbers and page indexes from tabToPage are 0-based, while findTextField takes a
        // 1-based page number, hence the +1. The set must end up as large as the caption list, so
        // no two tabs show the same page. ensureContent precedes toPlainText for every page, shown
        // or not.
        PageTabs &tabs = window.pageArea().tabs();
        QCOMPARE(tabs.pageCount(), captions.size());
        QCOMPARE(window.pageArea().tabBar()->count(), captions.size());
        QSet<int> pages;
        for (int t = 0; t < captions.size(); ++t) {
            QCOMPARE(window.pageArea().tabBar()->tabText(t), captions.at(t));
            const int page = tabs.tabToPage(t) + 1;
            pages << page;
            PageTextField *field = window.pageArea().elements().findTextField(page, 1);
            QVERIFY(field);
            field->ensureContent();
            QCOMPARE(field->toPlainText(), QStringLiteral("Metin ") + captions.at(t));
        }
        QCOMPARE(pages.size(), captions.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        test::ProgramRun first(test::programFolders(m_root));
        QVERIFY(first.start());
    }

    // Clears read-only after every row, so the next row can rewrite the file.
    void cleanup() { setReadOnly(categoryFile(), false); }

    void refusedDragShowsTheReloadedFile_data()
    {
        // movedBefore: tabs were reordered and saved first. otherVersion: the pages the other
        // instance writes. ignore: the answer to the write-protected question.
        QTest::addColumn<bool>("movedBefore");
        QTest::addColumn<QStringList>("otherVersion");
        QTest::addColumn<bool>("ignore");
        // An empty version: the other instance only holds the lock.
        QTest::newRow("locked, tabs moved before") << true << QStringList() << false;
        QTest::newRow("changed, tabs moved before")
            << true << QStringList{"V", "W", "X", "Y", "Z"} << false;
        QTest::newRow("fewer pages") << true << QStringList{"X", "Y", "Z"} << false;
        QTest::newRow("more pages")
            << false << QStringList{"P", "Q", "R", "S", "T", "U", "V"} << false;
        QTest::newRow("fewer pages, then Yoksay and an edit")
            << true << QStringList{"X", "Y", "Z"} << true;
        QTest::newRow("locked, tabs moved before, then Yoksay and an edit")
            << true << QStringList() << true;
    }

    void refusedDragShowsTheReloadedFile()
    {
        QFETCH(bool, movedBefore);
        QFETCH(QStringList, otherVersion);
        QFETCH(bool, ignore);
        {
            QFile file(categoryFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(writeCategoryContent(pagesNamed({"A", "B", "C", "D", "E"})));
        }
        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());
        MainWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTabBar *bar = window.pageArea().tabBar();
        verifyTabsShow(window, {"A", "B", "C", "D", "E"});

        QStringList onDisk{"A", "B", "C", "D", "E"};
        if (movedBefore) {
            // Moved and saved: the map is no longer the identity.
            dragTab(bar, 0, 3);
            verifyTabsShow(window, {"B", "C", "D", "A", "E"});
            QVERIFY(window.state().categoryChanged);
            window.saveCategory();
            QVERIFY(!window.state().categoryChanged);
            onDisk = QStringList{"B", "C", "D", "A", "E"};
            QCOMPARE(window.pageArea().tabs().tabToPage(0), 1);
        }
        // With an empty version the file is left as it is, and only the read-only flag below
        // stands for the other instance.
        if (!otherVersion.isEmpty()) {
            QVERIFY(writeAsOtherInstance(categoryFile(),
                                         writeCategoryContent(pagesNamed(otherVersion))));
            onDisk = otherVersion;
        }
        // Read-only marks the category as held elsewhere. The content is kept so the check can
        // show the refused drag wrote nothing.
        QVERIFY(setReadOnly(categoryFile(), true));
        const QByteArray locked = test::readFile(categoryFile());
        // The host's queued answer to the one question the drag raises; true answers with Yoksay.
        run.host.answers << ignore;

        dragTab(bar, 0, 2);

        // The drag raises exactly one question, the write-protected one.
        QCOMPARE(run.host.questions, QStringList{persistenceTexts::categoryWriteProtected()});
        QVERIFY(!window.state().categoryChanged);
        // With Yoksay the read-only flag is gone; without it the flag stays.
        QCOMPARE(isReadOnly(categoryFile()), !ignore);
        QCOMPARE(test::readFile(categoryFile()), locked);
        // The dragged order is dropped and the tabs show the file's pages in file order.
        verifyTabsShow(window, onDisk);
        QVERIFY2(run.host.errors.isEmpty(), qPrintable(run.host.errors.join('\n')));
        if (!ignore)
            return;

        // The next edit takes the lock and the save writes what the tabs show.
        const int shown = window.pageArea().tabs().selectedTab();
        PageTextField *field = window.pageArea().elements().findTextField(
            window.pageArea().tabs().selectedPageNumber(), 1);
        QVERIFY(field);
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        QTest::keyClick(field, Qt::Key_X);
        QVERIFY(window.state().categoryChanged);
        window.saveCategory();
        QVERIFY(!window.state().categoryChanged);
        // The test requires status 0 from reading the saved file.
        const CategoryReadResult saved = readCategoryContent(test::readFile(categoryFile()));
        QCOMPARE(saved.status, 0);
        QCOMPARE(saved.category.pages.size(), onDisk.size());
        for (int t = 0; t < onDisk.size(); ++t) {
            const CategoryPage &page = saved.category.pages.at(t);
            QCOMPARE(page.caption, onDisk.at(t));
            QString text = QStringLiteral("Metin ") + onDisk.at(t);
            if (t == shown)
                text += QLatin1Char('x');
            // value(0) gives a default field if a page has none, so a missing field fails the
            // comparison instead of crashing.
            QCOMPARE(rtfToPlainText(page.fields.value(0).rtf).trimmed(), text);
        }
    }
};

QTEST_MAIN(TestPageDrag)
#include "tst_pagedrag.moc"
