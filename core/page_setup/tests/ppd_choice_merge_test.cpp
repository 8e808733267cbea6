#include "core/page_setup/ppd_choice_merge.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/ppd/known_ppd_options.h"
#include "core/ppd/print_system_options.h"
#include "core/verification/record_verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Result_e = PdPpdChoiceMerge_e;

bool SameRecord(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

// Every choice of every option the driver writes goes into the default record, which then stands
// for it and stays a valid record; the only choices it cannot stand for on its own are the custom
// colour without a name and the date styles while the date stamp is off.
TEST(PpdChoiceMergeTest, EveryChoiceTheDriverWritesComesBack)
{
    PdKnownPpdOptions_t known;
    PdGetAllKnownPpdOptions(known);
    known.push_back({"QXOffset", {{"QXOffset", "False"}, {"QXOffset", "True"}}});
    std::set<std::string> notTaken;
    std::size_t choices = 0;
    for (const auto& option : known) {
        EXPECT_STREQ(PdFindRecordPpdOption(option.first), option.first.c_str());
        for (const auto& [keyword, choice] : option.second) {
            ++choices;
            PdCoreData record = PdGetCoreDefaults();
            const Result_e result = PdMergePpdChoice(record, keyword, choice, nullptr, nullptr);
            ASSERT_TRUE(result == Result_e::Taken || result == Result_e::NotTaken) << keyword << "=" << choice;
            if (result == Result_e::Taken)
                EXPECT_EQ(PdGetRecordPpdChoice(record, keyword), choice) << keyword;
            else
                notTaken.insert(keyword + "=" + choice);
            PdCoreData verified = record;
            EXPECT_TRUE(PdVerifyCoreData(verified)) << keyword << "=" << choice;
            EXPECT_TRUE(SameRecord(verified, record)) << keyword << "=" << choice;
        }
    }
    EXPECT_GT(choices, 400u);
    EXPECT_EQ(notTaken, (std::set<std::string>{"QXMediaColor=Custom", "QXDateStyle=Style1", "QXDateStyle=Style2",
                                               "QXDateStyle=Style3", "QXDateStyle=Style4", "QXDateStyle=Style5"}));
}

TEST(PpdChoiceMergeTest, ChoicesGoToTheFeaturesBehindTheirOption)
{
    struct Case {
        const char* keyword;
        const char* choice;
        Result_e expected;
        std::function<bool(const PdCoreData&)> holds;
    };
    const PdCoreData defaults = PdGetCoreDefaults();
    const auto unchanged = [&defaults](const PdCoreData& record) { return SameRecord(record, defaults); };
    const Case cases[] = {
        // Keywords and choices in any letter case, as the printing library compares them.
        {"qxstaple", "1STAPLE(LEFT)", Result_e::Taken,
         [](const PdCoreData& r) { return r.Member<DtStaple>() == PdStaple_1StapleLeft; }},
        {"QXStaple", "Bogus", Result_e::UnknownChoice, unchanged},
        {"QXStaple", "", Result_e::UnknownChoice, unchanged},
        {"NoSuchOption", "None", Result_e::UnknownOption, unchanged},
        // The queue's installable units and default duplex are no job settings.
        {"QXOpStapler", "ZV-207", Result_e::UnknownOption, unchanged},
        {"QXOpDefaultDuplex", "Off", Result_e::UnknownOption, unchanged},
        // A numeric option takes the values the PPD offers, and only those.
        {"QXCbJobCharSize", "12", Result_e::Taken, [](const PdCoreData& r) { return r.Member<DtJobCharSize>().Val() == 12; }},
        {"QXCbJobCharSize", "3", Result_e::UnknownChoice, unchanged},
        {"QXCbJobCharSize", "12.5", Result_e::UnknownChoice, unchanged},
        // One option for two modes of the external finisher.
        {"QXThirdPartyFinisherMode", "Middle", Result_e::Taken,
         [](const PdCoreData& r) {
             return r.Member<DtThirdPartyFinisherMode>().Val() == 0 && r.Member<DtThirdPartyFinisherMiddleMode>().Val() == 1;
         }},
        {"QXThirdPartyFinisherMode", "Terminal", Result_e::Taken,
         [](const PdCoreData& r) {
             return r.Member<DtThirdPartyFinisherMode>().Val() == 1 && r.Member<DtThirdPartyFinisherMiddleMode>().Val() == 0;
         }},
        // Two options for one setting.
        {"QXCbSwModelName", "True", Result_e::Taken,
         [](const PdCoreData& r) { return r.Member<DtPIPrinterAndDeviceName>().Val() == 1; }},
        // The offset belongs to no member: it offsets the copies.
        {"QXOffset", "True", Result_e::Taken, [](const PdCoreData& r) { return r.Member<DtOffsetCopies>().Val() == 1; }},
        // The page setup, which the record's PPD codes leave to the print system.
        {"PageSize", "A5", Result_e::Taken,
         [](const PdCoreData& r) {
             return r.Member<DtPageSize>() == PdPageSize_A5 && std::strcmp(r.Member<DtPageSizeName>().Val(), "A5") == 0;
         }},
        {"PageSize", "Custom.100x150mm", Result_e::UnknownChoice, unchanged},
        {"InputSlot", "Tray2", Result_e::Taken, [](const PdCoreData& r) { return r.Member<DtInputSlot>() == PdInputSlot_Tray2; }},
        // The record keeps the style, but without the date stamp the printer is asked for none.
        {"QXDateStyle", "Style2", Result_e::NotTaken,
         [](const PdCoreData& r) { return r.Member<DtDateStyle>() == PdDateStyle_Style2; }},
    };
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        EXPECT_EQ(PdMergePpdChoice(record, c.keyword, c.choice, nullptr, nullptr), c.expected)
            << c.keyword << "=" << c.choice;
        EXPECT_TRUE(c.holds(record)) << c.keyword << "=" << c.choice;
    }
}

// Choices that contradict each other are resolved by the rules, the later one winning, as in the
// settings dialog; what the cascade changed is in the changed list.
TEST(PpdChoiceMergeTest, ContradictionsAreResolvedByTheRules)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> choices;
        std::vector<std::pair<const char*, const char*>> after;
    };
    const Case cases[] = {
        {{{"QXLayout", "Booklet"}, {"QXStaple", "1Staple(Left)"}}, {{"QXLayout", "None"}, {"QXStaple", "1Staple(Left)"}}},
        {{{"QXStaple", "1Staple(Left)"}, {"QXLayout", "Booklet"}}, {{"QXStaple", "None"}, {"QXLayout", "Booklet"}}},
        {{{"QXDuplex", "True"}, {"QXMediaType", "Envelope"}}, {{"QXDuplex", "False"}, {"QXMediaType", "Envelope"}}},
        {{{"QXLayout", "AdhBinding"}, {"QXDuplex", "False"}}, {{"QXLayout", "None"}, {"QXDuplex", "False"}}},
        // A saddle-stitched booklet: the stitch brings the fold it needs.
        {{{"QXLayout", "Booklet"}, {"QXFoldStitch", "2Positions"}},
         {{"QXLayout", "Booklet"}, {"QXFoldStitch", "2Positions"}, {"QXFoldMode", "MultiCenterFold"}}},
    };
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        std::list<PdDataTraitReference> changed;
        for (const auto& [keyword, choice] : c.choices)
            EXPECT_EQ(PdMergePpdChoice(record, keyword, choice, nullptr, &changed), Result_e::Taken) << keyword;
        for (const auto& [keyword, choice] : c.after)
            EXPECT_EQ(PdGetRecordPpdChoice(record, keyword), choice) << c.choices.front().first << ": " << keyword;
        EXPECT_FALSE(changed.empty());
    }
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    PdMergePpdChoice(record, "QXDuplex", "False", nullptr, &changed);
    EXPECT_TRUE(PdIsTraitInTraits(changed, record.Member<DtDuplex>()));
}

// With the printer's units known, a finishing its units cannot do is forbidden and the record
// stays as it was; with the unit it is taken.
TEST(PpdChoiceMergeTest, InstalledOptionsForbidWhatTheUnitsCannotDo)
{
    PdInstallableOptions bare;
    bare.Member<DtInstallableOptionsConfigured>().SetVal(1);
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_EQ(PdMergePpdChoice(record, "QXStaple", "1Staple(Left)", &bare, nullptr), Result_e::NotTaken);
    EXPECT_EQ(record.Member<DtStaple>(), PdStaple_None);

    PdInstallableOptions stapler = bare;
    EXPECT_TRUE(PdMergeInstalledOptionPpdChoice(stapler, "qxopstapler", "zv-207"));
    EXPECT_EQ(stapler.Member<DtStapler>().Val(), 1);
    EXPECT_EQ(PdMergePpdChoice(record, "QXStaple", "1Staple(Left)", &stapler, nullptr), Result_e::Taken);

    const std::pair<const char*, const char*> refused[] = {
        {"QXOpStapler", "ZV-999"}, {"QXStaple", "None"}, {"QXOpDefaultDuplex", "On"}, {"", ""}};
    for (const auto& [keyword, choice] : refused) {
        PdInstallableOptions options = bare;
        EXPECT_FALSE(PdMergeInstalledOptionPpdChoice(options, keyword, choice)) << keyword;
        EXPECT_EQ(std::memcmp(&options, &bare, sizeof options), 0) << keyword;
    }
    EXPECT_TRUE(PdIsInstalledOptionPpdKeyword("QXOpPunchUnit"));
    EXPECT_FALSE(PdIsInstalledOptionPpdKeyword("QXOpDefaultDuplex"));
    EXPECT_FALSE(PdIsInstalledOptionPpdKeyword("QXPunch"));
}


// The print system's own options are none of the driver's: the filter reads them through the
// print system's table (core/ppd/print_system_options.h).
TEST(PpdChoiceMergeTest, ThePrintSystemsOptionsAreNoneOfTheDrivers)
{
    for (const char* keyword : {"Duplex", "MediaType", "Collate", "cupsPrintQuality"}) {
        EXPECT_EQ(PdFindRecordPpdOption(keyword), nullptr) << keyword;
        PdCoreData record = PdGetCoreDefaults();
        EXPECT_EQ(PdMergePpdChoice(record, keyword, "True", nullptr, nullptr), Result_e::UnknownOption) << keyword;
    }
    // The tray and the output tray keep the driver's names beside the print system's choices.
    EXPECT_STREQ(PdFindRecordPpdOption("inputslot"), "InputSlot");
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_EQ(PdMergePpdChoice(record, "InputSlot", "tray-3", nullptr, nullptr), Result_e::UnknownChoice);
    EXPECT_EQ(PdMergePpdChoice(record, "InputSlot", "Tray3", nullptr, nullptr), Result_e::Taken);
}

}  // namespace
