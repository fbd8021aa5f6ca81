/*
 * Converts a QTextDocument into RTF bytes. DocumentWriter::write first calls collectTables, which
 * builds the font and colour tables from the document's formats, then writeHeader emits those
 * tables, and then each block goes through writeBlock. Tables must be complete before any block is
 * written, because fontIndex and colorIndex look values up in them. Paragraph properties are
 * restated only when they differ from the previous block. Character properties are emitted only
 * where they differ from m_written, the state last put out. Images and opaque groups are written
 * inline, once for each object character.
 */
#include "rtf/RtfWriter.h"

#include "rtf/RtfFormats.h"
#include "rtf/RtfOpaque.h"
#include "rtf/RtfOutput.h"
#include "rtf/RtfState.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <vector>

namespace fh {

namespace {

// Hex digits per line of picture data: 128 digits hold 64 bytes.
constexpr int kHexLineLength = 128;

// fontIndex never matches an entry whose symbol flag is set, so document text never resolves to
// the bullet font, which writeHeader gives charset 2.
struct FontEntry
{
    QString name;
    bool symbol = false;
};

// write appends to the tables and to the output, so each instance serves a single call, as
// writeRtf uses it.
class DocumentWriter
{
public:
    explicit DocumentWriter(const QTextDocument *doc) : m_doc(doc) {}
    QByteArray write();

private:
    void collectTables();
    void writeHeader();
    void writeBlock(const QTextBlock &block, bool first);
    void writeParagraphStart(const QTextBlock &block, const RtfParaState &para, bool first);
    void writeCharState(const RtfCharState &c);
    void writeImage(const QTextImageFormat &f);
    void writeHexLines(const QByteArray &data);

    RtfCharState charState(const QTextCharFormat &f);
    // Fragments share a few formats: convert each format index once.
    const RtfCharState &charStateAt(int formatIndex);
    RtfParaState paraState(const QTextBlock &block) const;
    int fontIndex(const QTextCharFormat &f) const;
    int colorIndex(const QBrush &brush) const;

    const QTextDocument *m_doc;
    RtfOutput m_out;
    QList<FontEntry> m_fonts;
    int m_symbolFont = -1;
    QList<QRgb> m_colors; // entry 0 is automatic
    // Half-points, as \fs expects them: 24 is 12 pt, replaced in write by the document's default
    // size when that is positive.
    int m_defaultHalfPoints = 24;
    // The character state last emitted; writeCharState writes only the properties that differ from
    // it and then overwrites it.
    RtfCharState m_written;
    // Compared against the next block's state so that \pard and the paragraph words are repeated
    // only on a change.
    RtfParaState m_lastPara;
    // m_formats is indexed by format index; m_states caches each index's converted state, valid
    // only where m_stateKnown is set.
    QList<QTextFormat> m_formats;
    std::vector<RtfCharState> m_states;
    std::vector<bool> m_stateKnown;
};

// A null list means no list; every style other than the five numbered ones, the disc, circle and
// square bullets included, becomes Bullet.
RtfListKind listKind(const QTextList *list)
{
    if (!list)
        return RtfListKind::None;
    switch (list->format().style()) {
    case QTextListFormat::ListDecimal:
        return RtfListKind::Decimal;
    case QTextListFormat::ListLowerAlpha:
        return RtfListKind::LowerAlpha;
    case QTextListFormat::ListUpperAlpha:
        return RtfListKind::UpperAlpha;
    case QTextListFormat::ListLowerRoman:
        return RtfListKind::LowerRoman;
    case QTextListFormat::ListUpperRoman:
        return RtfListKind::UpperRoman;
    default:
        return RtfListKind::Bullet;
    }
}

// An empty result makes fontIndex choose entry 0, the default font.
QString familyOf(const QTextCharFormat &f)
{
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

// Names pass through the same escaping as body text; ';' is removed because it ends an entry in
// the font table.
QByteArray fontNameBytes(const QString &name)
{
    // Font names go into the table as plain text; characters that would end the entry go.
    RtfOutput out;
    QString clean = name;
    clean.remove(u';');
    out.text(clean);
    return out.bytes();
}

// For example, a 10.5 pt default font gives qRound(21.0) = 21 half-points.
QByteArray DocumentWriter::write()
{
    if (m_doc) {
        const QFont font = m_doc->defaultFont();
        if (font.pointSizeF() > 0)
            m_defaultHalfPoints = qRound(font.pointSizeF() * 2);
    }
    collectTables();
    writeHeader();
    m_written = RtfCharState();
    m_written.fontSize = -1; // the first run states font and size
    // Without a document the output is still valid RTF: one empty paragraph in font 0 at the
    // default size.
    if (!m_doc) {
        RtfCharState plain;
        plain.font = 0;
        plain.fontSize = m_defaultHalfPoints;
        m_out.word("pard");
        writeCharState(plain);
        m_out.word("par");
        m_out.newline();
    } else {
        bool first = true;
        for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
            writeBlock(b, first);
            first = false;
        }
    }
    m_out.raw("}");
    m_out.newline();
    return m_out.bytes();
}

// Entry 0 of each table is reserved: the default font, or a fixed name with no document, and the
// automatic colour.
void DocumentWriter::collectTables()
{
    m_fonts.append({m_doc ? m_doc->defaultFont().family() : QStringLiteral("Tahoma"), false});
    m_colors.append(0);
    if (!m_doc)
        return;
    m_formats = m_doc->allFormats();
    m_states.resize(m_formats.size());
    m_stateKnown.assign(m_formats.size(), false);
    // Formats in the order of their first use, so that the tables follow the text.
    std::vector<bool> used(m_formats.size(), false);
    std::vector<int> order;
    // Ignores indexes outside allFormats and those already recorded, so order lists each used
    // format once.
    const auto use = [&](int index) {
        if (index >= 0 && index < qsizetype(used.size()) && !used[index]) {
            used[index] = true;
            order.push_back(index);
        }
    };
    bool bullets = false;
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        if (listKind(b.textList()) == RtfListKind::Bullet)
            bullets = true;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            use(it.fragment().charFormatIndex());
        // A block's own format counts too, because writeBlock writes it for empty blocks.
        use(b.charFormatIndex());
    }
    for (const int index : order) {
        const QTextCharFormat f = m_formats.at(index).toCharFormat();
        const QString family = familyOf(f);
        // The match is case-insensitive, so "Arial" and "arial" share one entry.
        if (!family.isEmpty() && fontIndex(f) < 0)
            m_fonts.append({family, false});
        for (const QBrush &brush : {f.foreground(), f.background()}) {
            if (brush.style() != Qt::NoBrush && colorIndex(brush) < 0)
                m_colors.append(brush.color().rgb());
        }
    }
    // Added after all document fonts, so it never shifts their indexes; with no bullet list
    // m_symbolFont stays -1.
    if (bullets) {
        m_symbolFont = int(m_fonts.size());
        m_fonts.append({QStringLiteral("Symbol"), true});
    }
}

// Returns 0 when no family is set and -1 when the family is not in the table; charState turns -1
// into 0.
int DocumentWriter::fontIndex(const QTextCharFormat &f) const
{
    const QString family = familyOf(f);
    if (family.isEmpty())
        return 0;
    for (int i = 0; i < m_fonts.size(); ++i) {
        if (!m_fonts.at(i).symbol && m_fonts.at(i).name.compare(family, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The search starts at 1, so a real colour never resolves to the automatic entry; no brush means
// automatic.
int DocumentWriter::colorIndex(const QBrush &brush) const
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QRgb rgb = brush.color().rgb();
    for (int i = 1; i < m_colors.size(); ++i) {
        if (m_colors.at(i) == rgb)
            return i;
    }
    return -1;
}

// Every font except the symbol one gets the same fixed charset 162. The colour table opens with an
// empty " ;" entry that stands for index 0, and it is left out when only that entry exists.
void DocumentWriter::writeHeader()
{
    m_out.raw("{");
    m_out.word("rtf1");
    m_out.word("ansi");
    m_out.word("ansicpg1254");
    m_out.word("deff0");
    m_out.word("nouicompat");
    m_out.word("deflang1055");
    m_out.raw("{");
    m_out.word("fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        const FontEntry &font = m_fonts.at(i);
        m_out.raw("{");
        m_out.word("f", i);
        m_out.word("fnil");
        m_out.word("fcharset", font.symbol ? 2 : 162);
        m_out.raw(" " + fontNameBytes(font.name) + ";}");
    }
    m_out.raw("}");
    m_out.newline();
    if (m_colors.size() > 1) {
        m_out.raw("{");
        m_out.word("colortbl");
        m_out.raw(" ;");
        for (int i = 1; i < m_colors.size(); ++i) {
            const QRgb rgb = m_colors.at(i);
            m_out.word("red", qRed(rgb));
            m_out.word("green", qGreen(rgb));
            m_out.word("blue", qBlue(rgb));
            m_out.raw(";");
        }
        m_out.raw("}");
        m_out.newline();
    }
    m_out.word("viewkind4");
    m_out.word("uc1");
    m_out.raw(" ");
    m_out.newline();
}

// An index outside the snapshot is converted from an empty format into one static object, so the
// reference it returns holds only until the next such call.
const RtfCharState &DocumentWriter::charStateAt(int formatIndex)
{
    if (formatIndex < 0 || formatIndex >= qsizetype(m_states.size())) {
        static RtfCharState fallback;
        fallback = charState(QTextCharFormat());
        return fallback;
    }
    if (!m_stateKnown[formatIndex]) {
        m_states[formatIndex] = charState(m_formats.at(formatIndex).toCharFormat());
        m_stateKnown[formatIndex] = true;
    }
    return m_states[formatIndex];
}

// A spell-check underline is dropped, and a bare FontUnderline property counts as single. The size
// is doubled and bounded to 1..3276 half-points, so 11 pt gives 22, and an unset or zero size
// takes the default.
RtfCharState DocumentWriter::charState(const QTextCharFormat &f)
{
    RtfCharState c;
    c.bold = f.fontWeight() >= QFont::DemiBold;
    c.italic = f.fontItalic();
    QTextCharFormat::UnderlineStyle ul = f.underlineStyle();
    if (ul == QTextCharFormat::SpellCheckUnderline)
        ul = QTextCharFormat::NoUnderline;
    if (ul == QTextCharFormat::NoUnderline && f.boolProperty(QTextFormat::FontUnderline))
        ul = QTextCharFormat::SingleUnderline;
    c.underline = quint8(ul);
    c.strike = f.fontStrikeOut();
    c.font = qMax(0, fontIndex(f));
    const qreal size = f.fontPointSize();
    c.fontSize = size > 0 ? qBound(1, qRound(size * 2), 3276) : m_defaultHalfPoints;
    c.foreground = qMax(0, colorIndex(f.foreground()));
    c.background = qMax(0, colorIndex(f.background()));
    c.protect = f.boolProperty(RtfProtectedProperty);
    return c;
}

void DocumentWriter::writeCharState(const RtfCharState &c)
{
    RtfCharState &w = m_written;
    if (c.font != w.font)
        m_out.word("f", c.font);
    if (c.fontSize != w.fontSize)
        m_out.word("fs", c.fontSize);
    if (c.foreground != w.foreground)
        m_out.word("cf", c.foreground);
    if (c.background != w.background)
        m_out.word("highlight", c.background);
    if (c.bold != w.bold)
        m_out.word(c.bold ? "b" : "b0");
    if (c.italic != w.italic)
        m_out.word(c.italic ? "i" : "i0");
    if (c.underline != w.underline) {
        switch (c.underline) {
        case QTextCharFormat::NoUnderline:
            m_out.word("ulnone");
            break;
        case QTextCharFormat::DashUnderline:
            m_out.word("uldash");
            break;
        case QTextCharFormat::DotLine:
            m_out.word("uld");
            break;
        case QTextCharFormat::DashDotLine:
            m_out.word("uldashd");
            break;
        case QTextCharFormat::DashDotDotLine:
            m_out.word("uldashdd");
            break;
        case QTextCharFormat::WaveUnderline:
            m_out.word("ulwave");
            break;
        default:
            m_out.word("ul");
            break;
        }
    }
    if (c.strike != w.strike)
        m_out.word(c.strike ? "strike" : "strike0");
    if (c.protect != w.protect)
        m_out.word(c.protect ? "protect" : "protect0");
    w = c;
}

// Horizontal alignment is decided in the order centre, justify, right; a trailing alignment counts
// as right unless it is absolute.
RtfParaState DocumentWriter::paraState(const QTextBlock &block) const
{
    const QTextBlockFormat f = block.blockFormat();
    RtfParaState p;
    const Qt::Alignment a = f.alignment();
    if (a & Qt::AlignHCenter)
        p.align = RtfAlign::Centre;
    else if (a & Qt::AlignJustify)
        p.align = RtfAlign::Justify;
    else if ((a & Qt::AlignRight) || ((a & Qt::AlignTrailing) && !(a & Qt::AlignAbsolute)))
        p.align = RtfAlign::Right;
    p.list = listKind(block.textList());
    p.leftIndent = docUnitsToTwips(f.leftMargin());
    p.rightIndent = docUnitsToTwips(f.rightMargin());
    p.firstIndent = docUnitsToTwips(f.textIndent());
    p.spaceBefore = docUnitsToTwips(f.topMargin());
    p.spaceAfter = docUnitsToTwips(f.bottomMargin());
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // Proportional heights are percentages of single spacing, which is 240 twips: 150% gives
        // 360, written with \slmult1.
        p.lineSpacing = qRound(f.lineHeight() * 240.0 / 100.0);
        p.lineMultiple = true;
        break;
    case QTextBlockFormat::MinimumHeight:
        p.lineSpacing = docUnitsToTwips(f.lineHeight());
        break;
    case QTextBlockFormat::FixedHeight:
        // A negative \sl asks for exactly that height; a minimum height is written positive.
        p.lineSpacing = -docUnitsToTwips(f.lineHeight());
        break;
    default:
        break;
    }
    if (p.lineSpacing == 0)
        p.lineMultiple = false;
    return p;
}

// After \pard every property is back at its default, so a restate writes each non-zero value
// again.
void DocumentWriter::writeParagraphStart(const QTextBlock &block, const RtfParaState &p, bool first)
{
    const bool restate = first || !(p == m_lastPara);
    if (restate)
        m_out.word("pard");
    // \pntext holds the visible number or bullet and is written for every list paragraph; the \pn
    // group describing the list is written only on a restate.
    if (p.list != RtfListKind::None) {
        const bool bullet = p.list == RtfListKind::Bullet;
        // Numbered items use font 0; bullets use the symbol font that collectTables added when it
        // found a bullet list.
        const int font = bullet ? m_symbolFont : 0;
        m_out.raw("{");
        m_out.word("pntext");
        m_out.word("f", font);
        if (bullet)
            m_out.raw("\\'B7"); // as the control writes its bullets
        else
            m_out.text(block.textList()->itemText(block));
        m_out.word("tab");
        m_out.raw("}");
        if (restate) {
            m_out.raw("{");
            m_out.word("*");
            m_out.word("pn");
            switch (p.list) {
            case RtfListKind::Bullet:
                m_out.word("pnlvlblt");
                break;
            default:
                m_out.word("pnlvlbody");
                break;
            }
            m_out.word("pnf", font);
            m_out.word("pnindent0");
            if (!bullet) {
                m_out.word("pnstart1");
                m_out.word(p.list == RtfListKind::Decimal      ? "pndec"
                           : p.list == RtfListKind::LowerAlpha ? "pnlcltr"
                           : p.list == RtfListKind::UpperAlpha ? "pnucltr"
                           : p.list == RtfListKind::LowerRoman ? "pnlcrm"
                                                               : "pnucrm");
            }
            m_out.raw("{");
            m_out.word(bullet ? "pntxtb" : "pntxta");
            if (bullet)
                m_out.raw("\\'B7"); // as the control writes its bullets
            else
                m_out.raw(".");
            m_out.raw("}}");
        }
    }
    if (restate) {
        if (p.firstIndent)
            m_out.word("fi", p.firstIndent);
        if (p.leftIndent)
            m_out.word("li", p.leftIndent);
        if (p.rightIndent)
            m_out.word("ri", p.rightIndent);
        if (p.spaceBefore)
            m_out.word("sb", p.spaceBefore);
        if (p.spaceAfter)
            m_out.word("sa", p.spaceAfter);
        if (p.lineSpacing) {
            m_out.word("sl", p.lineSpacing);
            m_out.word("slmult", p.lineMultiple ? 1 : 0);
        }
        switch (p.align) {
        case RtfAlign::Centre:
            m_out.word("qc");
            break;
        case RtfAlign::Right:
            m_out.word("qr");
            break;
        case RtfAlign::Justify:
            m_out.word("qj");
            break;
        case RtfAlign::Left:
            break;
        }
    }
    m_lastPara = p;
}

// Each fragment's state goes through writeCharState, so only changed properties appear before its
// text.
void DocumentWriter::writeBlock(const QTextBlock &block, bool first)
{
    writeParagraphStart(block, paraState(block), first);
    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const int index = frag.charFormatIndex();
        const QString text = frag.text();
        empty = false;
        // Formats that are no object (object type 0) take the direct text path without building a
        // QTextCharFormat.
        if (index < 0 || index >= m_formats.size() || m_formats.at(index).objectType() == 0) {
            writeCharState(charStateAt(index));
            m_out.text(text);
            continue;
        }
        const QTextCharFormat f = frag.charFormat();
        if (f.isImageFormat()) {
            // Each object character in the fragment stands for one image, so the image is written
            // once per character.
            for (qsizetype i = 0; i < text.size(); ++i)
                writeImage(f.toImageFormat());
            continue;
        }
        if (f.objectType() == RtfOpaqueObjectType) {
            const QByteArray raw =
                rtfOpaqueGroupToAscii(f.property(RtfOpaqueGroupProperty).toByteArray());
            for (qsizetype i = 0; i < text.size(); ++i)
                m_out.raw(raw);
            continue;
        }
        writeCharState(charStateAt(index));
        m_out.text(text);
    }
    // An empty block still states its own character format, so its \par carries that font and
    // size.
    if (empty)
        writeCharState(charStateAt(block.charFormatIndex()));
    m_out.word("par");
    m_out.newline();
}

// Stored PNG or JPEG bytes are written as they are. Anything else is re-encoded as PNG from the
// document's image resource, and when there is neither, nothing is written.
void DocumentWriter::writeImage(const QTextImageFormat &f)
{
    QByteArray data = f.property(RtfImageDataProperty).toByteArray();
    QByteArray kind = f.property(RtfImageKindProperty).toByteArray();
    QImage image;
    const QVariant resource = m_doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
    if (resource.canConvert<QImage>())
        image = resource.value<QImage>();
    if (data.isEmpty() || (kind != "png" && kind != "jpeg")) {
        if (image.isNull())
            return;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = "png";
    }
    // \picw and \pich are 0 when the resource did not load. The goal sizes take the format's width
    // and height when they are positive, and the pixel size otherwise.
    const int w = image.isNull() ? 0 : image.width();
    const int h = image.isNull() ? 0 : image.height();
    m_out.raw("{");
    m_out.word("pict");
    m_out.word(kind == "png" ? "pngblip" : "jpegblip");
    m_out.word("picw", w);
    m_out.word("pich", h);
    m_out.word("picwgoal", docUnitsToTwips(f.width() > 0 ? f.width() : w));
    m_out.word("pichgoal", docUnitsToTwips(f.height() > 0 ? f.height() : h));
    m_out.raw(" ");
    m_out.newline();
    writeHexLines(data);
    m_out.raw("}");
}

// toHex doubles the length: 300 bytes give 600 digits, written as four full lines of 128 and one
// of 88.
void DocumentWriter::writeHexLines(const QByteArray &data)
{
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += kHexLineLength) {
        m_out.raw(QByteArrayView(hex).sliced(i, qMin<qsizetype>(kHexLineLength, hex.size() - i)));
        m_out.newline();
    }
}

} // namespace

// A null document is accepted and produces an empty paragraph.
QByteArray writeRtf(const QTextDocument *doc)
{
    return DocumentWriter(doc).write();
}

} // namespace fh
