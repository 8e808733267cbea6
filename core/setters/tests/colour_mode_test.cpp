#include "tests/support/rule_setters_test_support.h"

#include <cstring>
#include <string>

#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_specific_count.h"

namespace {

class ColourModeRuleTest : public RuleSetterTest {
protected:
    ColourModeRuleTest() { Reset(); }
};

}  // namespace

// --- Colour mode ---------------------------------------------------------------------------------

TEST_F(ColourModeRuleTest, GrayScaleTurnsStampAndTrimLineColoursBlack)
{
    Put<DtDateColor>(PdDateColor_Red);
    Put<DtPageNumberingColor>(PdPageNumberingColor_Cyan);
    Put<DtSetNumberingColor>(PdSetNumberingColor_Yellow);
    Put<DtTrimLineColor>(PdTrimLineColor_Magenta);
    Request<DtColorMode>(PdColorMode_GrayScale);
    EXPECT_EQ(Get<DtDateColor>(), PdDateColor_Black);
    EXPECT_EQ(Get<DtPageNumberingColor>(), PdPageNumberingColor_Black);
    EXPECT_EQ(Get<DtSetNumberingColor>(), PdSetNumberingColor_Black);
    EXPECT_EQ(Get<DtTrimLineColor>(), 3);

    // A colour requested together with grey scale keeps its value.
    Reset();
    Put<DtPageNumberingColor>(PdPageNumberingColor_Cyan);
    RequestTogether<DtColorMode, DtDateColor>(PdColorMode_GrayScale, PdDateColor_Red);
    EXPECT_EQ(Get<DtDateColor>(), PdDateColor_Red);
    EXPECT_EQ(Get<DtPageNumberingColor>(), PdPageNumberingColor_Black);

    // Full colour keeps every colour.
    Reset();
    Put<DtDateColor>(PdDateColor_Green);
    Request<DtColorMode>(PdColorMode_Color);
    EXPECT_EQ(Get<DtDateColor>(), PdDateColor_Green);
}

TEST_F(ColourModeRuleTest, GrayScaleNeedsManualColourManagementAndDropsProfiles)
{
    ASSERT_EQ(Get<DtColorManagement>(), PdColorManagement_UsePrinterDefault);
    ASSERT_EQ(Text<DtAlternativeColorTable>(), "DEVICE");
    ASSERT_EQ(Text<DtDestinationProfile>(), "\xFE");
    Request<DtColorMode>(PdColorMode_GrayScale);
    EXPECT_EQ(Get<DtColorManagement>(), PdColorManagement_Manual);
    EXPECT_EQ(Text<DtAlternativeColorTable>(), "OFF");
    EXPECT_EQ(Text<DtDestinationProfile>(), "\xFF");
    // The one-byte code is stored as it is, the rest of the field zero.
    const char* destination = m_record.Member<DtDestinationProfile>().Val();
    EXPECT_EQ(static_cast<unsigned char>(destination[0]), 0xFFu);
    EXPECT_EQ(destination[1], '\0');

    // A profile name is no choice at all: it drops to NoSet as well.
    Reset();
    Put<DtDestinationProfile>("Press Profile 2");
    Put<DtAlternativeColorTable>("Corporate Colours");
    Request<DtColorMode>(PdColorMode_GrayScale);
    EXPECT_EQ(Text<DtDestinationProfile>(), "\xFF");
    EXPECT_EQ(Text<DtAlternativeColorTable>(), "OFF");
}

TEST_F(ColourModeRuleTest, GrayScaleSwitchesColourOnlyOptionsOff)
{
    Put<DtUseColorDefaultOptionalSettings>(1);
    Put<DtSeparation>(PdSeparation_True);
    Put<DtRGBSimulation>(1);
    Put<DtPaperSimulation>(PdPaperSimulation_True);
    Put<DtBlackOverprint>(PdBlackOverprint_True);
    Put<DtCompositeOverprint>(PdCompositeOverprint_Quality);
    Put<DtSpotColor>(1);
    Put<DtUseEmbeddedProfileRgb>(1);
    Put<DtUseEmbeddedProfileCmyk>(1);
    Put<DtGrayReplacementRgb>(PdGrayReplacementRgb_All);
    Put<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_TextGraphics);
    Put<DtBlurPrevention>(1);
    Put<DtMagentaMapping>(1);
    Put<DtBlackMapping>(1);
    Put<DtPdfxOutputIntent>(PdPdfxOutputIntent_True);
    Request<DtColorMode>(PdColorMode_GrayScale);

    EXPECT_EQ(Get<DtUseColorDefaultOptionalSettings>(), 0);
    EXPECT_EQ(Get<DtSeparation>(), PdSeparation_False);
    EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Off);
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Off);
    EXPECT_EQ(Get<DtRGBSimulation>(), 0);
    EXPECT_EQ(Get<DtPaperSimulation>(), PdPaperSimulation_False);
    EXPECT_EQ(Get<DtBlackOverprint>(), PdBlackOverprint_False);
    EXPECT_EQ(Get<DtCompositeOverprint>(), PdCompositeOverprint_Off);
    EXPECT_EQ(Get<DtSpotColor>(), 0);
    EXPECT_EQ(Get<DtUseEmbeddedProfileRgb>(), 0);
    EXPECT_EQ(Get<DtUseEmbeddedProfileCmyk>(), 0);
    EXPECT_EQ(Get<DtGrayReplacementRgb>(), PdGrayReplacementRgb_Off);
    EXPECT_EQ(Get<DtGrayReplacementCmyk>(), PdGrayReplacementCmyk_Off);
    EXPECT_EQ(Get<DtBlurPrevention>(), 0);
    EXPECT_EQ(Get<DtMagentaMapping>(), 0);
    EXPECT_EQ(Get<DtBlackMapping>(), 0);
    EXPECT_EQ(Get<DtPdfxOutputIntent>(), PdPdfxOutputIntent_False);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_GrayScale);
}

TEST_F(ColourModeRuleTest, CieColourFollowsTheColourModeOnlyWhereRuled)
{
    const struct {
        PdConstraintsMode_e mode;
        int colorMode;
        int pdfRip;
        int cieBefore;
        int cieAfter;
    } cases[] = {
        {PdConstraintsMode_Normal, PdColorMode_Auto, PdPdfRip_Appe, 1, 0},
        {PdConstraintsMode_Normal, PdColorMode_Color, PdPdfRip_Appe, 1, 0},
        {PdConstraintsMode_Plix, PdColorMode_Color, PdPdfRip_Cpsi, 1, 0},
        {PdConstraintsMode_Normal, PdColorMode_GrayScale, PdPdfRip_Appe, 0, 0},
        {PdConstraintsMode_Normal, PdColorMode_GrayScale, PdPdfRip_Appe, 1, 1},
        {PdConstraintsMode_Plix, PdColorMode_GrayScale, PdPdfRip_Appe, 0, 1},
        {PdConstraintsMode_Extended, PdColorMode_GrayScale, PdPdfRip_Appe, 0, 1},
        {PdConstraintsMode_Plix, PdColorMode_GrayScale, PdPdfRip_Cpsi, 0, 0},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPdfRip>(testCase.pdfRip);
        Put<DtUseCieColor>(testCase.cieBefore);
        Request<DtColorMode>(testCase.colorMode, testCase.mode);
        EXPECT_EQ(Get<DtUseCieColor>(), testCase.cieAfter) << RuleCase(index);
        ++index;
    }
}

TEST_F(ColourModeRuleTest, AutoAndGrayScaleSwitchSeparationOffColourKeepsIt)
{
    const struct {
        int colorMode;
        int separation;
    } cases[] = {
        {PdColorMode_Auto, PdSeparation_False},
        {PdColorMode_GrayScale, PdSeparation_False},
        {PdColorMode_Color, PdSeparation_True},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtColorMode>(PdColorMode_Color);
        Put<DtSeparation>(PdSeparation_True);
        Request<DtColorMode>(testCase.colorMode);
        EXPECT_EQ(Get<DtSeparation>(), testCase.separation) << RuleCase(index);
        ++index;
    }
}

TEST_F(ColourModeRuleTest, FormsMadeForTheOtherColourModeAreDropped)
{
    // companion 1: made for colour, 2: made for grey scale, anything else: for both.
    const struct {
        int companion;
        int colorMode;
        bool dropped;
    } cases[] = {
        {1, PdColorMode_GrayScale, true}, {1, PdColorMode_Auto, false}, {1, PdColorMode_Color, false},
        {2, PdColorMode_GrayScale, false}, {2, PdColorMode_Auto, true},  {2, PdColorMode_Color, true},
        {0, PdColorMode_GrayScale, false}, {0, PdColorMode_Auto, false}, {3, PdColorMode_GrayScale, false},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtJobForm>(7);
        Put<DtJobFormColorMode>(testCase.companion);
        Put<DtAppend>(8);
        Put<DtAppendColorMode>(testCase.companion);
        Put<DtPrepend>(9);
        Put<DtPrependColorMode>(testCase.companion);
        PutPageSpecificForm(4);
        Put<DtPageSpecificFormsColorMode>(testCase.companion);
        Request<DtColorMode>(testCase.colorMode);
        EXPECT_EQ(Get<DtJobForm>(), testCase.dropped ? sc_noForm : 7) << RuleCase(index);
        EXPECT_EQ(Get<DtAppend>(), testCase.dropped ? sc_noForm : 8) << RuleCase(index);
        EXPECT_EQ(Get<DtPrepend>(), testCase.dropped ? sc_noForm : 9) << RuleCase(index);
        EXPECT_EQ(PdGetCount(m_record.Member<DtPageSpecificForms>()), testCase.dropped ? 0 : 1) << RuleCase(index);
        ++index;
    }
}

TEST_F(ColourModeRuleTest, PageSpecificFormsAreEmptiedWhole)
{
    PutPageSpecificForm(4);
    // Leftover bytes past the list must not survive either.
    unsigned char bytes[DtPageSpecificForms::sc_count];
    std::memcpy(bytes, m_record.Member<DtPageSpecificForms>().Val(), sizeof bytes);
    bytes[sizeof bytes - 1] = 0x5A;
    m_record.Member<DtPageSpecificForms>().SetVal(bytes);
    Put<DtPageSpecificFormsColorMode>(2);
    Request<DtColorMode>(PdColorMode_Color);

    unsigned char empty[DtPageSpecificForms::sc_count] = {};
    ASSERT_TRUE(PdEncodeFromList(PdFormRanges_t(), empty, sizeof empty, nullptr));
    EXPECT_EQ(std::memcmp(m_record.Member<DtPageSpecificForms>().Val(), empty, sizeof empty), 0);
    EXPECT_TRUE(Lists(m_record.Member<DtPageSpecificForms>()));
}

TEST_F(ColourModeRuleTest, ColourModeEndsWithThePageSpecificCheckAlone)
{
    const RunningSetterChecks checks = RunningSetterChecks::For<DtColorMode>(m_record);
    Request<DtColorMode>(PdColorMode_GrayScale);
    EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"});
}

// --- Channel mappings ----------------------------------------------------------------------------

namespace {

class ChannelMappingRuleTest : public ColourModeRuleTest {
protected:
    template <class Mapping>
    void ExpectMappingReleasesColourOptions(const char* name)
    {
        Reset();
        Put<DtUseCieColor>(1);
        Put<DtColorMode>(PdColorMode_GrayScale);
        Put<DtRGBSimulation>(1);
        Put<DtPaperSimulation>(PdPaperSimulation_True);
        Put<DtUseEmbeddedProfileCmyk>(1);
        Put<DtGrayReplacementRgb>(PdGrayReplacementRgb_TextGraphics);
        Put<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_All);
        Put<DtPdfxOutputIntent>(PdPdfxOutputIntent_True);
        Request<Mapping>(1);
        EXPECT_EQ(Get<Mapping>(), 1) << name;
        EXPECT_EQ(Get<DtColorManagement>(), PdColorManagement_Manual) << name;
        EXPECT_EQ(Get<DtUseColorDefaultOptionalSettings>(), 0) << name;
        EXPECT_EQ(Get<DtUseCieColor>(), 0) << name;
        EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto) << name;
        EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Off) << name;
        EXPECT_EQ(Get<DtRGBSimulation>(), 0) << name;
        EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Off) << name;
        EXPECT_EQ(Get<DtPaperSimulation>(), PdPaperSimulation_False) << name;
        EXPECT_EQ(Get<DtSpotColor>(), 0) << name;
        EXPECT_EQ(Get<DtUseEmbeddedProfileRgb>(), 0) << name;
        EXPECT_EQ(Get<DtUseEmbeddedProfileCmyk>(), 0) << name;
        EXPECT_EQ(Get<DtGrayReplacementRgb>(), PdGrayReplacementRgb_Off) << name;
        EXPECT_EQ(Get<DtGrayReplacementCmyk>(), PdGrayReplacementCmyk_Off) << name;
        EXPECT_EQ(Get<DtPdfxOutputIntent>(), PdPdfxOutputIntent_False) << name;
        EXPECT_EQ(Text<DtAlternativeColorTable>(), "OFF") << name;
    }
};

}  // namespace

TEST_F(ChannelMappingRuleTest, EachMappingReleasesTheColourOptions)
{
    ExpectMappingReleasesColourOptions<DtCyanMapping>("cyan");
    ExpectMappingReleasesColourOptions<DtMagentaMapping>("magenta");
    ExpectMappingReleasesColourOptions<DtYellowMapping>("yellow");
    ExpectMappingReleasesColourOptions<DtBlackMapping>("black");
}

TEST_F(ChannelMappingRuleTest, ActivePureBlackBringsBlackOverprint)
{
    const struct {
        int pureBlack;
        int blackOverprint;
    } cases[] = {
        {PdPureBlack_Off, PdBlackOverprint_False},
        {PdPureBlack_Text, PdBlackOverprint_True},
        {PdPureBlack_TextGraphics, PdBlackOverprint_True},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPureBlack>(testCase.pureBlack);
        Put<DtBlackOverprint>(PdBlackOverprint_False);
        Request<DtYellowMapping>(1);
        EXPECT_EQ(Get<DtBlackOverprint>(), testCase.blackOverprint) << RuleCase(index);
        ++index;
    }
}

TEST_F(ChannelMappingRuleTest, SwitchingAMappingOffRestoresNothing)
{
    Put<DtCyanMapping>(1);
    Put<DtColorMode>(PdColorMode_GrayScale);
    const PdCoreData before = m_record;
    const RunningSetterChecks checks = RunningSetterChecks::For<DtCyanMapping>(m_record);
    Request<DtCyanMapping>(0);
    EXPECT_EQ(Get<DtCyanMapping>(), 0);
    m_record.Member<DtCyanMapping>().SetVal(1);
    EXPECT_TRUE(RecordEquals(before));
    EXPECT_TRUE(checks.Names().empty());
}

// --- Separation ----------------------------------------------------------------------------------

TEST_F(ColourModeRuleTest, SeparationResetsLayoutFinishingAndCovers)
{
    const struct {
        void (*put)(PdCoreData& record);
        long long (*get)(const PdCoreData& record);
        long long expected;
    } cases[] = {
        {[](PdCoreData& r) { r.Member<DtLayout>().SetVal(PdLayout_Booklet); },
         [](const PdCoreData& r) -> long long { return r.Member<DtLayout>().Val(); }, PdLayout_None},
        {[](PdCoreData& r) { r.Member<DtLayout>().SetVal(PdLayout_CutInTwo); },
         [](const PdCoreData& r) -> long long { return r.Member<DtLayout>().Val(); }, PdLayout_None},
        {[](PdCoreData& r) { r.Member<DtDuplex>().SetVal(PdDuplex_True); },
         [](const PdCoreData& r) -> long long { return r.Member<DtDuplex>().Val(); }, PdDuplex_False},
        {[](PdCoreData& r) { r.Member<DtFold>().SetVal(PdFold_MultiLetterFold); },
         [](const PdCoreData& r) -> long long { return r.Member<DtFold>().Val(); }, PdFold_None},
        {[](PdCoreData& r) { r.Member<DtFold>().SetVal(PdFold_ZFold); },
         [](const PdCoreData& r) -> long long { return r.Member<DtFold>().Val(); }, PdFold_None},
        {[](PdCoreData& r) { r.Member<DtPIFrontCoverTray>().SetVal(PdPIFrontCoverTray_PITray2); },
         [](const PdCoreData& r) -> long long { return r.Member<DtPIFrontCoverTray>().Val(); },
         PdPIFrontCoverTray_None},
        {[](PdCoreData& r) { r.Member<DtPIBackCoverTray>().SetVal(PdPIBackCoverTray_PITray1); },
         [](const PdCoreData& r) -> long long { return r.Member<DtPIBackCoverTray>().Val(); },
         PdPIBackCoverTray_None},
        {[](PdCoreData& r) { r.Member<DtFrontCoverTray>().SetVal(PdFrontCoverTray_MBT); },
         [](const PdCoreData& r) -> long long { return r.Member<DtFrontCoverTray>().Val(); },
         PdFrontCoverTray_None},
        {[](PdCoreData& r) { r.Member<DtBackCoverTray>().SetVal(PdBackCoverTray_Tray9); },
         [](const PdCoreData& r) -> long long { return r.Member<DtBackCoverTray>().Val(); }, PdBackCoverTray_None},
        {[](PdCoreData& r) { r.Member<DtChapterMode>().SetVal(1); },
         [](const PdCoreData& r) -> long long { return r.Member<DtChapterMode>().Val(); }, 0},
        {[](PdCoreData& r) { r.Member<DtDivideOutput>().SetVal(PdDivideOutput_True); },
         [](const PdCoreData& r) -> long long { return r.Member<DtDivideOutput>().Val(); }, PdDivideOutput_False},
        {[](PdCoreData& r) { r.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_2In1); },
         [](const PdCoreData& r) -> long long { return r.Member<DtPerfectBindMode>().Val(); },
         PdPerfectBindMode_None},
        {[](PdCoreData& r) { r.Member<DtColorMode>().SetVal(PdColorMode_Auto); },
         [](const PdCoreData& r) -> long long { return r.Member<DtColorMode>().Val(); }, PdColorMode_Color},
        {[](PdCoreData& r) { r.Member<DtColorMode>().SetVal(PdColorMode_GrayScale); },
         [](const PdCoreData& r) -> long long { return r.Member<DtColorMode>().Val(); }, PdColorMode_Color},
        {[](PdCoreData& r) { r.Member<DtUseCieColor>().SetVal(1); },
         [](const PdCoreData& r) -> long long { return r.Member<DtUseCieColor>().Val(); }, 0},
        {[](PdCoreData& r) { r.Member<DtCollate>().SetVal(PdCollate_Group); },
         [](const PdCoreData& r) -> long long { return r.Member<DtCollate>().Val(); }, PdCollate_Sort},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        testCase.put(m_record);
        Request<DtSeparation>(PdSeparation_True);
        EXPECT_EQ(Get<DtSeparation>(), PdSeparation_True) << RuleCase(index);
        EXPECT_EQ(testCase.get(m_record), testCase.expected) << RuleCase(index);
        ++index;
    }
}

TEST_F(ColourModeRuleTest, SeparationOffChangesNothingAndBothEndWithThePageSpecificCheck)
{
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtSeparation>(PdSeparation_True);
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtSeparation>(m_record);
        Request<DtSeparation>(PdSeparation_False);
        EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"});
    }
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto);
}

// --- Colour bar and colour-settings information ----------------------------------------------------

TEST_F(ColourModeRuleTest, ColourBarAndJobInformationNeverShareASide)
{
    const struct {
        bool patchRequested;  // else the job information is requested
        int requested;
        int otherBefore;
        int otherAfter;
    } cases[] = {
        {true, PdColorPatch_Left, PdJobInfo_Left, PdJobInfo_Off},
        {true, PdColorPatch_Right, PdJobInfo_Right, PdJobInfo_Off},
        {true, PdColorPatch_Top, PdJobInfo_Top, PdJobInfo_Off},
        {true, PdColorPatch_Bottom, PdJobInfo_Bottom, PdJobInfo_Off},
        {true, PdColorPatch_Left, PdJobInfo_Right, PdJobInfo_Right},
        {true, PdColorPatch_ControllerDefault, PdJobInfo_ControllerDefault, PdJobInfo_ControllerDefault},
        {false, PdJobInfo_Top, PdColorPatch_Top, PdColorPatch_Off},
        {false, PdJobInfo_Bottom, PdColorPatch_Left, PdColorPatch_Left},
        {false, PdJobInfo_ControllerDefault, PdColorPatch_Bottom, PdColorPatch_Bottom},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        if (testCase.patchRequested) {
            Put<DtJobInfo>(testCase.otherBefore);
            Request<DtColorPatch>(testCase.requested);
            EXPECT_EQ(Get<DtJobInfo>(), testCase.otherAfter) << RuleCase(index);
        } else {
            Put<DtColorPatch>(testCase.otherBefore);
            Request<DtJobInfo>(testCase.requested);
            EXPECT_EQ(Get<DtColorPatch>(), testCase.otherAfter) << RuleCase(index);
        }
        ++index;
    }
}

TEST_F(ColourModeRuleTest, APlacedSideItemMovesASidePrintPositionToTheMiddle)
{
    const struct {
        int requested;
        int positionBefore;
        int positionAfter;
    } cases[] = {
        {PdColorPatch_Left, PdPrintPosition_Left, PdPrintPosition_Middle},
        {PdColorPatch_Top, PdPrintPosition_Right, PdPrintPosition_Middle},
        {PdColorPatch_ControllerDefault, PdPrintPosition_Left, PdPrintPosition_Middle},
        {PdColorPatch_Bottom, PdPrintPosition_Middle, PdPrintPosition_Middle},
        {PdColorPatch_Off, PdPrintPosition_Left, PdPrintPosition_Left},
        {PdColorPatch_Off, PdPrintPosition_Right, PdPrintPosition_Right},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPrintPosition>(testCase.positionBefore);
        Request<DtColorPatch>(testCase.requested);
        EXPECT_EQ(Get<DtPrintPosition>(), testCase.positionAfter) << RuleCase(index);
        Reset();
        Put<DtPrintPosition>(testCase.positionBefore);
        Request<DtJobInfo>(testCase.requested);
        EXPECT_EQ(Get<DtPrintPosition>(), testCase.positionAfter) << "job information " << RuleCase(index);
        ++index;
    }
}
