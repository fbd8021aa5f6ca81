#include "persistence/CategoryFormatLineIndex.h"

#include "persistence/CategoryFormatLines.h"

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
    : m_lines(lines), m_used(size_t(lines.size()), false)
{
    m_pageMarkers.fill(-1);
    for (int i = 0; i < int(m_lines.size()); ++i)
        classify(i);
}

// Only lines that begin with '<' or with the indentation of a marker can be
// one; rich text lines are passed over after a character or two.
void CategoryLineIndex::classify(int index)
{
    const QStringView text = m_lines.at(index);
    if (text.isEmpty())
        return;
    if (text[0] == u'<') {
        if (m_rootClose < 0 && equalsFolded(text, kRootClose))
            m_rootClose = index;
        else if (equalsFolded(text, kIsEmptyTrue))
            m_emptyMarker = true;
        return;
    }
    if (text[0] != u' ')
        return;
    switch (leadingSpaces(text)) {
    case 8: {
        const int id = markerNumber(text, kPageMarkerHead);
        if (id > 0 && id <= kMaxPageId && m_pageMarkers[id] < 0)
            m_pageMarkers[id] = index;
        break;
    }
    case 12: {
        const int id = markerNumber(text, kFieldMarkerHead);
        if (id > 0 && id <= kMaxFieldId)
            m_fieldMarkers[id].lines.push_back(index);
        else if (m_pageConfiguration < 0 && equalsFolded(text, kPageConfigurationOpen))
            m_pageConfiguration = index;
        break;
    }
    case 16:
        if (equalsFolded(text, kPositionOpen))
            m_positions.lines.push_back(index);
        else if (equalsFolded(text, kContentEnd))
            m_contentEnds.lines.push_back(index);
        break;
    default:
        break;
    }
}

const QString &CategoryLineIndex::line(int index) const
{
    static const QString kUsed = QStringLiteral("XXX");
    static const QString kNone;
    if (index < 0 || index >= int(m_lines.size()))
        return kNone;
    return m_used[size_t(index)] ? kUsed : m_lines.at(index);
}

int CategoryLineIndex::pageMarkerIndex(int pageId) const
{
    return (pageId > 0 && pageId <= kMaxPageId) ? m_pageMarkers[pageId] : -1;
}

int CategoryLineIndex::fieldMarkerIndex(int fieldId) const
{
    return (fieldId > 0 && fieldId <= kMaxFieldId) ? m_fieldMarkers[fieldId].first() : -1;
}

void CategoryLineIndex::useFieldMarker(int fieldId)
{
    if (fieldId > 0 && fieldId <= kMaxFieldId)
        take(m_fieldMarkers[fieldId]);
}

int CategoryLineIndex::takePositionIndex()
{
    return take(m_positions);
}

int CategoryLineIndex::takeContentEndIndex()
{
    return take(m_contentEnds);
}

int CategoryLineIndex::take(Occurrences &occurrences)
{
    const int index = occurrences.first();
    if (index >= 0) {
        m_used[size_t(index)] = true;
        ++occurrences.next;
    }
    return index;
}

} // namespace fh
