#include "rtf/RtfTokenizer.h"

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

} // namespace

RtfToken RtfTokenizer::next()
{
    const char *d = m_data.data();
    const qsizetype n = m_data.size();
    RtfToken tok;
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
            return tok;
        }
        if (c == '}') {
            ++m_pos;
            tok.type = RtfToken::GroupEnd;
            return tok;
        }
        if (c != '\\') {
            qsizetype end = m_pos + 1;
            while (end < n && !kStopTable[uchar(d[end])])
                ++end;
            tok.type = RtfToken::Text;
            tok.text = m_data.sliced(m_pos, end - m_pos);
            m_pos = end;
            return tok;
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
                return tok;
            }
            if (s == '\r' || s == '\n') {
                tok.type = RtfToken::Word;
                tok.text = QByteArrayView("par");
                return tok;
            }
            if (s == '\0') {
                m_pos = n;
                break;
            }
            tok.type = RtfToken::Symbol;
            tok.symbol = s;
            return tok;
        }
        // A control word; read with a local position, as most tokens are words.
        const qsizetype nameStart = m_pos;
        qsizetype pos = m_pos + 1;
        while (pos < n && kLetters[uchar(d[pos])])
            ++pos;
        const qsizetype nameLen = qMin<qsizetype>(pos - nameStart, kMaxWordLength);
        tok.type = RtfToken::Word;
        tok.text = m_data.sliced(nameStart, nameLen);
        bool negative = false;
        if (pos + 1 < n && d[pos] == '-' && isDigit(d[pos + 1])) {
            negative = true;
            ++pos;
        }
        if (pos < n && isDigit(d[pos])) {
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
        if (pos < n && d[pos] == ' ')
            ++pos;
        if (tok.hasParam && nameLen == 3 && d[nameStart] == 'b' && d[nameStart + 1] == 'i' &&
            d[nameStart + 2] == 'n') {
            const qsizetype len = std::clamp<qsizetype>(tok.param, 0, n - pos);
            tok.type = RtfToken::Binary;
            tok.text = m_data.sliced(pos, len);
            pos += len;
        }
        m_pos = pos;
        return tok;
    }
    tok.type = RtfToken::End;
    tok.offset = n;
    return tok;
}

namespace {

#if defined(__SSE2__)
// Plain ASCII text, 16 bytes at a time: returns how many of them are neither control
// bytes, nor '\\', '{' or '}', nor above 0x7F, and writes all 16 widened to `out`.
inline int asciiTextPrefix(const char *bytes, char16_t *out)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    const __m128i low = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)); // signed: 0x80.. count too
    const __m128i special = _mm_or_si128(
        _mm_or_si128(low, _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('{')), _mm_cmpeq_epi8(v, _mm_set1_epi8('}'))));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(v, zero));
    const unsigned mask = unsigned(_mm_movemask_epi8(special));
    return mask ? __builtin_ctz(mask) : 16;
}
#endif

} // namespace

bool RtfTokenizer::readTextRun(qsizetype budget, const char16_t *units, char16_t *&out)
{
    const char *d = m_data.data();
    const qsizetype n = m_data.size();
    const qsizetype stop = qMin(n, m_pos + budget);
    qsizetype pos = m_pos;
    char16_t *o = out;
    bool ended = true;
    for (;;) {
#if defined(__SSE2__)
        // ASCII maps to itself in every page.
        while (stop - pos >= 16) {
            const int plain = asciiTextPrefix(d + pos, o);
            o += plain;
            pos += plain;
            if (plain < 16)
                break;
        }
#endif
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
