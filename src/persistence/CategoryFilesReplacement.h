#pragma once

#include <QString>

namespace fh {

// Replacing a category file by a finished new one in the same directory.
// The old file stays reachable under the backup name until the new one is in
// place, and the file name itself never goes missing: the backup is a second
// name of the old file where the file system allows it, and the new file
// replaces the old one in a single rename.
class CategoryFileReplacement
{
public:
    CategoryFileReplacement(const QString &fileName, const QString &backupName);

    // Whether newFileName can take the place of the file by a rename: it lies
    // on the same file system.
    bool canReplaceFrom(const QString &newFileName) const;
    // Keeps the old file under the backup name.
    bool keepBackup();
    // Puts the new file (same file system) in place of the old one, with the
    // old one's permission bits.
    bool replaceWith(const QString &newFileName);
    // After a failed replace: the old file is the category file again.
    bool restoreBackup();
    // After a successful replace: the backup name disappears.
    bool removeBackup();

    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QString m_backupName;
    bool m_backupIsLink = false;
    bool m_noBackup = false;
};

} // namespace fh
