#pragma once

#include <QByteArray>

class QTextDocument;

namespace fh {

// The document as RTF in the dialect of the Windows rich edit control: code page 1254,
// Turkish font charset, a colour table only when colours are used, character properties
// where they change, bullets as \pn groups, every \par followed by CR LF and the whole
// ending with "}" CR LF. Pure ASCII. A null document gives an empty document's RTF.
QByteArray writeRtf(const QTextDocument *doc);

} // namespace fh
