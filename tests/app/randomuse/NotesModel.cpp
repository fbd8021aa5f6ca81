/*
 * Holds the expected-notes model's rules and reads a database folder back into that model through
 * the program's own column and category readers, so the random-use test can compare both.
 * readNotesFromFolder fills category slots 1 to 20 from the column file and one category file
 * each. It turns every stored field's RTF into plain text plus one whole-field bold flag.
 * compareWithFolder reads the folder the same way and checks each category against the model's
 * asLoaded form, using the saved copy for the current category's pages. The emptiness rules and
 * asStored decide which blank content a save may drop without counting as a difference.
 */
#include "randomuse/NotesModel.h"

#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryModel.h"
#include "rtf/RtfReader.h"
#include "storage/ColumnFile.h"
#include "storage/FileNames.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "common/ScriptedHost.h"

namespace fh::test {

namespace {

// Only whitespace counts as blank: " " and "\n" are blank, "a" is not.
bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The plain text of a field's RTF as the window would show it, and whether
// every character of it is bold.
ModelField fieldFromFile(const CategoryField &stored)
{
    // A description whose line the stored field hides reads back as empty, as the window shows it.
    ModelField field;
    if (stored.descriptionVisible)
        field.description = stored.descriptionText;
    // A field flagged empty, or one without RTF, keeps empty text and bold false.
    if (stored.empty || stored.rtf.isEmpty())
        return field;
    QTextDocument document;
    readRtf(stored.rtf, &document);
    field.text = document.toPlainText();
    bool anyText = false;
    bool allBold = true;
    // Whitespace-only fragments are skipped, so a bold "abc" followed by a plain trailing space
    // still counts as all bold.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            anyText = true;
            allBold = allBold && fragment.charFormat().fontWeight() >= QFont::Bold;
        }
    }
    // A field of nothing but blanks has anyText false and so never reads as bold, which is why
    // sameNotesAs ignores bold for blank text.
    field.bold = anyText && allBold;
    return field;
}

ModelPage pageFromFile(const CategoryPage &stored)
{
    ModelPage page;
    page.caption = stored.caption;
    // A hidden title line reads back as an empty title.
    page.title = stored.titleVisible ? stored.titleText : QString();
    page.design = stored.design;
    for (const CategoryField &field : stored.fields)
        page.fields << fieldFromFile(field);
    return page;
}

QString describeField(const ModelField &field)
{
    QString text = field.text;
    // Long texts keep only their first and last 25 characters: a 100-character text becomes 25 +
    // "..." + 25 = 53 characters.
    if (text.size() > 60)
        text = text.left(25) + QStringLiteral("...") + text.right(25);
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // Gives for example "[Heading|some text|bold]", with the bold part only when the flag is set.
    return QStringLiteral("[%1|%2%3]")
        .arg(field.description, text, field.bold ? QStringLiteral("|bold") : QString());
}

} // namespace

bool ModelField::isEmpty() const
{
    return blank(text) && blank(description);
}

bool ModelPage::isEmptyOnScreen() const
{
    // Stricter than isEmpty for fields only: a field holding one space fails here but passes
    // isEmpty, while caption and title still use the blank rule.
    return isEmpty() && std::all_of(fields.begin(), fields.end(),
                                    [](const ModelField &field) { return field.text.isEmpty(); });
}

bool ModelPage::isEmpty() const
{
    // The default caption "-", also with spaces around it, counts as no caption.
    if (!blank(caption) && caption.trimmed() != QLatin1String("-"))
        return false;
    if (!blank(title))
        return false;
    for (const ModelField &field : fields) {
        if (!field.isEmpty())
            return false;
    }
    return true;
}

ModelPage ModelPage::asStored() const
{
    ModelPage stored = *this;
    // A save writes only the visible part, so hidden fields and hidden descriptions go.
    stored.hidden.clear();
    // A field of nothing but blanks is stored as an empty field.
    for (ModelField &field : stored.fields) {
        field.hiddenDescription.clear();
        // Blank text reads back as no text at all and without bold, so both are reset to match a
        // read-back.
        if (blank(field.text)) {
            field.text.clear();
            field.bold = false;
        }
    }
    return stored;
}

bool ModelPage::sameNotesAs(const ModelPage &other) const
{
    // The design keyword is compared too; hidden fields and hidden descriptions are not.
    if (caption != other.caption || title != other.title || design != other.design ||
        fields.size() != other.fields.size())
        return false;
    for (int i = 0; i < fields.size(); ++i) {
        const ModelField &a = fields.at(i);
        const ModelField &b = other.fields.at(i);
        if (a.description != b.description || a.text != b.text)
            return false;
        // Bold is only defined for text that holds more than blanks.
        if (!blank(a.text) && a.bold != b.bold)
            return false;
    }
    return true;
}

bool ModelCategory::isEmpty() const
{
    if (!blank(name))
        return false;
    for (const ModelPage &page : pages) {
        if (!page.isEmpty())
            return false;
    }
    return true;
}

ModelCategory ModelCategory::asLoaded() const
{
    ModelCategory loaded = *this;
    // An empty category loads as one emptyCategoryPage however many empty pages it had: three
    // empty pages and no name come back as one page of four fields.
    if (isEmpty()) {
        loaded.pages = {emptyCategoryPage()};
        return loaded;
    }
    for (ModelPage &page : loaded.pages)
        page = page.asStored();
    return loaded;
}

ModelPage emptyCategoryPage()
{
    ModelPage page;
    // The design keyword as the file stores it, with four empty fields.
    page.design = QStringLiteral("FOUR_FIELDS_SQUARES");
    page.fields = QList<ModelField>(4);
    return page;
}

ModelPage newPage()
{
    ModelPage page;
    page.fields = QList<ModelField>(1);
    return page;
}

NotesModel readNotesFromFolder(const QString &databaseDirectory, QStringList *problems)
{
    NotesModel model;
    const QDir dir(databaseDirectory);
    // The column file is read with a ScriptedHost of its own, so its messages do not land in the
    // run's host; a nonzero load state becomes a problem instead.
    ScriptedHost quiet;
    const TColumn column = readColumnFile(dir.filePath(QStringLiteral("Column1.xml")), quiet, 0);
    if (column.columnInternalLoadSaveState != 0 && problems)
        *problems
            << QStringLiteral("column file: status %1").arg(column.columnInternalLoadSaveState);
    // Slots 1 to 20 are used; categories[0] stays default.
    for (int c = 1; c <= 20; ++c) {
        ModelCategory &category = model.categories[size_t(c)];
        category.name = column.columnCategories[size_t(c)].categoryName;
        category.colour = int(column.columnCategories[size_t(c)].categoryColor);
        QFile file(dir.filePath(getCategoryFileName(c)));
        // An unreadable file leaves the category with name and colour but no pages, so a
        // comparison then also reports a page count difference.
        if (!file.open(QIODevice::ReadOnly)) {
            if (problems)
                *problems << QStringLiteral("category %1: cannot be read").arg(c);
            continue;
        }
        const CategoryReadResult read = readCategoryBytes(file.readAll());
        if ((read.status != 0 || read.damaged) && problems)
            *problems << QStringLiteral("category %1: status %2%3")
                             .arg(c)
                             .arg(read.status)
                             .arg(read.damaged ? QStringLiteral(", damaged") : QString());
        for (const CategoryPage &page : read.category.pages)
            category.pages << pageFromFile(page);
        // A file without pages reads as the one empty page, as asLoaded gives for an empty
        // category.
        if (category.pages.isEmpty())
            category.pages << emptyCategoryPage();
    }
    return model;
}

QStringList compareWithFolder(const NotesModel &model, const QString &databaseDirectory)
{
    QStringList differences;
    // Reader problems go straight into the difference list.
    const NotesModel files = readNotesFromFolder(databaseDirectory, &differences);
    for (int c = 1; c <= 20; ++c) {
        // The file of the current category was written when it was saved last,
        // with the name it had then (an unnamed empty category is written empty).
        ModelCategory expected = model.categories[size_t(c)].asLoaded();
        // Only the pages come from the saved copy; name and colour stay the model's because the
        // column file takes them at once.
        if (c == model.current)
            expected.pages = model.saved.asLoaded().pages;
        const ModelCategory &actual = files.categories[size_t(c)];
        if (expected.name != actual.name || expected.colour != actual.colour)
            differences << QStringLiteral("category %1: column has '%2' colour %3, model '%4' "
                                          "colour %5")
                               .arg(c)
                               .arg(actual.name)
                               .arg(actual.colour)
                               .arg(expected.name)
                               .arg(expected.colour);
        if (expected.pages.size() != actual.pages.size()) {
            differences << QStringLiteral("category %1: file has %2 pages, model %3")
                               .arg(c)
                               .arg(actual.pages.size())
                               .arg(expected.pages.size());
        }
        // After a page count difference only the pages both sides have are compared, in order.
        const int common = qMin(expected.pages.size(), actual.pages.size());
        for (int p = 0; p < common; ++p) {
            if (!expected.pages.at(p).sameNotesAs(actual.pages.at(p)))
                differences << QStringLiteral("category %1 tab %2:\n  file  %3\n  model %4")
                                   .arg(c)
                                   .arg(p + 1)
                                   .arg(describePage(actual.pages.at(p)),
                                        describePage(expected.pages.at(p)));
        }
    }
    return differences;
}

QString describePage(const ModelPage &page)
{
    QStringList fields;
    for (const ModelField &field : page.fields)
        fields << describeField(field);
    return QStringLiteral("'%1' %2 title '%3' %4")
        .arg(page.caption, page.design, page.title, fields.join(QLatin1Char(' ')));
}

} // namespace fh::test
