/*
 * Holds the process-wide launcher: an installed one when set, otherwise one DesktopLauncher
 * created on first use. An installed launcher is not owned and must outlive its installation.
 */
#include "platform/Launcher.h"

#include "platform/DesktopLauncher.h"

namespace fh {

namespace {

DesktopLauncher &desktop()
{
    static DesktopLauncher launcher;
    return launcher;
}

Launcher *installed = nullptr;

} // namespace

Launcher &Launcher::current()
{
    return installed ? *installed : desktop();
}

Launcher *Launcher::setCurrent(Launcher *launcher)
{
    Launcher *previous = installed;
    installed = launcher;
    return previous;
}

} // namespace fh
