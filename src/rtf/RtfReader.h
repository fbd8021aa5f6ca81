#pragma once

#include <QByteArray>

class QTextCursor;
class QTextDocument;

namespace fh {

// Replaces the content of doc with the RTF document. Input that is not RTF is taken as
// plain text in Windows-1254 and false is returned; broken RTF yields what could be read.
// Undo history is cleared. Formats follow RtfFormats.h.
bool readRtf(const QByteArray &rtf, QTextDocument *doc);

// Inserts the RTF document at the cursor (a paste), as one undo step.
bool insertRtf(const QByteArray &rtf, QTextCursor &cursor);

} // namespace fh
