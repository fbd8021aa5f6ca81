// Any text as the clipboard's page or category: reading must never crash,
// hang or read out of bounds; a page read is written back as a page text
// that reads the same, and a category read is a sound category file.
#include "persistence/CategoryFormatReader.h"
#include "persistence/transfer/ClipboardFormat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)fh::holdsPage(text);
    (void)fh::holdsCategory(text);

    const fh::ClipboardPage page = fh::readClipboardPage(text);
    if (page.status == fh::ClipboardReadStatus::Read) {
        const fh::ClipboardPage again = fh::readClipboardPage(fh::pageClipboardText(page.page, 1));
        if (again.status != fh::ClipboardReadStatus::Read || !(again.page == page.page))
            std::abort();
    }
    const fh::ClipboardCategory category = fh::readClipboardCategory(text);
    if (category.status == fh::ClipboardReadStatus::Read) {
        const fh::CategoryReadResult read = fh::readCategoryContent(category.fileContent);
        if (read.status != 0 || read.damaged)
            std::abort();
    }
    return 0;
}
