/*
 * Checks the rules that tie image adjustment, resolution, screening, processing switches, CIE
 * colour and the PDF RIP to the features they conflict with. Most tests are tables: each row
 * resets the record, puts starting values, makes one request and compares the features that the
 * cascade should have moved or left alone. Starting values are chosen to differ from the expected
 * ones where a change is to be proved. Some rules depend on the constraints mode, which is passed
 * with the request, and others on which features are requested together, since a requested feature
 * is kept while its counterpart gives way.
 */
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_specific_count.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class ImageQualityRuleTest : public RuleSetterTest {
protected:
    // The test framework builds a new fixture for each test, so the first scenario starts from a
    // reset record; later scenarios in the same body must call Reset themselves.
    ImageQualityRuleTest() { Reset(); }
};

// Holds one scenario as closures. The features are template arguments, fixed at compile time, so
// rows that request different features cannot share one plain table of values.
struct StepCase {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> request;
    std::function<void()> check;
};

// Runs reset, prepare, request and check in that order for each row. The reset comes first because
// it may also seed starting values common to all rows, which prepare can then override.
void RunCases(const std::vector<StepCase>& cases, const std::function<void()>& reset)
{
    for (const StepCase& c : cases) {
        // Adds the row's name to any failure raised inside the closures, and lasts until the end
        // of this iteration.
        SCOPED_TRACE(c.name);
        reset();
        c.prepare();
        c.request();
        c.check();
    }
}

}  // namespace

TEST_F(ImageQualityRuleTest, AdjustmentModeAndPatchPositionFollowEachOther)
{
    struct Case {
        PdAutoImageAdjustment_e adjustment;
        long long position;
    };
    const Case cases[] = {
        {PdAutoImageAdjustment_Off, 0},
        {PdAutoImageAdjustment_Position, 0},
        {PdAutoImageAdjustment_PositionGradation, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjustment);
        Reset();
        // A non-zero start shows the difference: Off and Position clear it to 0, and only
        // PositionGradation keeps 50000.
        Put<DtZektColorPatchPosition>(50000);
        Request<DtAutoImageAdjustment>(c.adjustment);
        EXPECT_EQ(Get<DtZektColorPatchPosition>(), c.position);
    }

    struct PositionCase {
        PdAutoImageAdjustment_e before;
        long long position;
        long long after;
    };
    // The opposite direction: any non-zero position, negative ones included, pulls the mode to
    // PositionGradation. A position of 0 asks for nothing, so Off stays Off.
    const PositionCase positions[] = {
        {PdAutoImageAdjustment_Off, 50000, PdAutoImageAdjustment_PositionGradation},
        {PdAutoImageAdjustment_Position, -20000, PdAutoImageAdjustment_PositionGradation},
        {PdAutoImageAdjustment_PositionGradation, 50000, PdAutoImageAdjustment_PositionGradation},
        {PdAutoImageAdjustment_Off, 0, PdAutoImageAdjustment_Off},
    };
    for (const PositionCase& c : positions) {
        SCOPED_TRACE(c.position);
        Reset();
        Put<DtAutoImageAdjustment>(c.before);
        Request<DtZektColorPatchPosition>(c.position);
        EXPECT_EQ(Get<DtZektColorPatchPosition>(), c.position);
        EXPECT_EQ(Get<DtAutoImageAdjustment>(), c.after);
    }
}

TEST_F(ImageQualityRuleTest, AdjustmentSwitchesDuplexAdjustmentAndRelayBinOff)
{
    struct Case {
        PdAutoImageAdjustment_e adjustment;
        long long duplexAdjustment;
        long long outputBin;
    };
    // Both active modes switch the two features off. The Off row keeps them, which shows that the
    // mode's value matters and not the mere request.
    const Case cases[] = {
        {PdAutoImageAdjustment_Off, PdAutoDuplexAdjustment_True, PdOutputBin_RelayUnit3ASub},
        {PdAutoImageAdjustment_Position, PdAutoDuplexAdjustment_False, PdOutputBin_Auto},
        {PdAutoImageAdjustment_PositionGradation, PdAutoDuplexAdjustment_False, PdOutputBin_Auto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjustment);
        Reset();
        Put<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
        Put<DtOutputBin>(PdOutputBin_RelayUnit3ASub);
        // Seeds a page-specific tray that needs repair. The repair is expected in every row, also
        // for Off, so it does not depend on the mode.
        PutPageSpecificTrayToRepair();
        Request<DtAutoImageAdjustment>(c.adjustment);
        EXPECT_EQ(Get<DtAutoDuplexAdjustment>(), c.duplexAdjustment);
        EXPECT_EQ(Get<DtOutputBin>(), c.outputBin);
        EXPECT_TRUE(PageSpecificTrayRepaired());
    }
}

TEST_F(ImageQualityRuleTest, AdjustmentFitsThePageSizeToItsTable)
{
    struct Case {
        PdAutoImageAdjustment_e adjustment;
        PdPageSize_e pageSize;
        bool asked;
    };
    // Only an active mode with a size that its table refuses leads to a fit: A5 does, A3 does not,
    // and Off leaves even A5 alone.
    const Case cases[] = {
        {PdAutoImageAdjustment_Position, PdPageSize_A5, true},
        {PdAutoImageAdjustment_PositionGradation, PdPageSize_A5, true},
        {PdAutoImageAdjustment_Off, PdPageSize_A5, false},
        {PdAutoImageAdjustment_Position, PdPageSize_A3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjustment);
        Reset();
        Put<DtPageSize>(c.pageSize);
        Request<DtAutoImageAdjustment>(c.adjustment);
        // Looks for the best-size request under constraint 71 instead of the resulting page size,
        // because a fit that finds nothing better would leave the record unchanged.
        EXPECT_EQ(BestSizeConstraintsOn(m_record).count(71), c.asked ? 1u : 0u);
    }
}

TEST_F(ImageQualityRuleTest, AdjustmentMediaFollowsItsTableOrGivesUp)
{
    // The tray's envelopes fail the adjustment's media table.
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    // The slot is requested with the value it already has. That alone protects it from being
    // moved, so the adjustment is what falls back to Off.
    RequestTogether<DtAutoImageAdjustment, DtInputSlot>(PdAutoImageAdjustment_Position, PdInputSlot_Tray1);
    EXPECT_EQ(Get<DtAutoImageAdjustment>(), PdAutoImageAdjustment_Off);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);

    Reset();
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    // The automatic tray holds envelopes too, so moving the job there does not solve the conflict
    // by itself; its media type must be cleared as well, to 0.
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    Request<DtAutoImageAdjustment>(PdAutoImageAdjustment_PositionGradation);
    EXPECT_EQ(Get<DtAutoImageAdjustment>(), PdAutoImageAdjustment_PositionGradation);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtMediaTypeAuto>(), 0);

    Reset();
    Put<DtInputSlot>(PdInputSlot_Tray1);
    // Embossed paper is the counterexample to the envelopes above: Position accepts it, and the
    // job stays on Tray1.
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Embossed);
    Request<DtAutoImageAdjustment>(PdAutoImageAdjustment_Position);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
}

TEST_F(ImageQualityRuleTest, FormsMadeWithAnotherResolutionAreDropped)
{
    Put<DtResolution>(PdResolution_600dpi);
    Put<DtJobForm>(7);
    Put<DtJobFormResolution>(PdResolution_600dpi);
    Put<DtAppend>(8);
    Put<DtAppendResolution>(PdResolution_1200dpi);
    Put<DtPrepend>(9);
    Put<DtPrependResolution>(PdResolution_600dpi);
    // Made with the job's screen, so choosing the prepend leaves the screening mode alone.
    Put<DtPrependScreeningMode>(PdScreeningMode_Fixed);
    Put<DtPageSpecificFormsResolution>(PdResolution_600dpi);
    PutPageSpecificForm();
    // The new resolution is 1200 dpi. The job form was made at 600 and is dropped, and the append
    // was made at 1200 and stays. The prepend was also made at 600 but is requested in the same
    // change, so it stays.
    RequestTogether<DtResolution, DtPrepend>(PdResolution_1200dpi, 9u);
    EXPECT_EQ(Get<DtJobForm>(), sc_noForm);
    EXPECT_EQ(Get<DtAppend>(), 8);
    EXPECT_EQ(Get<DtPrepend>(), 9);
    EXPECT_EQ(PdGetCount(m_record.Member<DtPageSpecificForms>()), 0u);
    // Checks the stored bytes besides the count, so that a form list with a zero count but
    // leftover data would fail.
    EXPECT_TRUE(PageSpecificFormsAreEmptyBuffer());

    // Forms made with the same resolution stay.
    Reset();
    Put<DtJobForm>(7);
    Put<DtJobFormResolution>(PdResolution_1200dpi);
    Put<DtPageSpecificFormsResolution>(PdResolution_1200dpi);
    PutPageSpecificForm();
    Request<DtResolution>(PdResolution_1200dpi);
    EXPECT_EQ(Get<DtJobForm>(), 7);
    EXPECT_EQ(PdGetCount(m_record.Member<DtPageSpecificForms>()), 1u);
}

TEST_F(ImageQualityRuleTest, CustomScreeningSwitchesProcessingOffAndDropsOtherForms)
{
    // Each processing feature starts switched on, so that every value expected below has to come
    // from the request for custom screening.
    Put<DtThinning>(PdThinning_True);
    Put<DtSmoothing>(PdSmoothing_True);
    Put<DtEnhancement>(PdEnhancement_True);
    Put<DtAutoTrapping>(PdAutoTrapping_True);
    Put<DtBlurPrevention>(PdBlurPrevention_True);
    Put<DtCompositeOverprint>(PdCompositeOverprint_Quality);
    PutText<DtTargetSettings>("Proof");
    Put<DtJobForm>(7);
    // The job form carries the Fixed screen and the page-specific forms carry Custom. After the
    // switch to Custom only the job form mismatches, so it goes and the one page-specific form
    // remains.
    Put<DtJobFormScreeningMode>(PdScreeningMode_Fixed);
    Put<DtPageSpecificFormsScreeningMode>(PdScreeningMode_Custom);
    PutPageSpecificForm();
    Request<DtScreeningMode>(PdScreeningMode_Custom);
    EXPECT_EQ(Get<DtThinning>(), PdThinning_False);
    EXPECT_EQ(Get<DtSmoothing>(), PdSmoothing_False);
    EXPECT_EQ(Get<DtEnhancement>(), PdEnhancement_False);
    EXPECT_EQ(Get<DtAutoTrapping>(), PdAutoTrapping_False);
    EXPECT_EQ(Get<DtBlurPrevention>(), PdBlurPrevention_False);
    EXPECT_EQ(Get<DtCompositeOverprint>(), PdCompositeOverprint_Off);
    // This feature is text, so its off state is the string and not an enumeration value.
    EXPECT_EQ(Text<DtTargetSettings>(), "OFF");
    EXPECT_EQ(Get<DtJobForm>(), sc_noForm);
    EXPECT_EQ(PdGetCount(m_record.Member<DtPageSpecificForms>()), 1u);
    EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Custom);
}

TEST_F(ImageQualityRuleTest, ProcessingSwitchesNeedTheFixedScreen)
{
    // Each row starts from the Custom screen and grey scale. Switching any one of the five
    // features on moves the screen to Fixed.
    const std::vector<StepCase> cases = {
        {"thinning", [] {}, [this] { Request<DtThinning>(PdThinning_True); },
         [this] { EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Fixed); }},
        {"smoothing", [] {}, [this] { Request<DtSmoothing>(PdSmoothing_True); },
         [this] { EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Fixed); }},
        {"enhancement", [] {}, [this] { Request<DtEnhancement>(PdEnhancement_True); },
         [this] { EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Fixed); }},
        {"trapping", [] {}, [this] { Request<DtAutoTrapping>(PdAutoTrapping_True); },
         [this] { EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Fixed); }},
        {"blur prevention", [] {}, [this] { Request<DtBlurPrevention>(PdBlurPrevention_True); },
         [this] {
             EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Fixed);
             // Blur prevention has a second effect: it also takes the job out of grey scale.
             EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto);
         }},
        {"switch off", [] {}, [this] { Request<DtSmoothing>(PdSmoothing_False); },
         [this] {
             // Switching off triggers neither rule, so both starting values set by the reset
             // closure remain.
             EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Custom);
             EXPECT_EQ(Get<DtColorMode>(), PdColorMode_GrayScale);
         }},
    };
    // The shared starting state lives in the reset closure, which is why the rows' prepare steps
    // are empty.
    RunCases(cases, [this] {
        Reset();
        Put<DtScreeningMode>(PdScreeningMode_Custom);
        Put<DtColorMode>(PdColorMode_GrayScale);
    });
}

TEST_F(ImageQualityRuleTest, StochasticImageScreenExcludesDotTextScreens)
{
    struct Case {
        PdScreenTypeTextGraphics_e textGraphics;
        long long after;
    };
    // Both dot screens give way to SameAsImage. The last row already has that value and shows that
    // it is left as it is.
    const Case cases[] = {
        {PdScreenTypeTextGraphics_Dot1, PdScreenTypeTextGraphics_SameAsImage},
        {PdScreenTypeTextGraphics_Dot2, PdScreenTypeTextGraphics_SameAsImage},
        {PdScreenTypeTextGraphics_SameAsImage, PdScreenTypeTextGraphics_SameAsImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textGraphics);
        Reset();
        Put<DtScreenTypeTextGraphics>(c.textGraphics);
        // Starts from another value so that the tone curve's change is visible, even in the row
        // whose screen type does not change.
        PutText<DtToneCurveTextGraphics>("OFF");
        Request<DtScreenTypeImage>(PdScreenTypeImage_Error);
        EXPECT_EQ(Get<DtScreenTypeTextGraphics>(), c.after);
        EXPECT_EQ(Text<DtToneCurveTextGraphics>(), "_SAMEASIMAGE");
    }

    // The reverse request: now the text screen is the one asked for, so the image screen yields.
    // It becomes Dot1 in both cases, also when the text screen is Dot2.
    for (const PdScreenTypeTextGraphics_e dot : {PdScreenTypeTextGraphics_Dot1, PdScreenTypeTextGraphics_Dot2}) {
        SCOPED_TRACE(dot);
        Reset();
        Put<DtScreenTypeImage>(PdScreenTypeImage_Error);
        Request<DtScreenTypeTextGraphics>(dot);
        EXPECT_EQ(Get<DtScreenTypeImage>(), PdScreenTypeImage_Dot1);
        EXPECT_EQ(Get<DtScreenTypeTextGraphics>(), dot);
    }
}

TEST_F(ImageQualityRuleTest, CieColourForcesGreyScaleWithoutSeparationAndMappings)
{
    // Neither colour mode survives the request, so the result does not depend on whether the job
    // started from Auto or Color.
    for (const PdColorMode_e mode : {PdColorMode_Auto, PdColorMode_Color}) {
        SCOPED_TRACE(mode);
        Reset();
        Put<DtColorMode>(mode);
        Put<DtSeparation>(PdSeparation_True);
        Put<DtCyanMapping>(PdCyanMapping_True);
        Put<DtYellowMapping>(PdYellowMapping_True);
        // Starts away from Manual, so that the expected value proves the switch.
        Put<DtColorManagement>(PdColorManagement_UsePrinterDefault);
        Request<DtUseCieColor>(PdUseCieColor_True);
        EXPECT_EQ(Get<DtColorMode>(), PdColorMode_GrayScale);
        EXPECT_EQ(Get<DtSeparation>(), PdSeparation_False);
        EXPECT_EQ(Get<DtCyanMapping>(), PdCyanMapping_False);
        EXPECT_EQ(Get<DtYellowMapping>(), PdYellowMapping_False);
        EXPECT_EQ(Get<DtColorManagement>(), PdColorManagement_Manual);
    }
}

TEST_F(ImageQualityRuleTest, CieColourOffReleasesGreyScaleOnlyForApplicationsRipInPlugInModes)
{
    struct Case {
        PdConstraintsMode_e mode;
        PdPdfRip_e rip;
        long long colorMode;
    };
    // Grey scale is released only when both conditions hold. Normal with Appe fails on the mode
    // and Plix with Cpsi fails on the RIP, so both stay grey.
    const Case cases[] = {
        {PdConstraintsMode_Normal, PdPdfRip_Appe, PdColorMode_GrayScale},
        {PdConstraintsMode_Plix, PdPdfRip_Appe, PdColorMode_Auto},
        {PdConstraintsMode_Extended, PdPdfRip_Appe, PdColorMode_Auto},
        {PdConstraintsMode_Plix, PdPdfRip_Cpsi, PdColorMode_GrayScale},
    };
    // Rows share modes and RIP values, so the trace uses the row's position to tell them apart.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(RuleCase(index++));
        Reset();
        Put<DtColorMode>(PdColorMode_GrayScale);
        Put<DtPdfRip>(c.rip);
        Request<DtUseCieColor>(PdUseCieColor_False, c.mode);
        EXPECT_EQ(Get<DtColorMode>(), c.colorMode);
    }
}

TEST_F(ImageQualityRuleTest, PdfRipRulesApplyOnlyInPlugInModes)
{
    struct Case {
        PdConstraintsMode_e mode;
        PdPdfRip_e rip;
        const char* linkBefore;
        long long colorMode;
        long long addShowpage;
        long long pdfVt2;
        const char* linkAfter;
    };
    // In Normal mode nothing moves. In the plug-in modes Appe releases grey scale, clears the
    // showpage option and turns the link text "DEVICE" into "OFF"; Cpsi clears the VT2 path option
    // and turns "OFF" into "DEVICE". A named link such as "MyLink" is kept.
    const Case cases[] = {
        {PdConstraintsMode_Normal, PdPdfRip_Appe, "DEVICE", PdColorMode_GrayScale, PdAddShowpage_True,
         PdUsePdfVt2FilePath_True, "DEVICE"},
        {PdConstraintsMode_Normal, PdPdfRip_Cpsi, "OFF", PdColorMode_GrayScale, PdAddShowpage_True,
         PdUsePdfVt2FilePath_True, "OFF"},
        {PdConstraintsMode_Plix, PdPdfRip_Appe, "DEVICE", PdColorMode_Auto, PdAddShowpage_False,
         PdUsePdfVt2FilePath_True, "OFF"},
        {PdConstraintsMode_Extended, PdPdfRip_Cpsi, "OFF", PdColorMode_GrayScale, PdAddShowpage_True,
         PdUsePdfVt2FilePath_False, "DEVICE"},
        {PdConstraintsMode_Plix, PdPdfRip_Cpsi, "MyLink", PdColorMode_GrayScale, PdAddShowpage_True,
         PdUsePdfVt2FilePath_False, "MyLink"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(RuleCase(index++));
        Reset();
        // Every row starts from the same switched-on options, so a row's expected values show
        // directly which of them its mode and RIP changed.
        Put<DtColorMode>(PdColorMode_GrayScale);
        Put<DtAddShowpage>(PdAddShowpage_True);
        Put<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_True);
        Put<DtCompositeOverprint>(PdCompositeOverprint_Speed);
        Put<DtCMYKConversion>(PdCMYKConversion_DeviceLink);
        PutText<DtCMYKDeviceLinkProfileText>(c.linkBefore);
        Request<DtPdfRip>(c.rip, c.mode);
        EXPECT_EQ(Get<DtColorMode>(), c.colorMode);
        EXPECT_EQ(Get<DtAddShowpage>(), c.addShowpage);
        EXPECT_EQ(Get<DtUsePdfVt2FilePath>(), c.pdfVt2);
        EXPECT_EQ(Text<DtCMYKDeviceLinkProfileText>(), c.linkAfter);
    }
}
