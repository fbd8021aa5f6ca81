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
