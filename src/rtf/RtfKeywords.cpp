#include "rtf/RtfKeywords.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace fh {

namespace {

// Open addressing over a power of two, FNV-1a: a control word costs one short
// hash and usually one compare, where most of a document's words are looked up.
class Map
{
public:
    Map(std::initializer_list<std::pair<std::string_view, RtfKw>> entries)
    {
        for (const auto &[name, kw] : entries)
            emplace(name, kw);
    }

    void emplace(std::string_view name, RtfKw kw)
    {
        std::size_t i = hash(name);
        while (!m_slots[i].name.empty())
            i = (i + 1) & kMask;
        m_slots[i] = {name, kw};
    }

    RtfKw find(std::string_view name) const
    {
        for (std::size_t i = hash(name);; i = (i + 1) & kMask) {
            const Slot &slot = m_slots[i];
            if (slot.name.empty())
                return RtfKw::Unknown;
            if (slot.name.size() == name.size() && same(slot.name, name))
                return slot.kw;
        }
    }

private:
    static constexpr std::size_t kSize = 512; // more than twice the number of words
    static constexpr std::size_t kMask = kSize - 1;

    struct Slot
    {
        std::string_view name;
        RtfKw kw = RtfKw::Unknown;
    };

    // Control words are short: a loop beats a call to memcmp.
    static bool same(std::string_view a, std::string_view b)
    {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    static std::size_t hash(std::string_view name)
    {
        std::uint32_t h = 2166136261u;
        for (const char c : name)
            h = (h ^ std::uint8_t(c)) * 16777619u;
        return (h ^ (h >> 15)) & kMask;
    }

    std::array<Slot, kSize> m_slots{};
};

Map makeMap()
{
    Map m{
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
    for (const char *name : {"stylesheet",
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
                             "private"})
        m.emplace(name, RtfKw::SkipDest);
    return m;
}

} // namespace

RtfKw rtfKeyword(QByteArrayView word)
{
    static const Map map = makeMap();
    return map.find(std::string_view(word.data(), size_t(word.size())));
}

} // namespace fh
