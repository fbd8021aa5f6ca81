/*
 * Answers whether a category might hold a text, and lists every place it does. The searched text
 * is folded once in SearchText. categoryFileContainsText reads the file,
 * categoryContentContainsText parses it, and categoryContainsText walks the parsed pages. Each
 * stage answers true as soon as it can and returns true whenever the file cannot be judged.
 * findAllHits works separately, refolding the text at each findTextFolded call, so that hit
 * positions refer to the unfolded element text.
 */
#include "persistence/search/CategorySearch.h"

#include "persistence/CategoryFormatReader.h"
#include "persistence/search/FieldTextSearch.h"
#include "persistence/search/TextMatch.h"
#include "rtf/RtfPlainText.h"
#include "storage/DurableFile.h"

#include <QFile>

namespace fh {

// Folding the needle here spares each inLine and inFieldRtf call from doing it again.
SearchText::SearchText(const QString &text) : m_text(text), m_folded(foldTextCase(text)) {}

bool SearchText::inLine(QStringView line) const
{
    return containsFoldedNeedle(line, m_folded);
}

bool SearchText::inFieldText(QStringView plainText) const
{
    return containsFoldedNeedle(plainText, m_folded);
}

// FieldTextSearch stops reading the RTF at the first match instead of converting the whole field
// to plain text.
bool SearchText::inFieldRtf(const QByteArray &rtf) const
{
    return FieldTextSearch(m_folded).inRtf(rtf);
}

bool categoryFileContainsText(const QString &fileName, const QString &categoryName,
                              const SearchText &text, std::stop_token stop)
{
    const std::optional<QByteArray> content = readFileFresh(fileName);
    // A file that cannot be read is kept as a candidate rather than ruled out.
    if (!content)
        return true;
    return categoryContentContainsText(*content, categoryName, text, stop);
}

bool categoryContentContainsText(const QByteArray &fileContent, const QString &categoryName,
                                 const SearchText &text, std::stop_token stop)
{
    // Checked before parsing, so a category whose name matches never has its bytes read.
    if (text.inLine(categoryName))
        return true;
    const CategoryReadResult read = readCategoryBytes(fileContent);
    // Only the empty form is excluded here; any other status or damage below counts as a possible
    // match.
    if (read.emptyForm)
        return false;
    // What the reader could not read for certain may still be shown after a load.
    if (read.status != 0 || read.damaged)
        return true;
    return categoryContainsText(read.category, categoryName, text, stop);
}

bool categoryContainsText(const CategoryModel &category, const QString &categoryName,
                          const SearchText &text, std::stop_token stop)
{
    if (text.inLine(categoryName))
        return true;
    for (const CategoryPage &page : category.pages) {
        // A stop answers true only to end the walk; the caller no longer uses the result.
        if (stop.stop_requested() || text.inLine(page.caption))
            return true;
        if (page.titleVisible && text.inLine(page.titleText))
            return true;
        for (const CategoryField &field : page.fields) {
            if (field.descriptionVisible && text.inLine(field.descriptionText))
                return true;
            if (!field.rtf.isEmpty() && text.inFieldRtf(field.rtf))
                return true;
        }
    }
    return false;
}

namespace {

void addHits(QList<SearchHit> &hits, SearchElement element, int tab, int field, const QString &line,
             const QString &text)
{
    // Searching resumes after the whole match, so the hits found in one line never overlap. For
    // example, "aa" in "aaa" gives one hit at 0. The qMax keeps the start moving forward even for
    // a zero length.
    for (TextMatch match = findTextFolded(line, text); match.found();
         match = findTextFolded(line, text, match.start + qMax(1, match.length)))
        hits.append({element, tab, field, line, match.start, match.length});
}

} // namespace

QList<SearchHit> findAllHits(const CategoryModel &category, const QString &categoryName,
                             const QString &text)
{
    QList<SearchHit> hits;
    if (text.isEmpty())
        return hits;
    // Category name hits carry tab -1 and field 0, matching SearchHit's convention.
    addHits(hits, SearchElement::CategoryName, -1, 0, categoryName, text);
    for (int tab = 0; tab < category.pages.size(); ++tab) {
        const CategoryPage &page = category.pages[tab];
        addHits(hits, SearchElement::PageName, tab, 0, page.caption, text);
        if (page.titleVisible)
            addHits(hits, SearchElement::TitleLine, tab, 0, page.titleText, text);
        for (int f = 0; f < page.fields.size(); ++f) {
            const CategoryField &field = page.fields[f];
            if (field.descriptionVisible)
                addHits(hits, SearchElement::DescriptionLine, tab, f + 1, field.descriptionText,
                        text);
            if (field.rtf.isEmpty())
                continue;
            // The hit's start and length index into this plain text, not into the RTF.
            const QString plain = rtfToPlainText(field.rtf);
            addHits(hits, SearchElement::TextField, tab, f + 1, plain, text);
        }
    }
    return hits;
}

} // namespace fh
