/*
 * Returns the fixed Turkish captions of the category menu and its colour items, the hint of a
 * category button and two error messages. Each call builds a new string and none keeps state. The
 * & in a caption marks the menu's mnemonic letter.
 */
#include "ui/column/ColumnTexts.h"

#include "storage/ProductInfo.h"

namespace fh::columnTexts {

QString renameCategory()
{
    return QStringLiteral("Ye&niden Adlandır");
}

QString copyCategory()
{
    return QStringLiteral("Kopyala");
}

QString pasteCategory()
{
    return QStringLiteral("&Yapıştır");
}

QString deleteCategory()
{
    return QStringLiteral("&Sil");
}

QString categoryColor()
{
    return QStringLiteral("&Renk");
}

QString colorItem(CategoryColor color)
{
    switch (color) {
    case CATEGORYNORMAL:
        return QStringLiteral("Normal");
    case CATEGORYRED:
        return QStringLiteral("&Kırmızı");
    case CATEGORYGREEN:
        return QStringLiteral("&Yeşil");
    case CATEGORYBLUE:
        return QStringLiteral("&Mavi");
    case CATEGORYYELLOW:
        return QStringLiteral("&Sarı");
    case CATEGORYORANGE:
        return QStringLiteral("&Turuncu");
    case CATEGORYGRAY:
        return QStringLiteral("&Gri");
    case CATEGORYPURPLE:
        return QStringLiteral("&Mor");
    case CATEGORYAQUA:
        return QStringLiteral("&Camgöbeği");
    }
    // Only a value outside the enum's cases reaches here, and it gets an empty caption.
    return QString();
}

QString openFolderHere()
{
    return QStringLiteral("Burada klasör aç");
}

QString categoryHint(int category, const QString &filePath, const QDateTime &lastWrite,
                     const QLocale &locale)
{
    const QString crlf = QStringLiteral("\r\n");
    // Lines are joined with CRLF: the number, the file path, a blank line and the label. The date
    // in short locale format and the time in long locale format follow on one line.
    return QStringLiteral("Kategori No. ") + QString::number(category) + crlf + filePath + crlf +
           crlf + QStringLiteral("Son Değiştirme: ") + crlf +
           locale.toString(lastWrite.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(lastWrite.time(), QLocale::LongFormat);
}

QString categoryOutOfRange()
{
    // This is the only English text here. It ends with the address from supportEmailAddress and an
    // exclamation mark.
    return QStringLiteral("Unexpected Bug! Category selected is out of Range (1-20). Please report "
                          "this bug to ") +
           supportEmailAddress() + QLatin1Char('!');
}

QString pageLimitReached(int maximumPages)
{
    // %1 takes the maximum page count.
    return QStringLiteral("Yeni bir sayfa eklemek mümkün değil.\r\nAzami sayfa sayısı olan %1 "
                          "sayfaya ulaşıldı.")
        .arg(maximumPages);
}

} // namespace fh::columnTexts
