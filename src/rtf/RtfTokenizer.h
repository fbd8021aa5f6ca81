#pragma once

#include "rtf/RtfKeywords.h"

#include <QByteArrayView>

namespace fh {

// Value of a hexadecimal digit, -1 for any other byte.
constexpr int rtfHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct RtfToken
{
    enum Type : quint8 { End, GroupStart, GroupEnd, Word, Symbol, Hex, Text, Binary };
    Type type = End;
    bool hasParam = false;
    char symbol = 0;      // Symbol: the character after the backslash; Hex: the byte value
    int param = 0;        // Word: the numeric parameter (clamped to 32 bits)
    QByteArrayView text;  // Word: the name; Text: the run of plain bytes; Binary: the data
    RtfWordKey key;       // Word: the name's key
    qsizetype offset = 0; // where the token starts in the input
};

// Splits RTF into tokens. Plain text comes in runs that never hold a backslash, a brace,
// CR, LF or NUL; a NUL ends the input. \binN yields one Binary token with its data.
class RtfTokenizer
{
public:
    static constexpr int kMaxWordLength = 32;
    static constexpr int kMaxParamDigits = 10;
    // Units readTextRun may write beyond its budget.
    static constexpr qsizetype kTextRunSlack = 128;
    // readTextRun's mark for words it steps over; no character is written as a word.
    static constexpr char16_t kStepOver = 1;

    explicit RtfTokenizer(QByteArrayView data) : m_data(data) {}

    RtfToken next()
    {
        RtfToken tok;
        next(tok);
        return tok;
    }
    // As next(), into `tok`.
    void next(RtfToken &tok);

    // True when plain text or a \'hh escape comes next.
    bool atText() const
    {
        if (m_pos >= m_data.size())
            return false;
        const char c = m_data[m_pos];
        return c == '\\' ? m_pos + 1 < m_data.size() && m_data[m_pos + 1] == '\''
                         : c != '{' && c != '}' && c != '\0';
    }

    // Reads on through plain text and \'hh escapes, writing each byte through `units` to
    // `out`, and stops before any other token, or once `budget` bytes (or a few more) are
    // read. CR and LF are skipped as next() skips them, and so are the other control bytes
    // but tab, which are no text. `units` maps the bytes below 0x80 to themselves; `out` has
    // room for `budget` + kTextRunSlack units. Returns false when it stopped for the budget.
    // With `wordText` (one entry per RtfKw) and `word`, it may also read control words: it
    // reads on past those whose entry is kStepOver, writes the character of those whose
    // entry is one, and when a word whose entry is 0 ends the run it is read into `word`,
    // which is left an End token otherwise (it must be one on the call).
    bool readTextRun(qsizetype budget, const char16_t *units, char16_t *&out,
                     const char16_t *wordText = nullptr, RtfToken *word = nullptr);

    // Skips to just after the '}' that closes the group the caller is in.
    // Returns false when the input ends first.
    bool skipGroup();

    qsizetype position() const { return m_pos; }
    QByteArrayView data() const { return m_data; }

private:
    qsizetype readWord(qsizetype nameStart, RtfToken &tok) const;

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

} // namespace fh
