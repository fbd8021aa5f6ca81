#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace fh {

// The marker lines of a category text, found once.
//
// Markers are whole lines compared without ASCII letter case. A field marker,
// a `<FieldPositon>` line or a `</FieldContent>` line that has been used reads
// as "XXX" from then on, so that the next lookup of the same text finds its
// next occurrence (field ids restart at 1 on every page). Lookups always give
// the first unused occurrence in the whole text, as a search from the top
// would; they cost constant time.
class CategoryLineIndex
{
public:
    // The text after the root line, as the tagged-file loader gives it.
    explicit CategoryLineIndex(const QStringList &lines);

    int size() const { return int(m_lines.size()); }
    // The line as the lookups see it: "XXX" once used, empty outside the text.
    const QString &line(int index) const;

    bool hasEmptyMarker() const { return m_emptyMarker; }
    int rootCloseIndex() const { return m_rootClose; }
    // First `        <Page id = "n" >` line; page markers are never used up.
    int pageMarkerIndex(int pageId) const;
    // First `            <PageConfiguration>` line.
    int pageConfigurationIndex() const { return m_pageConfiguration; }

    // First unused `            <Field id = "n" >` line, or -1.
    int fieldMarkerIndex(int fieldId) const;
    // Marks the line found by fieldMarkerIndex(fieldId) as used.
    void useFieldMarker(int fieldId);
    // First unused `                <FieldPositon>` line, marked as used; -1 when none.
    int takePositionIndex();
    // First unused `                </FieldContent>` line, marked as used; -1 when none.
    int takeContentEndIndex();

    // Field ids above this are never looked up (a page has at most 64 fields).
    static constexpr int kMaxFieldId = 65;
    static constexpr int kMaxPageId = 51;

private:
    struct Occurrences
    {
        std::vector<int> lines;
        size_t next = 0;
        int first() const { return next < lines.size() ? lines[next] : -1; }
    };

    void classify(int index);
    int take(Occurrences &occurrences);

    QStringList m_lines;
    std::vector<bool> m_used;
    bool m_emptyMarker = false;
    int m_rootClose = -1;
    int m_pageConfiguration = -1;
    std::array<int, kMaxPageId + 1> m_pageMarkers;
    std::array<Occurrences, kMaxFieldId + 1> m_fieldMarkers;
    Occurrences m_positions;
    Occurrences m_contentEnds;
};

} // namespace fh
