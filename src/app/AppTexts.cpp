/*
 * Returns each user-visible text of the application shell in Turkish as a new QString on every
 * call. Most are fixed; a few insert their arguments with QString::arg or join a product constant.
 * Multi-line texts break with \r\n.
 */
#include "app/AppTexts.h"

#include "storage/ProductInfo.h"

namespace fh::texts {

// For example, a changed category without single-instance mode gives "*" followed by
// kApplicationTitle; with single-instance mode the key replaces the title and the star still comes
// first.
QString windowTitle(bool categoryChanged, bool startOneInstance)
{
    // Only an instance that wants to be found carries the search key.
    return QString(categoryChanged ? QStringLiteral("*") : QString()) +
           QString::fromLatin1(startOneInstance ? kSingleInstanceKey : kApplicationTitle);
}

QString welcomeTitle()
{
    return QStringLiteral("Folioharbour Lite sürümüne hoşgeldiniz");
}

QString welcomePageOneText()
{
    return QStringLiteral("Folioharbour Lite sizin yeni basit ve hızlı not yöneticiniz ve proje "
                          "düzenleyiciniz.\r\n\r\nÜrünümüzü test ettiğiniz için teşekkür ederiz.");
}

QString versionLabel(const QString &versionText)
{
    return QStringLiteral("Sürüm: ") + versionText;
}

QString selectSourceCaption()
{
    return QStringLiteral("Lütfen Folioharbour nereye kaydedeceğinizi seçin:");
}

QString selectSourceDefault()
{
    return QStringLiteral("Kullanıcı profilde ve \"Belgelerim\". Laptop ve pc için önerilir.");
}

QString selectSourcePortable()
{
    return QStringLiteral(
        "Kurulum dizininde. Mobil depolama ortamı için önerilir, ör. USB çubukları.");
}

QString databaseCaption()
{
    return QStringLiteral("Veritabanı");
}

QString databaseHint()
{
    return QStringLiteral("Burda Notlu Kategoriler kaydedilecek");
}

QString settingsCaption()
{
    return QStringLiteral("Ayarlar");
}

QString settingsHint()
{
    return QStringLiteral("Burada Ayarlar kaydedilecek");
}

QString installCaption()
{
    return QStringLiteral("Kurulum dizini");
}

QString installHint()
{
    return QStringLiteral("Folioharbour bu klasörde yüklü");
}

QString changeDatabaseButton()
{
    return QStringLiteral("Değiştir");
}

QString changeDatabaseHint()
{
    return QStringLiteral("Kategori ve notlarin Veritabanın bulunduğu klasörü değiştir");
}

QString showDetailsButton()
{
    return QStringLiteral("Detayları göster");
}

QString folderPickerTitle()
{
    return QStringLiteral("Lütfen Folioharbour Veritabanı klasörü seçiniz");
}

QString folderPickerFileLabel()
{
    return QStringLiteral("Klasör:");
}

QString folderPickerAccept()
{
    return QStringLiteral("Klasör Seç");
}

QString directoryErrorPrefix()
{
    return QStringLiteral("Hata: ");
}

QString aboutTitle()
{
    return QStringLiteral("Folioharbour Hakkında");
}

QString aboutInfoLine1()
{
    return QStringLiteral("Notlarınız, kategorileriniz ve sayfalarınız için");
}

QString aboutInfoLine2()
{
    return QStringLiteral("Linux sürümü, Qt 6 ile");
}

QString aboutLinkHint()
{
    return QStringLiteral("Son güncellemelere ve yeni arayüzlere ulaşabileceğiniz\r\nFolioharbour "
                          "Anasayfası'na gitmek için burayı tıklayın");
}

QString menuStayOnTop()
{
    // The & marks the next letter as the menu item's keyboard mnemonic, as in the other menu
    // texts.
    return QStringLiteral("Her Zaman &Üstte");
}

QString menuAbout()
{
    return QStringLiteral("&Hakkında");
}

QString menuMinimize()
{
    return QStringLiteral("&Küçült");
}

QString menuExit()
{
    return QStringLiteral("&Çıkış");
}

QString menuOnlineHelp()
{
    return QStringLiteral("&Yardım");
}

QString menuConfiguration()
{
    return QStringLiteral("&Yapılandırma");
}

QString menuConfigurationFont()
{
    return QStringLiteral("Yazı &Tipi");
}

QString menuConfigurationHotkey()
{
    return QStringLiteral("&Kısayol Tuşu");
}

// Codes 0, 1 and 14 to 16 have names of their own; any other code n is shown as F(n-1), so 2 gives
// F1 and 13 gives F12.
QString menuHotkeyItem(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Kısayol Yok");
    case 1:
        return QStringLiteral("Esc");
    case 14:
        return QStringLiteral("Print");
    case 15:
        return QStringLiteral("Scroll");
    case 16:
        return QStringLiteral("Pause");
    default:
        return QStringLiteral("F%1").arg(code - 1);
    }
}

QString menuHotkeyNotAvailable()
{
    return QStringLiteral("Bu masaüstünde kısayol tuşu kullanılamıyor");
}

QString menuConfigurationEscKey()
{
    return QStringLiteral("&ESC Tuşu");
}

// The space before the apostrophe is part of the text and is shown as it stands.
QString menuEscExits()
{
    return QStringLiteral("Folioharbour 'dan &Çıkış Yapar");
}

QString menuEscMinimizes()
{
    return QStringLiteral("Folioharbour 'ı &Simge Durumuna Küçültür");
}

QString menuWordWrap()
{
    return QStringLiteral("Sözcük &Kaydırma");
}

QString menuAllowOnlyOneInstance()
{
    return QStringLiteral("Aynı Anda İki Kez Çalıştırmaya İzin Verme");
}

QString menuOpenConfigFolder()
{
    return QStringLiteral("Yapılandırma dosya klasörü aç");
}

QString minimizeFieldHint()
{
    // The key in brackets is only displayed here; nothing in this function binds it.
    return QStringLiteral("Varsayılan Görünüme Geri Dön  [CTRL + Space]");
}

QString freeformInsertHint()
{
    return QStringLiteral("Bir sonraki boş konuma bir metin alanı yerleştir [INSERT]");
}

QString freeformSplitHint()
{
    return QStringLiteral("Etkin alanı iki farklı metin alanına böl [END]");
}

QString freeformDeleteHint()
{
    return QStringLiteral("Seçili metin alanını sil [DEL]");
}

QString freeformToggleDescriptionHint()
{
    return QStringLiteral("Etkin metin alanı için açıklama satırını aç/kapa [HOME]");
}

QString freeformLabel()
{
    return QStringLiteral("Serbest şekillendirme modunu açtınız. Metin alanlarının yerini ve "
                          "boyutunu farenizle değiştirebilirsiniz.");
}

QString logoHint()
{
    return QStringLiteral("Folioharbour Lite - notlarınız için basit ve hızlı bir liman\r\n"
                          "Daha fazla bilgi için sol tıklayın ya da \"Her Zaman Üstte\"\r\n "
                          "kapamak/açmak için sağ tıklayın[ALT + T]");
}

QString dragCornerHint()
{
    return QStringLiteral("Pencereyi taşımak için farenin sol tuşunu basılı tutun.\r\nMenüyü açmak "
                          "için sağ tıklayın.");
}

// Both values are filled in by one arg call, so a % sign inside the new name is not read as
// another marker.
QString oldExecutableRenamed(const QString &newName, const QString &directory)
{
    return QStringLiteral("Önceki sürüme ait çalıştırılabilir bir dosya bulundu ve yeniden "
                          "adlandırıldı. Eski dosya şu şekilde yeniden adlandırıldı:\r\n%1\r\nbu "
                          "klasörde:\r\n%2\r\n\r\nDosyayı silebilirsiniz.")
        .arg(newName, directory);
}

// The support address from the product information is joined after the fixed text, followed by the
// thanks.
QString emergencyExitMessage()
{
    return QStringLiteral("Bir Dosya Hatası oluştu! Folioharbour veri kaybını önlemek için "
                          "çıkacaktır.\r\nLütfen bu hatayı Folioharbour ekibine şu adresten "
                          "bildirin:\r\n") +
           supportEmailAddress() + QStringLiteral("    Teşekkürler!");
}

// A blank or whitespace-only name adds nothing; any other name is added untrimmed in parentheses.
// For category 3 named "İş" the text begins "Kategori 3 (İş)". The first arg fills %1 and the
// second fills the remaining %2.
QString unsavedAtExitQuestion(int category, const QString &name)
{
    const QString named = name.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name);
    return QStringLiteral("Kategori %1%2 kaydedilemedi; değişiklikleri henüz hiçbir dosyada "
                          "değil.\r\nOlası nedenler: Hedef klasör dolu veya yazma korumalı "
                          "olabilir, ağ bağlantısı kopmuş ya da USB bellek çıkarılmış "
                          "olabilir.\r\n\r\nTekrar denemek, notları bir kurtarma dosyasına "
                          "yazıp çıkmak ya da programa dönmek ister misiniz?")
        .arg(category)
        .arg(named);
}

// Index 0 retries, 1 writes the rescue file and ends, and 2 goes back to the program, matching the
// order the question names.
QStringList unsavedAtExitChoices()
{
    return {QStringLiteral("Tekrar dene"), QStringLiteral("Kurtarma dosyasına yaz ve çık"),
            QStringLiteral("Programa dön")};
}

// The path gets its own line, with an empty line after it.
QString rescueFileWritten(const QString &path)
{
    return QStringLiteral("Kaydedilemeyen notlar şu kurtarma dosyasına yazıldı:\r\n%1\r\n\r\n"
                          "Program bir sonraki açılışında bu notları geri yüklemeyi önerecek.")
        .arg(path);
}

QString rescueFileNotWritten()
{
    return QStringLiteral("Notlar bir kurtarma dosyasına da yazılamadı. Notlar kaybolmasın diye "
                          "program açık kalıyor.");
}

// The four texts from here on fill the first page created at a first start: its tab caption,
// title, description and the text of its field.
QString welcomePageCaption()
{
    return QStringLiteral("Sayfa 1");
}

QString welcomePageTitle()
{
    return QStringLiteral("Folioharbour Lite sürümüne hoşgeldiniz");
}

QString welcomeDescription()
{
    return QStringLiteral("Hoşgeldiniz");
}

QString welcomeFieldText()
{
    return QStringLiteral(
        "Folioharbour Lite 'ı kullandığınız için teşekkür ederiz.\r\nNot alanlarına notlarınızı "
        "yazabilirsiniz.\r\nNotlarınızı düzenlemek için kategorileri (Sağ taraf) ve sayfaları "
        "(Alttaki sekme tuşları) kullanabilirsiniz .\r\n\r\nFolioharbour Lite notlarınızı otomatik "
        "kaydeder.\r\n\r\nNot alanlarının boyutunu değiştirmek için, F5 tuşuna basmanız "
        "yeterlidir.\r\n\r\nİyi eğlenceler!");
}

} // namespace fh::texts
