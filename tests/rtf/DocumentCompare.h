/*
 * Turns a QTextDocument into comparable text lines. describeDocument walks the blocks in order and
 * writes one paragraph line from describeBlockFormat for each. It then merges neighbouring
 * fragments whose describeCharFormat strings match into one quoted run. Because an unset font
 * family or size falls back to the document's default font, a fragment that inherits Tahoma 10 and
 * one that states it give the same string.
 */
#pragma once

// Compares two documents by what the RTF codec keeps: block text, paragraph formats, lists
// and the character formats of every fragment (fonts resolved against the default font).

#include "rtf/RtfFormats.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace fh::test {

inline QString describeCharFormat(const QTextDocument &doc, const QTextCharFormat &f)
{
    QStringList parts;
    const QStringList families = f.fontFamilies().toStringList();
    // An empty family list reads as the default family, so explicit and inherited fonts compare
    // equal.
    parts << (families.isEmpty() ? doc.defaultFont().family() : families.first());
    // A point size of 0 or less means unset and is replaced by the default size, giving e.g.
    // "Tahoma 10" when the document default is Tahoma at 10 points.
    parts << QString::number(f.fontPointSize() > 0 ? f.fontPointSize()
                                                   : doc.defaultFont().pointSizeF());
    // Any weight from DemiBold up counts as bold.
    if (f.fontWeight() >= QFont::DemiBold)
        parts << "bold";
    if (f.fontItalic())
        parts << "italic";
    if (f.underlineStyle() != QTextCharFormat::NoUnderline)
        parts << "underline" + QString::number(f.underlineStyle());
    if (f.fontStrikeOut())
        parts << "strike";
    if (f.foreground().style() != Qt::NoBrush)
        parts << "fg" + f.foreground().color().name();
    if (f.background().style() != Qt::NoBrush)
        parts << "bg" + f.background().color().name();
    if (f.boolProperty(RtfProtectedProperty))
        parts << "protected";
    if (f.isImageFormat()) {
        const QTextImageFormat img = f.toImageFormat();
        // Image bytes are written out as hex, so two pictures compare by content and not only by
        // size.
        parts << QStringLiteral("image %1x%2 %3")
                     .arg(img.width())
                     .arg(img.height())
                     .arg(QString::fromLatin1(
                         f.property(RtfImageDataProperty).toByteArray().toHex()));
    }
    if (f.objectType() == RtfOpaqueObjectType)
        parts << "opaque " + QString::fromLatin1(f.property(RtfOpaqueGroupProperty).toByteArray());
    return parts.join(u' ');
}

inline QString describeBlockFormat(const QTextBlock &block)
{
    const QTextBlockFormat f = block.blockFormat();
    QString list = QStringLiteral("none");
    // The list style is printed as its enum number, e.g. -1 for a disc bullet.
    if (block.textList())
        list = QString::number(block.textList()->format().style());
    return QStringLiteral(
               "align %1 left %2 right %3 first %4 before %5 after %6 line %7/%8 list %9")
        .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
        .arg(f.leftMargin())
        .arg(f.rightMargin())
        .arg(f.textIndent())
        .arg(f.topMargin())
        .arg(f.bottomMargin())
        .arg(f.lineHeightType())
        .arg(f.lineHeight())
        .arg(list);
}

// One line per block and one per fragment; equal descriptions mean equal documents.
inline QStringList describeDocument(const QTextDocument &doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        lines << "block: " + describeBlockFormat(b);
        QString text;
        QString format;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QString f = describeCharFormat(doc, frag.charFormat());
            // A run is flushed only when the description changes, so fragments split differently
            // but formatted alike still produce one line.
            if (f != format && !text.isEmpty()) {
                lines << "  \"" + text + "\" " + format;
                text.clear();
            }
            text += frag.text();
            format = f;
        }
        // An empty block adds only its block line.
        if (!text.isEmpty())
            lines << "  \"" + text + "\" " + format;
    }
    return lines;
}

} // namespace fh::test
