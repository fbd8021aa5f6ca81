#pragma once

// What the user's notes must be after a run of actions: categories with
// name, colour and pages; pages with caption, design, title line and fields.
// The random-use test applies every action to this model as well as to the
// real window and then compares the two, and the model with the files.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace fh::test {

struct ModelField
{
    QString description;
    QString text;
    // Every character of the text is bold; the test only sets whole fields.
    bool bold = false;
    // A description a headline design hid: it shows again when a design
    // shows the line, and a save drops it.
    QString hiddenDescription;

    bool isEmpty() const;
    bool operator==(const ModelField &) const = default;
};

struct ModelPage
{
    QString caption = QStringLiteral("-");
    QString title;
    // The design keyword as the file stores it.
    QString design = QStringLiteral("ONE_FIELD");
    // The visible fields 1, 2, ... of the page.
    QList<ModelField> fields;
    // Fields a smaller design hid: they keep their text on screen until the
    // category is loaded again, and show again when a layout brings them back.
    QList<ModelField> hidden;

    bool isFreeform() const { return design == QLatin1String("FREEFORM"); }
    // No caption but "-", no title, no text or description in any field.
    bool isEmpty() const;
    // The same, with a field empty only when it holds no character at all:
    // the test of the page commands (delete, paste over a page).
    bool isEmptyOnScreen() const;
    // The page as a save writes it (and a copy puts it on the clipboard):
    // the visible fields, a field of blanks as an empty one.
    ModelPage asStored() const;
    // What a save writes and a load reads back: the visible part.
    bool sameNotesAs(const ModelPage &other) const;
};

struct ModelCategory
{
    QString name;
    int colour = 0;
    QList<ModelPage> pages;

    bool isEmpty() const;
    // The category as the next load shows it: a category saved empty comes
    // back as one empty page of four fields, every other page as stored.
    ModelCategory asLoaded() const;
};

// The one page an empty category shows.
ModelPage emptyCategoryPage();
// A new page: unnamed, ONE_FIELD with one empty field.
ModelPage newPage();

struct NotesModel
{
    std::array<ModelCategory, 21> categories;
    int current = 1;
    int tab = 0;
    // The current category as its file holds it: as last saved or loaded.
    // Every other category is saved as the model has it.
    ModelCategory saved;

    ModelCategory &category() { return categories[size_t(current)]; }
    const ModelCategory &category() const { return categories[size_t(current)]; }
    ModelPage &page() { return category().pages[tab]; }
    const ModelPage &page() const { return category().pages[tab]; }
};

// The notes in a database folder, read with the program's own readers.
// Failures (a damaged or missing file) go into problems.
NotesModel readNotesFromFolder(const QString &databaseDirectory, QStringList *problems);

// Differences between what the files hold and what the model says was saved;
// empty when they agree. Category names and colours come from the column file,
// which every change of a name or colour writes at once.
QStringList compareWithFolder(const NotesModel &model, const QString &databaseDirectory);

// A readable one-line summary of a page, for failure messages.
QString describePage(const ModelPage &page);

} // namespace fh::test
