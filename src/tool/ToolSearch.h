#pragma once

#include <QString>
#include <QTextStream>

namespace fh {

// search DIR TEXT [--json]: every match in category files 1 to 20 of DIR, one
// line each (or one JSON object with --json); 0 with matches, 1 without,
// 2 when DIR or a category file in it cannot be read.
int runSearch(const QString &directory, const QString &text, bool json, QTextStream &out,
              QTextStream &err);

} // namespace fh
