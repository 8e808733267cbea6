#include "core/pjl/pjl_ticket_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_generic_handlers.h"
#include "core/pjl/pjl_ticket.h"

namespace {

std::string Line(const std::string& key, const std::string& value)
{
    return "@PJL SET " + key + "=" + value + "\r\n";
}

PdCoreData Read(const std::string& pjl, PdSetupCodeMode_e mode = PdSetupCodeMode_Filter)
{
    PdCoreData record = PdGetCoreDefaults();
    PdSetCoreDataFromPjl(pjl, record, mode);
    return record;
}

template <class Dt>
std::string TextOf(const PdCoreData& record)
{
    return PdBoundedText(record.Member<Dt>().Val(), Dt::sc_count);
}

// A record whose generic features differ from the defaults in each kind of storage.
PdCoreData ChangedRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtColorMode>().Set(PdColorMode_GrayScale);
    record.Member<DtSquareFoldStrength>().Set(PdSquareFoldStrength_Strong2);
    record.Member<DtZektColorPatchPosition>().SetVal(-25000);
    return record;
}

}  // namespace

TEST(PjlTicketReader, SetsGenericFeaturesWhateverTheLineOrder)
{
    const std::string lines[] = {Line("OVCOLORSELECT", "GRAYSCALE"), Line("SQUAREFOLDSTRENGTH", "STRONG2"),
                                 Line("ZEKTCOLORPATCHPOSITION", "-25")};
    const PdCoreData expected = ChangedRecord();
    for (const std::string& text : {lines[0] + lines[1] + lines[2], lines[2] + lines[1] + lines[0]}) {
        const PdCoreData record = Read("\x1b%-12345X@PJL\r\n" + text);
        EXPECT_EQ(std::memcmp(record.GetImage(), expected.GetImage(), sizeof(PdCoreData)), 0) << text;
    }
}

TEST(PjlTicketReader, LinesThatChangeNothing)
{
    const PdCoreData defaults = PdGetCoreDefaults();
    const std::string cases[] = {
        "",
        Line("NOSUCHKEYWORD", "GRAYSCALE"),
        Line("OVCOLORSELECT", "NOSUCHCODE"),
        Line("OVCOLORSELECT", "grayscale"),           // codes are compared exactly
        "@pjl set OVCOLORSELECT=GRAYSCALE\r\n",       // lower-case commands are not SET lines
        "@PJL set OVCOLORSELECT=GRAYSCALE\r\n",
        Line("ZEKTCOLORPATCHPOSITION", "abc"),
        Line("ZEKTCOLORPATCHPOSITION", ""),
        "@PJL ENTER LANGUAGE=PDF\r\n" + Line("OVCOLORSELECT", "GRAYSCALE"),
        // Special handlers that only write keep the record's value.
        Line("SCALE", "50") + Line("ORIENTATION", "LANDSCAPE") + Line("PAGELOOP", "7"),
    };
    for (const std::string& text : cases) {
        const PdCoreData record = Read(text);
        EXPECT_EQ(std::memcmp(record.GetImage(), defaults.GetImage(), sizeof(PdCoreData)), 0) << text;
    }
}

TEST(PjlTicketReader, FirstLineOfAKeywordWins)
{
    const PdCoreData record = Read(Line("OVCOLORSELECT", "GRAYSCALE") + Line("OVCOLORSELECT", "FULLCOLOR") +
                                   Line("ZEKTCOLORPATCHPOSITION", "7") + Line("ZEKTCOLORPATCHPOSITION", "9"));
    EXPECT_EQ(record.Member<DtColorMode>(), PdColorMode_GrayScale);
    EXPECT_EQ(record.Member<DtZektColorPatchPosition>().Val(), 7000);
}

TEST(PjlTicketReader, NumbersComeBackScaledFromTheWrittenValue)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtZektColorPatchPosition>().SetVal(25499);  // written as 25
    const std::string ticket =
        PdGetPjlCode(record, nullptr, nullptr, nullptr, PdJobTicketLanguage_Other, PdSetupCodeMode_Filter);
    ASSERT_NE(ticket.find(Line("ZEKTCOLORPATCHPOSITION", "25")), std::string::npos);
    PdSetCoreDataFromPjl(ticket, record, PdSetupCodeMode_Filter);
    EXPECT_EQ(record.Member<DtZektColorPatchPosition>().Val(), 25000);
}

TEST(PjlTicketReader, OwnTicketReadBackChangesNoFeature)
{
    for (const PdSetupCodeMode_e mode : {PdSetupCodeMode_Filter, PdSetupCodeMode_JobFile}) {
        const PdCoreData written = ChangedRecord();
        const std::string ticket = PdGetPjlCode(written, "job", "user", "id", PdJobTicketLanguage_Other, mode);
        PdCoreData read = written;
        PdSetCoreDataFromPjl(ticket, read, mode);
        EXPECT_EQ(std::memcmp(read.GetImage(), written.GetImage(), sizeof(PdCoreData)), 0);

        PdCoreData fromDefaults = PdGetCoreDefaults();
        PdSetCoreDataFromPjl(ticket, fromDefaults, mode);
        EXPECT_EQ(fromDefaults.Member<DtColorMode>(), PdColorMode_GrayScale);
        EXPECT_EQ(fromDefaults.Member<DtSquareFoldStrength>(), PdSquareFoldStrength_Strong2);
        EXPECT_EQ(fromDefaults.Member<DtZektColorPatchPosition>().Val(), -25000);
    }
}

TEST(PjlTicketReader, SpecialHandlersThatRead)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtTrimUnitProfileId>().SetVal(5);
    record.Member<DtTrimUnitCoverProfileId>().SetVal(6);
    PdSetCoreDataFromPjl(Line("COLORVALIDATION", "\"target A\"") + Line("USSRCPROFILE", "\"sRGB x\"") +
                             Line("CMYKDLPROFILE1", "\"link\"") + Line("COVERTRIMMINGPROFILEID", "12"),
                         record, PdSetupCodeMode_Filter);
    EXPECT_EQ(TextOf<DtTargetSettings>(record), "target A");
    EXPECT_EQ(TextOf<DtRGBSourceProfile>(record), "sRGB x");
    EXPECT_EQ(TextOf<DtCMYKDeviceLinkProfileText>(record), "link");
    EXPECT_EQ(record.Member<DtTrimUnitProfileId>().Val(), 0);  // no TRIMMINGPROFILEID line
    EXPECT_EQ(record.Member<DtTrimUnitCoverProfileId>().Val(), 12);
}

TEST(PjlTicketReader, EmptyTextKeepsTrimmingProfiles)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtTrimUnitProfileId>().SetVal(5);
    PdSetCoreDataFromPjl("", record, PdSetupCodeMode_Filter);
    EXPECT_EQ(record.Member<DtTrimUnitProfileId>().Val(), 5);
}
