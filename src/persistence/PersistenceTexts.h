#pragma once

#include <QString>
#include <QStringList>

namespace fh {
struct LockOwner;
}

namespace fh::persistenceTexts {

// Every message that loading, saving and locking a category shows.

QString loadWhileSaving();
QString saveWhileSaving();
QString categoryFileNameMissing();
QString saveUnexpected();
QString operationFault(const QString &operation);

QString categoryFileLocked(const QString &fileName);
QString categoryRepairTemplate();

QString saveFailedRetry(const QString &fileName);

// A rescue file found at start: restore it as category n, show it, keep it.
QString rescueFileFound(const QString &path, int category, const QString &written);
QStringList rescueFileChoices(int category);
QString rescueFileRestored(int category, const QString &previousCopy);
QString rescueFileNotRestored(const QString &path, int category);
QString rescueFileKept(const QString &path);

// A sync tool left conflict copies of data files in the database folder.
QString conflictCopiesFound(const QString &directory, const QStringList &copies);

// A category file with damaged lines: what was loaded, and where the file as
// it was is kept.
QString damagedCategoryKept(const QString &fileName, const QString &copyName,
                            const QString &directory);

// Pages of the file have designs this program does not know.
QString unknownPageDesigns(const QString &fileName, const QStringList &designs);

// The category file was saved by someone else since this instance loaded or
// saved it: overwrite, reload or cancel, in this order.
QString changedElsewhereQuestion(const QString &fileName);
QStringList changedElsewhereChoices();
QString otherVersionKept(const QString &copyName, const QString &directory);
QString otherVersionNotKept(const QString &fileName);

QString categoryTimestampAndChanged();
// Another running copy holds the lock file: who, where and since when.
QString categoryHeldBy(const LockOwner &holder);
QString columnHeldBy(const LockOwner &holder);
QString categoryWriteProtected();
QString columnTimestampAndChanged();
QString columnWriteProtected();
QString columnAlreadyWriteProtected();
QString columnUnlockNoLock();
QString unchangedColumnUnlockNoLock();

// The name of category 1 in a new column file.
QString firstCategoryName();

} // namespace fh::persistenceTexts
