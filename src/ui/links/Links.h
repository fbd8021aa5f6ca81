#pragma once

#include <QString>

class QLineEdit;
class QTextEdit;

namespace fh {

class FormatCommands;
class TextFieldContext;

// Opens what the notes name: links on click, and web addresses, paths and
// e-mail addresses on a double click; otherwise a double click in a field is
// the format painter.
class Links
{
public:
    Links(TextFieldContext &context, FormatCommands &format);

    // A click on a link the field shows.
    void rtfURLClick(const QString &linkText);
    // A double click in a title or description line, after the line selected the word.
    void ctlInDescriptionDblClick(QLineEdit *line);
    // A double click in a text field, after the field selected the word.
    void ctlInFieldDblClick(QTextEdit *field);

private:
    void openLineWord(QLineEdit *line, const QString &word);
    void openFieldWord(QTextEdit *field, const QString &word, int docStart);
    void openPath(const QString &path);
    void openMail(const QString &address);

    TextFieldContext &m_context;
    FormatCommands &m_format;
};

} // namespace fh
