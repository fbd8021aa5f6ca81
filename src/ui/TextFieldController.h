#pragma once

#include "ui/ChangeTracking.h"
#include "ui/DroppedFiles.h"
#include "ui/FormatCommands.h"
#include "ui/Links.h"
#include "ui/PasteTextOnly.h"
#include "ui/RichTextMenu.h"
#include "ui/TextFieldContext.h"
#include "ui/TextFieldFocus.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QMimeData;

namespace fh {

class CategoryLockService;

// Everything the user does inside the page elements: wires a text field or a
// title or description line to change tracking, the remembered focus, the text
// menu, links and double clicks, dropped files, protected text and Ctrl+Shift+V.
// The main window attaches every element once, when it is created.
class TextFieldController : public QObject
{
    Q_OBJECT
public:
    TextFieldController(AppState &state, CategoryLockService &locks, TextFieldHooks hooks,
                        QWidget *menuParent);
    ~TextFieldController() override;

    void attach(QWidget *element);

    // Files dropped on the main window outside the text fields.
    bool dropOnWindow(const QPoint &globalPosition, const QMimeData *data);

    // rtfOnProtectChange: an edit touched protected text; it stands, and no text
    // of the field is protected any more.
    void rtfOnProtectChange(QTextEdit *field);

    TextFieldContext &context() { return context_; }
    TextFieldFocus &focus() { return focus_; }
    ChangeTracking &changeTracking() { return changeTracking_; }
    FormatCommands &format() { return format_; }
    PasteCommands &paste() { return paste_; }
    Links &links() { return links_; }
    DroppedFiles &droppedFiles() { return droppedFiles_; }
    RichTextMenu &menu() { return *menu_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachField(QTextEdit *field);
    void attachLine(QLineEdit *line);
    bool fieldEvent(QTextEdit *field, QEvent *event);
    bool viewportEvent(QTextEdit *field, QEvent *event);
    bool lineEvent(QLineEdit *line, QEvent *event);
    bool commonKey(QEvent *event);
    void watchProtection(QTextEdit *field, int position, int removed, int added);

    TextFieldContext context_;
    TextFieldFocus focus_;
    ChangeTracking changeTracking_;
    FormatCommands format_;
    PasteCommands paste_;
    Links links_;
    DroppedFiles droppedFiles_;
    std::unique_ptr<RichTextMenu> menu_;
    QPoint pressPosition_;
    bool clearingProtection_ = false;
    bool markingLinks_ = false;
};

} // namespace fh
