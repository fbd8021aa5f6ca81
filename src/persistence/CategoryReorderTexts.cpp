/*
 * Builds the texts that moving and deleting categories show, each returned as a finished QString
 * with any number, path or name filled in through QString::arg. The checksum messages share a head
 * and a closing request to check the medium, both kept in the unnamed namespace. The critical and
 * report texts take the support address from supportEmailAddress.
 */
#include "persistence/CategoryReorderTexts.h"

#include "storage/ProductInfo.h"

namespace fh::categoryReorderTexts {

namespace {

QString checkMedium()
{
    // Appended as the closing sentence of each checksum message; it begins with a space so it
    // follows the text before it directly.
    return QStringLiteral(" Please check the medium where you save the files and check your "
                          "Folioharbour database for integry.");
}

QString checksumHead(int which)
{
    // The number goes straight after the word checksum, so which = 2 gives "checksum2 error"; the
    // head ends with a space for the text that follows.
    return QStringLiteral("ERROR: While moving the categories a checksum%1 error has occured! ")
        .arg(which);
}

} // namespace

QString fileWriteProtected(const QString &path)
{
    return QStringLiteral("Yazma koruması olduğundan %1 dosyasına erişilemedi. Ağ üzerinde "
                          "çalışıyorsanız, başka bir kullanıcı şu an bu kategoriye yazıyor "
                          "olabilir. Biraz bekleyip tekrar deneyin. Ağ üzerinde çalışmıyorsanız, "
                          "yazma korumasını elle kaldırın.")
        .arg(path);
}

QString criticalError(int number)
{
    QString text = QStringLiteral("Kritik hata! Kategori taşınamadı.\r\n") + supportEmailAddress() +
                   QStringLiteral(" adresinden bizimle iletişime geçin.");
    // Only a positive number is added, after a space: criticalError(3) ends "...geçin. 3", while
    // the default 0 or a negative value leaves the number off.
    if (number > 0)
        text += QLatin1Char(' ') + QString::number(number);
    return text;
}

QString fatalChecksumError()
{
    return QStringLiteral("FATAL ERROR: While moving the categories a checksum error has occured "
                          "that could not be solved!") +
           checkMedium();
}

QString fatalChecksumReport()
{
    return QStringLiteral("Please report this bug and all the circumstances to the Folioharbour "
                          "team:\r\n") +
           supportEmailAddress();
}

QString fatalChecksumException()
{
    return QStringLiteral("FATAL EXCEPTION in Checksum Check. ");
}

QString checksumBothSame(int which)
{
    return checksumHead(which) + QStringLiteral("Both checksums of the moved files are the same!") +
           checkMedium();
}

QString checksumNotCorrect(int which)
{
    return checksumHead(which) +
           QStringLiteral("checksum%1 of the moved files is not correct!").arg(which) +
           checkMedium();
}

QString checksumSwitched()
{
    return checksumHead(1) + QStringLiteral("Both checksums of the moved files are switched!") +
           checkMedium();
}

QString checksumReportAgain()
{
    return QStringLiteral("If this bug occurs again, please report this bug to the Folioharbour "
                          "team:\r\n") +
           supportEmailAddress();
}

QString moveNotPossible(int category)
{
    return QStringLiteral("Error! Move Category %1 not possible!").arg(category);
}

QString deleteQuestion(const QString &categoryName)
{
    return QStringLiteral("'%1'kategorisini tüm sayfalarıyla beraber silmek istediğinizden emin "
                          "misiniz?")
        .arg(categoryName);
}

} // namespace fh::categoryReorderTexts
