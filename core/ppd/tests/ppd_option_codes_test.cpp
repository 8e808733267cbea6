/*
 * Runs PdConvertToPpdCode on a record of defaults with a few members changed and checks the
 * keyword and choice pairs that come out. A test sets members, converts, then reads single choices
 * with ChoiceOf or compares the order of the whole output through KeywordsOf. The third argument
 * restricts the conversion to the listed members of that same record, and null means no
 * restriction. The last tests leave the record aside and call GetPdlCode4Enums on small
 * definitions built here, for a yes/no value and for a text.
 */
#include "core/ppd/ppd_option_codes.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <string>
#include <vector>

namespace {

using Only_t = std::list<PdDataTraitReference>;

// Every keyword a record can yield, in output order; the offset option always comes last.
const std::vector<std::string> sc_keywordOrder = {
    "QXLayout", "QXDuplex", "QXBinding", "QXMixedOriginalMode", "QXNup", "QXTargetPaperSize", "QXScaleToFit",
    "QXFullBleed", "QXRotate180", "OutputBin", "QXStaple", "QXPunch", "QXFeedDir", "QXOutputOrder", "QXNto1",
    "QXCollate", "QXPile", "QXThirdPartyFinisherMode", "QXFoldMode", "QXFoldDirection", "QXFoldStitch",
    "QXFoldTrim", "QXSquareFold", "QXSquareFoldStrength", "QXMediaType", "QXMediaWeight", "QXMediaColor",
    "QXMediaPrepunched", "QXPIFrontCoverTray", "QXFrontCoverTray", "QXFrontCoverPrinted", "QXBackCoverTray",
    "QXBackCoverPrinted", "QXPIBackCoverTray", "QXPerfectBindMode", "QXPerfectBindTrim", "QXPerfectBindDuplex",
    "QXPerfectBindTray", "QXPerfectBindCrease", "QXColorMode", "QXCmykSeparation", "QXCbColorBar",
    "QXCbJobInfoPrint", "QXCbJobInfoLines", "QXCbJobCharSize", "QXCbSwDisableBackground", "QXCbSwRipDate",
    "QXCbSwJobName", "QXCbSwUserName", "QXCbSwCalibrationDate", "QXCbSwPrinterName", "QXCbSwModelName",
    "QXCbSwRgbConversion", "QXCbSwCmykConversion", "QXCbSwToneCurve", "QXCbSwSpotColor", "QXCbSwAlternativeColor",
    "QXCbSwPureBlack", "QXCbSwBlackOverprint", "QXCbSwRomVersion", "QXCbSwScreen", "QXAutoImageAdjustment",
    "Resolution", "QXOutlineMode", "QXThinning", "QXSmoothing", "QXEnhancement", "QXAutoTrapping",
    "QXBlurPrevention", "QXSlimLineEmphasis", "QXUseCIEColor", "QXPrintPosition", "QXDateStamp", "QXDateStyle",
    "QXTimeStyle", "QXDatePosition", "QXDateFont", "QXDateOutSide", "QXDateColor", "QXAutoDuplexAdjustment",
    "QXOutputMethod", "QXOffset"};

// Drops the choices, so a test can check which keywords came out, and in what order, without
// depending on their values.
std::vector<std::string> KeywordsOf(const PdPpdCodes_t& pairs)
{
    std::vector<std::string> keywords;
    for (const PdPpdCode_t& pair : pairs)
        keywords.push_back(pair.first);
    return keywords;
}

// The choice written under `keyword`; "<none>" when the keyword is missing.
std::string ChoiceOf(const PdPpdCodes_t& pairs, const std::string& keyword)
{
    for (const PdPpdCode_t& pair : pairs) {
        if (pair.first == keyword)
            return pair.second;
    }
    return "<none>";
}

// Converts the whole record without restriction on each call, so a choice that depends on other
// members is read with all of them in effect.
std::string ChoiceOf(const PdCoreData& record, const std::string& keyword)
{
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    return ChoiceOf(pairs, keyword);
}

// Takes the expected code from the definition itself, so the tests hold when a default changes.
// The default index must lie within the options, as it is not checked here.
const char* DefaultPpdCode(const PdEnumFeature& definition)
{
    return definition.options[definition.defaultIndex].languages.ppdCode;
}

class PdConvertToPpdCodeTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture and with it a fresh copy of the defaults, so changes made in
    // one test do not reach another.
    PdCoreData m_record = PdGetCoreDefaults();
};

TEST_F(PdConvertToPpdCodeTest, DefaultRecordGivesEveryKeywordInRecordOrder)
{
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(m_record, pairs, nullptr);
    EXPECT_EQ(KeywordsOf(pairs), sc_keywordOrder);
    // With the defaults neither copies nor pages are offset, yet the pair is still written, as
    // "False" rather than left out.
    EXPECT_EQ(pairs.back(), PdPpdCode_t("QXOffset", "False"));
}

TEST_F(PdConvertToPpdCodeTest, PageSetupAndTextsTakeNoPart)
{
    m_record.Member<DtPageSize>().SetVal(5);
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray2);
    m_record.Member<DtRGBSourceProfile>().SetVal("Profile");
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(m_record, pairs, nullptr);
    // Both keywords are in the list of known PPD options, but this conversion does not write them.
    // The profile text has no keyword to look for, so the comparison of the full order below
    // covers it.
    for (const char* keyword : {"PageSize", "InputSlot"})
        EXPECT_EQ(ChoiceOf(pairs, keyword), "<none>") << keyword;
    EXPECT_EQ(KeywordsOf(pairs), sc_keywordOrder);
}

TEST_F(PdConvertToPpdCodeTest, OutputIsEmptiedFirst)
{
    PdPpdCodes_t pairs = {{"Stale", "Pair"}};
    PdConvertToPpdCode(m_record, pairs, nullptr);
    EXPECT_EQ(ChoiceOf(pairs, "Stale"), "<none>");
    // The count equals that of a conversion into an empty list, so the old pair was removed and
    // not merely moved.
    EXPECT_EQ(pairs.size(), sc_keywordOrder.size());
}

TEST_F(PdConvertToPpdCodeTest, RestrictionListSelectsFeatures)
{
    PdPpdCodes_t pairs = {{"Stale", "Pair"}};
    const Only_t empty;
    // An empty list differs from a null one: null converts every feature, empty converts none. The
    // output is still emptied, so the stale pair goes.
    PdConvertToPpdCode(m_record, pairs, &empty);
    EXPECT_TRUE(pairs.empty());

    const Only_t pageSizeOnly = {m_record.Member<DtPageSize>()};
    // Being listed is not enough: the page size belongs to this record but gives no pair in this
    // conversion.
    PdConvertToPpdCode(m_record, pairs, &pageSizeOnly);
    EXPECT_TRUE(pairs.empty());

    // The staple reads the binding, but only the listed feature takes part.
    m_record.Member<DtStaple>().SetVal(PdStaple_1Staple);
    const Only_t bindingOnly = {m_record.Member<DtBinding>()};
    PdConvertToPpdCode(m_record, pairs, &bindingOnly);
    EXPECT_EQ(KeywordsOf(pairs), (std::vector<std::string>{"QXBinding"}));

    // Listed in any order, the pairs come in record order; the offset comes from either count.
    const Only_t three = {m_record.Member<DtOffsetPages>(), m_record.Member<DtStaple>(), m_record.Member<DtDuplex>()};
    PdConvertToPpdCode(m_record, pairs, &three);
    EXPECT_EQ(KeywordsOf(pairs), (std::vector<std::string>{"QXDuplex", "QXStaple", "QXOffset"}));

    // A feature listed twice gives its pair once.
    const Only_t twice = {m_record.Member<DtDuplex>(), m_record.Member<DtDuplex>()};
    PdConvertToPpdCode(m_record, pairs, &twice);
    EXPECT_EQ(KeywordsOf(pairs), (std::vector<std::string>{"QXDuplex"}));

    // A member of another record is not this record's feature, nor is the sentinel.
    const PdCoreData other = m_record;
    // The copy holds equal values, so a match by value or by kind of feature would wrongly select
    // the duplex here; the reference has to be to a member of the converted record itself.
    const Only_t foreign = {other.Member<DtDuplex>(), gc_invalidDataTrait};
    PdConvertToPpdCode(m_record, pairs, &foreign);
    EXPECT_TRUE(pairs.empty());
}

TEST_F(PdConvertToPpdCodeTest, CornerStapleFollowsTheBinding)
{
    struct Case {
        PdBinding_e binding;
        const char* expected;
    };
    // Right is the one binding here that moves the staple to the right corner; Top shares the left
    // corner with Left.
    const Case cases[] = {{PdBinding_Left, "1Staple(Left)"}, {PdBinding_Right, "1Staple(Right)"},
                          {PdBinding_Top, "1Staple(Left)"}};
    m_record.Member<DtStaple>().SetVal(PdStaple_1Staple);
    for (const Case& c : cases) {
        m_record.Member<DtBinding>().Set(c.binding);
        EXPECT_EQ(ChoiceOf(m_record, "QXStaple"), c.expected) << c.binding;
    }
    // The explicit corners keep their side whatever the binding.
    m_record.Member<DtStaple>().SetVal(PdStaple_1StapleLeft);
    EXPECT_EQ(ChoiceOf(m_record, "QXStaple"), "1Staple(Left)");
}

TEST_F(PdConvertToPpdCodeTest, PaperProfileTargetSizeFollowsTheMainProfile)
{
    m_record.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_PaperProfile);
    // Index 0 stands for no main profile, so there is no size to follow and the target is "None".
    m_record.Member<DtMainPaperProfileIndex>().SetVal(0);
    EXPECT_EQ(ChoiceOf(m_record, "QXTargetPaperSize"), "None");

    // Any profile other than 0 lends its size: with index 12 and A4 as the profile's size, the
    // target becomes "A4".
    m_record.Member<DtMainPaperProfileIndex>().SetVal(12);
    m_record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_A4);
    EXPECT_EQ(ChoiceOf(m_record, "QXTargetPaperSize"), "A4");

    // A profile without a standard size has no target choice: the default's code.
    m_record.Member<DtMainPaperProfileSize>().SetVal(26);
    EXPECT_EQ(ChoiceOf(m_record, "QXTargetPaperSize"), DefaultPpdCode(gc_dfTargetPaperSize));

    // A size chosen outright does not look at the profile: index 12 and size 26 are still set from
    // above, and "A3" comes out all the same.
    m_record.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_A3);
    EXPECT_EQ(ChoiceOf(m_record, "QXTargetPaperSize"), "A3");
}

TEST_F(PdConvertToPpdCodeTest, NumericValuesTakeTheNearestPpdValue)
{
    struct Case {
        unsigned short numLines;
        unsigned short charSize;
        const char* lines;
        const char* size;
    };
    // The PPD offers 1 to 5 lines and sizes 4 to 36, and a value outside goes to the nearer end: 7
    // lines give "5", 0 lines "1", size 0 gives "4" and size 37 gives "36". The 65535 case guards
    // against a signed 16-bit reading, which would make it -1 and pick the lowest value.
    const Case cases[] = {{7, 0, "5", "4"}, {1, 36, "1", "36"}, {0, 37, "1", "36"}, {3, 20, "3", "20"},
                          {65535, 65535, "5", "36"}};
    for (const Case& c : cases) {
        m_record.Member<DtNumLines>().SetVal(c.numLines);
        m_record.Member<DtJobCharSize>().SetVal(c.charSize);
        PdPpdCodes_t pairs;
        PdConvertToPpdCode(m_record, pairs, nullptr);
        EXPECT_EQ(ChoiceOf(pairs, "QXCbJobInfoLines"), c.lines) << c.numLines;
        EXPECT_EQ(ChoiceOf(pairs, "QXCbJobCharSize"), c.size) << c.charSize;
    }
}

TEST_F(PdConvertToPpdCodeTest, ValuePastTheChoicesGivesTheDefaultsCode)
{
    // The option count is the first index past the last choice, so this is the exact boundary; 255
    // for the resolution lies further out.
    m_record.Member<DtDuplex>().SetVal(gc_dfDuplex.optionCount);
    m_record.Member<DtResolution>().SetVal(255);
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(m_record, pairs, nullptr);
    EXPECT_EQ(ChoiceOf(pairs, "QXDuplex"), DefaultPpdCode(gc_dfDuplex));
    EXPECT_EQ(ChoiceOf(pairs, "Resolution"), DefaultPpdCode(gc_dfResolution));
    // An invalid value changes the choice but never costs the pair: the keywords and their order
    // stay complete.
    EXPECT_EQ(KeywordsOf(pairs), sc_keywordOrder);
}

TEST_F(PdConvertToPpdCodeTest, PrinterAndDeviceNameGivesTwoPairs)
{
    struct Case {
        unsigned char value;
        const char* expected;
    };
    // Only "True" writes true; an invalid value writes false rather than the default.
    const Case cases[] = {{0, "False"}, {1, "True"}, {2, "False"}, {200, "False"}};
    // Restricting the conversion to this one member lets the whole output be compared: two pairs
    // with the same answer, printer name before model name, and nothing else.
    const Only_t only = {m_record.Member<DtPIPrinterAndDeviceName>()};
    for (const Case& c : cases) {
        m_record.Member<DtPIPrinterAndDeviceName>().SetVal(c.value);
        PdPpdCodes_t pairs;
        PdConvertToPpdCode(m_record, pairs, &only);
        EXPECT_EQ(pairs, (PdPpdCodes_t{{"QXCbSwPrinterName", c.expected}, {"QXCbSwModelName", c.expected}}))
            << int(c.value);
    }
}

TEST_F(PdConvertToPpdCodeTest, OffsetIsOnWhenCopiesOrPagesAreOffset)
{
    struct Case {
        unsigned char copies;
        unsigned char pages;
        const char* expected;
    };
    // The four combinations of an either-or: one offset of the two is enough for "True", and both
    // together still give a single pair.
    const Case cases[] = {{0, 0, "False"}, {0, 1, "True"}, {1, 0, "True"}, {1, 1, "True"}};
    for (const Case& c : cases) {
        m_record.Member<DtOffsetCopies>().SetVal(c.copies);
        m_record.Member<DtOffsetPages>().SetVal(c.pages);
        PdPpdCodes_t pairs;
        PdConvertToPpdCode(m_record, pairs, nullptr);
        EXPECT_EQ(pairs.back(), PdPpdCode_t("QXOffset", c.expected)) << int(c.copies) << int(c.pages);
    }
    // The record still holds the last case, with copies and pages both offset, so listing the
    // copies alone gives "True".
    const Only_t copiesOnly = {m_record.Member<DtOffsetCopies>()};
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(m_record, pairs, &copiesOnly);
    EXPECT_EQ(pairs, (PdPpdCodes_t{{"QXOffset", "True"}}));
}

TEST_F(PdConvertToPpdCodeTest, ExternalFinisherCombinesEndAndMiddleModes)
{
    struct Case {
        unsigned char mode;
        unsigned char middle;
        const char* expected;
    };
    // The middle mode wins when both are set: 1 and 1 give "Middle", and "Terminal" needs the end
    // mode without the middle one.
    const Case cases[] = {{0, 0, "None"}, {0, 1, "Middle"}, {1, 0, "Terminal"}, {1, 1, "Middle"}};
    for (const Case& c : cases) {
        m_record.Member<DtThirdPartyFinisherMode>().SetVal(c.mode);
        m_record.Member<DtThirdPartyFinisherMiddleMode>().SetVal(c.middle);
        EXPECT_EQ(ChoiceOf(m_record, "QXThirdPartyFinisherMode"), c.expected) << int(c.mode) << int(c.middle);
    }
}

TEST_F(PdConvertToPpdCodeTest, MediaComesFromTheMainProfileWhenOneIsChosen)
{
    m_record.Member<DtMediaTypeAuto>().SetVal(gc_dfMediaTypeAuto.defaultIndex);
    m_record.Member<DtMediaColorAuto>().Set(PdMediaColorAuto_Blue);
    // The profile keeps its colour as a plain number in the same numbering as the record's own
    // colour, hence the cast. Red against Blue tells the two sources apart.
    m_record.Member<DtMainPaperProfileMediaColor>().SetVal(static_cast<unsigned char>(PdMediaColorAuto_Red));
    m_record.Member<DtMainPaperProfileMediaType>().SetVal(1);
    m_record.Member<DtMainPaperProfileMediaWeight>().SetVal(2);
    m_record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(1);

    // The profile's members are already filled, but index 0 means that no profile is chosen, so
    // they must have no effect.
    m_record.Member<DtMainPaperProfileIndex>().SetVal(0);
    PdPpdCodes_t own;
    PdConvertToPpdCode(m_record, own, nullptr);
    EXPECT_EQ(ChoiceOf(own, "QXMediaColor"), "Blue");
    EXPECT_EQ(ChoiceOf(own, "QXMediaType"), DefaultPpdCode(gc_dfMediaTypeAuto));

    m_record.Member<DtMainPaperProfileIndex>().SetVal(3);
    PdPpdCodes_t profile;
    PdConvertToPpdCode(m_record, profile, nullptr);
    EXPECT_EQ(ChoiceOf(profile, "QXMediaColor"), "Red");
    // The profile's numbers are positions in the same option tables that serve the record's own
    // media: type 1 is option 1 of the media type and weight 2 is option 2 of the weight.
    EXPECT_EQ(ChoiceOf(profile, "QXMediaType"), gc_dfMediaTypeAuto.options[1].languages.ppdCode);
    EXPECT_EQ(ChoiceOf(profile, "QXMediaWeight"), gc_dfMediaWeightAuto.options[2].languages.ppdCode);
    EXPECT_EQ(ChoiceOf(profile, "QXMediaPrepunched"), gc_dfMediaPrepunchedAuto.options[1].languages.ppdCode);
}

TEST_F(PdConvertToPpdCodeTest, CustomColourNeedsItsName)
{
    m_record.Member<DtMediaColorAuto>().Set(PdMediaColorAuto_Custom);
    m_record.Member<DtCustomMediaColorNameAuto>().SetVal("");
    // Custom without a name gives "NoSet", not the code of the custom choice.
    EXPECT_EQ(ChoiceOf(m_record, "QXMediaColor"), "NoSet");
    m_record.Member<DtCustomMediaColorNameAuto>().SetVal("Sand");
    EXPECT_EQ(ChoiceOf(m_record, "QXMediaColor"), "Custom");

    // With a main profile only the profile's name counts.
    m_record.Member<DtMainPaperProfileIndex>().SetVal(3);
    m_record.Member<DtMainPaperProfileMediaColor>().SetVal(static_cast<unsigned char>(PdMediaColorAuto_Custom));
    // The record's own name is still "Sand" here, so "NoSet" below proves that an empty profile
    // name does not fall back to it.
    m_record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("");
    EXPECT_EQ(ChoiceOf(m_record, "QXMediaColor"), "NoSet");
    m_record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("Moss");
    // Clearing the record's own name leaves "Moss" as the sole name, so "Custom" can come from the
    // profile alone.
    m_record.Member<DtCustomMediaColorNameAuto>().SetVal("");
    EXPECT_EQ(ChoiceOf(m_record, "QXMediaColor"), "Custom");
}

TEST_F(PdConvertToPpdCodeTest, DateStyleIsNoneWithoutDateStamp)
{
    m_record.Member<DtDateStyle>().Set(PdDateStyle_Style3);
    // The style stays stored while the stamp is off; it is merely reported as "None", and comes
    // back as "Style3" once the stamp is on.
    m_record.Member<DtDateStamp>().Set(PdDateStamp_Off);
    EXPECT_EQ(ChoiceOf(m_record, "QXDateStyle"), "None");
    m_record.Member<DtDateStamp>().SetVal(1);
    EXPECT_EQ(ChoiceOf(m_record, "QXDateStyle"), "Style3");
}

TEST_F(PdConvertToPpdCodeTest, OutputMethodsUnknownToThePpdPrint)
{
    struct Case {
        PdOutputMethod_e method;
        const char* expected;
    };
    // The PPD has codes for Print, HoldPrint and Hold. The other five methods are written as
    // "Print", so the keyword never goes missing for them.
    const Case cases[] = {{PdOutputMethod_Print, "Print"},        {PdOutputMethod_HoldPrint, "HoldPrint"},
                          {PdOutputMethod_Hold, "Hold"},          {PdOutputMethod_HoldNoRip, "Print"},
                          {PdOutputMethod_SaveInUBAndP, "Print"}, {PdOutputMethod_SaveInUB, "Print"},
                          {PdOutputMethod_Secure, "Print"},       {PdOutputMethod_Form, "Print"}};
    for (const Case& c : cases) {
        m_record.Member<DtOutputMethod>().Set(c.method);
        EXPECT_EQ(ChoiceOf(m_record, "QXOutputMethod"), c.expected) << c.method;
    }
}

TEST_F(PdConvertToPpdCodeTest, RecordIsNotChanged)
{
    // This staple is a case where the choice written depends on the binding, so a conversion that
    // stored the resolved corner back into the record would show here.
    m_record.Member<DtStaple>().SetVal(PdStaple_1Staple);
    const PdCoreData before = m_record;
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(m_record, pairs, nullptr);
    // Compares the images byte by byte, so a change in a member this test does not name is noticed
    // too.
    EXPECT_EQ(std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)), 0);
}

// ---------------------------------------------------------------------------------------------
// The two lookups added for the PPD: a yes/no value and a text that is its own code.

constexpr PdEnumFeature sc_yesNo =
    PdMakeEnumFeature(PdPdlLanguages::Ppd("YesNo"), 1, 1,
                      {{10, "No", PdPdlLanguages::Ppd("No")}, {11, "Yes", PdPdlLanguages::Ppd("Yes")}});
// The choice has a PPD code but the feature itself has a name in PJL alone, so the PPD lookup must
// fail on the feature, whatever its choices offer.
constexpr PdEnumFeature sc_withoutKeyword =
    PdMakeEnumFeature(PdPdlLanguages::Pjl("NAME"), 1, 0, {{10, "None", PdPdlLanguages::PpdAndPjl("None", "OFF")}});
// The index is changed after building: 1 points just past the single option at 0. The lambda runs
// at once, so the finished definition can still be a constant.
constexpr PdEnumFeature sc_badDefault = [] {
    PdEnumFeature feature = PdMakeEnumFeature(PdPdlLanguages::Ppd("Bad"), 1, 0, {{10, "A", PdPdlLanguages::Ppd("A")}});
    feature.defaultIndex = 1;
    return feature;
}();

TEST(GetPdlCode4EnumsForPpd, BoolPicksTheFirstOrSecondChoice)
{
    // The value serves as an index: false takes option 0, "No", and true takes option 1, "Yes".
    // The flag checked below tells that the code belongs to the value and is not a fallback.
    EXPECT_STREQ(GetPdlCode4Enums(sc_yesNo, false, PdPdlLanguages::PdlLanguage_Ppd).first, "No");
    EXPECT_STREQ(GetPdlCode4Enums(sc_yesNo, true, PdPdlLanguages::PdlLanguage_Ppd).first, "Yes");
    EXPECT_TRUE(GetPdlCode4Enums(sc_yesNo, true, PdPdlLanguages::PdlLanguage_Ppd).second);
}

TEST(GetPdlCode4EnumsForPpd, TextIsItsOwnCode)
{
    const auto ppd = PdPdlLanguages::PdlLanguage_Ppd;
    const std::pair<const char*, bool> text = GetPdlCode4Enums(sc_yesNo, "Profile A", ppd);
    EXPECT_STREQ(text.first, "Profile A");
    EXPECT_TRUE(text.second);

    // Held in a const char* so that the argument keeps the type of a text although it is null.
    const char* none = nullptr;
    const std::pair<const char*, bool> fallback = GetPdlCode4Enums(sc_yesNo, none, ppd);
    // Without a text the default choice answers, here index 1 and so "Yes"; the false flag marks
    // it as a fallback.
    EXPECT_STREQ(fallback.first, "Yes");
    EXPECT_FALSE(fallback.second);

    // Without a code of its own in the language the feature writes nothing, text or not.
    const std::pair<const char*, bool> noKeyword = GetPdlCode4Enums(sc_withoutKeyword, "Profile A", ppd);
    EXPECT_EQ(noKeyword.first, nullptr);
    EXPECT_FALSE(noKeyword.second);
    // The same definition has a name in PJL, so there the text passes through unchanged: the
    // result depends on the language asked for.
    EXPECT_STREQ(GetPdlCode4Enums(sc_withoutKeyword, "Profile A", PdPdlLanguages::PdlLanguage_Pjl).first,
                 "Profile A");

    // A null text leads to the default, and index 1 lies past the one option, so the result is a
    // null code and false instead of a read beyond the options.
    const std::pair<const char*, bool> badDefault = GetPdlCode4Enums(sc_badDefault, none, ppd);
    EXPECT_EQ(badDefault.first, nullptr);
    EXPECT_FALSE(badDefault.second);
}

}  // namespace
