#include "core/postscript/postscript_guard.h"
#include "core/postscript/postscript_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string sc_prologue = "\r\nuserdict /TLOVFeatures known not { userdict /TLOVFeatures 100 dict put } if\r\n";
}

TEST(PostScriptGuard, HandsOutThePrologueOnce)
{
    PostScriptGuard guard;
    EXPECT_EQ(guard.MakeGuard(), sc_prologue);
    EXPECT_EQ(guard.MakeGuard(), "");
}

TEST(PostScriptGuard, FirstEntryCarriesThePrologueAndLaterOnesDoNot)
{
    PostScriptGuard guard;
    EXPECT_EQ(guard.AddDict("Zoom", "100"), sc_prologue + "TLOVFeatures /Zoom 100 put\r\n");
    EXPECT_EQ(guard.AddDict("TALMOPDOS", "(MacX)"), "TLOVFeatures /TALMOPDOS (MacX) put\r\n");
}

TEST(PostScriptGuard, EmptyValueRemovesTheKey)
{
    PostScriptGuard guard;
    guard.MakeGuard();
    EXPECT_EQ(guard.AddDict("HiResPageSizePpdPt", ""), "TLOVFeatures /HiResPageSizePpdPt undef\r\n");
}

TEST(PostScriptGuard, RejectedEntriesKeepThePrologueForTheNextOne)
{
    const std::string nulText(1, '\0');
    const struct {
        std::string key;
        std::string value;
    } rejected[] = {{"", "1"}, {"", ""}, {nulText + "Zoom", "1"}, {"Zoom", nulText + "1"}};
    for (const auto& entry : rejected) {
        PostScriptGuard guard;
        EXPECT_EQ(guard.AddDict(entry.key, entry.value), "");
        EXPECT_EQ(guard.AddDict("Orient", "(Port)"), sc_prologue + "TLOVFeatures /Orient (Port) put\r\n");
    }
}

TEST(PostScriptGuard, ExecuteFunctionWithoutArgumentGoesStraightToTheDictionary)
{
    PostScriptGuard guard;
    EXPECT_EQ(guard.ExecuteFunction("Talmo_NupP5", ""),
              sc_prologue + "TLOVFeatures /Talmo_NupP5 known { TLOVFeatures /Talmo_NupP5 get exec } if\r\n");
}

TEST(PostScriptGuard, ExecuteFunctionPushesItsArgumentFirst)
{
    PostScriptGuard guard;
    guard.MakeGuard();
    EXPECT_EQ(guard.ExecuteFunction("Talmo_Page", "3 (x)"),
              "TLOVFeatures /Talmo_Page known { 3 (x) TLOVFeatures /Talmo_Page get exec } if\r\n");
}

TEST(PostScriptGuard, ExecuteFunctionWithoutNameWritesNothing)
{
    PostScriptGuard guard;
    EXPECT_EQ(guard.ExecuteFunction("", "1"), "");
    EXPECT_EQ(guard.MakeGuard(), sc_prologue);
}

TEST(PostScriptTexts, FixedTextsAreExact)
{
    EXPECT_STREQ(sc_sPpdDict, "TLOVFeatures");
    EXPECT_STREQ(sc_sTalmoPageTrailer, "%%TALMOPAGETRAILER%%");
    EXPECT_STREQ(sc_sExecuteTabCode,
                 "\r\nuserdict /TalmoTABdict known { userdict /TalmoTABdict get /Talmo_TP1 known { userdict "
                 "/TalmoTABdict get /Talmo_TP1 get exec } if } if\r\n");
}
