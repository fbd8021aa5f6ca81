/*
 * Reads RTF into plain block descriptions without building a QTextDocument. readRtfBlocks connects
 * a BlockSink to an RtfParser. The parser calls the sink's text, paragraphEnd, picture and
 * opaqueGroup as it reads, and the sink asks the parser back for the current character state and
 * list kind through RtfFormatBuilder. When parsing fails, the input's plain fallback text is split
 * into one default-format block per line.
 */
#include "rtf/RtfBlocks.h"

#include "rtf/RtfFormatBuilder.h"
#include "rtf/RtfParser.h"
#include "rtf/RtfPlainFallback.h"

#include <QImage>

namespace fh {

namespace {

// Mirrors RtfDocumentBuilder on a whole document: a block opens lazily after a \par,
// text of equal format joins one fragment as QTextDocument joins them.
class BlockSink : public RtfSink
{
public:
    // The first block exists from the start, so text before any \par has a block to go into.
    BlockSink(const QFont &defaultFont) : m_formats(defaultFont) { blocks.append(RtfBlock()); }

    void setParser(const RtfParser *parser)
    {
        m_parser = parser;
        m_formats.setParser(parser);
    }

    // After a trailing \par the last block is already finished and no empty block is added.
    // Otherwise the last, still open block gets its list data here.
    void finish()
    {
        if (!m_pendingBlock)
            finishBlock();
    }

    void text(QStringView text) override
    {
        openPendingBlock();
        append(text, m_formats.charFormat());
    }

    void paragraphEnd() override
    {
        openPendingBlock();
        finishBlock();
        m_pendingBlock = true;
    }

    void picture(const RtfPicture &picture) override
    {
        QImage image;
        // A picture Qt cannot decode is kept as an opaque object, written as one U+FFFC like other
        // objects.
        if (!image.loadFromData(picture.data, picture.kind.constData())) {
            opaqueGroup(picture.rawGroup);
            return;
        }
        openPendingBlock();
        append(QStringView(u"\uFFFC"), m_formats.imageFormat(picture, image));
    }

    void opaqueGroup(QByteArrayView rawGroup) override
    {
        openPendingBlock();
        append(QStringView(u"\uFFFC"), m_formats.opaqueFormat(rawGroup));
    }

    QList<RtfBlock> blocks;

private:
    void openPendingBlock()
    {
        if (!m_pendingBlock)
            return;
        m_pendingBlock = false;
        blocks.append(RtfBlock());
    }

    void append(QStringView text, const QTextCharFormat &format)
    {
        RtfBlock &block = blocks.last();
        block.text.append(text);
        // Runs in equal formats merge: "ab" then "c" in one format give a single fragment of
        // length 3.
        if (!block.fragments.isEmpty() && block.fragments.last().format == format)
            block.fragments.last().length += int(text.size());
        else
            block.fragments.append({int(text.size()), format});
    }

    void finishBlock()
    {
        RtfBlock &block = blocks.last();
        const RtfListKind kind = m_parser->listKind();
        // A paragraph outside any list resets the kind, so the next item opens a new list even if
        // it has the same kind.
        if (kind == RtfListKind::None) {
            m_listKind = kind;
            return;
        }
        // Example: three decimal items, a plain paragraph, then a bullet item give list 0 with
        // items 0, 1 and 2; then list -1; then list 1 with item 0.
        if (m_listKind == kind) {
            block.list = m_lists - 1;
            block.listItem = ++m_listItem;
        } else {
            block.list = m_lists++;
            m_listItem = 0;
            m_listKind = kind;
        }
        block.listStyle = RtfFormatBuilder::listStyle(kind);
    }

    const RtfParser *m_parser = nullptr;
    RtfFormatBuilder m_formats;
    bool m_pendingBlock = false;
    int m_lists = 0;
    int m_listItem = 0;
    RtfListKind m_listKind = RtfListKind::None; // of the list the last block is in
};

} // namespace

QList<RtfBlock> readRtfBlocks(const QByteArray &rtf, const QFont &defaultFont)
{
    BlockSink sink(defaultFont);
    RtfParser parser(sink);
    // Must come before parse, because the sink dereferences the parser on the first text or
    // paragraph end.
    sink.setParser(&parser);
    if (parser.parse(rtf)) {
        sink.finish();
        return std::move(sink.blocks);
    }
    // Plain text: a block per line, all in the default format.
    QList<RtfBlock> blocks;
    for (const QString &line : rtfPlainFallbackText(rtf).split(u'\n')) {
        RtfBlock block;
        block.text = line;
        // An empty line gives a block with no fragments: "a\n\nb" yields three blocks, the middle
        // one empty.
        if (!line.isEmpty())
            block.fragments.append({int(line.size()), QTextCharFormat()});
        blocks.append(block);
    }
    return blocks;
}

} // namespace fh
