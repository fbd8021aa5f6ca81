/*
 * Maps each object name of the text menu to its caption through one hash built on first use from a
 * fixed table. Names are read as Latin-1 and captions as UTF-8, and richTextMenuCaption looks a
 * name up in that hash.
 */
#include "ui/text/RichTextMenuTexts.h"

#include <QHash>

namespace fh {

namespace {

// Called once per process from the static below; a name listed twice would keep its later caption,
// since insert replaces.
QHash<QString, QString> buildCaptions()
{
    struct Entry
    {
        const char *name;
        const char *caption;
    };
    // Each name must match the object name an item is created with, or that item gets an empty
    // caption; the order here does not affect the menu, whose order the builders fix.
    static const Entry entries[] = {
        {"mnuRueckgaengig", "&Geri Al"},
        {"mnuRedo", "&Yinele"},
        {"mnuFormat", "Yazı Tipi &Biçimi"},
        {"mnuBoldEnglish", "&Kalın"},
        {"mnuItalicEnglish", "&İtalik"},
        {"mnuUnderline", "&Altı Çizili"},
        {"mnuStrikeoutEnglish", "&Üstü Çizili"},
        // Always hidden; they carry the captions of their visible twins.
        {"mnuBoldGerman", "&Kalın"},
        {"mnuItalicGerman", "&İtalik"},
        {"mnuStrikeoutGerman", "&Üstü Çizili"},
        {"mnuLeftJustified", "&Sola Hizalı"},
        {"mnuCenter", "&Ortala"},
        {"mnuIndent", "&Girintiyi Artır"},
        {"mnuUnIndent", "Girintiyi Azalt"},
        {"mnuBullets", "Madde İşaretleri"},
        {"mnuFontbigger", "Yazı Tipi Boyutunu Artır"},
        {"mnuFontSmaller", "Yazı Tipi Boyutunu Azalt"},
        {"mnuFontStandard", "Varsayılan Yazı Tipine Dön"},
        {"mnuColor", "Yazı Tipi &Rengi"},
        {"mnuColorRed", "&Kırmızı"},
        {"mnuColorBlue", "&Mavi"},
        {"mnuColorGreen", "&Yeşil"},
        {"mnuColorLime", "&Açık Yeşil"},
        {"mnuColorSilver", "A&çık Gri"},
        {"mnuColorYellow", "&Sarı"},
        {"mnuColorBlack", "&Siyah"},
        {"mnuColorPink", "&Pembe"},
        {"mnuColorMaroon", "&Bordo"},
        {"mnuColorNavy", "&Lacivert"},
        {"mnuColorAqua", "&Camgöbeği"},
        {"mnuColorPurple", "&Mor"},
        {"mnuColorGray", "&Gri"},
        {"mnuColorWhite", "&Beyaz"},
        {"mnuBackgroundColor", "&Arkaplan Rengi"},
        {"mnuNormalBackgroundColor", "&Yok (Beyaz)"},
        {"mnuLightRedBackgroundColor", "Açık Kı&rmızı"},
        {"mnuLightGreenBackgroundColor", "Açık Ye&şil"},
        {"mnuLightBlueBackgroundColor", "Açık Ma&vi"},
        {"mnuLightYellowBackgroundColor", "Açık Sar&ı"},
        {"mnuLightOrangeBackgroundColor", "Yavru A&ğzı"},
        {"mnuLightPurpleBackgroundColor", "Açık M&or"},
        {"mnuLightAquaBackgroundColor", "Açık &Camgöbeği"},
        // The same texts as the silver font colour and the category colours.
        {"mnuSilverBackgroundColor", "A&çık Gri"},
        {"mnuRedBackgroundColor", "&Kırmızı"},
        {"mnuGreenBackgroundColor", "&Yeşil"},
        {"mnuBlueBackgroundColor", "&Mavi"},
        {"mnuYellowBackgroundColor", "&Sarı"},
        {"mnuOrangeBackgroundColor", "&Turuncu"},
        {"mnuPurpleBackgroundColor", "&Mor"},
        {"mnuAquaBackgroundColor", "&Camgöbeği"},
        {"mnuCopyFormat", "Biçimlendirmeyi Kop&yala"},
        {"mnuPasteFormat", "Biçimlendirmeyi Ya&pıştır"},
        {"mnuFreeformDesignRichEdit", "Serbest &Şekillendirme"},
        {"mnuPageDesignRichEdit", "Sayfa &Düzeni"},
        {"mnuMaximizeField", "Tam Sayfa Görünümüne Geç"},
        {"mnuMinimizeField", "Tam Sayfa Görünümünü Küçült"},
        {"mnuAusschneiden", "&Kes"},
        {"mnuKopieren", "Kopyala"},
        {"mnuPaste", "&Yapıştır"},
        {"mnuPastePlainText", "&Yapıştır (Sadece Metin)"},
    };
    QHash<QString, QString> captions;
    // Captions hold non-ASCII letters, so their bytes are decoded as UTF-8; the names are plain
    // ASCII.
    for (const Entry &e : entries)
        captions.insert(QString::fromLatin1(e.name), QString::fromUtf8(e.caption));
    return captions;
}

} // namespace

QString richTextMenuCaption(const QString &objectName)
{
    // Function-local static, built once on the first call with initialisation the language makes
    // thread-safe; value() returns an empty QString for a name not in the table.
    static const QHash<QString, QString> captions = buildCaptions();
    return captions.value(objectName);
}

} // namespace fh
