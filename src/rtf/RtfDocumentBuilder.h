#pragma once

#include "rtf/RtfFormatBuilder.h"
#include "rtf/RtfSink.h"
#include "rtf/RtfState.h"

#include <QTextCursor>

class QTextList;

namespace fh {

class RtfParser;

// Builds QTextDocument content at a cursor from what RtfParser reads.
class RtfDocumentBuilder : public RtfSink
{
public:
    RtfDocumentBuilder(const QTextCursor &cursor, bool wholeDocument);

    void setParser(const RtfParser *parser);
    // Applies the paragraph state to the last paragraph when the input ends without \par.
    void finish();

    void text(QStringView text) override;
    void paragraphEnd() override;
    void picture(const RtfPicture &picture) override;
    void opaqueGroup(QByteArrayView rawGroup) override;

private:
    void openPendingBlock();
    void finishBlock();

    QTextCursor m_cursor;
    const RtfParser *m_parser = nullptr;
    bool m_wholeDocument;
    bool m_pendingBlock = false;
    bool m_sawParagraph = false;
    RtfFormatBuilder m_formats;
    QTextList *m_list = nullptr;
    RtfListKind m_listKind = RtfListKind::None;
};

} // namespace fh
