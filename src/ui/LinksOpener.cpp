/*
 * Hands the target unchanged to the platform's shell open.
 */
#include "ui/LinksOpener.h"

#include "platform/Shell.h"

namespace fh {

void DesktopLinksOpener::open(const QString &target)
{
    openWithShell(target);
}

} // namespace fh
