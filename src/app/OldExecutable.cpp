/*
 * Renames the earlier build's executable beside the program, only when it exists and the target
 * name is free, so an existing deprecated file is never replaced.
 */
#include "app/OldExecutable.h"

#include <QDir>
#include <QFile>

namespace fh {

bool renameOldExecutable(const QString &programDirectory)
{
    const QDir dir(programDirectory);
    const QString oldPath = dir.filePath(QString::fromLatin1(kOldExecutableName));
    const QString newPath = dir.filePath(QString::fromLatin1(kDeprecatedExecutableName));
    if (!QFile::exists(oldPath) || QFile::exists(newPath))
        return false;
    return QFile::rename(oldPath, newPath);
}

} // namespace fh
