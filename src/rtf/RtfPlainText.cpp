#include "rtf/RtfPlainText.h"

#include "rtf/RtfParser.h"
#include "rtf/RtfPlainFallback.h"

#include <algorithm>
#include <utility>

namespace fh {

namespace {

class PlainTextSink : public RtfSink
{
public:
    QString out;
    bool objectSeen = false;

    bool readsCharacterState() const override { return false; }
    void text(QStringView text) override
    {
        openPending();
        const qsizetype old = out.size();
        out.append(text);
        // As QTextDocument::toPlainText gives them; a loop the compiler can vectorise.
        char16_t *c = reinterpret_cast<char16_t *>(out.data()) + old;
        for (qsizetype i = 0, n = text.size(); i < n; ++i)
            c[i] = c[i] == 0x2028 ? u'\n' : c[i] == 0x00A0 ? u' ' : c[i];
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
        out.append(QChar::ObjectReplacementCharacter);
    }
    void openPending()
    {
        if (m_pending) {
            out.append(u'\n');
            m_pending = false;
        }
    }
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

QString rtfToPlainText(const QByteArray &rtf)
{
    PlainTextSink sink;
    RtfParser parser(sink);
    if (!parser.parse(rtf))
        return rtfPlainFallbackText(rtf).replace(QChar(0x00A0), u' ');
    return std::move(sink.out);
}

bool rtfHasObject(const QByteArray &rtf)
{
    if (!rtf.contains("\\pict") && !rtf.contains("\\object"))
        return false;
    PlainTextSink sink;
    RtfParser parser(sink);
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
