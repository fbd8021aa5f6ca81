#pragma once

#include <QString>
#include <QTextStream>

namespace fh {

enum class ExportFormat { Markdown, Html };

struct ExportRequest
{
    QString database;
    QString output;
    ExportFormat format = ExportFormat::Markdown;
    int category = 0; // 0: every category
    bool force = false;
};

// export DIR OUT: a folder per category and a file per page in tab order, with
// pictures as PNG files beside the page, and an index. Reads DIR only; refuses
// an OUT that holds anything unless forced. 0 when everything was written, 1
// when a category file was damaged (the rest is written), 2 on failure.
int runExport(const ExportRequest &request, QTextStream &err);

} // namespace fh
