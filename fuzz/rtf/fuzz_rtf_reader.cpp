// Reader: any input must load without crash; the extractor must agree with the document's
// text, and what the writer makes of the document must be pure ASCII.
#include "rtf/RtfPlainText.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <QDebug>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    fh::readRtf(rtf, &doc);
    const QString plain = fh::rtfToPlainText(rtf);
    if (plain != doc.toPlainText()) {
        qWarning() << "extractor:" << plain << "document:" << doc.toPlainText();
        std::abort();
    }
    const QByteArray out = fh::writeRtf(&doc);
    for (const char c : out) {
        if (uchar(c) >= 0x80 || (uchar(c) < 0x20 && c != '\r' && c != '\n' && c != '\t'))
            std::abort();
    }
    return 0;
}
