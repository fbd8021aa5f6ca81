#include "rtf/RtfTokenizer.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fh {

namespace {

// Bytes that end a run of plain text.
constexpr std::array<bool, 256> kStopTable = [] {
    std::array<bool, 256> t{};
    for (const char c : {'\\', '{', '}', '\r', '\n', '\0'})
        t[uchar(c)] = true;
    return t;
}();

enum ByteKind : quint8 { TextByte, DroppedByte, Backslash, TokenStart };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> t{};
    for (int b = 0; b < 0x20; ++b)
        t[b] = b == '\t' ? TextByte : DroppedByte;
    t[uchar('\\')] = Backslash;
    t[uchar('{')] = TokenStart;
    t[uchar('}')] = TokenStart;
    t[0] = TokenStart;
    return t;
}();

constexpr std::array<bool, 256> kLetters = [] {
    std::array<bool, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = t[c - 'a' + 'A'] = true;
    return t;
}();

inline bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Eight bytes at a time: a control word's name and number are read without a branch per
// byte, where a loop would guess their short and varying lengths wrong.
constexpr quint64 kOnes = 0x0101010101010101ull;
constexpr quint64 kHighBits = 0x80 * kOnes;

inline quint64 load8(const char *p)
{
    return qFromLittleEndian<quint64>(p);
}

// The top bit of every byte of `w` that is an ASCII letter.
inline quint64 letterBytes(quint64 w)
{
    const quint64 folded = (w | 0x20 * kOnes) & 0x7F * kOnes;
    const quint64 fromA = folded + (0x80 - 'a') * kOnes;
    const quint64 pastZ = folded + (0x80 - 'z' - 1) * kOnes;
    return fromA & ~pastZ & ~w & kHighBits;
}

// The top bit of every byte of `w` that is an ASCII digit.
inline quint64 digitBytes(quint64 w)
{
    const quint64 low = w & 0x7F * kOnes;
    const quint64 from0 = low + (0x80 - '0') * kOnes;
    const quint64 past9 = low + (0x80 - '9' - 1) * kOnes;
    return from0 & ~past9 & ~w & kHighBits;
}

// How many bytes, in reading order, are marked before the first unmarked one (at most 8).
inline int leadingMarked(quint64 marks)
{
    const quint64 unmarked = ~marks & kHighBits;
    return unmarked ? int(qCountTrailingZeroBits(unmarked) / 8) : 8;
}

// The first `count` bytes of `w` in reading order, the rest zero.
inline quint64 firstBytes(quint64 w, int count)
{
    return count >= 8 ? w : w & ((quint64(1) << (8 * count)) - 1);
}

// The value of the first `count` (0 to 7) bytes of `w`, all digits.
inline quint32 digitsValue(quint64 w, int count)
{
    // Shifted towards the end, the bytes before become leading zeros.
    w = (w << (56 - 8 * count)) << 8;
    w = (w & 0x0F0F0F0F0F0F0F0Full) * 2561 >> 8;
    w = (w & 0x00FF00FF00FF00FFull) * 6553601 >> 16;
    return quint32((w & 0x0000FFFF0000FFFFull) * 42949672960001ull >> 32);
}

constexpr quint64 kParKey = 'p' | 'a' << 8 | 'r' << 16;
constexpr quint64 kBinKey = 'b' | 'i' << 8 | 'n' << 16;

} // namespace

// Reads the control word whose name starts at `nameStart` into `tok`; returns where the
// word ends.
inline qsizetype RtfTokenizer::readWord(qsizetype nameStart, RtfToken &tok) const
{
    const char *d = m_data.data();
    const qsizetype n = m_data.size();
    qsizetype pos;
    if (nameStart + 16 <= n) {
        const quint64 low = load8(d + nameStart);
        const int lowLetters = leadingMarked(letterBytes(low));
        tok.key.low = firstBytes(low, lowLetters);
        pos = nameStart + lowLetters;
        if (lowLetters == 8) {
            const quint64 high = load8(d + nameStart + 8);
            const int highLetters = leadingMarked(letterBytes(high));
            tok.key.high = firstBytes(high, highLetters);
            pos += highLetters;
            while (pos < n && kLetters[uchar(d[pos])])
                ++pos;
        }
    } else {
        pos = nameStart + 1;
        while (pos < n && kLetters[uchar(d[pos])])
            ++pos;
        tok.key = rtfWordKey(m_data.sliced(nameStart, pos - nameStart));
    }
    const qsizetype nameLen = qMin<qsizetype>(pos - nameStart, kMaxWordLength);
    tok.type = RtfToken::Word;
    tok.text = m_data.sliced(nameStart, nameLen);
    bool negative = false;
    if (pos + 1 < n && d[pos] == '-' && isDigit(d[pos + 1])) {
        negative = true;
        ++pos;
    }
    // Whether a number follows varies from word to word: up to seven digits, none
    // included, are read without a branch on it.
    const int shortDigits = pos + 8 <= n ? leadingMarked(digitBytes(load8(d + pos))) : 8;
    if (shortDigits < 8) {
        const qint64 value = digitsValue(load8(d + pos), shortDigits);
        pos += shortDigits;
        tok.hasParam = shortDigits > 0;
        tok.param = int(negative ? -value : value);
    } else if (pos < n && isDigit(d[pos])) {
        qint64 value = 0;
        int digits = 0;
        while (pos < n && isDigit(d[pos])) {
            if (digits < kMaxParamDigits)
                value = value * 10 + (d[pos] - '0');
            ++digits;
            ++pos;
        }
        if (negative)
            value = -value;
        value = std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max());
        tok.hasParam = true;
        tok.param = int(value);
    }
    pos += pos < n && d[pos] == ' ';
    if (tok.hasParam && nameLen == 3 && tok.key.low == kBinKey) {
        const qsizetype len = std::clamp<qsizetype>(tok.param, 0, n - pos);
        tok.type = RtfToken::Binary;
        tok.text = m_data.sliced(pos, len);
        pos += len;
    }
    return pos;
}

void RtfTokenizer::next(RtfToken &tok)
{
    const char *d = m_data.data();
    const qsizetype n = m_data.size();
    tok = RtfToken();
    while (m_pos < n) {
        const char c = d[m_pos];
        tok.offset = m_pos;
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        if (c == '\0') {
            m_pos = n;
            break;
        }
        if (c == '{') {
            ++m_pos;
            tok.type = RtfToken::GroupStart;
            return;
        }
        if (c == '}') {
            ++m_pos;
            tok.type = RtfToken::GroupEnd;
            return;
        }
        if (c != '\\') {
            qsizetype end = m_pos + 1;
            while (end < n && !kStopTable[uchar(d[end])])
                ++end;
            tok.type = RtfToken::Text;
            tok.text = m_data.sliced(m_pos, end - m_pos);
            m_pos = end;
            return;
        }
        // Backslash.
        ++m_pos;
        if (m_pos >= n)
            break;
        const char s = d[m_pos];
        if (!isLetter(s)) {
            ++m_pos;
            if (s == '\'') {
                const int hi = m_pos < n ? rtfHexValue(d[m_pos]) : -1;
                const int lo = m_pos + 1 < n ? rtfHexValue(d[m_pos + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    // A broken escape: drop it and read on.
                    if (hi >= 0)
                        ++m_pos;
                    continue;
                }
                m_pos += 2;
                tok.type = RtfToken::Hex;
                tok.symbol = char(hi * 16 + lo);
                return;
            }
            if (s == '\r' || s == '\n') {
                tok.type = RtfToken::Word;
                tok.text = QByteArrayView("par");
                tok.key.low = kParKey;
                return;
            }
            if (s == '\0') {
                m_pos = n;
                break;
            }
            tok.type = RtfToken::Symbol;
            tok.symbol = s;
            return;
        }
        m_pos = readWord(m_pos, tok);
        return;
    }
    tok.type = RtfToken::End;
    tok.offset = n;
}

namespace {

// Two hexadecimal digits or-ed together give the byte, or a value above 0xFF when either
// is no digit.
constexpr std::array<quint16, 256> kHexHigh = [] {
    std::array<quint16, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = rtfHexValue(char(b)) < 0 ? 0x100 : quint16(rtfHexValue(char(b)) << 4);
    return t;
}();

constexpr std::array<quint16, 256> kHexLow = [] {
    std::array<quint16, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = rtfHexValue(char(b)) < 0 ? 0x100 : quint16(rtfHexValue(char(b)));
    return t;
}();

// 1 for the bytes that are text, also as an escape's value; the other control bytes are
// dropped.
constexpr std::array<quint8, 256> kKept = [] {
    std::array<quint8, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = b >= 0x20 || b == '\t';
    return t;
}();

#if defined(__SSE2__)
// Bit i set when byte i of the 16 is no plain ASCII text: a control byte, '\\', '{', '}'
// or a byte above 0x7F.
inline unsigned specialBytes(const char *bytes)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    const __m128i low = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)); // signed: 0x80.. count too
    const __m128i special = _mm_or_si128(
        _mm_or_si128(low, _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('{')), _mm_cmpeq_epi8(v, _mm_set1_epi8('}'))));
    return unsigned(_mm_movemask_epi8(special));
}

// Writes the 16 bytes widened to `out`; ASCII maps to itself in every page.
inline void widen16(const char *bytes, char16_t *out)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(v, zero));
}
#endif

} // namespace

bool RtfTokenizer::readTextRun(qsizetype budget, const char16_t *units, char16_t *&out,
                               const char16_t *wordText, RtfToken *word)
{
    const char *d = m_data.data();
    const qsizetype n = m_data.size();
    const qsizetype stop = qMin(n, m_pos + budget);
    qsizetype pos = m_pos;
    char16_t *o = out;
#if defined(__SSE2__)
    // Blocks of 64 bytes: the bytes that are no plain ASCII are found through the block's
    // bit mask, one after the other, without a new look at the input, and the plain text
    // between them is written widened as it stands, 16 bytes at a time. Each byte gives at
    // most one unit, so the writes stay within the slack; a block, and what is read past
    // its end, lie inside the input.
    const qsizetype blocksEnd = qMin(stop, n - 96);
    while (pos < blocksEnd) {
        const qsizetype base = pos;
        quint64 mask =
            quint64(specialBytes(d + base)) | quint64(specialBytes(d + base + 16)) << 16 |
            quint64(specialBytes(d + base + 32)) << 32 | quint64(specialBytes(d + base + 48)) << 48;
        for (;;) {
            if (mask == 0) {
                const qsizetype gap = base + 64 - pos; // below 0 past an escape or a word
                for (qsizetype k = 0; k < gap; k += 16)
                    widen16(d + pos + k, o + k);
                if (gap > 0) {
                    o += gap;
                    pos += gap;
                }
                break;
            }
            // Special bytes often follow one another: the first 16 bytes up to the next
            // one are written whether there are any or not.
            const qsizetype next = base + qCountTrailingZeroBits(mask);
            const qsizetype gap = next - pos;
            widen16(d + pos, o);
            for (qsizetype k = 16; k < gap; k += 16)
                widen16(d + pos + k, o + k);
            o += gap;
            pos = next;
            const uchar c = uchar(d[pos]);
            if (c == '\\') {
                const unsigned value = kHexHigh[uchar(d[pos + 2])] | kHexLow[uchar(d[pos + 3])];
                if (d[pos + 1] != '\'' || value > 0xFF) {
                    if (!wordText || !isLetter(d[pos + 1])) {
                        m_pos = pos;
                        out = o;
                        return true;
                    }
                    // Read in place: a copy of the token just written would wait for
                    // the writes.
                    RtfToken &tok = *word;
                    tok = RtfToken();
                    tok.offset = pos;
                    const qsizetype end = readWord(pos + 1, tok);
                    const char16_t text = tok.type == RtfToken::Word
                                              ? wordText[quint8(rtfKeyword(tok.text, tok.key))]
                                              : 0;
                    if (text == 0) {
                        m_pos = end;
                        out = o;
                        return true;
                    }
                    tok.type = RtfToken::End;
                    if (text != kStepOver)
                        *o++ = text;
                    pos = end;
                    mask &= mask - 1; // a word's bytes are no special ones either
                    continue;
                }
                // Branches on what is nearly always so: the write position then waits
                // for no load of the input, nor does the mask, as the escape's other three
                // bytes are no special ones.
                *o = units[value];
                if (Q_LIKELY(kKept[value]))
                    ++o;
                pos += 4;
                mask &= mask - 1;
            } else if (kByteKinds[c] != TokenStart) {
                // Bytes above 0x7F are text, control bytes but tab are dropped.
                *o = units[c];
                if (Q_LIKELY(kKept[c]))
                    ++o;
                ++pos;
                mask &= mask - 1;
            } else {
                m_pos = pos;
                out = o;
                return true;
            }
        }
    }
#endif
    bool ended = true;
    for (;;) {
        while (pos < stop && kByteKinds[uchar(d[pos])] == TextByte)
            *o++ = units[uchar(d[pos++])];
        if (pos >= stop) {
            ended = pos >= n;
            break;
        }
        const ByteKind kind = kByteKinds[uchar(d[pos])];
        if (kind == DroppedByte) {
            ++pos;
            continue;
        }
        if (kind == TokenStart)
            break;
        const int hi = pos + 3 < n && d[pos + 1] == '\'' ? rtfHexValue(d[pos + 2]) : -1;
        const int lo = hi >= 0 ? rtfHexValue(d[pos + 3]) : -1;
        if (lo < 0)
            break;
        const int value = hi * 16 + lo;
        if (value >= 0x20 || value == '\t')
            *o++ = units[value];
        pos += 4;
    }
    m_pos = pos;
    out = o;
    return ended;
}

bool RtfTokenizer::skipGroup()
{
    const char *d = m_data.data();
    const qsizetype n = m_data.size();
    int depth = 1;
    while (m_pos < n) {
        const char c = d[m_pos];
        if (c == '{') {
            ++depth;
            ++m_pos;
        } else if (c == '}') {
            ++m_pos;
            if (--depth == 0)
                return true;
        } else if (c == '\\') {
            if (m_pos + 4 < n && d[m_pos + 1] == 'b' && d[m_pos + 2] == 'i' &&
                d[m_pos + 3] == 'n' && !isLetter(d[m_pos + 4])) {
                // Binary data may hold braces: let the tokenizer step over it.
                const RtfToken tok = next();
                Q_UNUSED(tok);
                continue;
            }
            if (m_pos + 1 < n && d[m_pos + 1] == '\0')
                break;
            m_pos += 2;
        } else if (c == '\0') {
            break;
        } else {
            ++m_pos;
        }
    }
    m_pos = n;
    return false;
}

} // namespace fh
