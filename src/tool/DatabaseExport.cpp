/*
 * Exports the category files of a database folder to a tree of HTML or Markdown pages plus an
 * index file. runExport first checks the database and output paths. Exporter::run then reads the
 * column file for category names, collects the numbers whose category files exist, and exports
 * each category on a pool of threads into its own numbered folder. Afterwards, on the calling
 * thread, the messages go to err in category order and the index is written. Each page becomes one
 * file, with one PNG file beside it per picture it saves. The exit code is 0 when clean, 1 when a
 * file was damaged, and 2 when paths were refused or something could not be written.
 */
#include "tool/DatabaseExport.h"
#include "tool/PageArrangement.h"

#include "storage/FileNames.h"
#include "tool/DataFileLoader.h"
#include "tool/FieldExport.h"
#include "tool/ToolTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <thread>
#include <vector>

namespace fh {

namespace {

constexpr int kExitClean = 0;
constexpr int kExitDamaged = 1;
constexpr int kExitFailure = 2;
// Files 1 to 60 are probed. Only numbers up to kCategoryCount take a name from the column file;
// the rest use the name stored in the category file.
constexpr int kNamedCategories = 60;

// A file name part that every file system takes.
QString safeName(const QString &text)
{
    QString name;
    // simplified collapses runs of whitespace first. Non-printable characters and those Windows
    // file names refuse become `_`. Example: "  a/b:  c " becomes "a_b_ c".
    for (const QChar c : text.simplified())
        name += (c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c)) ? c : QChar(u'_');
    // Leading dots are removed so no name is hidden or means "." or "..". The trim after the
    // 80-character cut can shorten the name further or empty it.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.left(80).trimmed();
}

QString numbered(int number, const QString &text)
{
    const QString name = safeName(text);
    // The number is padded to two digits: 3 gives "03" and 100 gives "100". A name that sanitises
    // to empty, such as "...", leaves just "07".
    const QString prefix = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    return name.isEmpty() ? prefix : prefix + QLatin1Char(' ') + name;
}

// 0x00BBGGRR as a CSS colour; system and special colours have none.
QString cssColor(ColorValue color)
{
    // A value with any bit above the low 24 gets no CSS, so colorStyle emits nothing and the style
    // sheet's look applies. Example: 0x0000FF has its low byte first and becomes "#ff0000".
    if (color > 0xFFFFFF)
        return QString();
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

QString colorStyle(const QString &property, ColorValue color)
{
    const QString css = cssColor(color);
    return css.isEmpty() ? QString() : property + QLatin1Char(':') + css + QLatin1Char(';');
}

QString pageHeading(const CategoryPage &page)
{
    if (page.titleVisible && !page.titleText.trimmed().isEmpty())
        return page.titleText;
    return page.caption;
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // WriteOnly truncates an existing file. The text is written as UTF-8, matching the meta
    // charset of the HTML pages.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush();
}

// In .arranged, the fixed aspect ratio lets the percentage positions of absolutely placed fields
// scale together. Pages without an arrangement use .fields, which wraps the fields as flexible
// boxes.
const char kStyleSheet[] =
    "body{font-family:Arial,Liberation Sans,sans-serif;margin:1em;}\n"
    ".page{position:relative;}\n"
    ".title{font-size:1.4em;font-weight:bold;padding:4px;margin:0 0 8px;}\n"
    ".fields{display:flex;flex-wrap:wrap;gap:8px;}\n"
    ".fields .field{flex:1 1 40%;min-width:16em;}\n"
    ".arranged{width:100%;aspect-ratio:1000/640;min-height:30em;}\n"
    ".arranged .field{position:absolute;overflow:auto;box-sizing:border-box;}\n"
    ".field{border:1px solid #bbb;padding:4px;}\n"
    ".description{font-weight:bold;margin:0 0 4px;}\n"
    ".field p{margin:0 0 .3em;}\n"
    "img{max-width:100%;}\n";

// Runs job(0) .. job(count - 1), on as many threads as there are cores.
template <typename Job> void runConcurrently(qsizetype count, const Job &job)
{
    // Each thread keeps taking the next index from the shared counter until it passes count, so
    // each index runs once. Jobs must only touch their own data.
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            job(i);
    };
    // The calling thread works too, so only threads - 1 helpers start. With 8 cores and 3 jobs, 2
    // helpers start; with 0 jobs none start and work returns at once.
    const qsizetype threads = qMin<qsizetype>(qMax(1, QThread::idealThreadCount()), count);
    std::vector<std::thread> helpers;
    for (qsizetype t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
}

class Exporter
{
public:
    Exporter(const ExportRequest &request, QTextStream &err)
        : m_request(request), m_err(err), m_defaultFont(QTextDocument().defaultFont())
    {
    }

    int run()
    {
        const QDir database(m_request.database);
        // Read once before the threads start, then only read by them.
        const TColumn column = loadColumnQuietly(database.filePath(QLatin1String(kColumnFileName)));
        QList<int> numbers;
        for (int number = 1; number <= kNamedCategories; ++number) {
            // Category 0 in the request selects every existing file.
            if ((m_request.category == 0 || number == m_request.category) &&
                QFileInfo::exists(database.filePath(getCategoryFileName(number))))
                numbers << number;
        }
        // Categories share nothing but the index: each is read and written on its own.
        QList<CategoryExport> exports(numbers.size());
        runConcurrently(numbers.size(), [&](qsizetype i) {
            exports[i] = exportCategory(database, numbers[i], column);
        });
        int result = kExitClean;
        QStringList index;
        // Messages are written up to and including the first failed category, which stops the run
        // with 2. Damage only raises the result to 1.
        for (const CategoryExport &exported : exports) {
            m_err << exported.messages;
            if (exported.damaged)
                result = kExitDamaged;
            if (exported.failed)
                return kExitFailure;
            index << exported.index;
        }
        // The index is written only when every category was exported without a write failure.
        if (!writeIndex(index))
            return kExitFailure;
        return result;
    }

private:
    // What one category gave: its lines of the index and its messages.
    struct CategoryExport
    {
        QStringList index;
        QString messages;
        bool damaged = false;
        bool failed = false;
    };

    bool isHtml() const { return m_request.format == ExportFormat::Html; }
    QString extension() const { return isHtml() ? QStringLiteral(".html") : QStringLiteral(".md"); }

    CategoryExport exportCategory(const QDir &database, int number, const TColumn &column) const
    {
        CategoryExport exported;
        const LoadedCategory loaded =
            loadCategoryQuietly(database.filePath(getCategoryFileName(number)));
        if (loaded.status != 0 || loaded.damaged) {
            exported.messages =
                tooltext::checkLine(getCategoryFileName(number), loaded.status, loaded.damaged);
            exported.damaged = true;
            // What a damaged file still gave is exported all the same.
            if (loaded.status != 0)
                return exported;
        }
        // The column file's name wins; the name inside the category file is used when the column
        // name is empty or the number is above kCategoryCount.
        QString name =
            number <= kCategoryCount ? column.columnCategories[number].categoryName : QString();
        if (name.isEmpty())
            name = loaded.category.name;
        const CategoryModel &category = loaded.category;
        QStringList &index = exported.index;
        const QString folder = numbered(number, name);
        QDir out(m_request.output);
        if (!out.mkpath(folder)) {
            exported.messages += tooltext::cannotWrite(out.filePath(folder));
            exported.failed = true;
            return exported;
        }
        const QString heading = name.isEmpty() ? QString::number(number) : name;
        index << (isHtml() ? QStringLiteral("<h2>%1</h2>\n<ul>").arg(heading.toHtmlEscaped())
                           : QStringLiteral("## %1\n").arg(markdownEscaped(heading)));
        for (int i = 0; i < category.pages.size(); ++i) {
            const CategoryPage &page = category.pages[i];
            // Page files are numbered by position from 1, so pages with equal captions still get
            // separate files.
            const QString base = numbered(i + 1, page.caption);
            const QString relative = folder + QLatin1Char('/') + base + extension();
            if (!exportPage(out.filePath(folder), base, page)) {
                exported.messages += tooltext::cannotWrite(out.filePath(relative));
                exported.failed = true;
                return exported;
            }
            // Folder and file name are percent-encoded separately, so the slash between them
            // survives and a space becomes %20.
            const QString link = QString::fromUtf8(QUrl::toPercentEncoding(folder)) +
                                 QLatin1Char('/') +
                                 QString::fromUtf8(QUrl::toPercentEncoding(base + extension()));
            index << (isHtml() ? QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                                     .arg(link, pageHeading(page).toHtmlEscaped())
                               : QStringLiteral("- [%1](%2)")
                                     .arg(markdownEscaped(pageHeading(page)), link));
        }
        if (isHtml())
            index << QStringLiteral("</ul>");
        index << QString();
        return exported;
    }

    bool exportPage(const QString &folder, const QString &base, const CategoryPage &page) const
    {
        int pictures = 0;
        bool picturesWritten = true;
        // Called by the field converters once per picture, numbering the PNG files of this page
        // from 1. Non-PNG data is decoded and re-encoded as PNG. If that fails, an empty name is
        // returned and no file is written, although the counter has still advanced.
        const PictureSaver savePicture = [&](const QByteArray &data, const QByteArray &kind) {
            const QString name = QStringLiteral("%1-%2.png").arg(base).arg(++pictures);
            QByteArray png = data;
            if (kind != "png") {
                QBuffer buffer(&png);
                png.clear();
                const QImage image = QImage::fromData(data);
                if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
                    !image.save(&buffer, "PNG"))
                    return QString();
            }
            QFile file(QDir(folder).filePath(name));
            // A failed write does not change the returned link. It clears picturesWritten, so
            // exportPage reports failure once the page itself has been written.
            picturesWritten = picturesWritten && file.open(QIODevice::WriteOnly) &&
                              file.write(png) == png.size() && file.flush();
            // The bare file name works as a link because the page and its pictures share a folder.
            return QString::fromUtf8(QUrl::toPercentEncoding(name));
        };
        const QString text =
            isHtml() ? pageHtml(page, savePicture) : pageMarkdown(page, savePicture);
        return writeFile(QDir(folder).filePath(base + extension()), text) && picturesWritten;
    }

    QString pageMarkdown(const CategoryPage &page, const PictureSaver &savePicture) const
    {
        // Hidden fields are skipped, descriptions become level-2 headings, and fields whose text
        // converts to nothing add no part. Parts are separated by blank lines.
        QStringList parts{QStringLiteral("# ") + markdownEscaped(pageHeading(page))};
        for (const CategoryField &field : page.fields) {
            if (!field.visible)
                continue;
            if (field.descriptionVisible && !field.descriptionText.trimmed().isEmpty())
                parts << QStringLiteral("## ") + markdownEscaped(field.descriptionText);
            const QString body =
                fieldToMarkdown(readRtfBlocks(field.rtf, m_defaultFont), savePicture);
            if (!body.isEmpty())
                parts << body;
        }
        return parts.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
    }

    QString pageHtml(const CategoryPage &page, const PictureSaver &savePicture) const
    {
        QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                      "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n")
                           .arg(pageHeading(page).toHtmlEscaped(), QLatin1String(kStyleSheet));
        if (page.titleVisible)
            html +=
                QStringLiteral("<h1 class=\"title\" style=\"%1\">%2</h1>\n")
                    .arg(colorStyle(QStringLiteral("color"), page.titleFontColor) +
                             colorStyle(QStringLiteral("background"), page.titleBackgroundColor),
                         pageHeading(page).toHtmlEscaped());
        // An empty list means no arrangement, and the fields flow in the wrapping layout.
        // Otherwise the list runs parallel to page.fields, and a field without a place is left
        // out.
        const QList<std::optional<RelativeRect>> arrangement = arrangeFields(page);
        const bool arranged = !arrangement.isEmpty();
        html += QStringLiteral("<div class=\"page %1\" data-design=\"%2\">\n")
                    .arg(arranged ? QStringLiteral("arranged") : QStringLiteral("fields"),
                         page.design.toHtmlEscaped());
        for (qsizetype i = 0; i < page.fields.size(); ++i) {
            const CategoryField &field = page.fields[i];
            if (!field.visible || (arranged && !arrangement[i]))
                continue;
            QString style = colorStyle(QStringLiteral("background"), field.backgroundColor);
            if (arranged) {
                const RelativeRect &rect = *arrangement[i];
                // Dividing by 100 turns the stored values into percentages, so 2550 becomes
                // left:25.5%.
                style += QStringLiteral("left:%1%;top:%2%;width:%3%;height:%4%;")
                             .arg(rect.left / 100.0)
                             .arg(rect.top / 100.0)
                             .arg(rect.width / 100.0)
                             .arg(rect.height / 100.0);
            }
            html += QStringLiteral("<div class=\"field\" style=\"%1\">\n").arg(style);
            if (field.descriptionVisible && !field.descriptionText.isEmpty())
                html += QStringLiteral("<div class=\"description\" style=\"%1\">%2</div>\n")
                            .arg(colorStyle(QStringLiteral("color"), field.descriptionFontColor) +
                                     colorStyle(QStringLiteral("background"),
                                                field.descriptionBackgroundColor),
                                 field.descriptionText.toHtmlEscaped());
            html += fieldToHtml(readRtfBlocks(field.rtf, m_defaultFont), savePicture);
            html += QStringLiteral("</div>\n");
        }
        html += QStringLiteral("</div>\n</body>\n</html>\n");
        return html;
    }

    // The index lines of all categories are joined in category order under one title, either in an
    // HTML body or after a Markdown heading.
    bool writeIndex(const QStringList &index)
    {
        const QString title = QStringLiteral("Folioharbour Lite");
        QString text = isHtml()
                           ? QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta "
                                            "charset=\"utf-8\">\n<title>%1</title>\n</head>\n"
                                            "<body>\n<h1>%1</h1>\n%2</body>\n</html>\n")
                                 .arg(title, index.join(QLatin1Char('\n')))
                           : QStringLiteral("# %1\n\n%2").arg(title, index.join(QLatin1Char('\n')));
        const QString path = QDir(m_request.output).filePath(QStringLiteral("index") + extension());
        if (!writeFile(path, text)) {
            m_err << tooltext::cannotWrite(path);
            return false;
        }
        return true;
    }

    // Held by reference, so the Exporter must not outlive the request; runExport creates and runs
    // it within one call.
    const ExportRequest &m_request;
    QTextStream &m_err;
    // Fields are read as into a document of the program's own, so that runs differing
    // only in a font equal to this one stay apart just the same.
    const QFont m_defaultFont;
};

} // namespace

int runExport(const ExportRequest &request, QTextStream &err)
{
    const QFileInfo database(request.database);
    if (!database.isDir()) {
        err << tooltext::notADirectory(request.database);
        return kExitFailure;
    }
    const QFileInfo output(request.output);
    // Canonical paths resolve links and "..", so nesting cannot hide behind another spelling.
    // Adding '/' keeps "/data/db2" from counting as inside "/data/db".
    const QString databasePath = database.canonicalFilePath();
    if (output.exists()) {
        const QString outputPath = output.canonicalFilePath();
        // Writing into the database folder (or the database into the output) is never wanted.
        if (outputPath == databasePath || outputPath.startsWith(databasePath + QLatin1Char('/')) ||
            databasePath.startsWith(outputPath + QLatin1Char('/'))) {
            err << tooltext::outputInsideDatabase(request.output);
            return kExitFailure;
        }
        if (!output.isDir()) {
            err << tooltext::notADirectory(request.output);
            return kExitFailure;
        }
        // Without force, any entry in the output folder refuses the export, hidden and system
        // files included.
        if (!request.force &&
            !QDir(request.output)
                 .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            err << tooltext::outputNotEmpty(request.output);
            return kExitFailure;
        }
    } else {
        // An output that does not exist yet is checked through its parent's canonical path, and
        // only for lying inside the database.
        const QString parent = QFileInfo(output.absolutePath()).canonicalFilePath();
        if (parent == databasePath || parent.startsWith(databasePath + QLatin1Char('/'))) {
            err << tooltext::outputInsideDatabase(request.output);
            return kExitFailure;
        }
    }
    // mkpath creates every missing level and also succeeds when the folder already exists.
    if (!QDir().mkpath(request.output)) {
        err << tooltext::cannotWrite(request.output);
        return kExitFailure;
    }
    return Exporter(request, err).run();
}

} // namespace fh
