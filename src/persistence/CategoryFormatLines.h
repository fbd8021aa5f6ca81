/*
 * Holds the fixed lines of the category format as Latin-1 constants, with the indentation that the
 * line index relies on. 4, 8, 12 and 16 leading spaces mark the nesting of content, pages, page
 * configuration with fields, and field configuration with positions. Whole lines are matched
 * exactly except for ASCII letter case. Head and Tail pairs enclose a value, and the marker heads
 * with kMarkerTail enclose a number.
 */
#pragma once

#include <QString>

// The lines of a category file exactly as they are written, spaces included.
// Value lines are split into the part before the value (ending in `= "`) and
// the part after it (starting with `" </`).
namespace fh::categoryline {

using L = QLatin1String;

inline constexpr L kXmlHeader{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"};
inline constexpr L kComment{"<!-- Folioharbour Category 1.0 - Do not change! -->"};
// kRootName is the tag passed to the tagged-file loader; kRootOpen and kRootClose are that tag as
// whole lines.
inline constexpr L kRootName{"FolioharbourCategory"};
inline constexpr L kRootOpen{"<FolioharbourCategory>"};
inline constexpr L kRootClose{"</FolioharbourCategory>"};
// kIsEmptyTrue anywhere in the text, unindented, makes the reader treat the category as an empty
// form; the FALSE line is not classified.
inline constexpr L kIsEmptyTrue{
    "<FolioharbourCategoryIsEmpty> = \"TRUE\" </FolioharbourCategoryIsEmpty>"};
inline constexpr L kIsEmptyFalse{
    "<FolioharbourCategoryIsEmpty> = \"FALSE\" </FolioharbourCategoryIsEmpty>"};

inline constexpr L kConfigurationOpen{"    <CategoryConfiguration>"};
inline constexpr L kInformationOpen{"        <CategoryInformation>"};
// Value heads are padded with spaces before `=`, and that padding is part of the line as written.
inline constexpr L kNameHead{"            <categoryName>               = \""};
inline constexpr L kNameTail{"\" </categoryName>"};
inline constexpr L kVersionHead{"            <categoryVersion>            = \""};
inline constexpr L kVersionTail{"\" </categoryVersion>"};
// Importance and password protection have fixed values, so they need no head and tail.
inline constexpr L kImportance{
    "            <categoryImportance>         = \"AVERAGE\" </categoryImportance>"};
inline constexpr L kPasswordProtection{
    "            <categoryPasswordProtection> = \"FALSE\" </categoryPasswordProtection>"};
inline constexpr L kInformationClose{"        </CategoryInformation>"};
inline constexpr L kConfigurationClose{"    </CategoryConfiguration>"};
inline constexpr L kContentOpen{"    <CategoryContent>"};
inline constexpr L kContentClose{"    </CategoryContent>"};

// A page marker is this head, the page number with no sign or leading zero, and kMarkerTail, for
// example `        <Page id = "3" >`.
inline constexpr L kPageMarkerHead{"        <Page id = \""};
inline constexpr L kMarkerTail{"\" >"};
inline constexpr L kPageConfigurationOpen{"            <PageConfiguration>"};
inline constexpr L kPageNameHead{"                <PageName>                              = \""};
inline constexpr L kPageNameTail{"\" </PageName>"};
inline constexpr L kTitleVisibleTrue{
    "                <PageDescriptionLineVisible>            = \"TRUE\" "
    "</PageDescriptionLineVisible>"};
// A hidden title line is written with 27 spaces and no alignment.
inline constexpr L kTitleVisibleFalse{"                           <PageDescriptionLineVisible> = "
                                      "\"FALSE\" </PageDescriptionLineVisible>"};
inline constexpr L kTitleTextHead{"                <PageDescriptionLineText>               = \""};
inline constexpr L kTitleTextTail{"\" </PageDescriptionLineText>"};
inline constexpr L kTitleFontColorHead{
    "                <PageDescriptionLineFontColor>          = \""};
inline constexpr L kTitleFontColorTail{"\" </PageDescriptionLineFontColor>"};
inline constexpr L kTitleBackgroundHead{
    "                <PageDescriptionLineBackgroundColor>    = \""};
inline constexpr L kTitleBackgroundTail{"\" </PageDescriptionLineBackgroundColor>"};
// The reader derives from the design whether a page is freeform, and every field of a freeform
// page must carry a position block.
inline constexpr L kDesignHead{"                <PageDesign>                            = \""};
inline constexpr L kDesignTail{"\" </PageDesign>"};
// The reader tolerates a missing PageFloating line before the configuration close.
inline constexpr L kFloating{
    "                <PageFloating>                          = \"FALSE\" </PageFloating>"};
inline constexpr L kPageConfigurationClose{"            </PageConfiguration>"};
inline constexpr L kPageClose{"        </Page>"};

// Field markers use the same kMarkerTail with twelve spaces of indentation.
inline constexpr L kFieldMarkerHead{"            <Field id = \""};
inline constexpr L kFieldConfigurationOpen{"                <FieldConfiguration>"};
inline constexpr L kFieldType{
    "                    <FieldFieldType>                     = \"RICHEDIT\" </FieldFieldType>"};
inline constexpr L kDescriptionVisibleTrue{"                    <FieldDecriptionLineVisible>       "
                                           "  = \"TRUE\" </FieldDecriptionLineVisible>"};
inline constexpr L kDescriptionVisibleFalse{"                    <FieldDecriptionLineVisible>      "
                                            "   = \"FALSE\" </FieldDecriptionLineVisible>"};
inline constexpr L kDescriptionTextHead{
    "                    <FieldDecriptionLine>                = \""};
inline constexpr L kDescriptionTextTail{"\" </FieldDecriptionLine>"};
inline constexpr L kDescriptionFontColorHead{
    "                    <FieldDecriptionLineFontColor>       = \""};
inline constexpr L kDescriptionFontColorTail{"\" </FieldDecriptionLineFontColor>"};
inline constexpr L kDescriptionBackgroundHead{
    "                    <FieldDecriptionLineBackgroundColor> = \""};
inline constexpr L kDescriptionBackgroundTail{"\" </FieldDecriptionLineBackgroundColor>"};
// A fixed line; colour names are read in any letter case.
inline constexpr L kFieldFontColor{
    "                    <FieldFontColor>                     = \"ClBlack\" </FieldFontColor>"};
inline constexpr L kFieldBackgroundHead{
    "                    <FieldBackgroundColor>               = \""};
inline constexpr L kFieldBackgroundTail{"\" </FieldBackgroundColor>"};
inline constexpr L kFieldImportance{
    "                    <FieldImportance>                    = \"AVERAGE\" </FieldImportance>"};
inline constexpr L kFieldWordWrap{
    "                    <FieldWordWrap>                      = \"AUTOMATIC\" </FieldWordWrap>"};
inline constexpr L kFieldConfigurationClose{"                </FieldConfiguration>"};
// The four value lines Left, Top, Width and Height follow in this order. The reader expects the
// close five lines after the open and clamps each value to 0 to 10000.
inline constexpr L kPositionOpen{"                <FieldPositon>"};
inline constexpr L kLeftHead{"                    <Left>   = \""};
inline constexpr L kLeftTail{"\" </Left>"};
inline constexpr L kTopHead{"                    <Top>    = \""};
inline constexpr L kTopTail{"\" </Top>"};
inline constexpr L kWidthHead{"                    <Width>  = \""};
inline constexpr L kWidthTail{"\" </Width>"};
inline constexpr L kHeightHead{"                    <Height> = \""};
inline constexpr L kHeightTail{"\" </Height>"};
inline constexpr L kPositionClose{"                </FieldPositon>"};
// The reader needs this value stated as TRUE or FALSE. With FALSE, rich text lines follow between
// kContentStart and kContentEnd.
inline constexpr L kFieldIsEmptyTrue{"                <FieldIsEmpty> = \"TRUE\" </FieldIsEmpty>"};
inline constexpr L kFieldIsEmptyFalse{"                <FieldIsEmpty> = \"FALSE\" </FieldIsEmpty>"};
inline constexpr L kContentStart{"                <FieldContent>"};
inline constexpr L kContentEnd{"                </FieldContent>"};
inline constexpr L kFieldClose{"            </Field>"};

// Every line ends in CR LF, and rich text joined from strings uses the same two units.
inline constexpr L kLineEnd{"\r\n"};

} // namespace fh::categoryline
