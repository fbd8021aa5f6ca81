#include "persistence/CategoryFormatReader.h"

#include "persistence/CategoryFormatLineIndex.h"
#include "persistence/CategoryFormatLines.h"
#include "storage/CodePage.h"
#include "storage/TaggedFileLoader.h"
#include "storage/TaggedLine.h"

namespace fh {

namespace {

constexpr int kPositionMaximum = 10000;

const QString &designUndefined()
{
    static const QString text = QStringLiteral("DESIGN_UNDEFINED");
    return text;
}

const QString &unnamedPage()
{
    static const QString text = QStringLiteral("-");
    return text;
}

// The rich text lines from first to last, each with CR LF, in the file's code page.
QByteArray joinRichText(const CategoryLineIndex &lines, int first, int last)
{
    if (first > last)
        return QByteArray();
    qsizetype length = 0;
    for (int i = first; i <= last; ++i)
        length += lines.line(i).size() + 2;
    QString text;
    text.reserve(length);
    for (int i = first; i <= last; ++i) {
        text += lines.line(i);
        text += categoryline::kLineEnd;
    }
    return encodeWindows1254(text);
}

// Reads the field whose marker line is marker; false when it cannot be read.
bool readField(CategoryLineIndex &lines, int marker, bool freeform, CategoryField &field)
{
    int d = 0;
    field.descriptionVisible = readBooleanValue(lines.line(marker + 3), true);
    if (field.descriptionVisible) {
        d = 3;
        field.descriptionText = readStringValue(lines.line(marker + 4), QString());
        field.descriptionFontColor = readColorValue(lines.line(marker + 5), kColorBlack);
        field.descriptionBackgroundColor = readColorValue(lines.line(marker + 6), kColorWhite);
    }
    field.backgroundColor = readColorValue(lines.line(marker + d + 5), kColorWhite);

    int isEmptyLine = marker + d + 9;
    if (freeform) {
        const int position = lines.takePositionIndex();
        if (position < 0)
            return false;
        field.rect.left = readIntegerValue(lines.line(position + 1), 0, 0, kPositionMaximum);
        field.rect.top = readIntegerValue(lines.line(position + 2), 0, 0, kPositionMaximum);
        field.rect.width = readIntegerValue(lines.line(position + 3), 0, 0, kPositionMaximum);
        field.rect.height = readIntegerValue(lines.line(position + 4), 0, 0, kPositionMaximum);
        isEmptyLine = position + 6;
    }
    if (!readBooleanValue(lines.line(isEmptyLine), true)) {
        const int contentEnd = lines.takeContentEndIndex();
        if (contentEnd >= 0)
            field.rtf = joinRichText(lines, isEmptyLine + 2, contentEnd - 1);
    }
    field.empty = field.rtf.isEmpty();
    return true;
}

} // namespace

bool readCategoryPage(CategoryLineIndex &lines, int start, int pageEnd, CategoryPage &page)
{
    page.caption = readStringValue(lines.line(start + 2), unnamedPage());
    page.titleVisible = readBooleanValue(lines.line(start + 3), true);
    int t = 0;
    if (page.titleVisible) {
        t = 3;
        page.titleText = readStringValue(lines.line(start + 4), QString());
        page.titleFontColor = readColorValue(lines.line(start + 5), kColorBlack);
        page.titleBackgroundColor = readColorValue(lines.line(start + 6), kColorWhite);
    }
    page.design = readStringValue(lines.line(start + t + 4), designUndefined());
    const bool freeform = page.isFreeform();

    for (int fieldId = 1;; ++fieldId) {
        const int marker = lines.fieldMarkerIndex(fieldId);
        if (marker < 0 || marker >= pageEnd)
            return true;
        if (fieldId > kMaxFieldsPerPage)
            return false;
        lines.useFieldMarker(fieldId);
        CategoryField field;
        const bool read = readField(lines, marker, freeform, field);
        page.fields.append(field);
        if (!read)
            return false;
    }
}

int parseCategory(const QStringList &text, CategoryModel &category)
{
    category.pages.clear();
    CategoryLineIndex lines(text);
    if (lines.hasEmptyMarker())
        return LoadOk;

    // The loader also accepts a closing root line that merely contains the tag;
    // the last page then runs to the end of the text instead of reading no field.
    const int end = lines.rootCloseIndex() >= 0 ? lines.rootCloseIndex() : lines.size();
    int start = lines.pageMarkerIndex(1);
    int result = LoadOk;
    for (int pageId = 1; pageId <= kMaxPagesPerCategory; ++pageId) {
        if (start < 0) {
            result = LoadTagMissing;
            break;
        }
        const int next = lines.pageMarkerIndex(pageId + 1);
        CategoryPage page;
        const bool read = readCategoryPage(lines, start, next < 0 ? end : next, page);
        category.pages.append(page);
        if (!read) {
            result = LoadTagMissing;
            break;
        }
        if (next < 0)
            break;
        start = next;
    }
    return category.pages.isEmpty() ? int(LoadParseError) : result;
}

CategoryReadResult readCategoryContent(const QByteArray &fileContent)
{
    CategoryReadResult result;
    const TaggedFile file = parseTaggedBytes(fileContent, categoryline::kRootName);
    result.status = file.status;
    if (file.status != LoadOk)
        return result;
    result.status = parseCategory(file.lines, result.category);
    result.emptyForm = result.status == LoadOk && result.category.pages.isEmpty();
    return result;
}

} // namespace fh
