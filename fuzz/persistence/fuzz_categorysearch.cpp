// The search prefilter against the full load: the first line of the input is
// the text searched for, the rest a category file. The prefilter may say
// "maybe" where the text is absent, never "no" where it is present; and it
// reads the file's bytes as the full load reads its decoded lines.
#include "common/SearchReference.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/search/CategorySearch.h"

#include <QDebug>
#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd <= 0 || lineEnd > 40)
        return 0;
    const QString text = QString::fromUtf8(bytes.left(lineEnd)).trimmed();
    if (text.isEmpty())
        return 0;
    const QByteArray content = bytes.mid(lineEnd + 1);
    // The prefilter reads the file's bytes: they must read as its decoded lines.
    const fh::CategoryReadResult lines = fh::readCategoryContent(content);
    const fh::CategoryReadResult direct = fh::readCategoryBytes(content);
    if (lines.status != direct.status || lines.emptyForm != direct.emptyForm ||
        lines.damaged != direct.damaged || !(lines.category == direct.category)) {
        qWarning() << "bytes read otherwise than lines";
        std::abort();
    }
    const QString name = QStringLiteral("Kategori");
    if (fh::referenceCategoryContainsText(content, name, text) &&
        !fh::categoryContentContainsText(content, name, fh::SearchText(text))) {
        qWarning() << "prefilter missed" << text;
        std::abort();
    }
    return 0;
}
