// Double clicks in the main window as the window system delivers them: on a
// page tab it starts the rename in place, on an e-mail address in a text
// field it opens exactly that address.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include "ProgramRun.h"
#include "common/RecordingOpener.h"
#include "common/TextColors.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"

#include <QUrl>

using namespace fh;
using test::colorAt;

namespace {

// The double click the window system sends (press, release, press, double
// click, release), or the double-click event alone.
void doubleClick(QWidget *window, QWidget *widget, const QPoint &at, bool throughWindow)
{
    if (throughWindow)
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
    else
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

} // namespace

class TestWindowGestures : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<test::ProgramRun> m_run;
    test::RecordingOpener m_launcher;

    MainWindow &window() { return m_run->window; }
    PageArea &area() { return m_run->window.pageArea(); }
    int page() { return area().tabs().selectedPageNumber(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_run = std::make_unique<test::ProgramRun>(test::programFolders(m_root));
        QVERIFY(m_run->start());
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    void cleanupTestCase() { m_run.reset(); }

    // Alt+Enter and a double click on the top band maximize the window from
    // any normal size, also while it is active (its state then carries
    // Qt::WindowActive), and restore it again.
    void maximizeAndRestore_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Alt+Enter at 480x345") << QSize(480, 345) << true;
        QTest::newRow("Alt+Enter at 1100x750") << QSize(1100, 750) << true;
        QTest::newRow("double click at 480x345") << QSize(480, 345) << false;
        QTest::newRow("double click at 1100x750") << QSize(1100, 750) << false;
    }

    void maximizeAndRestore()
    {
        QFETCH(QSize, size);
        QFETCH(bool, byKey);
        window().showNormal();
        window().resize(size);
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        window().setWindowState(window().windowState() | Qt::WindowActive);
        const auto toggle = [&] {
            if (byKey)
                QTest::keyClick(&window(), Qt::Key_Return, Qt::AltModifier);
            else
                QTest::mouseDClick(&window(), Qt::LeftButton, {}, QPoint(40, 12));
        };
        toggle();
        QTRY_VERIFY(window().isMaximized());
        toggle();
        QTRY_VERIFY(!window().isMaximized());
        QCOMPARE(window().size(), size);
    }

    // A click on the background, however short, moves nothing: the window
    // follows the pointer only while the button is held after a move.
    void aClickOnTheBackgroundMovesNothing()
    {
        window().showNormal();
        window().resize(1100, 750);
        const QPoint before = window().pos();
        const QPoint band(window().width() / 3, 12);
        QTest::mousePress(&window(), Qt::LeftButton, {}, band);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, band);
        QTest::mouseMove(&window(), band + QPoint(120, 80));
        QCOMPARE(window().pos(), before);
        // A press and a drag do move it.
        QTest::mousePress(&window(), Qt::LeftButton, {}, band);
        QTest::mouseMove(&window(), band + QPoint(40, 20));
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, band + QPoint(40, 20));
        QCOMPARE(window().pos(), before + QPoint(40, 20));
        window().move(before);
    }

    void tabDoubleClickStartsTheRename_data()
    {
        QTest::addColumn<bool>("throughWindow");
        QTest::newRow("press and release twice") << true;
        QTest::newRow("double click event") << false;
    }

    void tabDoubleClickStartsTheRename()
    {
        QFETCH(bool, throughWindow);
        PageTabBar *bar = area().tabBar();
        QLineEdit *rename = area().renameEdit();
        PageLineEdit *title = area().elements().findTitleLine(page());
        title->setText(QStringLiteral("Yeni"));
        const QString caption = bar->tabText(0);

        doubleClick(&window(), bar, bar->tabRect(0).center(), throughWindow);
        QCOMPARE(area().tabs().renameState(), int(PageTabs::RenamePage));
        QVERIFY(rename->isVisible());
        QVERIFY(rename->hasFocus());
        QCOMPARE(rename->text(), caption);
        // The box's own colour, red 240, green 237, blue 246, around the caption.
        QTest::keyClick(rename, Qt::Key_End);
        const QImage shown = rename->grab().toImage();
        QCOMPARE(shown.pixelColor(1, 1), QColor(240, 237, 246));
        QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(240, 237, 246));

        // What is typed next goes into the box, not into the title line.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("D40"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(bar->tabText(0), caption + QStringLiteral("D40"));
        QCOMPARE(title->text(), QStringLiteral("Yeni"));
        QVERIFY(rename->isHidden());
        QVERIFY(window().state().categoryChanged);
        window().saveCategory();
        QVERIFY(m_run->host.errors.isEmpty());
        QFile file(window().state().locations.getCategoryFileAndPath(1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("= \"" + bar->tabText(0).toLatin1() + "\" </PageName>"));
        QVERIFY(saved.contains("= \"Yeni\" </PageDescriptionLineText>"));
    }

    // Line 1 ends with a word after the address; line 2 is the next paragraph
    // with a path. The address is joined with nothing of line 2.
    void mailAddressDoubleClickOpensExactlyTheAddress()
    {
        const QString path = m_root.filePath(QStringLiteral("an/existing/path"));
        QVERIFY(QDir().mkpath(path));
        PageTextField *field = area().elements().findTextField(page(), 1);
        field->setPlainText(QStringLiteral("Posta: ali.veli@example.com yazin\nDosya: ") + path +
                            QStringLiteral("  ve sonra"));
        window().saveCategory();
        QVERIFY(!window().state().categoryChanged);
        m_launcher.clear();

        const QString address = QStringLiteral("ali.veli@example.com");
        const int start = int(field->toPlainText().indexOf(address));
        QTextCursor at(field->document());
        at.setPosition(start + 10);
        doubleClick(&window(), field->viewport(), field->cursorRect(at).center(), true);
        QTRY_COMPARE(m_launcher.openedUrls(),
                     QStringList{QStringLiteral("mailto:ali.veli@example.com")});
        QCOMPARE(field->textCursor().selectedText(), address);
        for (int i = 0; i < address.size(); ++i)
            QCOMPARE(colorAt(*field, start + i), QColor(0, 0, 0xFF));
        QVERIFY(colorAt(*field, start + int(address.size())) != QColor(0, 0, 0xFF));
        QCOMPARE(field->document()->blockCount(), 2);
        QVERIFY(m_run->host.errors.isEmpty());

        // Once coloured, opening the address again changes nothing.
        window().saveCategory();
        QVERIFY(!window().state().categoryChanged);
        m_launcher.clear();
        at.setPosition(start + 3);
        doubleClick(&window(), field->viewport(), field->cursorRect(at).center(), true);
        QTRY_COMPARE(m_launcher.openedUrls(),
                     QStringList{QStringLiteral("mailto:ali.veli@example.com")});
        QVERIFY(!window().state().categoryChanged);

        // The path on the next line opens on its own, wrapped or not; the
        // double click is on its start, as joining runs forward.
        m_launcher.clear();
        const QTextBlock second = field->document()->lastBlock();
        at.setPosition(second.position() + int(second.text().indexOf(path)) + 2);
        doubleClick(&window(), field->viewport(), field->cursorRect(at).center(), true);
        QTRY_COMPARE(m_launcher.openedUrls(), QStringList{QUrl::fromLocalFile(path).toString()});
        QVERIFY(m_run->host.errors.isEmpty());
    }
};

QTEST_MAIN(TestWindowGestures)
#include "tst_windowgestures.moc"
