/*
 * Converts between file bytes and QString. A table built once maps each Windows-1254 byte to one
 * UTF-16 unit and back, and decodeFileText picks UTF-8 or UTF-16 by byte-order mark, otherwise
 * using that table. One shared line splitter cuts either decoded text or raw single-byte files at
 * CR, LF or CR LF. decodeFileText and splitFileBytes stop at the first NUL, and encodeFileText
 * switches the whole file to UTF-8 with a mark when the table lacks any character.
 */
#include "storage/CodePage.h"

#include <QHash>
#include <QStringDecoder>

#include <array>
#include <cstring>

namespace fh {

namespace {

// Windows-1254 bytes 0x80 to 0x9F; the rest is Latin-1 except six Turkish letters.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

// Both directions of the code page; fromUnicode holds only bytes 0x80 and up, since
// encodeWindows1254 passes every unit below 0x80 through as its own byte without a lookup.
struct CodePageTables
{
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, uchar> fromUnicode;

    // Starts from identity (byte b maps to unit b), overlays the 32-entry range for 0x80..0x9F,
    // then the six letters, and only then builds the reverse map.
    CodePageTables()
    {
        for (int b = 0; b < 256; ++b) {
            char16_t c = char16_t(b);
            if (b >= 0x80 && b < 0xA0)
                c = kHighControlRange[b - 0x80];
            toUnicode[b] = c;
        }
        toUnicode[0xD0] = 0x011E; // Ğ
        toUnicode[0xDD] = 0x0130; // İ
        toUnicode[0xDE] = 0x015E; // Ş
        toUnicode[0xF0] = 0x011F; // ğ
        toUnicode[0xFD] = 0x0131; // ı
        toUnicode[0xFE] = 0x015F; // ş
        // Built after the overrides so that U+011E finds byte 0xD0, while U+00D0, which no byte
        // maps to any more, finds nothing and encodes as '?'.
        for (int b = 0x80; b < 256; ++b)
            fromUnicode.insert(toUnicode[b], uchar(b));
    }
};

// Built on the first call; a function-local static is initialised once, even when several threads
// call at the same time.
const CodePageTables &tables()
{
    static const CodePageTables instance;
    return instance;
}

// The caller has already cut the mark off; the decoded text is truncated at its first NUL
// character, the same rule decodeFileText applies to single-byte files.
QString decodeWithBom(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

} // namespace

// One output unit per input byte, so the QString is allocated at the input's length and filled in
// place; no byte can fail, since all 256 have a table entry.
QString decodeWindows1254(const QByteArray &bytes)
{
    const char16_t *table = tables().toUnicode.data();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const uchar *in = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = table[in[i]];
    return text;
}

QByteArray encodeWindows1254(const QString &text, bool *ok)
{
    const auto &reverse = tables().fromUnicode;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    bool all = true;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const auto it = reverse.constFind(c);
        if (it == reverse.cend()) {
            *out++ = '?';
            all = false;
        } else {
            *out++ = char(it.value());
        }
    }
    if (ok)
        *ok = all;
    return bytes;
}

// The same test as encodeWindows1254's ok flag, without building any bytes.
bool isWindows1254Representable(const QString &text)
{
    const auto &reverse = tables().fromUnicode;
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x80 && !reverse.contains(ch.unicode()))
            return false;
    }
    return true;
}

// The mark itself is skipped before decoding; without a mark the bytes up to the first NUL go
// through the table, so the bytes 'A', NUL, 'B' read as "A".
QString decodeFileText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWithBom(QByteArrayView(bytes).sliced(3), QStringConverter::Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWithBom(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWithBom(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16BE);
    const qsizetype nul = bytes.indexOf('\0');
    return decodeWindows1254(nul >= 0 ? bytes.left(nul) : bytes);
}

namespace {

// The first CR or LF from p on, or end.
const char16_t *nextLineEnd(const char16_t *p, const char16_t *end)
{
    // Testing *p > '\r' first lets most characters, which lie above CR, leave after one
    // comparison.
    while (p != end && (*p > u'\r' || (*p != u'\r' && *p != u'\n')))
        ++p;
    return p;
}

// Finds the first LF, then looks for a CR only before it, so the earlier of the two is returned
// without scanning the rest of the text twice.
const char *nextLineEnd(const char *p, const char *end)
{
    const void *lf = std::memchr(p, '\n', size_t(end - p));
    const char *limit = lf ? static_cast<const char *>(lf) : end;
    const void *cr = std::memchr(p, '\r', size_t(limit - p));
    return cr ? static_cast<const char *>(cr) : limit;
}

// Calls line(start, length) for every line of text: CR, LF and CR LF each end
// a line; a line end at the very end does not start another (empty) line.
template <typename Unit, typename LineFunction>
void forEachLine(const Unit *data, qsizetype size, LineFunction line)
{
    const Unit *const end = data + size;
    const Unit *start = data;
    // Empty text gives no lines; "a\n" gives only "a" because the loop ends once start reaches
    // end, while "\n" gives one empty line.
    while (start != end) {
        const Unit *p = nextLineEnd(start, end);
        line(start, p - start);
        if (p == end)
            return;
        // A CR directly followed by LF is one line end: "a\r\nb" gives "a" and "b", while
        // "a\r\r\nb" gives "a", "" and "b".
        if (*p == Unit('\r') && p + 1 != end && p[1] == Unit('\n'))
            ++p;
        start = p + 1;
    }
}

// The same three marks decodeFileText recognises.
bool hasByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

} // namespace

QStringList splitLines(const QString &text)
{
    QStringList lines;
    forEachLine(reinterpret_cast<const char16_t *>(text.constData()), text.size(),
                [&lines](const char16_t *start, qsizetype length) {
                    lines.append(QString(reinterpret_cast<const QChar *>(start), length));
                });
    return lines;
}

// Clears *lines first, so a file with a mark returns false with an empty list; the views point
// into the caller's bytes and are only valid while those bytes live.
bool splitFileBytes(QByteArrayView bytes, QList<QByteArrayView> *lines)
{
    lines->clear();
    if (hasByteOrderMark(bytes))
        return false;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    forEachLine(bytes.data(), bytes.size(), [lines](const char *start, qsizetype length) {
        lines->append(QByteArrayView(start, length));
    });
    return true;
}

QStringList splitFileText(const QByteArray &bytes)
{
    return splitLines(decodeFileText(bytes));
}

// Tries the code page first; a single character the table lacks makes the whole file UTF-8 with a
// mark.
QByteArray encodeFileText(const QString &text)
{
    bool ok = false;
    QByteArray bytes = encodeWindows1254(text, &ok);
    if (ok)
        return bytes;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace fh
