/*
 * Checks the list of PPD keywords and choices that PdGetAllKnownPpdOptions fills, and the two
 * helpers that add a single feature to such a list. An entry is a keyword with its (keyword,
 * choice) pairs; the tests fetch the list through AllKnown, pick an entry with Find and reduce it
 * to its choices with ChoicesOf. The tests of the full list compare it with literal values or with
 * the feature definitions. The helper tests build small definitions of their own and start from an
 * empty list, so a refused feature shows as a missing entry.
 */
#include "core/ppd/known_ppd_options.h"

#include "core/definitions/feature_definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compared as a whole vector, so order counts as much as the names: a keyword added, dropped or
// moved in the definitions needs the same change here, and the literal 83 in the tests follows the
// length.
const std::vector<std::string> sc_knownKeywords = {
    "PageSize", "InputSlot", "QXLayout", "QXDuplex", "QXBinding", "QXMixedOriginalMode", "QXNup",
    "QXTargetPaperSize", "QXScaleToFit", "QXFullBleed", "QXRotate180", "OutputBin", "QXStaple", "QXPunch",
    "QXFeedDir", "QXOutputOrder", "QXNto1", "QXCollate", "QXPile", "QXThirdPartyFinisherMode", "QXFoldMode",
    "QXFoldDirection", "QXFoldStitch", "QXFoldTrim", "QXSquareFold", "QXSquareFoldStrength", "QXMediaType",
    "QXMediaWeight", "QXMediaColor", "QXMediaPrepunched", "QXPIFrontCoverTray", "QXFrontCoverTray",
    "QXFrontCoverPrinted", "QXBackCoverTray", "QXBackCoverPrinted", "QXPIBackCoverTray", "QXPerfectBindMode",
    "QXPerfectBindTrim", "QXPerfectBindDuplex", "QXPerfectBindTray", "QXPerfectBindCrease", "QXColorMode",
    "QXCmykSeparation", "QXCbColorBar", "QXCbJobInfoPrint", "QXCbJobInfoLines", "QXCbJobCharSize",
    "QXCbSwDisableBackground", "QXCbSwRipDate", "QXCbSwJobName", "QXCbSwUserName", "QXCbSwCalibrationDate",
    "QXCbSwPrinterName", "QXCbSwModelName", "QXCbSwRgbConversion", "QXCbSwCmykConversion", "QXCbSwToneCurve",
    "QXCbSwSpotColor", "QXCbSwAlternativeColor", "QXCbSwPureBlack", "QXCbSwBlackOverprint", "QXCbSwRomVersion",
    "QXCbSwScreen", "QXAutoImageAdjustment", "Resolution", "QXOutlineMode", "QXThinning", "QXSmoothing",
    "QXEnhancement", "QXAutoTrapping", "QXBlurPrevention", "QXSlimLineEmphasis", "QXUseCIEColor",
    "QXPrintPosition", "QXDateStamp", "QXDateStyle", "QXTimeStyle", "QXDatePosition", "QXDateFont",
    "QXDateOutSide", "QXDateColor", "QXAutoDuplexAdjustment", "QXOutputMethod"};

PdKnownPpdOptions_t AllKnown()
{
    PdKnownPpdOptions_t options;
    PdGetAllKnownPpdOptions(options);
    return options;
}

// Returns a pointer into the list passed in, so that list must outlive the result; the callers
// therefore keep AllKnown's result in a local. Null when no entry has the keyword, hence the
// ASSERT_NE before each dereference.
const PdKnownPpdOption_t* Find(const PdKnownPpdOptions_t& options, const std::string& keyword)
{
    for (const PdKnownPpdOption_t& option : options) {
        if (option.first == keyword)
            return &option;
    }
    return nullptr;
}

std::vector<std::string> ChoicesOf(const PdKnownPpdOption_t& option)
{
    std::vector<std::string> choices;
    for (const auto& pair : option.second)
        choices.push_back(pair.second);
    return choices;
}

// Both ends are included: Numbers(1, 5) gives "1" to "5". A start above the end gives an empty
// vector.
std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(std::to_string(n));
    return numbers;
}

// Accepts unsigned decimal digits alone, so "-1" is no number. The empty text needs its own test
// because find_first_not_of finds nothing in it and would let it pass.
bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(PdGetAllKnownPpdOptions, ListsEveryKeywordInRecordOrder)
{
    const PdKnownPpdOptions_t options = AllKnown();
    std::vector<std::string> keywords;
    for (const PdKnownPpdOption_t& option : options)
        keywords.push_back(option.first);
    EXPECT_EQ(keywords.size(), 83u);
    EXPECT_EQ(keywords, sc_knownKeywords);
}

TEST(PdGetAllKnownPpdOptions, EveryPairRepeatsItsEntrysKeyword)
{
    // The range-for keeps the returned list alive until the loop ends, so no local is needed here.
    for (const PdKnownPpdOption_t& option : AllKnown()) {
        EXPECT_FALSE(option.second.empty()) << option.first;
        for (const auto& pair : option.second) {
            EXPECT_EQ(pair.first, option.first);
            EXPECT_FALSE(pair.second.empty()) << option.first;
        }
    }
}

TEST(PdGetAllKnownPpdOptions, OnlyTheJobInfoLinesAndCharSizeAreNumeric)
{
    const PdKnownPpdOptions_t options = AllKnown();
    std::vector<std::string> numeric;
    for (const PdKnownPpdOption_t& option : options) {
        const std::vector<std::string> choices = ChoicesOf(option);
        // Starting from true, an entry without choices would count as numeric; the check for empty
        // entries in the test above covers that case.
        bool allNumbers = true;
        for (const std::string& choice : choices)
            allNumbers = allNumbers && IsNumber(choice);
        if (allNumbers)
            numeric.push_back(option.first);
    }
    EXPECT_EQ(numeric, (std::vector<std::string>{"QXCbJobInfoLines", "QXCbJobCharSize"}));
    ASSERT_NE(Find(options, "QXCbJobInfoLines"), nullptr);
    ASSERT_NE(Find(options, "QXCbJobCharSize"), nullptr);
    // Both ranges include their ends, so the character sizes from 4 to 36 make 33 choices.
    EXPECT_EQ(ChoicesOf(*Find(options, "QXCbJobInfoLines")), Numbers(1, 5));
    EXPECT_EQ(ChoicesOf(*Find(options, "QXCbJobCharSize")), Numbers(4, 36));
}

TEST(PdGetAllKnownPpdOptions, ChoicesWithoutPpdCodeAreSkipped)
{
    const PdKnownPpdOptions_t options = AllKnown();
    ASSERT_NE(Find(options, "InputSlot"), nullptr);
    EXPECT_EQ(ChoicesOf(*Find(options, "InputSlot")),
              (std::vector<std::string>{"Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "Tray6", "Tray7", "Tray8",
                                        "Tray9", "MBT"}));
    ASSERT_NE(Find(options, "QXStaple"), nullptr);
    // One staple choice has no PPD code, so the entry holds one pair fewer than the definition has
    // options.
    EXPECT_EQ(Find(options, "QXStaple")->second.size(), gc_dfStaple.optionCount - 1);
    ASSERT_NE(Find(options, "QXOutputMethod"), nullptr);
    EXPECT_EQ(ChoicesOf(*Find(options, "QXOutputMethod")), (std::vector<std::string>{"Print", "HoldPrint", "Hold"}));
}

TEST(PdGetAllKnownPpdOptions, SeparatePpdDefinitionsStandInForTheirFeatures)
{
    const PdKnownPpdOptions_t options = AllKnown();
    ASSERT_NE(Find(options, "QXThirdPartyFinisherMode"), nullptr);
    EXPECT_EQ(ChoicesOf(*Find(options, "QXThirdPartyFinisherMode")),
              (std::vector<std::string>{"None", "Middle", "Terminal"}));
    // Two keywords that carry the same yes/no answer; each needs its own entry, with "False"
    // before "True".
    for (const char* keyword : {"QXCbSwPrinterName", "QXCbSwModelName"}) {
        ASSERT_NE(Find(options, keyword), nullptr) << keyword;
        EXPECT_EQ(ChoicesOf(*Find(options, keyword)), (std::vector<std::string>{"False", "True"})) << keyword;
    }
}

TEST(PdGetAllKnownPpdOptions, OutputIsReplaced)
{
    PdKnownPpdOptions_t options = {{"Stale", {{"Stale", "Choice"}}}};
    PdGetAllKnownPpdOptions(options);
    EXPECT_EQ(Find(options, "Stale"), nullptr);
    EXPECT_EQ(options.front().first, "PageSize");
    EXPECT_EQ(options.back().first, "QXOutputMethod");
    // Filling a list that is already full must not append: the count stays 83 instead of doubling
    // to 166.
    PdGetAllKnownPpdOptions(options);
    EXPECT_EQ(options.size(), 83u);
}

TEST(GetAllKnownPpdOptionsFeatureGeneric, NeedsAKeywordAndACodedChoice)
{
    // Three choices for three cases: A has a code for PJL but none for the PPD, B has a PPD code,
    // and C has an empty one. Only B may come out.
    constexpr PdEnumFeature mixed = PdMakeEnumFeature(
        PdPdlLanguages::Ppd("Mixed"), 1, 0,
        {{10, "A", PdPdlLanguages::Pjl("A")}, {11, "B", PdPdlLanguages::Ppd("B")}, {12, "C", PdPdlLanguages::Ppd("")}});
    constexpr PdEnumFeature uncoded =
        PdMakeEnumFeature(PdPdlLanguages::Ppd("Uncoded"), 1, 0, {{10, "A", PdPdlLanguages::Pjl("A")}});

    PdKnownPpdOptions_t options;
    GetAllKnownPpdOptionsFeatureGeneric("Mixed", mixed, options);
    GetAllKnownPpdOptionsFeatureGeneric("Uncoded", uncoded, options);
    // A null and an empty keyword are both refused, although the definition itself would yield a
    // choice. The refused calls must also leave the entry of the first call in place.
    GetAllKnownPpdOptionsFeatureGeneric(nullptr, mixed, options);
    GetAllKnownPpdOptionsFeatureGeneric("", mixed, options);
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0], PdKnownPpdOption_t("Mixed", {{"Mixed", "B"}}));
}

TEST(GetAllKnownPpdOptionsRange, NeedsAKeywordAndTwoValues)
{
    // The null ends the values after "1", and a single value leaves nothing to choose, so no entry
    // is made.
    const PdRangeFeature<unsigned int> one = {PdPdlLanguages::Ppd("One"), 1, PdPdlFactors(1), 1, 0, 9, 0,
                                              {"1", nullptr}, PdRangeOptions::NoUi()};
    const PdRangeFeature<unsigned int> unnamed = {PdPdlLanguages::Pjl("UNNAMED"), 1, PdPdlFactors(1), 1, 0, 9, 0,
                                                  {"1", "2"}, PdRangeOptions::NoUi()};
    // The empty text ends the values just as a null does: "-1" and "1" are taken, and the "7"
    // behind it is not reached.
    const PdRangeFeature<int> two = {PdPdlLanguages::Ppd("Two"), 1, PdPdlFactors(1), 1, -9, 9, 0,
                                     {"-1", "1", "", "7"}, PdRangeOptions::NoUi()};
    PdKnownPpdOptions_t options;
    GetAllKnownPpdOptionsRange(one, options);
    GetAllKnownPpdOptionsRange(unnamed, options);
    GetAllKnownPpdOptionsRange(two, options);
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0], PdKnownPpdOption_t("Two", {{"Two", "-1"}, {"Two", "1"}}));
}

}  // namespace
