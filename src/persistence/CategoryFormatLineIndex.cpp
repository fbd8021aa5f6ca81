#include "persistence/CategoryFormatLineIndex.h"

#include "persistence/CategoryFormatLines.h"

#include <utility>

namespace fh {

namespace {

using namespace categoryline;

char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

bool startsWithFolded(QStringView text, QLatin1String prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (foldAscii(text[i].unicode()) != foldAscii(char16_t(prefix[i].unicode())))
            return false;
    }
    return true;
}

bool equalsFolded(QStringView text, QLatin1String line)
{
    return text.size() == line.size() && startsWithFolded(text, line);
}

// The number of a marker line head + number + `" >`, written the way the writer
// writes numbers (no sign, no leading zero); -1 for any other line.
int markerNumber(QStringView text, QLatin1String head)
{
    if (!startsWithFolded(text, head))
        return -1;
    const QStringView rest = text.sliced(head.size());
    const qsizetype digits = rest.size() - kMarkerTail.size();
    if (digits < 1 || digits > 3 || !rest.endsWith(kMarkerTail) || rest[0] == u'0')
        return -1;
    int number = 0;
    for (qsizetype i = 0; i < digits; ++i) {
        const char16_t c = rest[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

qsizetype leadingSpaces(QStringView text)
{
    qsizetype count = 0;
    while (count < text.size() && text[count] == u' ')
        ++count;
    return count;
}

} // namespace

CategoryLineIndex::CategoryLineIndex(const QStringList &lines)
    : m_lines(lines), m_kinds(size_t(lines.size()), Kind::Other),
      m_numbers(size_t(lines.size()), -1)
{
    m_pageMarkers.fill(-1);
    for (int i = 0; i < int(m_lines.size()); ++i) {
        classify(i);
        ++m_counts[size_t(m_kinds[size_t(i)])];
    }
}

// Only lines that begin with '<' or with the indentation of a structure line
// can be one; rich text lines are passed over after a character or two.
void CategoryLineIndex::classify(int index)
{
    const QStringView text = m_lines.at(index);
    Kind &kind = m_kinds[size_t(index)];
    if (text.isEmpty())
        return;
    if (text[0] == u'<') {
        if (equalsFolded(text, kRootClose)) {
            kind = Kind::RootClose;
            if (m_rootClose < 0)
                m_rootClose = index;
        } else if (equalsFolded(text, kIsEmptyTrue)) {
            kind = Kind::EmptyMarker;
        }
        return;
    }
    if (text[0] != u' ')
        return;
    const auto either = [&text](QLatin1String line, Kind match) {
        return equalsFolded(text, line) ? match : Kind::Other;
    };
    switch (leadingSpaces(text)) {
    case 4:
        kind = either(kContentClose, Kind::ContentClose);
        break;
    case 8: {
        const int id = markerNumber(text, kPageMarkerHead);
        if (id > 0) {
            kind = Kind::PageMarker;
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

const QString &CategoryLineIndex::line(int index) const
{
    static const QString kNone;
    if (index < 0 || index >= int(m_lines.size()))
        return kNone;
    return m_lines.at(index);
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
