// Any bytes as a category file: reading must never crash, hang or read out of
// bounds, and whatever was read must be writable and readable again.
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
        if (again.status == 4 || again.status == 5)
            std::abort();
    }
    return 0;
}
