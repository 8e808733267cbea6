/*
 * Checks how a request for one colour setting changes the other settings of the same job record.
 * Each test seeds a starting state with Put or PutText, makes the change with Request or
 * RequestTogether, and reads the outcome with Get or Text. Settings named together in one change
 * count as explicit choices, and several tests pin that such a choice is not overruled. The
 * scenarios of a test share one record, so it has to be reset before the next one is seeded.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class ColourOutputRuleTest : public RuleSetterTest {
protected:
    // GoogleTest builds a new fixture object for each test, so a test starts from a reset record.
    // Only loops and second scenarios inside one test have to reset again themselves.
    ColourOutputRuleTest() { Reset(); }

    // Grey-scale output with the cyan and black mappings on: what the colour release undoes.
    void PutGreyScaleWithMappings()
    {
        Put<DtColorMode>(PdColorMode_GrayScale);
        Put<DtCyanMapping>(PdCyanMapping_True);
        // Magenta and yellow are left as Reset leaves them, so a test that needs one of those
        // mappings on has to seed or request it itself.
        Put<DtBlackMapping>(PdBlackMapping_True);
    }
};

struct RuleCaseSteps {
    const char* name;
    // Held as a callable because the feature is a template argument of Request, so rows for
    // different features could not share plain data. It must run only after the loop has reset and
    // seeded the record.
    std::function<void()> request;
    bool releases;
};

}  // namespace

TEST_F(ColourOutputRuleTest, OptionsNeedingColourReleaseGreyScaleAndMappings)
{
    // Switching an option on, or naming any table, must release; switching it off or unsetting the
    // table must not. "spot colour on" therefore ends with Auto and both mappings False, while
    // "spot colour off" keeps GrayScale and both mappings True.
    const std::vector<RuleCaseSteps> cases = {
        {"default optional settings on", [this] { Request<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_True); }, true},
        {"default optional settings off", [this] { Request<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_False); }, false},
        {"spot colour on", [this] { Request<DtSpotColor>(PdSpotColor_True); }, true},
        {"spot colour off", [this] { Request<DtSpotColor>(PdSpotColor_False); }, false},
        {"alternative table by device", [this] { Request<DtAlternativeColorTable>("DEVICE"); }, true},
        {"alternative table by name", [this] { Request<DtAlternativeColorTable>("Corporate"); }, true},
        {"alternative table unset", [this] { Request<DtAlternativeColorTable>("OFF"); }, false},
    };
    for (const RuleCaseSteps& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        PutGreyScaleWithMappings();
        c.request();
        EXPECT_EQ(Get<DtColorMode>(), c.releases ? PdColorMode_Auto : PdColorMode_GrayScale);
        EXPECT_EQ(Get<DtCyanMapping>(), c.releases ? PdCyanMapping_False : PdCyanMapping_True);
        EXPECT_EQ(Get<DtBlackMapping>(), c.releases ? PdBlackMapping_False : PdBlackMapping_True);
        // Magenta was not seeded, so it has to read False in both kinds of row. This catches a
        // release that flips mappings instead of clearing them.
        EXPECT_EQ(Get<DtMagentaMapping>(), PdMagentaMapping_False);
    }
}

TEST_F(ColourOutputRuleTest, MappingRequestedInTheSameChangeStays)
{
    Put<DtColorMode>(PdColorMode_GrayScale);
    // Spot colour on releases mappings when requested alone, as the table above shows for cyan and
    // black. A mapping that belongs to the same change is an explicit choice and has to survive
    // that release.
    RequestTogether<DtSpotColor, DtYellowMapping>(PdSpotColor_True, PdYellowMapping_True);
    EXPECT_EQ(Get<DtYellowMapping>(), PdYellowMapping_True);
}

TEST_F(ColourOutputRuleTest, TextAndGraphicsToneCurveOtherThanSameAsImageLeavesStochasticScreen)
{
    struct Case {
        const char* curve;
        long long screen;
    };
    const Case cases[] = {
        {"OFF", PdScreenTypeImage_Dot1},
        {"Contrast", PdScreenTypeImage_Dot1},
        {"", PdScreenTypeImage_Dot1},
        {"_SAMEASIMAGE", PdScreenTypeImage_Error},
    };
    // PdScreenTypeImage_Error is an ordinary screen value here, not a sign of failure. Because it
    // is seeded in each row, Dot1 proves that the rule acted, and Error in the "_SAMEASIMAGE" row
    // proves that it held back.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("curve '") + c.curve + "'");
        Reset();
        Put<DtScreenTypeImage>(PdScreenTypeImage_Error);
        Request<DtToneCurveTextGraphics>(c.curve);
        EXPECT_EQ(Text<DtToneCurveTextGraphics>(), c.curve);
        EXPECT_EQ(Get<DtScreenTypeImage>(), c.screen);
    }
}

TEST_F(ColourOutputRuleTest, ImageToneCurveHasNoRules)
{
    Put<DtScreenTypeImage>(PdScreenTypeImage_Error);
    Put<DtColorMode>(PdColorMode_GrayScale);
    // The same name "Contrast" moves the screen to Dot1 when requested for text and graphics, so
    // an unchanged screen here shows that the image curve is not wired to that rule.
    Request<DtToneCurveImage>("Contrast");
    EXPECT_EQ(Text<DtToneCurveImage>(), "Contrast");
    EXPECT_EQ(Get<DtScreenTypeImage>(), PdScreenTypeImage_Error);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_GrayScale);
    // Storing the text is not enough: the member must also pass Lists, even though no other
    // setting follows from it.
    EXPECT_TRUE(Lists(m_record.Member<DtToneCurveImage>()));
}

TEST_F(ColourOutputRuleTest, PureBlackAndBlackOverprintFollowEachOther)
{
    struct Case {
        const char* name;
        // The starting state differs from row to row, so it is a step of its own. It has to use
        // Put, since building it with Request would already set off the rules under test.
        std::function<void()> prepare;
        std::function<void()> request;
        long long pureBlack;
        long long blackOverprint;
    };
    const std::vector<Case> cases = {
        {"overprint on with pure black off",
         [this] { Put<DtPureBlack>(PdPureBlack_Off); },
         [this] { Request<DtBlackOverprint>(PdBlackOverprint_True); }, PdPureBlack_TextGraphics,
         PdBlackOverprint_True},
        {"pure black off with overprint on",
         [this] { Put<DtBlackOverprint>(PdBlackOverprint_True); },
         [this] { Request<DtPureBlack>(PdPureBlack_Off); }, PdPureBlack_Off,
         PdBlackOverprint_False},
        {"overprint off with a mapping on",
         [this] {
             // With a mapping on, switching overprint off also takes pure black down, here from
             // Text to Off. The next row makes the same request without a mapping and ends at
             // TextGraphics.
             Put<DtBlackOverprint>(PdBlackOverprint_True);
             Put<DtPureBlack>(PdPureBlack_Text);
             Put<DtMagentaMapping>(PdMagentaMapping_True);
         },
         [this] { Request<DtBlackOverprint>(PdBlackOverprint_False); }, PdPureBlack_Off,
         PdBlackOverprint_False},
        {"overprint off without mappings",
         [this] { Put<DtBlackOverprint>(PdBlackOverprint_True); },
         [this] { Request<DtBlackOverprint>(PdBlackOverprint_False); },
         PdPureBlack_TextGraphics, PdBlackOverprint_False},
        {"pure black with a mapping on",
         [this] {
             // Overprint is not seeded in this row; the True expected at the end goes with
             // choosing pure black while a mapping is on.
             Put<DtPureBlack>(PdPureBlack_Off);
             Put<DtBlackMapping>(PdBlackMapping_True);
         },
         [this] { Request<DtPureBlack>(PdPureBlack_Text); }, PdPureBlack_Text,
         PdBlackOverprint_True},
        {"both requested together",
         [this] { Put<DtBlackOverprint>(PdBlackOverprint_True); },
         [this] {
             // Off together with True is the pair that the first two rows resolve when only one
             // side is requested. With both sides in one change neither may be corrected, so the
             // pair stays as asked.
             RequestTogether<DtPureBlack, DtBlackOverprint>(PdPureBlack_Off, PdBlackOverprint_True);
         },
         PdPureBlack_Off, PdBlackOverprint_True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.prepare();
        c.request();
        EXPECT_EQ(Get<DtPureBlack>(), c.pureBlack);
        EXPECT_EQ(Get<DtBlackOverprint>(), c.blackOverprint);
    }
}

TEST_F(ColourOutputRuleTest, BlackOverprintOnLeavesGreyScaleButNotTheMappings)
{
    PutGreyScaleWithMappings();
    Request<DtBlackOverprint>(PdBlackOverprint_True);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto);
    // Narrower than the release by spot colour: the colour mode moves to Auto, but a mapping that
    // was on stays on.
    EXPECT_EQ(Get<DtCyanMapping>(), PdCyanMapping_True);
}

TEST_F(ColourOutputRuleTest, GreyReplacementReleasesGreyScaleAndMappings)
{
    struct Case {
        const char* name;
        std::function<void()> request;
        bool releases;
    };
    // Any value other than Off has to release, so TextGraphics counts the same as All for RGB.
    const std::vector<Case> cases = {
        {"rgb all", [this] { Request<DtGrayReplacementRgb>(PdGrayReplacementRgb_All); }, true},
        {"rgb text and graphics",
         [this] { Request<DtGrayReplacementRgb>(PdGrayReplacementRgb_TextGraphics); }, true},
        {"rgb off", [this] { Request<DtGrayReplacementRgb>(PdGrayReplacementRgb_Off); }, false},
        {"cmyk all", [this] { Request<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_All); },
         true},
        {"cmyk off", [this] { Request<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_Off); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        PutGreyScaleWithMappings();
        c.request();
        EXPECT_EQ(Get<DtColorMode>(), c.releases ? PdColorMode_Auto : PdColorMode_GrayScale);
        EXPECT_EQ(Get<DtCyanMapping>(), c.releases ? PdCyanMapping_False : PdCyanMapping_True);
        EXPECT_EQ(Get<DtBlackMapping>(), c.releases ? PdBlackMapping_False : PdBlackMapping_True);
    }
}

TEST_F(ColourOutputRuleTest, CompositeOverprintQualityFixesTheScreenAndLeavesGreyScale)
{
    struct Case {
        PdCompositeOverprint_e overprint;
        long long screening;
        long long colorMode;
    };
    // The two effects have different triggers. Quality changes both settings, Speed only takes the
    // job out of grey scale and keeps the Custom screening, and Off touches neither.
    const Case cases[] = {
        {PdCompositeOverprint_Quality, PdScreeningMode_Fixed, PdColorMode_Auto},
        {PdCompositeOverprint_Speed, PdScreeningMode_Custom, PdColorMode_Auto},
        {PdCompositeOverprint_Off, PdScreeningMode_Custom, PdColorMode_GrayScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overprint);
        Reset();
        Put<DtScreeningMode>(PdScreeningMode_Custom);
        Put<DtColorMode>(PdColorMode_GrayScale);
        Request<DtCompositeOverprint>(c.overprint);
        EXPECT_EQ(Get<DtScreeningMode>(), c.screening);
        EXPECT_EQ(Get<DtColorMode>(), c.colorMode);
    }
}

TEST_F(ColourOutputRuleTest, CompositeOverprintDecidesTheTextDeviceLinkOnlyInPlugInModes)
{
    struct Case {
        PdConstraintsMode_e mode;
        PdPdfRip_e rip;
        PdCompositeOverprint_e overprint;
        const char* link;
        const char* expected;
    };
    // The link follows the overprint only in Plix or Extended mode with the Appe rip. There Speed
    // turns "DEVICE" into "OFF", and Off turns "OFF" back into "DEVICE" but leaves a named link
    // such as "MyLink" alone. The Normal rows and the Cpsi row keep their link.
    const Case cases[] = {
        {PdConstraintsMode_Normal, PdPdfRip_Appe, PdCompositeOverprint_Speed, "DEVICE", "DEVICE"},
        {PdConstraintsMode_Normal, PdPdfRip_Appe, PdCompositeOverprint_Off, "OFF", "OFF"},
        {PdConstraintsMode_Plix, PdPdfRip_Appe, PdCompositeOverprint_Speed, "DEVICE", "OFF"},
        {PdConstraintsMode_Extended, PdPdfRip_Appe, PdCompositeOverprint_Quality, "MyLink", "OFF"},
        {PdConstraintsMode_Plix, PdPdfRip_Appe, PdCompositeOverprint_Off, "OFF", "DEVICE"},
        {PdConstraintsMode_Extended, PdPdfRip_Appe, PdCompositeOverprint_Off, "MyLink", "MyLink"},
        {PdConstraintsMode_Plix, PdPdfRip_Cpsi, PdCompositeOverprint_Speed, "DEVICE", "DEVICE"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The rows have no name, so a failure is reported by its position in the table; inserting
        // a row shifts the numbers after it.
        SCOPED_TRACE(RuleCase(index++));
        Reset();
        Put<DtCMYKConversion>(PdCMYKConversion_DeviceLink);
        Put<DtPdfRip>(c.rip);
        PutText<DtCMYKDeviceLinkProfileText>(c.link);
        Request<DtCompositeOverprint>(c.overprint, c.mode);
        EXPECT_EQ(Text<DtCMYKDeviceLinkProfileText>(), c.expected);
    }
}

TEST_F(ColourOutputRuleTest, SpotColourTableAndSpotColourGoTogether)
{
    Put<DtSpotColor>(PdSpotColor_False);
    // Naming a table switches spot colour on, and the second scenario checks the reverse:
    // switching spot colour off unsets the table.
    Request<DtSpotColorTable>("Priority 1");
    EXPECT_EQ(Get<DtSpotColor>(), PdSpotColor_True);

    Reset();
    PutText<DtSpotColorTable>("Priority 1");
    Request<DtSpotColor>(PdSpotColor_False);
    // The unset table is the single byte 0xFF, stored as it is.
    const char* stored = m_record.Member<DtSpotColorTable>().Val();
    // The cast matters where plain char is signed: the byte would then compare as -1 instead of
    // 255.
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0xFFu);
    EXPECT_EQ(stored[1], '\0');

    Reset();
    Put<DtSpotColor>(PdSpotColor_False);
    // Requesting the unset byte counts as having no table, so spot colour stays off, unlike with
    // "Priority 1" above.
    Request<DtSpotColorTable>("\xFF");
    EXPECT_EQ(Get<DtSpotColor>(), PdSpotColor_False);
}

TEST_F(ColourOutputRuleTest, TargetSettingsPrepareTheJob)
{
    Put<DtInputSlot>(PdInputSlot_Auto);
    Put<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
    Put<DtScreeningMode>(PdScreeningMode_Custom);
    // Leaves a page-specific entry in need of repair, so that its repair shows that the request
    // also ran the closing check.
    PutPageSpecificTrayToRepair();
    Request<DtTargetSettings>("Proof");
    EXPECT_EQ(Text<DtTargetSettings>(), "Proof");
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
    EXPECT_EQ(Get<DtAutoDuplexAdjustment>(), PdAutoDuplexAdjustment_False);
    EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Fixed);
    EXPECT_TRUE(PageSpecificTrayRepaired());
}

TEST_F(ColourOutputRuleTest, TargetSettingsOffTriggerOnlyTheClosingCheck)
{
    Put<DtInputSlot>(PdInputSlot_Auto);
    Put<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
    Put<DtPageSize>(PdPageSize_A5);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    PutPageSpecificTrayToRepair();
    Request<DtTargetSettings>("OFF");
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtAutoDuplexAdjustment>(), PdAutoDuplexAdjustment_True);
    // A5 does bring in constraint 70 when "Proof" is requested, as the next test shows. A count of
    // 0 here therefore means that "OFF" skipped the step, not that the size had no need of it.
    EXPECT_EQ(BestSizeConstraintsOn(m_record).count(70), 0u);
    // The closing check: on envelopes a page-specific entry cannot print, only insert a blank sheet.
    EXPECT_EQ(PageSpecificTrayPrintType(), PdPPSPrintType_InsertBlankSheet);
}

TEST_F(ColourOutputRuleTest, TargetSettingsFitThePageSizeToColourValidation)
{
    struct Case {
        PdPageSize_e pageSize;
        bool asked;
    };
    const Case cases[] = {{PdPageSize_A5, true}, {PdPageSize_A4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageSize);
        Reset();
        // Starts from Tray1, the slot that target settings would pick for Auto, so the rows differ
        // in page size alone.
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtPageSize>(c.pageSize);
        Request<DtTargetSettings>("Proof");
        EXPECT_EQ(BestSizeConstraintsOn(m_record).count(70), c.asked ? 1u : 0u);
    }
}

TEST_F(ColourOutputRuleTest, TargetSettingsMoveToATrayWhoseMediaPassesOrGiveUp)
{
    struct Case {
        const char* name;
        bool withOptions;
        bool slotRequested;
        long long slot;
        const char* target;
    };
    // Embossed media in Tray1 does not pass, so the first row moves to Tray2 and keeps "Proof".
    // With no passing tray at all, slot and target both stay as they are. When the slot is part of
    // the change it may not be moved, and the target settings give way to "OFF".
    const Case cases[] = {
        {"first passing tray", true, false, PdInputSlot_Tray2, "Proof"},
        {"no installed options: no tray passes", false, false, PdInputSlot_Tray1, "Proof"},
        {"slot requested in the same change", true, true, PdInputSlot_Tray1, "OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWithoutOptions();
        // Colour validation needs the verification module of the relay unit.
        if (c.withOptions) {
            Install<DtRelayUnit>(PdRelayUnit_ZV_208_ZV_223);
            Install<DtPaperSources>(PdPaperSources_ZV_217);
        }
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Embossed);
        // Tray1 is already seeded, so this request does not alter the slot. Being named in the
        // change is what pins it, not a difference in value.
        if (c.slotRequested)
            RequestTogether<DtTargetSettings, DtInputSlot>("Proof", PdInputSlot_Tray1);
        else
            Request<DtTargetSettings>("Proof");
        EXPECT_EQ(Get<DtInputSlot>(), c.slot);
        EXPECT_EQ(Text<DtTargetSettings>(), c.target);
    }
}
