/*
 * Declares the WelcomeStorage implementation backed by the real storage; it keeps no state of its
 * own beyond the two references.
 */
#pragma once

#include "app/WelcomeStorage.h"

namespace fh {

class Host;
class StorageLocations;

// The welcome dialog's view of the real storage locations and file helpers.
class StorageWelcomeStorage : public WelcomeStorage
{
public:
    StorageWelcomeStorage(StorageLocations &locations, Host &host);

    WelcomeDirectories candidates() override;
    bool programOnUsbDrive() override;
    bool createDirectory(const QString &directory) override;
    int testDirectoryAccess(const QString &directory) override;
    void showFileAccessError(int code, const QString &directory) override;
    QString shortenText(const QString &text, int maxLength) override;
    QString parentOfDirectory(const QString &directory) override;
    void applyChoice(bool portable, const QString &settingsDirectory,
                     const QString &databaseDirectory) override;

private:
    // Both members are non-owning references, so the StorageLocations and Host passed to the
    // constructor must outlive this object.
    StorageLocations &m_locations;
    Host &m_host;
};

} // namespace fh
