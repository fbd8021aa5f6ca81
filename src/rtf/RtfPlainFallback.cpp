/*
 * Reads bytes that are not RTF as code page 1254 text, stopping at the first NUL.
 */
#include "rtf/RtfPlainFallback.h"

#include "rtf/RtfCodePage.h"

namespace fh {

QString rtfPlainFallbackText(QByteArrayView bytes)
{
    const RtfCodePage *cp = RtfCodePage::forCodePage(1254);
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if (b == 0)
            break;
        // Both CR and CRLF become one '\n'; other control bytes except tab and newline are
        // dropped.
        if (b == '\r') {
            out.append(u'\n');
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (b == '\n' || b == '\t' || b >= 0x20) {
            out.append(QChar(cp->unit(b)));
        }
    }
    return out;
}

} // namespace fh
