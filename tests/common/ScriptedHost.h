#pragma once

#include "storage/Host.h"

#include <QList>
#include <QStringList>

namespace fh::test {

// A Host for tests: records every message and answers questions from a queue.
// An unexpected question (empty queue) answers No / OK / the last choice and
// is recorded, so a test can assert that nothing was asked.
class ScriptedHost : public Host
{
public:
    void showError(const QString &text) override { errors << text; }
    void showInformation(const QString &text) override { infos << text; }
    bool askYesNo(const QString &text) override;
    bool askOkIgnore(const QString &text) override;
    int askChoice(const QString &text, const QStringList &buttons) override;
    void waitWithHourglass(int milliseconds) override { waits << milliseconds; }
    void emergencyExit(bool showMessage) override;
    void showInFileManager(const QString &filePath) override { shownInFileManager << filePath; }

    // Answers for the next questions, in order (true = Yes / Ignore).
    QList<bool> answers;
    // Answers for the next choice questions: the index of the button.
    QList<int> choices;

    QStringList errors;
    QStringList infos;
    QStringList questions;
    QList<int> waits;
    QStringList shownInFileManager;
    int emergencyExits = 0;
    bool emergencyMessageRequested = false;
};

} // namespace fh::test
