/*
 * Maps RTF control-word names to RtfKw values. Every name in kWords and in kSkippedDestinations
 * that fits kMaxLength is placed at compile time into the RtfShortWords open-addressing table,
 * keyed by the name packed into two 64-bit halves. Longer names stay out of the table and are
 * found by findLongWord's whole-name scan over the same two lists. rtfKeyword picks the route by
 * word length, and a caller that already holds the packed key can pass it in. Several spellings
 * share one keyword: the underline variants, and \sect and \page, which are read as Par.
 */
#include "rtf/RtfKeywords.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace fh {

namespace {

struct Entry
{
    std::string_view name;
    RtfKw kw;
};

// kWords is searched before kSkippedDestinations, and a name found in neither list reads as
// Unknown on both routes.
constexpr Entry kWords[] = {
    {"rtf", RtfKw::Rtf},
    {"ansi", RtfKw::Ansi},
    {"mac", RtfKw::Mac},
    {"pc", RtfKw::Pc},
    {"pca", RtfKw::Pca},
    {"ansicpg", RtfKw::AnsiCpg},
    {"deff", RtfKw::Deff},
    {"uc", RtfKw::Uc},
    {"u", RtfKw::U},

    {"fonttbl", RtfKw::FontTable},
    {"colortbl", RtfKw::ColorTable},
    {"pict", RtfKw::Pict},
    {"object", RtfKw::Object},
    {"shppict", RtfKw::ShpPict},
    {"nonshppict", RtfKw::NonShpPict},
    {"pntext", RtfKw::PnText},
    {"listtext", RtfKw::ListText},
    {"pn", RtfKw::Pn},
    {"field", RtfKw::Field},
    {"fldrslt", RtfKw::FldRslt},

    {"fcharset", RtfKw::FCharset},
    {"cpg", RtfKw::Cpg},
    {"red", RtfKw::Red},
    {"green", RtfKw::Green},
    {"blue", RtfKw::Blue},

    {"pngblip", RtfKw::PngBlip},
    {"jpegblip", RtfKw::JpegBlip},
    {"emfblip", RtfKw::OtherBlip},
    {"wmetafile", RtfKw::OtherBlip},
    {"macpict", RtfKw::OtherBlip},
    {"dibitmap", RtfKw::OtherBlip},
    {"wbitmap", RtfKw::OtherBlip},
    {"pmmetafile", RtfKw::OtherBlip},
    {"picw", RtfKw::PicW},
    {"pich", RtfKw::PicH},
    {"picwgoal", RtfKw::PicWGoal},
    {"pichgoal", RtfKw::PicHGoal},
    {"picscalex", RtfKw::PicScaleX},
    {"picscaley", RtfKw::PicScaleY},

    {"plain", RtfKw::Plain},
    {"b", RtfKw::B},
    {"i", RtfKw::I},
    {"ul", RtfKw::Ul},
    {"ulnone", RtfKw::UlNone},
    {"uld", RtfKw::UlDotted},
    {"ulth", RtfKw::Ul},
    {"uldb", RtfKw::Ul},
    {"ulw", RtfKw::Ul},
    {"ulthd", RtfKw::UlDotted},
    {"uldash", RtfKw::UlDash},
    {"ulthdash", RtfKw::UlDash},
    {"ulldash", RtfKw::UlDash},
    {"ulthldash", RtfKw::UlDash},
    {"uldashd", RtfKw::UlDashDot},
    {"ulthdashd", RtfKw::UlDashDot},
    {"uldashdd", RtfKw::UlDashDotDot},
    {"ulthdashdd", RtfKw::UlDashDotDot},
    {"ulwave", RtfKw::UlWave},
    {"ulhwave", RtfKw::UlWave},
    {"ululdbwave", RtfKw::UlWave},
    {"strike", RtfKw::Strike},
    {"striked", RtfKw::Strike},
    {"f", RtfKw::F},
    {"fs", RtfKw::Fs},
    {"cf", RtfKw::Cf},
    {"highlight", RtfKw::Highlight},
    {"cb", RtfKw::Cb},
    {"chcbpat", RtfKw::Cb},
    {"protect", RtfKw::Protect},
    {"v", RtfKw::V},

    {"par", RtfKw::Par},
    {"sect", RtfKw::Par},
    {"page", RtfKw::Par},
    {"pard", RtfKw::Pard},
    {"ql", RtfKw::Ql},
    {"qc", RtfKw::Qc},
    {"qr", RtfKw::Qr},
    {"qj", RtfKw::Qj},
    {"qd", RtfKw::Qj},
    {"li", RtfKw::Li},
    {"ri", RtfKw::Ri},
    {"fi", RtfKw::Fi},
    {"sb", RtfKw::Sb},
    {"sa", RtfKw::Sa},
    {"sl", RtfKw::Sl},
    {"slmult", RtfKw::SlMult},
    {"ls", RtfKw::Ls},
    {"pnlvlblt", RtfKw::PnLvlBlt},
    {"pnlvlbody", RtfKw::PnLvlBody},
    {"pnlvlcont", RtfKw::PnLvlCont},
    {"pndec", RtfKw::PnDec},
    {"pnlcltr", RtfKw::PnLcLtr},
    {"pnucltr", RtfKw::PnUcLtr},
    {"pnlcrm", RtfKw::PnLcRm},
    {"pnucrm", RtfKw::PnUcRm},

    {"tab", RtfKw::Tab},
    {"line", RtfKw::Line},
    {"cell", RtfKw::Cell},
    {"nestcell", RtfKw::Cell},
    {"row", RtfKw::Row},
    {"nestrow", RtfKw::Row},
    {"emdash", RtfKw::EmDash},
    {"endash", RtfKw::EnDash},
    {"bullet", RtfKw::Bullet},
    {"lquote", RtfKw::LQuote},
    {"rquote", RtfKw::RQuote},
    {"ldblquote", RtfKw::LDblQuote},
    {"rdblquote", RtfKw::RDblQuote},
    {"emspace", RtfKw::EmSpace},
    {"enspace", RtfKw::EnSpace},
    {"qmspace", RtfKw::QmSpace},
    {"zwj", RtfKw::Zwj},
    {"zwnj", RtfKw::Zwnj},
    {"ltrmark", RtfKw::LtrMark},
    {"rtlmark", RtfKw::RtlMark},
};

// Destinations whose content is never text of the document.
constexpr std::string_view kSkippedDestinations[] = {
    "stylesheet",
    "info",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "footnote",
    "annotation",
    "xe",
    "tc",
    "txe",
    "listtable",
    "listoverridetable",
    "revtbl",
    "rsidtbl",
    "generator",
    "themedata",
    "colorschememapping",
    "latentstyles",
    "datastore",
    "xmlnstbl",
    "filetbl",
    "fldinst",
    "pntxta",
    "pntxtb",
    "template",
    "userprops",
    "docvar",
    "mmathPr",
    "pgdsctbl",
    "listpicture",
    "shpinst",
    "do",
    "atnid",
    "atnauthor",
    "bkmkstart",
    "bkmkend",
    "falt",
    "panose",
    "fname",
    "objdata",
    "result",
    "private",
};

// Byte i goes into bits 8*(i%8) of low for i below 8 and of high for 8 to 15, so "fs" gives low =
// 'f' | 's' << 8 and high = 0. Bytes past the sixteenth are ignored, so longer names cannot be
// told apart by their key.
constexpr RtfWordKey packWord(std::string_view name)
{
    // Both halves start at zero, which zero-pads shorter names; every listed name starts with a
    // non-zero byte, so its low half is never zero, and the table uses a zero low half to mark an
    // empty slot.
    RtfWordKey key;
    for (std::size_t i = 0; i < name.size() && i < 16; ++i) {
        quint64 &half = i < 8 ? key.low : key.high;
        half |= quint64(std::uint8_t(name[i])) << (8 * (i % 8));
    }
    return key;
}

// The few longer names, compared whole.
RtfKw findLongWord(std::string_view name)
{
    // Reached through rtfKeyword only for words longer than 16 bytes, so only the long entries of
    // the two lists can match here.
    for (const Entry &e : kWords) {
        if (e.name == name)
            return e.kw;
    }
    for (const std::string_view skipped : kSkippedDestinations) {
        if (skipped == name)
            return RtfKw::SkipDest;
    }
    return RtfKw::Unknown;
}

} // namespace

// Runs at compile time, since rtfShortWords is constinit; each skipped destination is stored as
// SkipDest.
constexpr RtfShortWords::RtfShortWords()
{
    for (const Entry &e : kWords)
        emplace(e.name, e.kw);
    for (const std::string_view name : kSkippedDestinations)
        emplace(name, RtfKw::SkipDest);
}

constexpr void RtfShortWords::emplace(std::string_view name, RtfKw kw)
{
    // Longer names are left to findLongWord: their truncated key would also match any other word
    // sharing the first 16 bytes.
    if (qsizetype(name.size()) > kMaxLength)
        return;
    const RtfWordKey key = packWord(name);
    // Linear probing: step to the next slot, wrapping through kMask, until one has a zero low
    // half. The names are far fewer than the slots, so an empty slot is always reached, and find
    // relies on that same empty slot to end a miss.
    std::size_t i = slotOf(key);
    while (m_slots[i].key.low != 0)
        i = (i + 1) & kMask;
    m_slots[i] = {key, kw};
}

// constinit means the table needs no run-time construction, so it is ready before any dynamic
// initialisation that might parse RTF.
constinit const RtfShortWords rtfShortWords;

// Packs the first 16 bytes of word; a token can carry this key so the lookup does not pack it
// again.
RtfWordKey rtfWordKey(QByteArrayView word)
{
    return packWord(std::string_view(word.data(), size_t(word.size())));
}

RtfKw rtfLongKeyword(QByteArrayView word)
{
    return findLongWord(std::string_view(word.data(), size_t(word.size())));
}

// Form that packs the key itself before choosing the short table or the long scan.
RtfKw rtfKeyword(QByteArrayView word)
{
    return rtfKeyword(word, rtfWordKey(word));
}

} // namespace fh
