#pragma once

#include <QString>

#include <array>
#include <vector>

namespace fh {

// A Windows code page as RTF uses it: a 256-entry table for the single-byte pages and
// pair decoding for the East Asian double-byte pages. Instances are shared and live for
// the whole run.
class RtfCodePage
{
public:
    static constexpr int kSymbol = 42; // CP_SYMBOL: the Symbol font's own encoding

    // Never null; an unknown page falls back to Windows-1252.
    static const RtfCodePage *forCodePage(int codePage);
    // \fcharsetN -> code page; 0 where the font follows the document's \ansicpg
    // (no \fcharset, DEFAULT_CHARSET 1, or a charset without a page of its own).
    static int codePageForCharset(int charset);

    int codePage() const { return m_codePage; }
    bool isDoubleByte() const { return m_doubleByte; }
    bool isLeadByte(uchar b) const { return m_doubleByte && m_lead[b]; }
    char16_t unit(uchar b) const { return m_table[b]; }
    // The 256 units; the bytes below 0x80 map to themselves in every page.
    const char16_t *units() const { return m_table.data(); }
    // Decodes a lead/trail pair of a double-byte page; U+FFFD stays when it has no meaning.
    QString decodePair(uchar lead, uchar trail) const;

private:
    explicit RtfCodePage(int codePage);

    int m_codePage;
    bool m_doubleByte = false;
    QByteArray m_codecName;
    std::array<char16_t, 256> m_table{};
    std::array<bool, 256> m_lead{};
    // Double-byte pages: lead * 256 + trail -> the pair's character; 0 where
    // the pair is no single character.
    std::vector<char16_t> m_pairs;
};

} // namespace fh
