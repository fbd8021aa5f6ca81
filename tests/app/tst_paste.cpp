// Ctrl+V in a text field of the main window, whatever the clipboard holds:
// nothing, text, rich text, a picture or a page copied by another instance.
// What the paste leaves on screen is what the save writes.
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"

using namespace fh;

namespace {

// The clipboard text of a page copied by another instance: its header and
// the page block as the category file holds it.
QString copiedPageText()
{
    CategoryPage page;
    page.caption = QStringLiteral("Kopya");
    page.titleText = QStringLiteral("Başka sayfa");
    page.design = QStringLiteral("ONE_FIELD");
    CategoryField field;
    field.descriptionVisible = false;
    field.setRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard\\f0\\fs20 "
                 "Kopya metni\\par\r\n}\r\n");
    page.fields << field;
    return QStringLiteral("<!-- Folioharbour Page in Clipboard! -->\r\n"
                          "<FolioharbourPageCopyToClipboard>\r\n"
                          "    <pageName>  = \"Kopya\" </pageName>\r\n"
                          "</FolioharbourCategoryPageToClipboard>\r\n"
                          " \r\n") +
           writePage(page, 1);
}

// Fills the clipboard as a row of the test names it.
void setClipboard(const QString &kind)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (kind == QLatin1String("cleared")) {
        clipboard->clear();
        return;
    }
    auto *data = new QMimeData;
    if (kind == QLatin1String("text"))
        data->setText(QStringLiteral("Düz metin"));
    else if (kind == QLatin1String("html"))
        data->setHtml(QStringLiteral("<b>Kalın</b> yazı"));
    else if (kind == QLatin1String("image"))
        data->setImageData(QImage(8, 8, QImage::Format_RGB32));
    else if (kind == QLatin1String("page"))
        data->setText(copiedPageText());
    // "no formats": what the clipboard offers once the program that copied has ended.
    clipboard->setMimeData(data);
}

} // namespace

class TestPaste : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<test::ProgramRun> m_run;

    PageTextField *firstField()
    {
        PageArea &area = m_run->window.pageArea();
        return area.elements().findTextField(area.tabs().selectedPageNumber(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_run = std::make_unique<test::ProgramRun>(test::programFolders(m_root));
        QVERIFY(m_run->start());
        QVERIFY(QTest::qWaitForWindowExposed(&m_run->window));
    }

    void cleanupTestCase() { m_run.reset(); }

    void ctrlVPastesWhatTheClipboardHolds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("nothing copied yet") << QStringLiteral("cleared") << QString();
        QTest::newRow("program that copied has ended") << QStringLiteral("no formats") << QString();
        QTest::newRow("plain text") << QStringLiteral("text") << QStringLiteral("Düz metin");
        QTest::newRow("rich text") << QStringLiteral("html") << QStringLiteral("Kalın yazı");
        // A picture alone brings no text; it must not break the field.
        QTest::newRow("picture") << QStringLiteral("image") << QString();
    }

    void ctrlVPastesWhatTheClipboardHolds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, inserted);
        MainWindow &window = m_run->window;
        AppState &state = window.state();
        PageTextField *field = firstField();
        QVERIFY(field);
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        const QString before = field->toPlainText();
        QVERIFY(!state.categoryChanged);
        setClipboard(kind);

        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

        const QString after = field->toPlainText();
        QVERIFY(after.startsWith(before));
        QVERIFY2(after.mid(before.size()).contains(inserted), qPrintable(after));
        if (inserted.isEmpty())
            QCOMPARE(after, before);
        QCOMPARE(state.categoryChanged, after != before);
        QCOMPARE(window.pageArea().tabs().pageCount(), 1);
        QVERIFY2(m_run->host.errors.isEmpty(), qPrintable(m_run->host.errors.join('\n')));
        QVERIFY(m_run->host.questions.isEmpty());

        // What is on screen is what the file holds.
        window.saveCategory();
        QVERIFY(!state.categoryChanged);
        QVERIFY(window.categories().reloadCategory());
        PageTextField *reloaded = firstField();
        reloaded->ensureContent();
        QCOMPARE(reloaded->toPlainText(), after);
    }

    // A page copied by another instance arrives as a page of its own after
    // the page with content, never as text in the field.
    void ctrlVPastesACopiedPageAsAPage()
    {
        MainWindow &window = m_run->window;
        PageTextField *field = firstField();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("var olan"));
        const QString before = field->toPlainText();
        const int pages = window.pageArea().tabs().pageCount();
        setClipboard(QStringLiteral("page"));

        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(field->toPlainText(), before);
        QCOMPARE(window.pageArea().tabs().pageCount(), pages + 1);
        PageTextField *pasted = firstField();
        QVERIFY(pasted != field);
        pasted->ensureContent();
        QCOMPARE(pasted->toPlainText(), QStringLiteral("Kopya metni"));
        QCOMPARE(window.pageArea().tabBar()->tabText(window.pageArea().tabs().selectedTab()),
                 QStringLiteral("Kopya"));
        QVERIFY2(m_run->host.errors.isEmpty(), qPrintable(m_run->host.errors.join('\n')));
    }
};

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
