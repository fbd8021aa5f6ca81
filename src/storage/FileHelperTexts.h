#pragma once

#include <QString>

namespace fh {

// The messages of the storage locations and the file helpers.

// No temp directory has been set.
QString generateTemporaryFilenameInTempPathErrorText();
QString cannotCreateTempFileText(const QString &directory);
// A directory whose stored form would not read back from the settings file.
QString pathTooLongText(const QString &path);

// The message of an access test code 1 to 6 for directory; empty for any other code.
QString fileAccessErrorText(int code, const QString &directory);

} // namespace fh
