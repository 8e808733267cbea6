// The print system's names stand for choices the driver has, each of the driver's choices under a
// keyword of its own, and a record reads back as the value it was set to.
#include "core/ppd/print_system_options.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/ppd/known_ppd_options.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

bool IsDriverChoice(const char* keyword, const char* choice)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdPpdChoiceMerge_e result = PdMergePpdChoice(record, keyword, choice, nullptr, nullptr);
    return result == PdPpdChoiceMerge_e::Taken || result == PdPpdChoiceMerge_e::NotTaken;
}

// The record with the value's choices set, in the orientation the value holds for.
PdCoreData RecordOf(const PdPrintSystemValue& value)
{
    PdCoreData record = PdGetCoreDefaults();
    if (value.orientation == PdIppOrientation_e::Landscape)
        record.Member<DtOrientation>().SetVal(PdOrientation_Land);
    for (std::size_t index = 0; index < PdDriverChoiceCount(value); ++index)
        PdMergePpdChoice(record, value.choices[index].keyword, value.choices[index].choice, nullptr, nullptr);
    return record;
}

}  // namespace

TEST(PrintSystemOptions, EveryValueStandsForChoicesTheDriverHas)
{
    // The print system offers a lower-case keyword as the PPD names it.
    const std::regex keyword("[a-z0-9]+(-[a-z0-9]+)*");
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        const std::string name = attribute.attribute != nullptr ? attribute.attribute : attribute.ppdOption;
        EXPECT_EQ(attribute.carrier == PdPrintSystemCarrier_e::Option, attribute.ppdOption != nullptr) << name;
        std::set<std::pair<std::string, PdIppOrientation_e>> offered;
        for (std::size_t index = 0; index < attribute.valueCount; ++index) {
            const PdPrintSystemValue& value = attribute.values[index];
            EXPECT_TRUE(std::regex_match(value.keyword, keyword)) << name << " " << value.keyword;
            if (attribute.kind == PdPrintSystemValueKind_e::Enumeration ||
                attribute.kind == PdPrintSystemValueKind_e::EnumerationList)
                EXPECT_GE(ippEnumValue(attribute.attribute, value.keyword), 3) << name << " " << value.keyword;
            if (value.offered)
                EXPECT_TRUE(offered.emplace(PdPrintSystemChoiceOf(value), value.orientation).second)
                    << name << ": " << value.keyword << " twice";
            for (std::size_t at = 0; at < PdDriverChoiceCount(value); ++at) {
                const PdDriverChoice& choice = value.choices[at];
                EXPECT_TRUE(IsDriverChoice(choice.keyword, choice.choice)) << name << " " << value.keyword;
                if (choice.alsoStanding != nullptr)
                    EXPECT_TRUE(IsDriverChoice(choice.keyword, choice.alsoStanding)) << name << " " << value.keyword;
            }
            // Looked up as a job or a dialog names it, in any letter case.
            if (attribute.attribute != nullptr)
                EXPECT_EQ(PdFindPrintSystemValue(attribute, value.keyword, value.orientation), &value) << value.keyword;
        }
        if (attribute.attribute != nullptr)
            EXPECT_EQ(PdFindPrintSystemAttribute(attribute.attribute), &attribute);
        if (attribute.ppdOption != nullptr)
            EXPECT_EQ(PdFindPrintSystemOption(attribute.ppdOption), &attribute);
    }
    EXPECT_EQ(PdFindPrintSystemOption("collate"), PdFindPrintSystemOption("Collate"));
    EXPECT_EQ(PdFindPrintSystemAttribute("number-up"), nullptr);
    EXPECT_EQ(PdFindPrintSystemOption("QXDuplex"), nullptr);
    const PdPrintSystemAttribute* sides = PdFindPrintSystemAttribute("sides");
    ASSERT_NE(sides, nullptr);
    EXPECT_EQ(PdFindPrintSystemValue(*sides, "Two-Sided-Long-Edge", PdIppOrientation_e::Landscape)->choices[1].choice,
              std::string("TopBinding"));
    EXPECT_EQ(PdFindPrintSystemValue(*sides, "both", PdIppOrientation_e::Portrait), nullptr);
    EXPECT_EQ(std::string(sc_printSystemAttributes[sc_printSystemAttributeCount - 1].attribute), "sides");
}

// Each choice of the driver's option a print system's option stands in for is offered under a
// keyword of its own, the registry's where it has one; so a dialog or an IPP client can pick every
// one of them.
TEST(PrintSystemOptions, EachChoiceOfTheDriverIsOfferedOnce)
{
    PdKnownPpdOptions_t known;
    PdGetAllKnownPpdOptions(known);
    std::map<std::string, std::string> keywordOf;
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.standsFor == nullptr || std::string(attribute.ppdOption) == "Duplex")
            continue;
        std::map<std::string, int> offers;
        for (std::size_t index = 0; index < attribute.valueCount; ++index) {
            const PdPrintSystemValue& value = attribute.values[index];
            if (!value.offered || PdDriverChoiceCount(value) == 0)
                continue;
            ASSERT_EQ(PdDriverChoiceCount(value), 1u) << value.keyword;
            EXPECT_STREQ(value.choices[0].keyword, attribute.standsFor) << value.keyword;
            ++offers[value.choices[0].choice];
            keywordOf[std::string(attribute.standsFor) + " " + value.choices[0].choice] = PdPrintSystemChoiceOf(value);
        }
        for (const PdKnownPpdOption_t& option : known) {
            if (option.first != attribute.standsFor)
                continue;
            for (const auto& pair : option.second)
                EXPECT_EQ(offers[pair.second], 1) << option.first << " " << pair.second;
            EXPECT_EQ(offers.size(), option.second.size()) << option.first;
        }
    }
    const std::map<std::string, std::string> registry = {
        {"InputSlot Tray1", "tray-1"},      {"InputSlot Tray9", "tray-9"},
        {"InputSlot MBT", "by-pass-tray"},  {"QXMediaType NoSet", "auto"},
        {"QXMediaType Plain", "stationery"}, {"QXMediaType Fine", "stationery-fine"},
        {"QXMediaType Envelope", "envelope"}, {"QXMediaType CoatedG", "photographic-glossy"},
        {"QXMediaType CoatedM", "stationery-coated"}, {"OutputBin Auto", "auto"},
        {"OutputBin Stacker1Main", "stacker-1"}, {"OutputBin Stacker2Main", "stacker-2"},
        {"Resolution 600dpi", "Draft"},     {"Resolution 1200dpi", "Normal"},
        {"QXCollate Sort", "True"},         {"QXCollate Group", "False"},
    };
    for (const auto& [choice, name] : registry)
        EXPECT_EQ(keywordOf[choice], name) << choice;
}

// A record set to a value reads back as that value, the sides in both orientations; a binding on
// the edge a value names stays, and a record that holds no offered value's choices reads as the
// automatic one.
TEST(PrintSystemOptions, ARecordReadsBackAsTheValueItWasSetTo)
{
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.carrier != PdPrintSystemCarrier_e::Option)
            continue;
        for (std::size_t index = 0; index < attribute.valueCount; ++index) {
            const PdPrintSystemValue& value = attribute.values[index];
            if (!value.offered)
                continue;
            const PdCoreData record = RecordOf(value);
            EXPECT_TRUE(PdRecordHoldsPrintSystemValue(record, value)) << value.keyword;
            EXPECT_EQ(PdGetPrintSystemChoice(record, attribute.ppdOption), PdPrintSystemChoiceOf(value))
                << attribute.ppdOption << " " << value.keyword;
        }
    }
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_EQ(PdGetPrintSystemChoice(record, "duplex"), "DuplexNoTumble");
    EXPECT_EQ(PdGetPrintSystemChoice(record, "InputSlot"), "auto");
    EXPECT_EQ(PdGetPrintSystemChoice(record, "QXDuplex"), "");
    record.Member<DtBinding>().SetVal(PdBinding_Right);
    EXPECT_EQ(PdGetPrintSystemChoice(record, "Duplex"), "DuplexNoTumble");
    record.Member<DtBinding>().SetVal(PdBinding_Top);
    EXPECT_EQ(PdGetPrintSystemChoice(record, "Duplex"), "DuplexTumble");
    record.Member<DtOrientation>().SetVal(PdOrientation_Land);
    EXPECT_EQ(PdGetPrintSystemChoice(record, "Duplex"), "DuplexNoTumble");
    record.Member<DtInputSlot>().SetVal(PdInputSlot_MBT);
    EXPECT_EQ(PdGetPrintSystemChoice(record, "InputSlot"), "by-pass-tray");
}
