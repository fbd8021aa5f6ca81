/*
 * Writes RTF content into a QTextDocument at a cursor as RtfParser reports it. Text, pictures and
 * opaque groups go in at the cursor in the parser's current character format. At each paragraph
 * end, the parser's paragraph state and list kind are applied to the block just ended, and a new
 * block is opened only when more content follows. finish does the same for the last block when the
 * input does not end with a paragraph mark.
 */
#include "rtf/RtfDocumentBuilder.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfParser.h"

#include <QImage>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace fh {

namespace {

// Only nonzero values are set, so a zero leaves the document's default in place. Lengths arrive in
// twips.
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
    // With a line multiple, the value is in 240ths of a line: 360 gives 150% proportional height.
    // Without one, a positive value is a minimum and a negative one an exact height, both in
    // twips.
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
    : m_cursor(cursor), m_wholeDocument(wholeDocument),
      m_formats(m_cursor.document()->defaultFont())
{
}

void RtfDocumentBuilder::setParser(const RtfParser *parser)
{
    m_parser = parser;
    m_formats.setParser(parser);
}

void RtfDocumentBuilder::openPendingBlock()
{
    if (!m_pendingBlock)
        return;
    m_pendingBlock = false;
    // Empty formats keep the new block from inheriting the ended block's formats; finishBlock sets
    // them when this block ends.
    m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void RtfDocumentBuilder::finishBlock()
{
    const RtfListKind kind = m_parser->listKind();
    // The paragraph properties in force at the paragraph mark apply to the whole block.
    m_cursor.setBlockFormat(blockFormatFor(m_parser->paraState()));
    m_cursor.setBlockCharFormat(m_formats.charFormat());
    if (kind == RtfListKind::None) {
        m_list = nullptr;
        return;
    }
    const QTextBlock block = m_cursor.block();
    // The item joins the open list only when the block just before it is in that list; otherwise a
    // new list starts.
    if (m_list && m_listKind == kind && block.previous().textList() == m_list) {
        m_list->add(block);
        return;
    }
    QTextListFormat lf;
    lf.setStyle(RtfFormatBuilder::listStyle(kind));
    lf.setIndent(1);
    // createList turns the current block into the first item of the new list.
    m_list = m_cursor.createList(lf);
    m_listKind = kind;
}

void RtfDocumentBuilder::finish()
{
    if (m_pendingBlock)
        return;
    // When inserting into an existing document without any paragraph mark, the text joins the
    // block at the cursor, and that block keeps its own format.
    if (m_wholeDocument || m_sawParagraph)
        finishBlock();
}

void RtfDocumentBuilder::text(QStringView text)
{
    openPendingBlock();
    m_cursor.insertText(text.toString(), m_formats.charFormat());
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
    const QTextImageFormat f = m_formats.imageFormat(picture, image);
    // Registering the image under the format's name lets the document draw it without loading
    // anything. The name is a hash of the data, so equal pictures share one resource.
    m_cursor.document()->addResource(QTextDocument::ImageResource, QUrl(f.name()), image);
    m_cursor.insertImage(f);
}

void RtfDocumentBuilder::opaqueGroup(QByteArrayView rawGroup)
{
    openPendingBlock();
    // The raw group travels in the character format attached to the U+FFFC.
    m_cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                        m_formats.opaqueFormat(rawGroup));
}

} // namespace fh
