/*
 * Table-driven checks of the tagged-line helpers on lines shaped like <tag> = "value" </tag>.
 * Covers the string, integer and boolean readers, the tag name reader, and both line lookups. The
 * rows fix the edge cases: the value lies between the first = " and the first " < after it, a
 * value longer than 252 characters reads as empty, a missing marker gives the caller's default,
 * and integers are clamped to a range. The last test holds fitsTaggedValue to exactly what the
 * string reader gives back.
 */
#include "storage/TaggedLine.h"

#include <QTest>

using namespace fh;

class TstTaggedLine : public QObject
{
    Q_OBJECT

private slots:
    void stringValue_data();
    void stringValue();
    void integerValue_data();
    void integerValue();
    void booleanValue_data();
    void booleanValue();
    void tagName_data();
    void tagName();
    void lineIndex_data();
    void lineIndex();
    void valueFitsExactlyWhenItReadsBack_data();
    void valueFitsExactlyWhenItReadsBack();
};

namespace {

QString line(const QString &value)
{
    // Builds a value line with a deep indent and two spaces before the marker, so the rows vary
    // only the value.
    return QStringLiteral("        <tag>  = \"") + value + QStringLiteral("\" </tag>");
}

} // namespace

void TstTaggedLine::stringValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << line("Times New Roman") << "Times New Roman";
    // An empty value is found and returned as empty. Only a missing marker yields the default.
    QTest::newRow("empty value is empty, not the default") << line("") << "";
    QTest::newRow("no value marker gives the default") << "    <Layout>"
                                                       << "DEF";
    QTest::newRow("252 characters read back") << line(QString(252, u'x')) << QString(252, u'x');
    // At 253 characters the value reads as empty, not as the default.
    QTest::newRow("253 characters read back empty") << line(QString(253, u'x')) << "";
    // The first " < after the marker ends the value, even when it was written as part of the
    // value.
    QTest::newRow("end mark inside the value cuts it") << line("a\" <b") << "a";
    QTest::newRow("quotes and brackets are raw") << line("<a> \"b\"") << "<a> \"b\"";
    // A second = " inside the value is plain text.
    QTest::newRow("only the first marker counts") << line("x = \"y") << "x = \"y";
    // A marker with no end mark reads as empty, not as the default.
    QTest::newRow("no end mark") << "<tag> = \"abc"
                                 << "";
    QTest::newRow("Turkish letters") << line("Giriş İğ") << "Giriş İğ";
}

void TstTaggedLine::stringValue()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(readStringValue(line, QStringLiteral("DEF")), expected);
}

void TstTaggedLine::integerValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << line("120") << 120;
    QTest::newRow("negative in range") << line("-20") << -20;
    QTest::newRow("plus sign") << line("+7") << 7;
    // Numbers out of range clamp to -2000 or 10000. Text that is not a plain decimal with an
    // optional sign, or that overflows 32 bits, gives the default 55.
    QTest::newRow("below minimum is clamped") << line("-5000") << -2000;
    QTest::newRow("above maximum is clamped") << line("99999") << 10000;
    QTest::newRow("letters give the default") << line("abc") << 55;
    QTest::newRow("trailing letters give the default") << line("12x") << 55;
    QTest::newRow("empty gives the default") << line("") << 55;
    QTest::newRow("spaces give the default") << line(" 12") << 55;
    QTest::newRow("hexadecimal gives the default") << line("0x10") << 55;
    QTest::newRow("beyond 32 bits gives the default") << line("4294967296") << 55;
    // The 32-bit minimum parses, then is clamped to -2000.
    QTest::newRow("lowest 32-bit number is clamped") << line("-2147483648") << -2000;
    // At 253 characters the value reads as empty, so the default applies.
    QTest::newRow("value too long reads empty") << line(QString(253, u'1')) << 55;
    // Without `= "` the window starts at the third character.
    QTest::newRow("no marker: from the third character") << "ab42\" <" << 42;
    QTest::newRow("no marker, no number") << "    <Layout>" << 55;
}

void TstTaggedLine::integerValue()
{
    QFETCH(QString, line);
    QFETCH(int, expected);
    QCOMPARE(readIntegerValue(line, 55, -2000, 10000), expected);
}

void TstTaggedLine::booleanValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::newRow("TRUE") << line("TRUE") << false << true;
    QTest::newRow("FALSE") << line("FALSE") << true << false;
    // Only the exact upper-case words count. Anything else returns the default passed in.
    QTest::newRow("lower case true gives the default") << line("true") << false << false;
    QTest::newRow("lower case false gives the default") << line("false") << true << true;
    QTest::newRow("number gives the default") << line("1") << true << true;
    QTest::newRow("no marker gives the default") << "TRUE" << false << false;
}

void TstTaggedLine::booleanValue()
{
    QFETCH(QString, line);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    QCOMPARE(readBooleanValue(line, defaultValue), expected);
}

void TstTaggedLine::tagName_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("value line")
        << "        <userZoomWindowPercent> = \"80\" </userZoomWindowPercent>"
        << "userZoomWindowPercent";
    // A line without a value marker has no tag name.
    QTest::newRow("section line has no value") << "    <Layout>"
                                               << "";
    QTest::newRow("no closing bracket") << "<abc = \"1\" "
                                        << "";
    QTest::newRow("empty tag") << "<> = \"1\" </>"
                               << "";
}

void TstTaggedLine::tagName()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(readTagName(line), expected);
}

void TstTaggedLine::lineIndex_data()
{
    // Entries 1 and 2 differ only in indent. Entry 3 is a line that contains " <Fonts>", placed
    // before entry 4, which matches it whole.
    const QStringList lines = {QStringLiteral("<Root>"),           QStringLiteral("  <LAYOUT>"),
                               QStringLiteral("    <LAYOUT>"),     QStringLiteral("    <Fonts> x"),
                               QStringLiteral("    <Fonts>"),      QStringLiteral("    <İ>"),
                               QStringLiteral("      <Usability>")};
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    // findLineIndex, then the whole-line lookup alone.
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("wholeLine");
    // The whole-line match ignores ASCII case, so " <Layout>" matches index 2 and not index 1,
    // whose indent is shorter.
    QTest::newRow("whole line, case ignored") << lines << "    <Layout>" << 2 << 2;
    // No line equals " <Fonts>", so the case-sensitive containment fallback finds it inside index
    // 3.
    QTest::newRow("indentation counts") << lines << "  <Fonts>" << 3 << -1;
    QTest::newRow("whole line wins over an earlier containing line")
        << lines << "    <Fonts>" << 4 << 4;
    QTest::newRow("contains fallback respects case") << lines << "<layout>" << -1 << -1;
    QTest::newRow("contains fallback") << lines << "Fonts> x" << 3 << -1;
    // Containment also matches a line with a deeper indent, which the whole-line lookup rejects.
    QTest::newRow("deeper indentation is another line") << lines << "    <Usability>" << 6 << -1;
    QTest::newRow("only ASCII letters fold") << lines << "    <i>" << -1 << -1;
    QTest::newRow("missing") << lines << "<Sources>" << -1 << -1;
    QTest::newRow("empty list") << QStringList() << "<Root>" << -1 << -1;
}

void TstTaggedLine::lineIndex()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(findLineIndex(lines, text), expected);
    QTEST(findWholeLineIndex(lines, text), "wholeLine");
}

void TstTaggedLine::valueFitsExactlyWhenItReadsBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("252 characters") << QString(252, u'a');
    QTest::newRow("253 characters") << QString(253, u'a');
    QTest::newRow("end mark") << "a\" <b";
    QTest::newRow("quote at the end") << "a\"";
    QTest::newRow("quote and space at the end") << "a\" ";
    QTest::newRow("line feed") << "a\nb";
    QTest::newRow("carriage return") << "a\rb";
    QTest::newRow("value marker inside") << "x = \"y";
    QTest::newRow("Greek") << "Ωμέγα";
}

// The claim of fitsTaggedValue is checked against the reader itself.
void TstTaggedLine::valueFitsExactlyWhenItReadsBack()
{
    QFETCH(QString, value);
    const QString written = taggedValueLine(QStringLiteral("        <x> "), value, "x");
    // CR or LF makes a value count as not fitting, whatever the reader returns. No row's value is
    // "\x01", so a fallback to the default never counts as reading back.
    const bool readsBack = !value.contains(u'\r') && !value.contains(u'\n') &&
                           readStringValue(written, QStringLiteral("\x01")) == value;
    // fitsTaggedValue must agree with the actual round trip through taggedValueLine and
    // readStringValue for every row.
    QCOMPARE(fitsTaggedValue(value), readsBack);
}

QTEST_GUILESS_MAIN(TstTaggedLine)
#include "tst_taggedline.moc"
