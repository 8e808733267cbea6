#include "core/postscript/setup_code.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/postscript/page_size_code.h"
#include "core/postscript/tray_configuration_code.h"
#include "core/postscript/version_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string sc_prologue = "\r\nuserdict /TLOVFeatures known not { userdict /TLOVFeatures 100 dict put } if\r\n";

const std::string sc_snippet =
    "<2F43505349202F50726F63536574207265736F75726365737461747573207B706F7020706F70202F736574706167656465766963652\r\n"
    "07B647570202F4E756D436F70696573206B6E6F776E207B647570202F4E756D436F7069657320756E6465667D2069660D0A736574706\r\n"
    "167656465766963657D2062696E64203131383336313538363920696E7465726E616C6469637420626567696E207B73797374656D646\r\n"
    "963742033203120726F6C6C206D616B656F70657261746F72207075747D2073757065726578656320656E647D2069660D0A> exec\r\n";

PdCoreData PrintRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtOutputMethod>().SetVal(PdOutputMethod_Print);
    record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    return record;
}

// The dictionary keys in the order the code writes them, the snippet counted as "<hex>".
std::vector<std::string> Keys(const std::string& code)
{
    std::vector<std::string> keys;
    std::istringstream lines(code);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("TLOVFeatures /", 0) == 0)
            keys.push_back(line.substr(14, line.find(' ', 14) - 14));
        else if (line.rfind("<2F435053", 0) == 0)
            keys.push_back("<hex>");
    }
    return keys;
}

std::string Entry(const std::string& key, const std::string& value)
{
    return "TLOVFeatures /" + key + " " + value + " put\r\n";
}

}  // namespace

TEST(SetupCode, PlugInModeWritesOnlyItsFourEntries)
{
    const PdCoreData record = PrintRecord();
    EXPECT_EQ(PdGetBeginSetupCode(record, PdSetupCodeMode_JobFile),
              sc_prologue + Entry("Zoom", "100") + Entry("TLOVPostcardFullbleed", "false") +
                  Entry("HoldWithoutRIP", "false") +
                  Entry("TrayConfiguration", PdGetTrayConfigurationValue(record)));
}

TEST(SetupCode, HoldWithoutRipAddsTheCopyCountSnippetBeforeTheTrays)
{
    PdCoreData record = PrintRecord();
    record.Member<DtOutputMethod>().SetVal(PdOutputMethod_HoldNoRip);
    for (const PdSetupCodeMode_e mode : {PdSetupCodeMode_Filter, PdSetupCodeMode_JobFile}) {
        const std::string code = PdGetBeginSetupCode(record, mode);
        EXPECT_NE(code.find(Entry("HoldWithoutRIP", "true") + sc_snippet + "TLOVFeatures /TrayConfiguration "),
                  std::string::npos)
            << mode;
    }
}

TEST(SetupCode, SnippetLinesAreExact)
{
    const std::size_t lengths[] = {108, 108, 108, 105};
    std::string joined;
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::strlen(sc_holdWithoutRipCopyCountCode[i]), lengths[i]);
        joined += sc_holdWithoutRipCopyCountCode[i];
        joined += "\r\n";
    }
    EXPECT_EQ(joined, sc_snippet);
}

TEST(SetupCode, FilterModeWritesEveryRowInOrder)
{
    PdCoreData record = PrintRecord();
    record.Member<DtTargetPaperSize>().SetVal(28);  // custom target size
    record.Member<DtOutputMethod>().SetVal(PdOutputMethod_HoldNoRip);
    const std::vector<std::string> expected = {
        "PDVersion",     "TALMOPDOS",    "TLOVPBMode",      "HiResPageSize",         "HiResPageSizePpdPt",
        "TLOVTolerance", "PageOrient",   "TLOVPdNup",       "Talmo_NupP5",           "Zoom",
        "TLOVMixedOriginalMode",         "TLOVPostcardFullbleed", "Orient",        "TPCS",
        "HoldWithoutRIP", "<hex>",       "TrayConfiguration"};
    const std::string code = PdGetBeginSetupCode(record, PdSetupCodeMode_Filter);
    EXPECT_EQ(Keys(code), expected);
    EXPECT_EQ(code.rfind(sc_prologue + Entry("PDVersion", "(" + PdGetCoreDataVersionString() + ")") +
                             Entry("TALMOPDOS", "(MacX)"),
                         0),
              0u);
    EXPECT_EQ(code.find("userdict /TLOVFeatures known not", sc_prologue.size()), std::string::npos);
}

TEST(SetupCode, FilterModeIncludesThePageSizeEntries)
{
    const PdCoreData record = PrintRecord();
    PostScriptGuard used;
    used.MakeGuard();
    EXPECT_NE(PdGetBeginSetupCode(record, PdSetupCodeMode_Filter).find(GetPageSizeCode(used, record)),
              std::string::npos);
}

TEST(SetupCode, TwoChoiceRows)
{
    const struct {
        bool set;
        const char* key;
        const char* on;
        const char* off;
    } rows[] = {
        {true, "TLOVMixedOriginalMode", "true", "false"},
        {true, "TLOVPostcardFullbleed", "true", "false"},
        {true, "Orient", "(Land)", "(Port)"},
    };
    for (const bool on : {false, true}) {
        PdCoreData record = PrintRecord();
        record.Member<DtMixedSize>().SetVal(on ? PdMixedSize_True : PdMixedSize_False);
        record.Member<DtPostcardFullBleed>().SetVal(on ? PdPostcardFullBleed_True : PdPostcardFullBleed_False);
        record.Member<DtOrientation>().SetVal(on ? PdOrientation_Land : PdOrientation_Port);
        const std::string code = PdGetBeginSetupCode(record, PdSetupCodeMode_Filter);
        for (const auto& row : rows)
            EXPECT_NE(code.find(Entry(row.key, on ? row.on : row.off)), std::string::npos) << row.key;
    }
}

TEST(SetupCode, ZoomIsThePercentage)
{
    PdCoreData record = PrintRecord();
    record.Member<DtZoom>().SetVal(250);
    EXPECT_NE(PdGetBeginSetupCode(record, PdSetupCodeMode_JobFile).find(sc_prologue + Entry("Zoom", "250")),
              std::string::npos);
}

TEST(SetupCode, PerfectBindModeValues)
{
    const char* const expected[] = {"/None", "/Blank", "/1in1P", "/1in1L", "/2in1", "/3in1", "/None", "/None"};
    const unsigned int values[] = {0, 1, 2, 3, 4, 5, 6, 255};
    for (unsigned int i = 0; i < 8; ++i)
        EXPECT_STREQ(PdGetPerfectBindModeDictValue(values[i]), expected[i]) << values[i];

    PdCoreData record = PrintRecord();
    record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_2In1);
    EXPECT_NE(PdGetBeginSetupCode(record, PdSetupCodeMode_Filter).find(Entry("TLOVPBMode", "/2in1")),
              std::string::npos);
}

TEST(SetupCode, CustomTargetSize)
{
    const unsigned char customTarget = 28;
    const struct {
        unsigned char target;
        unsigned short profileIndex;
        unsigned char profileSize;
        const char* value;
    } cases[] = {
        {customTarget, 0, PdPageSize_A4, "[2000 3000]"},           // own size, smaller side first
        {PdTargetPaperSize_A4, 0, PdPageSize_A4, ""},              // a standard target
        {PdTargetPaperSize_Auto, 0, PdPageSize_A4, ""},
        {PdTargetPaperSize_PaperProfile, 0, 26, ""},               // no profile
        {PdTargetPaperSize_PaperProfile, 3, 26, "[1500 4500]"},    // profile of custom size
        {PdTargetPaperSize_PaperProfile, 3, 200, "[1500 4500]"},   // profile size missing from the table
        {PdTargetPaperSize_PaperProfile, 3, PdPageSize_A4, ""},    // profile of a standard size
    };
    for (const auto& c : cases) {
        PdCoreData record = PrintRecord();
        record.Member<DtTargetPaperSize>().SetVal(c.target);
        // Lengths in ten-thousandths of a millimetre.
        record.Member<DtCustomTargetPaperSizeWidth>().SetVal(3000000);
        record.Member<DtCustomTargetPaperSizeHeight>().SetVal(2000000);
        record.Member<DtMainPaperProfileIndex>().SetVal(c.profileIndex);
        record.Member<DtMainPaperProfileSize>().SetVal(c.profileSize);
        record.Member<DtMainPaperProfileWidth>().SetVal(1500000);
        record.Member<DtMainPaperProfileHeight>().SetVal(4500000);
        EXPECT_EQ(PdGetCustomTargetSizeValue(record), c.value) << int(c.target) << " " << int(c.profileSize);
        const std::string code = PdGetBeginSetupCode(record, PdSetupCodeMode_Filter);
        if (*c.value == '\0')
            EXPECT_EQ(code.find("/TPCS"), std::string::npos);
        else
            EXPECT_NE(code.find(Entry("TPCS", c.value)), std::string::npos);
    }
}

TEST(SetupCode, TargetSizeRoundsToTenthsOfAMillimetre)
{
    PdCoreData record = PrintRecord();
    record.Member<DtTargetPaperSize>().SetVal(28);
    record.Member<DtCustomTargetPaperSizeWidth>().SetVal(2100499);   // 210.0499 mm
    record.Member<DtCustomTargetPaperSizeHeight>().SetVal(2970500);  // 297.05 mm
    EXPECT_EQ(PdGetCustomTargetSizeValue(record), "[2100 2971]");
}

TEST(SetupCode, UnknownModeWritesThePlugInRows)
{
    PdCoreData record = PrintRecord();
    record.Member<DtOutputMethod>().SetVal(PdOutputMethod_HoldNoRip);
    EXPECT_EQ(PdGetBeginSetupCode(record, static_cast<PdSetupCodeMode_e>(7)),
              PdGetBeginSetupCode(record, PdSetupCodeMode_JobFile));
}
