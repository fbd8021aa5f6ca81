#pragma once

#include <QString>

namespace fh {

// Opens a link, a file, a folder or an e-mail address ("Mailto:...") with the
// desktop's default program. Never a command line: nothing is executed here.
class LinksOpener
{
public:
    virtual ~LinksOpener() = default;
    // Failures are ignored, as with any desktop open.
    virtual void open(const QString &target) = 0;
};

// The platform's shell open, with the busy cursor while it starts.
class DesktopLinksOpener : public LinksOpener
{
public:
    void open(const QString &target) override;
};

} // namespace fh
