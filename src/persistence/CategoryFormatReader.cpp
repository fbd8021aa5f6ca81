#include "persistence/CategoryFormatReader.h"

#include "persistence/CategoryFormatLineIndex.h"
#include "persistence/CategoryFormatLines.h"
#include "storage/CodePage.h"
#include "storage/TaggedFileLoader.h"
#include "storage/TaggedLine.h"

#include <optional>

namespace fh {

namespace {

using Kind = CategoryLineKind;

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

// A boolean value line that says TRUE or FALSE itself rather than by default.
std::optional<bool> explicitBoolean(const QString &line)
{
    const bool value = readBooleanValue(line, true);
    if (value != readBooleanValue(line, false))
        return std::nullopt;
    return value;
}

// Reads the page and field blocks in the order the writer writes them and
// checks every line that bounds a block. Values are taken from the fixed
// offsets the format gives; where a bound is not where it must be, the block
// is not read, so that no line of one field can end up in another.
//
// On a text without damage this gives what the format's marker searches give:
// every marker is then met in order, and each search finds the next one.
class CategoryTextReader
{
public:
    explicit CategoryTextReader(const CategoryLineIndex &lines) : m_lines(lines) {}

    CategoryReadResult read();

private:
    enum class PageEnd { Closed, FieldDamaged, TooManyFields, Unreadable };

    PageEnd readPage(int start, CategoryPage &page);
    // positions is set once a field of the page carries a position block.
    bool readField(int marker, bool freeform, CategoryField &field, bool &positions);
    Kind kind(int index) const { return index < m_end ? m_lines.kind(index) : Kind::Other; }
    // Every line that the format's searches could find has been read.
    bool allMarkersRead() const;

    const CategoryLineIndex &m_lines;
    int m_end = 0;
    // The line after the last block read.
    int m_next = 0;
    int m_pagesRead = 0;
    int m_fieldsRead = 0;
    int m_positionsRead = 0;
    int m_contentEndsRead = 0;
};

CategoryReadResult CategoryTextReader::read()
{
    CategoryReadResult result;
    if (m_lines.hasEmptyMarker()) {
        result.emptyForm = true;
        result.damaged = m_lines.count(Kind::PageMarker) + m_lines.count(Kind::FieldMarker) > 0;
        return result;
    }
    // The loader also accepts a closing root line that merely contains the tag;
    // the text then runs to its end.
    m_end = m_lines.rootCloseIndex() >= 0 ? m_lines.rootCloseIndex() : m_lines.size();

    QList<CategoryPage> &pages = result.category.pages;
    bool lastPageClosed = false;
    int start = m_lines.pageMarkerIndex(1);
    for (int pageId = 1; pageId <= kMaxPagesPerCategory && start >= 0; ++pageId) {
        // A page begins where the previous one closed; a marker back inside
        // what has been read cannot begin one.
        if (pageId > 1 && start != m_next)
            result.damaged = true;
        if (start < m_next)
            break;
        CategoryPage page;
        const PageEnd end = readPage(start, page);
        if (end == PageEnd::Unreadable) {
            result.damaged = true;
            break;
        }
        pages.append(page);
        if (end == PageEnd::TooManyFields) {
            result.status = LoadTagMissing;
            break;
        }
        lastPageClosed = end == PageEnd::Closed;
        result.damaged = result.damaged || !lastPageClosed;
        start = m_lines.pageMarkerIndex(pageId + 1);
    }
    if (pages.isEmpty())
        result.status = LoadParseError;
    if (lastPageClosed && m_lines.kind(m_next) != Kind::ContentClose)
        result.damaged = true;
    result.damaged = result.damaged || !allMarkersRead();
    return result;
}

CategoryTextReader::PageEnd CategoryTextReader::readPage(int start, CategoryPage &page)
{
    if (kind(start + 1) != Kind::PageConfigurationOpen)
        return PageEnd::Unreadable;
    page.caption = readStringValue(m_lines.line(start + 2), unnamedPage());
    page.titleVisible = readBooleanValue(m_lines.line(start + 3), true);
    int t = 0;
    if (page.titleVisible) {
        t = 3;
        page.titleText = readStringValue(m_lines.line(start + 4), QString());
        page.titleFontColor = readColorValue(m_lines.line(start + 5), kColorBlack);
        page.titleBackgroundColor = readColorValue(m_lines.line(start + 6), kColorWhite);
    }
    // The configuration holds the values read above; a fixed line after them
    // (PageFloating) may be missing without harm.
    int close = start + 2;
    while (close < m_end && kind(close) == Kind::Other)
        ++close;
    if (kind(close) != Kind::PageConfigurationClose || close <= start + t + 4)
        return PageEnd::Unreadable;
    page.design = readStringValue(m_lines.line(start + t + 4), designUndefined());
    const bool freeform = page.isFreeform();
    bool positions = false;
    ++m_pagesRead;
    m_next = close + 1;

    for (int fieldId = 1;; ++fieldId) {
        const int marker = m_next;
        if (kind(marker) == Kind::PageClose) {
            m_next = marker + 1;
            return PageEnd::Closed;
        }
        if (kind(marker) != Kind::FieldMarker || m_lines.number(marker) != fieldId)
            return PageEnd::FieldDamaged;
        if (fieldId > kMaxFieldsPerPage)
            return PageEnd::TooManyFields;
        CategoryField field;
        if (!readField(marker, freeform, field, positions))
            return PageEnd::FieldDamaged;
        // Positions under another design: one this program does not know.
        page.withPositions = positions && !freeform;
        // Lines lost after a field may have taken the next field's text with
        // them into this one: a field counts only when the next block follows.
        const int next = m_next;
        if (kind(next) != Kind::PageClose &&
            (kind(next) != Kind::FieldMarker || m_lines.number(next) != fieldId + 1))
            return PageEnd::FieldDamaged;
        page.fields.append(field);
    }
}

bool CategoryTextReader::readField(int marker, bool freeform, CategoryField &field, bool &positions)
{
    if (kind(marker + 1) != Kind::FieldConfigurationOpen)
        return false;
    int d = 0;
    field.descriptionVisible = readBooleanValue(m_lines.line(marker + 3), true);
    if (field.descriptionVisible) {
        d = 3;
        field.descriptionText = readStringValue(m_lines.line(marker + 4), QString());
        field.descriptionFontColor = readColorValue(m_lines.line(marker + 5), kColorBlack);
        field.descriptionBackgroundColor = readColorValue(m_lines.line(marker + 6), kColorWhite);
    }
    if (kind(marker + d + 8) != Kind::FieldConfigurationClose)
        return false;
    field.backgroundColor = readColorValue(m_lines.line(marker + d + 5), kColorWhite);

    int isEmptyLine = marker + d + 9;
    const bool hasPosition = freeform || kind(isEmptyLine) == Kind::PositionOpen;
    if (hasPosition) {
        const int position = isEmptyLine;
        if (kind(position) != Kind::PositionOpen || kind(position + 5) != Kind::PositionClose)
            return false;
        field.rect.left = readIntegerValue(m_lines.line(position + 1), 0, 0, kPositionMaximum);
        field.rect.top = readIntegerValue(m_lines.line(position + 2), 0, 0, kPositionMaximum);
        field.rect.width = readIntegerValue(m_lines.line(position + 3), 0, 0, kPositionMaximum);
        field.rect.height = readIntegerValue(m_lines.line(position + 4), 0, 0, kPositionMaximum);
        isEmptyLine = position + 6;
    }
    // Read by default, a damaged value would leave the text to the next field.
    const std::optional<bool> isEmpty = explicitBoolean(m_lines.line(isEmptyLine));
    if (!isEmpty)
        return false;
    int close = isEmptyLine + 1;
    if (!*isEmpty) {
        if (kind(isEmptyLine + 1) != Kind::ContentStart)
            return false;
        // Rich text lines never look like the format's own lines; meeting one
        // means the field runs into the next block.
        int contentEnd = isEmptyLine + 2;
        while (contentEnd < m_end && kind(contentEnd) == Kind::Other)
            ++contentEnd;
        if (kind(contentEnd) != Kind::ContentEnd)
            return false;
        field.rtf = m_lines.richText(isEmptyLine + 2, contentEnd - 1);
        close = contentEnd + 1;
    }
    if (kind(close) != Kind::FieldClose)
        return false;
    field.empty = field.rtf.isEmpty();
    ++m_fieldsRead;
    m_positionsRead += hasPosition ? 1 : 0;
    positions = positions || hasPosition;
    m_contentEndsRead += *isEmpty ? 0 : 1;
    m_next = close + 1;
    return true;
}

bool CategoryTextReader::allMarkersRead() const
{
    return m_pagesRead == m_lines.count(Kind::PageMarker) &&
           m_fieldsRead == m_lines.count(Kind::FieldMarker) &&
           m_positionsRead == m_lines.count(Kind::PositionOpen) &&
           m_contentEndsRead == m_lines.count(Kind::ContentEnd);
}

// A file's lines inside the root element, after a root lookup that gave status.
template <typename Lines> CategoryReadResult readRootContent(const Lines &lines, int status)
{
    CategoryReadResult result;
    result.status = status;
    if (status != LoadOk)
        return result;
    const CategoryLineIndex index(lines);
    result = CategoryTextReader(index).read();
    result.emptyForm = result.emptyForm && result.status == LoadOk;
    return result;
}

} // namespace

CategoryReadResult readCategoryLines(const QStringList &lines)
{
    const CategoryLineIndex index(lines);
    return CategoryTextReader(index).read();
}

int parseCategory(const QStringList &lines, CategoryModel &category)
{
    CategoryReadResult read = readCategoryLines(lines);
    category.pages = std::move(read.category.pages);
    return read.status;
}

CategoryReadResult readCategoryContent(const QByteArray &fileContent)
{
    const TaggedFile file = parseTaggedBytes(fileContent, categoryline::kRootName);
    return readRootContent(file.lines, file.status);
}

CategoryReadResult readCategoryBytes(const QByteArray &fileContent)
{
    TaggedByteFile file;
    if (!parseTaggedByteLines(fileContent, categoryline::kRootName, &file))
        return readCategoryContent(fileContent);
    return readRootContent(file.lines, file.status);
}

} // namespace fh
