#pragma once

#include <QString>
#include <QStringList>

namespace fh::persistenceTexts {

// Every message that loading, saving and locking a category shows.

QString loadWhileSaving();
QString saveWhileSaving();
QString categoryFileNameMissing();
QString saveUnexpected();
QString operationFault(const QString &operation);

QString categoryFileLocked(const QString &fileName);
QString categoryRepairTemplate();

QString noTemporaryFile(const QString &tempDirectory);
QString saveFailedRetry(const QString &fileName);
QString backupMoveFailed();
QString replaceFailed();
QString savedInTemporaryFile(const QString &fileName, const QString &directory);

// A category file with damaged lines: what was loaded, and where the file as
// it was is kept.
QString damagedCategoryKept(const QString &fileName, const QString &copyName,
                            const QString &directory);

// The category file was saved by someone else since this instance loaded or
// saved it: overwrite, reload or cancel, in this order.
QString changedElsewhereQuestion(const QString &fileName);
QStringList changedElsewhereChoices();
QString otherVersionKept(const QString &copyName, const QString &directory);
QString otherVersionNotKept(const QString &fileName);

QString categoryTimestampAndChanged();
QString categoryWriteProtected();
QString columnTimestampAndChanged();
QString columnWriteProtected();
QString columnAlreadyWriteProtected();
QString columnUnlockNoLock();
QString unchangedColumnUnlockNoLock();

// The name of category 1 in a new column file.
QString firstCategoryName();

} // namespace fh::persistenceTexts
