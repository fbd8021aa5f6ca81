#pragma once

#include "persistence/CategoryModel.h"
#include "storage/ColumnRecord.h"

#include <QByteArray>
#include <QString>

namespace fh {

// The clipboard texts of a copied category and a copied page: a short header
// of tagged lines, then the category file's lines or one page block. Lines
// end with CR LF, the last one included.

// Longer clipboard texts are not read: no category of 50 pages comes near.
inline constexpr qsizetype kMaxClipboardTextLength = 64 * 1024 * 1024;

// A line equal to the category's / the page's header tag, letter case aside.
// A text longer than any category counts when it merely holds the tag, so
// that the paste refuses it rather than taking it as text.
bool holdsCategory(const QString &clipboardText);
bool holdsPage(const QString &clipboardText);

// The six header lines and the category file's lines as stored.
QString categoryClipboardText(const QString &name, CategoryColor color,
                              const QByteArray &fileContent);
// The five header lines and the page block of the page at that tab position.
QString pageClipboardText(const CategoryPage &page, int tabPosition);

enum class ClipboardReadStatus {
    Read,
    // No header tag, or (a page) no page block after it.
    NotFound,
    // The text after the header is no sound category file / page block.
    Damaged,
    TooLong,
};

struct ClipboardCategory
{
    ClipboardReadStatus status = ClipboardReadStatus::NotFound;
    QString name;
    CategoryColor color = CATEGORYNORMAL;
    // The new category file, in the file's code page with CR LF line ends.
    QByteArray fileContent;
};

struct ClipboardPage
{
    ClipboardReadStatus status = ClipboardReadStatus::NotFound;
    // The page name of the header ("xxx" when it has none); the block's own
    // name line is not used.
    QString name;
    CategoryPage page;
};

// Reads the whole text before anything is pasted, so that a damaged text is
// refused as a whole: a page or category is pasted complete or not at all.
ClipboardCategory readClipboardCategory(const QString &clipboardText);
ClipboardPage readClipboardPage(const QString &clipboardText);

} // namespace fh
