/*
 * Adapts the real storage to the WelcomeStorage interface the welcome dialog talks to. Each call
 * forwards to the StorageLocations object or to a free file helper, and the Host is used only to
 * report access errors. The dialog reads the candidates first, runs its directory checks through
 * these methods, and ends with applyChoice, the only method that sets anything on the
 * StorageLocations object.
 */
#include "app/StorageWelcomeStorage.h"

#include "platform/UsbDriveProbe.h"
#include "storage/FileHelpers.h"
#include "storage/FileNames.h"
#include "storage/StorageLocations.h"

namespace fh {

StorageWelcomeStorage::StorageWelcomeStorage(StorageLocations &locations, Host &host)
    : m_locations(locations), m_host(host)
{
}

WelcomeDirectories StorageWelcomeStorage::candidates()
{
    WelcomeDirectories d;
    d.programDirectory = m_locations.getProgramDirectory();
    // The default database candidate comes from findExistingDatabase rather than from a fixed
    // path, while the default settings candidate is the user product folder.
    d.defaultDatabase = m_locations.findExistingDatabase();
    d.defaultSettings = m_locations.userProductFolder();
    d.portableDatabase = m_locations.portableDatabaseDirectory();
    d.portableSettings = m_locations.portableSettingsDirectory();
    d.portableTemp = m_locations.portableTempDirectory();
    return d;
}

bool StorageWelcomeStorage::programOnUsbDrive()
{
    return isProgramOnUsbDrive(m_locations.getProgramDirectory());
}

bool StorageWelcomeStorage::createDirectory(const QString &directory)
{
    return StorageLocations::createDirectory(directory);
}

int StorageWelcomeStorage::testDirectoryAccess(const QString &directory)
{
    return fh::testDirectoryAccess(m_locations, directory);
}

void StorageWelcomeStorage::showFileAccessError(int code, const QString &directory)
{
    fh::showFileAccessError(m_host, code, directory);
}

QString StorageWelcomeStorage::shortenText(const QString &text, int maxLength)
{
    return fh::shortenText(text, maxLength);
}

QString StorageWelcomeStorage::parentOfDirectory(const QString &directory)
{
    return getParentOfFileDirectory(withTrailingSeparator(directory));
}

void StorageWelcomeStorage::applyChoice(bool portable, const QString &settingsDirectory,
                                        const QString &databaseDirectory)
{
    m_locations.setPortable(portable);
    m_locations.setSettingsDirectory(settingsDirectory);
    m_locations.setDatabasePath(databaseDirectory);
    // The temp path is not taken from the dialog: whichever mode is chosen, it is reset to the
    // automatic path constant.
    m_locations.setTempPath(QString::fromLatin1(kAutomaticPath));
}

} // namespace fh
