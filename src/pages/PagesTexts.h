#pragma once

#include <QString>

namespace fh::pagestexts {

// The texts the pages layer shows to the user, in one place.

inline QString pageCaption(int n)
{
    return QStringLiteral("Page%1").arg(n);
}
inline constexpr char kUnnamedCaption[] = "-";

inline QString couldNotCreateTitle(int page)
{
    return QStringLiteral("Fatal Error! Could not create Title for Page %1").arg(page);
}
inline QString couldNotCreateDescription(int page, int number)
{
    return QStringLiteral(
               "Fatal Error! Could not create Description for Page %1, Descriptionnr: %2")
        .arg(page)
        .arg(number);
}
inline QString couldNotCreateField(int page, int number)
{
    return QStringLiteral("Fatal Error! Could not create Field for Page %1, Feldnr: %2")
        .arg(page)
        .arg(number);
}
inline constexpr char kElementNumberNotDigit[] = "FATAL ERROR! getNumberOfFolioharbourElement";
inline constexpr char kInvalidPageNumber[] = "Error! Invalid Page Number!";

// The question before a page with content is deleted; the text begins with a blank.
inline QString confirmDeletePage(const QString &caption)
{
    return QStringLiteral(" '%1' sayfasını silmek istediğinizden emin misiniz?").arg(caption);
}

// Shown beside a one-line edit when a keystroke would make its value unreadable.
inline constexpr char kLineTooLong[] =
    "Bu metin kaydedilemez: en fazla 252 karakter olabilir ve \" < içeremez.";

// Buttons and tab bar.
inline constexpr char kNewTabHint[] = "Yeni Bir Sayfa Ekle [CTRL + E]";
inline constexpr char kDeleteTabHint[] = "Etkin Sayfayı Sil [CTRL + W]";
inline constexpr char kTabSetHint[] =
    "Daha fazla seçenek için sağ tıklayın.\r\nBir sayfayı yeniden adlandırmak için çift tıklayın.";

// The context menu of the tab bar.
inline constexpr char kMenuRenamePage[] = "Ye&niden Adlandır";
inline constexpr char kMenuInsertPage[] = "&Yeni Sayfa Ekle";
inline constexpr char kMenuCopyPage[] = "C&opy Page";
inline constexpr char kMenuPastePage[] = "&Paste Page";
inline constexpr char kMenuDeletePage[] = "&Sayfayı Sil";
inline constexpr char kMenuFreeformDesign[] = "Serbest &Şekillendirme";
inline constexpr char kMenuPageDesign[] = "Sayfa &Düzeni";

} // namespace fh::pagestexts
