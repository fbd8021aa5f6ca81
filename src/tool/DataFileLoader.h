#pragma once

#include "persistence/CategoryModel.h"
#include "storage/ColumnRecord.h"
#include "storage/UserSettings.h"

#include <QString>
#include <QStringList>

namespace fh {

enum class DataFileKind { Unknown, Category, Column, Settings };

// The kind a file's root line names; failing that, the kind its name has.
DataFileKind dataFileKind(const QString &fileName);

struct LoadedCategory
{
    int status = 0;
    // Read, but a block was damaged: only the pages before it were kept.
    bool damaged = false;
    bool emptyForm = false;
    // Page designs this program does not know, each once: the program shows
    // such pages by their fields' positions and writes the design back as it is.
    QStringList unknownDesigns;
    CategoryModel category;
};

// The program's own loaders, without waits, dialogs or repair.
LoadedCategory loadCategoryQuietly(const QString &fileName);
TColumn loadColumnQuietly(const QString &fileName);
TUser loadSettingsQuietly(const QString &fileName);

} // namespace fh
