// Every format the text commands produce survives a save and the next start:
// text field -> RTF -> category file -> category file -> RTF -> text field.
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>

#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "rtf/RtfWriter.h"
#include "ui/text/FormatCommands.h"
#include "ui/text/TextFieldController.h"

using namespace fh;

namespace {

PageTextField *firstField(MainWindow &window)
{
    PageArea &area = window.pageArea();
    return area.elements().getTextField(area.tabs().selectedPageNumber(), 1);
}

// Selects the paragraph at index and returns the field for a command.
QTextEdit *selectParagraph(QTextEdit *field, int index)
{
    QTextBlock block = field->document()->findBlockByNumber(index);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
    return field;
}

} // namespace

class TestFormatSurvival : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;

private slots:
    void everyFormatSurvivesSaveAndNextStart()
    {
        QVERIFY(m_root.isValid());
        QByteArray before;
        {
            test::ProgramRun run(test::programFolders(m_root));
            QVERIFY(run.start());
            PageTextField *field = firstField(run.window);
            field->clear();
            field->setFocus();
            // Typed as the user would paste it: Turkish letters are not single keys.
            field->insertPlainText(QStringLiteral(
                "kalın\nitalik\naltı çizili\nüstü çizili\nbüyük\nkırmızı\nsarı zemin\nortada\n"
                "madde\ngirintili"));
            FormatCommands &format = test::parts(run.window).textFields().format();
            format.toggleStyle(selectParagraph(field, 0), CharacterStyle::Bold);
            format.toggleStyle(selectParagraph(field, 1), CharacterStyle::Italic);
            format.toggleStyle(selectParagraph(field, 2), CharacterStyle::Underline);
            format.toggleStyle(selectParagraph(field, 3), CharacterStyle::StrikeOut);
            format.fontBigger(selectParagraph(field, 4));
            format.fontColor(selectParagraph(field, 5), 0x0000FF);
            format.backgroundColor(selectParagraph(field, 6), 0x00FFFF);
            format.centre(selectParagraph(field, 7));
            format.bullets(selectParagraph(field, 8));
            format.indent(selectParagraph(field, 9));
            QVERIFY(run.window.state().categoryChanged);
            before = writeRtf(field->document());
            run.window.saveCategory();
            QVERIFY(!run.window.state().categoryChanged);
            QVERIFY(run.host.errors.isEmpty());
        }
        test::ProgramRun next(test::programFolders(m_root));
        QVERIFY(next.start());
        const QByteArray after = writeRtf(firstField(next.window)->document());
        QCOMPARE(after, before);
        QVERIFY(before.contains("\\b"));
        QVERIFY(before.contains("\\qc"));
        QVERIFY(before.contains("\\pnlvlblt"));
        // The background colour command colours the whole field, kept beside the RTF.
        QCOMPARE(firstField(next.window)->backgroundColor(), QColor(Qt::yellow));
    }
};

QTEST_MAIN(TestFormatSurvival)
#include "tst_formatsurvival.moc"
