#include "rtf/RtfTokenizer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace fh {

namespace {

// Bytes that end a run of plain text.
constexpr std::array<bool, 256> kStopTable = [] {
    std::array<bool, 256> t{};
    for (const char c : {'\\', '{', '}', '\r', '\n', '\0'})
        t[uchar(c)] = true;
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
        const qsizetype nameStart = m_pos;
        while (m_pos < n && isLetter(d[m_pos]))
            ++m_pos;
        const qsizetype nameLen = qMin<qsizetype>(m_pos - nameStart, kMaxWordLength);
        tok.type = RtfToken::Word;
        tok.text = m_data.sliced(nameStart, nameLen);
        bool negative = false;
        if (m_pos < n && d[m_pos] == '-' && m_pos + 1 < n && isDigit(d[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        if (m_pos < n && isDigit(d[m_pos])) {
            qint64 value = 0;
            int digits = 0;
            while (m_pos < n && isDigit(d[m_pos])) {
                if (digits < kMaxParamDigits)
                    value = value * 10 + (d[m_pos] - '0');
                ++digits;
                ++m_pos;
            }
            if (negative)
                value = -value;
            value = std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
            tok.hasParam = true;
            tok.param = int(value);
        }
        if (m_pos < n && d[m_pos] == ' ')
            ++m_pos;
        if (tok.hasParam && nameLen == 3 && d[nameStart] == 'b' && d[nameStart + 1] == 'i' &&
            d[nameStart + 2] == 'n') {
            const qsizetype len = std::clamp<qsizetype>(tok.param, 0, n - m_pos);
            tok.type = RtfToken::Binary;
            tok.text = m_data.sliced(m_pos, len);
            m_pos += len;
        }
        return tok;
    }
    tok.type = RtfToken::End;
    tok.offset = n;
    return tok;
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
