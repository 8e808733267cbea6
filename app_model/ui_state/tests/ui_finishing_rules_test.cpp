#include "app_model/ui_state/ui_rule_tables.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/ui_state/tests/ui_state_test_support.h"
#include "core/defaults/core_defaults.h"
#include "core/ranges/tray_list_bytes.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// The decisions the finishing table alone makes.
TableState FinishingState(const PdCoreData& record, const PdInstallableOptions& options,
                          const PdCustomerSpecificUiConstraintData* data)
{
    TableState state(PdGetFinishingUiRules());
    state.UpdateTargetUiStates(record, options, data);
    return state;
}

struct Named {
    const char* name;
    const PdDataTrait& trait;
};

bool IsInEntries(const Entries_t& entries, const PdDataTrait& feature)
{
    for (const PdConstrainedEnums& entry : entries)
        if (entry.trait == PdDataTraitReference(feature))
            return true;
    return false;
}

// Which of the crease side and the four crease positions stay enabled, as "S1234" with "-" for a
// disabled one.
std::string EnabledCreaseFeatures(const TableState& state, const PdCoreData& record)
{
    const PdDataTrait* features[] = {&record.Member<DtCreaseSide>(), &record.Member<DtCreasePosition1Value>(),
                                     &record.Member<DtCreasePosition2Value>(), &record.Member<DtCreasePosition3Value>(),
                                     &record.Member<DtCreasePosition4Value>()};
    const char* marks = "S1234";
    std::string result;
    for (std::size_t i = 0; i < 5; ++i)
        result += state.IsEnabled(*features[i]) ? marks[i] : '-';
    return result;
}

TEST(FinishingUiRules, CreaseDetailsFollowTheCreaseCountAndTheFold)
{
    struct Case {
        const char* name;
        PdCrease_e crease;
        PdFold_e fold;
        const char* enabled;
    };
    const Case cases[] = {
        {"no crease", PdCrease_Off, PdFold_None, "-----"},
        {"one crease", PdCrease_1Piece, PdFold_None, "S1---"},
        {"two creases", PdCrease_2Pieces, PdFold_None, "S12--"},
        {"three creases", PdCrease_3Pieces, PdFold_None, "S123-"},
        {"four creases", PdCrease_4Pieces, PdFold_None, "S1234"},
        {"multi-letter fold", PdCrease_4Pieces, PdFold_MultiLetterFold, "-----"},
        {"multi-centre fold", PdCrease_4Pieces, PdFold_MultiCenterFold, "-----"},
        {"multi-centre fold without creases", PdCrease_Off, PdFold_MultiCenterFold, "-----"},
    };
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtCrease>().Set(c.crease);
        record.Member<DtFold>().Set(c.fold);
        EXPECT_EQ(EnabledCreaseFeatures(FinishingState(record, options, data.Get()), record), c.enabled);
    }
}

TEST(FinishingUiRules, AMultiCenterFoldKeepsTwoCreasesOnlyWhenEveryExceptionHolds)
{
    struct Case {
        const char* name;
        void (*change)(PdCoreData&, PdInstallableOptions&);
        const char* enabled;
    };
    const Case cases[] = {
        {"every exception", [](PdCoreData&, PdInstallableOptions&) {}, "-12--"},
        {"the option not installed",
         [](PdCoreData&, PdInstallableOptions& options) {
             options.Member<DtNo2CreaseConstraints>().Set(PdNo2CreaseConstraints_None);
         },
         "-----"},
        {"folded inside",
         [](PdCoreData& record, PdInstallableOptions&) {
             record.Member<DtFoldDirection>().Set(PdFoldDirection_Inside);
         },
         "-----"},
        {"no stitch", [](PdCoreData& record, PdInstallableOptions&) { record.Member<DtStitch>().Set(PdStitch_None); },
         "-----"},
        {"three creases",
         [](PdCoreData& record, PdInstallableOptions&) { record.Member<DtCrease>().Set(PdCrease_3Pieces); },
         "-----"},
        {"no square fold",
         [](PdCoreData& record, PdInstallableOptions&) { record.Member<DtSquareFold>().Set(PdSquareFold_False); },
         "-----"},
    };
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        PdInstallableOptions options;
        options.Member<DtNo2CreaseConstraints>().Set(PdNo2CreaseConstraints_Installed);
        record.Member<DtFold>().Set(PdFold_MultiCenterFold);
        record.Member<DtFoldDirection>().Set(PdFoldDirection_Outside);
        record.Member<DtStitch>().Set(PdStitch_2Positions);
        record.Member<DtCrease>().Set(PdCrease_2Pieces);
        record.Member<DtSquareFold>().Set(PdSquareFold_True);
        c.change(record, options);
        EXPECT_EQ(EnabledCreaseFeatures(FinishingState(record, options, data.Get()), record), c.enabled);
    }
}

// A page-specific entry for pages 2 to 3: an inserted blank sheet, or a tab ("NoTab" when asked).
PdRangeOf<PdTrayData> PageSpecificEntry(bool tab, bool noTab)
{
    PdTrayData entry;
    entry.printType = static_cast<std::uint8_t>(tab ? PdPPSPrintType_Tab : PdPPSPrintType_InsertBlankSheet);
    entry.tab.pageMode = noTab ? 1 : 0;
    return PdRangeOf<PdTrayData>(entry, PdPageRanges_t{PdPageRange(2, 3)});
}

TEST(FinishingUiRules, PageRepetitionNeedsEntriesAndNoTabOutsideMode2)
{
    struct Case {
        const char* name;
        PdTrayRanges_t entries;
        bool tabImageShift;
        bool enabledInModes[3];
    };
    const Case cases[] = {
        {"no entries", {}, false, {false, false, false}},
        {"an inserted sheet", {PageSpecificEntry(false, false)}, false, {true, true, true}},
        {"a tab", {PageSpecificEntry(true, false)}, false, {false, false, true}},
        {"a sheet, then a tab", {PageSpecificEntry(false, false), PageSpecificEntry(true, false)}, false,
         {false, false, true}},
        // Read as the tab settings show them, a "NoTab" tab is no entry.
        {"a sheet and a \"NoTab\" tab", {PageSpecificEntry(false, false), PageSpecificEntry(true, true)}, true,
         {true, true, true}},
        {"a sheet and a \"NoTab\" tab without image shift",
         {PageSpecificEntry(false, false), PageSpecificEntry(true, true)}, false, {false, false, true}},
        {"only a \"NoTab\" tab", {PageSpecificEntry(true, true)}, true, {false, false, false}},
    };
    const PdInstallableOptions options;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_count);
        ASSERT_TRUE(PdEncodeFromList(c.entries, bytes.data(), bytes.size(), nullptr));
        record.Member<DtPageSpecificTrays>().SetVal(bytes.data());
        record.Member<DtTabImageShift>().Set(c.tabImageShift ? PdTabImageShift_True : PdTabImageShift_False);
        const PdConstraintsMode_e modes[] = {PdConstraintsMode_Normal, PdConstraintsMode_Plix,
                                             PdConstraintsMode_Extended};
        for (std::size_t m = 0; m < 3; ++m) {
            SCOPED_TRACE(modes[m]);
            const UiStateDataFor data(modes[m]);
            const TableState state = FinishingState(record, options, data.Get());
            EXPECT_EQ(state.IsEnabled(record.Member<DtPageSpecificRepeatMode>()), c.enabledInModes[m]);
        }
    }
}

TEST(FinishingUiRules, CentredCutMarksKeepOnlyTheDuplexChoice)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCutMarks>().Set(PdCutMarks_Center);
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const TableState state = FinishingState(record, options, data.Get());
    const Named details[] = {
        {"CutMarkType", record.Member<DtCutMarkType>()},     {"CutLength", record.Member<DtCutLength>()},
        {"CutMarkScope", record.Member<DtCutMarkScope>()},   {"CutMarkHoriShift", record.Member<DtCutMarkHoriShift>()},
        {"CutMarkVertShift", record.Member<DtCutMarkVertShift>()},
    };
    for (const Named& detail : details)
        EXPECT_FALSE(state.IsEnabled(detail.trait)) << detail.name;
    EXPECT_TRUE(state.IsEnabled(record.Member<DtCutMarkDuplex>()));

    record.Member<DtCutMarks>().Set(PdCutMarks_Off);
    EXPECT_FALSE(FinishingState(record, options, data.Get()).IsEnabled(record.Member<DtCutMarkDuplex>()));
}

TEST(FinishingUiRules, TheDateStyleNoneIsAlwaysHidden)
{
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (PdDateStamp_e stamp : {PdDateStamp_Off, PdDateStamp_All}) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtDateStamp>().Set(stamp);
        const TableState state = FinishingState(record, options, data.Get());
        EXPECT_FALSE(state.IsShown(record.Member<DtDateStyle>(), PdDateStyle_None)) << stamp;
        EXPECT_TRUE(state.IsShown(record.Member<DtDateStyle>(), PdDateStyle_Style1)) << stamp;
        EXPECT_TRUE(state.IsShown(record.Member<DtDateStyle>())) << stamp;
        EXPECT_EQ(state.IsEnabled(record.Member<DtDateStyle>()), stamp != PdDateStamp_Off);
    }
}

TEST(FinishingUiRules, PrintingOnTheOutsideNeedsABookletBindingOrCutInTwo)
{
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (int layout = PdLayout_None; layout <= PdLayout_CutInTwo; ++layout) {
        SCOPED_TRACE(layout);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtLayout>().SetVal(static_cast<unsigned char>(layout));
        record.Member<DtDateStamp>().Set(PdDateStamp_All);
        record.Member<DtPageNumberingMode>().Set(PdPageNumberingMode_AllPages);
        record.Member<DtSetNumberingMode>().Set(PdSetNumberingMode_StampForAllPages);
        const TableState state = FinishingState(record, options, data.Get());
        const bool outside =
            layout == PdLayout_Booklet || layout == PdLayout_AdhBinding || layout == PdLayout_CutInTwo;
        EXPECT_EQ(state.IsEnabled(record.Member<DtDatePrintOnOutside>()), outside);
        EXPECT_EQ(state.IsEnabled(record.Member<DtPageNumberingPrintOnOutside>()), outside);
        EXPECT_EQ(state.IsEnabled(record.Member<DtSetNumberingPrintOnOutside>()), outside);
    }
}

TEST(FinishingUiRules, ThePrintersColourDefaultsDisableEveryConversionAndProfile)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtColorManagement>().Set(PdColorManagement_UsePrinterDefault);
    // Conversions whose later rows would allow these features if they could.
    record.Member<DtRGBConversion>().Set(PdRGBConversion_DeviceLink);
    record.Member<DtCMYKConversion>().Set(PdCMYKConversion_Simulation);
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const TableState state = FinishingState(record, options, data.Get());
    const Named features[] = {
        {"RGBConversion", record.Member<DtRGBConversion>()},
        {"RGBDeviceLinkProfileGraphics", record.Member<DtRGBDeviceLinkProfileGraphics>()},
        {"RGBDeviceLinkProfileImage", record.Member<DtRGBDeviceLinkProfileImage>()},
        {"RGBDeviceLinkProfileText", record.Member<DtRGBDeviceLinkProfileText>()},
        {"RGBSourceProfile", record.Member<DtRGBSourceProfile>()},
        {"RGBRenderingIntentGraphics", record.Member<DtRGBRenderingIntentGraphics>()},
        {"RGBRenderingIntentImage", record.Member<DtRGBRenderingIntentImage>()},
        {"RGBRenderingIntentText", record.Member<DtRGBRenderingIntentText>()},
        {"CMYKConversion", record.Member<DtCMYKConversion>()},
        {"CMYKDeviceLinkProfileGraphics", record.Member<DtCMYKDeviceLinkProfileGraphics>()},
        {"CMYKDeviceLinkProfileImage", record.Member<DtCMYKDeviceLinkProfileImage>()},
        {"CMYKDeviceLinkProfileText", record.Member<DtCMYKDeviceLinkProfileText>()},
        {"CMYKSimulationProfile", record.Member<DtCMYKSimulationProfile>()},
        {"PaperSimulation", record.Member<DtPaperSimulation>()},
        {"DestinationProfile", record.Member<DtDestinationProfile>()},
    };
    for (const Named& feature : features) {
        EXPECT_FALSE(state.IsEnabled(feature.trait)) << feature.name;
        EXPECT_FALSE(IsInEntries(state.GetEnabled(), feature.trait)) << feature.name;
    }
}

TEST(FinishingUiRules, UnsetDeviceLinkValuesAreDisabledOrHiddenInMode2)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtColorManagement>().Set(PdColorManagement_Manual);
    record.Member<DtRGBConversion>().Set(PdRGBConversion_DeviceLink);
    const PdInstallableOptions options;
    const Named features[] = {
        {"RGBDeviceLinkProfileText", record.Member<DtRGBDeviceLinkProfileText>()},
        {"RGBDeviceLinkProfileGraphics", record.Member<DtRGBDeviceLinkProfileGraphics>()},
        {"RGBDeviceLinkProfileImage", record.Member<DtRGBDeviceLinkProfileImage>()},
    };
    for (PdConstraintsMode_e mode : {PdConstraintsMode_Normal, PdConstraintsMode_Plix, PdConstraintsMode_Extended}) {
        SCOPED_TRACE(mode);
        const UiStateDataFor data(mode);
        const TableState state = FinishingState(record, options, data.Get());
        const bool hidden = mode == PdConstraintsMode_Extended;
        for (const Named& feature : features) {
            // "NoSet" is choice 0 of all three.
            EXPECT_EQ(state.IsEnabled(feature.trait, PdRGBDeviceLinkProfileText_NoSet), hidden) << feature.name;
            EXPECT_EQ(state.IsShown(feature.trait, PdRGBDeviceLinkProfileText_NoSet), !hidden) << feature.name;
            EXPECT_TRUE(state.IsEnabled(feature.trait)) << feature.name;
        }
    }
}

TEST(FinishingUiRules, AHostModeMayLeaveTheTextDeviceLinkUnsetForCompositeOverprintThroughThePdfRip)
{
    struct Case {
        PdConstraintsMode_e mode;
        PdCompositeOverprint_e overprint;
        PdPdfRip_e rip;
        bool noSetEnabled;
    };
    const Case cases[] = {
        {PdConstraintsMode_Plix, PdCompositeOverprint_Speed, PdPdfRip_Appe, true},
        {PdConstraintsMode_Plix, PdCompositeOverprint_Quality, PdPdfRip_Appe, true},
        {PdConstraintsMode_Normal, PdCompositeOverprint_Speed, PdPdfRip_Appe, false},
        {PdConstraintsMode_Plix, PdCompositeOverprint_Off, PdPdfRip_Appe, false},
        {PdConstraintsMode_Plix, PdCompositeOverprint_Speed, PdPdfRip_Cpsi, false},
    };
    const PdInstallableOptions options;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.overprint << " " << c.rip);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtColorManagement>().Set(PdColorManagement_Manual);
        record.Member<DtCMYKConversion>().Set(PdCMYKConversion_DeviceLink);
        record.Member<DtCompositeOverprint>().Set(c.overprint);
        record.Member<DtPdfRip>().Set(c.rip);
        const UiStateDataFor data(c.mode);
        const TableState state = FinishingState(record, options, data.Get());
        EXPECT_EQ(state.IsEnabled(record.Member<DtCMYKDeviceLinkProfileText>(), PdCMYKDeviceLinkProfileText_NoSet),
                  c.noSetEnabled);
        // The image and graphics device links always need a profile.
        EXPECT_FALSE(
            state.IsEnabled(record.Member<DtCMYKDeviceLinkProfileImage>(), PdCMYKDeviceLinkProfileImage_NoSet));
        EXPECT_FALSE(state.IsEnabled(record.Member<DtCMYKDeviceLinkProfileGraphics>(),
                                     PdCMYKDeviceLinkProfileGraphics_NoSet));
    }
}

TEST(FinishingUiRules, OutlineModeNeedsOneOfItsFiveImprovements)
{
    using Set_t = void (*)(PdCoreData&);
    const Set_t improvements[] = {
        [](PdCoreData& record) { record.Member<DtThinning>().Set(PdThinning_True); },
        [](PdCoreData& record) { record.Member<DtEnhancement>().Set(PdEnhancement_True); },
        [](PdCoreData& record) { record.Member<DtAutoTrapping>().Set(PdAutoTrapping_True); },
        [](PdCoreData& record) { record.Member<DtBlurPrevention>().Set(PdBlurPrevention_True); },
        [](PdCoreData& record) { record.Member<DtSmoothing>().Set(PdSmoothing_True); },
    };
    PdCoreData none = PdGetCoreDefaults();
    none.Member<DtThinning>().Set(PdThinning_False);
    none.Member<DtEnhancement>().Set(PdEnhancement_False);
    none.Member<DtAutoTrapping>().Set(PdAutoTrapping_False);
    none.Member<DtBlurPrevention>().Set(PdBlurPrevention_False);
    none.Member<DtSmoothing>().Set(PdSmoothing_False);
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    EXPECT_FALSE(FinishingState(none, options, data.Get()).IsEnabled(none.Member<DtOutlineMode>()));
    for (std::size_t i = 0; i < 5; ++i) {
        PdCoreData record = none;
        improvements[i](record);
        EXPECT_TRUE(FinishingState(record, options, data.Get()).IsEnabled(record.Member<DtOutlineMode>())) << i;
    }
}

TEST(FinishingUiRules, CoverDetailsNeedTheirCoverTray)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    record.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_None);
    record.Member<DtBackCoverTray>().Set(PdBackCoverTray_Tray2);
    const TableState state = FinishingState(record, options, data.Get());
    EXPECT_FALSE(state.IsEnabled(record.Member<DtFrontSheets>()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtFrontCoverPaperProfileIndex>()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtFrontCoverPrinted>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtBackSheets>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtBackCoverPaperProfileIndex>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtBackCoverPrinted>()));
}

}  // namespace
