#pragma once

#include "platform/Launcher.h"

namespace fh {

// The real desktop: QDesktopServices for documents and addresses, the
// freedesktop FileManager1 D-Bus service for showing files.
class DesktopLauncher : public Launcher
{
public:
    bool openUrl(const QUrl &url) override;
    bool showItems(const QUrl &file) override;
};

} // namespace fh
