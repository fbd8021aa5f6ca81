#include "rtf/RtfOutput.h"

#include "rtf/RtfCodePage.h"

#include <array>

namespace fh {

namespace {

// Unicode -> Windows-1254 byte; 0 where the page has no such character.
const std::array<uchar, 65536> &encodeTable()
{
    // Built on first use by inverting the code page's byte-to-unit map for bytes 0xFF down to
    // 0x80. Where two bytes give the same unit, the lower byte is written last and wins. ASCII is
    // not entered.
    static const std::array<uchar, 65536> table = [] {
        std::array<uchar, 65536> t{};
        const RtfCodePage *cp = RtfCodePage::forCodePage(1254);
        for (int b = 0xFF; b >= 0x80; --b)
            t[cp->unit(uchar(b))] = uchar(b);
        return t;
    }();
    return table;
}

constexpr char kHex[] = "0123456789abcdef";

} // namespace

// The word is left open: a following letter or digit would join it, so the flag asks the next
// literal text for a space.
void RtfOutput::word(const char *name)
{
    m_out.append('\\');
    m_out.append(name);
    m_needDelimiter = true;
    m_lineStart = false;
}

void RtfOutput::word(const char *name, int param)
{
    word(name);
    // The digits join the word, and the delimiter flag set by word() stays set.
    m_out.append(QByteArray::number(param));
}

void RtfOutput::raw(QByteArrayView ascii)
{
    if (ascii.isEmpty())
        return;
    m_out.append(ascii);
    m_needDelimiter = false;
    // Raw text is taken to end itself, so no space follows it. It leaves a line start only when
    // its last byte is a line feed.
    m_lineStart = ascii.back() == '\n';
}

void RtfOutput::newline()
{
    m_out.append("\r\n");
    m_needDelimiter = false;
    m_lineStart = true;
}

void RtfOutput::hexByte(uchar byte)
{
    // For example, 0xFD becomes \'fd. The escape ends itself, so nothing needs to follow it.
    const char esc[4] = {'\\', '\'', kHex[byte >> 4], kHex[byte & 15]};
    m_out.append(esc, 4);
    m_needDelimiter = false;
    m_lineStart = false;
}

void RtfOutput::literal(char c)
{
    if (m_needDelimiter) {
        m_out.append(' ');
        m_needDelimiter = false;
    }
    // hexByte also clears both flags, so the space is not followed by another delimiter.
    if (c == ' ' && m_lineStart) {
        hexByte(' ');
        return;
    }
    m_out.append(c);
    m_lineStart = false;
}

void RtfOutput::text(QStringView text)
{
    const auto &enc = encodeTable();
    const qsizetype n = text.size();
    const char16_t *d = reinterpret_cast<const char16_t *>(text.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        // A space cannot start a run, so a run never opens a line with a space. Spaces inside a
        // run are copied, because by then the line has started.
        if (c > 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}') {
            // A run of plain characters goes in one piece.
            qsizetype end = i + 1;
            while (end < n && d[end] >= 0x20 && d[end] < 0x7F && d[end] != '\\' && d[end] != '{' &&
                   d[end] != '}')
                ++end;
            if (m_needDelimiter) {
                m_out.append(' ');
                m_needDelimiter = false;
            }
            const qsizetype old = m_out.size();
            // Grown once and filled in place instead of appending one byte at a time.
            m_out.resize(old + (end - i));
            char *out = m_out.data() + old;
            for (qsizetype k = i; k < end; ++k)
                *out++ = char(d[k]);
            m_lineStart = false;
            i = end - 1;
            continue;
        }
        // Reached by a lone space or by a backslash or brace.
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\' || c == '{' || c == '}') {
                const char esc[2] = {'\\', char(c)};
                m_out.append(esc, 2);
                m_needDelimiter = false;
                m_lineStart = false;
            } else {
                literal(char(c));
            }
            continue;
        }
        switch (c) {
        case u'\t':
            word("tab");
            continue;
        case u'\u2028':
            word("line");
            continue;
        case u'\u00A0':
            m_out.append("\\~");
            m_needDelimiter = false;
            m_lineStart = false;
            continue;
        default:
            break;
        }
        // Other control characters, object replacement characters and paragraph separators are
        // dropped here.
        if (c < 0x20 || c == QChar::ObjectReplacementCharacter || c == QChar::ParagraphSeparator)
            continue;
        // For example, é (U+00E9) is byte 0xE9 in Windows-1254 and is written \'e9.
        if (const uchar b = enc[c]) {
            hexByte(b);
            continue;
        }
        word("u", int(qint16(c)));
        m_out.append('?');
        // The ? ends the number, so no space is needed before following text.
        m_needDelimiter = false;
    }
}

} // namespace fh
