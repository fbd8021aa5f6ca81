/*
 * Converts colour values to and from their text form in data files. colorToString writes a value
 * as a name from one fixed table, or as '$' with eight hex digits. colorFromString reads either of
 * those forms or a signed decimal number, matching names without regard to ASCII case. Because
 * both directions use the same table, a name that is written is found again on reading.
 * readColorValue reads the text of a tagged line and returns a given fallback when that text is no
 * colour.
 */
#include "persistence/CategoryColors.h"

#include "storage/TaggedLine.h"

#include <array>
#include <climits>

namespace fh {

namespace {

struct NamedColor
{
    const char *name;
    ColorValue value;
};

// Searched in order in both directions; on writing, the first entry with an equal value supplies
// the name.
constexpr std::array<NamedColor, 52> kNamedColors = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clDefault", 0x20000000},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0xFF000000},
    {"clBackground", 0xFF000001},
    {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003},
    {"clMenu", 0xFF000004},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clMenuText", 0xFF000007},
    {"clWindowText", 0xFF000008},
    {"clCaptionText", 0xFF000009},
    {"clActiveBorder", 0xFF00000A},
    {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F},
    {"clBtnShadow", 0xFF000010},
    {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012},
    {"clInactiveCaptionText", 0xFF000013},
    {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018},
    {"clHotLight", 0xFF00001A},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuBar", 0xFF00001E},
}};

// Folds only A to Z, so any other character must match exactly.
char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// The whole text must match: 'CLRED' matches clRed, but 'clRedX' fails because text remains after
// the name ends.
bool nameMatches(QStringView text, const char *name)
{
    qsizetype i = 0;
    for (; name[i] != '\0'; ++i) {
        if (i >= text.size() || foldAscii(text[i].unicode()) != foldAscii(char16_t(name[i])))
            return false;
    }
    return i == text.size();
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// One to eight hex digits with no sign or prefix: 'FF' gives 255, while nine digits or any non-hex
// character give no value.
std::optional<ColorValue> parseHex(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    ColorValue value = 0;
    for (const QChar ch : digits) {
        const int digit = hexDigit(ch.unicode());
        if (digit < 0)
            return std::nullopt;
        value = (value << 4) | ColorValue(digit);
    }
    return value;
}

// A signed 32-bit decimal number, taken as its two's complement bit pattern.
std::optional<ColorValue> parseDecimal(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 number = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c - u'0');
        // The bound during the loop is INT_MAX + 1, so '-2147483648' is accepted; '2147483648'
        // without a minus passes the loop but fails the check below.
        if (number > qint64(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX)
        return std::nullopt;
    return ColorValue(qint32(number));
}

} // namespace

QString colorToString(ColorValue color)
{
    for (const NamedColor &named : kNamedColors) {
        if (named.value == color)
            return QLatin1String(named.name);
    }
    // A value with no name, such as 0x123456, gives '$00123456', padded to eight digits and
    // upper-cased.
    return QLatin1Char('$') + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<ColorValue> colorFromString(QStringView text)
{
    // Text longer than two characters that begins with 'cl' in any case is read only as a name: an
    // unknown name gives no value and is not tried as a number.
    if (text.size() > 2 && foldAscii(text[0].unicode()) == u'c' &&
        foldAscii(text[1].unicode()) == u'l') {
        for (const NamedColor &named : kNamedColors) {
            if (nameMatches(text, named.name))
                return named.value;
        }
        return std::nullopt;
    }
    // Anything else, an empty text included, goes to parseDecimal, which rejects text without a
    // digit.
    if (text.startsWith(u'$'))
        return parseHex(text.mid(1));
    return parseDecimal(text);
}

// Unreadable text, such as 'clNotAColour' or 'abc', returns the fallback.
ColorValue readColorValue(const QString &line, ColorValue fallback)
{
    // No value reads as empty text, which is no colour either.
    return colorFromString(readStringValue(line, QString())).value_or(fallback);
}

} // namespace fh
