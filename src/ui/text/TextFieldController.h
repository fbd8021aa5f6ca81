#pragma once

#include "ui/links/Links.h"
#include "ui/text/ChangeTracking.h"
#include "ui/text/DroppedFiles.h"
#include "ui/text/FormatCommands.h"
#include "ui/text/PasteTextOnly.h"
#include "ui/text/RichTextMenu.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldFocus.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QMimeData;

namespace fh {

class CategoryLockService;
class TextFieldWindow;

// Everything the user does inside the page elements: wires a text field or a
// title or description line to change tracking, the remembered focus, the text
// menu, links and double clicks, dropped files, protected text and Ctrl+Shift+V.
// The main window attaches every element once, when it is created.
class TextFieldController : public QObject
{
    Q_OBJECT
public:
    TextFieldController(AppState &state, CategoryLockService &locks, TextFieldWindow &window,
                        QWidget *menuParent);
    ~TextFieldController() override;

    void attach(QWidget *element);

    // Files dropped on the main window outside the text fields.
    bool dropOnWindow(const QPoint &globalPosition, const QMimeData *data);

    // rtfOnProtectChange: an edit touched protected text; it stands, and no text
    // of the field is protected any more.
    void rtfOnProtectChange(QTextEdit *field);

    TextFieldContext &context() { return m_context; }
    TextFieldFocus &focus() { return m_focus; }
    ChangeTracking &changeTracking() { return m_changeTracking; }
    FormatCommands &format() { return m_format; }
    PasteCommands &paste() { return m_paste; }
    Links &links() { return m_links; }
    DroppedFiles &droppedFiles() { return m_droppedFiles; }
    RichTextMenu &menu() { return *m_menu; }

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

    TextFieldContext m_context;
    TextFieldFocus m_focus;
    ChangeTracking m_changeTracking;
    FormatCommands m_format;
    PasteCommands m_paste;
    Links m_links;
    DroppedFiles m_droppedFiles;
    std::unique_ptr<RichTextMenu> m_menu;
    QPoint m_pressPosition;
    bool m_clearingProtection = false;
    bool m_markingLinks = false;
};

} // namespace fh
