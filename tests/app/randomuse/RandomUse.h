#pragma once

// A user at the real window: actions through real key and mouse events on a
// real MainWindow over real folders, each applied to the model of the notes
// as well. After every action the window must show what the model says;
// after every save each data file, read back with the program's readers,
// must hold what the model says was saved.

#include "randomuse/NotesModel.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <random>

class QLineEdit;
class QMenu;
class QWidget;

namespace fh {
class FreeformShape;
class MainWindow;
class PageLineEdit;
class PageTextField;
} // namespace fh

namespace fh::test {

struct ProgramRun;

class RandomUse
{
public:
    explicit RandomUse(quint32 seed);
    ~RandomUse();

    // The first start of the program on fresh folders; false on a fault.
    bool start();
    // Random actions until the count is reached or a check fails.
    bool run(int steps);
    // One random action and the checks after it.
    bool step();

    // The checks an action is followed by: messages, modes, the window and,
    // after a save, the files. False once anything differed.
    bool verify();

    bool failed() const { return !m_failure.isEmpty(); }
    // The mismatch with the seed and the last actions, for the replay.
    QString report() const;
    int stepsRun() const { return m_steps; }
    const NotesModel &model() const { return m_model; }
    MainWindow &window();
    QString databaseDirectory() const;

    // The actions, also for the fixed rows. Each does nothing when it does
    // not apply in the state at hand (the log says so).
    void typeInField(int field, const QString &text);
    void typeInTitle(const QString &text);
    void typeInDescription(int field, const QString &text);
    void newLineInField(int field);
    void pasteTextInField(int field, const QString &text);
    void boldField(int field);
    void clickTab(int tab);
    void altArrowTab(bool right);
    void clickCategory(int category);
    void ctrlArrowCategory(bool down);
    void ctrlNumberCategory(int number);
    void insertPage(bool byButton);
    void deletePage(bool answerYes);
    void renamePage(const QString &name, bool enter, bool byDoubleClick);
    void movePageByKey(bool right);
    void dragTab(int from, int to);
    void renameCategory(const QString &name, bool enter, bool byDoubleClick);
    void recolourCategory(int category, int colour);
    void moveCategoryByKey(bool down);
    void dragCategory(int to);
    void deleteCategory(int category, bool answerYes);
    void copyPage();
    void copyCategory(int category);
    void pasteWithKey(bool answerYes);
    void freeform(const QList<int> &operations, bool ok, bool answerYes);
    void chooseDesign(int buttonIndex, int way, bool answerYes);
    void toggleMaximize(int field);
    void searchAndType(const QString &word, const QString &typed);
    void save();
    void minimizeAndRestore();
    void restart();

private:
    struct Clipboard;

    void fail(const QString &what);
    void log(const QString &action);
    bool checkWindow();
    bool checkFiles();
    void afterAction();
    void afterSave();
    bool checkAnswersUsed(int expectedQuestions);

    // The window, its page on screen and its elements.
    PageTextField *field(int number) const;
    PageLineEdit *titleLine() const;
    PageLineEdit *descriptionLine(int number) const;
    int shownPage() const;
    bool inMaximize() const;
    bool inFreeform() const;
    void activate();

    // Input as a user's hands give it.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeText(QWidget *target, const QString &text);
    void click(QWidget *widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QWidget *widget, QPoint position);
    void closeMenu(QMenu *menu);
    bool clickIntoField(int number);
    bool clickIntoLine(PageLineEdit *line);
    void dragWidget(QWidget *widget, QPoint from, QPoint by);
    // Selects what the box holds, types the name, ends with Enter or Escape.
    bool typeIntoRenameBox(QLineEdit *box, const QString &name, bool enter);

    // Model steps shared by several actions.
    void modelSwitchTo(int category);
    void modelSave();
    void modelAfterLoad();
    // Fields that a change of the page's layout newly shows: empty, or text
    // that an earlier smaller design hid (which then shows again).
    bool adoptShownFields(ModelPage &page, QList<ModelField> expected, int newlyShown,
                          const QString &what);

    // Random choices.
    int pick(int below);
    bool chance(int percent);
    QString randomText(int minWords, int maxWords);
    QString randomName();
    QString wordFromNotes();

    quint32 m_seed;
    std::mt19937 m_random;
    QTemporaryDir m_root;
    QTimer m_watchdog;
    std::unique_ptr<ProgramRun> m_run;
    NotesModel m_model;
    std::unique_ptr<Clipboard> m_clipboard;
    bool m_maximized = false;
    int m_steps = 0;
    QStringList m_log;
    QString m_failure;
    bool m_saved = false;
};

} // namespace fh::test
