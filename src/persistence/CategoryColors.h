#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace fh {

// Colours are 32-bit values in the byte order 0x00BBGGRR. System colours are
// 0xFF0000nn (nn the system colour index); clDefault and clNone are special.
using ColorValue = quint32;

inline constexpr ColorValue kColorBlack = 0x000000;
inline constexpr ColorValue kColorWhite = 0xFFFFFF;

// The colour's name where it has one ("clBlack"), else "$" and eight upper-case
// hexadecimal digits.
QString colorToString(ColorValue color);
// A colour name in any letter case, a decimal number or "$" and hexadecimal
// digits; nothing when the text is none of these.
std::optional<ColorValue> colorFromString(QStringView text);
// The colour of a value line; fallback when the line has no value or the value
// is not a colour.
ColorValue readColorValue(const QString &line, ColorValue fallback);

} // namespace fh
