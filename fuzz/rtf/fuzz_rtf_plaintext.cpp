// Extractor and object test: any input, no crash, bounded work.
#include "rtf/RtfPlainText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = fh::rtfToPlainText(rtf);
    const bool object = fh::rtfHasObject(rtf);
    Q_UNUSED(text);
    Q_UNUSED(object);
    return 0;
}
