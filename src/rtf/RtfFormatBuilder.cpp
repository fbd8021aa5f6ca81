/*
 * Turns the parser's character state into QTextCharFormat values and caches them. charFormat reads
 * the current state from the parser given to setParser and reduces it to Parts: font and colour
 * indices are replaced by the resolved family and colours, and defaults are removed. It then looks
 * that up among up to 64 formats already made before building a new one. Image and opaque-object
 * formats start from the current character format and add their own properties.
 */
#include "rtf/RtfFormatBuilder.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfParser.h"

#include <QCryptographicHash>
#include <QFont>
#include <QImage>

#include <algorithm>

namespace fh {

// Sizes are kept in half points, as RTF writes them: a 12-point font gives 24, while a font sized
// in pixels gives 0.
RtfFormatBuilder::RtfFormatBuilder(const QFont &defaultFont)
    : m_defaultFamily(defaultFont.family()),
      m_defaultHalfPoints(defaultFont.pointSizeF() > 0 ? qRound(defaultFont.pointSizeF() * 2) : 0)
{
}

RtfFormatBuilder::Parts RtfFormatBuilder::parts(const RtfCharState &c) const
{
    Parts p;
    p.state = c;
    // Indices and the hidden flag are cleared, so states that differ only in them compare equal
    // once resolved; two font entries with the same family share one format.
    p.state.font = -1;
    p.state.foreground = p.state.background = 0;
    p.state.hidden = false;
    // A size or family equal to the default is dropped, so the format leaves it to the document's
    // default font.
    if (c.fontSize == m_defaultHalfPoints)
        p.state.fontSize = 0;
    p.family = m_parser->fontName(c.font);
    if (p.family.compare(m_defaultFamily, Qt::CaseInsensitive) == 0)
        p.family.clear();
    p.foreground = m_parser->color(c.foreground);
    p.background = m_parser->color(c.background);
    return p;
}

QTextCharFormat RtfFormatBuilder::build(const Parts &p)
{
    const RtfCharState &c = p.state;
    QTextCharFormat f;
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    // The RTF underline value is used directly as the Qt style number.
    if (c.underline)
        f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(c.underline));
    if (c.strike)
        f.setFontStrikeOut(true);
    if (!p.family.isEmpty())
        f.setFontFamilies(QStringList{p.family});
    // Half points are halved: 21 gives 10.5 points.
    if (c.fontSize > 0)
        f.setFontPointSize(c.fontSize / 2.0);
    if (p.foreground.isValid())
        f.setForeground(p.foreground);
    if (p.background.isValid())
        f.setBackground(p.background);
    if (c.protect)
        f.setProperty(RtfProtectedProperty, true);
    return f;
}

const QTextCharFormat &RtfFormatBuilder::charFormat()
{
    const RtfCharState &c = m_parser->charState();
    // An unchanged state returns the last format at once. The returned reference holds only until
    // a later call changes m_format.
    if (m_valid && c == m_state)
        return m_format;
    const Parts p = parts(c);
    const auto made = std::find_if(m_made.cbegin(), m_made.cend(),
                                   [&](const auto &entry) { return entry.first == p; });
    if (made != m_made.cend()) {
        m_format = made->second;
    } else {
        m_format = build(p);
        constexpr qsizetype kMaxMade = 64;
        // Beyond 64 distinct formats, new ones are still built but not remembered, which bounds
        // the linear search.
        if (m_made.size() < kMaxMade)
            m_made.append({p, m_format});
    }
    m_state = c;
    m_valid = true;
    return m_format;
}

QTextImageFormat RtfFormatBuilder::imageFormat(const RtfPicture &picture, const QImage &image)
{
    QTextImageFormat f;
    f.merge(charFormat());
    f.setName(imageName(picture));
    // The goal size from the RTF is in twips; without it, the image's own pixel size is used.
    f.setWidth(picture.goalWidth > 0 ? twipsToDocUnits(picture.goalWidth) : image.width());
    f.setHeight(picture.goalHeight > 0 ? twipsToDocUnits(picture.goalHeight) : image.height());
    f.setProperty(RtfImageDataProperty, picture.data);
    f.setProperty(RtfImageKindProperty, picture.kind);
    return f;
}

QTextCharFormat RtfFormatBuilder::opaqueFormat(QByteArrayView rawGroup)
{
    QTextCharFormat f = charFormat();
    f.setObjectType(RtfOpaqueObjectType);
    f.setProperty(RtfOpaqueGroupProperty, rawGroup.toByteArray());
    return f;
}

QString RtfFormatBuilder::imageName(const RtfPicture &picture)
{
    // The name is the SHA-1 of the picture bytes, so identical pictures get the same name.
    return QStringLiteral("fhrtf-image:") +
           QString::fromLatin1(
               QCryptographicHash::hash(picture.data, QCryptographicHash::Sha1).toHex());
}

QTextListFormat::Style RtfFormatBuilder::listStyle(RtfListKind kind)
{
    switch (kind) {
    case RtfListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case RtfListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case RtfListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case RtfListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case RtfListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    // Any other kind gets a disc.
    default:
        return QTextListFormat::ListDisc;
    }
}

} // namespace fh
