#pragma once

#include <QString>

#include <array>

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
    // \fcharsetN -> code page; 0 (ANSI) and 1 (default) mean the document's \ansicpg.
    static int codePageForCharset(int charset, int ansiCodePage);

    int codePage() const { return m_codePage; }
    bool isDoubleByte() const { return m_doubleByte; }
    bool isLeadByte(uchar b) const { return m_doubleByte && m_lead[b]; }
    char16_t unit(uchar b) const { return m_table[b]; }
    // Decodes a lead/trail pair of a double-byte page; U+FFFD stays when it has no meaning.
    QString decodePair(uchar lead, uchar trail) const;

private:
    explicit RtfCodePage(int codePage);

    int m_codePage;
    bool m_doubleByte = false;
    QByteArray m_codecName;
    std::array<char16_t, 256> m_table{};
    std::array<bool, 256> m_lead{};
};

} // namespace fh
