#pragma once

#include "rtf/RtfSink.h"
#include "rtf/RtfState.h"
#include "rtf/RtfTokenizer.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <memory>

namespace fh {

enum class RtfKw : quint8;

struct RtfFont
{
    QString name;
    // The font's own code page (\cpg, else \fcharset); null: the document's \ansicpg.
    const RtfCodePage *codePage = nullptr;
};

// Walks an RTF document and hands its content to a sink. Keeps the group state stack,
// the font and colour tables and the code pages. Bounded: group depth, picture size and
// number sizes are limited, and truncated or unbalanced input yields what was read.
class RtfParser
{
public:
    static constexpr int kMaxGroupDepth = 256;
    static constexpr qsizetype kMaxPictureBytes = 64 * 1024 * 1024;

    explicit RtfParser(RtfSink &sink) : m_sink(sink) {}
    Q_DISABLE_COPY_MOVE(RtfParser)

    // Returns false when the input is not RTF; the sink then got nothing.
    bool parse(QByteArrayView rtf);
    // Ends the parse after the current token: the sink has seen enough.
    void stop() { m_done = true; }

    const RtfCharState &charState() const { return m_stack.back().chr; }
    const RtfParaState &paraState() const { return m_stack.back().para; }
    // The list kind of the paragraph being read, with \ls lists resolved by their text.
    RtfListKind listKind() const;
    // Font name of a font table index ("" when unknown; -1 is the default font).
    QString fontName(int index) const;
    // Colour of a colour table index; invalid for automatic or unknown entries.
    QColor color(int index) const;

private:
    enum class Dest : quint8 { Normal, FontTable, ColorTable, ListText, Pn, Picture };

    struct Group
    {
        RtfCharState chr;
        RtfParaState para;
        Dest dest = Dest::Normal;
        quint8 uc = 1;
        const RtfCodePage *codePage = nullptr; // cached; valid for codePageGeneration
        int codePageGeneration = -1;
        qsizetype start = 0; // offset of the group's '{'
    };

    void handleWord(const RtfToken &tok);
    bool handleDestination(RtfKw kw, const RtfToken &tok);
    void handleSymbol(char symbol);
    void handleText(QByteArrayView bytes);
    void handleByte(uchar byte);
    void handleBinary(QByteArrayView bytes);
    void groupStart(qsizetype offset);
    void groupEnd();
    void skipGroup();
    void keepGroupOpaque();

    void appendUnit(char16_t unit);
    RtfToken readOnInText();
    char16_t *textRoom(qsizetype units);
    void flushText();
    void flushBeforeStateChange();
    void endParagraph();
    const RtfCodePage *currentCodePage();
    void setDocumentCodePage(int codePage);
    void commitFont();
    void finishPicture(const Group &pictGroup);
    void appendHex(QByteArrayView bytes);

    RtfSink &m_sink;
    RtfTokenizer m_tokens{QByteArrayView()};
    // Inline room for the depth of usual documents: no allocation per parse.
    QVarLengthArray<Group, 32> m_stack;
    int m_overflow = 0; // groups opened beyond kMaxGroupDepth
    bool m_star = false;
    bool m_done = false;
    bool m_sinkReadsState = true;
    int m_skip = 0; // \uc fallback characters still to skip
    int m_pendingLead = -1;
    const RtfCodePage *m_documentCodePage = nullptr; // \ansicpg
    int m_codePageGeneration = 0; // bumped when fonts or the document's code page change
    int m_defaultFont = 0;
    // The text since the last flush, written in place; the room beyond its
    // length is left uninitialised. A paragraph of a usual note fits the inline room.
    static constexpr qsizetype kInlineTextUnits = 2048;
    char16_t m_inlineText[kInlineTextUnits];
    std::unique_ptr<char16_t[]> m_heapText;
    char16_t *m_text = m_inlineText;
    qsizetype m_textCapacity = kInlineTextUnits;
    qsizetype m_textLength = 0;

    QHash<int, RtfFont> m_fonts;
    int m_fontIndex = -1;
    int m_fontCharset = -1;
    int m_fontCodePage = 0;
    QByteArray m_fontName;

    QList<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;

    QString m_listText;
    RtfListKind m_pnKind = RtfListKind::None;
    bool m_pnBullet = false;

    RtfPicture m_picture;
    int m_scaleX = 100, m_scaleY = 100;
    int m_hexNibble = -1;
    bool m_pictureTooBig = false;
};

} // namespace fh
