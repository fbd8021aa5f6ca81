/*
 * Finds link spans in a text with one case-insensitive regular expression. Trailing punctuation
 * and unbalanced closing brackets are then trimmed from each match, and a match left with nothing
 * but its prefix is dropped.
 */
#include "geometry/LinksDetection.h"

#include <QRegularExpression>

namespace fh {

namespace {

const QRegularExpression &linkPattern()
{
    // The lookbehind starts a link only where no word character, dot, @, slash, backslash or
    // hyphen comes before it. Built once on first call.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w.@/\\-])(https?://|ftp://|news:|mailto:|www\.|ftp\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Sentence punctuation after a link is not part of it; a closing bracket only
// when the link does not open one itself.
int trimmedLength(const QString &link)
{
    int length = link.size();
    while (length > 0) {
        const QChar last = link[length - 1];
        if (QStringLiteral(".,;:!?'").contains(last)) {
            --length;
            continue;
        }
        const QStringView body(link.constData(), length);
        if ((last == u')' && body.count(u'(') < body.count(u')')) ||
            (last == u']' && body.count(u'[') < body.count(u']'))) {
            --length;
            continue;
        }
        break;
    }
    return length;
}

} // namespace

QList<LinkSpan> findLinks(const QString &text)
{
    QList<LinkSpan> links;
    auto matches = linkPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString link = match.captured(0);
        const int length = trimmedLength(link);
        // For example, "mailto:." trims to its bare prefix and is dropped.
        if (length > match.capturedLength(1))
            links.append({int(match.capturedStart(0)), length});
    }
    return links;
}

} // namespace fh
