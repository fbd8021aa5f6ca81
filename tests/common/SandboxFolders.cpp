/*
 * Builds the five base folders by joining the layout's paths to a root; programFolders uses the
 * default layout and also creates them.
 */
#include "common/SandboxFolders.h"

#include <QDir>
#include <QTemporaryDir>

namespace fh::test {

StorageLocations::BaseFolders sandboxFolders(const QString &root, const SandboxLayout &layout)
{
    const QDir dir(root);
    StorageLocations::BaseFolders folders;
    // QDir::filePath returns an absolute layout path unchanged, so it ignores the root.
    folders.programDirectory = dir.filePath(layout.program);
    folders.userDataFolder = dir.filePath(layout.userData);
    folders.commonDataFolder = dir.filePath(layout.commonData);
    folders.documentsFolder = dir.filePath(layout.documents);
    folders.systemTempFolder = dir.filePath(layout.temp);
    return folders;
}

StorageLocations::BaseFolders programFolders(const QTemporaryDir &root)
{
    const StorageLocations::BaseFolders folders = sandboxFolders(root.path());
    // mkpath also succeeds on folders that already exist.
    for (const QString &dir :
         {folders.programDirectory, folders.userDataFolder, folders.commonDataFolder,
          folders.documentsFolder, folders.systemTempFolder})
        QDir().mkpath(dir);
    return folders;
}

} // namespace fh::test
