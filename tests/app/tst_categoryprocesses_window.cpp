// The whole way of one edit in the main window: typing into a text field
// marks the category changed and locks its file, the save writes it, and the
// next start on the same folders shows the same text, formats and colours.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLoadSave.h"
#include "rtf/RtfWriter.h"
#include "storage/DurableFile.h"

using namespace fh;

namespace {

// keyClicks for any text: letters beyond ASCII go as key events with text.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

} // namespace

class TestCategoryWindowChain : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    StorageLocations::BaseFolders folders() const { return test::programFolders(m_root); }

    // One run of the program up to the loaded category; the first run takes
    // the DEFAULT storage in the welcome dialog.
    struct Run : test::ProgramRun
    {
        using ProgramRun::ProgramRun;
        PageElements &elements() { return window.pageArea().elements(); }
    };

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    void typedTextIsSavedAndShownByTheNextStart()
    {
        QByteArray richText;
        QString fileName;
        {
            Run run(folders());
            QVERIFY(run.start());
            QVERIFY(!run.window.state().categoryChanged);
            fileName = run.window.categories().currentCategoryFile();
            QVERIFY(!isReadOnly(fileName));

            PageTextField *text = run.elements().findTextField(1, 1);
            QVERIFY(text);
            text->setFocus();
            text->moveCursor(QTextCursor::End);
            typeText(text, QStringLiteral(" Yeni not ğüşıöç"));
            QVERIFY(run.window.state().categoryChanged);
            QVERIFY(run.window.windowTitle().startsWith(QLatin1Char('*')));
            QVERIFY(isReadOnly(fileName)); // the lock other instances see

            // Bold and a colour on the typed words, a coloured description
            // line and a new title, as the format commands leave them.
            QTextCursor cursor(text->document());
            cursor.movePosition(QTextCursor::End);
            cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 8);
            QTextCharFormat format;
            format.setFontWeight(QFont::Bold);
            format.setForeground(QColor(0xC0, 0x10, 0x20));
            cursor.mergeCharFormat(format);
            PageLineEdit *description = run.elements().findDescriptionLine(1, 1);
            description->setBackgroundColor(QColor(0xC0, 0xDC, 0xC0));
            description->setFontColor(QColor(0, 0, 0x80));
            PageLineEdit *title = run.elements().findTitleLine(1);
            title->selectAll();
            typeText(title, QStringLiteral("Başlık değişti"));
            richText = writeRtf(text->document());
            QVERIFY(richText.contains("\\b"));

            run.window.saveCategory();
            QVERIFY(!run.window.state().categoryChanged);
            QVERIFY(!run.window.windowTitle().startsWith(QLatin1Char('*')));
            QVERIFY(!isReadOnly(fileName));
            QVERIFY2(run.host.errors.isEmpty(), qPrintable(run.host.errors.join('\n')));
            QVERIFY(run.host.questions.isEmpty());
        }

        Run next(folders());
        QVERIFY(next.start());
        QCOMPARE(next.window.categories().currentCategoryFile(), fileName);
        PageTextField *text = next.elements().findTextField(1, 1);
        QVERIFY(text->toPlainText().endsWith(QStringLiteral(" Yeni not ğüşıöç")));
        QCOMPARE(writeRtf(text->document()), richText);
        QTextCursor cursor(text->document());
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(0xC0, 0x10, 0x20));
        const PageLineEdit *description = next.elements().findDescriptionLine(1, 1);
        QCOMPARE(description->backgroundColor(), QColor(0xC0, 0xDC, 0xC0));
        QCOMPARE(description->fontColor(), QColor(0, 0, 0x80));
        QCOMPARE(next.elements().findTitleLine(1)->text(), QStringLiteral("Başlık değişti"));
        QVERIFY(!next.window.state().categoryChanged);
        QVERIFY(next.host.errors.isEmpty());
    }
};

QTEST_MAIN(TestCategoryWindowChain)
#include "tst_categoryprocesses_window.moc"
