#pragma once

class QString;
class QTextEdit;
class QWidget;

namespace fh {

// What the text fields ask of the window around them: whether what the
// fields show now is a load rather than an edit, the standard text size, the
// pages on screen, and the page commands of the text menu and of a paste.
// The main window implements it.
class TextFieldWindow
{
public:
    virtual ~TextFieldWindow() = default;

    // A category is being loaded or a waiting page filled.
    virtual bool loadingCategory() const = 0;
    // The fonts and sizes are being applied to every element.
    virtual bool applyingFonts() const = 0;
    virtual qreal textFieldFontSize() const = 0;
    virtual int pageCount() const = 0;
    // Text field 1 of the current page, the target of a drop beside all fields.
    virtual QTextEdit *firstFieldOfCurrentPage() const = 0;

    // The element's field does not fill the page already (maximize offered).
    virtual bool differsFromFullPage(QWidget *element) const = 0;
    virtual void maximizeField(QWidget *element) = 0;
    virtual void minimizeField() = 0;
    virtual void startFreeformDesign() = 0;
    virtual void showPageDesignChooser() = 0;
    // The clipboard's text, read once by the paste, holding a category or a page.
    virtual void pasteCategory(const QString &clipboardText) = 0;
    virtual void pastePage(const QString &clipboardText) = 0;
};

} // namespace fh
