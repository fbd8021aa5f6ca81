#include "ui/links/Links.h"

#include "platform/Shell.h"
#include "storage/ProductInfo.h"
#include "ui/links/LinksFieldText.h"
#include "ui/text/FormatCommands.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldTexts.h"
#include "ui/text/WordUnderCaret.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <exception>

namespace fh {

namespace {

constexpr quint32 kFoundColor = 0x008000;
constexpr quint32 kMissingColor = 0x0000FF;
constexpr quint32 kMailColor = 0xFF0000;

// Blanks around a path are no part of it (the wrapped-line joining may leave one).
// Only an absolute path names something here: a Windows path such as
// "C:\dir" or "\\server\share" would otherwise be taken relative to the
// working directory.
bool pathExists(const QString &path)
{
    const QFileInfo info(path);
    return info.isAbsolute() && info.exists();
}

QString pathMessage(const QString &path)
{
    return isNetworkPath(path) ? textfieldtexts::networkPathNotFound(path)
                               : textfieldtexts::filePathNotFound(path);
}

bool hasMailtoPrefix(const QString &word)
{
    return word.toUpper().startsWith(QLatin1String("MAILTO:"));
}

int lineCaretColumn(const QLineEdit *line)
{
    return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
}

void selectInLine(QLineEdit *line, const QString &word)
{
    const int start = int(line->text().indexOf(word));
    if (start >= 0)
        line->setSelection(start, int(word.size()));
}

// Selects the word where it was found; where the word is made of pieces that
// are not one run in the document, its first occurrence.
void selectInField(QTextEdit *field, const QString &word, int documentStart)
{
    QTextCursor cursor(field->document());
    if (documentStart >= 0) {
        cursor.setPosition(documentStart);
        cursor.setPosition(documentStart + int(word.size()), QTextCursor::KeepAnchor);
    }
    if (cursor.selectedText() != word)
        cursor = field->document()->find(word, 0, QTextDocument::FindCaseSensitively);
    if (cursor.isNull())
        return;
    field->setTextCursor(cursor);
    field->ensureCursorVisible();
}

} // namespace

Links::Links(TextFieldContext &context, FormatCommands &format)
    : m_context(context), m_format(format)
{
}

void Links::rtfURLClick(const QString &linkText)
{
    try {
        openWithShell(linkText);
    } catch (const std::exception &) {
        m_context.showError(faultReportText(QLatin1String(textfieldtexts::kUrlClickOperation)));
    }
}

void Links::ctlInDescriptionDblClick(QLineEdit *line)
{
    try {
        const QString word = wordUnderCaret(line->text(), lineCaretColumn(line) + 1).word;
        openLineWord(line, word);
    } catch (const std::exception &) {
        m_context.showError(
            faultReportText(QLatin1String(textfieldtexts::kLineDoubleClickOperation)));
    }
}

void Links::openLineWord(QLineEdit *line, const QString &word)
{
    if (isWebAddress(word)) {
        selectInLine(line, word);
        // A word such as "HTTPS" or "wwwroot" is no address: it would be taken
        // as a file name.
        if (!shellUrl(word).isLocalFile())
            openWithShell(word);
    } else if (isNetworkPath(word) || isDrivePath(word)) {
        selectInLine(line, word);
        openPath(trimBlanks(word));
    } else if (isMailAddress(word)) {
        const QString address = trimBlanks(word);
        selectInLine(line, address);
        openMail(address);
    }
}

void Links::ctlInFieldDblClick(QTextEdit *field)
{
    try {
        const FieldCaretText caretText = fieldCaretText(field);
        const WordAtCaret found = wordUnderCaret(caretText.text, caretText.caretColumn + 1);
        const int documentStart =
            found.start >= 0 ? caretText.documentPosition(found.start, int(found.word.size())) : -1;
        openFieldWord(field, found.word, documentStart);
    } catch (const std::exception &) {
        m_context.showError(
            faultReportText(QLatin1String(textfieldtexts::kFieldDoubleClickOperation)));
    }
}

void Links::openFieldWord(QTextEdit *field, const QString &word, int documentStart)
{
    if (isNetworkPath(word) || isDrivePath(word)) {
        const QString path = trimBlanks(word);
        const int shift = int(word.indexOf(path));
        selectInField(field, path, documentStart >= 0 ? documentStart + shift : -1);
        m_format.fontColor(field, kFoundColor);
        if (pathExists(path)) {
            openWithShell(path);
        } else {
            m_format.fontColor(field, kMissingColor);
            m_context.showError(pathMessage(path));
        }
    } else if (isMailAddress(word)) {
        const QString address = trimBlanks(word);
        const int shift = int(word.indexOf(address));
        selectInField(field, address, documentStart >= 0 ? documentStart + shift : -1);
        m_format.fontColor(field, kMailColor);
        // A "mailto:" address is a link: the click on it opens it.
        if (!hasMailtoPrefix(address))
            openMail(address);
    } else {
        m_format.formatPainter(field);
    }
}

void Links::openPath(const QString &path)
{
    if (pathExists(path))
        openWithShell(path);
    else
        m_context.showError(pathMessage(path));
}

void Links::openMail(const QString &address)
{
    const QString mail = hasMailtoPrefix(address) ? address : QStringLiteral("Mailto:") + address;
    openWithShell(mail);
}

} // namespace fh
