/*
 * Builds the user-facing messages of the text fields as fresh QStrings. The messages that take a
 * number or a path substitute it for %1 with QString::arg.
 */
#include "ui/text/TextFieldTexts.h"

namespace fh::textfieldtexts {

QString fieldFull()
{
    return QStringLiteral("Bu metin alanı doldu. Birkaç satır silin ya da yeni bir metin alanından "
                          "yazmaya devam edin.");
}

QString richEditLimitReached()
{
    // Each \r\n pair starts a new line in the displayed message.
    return QStringLiteral("Bir metin hatası oluştu: Bu metin alanı için ayrılan 32KB 'lık sınıra "
                          "ulaşıldı.\r\nBu Folioharbour'ın değil, sisteminizin bir hatasıdır.\r\n"
                          "Problem richedXX.dll dosyalarınızın versiyonundan kaynaklanmaktadır.\r\n"
                          "Bu dosyaları güncellemenizi öneririz.");
}

QString pageLimitReached(int maximumPages)
{
    // QString::arg writes maximumPages into %1 as a decimal number.
    return QStringLiteral("Yeni bir sayfa eklemek mümkün değil.\r\nAzami sayfa sayısı olan %1 "
                          "sayfaya ulaşıldı.")
        .arg(maximumPages);
}

QString networkPathNotFound(const QString &path)
{
    // The path is inserted unchanged in place of %1.
    return QStringLiteral("Ağ dosyası/klasörü olan %1 başlatılamadı.\r\nAğ bağdaştırıcısının bağlı "
                          "olduğundan ve belirtilen yolun geçerli bir yol olduğundan emin olun.")
        .arg(path);
}

QString filePathNotFound(const QString &path)
{
    return QStringLiteral("%1 dosyası/klasörü başlatılamadı. \r\ndosyanın/klasörün var olduğundan "
                          "ya da belirtilen doğru olduğundan emin olun.")
        .arg(path);
}

QString noDropTarget()
{
    // Unlike the other messages, this one takes no argument.
    return QStringLiteral("Problem with Drag&Drop: No Drop Target found!");
}

} // namespace fh::textfieldtexts
