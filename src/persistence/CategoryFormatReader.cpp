#include "persistence/CategoryFormatReader.h"

#include "persistence/CategoryFormatLineIndex.h"
#include "persistence/CategoryFormatLines.h"
#include "storage/CodePage.h"
#include "storage/TaggedFileLoader.h"
#include "storage/TaggedLine.h"

#include <algorithm>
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
    enum class PageEnd { Closed, ClosedDamaged, FieldDamaged, TooManyFields, Unreadable };

    PageEnd readPage(int start, CategoryPage &page);
    // positions is set once a field of the page carries a position block.
    // With salvage (after damage), a text or field whose closing line is
    // lost is taken as far as it goes.
    bool readField(int marker, bool freeform, CategoryField &field, bool &positions, bool salvage);
    bool nextBlockFollows(int fieldId) const;
    // The configuration line of the next field block of the page; -1 when
    // the page ends first.
    int nextFieldConfiguration(int from) const;
    // Where reading goes on once a page cannot be read further: after its
    // closing line, or at the first line of the next page.
    int pageCloseFrom(int from) const;
    // The first line of the next page from from on: its marker, or the line
    // before its configuration when the marker is damaged; -1 when none.
    int nextPageStart(int from) const;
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
    for (int pageId = 1; pageId <= kMaxPages && start >= 0;) {
        // A page begins where the previous one closed; a marker back inside
        // what has been read cannot begin one.
        if (pageId > 1 && start != m_next)
            result.damaged = true;
        if (start < m_next)
            break;
        CategoryPage page;
        const PageEnd end = readPage(start, page);
        if (end == PageEnd::Unreadable) {
            // A page whose configuration cannot be read is lost; the pages
            // after it are not.
            result.damaged = true;
            m_next = std::max(m_next, start + 1);
            start = nextPageStart(start + 1);
            continue;
        }
        pages.append(page);
        if (end == PageEnd::TooManyFields) {
            result.status = LoadTagMissing;
            break;
        }
        lastPageClosed = end == PageEnd::Closed;
        result.damaged = result.damaged || !lastPageClosed;
        ++pageId;
        start = m_lines.pageMarkerIndex(pageId);
        // A damaged marker: the next page is found by its configuration.
        if (start < 0 || start < m_next)
            start = nextPageStart(m_next);
        if (start >= 0 && (kind(start) != Kind::PageMarker || m_lines.number(start) != pageId))
            result.damaged = true;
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

    bool damaged = false;
    for (int fieldId = 1;;) {
        const int marker = m_next;
        if (kind(marker) == Kind::PageClose) {
            m_next = marker + 1;
            return damaged ? PageEnd::ClosedDamaged : PageEnd::Closed;
        }
        const bool expected =
            kind(marker) == Kind::FieldMarker && m_lines.number(marker) == fieldId;
        if (expected && fieldId > kMaxFields)
            return PageEnd::TooManyFields;
        CategoryField field;
        const bool read = expected && readField(marker, freeform, field, positions, false) &&
                          nextBlockFollows(fieldId);
        if (!read) {
            // Damage: on to the next field block of the page that can be
            // read, behind a marker line that may itself be damaged.
            damaged = true;
            const int open = nextFieldConfiguration(marker + 1);
            if (open < 0) {
                m_next = pageCloseFrom(marker);
                return PageEnd::FieldDamaged;
            }
            if (fieldId > kMaxFields)
                return PageEnd::TooManyFields;
            // Every field block keeps its place: one that cannot be read is
            // taken as an empty field, so that the others stay where the
            // design puts them.
            field = CategoryField();
            m_next = open + 1;
            if (readField(open - 1, freeform, field, positions, true)) {
                // Blocks lost whole leave their numbers behind: a marker whose
                // number the next block confirms tells the field's place.
                const int number =
                    kind(open - 1) == Kind::FieldMarker ? m_lines.number(open - 1) : -1;
                if (number > fieldId && number <= kMaxFields && nextBlockFollows(number)) {
                    while (fieldId < number) {
                        page.fields.append(CategoryField());
                        ++fieldId;
                    }
                }
            } else {
                field = CategoryField();
            }
        }
        // Positions under another design: one this program does not know.
        page.withPositions = positions && !freeform;
        page.fields.append(field);
        ++fieldId;
    }
}

bool CategoryTextReader::nextBlockFollows(int fieldId) const
{
    // Lines lost after a field may have taken the next field's text with
    // them into this one: a field counts only when the next block follows,
    // be it behind a marker line damaged in itself.
    const int next = m_next;
    if (kind(next) == Kind::PageClose)
        return true;
    if (kind(next) == Kind::FieldMarker && m_lines.number(next) == fieldId + 1)
        return true;
    return kind(next) == Kind::Other && kind(next + 1) == Kind::FieldConfigurationOpen;
}

int CategoryTextReader::nextFieldConfiguration(int from) const
{
    for (int i = from; i < m_end; ++i) {
        switch (kind(i)) {
        case Kind::FieldConfigurationOpen:
            return i;
        case Kind::PageClose:
        case Kind::PageMarker:
        case Kind::PageConfigurationOpen:
        case Kind::ContentClose:
            return -1;
        default:
            break;
        }
    }
    return -1;
}

int CategoryTextReader::pageCloseFrom(int from) const
{
    for (int i = from; i < m_end; ++i) {
        const Kind k = kind(i);
        if (k == Kind::PageClose)
            return i + 1;
        if (k == Kind::PageMarker || k == Kind::PageConfigurationOpen || k == Kind::ContentClose)
            return i;
    }
    return m_end;
}

int CategoryTextReader::nextPageStart(int from) const
{
    for (int i = from; i < m_end; ++i) {
        if (kind(i) == Kind::PageMarker)
            return i;
        if (kind(i + 1) == Kind::PageConfigurationOpen)
            return i;
        if (kind(i) == Kind::ContentClose)
            return -1;
    }
    return -1;
}

bool CategoryTextReader::readField(int marker, bool freeform, CategoryField &field, bool &positions,
                                   bool salvage)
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
    bool textEndRead = false;
    if (!*isEmpty) {
        if (kind(isEmptyLine + 1) != Kind::ContentStart)
            return false;
        // Rich text lines never look like the format's own lines; meeting one
        // means the field runs into the next block.
        int contentEnd = isEmptyLine + 2;
        while (contentEnd < m_end && kind(contentEnd) == Kind::Other)
            ++contentEnd;
        textEndRead = kind(contentEnd) == Kind::ContentEnd;
        // After damage, a text whose end line is lost is the field's text as
        // far as it goes: up to the next block.
        if (!textEndRead && (!salvage || contentEnd == isEmptyLine + 2))
            return false;
        field.rtf = m_lines.richText(isEmptyLine + 2, contentEnd - 1);
        close = textEndRead ? contentEnd + 1 : contentEnd;
    }
    // After damage, a lost closing line costs nothing.
    if (kind(close) == Kind::FieldClose)
        ++close;
    else if (!salvage)
        return false;
    field.empty = field.rtf.isEmpty();
    ++m_fieldsRead;
    m_positionsRead += hasPosition ? 1 : 0;
    positions = positions || hasPosition;
    m_contentEndsRead += textEndRead ? 1 : 0;
    m_next = close;
    return true;
}

bool CategoryTextReader::allMarkersRead() const
{
    return m_pagesRead == m_lines.count(Kind::PageMarker) &&
           m_fieldsRead == m_lines.count(Kind::FieldMarker) &&
           m_positionsRead == m_lines.count(Kind::PositionOpen) &&
           m_contentEndsRead == m_lines.count(Kind::ContentEnd);
}

// A NUL ends the text only where nothing but NULs follows it (a writer's
// terminator, a file grown by zeros). One inside the text is damage: the
// text around it is read, with '?' in its place. Files with a byte-order
// mark are left alone (UTF-16 is full of zero bytes).
QByteArray withoutInnerNuls(const QByteArray &bytes, bool *nulsInside)
{
    *nulsInside = false;
    const qsizetype first = bytes.indexOf('\0');
    if (first < 0 || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        bytes.startsWith("\xEF\xBB\xBF"))
        return bytes;
    // Past the closing root line nothing is read anyway.
    const qsizetype rootClose = bytes.lastIndexOf(
        QByteArrayView(categoryline::kRootClose.data(), categoryline::kRootClose.size()));
    if (rootClose >= 0 && first > rootClose)
        return bytes;
    qsizetype last = bytes.size();
    while (last > first && bytes.at(last - 1) == '\0')
        --last;
    if (std::find(bytes.begin() + first, bytes.begin() + last, '\0') == bytes.begin() + last)
        return bytes;
    *nulsInside = true;
    QByteArray text = bytes.left(last);
    text.replace('\0', '?');
    return text;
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
    bool nulsInside = false;
    const QByteArray bytes = withoutInnerNuls(fileContent, &nulsInside);
    const TaggedFile file = parseTaggedBytes(bytes, categoryline::kRootName);
    CategoryReadResult result = readRootContent(file.lines, file.status);
    result.damaged = result.damaged || (nulsInside && result.status == LoadOk);
    return result;
}

CategoryReadResult readCategoryBytes(const QByteArray &fileContent)
{
    bool nulsInside = false;
    const QByteArray bytes = withoutInnerNuls(fileContent, &nulsInside);
    TaggedByteFile file;
    if (!parseTaggedByteLines(bytes, categoryline::kRootName, &file))
        return readCategoryContent(fileContent);
    CategoryReadResult result = readRootContent(file.lines, file.status);
    result.damaged = result.damaged || (nulsInside && result.status == LoadOk);
    return result;
}

} // namespace fh
