#pragma once

class QString;

namespace fh {

// The system clipboard as the program uses it: text, and whether that text is
// a copied category or page (another running instance may have copied it).
// Without a clipboard the text is empty; a text that cannot be read holds
// neither.
QString clipboardText();
void setClipboardText(const QString &text);
bool clipboardHoldsCategory();
bool clipboardHoldsPage();

} // namespace fh
