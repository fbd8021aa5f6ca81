/*
 * Holds the Turkish texts the freeform editor shows to the user and the English heads of its fault
 * reports as constant UTF-8 byte strings, which callers turn into QString as they use them.
 */
#pragma once

#include <QString>

namespace fh::freeformtexts {

// The texts the freeform editor shows to the user, in one place.

inline constexpr char kLabel[] = "Serbest şekillendirme modunu açtınız. Metin alanlarının yerini "
                                 "ve boyutunu farenizle değiştirebilirsiniz.";
// The bracketed key in each hint names the keyboard key that does the same as the button.
inline constexpr char kInsertHint[] = "Bir sonraki boş konuma bir metin alanı yerleştir [INSERT]";
inline constexpr char kSplitHint[] = "Etkin alanı iki farklı metin alanına böl [END]";
inline constexpr char kDeleteHint[] = "Seçili metin alanını sil [DEL]";
inline constexpr char kDescriptionHint[] =
    "Etkin metin alanı için açıklama satırını aç/kapa [HOME]";
inline constexpr char kOkay[] = "Tamam";
inline constexpr char kCancel[] = "İptal";

// The carriage return and line feed split the message into two lines.
inline constexpr char kNoRoom[] = "Yeni bir metin alanı eklemek için yeterli yer yok.\r\nLütfen "
                                  "boş yer açın ve bu tuşa tekrar basın.";
inline constexpr char kTooSmallToSplit[] =
    "Bu metin alanı bölünmek için çok küçük.\r\nLütfen daha büyük bir metin alanı seçin ya da "
    "etkin metin alanını büyütün.";
// Asked as a question before a field that still holds text is deleted.
inline constexpr char kDeleteNotEmpty[] =
    "Metin alanı boş değil. Silmek istediğinizden emin misiniz?";

// Heads of the fault reports (the common ending is added by faultReportWithHead).
inline constexpr char kMissingTextFieldHead[] = "Missing Textfield in getTextFieldByShapes: ";
inline constexpr char kMaximizedHead[] =
    "Error! Freeform Mode is active while field is maximized! ";
// Unlike the heads above, this and the two reports below are whole messages.
inline constexpr char kInsertFault[] = "Exception in imgFreeformInsertFieldClick!";
inline constexpr char kElementMissing[] = "Fatal Error: Folioharbour element is missing!";
inline constexpr char kCoordinatesWrong[] = "Error: Folioharbour element coordinates seam to be "
                                            "wrong! To prevent data loss, please restart "
                                            "Folioharbour!";

} // namespace fh::freeformtexts
