#pragma once

#include <QHash>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QPoint;
class QTextEdit;
class QWidget;

namespace fh {

class FormatCommands;
class PasteCommands;
class TextFieldContext;

// The context menu pmnRichTextMenu of every page element. The element it is
// opened on is its target; the items are enabled and shown for that target.
class RichTextMenu : public QObject
{
    Q_OBJECT
public:
    RichTextMenu(TextFieldContext &context, FormatCommands &format, PasteCommands &paste,
                 QWidget *parent);
    ~RichTextMenu() override;

    QMenu *menu() const { return m_menu; }
    // An item or submenu by its object name ("mnuBoldEnglish", "mnuColor", ...).
    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }

    // Sets the target and the enabling and visibility of the items; false
    // (and nothing changes) without a target.
    bool prepareFor(QWidget *target);
    void popup(QWidget *target, const QPoint &globalPosition);
    QWidget *target() const { return m_target; }

private:
    QMenu *addSubmenu(QMenu *parent, const char *name);
    QAction *addItem(QMenu *parent, const char *name, std::function<void()> run);
    // A command that runs only when the target is a text field.
    std::function<void()> onField(std::function<void(QTextEdit *)> command);
    void build();
    void buildFormatMenu(QMenu *format);
    void buildColorMenus();

    TextFieldContext &m_context;
    FormatCommands &m_format;
    PasteCommands &m_paste;
    // Owned by the parent widget given at construction, if any.
    QPointer<QMenu> m_menu;
    QHash<QString, QAction *> m_actions;
    QPointer<QWidget> m_target;
};

} // namespace fh
