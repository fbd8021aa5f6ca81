/*
 * Builds a category file's text line by line in one QString, each line closed by kLineEnd, and
 * then turns it into bytes with encodeFileText. writeCategoryContent writes the header and
 * information block, then each page through appendPage, which writes the page configuration and
 * then each visible field through appendField. Most lines come from small appenders that join a
 * fixed head, a value and a fixed tail. An empty category is written as the fixed empty form
 * instead. Tab positions and field ids are counted from 1 in the order of writing.
 */
#include "persistence/CategoryFormatWriter.h"

#include "persistence/CategoryFormatLines.h"
#include "storage/CodePage.h"
#include "storage/ProductInfo.h"

namespace fh {

namespace {

using namespace categoryline;

void appendLine(QString &text, QLatin1String line)
{
    text += line;
    text += kLineEnd;
}

// Values come from one-line edits. A line break would split the line and a NUL
// would end the whole text on reading, so such characters are written as spaces.
void appendValueLine(QString &text, QLatin1String head, const QString &value, QLatin1String tail)
{
    text += head;
    // start marks where the value begins, so only the value's characters are scanned and the fixed
    // head and tail are never altered; a value "a\nb" is written as "a b".
    const qsizetype start = text.size();
    text += value;
    QChar *data = text.data();
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = data[i].unicode();
        if (c == u'\r' || c == u'\n' || c == u'\0')
            data[i] = QLatin1Char(' ');
    }
    text += tail;
    text += kLineEnd;
}

void appendNumberLine(QString &text, QLatin1String head, int number, QLatin1String tail)
{
    text += head;
    text += QString::number(number);
    text += tail;
    text += kLineEnd;
}

void appendColorLine(QString &text, QLatin1String head, ColorValue color, QLatin1String tail)
{
    text += head;
    text += colorToString(color);
    text += tail;
    text += kLineEnd;
}

// The RTF goes in as its lines stand; it must end with a line break so that
// the closing line starts a line of its own. A NUL (the export's terminator)
// ends it.
void appendRichText(QString &text, const QByteArray &rtf)
{
    // Everything from the first NUL on is dropped: the bytes "ab\0cd" give "ab".
    const qsizetype nul = rtf.indexOf('\0');
    const QByteArray bytes = nul < 0 ? rtf : rtf.left(nul);
    text += decodeWindows1254(bytes);
    // Empty rich text adds no line end, so the closing content line directly follows the opening
    // one. Text that already ends in CR or LF gets no extra line end.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        text += kLineEnd;
}

// The caller chooses fieldId; freeform decides whether the position block is written.
void appendField(QString &text, const CategoryField &field, int fieldId, bool freeform)
{
    appendNumberLine(text, kFieldMarkerHead, fieldId, kMarkerTail);
    appendLine(text, kFieldConfigurationOpen);
    appendLine(text, kFieldType);
    if (field.descriptionVisible) {
        appendLine(text, kDescriptionVisibleTrue);
        appendValueLine(text, kDescriptionTextHead, field.descriptionText, kDescriptionTextTail);
        appendColorLine(text, kDescriptionFontColorHead, field.descriptionFontColor,
                        kDescriptionFontColorTail);
        appendColorLine(text, kDescriptionBackgroundHead, field.descriptionBackgroundColor,
                        kDescriptionBackgroundTail);
    } else {
        appendLine(text, kDescriptionVisibleFalse);
    }
    appendLine(text, kFieldFontColor);
    appendColorLine(text, kFieldBackgroundHead, field.backgroundColor, kFieldBackgroundTail);
    appendLine(text, kFieldImportance);
    appendLine(text, kFieldWordWrap);
    appendLine(text, kFieldConfigurationClose);
    if (freeform) {
        appendLine(text, kPositionOpen);
        appendNumberLine(text, kLeftHead, field.rect.left, kLeftTail);
        appendNumberLine(text, kTopHead, field.rect.top, kTopTail);
        appendNumberLine(text, kWidthHead, field.rect.width, kWidthTail);
        appendNumberLine(text, kHeightHead, field.rect.height, kHeightTail);
        appendLine(text, kPositionClose);
    }
    // An empty field gets only the is-empty line and no content block, so its rtf is not written.
    if (isFieldEmpty(field)) {
        appendLine(text, kFieldIsEmptyTrue);
    } else {
        appendLine(text, kFieldIsEmptyFalse);
        appendLine(text, kContentStart);
        appendRichText(text, field.rtf);
        appendLine(text, kContentEnd);
    }
    appendLine(text, kFieldClose);
}

// This is only a capacity hint for reserve, and the text may grow past it. For one page with two
// fields of 100 rtf bytes each, it gives 2048 + 1024 + 2 × (1536 + 100) = 6344.
qsizetype estimatedSize(const CategoryModel &category)
{
    qsizetype size = 2048;
    for (const CategoryPage &page : category.pages) {
        size += 1024;
        for (const CategoryField &field : page.fields)
            size += 1536 + field.rtf.size();
    }
    return size;
}

} // namespace

void appendPage(QString &text, const CategoryPage &page, int tabPosition)
{
    appendNumberLine(text, kPageMarkerHead, tabPosition, kMarkerTail);
    appendLine(text, kPageConfigurationOpen);
    appendValueLine(text, kPageNameHead, page.caption, kPageNameTail);
    if (page.titleVisible) {
        appendLine(text, kTitleVisibleTrue);
        appendValueLine(text, kTitleTextHead, page.titleText, kTitleTextTail);
        appendColorLine(text, kTitleFontColorHead, page.titleFontColor, kTitleFontColorTail);
        appendColorLine(text, kTitleBackgroundHead, page.titleBackgroundColor,
                        kTitleBackgroundTail);
    } else {
        appendLine(text, kTitleVisibleFalse);
    }
    appendValueLine(text, kDesignHead, page.design, kDesignTail);
    appendLine(text, kFloating);
    appendLine(text, kPageConfigurationClose);

    const bool positions = page.storesPositions();
    // Ids count only visible fields: visible, hidden, visible gives ids 1 and 2, with no gap.
    // Hidden fields are not written and so are lost from the file.
    int fieldId = 0;
    for (const CategoryField &field : page.fields) {
        if (field.visible)
            appendField(text, field, ++fieldId, positions);
    }
    appendLine(text, kPageClose);
}

QString writePage(const CategoryPage &page, int tabPosition)
{
    QString text;
    appendPage(text, page, tabPosition);
    return text;
}

QByteArray writeCategoryContent(const CategoryModel &category)
{
    // The empty form carries no name or information block.
    if (isCategoryEmpty(category))
        return emptyCategoryFileContent();

    QString text;
    text.reserve(estimatedSize(category));
    appendLine(text, kXmlHeader);
    appendLine(text, kComment);
    appendLine(text, kRootOpen);
    appendLine(text, kIsEmptyFalse);
    // A bare line end puts an empty line between the root lines and the configuration block; the
    // same is done before the content block and before the root's closing line.
    text += kLineEnd;
    appendLine(text, kConfigurationOpen);
    appendLine(text, kInformationOpen);
    appendValueLine(text, kNameHead, category.name, kNameTail);
    appendValueLine(text, kVersionHead, QLatin1String(kVersionText), kVersionTail);
    appendLine(text, kImportance);
    appendLine(text, kPasswordProtection);
    appendLine(text, kInformationClose);
    appendLine(text, kConfigurationClose);
    text += kLineEnd;
    appendLine(text, kContentOpen);
    // Pages are numbered by their order in category.pages, starting at 1, whatever tab positions
    // they came from.
    int tabPosition = 0;
    for (const CategoryPage &page : category.pages) {
        appendPage(text, page, ++tabPosition);
        // The page block ends with a lone CR: the next line overwrites its LF.
        text.chop(1);
    }
    appendLine(text, kContentClose);
    text += kLineEnd;
    appendLine(text, kRootClose);
    return encodeFileText(text);
}

QByteArray emptyCategoryFileContent()
{
    QString text;
    for (const QLatin1String line : {kXmlHeader, kComment, kRootOpen, kIsEmptyTrue, kRootClose})
        appendLine(text, line);
    return encodeFileText(text);
}

QByteArray newCategoryFileContent()
{
    // The empty form is followed by six lines that each hold one space and end in CR LF.
    return emptyCategoryFileContent() + QByteArray(" \r\n").repeated(6);
}

} // namespace fh
