/*
 * Stands in for the window around text fields. Queries answer from the public fields, commands
 * append a name to calls, and pastes also keep their text in pasted for the test to check.
 */
#pragma once

#include "ui/text/TextFieldWindow.h"

#include <QString>
#include <QStringList>
#include <QTextEdit>

namespace fh::test {

// The window around text fields under test: answers as its members say and
// records the page commands it is given.
class FakeTextFieldWindow : public TextFieldWindow
{
public:
    bool loadingCategory() const override { return loading; }
    bool applyingFonts() const override { return fontsBeingApplied; }
    qreal textFieldFontSize() const override { return fontSize; }
    int pageCount() const override { return pages; }
    QTextEdit *firstFieldOfCurrentPage() const override { return firstField; }
    // The widget is ignored; every field gets the same answer.
    bool differsFromFullPage(QWidget *) const override { return differs; }
    void maximizeField(QWidget *) override { calls << QStringLiteral("maximize"); }
    void minimizeField() override { calls << QStringLiteral("minimize"); }
    void startFreeformDesign() override { calls << QStringLiteral("freeform"); }
    void showPageDesignChooser() override { calls << QStringLiteral("pageDesign"); }
    void pasteCategory(const QString &text) override
    {
        calls << QStringLiteral("pasteCategory");
        // Each paste overwrites pasted, so only the last text is kept.
        pasted = text;
    }
    void pastePage(const QString &text) override
    {
        calls << QStringLiteral("pastePage");
        pasted = text;
    }

    // These defaults describe an idle window with one page.
    bool loading = false;
    bool fontsBeingApplied = false;
    qreal fontSize = 10;
    int pages = 1;
    QTextEdit *firstField = nullptr;
    bool differs = true;
    QStringList calls;
    QString pasted;
};

} // namespace fh::test
