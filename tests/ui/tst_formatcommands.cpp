#include "common/FakeLocks.h"
#include "common/ScriptedHost.h"
#include "common/TextColors.h"

#include "rtf/RtfFormats.h"
#include "storage/AppState.h"
#include "ui/FormatCommands.h"
#include "ui/TextFieldColors.h"
#include "ui/TextFieldContext.h"
#include "ui/TextFieldFormat.h"

#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

using namespace fh;
using test::colorAt;

namespace {

constexpr quint32 kRed = 0x0000FF;

QTextCharFormat formatAt(const QTextEdit &field, int position)
{
    QTextCursor cursor(field.document());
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
    test::ScriptedHost host_;
    AppState state_;
    int lockCalls_ = 0;
    bool allowLock_ = true;
    test::FakeLocks locks_;
    std::unique_ptr<TextFieldContext> context_;
    std::unique_ptr<FormatCommands> format_;
    std::unique_ptr<QTextEdit> field_;
};

void TestFormatCommands::init()
{
    host_ = test::ScriptedHost();
    state_ = AppState();
    state_.host = &host_;
    locks_ = test::FakeLocks(&state_);
    lockCalls_ = 0;
    allowLock_ = true;
    TextFieldHooks hooks;
    locks_.onLockCategory = [this] {
        ++lockCalls_;
        if (allowLock_)
            state_.categoryChanged = true;
        return allowLock_;
    };
    hooks.mainFontName = [] { return QStringLiteral("Liberation Serif"); };
    hooks.textFieldFontSize = [] { return qreal(12); };
    context_ = std::make_unique<TextFieldContext>(state_, locks_, hooks);
    format_ = std::make_unique<FormatCommands>(*context_);
    field_ = std::make_unique<QTextEdit>();
    field_->setPlainText(QStringLiteral("Hello world"));
}

void TestFormatCommands::cleanup()
{
    field_.reset();
    format_.reset();
    context_.reset();
}

void TestFormatCommands::fontColorOnEmptySelectionChangesNothing()
{
    select(*field_, 3, 3);
    const QString before = field_->toHtml();
    format_->fontColor(field_.get(), kRed);
    QCOMPARE(field_->toHtml(), before);
    QCOMPARE(lockCalls_, 0);
    QVERIFY(!state_.categoryChanged);
    QVERIFY(!field_->currentCharFormat().hasProperty(QTextFormat::ForegroundBrush));
}

void TestFormatCommands::fontColorOnSelectionAlreadyInColourChangesNothing()
{
    select(*field_, 0, 5);
    format_->fontColor(field_.get(), kRed);
    QCOMPARE(lockCalls_, 1);
    state_.categoryChanged = false;
    select(*field_, 1, 4);
    format_->fontColor(field_.get(), kRed);
    QCOMPARE(lockCalls_, 1);
    QVERIFY(!state_.categoryChanged);
}

void TestFormatCommands::fontColorOnMixedSelectionColoursAll()
{
    select(*field_, 0, 3);
    format_->fontColor(field_.get(), kRed);
    select(*field_, 0, 8);
    format_->fontColor(field_.get(), kRed);
    QCOMPARE(lockCalls_, 2);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(colorAt(*field_, i), QColor(255, 0, 0));
    QVERIFY(!colorAt(*field_, 8).isValid());
    // The selection stays as it was.
    QCOMPARE(field_->textCursor().selectionStart(), 0);
    QCOMPARE(field_->textCursor().selectionEnd(), 8);
}

void TestFormatCommands::fontColorRefusedLockChangesNothing()
{
    allowLock_ = false;
    select(*field_, 0, 5);
    format_->fontColor(field_.get(), kRed);
    QCOMPARE(lockCalls_, 1);
    QVERIFY(!colorAt(*field_, 0).isValid());
}

void TestFormatCommands::fontColorOnDescriptionLineColoursWholeLine()
{
    QLineEdit line;
    line.setObjectName(QStringLiteral("page1de1"));
    line.setText(QStringLiteral("description text"));
    line.setSelection(2, 3);
    format_->fontColor(&line, 0xFF0000);
    QCOMPARE(line.palette().color(QPalette::Text), QColor(0, 0, 255));
    QVERIFY(!line.hasSelectedText());
    QCOMPARE(line.cursorPosition(), 5);
    QCOMPARE(lockCalls_, 1);
    QVERIFY(state_.categoryChanged);

    allowLock_ = false;
    format_->fontColor(&line, kRed);
    QCOMPARE(line.palette().color(QPalette::Text), QColor(0, 0, 255));
}

void TestFormatCommands::backgroundColorOfFieldRemovesHighlights()
{
    select(*field_, 0, 5);
    QTextCharFormat highlight;
    highlight.setBackground(QColor(Qt::yellow));
    field_->textCursor().mergeCharFormat(highlight);
    select(*field_, 2, 2);
    format_->backgroundColor(field_.get(), 0xE0E0FF);
    QCOMPARE(field_->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xE0));
    for (int i = 0; i < 11; ++i)
        QVERIFY(!formatAt(*field_, i).hasProperty(QTextFormat::BackgroundBrush));
    QVERIFY(!field_->textCursor().hasSelection());
    QCOMPARE(field_->textCursor().position(), 2);
    QCOMPARE(lockCalls_, 1);
}

void TestFormatCommands::backgroundColorOfLine()
{
    QLineEdit line;
    format_->backgroundColor(&line, 0xE8E8E8);
    QCOMPARE(elementBackground(&line), QColor(0xE8, 0xE8, 0xE8));
    allowLock_ = false;
    format_->backgroundColor(&line, 0xFFFFFF);
    QCOMPARE(elementBackground(&line), QColor(0xE8, 0xE8, 0xE8));
}

void TestFormatCommands::styleToggles_data()
{
    QTest::addColumn<int>("style");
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
    select(*field_, 0, 5);
    format_->toggleStyle(field_.get(), s);
    QVERIFY(isOn(formatAt(*field_, 0)));
    QVERIFY(isOn(formatAt(*field_, 4)));
    QVERIFY(!isOn(formatAt(*field_, 5)));
    // The first character decides for a mixed selection: on, so all go off.
    select(*field_, 0, 8);
    format_->toggleStyle(field_.get(), s);
    for (int i = 0; i < 8; ++i)
        QVERIFY(!isOn(formatAt(*field_, i)));
    // Without a selection the typing format changes.
    select(*field_, 11, 11);
    format_->toggleStyle(field_.get(), s);
    QVERIFY(isOn(field_->currentCharFormat()));
    QCOMPARE(lockCalls_, 0);
}

void TestFormatCommands::fontSizeSteps()
{
    select(*field_, 0, 5);
    QTextCharFormat size;
    size.setFontPointSize(10.5);
    field_->textCursor().mergeCharFormat(size);
    format_->fontBigger(field_.get());
    QCOMPARE(formatAt(*field_, 0).fontPointSize(), 11.0);
    format_->fontSmaller(field_.get());
    format_->fontSmaller(field_.get());
    QCOMPARE(formatAt(*field_, 4).fontPointSize(), 9.0);
    QCOMPARE(formatAt(*field_, 5).fontPointSize(), 0.0);
    size.setFontPointSize(1);
    field_->textCursor().mergeCharFormat(size);
    format_->fontSmaller(field_.get());
    QCOMPARE(formatAt(*field_, 0).fontPointSize(), 1.0);
}

void TestFormatCommands::unIndent_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("expected");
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
    field_->textCursor().setBlockFormat(block);
    QCOMPARE(firstIndentOf(*field_), qreal(first));
    format_->unIndent(field_.get());
    QTEST(int(firstIndentOf(*field_)), "expected");
}

void TestFormatCommands::indentMovesWholeParagraph()
{
    QTextBlockFormat block;
    setFirstIndentPoints(block, 0);
    setLeftIndentPoints(block, 20); // hanging: following lines 20 pt further in
    field_->textCursor().setBlockFormat(block);
    format_->indent(field_.get());
    format_->indent(field_.get());
    const QTextBlockFormat after = field_->document()->firstBlock().blockFormat();
    QCOMPARE(firstIndentPoints(after), 20.0);
    QCOMPARE(leftIndentPoints(after), 20.0);
    QCOMPARE(docUnitsToTwips(after.leftMargin()), 800);
}

void TestFormatCommands::bulletsOnAndOff()
{
    field_->setPlainText(QStringLiteral("one\ntwo\nthree"));
    select(*field_, 1, 5);
    format_->bullets(field_.get());
    QTextBlock one = field_->document()->firstBlock();
    QTextBlock two = one.next();
    QVERIFY(one.textList());
    QCOMPARE(one.textList()->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(two.textList(), one.textList());
    QVERIFY(!two.next().textList());
    QCOMPARE(firstIndentPoints(one.blockFormat()), 5.0);
    QCOMPARE(firstIndentPoints(two.blockFormat()), 5.0);

    format_->bullets(field_.get());
    one = field_->document()->firstBlock();
    QVERIFY(!one.textList());
    QVERIFY(!one.next().textList());
    QCOMPARE(firstIndentPoints(one.blockFormat()), 0.0);
    QCOMPARE(one.blockFormat().indent(), 0);
}

void TestFormatCommands::alignment()
{
    format_->centre(field_.get());
    QCOMPARE(field_->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    format_->leftJustify(field_.get());
    QCOMPARE(field_->document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
}

void TestFormatCommands::restoreStandard()
{
    select(*field_, 0, 11);
    QTextCharFormat fancy;
    fancy.setFontWeight(QFont::Bold);
    fancy.setFontItalic(true);
    fancy.setForeground(QColor(Qt::red));
    fancy.setBackground(QColor(Qt::yellow));
    fancy.setFontPointSize(20);
    fancy.setProperty(RtfProtectedProperty, true);
    field_->textCursor().mergeCharFormat(fancy);
    format_->centre(field_.get());
    format_->bullets(field_.get());

    allowLock_ = false;
    format_->restoreStandard(field_.get());
    QVERIFY(formatAt(*field_, 0).fontItalic());

    allowLock_ = true;
    format_->restoreStandard(field_.get());
    for (int i : {0, 10}) {
        const QTextCharFormat f = formatAt(*field_, i);
        QCOMPARE(f.fontWeight(), int(QFont::Normal));
        QVERIFY(!f.fontItalic());
        QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!f.hasProperty(QTextFormat::BackgroundBrush));
        QVERIFY(!f.boolProperty(RtfProtectedProperty));
        QCOMPARE(f.fontPointSize(), 12.0);
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    }
    const QTextBlock block = field_->document()->firstBlock();
    QVERIFY(!block.textList());
    QCOMPARE(block.blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(firstIndentPoints(block.blockFormat()), 0.0);
}

void TestFormatCommands::copyAndPasteFormat()
{
    field_->setPlainText(QStringLiteral("source\ntarget"));
    select(*field_, 0, 6);
    format_->toggleStyle(field_.get(), CharacterStyle::Bold);
    format_->fontColor(field_.get(), 0x008000);
    format_->centre(field_.get());
    format_->indent(field_.get());
    QVERIFY(!format_->formatCopied());
    select(*field_, 1, 1);
    format_->copyFormat(field_.get());
    QVERIFY(format_->formatCopied());

    lockCalls_ = 0;
    select(*field_, 7, 13);
    format_->pasteFormat(field_.get());
    QCOMPARE(lockCalls_, 1);
    const QTextCharFormat pasted = formatAt(*field_, 7);
    QCOMPARE(pasted.fontWeight(), int(QFont::Bold));
    QCOMPARE(pasted.foreground().color(), QColor(0, 0x80, 0));
    const QTextBlockFormat paragraph = field_->document()->lastBlock().blockFormat();
    QCOMPARE(paragraph.alignment(), Qt::AlignHCenter);
    QCOMPARE(firstIndentPoints(paragraph), 10.0);
    QVERIFY(format_->formatCopied());
}

void TestFormatCommands::formatPainterIsUsedOnce()
{
    field_->setPlainText(QStringLiteral("aaa bbb ccc"));
    format_->formatPainter(field_.get());
    QCOMPARE(lockCalls_, 0);

    select(*field_, 0, 3);
    format_->toggleStyle(field_.get(), CharacterStyle::Italic);
    format_->copyFormat(field_.get());
    select(*field_, 4, 7);
    format_->formatPainter(field_.get());
    QVERIFY(formatAt(*field_, 5).fontItalic());
    QVERIFY(!format_->formatCopied());
    select(*field_, 8, 11);
    format_->formatPainter(field_.get());
    QVERIFY(!formatAt(*field_, 9).fontItalic());
}

void TestFormatCommands::colourTables()
{
    QCOMPARE(fontColorTable().size(), 14);
    QCOMPARE(backgroundColorTable().size(), 16);
    QCOMPARE(colorFromTColor(0xFDE3C9), QColor(0xC9, 0xE3, 0xFD));
    QCOMPARE(tcolorFromColor(QColor(0xC9, 0xE3, 0xFD)), 0xFDE3C9u);
}

QTEST_MAIN(TestFormatCommands)
#include "tst_formatcommands.moc"
