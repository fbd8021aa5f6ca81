/*
 * Builds the context menu of the page elements once and adapts it to each element it opens on.
 * Each item is stored by object name in m_actions, takes its caption from richTextMenuCaption, and
 * runs its command only while the target set by prepareFor still exists. Format and colour items
 * call FormatCommands, paste items PasteCommands, and design and full-page items the
 * TextFieldWindow. prepareFor must run before the menu shows, since it sets the target and decides
 * which items are visible and enabled from the target's kind, the clipboard and the window modes.
 */
#include "ui/text/RichTextMenu.h"

#include "pages/MenuKeys.h"

#include "pages/SystemClipboard.h"
#include "storage/AppState.h"
#include "ui/text/FormatCommands.h"
#include "ui/text/PasteTextOnly.h"
#include "ui/text/RichTextMenuTexts.h"
#include "ui/text/TextFieldColors.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>

namespace fh {

namespace {

bool clipboardHoldsText()
{
    // mimeData can be null, which counts as no text.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// True only for a QTextEdit or QLineEdit with a selection; any other widget gives false.
bool hasSelection(const QWidget *element)
{
    if (const auto *field = qobject_cast<const QTextEdit *>(element))
        return field->textCursor().hasSelection();
    if (const auto *line = qobject_cast<const QLineEdit *>(element))
        return line->hasSelectedText();
    return false;
}

bool canUndo(const QWidget *element)
{
    // For a text field the document's undo stack decides.
    if (const auto *field = qobject_cast<const QTextEdit *>(element))
        return field->document()->isUndoAvailable();
    if (const auto *line = qobject_cast<const QLineEdit *>(element))
        return line->isUndoAvailable();
    return false;
}

// A line counts as a description line unless its object name contains "Title"; text fields and
// other widgets never count.
bool isDescriptionLine(const QWidget *element)
{
    return qobject_cast<const QLineEdit *>(element) &&
           !element->objectName().contains(QLatin1String("Title"));
}

} // namespace

RichTextMenu::RichTextMenu(TextFieldContext &context, FormatCommands &format, PasteCommands &paste,
                           QWidget *parent)
    : m_context(context), m_format(format), m_paste(paste), m_menu(new QMenu(parent))
{
    m_menu->setObjectName(QStringLiteral("pmnRichTextMenu"));
    build();
    showMenuKeys(m_menu);
}

RichTextMenu::~RichTextMenu()
{
    // Deleted here only when the menu has no parent; otherwise the parent deletes it, and the
    // QPointer is already null if that has happened.
    if (m_menu && !m_menu->parent())
        delete m_menu.data();
}

QMenu *RichTextMenu::addSubmenu(QMenu *parent, const char *name)
{
    const QString objectName = QString::fromLatin1(name);
    // The submenu's action carries the same object name and is stored under it, so
    // action("mnuColor") returns the action that shows or hides the whole submenu.
    QMenu *submenu = parent->addMenu(richTextMenuCaption(objectName));
    submenu->setObjectName(objectName);
    submenu->menuAction()->setObjectName(objectName);
    m_actions.insert(objectName, submenu->menuAction());
    return submenu;
}

QAction *RichTextMenu::addItem(QMenu *parent, const char *name, std::function<void()> run)
{
    const QString objectName = QString::fromLatin1(name);
    QAction *item = parent->addAction(richTextMenuCaption(objectName));
    item->setObjectName(objectName);
    // The QPointer target becomes null when its widget is destroyed, so a trigger after that does
    // nothing.
    connect(item, &QAction::triggered, this, [this, run = std::move(run)] {
        if (m_target)
            run();
    });
    // A second item with the same name would replace the first in m_actions.
    m_actions.insert(objectName, item);
    return item;
}

std::function<void()> RichTextMenu::onField(std::function<void(QTextEdit *)> command)
{
    // The cast happens on each trigger, not at build time, so one item serves every target; a
    // target that is not a QTextEdit makes the command do nothing.
    return [this, command = std::move(command)] {
        if (auto *field = qobject_cast<QTextEdit *>(m_target.data()))
            command(field);
    };
}

void RichTextMenu::build()
{
    // Items are added in menu order; each command reads m_target only when triggered.
    addItem(m_menu, "mnuRueckgaengig", [this] { m_format.undo(m_target); });
    addItem(m_menu, "mnuRedo", [this] { m_format.redo(m_target); });
    m_menu->addSeparator();
    buildFormatMenu(addSubmenu(m_menu, "mnuFormat"));
    buildColorMenus();
    m_menu->addSeparator();
    addItem(m_menu, "mnuCopyFormat", onField([this](QTextEdit *f) { m_format.copyFormat(f); }));
    addItem(m_menu, "mnuPasteFormat", onField([this](QTextEdit *f) { m_format.pasteFormat(f); }));
    m_menu->addSeparator();
    // The lambdas keep a reference to this window object, so it must outlive the menu's items.
    TextFieldWindow &window = m_context.window();
    addItem(m_menu, "mnuFreeformDesignRichEdit", [&window] { window.startFreeformDesign(); });
    addItem(m_menu, "mnuPageDesignRichEdit", [&window] { window.showPageDesignChooser(); });
    m_menu->addSeparator();
    // Maximize takes the current target; Minimize needs none.
    addItem(m_menu, "mnuMaximizeField", [this, &window] { window.maximizeField(m_target); });
    addItem(m_menu, "mnuMinimizeField", [&window] { window.minimizeField(); });
    m_menu->addSeparator();
    addItem(m_menu, "mnuAusschneiden", [this] { m_format.cut(m_target); });
    addItem(m_menu, "mnuKopieren", [this] { m_format.copy(m_target); });
    addItem(m_menu, "mnuPaste", [this] { m_paste.paste(m_target); });
    // Acts on the remembered focus, not on m_target.
    addItem(m_menu, "mnuPastePlainText", [this] { m_paste.pasteTextOnly(); });
}

void RichTextMenu::buildFormatMenu(QMenu *menu)
{
    auto style = [this](CharacterStyle s) {
        return onField([this, s](QTextEdit *f) { m_format.toggleStyle(f, s); });
    };
    addItem(menu, "mnuBoldEnglish", style(CharacterStyle::Bold));
    addItem(menu, "mnuItalicEnglish", style(CharacterStyle::Italic));
    addItem(menu, "mnuUnderline", style(CharacterStyle::Underline));
    addItem(menu, "mnuStrikeoutEnglish", style(CharacterStyle::StrikeOut));
    // These items stay hidden and do nothing; they exist so their names resolve through action().
    for (const char *hidden : {"mnuBoldGerman", "mnuItalicGerman", "mnuStrikeoutGerman"})
        addItem(menu, hidden, [] {})->setVisible(false);
    menu->addSeparator();
    addItem(menu, "mnuLeftJustified", onField([this](QTextEdit *f) { m_format.leftJustify(f); }));
    addItem(menu, "mnuCenter", onField([this](QTextEdit *f) { m_format.centre(f); }));
    menu->addSeparator();
    addItem(menu, "mnuIndent", onField([this](QTextEdit *f) { m_format.indent(f); }));
    addItem(menu, "mnuUnIndent", onField([this](QTextEdit *f) { m_format.unIndent(f); }));
    addItem(menu, "mnuBullets", onField([this](QTextEdit *f) { m_format.bullets(f); }));
    menu->addSeparator();
    addItem(menu, "mnuFontbigger", onField([this](QTextEdit *f) { m_format.fontBigger(f); }));
    addItem(menu, "mnuFontSmaller", onField([this](QTextEdit *f) { m_format.fontSmaller(f); }));
    menu->addSeparator();
    addItem(menu, "mnuFontStandard",
            onField([this](QTextEdit *f) { m_format.restoreStandard(f); }));
}

void RichTextMenu::buildColorMenus()
{
    QMenu *fontColors = addSubmenu(m_menu, "mnuColor");
    // Each lambda gets its own copy of tcolor, so every item keeps its colour after the loop.
    for (const MenuColor &entry : fontColorTable()) {
        const quint32 tcolor = entry.tcolor;
        addItem(fontColors, entry.itemName,
                [this, tcolor] { m_format.fontColor(m_target, tcolor); });
    }
    QMenu *backgrounds = addSubmenu(m_menu, "mnuBackgroundColor");
    for (const MenuColor &entry : backgroundColorTable()) {
        const quint32 tcolor = entry.tcolor;
        addItem(backgrounds, entry.itemName,
                [this, tcolor] { m_format.backgroundColor(m_target, tcolor); });
    }
}

bool RichTextMenu::prepareFor(QWidget *target)
{
    // Without a target nothing changes, m_target included.
    if (!target)
        return false;
    // Set before the checks so that every item triggered from this opening acts on this widget.
    m_target = target;
    const bool isField = qobject_cast<QTextEdit *>(target) != nullptr;
    const bool freeform = m_context.state().modes().freeform();
    const bool maximized = m_context.state().modes().maximize();
    const bool text = clipboardHoldsText();
    const bool pageOrCategory = clipboardHoldsPage() || clipboardHoldsCategory();

    action(QStringLiteral("mnuPaste"))->setEnabled(text);
    // Text only is disabled while the clipboard holds a page or category, which Paste routes
    // instead.
    action(QStringLiteral("mnuPastePlainText"))->setEnabled(text && !pageOrCategory);
    action(QStringLiteral("mnuAusschneiden"))->setEnabled(hasSelection(target));
    action(QStringLiteral("mnuKopieren"))->setEnabled(hasSelection(target));
    action(QStringLiteral("mnuRueckgaengig"))->setEnabled(canUndo(target));
    QAction *redo = action(QStringLiteral("mnuRedo"));
    // The static_cast comes after isField in the &&, so it only runs on a QTextEdit.
    redo->setVisible(isField);
    redo->setEnabled(isField && static_cast<QTextEdit *>(target)->document()->isRedoAvailable());

    action(QStringLiteral("mnuFormat"))->setVisible(isField);
    action(QStringLiteral("mnuCopyFormat"))->setVisible(isField);
    QAction *pasteFormat = action(QStringLiteral("mnuPasteFormat"));
    pasteFormat->setVisible(isField);
    // Enabled from the first Copy Format until the format painter clears the flag.
    pasteFormat->setEnabled(m_format.formatCopied());

    const bool fullPageCandidate = isField || isDescriptionLine(target);
    // Shown only outside freeform and maximize, for a text field or description line, and only
    // when the window reports the target differs from its full-page form.
    action(QStringLiteral("mnuMaximizeField"))
        ->setVisible(!freeform && !maximized && fullPageCandidate &&
                     m_context.window().differsFromFullPage(target));
    // Minimize shows exactly while maximized.
    action(QStringLiteral("mnuMinimizeField"))->setVisible(maximized);
    // Both design items stay visible but are disabled in freeform or maximized mode.
    const bool designAllowed = !freeform && !maximized;
    action(QStringLiteral("mnuFreeformDesignRichEdit"))->setEnabled(designAllowed);
    action(QStringLiteral("mnuPageDesignRichEdit"))->setEnabled(designAllowed);
    return true;
}

void RichTextMenu::popup(QWidget *target, const QPoint &globalPosition)
{
    // A null target leaves the menu closed.
    if (prepareFor(target))
        m_menu->popup(globalPosition);
}

} // namespace fh
