/*
 * Records each question and answers from the front of the matching queue; an empty queue gives the
 * answer a test can detect.
 */
#include "ScriptedHost.h"

namespace fh::test {

bool ScriptedHost::askYesNo(const QString &text)
{
    questions << text;
    return answers.isEmpty() ? false : answers.takeFirst();
}

bool ScriptedHost::askOkIgnore(const QString &text)
{
    questions << text;
    return answers.isEmpty() ? false : answers.takeFirst();
}

int ScriptedHost::askChoice(const QString &text, const QStringList &buttons)
{
    questions << text;
    // With no choices queued, the last button's index is returned; no buttons gives -1.
    return choices.isEmpty() ? int(buttons.size()) - 1 : choices.takeFirst();
}

void ScriptedHost::emergencyExit(bool showMessage)
{
    ++emergencyExits;
    // Once a message was requested, it stays requested.
    emergencyMessageRequested = emergencyMessageRequested || showMessage;
}

} // namespace fh::test
