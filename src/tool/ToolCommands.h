#pragma once

#include <QString>
#include <QTextStream>

namespace fh {

// dump FILE: one JSON object on out; 0 when the file loads cleanly, 1 when it
// is damaged, 2 when it cannot be read or is of no known kind.
int runDump(const QString &fileName, QTextStream &out, QTextStream &err);
// check DIR: one line per data file on out (category files 1 to 20 and any
// further ones, the column file, the settings file when DIR holds one); 1 when
// any is damaged or missing.
int runCheck(const QString &directory, QTextStream &out, QTextStream &err);

} // namespace fh
