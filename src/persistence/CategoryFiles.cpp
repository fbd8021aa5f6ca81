#include "persistence/CategoryFiles.h"

#include "persistence/CategoryFormatWriter.h"
#include "persistence/PersistenceTexts.h"
#include "storage/AppState.h"
#include "storage/ColumnFile.h"
#include "storage/DurableFile.h"
#include "storage/ProductInfo.h"
#include "storage/StorageLocations.h"

#include <QFileInfo>

namespace fh {

bool createNewCategoryFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    StorageLocations::createDirectory(QFileInfo(fileName).absolutePath());
    return writeFileDurably(fileName, newCategoryFileContent());
}

bool writeMissingDataFiles(AppState &state)
{
    bool categoriesWritten = true;
    for (int category = 1; category <= kCategoryCount; ++category) {
        const QString fileName = state.locations.getCategoryFileAndPath(category);
        if (QFileInfo::exists(fileName))
            continue;
        if (!createNewCategoryFile(fileName)) {
            categoriesWritten = false;
            break;
        }
    }

    const QString columnFile = state.locations.getColumnFileAndPath();
    if (!QFileInfo::exists(columnFile)) {
        TColumn column;
        setEmptyColumn(column);
        column.columnCategories[1].categoryName = persistenceTexts::firstCategoryName();
        column.columnCategories[1].categoryColor = CATEGORYRED;
        // Quietly: a failure here shows when the column is loaded.
        writeColumnFile(
            column, columnFile, true, QString::fromLatin1(kVersionText),
            [&state](const QString &prefix) {
                return state.locations.generateTemporaryFilenameInTempPath(prefix);
            },
            *state.host);
    }
    return categoriesWritten;
}

} // namespace fh
