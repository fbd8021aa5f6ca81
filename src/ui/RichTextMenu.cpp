/*
 * Builds one context menu for text fields and lines and routes each item to the format or paste
 * commands, or to optional hooks, acting on the widget the menu was last prepared for. prepareFor
 * stores that widget in target_ and sets each item's visibility and enabled state from the widget
 * type, the special modes, the clipboard and the hooks; popup calls it before showing. Items are
 * registered in actions_ under their object names, which prepareFor looks up through action(), so
 * build must run first.
 */
#include "ui/RichTextMenu.h"

#include "storage/AppState.h"
#include "ui/FormatCommands.h"
#include "ui/PasteTextOnly.h"
#include "ui/RichTextMenuTexts.h"
#include "ui/TextFieldColors.h"
#include "ui/TextFieldContext.h"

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
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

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
    if (const auto *field = qobject_cast<const QTextEdit *>(element))
        return field->document()->isUndoAvailable();
    if (const auto *line = qobject_cast<const QLineEdit *>(element))
        return line->isUndoAvailable();
    return false;
}

bool isDescriptionLine(const QWidget *element)
{
    // A line edit whose object name lacks "Title" is taken as a description line.
    return qobject_cast<const QLineEdit *>(element) &&
           !element->objectName().contains(QLatin1String("Title"));
}

} // namespace

RichTextMenu::RichTextMenu(TextFieldContext &context, FormatCommands &format, PasteCommands &paste,
                           QWidget *parent)
    : context_(context), format_(format), paste_(paste), menu_(new QMenu(parent))
{
    menu_->setObjectName(QStringLiteral("pmnRichTextMenu"));
    // Building in the constructor registers every object name before the first prepareFor.
    build();
}

RichTextMenu::~RichTextMenu()
{
    // A parented menu is deleted by its parent; only an orphan is deleted here, and a null pointer
    // means it is already gone.
    if (menu_ && !menu_->parent())
        delete menu_.data();
}

QMenu *RichTextMenu::addSubmenu(QMenu *parent, const char *name)
{
    const QString objectName = QString::fromLatin1(name);
    QMenu *submenu = parent->addMenu(richTextMenuCaption(objectName));
    submenu->setObjectName(objectName);
    // The submenu's action carries the name too, so prepareFor can hide a whole submenu, as it
    // does with mnuFormat.
    submenu->menuAction()->setObjectName(objectName);
    actions_.insert(objectName, submenu->menuAction());
    return submenu;
}

QAction *RichTextMenu::addItem(QMenu *parent, const char *name, std::function<void()> run)
{
    const QString objectName = QString::fromLatin1(name);
    QAction *item = parent->addAction(richTextMenuCaption(objectName));
    item->setObjectName(objectName);
    // The run is moved into the lambda; no command runs while no target has been prepared.
    connect(item, &QAction::triggered, this, [this, run = std::move(run)] {
        if (target_)
            run();
    });
    actions_.insert(objectName, item);
    return item;
}

std::function<void()> RichTextMenu::onField(std::function<void(QTextEdit *)> command)
{
    return [this, command = std::move(command)] {
        // Commands that need a rich-text field do nothing when the target is a line.
        if (auto *field = qobject_cast<QTextEdit *>(target_.data()))
            command(field);
    };
}

void RichTextMenu::build()
{
    // The order of the calls below is the order of the items in the menu.
    addItem(menu_, "mnuRueckgaengig", [this] { format_.undo(target_); });
    addItem(menu_, "mnuRedo", [this] { format_.redo(target_); });
    menu_->addSeparator();
    buildFormatMenu(addSubmenu(menu_, "mnuFormat"));
    buildColorMenus();
    menu_->addSeparator();
    addItem(menu_, "mnuCopyFormat", onField([this](QTextEdit *f) { format_.copyFormat(f); }));
    addItem(menu_, "mnuPasteFormat", onField([this](QTextEdit *f) { format_.pasteFormat(f); }));
    menu_->addSeparator();
    addItem(menu_, "mnuFreeformDesignRichEdit", [this] {
        if (context_.hooks().startFreeformDesign)
            context_.hooks().startFreeformDesign();
    });
    addItem(menu_, "mnuPageDesignRichEdit", [this] {
        if (context_.hooks().showPageDesignChooser)
            context_.hooks().showPageDesignChooser();
    });
    menu_->addSeparator();
    addItem(menu_, "mnuMaximizeField", [this] {
        if (context_.hooks().maximizeField)
            context_.hooks().maximizeField(target_);
    });
    addItem(menu_, "mnuMinimizeField", [this] {
        if (context_.hooks().minimizeField)
            context_.hooks().minimizeField();
    });
    menu_->addSeparator();
    addItem(menu_, "mnuAusschneiden", [this] { format_.cut(target_); });
    addItem(menu_, "mnuKopieren", [this] { format_.copy(target_); });
    addItem(menu_, "mnuPaste", [this] { paste_.paste(target_); });
    addItem(menu_, "mnuPastePlainText", [this] { paste_.pasteTextOnly(); });
}

void RichTextMenu::buildFormatMenu(QMenu *menu)
{
    auto style = [this](CharacterStyle s) {
        return onField([this, s](QTextEdit *f) { format_.toggleStyle(f, s); });
    };
    addItem(menu, "mnuBoldEnglish", style(CharacterStyle::Bold));
    addItem(menu, "mnuItalicEnglish", style(CharacterStyle::Italic));
    addItem(menu, "mnuUnderline", style(CharacterStyle::Underline));
    addItem(menu, "mnuStrikeoutEnglish", style(CharacterStyle::StrikeOut));
    // These items are registered and hidden and do nothing when triggered.
    for (const char *hidden : {"mnuBoldGerman", "mnuItalicGerman", "mnuStrikeoutGerman"})
        addItem(menu, hidden, [] {})->setVisible(false);
    menu->addSeparator();
    addItem(menu, "mnuLeftJustified", onField([this](QTextEdit *f) { format_.leftJustify(f); }));
    addItem(menu, "mnuCenter", onField([this](QTextEdit *f) { format_.centre(f); }));
    menu->addSeparator();
    addItem(menu, "mnuIndent", onField([this](QTextEdit *f) { format_.indent(f); }));
    addItem(menu, "mnuUnIndent", onField([this](QTextEdit *f) { format_.unIndent(f); }));
    addItem(menu, "mnuBullets", onField([this](QTextEdit *f) { format_.bullets(f); }));
    menu->addSeparator();
    addItem(menu, "mnuFontbigger", onField([this](QTextEdit *f) { format_.fontBigger(f); }));
    addItem(menu, "mnuFontSmaller", onField([this](QTextEdit *f) { format_.fontSmaller(f); }));
    menu->addSeparator();
    addItem(menu, "mnuFontStandard", onField([this](QTextEdit *f) { format_.restoreStandard(f); }));
}

void RichTextMenu::buildColorMenus()
{
    QMenu *fontColors = addSubmenu(menu_, "mnuColor");
    for (const MenuColor &entry : fontColorTable()) {
        // Each colour is captured by value, so every item keeps its own entry's colour.
        const quint32 tcolor = entry.tcolor;
        addItem(fontColors, entry.itemName, [this, tcolor] { format_.fontColor(target_, tcolor); });
    }
    QMenu *backgrounds = addSubmenu(menu_, "mnuBackgroundColor");
    for (const MenuColor &entry : backgroundColorTable()) {
        const quint32 tcolor = entry.tcolor;
        addItem(backgrounds, entry.itemName,
                [this, tcolor] { format_.backgroundColor(target_, tcolor); });
    }
}

bool RichTextMenu::prepareFor(QWidget *target)
{
    // Without a target nothing is prepared and popup shows no menu.
    if (!target)
        return false;
    target_ = target;
    const bool isField = qobject_cast<QTextEdit *>(target) != nullptr;
    const bool freeform = context_.state().modes().freeform();
    const bool maximized = context_.state().modes().maximize();
    const bool text = clipboardHoldsText();
    const bool pageOrCategory = context_.clipboardHasPage() || context_.clipboardHasCategory();

    action(QStringLiteral("mnuPaste"))->setEnabled(text);
    // A page or category on the clipboard would go to the hooks, so text-only pasting is disabled
    // then.
    action(QStringLiteral("mnuPastePlainText"))->setEnabled(text && !pageOrCategory);
    action(QStringLiteral("mnuAusschneiden"))->setEnabled(hasSelection(target));
    action(QStringLiteral("mnuKopieren"))->setEnabled(hasSelection(target));
    action(QStringLiteral("mnuRueckgaengig"))->setEnabled(canUndo(target));
    QAction *redo = action(QStringLiteral("mnuRedo"));
    redo->setVisible(isField);
    // The cast is only reached when isField is true, since the && stops otherwise.
    redo->setEnabled(isField && static_cast<QTextEdit *>(target)->document()->isRedoAvailable());

    action(QStringLiteral("mnuFormat"))->setVisible(isField);
    action(QStringLiteral("mnuCopyFormat"))->setVisible(isField);
    QAction *pasteFormat = action(QStringLiteral("mnuPasteFormat"));
    pasteFormat->setVisible(isField);
    // Pasting a format is only possible after a format was copied.
    pasteFormat->setEnabled(format_.formatCopied());

    const auto &differs = context_.hooks().differsFromFullPage;
    const bool fullPageCandidate = isField || isDescriptionLine(target);
    action(QStringLiteral("mnuMaximizeField"))
        ->setVisible(!freeform && !maximized && fullPageCandidate && (!differs || differs(target)));
    action(QStringLiteral("mnuMinimizeField"))->setVisible(maximized);
    // Commands nobody carries out yet stay disabled.
    const TextFieldHooks &hooks = context_.hooks();
    // The item can be visible yet disabled when no maximizeField hook is set.
    action(QStringLiteral("mnuMaximizeField"))->setEnabled(bool(hooks.maximizeField));
    const bool designAllowed = !freeform && !maximized;
    // The std::function hooks test as true only when set, so design items stay disabled without
    // them.
    action(QStringLiteral("mnuFreeformDesignRichEdit"))
        ->setEnabled(designAllowed && hooks.startFreeformDesign);
    action(QStringLiteral("mnuPageDesignRichEdit"))
        ->setEnabled(designAllowed && hooks.showPageDesignChooser);
    return true;
}

void RichTextMenu::popup(QWidget *target, const QPoint &globalPosition)
{
    // The menu opens at the given global screen position, only after prepareFor accepted the
    // target.
    if (prepareFor(target))
        menu_->popup(globalPosition);
}

} // namespace fh
