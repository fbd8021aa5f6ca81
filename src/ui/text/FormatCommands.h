#pragma once

#include "ui/text/TextFieldCopiedFormat.h"

#include <QtGlobal>

class QTextEdit;
class QWidget;

namespace fh {

class TextFieldContext;

enum class CharacterStyle { Bold, Italic, Underline, StrikeOut };

// The format commands of the text menu and the format keys. Character and
// paragraph commands act on a text field; the colour commands on any page
// element (a text field or a title or description line).
class FormatCommands
{
public:
    explicit FormatCommands(TextFieldContext &context);

    void toggleStyle(QTextEdit *field, CharacterStyle style);
    void fontBigger(QTextEdit *field);
    void fontSmaller(QTextEdit *field);
    void restoreStandard(QTextEdit *field);

    // Colours as 0x00BBGGRR. A text field is only touched (and the category only
    // locked) when some selected character is not yet in the colour.
    void fontColor(QWidget *element, quint32 tcolor);
    void backgroundColor(QWidget *element, quint32 tcolor);

    void leftJustify(QTextEdit *field);
    void centre(QTextEdit *field);
    void bullets(QTextEdit *field);
    void indent(QTextEdit *field);
    void unIndent(QTextEdit *field);

    void copyFormat(const QTextEdit *field);
    void pasteFormat(QTextEdit *field);
    // The double click in a field: applies the copied format once.
    void formatPainter(QTextEdit *field);
    bool formatCopied() const { return m_formatCopied; }

    void undo(QWidget *element);
    void redo(QWidget *element);
    void cut(QWidget *element);
    void copy(QWidget *element);

private:
    TextFieldContext &m_context;
    CopiedFormat m_copied;
    bool m_formatCopied = false;
};

} // namespace fh
