#include "persistence/transfer/ClipboardFormat.h"

#include "persistence/CategoryFormatLines.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/CodePage.h"
#include "storage/TaggedLine.h"

namespace fh {

namespace {

using L = QLatin1String;

constexpr L kCategoryComment{"<!-- Folioharbour Category in Clipboard! -->"};
constexpr L kCategoryTag{"<FolioharbourCategoryCopyToClipboard>"};
constexpr L kCategoryNameHead{"    <categoryName>  = \""};
constexpr L kCategoryNameTail{"\" </categoryName>"};
constexpr L kCategoryColorHead{"    <CategoryColor> = \""};
constexpr L kCategoryColorTail{"\" </CategoryColor>"};
constexpr L kCategoryClose{"</FolioharbourCategoryCopyToClipboard>"};
constexpr L kPageComment{"<!-- Folioharbour Page in Clipboard! -->"};
constexpr L kPageTag{"<FolioharbourPageCopyToClipboard>"};
constexpr L kPageNameHead{"    <pageName>  = \""};
constexpr L kPageNameTail{"\" </pageName>"};
// The page header closes with the category's tag name, as other instances write it.
constexpr L kPageClose{"</FolioharbourCategoryPageToClipboard>"};
constexpr L kSpacer{" "};
constexpr L kLineEnd{"\r\n"};
constexpr int kCategoryHeaderLines = 6;
constexpr int kPageHeaderLines = 5;

int tagLine(const QStringList &lines, QLatin1String tag)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).compare(tag, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// As in a file, a NUL character ends the text: what follows it would be
// lost on the first save anyway.
QString textBeforeNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

bool holdsTag(const QString &clipboardText, QLatin1String tag)
{
    // A quick look first: most clipboard texts are someone else's.
    if (!clipboardText.contains(tag, Qt::CaseInsensitive))
        return false;
    const QString text = textBeforeNul(clipboardText);
    // Too long to be split on every menu opening; the paste refuses it.
    if (text.size() > kMaxClipboardTextLength)
        return true;
    return tagLine(splitLines(text), tag) >= 0;
}

QString valueLine(QLatin1String head, const QString &value, QLatin1String tail)
{
    QString line = head + value + tail;
    // A line break in a name would end the header line early.
    for (QChar &c : line) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            c = u' ';
    }
    return line;
}

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

} // namespace

bool holdsCategory(const QString &clipboardText)
{
    return holdsTag(clipboardText, kCategoryTag);
}

bool holdsPage(const QString &clipboardText)
{
    return holdsTag(clipboardText, kPageTag);
}

QString categoryClipboardText(const QString &name, CategoryColor color,
                              const QByteArray &fileContent)
{
    QStringList lines{
        kCategoryComment,
        kCategoryTag,
        valueLine(kCategoryNameHead, name, kCategoryNameTail),
        valueLine(kCategoryColorHead, categoryColorKeyword(color), kCategoryColorTail),
        kCategoryClose,
        kSpacer};
    lines += splitFileText(fileContent);
    return joinLines(lines);
}

QString pageClipboardText(const CategoryPage &page, int tabPosition)
{
    QStringList lines{kPageComment, kPageTag, valueLine(kPageNameHead, page.caption, kPageNameTail),
                      kPageClose, kSpacer};
    lines += splitLines(writePage(page, tabPosition));
    return joinLines(lines);
}

ClipboardCategory readClipboardCategory(const QString &clipboardText)
{
    ClipboardCategory result;
    const QString text = textBeforeNul(clipboardText);
    if (text.size() > kMaxClipboardTextLength) {
        result.status = ClipboardReadStatus::TooLong;
        return result;
    }
    const QStringList lines = splitLines(text);
    const int h = tagLine(lines, kCategoryTag);
    if (h < 0)
        return result;
    result.name = readStringValue(lines.value(h + 1), QStringLiteral("xxx"));
    result.color =
        categoryColorFromKeyword(readStringValue(lines.value(h + 2), QStringLiteral("NORMAL")));
    // The file starts after the header, which the tag line is the second of.
    const int first = h - 1 + kCategoryHeaderLines;
    const QByteArray content =
        first <= lines.size() ? encodeFileText(joinLines(lines.mid(first))) : QByteArray();
    const CategoryReadResult read = readCategoryContent(content);
    if (read.status != 0 || read.damaged) {
        result.status = ClipboardReadStatus::Damaged;
        return result;
    }
    result.fileContent = content;
    result.status = ClipboardReadStatus::Read;
    return result;
}

ClipboardPage readClipboardPage(const QString &clipboardText)
{
    ClipboardPage result;
    const QString text = textBeforeNul(clipboardText);
    if (text.size() > kMaxClipboardTextLength) {
        result.status = ClipboardReadStatus::TooLong;
        return result;
    }
    QStringList lines = splitLines(text);
    const int h = tagLine(lines, kPageTag);
    if (h < 0)
        return result;
    result.name = readStringValue(lines.value(h + 1), QStringLiteral("xxx"));
    const int first = h - 1 + kPageHeaderLines;
    lines = lines.mid(qMax(first, 0));
    const int configuration = lines.indexOf(QString(categoryline::kPageConfigurationOpen));
    if (configuration < 1)
        return result;
    // The block read as the only page of a category: it starts at its marker
    // and must end with its closing line, with nothing but blanks after it.
    QStringList block = lines.mid(configuration - 1);
    block[0] = categoryline::kPageMarkerHead + QLatin1String("1") + categoryline::kMarkerTail;
    while (!block.isEmpty() && block.constLast().trimmed().isEmpty())
        block.removeLast();
    const bool closed = block.constLast() == categoryline::kPageClose;
    block << categoryline::kContentClose;
    const CategoryReadResult read = readCategoryLines(block);
    if (!closed || read.status != 0 || read.damaged || read.category.pages.size() != 1) {
        result.status = ClipboardReadStatus::Damaged;
        return result;
    }
    result.page = read.category.pages.constFirst();
    result.page.caption = result.name;
    result.status = ClipboardReadStatus::Read;
    return result;
}

} // namespace fh
