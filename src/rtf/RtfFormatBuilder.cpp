#include "rtf/RtfFormatBuilder.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfParser.h"

#include <QCryptographicHash>
#include <QFont>
#include <QImage>

namespace fh {

RtfFormatBuilder::RtfFormatBuilder(const QFont &defaultFont)
    : m_defaultFamily(defaultFont.family()),
      m_defaultHalfPoints(defaultFont.pointSizeF() > 0 ? qRound(defaultFont.pointSizeF() * 2) : 0)
{
}

const QTextCharFormat &RtfFormatBuilder::charFormat()
{
    const RtfCharState &c = m_parser->charState();
    if (m_valid && c == m_state)
        return m_format;
    QTextCharFormat f;
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.underline)
        f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(c.underline));
    if (c.strike)
        f.setFontStrikeOut(true);
    const QString family = m_parser->fontName(c.font);
    if (!family.isEmpty() && family.compare(m_defaultFamily, Qt::CaseInsensitive) != 0)
        f.setFontFamilies(QStringList{family});
    if (c.fontSize > 0 && c.fontSize != m_defaultHalfPoints)
        f.setFontPointSize(c.fontSize / 2.0);
    const QColor fg = m_parser->color(c.foreground);
    if (fg.isValid())
        f.setForeground(fg);
    const QColor bg = m_parser->color(c.background);
    if (bg.isValid())
        f.setBackground(bg);
    if (c.protect)
        f.setProperty(RtfProtectedProperty, true);
    m_format = f;
    m_state = c;
    m_valid = true;
    return m_format;
}

QTextImageFormat RtfFormatBuilder::imageFormat(const RtfPicture &picture, const QImage &image)
{
    QTextImageFormat f;
    f.merge(charFormat());
    f.setName(imageName(picture));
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
    default:
        return QTextListFormat::ListDisc;
    }
}

} // namespace fh
