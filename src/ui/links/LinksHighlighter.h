#pragma once

#include <QSyntaxHighlighter>

namespace fh {

// Shows the links of a text field underlined in the link colour. The marks
// live in the display layout only: the document, and so the saved RTF, never
// carries them.
class LinksHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit LinksHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};

} // namespace fh
