#pragma once

#include "storage/ColumnRecord.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace fh::columnTexts {

// The captions of the category menu (the interface texts may set them again).
QString renameCategory();
QString copyCategory();
QString pasteCategory();
QString deleteCategory();
QString categoryColor();
QString colorItem(CategoryColor color);
QString openFolderHere();

// The hint of a category button: number, file path and last-write time.
QString categoryHint(int category, const QString &filePath, const QDateTime &lastWrite,
                     const QLocale &locale = QLocale::system());

QString categoryOutOfRange();
QString pageLimitReached(int maximumPages);

} // namespace fh::columnTexts
