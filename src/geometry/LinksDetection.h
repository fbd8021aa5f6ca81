#pragma once

#include <QList>
#include <QString>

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

} // namespace fh
