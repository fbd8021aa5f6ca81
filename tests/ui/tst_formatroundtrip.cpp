/*
 * Applies one formatting command to the word "beta" in a QTextEdit, writes the document to RTF and
 * reads it back into a fresh QTextDocument. It then checks that the plain text and the formatting
 * at several positions match the original. Each data row supplies a Command, a callable given the
 * FormatCommands and the field, so plain menu commands and direct format changes run through the
 * same test. describe turns one character and its paragraph into a single string. A mismatch then
 * shows every differing property at once.
 */
#include "common/FakeLocks.h"
#include "common/FakeTextFieldWindow.h"
#include "rtf/RtfFormats.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "storage/AppState.h"
#include "ui/text/FormatCommands.h"
#include "ui/text/TextFieldColors.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldFormat.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <functional>

using namespace fh;

namespace {

using Command = std::function<void(FormatCommands &, QTextEdit &)>;

// What a text field shows of one character and its paragraph.
QString describe(const QTextDocument *doc, int position)
{
    // QTextCursor only takes a non-const document, hence the cast; this cursor only reads.
    QTextCursor cursor(const_cast<QTextDocument *>(doc));
    // A cursor's charFormat is that of the character before it, so moving one past position
    // reports the character at position itself; for position 0 the cursor sits at 1 and reads the
    // first character.
    cursor.setPosition(position + 1);
    const QTextCharFormat c = cursor.charFormat();
    const QTextBlock block = cursor.block();
    const QTextBlockFormat b = block.blockFormat();
    // Reports "auto" when the format sets no brush, so an unset colour and an explicitly set one
    // compare unequal even where they would look alike.
    const auto color = [](const QTextCharFormat &f, int property) {
        return f.hasProperty(property) ? f.brushProperty(property).color().name() : QString("auto");
    };
    // A font size of 0 means the format sets none and falls back to the document's default font,
    // so an unset size and an explicit 12 compare equal; list is 0 outside a list, otherwise the
    // list style value.
    return QStringLiteral("w%1 i%2 u%3 s%4 size%5 fg:%6 bg:%7 prot%8 | align%9 first%10 left%11 "
                          "right%12 list%13")
        .arg(c.fontWeight() >= QFont::Bold)
        .arg(c.fontItalic())
        .arg(c.fontUnderline())
        .arg(c.fontStrikeOut())
        .arg(c.fontPointSize() > 0 ? c.fontPointSize() : doc->defaultFont().pointSizeF())
        .arg(color(c, QTextFormat::ForegroundBrush), color(c, QTextFormat::BackgroundBrush))
        .arg(c.boolProperty(RtfProtectedProperty))
        .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
        .arg(firstIndentPoints(b))
        .arg(leftIndentPoints(b))
        .arg(rightIndentPoints(b))
        .arg(block.textList() ? int(block.textList()->format().style()) : 0);
}

} // namespace

class TestFormatRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void everyFormatSurvivesRtf_data();
    void everyFormatSurvivesRtf();
};

void TestFormatRoundTrip::everyFormatSurvivesRtf_data()
{
    // Each row carries one callable that formats the field while "beta" is selected.
    QTest::addColumn<Command>("command");
    // Wraps a style toggle as a Command so each style row stays one line.
    auto style = [](CharacterStyle s) {
        return Command([s](FormatCommands &f, QTextEdit &e) { f.toggleStyle(&e, s); });
    };
    QTest::newRow("bold") << style(CharacterStyle::Bold);
    QTest::newRow("italic") << style(CharacterStyle::Italic);
    QTest::newRow("underline") << style(CharacterStyle::Underline);
    QTest::newRow("strike-out") << style(CharacterStyle::StrikeOut);
    QTest::newRow("font bigger") << Command(
        [](FormatCommands &f, QTextEdit &e) { f.fontBigger(&e); });
    QTest::newRow("font smaller twice") << Command([](FormatCommands &f, QTextEdit &e) {
        f.fontSmaller(&e);
        f.fontSmaller(&e);
    });
    // One row per entry of the font colour table; the colour value is copied into the lambda so
    // each row keeps its own.
    for (const MenuColor &entry : fontColorTable()) {
        const quint32 tcolor = entry.tcolor;
        QTest::newRow(entry.itemName)
            << Command([tcolor](FormatCommands &f, QTextEdit &e) { f.fontColor(&e, tcolor); });
    }
    for (const MenuColor &entry : backgroundColorTable()) {
        // Highlights come from pasted or loaded text; the command removes them all.
        const QColor color = colorFromTColor(entry.tcolor);
        QTest::newRow(qPrintable(QStringLiteral("highlight ") + entry.itemName))
            << Command([color](FormatCommands &, QTextEdit &e) {
                   changeSelectionCharFormat(
                       &e, [&color](QTextCharFormat &format) { format.setBackground(color); });
               });
    }
    QTest::newRow("centre") << Command([](FormatCommands &f, QTextEdit &e) { f.centre(&e); });
    QTest::newRow("centre then left") << Command([](FormatCommands &f, QTextEdit &e) {
        f.centre(&e);
        f.leftJustify(&e);
    });
    QTest::newRow("bullets") << Command([](FormatCommands &f, QTextEdit &e) { f.bullets(&e); });
    QTest::newRow("indent twice") << Command([](FormatCommands &f, QTextEdit &e) {
        f.indent(&e);
        f.indent(&e);
    });
    // Sets all three indents directly, with a first-line value below the left indent, which no
    // menu command in these rows produces.
    QTest::newRow("hanging and right indents") << Command([](FormatCommands &, QTextEdit &e) {
        changeSelectionBlockFormats(&e, [](QTextBlockFormat &format) {
            setFirstIndentPoints(format, 15);
            setLeftIndentPoints(format, 20);
            setRightIndentPoints(format, 30);
        });
    });
    QTest::newRow("protected") << Command([](FormatCommands &, QTextEdit &e) {
        changeSelectionCharFormat(
            &e, [](QTextCharFormat &format) { format.setProperty(RtfProtectedProperty, true); });
    });
    // Formatting that restoreStandard has reset must also come back reset after the round trip.
    QTest::newRow("restore standard after everything")
        << Command([](FormatCommands &f, QTextEdit &e) {
               f.toggleStyle(&e, CharacterStyle::Bold);
               f.fontColor(&e, 0x0000FF);
               f.bullets(&e);
               f.restoreStandard(&e);
           });
    // Builds a format on "beta", copies it, pastes it over the whole second paragraph and puts the
    // selection back, so the probes at 17 and 25 check the pasted format.
    QTest::newRow("copied format") << Command([](FormatCommands &f, QTextEdit &e) {
        const QTextCursor target = e.textCursor();
        f.toggleStyle(&e, CharacterStyle::Italic);
        f.fontColor(&e, 0x800080);
        f.indent(&e);
        f.copyFormat(&e);
        QTextCursor other(e.document());
        // The last block is the second paragraph; the selection runs from its start to its end.
        other.setPosition(e.document()->lastBlock().position());
        other.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        e.setTextCursor(other);
        f.pasteFormat(&e);
        e.setTextCursor(target);
    });
}

void TestFormatRoundTrip::everyFormatSurvivesRtf()
{
    QFETCH(Command, command);
    // The commands need a context with state, locks and a window; the window's font size 12 and
    // the main font match the field's default font set below.
    AppState state;
    test::FakeTextFieldWindow window;
    window.fontSize = 12;
    state.user.userFontMain = QStringLiteral("Liberation Serif");
    test::FakeLocks locks(&state);
    TextFieldContext context(state, locks, window);
    FormatCommands format(context);

    QTextEdit field;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(12);
    field.document()->setDefaultFont(font);
    field.setPlainText(QStringLiteral("alpha beta gamma\nsecond paragraph"));
    QTextCursor beta(field.document());
    // setPlainText makes "alpha" 0 to 4, a blank at 5, "beta" 6 to 9, and so on; positions 6 to 10
    // select "beta".
    beta.setPosition(6);
    beta.setPosition(10, QTextCursor::KeepAnchor);
    field.setTextCursor(beta);
    command(format, field);

    QTextDocument back;
    // The read-back document gets the same default font, since describe falls back to it for unset
    // sizes.
    back.setDefaultFont(font);
    // readRtf reports failure as false, which ends the row here.
    QVERIFY(readRtf(writeRtf(field.document()), &back));
    QCOMPARE(back.toPlainText(), field.toPlainText());
    // Probes: 0 and 5 before "beta", 6 and 9 its first and last letter, 10 the blank after it, 17
    // and 25 inside the second paragraph, which starts at 17 after the separator at 16.
    for (int position : {0, 5, 6, 9, 10, 17, 25}) {
        QCOMPARE(describe(&back, position), describe(field.document(), position));
    }
}

QTEST_MAIN(TestFormatRoundTrip)
#include "tst_formatroundtrip.moc"
