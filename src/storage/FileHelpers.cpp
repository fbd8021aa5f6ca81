/*
 * Tests whether a directory allows everything the program does with its files, and provides small
 * path, text and checksum helpers. testDirectoryAccess creates an empty temp file through
 * StorageLocations, unlocks and locks it, writes a known line durably, reads it back and deletes
 * it. It returns the FileAccessCode of the first step that fails, which showFileAccessError turns
 * into an error box on the Host. The other functions stand alone.
 */
#include "storage/FileHelpers.h"

#include "storage/DurableFile.h"
#include "storage/FileHelperTexts.h"
#include "storage/FileNames.h"
#include "storage/Host.h"
#include "storage/StorageLocations.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace fh {

namespace {

// Unlock, lock, unlock: this proves both directions work and leaves the file writable for the
// write step that follows. The && chain stops at the first call that fails.
bool attributesCanBeChanged(const QString &fileName)
{
    return setReadOnly(fileName, false) && setReadOnly(fileName, true) &&
           setReadOnly(fileName, false);
}

// The first line ends at whichever of '\r' or '\n' comes first, or at the end of the file. For
// "X\nY\r", '\r' is at 3 and '\n' at 1, so end is 1 and only "X" is compared.
bool firstLineReadsBack(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    qsizetype end = content.indexOf('\r');
    const qsizetype lineFeed = content.indexOf('\n');
    if (end < 0 || (lineFeed >= 0 && lineFeed < end))
        end = lineFeed;
    return content.left(end < 0 ? content.size() : end) == kAccessTestLine;
}

} // namespace

int testDirectoryAccess(const StorageLocations &locations, const QString &directory)
{
    const QString fileName =
        locations.createEmptyTempFile(directory, QLatin1String(kTempFilePrefix));
    // isErrorResult catches both an empty result and "ERROR"; the exists check catches a name that
    // was returned although no file was made.
    if (isErrorResult(fileName) || !QFileInfo::exists(fileName))
        return FileAccessCannotCreate;

    int code = FileAccessOk;
    if (!attributesCanBeChanged(fileName))
        code = FileAccessCannotChangeAttributes;
    else if (!writeFileDurably(fileName, QByteArray(kAccessTestLine) + "\r\n"))
        code = FileAccessCannotWrite;
    else if (!firstLineReadsBack(fileName))
        code = FileAccessCannotReadBack;

    if (code != FileAccessOk) {
        // A file left read-only by a failed step must not stay behind either.
        setReadOnly(fileName, false);
        removeFile(fileName);
        return code;
    }
    // Only on the success path does a failed deletion become a code of its own (5).
    return QFile::remove(fileName) ? FileAccessOk : FileAccessCannotDelete;
}

void showFileAccessError(Host &host, int code, const QString &directory)
{
    const QString text = fileAccessErrorText(code, directory);
    if (!text.isEmpty())
        host.showError(text);
}

// Example: for "/a/b/c.txt", fileSeparator is 4, the search from 3 finds 2, and left(3) gives
// "/a/". "/c.txt" (separator at 0) and "b/c.txt" (no earlier '/') give empty.
QString getParentOfFileDirectory(const QString &fileName)
{
    const qsizetype fileSeparator = fileName.lastIndexOf(QLatin1Char('/'));
    if (fileSeparator <= 0)
        return QString();
    const qsizetype directorySeparator = fileName.lastIndexOf(QLatin1Char('/'), fileSeparator - 1);
    if (directorySeparator < 0)
        return QString();
    return fileName.left(directorySeparator + 1);
}

QString shortenText(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // Example: maxLength 10 keeps 3 + "..." + 4, exactly 10 characters. An odd maxLength of 11
    // gives the same 10 characters.
    const int head = qMax(0, maxLength / 2 - 2);
    const int tail = qMax(0, maxLength / 2 - 1);
    return text.left(head) + QLatin1String("...") + text.right(tail);
}

QString getFileChecksum(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    // addData reads the device to its end and is false on a read failure. The error check also
    // catches an error the device recorded.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return QString();
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

} // namespace fh
