#pragma once

#include <QtGlobal>

namespace fh {

class RtfCodePage;

// Character properties of the RTF group state, in RTF terms (table indices, half-points).
struct RtfCharState
{
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool protect = false;
    bool hidden = false;
    quint8 underline = 0; // QTextCharFormat::UnderlineStyle
    int font = -1;        // font table index; -1: the document's default font
    int fontSize = 0;     // half-points; 0: not given
    int foreground = 0;   // colour table index; 0: automatic
    int background = 0;   // colour table index; 0: none

    bool operator==(const RtfCharState &) const = default;
};

enum class RtfListKind : quint8 {
    None,
    Bullet,
    Decimal,
    LowerAlpha,
    UpperAlpha,
    LowerRoman,
    UpperRoman,
    Unknown // \lsN: the kind follows from the list text
};

enum class RtfAlign : quint8 { Left, Centre, Right, Justify };

// Paragraph properties, twips.
struct RtfParaState
{
    RtfAlign align = RtfAlign::Left;
    RtfListKind list = RtfListKind::None;
    bool lineMultiple = false;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;

    bool operator==(const RtfParaState &) const = default;
};

} // namespace fh
