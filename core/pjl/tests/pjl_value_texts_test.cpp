/*
 * Checks the functions that turn core enum values into PJL words, for trays, media, page sizes,
 * feed direction and control types. Most tables are tested by position: the expected array is
 * indexed by the numeric enum value, so reordering an enum or a table breaks the test. Each group
 * then tries values outside its table, because the functions answer with a fixed fallback word
 * instead of failing. The tray media functions also choose between two sources, the record and
 * media data handed in by the caller.
 */
#include "core/pjl/pjl_value_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/page_size_table.h"

namespace {

// Lets the loops and tables work with plain integers, including numbers outside the tables that
// the fallback checks need.
template <class E>
constexpr E As(int value)
{
    return static_cast<E>(value);
}

}  // namespace

// The array index is the tray number, so 0 is AUTO, 10 the manual feed and 13 the perfect binder's
// tray. From 14 on, and for negative numbers, the text is the same as for tray 0.
TEST(PjlValueTexts, TrayTexts)
{
    const char* const expected[] = {"AUTO",  "TRAY1", "TRAY2", "TRAY3",      "TRAY4",   "TRAY5",   "TRAY6",
                                    "TRAY7", "TRAY8", "TRAY9", "MANUALFEED", "PITRAY1", "PITRAY2", "PBTRAY"};
    for (int tray = 0; tray < 14; ++tray)
        EXPECT_EQ(GetTrayText(As<PdUniversalTray_e>(tray)), expected[tray]) << tray;
    for (int tray : {14, 15, -1, 1000})
        EXPECT_EQ(GetTrayText(As<PdUniversalTray_e>(tray)), "AUTO") << tray;
}

// Types have 8 entries, weights and colours 14 each. Position 0 is NOSET in all three and is also
// what values outside them read as.
TEST(PjlValueTexts, MediaTablesAndTheirFallback)
{
    const char* const types[] = {"NOSET",    "PAPER",    "COLORCOPY",    "BOND",
                                 "ENVELOPE", "EMBOSSED", "COATEDGLOSSY", "COATEDMATTE"};
    const char* const weights[] = {"NOSET",  "THIN",   "NORMAL", "THICK",  "THICK2", "THICK3",  "THICK4",
                                   "THICK5", "THICK6", "THICK7", "THICK8", "THICK9", "THICK10", "THICK11"};
    const char* const colours[] = {"NOSET",  "WHITE", "BLUE", "GOLDENROD", "GRAY",  "GREEN", "IVORY",
                                   "ORANGE", "PINK",  "RED",  "YELLOW",    "CREAM", "OTHER", "USERDEFINE"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GetMediaTypeText(As<PdMediaTypeAuto_e>(i)), types[i]) << i;
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(GetMediaWeightText(As<PdMediaWeightAuto_e>(i)), weights[i]) << i;
    // A non-empty name is passed so that the last colour, 13, reads USERDEFINE; with an empty one
    // this mode would turn it into NOSET.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(GetMediaColorText(As<PdMediaColorAuto_e>(i), "name", GetMediaColorText_EmptyNameIsNoSet), colours[i])
            << i;
    // Values past the tables, the "any" values of media data among them.
    EXPECT_EQ(GetMediaTypeText(As<PdMediaTypeAuto_e>(8)), "NOSET");
    EXPECT_EQ(GetMediaWeightText(As<PdMediaWeightAuto_e>(14)), "NOSET");
    EXPECT_EQ(GetMediaColorText(As<PdMediaColorAuto_e>(14), nullptr, GetMediaColorText_AsIs), "NOSET");
    EXPECT_EQ(GetMediaTypeText(As<PdMediaTypeAuto_e>(-3)), "NOSET");
    EXPECT_EQ(GetMediaPrepunchedText(As<PdMediaPrepunchedAuto_e>(1)), "ON");
    // Prepunched has no NOSET: exactly 1 is ON, and other values such as 2 or 255 read OFF instead
    // of counting as true.
    for (int value : {0, 2, 255})
        EXPECT_EQ(GetMediaPrepunchedText(As<PdMediaPrepunchedAuto_e>(value)), "OFF") << value;
}

// The mode matters only for an empty name. A null name means that the caller has none to offer,
// which is different from a name left blank, so the colour keeps its USERDEFINE text in both
// modes.
TEST(PjlValueTexts, UserDefinedColourNeedsItsName)
{
    const auto custom = As<PdMediaColorAuto_e>(13);
    const struct {
        const char* name;
        GetMediaColorText_e mode;
        const char* text;
    } cases[] = {
        {"", GetMediaColorText_EmptyNameIsNoSet, "NOSET"},
        {"Sky", GetMediaColorText_EmptyNameIsNoSet, "USERDEFINE"},
        {nullptr, GetMediaColorText_EmptyNameIsNoSet, "USERDEFINE"},  // no name given: no rule
        {"", GetMediaColorText_AsIs, "USERDEFINE"},
        {nullptr, GetMediaColorText_AsIs, "USERDEFINE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMediaColorText(custom, c.name, c.mode), c.text) << (c.name ? c.name : "null") << " " << c.mode;
    // The rule concerns only the user-defined colour.
    EXPECT_EQ(GetMediaColorText(As<PdMediaColorAuto_e>(2), "", GetMediaColorText_EmptyNameIsNoSet), "BLUE");
}

// A null media pointer makes the functions read the members of the given tray from the record; a
// non-null one makes them use that media instead. The values set here are positions in the media
// tables, so type 6 of tray 3 reads COATEDGLOSSY and weight 13 reads THICK11.
TEST(PjlValueTexts, TrayMediaFromTheRecordOrTheMediaGiven)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtMediaTypeTray3>().SetVal(6);
    record.Member<DtMediaWeightTray3>().SetVal(13);
    record.Member<DtMediaColorTray3>().SetVal(13);
    record.Member<DtCustomMediaColorNameTray3>().SetVal("Sky");
    record.Member<DtMediaPrepunchedTray3>().SetVal(1);
    record.Member<DtMediaColorMBT>().SetVal(13);  // user-defined without a name
    record.Member<DtCustomMediaColorNameMBT>().SetVal("");
    record.Member<DtMediaTypeAuto>().SetVal(3);
    // The perfect binder's tray has media features, but they are not the PJL vocabulary's.
    record.Member<DtMediaTypePBTray>().SetVal(2);
    record.Member<DtMediaColorPBTray>().SetVal(13);
    record.Member<DtCustomMediaColorNamePBTray>().SetVal("Sky");
    record.Member<DtMediaPrepunchedPBTray>().SetVal(1);

    const auto tray3 = PdUniversalTray_Tray3;
    EXPECT_EQ(GetMediaTypeText(tray3, record, nullptr), "COATEDGLOSSY");
    EXPECT_EQ(GetMediaWeightText(tray3, record, nullptr), "THICK11");
    EXPECT_EQ(GetMediaColorText(tray3, record, nullptr), "USERDEFINE");
    EXPECT_EQ(GetCustomMediaColorName(tray3, record, nullptr), "Sky");
    EXPECT_EQ(GetMediaPrepunchedText(tray3, record, nullptr), "ON");
    // Colour 13 with an empty name gives NOSET, so reading from the record applies the empty-name
    // rule by itself, without a mode argument.
    EXPECT_EQ(GetMediaColorText(PdUniversalTray_MBT, record, nullptr), "NOSET");
    EXPECT_EQ(GetMediaTypeText(PdUniversalTray_Auto, record, nullptr), "BOND");

    // Tray 13 has real values in the record, set above, yet gives the same fallbacks as 14 and
    // 200, which stand for no tray with media. Removing those values would make this check
    // meaningless for 13.
    for (int tray : {13, 14, 200}) {
        const auto t = As<PdUniversalTray_e>(tray);
        EXPECT_EQ(GetMediaTypeText(t, record, nullptr), "NOSET") << tray;
        EXPECT_EQ(GetMediaWeightText(t, record, nullptr), "NOSET") << tray;
        EXPECT_EQ(GetMediaColorText(t, record, nullptr), "NOSET") << tray;
        EXPECT_EQ(GetMediaPrepunchedText(t, record, nullptr), "OFF") << tray;
        EXPECT_EQ(GetCustomMediaColorName(t, record, nullptr), "") << tray;
    }

    // Differs from the record's tray 3 in type, weight, name and punching, so each expected text
    // shows which source was used.
    const PdMediaData media(As<PdMediaTypeAuto_e>(1), As<PdMediaWeightAuto_e>(2), As<PdMediaColorAuto_e>(13), "Rose",
                            As<PdMediaPrepunchedAuto_e>(0), As<PdWeightUnitAuto_e>(11));
    // Tray 13 is included because media passed in is used whatever the tray is, even one whose
    // record values are ignored.
    for (int tray : {3, 13}) {
        const auto t = As<PdUniversalTray_e>(tray);
        EXPECT_EQ(GetMediaTypeText(t, record, &media), "PAPER");
        EXPECT_EQ(GetMediaWeightText(t, record, &media), "NORMAL");
        EXPECT_EQ(GetMediaColorText(t, record, &media), "USERDEFINE");
        EXPECT_EQ(GetCustomMediaColorName(t, record, &media), "Rose");
        EXPECT_EQ(GetMediaPrepunchedText(t, record, &media), "OFF");
    }
}

// Two enums share one set of texts. The target size enum has two extra values in front, hence the
// shift by 2: page size 1 and target size 3 both read A4, and target size 27 is page size 25,
// LETTERTAB.
TEST(PjlValueTexts, PageSizeTexts)
{
    const char* const expected[] = {"A3",     "A4",     "A5",    "A6",        "JISB4",     "JISB5",  "JISB6",
                                    "ISOB4",  "ISOB5",  "ISOB6", "JPOST",     "SRA3",      "SRA4",   "LEDGER",
                                    "P12X18", "P13X19", "P9X11", "LEGAL",     "P8X13",     "LETTER", "INVOICE",
                                    "ROC8K",  "ROC16K", "A4TAB", "A4TAB15MM", "LETTERTAB", "CUSTOM"};
    static_assert(sizeof expected / sizeof expected[0] == 27, "26 sizes and the custom one");
    for (int size = 0; size < 27; ++size) {
        EXPECT_EQ(GetPageSizeText(As<PdPageSize_e>(size)), expected[size]) << size;
        // Target sizes 2-27 are the page sizes 0-25.
        if (size < 26) {
            EXPECT_EQ(GetPageSizeText(As<PdTargetPaperSize_e>(size + 2), HandlingForCoverSize_Default), expected[size])
                << size;
        }
    }
    // 27 is the first value past the table. Unknown page sizes read CUSTOM, unlike trays, which
    // fall back to AUTO.
    EXPECT_EQ(GetPageSizeText(As<PdPageSize_e>(27)), "CUSTOM");
    EXPECT_EQ(GetPageSizeText(As<PdPageSize_e>(-1)), "CUSTOM");
}

// Covers the values of the target enum that have no page size counterpart. 0 and 28, on either
// side of the sizes, are AUTO, while 1 and 29 are CUSTOM. Size 3 is there as an ordinary value.
TEST(PjlValueTexts, TargetPaperSizeTexts)
{
    const struct {
        int size;
        const char* text;
    } cases[] = {{0, "AUTO"}, {1, "CUSTOM"}, {28, "AUTO"}, {29, "CUSTOM"}, {3, "A4"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPageSizeText(As<PdTargetPaperSize_e>(c.size), HandlingForCoverSize_Default), c.text) << c.size;
}

// Builds a small feature of its own, so the rule is tested without depending on the real size
// tables. A choice with an empty PJL code and a choice with no language at all are treated alike.
TEST(PjlValueTexts, AValidChoiceWithoutCodeReadsCustom)
{
    using L = PdPdlLanguages;
    static constexpr PdEnumFeature sizes =
        PdMakeEnumFeature(L::NoLanguage(), sc_noTextId, 0,
                          {{0, "WithCode", L::Pjl("A4")}, {0, "Empty", L::Pjl("")}, {0, "None", L::NoLanguage()}});
    // Choice 0 is the one with a code, so a lookup that fell back to it for index 3 would return
    // A4 and be noticed.
    EXPECT_EQ(PdGetPjlCodeOrCustom(sizes, 0), "A4");
    EXPECT_EQ(PdGetPjlCodeOrCustom(sizes, 1), "CUSTOM");
    EXPECT_EQ(PdGetPjlCodeOrCustom(sizes, 2), "CUSTOM");
    EXPECT_EQ(PdGetPjlCodeOrCustom(sizes, 3), "CUSTOM");  // past the choices, not the default's code
}

// A trim line size is first made from a page size and then turned into text, so both steps must
// agree: 1 gives A4 and 19 gives LETTER, as in the page size table. The value for no trim line and
// an unknown 99 both end at CUSTOM.
TEST(PjlValueTexts, TrimLineSizesGoThroughThePageSize)
{
    EXPECT_EQ(GetPageSizeText(PdPageSizeToTrimLineSize(As<PdPageSize_e>(1))), "A4");
    EXPECT_EQ(GetPageSizeText(PdPageSizeToTrimLineSize(As<PdPageSize_e>(19))), "LETTER");
    EXPECT_EQ(GetPageSizeText(sc_noTrimLineSize), "CUSTOM");
    EXPECT_EQ(GetPageSizeText(As<PdTrimLineSize_e>(99)), "CUSTOM");
}

// Value 3 lies past the feed directions and reads AUTO, like 0.
TEST(PjlValueTexts, FeedDirectionAndControlTypeTexts)
{
    const char* const feed[] = {"AUTO", "LEF", "SEF", "AUTO"};
    for (int value = 0; value < 4; ++value)
        EXPECT_EQ(GetFeedDirText(As<PdFeedDir_e>(value)), feed[value]) << value;
    // STRING is both a real answer and the fallback: types 1 and 5 map to it, and so do 0 and 7,
    // which lie outside the range 1 to 6. The text alone therefore cannot be turned back into the
    // type.
    const struct {
        int type;
        const char* text;
    } cases[] = {{1, "STRING"}, {2, "NUMERIC"},      {3, "TOGGLE"}, {4, "DATEANDTIME1"},
                 {5, "STRING"}, {6, "STATICSELECT"}, {0, "STRING"}, {7, "STRING"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetSoapControlTypeText(As<SoapControlType_e>(c.type)), c.text) << c.type;
}
