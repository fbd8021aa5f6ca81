#pragma once

#include "rtf/RtfSink.h"
#include "rtf/RtfState.h"

#include <QTextCharFormat>
#include <QTextCursor>

class QTextList;

namespace fh {

class RtfParser;

// Builds QTextDocument content at a cursor from what RtfParser reads.
class RtfDocumentBuilder : public RtfSink
{
public:
    RtfDocumentBuilder(const QTextCursor &cursor, bool wholeDocument);

    void setParser(const RtfParser *parser) { m_parser = parser; }
    // Applies the paragraph state to the last paragraph when the input ends without \par.
    void finish();

    void text(QStringView text) override;
    void paragraphEnd() override;
    void picture(const RtfPicture &picture) override;
    void opaqueGroup(QByteArrayView rawGroup) override;

private:
    void openPendingBlock();
    void finishBlock();
    const QTextCharFormat &charFormat();

    QTextCursor m_cursor;
    const RtfParser *m_parser = nullptr;
    bool m_wholeDocument;
    bool m_pendingBlock = false;
    bool m_sawParagraph = false;
    QString m_defaultFamily;
    int m_defaultHalfPoints = 0;
    RtfCharState m_formatState;
    bool m_formatValid = false;
    QTextCharFormat m_format;
    QTextList *m_list = nullptr;
    RtfListKind m_listKind = RtfListKind::None;
};

} // namespace fh
