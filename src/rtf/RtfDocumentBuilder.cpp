#include "rtf/RtfDocumentBuilder.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfParser.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace fh {

namespace {

QTextListFormat::Style listStyle(RtfListKind kind)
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

QTextBlockFormat blockFormatFor(const RtfParaState &p)
{
    QTextBlockFormat bf;
    switch (p.align) {
    case RtfAlign::Centre:
        bf.setAlignment(Qt::AlignHCenter);
        break;
    case RtfAlign::Right:
        bf.setAlignment(Qt::AlignRight);
        break;
    case RtfAlign::Justify:
        bf.setAlignment(Qt::AlignJustify);
        break;
    case RtfAlign::Left:
        break;
    }
    if (p.leftIndent)
        bf.setLeftMargin(twipsToDocUnits(p.leftIndent));
    if (p.rightIndent)
        bf.setRightMargin(twipsToDocUnits(p.rightIndent));
    if (p.firstIndent)
        bf.setTextIndent(twipsToDocUnits(p.firstIndent));
    if (p.spaceBefore)
        bf.setTopMargin(twipsToDocUnits(p.spaceBefore));
    if (p.spaceAfter)
        bf.setBottomMargin(twipsToDocUnits(p.spaceAfter));
    if (p.lineSpacing && p.lineMultiple)
        bf.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.lineSpacing > 0)
        bf.setLineHeight(twipsToDocUnits(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (p.lineSpacing < 0)
        bf.setLineHeight(twipsToDocUnits(-p.lineSpacing), QTextBlockFormat::FixedHeight);
    return bf;
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder(const QTextCursor &cursor, bool wholeDocument)
    : m_cursor(cursor), m_wholeDocument(wholeDocument)
{
    const QFont font = m_cursor.document()->defaultFont();
    m_defaultFamily = font.family();
    m_defaultHalfPoints = font.pointSizeF() > 0 ? qRound(font.pointSizeF() * 2) : 0;
}

const QTextCharFormat &RtfDocumentBuilder::charFormat()
{
    const RtfCharState &c = m_parser->charState();
    if (m_formatValid && c == m_formatState)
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
    m_formatState = c;
    m_formatValid = true;
    return m_format;
}

void RtfDocumentBuilder::openPendingBlock()
{
    if (!m_pendingBlock)
        return;
    m_pendingBlock = false;
    m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void RtfDocumentBuilder::finishBlock()
{
    const RtfListKind kind = m_parser->listKind();
    m_cursor.setBlockFormat(blockFormatFor(m_parser->paraState()));
    m_cursor.setBlockCharFormat(charFormat());
    if (kind == RtfListKind::None) {
        m_list = nullptr;
        return;
    }
    const QTextBlock block = m_cursor.block();
    if (m_list && m_listKind == kind && block.previous().textList() == m_list) {
        m_list->add(block);
        return;
    }
    QTextListFormat lf;
    lf.setStyle(listStyle(kind));
    lf.setIndent(1);
    m_list = m_cursor.createList(lf);
    m_listKind = kind;
}

void RtfDocumentBuilder::finish()
{
    if (m_pendingBlock)
        return;
    if (m_wholeDocument || m_sawParagraph)
        finishBlock();
}

void RtfDocumentBuilder::text(QStringView text)
{
    openPendingBlock();
    m_cursor.insertText(text.toString(), charFormat());
}

void RtfDocumentBuilder::paragraphEnd()
{
    openPendingBlock();
    finishBlock();
    m_pendingBlock = true;
    m_sawParagraph = true;
}

void RtfDocumentBuilder::picture(const RtfPicture &picture)
{
    QImage image;
    if (!image.loadFromData(picture.data, picture.kind.constData())) {
        opaqueGroup(picture.rawGroup);
        return;
    }
    openPendingBlock();
    const QString name =
        QStringLiteral("fhrtf-image:") +
        QString::fromLatin1(
            QCryptographicHash::hash(picture.data, QCryptographicHash::Sha1).toHex());
    m_cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.merge(charFormat());
    f.setName(name);
    f.setWidth(picture.goalWidth > 0 ? twipsToDocUnits(picture.goalWidth) : image.width());
    f.setHeight(picture.goalHeight > 0 ? twipsToDocUnits(picture.goalHeight) : image.height());
    f.setProperty(RtfImageDataProperty, picture.data);
    f.setProperty(RtfImageKindProperty, picture.kind);
    m_cursor.insertImage(f);
}

void RtfDocumentBuilder::opaqueGroup(QByteArrayView rawGroup)
{
    openPendingBlock();
    QTextCharFormat f = charFormat();
    f.setObjectType(RtfOpaqueObjectType);
    f.setProperty(RtfOpaqueGroupProperty, rawGroup.toByteArray());
    m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

} // namespace fh
