#pragma once

#include <QTextFormat>
#include <QtGlobal>

// Properties and units shared by the RTF reader, the writer and the text field editor.
//
// Units: font sizes are points (QTextCharFormat::fontPointSize, RTF half-points / 2).
// Paragraph indents and spacing are document units, i.e. pixels at 96 dpi:
// one unit is 15 twips, so an indent of 10 points is pointsToDocUnits(10) = 13.33 units.
// Bulleted and numbered paragraphs are QTextList items with list indent 1; the list indent
// is a display matter only and is not written.
namespace fh {

// bool: text the user should not change without being told (RTF \protect).
constexpr int RtfProtectedProperty = QTextFormat::UserProperty + 0x5210;
// QByteArray: an RTF group kept as it was read (pictures and objects that we do not show).
constexpr int RtfOpaqueGroupProperty = QTextFormat::UserProperty + 0x5211;
// QByteArray: the original picture bytes of an image read from RTF (PNG or JPEG file data).
constexpr int RtfImageDataProperty = QTextFormat::UserProperty + 0x5212;
// QByteArray: "png" or "jpeg", the blip kind of RtfImageDataProperty.
constexpr int RtfImageKindProperty = QTextFormat::UserProperty + 0x5213;

// Object type of a character that stands for an opaque RTF group (U+FFFC in the text).
constexpr int RtfOpaqueObjectType = QTextFormat::UserObject + 0x5210;

constexpr qreal kTwipsPerDocUnit = 15.0;

inline qreal twipsToDocUnits(int twips)
{
    return twips / kTwipsPerDocUnit;
}
inline int docUnitsToTwips(qreal units)
{
    return qRound(units * kTwipsPerDocUnit);
}
inline qreal pointsToDocUnits(qreal points)
{
    return points * 20.0 / kTwipsPerDocUnit;
}
inline qreal docUnitsToPoints(qreal units)
{
    return units * kTwipsPerDocUnit / 20.0;
}

} // namespace fh
