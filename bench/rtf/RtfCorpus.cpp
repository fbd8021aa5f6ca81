/*
 * Builds a reproducible benchmark corpus of rich-text fields. A fixed-seed generator fills one
 * QTextDocument per field with random Turkish words, paragraph formats, bullets and character
 * formats, and each document is written to RTF until the written bytes reach the target. The same
 * random sequence is replayed into one combined document, so the whole-corpus RTF holds the same
 * fields with a paragraph break between each. Its size is not counted in fieldBytes.
 */
#include "RtfCorpus.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfWriter.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <random>

namespace {

// Split on single spaces, so punctuation stays on its word: "bütçe," is one entry.
const QStringList kWords =
    QString::fromUtf8("toplantı yarın saat onda başlıyor ve gündem şöyle: bütçe, "
                      "çalışma planı, İstanbul şubesi, müşteri görüşmeleri, ağaç "
                      "dikimi, öğrenci değişimi, ödeme günü, şirket içi eğitim, "
                      "ürün çıkışı, güncelleme notları, Çarşamba, Perşembe, Ağustos, "
                      "ılık hava, kış lastiği, doğum günü hediyesi, alışveriş "
                      "listesi: süt, ekmek, peynir, zeytin, çay, şeker, yoğurt")
        .split(u' ');

const QList<QColor> kColours = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
                                QColor(128, 0, 128), QColor(128, 128, 128)};
const QList<QColor> kBackgrounds = {QColor(255, 224, 224), QColor(223, 255, 223),
                                    QColor(255, 255, 211), QColor(201, 227, 253)};

// Appends paragraphs to the cursor's current block. The random draws per paragraph and per word
// come in a fixed order, which generate relies on to replay a field exactly.
void fillField(QTextCursor &c, std::mt19937 &rng, int paragraphs)
{
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> words(4, 30);
    std::uniform_int_distribution<qsizetype> word(0, kWords.size() - 1);
    for (int p = 0; p < paragraphs; ++p) {
        QTextBlockFormat bf;
        const int kind = percent(rng);
        // Out of 100 draws, 0–9 centre the paragraph and 10–19 give a left margin of 10, 20 or 30
        // points (kind 14 gives 14 % 3 = 2, so 30). Draws 20–34 make a bullet list.
        if (kind < 10)
            bf.setAlignment(Qt::AlignHCenter);
        else if (kind < 20)
            bf.setLeftMargin(fh::pointsToDocUnits(10 * (1 + kind % 3)));
        // The first paragraph reuses the current block, so a field does not start with an empty
        // line.
        if (p == 0)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf, QTextCharFormat());
        if (kind >= 20 && kind < 35) {
            QTextListFormat lf;
            lf.setStyle(QTextListFormat::ListDisc);
            lf.setIndent(1);
            QTextBlockFormat indented = bf;
            indented.setTextIndent(fh::pointsToDocUnits(5));
            c.setBlockFormat(indented);
            c.createList(lf);
        }
        const int n = words(rng);
        for (int w = 0; w < n; ++w) {
            QTextCharFormat f;
            const int r = percent(rng);
            // One draw per word, in bands out of 100: bold 8, italic 4, underline 2, strike 1,
            // colour 3 (r 15–17 picks the first three colours), background 2 (r 18 and 19 pick the
            // last two), 14 pt 2, and the rest plain.
            if (r < 8)
                f.setFontWeight(QFont::Bold);
            else if (r < 12)
                f.setFontItalic(true);
            else if (r < 14)
                f.setFontUnderline(true);
            else if (r < 15)
                f.setFontStrikeOut(true);
            else if (r < 18)
                f.setForeground(kColours.at(r % kColours.size()));
            else if (r < 20)
                f.setBackground(kBackgrounds.at(r % kBackgrounds.size()));
            else if (r < 22)
                f.setFontPointSize(14);
            c.insertText(kWords.at(word(rng)), f);
            // Separators take a default format so a word's style does not spread past it. An r of
            // 50 gives a tab, and the last word ends with a full stop.
            c.insertText(w + 1 < n ? (r == 50 ? u"\t"_qs : u" "_qs) : u"."_qs, QTextCharFormat());
        }
    }
}

} // namespace

RtfCorpus RtfCorpus::generate(qint64 targetBytes)
{
    RtfCorpus corpus;
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> paragraphs(3, 40);
    QTextDocument all;
    all.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    QTextCursor allCursor(&all);
    // The loop stops at the first field that reaches the target, so the corpus can overshoot by up
    // to one field. A target of 0 or less gives no fields.
    while (corpus.fieldBytes < targetBytes) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
        QTextCursor c(doc.get());
        c.beginEditBlock();
        const int count = paragraphs(rng);
        // The generator is copied before the fill, and the copy is replayed below. This puts the
        // same field into the combined document while rng moves on to the next field.
        const std::mt19937 state = rng;
        fillField(c, rng, count);
        c.endEditBlock();
        if (!corpus.documents.empty())
            allCursor.insertBlock();
        std::mt19937 again = state;
        fillField(allCursor, again, count);
        corpus.fields.append(fh::writeRtf(doc.get()));
        corpus.fieldBytes += corpus.fields.back().size();
        corpus.documents.push_back(std::move(doc));
    }
    corpus.whole = fh::writeRtf(&all);
    return corpus;
}
