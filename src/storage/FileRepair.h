#pragma once

#include <QString>

#include <functional>

namespace fh {

class Host;

// Forms a fresh temporary file name in the temp directory for a prefix
// (prefix + "_" + GUID + ".tmp"); "ERROR" or empty when none can be formed.
using TemporaryNameSource = std::function<QString(const QString &prefix)>;

// The common reaction to a damaged file (load status 3, 4 or 5): explains the
// damage, then offers to move the file aside into the temp directory. True
// when the file was moved and the caller should recreate it with standard
// values; false after the emergency exit (the user declined, or the move failed).
// messageTemplate takes the display name and the reason (two "%s").
bool repairDamagedFile(const QString &fileName, const QString &displayName, const QString &prefix,
                       int status, const QString &messageTemplate,
                       const TemporaryNameSource &temporaryName, Host &host);

} // namespace fh
