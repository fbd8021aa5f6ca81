#pragma once

#include <QByteArrayView>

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

RtfKw rtfKeyword(QByteArrayView word);
// As above, with the word's key at hand.
RtfKw rtfKeyword(QByteArrayView word, RtfWordKey key);

} // namespace fh
