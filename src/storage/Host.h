#pragma once

#include <QString>
#include <QStringList>

namespace fh {

// What the lower layers need from the running program: the standard dialogs,
// the emergency exit, the blocking retry waits and the file manager.
// The program supplies the real implementation; tests supply a scripted one,
// so every question can be pre-answered and no test ever sleeps.
class Host
{
public:
    virtual ~Host() = default;

    virtual void showError(const QString &text) = 0;
    virtual void showInformation(const QString &text) = 0;
    // True for Yes. A question that cannot be shown counts as No.
    virtual bool askYesNo(const QString &text) = 0;
    // The lock box with OK and Ignore: true when the user chose Ignore.
    virtual bool askOkIgnore(const QString &text) = 0;
    // A question with buttons of its own, in order: the index of the one
    // chosen. The last button is the safe answer, also when the question
    // cannot be shown.
    virtual int askChoice(const QString &text, const QStringList &buttons)
    {
        Q_UNUSED(text);
        return int(buttons.size()) - 1;
    }

    // Blocks with the busy cursor (the retries of the file loaders).
    virtual void waitWithHourglass(int milliseconds) = 0;

    // NotfallExitNixSpeichern: clears the changed flags and ends the program.
    virtual void emergencyExit(bool showMessage) = 0;

    // Opens the file manager with the file selected.
    virtual void showInFileManager(const QString &filePath) = 0;
};

} // namespace fh
