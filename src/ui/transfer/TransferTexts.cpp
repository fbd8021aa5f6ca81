/*
 * Builds the messages shown to the user for clipboard copy and paste. The reports of a missing
 * category, a missing page and a page not found end with supportEmailAddress(). The damage and
 * length messages say that nothing was pasted, which matches the paste paths that refuse a text
 * before any change.
 */
#include "ui/transfer/TransferTexts.h"

#include "storage/ProductInfo.h"

namespace fh::transferTexts {

QString noCategoryOnClipboard()
{
    return QStringLiteral("Error! The clipboard does not contain a Folioharbour Category! Please "
                          "report us this bug: ") +
           supportEmailAddress();
}

QString noPageOnClipboard()
{
    return QStringLiteral("Error! The clipboard does not contain a Folioharbour Page! Please "
                          "report us this bug: ") +
           supportEmailAddress();
}

QString pageNotFound()
{
    return QStringLiteral("Paste Error: Page not found! Please report us this bug: ") +
           supportEmailAddress();
}

QString damagedPage()
{
    return QStringLiteral("Paste Error: The page on the clipboard is incomplete or damaged. "
                          "Nothing has been pasted.");
}

QString damagedCategory()
{
    return QStringLiteral("Paste Error: The category on the clipboard is incomplete or damaged. "
                          "Nothing has been pasted.");
}

QString tooLong()
{
    return QStringLiteral("Paste Error: The text on the clipboard is too long for a Folioharbour "
                          "page or category. Nothing has been pasted.");
}

QString confirmOverwriteCategory(const QString &categoryName)
{
    // %1 takes the category name, and CR LF breaks the lines of the message.
    return QStringLiteral("Hafızadakı kategoriyi  eklemek istiyormusunuz?\r\nDikkat! Kategori "
                          "\"%1\"\r\nve kategorideki tüm sayfalar silinecektir!")
        .arg(categoryName);
}

QString cannotCreateCategoryFile()
{
    // Built through faultReportWithHead, with the failing operation named in the head.
    return faultReportWithHead(
        QStringLiteral("Error in PasteCategory: Cannot create new category file. "));
}

QString cannotReadCategoryFile(const QString &fileName)
{
    // The file name is appended so the user sees which file could not be read.
    return QStringLiteral("Error! The category file cannot be read: ") + fileName;
}

} // namespace fh::transferTexts
