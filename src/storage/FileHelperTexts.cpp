/*
 * Builds the user-facing message texts for temp-file failures, over-long paths and failed
 * directory access tests. Most functions join a fixed text and the directory or path after a CRLF.
 * fileAccessErrorText turns a code from the FileAccessCode enum into its message;
 * showFileAccessError in FileHelpers uses the empty result for other codes to show no box.
 */
#include "storage/FileHelperTexts.h"

#include "storage/TaggedLine.h"

namespace fh {

QString generateTemporaryFilenameInTempPathErrorText()
{
    return QStringLiteral("Error: generateTemporaryFilenameInTempPath!");
}

QString cannotCreateTempFileText(const QString &directory)
{
    return QStringLiteral("Error: Cannot save to temporary file! Check if the temporary path is "
                          "exisiting:\r\n") +
           directory;
}

// The limit fills %1 before the path fills %2, so '%' sequences inside the path are never scanned
// again. The limit comes from kMaxTaggedValueLength in TaggedLine.h, so the message follows that
// constant.
QString pathTooLongText(const QString &path)
{
    return QStringLiteral("Error: This path is too long to be kept in the settings file (at most "
                          "%1 characters). Please choose a shorter path:\r\n%2")
        .arg(kMaxTaggedValueLength)
        .arg(path);
}

// The cases follow FileAccessCode: 1 cannot create, 2 attributes, 3 write, 4 read back, 5 delete,
// 6 cannot create the directory.
QString fileAccessErrorText(int code, const QString &directory)
{
    switch (code) {
    case 1:
        return QStringLiteral(
                   "Hata: Folioharbour yükleme dizininde dosya oluşturamadı. Bu klasörde dosya "
                   "oluşturma yetkisine sahip bir Windows kullanıcı hesabıyla giriş yaptığınızdan "
                   "emin olun:\r\n") +
               directory;
    case 2:
        return QStringLiteral("Attributes: Problem at setting file readable/read-only! Please "
                              "check if you have sufficient rights to change file settings "
                              "in:\r\n") +
               directory;
    case 3:
        return QStringLiteral("Write: Problem to save to file! Please check if you have "
                              "sufficient rights to save in files in:\r\n") +
               directory;
    case 4:
        return QStringLiteral("Read: Problem to read exact text from test file! Please check if "
                              "you have sufficient rights to read from files in:\r\n") +
               directory;
    case 5:
        return QStringLiteral("Delete: Cannot delete a exiting file! Please check if you have "
                              "sufficient rights to delete files in:\r\n") +
               directory;
    case 6:
        return QStringLiteral("Error: Folioharbour could not create the following directory! "
                              "Please check if you have sufficient user rights to create this "
                              "folder:\r\n") +
               directory;
    // FileAccessOk (0) and any unknown code land here; the empty text is how callers tell that
    // there is nothing to report.
    default:
        return QString();
    }
}

} // namespace fh
