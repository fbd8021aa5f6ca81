/*
 * Classifies every line of a category text once, from decoded strings or from views of
 * Windows-1254 bytes, so callers can ask a line's kind, its page or field number and the count of
 * each kind in constant time. Both constructors go through the same templates, which compare lines
 * with the format's fixed lines, folding ASCII letters only. Byte lines are decoded only in
 * line(). richText() returns a slice of the original bytes when the lines lie back to back with CR
 * LF between them, and otherwise joins them anew.
 */
#include "persistence/CategoryFormatLineIndex.h"

#include "persistence/CategoryFormatLines.h"
#include "storage/CodePage.h"

#include <utility>

namespace fh {

namespace {

using namespace categoryline;

// A unit of a line: a character, or a byte of a Windows-1254 line, where
// ASCII stays itself and every other byte is a character beyond ASCII.
char16_t unitOf(QChar c)
{
    return c.unicode();
}

char16_t unitOf(char c)
{
    return char16_t(uchar(c));
}

char16_t foldAscii(char16_t c)
{
    // Only A to Z fold. Units beyond ASCII must match exactly, so no code page is needed to
    // compare.
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

template <typename View> bool startsWithFolded(View text, QLatin1String prefix)
{
    // Only the first prefix.size() units are compared; the rest of text may be anything.
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (foldAscii(unitOf(text[i])) != foldAscii(char16_t(prefix[i].unicode())))
            return false;
    }
    return true;
}

template <typename View> bool equalsFolded(View text, QLatin1String line)
{
    return text.size() == line.size() && startsWithFolded(text, line);
}

// The number of a marker line head + number + `" >`, written the way the writer
// writes numbers (no sign, no leading zero); -1 for any other line.
template <typename View> int markerNumber(View text, QLatin1String head)
{
    if (!startsWithFolded(text, head))
        return -1;
    const View rest = text.sliced(head.size());
    // Example: `        <Page id = "12" >` leaves rest `12" >`, so digits is 5 - 3 = 2 and the
    // number is 12. "0", "012" and four-digit numbers give -1.
    const qsizetype digits = rest.size() - kMarkerTail.size();
    if (digits < 1 || digits > 3 || !equalsFolded(rest.sliced(digits), kMarkerTail) ||
        unitOf(rest[0]) == u'0')
        return -1;
    int number = 0;
    for (qsizetype i = 0; i < digits; ++i) {
        const char16_t c = unitOf(rest[i]);
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

QStringView viewOf(const QString &line)
{
    return line;
}

QByteArrayView viewOf(QByteArrayView line)
{
    return line;
}

// Lines first to last, each followed by a two-unit line end.
template <typename Text, typename Lines, typename LineEnd>
Text joinWithLineEnds(const Lines &lines, int first, int last, LineEnd lineEnd)
{
    // Each line counts its size plus two for the line end; both callers pass a two-unit CR LF, so
    // the reservation is exact.
    qsizetype length = 0;
    for (int i = first; i <= last; ++i)
        length += lines.at(i).size() + 2;
    Text text;
    text.reserve(length);
    for (int i = first; i <= last; ++i) {
        text.append(lines.at(i));
        text.append(lineEnd);
    }
    return text;
}

template <typename View> qsizetype leadingSpaces(View text)
{
    qsizetype count = 0;
    while (count < text.size() && unitOf(text[count]) == u' ')
        ++count;
    return count;
}

} // namespace

CategoryLineIndex::CategoryLineIndex(const QStringList &lines) : m_lines(lines)
{
    classifyAll(m_lines);
}

CategoryLineIndex::CategoryLineIndex(const QList<QByteArrayView> &lines)
    : m_byteLines(lines), m_fromBytes(true)
{
    classifyAll(m_byteLines);
}

template <typename Lines> void CategoryLineIndex::classifyAll(const Lines &lines)
{
    // Every line starts as Other with number -1; classify overwrites only the lines it recognises.
    m_kinds.assign(size_t(lines.size()), Kind::Other);
    m_numbers.assign(size_t(lines.size()), -1);
    // Only the first marker line of each page id is kept; -1 means the id has no marker.
    m_pageMarkers.fill(-1);
    for (int i = 0; i < int(lines.size()); ++i) {
        classify(i, viewOf(lines.at(i)));
        // Counting follows classification, so Other lines are counted too.
        ++m_counts[size_t(m_kinds[size_t(i)])];
    }
}

// Only lines that begin with '<' or with the indentation of a structure line
// can be one; rich text lines are passed over after a character or two.
template <typename View> void CategoryLineIndex::classify(int index, View text)
{
    Kind &kind = m_kinds[size_t(index)];
    if (text.isEmpty())
        return;
    // A line starting with '<' can only be the root close or the empty marker. Only the first root
    // close is kept.
    if (unitOf(text[0]) == u'<') {
        if (equalsFolded(text, kRootClose)) {
            kind = Kind::RootClose;
            if (m_rootClose < 0)
                m_rootClose = index;
        } else if (equalsFolded(text, kIsEmptyTrue)) {
            kind = Kind::EmptyMarker;
        }
        return;
    }
    if (unitOf(text[0]) != u' ')
        return;
    const auto either = [&text](QLatin1String line, Kind match) {
        return equalsFolded(text, line) ? match : Kind::Other;
    };
    // Indentation picks the candidates: 4 spaces for the content close, 8 for page markers and
    // page close, 12 for field markers, field close and page configuration bounds, 16 for the
    // inner field bounds.
    switch (leadingSpaces(text)) {
    case 4:
        kind = either(kContentClose, Kind::ContentClose);
        break;
    case 8: {
        const int id = markerNumber(text, kPageMarkerHead);
        if (id > 0) {
            kind = Kind::PageMarker;
            // At most three digits, so the number fits std::int16_t. Ids above kMaxPageId stay
            // PageMarker lines with their number, but get no entry in m_pageMarkers.
            m_numbers[size_t(index)] = std::int16_t(id);
            if (id <= kMaxPageId && m_pageMarkers[id] < 0)
                m_pageMarkers[id] = index;
        } else {
            kind = either(kPageClose, Kind::PageClose);
        }
        break;
    }
    case 12: {
        const int id = markerNumber(text, kFieldMarkerHead);
        if (id > 0) {
            kind = Kind::FieldMarker;
            m_numbers[size_t(index)] = std::int16_t(id);
        } else if (equalsFolded(text, kPageConfigurationOpen)) {
            kind = Kind::PageConfigurationOpen;
        } else if (equalsFolded(text, kPageConfigurationClose)) {
            kind = Kind::PageConfigurationClose;
        } else {
            kind = either(kFieldClose, Kind::FieldClose);
        }
        break;
    }
    case 16: {
        const std::pair<QLatin1String, Kind> lines[] = {
            {kFieldConfigurationOpen, Kind::FieldConfigurationOpen},
            {kFieldConfigurationClose, Kind::FieldConfigurationClose},
            {kPositionOpen, Kind::PositionOpen},
            {kPositionClose, Kind::PositionClose},
            {kContentStart, Kind::ContentStart},
            {kContentEnd, Kind::ContentEnd}};
        for (const auto &[line, match] : lines) {
            if (equalsFolded(text, line)) {
                kind = match;
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

int CategoryLineIndex::size() const
{
    return int(m_kinds.size());
}

QString CategoryLineIndex::line(int index) const
{
    if (index < 0 || index >= size())
        return QString();
    // Decoded on every call; nothing is cached.
    if (m_fromBytes)
        return decodeWindows1254(m_byteLines.at(index).toByteArray());
    return m_lines.at(index);
}

QByteArray CategoryLineIndex::richText(int first, int last) const
{
    if (first > last || first < 0 || last >= size())
        return QByteArray();
    if (!m_fromBytes)
        return encodeWindows1254(joinWithLineEnds<QString>(m_lines, first, last, kLineEnd));
    // Lines that end in CR LF already lie in the file as they are to be joined.
    const char *const begin = m_byteLines.at(first).data();
    // end is where the next line must begin if the bytes are contiguous; each line moves it past
    // its two line-end bytes.
    const char *end = begin;
    for (int i = first; i <= last; ++i) {
        const QByteArrayView line = m_byteLines.at(i);
        // A gap between lines, or a line not followed by CR LF, falls back to a fresh join.
        // endsInCrLf is false for the text's last line, so a range ending there is always joined
        // anew.
        if (line.data() != end || !endsInCrLf(i))
            return joinWithLineEnds<QByteArray>(m_byteLines, first, last, "\r\n");
        end = line.data() + line.size() + 2;
    }
    // Example: "ab" at offset 0 and "c" at 4, each followed by CR LF, give end 0+2+2 = 4, then
    // 4+1+2 = 7, a seven-byte slice.
    return QByteArray(begin, end - begin);
}

// A line of the bytes is followed by CR LF (and not by the text's end).
bool CategoryLineIndex::endsInCrLf(int index) const
{
    const QByteArrayView line = m_byteLines.at(index);
    const char *after = line.data() + line.size();
    // The CR LF counts only when the next line begins right after those two bytes; a lone CR or LF
    // fails that test.
    if (index + 1 < size())
        return m_byteLines.at(index + 1).data() == after + 2 && after[0] == '\r' &&
               after[1] == '\n';
    return false;
}

CategoryLineKind CategoryLineIndex::kind(int index) const
{
    if (index < 0 || index >= int(m_kinds.size()))
        return Kind::Other;
    return m_kinds[size_t(index)];
}

int CategoryLineIndex::number(int index) const
{
    if (index < 0 || index >= int(m_numbers.size()))
        return -1;
    return m_numbers[size_t(index)];
}

int CategoryLineIndex::pageMarkerIndex(int pageId) const
{
    return (pageId > 0 && pageId <= kMaxPageId) ? m_pageMarkers[pageId] : -1;
}

} // namespace fh
