/*
 * Builds the user-facing message texts for loading, repairing and saving tagged files, mostly by
 * filling fixed templates through fillTemplate. A template marks each slot with %s, and the slots
 * are filled left to right from a list of arguments. settingsRepairTemplate and
 * columnRepairTemplate hand back unfilled templates with two slots. settingsFileNotFoundText and
 * columnChangedOnLoadText build on faultReportWithHead and consistencyWarningText instead.
 */
#include "storage/TaggedFileTexts.h"

#include "storage/ProductInfo.h"

namespace fh {

// Substitutes the arguments for the %s markers in order. Example: "%s in %s" with {"a"} gives "a
// in %s", because the loop stops once the arguments run out and the rest is copied literally;
// surplus arguments are ignored.
QString fillTemplate(const QString &textTemplate, const QStringList &arguments)
{
    QString result;
    qsizetype next = 0;
    qsizetype from = 0;
    for (;;) {
        // The search runs over the template only, never over the result, so an argument that
        // itself contains %s is inserted as plain text.
        const qsizetype at = textTemplate.indexOf(QLatin1String("%s"), from);
        if (at < 0 || next >= arguments.size())
            break;
        result += QStringView(textTemplate).mid(from, at - from);
        result += arguments[next++];
        // Skips the two characters of the marker.
        from = at + 2;
    }
    result += QStringView(textTemplate).mid(from);
    return result;
}

QString damagedFileErrorText(const QString &fileName)
{
    return fillTemplate(
        QStringLiteral("Dosya yükleme hatası. Hasarlı dosya:\r\n%s\r\n\r\nBu bir dosya sistemi "
                       "problemi olabilir. Dosyayı yeniden yüklemeyi, bir yedekleme dosyasını "
                       "yüklemeyi ya da verinin bir kısmını kurtarmak için dosyayı bir metin "
                       "düzenleyicisiyle incelemeyi deneyebilirsiniz."),
        {fileName});
}

QString loadStatusReasonText(int status)
{
    // Only statuses 3, 4 and 5 of LoadStatus have a reason text; 0, 1, 2 and any other value give
    // an empty string.
    switch (status) {
    case 3:
        return QStringLiteral("XML etiketi bulunamadı");
    case 4:
        return QStringLiteral("XML ayrıştırma hatası");
    case 5:
        return QStringLiteral("Dosya boş veya çok kısa");
    default:
        return QString();
    }
}

QString repairQuestionText(const QString &displayName)
{
    return fillTemplate(
        QStringLiteral("%s dosyasını otomatik olarak onarmak istiyor musunuz? Dosya standart "
                       "değerlerle yeniden oluşturulacaktır. Eski dosya yeniden "
                       "adlandırılacaktır.\r\n\r\nŞimdi onar?"),
        {displayName});
}

QString repairedFileMovedText(const QString &newFileName, const QString &directory)
{
    // The first argument fills the new file name slot, and the second fills the folder slot.
    return fillTemplate(
        QStringLiteral("Eski dosya şu şekilde yeniden adlandırıldı:\r\n%s\r\nbu "
                       "klasörde:\r\n%s\r\n\r\nOnarım başarılı olduysa dosyayı silebilirsiniz"),
        {newFileName, directory});
}

QString openDamagedFolderQuestionText()
{
    return QStringLiteral(
        "Dosya gezgininde hasarlı dosyanın bulunduğu klasörü açmak istiyor musunuz?");
}

QString fileLockedOnLoadText(const QString &fileName)
{
    return fillTemplate(QStringLiteral("Yükleme Hatası! Dosya %s kullanımda ve kilitli. Dosyayı "
                                       "kullanan programı kapatın ve tekrar deneyin. "
                                       "Folioharbour artık var"),
                        {fileName});
}

QString settingsFileNotFoundText()
{
    // There is no %s here; the head text goes to faultReportWithHead instead of into a template.
    return faultReportWithHead(QStringLiteral("Exception in Load Settings! File not found! "));
}

QString settingsRepairTemplate()
{
    // Returned unfilled, as one template made of two literals. The first %s sits in the quoted
    // file name and the second after the error heading, so the caller supplies both in that order.
    return QStringLiteral("Dosya \"%s\" birçok ayar içerir, örneğin düzen, yazı tipleri, "
                          "kontroller") +
           QStringLiteral(" için, ancak notlar veya veriler içermez.\r\n\r\nBu hata "
                          "bulundu:\r\n%s");
}

QString saveRetryQuestionText(const QString &fileName)
{
    return fillTemplate(
        QStringLiteral("%s dosyası kaydedilemedi\r\nOlası nedenler: Dosya farklı bir uygulama "
                       "tarafından kilitlenmiş olabilir, hedef klasör dolu veya yazma korumalı "
                       "olabilir, ağ bağlantısı başarısız olmuş olabilir.\r\nTekrar kaydetmeyi "
                       "denemek ister misiniz?"),
        {fileName});
}

QString settingsValueNotStorableText(const QString &value)
{
    return fillTemplate(QStringLiteral("Ayarlar kaydedilemedi. Bu değer ayar dosyasına "
                                       "yazılamaz (en fazla 252 karakter, satır sonu ve \" < "
                                       "olmadan):\r\n%s"),
                        {value});
}

QString columnRepairTemplate()
{
    // Unfilled like settingsRepairTemplate, with the same two slots in the same order.
    return QStringLiteral("Dosya \"%s\" kategori düğmelerinin (sağ taraftaki düğmeler) adlarını "
                          "ve renklerini içerir, ancak not veya veri içermez.\r\n\r\nBu hata "
                          "bulundu:\r\n%s");
}

QString columnChangedOnLoadText()
{
    return consistencyWarningText(QStringLiteral("loadColumn1"),
                                  QStringLiteral("Column is changed and load called!"));
}

} // namespace fh
