/*
 * Builds the texts that loading, saving, locking and rescuing category files show, each returned
 * as a finished QString for the caller to display. Fault reports and consistency warnings go
 * through faultReportText and consistencyWarningText with the name of the operation that raised
 * them. The write-protection and held-by texts share one helper each, which the category and
 * column versions fill with their own noun. Some functions return the button labels for a
 * question, and the caller matches the chosen index against their order.
 */
#include "persistence/PersistenceTexts.h"

#include "storage/LockFile.h"
#include "storage/ProductInfo.h"

namespace fh::persistenceTexts {

QString loadWhileSaving()
{
    // Loading and saving both report a save already running; the operation name passed first tells
    // the two reports apart.
    return faultReportText(QStringLiteral("LoadCategory"), QStringLiteral("Already saving! "));
}

QString saveWhileSaving()
{
    return faultReportText(QStringLiteral("SaveCategory"), QStringLiteral("Already saving! "));
}

QString categoryFileNameMissing()
{
    return faultReportText(QStringLiteral("getCategoryFileAndPath"),
                           QStringLiteral("Could not create Folioharbour file! "));
}

QString saveUnexpected()
{
    // Passes only the operation name, with no extra sentence, unlike the reports above it.
    return faultReportText(QStringLiteral("SaveCategory"));
}

QString operationFault(const QString &operation)
{
    return faultReportText(operation);
}

QString categoryFileLocked(const QString &fileName)
{
    return QStringLiteral("Yükleme Hatası! Dosya %1 kullanımda ve kilitli. Dosyayı kullanan "
                          "programı kapatın ve tekrar deneyin. Folioharbour artık var")
        .arg(fileName);
}

QString categoryRepairTemplate()
{
    // Unlike the other texts, this one keeps two printf-style %s markers, for the file name and
    // then the error found; QString::arg does not fill them, so the caller needs a formatter that
    // does.
    return QStringLiteral("Dosya \"%s\", bazı notlarınızın kaydedilmiş olabileceği bir kategori "
                          "içeriyor!\r\n\r\nBu hata bulundu:\r\n%s");
}

QString saveFailedRetry(const QString &fileName)
{
    // The file name is prepended rather than filled in by arg, so the text has no placeholder for
    // it.
    return fileName +
           QStringLiteral(" dosyası kaydedilemedi\r\nOlası nedenler: Dosya farklı bir uygulama "
                          "tarafından kilitlenmiş olabilir, hedef klasör dolu veya yazma "
                          "korumalı olabilir, ağ bağlantısı başarısız olmuş olabilir.\r\nTekrar "
                          "kaydetmeyi denemek ister misiniz?");
}

QString unknownPageDesigns(const QString &fileName, const QStringList &designs)
{
    // The two-argument arg fills %1 and %2 in one pass; the design names are joined with a comma
    // and a space.
    return QStringLiteral("%1 dosyasındaki bazı sayfalar bu sürümün tanımadığı bir sayfa "
                          "düzeni kullanıyor: %2\r\n\r\nBu sayfaların alanları gösteriliyor; "
                          "sayfalar, siz başka bir düzen seçene kadar aynı düzen adıyla ve "
                          "alanlarıyla kaydedilecek.")
        .arg(fileName, designs.join(QStringLiteral(", ")));
}

QString rescueFileFound(const QString &path, int category, const QString &written)
{
    // A category above 0 names the category and the time the file was written; 0 or less means the
    // category is unknown, so only the time is given.
    const QString belongs =
        category > 0
            ? QStringLiteral("Kategori %1 için, %2 tarihinde yazılmış.").arg(category).arg(written)
            : QStringLiteral("%1 tarihinde yazılmış; hangi kategoriye ait "
                             "olduğu bilinmiyor.")
                  .arg(written);
    return QStringLiteral("Kategori dosyasına kaydedilemeyen notlar içeren bir dosya bulundu:"
                          "\r\n%1\r\n%2\r\n\r\nBu notlarla ne yapmak istiyorsunuz?")
        .arg(path, belongs);
}

QStringList rescueFileChoices(int category)
{
    QStringList choices;
    // The restore button exists only for a known category, so the list is restore, show, keep for
    // a category above 0 and show, keep otherwise; offerRescueFiles derives its button indices
    // from this.
    if (category > 0)
        choices << QStringLiteral("Kategori %1 olarak geri yükle").arg(category);
    choices << QStringLiteral("Dosyayı göster") << QStringLiteral("Sakla");
    return choices;
}

QString rescueFileRestored(int category, const QString &previousCopy)
{
    // An empty previousCopy means no earlier category file was kept aside, and the sentence naming
    // the copy is left out.
    const QString previous =
        previousCopy.isEmpty()
            ? QString()
            : QStringLiteral("\r\n\r\nKategorinin önceki hali şu adla saklandı:\r\n%1")
                  .arg(previousCopy);
    return QStringLiteral("Notlar kategori %1 olarak geri yüklendi.%2").arg(category).arg(previous);
}

QString rescueFileNotRestored(const QString &path, int category)
{
    return QStringLiteral("Notlar kategori %1 olarak geri yüklenemedi: kategori dosyası yazma "
                          "korumalı ya da yazılamıyor.\r\nDosya olduğu gibi duruyor ve bir "
                          "sonraki açılışta yeniden önerilecek:\r\n%2")
        .arg(category)
        .arg(path);
}

QString rescueFileKept(const QString &path)
{
    return QStringLiteral("Dosya saklandı ve bir daha sorulmayacak:\r\n%1").arg(path);
}

QString conflictCopiesFound(const QString &directory, const QStringList &copies)
{
    // Each conflict copy goes on its own line, and the folder is named last.
    return QStringLiteral(
               "Not klasöründe bir eşitleme aracının bıraktığı çakışma kopyaları var:\r\n"
               "%1\r\n\r\n"
               "Klasör bir eşitleme aracıyla (Dropbox, Nextcloud, Syncthing, OneDrive "
               "gibi) eşitleniyorsa iki bilgisayar aynı notların kendi kopyasını yazmış "
               "olabilir. Kopyalardaki notları gözden geçirip gerekenleri elle aktarın; "
               "program bu dosyalara dokunmaz.\r\n\r\nKlasör: %2")
        .arg(copies.join(QStringLiteral("\r\n")), directory);
}

QString damagedCategoryKept(const QString &fileName, const QString &copyName,
                            const QString &directory)
{
    return QStringLiteral("%1 dosyasında hasarlı satırlar var. Yalnızca eksiksiz okunabilen "
                          "notlar yüklendi; geri kalanı, bu kategori bir sonraki kaydedilişinde "
                          "dosyada yer almayacak.\r\n\r\nDosyanın özgün hali değiştirilmeden "
                          "şu adla saklandı:\r\n%2\r\n\r\nBu yolda:\r\n%3")
        .arg(fileName, copyName, directory);
}

QString changedElsewhereQuestion(const QString &fileName)
{
    return QStringLiteral("%1 dosyası, bu pencerede yüklendikten sonra başka bir görev ya da "
                          "kullanıcı tarafından değiştirildi.\r\n\r\n'Üzerine yaz': "
                          "değişiklikleriniz kaydedilir, diğer sürüm bir kopya olarak "
                          "saklanır.\r\n'Yeniden yükle': diğer sürüm gösterilir, buradaki "
                          "kaydedilmemiş değişiklikler kaybolur.\r\n'İptal': şimdi hiçbir şey "
                          "kaydedilmez.")
        .arg(fileName);
}

QStringList changedElsewhereChoices()
{
    // The labels come in the order the question explains them: overwrite, reload, cancel. A caller
    // acting on the chosen index depends on this order.
    return {QStringLiteral("Üzerine yaz"), QStringLiteral("Yeniden yükle"),
            QStringLiteral("İptal")};
}

QString otherVersionKept(const QString &copyName, const QString &directory)
{
    return QStringLiteral("Diğer sürüm şu adla saklandı:\r\n%1\r\n\r\nBu yolda:\r\n%2")
        .arg(copyName, directory);
}

QString otherVersionNotKept(const QString &fileName)
{
    return QStringLiteral("%1 dosyasının diğer sürümü saklanamadı. Üzerine yazılmadı; "
                          "değişiklikleriniz henüz kaydedilmedi.")
        .arg(fileName);
}

QString categoryTimestampAndChanged()
{
    // Built through consistencyWarningText with the name of the locking step that found the
    // mismatch.
    return consistencyWarningText(QStringLiteral("lockActualCategory"),
                                  QStringLiteral("Category is changed but the timestamp is also "
                                                 "changed!"));
}

static QString writeProtected(const QString &what)
{
    // Shared by the category and column texts; what is the Turkish noun that says which of the two
    // is write-protected.
    return QStringLiteral("Bu %1 yazma korumalı. Başka bir görev ya da kullanıcı tarafından şu "
                          "anda kullanımda olabilir.\r\nEğer böyle bir durum olmadığından "
                          "eminseniz, 'Yoksay' tuşuna basarak yazma korumasını kaldırabilirsiniz")
        .arg(what);
}

QString categoryWriteProtected()
{
    return writeProtected(QStringLiteral("kategori"));
}

QString columnTimestampAndChanged()
{
    return consistencyWarningText(QStringLiteral("lockColumn"),
                                  QStringLiteral("Column is changed but the timestamp is also "
                                                 "changed!"));
}

QString columnWriteProtected()
{
    return writeProtected(QStringLiteral("sütun"));
}

namespace {

QString heldBy(const QString &what, const LockOwner &holder)
{
    // A lock owner without a valid start time shows "?" in place of the time; otherwise the time
    // is shown in local time as day.month.year hours:minutes:seconds.
    const QString since =
        holder.since.isValid()
            ? holder.since.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
            : QStringLiteral("?");
    // Fills in computer, user and start time in one pass, in that order.
    return QStringLiteral("Bu %1 şu anda başka bir Folioharbour kopyasında değiştiriliyor: "
                          "%2 bilgisayarında, %3 kullanıcısı, %4 tarihinden beri.\r\n"
                          "Eğer böyle bir durum olmadığından eminseniz, 'Yoksay' tuşuna basarak "
                          "yazma korumasını kaldırabilirsiniz")
        .arg(what, holder.host, holder.user, since);
}

} // namespace

QString categoryHeldBy(const LockOwner &holder)
{
    return heldBy(QStringLiteral("kategori"), holder);
}

QString columnHeldBy(const LockOwner &holder)
{
    return heldBy(QStringLiteral("sütun"), holder);
}

QString columnAlreadyWriteProtected()
{
    return consistencyWarningText(QStringLiteral("lockColumn"),
                                  QStringLiteral("already write protected!"));
}

QString columnUnlockNoLock()
{
    return QStringLiteral("Error while unlocking Column: No lock found!");
}

QString unchangedColumnUnlockNoLock()
{
    return QStringLiteral("Error while unlocking unchanged Column: No lock found!");
}

QString firstCategoryName()
{
    return QStringLiteral("Giriş");
}

} // namespace fh::persistenceTexts
