#pragma once

class QWidget;

namespace fh {

class TextFieldContext;
class TextFieldFocus;

// Paste and Paste (Text only). A page or a category on the clipboard is pasted
// as such; anything else goes into the element.
class PasteCommands
{
public:
    PasteCommands(TextFieldContext &context, const TextFieldFocus &focus);

    // The Paste menu item (also the category menu's) on the menu's target.
    void paste(QWidget *target);
    // Menu item and Ctrl+Shift+V, on the remembered focus: the clipboard's
    // plain text in the standard format.
    void pasteTextOnly();

private:
    TextFieldContext &m_context;
    const TextFieldFocus &m_focus;
};

} // namespace fh
