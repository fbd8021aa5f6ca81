#include "persistence/CategoryFilesReplacement.h"

#include "storage/DurableFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace fh {

namespace {

// Saves run on the user-interface thread only; so do the tests that set these.
int pendingReplaceFaults = 0;
int pendingLinkRefusals = 0;

bool takeFault(int &pending)
{
    return pending > 0 && pending-- > 0;
}

int linkFile(const QByteArray &from, const QByteArray &to)
{
    if (takeFault(pendingLinkRefusals)) {
        errno = EPERM;
        return -1;
    }
    return ::link(from.constData(), to.constData());
}

} // namespace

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
    const QByteArray from = QFile::encodeName(m_fileName);
    const QByteArray to = QFile::encodeName(m_backupName);
    if (linkFile(from, to) == 0) {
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
    if (takeFault(pendingReplaceFaults))
        return false;
    // The new file is the old one's successor: same readers and writers.
    copyPermissions(m_backupName, newFileName);
    if (!m_backupIsLink)
        return moveFileDurably(newFileName, m_fileName);
    if (::rename(QFile::encodeName(newFileName).constData(),
                 QFile::encodeName(m_fileName).constData()) != 0)
        return false;
    syncDirectory(QFileInfo(m_fileName).absolutePath());
    return true;
}

bool CategoryFileReplacement::restoreBackup()
{
    if (m_backupIsLink)
        return removeFile(m_backupName);
    return moveFileDurably(m_backupName, m_fileName);
}

bool CategoryFileReplacement::removeBackup()
{
    return removeFile(m_backupName);
}

void CategoryFileReplacement::failNextReplaces(int n)
{
    pendingReplaceFaults = n;
}

void CategoryFileReplacement::refuseNextLinks(int n)
{
    pendingLinkRefusals = n;
}

} // namespace fh
