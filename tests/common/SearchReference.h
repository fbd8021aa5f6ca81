#pragma once

#include "persistence/CategoryFormatReader.h"
#include "persistence/search/TextMatch.h"
#include "rtf/RtfReader.h"

#include <QTextDocument>

namespace fh {

// Whether a category holds the text, with every field read whole into a
// document as the window shows it: the yardstick for the file prefilter.
inline bool referenceCategoryContainsText(const QByteArray &content, const QString &name,
                                          const QString &text)
{
    if (containsTextFolded(name, text))
        return true;
    const CategoryReadResult read = readCategoryContent(content);
    for (const CategoryPage &page : read.category.pages) {
        if (containsTextFolded(page.caption, text) ||
            (page.titleVisible && containsTextFolded(page.titleText, text)))
            return true;
        for (const CategoryField &field : page.fields) {
            if (field.descriptionVisible && containsTextFolded(field.descriptionText, text))
                return true;
            QTextDocument document;
            readRtf(field.rtf, &document);
            if (findTextFolded(document.toPlainText(), text).found())
                return true;
        }
    }
    return false;
}

} // namespace fh
