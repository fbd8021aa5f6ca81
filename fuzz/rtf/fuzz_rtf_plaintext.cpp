// Extractor, object test and visible-content test: any input, no crash,
// bounded work, and the early-stopping test agrees with the whole text.
#include "rtf/RtfPlainText.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = fh::rtfToPlainText(rtf);
    const bool object = fh::rtfHasObject(rtf);
    const bool anyVisible =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > u' '; });
    if (fh::rtfHasVisibleContent(rtf) != (anyVisible || object))
        std::abort();
    return 0;
}
