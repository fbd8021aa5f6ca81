/*
 * Builds, once, the table of every caption and hint, keyed by control object name, and applies it
 * to a window's descendants. buildInterfaceTexts assembles the list in a fixed order,
 * interfaceTexts keeps it in a function-local static, and setInterfaceTexts walks it in that
 * order. A SameCaptionAs entry reads the caption its source control carries at that moment, so it
 * must come after the entry that sets that source. captionOf and setCaption pick the Qt property
 * to use from the control's type.
 */
#include "app/InterfaceTexts.h"

#include "app/AppTexts.h"
#include "pages/PagesTexts.h"
#include "ui/column/ColumnTexts.h"
#include "ui/search/SearchTexts.h"
#include "ui/text/RichTextMenuTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace fh {

namespace {

// The pagestexts constants are plain char strings, and they are read as UTF-8.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Appends the text-menu captions, each looked up by richTextMenuCaption under its own object name,
// then the background-colour items that copy another item's caption.
void addRichTextMenu(QList<InterfaceText> &list)
{
    static const char *const names[] = {
        "mnuRueckgaengig",
        "mnuRedo",
        "mnuFormat",
        "mnuBoldEnglish",
        "mnuItalicEnglish",
        "mnuUnderline",
        "mnuStrikeoutEnglish",
        "mnuLeftJustified",
        "mnuCenter",
        "mnuIndent",
        "mnuUnIndent",
        "mnuBullets",
        "mnuFontbigger",
        "mnuFontSmaller",
        "mnuFontStandard",
        "mnuColor",
        "mnuColorRed",
        "mnuColorBlue",
        "mnuColorGreen",
        "mnuColorLime",
        "mnuColorSilver",
        "mnuColorYellow",
        "mnuColorBlack",
        "mnuColorPink",
        "mnuColorMaroon",
        "mnuColorNavy",
        "mnuColorAqua",
        "mnuColorPurple",
        "mnuColorGray",
        "mnuColorWhite",
        "mnuBackgroundColor",
        "mnuNormalBackgroundColor",
        "mnuLightRedBackgroundColor",
        "mnuLightGreenBackgroundColor",
        "mnuLightBlueBackgroundColor",
        "mnuLightYellowBackgroundColor",
        "mnuLightOrangeBackgroundColor",
        "mnuLightPurpleBackgroundColor",
        "mnuLightAquaBackgroundColor",
        "mnuCopyFormat",
        "mnuPasteFormat",
        "mnuMaximizeField",
        "mnuMinimizeField",
        "mnuAusschneiden",
        "mnuKopieren",
        "mnuPaste",
        "mnuPastePlainText",
    };
    for (const char *name : names) {
        // The object name is both the control key and the lookup key for richTextMenuCaption.
        const QString control = QString::fromLatin1(name);
        list.append({control, InterfaceText::Caption, richTextMenuCaption(control)});
    }
    // The loop above has already appended mnuColorSilver, so its caption is set before this copy
    // reads it.
    list.append({QStringLiteral("mnuSilverBackgroundColor"), InterfaceText::SameCaptionAs,
                 QStringLiteral("mnuColorSilver")});
    static const std::pair<const char *, const char *> sameAsCategory[] = {
        {"mnuRedBackgroundColor", "mnuCategoryColorRed"},
        {"mnuGreenBackgroundColor", "mnuCategoryColorGreen"},
        {"mnuBlueBackgroundColor", "mnuCategoryColorBlue"},
        {"mnuYellowBackgroundColor", "mnuCategoryColorYellow"},
        {"mnuOrangeBackgroundColor", "mnuCategoryColorOrange"},
        {"mnuPurpleBackgroundColor", "mnuCategoryColorPurple"},
        {"mnuAquaBackgroundColor", "mnuCategoryColorAqua"}};
    // These sources are the category-colour items. buildInterfaceTexts appends them before it
    // calls addRichTextMenu, so their captions are already set when these entries are applied.
    for (const auto &[item, source] : sameAsCategory)
        list.append(
            {QString::fromLatin1(item), InterfaceText::SameCaptionAs, QString::fromLatin1(source)});
}

// Hints come first, then captions. Order matters only for SameCaptionAs entries, which read
// whatever their source shows when they are reached.
QList<InterfaceText> buildInterfaceTexts()
{
    using T = InterfaceText;
    // One text can serve several names: the stop hint goes to both JvImageQuitSearch and
    // ggpProgressBar, and the minimize-field hint to both pnlMinimizeField and imgMinimizeField.
    QList<InterfaceText> list = {
        {QStringLiteral("JvImageQuitSearch"), T::Hint, searchtexts::stopHint()},
        {QStringLiteral("ggpProgressBar"), T::Hint, searchtexts::stopHint()},
        {QStringLiteral("JvImageStartSearch"), T::Hint, searchtexts::startHint()},
        {QStringLiteral("imgDownLeft"), T::Hint, texts::dragCornerHint()},
        {QStringLiteral("imgTopRight"), T::Hint, texts::logoHint()},
        {QStringLiteral("AdvTabSet"), T::Hint, utf8(pagestexts::kTabSetHint)},
        {QStringLiteral("edtSearchBox"), T::Hint, searchtexts::searchBoxHint()},
        {QStringLiteral("pnlMinimizeField"), T::Hint, texts::minimizeFieldHint()},
        {QStringLiteral("imgMinimizeField"), T::Hint, texts::minimizeFieldHint()},
        {QStringLiteral("ButtonNewTab"), T::Hint, utf8(pagestexts::kNewTabHint)},
        {QStringLiteral("ButtonDeleteTab"), T::Hint, utf8(pagestexts::kDeleteTabHint)},
        {QStringLiteral("imgFreeformInsertField"), T::Hint, texts::freeformInsertHint()},
        {QStringLiteral("imgFreeformSplitField"), T::Hint, texts::freeformSplitHint()},
        {QStringLiteral("imgFreeformDeleteField"), T::Hint, texts::freeformDeleteHint()},
        {QStringLiteral("imgFreeformToggleDescription"), T::Hint,
         texts::freeformToggleDescriptionHint()},
        {QStringLiteral("sttFreeformLabel"), T::Caption, texts::freeformLabel()},

        {QStringLiteral("mnuStayOnTop"), T::Caption, texts::menuStayOnTop()},
        {QStringLiteral("mnuStayOnTopSystem"), T::Caption, texts::menuStayOnTop()},
        {QStringLiteral("mnuOnlineHelp"), T::Caption, texts::menuOnlineHelp()},
        {QStringLiteral("mnuAbout"), T::Caption, texts::menuAbout()},
        {QStringLiteral("mnuConfiguration"), T::Caption, texts::menuConfiguration()},
        {QStringLiteral("mnuConfigurationFont"), T::Caption, texts::menuConfigurationFont()},
        {QStringLiteral("mnuConfigurationHotkey"), T::Caption, texts::menuConfigurationHotkey()},
        {QStringLiteral("mnuConfigurationHotkeyNoHotkey"), T::Caption, texts::menuHotkeyItem(0)},
        {QStringLiteral("mnuConfigurationHotkeyESC"), T::Caption, texts::menuHotkeyItem(1)},
        {QStringLiteral("mnuConfigurationHotkeyPrint"), T::Caption, texts::menuHotkeyItem(14)},
        {QStringLiteral("mnuConfigurationHotkeyScroll"), T::Caption, texts::menuHotkeyItem(15)},
        {QStringLiteral("mnuConfigurationHotkeyPause"), T::Caption, texts::menuHotkeyItem(16)},
        {QStringLiteral("mnuConfigurationESCKey"), T::Caption, texts::menuConfigurationEscKey()},
        {QStringLiteral("mnuConfigurationESCExitsFH"), T::Caption, texts::menuEscExits()},
        {QStringLiteral("mnuConfigurationESCMinimizesFH"), T::Caption, texts::menuEscMinimizes()},
        {QStringLiteral("mnuConfigurationWordWrap"), T::Caption, texts::menuWordWrap()},
        {QStringLiteral("mnuConfigurationAllowOnlyOneInstance"), T::Caption,
         texts::menuAllowOnlyOneInstance()},
        {QStringLiteral("mnuOpenConfigFolderHere"), T::Caption, texts::menuOpenConfigFolder()},
        {QStringLiteral("mnuMinimize"), T::Caption, texts::menuMinimize()},
        {QStringLiteral("mnuExit"), T::Caption, texts::menuExit()},

        {QStringLiteral("mnuRenamePage"), T::Caption, utf8(pagestexts::kMenuRenamePage)},
        {QStringLiteral("mnuInsertPage"), T::Caption, utf8(pagestexts::kMenuInsertPage)},
        {QStringLiteral("mnuCopyPage"), T::Caption, utf8(pagestexts::kMenuCopyPage)},
        {QStringLiteral("mnuPastePage"), T::Caption, utf8(pagestexts::kMenuPastePage)},
        {QStringLiteral("mnuDeletePage"), T::Caption, utf8(pagestexts::kMenuDeletePage)},
    };
    // Each design caption is given to three object names, so every control carrying one of them
    // shows the same text.
    for (const char *name :
         {"mnuFreeformDesign", "mnuFreeformDesignNotebook", "mnuFreeformDesignRichEdit"})
        list.append({QString::fromLatin1(name), T::Caption, utf8(pagestexts::kMenuFreeformDesign)});
    for (const char *name : {"mnuPageDesign", "mnuPageDesignNotebook", "mnuPageDesignRichEdit"})
        list.append({QString::fromLatin1(name), T::Caption, utf8(pagestexts::kMenuPageDesign)});

    // mnuRenamePage appears earlier in the initializer list, so it is set before this copy reads
    // it.
    list.append(
        {QStringLiteral("mnuRenameCategory"), T::SameCaptionAs, QStringLiteral("mnuRenamePage")});
    list.append({QStringLiteral("mnuDeleteCategory"), T::Caption, columnTexts::deleteCategory()});
    list.append({QStringLiteral("mnuCategoryColor"), T::Caption, columnTexts::categoryColor()});
    // Each category-colour item takes its caption from colorItem for its CategoryColor value.
    // Several of these items are later the sources of the background-colour copies in
    // addRichTextMenu.
    static const std::pair<const char *, CategoryColor> colors[] = {
        {"mnuCategoryColorNormal", CATEGORYNORMAL}, {"mnuCategoryColorRed", CATEGORYRED},
        {"mnuCategoryColorGreen", CATEGORYGREEN},   {"mnuCategoryColorBlue", CATEGORYBLUE},
        {"mnuCategoryColorYellow", CATEGORYYELLOW}, {"mnuCategoryColorOrange", CATEGORYORANGE},
        {"mnuCategoryColorGray", CATEGORYGRAY},     {"mnuCategoryColorPurple", CATEGORYPURPLE},
        {"mnuCategoryColorAqua", CATEGORYAQUA}};
    for (const auto &[name, color] : colors)
        list.append({QString::fromLatin1(name), T::Caption, columnTexts::colorItem(color)});
    list.append({QStringLiteral("mnuOpenFolderHere"), T::Caption, columnTexts::openFolderHere()});

    addRichTextMenu(list);
    // The category menu copies two captions of the text menu, once they are set.
    list.append(
        {QStringLiteral("mnuCopyCategory"), T::SameCaptionAs, QStringLiteral("mnuKopieren")});
    list.append({QStringLiteral("mnuPasteCategory"), T::SameCaptionAs, QStringLiteral("mnuPaste")});
    return list;
}

// Tries the types in a fixed order: menu title, action text, label text, button text. A source of
// none of these types yields an empty string, and that empty string is then copied to the targets.
QString captionOf(const QObject *control)
{
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *action = qobject_cast<const QAction *>(control))
        return action->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QString();
}

// Uses the same type order as captionOf. An object of none of these types is left unchanged, so a
// Caption entry naming such an object has no effect.
void setCaption(QObject *control, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(control))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(control))
        action->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
}

} // namespace

const QList<InterfaceText> &interfaceTexts()
{
    // Built on the first call and kept for the rest of the process; function-local static
    // initialisation runs once even with concurrent callers.
    static const QList<InterfaceText> list = buildInterfaceTexts();
    return list;
}

// Reads each source caption at the moment its entry is reached, so the result depends on the list
// order and on the captions the controls carry when this is called.
void setInterfaceTexts(QWidget *window)
{
    for (const InterfaceText &entry : interfaceTexts()) {
        QString text = entry.text;
        if (entry.kind == InterfaceText::SameCaptionAs) {
            // The source is looked up by object name among all descendants of window. If it is not
            // found, the whole entry is skipped and its targets keep their current text.
            const QObject *source = window->findChild<QObject *>(entry.text);
            if (!source)
                continue;
            // The caption is copied now, so a later change to the source does not reach the
            // targets.
            text = captionOf(source);
        }
        // Every descendant carrying the name gets the text, so several controls can share one
        // object name. No match does nothing.
        for (QObject *control : window->findChildren<QObject *>(entry.control)) {
            // Hints become tooltips, and only on widgets, so a Hint entry that names an action or
            // another non-widget object is ignored.
            if (entry.kind == InterfaceText::Hint) {
                if (auto *widget = qobject_cast<QWidget *>(control))
                    widget->setToolTip(text);
            } else {
                setCaption(control, text);
            }
        }
    }
}

} // namespace fh
