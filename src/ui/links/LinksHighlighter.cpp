/*
 * Underlines and colours blue each span that findLinks reports in a block; QSyntaxHighlighter
 * calls highlightBlock again for each block whose text changes.
 */
#include "ui/links/LinksHighlighter.h"

#include "geometry/LinksDetection.h"

namespace fh {

namespace {

constexpr QRgb kLinkColor = 0x0000FF; // blue, as links are shown

} // namespace

LinksHighlighter::LinksHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void LinksHighlighter::highlightBlock(const QString &text)
{
    for (const LinkSpan &link : findLinks(text)) {
        QTextCharFormat mark;
        mark.setFontUnderline(true);
        mark.setForeground(QColor::fromRgb(kLinkColor));
        setFormat(link.start, link.length, mark);
    }
}

} // namespace fh
