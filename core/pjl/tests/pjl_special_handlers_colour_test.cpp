#include <gtest/gtest.h>

#include <string>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_colour_config.h"
#include "core/pjl/pjl_parser.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

namespace {

PdCoreData WithPrinterDefaults(bool on)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUseColorDefaultOptionalSettings>().SetVal(on ? PdUseColorDefaultOptionalSettings_True
                                                                 : PdUseColorDefaultOptionalSettings_False);
    return record;
}

}  // namespace

TEST(PjlColourHandlers, PrinterDefaultsReplaceEveryColourOption)
{
    PdCoreData record = WithPrinterDefaults(true);
    record.Member<DtToneCurveImage>().SetVal("MyCurve");
    record.Member<DtPureBlack>().SetVal(PdPureBlack_Off);
    record.Member<DtCompositeOverprint>().SetVal(PdCompositeOverprint_Speed);
    const struct {
        std::string written;
        std::string line;
    } cases[] = {
        {WriteArray<DtToneCurveImage>(record), Quoted("TONECURVE2", "_DEFAULT")},
        {WriteArray<DtToneCurveTextGraphics>(record), Quoted("TONECURVE1", "_DEFAULT")},
        {WriteSingle<DtPureBlack>(record), Line("PUREBLACKMODE", "3")},
        {WriteSingle<DtCompositeOverprint>(record), Line("COMPOSITEOVERPRINT", "3")},
        {WriteSingle<DtGrayReplacementRgb>(record), Line("NEUGRAYRGB", "DEFAULT")},
        {WriteSingle<DtGrayReplacementCmyk>(record), Line("NEUGRAYCMYK", "DEFAULT")},
        {WriteSingle<DtBlackOverprint>(record), Line("BLACKOVERPRINTMODE", "DEFAULT")},
        {WriteSingle<DtSpotColor>(record), Line("SPOTCOLORMODE2", "DEFAULT")},
        {WriteSingle<DtUseEmbeddedProfileRgb>(record), Line("USERGBEMBEDDEDPROFILE", "DEFAULT")},
        {WriteSingle<DtUseEmbeddedProfileCmyk>(record), Line("USECMYKEMBEDDEDPROFILE", "DEFAULT")},
        {WriteSingle<DtRGBSimulation>(record), Line("RGBSIMULATION", "DEFAULT")},
        {WriteSingle<DtPdfxOutputIntent>(record, PdJobTicketLanguage_Other), Line("USEPDFXOUTPUTINTENT", "DEFAULT")},
        {WriteSingle<DtPdfxOutputIntent>(record, PdJobTicketLanguage_PostScript), ""},  // other jobs only
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.line);
}

TEST(PjlColourHandlers, OwnValuesWithoutPrinterDefaults)
{
    PdCoreData record = WithPrinterDefaults(false);
    record.Member<DtToneCurveImage>().SetVal("MyCurve");
    record.Member<DtPureBlack>().SetVal(PdPureBlack_Text);
    EXPECT_EQ(WriteArray<DtToneCurveImage>(record), Quoted("TONECURVE2", "MyCurve"));
    EXPECT_EQ(WriteSingle<DtPureBlack>(record), Line("PUREBLACKMODE", "1"));
    EXPECT_EQ(WriteSingle<DtPureBlack>(record, PdJobTicketLanguage_None), "");
}

TEST(PjlColourHandlers, ProfileNoSetOrEmptyWritesNothingAndReadsBackUnquoted)
{
    const struct {
        const char* stored;
        std::string line;
    } cases[] = {
        {"OFF", ""},  // the NoSet code
        {"", ""},
        {"Vivid", Quoted("RGBDLPROFILE2", "Vivid")},
        {"BYPAPER", Quoted("RGBDLPROFILE2", "BYPAPER")},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtRGBDeviceLinkProfileImage>().SetVal(c.stored);
        // The language is not tested.
        EXPECT_EQ(WriteArray<DtRGBDeviceLinkProfileImage>(record, PdJobTicketLanguage_None), c.line) << c.stored;
    }
    PdCoreData target = PdGetCoreDefaults();
    const PjlParser parser("@PJL SET RGBDLPROFILE2=\"Vivid Plus\"\r\n", true, PjlParser::JobType_Unknown);
    HandlePjlCodeArray<DtRGBDeviceLinkProfileImage>(DtRGBDeviceLinkProfileImage::GetFeatureData(), &parser, &target,
                                                    nullptr, nullptr, PdJobTicketLanguage_Other,
                                                    PdSetupCodeMode_Filter);
    EXPECT_STREQ(target.Member<DtRGBDeviceLinkProfileImage>().Val(), "Vivid Plus");
}

TEST(PjlColourHandlers, DestinationProfileModes)
{
    const struct {
        const char* stored;
        std::string lines;
    } cases[] = {
        {"BYPAPER", Line("DSTPROFILEMODE", "1") + Quoted("USDSTPROFILE", "BYPAPER")},
        {"\xFE", Line("DSTPROFILEMODE", "0")},
        {"\xFF", ""},
        {"Coated", Line("DSTPROFILEMODE", "1") + Quoted("USDSTPROFILE", "Coated")},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtDestinationProfile>().SetVal(c.stored);
        EXPECT_EQ(WriteArray<DtDestinationProfile>(record), c.lines) << c.stored;
    }
}

TEST(PjlColourHandlers, TwoColourMappingOnlyBlackWritesWhenNothingIsMapped)
{
    PdCoreData record = PdGetCoreDefaults();
    const auto all = [](const PdCoreData& r) {
        return WriteSingle<DtCyanMapping>(r) + WriteSingle<DtMagentaMapping>(r) + WriteSingle<DtYellowMapping>(r) +
               WriteSingle<DtBlackMapping>(r);
    };
    EXPECT_EQ(all(record), Line("TWOCLRMAPPING", "OFF"));

    record.Member<DtMagentaMapping>().SetVal(PdMagentaMapping_True);
    record.Member<DtMagentaMappingColor>().SetVal("Spot 1");
    EXPECT_EQ(all(record), Line("TWOCLRMAPPINGCOLOR1", "OFF") + Line("TWOCLRMAPPINGCOLOR2", "MAGENTA") +
                               Quoted("TWOCLRMAPPINGSPOT2", "Spot 1") + Line("TWOCLRMAPPINGCOLOR3", "OFF") +
                               Line("TWOCLRMAPPING", "ON") + Line("TWOCLRMAPPINGCOLOR4", "OFF"));
}

TEST(PjlColourHandlers, AlternativeColourTableByManagementAndDefaults)
{
    const struct {
        const char* table;
        int management;
        bool printerDefaults;
        std::string lines;
    } cases[] = {
        {"DEVICE", PdColorManagement_UsePrinterDefault, true, Line("REPLACECOLORMODE2", "DEFAULT")},
        {"DEVICE", PdColorManagement_Manual, true,
         Line("REPLACECOLORMODE2", "ON") + Quoted("REPLACECOLORTABLE", "DEVICE")},
        {"Mine", PdColorManagement_UsePrinterDefault, true,
         Line("REPLACECOLORMODE2", "DEFAULT") + Quoted("REPLACECOLORTABLE", "Mine")},
        {"OFF", PdColorManagement_Manual, false, Line("REPLACECOLORMODE2", "OFF")},
        {"Mine", PdColorManagement_UsePrinterDefault, false,
         Line("REPLACECOLORMODE2", "ON") + Quoted("REPLACECOLORTABLE", "Mine")},
    };
    for (const auto& c : cases) {
        PdCoreData record = WithPrinterDefaults(c.printerDefaults);
        record.Member<DtAlternativeColorTable>().SetVal(c.table);
        record.Member<DtColorManagement>().SetVal(static_cast<unsigned char>(c.management));
        EXPECT_EQ(WriteArray<DtAlternativeColorTable>(record, PdJobTicketLanguage_None), c.lines)
            << c.table << " " << c.management << " " << c.printerDefaults;
    }
}

TEST(PjlColourHandlers, SpotColourTable)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtSpotColorTable>().SetVal("\xFF");
    EXPECT_EQ(WriteArray<DtSpotColorTable>(record), Line("PRIORITYSPOTCOLORMODE", "OFF"));
    record.Member<DtSpotColorTable>().SetVal("Brand");
    EXPECT_EQ(WriteArray<DtSpotColorTable>(record),
              Line("PRIORITYSPOTCOLORMODE", "ON") + Quoted("PRIORITYSPOTCOLORTABLENAME", "Brand"));
}

TEST(PjlColourHandlers, ScreensExternalForCustomScreening)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtScreenTypeImage>().SetVal(PdScreenTypeImage_Error);
    record.Member<DtScreeningMode>().SetVal(PdScreeningMode_Fixed);
    EXPECT_EQ(WriteSingle<DtScreenTypeImage>(record, PdJobTicketLanguage_None), Line("SCREEN2", "STOCHASTIC"));
    record.Member<DtScreeningMode>().SetVal(PdScreeningMode_Custom);
    EXPECT_EQ(WriteSingle<DtScreenTypeImage>(record) + WriteSingle<DtScreenTypeTextGraphics>(record),
              Line("SCREEN2", "EXTERNAL") + Line("SCREEN1", "EXTERNAL"));
}

TEST(PjlColourHandlers, ColourManagementAlwaysQuotedAndColourPatch)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtColorManagement>().SetVal(PdColorManagement_Manual);
    EXPECT_EQ(WriteSingle<DtColorManagement>(record, PdJobTicketLanguage_None), Quoted("COLORMANAGEMENT", "MANUAL"));

    record.Member<DtColorPatch>().SetVal(PdColorPatch_ControllerDefault);
    EXPECT_EQ(WriteSingle<DtColorPatch>(record),
              Line("CBCOLORPATCHPRINT", "ON") + Line("CBCOLORPATCHPOSITION", "DEFAULT"));
    record.Member<DtColorPatch>().SetVal(PdColorPatch_Off);
    EXPECT_EQ(WriteSingle<DtColorPatch>(record), Line("CBCOLORPATCHPRINT", "OFF"));
}
