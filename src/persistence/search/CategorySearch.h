#pragma once

#include "persistence/CategoryModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <stop_token>

namespace fh {

// The element of a category a search hit lies in.
enum class SearchElement { CategoryName, PageName, TitleLine, DescriptionLine, TextField };

struct SearchHit
{
    SearchElement element = SearchElement::CategoryName;
    // Tab position 0..49 of the page; -1 for the category name.
    int tab = -1;
    // Field number 1..64 of a description line or text field, else 0.
    int field = 0;
    // The element's text (plain text for a text field) and the match in it.
    QString text;
    int start = 0;
    int length = 0;
};

// The text searched for, folded once (see TextMatch.h for the rule).
class SearchText
{
public:
    explicit SearchText(const QString &text);

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    // Title and description lines, page and category names.
    bool inLine(QStringView line) const;
    // The plain text of a text field.
    bool inFieldText(QStringView plainText) const;
    // inFieldText on the plain text of a field's RTF, read only as far as needed.
    bool inFieldRtf(const QByteArray &rtf) const;

private:
    QString m_text;
    QString m_folded;
};

// categoryFileContainsText: whether the category file might hold the text, as
// far as its name, page names, visible title and description lines and the
// plain text of its fields tell, without building any document. A file that
// is missing, unreadable or damaged might hold anything: true. Only a file in
// the empty form, or one read whole without a match, gives false. A stop
// request ends the walk early with true: the answer is not wanted any more.
bool categoryFileContainsText(const QString &fileName, const QString &categoryName,
                              const SearchText &text, std::stop_token stop = {});
bool categoryContentContainsText(const QByteArray &fileContent, const QString &categoryName,
                                 const SearchText &text, std::stop_token stop = {});
// The same walk over a category read already.
bool categoryContainsText(const CategoryModel &category, const QString &categoryName,
                          const SearchText &text, std::stop_token stop = {});

// Every match in a category, in the order the window's search meets them:
// the category name, then per page in tab order its name, its visible title
// line, and for each field its visible description line and its text field;
// several matches in one element each count.
QList<SearchHit> findAllHits(const CategoryModel &category, const QString &categoryName,
                             const QString &text);

} // namespace fh
