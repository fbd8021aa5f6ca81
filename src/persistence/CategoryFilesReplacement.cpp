#include "persistence/CategoryFilesReplacement.h"

#include "storage/DurableFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace fh {

CategoryFileReplacement::CategoryFileReplacement(const QString &fileName, const QString &backupName)
    : m_fileName(fileName), m_backupName(backupName)
{
}

bool CategoryFileReplacement::canReplaceFrom(const QString &newFileName) const
{
    struct stat source, target;
    const QByteArray directory = QFile::encodeName(QFileInfo(m_fileName).absolutePath());
    return ::stat(QFile::encodeName(newFileName).constData(), &source) == 0 &&
           ::stat(directory.constData(), &target) == 0 && source.st_dev == target.st_dev;
}

bool CategoryFileReplacement::keepBackup()
{
    if (m_fileName.isEmpty() || m_backupName.isEmpty())
        return false;
    // A file removed from outside leaves nothing to keep: the new one simply
    // takes the name.
    if (!QFileInfo::exists(m_fileName)) {
        m_noBackup = true;
        return true;
    }
    if (FileOperations::current().linkFile(m_fileName, m_backupName)) {
        m_backupIsLink = true;
        return true;
    }
    // Shares and FAT drives know no second name: move the file aside instead.
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK &&
        errno != EXDEV && errno != ENOSYS)
        return false;
    m_backupIsLink = false;
    return moveFileDurably(m_fileName, m_backupName);
}

bool CategoryFileReplacement::replaceWith(const QString &newFileName)
{
    // The new file is the old one's successor: same readers and writers.
    if (!m_noBackup)
        copyPermissions(m_backupName, newFileName);
    if (!m_backupIsLink)
        return moveFileDurably(newFileName, m_fileName);
    if (!FileOperations::current().renameOver(newFileName, m_fileName))
        return false;
    syncDirectory(QFileInfo(m_fileName).absolutePath());
    return true;
}

bool CategoryFileReplacement::restoreBackup()
{
    if (m_noBackup)
        return true;
    if (m_backupIsLink)
        return removeFile(m_backupName);
    return moveFileDurably(m_backupName, m_fileName);
}

bool CategoryFileReplacement::removeBackup()
{
    return m_noBackup || removeFile(m_backupName);
}

} // namespace fh
