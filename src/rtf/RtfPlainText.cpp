#include "rtf/RtfPlainText.h"

#include "rtf/RtfParser.h"
#include "rtf/RtfPlainFallback.h"

#include <algorithm>
#include <utility>

namespace fh {

namespace {

// Hands the plain text on in pieces as the parser gives them, or appends it to one string.
class PlainTextSink : public RtfSink
{
public:
    explicit PlainTextSink(RtfPlainTextReceiver &receiver) : m_receiver(&receiver) {}
    explicit PlainTextSink(QString &out) : m_out(&out) {}

    RtfParser *parser = nullptr;
    bool objectSeen = false;

    bool readsCharacterState() const override { return false; }
    void text(QStringView text) override
    {
        openPending();
        QString &piece = m_out ? *m_out : m_piece;
        const qsizetype at = m_out ? m_out->size() : 0;
        piece.resize(at + text.size());
        // As QTextDocument::toPlainText gives them; a loop the compiler can vectorise.
        char16_t *c = reinterpret_cast<char16_t *>(piece.data()) + at;
        const char16_t *in = text.utf16();
        for (qsizetype i = 0, n = text.size(); i < n; ++i)
            c[i] = in[i] == 0x2028 ? u'\n' : in[i] == 0x00A0 ? u' ' : in[i];
        if (!m_out)
            hand(m_piece);
    }
    void paragraphEnd() override
    {
        openPending();
        m_pending = true;
    }
    void picture(const RtfPicture &) override { object(); }
    void opaqueGroup(QByteArrayView) override { object(); }

private:
    void object()
    {
        objectSeen = true;
        openPending();
        hand(QStringView(u"\uFFFC"));
    }
    void openPending()
    {
        if (m_pending) {
            m_pending = false;
            hand(QStringView(u"\n"));
        }
    }
    void hand(QStringView piece)
    {
        if (m_out)
            m_out->append(piece);
        else if (!m_receiver->append(piece))
            parser->stop();
    }

    RtfPlainTextReceiver *m_receiver = nullptr;
    QString *m_out = nullptr;
    QString m_piece;
    bool m_pending = false;
};

// As rtfToPlainText gives them: a no-break space as a space, a line
// separator as a line break.
bool isVisibleCharacter(QChar c)
{
    return c.unicode() > u' ' && c.unicode() != 0x00A0 && c.unicode() != 0x2028;
}

class VisibleContentSink : public RtfSink
{
public:
    RtfParser *parser = nullptr;
    bool found = false;

    void text(QStringView text) override
    {
        for (const QChar c : text) {
            if (isVisibleCharacter(c))
                return seen();
        }
    }
    void paragraphEnd() override {}
    void picture(const RtfPicture &) override { seen(); }
    void opaqueGroup(QByteArrayView) override { seen(); }

private:
    void seen()
    {
        found = true;
        parser->stop();
    }
};

} // namespace

void rtfPlainTextPieces(const QByteArray &rtf, RtfPlainTextReceiver &receiver)
{
    PlainTextSink sink(receiver);
    RtfParser parser(sink);
    sink.parser = &parser;
    if (!parser.parse(rtf))
        receiver.append(rtfPlainFallbackText(rtf).replace(QChar(0x00A0), u' '));
}

QString rtfToPlainText(const QByteArray &rtf)
{
    // Room for the text of a usual field at once; the text is seldom longer than its RTF.
    constexpr qsizetype kFirstRoom = 8192;
    QString out;
    out.reserve(qMin(rtf.size(), kFirstRoom));
    PlainTextSink sink(out);
    RtfParser parser(sink);
    sink.parser = &parser;
    if (!parser.parse(rtf))
        out = rtfPlainFallbackText(rtf).replace(QChar(0x00A0), u' ');
    // No text is a null string, as the pieces joined give it.
    return out.isEmpty() ? QString() : out;
}

bool rtfHasObject(const QByteArray &rtf)
{
    if (!rtf.contains("\\pict") && !rtf.contains("\\object"))
        return false;
    QString text;
    PlainTextSink sink(text);
    RtfParser parser(sink);
    sink.parser = &parser;
    return parser.parse(rtf) && sink.objectSeen;
}

bool rtfHasVisibleContent(const QByteArray &rtf)
{
    VisibleContentSink sink;
    RtfParser parser(sink);
    sink.parser = &parser;
    if (!parser.parse(rtf)) {
        // The fallback text keeps line separators as they are.
        const QString fallback = rtfPlainFallbackText(rtf);
        return std::any_of(fallback.cbegin(), fallback.cend(),
                           [](QChar c) { return c.unicode() > u' ' && c.unicode() != 0x00A0; });
    }
    return sink.found;
}

} // namespace fh
