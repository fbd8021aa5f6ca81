#pragma once

#include "storage/Host.h"

namespace fh {

// The loaders' host for a console program: nothing is shown, nothing waited
// for, every question answered No (so no repair ever runs) and the emergency
// exit only noted.
class QuietHost : public Host
{
public:
    void showError(const QString &) override {}
    void showInformation(const QString &) override {}
    bool askYesNo(const QString &) override { return false; }
    bool askOkIgnore(const QString &) override { return false; }
    void waitWithHourglass(int) override {}
    void emergencyExit(bool) override { emergencyExitRequested = true; }
    void showInFileManager(const QString &) override {}

    bool emergencyExitRequested = false;
};

} // namespace fh
