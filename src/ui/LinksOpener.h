#pragma once

#include <QUrl>

namespace fh {

// Opens a link, a file or a folder with the desktop's default program. Never a
// command line: the address is handed over as a URL and nothing is executed here.
class LinksOpener
{
public:
    virtual ~LinksOpener() = default;
    // Failures are ignored, as with any desktop open.
    virtual void open(const QUrl &url) = 0;
};

// The desktop's opener, with the busy cursor while it starts.
class DesktopLinksOpener : public LinksOpener
{
public:
    void open(const QUrl &url) override;
};

} // namespace fh
