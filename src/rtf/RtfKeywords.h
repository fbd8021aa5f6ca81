#pragma once

#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <string_view>

namespace fh {

// The control words the parser acts on; everything else is ignored.
enum class RtfKw : quint8 {
    Unknown,
    // document
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    Uc,
    U,
    // destinations
    FontTable,
    ColorTable,
    Pict,
    Object,
    ShpPict,
    NonShpPict,
    PnText,
    ListText,
    Pn,
    Field,
    FldRslt,
    SkipDest,
    // font and colour tables
    FCharset,
    Cpg,
    Red,
    Green,
    Blue,
    // pictures
    PngBlip,
    JpegBlip,
    OtherBlip,
    PicW,
    PicH,
    PicWGoal,
    PicHGoal,
    PicScaleX,
    PicScaleY,
    // characters
    Plain,
    B,
    I,
    Ul,
    UlNone,
    UlDotted,
    UlDash,
    UlDashDot,
    UlDashDotDot,
    UlWave,
    Strike,
    F,
    Fs,
    Cf,
    Highlight,
    Cb,
    Protect,
    V,
    // paragraphs
    Par,
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Sl,
    SlMult,
    Ls,
    PnLvlBlt,
    PnLvlBody,
    PnLvlCont,
    PnDec,
    PnLcLtr,
    PnUcLtr,
    PnLcRm,
    PnUcRm,
    // characters written as words
    Tab,
    Line,
    Cell,
    Row,
    EmDash,
    EnDash,
    Bullet,
    LQuote,
    RQuote,
    LDblQuote,
    RDblQuote,
    EmSpace,
    EnSpace,
    QmSpace,
    Zwj,
    Zwnj,
    LtrMark,
    RtlMark,
};

// The first 16 bytes of a control word's name, packed in reading order from the low byte
// up and zero-padded: names of up to 16 bytes are looked up by it.
struct RtfWordKey
{
    quint64 low = 0;
    quint64 high = 0;
};

RtfWordKey rtfWordKey(QByteArrayView word);

// Names of up to 16 bytes, the words found in documents, by their key: open addressing over
// a power of two, so that a lookup is a multiply and usually one compare. The compiler
// builds the one table.
class RtfShortWords
{
public:
    static constexpr qsizetype kMaxLength = 16;

    constexpr RtfShortWords();

    RtfKw find(RtfWordKey key) const
    {
        for (std::size_t i = slotOf(key);; i = (i + 1) & kMask) {
            const Slot &slot = m_slots[i];
            if (slot.key.low == key.low && slot.key.high == key.high)
                return slot.kw;
            if (slot.key.low == 0)
                return RtfKw::Unknown;
        }
    }

private:
    static constexpr std::size_t kSize = 512; // more than twice the number of words
    static constexpr std::size_t kMask = kSize - 1;

    struct Slot
    {
        RtfWordKey key;
        RtfKw kw = RtfKw::Unknown;
    };

    static constexpr std::size_t slotOf(RtfWordKey key)
    {
        return std::size_t((key.low * 0x9E3779B97F4A7C15ull) ^
                           (key.high * 0xC2B2AE3D27D4EB4Full)) >>
               55;
    }

    constexpr void emplace(std::string_view name, RtfKw kw);

    std::array<Slot, kSize> m_slots{};
};

extern const RtfShortWords rtfShortWords;

RtfKw rtfLongKeyword(QByteArrayView word);

RtfKw rtfKeyword(QByteArrayView word);

// As above, with the word's key at hand.
inline RtfKw rtfKeyword(QByteArrayView word, RtfWordKey key)
{
    return word.size() <= RtfShortWords::kMaxLength ? rtfShortWords.find(key)
                                                    : rtfLongKeyword(word);
}

} // namespace fh
