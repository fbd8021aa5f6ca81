#pragma once

#include <QString>

namespace fh {

// Caption of an item of the text menu pmnRichTextMenu, by the item's object name
// ("&" marks the access letter). Empty for an unknown name.
QString richTextMenuCaption(const QString &objectName);

} // namespace fh
