/*
 * Builds and shares decoding tables for the code pages RTF text may use. The constructor starts
 * from a table where every byte maps to its own value, then asks Qt's decoder about each byte from
 * 0x80 up. For the double-byte pages it also marks lead bytes and decodes every lead/trail pair
 * once into a 65536-entry table. forCodePage folds unsupported numbers into 1252 and keeps one
 * instance per page alive for the rest of the run.
 */
#include "rtf/RtfCodePage.h"

#include <QMutex>
#include <QStringDecoder>

#include <array>
#include <atomic>
#include <map>
#include <memory>

namespace fh {

namespace {

// Returns names as the text codec layer knows them. Any other number is taken as a windows- page:
// 1251 gives windows-1251.
QByteArray codecNameFor(int codePage)
{
    switch (codePage) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 10000:
        return "macintosh";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

bool isDoubleBytePage(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

} // namespace

RtfCodePage::RtfCodePage(int codePage) : m_codePage(codePage)
{
    // Starts from identity: bytes below 0x80, and upper bytes the codec cannot map, keep their own
    // value. If the codec is unavailable, the whole table stays this way.
    for (int b = 0; b < 256; ++b)
        m_table[b] = char16_t(b);
    if (codePage == kSymbol) {
        // Only the bullet matters for text written in the Symbol font.
        m_table[0xB7] = u'\u2022';
        return;
    }
    m_codecName = codecNameFor(codePage);
    m_doubleByte = isDoubleBytePage(codePage);
    QStringDecoder decoder(m_codecName.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return;
    for (int b = 0x80; b < 256; ++b) {
        const char byte = char(b);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        // A byte that decodes to one character is a single-byte character. In a double-byte page,
        // any other result marks the byte as a lead.
        if (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter)
            m_table[b] = s.at(0).unicode();
        else if (m_doubleByte)
            m_lead[b] = true;
    }
    // Lead ranges are then set outright, in addition to those found by decoding. Page 932 leaves
    // A0 to DF as single bytes, while the other double-byte pages treat 81 to FE as leads.
    if (codePage == 932) {
        // Half-width katakana are single bytes; everything else in 81-9F, E0-FC leads.
        for (int b = 0x81; b <= 0x9F; ++b)
            m_lead[b] = true;
        for (int b = 0xE0; b <= 0xFC; ++b)
            m_lead[b] = true;
    } else if (m_doubleByte) {
        for (int b = 0x81; b <= 0xFE; ++b)
            m_lead[b] = true;
    }
    if (!m_doubleByte)
        return;
    // Every pair once, so that reading does not open a decoder per character.
    m_pairs.assign(256 * 256, 0);
    for (int lead = 0x80; lead < 256; ++lead) {
        if (!m_lead[lead])
            continue;
        for (int trail = 0; trail < 256; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            const QString s = decoder.decode(QByteArrayView(bytes, 2));
            if (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter)
                m_pairs[lead * 256 + trail] = s.at(0).unicode();
        }
    }
}

const RtfCodePage *RtfCodePage::forCodePage(int codePage)
{
    static QMutex mutex;
    static std::map<int, std::unique_ptr<RtfCodePage>> pages;
    // The Windows pages, once made, without the lock: every document asks for a few.
    static std::array<std::atomic<const RtfCodePage *>, 9> windowsPages{};
    // Example: a page not listed here, such as 1200, becomes 1252. 874, 437, 850, 10000, Symbol,
    // the four East Asian pages and 1250 to 1258 pass through unchanged.
    if (codePage != kSymbol && codePage != 437 && codePage != 850 && codePage != 10000 &&
        !isDoubleBytePage(codePage) && codePage != 874 && (codePage < 1250 || codePage > 1258))
        codePage = 1252;
    // Example: 1253 uses slot 3. Pages outside 1250 to 1258 always take the lock.
    std::atomic<const RtfCodePage *> *fast =
        codePage >= 1250 && codePage <= 1258 ? &windowsPages[codePage - 1250] : nullptr;
    if (fast) {
        // The acquire load pairs with the release store below, so a thread that sees the pointer
        // also sees the finished table.
        if (const RtfCodePage *page = fast->load(std::memory_order_acquire))
            return page;
    }
    QMutexLocker lock(&mutex);
    // Map nodes never move, so a pointer already returned stays valid as other pages are added.
    auto &slot = pages[codePage];
    if (!slot)
        slot.reset(new RtfCodePage(codePage));
    if (fast)
        fast->store(slot.get(), std::memory_order_release);
    return slot.get();
}

int RtfCodePage::codePageForCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return kSymbol;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
    case 255:
        return 437;
    default:
        return 0;
    }
}

QString RtfCodePage::decodePair(uchar lead, uchar trail) const
{
    if (!m_pairs.empty()) {
        // A zero entry means the pair is not a single UTF-16 unit, so the decoder is asked again;
        // it may return two units or nothing. Single-byte pages have no pair table and always take
        // this path.
        if (const char16_t unit = m_pairs[lead * 256 + trail])
            return QString(QChar(unit));
    }
    const char bytes[2] = {char(lead), char(trail)};
    QStringDecoder decoder(m_codecName.constData(), QStringDecoder::Flag::Stateless);
    QString s = decoder.decode(QByteArrayView(bytes, 2));
    // Empty output becomes U+FFFD, so every pair yields at least one character.
    if (s.isEmpty())
        s = QString(QChar::ReplacementCharacter);
    return s;
}

} // namespace fh
