#pragma once

#include <QString>

namespace fh {

// What the locks need of the column file and the category buttons: the file,
// its time stamp at the last load or save, reading and showing it again, and
// saving it. The main window connects these to the column file and its buttons.
class CategoryLocksColumn
{
public:
    virtual ~CategoryLocksColumn() = default;

    virtual QString columnFile() const = 0;
    // The file is as the last load or save left it (time and bytes).
    virtual bool isColumnFileAsKnown() const = 0;
    virtual void loadColumn1() = 0;
    virtual void showColumn() = 0;
    virtual void saveColumnIfChanged() = 0;
};

} // namespace fh
