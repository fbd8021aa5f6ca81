#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QTextEdit;
class QWidget;

namespace fh {

// What the text fields need from the parts above them (main window, locks,
// clipboard transfer, layout). Unset hooks take the default noted beside each.
struct TextFieldHooks
{
    // A category is being loaded / fonts and sizes are being applied. Default: no.
    std::function<bool()> loadingCategory;
    std::function<bool()> applyingFonts;
    // The standard format: userFontMain and textFieldFontSize.
    // Defaults: "Times New Roman", 10.
    std::function<QString()> mainFontName;
    std::function<qreal()> textFieldFontSize;

    // Clipboard transfer of pages and categories. Defaults: nothing on the
    // clipboard, nothing pasted, no pages.
    std::function<bool()> clipboardHasCategory;
    std::function<bool()> clipboardHasPage;
    std::function<void()> pasteCategory;
    std::function<void()> pastePage;
    std::function<int()> pageCount;

    // Modes and the page commands of the text menu. Defaults: modes off, the
    // element differs from the full page, the commands do nothing.
    std::function<bool(QWidget *element)> differsFromFullPage;
    std::function<void()> startFreeformDesign;
    std::function<void()> showPageDesignChooser;
    std::function<void(QWidget *element)> maximizeField;
    std::function<void()> minimizeField;

    // The remembered focus, where another part already keeps it (the page
    // elements do). Default: the controller's own TextFieldFocus.
    std::function<QTextEdit *()> currentTextField;
    std::function<QLineEdit *()> currentLine;

    // Text field 1 of the current page, the target of a drop beside all fields.
    // Default: none.
    std::function<QTextEdit *()> firstFieldOfCurrentPage;
};

} // namespace fh
