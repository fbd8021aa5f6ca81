// Any bytes as a category file: reading must never crash, hang or read out of
// bounds, and whatever was read must be written as a sound file that reads
// back with as many pages.
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const fh::CategoryReadResult read = fh::readCategoryContent(bytes);
    if (read.status == 0 && !read.emptyForm) {
        fh::CategoryModel category = read.category;
        category.name = QStringLiteral("n");
        const fh::CategoryReadResult again =
            fh::readCategoryContent(fh::writeCategoryContent(category));
        // Whatever a damaged file held, what was read from it is written whole.
        if (again.status != 0 || again.damaged ||
            again.category.pages.size() != read.category.pages.size())
            std::abort();
    }
    return 0;
}
