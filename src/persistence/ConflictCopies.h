#pragma once

#include <QString>
#include <QStringList>

namespace fh {

class Host;

// Whether a file name is a sync tool's conflict copy of a category file or
// the column file ("01-03-Category (Ali's conflicted copy 2026-12-13).fhc",
// "01-03-Category.sync-conflict-20261213-101010-ABC.fhc",
// "01-03-Category (1).fhc", "Column1-LAPTOP.xml"): a folder kept in step by such a tool, where two
// computers each wrote their own copy.
bool isConflictCopyName(const QString &fileName);

// The conflict copies in the database folder, by name.
QStringList findConflictCopies(const QString &databaseDirectory);

// Says which conflict copies lie in the folder; the program leaves them as
// they are.
void reportConflictCopies(const QString &databaseDirectory, Host &host);

} // namespace fh
