/*
 * Tests FormatCommands, built on a TextFieldContext, against a QTextEdit holding "Hello world" (11
 * characters) or against a QLineEdit. The lock hook installed in init counts every lock request
 * and, only when m_allowLock is true, sets categoryChanged and grants it, so each test can check
 * both whether a command asked for the lock and whether it wrote anything after a refusal. Colours
 * are passed as quint32 values whose low byte is red, as colourTables shows. Character formats are
 * read back one character at a time through formatAt.
 */
#include "common/FakeLocks.h"
#include "common/FakeTextFieldWindow.h"
#include "common/ScriptedHost.h"
#include "common/TextColors.h"

#include "rtf/RtfFormats.h"
#include "storage/AppState.h"
#include "ui/text/FormatCommands.h"
#include "ui/text/TextFieldColors.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldFormat.h"

#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

using namespace fh;
using test::colorAt;

namespace {

// Low byte is red, so this converts to QColor(255, 0, 0).
constexpr quint32 kRed = 0x0000FF;

QTextCharFormat formatAt(const QTextEdit &field, int position)
{
    QTextCursor cursor(field.document());
    // charFormat() gives the format of the character before the cursor, so the cursor goes one
    // past the wanted character.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void select(QTextEdit &field, int start, int end)
{
    QTextCursor cursor(field.document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
}

qreal firstIndentOf(const QTextEdit &field)
{
    return firstIndentPoints(field.document()->firstBlock().blockFormat());
}

} // namespace

class TestFormatCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fontColorOnEmptySelectionChangesNothing();
    void fontColorOnSelectionAlreadyInColourChangesNothing();
    void fontColorOnMixedSelectionColoursAll();
    void fontColorRefusedLockChangesNothing();
    void fontColorOnDescriptionLineColoursWholeLine();
    void backgroundColorOfFieldRemovesHighlights();
    void backgroundColorOfLine();
    void styleToggles_data();
    void styleToggles();
    void fontSizeSteps();
    void unIndent_data();
    void unIndent();
    void indentMovesWholeParagraph();
    void bulletsOnAndOff();
    void alignment();
    void restoreStandard();
    void copyAndPasteFormat();
    void formatPainterIsUsedOnce();
    void colourTables();

private:
    test::ScriptedHost m_host;
    AppState m_state;
    test::FakeTextFieldWindow m_fake;
    int m_lockCalls = 0;
    bool m_allowLock = true;
    test::FakeLocks m_locks;
    std::unique_ptr<TextFieldContext> m_context;
    std::unique_ptr<FormatCommands> m_format;
    std::unique_ptr<QTextEdit> m_field;
};

void TestFormatCommands::init()
{
    m_host = test::ScriptedHost();
    m_state = AppState();
    m_state.host = &m_host;
    m_locks = test::FakeLocks(&m_state);
    m_lockCalls = 0;
    m_allowLock = true;
    m_locks.onLockCategory = [this] {
        ++m_lockCalls;
        if (m_allowLock)
            m_state.categoryChanged = true;
        return m_allowLock;
    };
    // 12 is the size restoreStandard is expected to apply, and userFontMain the family it sets.
    m_fake.fontSize = 12;
    m_state.user.userFontMain = QStringLiteral("Liberation Serif");
    m_context = std::make_unique<TextFieldContext>(m_state, m_locks, m_fake);
    m_format = std::make_unique<FormatCommands>(*m_context);
    m_field = std::make_unique<QTextEdit>();
    m_field->setPlainText(QStringLiteral("Hello world"));
}

void TestFormatCommands::cleanup()
{
    m_field.reset();
    // FormatCommands was built from *m_context, so it is released before the context.
    m_format.reset();
    m_context.reset();
}

void TestFormatCommands::fontColorOnEmptySelectionChangesNothing()
{
    select(*m_field, 3, 3);
    const QString before = m_field->toHtml();
    m_format->fontColor(m_field.get(), kRed);
    QCOMPARE(m_field->toHtml(), before);
    QCOMPARE(m_lockCalls, 0);
    QVERIFY(!m_state.categoryChanged);
    QVERIFY(!m_field->currentCharFormat().hasProperty(QTextFormat::ForegroundBrush));
}

void TestFormatCommands::fontColorOnSelectionAlreadyInColourChangesNothing()
{
    select(*m_field, 0, 5);
    m_format->fontColor(m_field.get(), kRed);
    QCOMPARE(m_lockCalls, 1);
    m_state.categoryChanged = false;
    // Characters 1 to 4 are already red from the first call, so no second lock is requested.
    select(*m_field, 1, 4);
    m_format->fontColor(m_field.get(), kRed);
    QCOMPARE(m_lockCalls, 1);
    QVERIFY(!m_state.categoryChanged);
}

void TestFormatCommands::fontColorOnMixedSelectionColoursAll()
{
    select(*m_field, 0, 3);
    m_format->fontColor(m_field.get(), kRed);
    // 0..3 is red and 3..8 is not; the mixed range 0..8 takes a second lock and all eight
    // characters, through "Hello wo", turn red while 'r' at 8 keeps no colour.
    select(*m_field, 0, 8);
    m_format->fontColor(m_field.get(), kRed);
    QCOMPARE(m_lockCalls, 2);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(colorAt(*m_field, i), QColor(255, 0, 0));
    QVERIFY(!colorAt(*m_field, 8).isValid());
    // The selection stays as it was.
    QCOMPARE(m_field->textCursor().selectionStart(), 0);
    QCOMPARE(m_field->textCursor().selectionEnd(), 8);
}

void TestFormatCommands::fontColorRefusedLockChangesNothing()
{
    m_allowLock = false;
    select(*m_field, 0, 5);
    // The lock is asked for once and refused, so character 0 keeps no foreground colour.
    m_format->fontColor(m_field.get(), kRed);
    QCOMPARE(m_lockCalls, 1);
    QVERIFY(!colorAt(*m_field, 0).isValid());
}

void TestFormatCommands::fontColorOnDescriptionLineColoursWholeLine()
{
    QLineEdit line;
    line.setObjectName(QStringLiteral("page1de1"));
    line.setText(QStringLiteral("description text"));
    line.setSelection(2, 3);
    // A line edit named page1de1 is coloured as a whole through its palette; 0xFF0000 has blue in
    // its top byte, giving QColor(0, 0, 255). The selection 2..5 is dropped and the cursor left at
    // its end, 5.
    m_format->fontColor(&line, 0xFF0000);
    QCOMPARE(line.palette().color(QPalette::Text), QColor(0, 0, 255));
    QVERIFY(!line.hasSelectedText());
    QCOMPARE(line.cursorPosition(), 5);
    QCOMPARE(m_lockCalls, 1);
    QVERIFY(m_state.categoryChanged);

    m_allowLock = false;
    // With the lock refused the palette keeps blue.
    m_format->fontColor(&line, kRed);
    QCOMPARE(line.palette().color(QPalette::Text), QColor(0, 0, 255));
}

void TestFormatCommands::backgroundColorOfFieldRemovesHighlights()
{
    select(*m_field, 0, 5);
    QTextCharFormat highlight;
    highlight.setBackground(QColor(Qt::yellow));
    m_field->textCursor().mergeCharFormat(highlight);
    select(*m_field, 2, 2);
    // 0xE0E0FF maps to base colour (0xFF, 0xE0, 0xE0); every highlight in the 11 characters is
    // cleared and the cursor stays at 2 without a selection, for one lock.
    m_format->backgroundColor(m_field.get(), 0xE0E0FF);
    QCOMPARE(m_field->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xE0));
    for (int i = 0; i < 11; ++i)
        QVERIFY(!formatAt(*m_field, i).hasProperty(QTextFormat::BackgroundBrush));
    QVERIFY(!m_field->textCursor().hasSelection());
    QCOMPARE(m_field->textCursor().position(), 2);
    QCOMPARE(m_lockCalls, 1);
}

void TestFormatCommands::backgroundColorOfLine()
{
    QLineEdit line;
    m_format->backgroundColor(&line, 0xE8E8E8);
    // elementBackground reads the line's colour back; the refused second call leaves 0xE8E8E8.
    QCOMPARE(elementBackground(&line), QColor(0xE8, 0xE8, 0xE8));
    m_allowLock = false;
    m_format->backgroundColor(&line, 0xFFFFFF);
    QCOMPARE(elementBackground(&line), QColor(0xE8, 0xE8, 0xE8));
}

void TestFormatCommands::styleToggles_data()
{
    QTest::addColumn<int>("style");
    // Styles travel as int so the data column needs no registered enum type.
    QTest::newRow("bold") << int(CharacterStyle::Bold);
    QTest::newRow("italic") << int(CharacterStyle::Italic);
    QTest::newRow("underline") << int(CharacterStyle::Underline);
    QTest::newRow("strike-out") << int(CharacterStyle::StrikeOut);
}

void TestFormatCommands::styleToggles()
{
    QFETCH(int, style);
    const auto s = CharacterStyle(style);
    auto isOn = [s](const QTextCharFormat &f) {
        switch (s) {
        case CharacterStyle::Bold:
            // Bold counts as on for any weight at or above QFont::Bold.
            return f.fontWeight() >= QFont::Bold;
        case CharacterStyle::Italic:
            return f.fontItalic();
        case CharacterStyle::Underline:
            return f.fontUnderline();
        case CharacterStyle::StrikeOut:
            return f.fontStrikeOut();
        }
        return false;
    };
    select(*m_field, 0, 5);
    m_format->toggleStyle(m_field.get(), s);
    QVERIFY(isOn(formatAt(*m_field, 0)));
    QVERIFY(isOn(formatAt(*m_field, 4)));
    // Character 5, the space, lies outside 0..5 and stays off.
    QVERIFY(!isOn(formatAt(*m_field, 5)));
    // The first character decides for a mixed selection: on, so all go off.
    select(*m_field, 0, 8);
    m_format->toggleStyle(m_field.get(), s);
    for (int i = 0; i < 8; ++i)
        QVERIFY(!isOn(formatAt(*m_field, i)));
    // Without a selection the typing format changes.
    select(*m_field, 11, 11);
    m_format->toggleStyle(m_field.get(), s);
    QVERIFY(isOn(m_field->currentCharFormat()));
    // None of the toggles in this test asked for a lock.
    QCOMPARE(m_lockCalls, 0);
}

void TestFormatCommands::fontSizeSteps()
{
    select(*m_field, 0, 5);
    QTextCharFormat size;
    size.setFontPointSize(10.5);
    // textCursor() returns a cursor that still selects 0..5, so only "Hello" gets 10.5 pt.
    m_field->textCursor().mergeCharFormat(size);
    m_format->fontBigger(m_field.get());
    // 10.5 grows to 11, then two steps down give 10 and 9.
    QCOMPARE(formatAt(*m_field, 0).fontPointSize(), 11.0);
    m_format->fontSmaller(m_field.get());
    m_format->fontSmaller(m_field.get());
    QCOMPARE(formatAt(*m_field, 4).fontPointSize(), 9.0);
    // The space never got a size, and an unset point size reads as 0.
    QCOMPARE(formatAt(*m_field, 5).fontPointSize(), 0.0);
    size.setFontPointSize(1);
    m_field->textCursor().mergeCharFormat(size);
    m_format->fontSmaller(m_field.get());
    // At 1 pt fontSmaller leaves the size unchanged.
    QCOMPARE(formatAt(*m_field, 0).fontPointSize(), 1.0);
}

void TestFormatCommands::unIndent_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("expected");
    // Each row takes 10 pt off the first-line indent and stops at 0: 15 gives 5, 7 gives 0.
    QTest::newRow("7 gives 0") << 7 << 0;
    QTest::newRow("15 gives 5") << 15 << 5;
    QTest::newRow("10 gives 0") << 10 << 0;
    QTest::newRow("0 stays 0") << 0 << 0;
    QTest::newRow("30 gives 20") << 30 << 20;
}

void TestFormatCommands::unIndent()
{
    QFETCH(int, first);
    QTextBlockFormat block;
    setFirstIndentPoints(block, first);
    // Without a selection the block format goes to the single paragraph of "Hello world".
    m_field->textCursor().setBlockFormat(block);
    QCOMPARE(firstIndentOf(*m_field), qreal(first));
    m_format->unIndent(m_field.get());
    QTEST(int(firstIndentOf(*m_field)), "expected");
}

void TestFormatCommands::indentMovesWholeParagraph()
{
    QTextBlockFormat block;
    setFirstIndentPoints(block, 0);
    setLeftIndentPoints(block, 20); // hanging: following lines 20 pt further in
    m_field->textCursor().setBlockFormat(block);
    m_format->indent(m_field.get());
    m_format->indent(m_field.get());
    const QTextBlockFormat after = m_field->document()->firstBlock().blockFormat();
    // Two indents move the first line from 0 to 20 pt while the left indent stays 20, keeping the
    // hang; the margin of 800 twips is 40 pt at 20 twips per point.
    QCOMPARE(firstIndentPoints(after), 20.0);
    QCOMPARE(leftIndentPoints(after), 20.0);
    QCOMPARE(docUnitsToTwips(after.leftMargin()), 800);
}

void TestFormatCommands::bulletsOnAndOff()
{
    m_field->setPlainText(QStringLiteral("one\ntwo\nthree"));
    // Selection 1..5 covers "ne\nt", touching lines one and two but not three.
    select(*m_field, 1, 5);
    m_format->bullets(m_field.get());
    QTextBlock one = m_field->document()->firstBlock();
    QTextBlock two = one.next();
    QVERIFY(one.textList());
    QCOMPARE(one.textList()->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(two.textList(), one.textList());
    QVERIFY(!two.next().textList());
    // Bulleted lines get a 5 pt first-line indent.
    QCOMPARE(firstIndentPoints(one.blockFormat()), 5.0);
    QCOMPARE(firstIndentPoints(two.blockFormat()), 5.0);

    // A second call with the same selection removes the list and resets both indents.
    m_format->bullets(m_field.get());
    one = m_field->document()->firstBlock();
    QVERIFY(!one.textList());
    QVERIFY(!one.next().textList());
    QCOMPARE(firstIndentPoints(one.blockFormat()), 0.0);
    QCOMPARE(one.blockFormat().indent(), 0);
}

void TestFormatCommands::alignment()
{
    m_format->centre(m_field.get());
    QCOMPARE(m_field->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    m_format->leftJustify(m_field.get());
    QCOMPARE(m_field->document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
}

void TestFormatCommands::restoreStandard()
{
    select(*m_field, 0, 11);
    QTextCharFormat fancy;
    fancy.setFontWeight(QFont::Bold);
    fancy.setFontItalic(true);
    fancy.setForeground(QColor(Qt::red));
    fancy.setBackground(QColor(Qt::yellow));
    fancy.setFontPointSize(20);
    fancy.setProperty(RtfProtectedProperty, true);
    m_field->textCursor().mergeCharFormat(fancy);
    m_format->centre(m_field.get());
    m_format->bullets(m_field.get());

    m_allowLock = false;
    m_format->restoreStandard(m_field.get());
    // The refused lock leaves the italic in place.
    QVERIFY(formatAt(*m_field, 0).fontItalic());

    m_allowLock = true;
    m_format->restoreStandard(m_field.get());
    // The first and the last character are both checked, covering the whole selection 0..11.
    for (int i : {0, 10}) {
        const QTextCharFormat f = formatAt(*m_field, i);
        QCOMPARE(f.fontWeight(), int(QFont::Normal));
        QVERIFY(!f.fontItalic());
        QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!f.hasProperty(QTextFormat::BackgroundBrush));
        QVERIFY(!f.boolProperty(RtfProtectedProperty));
        // The size comes from m_fake.fontSize and the family from userFontMain, both set in init.
        QCOMPARE(f.fontPointSize(), 12.0);
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    }
    const QTextBlock block = m_field->document()->firstBlock();
    QVERIFY(!block.textList());
    QCOMPARE(block.blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(firstIndentPoints(block.blockFormat()), 0.0);
}

void TestFormatCommands::copyAndPasteFormat()
{
    m_field->setPlainText(QStringLiteral("source\ntarget"));
    select(*m_field, 0, 6);
    m_format->toggleStyle(m_field.get(), CharacterStyle::Bold);
    m_format->fontColor(m_field.get(), 0x008000);
    m_format->centre(m_field.get());
    m_format->indent(m_field.get());
    QVERIFY(!m_format->formatCopied());
    select(*m_field, 1, 1);
    // The format is taken at the cursor at 1, inside the bold, green, centred, indented "source".
    m_format->copyFormat(m_field.get());
    QVERIFY(m_format->formatCopied());

    m_lockCalls = 0;
    select(*m_field, 7, 13);
    m_format->pasteFormat(m_field.get());
    // Pasting onto "target" (7..13) asks for the lock once and carries both character and
    // paragraph format; one indent step gave 10 pt.
    QCOMPARE(m_lockCalls, 1);
    const QTextCharFormat pasted = formatAt(*m_field, 7);
    QCOMPARE(pasted.fontWeight(), int(QFont::Bold));
    QCOMPARE(pasted.foreground().color(), QColor(0, 0x80, 0));
    const QTextBlockFormat paragraph = m_field->document()->lastBlock().blockFormat();
    QCOMPARE(paragraph.alignment(), Qt::AlignHCenter);
    QCOMPARE(firstIndentPoints(paragraph), 10.0);
    // Unlike formatPainter, pasteFormat leaves the copied format available.
    QVERIFY(m_format->formatCopied());
}

void TestFormatCommands::formatPainterIsUsedOnce()
{
    m_field->setPlainText(QStringLiteral("aaa bbb ccc"));
    // With nothing copied, the painter does nothing and asks for no lock.
    m_format->formatPainter(m_field.get());
    QCOMPARE(m_lockCalls, 0);

    select(*m_field, 0, 3);
    m_format->toggleStyle(m_field.get(), CharacterStyle::Italic);
    m_format->copyFormat(m_field.get());
    select(*m_field, 4, 7);
    m_format->formatPainter(m_field.get());
    QVERIFY(formatAt(*m_field, 5).fontItalic());
    // One use of the painter consumes the copied format, so the next call on 8..11 applies
    // nothing.
    QVERIFY(!m_format->formatCopied());
    select(*m_field, 8, 11);
    m_format->formatPainter(m_field.get());
    QVERIFY(!formatAt(*m_field, 9).fontItalic());
}

void TestFormatCommands::colourTables()
{
    QCOMPARE(fontColorTable().size(), 14);
    QCOMPARE(backgroundColorTable().size(), 16);
    // Conversion swaps the byte order both ways: 0xFDE3C9 gives red 0xC9, green 0xE3, blue 0xFD.
    QCOMPARE(colorFromTColor(0xFDE3C9), QColor(0xC9, 0xE3, 0xFD));
    QCOMPARE(tcolorFromColor(QColor(0xC9, 0xE3, 0xFD)), 0xFDE3C9u);
}

QTEST_MAIN(TestFormatCommands)
#include "tst_formatcommands.moc"
