#include "persistence/search/TextMatch.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <array>
#include <atomic>

namespace fh {

namespace {

constexpr char16_t kDotlessI = u'\u0131';
constexpr char16_t kDottedCapitalI = u'\u0130';

// Full folding of one code point: lower, then upper (which expands "ß" to
// "SS"), then the simple folding of each result, so that both spellings of
// a letter land on the same text. The four i letters of Turkish and English
// land on "i".
QString foldCodePoint(char32_t codePoint)
{
    if (codePoint == u'I' || codePoint == u'i' || codePoint == kDotlessI ||
        codePoint == kDottedCapitalI)
        return QStringLiteral("i");
    return QString::fromUcs4(&codePoint, 1).toLower().toUpper().toCaseFolded();
}

char16_t foldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Folding of the BMP, filled on first use of each unit. Searches may run on
// several threads: a unit is entered once under the lock, and read without it.
class FoldTable
{
public:
    static constexpr char16_t kMany = 0xFFFE;

    // The folding of any unit as far as it is known: one unit, else kMany or
    // (not known yet, a surrogate, U+FFFE or U+FFFF) a value above it.
    char16_t known(char16_t c) const { return m_single[c].load(std::memory_order_relaxed); }

    // The folding of unit c (not a surrogate) when it is one unit, else kMany.
    char16_t single(char16_t c)
    {
        const char16_t single = known(c);
        if (single != kUnknown)
            return single;
        QMutexLocker lock(&m_mutex);
        if (m_single[c] == kUnknown) {
            const QString folded = foldCodePoint(c);
            if (folded.size() == 1 && folded[0].unicode() < kUnknown) {
                m_single[c] = folded[0].unicode();
            } else {
                m_many.insert(c, folded);
                m_single[c] = kMany;
            }
        }
        return m_single[c];
    }

    // Appends the folding of unit c (not a surrogate) to out.
    void append(char16_t c, QString &out, std::vector<int> *origin, int source)
    {
        const char16_t single = this->single(c);
        if (single != kMany) {
            out.append(QChar(single));
            if (origin)
                origin->push_back(source);
            return;
        }
        const QString many = manyUnits(c);
        out.append(many);
        if (origin)
            origin->insert(origin->end(), size_t(many.size()), source);
    }

    static FoldTable &instance()
    {
        static FoldTable table;
        return table;
    }

private:
    // U+FFFE and U+FFFF are no characters; they fold to themselves outside the table.
    static constexpr char16_t kUnknown = 0xFFFF;

    FoldTable()
    {
        for (auto &single : m_single)
            single = kUnknown;
        for (char16_t c = 0; c < 0x80; ++c)
            m_single[c] = foldAscii(c);
    }

    QString manyUnits(char16_t c)
    {
        QMutexLocker lock(&m_mutex);
        return m_many.value(c);
    }

    std::array<std::atomic<char16_t>, 0x10000> m_single;
    QHash<char16_t, QString> m_many;
    QMutex m_mutex;
};

// Folds units from `from` on as long as each folds to one unit, written in
// place; returns the index of the first unit it left. One table lookup per
// unit: notes mix ASCII with other letters too closely for blocks of ASCII
// to pay.
int foldSingleUnits(const char16_t *units, int from, int size, QString &out,
                    std::vector<int> *origin, FoldTable &table)
{
    const qsizetype at = out.size();
    out.resize(at + (size - from));
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data()) + at;
    char16_t *o = begin;
    int i = from;
    for (; i < size; ++i) {
        const char16_t c = units[i];
        char16_t folded = table.known(c);
        if (folded >= FoldTable::kMany) {
            if (QChar::isSurrogate(c) || c >= 0xFFFE)
                break;
            folded = table.single(c);
            if (folded == FoldTable::kMany)
                break;
        }
        *o++ = folded;
        if (origin)
            origin->push_back(i);
    }
    out.resize(at + (o - begin));
    return i;
}

// Appends to out, which grows as it must: appending piece by piece costs no
// reallocation each time.
void foldInto(QStringView text, QString &out, std::vector<int> *origin)
{
    if (origin) {
        origin->clear();
        origin->reserve(size_t(text.size()));
    }
    FoldTable &table = FoldTable::instance();
    const char16_t *units = text.utf16();
    const int size = int(text.size());
    for (int i = 0; i < size; ++i) {
        i = foldSingleUnits(units, i, size, out, origin, table);
        if (i >= size)
            break;
        const char16_t c = units[i];
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            const QString folded = foldCodePoint(QChar::surrogateToUcs4(c, units[i + 1]));
            out.append(folded);
            if (origin)
                origin->insert(origin->end(), size_t(folded.size()), i);
            ++i;
        } else if (QChar::isSurrogate(c) || c >= 0xFFFE) {
            out.append(QChar(c));
            if (origin)
                origin->push_back(i);
        } else {
            table.append(c, out, origin, i);
        }
    }
}

QString fold(QStringView text, std::vector<int> *origin)
{
    QString out;
    foldInto(text, out, origin);
    return out;
}

} // namespace

QString foldTextCase(QStringView text)
{
    return fold(text, nullptr);
}

QString foldTextCase(QStringView text, std::vector<int> &origin)
{
    return fold(text, &origin);
}

void appendFoldedText(QStringView text, QString &out)
{
    foldInto(text, out, nullptr);
}

TextMatch findTextFolded(QStringView haystack, QStringView needle, int from)
{
    if (needle.isEmpty() || from < 0 || from >= haystack.size())
        return {};
    const QString foldedNeedle = foldTextCase(needle);
    std::vector<int> origin;
    const QString folded = foldTextCase(haystack.mid(from), origin);
    const qsizetype at = folded.indexOf(foldedNeedle);
    if (at < 0)
        return {};
    // The end is the end of the character the match's last unit comes from.
    qsizetype end = at + foldedNeedle.size();
    while (end < folded.size() && origin[size_t(end)] == origin[size_t(end - 1)])
        ++end;
    const int sourceEnd = end < folded.size() ? origin[size_t(end)] : int(haystack.size()) - from;
    const int start = origin[size_t(at)];
    return {from + start, sourceEnd - start};
}

bool containsFoldedNeedle(QStringView haystack, QStringView needleFolded)
{
    if (needleFolded.isEmpty())
        return false;
    return QStringView(foldTextCase(haystack)).contains(needleFolded);
}

bool containsTextFolded(QStringView haystack, QStringView needle)
{
    return containsFoldedNeedle(haystack, foldTextCase(needle));
}

} // namespace fh
