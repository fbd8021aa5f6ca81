#pragma once

#include "storage/Limits.h"

#include "persistence/CategoryColors.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace fh {

// A field's rectangle in ten-thousandths of the page area's width (left, width)
// and height (top, height). Only FREEFORM pages store it.
struct RelativeRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const RelativeRect &, const RelativeRect &) = default;
};

// One text field with its description line.
struct CategoryField
{
    // Hidden fields stay in the model (they count for emptiness) but are not
    // written; the written fields are numbered 1, 2, 3 without gaps.
    bool visible = true;

    bool descriptionVisible = true;
    QString descriptionText;
    ColorValue descriptionFontColor = kColorBlack;
    ColorValue descriptionBackgroundColor = kColorWhite;

    ColorValue backgroundColor = kColorWhite;
    RelativeRect rect;

    // The field's rich text as RTF in the file's code page, line ends included.
    QByteArray rtf;
    // No text but blanks and no picture: the field is written without content.
    // Whoever fills rtf keeps this in step (from the editor itself, or setRtf).
    bool empty = true;

    // Sets the RTF and derives the empty flag from it.
    void setRtf(const QByteArray &richText);

    friend bool operator==(const CategoryField &, const CategoryField &) = default;
};

// One page, in tab order within its category.
struct CategoryPage
{
    // The tab caption; "-" stands for a page without name.
    QString caption = QStringLiteral("-");

    bool titleVisible = true;
    QString titleText;
    ColorValue titleFontColor = kColorBlack;
    ColorValue titleBackgroundColor = kColorWhite;

    // The design keyword as stored ("FOUR_FIELDS_SQUARES", "FREEFORM", ...).
    QString design;
    // The fields carry positions although the design is not FREEFORM: a
    // design that this program does not know, read and written as it came.
    bool withPositions = false;
    // Text fields 1, 2, ... of the page, at most as many as its design uses
    // (64 on FREEFORM pages).
    QList<CategoryField> fields;

    bool isFreeform() const;
    // Its fields are stored with their positions.
    bool storesPositions() const { return isFreeform() || withPositions; }

    friend bool operator==(const CategoryPage &, const CategoryPage &) = default;
};

inline constexpr char kFreeformDesign[] = "FREEFORM";

// A category: its name (kept in the column, written into the file for the
// reader's eyes only) and its pages in tab order.
struct CategoryModel
{
    QString name;
    QList<CategoryPage> pages;

    friend bool operator==(const CategoryModel &, const CategoryModel &) = default;
};

// Text that is empty after trimming every character up to the space.
bool isBlankText(QStringView text);

// Trimmed plain text empty and no embedded object (picture).
bool isFieldEmpty(const QByteArray &rtf);
bool isFieldEmpty(const CategoryField &field);
// isFieldEmpty, and the description line hidden or blank.
bool isFieldAndDescriptionEmpty(const CategoryField &field);
// No visible title text, no caption but "-", and every field (hidden ones
// included) empty with its description.
bool isPageEmpty(const CategoryPage &page);
// No name and every page empty: such a category is written in the empty form.
bool isCategoryEmpty(const CategoryModel &category);

} // namespace fh
