#pragma once

#include <QString>

namespace fh {

class Host;
class StorageLocations;

// Results of testDirectoryAccess; 6 is set by callers that could not create
// the directory at all.
enum FileAccessCode {
    FileAccessOk = 0,
    FileAccessCannotCreate = 1,
    FileAccessCannotChangeAttributes = 2,
    FileAccessCannotWrite = 3,
    FileAccessCannotReadBack = 4,
    FileAccessCannotDelete = 5,
    FileAccessCannotCreateDirectory = 6,
};

// The line the access test writes into its test file.
inline constexpr char kAccessTestLine[] = "This is a Folioharbour Test!";

// Creates, locks and unlocks, writes, reads back and deletes a test file in
// directory; the first step that fails gives the code. The test file is
// removed again whenever a step after its creation fails, except when the
// deletion itself fails.
int testDirectoryAccess(const StorageLocations &locations, const QString &directory);

// The error box of an access code 1 to 6; nothing for other codes.
void showFileAccessError(Host &host, int code, const QString &directory);

// The parent of the directory that holds fileName, with a trailing '/';
// empty when there is none. "/a/b/c.txt" and "/a/b/" give "/a/".
QString getParentOfFileDirectory(const QString &fileName);

// Texts longer than maxLength keep their first maxLength/2 - 2 and last
// maxLength/2 - 1 characters around "...".
QString shortenText(const QString &text, int maxLength);

// MD5 of the whole file as 32 upper-case hexadecimal digits; empty when the
// file cannot be read.
QString getFileChecksum(const QString &fileName);

} // namespace fh
