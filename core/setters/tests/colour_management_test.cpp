#include "tests/support/rule_setters_test_support.h"

#include <cstring>
#include <string>

namespace {

class ColourManagementRuleTest : public RuleSetterTest {
protected:
    ColourManagementRuleTest() { Reset(); }

    // RGB conversion by device links: all three links "DEVICE", no source profile, intents None.
    void PutRgbDeviceLink()
    {
        Put<DtRGBConversion>(PdRGBConversion_DeviceLink);
        Put<DtRGBDeviceLinkProfileImage>("DEVICE");
        Put<DtRGBDeviceLinkProfileGraphics>("DEVICE");
        Put<DtRGBDeviceLinkProfileText>("DEVICE");
        Put<DtRGBSourceProfile>("");
        Put<DtRGBRenderingIntentImage>(PdRGBRenderingIntentImage_None);
        Put<DtRGBRenderingIntentGraphics>(PdRGBRenderingIntentGraphics_None);
        Put<DtRGBRenderingIntentText>(PdRGBRenderingIntentText_None);
    }

    // RGB conversion switched off the way its rules leave it.
    void PutRgbOff()
    {
        PutRgbDeviceLink();
        Put<DtRGBConversion>(PdRGBConversion_Off);
        Put<DtRGBDeviceLinkProfileImage>("OFF");
        Put<DtRGBDeviceLinkProfileGraphics>("OFF");
        Put<DtRGBDeviceLinkProfileText>("OFF");
    }
};

}  // namespace

// --- RGB conversion, device links, source profile, intents ----------------------------------------

TEST_F(ColourManagementRuleTest, ARgbImageDeviceLinkUnderSourceSwitchesToDeviceLinks)
{
    const char* const links[] = {"BYPAPER", "DEVICE", "Press Link 7"};
    for (const char* link : links) {
        Reset();
        ASSERT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Source);
        ASSERT_EQ(Text<DtRGBDeviceLinkProfileGraphics>(), "OFF");
        Put<DtRGBSimulation>(1);
        Request<DtRGBDeviceLinkProfileImage>(link);
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileImage>(), link);
        EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_DeviceLink) << link;
        EXPECT_EQ(Text<DtRGBSourceProfile>(), "") << link;
        EXPECT_EQ(Get<DtRGBRenderingIntentImage>(), PdRGBRenderingIntentImage_None) << link;
        EXPECT_EQ(Get<DtRGBRenderingIntentGraphics>(), PdRGBRenderingIntentGraphics_None) << link;
        EXPECT_EQ(Get<DtRGBRenderingIntentText>(), PdRGBRenderingIntentText_None) << link;
        EXPECT_EQ(Get<DtRGBSimulation>(), 0) << link;
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileGraphics>(), "DEVICE") << link;
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileText>(), "DEVICE") << link;
    }
}

TEST_F(ColourManagementRuleTest, UnsettingOneRgbDeviceLinkSwitchesTheConversionOff)
{
    // Which link is unset: 0 image, 1 graphics, 2 text.
    for (int unset = 0; unset < 3; ++unset) {
        Reset();
        PutRgbDeviceLink();
        if (unset == 0)
            Request<DtRGBDeviceLinkProfileImage>("OFF");
        else if (unset == 1)
            Request<DtRGBDeviceLinkProfileGraphics>("OFF");
        else
            Request<DtRGBDeviceLinkProfileText>("OFF");
        EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Off) << RuleCase(unset);
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileImage>(), "OFF") << RuleCase(unset);
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileGraphics>(), "OFF") << RuleCase(unset);
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileText>(), "OFF") << RuleCase(unset);
        EXPECT_EQ(Text<DtRGBSourceProfile>(), "") << RuleCase(unset);
    }
}

TEST_F(ColourManagementRuleTest, AnIntentChosenOutsideSourceConversionSwitchesToSource)
{
    const struct {
        bool fromDeviceLink;
        int intent;  // 0 image, 1 graphics, 2 text
        int value;
    } cases[] = {
        {false, 0, PdRGBRenderingIntentImage_Perceptual}, {false, 1, PdRGBRenderingIntentImage_Saturation},
        {false, 2, PdRGBRenderingIntentImage_Perceptual}, {true, 0, PdRGBRenderingIntentImage_Saturation},
        {true, 1, PdRGBRenderingIntentImage_Perceptual},  {true, 2, PdRGBRenderingIntentImage_Saturation},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        if (testCase.fromDeviceLink)
            PutRgbDeviceLink();
        else
            PutRgbOff();
        if (testCase.intent == 0)
            Request<DtRGBRenderingIntentImage>(testCase.value);
        else if (testCase.intent == 1)
            Request<DtRGBRenderingIntentGraphics>(testCase.value);
        else
            Request<DtRGBRenderingIntentText>(testCase.value);
        EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Source) << RuleCase(index);
        const long long intents[] = {Get<DtRGBRenderingIntentImage>(), Get<DtRGBRenderingIntentGraphics>(),
                                     Get<DtRGBRenderingIntentText>()};
        for (int intent = 0; intent < 3; ++intent) {
            const long long expected =
                intent == testCase.intent ? testCase.value : PdRGBRenderingIntentImage_Saturation;
            EXPECT_EQ(intents[intent], expected) << RuleCase(index) << " intent " << intent;
        }
        EXPECT_EQ(Text<DtRGBSourceProfile>(), "DEVICE") << RuleCase(index);
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileImage>(), "OFF") << RuleCase(index);
        EXPECT_EQ(Text<DtRGBDeviceLinkProfileText>(), "OFF") << RuleCase(index);
        ++index;
    }
}

TEST_F(ColourManagementRuleTest, IntentNoneUnderSourceSwitchesTheConversionOff)
{
    Request<DtRGBRenderingIntentGraphics>(PdRGBRenderingIntentGraphics_None);
    EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Off);
    EXPECT_EQ(Get<DtRGBRenderingIntentImage>(), PdRGBRenderingIntentImage_None);
    EXPECT_EQ(Get<DtRGBRenderingIntentText>(), PdRGBRenderingIntentText_None);
    EXPECT_EQ(Text<DtRGBSourceProfile>(), "");
}

TEST_F(ColourManagementRuleTest, TheEmptySourceProfileIsUnset)
{
    // The empty text is the NoSet code: under Source it switches the conversion off.
    Request<DtRGBSourceProfile>("");
    EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Off);

    // A profile name is kept as it is and brings the source conversion back.
    Reset();
    PutRgbOff();
    Request<DtRGBSourceProfile>("Camera RGB v4");
    EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Source);
    EXPECT_EQ(Text<DtRGBSourceProfile>(), "Camera RGB v4");
}

TEST_F(ColourManagementRuleTest, RgbConversionOwnsItsRulesWithoutAClosingCheck)
{
    const RunningSetterChecks checks = RunningSetterChecks::For<DtRGBConversion>(m_record);
    Request<DtRGBConversion>(PdRGBConversion_DeviceLink);
    EXPECT_TRUE(checks.Names().empty());
    EXPECT_EQ(Text<DtRGBDeviceLinkProfileImage>(), "DEVICE");
    EXPECT_EQ(Text<DtRGBDeviceLinkProfileGraphics>(), "DEVICE");
    EXPECT_EQ(Text<DtRGBDeviceLinkProfileText>(), "DEVICE");
}

// --- CMYK conversion -----------------------------------------------------------------------------

TEST_F(ColourManagementRuleTest, CmykTextDeviceLinkFollowsTheConversionBehindTheGate)
{
    const struct {
        PdConstraintsMode_e mode;
        int pdfRip;
        int composite;
        const char* textLink;
    } cases[] = {
        {PdConstraintsMode_Normal, PdPdfRip_Appe, PdCompositeOverprint_Speed, "DEVICE"},
        {PdConstraintsMode_Plix, PdPdfRip_Appe, PdCompositeOverprint_Off, "DEVICE"},
        {PdConstraintsMode_Plix, PdPdfRip_Appe, PdCompositeOverprint_Speed, "OFF"},
        {PdConstraintsMode_Extended, PdPdfRip_Appe, PdCompositeOverprint_Quality, "OFF"},
        {PdConstraintsMode_Plix, PdPdfRip_Cpsi, PdCompositeOverprint_Quality, "DEVICE"},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPdfRip>(testCase.pdfRip);
        Put<DtCompositeOverprint>(testCase.composite);
        Request<DtCMYKConversion>(PdCMYKConversion_DeviceLink, testCase.mode);
        EXPECT_EQ(Text<DtCMYKDeviceLinkProfileImage>(), "DEVICE") << RuleCase(index);
        EXPECT_EQ(Text<DtCMYKDeviceLinkProfileGraphics>(), "DEVICE") << RuleCase(index);
        EXPECT_EQ(Text<DtCMYKDeviceLinkProfileText>(), testCase.textLink) << RuleCase(index);
        EXPECT_EQ(Text<DtCMYKSimulationProfile>(), "None") << RuleCase(index);
        EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_DeviceLink) << RuleCase(index);
        ++index;
    }
}

TEST_F(ColourManagementRuleTest, UnsettingTheCmykTextLinkSwitchesOffOnlyInModeZero)
{
    const struct {
        PdConstraintsMode_e mode;
        int conversion;
    } cases[] = {
        {PdConstraintsMode_Normal, PdCMYKConversion_Off},
        {PdConstraintsMode_Plix, PdCMYKConversion_DeviceLink},
        {PdConstraintsMode_Extended, PdCMYKConversion_DeviceLink},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtCMYKConversion>(PdCMYKConversion_DeviceLink);
        Put<DtCMYKDeviceLinkProfileImage>("DEVICE");
        Put<DtCMYKDeviceLinkProfileGraphics>("DEVICE");
        Put<DtCMYKDeviceLinkProfileText>("DEVICE");
        Put<DtCMYKSimulationProfile>("None");
        Request<DtCMYKDeviceLinkProfileText>("OFF", testCase.mode);
        EXPECT_EQ(Get<DtCMYKConversion>(), testCase.conversion) << RuleCase(index);
        ++index;
    }

    // The image and graphics links switch the conversion in every mode and leave each other alone.
    Reset();
    Put<DtCMYKConversion>(PdCMYKConversion_DeviceLink);
    Put<DtCMYKDeviceLinkProfileImage>("DEVICE");
    Put<DtCMYKDeviceLinkProfileGraphics>("DEVICE");
    Request<DtCMYKDeviceLinkProfileImage>("OFF", PdConstraintsMode_Plix);
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Off);
    EXPECT_EQ(Text<DtCMYKDeviceLinkProfileGraphics>(), "OFF");  // unset by the conversion, not by the link
}

TEST_F(ColourManagementRuleTest, ACmykTextLinkInThePlugInModesTurnsCompositeOverprintOff)
{
    Put<DtPdfRip>(PdPdfRip_Appe);
    Put<DtCompositeOverprint>(PdCompositeOverprint_Speed);
    Request<DtCMYKDeviceLinkProfileText>("BYPAPER", PdConstraintsMode_Plix);
    EXPECT_EQ(Get<DtCompositeOverprint>(), PdCompositeOverprint_Off);
    // The gate was shut when the link was checked against the conversion.
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Simulation);

    Reset();
    Put<DtCompositeOverprint>(PdCompositeOverprint_Speed);
    Request<DtCMYKDeviceLinkProfileText>("BYPAPER");
    EXPECT_EQ(Get<DtCompositeOverprint>(), PdCompositeOverprint_Speed);
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_DeviceLink);
}

TEST_F(ColourManagementRuleTest, SimulationProfileAndPaperSimulationGoTogether)
{
    // Paper simulation fills the unset profile, whose rules switch the conversion to Simulation.
    Put<DtCMYKConversion>(PdCMYKConversion_Off);
    Put<DtCMYKSimulationProfile>("None");
    Request<DtPaperSimulation>(PdPaperSimulation_True);
    EXPECT_EQ(Text<DtCMYKSimulationProfile>(), "DEVICE");
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Simulation);

    // Unsetting the profile ends the simulation and paper simulation.
    Request<DtCMYKSimulationProfile>("None");
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Off);
    EXPECT_EQ(Get<DtPaperSimulation>(), PdPaperSimulation_False);
}

// --- Destination profile, RGB simulation ---------------------------------------------------------

TEST_F(ColourManagementRuleTest, ADestinationProfileNeedsSourceOrSimulation)
{
    const struct {
        int rgb;
        int cmyk;
        int cmykAfter;
    } cases[] = {
        {PdRGBConversion_Off, PdCMYKConversion_Off, PdCMYKConversion_Simulation},
        {PdRGBConversion_Off, PdCMYKConversion_DeviceLink, PdCMYKConversion_Simulation},
        {PdRGBConversion_Source, PdCMYKConversion_Off, PdCMYKConversion_Off},
    };
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtRGBConversion>(testCase.rgb);
        Put<DtCMYKConversion>(testCase.cmyk);
        Put<DtColorMode>(PdColorMode_GrayScale);
        Put<DtDestinationProfile>("\xFF");
        Request<DtDestinationProfile>("BYPAPER");
        EXPECT_EQ(Get<DtCMYKConversion>(), testCase.cmykAfter) << RuleCase(index);
        EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto) << RuleCase(index);
        EXPECT_EQ(Text<DtDestinationProfile>(), "BYPAPER") << RuleCase(index);
        ++index;
    }

    // Both conversions leaving Source and Simulation unset the destination profile, here the
    // default "\xFE" (PrinterDefault) becoming the byte 0xFF.
    Reset();
    Put<DtCMYKConversion>(PdCMYKConversion_Off);
    Request<DtRGBConversion>(PdRGBConversion_Off);
    EXPECT_EQ(Text<DtDestinationProfile>(), "\xFF");
    Reset();
    Put<DtRGBConversion>(PdRGBConversion_Off);
    Put<DtDestinationProfile>("Press Profile 2");
    Request<DtCMYKConversion>(PdCMYKConversion_DeviceLink);
    EXPECT_EQ(Text<DtDestinationProfile>(), "\xFF");
    // One of them still in use keeps it.
    Reset();
    Request<DtCMYKConversion>(PdCMYKConversion_Off);
    EXPECT_EQ(Text<DtDestinationProfile>(), "\xFE");
}

TEST_F(ColourManagementRuleTest, RgbSimulationNeedsSourceAndSimulation)
{
    PutRgbOff();
    Put<DtCMYKConversion>(PdCMYKConversion_DeviceLink);
    Put<DtColorMode>(PdColorMode_GrayScale);
    Put<DtCyanMapping>(1);
    Request<DtRGBSimulation>(1);
    EXPECT_EQ(Get<DtRGBConversion>(), PdRGBConversion_Source);
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Simulation);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto);
    EXPECT_EQ(Get<DtCyanMapping>(), 0);
    EXPECT_EQ(Get<DtRGBSimulation>(), 1);
}

// --- Colour-management switch, embedded profiles, PDF/X ------------------------------------------

TEST_F(ColourManagementRuleTest, PrinterDefaultColourManagementReleasesColourAndCie)
{
    Put<DtColorManagement>(PdColorManagement_Manual);
    Put<DtColorMode>(PdColorMode_GrayScale);
    Put<DtMagentaMapping>(1);
    Put<DtUseCieColor>(1);
    Request<DtColorManagement>(PdColorManagement_UsePrinterDefault);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto);
    EXPECT_EQ(Get<DtMagentaMapping>(), 0);
    EXPECT_EQ(Get<DtUseCieColor>(), 0);

    // Manual triggers nothing.
    Reset();
    Put<DtColorMode>(PdColorMode_GrayScale);
    Put<DtUseCieColor>(1);
    Request<DtColorManagement>(PdColorManagement_Manual);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_GrayScale);
    EXPECT_EQ(Get<DtUseCieColor>(), 1);
}

TEST_F(ColourManagementRuleTest, PdfxOutputIntentAndEmbeddedProfilesGoTogether)
{
    Put<DtUseEmbeddedProfileRgb>(0);
    Put<DtUseEmbeddedProfileCmyk>(0);
    Put<DtColorMode>(PdColorMode_GrayScale);
    Request<DtPdfxOutputIntent>(PdPdfxOutputIntent_True);
    EXPECT_EQ(Get<DtUseEmbeddedProfileRgb>(), 1);
    EXPECT_EQ(Get<DtUseEmbeddedProfileCmyk>(), 1);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Auto);

    const struct {
        bool rgb;
    } cases[] = {{true}, {false}};
    int index = 0;
    for (const auto& testCase : cases) {
        Reset();
        Put<DtUseEmbeddedProfileRgb>(1);
        Put<DtUseEmbeddedProfileCmyk>(1);
        Put<DtPdfxOutputIntent>(PdPdfxOutputIntent_True);
        if (testCase.rgb)
            Request<DtUseEmbeddedProfileRgb>(0);
        else
            Request<DtUseEmbeddedProfileCmyk>(0);
        EXPECT_EQ(Get<DtPdfxOutputIntent>(), PdPdfxOutputIntent_False) << RuleCase(index);
        EXPECT_EQ(Get<DtUseEmbeddedProfileRgb>() + Get<DtUseEmbeddedProfileCmyk>(), 1) << RuleCase(index);
        ++index;
    }
}

TEST_F(ColourManagementRuleTest, ProfileNamesAreNeverCheckedAgainstDeviceLists)
{
    // Device data without any colour profile: names stay as they are.
    Put<DtCMYKConversion>(PdCMYKConversion_Off);
    Request<DtCMYKSimulationProfile>("Coated Press 39", PdConstraintsMode_Plix);
    EXPECT_EQ(Text<DtCMYKSimulationProfile>(), "Coated Press 39");
    EXPECT_EQ(Get<DtCMYKConversion>(), PdCMYKConversion_Simulation);
    Request<DtDestinationProfile>("Press Profile 2", PdConstraintsMode_Plix);
    EXPECT_EQ(Text<DtDestinationProfile>(), "Press Profile 2");
}
