#include "persistence/search/FieldTextSearch.h"

#include "persistence/search/TextMatch.h"

namespace fh {

namespace {

constexpr qsizetype kBatch = 4096;

} // namespace

bool FieldTextSearch::inRtf(const QByteArray &rtf)
{
    if (m_needle.isEmpty())
        return false;
    start();
    rtfPlainTextPieces(rtf, *this);
    return finish();
}

void FieldTextSearch::start()
{
    m_folded.clear();
    m_high = 0;
    m_found = false;
}

bool FieldTextSearch::finish()
{
    if (!m_found && !m_needle.isEmpty()) {
        if (m_high != 0)
            fold(QStringView(&m_high, 1));
        m_high = 0;
        m_found = search();
    }
    return m_found;
}

bool FieldTextSearch::append(QStringView piece)
{
    if (m_found || m_needle.isEmpty())
        return false;
    if (piece.isEmpty())
        return true;
    // Folding goes by code point: a pair split between two pieces is folded whole.
    if (m_high != 0) {
        const char16_t first[2] = {m_high, piece.front().unicode()};
        m_high = 0;
        if (QChar::isLowSurrogate(first[1])) {
            fold(QStringView(first, 2));
            piece = piece.sliced(1);
        } else {
            fold(QStringView(first, 1));
        }
    }
    if (!piece.isEmpty() && QChar::isHighSurrogate(piece.back().unicode())) {
        m_high = piece.back().unicode();
        piece.chop(1);
    }
    fold(piece);
    // Searched in batches: a search costs more than folding a short piece.
    if (m_folded.size() < kBatch)
        return true;
    m_found = search();
    return !m_found;
}

void FieldTextSearch::fold(QStringView text)
{
    appendFoldedText(text, m_folded);
}

bool FieldTextSearch::search()
{
    if (QStringView(m_folded).contains(m_needle))
        return true;
    // Only the last units can begin a match that the next piece completes.
    const qsizetype keep = qMin(m_folded.size(), m_needle.size() - 1);
    m_folded.remove(0, m_folded.size() - keep);
    return false;
}

} // namespace fh
