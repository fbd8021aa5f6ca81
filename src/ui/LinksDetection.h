#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace fh {

struct LinkSpan
{
    int start = 0;
    int length = 0;
    bool operator==(const LinkSpan &) const = default;
};

// Web, news and mail links a text field shows as links: "http://", "https://",
// "ftp://", "www.", "ftp.", "news:" and "mailto:" (any case) up to the next blank,
// without trailing punctuation.
QList<LinkSpan> findLinks(const QString &text);

// The address to open for a link or a word: "www." and "ftp." get their scheme;
// everything else is taken as written. Invalid when there is nothing to open.
QUrl urlForLinkText(const QString &text);

} // namespace fh
