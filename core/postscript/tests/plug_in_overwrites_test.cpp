#include "core/postscript/plug_in_overwrites.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Block(const std::string& code)
{
    return "mark {\r\n" + code + "\r\n} stopped pop cleartomark\r\n";
}

PdPpdOptionValues_t Choices(std::initializer_list<std::pair<const char*, const char*>> codes)
{
    PdPpdOptionValues_t choices;
    for (const auto& code : codes)
        choices[code.first].invocationCode = code.second;
    return choices;
}

}  // namespace

TEST(PlugInOverwrites, EmptyMapGivesNothing)
{
    EXPECT_EQ(PdGetPlugInOverwrites(PdGetCoreDefaults(), PdPpdInvocationCodes_t()), "");
    EXPECT_EQ(MakePlugInOverwrites({{"Staple", "On"}}, PdPpdInvocationCodes_t()), "");
}

TEST(PlugInOverwrites, OneGuardedBlockPerSelectedOptionInMapOrder)
{
    PdPpdInvocationCodes_t codes;
    codes["QXStaple"] =
        Choices({{"1StapleLeft", "<</Staple 1>> setpagedevice"}, {"None", "<</Staple 0>> setpagedevice"}});
    codes["QXFold"] = Choices({{"ZFold", "<</Fold 2>> setpagedevice\r\n% second line"}});
    codes["QXPunch"] = Choices({{"2Holes", "<</Punch 2>> setpagedevice"}});  // the record selects no punch choice
    const PdPpdCodes_t pairs = {{"QXStaple", "1StapleLeft"}, {"QXPunch", "None"}, {"QXFold", "ZFold"}};
    EXPECT_EQ(MakePlugInOverwrites(pairs, codes), Block("<</Fold 2>> setpagedevice\r\n% second line") +
                                                      Block("<</Staple 1>> setpagedevice") + "\r\n");
}

TEST(PlugInOverwrites, FirstPairWhoseChoiceTheMapHoldsWins)
{
    PdPpdInvocationCodes_t codes;
    codes["QXTrim"] = Choices({{"On", "trim on"}, {"Off", "trim off"}});
    const PdPpdCodes_t pairs = {{"QXTrim", "Unknown"}, {"QXTrim", "Off"}, {"QXTrim", "On"}};
    EXPECT_EQ(MakePlugInOverwrites(pairs, codes), Block("trim off") + "\r\n");
}

TEST(PlugInOverwrites, PageGeometryKeywordsEmptyKeywordsAndChoicelessOptionsAreSkipped)
{
    PdPpdInvocationCodes_t codes;
    for (const char* keyword : {"PageSize", "CustomPageSize", "PageRegion", ""})
        codes[keyword] = Choices({{"A4", "a4"}});
    codes["QXEmpty"] = PdPpdOptionValues_t();
    const PdPpdCodes_t pairs = {{"PageSize", "A4"}, {"CustomPageSize", "A4"}, {"PageRegion", "A4"},
                                    {"", "A4"},         {"QXEmpty", "A4"}};
    EXPECT_EQ(MakePlugInOverwrites(pairs, codes), "");
}

TEST(PlugInOverwrites, KeywordsMatchExactly)
{
    PdPpdInvocationCodes_t codes;
    codes["qxstaple"] = Choices({{"On", "lower"}});
    codes["QXStaple"] = Choices({{"on", "lower choice"}});
    EXPECT_EQ(MakePlugInOverwrites({{"QXStaple", "On"}}, codes), "");
}

TEST(PlugInOverwrites, FromTheRecordsOwnPpdCodes)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    record.Member<DtMixedSize>().SetVal(PdMixedSize_True);
    PdPpdInvocationCodes_t codes;
    codes["QXMixedOriginalMode"] = Choices({{"True", "mixed on"}, {"False", "mixed off"}});
    codes["PageSize"] = Choices({{"A4", "<</PageSize [595 842]>> setpagedevice"}});
    EXPECT_EQ(PdGetPlugInOverwrites(record, codes), Block("mixed on") + "\r\n");
}
