#pragma once

#include <QByteArray>
#include <QString>

namespace fh {

// The text readRtf would give, as QTextDocument::toPlainText returns it (paragraphs and
// line breaks as '\n', pictures and objects as U+FFFC), without building a document.
QString rtfToPlainText(const QByteArray &rtf);

// Receives the text rtfToPlainText gives, piece after piece.
class RtfPlainTextReceiver
{
public:
    virtual ~RtfPlainTextReceiver() = default;
    // False when the receiver has seen enough: no piece follows.
    virtual bool append(QStringView piece) = 0;
};

// rtfToPlainText in pieces, without ever holding the whole text.
void rtfPlainTextPieces(const QByteArray &rtf, RtfPlainTextReceiver &receiver);

// True when the RTF holds a picture or an embedded object (content even without text).
bool rtfHasObject(const QByteArray &rtf);

// True when the plain text holds anything but blanks (characters up to U+0020
// once no-break spaces count as spaces), an object included. Stops at the first
// such character, so it costs little for any field that is not blank.
bool rtfHasVisibleContent(const QByteArray &rtf);

} // namespace fh
