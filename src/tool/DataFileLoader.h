#pragma once

#include "persistence/CategoryModel.h"
#include "storage/ColumnRecord.h"
#include "storage/UserSettings.h"

#include <QString>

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
    CategoryModel category;
};

// The program's own loaders, without waits, dialogs or repair.
LoadedCategory loadCategoryQuietly(const QString &fileName);
TColumn loadColumnQuietly(const QString &fileName);
TUser loadSettingsQuietly(const QString &fileName);

} // namespace fh
