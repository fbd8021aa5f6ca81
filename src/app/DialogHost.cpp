/*
 * Shows modal boxes for the storage layer through the Host interface. Each box first lifts the
 * main window's stay-on-top flag with a TopmostSuspension guard, which puts it back when the box
 * returns. Once answerSafelyFromNowOn has been called, the boxes built by runBox return at once
 * without being shown.
 */
#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/MainWindow.h"
#include "platform/Shell.h"

#include "storage/ProductInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace fh {

void applyStayOnTop(QWidget *window, bool on)
{
    // A null window, or one already in the wanted state, returns early, so no needless hide and
    // show happens.
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // Changing a window flag hides the window; show it again where it was.
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) {
        window->move(position);
        window->show();
    }
}

// With a null window m_active is false and the destructor restores nothing; the QPointer also
// skips the restore if the window is deleted while the guard lives.
TopmostSuspension::TopmostSuspension(QWidget *window, bool active)
    : m_window(window), m_active(active && window)
{
    if (m_active)
        applyStayOnTop(m_window, false);
}

TopmostSuspension::~TopmostSuspension()
{
    if (m_active && m_window)
        applyStayOnTop(m_window, true);
}

int DialogHost::runBox(int icon, const QString &text, int buttons, int defaultButton)
{
    // NoButton is neither Yes nor Ignore, so askYesNo and askOkIgnore both return false here.
    if (m_answerSafely)
        return QMessageBox::NoButton;
    const bool stayOnTop = mainWindowStaysOnTop();
    TopmostSuspension suspension(m_mainWindow, stayOnTop);
    QMessageBox box(QMessageBox::Icon(icon), QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::StandardButtons(buttons));
    box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    // The interface speaks Turkish; the lock box's text itself names 'Yoksay'.
    const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
        {QMessageBox::Ok, "Tamam"},
        {QMessageBox::Yes, "&Evet"},
        {QMessageBox::No, "&Hayır"},
        {QMessageBox::Ignore, "&Yoksay"}};
    // box.button is null for buttons the box does not have, so only the shown ones are renamed.
    for (const auto &[button, caption] : captions) {
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf8(caption));
    }
    const int answer = box.exec();
    // A box closed because the program ends counts as its safe answer.
    return m_answerSafely ? int(QMessageBox::NoButton) : answer;
}

void DialogHost::showError(const QString &text)
{
    runBox(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogHost::showInformation(const QString &text)
{
    runBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool DialogHost::askYesNo(const QString &text)
{
    return runBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

bool DialogHost::askOkIgnore(const QString &text)
{
    return runBox(QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Ignore,
                  QMessageBox::Ok) == QMessageBox::Ignore;
}

int DialogHost::askChoice(const QString &text, const QStringList &buttons)
{
    if (buttons.isEmpty())
        return -1;
    const bool stayOnTop = mainWindowStaysOnTop();
    TopmostSuspension suspension(m_mainWindow, stayOnTop);
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), text);
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons)
        added << box.addButton(caption, QMessageBox::AcceptRole);
    // Escape, closing the box and Enter all give the safe answer.
    box.setEscapeButton(added.last());
    box.setDefaultButton(qobject_cast<QPushButton *>(added.last()));
    box.exec();
    // A box closed with no button clicked gives index -1, which maps to the last button: with
    // three captions, closing the box returns 2.
    const int chosen = int(added.indexOf(box.clickedButton()));
    return chosen < 0 ? int(added.size()) - 1 : chosen;
}

void DialogHost::waitWithHourglass(int milliseconds)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The retry waits block on purpose: the file may come free meanwhile,
    // and nothing else may run against the half-loaded state.
    QThread::msleep(ulong(qMax(0, milliseconds)));
    QApplication::restoreOverrideCursor();
}

void DialogHost::emergencyExit(bool showMessage)
{
    // Without a main window, never set or already deleted, the call does nothing.
    if (m_mainWindow)
        m_mainWindow->exitController().notfallExitNixSpeichern(showMessage);
}

void DialogHost::showInFileManager(const QString &filePath)
{
    fh::showInFileManager(filePath);
}

bool DialogHost::mainWindowStaysOnTop() const
{
    // False when no main window is set, so the boxes then skip the topmost suspension.
    return m_mainWindow && m_mainWindow->state().user.userWindowStayOnTop;
}

} // namespace fh
