#include "rtf/RtfParser.h"

#include "rtf/RtfCodePage.h"
#include "rtf/RtfKeywords.h"

#include <QTextCharFormat>

#include <algorithm>
#include <array>

namespace fh {

namespace {

// Parameters taken from the input are clamped to these, and the font and colour tables stop
// growing at these sizes. 3276 half-points is 1638 points.
constexpr int kMaxTwips = 31680; // 22 inches, the largest measure word processors accept
constexpr int kMaxHalfPoints = 3276;
constexpr qsizetype kMaxFonts = 4096;
constexpr qsizetype kMaxColors = 4096;

// A toggle with no parameter or a non-zero one switches on: \b and \b1 set bold, and \b0 clears
// it.
inline bool onOff(const RtfToken &tok)
{
    return !tok.hasParam || tok.param != 0;
}

// For example, \li50000 is read as 31680 and \li-50000 as -31680.
inline int twips(const RtfToken &tok)
{
    return qBound(-kMaxTwips, tok.param, kMaxTwips);
}

// Words that change nothing but character or paragraph formats or colours: a sink that
// does not read the parser's state never sees what they do.
constexpr std::array<bool, 256> kFormatOnly = [] {
    // Indexed by the RtfKw value, which fits a quint8. Red, Green and Blue are included because
    // colours, like formats, are only read through the state.
    std::array<bool, 256> t{};
    for (const RtfKw kw : {RtfKw::Rtf,          RtfKw::B,        RtfKw::I,         RtfKw::Ul,
                           RtfKw::UlNone,       RtfKw::UlDotted, RtfKw::UlDash,    RtfKw::UlDashDot,
                           RtfKw::UlDashDotDot, RtfKw::UlWave,   RtfKw::Strike,    RtfKw::Protect,
                           RtfKw::Fs,           RtfKw::Cf,       RtfKw::Highlight, RtfKw::Cb,
                           RtfKw::Pard,         RtfKw::Ql,       RtfKw::Qc,        RtfKw::Qr,
                           RtfKw::Qj,           RtfKw::Li,       RtfKw::Ri,        RtfKw::Fi,
                           RtfKw::Sb,           RtfKw::Sa,       RtfKw::Sl,        RtfKw::SlMult,
                           RtfKw::Ls,           RtfKw::PnLvlBlt, RtfKw::PnLvlBody, RtfKw::PnLvlCont,
                           RtfKw::PnDec,        RtfKw::PnLcLtr,  RtfKw::PnUcLtr,   RtfKw::PnLcRm,
                           RtfKw::PnUcRm,       RtfKw::Red,      RtfKw::Green,     RtfKw::Blue})
        t[quint8(kw)] = true;
    return t;
}();

// What plain-text reading steps over: format words, and unknown words, which do nothing.
constexpr std::array<bool, 256> kPlainTextStepOver = [] {
    // Used only for a sink that does not read the state.
    std::array<bool, 256> t = kFormatOnly;
    t[quint8(RtfKw::Unknown)] = true;
    return t;
}();

// The characters written as words.
constexpr std::array<char16_t, 256> kWordUnits = [] {
    // Zero for keywords that are not a character. \cell becomes a tab, and \row is handled as a
    // paragraph end.
    std::array<char16_t, 256> t{};
    t[quint8(RtfKw::Tab)] = u'\t';
    t[quint8(RtfKw::Cell)] = u'\t';
    t[quint8(RtfKw::Line)] = u'\u2028';
    t[quint8(RtfKw::EmDash)] = u'\u2014';
    t[quint8(RtfKw::EnDash)] = u'\u2013';
    t[quint8(RtfKw::Bullet)] = u'\u2022';
    t[quint8(RtfKw::LQuote)] = u'\u2018';
    t[quint8(RtfKw::RQuote)] = u'\u2019';
    t[quint8(RtfKw::LDblQuote)] = u'\u201C';
    t[quint8(RtfKw::RDblQuote)] = u'\u201D';
    t[quint8(RtfKw::EmSpace)] = u'\u2003';
    t[quint8(RtfKw::EnSpace)] = u'\u2002';
    t[quint8(RtfKw::QmSpace)] = u'\u2005';
    t[quint8(RtfKw::Zwj)] = u'\u200D';
    t[quint8(RtfKw::Zwnj)] = u'\u200C';
    t[quint8(RtfKw::LtrMark)] = u'\u200E';
    t[quint8(RtfKw::RtlMark)] = u'\u200F';
    return t;
}();

// Plain-text reading in the text of the document: what it steps over, and the characters
// written as words, which it writes at once (none is a control character).
constexpr std::array<char16_t, 256> kPlainTextWords = [] {
    std::array<char16_t, 256> t = kWordUnits;
    // No keyword is both a word character and a step-over word, so this overwrite loses no
    // character.
    for (int kw = 0; kw < 256; ++kw) {
        if (kPlainTextStepOver[kw])
            t[kw] = RtfTokenizer::kStepOver;
    }
    return t;
}();

// Spaces, tabs, CR and LF may come before {\rtf; anything else makes parse return false without
// calling the sink.
bool startsLikeRtf(QByteArrayView rtf)
{
    qsizetype i = 0;
    while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\t' || rtf[i] == '\r' || rtf[i] == '\n'))
        ++i;
    return rtf.sliced(i).startsWith("{\\rtf");
}

} // namespace

// Returns false only when the input does not start like RTF; malformed content later on is read as
// far as it goes. The bottom Group holds defaults that the document's own group copies. Parsing
// stops when the stack falls back to that bottom Group, so bytes after the document's closing
// brace are never read.
bool RtfParser::parse(QByteArrayView rtf)
{
    if (!startsLikeRtf(rtf))
        return false;
    m_tokens = RtfTokenizer(rtf);
    m_stack.clear();
    m_stack.push_back(Group{}); // below the document's own group
    m_done = false;
    // This is the page in force until \ansi, \mac, \pc, \pca or \ansicpg names another.
    setDocumentCodePage(1252);
    // Asked once per parse. It decides whether text is flushed before every state change, and
    // whether font names, colours and list text are collected at all.
    m_sinkReadsState = m_sink.readsCharacterState();
    while (!m_done) {
        const RtfToken tok = readOnInText();
        switch (tok.type) {
        case RtfToken::End:
            m_done = true;
            break;
        case RtfToken::GroupStart:
            groupStart(tok.offset);
            break;
        case RtfToken::GroupEnd:
            groupEnd();
            break;
        case RtfToken::Word:
            handleWord(tok);
            break;
        case RtfToken::Symbol:
            handleSymbol(tok.symbol);
            break;
        case RtfToken::Hex:
            m_star = false;
            if (m_skip > 0)
                --m_skip;
            else
                handleByte(uchar(tok.symbol));
            break;
        case RtfToken::Text:
            // Text ends a pending \*, which applies only to the word straight after it.
            m_star = false;
            handleText(tok.text);
            break;
        case RtfToken::Binary:
            m_star = false;
            handleBinary(tok.text);
            break;
        }
    }
    // Text read since the last flush reaches the sink here, including text left when the input
    // ends without closing its groups. For a sink that does not read the state, this may be
    // everything since the last paragraph end.
    flushText();
    return true;
}

// A kind set by a \pn group, or None, is returned as it is. \ls leaves Unknown, and then the kind
// is guessed from the list text: any digit gives Decimal, anything else Bullet. For example, "3."
// gives Decimal and "•" gives Bullet.
RtfListKind RtfParser::listKind() const
{
    const RtfListKind kind = paraState().list;
    if (kind != RtfListKind::Unknown)
        return kind;
    for (const QChar c : m_listText) {
        if (c.isDigit())
            return RtfListKind::Decimal;
    }
    return RtfListKind::Bullet;
}

QString RtfParser::fontName(int index) const
{
    // A negative index means the \deff font. An index not in the table gives an empty name, and
    // names are only stored for a sink that reads the state.
    if (index < 0)
        index = m_defaultFont;
    const auto it = m_fonts.constFind(index);
    return it == m_fonts.cend() ? QString() : it->name;
}

QColor RtfParser::color(int index) const
{
    // Index 0 and indices outside the table give an invalid QColor, the same value an entry with
    // no colour words gets. For example, \cf2 in a three-entry table gives entry 2.
    return index > 0 && index < m_colors.size() ? m_colors.at(index) : QColor();
}

void RtfParser::groupStart(qsizetype offset)
{
    flushBeforeStateChange();
    m_skip = 0;
    m_pendingLead = -1;
    m_star = false;
    // Past kMaxGroupDepth, groups are only counted and the deepest kept group's state stays in
    // force. groupEnd and skipGroup use up the count before popping real groups.
    if (qsizetype(m_stack.size()) > kMaxGroupDepth) {
        ++m_overflow;
        return;
    }
    Group g = m_stack.back();
    g.start = offset;
    m_stack.push_back(g);
}

void RtfParser::groupEnd()
{
    flushBeforeStateChange();
    m_skip = 0;
    m_pendingLead = -1;
    m_star = false;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    // A stray '}' with only the base group left ends the parse.
    if (m_stack.size() <= 1) {
        m_done = true;
        return;
    }
    const Group closing = m_stack.back();
    m_stack.pop_back();
    Group &parent = m_stack.back();
    // The font table may hold one nested group per font, so a font is committed at each closing.
    // Only leaving the table as a whole bumps the generation, so that cached code pages are looked
    // up again against the new fonts.
    if (closing.dest == Dest::FontTable) {
        commitFont();
        if (parent.dest != Dest::FontTable)
            ++m_codePageGeneration;
    } else if (closing.dest == Dest::Pn && parent.dest != Dest::Pn) {
        parent.para.list = m_pnKind;
    } else if (closing.dest == Dest::Picture && parent.dest != Dest::Picture) {
        finishPicture(closing);
    }
    // Closing the document's own group ends the parse.
    if (m_stack.size() == 1)
        m_done = true;
}

// Called after the group's opening words are read. The tokenizer skips to the matching '}', and
// the group pushed by groupStart is popped here instead of in groupEnd. If the group was only
// counted as overflow, just the count goes down.
void RtfParser::skipGroup()
{
    flushText();
    m_tokens.skipGroup();
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    // A pop that leaves only the base group means the document's own group was skipped, so the
    // parse ends.
    if (m_stack.size() > 1)
        m_stack.pop_back();
    if (m_stack.size() <= 1)
        m_done = true;
}

// Hands the sink the group's raw bytes, from its '{' to the tokenizer's position after skipping,
// as one opaque group. Only closed groups lying directly in visible normal text are passed on; the
// others are dropped just as skipGroup drops them.
void RtfParser::keepGroupOpaque()
{
    if (m_overflow > 0 || m_stack.size() < 2) {
        skipGroup();
        return;
    }
    flushText();
    const Group g = m_stack.back();
    const bool closed = m_tokens.skipGroup();
    const QByteArrayView raw = m_tokens.data().sliced(g.start, m_tokens.position() - g.start);
    m_stack.pop_back();
    // A group cut off by the end of the input is dropped: written back, it would swallow
    // everything after it.
    if (closed && m_stack.back().dest == Dest::Normal && !g.chr.hidden)
        m_sink.opaqueGroup(raw);
    if (m_stack.size() <= 1)
        m_done = true;
}

// Returns true when kw opens or marks a destination, and handleWord then does nothing more with
// it. The destination is set on the current group, and groups opened inside it inherit it by copy.
bool RtfParser::handleDestination(RtfKw kw, const RtfToken &tok)
{
    Q_UNUSED(tok);
    Group &g = m_stack.back();
    switch (kw) {
    case RtfKw::FontTable:
        g.dest = Dest::FontTable;
        // -1 means no entry is being read, so commitFont does nothing until the first \f.
        m_fontIndex = -1;
        m_fontName.resize(0);
        return true;
    case RtfKw::ColorTable:
        g.dest = Dest::ColorTable;
        // A new colour table replaces the old one; -1 marks a component the entry has not given.
        m_colors.clear();
        m_red = m_green = m_blue = -1;
        return true;
    case RtfKw::Pict:
        // Under overflow the current Group is not the picture's own, so its destination must not
        // change; the picture is skipped instead.
        if (m_overflow > 0) {
            skipGroup();
            return true;
        }
        // Text read before the picture is flushed now so that it stays ahead of the picture.
        flushText();
        g.dest = Dest::Picture;
        m_picture = RtfPicture();
        // Scales are percentages; 100 leaves the goal size as it is.
        m_scaleX = m_scaleY = 100;
        m_hexNibble = -1;
        m_pictureTooBig = false;
        return true;
    case RtfKw::Object:
        // Objects in normal text are kept whole; inside any other destination they are dropped.
        if (g.dest == Dest::Normal)
            keepGroupOpaque();
        else
            skipGroup();
        return true;
    case RtfKw::NonShpPict:
    case RtfKw::SkipDest:
        skipGroup();
        return true;
    case RtfKw::PnText:
    case RtfKw::ListText:
        flushText();
        g.dest = Dest::ListText;
        m_listText.clear();
        return true;
    case RtfKw::Pn:
        g.dest = Dest::Pn;
        m_pnKind = RtfListKind::None;
        return true;
    // \shppict, \field and \fldrslt are read through, so their pictures and text are handled as
    // ordinary content. A field therefore shows its result, while its \fldinst is skipped as a
    // destination.
    case RtfKw::ShpPict:
    case RtfKw::Field:
    case RtfKw::FldRslt:
        return true;
    default:
        return false;
    }
}

void RtfParser::handleWord(const RtfToken &tok)
{
    // Uses the key the tokenizer already packed, so the word is not packed a second time.
    const RtfKw kw = rtfKeyword(tok.text, tok.key);
    // Outside \* and \uc fallbacks, unknown words do nothing, and format words do nothing
    // the sink would see.
    if (!m_star && m_skip == 0 &&
        (kw == RtfKw::Unknown || (!m_sinkReadsState && kFormatOnly[quint8(kw)])))
        return;
    const bool star = m_star;
    m_star = false;
    // After \*, only the destinations listed here are acted on; any other starred group is skipped
    // whole, including its unknown words.
    if (star && kw != RtfKw::Pn && kw != RtfKw::ShpPict && kw != RtfKw::Pict &&
        kw != RtfKw::Object && kw != RtfKw::Field && kw != RtfKw::FldRslt) {
        skipGroup();
        return;
    }
    if (handleDestination(kw, tok))
        return;
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (kw != RtfKw::Unknown && kw != RtfKw::U && (kw < RtfKw::Tab || kw == RtfKw::Row))
        flushBeforeStateChange(); // the text so far keeps the state it was written in
    Group &g = m_stack.back();
    // In a picture group only picture words count; character and paragraph words there are
    // ignored.
    if (g.dest == Dest::Picture) {
        switch (kw) {
        case RtfKw::PngBlip:
            m_picture.kind = "png";
            break;
        case RtfKw::JpegBlip:
            m_picture.kind = "jpeg";
            break;
        case RtfKw::OtherBlip:
            m_picture.kind.clear();
            break;
        case RtfKw::PicW:
            m_picture.width = tok.param;
            break;
        case RtfKw::PicH:
            m_picture.height = tok.param;
            break;
        case RtfKw::PicWGoal:
            // Goal sizes are in twips and clamped to 0..31680.
            m_picture.goalWidth = qBound(0, tok.param, kMaxTwips);
            break;
        case RtfKw::PicHGoal:
            m_picture.goalHeight = qBound(0, tok.param, kMaxTwips);
            break;
        case RtfKw::PicScaleX:
            // For example, \picscalex50 halves the goal width in finishPicture.
            m_scaleX = qBound(1, tok.param, 1000);
            break;
        case RtfKw::PicScaleY:
            m_scaleY = qBound(1, tok.param, 1000);
            break;
        default:
            break;
        }
        return;
    }
    if (g.dest == Dest::FontTable) {
        if (kw == RtfKw::F) {
            commitFont();
            // A negative font number counts as 0. Each \f first commits the previous entry, so
            // entries that lack a closing ';' are still kept.
            m_fontIndex = qMax(0, tok.param);
            m_fontCharset = -1;
            m_fontCodePage = 0;
            m_fontName.resize(0);
        } else if (kw == RtfKw::FCharset) {
            m_fontCharset = tok.param;
        } else if (kw == RtfKw::Cpg) {
            m_fontCodePage = tok.param;
        } else if (kw == RtfKw::U) {
            m_skip = g.uc; // names are kept in their code page; drop the fallback too
        }
        return;
    }
    if (g.dest == Dest::ColorTable) {
        // Components are clamped to 0..255 and belong to the entry being read, which handleText
        // closes at the next ';'.
        const int v = qBound(0, tok.param, 255);
        if (kw == RtfKw::Red)
            m_red = v;
        else if (kw == RtfKw::Green)
            m_green = v;
        else if (kw == RtfKw::Blue)
            m_blue = v;
        return;
    }
    RtfCharState &c = g.chr;
    RtfParaState &p = g.para;
    switch (kw) {
    case RtfKw::Ansi:
        setDocumentCodePage(1252);
        break;
    case RtfKw::Mac:
        setDocumentCodePage(10000);
        break;
    case RtfKw::Pc:
        setDocumentCodePage(437);
        break;
    case RtfKw::Pca:
        setDocumentCodePage(850);
        break;
    case RtfKw::AnsiCpg:
        setDocumentCodePage(tok.param);
        break;
    case RtfKw::Deff:
        // \deff changes the font that unset character states use, so cached code pages must be
        // looked up again.
        m_defaultFont = tok.param;
        ++m_codePageGeneration;
        break;
    case RtfKw::Uc:
        g.uc = quint8(qBound(0, tok.param, 255));
        break;
    case RtfKw::U:
        appendUnit(char16_t(tok.param & 0xFFFF));
        m_skip = g.uc;
        break;
    case RtfKw::Plain:
        // \plain resets character formatting to the defaults. The cached code page is dropped
        // because the font changes with it.
        c = RtfCharState();
        g.codePage = nullptr;
        break;
    case RtfKw::B:
        c.bold = onOff(tok);
        break;
    case RtfKw::I:
        c.italic = onOff(tok);
        break;
    case RtfKw::Ul:
        // 0 means no underline; other values are QTextCharFormat underline styles.
        c.underline = onOff(tok) ? QTextCharFormat::SingleUnderline : 0;
        break;
    case RtfKw::UlNone:
        c.underline = 0;
        break;
    case RtfKw::UlDotted:
        c.underline = QTextCharFormat::DotLine;
        break;
    case RtfKw::UlDash:
        c.underline = QTextCharFormat::DashUnderline;
        break;
    case RtfKw::UlDashDot:
        c.underline = QTextCharFormat::DashDotLine;
        break;
    case RtfKw::UlDashDotDot:
        c.underline = QTextCharFormat::DashDotDotLine;
        break;
    case RtfKw::UlWave:
        c.underline = QTextCharFormat::WaveUnderline;
        break;
    case RtfKw::Strike:
        c.strike = onOff(tok);
        break;
    case RtfKw::Protect:
        c.protect = onOff(tok);
        break;
    case RtfKw::V:
        c.hidden = onOff(tok);
        break;
    case RtfKw::F:
        c.font = qMax(0, tok.param);
        // The font decides the code page, so the group's cached page is dropped.
        g.codePage = nullptr;
        break;
    case RtfKw::Fs:
        // In half-points: \fs24 is 12 points.
        c.fontSize = qBound(0, tok.param, kMaxHalfPoints);
        break;
    case RtfKw::Cf:
        c.foreground = qMax(0, tok.param);
        break;
    case RtfKw::Highlight:
    case RtfKw::Cb:
        c.background = qMax(0, tok.param);
        break;
    case RtfKw::Par:
        // \par, \sect and \page all arrive as Par; inside list text or other destinations they end
        // nothing.
        if (g.dest == Dest::Normal)
            endParagraph();
        break;
    case RtfKw::Row:
        // A table row ends a paragraph, while its cells have already become tabs.
        if (g.dest == Dest::Normal)
            endParagraph();
        break;
    case RtfKw::Pard:
        // \pard also takes the paragraph out of any list.
        p = RtfParaState();
        break;
    case RtfKw::Ql:
        p.align = RtfAlign::Left;
        break;
    case RtfKw::Qc:
        p.align = RtfAlign::Centre;
        break;
    case RtfKw::Qr:
        p.align = RtfAlign::Right;
        break;
    case RtfKw::Qj:
        p.align = RtfAlign::Justify;
        break;
    case RtfKw::Li:
        p.leftIndent = twips(tok);
        break;
    case RtfKw::Ri:
        p.rightIndent = twips(tok);
        break;
    case RtfKw::Fi:
        p.firstIndent = twips(tok);
        break;
    case RtfKw::Sb:
        // Spacing before and after is never negative.
        p.spaceBefore = qMax(0, twips(tok));
        break;
    case RtfKw::Sa:
        p.spaceAfter = qMax(0, twips(tok));
        break;
    case RtfKw::Sl:
        p.lineSpacing = twips(tok);
        break;
    case RtfKw::SlMult:
        p.lineMultiple = onOff(tok);
        break;
    case RtfKw::Ls:
        // The list table itself is skipped, so only list membership is kept here; listKind decides
        // the kind later.
        p.list = tok.param > 0 ? RtfListKind::Unknown : RtfListKind::None;
        break;
    // m_pnKind gathers the words of one \pn group and is handed to the paragraph when that group
    // closes. A bullet level is never changed by a numbering style. \pnlvlbody is numbered unless
    // a style word is given, and \pnlvlcont leaves the paragraph out of the list.
    case RtfKw::PnLvlBlt:
        m_pnKind = RtfListKind::Bullet;
        break;
    case RtfKw::PnLvlBody:
        if (m_pnKind == RtfListKind::None)
            m_pnKind = RtfListKind::Decimal;
        break;
    case RtfKw::PnLvlCont:
        m_pnKind = RtfListKind::None;
        break;
    case RtfKw::PnDec:
    case RtfKw::PnLcLtr:
    case RtfKw::PnUcLtr:
    case RtfKw::PnLcRm:
    case RtfKw::PnUcRm:
        if (m_pnKind != RtfListKind::Bullet) {
            m_pnKind = kw == RtfKw::PnDec     ? RtfListKind::Decimal
                       : kw == RtfKw::PnLcLtr ? RtfListKind::LowerAlpha
                       : kw == RtfKw::PnUcLtr ? RtfListKind::UpperAlpha
                       : kw == RtfKw::PnLcRm  ? RtfListKind::LowerRoman
                                              : RtfListKind::UpperRoman;
        }
        break;
    default:
        // Characters written as words, such as \emdash, are added to the text; any other word that
        // reaches here does nothing.
        if (const char16_t unit = kWordUnits[quint8(kw)])
            appendUnit(unit);
        break;
    }
}

void RtfParser::handleSymbol(char symbol)
{
    // \* only marks the word that follows it.
    if (symbol == '*') {
        m_star = true;
        return;
    }
    m_star = false;
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (symbol) {
    case '~':
        // \~ is a no-break space and \_ a non-breaking hyphen.
        appendUnit(u'\u00A0');
        break;
    case '_':
        appendUnit(u'\u2011');
        break;
    case '\\':
    case '{':
    case '}':
        // Escaped backslashes and braces are literal characters. They go through handleByte, so in
        // the font table they become part of the name.
        handleByte(uchar(symbol));
        break;
    default:
        break; // \- \: \| and unknown symbols
    }
}

// The page is cached per group and looked up again when the group's stored generation differs from
// m_codePageGeneration. The generation changes with the fonts, \deff and the document page. The
// font's own page wins; a font without one, or one missing from the table, falls back to the
// document page.
const RtfCodePage *RtfParser::currentCodePage()
{
    Group &g = m_stack.back();
    if (!g.codePage || g.codePageGeneration != m_codePageGeneration) {
        g.codePageGeneration = m_codePageGeneration;
        const int font = g.chr.font >= 0 ? g.chr.font : m_defaultFont;
        const auto it = m_fonts.constFind(font);
        g.codePage = it != m_fonts.cend() && it->codePage ? it->codePage : m_documentCodePage;
    }
    return g.codePage;
}

void RtfParser::setDocumentCodePage(int codePage)
{
    // Bumping the generation makes every group, including groups opened earlier, look up its page
    // again on next use.
    m_documentCodePage = RtfCodePage::forCodePage(codePage);
    ++m_codePageGeneration;
}

// Decodes one byte in the current destination. In the font table, bytes build the name and ';'
// ends the entry. In normal and list text under a double-byte page, a lead byte waits in
// m_pendingLead until its trail byte comes. The pair is then decoded together into as many units
// as decodePair returns.
void RtfParser::handleByte(uchar byte)
{
    const Dest dest = m_stack.back().dest;
    if (dest == Dest::FontTable) {
        if (byte == ';')
            commitFont();
        else
            m_fontName.append(char(byte));
        return;
    }
    // Bytes in pictures, colour tables and \pn groups are ignored here.
    if (dest != Dest::Normal && dest != Dest::ListText)
        return;
    const RtfCodePage *cp = currentCodePage();
    if (m_pendingLead < 0 && !cp->isDoubleByte()) {
        appendUnit(cp->unit(byte));
        return;
    }
    if (m_pendingLead >= 0) {
        const QString pair = cp->decodePair(uchar(m_pendingLead), byte);
        m_pendingLead = -1;
        for (const QChar ch : pair)
            appendUnit(ch.unicode());
        return;
    }
    if (cp->isLeadByte(byte)) {
        m_pendingLead = byte;
        return;
    }
    appendUnit(cp->unit(byte));
}

void RtfParser::handleText(QByteArrayView bytes)
{
    if (m_skip > 0) {
        const qsizetype n = qMin<qsizetype>(m_skip, bytes.size());
        m_skip -= int(n);
        bytes = bytes.sliced(n);
    }
    if (bytes.isEmpty())
        return;
    const Group &g = m_stack.back();
    switch (g.dest) {
    // In a picture, the bytes are hex digits of the picture data.
    case Dest::Picture:
        appendHex(bytes);
        return;
    case Dest::ColorTable:
        if (!m_sinkReadsState)
            return; // colours are read through the state only
        // Each ';' ends one entry. An entry with no colour words becomes an invalid QColor, and a
        // missing component counts as 0, so "\red255;" gives QColor(255, 0, 0). Entries past
        // kMaxColors are dropped.
        for (const char ch : bytes) {
            if (ch != ';' || m_colors.size() >= kMaxColors)
                continue;
            m_colors.append(m_red < 0 && m_green < 0 && m_blue < 0
                                ? QColor()
                                : QColor(qMax(0, m_red), qMax(0, m_green), qMax(0, m_blue)));
            m_red = m_green = m_blue = -1;
        }
        return;
    case Dest::Pn:
        return;
    case Dest::FontTable:
        // Names up to each ';', as handleByte() takes them byte by byte.
        for (qsizetype end; (end = bytes.indexOf(';')) >= 0; bytes = bytes.sliced(end + 1)) {
            m_fontName.append(bytes.first(end));
            commitFont();
        }
        m_fontName.append(bytes);
        return;
    case Dest::Normal: {
        // Hidden (\v) text never reaches the sink.
        if (g.chr.hidden)
            return;
        const RtfCodePage *cp = currentCodePage();
        // A double-byte page, or a lead byte left by a hex escape, needs handleByte's byte-by-byte
        // path.
        if (cp->isDoubleByte() || m_pendingLead >= 0)
            break;
        // Room for one unit per byte is taken up front; dropped control bytes just leave some of
        // it unused.
        char16_t *const begin = textRoom(bytes.size());
        char16_t *out = begin;
        for (const char ch : bytes) {
            const char16_t u = cp->unit(uchar(ch));
            // Control characters other than tab are dropped, as appendUnit drops them.
            if (u >= 0x20 || u == u'\t')
                *out++ = u; // no single-byte page maps to U+2029 or U+FDD0/1
        }
        m_textLength += out - begin;
        return;
    }
    default:
        break;
    }
    // List text, double-byte normal text and the remaining destinations go through here one byte
    // at a time.
    for (const char ch : bytes)
        handleByte(uchar(ch));
}

void RtfParser::handleBinary(QByteArrayView bytes)
{
    // A \bin payload counts as a single fallback character.
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    // Outside a picture the payload is dropped. Once a picture is over kMaxPictureBytes it
    // collects nothing more, and finishPicture passes it on as an opaque group.
    if (m_stack.back().dest != Dest::Picture || m_pictureTooBig)
        return;
    if (m_picture.data.size() + bytes.size() > kMaxPictureBytes) {
        m_pictureTooBig = true;
        return;
    }
    m_picture.data.append(bytes);
}

// Two hex digits make a byte, high digit first, so "8 9" gives 0x89. Non-hex characters such as
// line ends are passed over, and an odd digit waits in m_hexNibble for the next run. The size
// check counts half the run as the most bytes it can add.
void RtfParser::appendHex(QByteArrayView bytes)
{
    if (m_pictureTooBig)
        return;
    if (m_picture.data.size() + bytes.size() / 2 > kMaxPictureBytes) {
        m_pictureTooBig = true;
        return;
    }
    // The +1 covers a digit left pending from the previous run, which an odd-length run can
    // complete.
    m_picture.data.reserve(m_picture.data.size() + bytes.size() / 2 + 1);
    for (const char ch : bytes) {
        const int v = rtfHexValue(ch);
        if (v < 0)
            continue;
        if (m_hexNibble < 0) {
            m_hexNibble = v;
        } else {
            m_picture.data.append(char(m_hexNibble * 16 + v));
            m_hexNibble = -1;
        }
    }
}

void RtfParser::appendUnit(char16_t unit)
{
    // Control characters, and the separators QTextDocument would turn into blocks or frames.
    if ((unit < 0x20 && unit != u'\t') || unit == 0x2029 || unit == 0xFDD0 || unit == 0xFDD1)
        return;
    // Visible normal text goes into the buffer. List text, up to 64 units, is kept only for a sink
    // that reads the state, and listKind reads it.
    const Group &g = m_stack.back();
    if (g.dest == Dest::Normal) {
        if (!g.chr.hidden)
            *textRoom(1) = unit, ++m_textLength;
    } else if (g.dest == Dest::ListText && m_sinkReadsState) {
        if (m_listText.size() < 64)
            m_listText.append(QChar(unit));
    }
}

// Most of a note is plain text and \'hh escapes in one state: they are read on here
// without a token each. For a sink that does not read the state, so are the words that
// only change formats or stand for a character. Returns the token that follows.
RtfToken RtfParser::readOnInText()
{
    constexpr qsizetype kWindow = 1024; // a byte gives at most one unit
    // Every way out returns this one token, written in place: a copy just after it is
    // written would wait for the writes.
    RtfToken tok;
    for (;;) {
        // The fast path applies only where text goes straight into the buffer. That means visible
        // normal text, with no fallback to skip, no pending lead byte and a single-byte page.
        // Otherwise the next token goes back to parse.
        if (m_tokens.atText()) {
            const Group &g = m_stack.back();
            const RtfCodePage *cp = nullptr;
            if (g.dest != Dest::Normal || g.chr.hidden || m_skip > 0 || m_pendingLead >= 0 ||
                (cp = currentCodePage())->isDoubleByte()) {
                m_tokens.next(tok);
                return tok;
            }
            m_star = false;
            // Null makes the tokenizer stop at every word. With the table, it steps over format
            // and unknown words and writes word characters directly.
            const char16_t *wordText = m_sinkReadsState ? nullptr : kPlainTextWords.data();
            // End here means the run stopped without a token; any other type is the token that
            // stopped it.
            tok.type = RtfToken::End;
            bool ended = false;
            while (!ended) {
                // Each pass reserves a full window plus the tokenizer's slack, and m_textLength
                // grows only by what was actually written.
                char16_t *const begin = textRoom(kWindow + RtfTokenizer::kTextRunSlack);
                char16_t *out = begin;
                // No single-byte page maps to U+2029 or U+FDD0/1.
                ended = m_tokens.readTextRun(kWindow, cp->units(), out, wordText, &tok);
                m_textLength += out - begin;
            }
            // If the run stopped without a token, the outer loop reads the next token the ordinary
            // way.
            if (tok.type != RtfToken::End)
                return tok;
        }
        m_tokens.next(tok);
        // A step-over word is dropped and reading goes on. Any other token, or any word while a \*
        // or a fallback is pending, goes back to parse.
        if (m_sinkReadsState || m_star || m_skip > 0 || tok.type != RtfToken::Word ||
            !kPlainTextStepOver[quint8(rtfKeyword(tok.text, tok.key))])
            return tok;
    }
}

// Returns room for units more units past m_textLength; the caller writes there and adds what it
// wrote to m_textLength. When the buffer grows, its capacity at least doubles and the text so far
// is copied across, so pointers from earlier calls are no longer valid.
char16_t *RtfParser::textRoom(qsizetype units)
{
    const qsizetype needed = m_textLength + units;
    if (needed > m_textCapacity) {
        const qsizetype capacity = qMax(needed, m_textCapacity * 2);
        std::unique_ptr<char16_t[]> grown(new char16_t[size_t(capacity)]);
        std::copy_n(m_text, m_textLength, grown.get());
        m_heapText = std::move(grown);
        m_text = m_heapText.get();
        m_textCapacity = capacity;
    }
    return m_text + m_textLength;
}

void RtfParser::flushBeforeStateChange()
{
    // For a sink that does not read the state, text stays in one piece until a paragraph end,
    // picture or kept group splits it.
    if (m_sinkReadsState)
        flushText();
}

void RtfParser::flushText()
{
    if (m_textLength == 0)
        return;
    const qsizetype length = m_textLength;
    m_textLength = 0;
    m_sink.text(QStringView(m_text, length));
}

void RtfParser::endParagraph()
{
    // The text is flushed before the paragraph end so that it belongs to the ending paragraph. A
    // lead byte never carries across a paragraph end, and list text applies to one paragraph.
    flushText();
    m_pendingLead = -1;
    m_sink.paragraphEnd();
    m_listText.clear();
}

// Stores the entry being read under m_fontIndex, replacing any earlier font of that number. Once
// kMaxFonts fonts are stored, every further entry is dropped, repeated numbers included.
void RtfParser::commitFont()
{
    if (m_fontIndex < 0)
        return;
    if (m_fonts.size() < kMaxFonts) {
        RtfFont font;
        const QByteArrayView name = QByteArrayView(m_fontName).trimmed();
        // \cpg takes precedence over \fcharset, and a font named Symbol gets the symbol page
        // whatever either says.
        int cp =
            m_fontCodePage > 0 ? m_fontCodePage : RtfCodePage::codePageForCharset(m_fontCharset);
        if (name.compare("Symbol", Qt::CaseInsensitive) == 0)
            cp = RtfCodePage::kSymbol;
        // With no positive page the font has no page of its own, so text in it uses the document
        // page.
        if (cp > 0)
            font.codePage = RtfCodePage::forCodePage(cp);
        if (m_sinkReadsState) { // names are read through the state only
            // Names of double-byte and symbol fonts are written in the document's page.
            const RtfCodePage *nameCp =
                font.codePage && !font.codePage->isDoubleByte() && cp != RtfCodePage::kSymbol
                    ? font.codePage
                    : m_documentCodePage;
            font.name.reserve(name.size());
            for (const char ch : name)
                font.name.append(QChar(nameCp->unit(uchar(ch))));
        }
        m_fonts.insert(m_fontIndex, font);
    }
    m_fontIndex = -1;
    m_fontName.resize(0);
}

// Called after the outermost \pict group is popped, so raw spans from its '{' to the tokenizer's
// current position.
void RtfParser::finishPicture(const Group &pictGroup)
{
    const QByteArrayView raw =
        m_tokens.data().sliced(pictGroup.start, m_tokens.position() - pictGroup.start);
    const Group &parent = m_stack.back();
    // Pictures in hidden text or outside normal text are dropped.
    if (parent.dest != Dest::Normal || pictGroup.chr.hidden)
        return;
    flushText();
    // Other blips, empty data and over-limit data go to the sink as an opaque group.
    if (m_pictureTooBig || m_picture.kind.isEmpty() || m_picture.data.isEmpty()) {
        m_sink.opaqueGroup(raw);
        return;
    }
    // The goal sizes are scaled by the percentages: \picwgoal2000 with \picscalex50 gives a
    // goalWidth of 1000.
    m_picture.goalWidth = int(qint64(m_picture.goalWidth) * m_scaleX / 100);
    m_picture.goalHeight = int(qint64(m_picture.goalHeight) * m_scaleY / 100);
    m_picture.rawGroup = raw;
    m_sink.picture(m_picture);
    // The picture is reset so that its data is not kept after the sink has it.
    m_picture = RtfPicture();
}

} // namespace fh
