#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace fh {

// What a line of a category text is, judged by the whole line without ASCII
// letter case. Rich text lines and value lines are Other.
enum class CategoryLineKind : std::uint8_t {
    Other,
    RootClose,
    EmptyMarker,
    ContentClose,
    PageMarker,
    PageConfigurationOpen,
    PageConfigurationClose,
    PageClose,
    FieldMarker,
    FieldConfigurationOpen,
    FieldConfigurationClose,
    PositionOpen,
    PositionClose,
    ContentStart,
    ContentEnd,
    FieldClose,
};

// The lines of a category text, each classified once, so that reading can
// check every block boundary in constant time.
class CategoryLineIndex
{
public:
    using Kind = CategoryLineKind;

    // The text after the root line, as the tagged-file loader gives it.
    explicit CategoryLineIndex(const QStringList &lines);
    // The same text as views of its Windows-1254 bytes, which must outlive
    // the index; a line is decoded only when it is asked for.
    explicit CategoryLineIndex(const QList<QByteArrayView> &lines);

    int size() const;
    // Empty outside the text.
    QString line(int index) const;
    // The lines first to last, each with CR LF, in the file's code page.
    QByteArray richText(int first, int last) const;
    // Other outside the text.
    Kind kind(int index) const;
    // The number of a `Page id` or `Field id` line, written the way the writer
    // writes numbers; -1 for any other line.
    int number(int index) const;
    // How many lines of the text are of this kind.
    int count(Kind kind) const { return m_counts[size_t(kind)]; }

    bool hasEmptyMarker() const { return count(Kind::EmptyMarker) > 0; }
    // First `</FolioharbourCategory>` line, or -1.
    int rootCloseIndex() const { return m_rootClose; }
    // First `        <Page id = "n" >` line, or -1.
    int pageMarkerIndex(int pageId) const;

    static constexpr int kMaxPageId = 51;

private:
    template <typename Lines> void classifyAll(const Lines &lines);
    template <typename View> void classify(int index, View text);
    bool endsInCrLf(int index) const;

    QStringList m_lines;
    QList<QByteArrayView> m_byteLines;
    bool m_fromBytes = false;
    std::vector<Kind> m_kinds;
    std::vector<std::int16_t> m_numbers;
    std::array<int, size_t(Kind::FieldClose) + 1> m_counts{};
    int m_rootClose = -1;
    std::array<int, kMaxPageId + 1> m_pageMarkers;
};

} // namespace fh
