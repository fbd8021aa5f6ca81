/*
 * Returns the fixed Turkish texts of the design chooser: its caption, the two button captions, and
 * the two questions asked before a design change would drop text. The lines of a question are
 * split by CRLF.
 */
#include "ui/designchooser/DesignChooserTexts.h"

namespace fh::designChooserTexts {

QString caption()
{
    return QStringLiteral("Lütfen sayfa için yeni bir düzen seçin");
}

QString ok()
{
    return QStringLiteral("Tamam");
}

QString cancel()
{
    return QStringLiteral("Iptal");
}

QString fewerFieldsQuestion()
{
    return QStringLiteral("Seçilen sayfa düzeni şu anki düzenden daha az metin alanına sahip.\r\n"
                          "Uygulamak istediğinizden emin misiniz? Bazı alanlar silinecektir!");
}

QString headingLostQuestion()
{
    return QStringLiteral("Seçilen sayfa düzeninde ilk metin alanının açıklama satırı yok ve "
                          "başlık satırı dolu.\r\n"
                          "Uygulamak istediğinizden emin misiniz? Açıklama satırının metni "
                          "silinecektir!");
}

} // namespace fh::designChooserTexts
