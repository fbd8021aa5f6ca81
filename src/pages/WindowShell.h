#pragma once

#include <QRect>
#include <QString>

namespace fh {

// What the parts of the main window need of the window that holds them: its
// size, the places its layout gives the named controls, its caption, the
// category column and the renames it runs. The main window implements it;
// the parts get it from the composition root, never look it up.
class WindowShell
{
public:
    virtual ~WindowShell() = default;

    // Keeps the window at its size while a mode lays the page out, and gives
    // the sizing back.
    virtual void freezeWindowSize() = 0;
    virtual void unfreezeWindowSize() = 0;
    // The rectangle the window layout gives a named control as the window
    // stands (the freeform panel's controls: in the panel).
    virtual QRect layoutRectangle(const QString &name) const = 0;
    // The splitter between the pages and the column.
    virtual void setSplitterEnabled(bool enabled) = 0;

    // The window caption after a change of the category or its state.
    virtual void refreshCaption() = 0;
    // The names and colours of the category column, and the buttons placed
    // for the current category.
    virtual void showColumn() = 0;
    virtual void arrangeCategoryButtons() = 0;
    // Accepts an open category or page rename.
    virtual void finishRenames() = 0;
};

} // namespace fh
