/*
 * Reads values out of single lines of the tagged-line format, builds such lines back, and searches
 * a file's lines for section and marker lines. The three value readers share one cut: find the
 * first `= "`, take at most 255 characters after it, and stop at the first `" <` in that window.
 * The integer and boolean readers parse what that cut yields. The search helpers are templates, so
 * QString lines and raw byte views of a Windows-1254 file are matched by the same folding rule.
 * fitsTaggedValue and taggedValueLine form the writing side: a value that passes the first is
 * found again by readStringValue in a line made by the second.
 */
#include "storage/TaggedLine.h"

#include <climits>

namespace fh {

namespace {

// The window counts the value and its three-character end mark together, so 252
// (kMaxTaggedValueLength) is the longest value that still ends inside it.
constexpr int kValueWindow = 255;
const QString kValueStart = QStringLiteral("= \"");
const QString kValueEnd = QStringLiteral("\" <");

// The value window of a line cut at `" <`; empty when there is no end mark.
QString cutValue(const QString &line, qsizetype start)
{
    // mid stops at the line's end. A 253-character value pushes the `<` of `" <` past the window,
    // so the result is empty rather than a cut-off value.
    const QString window = line.mid(start, kValueWindow);
    const qsizetype end = window.indexOf(kValueEnd);
    return end < 0 ? QString() : window.left(end);
}

char16_t foldAscii(char16_t c)
{
    // Only A to Z are folded, so letters beyond ASCII must match exactly.
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// Decimal integer with an optional sign; false on anything else or overflow.
bool parseDecimal(const QString &text, int *value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // An empty text or a lone sign fails here. Leading zeros are accepted ("007" gives 7), but
    // spaces are not.
    if (i == text.size())
        return false;
    qint64 number = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + (c - u'0');
        // Up to INT_MAX + 1 is let through so that "-2147483648" parses. "2147483648" then fails
        // the range check after the sign, and the qint64 product cannot overflow first because
        // this check stops it.
        if (number > qint64(INT_MAX) + 1)
            return false;
    }
    number = negative ? -number : number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    *value = int(number);
    return true;
}

} // namespace

QString readStringValue(const QString &line, const QString &defaultValue)
{
    const qsizetype start = line.indexOf(kValueStart);
    if (start < 0)
        return defaultValue;
    // A line that has `= "` but no end mark in the window gives an empty string, not defaultValue.
    return cutValue(line, start + kValueStart.size());
}

int readIntegerValue(const QString &line, int defaultValue, int minimum, int maximum)
{
    const qsizetype start = line.indexOf(kValueStart);
    // With no `= "` in the line, the cut starts at index 2, so such a line still yields a number
    // if the characters from there up to a `" <` form one.
    const QString text = cutValue(line, start < 0 ? 2 : start + kValueStart.size());
    int value = 0;
    // defaultValue is returned as it is, without being clamped. A number is clamped: with range
    // 0..255, "300" gives 255 and "-4" gives 0.
    if (!parseDecimal(text, &value))
        return defaultValue;
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}

bool readBooleanValue(const QString &line, bool defaultValue)
{
    if (!line.contains(kValueStart))
        return defaultValue;
    // The empty default matters only for an unterminated value: it then falls through to
    // defaultValue below. Matching is exact, so "true" also gives defaultValue.
    const QString text = readStringValue(line, QString());
    if (text == QLatin1String("TRUE"))
        return true;
    if (text == QLatin1String("FALSE"))
        return false;
    return defaultValue;
}

QString readTagName(const QString &line)
{
    if (!line.contains(kValueStart))
        return QString();
    // The tag is taken from the first `<` on the line, which is the opening tag before the value,
    // and searched up to 255 characters for its `>`.
    const qsizetype open = line.indexOf(u'<');
    if (open < 0)
        return QString();
    const QString window = line.mid(open + 1, kValueWindow);
    const qsizetype close = window.indexOf(u'>');
    return close < 0 ? QString() : window.left(close);
}

namespace {

char16_t unitOf(QChar c)
{
    return c.unicode();
}

// A byte of a Windows-1254 line: ASCII stays itself, every other byte is a
// character beyond ASCII.
char16_t unitOf(char c)
{
    // Going through uchar keeps bytes 0x80 to 0xFF at units 128 to 255, which foldAscii leaves
    // untouched.
    return char16_t(uchar(c));
}

template <typename Line, typename Text> bool equalsFolded(const Line &a, const Text &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(unitOf(a[i])) != foldAscii(unitOf(b[i])))
            return false;
    }
    return true;
}

template <typename Line, typename Text>
int findWholeLine(const QList<Line> &lines, const Text &text)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (equalsFolded(lines[i], text))
            return int(i);
    }
    return -1;
}

// The whole-line pass covers every line before containment is tried, so a later exact match beats
// an earlier line that merely contains the text. Example: for lines ["  <A> x", "<a>"] and text
// "<A>", the result is 1.
template <typename Line, typename Text> int findLine(const QList<Line> &lines, const Text &text)
{
    if (const int index = findWholeLine(lines, text); index >= 0)
        return index;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(text))
            return int(i);
    }
    return -1;
}

} // namespace

bool equalsIgnoringAsciiCase(const QString &a, const QString &b)
{
    return equalsFolded(a, b);
}

int findWholeLineIndex(const QStringList &lines, const QString &text)
{
    return findWholeLine(lines, text);
}

int findLineIndex(const QStringList &lines, const QString &text)
{
    return findLine(lines, text);
}

int findLineIndex(const QList<QByteArrayView> &lines, QByteArrayView text)
{
    return findLine(lines, text);
}

bool fitsTaggedValue(const QString &value)
{
    // Every check keeps the value from ending early or spilling onto another line when it is read
    // back.
    return value.size() <= kMaxTaggedValueLength && !value.contains(kValueEnd) &&
           !value.contains(u'\r') && !value.contains(u'\n') && !value.contains(QChar(0));
}

QString taggedValueLine(const QString &head, const QString &value, const QString &tag)
{
    // The written closing `" </` begins with the readers' end mark, so the value stops exactly
    // where it was put. head is used as given and is not checked against tag.
    return head + kValueStart + value + QStringLiteral("\" </") + tag + u'>';
}

} // namespace fh
