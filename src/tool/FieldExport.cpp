/*
 * Turns the paragraphs of a field's rich text into Markdown or into an HTML fragment. Each block
 * is first cut into runs by blockRuns, at fragment boundaries and at the link spans findLinks
 * finds in the block text, so that each run carries one format and knows whether it opens or
 * closes a link. markdownRun and htmlRun render single runs, handing picture data to the caller's
 * PictureSaver and embedding the name it returns. fieldToMarkdown and fieldToHtml then join the
 * lines and group list items. Text is escaped run by run before any markers are added, so the
 * markers themselves stay unescaped.
 */
#include "tool/FieldExport.h"

#include "geometry/LinksDetection.h"
#include "rtf/RtfFormats.h"

namespace fh {

namespace {

// A piece of a paragraph with one format, cut at link boundaries too.
struct Run
{
    // The slice of the block text this run covers, before any escaping.
    QString text;
    QTextCharFormat format;
    QString link; // the address when the run lies in a link
    // Set on the run that begins at the link's first character; a link spread over several
    // fragments opens on its first run and closes through linkEnd on its last.
    bool linkStart = false;
    bool linkEnd = false;
};

QString linkTarget(const QString &link)
{
    const QString lower = link.toLower();
    if (lower.startsWith(QLatin1String("www.")))
        return QStringLiteral("http://") + link;
    if (lower.startsWith(QLatin1String("ftp.")))
        return QStringLiteral("ftp://") + link;
    return link;
}

QList<Run> blockRuns(const RtfBlock &block)
{
    const QString &blockText = block.text;
    const QList<LinkSpan> links = findLinks(blockText);
    QList<Run> runs;
    int fragmentEnd = 0;
    for (const RtfFragment &fragment : block.fragments) {
        const int fragmentStart = fragmentEnd;
        fragmentEnd += fragment.length;
        int cut = fragmentStart;
        while (cut < fragmentEnd) {
            int next = fragmentEnd;
            QString link;
            bool start = false;
            bool end = false;
            // The nearest link start ahead of the cut bounds the run; when the cut already lies in
            // a link, the run stops at the link's end or the fragment's end, whichever comes
            // first.
            for (const LinkSpan &span : links) {
                const int spanEnd = span.start + span.length;
                if (cut < span.start && span.start < next) {
                    next = span.start;
                } else if (span.start <= cut && cut < spanEnd) {
                    next = qMin(next, spanEnd);
                    link = linkTarget(blockText.mid(span.start, span.length));
                    start = cut == span.start;
                    end = next == spanEnd;
                }
            }
            runs.append({blockText.mid(cut, next - cut), fragment.format, link, start, end});
            cut = next;
        }
    }
    return runs;
}

bool isBold(const QTextCharFormat &format)
{
    // Weights from DemiBold upward count as bold, so semibold text is rendered as bold too.
    return format.fontWeight() >= QFont::DemiBold;
}

// Empty unless the format is an image with data; otherwise the saver decides the name and may
// return an empty one to drop the picture.
QString pictureName(const QTextCharFormat &format, const PictureSaver &savePicture)
{
    const QByteArray data = format.property(RtfImageDataProperty).toByteArray();
    if (!format.isImageFormat() || data.isEmpty())
        return QString();
    return savePicture(data, format.property(RtfImageKindProperty).toByteArray());
}

// Markdown emphasis must hug its text: blanks go outside the markers.
QString wrapped(const QString &text, const QString &open, const QString &close)
{
    // Example: " hi " gives " <open>hi<close> ". Text made only of blanks is returned unwrapped.
    int first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    if (first == text.size())
        return text;
    int last = text.size();
    while (text[last - 1].isSpace())
        --last;
    return text.left(first) + open + text.mid(first, last - first) + close + text.mid(last);
}

QString markdownRun(const Run &run, const PictureSaver &savePicture)
{
    // A picture yields only an image reference, with none of the text formatting; a dropped
    // picture yields nothing.
    if (run.format.isImageFormat()) {
        const QString name = pictureName(run.format, savePicture);
        return name.isEmpty() ? QString() : QStringLiteral("![](%1)").arg(name);
    }
    // The object replacement character marks where a picture sat in the text and is removed.
    // Escaping comes before the markers are added, so the markers keep their meaning.
    QString text = markdownEscaped(QString(run.text).remove(QChar::ObjectReplacementCharacter));
    // A line break inside a paragraph becomes two trailing spaces and a newline, which Markdown
    // reads as a hard break.
    text.replace(QChar::LineSeparator, QStringLiteral("  \n"));
    if (run.format.fontUnderline())
        text = wrapped(text, QStringLiteral("<u>"), QStringLiteral("</u>"));
    if (run.format.fontStrikeOut())
        text = wrapped(text, QStringLiteral("~~"), QStringLiteral("~~"));
    if (run.format.fontItalic())
        text = wrapped(text, QStringLiteral("*"), QStringLiteral("*"));
    // Bold is applied last, so it is outermost: bold italic " hi " becomes " ***hi*** ", with the
    // blanks kept outside.
    if (isBold(run.format))
        text = wrapped(text, QStringLiteral("**"), QStringLiteral("**"));
    // The link brackets wrap everything, formatting included; the target is written in angle
    // brackets.
    if (run.linkStart)
        text.prepend(QLatin1Char('['));
    if (run.linkEnd)
        text += QStringLiteral("](<%1>)").arg(run.link);
    return text;
}

QString htmlRun(const Run &run, const PictureSaver &savePicture)
{
    if (run.format.isImageFormat()) {
        const QString name = pictureName(run.format, savePicture);
        return name.isEmpty()
                   ? QString()
                   : QStringLiteral("<img src=\"%1\" alt=\"\">").arg(name.toHtmlEscaped());
    }
    QString text = QString(run.text).remove(QChar::ObjectReplacementCharacter).toHtmlEscaped();
    text.replace(QChar::LineSeparator, QStringLiteral("<br>"));
    // A colour is written only when the format sets one and it is not black, as #rrggbb from
    // QColor::name.
    if (run.format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor color = run.format.foreground().color();
        if (color.isValid() && color != Qt::black)
            text = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color.name(), text);
    }
    // The tags nest from the colour span outward: u, s, em, strong, then the link anchor.
    if (run.format.fontUnderline())
        text = QStringLiteral("<u>") + text + QStringLiteral("</u>");
    if (run.format.fontStrikeOut())
        text = QStringLiteral("<s>") + text + QStringLiteral("</s>");
    if (run.format.fontItalic())
        text = QStringLiteral("<em>") + text + QStringLiteral("</em>");
    if (isBold(run.format))
        text = QStringLiteral("<strong>") + text + QStringLiteral("</strong>");
    if (run.linkStart)
        text.prepend(QStringLiteral("<a href=\"%1\">").arg(run.link.toHtmlEscaped()));
    if (run.linkEnd)
        text += QStringLiteral("</a>");
    return text;
}

// Only disc, circle and square count as bullets; every other list style, including any not named
// here, is numbered.
bool isNumbered(const RtfBlock &block)
{
    const QTextListFormat::Style style = block.listStyle;
    return style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle &&
           style != QTextListFormat::ListSquare;
}

// The characters Markdown gives a meaning: \ ` * _ [ ] < > # | ~
bool isMarkdownSpecial(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
    case u'`':
    case u'*':
    case u'_':
    case u'[':
    case u']':
    case u'<':
    case u'>':
    case u'#':
    case u'|':
    case u'~':
        return true;
    default:
        return false;
    }
}

} // namespace

// A backslash goes before each special character: "a*b" becomes "a\*b".
QString markdownEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (isMarkdownSpecial(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// Paragraphs are joined by a blank line, while consecutive list items share one paragraph,
// separated by single newlines, so that they form one Markdown list.
QString fieldToMarkdown(const QList<RtfBlock> &blocks, const PictureSaver &savePicture)
{
    QStringList paragraphs;
    bool previousInList = false;
    for (const RtfBlock &block : blocks) {
        QString line;
        for (const Run &run : blockRuns(block))
            line += markdownRun(run, savePicture);
        const bool inList = block.list >= 0;
        if (inList) {
            // The number comes from the item's position: listItem 0 gives "1. " and listItem 2
            // gives "3. ".
            const QString marker = isNumbered(block)
                                       ? QStringLiteral("%1. ").arg(block.listItem + 1)
                                       : QStringLiteral("- ");
            line = marker + line;
            // List items follow each other without a blank line.
            if (previousInList && !paragraphs.isEmpty()) {
                paragraphs.last() += QLatin1Char('\n') + line;
                continue;
            }
        } else if (line.trimmed().isEmpty()) {
            previousInList = false;
            continue;
        } else if (line.startsWith(QLatin1Char('-')) || line.startsWith(QLatin1Char('+')) ||
                   line.at(0).isDigit()) {
            // Not a list item: keep it from reading as one.
            line.prepend(QLatin1Char('\\'));
        }
        // Only lines that reach this point update the flag; list items appended to the previous
        // paragraph leave it true.
        previousInList = inList;
        paragraphs << line;
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

// Lists are opened lazily. A block in a list opens an ol or ul unless it continues the list
// already open, and a block outside any list, a block of a different list, or the end of the field
// closes it. Both the opening and the closing tag are chosen from the list's first block, so they
// always match.
QString fieldToHtml(const QList<RtfBlock> &blocks, const PictureSaver &savePicture)
{
    QString html;
    // Points into blocks, which outlives the loop; null when no list is open.
    const RtfBlock *openList = nullptr;
    const auto closeList = [&] {
        if (openList)
            html += isNumbered(*openList) ? QStringLiteral("</ol>\n") : QStringLiteral("</ul>\n");
        openList = nullptr;
    };
    for (const RtfBlock &block : blocks) {
        QString line;
        for (const Run &run : blockRuns(block))
            line += htmlRun(run, savePicture);
        const bool inList = block.list >= 0;
        if (!openList || !inList || block.list != openList->list) {
            closeList();
            if (inList) {
                html += isNumbered(block) ? QStringLiteral("<ol>\n") : QStringLiteral("<ul>\n");
                openList = &block;
            }
        }
        // An empty paragraph becomes a non-breaking space so that it keeps its height as a blank
        // line.
        if (inList)
            html += QStringLiteral("<li>") + line + QStringLiteral("</li>\n");
        else
            html += line.isEmpty() ? QStringLiteral("<p>&nbsp;</p>\n")
                                   : QStringLiteral("<p>") + line + QStringLiteral("</p>\n");
    }
    closeList();
    return html;
}

} // namespace fh
