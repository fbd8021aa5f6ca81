/*
 * Builds in-memory CategoryModel values for the benchmarks and the file generator. fullCategory
 * makes 50 pages of 9 fields, each field carrying rich text from richText with a seed drawn from
 * the category seed, page and field. formattedFullCategory takes that same model and passes every
 * field's text through formatted, which adds a colour table and wraps three words in bold, colour
 * and italic codes.
 */
#include "FullCategory.h"

namespace fh::bench {

namespace {

constexpr int kPages = 50;
constexpr int kFields = 9;
// A lower bound: lines are added until the text reaches it, so the result ends a little above 3900
// bytes.
constexpr int kRichTextBytes = 3900;

// RTF as the text fields export it: a header, paragraphs of Turkish text with
// escaped letters, every \par followed by CR LF.
QByteArray richText(int seed)
{
    // Ten RTF-escaped words, used in a cycle.
    static const char *const words[] = {
        "Toplant\\'fd", "yar\\'fdn",  "sabah", "\\'e7ar\\'feamba", "notlar", "al\\'fd\\'fever\\'fe",
        "liste",        "\\'f6nemli", "proje", "g\\'fcn"};
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\nouicompat\\deflang1055{\\fonttbl{\\f0"
                     "\\fnil\\fcharset162 Times New Roman;}}\r\n"
                     "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
                     "\\pard\\f0\\fs20 ";
    int word = seed;
    // Each line gathers words until it has at least 90 bytes and then ends with \par and CR LF.
    while (rtf.size() < kRichTextBytes) {
        QByteArray line;
        while (line.size() < 90)
            line += QByteArray(words[word++ % 10]) + ' ';
        rtf += line + "\\par\r\n";
    }
    return rtf + "}\r\n";
}

QByteArray formatted(QByteArray rtf)
{
    const QByteArray fonts = "Times New Roman;}}\r\n";
    // The colour table is inserted right after the font table ends; its two entries are the
    // colours that \cf1 and \cf2 select.
    rtf.replace(fonts,
                fonts + "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green128\\blue0;}\r\n");
    // Matching the trailing space leaves words inside longer words alone; the first space after
    // \b0 ends the control word, and the second keeps the gap before the next word.
    rtf.replace("notlar ", "\\b notlar\\b0  ");
    rtf.replace("proje ", "\\cf1 proje\\cf0  ");
    rtf.replace("sabah ", "\\i\\cf2 sabah\\cf0\\i0  ");
    return rtf;
}

} // namespace

CategoryModel fullCategory(int seed)
{
    CategoryModel category;
    category.name = QStringLiteral("Kategori %1").arg(seed);
    for (int p = 1; p <= kPages; ++p) {
        CategoryPage page;
        page.caption = QStringLiteral("Sayfa %1").arg(p);
        page.titleText = QStringLiteral("Başlık %1").arg(p);
        page.design = QStringLiteral("NINE_FIELDS_THREE_COLUMNS");
        for (int k = 1; k <= kFields; ++k) {
            CategoryField field;
            field.descriptionText = QStringLiteral("Açıklama %1").arg(k);
            // Odd fields are white and even ones get 0xF0FBFF.
            field.backgroundColor = k % 2 ? kColorWhite : 0xF0FBFF;
            // The seed differs for each field: seed 1, page 1, field 1 gives 1 + 9 + 1 = 11.
            field.rtf = richText(seed + p * kFields + k);
            field.empty = false;
            page.fields << field;
        }
        category.pages << page;
    }
    return category;
}

CategoryModel formattedFullCategory(int seed)
{
    CategoryModel model = fullCategory(seed);
    for (CategoryPage &page : model.pages)
        for (CategoryField &field : page.fields)
            field.rtf = formatted(field.rtf);
    return model;
}

} // namespace fh::bench
