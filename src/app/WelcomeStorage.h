#pragma once

#include <QString>

namespace fh {

// The candidate folders the welcome dialog offers.
struct WelcomeDirectories
{
    QString programDirectory;
    QString defaultDatabase;
    QString defaultSettings;
    QString portableDatabase;
    QString portableSettings;
    QString portableTemp;
};

// What the welcome dialog needs from storage: the candidates, the checks and
// the final choice. Tests replace it to drive the dialog without touching disk.
class WelcomeStorage
{
public:
    virtual ~WelcomeStorage() = default;

    virtual WelcomeDirectories candidates() = 0;
    // True when the program runs from a USB drive; an error counts as false.
    virtual bool programOnUsbDrive() = 0;
    virtual bool createDirectory(const QString &directory) = 0;
    // 0 = usable, 1..5 = the access problem.
    virtual int testDirectoryAccess(const QString &directory) = 0;
    virtual void showFileAccessError(int code, const QString &directory) = 0;
    virtual QString shortenText(const QString &text, int maxLength) = 0;
    virtual QString parentOfDirectory(const QString &directory) = 0;
    // Sets the storage mode and directories; the temp directory becomes automatic.
    virtual void applyChoice(bool portable, const QString &settingsDirectory,
                             const QString &databaseDirectory) = 0;
};

} // namespace fh
