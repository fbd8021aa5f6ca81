#include "persistence/CategoryModel.h"

#include "rtf/RtfPlainText.h"

namespace fh {

bool CategoryPage::isFreeform() const
{
    // Keywords are compared exactly: "freeform" is no design at all.
    return design == QLatin1String(kFreeformDesign);
}

namespace {

// Trims what the file's own tools trim: every character up to the space,
// control characters included, and nothing beyond it.
QStringView trimmedText(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

bool isBlankText(QStringView text)
{
    return trimmedText(text).isEmpty();
}

void CategoryField::setRtf(const QByteArray &richText)
{
    rtf = richText;
    empty = isFieldEmpty(richText);
}

bool isFieldEmpty(const QByteArray &rtf)
{
    // A picture is content even where the field holds no text at all.
    return !rtfHasVisibleContent(rtf);
}

bool isFieldEmpty(const CategoryField &field)
{
    return field.empty;
}

bool isFieldAndDescriptionEmpty(const CategoryField &field)
{
    return isFieldEmpty(field) && (!field.descriptionVisible || isBlankText(field.descriptionText));
}

bool isPageEmpty(const CategoryPage &page)
{
    if (page.titleVisible && !isBlankText(page.titleText))
        return false;
    const QStringView caption = trimmedText(page.caption);
    if (!caption.isEmpty() && caption != u"-")
        return false;
    for (const CategoryField &field : page.fields) {
        if (!isFieldAndDescriptionEmpty(field))
            return false;
    }
    return true;
}

bool isCategoryEmpty(const CategoryModel &category)
{
    if (!isBlankText(category.name))
        return false;
    for (const CategoryPage &page : category.pages) {
        if (!isPageEmpty(page))
            return false;
    }
    return true;
}

} // namespace fh
