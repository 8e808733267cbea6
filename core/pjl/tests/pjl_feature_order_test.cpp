#include "core/pjl/pjl_feature_order.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_handlers.h"
#include "core/record/feature_list.h"

namespace {

const PdPjlSlot& Slot(std::size_t number)  // counted from 1, as the ticket's slots are
{
    return PdGetPjlSlots()[number - 1];
}

std::size_t SlotNumberOf(const std::string& name)
{
    for (std::size_t i = 0; i < sc_pjlSlotCount; ++i) {
        if (name == PdGetPjlSlots()[i].featureName)
            return i + 1;
    }
    return 0;
}

const PdJobTicketLanguage_e sc_languages[] = {PdJobTicketLanguage_None, PdJobTicketLanguage_PostScript,
                                               PdJobTicketLanguage_Other, PdJobTicketLanguage_Reserved};

// The stored values a generic slot is written with, each applied to a record: every choice, the
// first index past them and the storage maximum; a number's 0, limits, values that round and
// storage extremes; texts empty, short, with a quote, and filling the member without a terminator.
template <class Dt>
std::vector<std::function<void(PdCoreData&)>> StoredValuesOf()
{
    using Value = typename Dt::CoreData_t;
    std::vector<std::function<void(PdCoreData&)>> values;
    const auto store = [&](Value value) {
        values.push_back([value](PdCoreData& record) { record.Member<Dt>().SetVal(value); });
    };
    const auto& definition = Dt::GetFeatureData();
    if constexpr (PdPjlHandlerOf<Dt>() == PdPjlHandler_e::Single) {
        for (unsigned int i = 0; i <= definition.optionCount; ++i)
            store(static_cast<Value>(i));
        store(std::numeric_limits<Value>::max());
    } else if constexpr (PdPjlHandlerOf<Dt>() == PdPjlHandler_e::Range) {
        for (long long value : {0LL, static_cast<long long>(definition.minimum),
                                static_cast<long long>(definition.maximum), 5LL, 1500LL, 12345LL, -1500LL, -12345LL})
            store(static_cast<Value>(value));
        store(std::numeric_limits<Value>::max());
        store(std::numeric_limits<Value>::min());
    } else {
        for (const char* text : {"", "Sky", "say \"hi\""})
            values.push_back([text](PdCoreData& record) { record.Member<Dt>().SetVal(text); });
        values.push_back([](PdCoreData& record) {
            std::memset(record.GetImage() + PdCoreDataMemberOf<Dt>::offset, 'A', Dt::sc_count);
        });
    }
    return values;
}

// The line of the feature's own generic handler, which reads its definition record.
template <class Dt>
std::string HandlerLine(const PdCoreData& record, PdJobTicketLanguage_e language)
{
    std::string out;
    if constexpr (PdPjlHandlerOf<Dt>() == PdPjlHandler_e::Single)
        HandlePjlCodeSingle<Dt>(nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    else if constexpr (PdPjlHandlerOf<Dt>() == PdPjlHandler_e::Range)
        HandlePjlCodeRange<Dt>(nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    else
        HandlePjlCodeArray<Dt>(Dt::GetFeatureData(), nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    return out;
}

}  // namespace

TEST(PjlFeatureOrder, GenericSlotsWriteTheLinesOfTheirHandlers)
{
    std::size_t slotsWritten = 0;
    std::size_t lines = 0;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (PdPjlSlotOf<Dt>::sc_kind == PdPjlSlotKind_e::Generic) {
            const std::size_t number = SlotNumberOf(Dt::GetFeatureName());
            ASSERT_NE(number, 0u) << Dt::GetFeatureName();
            const PdPjlSlot& slot = Slot(number);
            ++slotsWritten;
            const auto values = StoredValuesOf<Dt>();
            for (std::size_t v = 0; v < values.size(); ++v) {
                PdCoreData record = PdGetCoreDefaults();
                values[v](record);
                for (PdJobTicketLanguage_e language : sc_languages) {
                    const std::string expected = HandlerLine<Dt>(record, language);
                    std::string written;
                    PdWritePjlGenericSlot(written, slot, record, language);
                    EXPECT_EQ(written, expected) << Dt::GetFeatureName() << " value " << v << " language " << language;
                    lines += expected.empty() ? 0 : 1;
                }
            }
        }
    });
    EXPECT_EQ(slotsWritten, 395u);  // 307 enumerated, 71 numeric and 17 text slots
    EXPECT_GT(lines, 1000u);        // the comparisons were not all of empty output
}

TEST(PjlFeatureOrder, SlotsFollowRecordOrderWithoutFourMembers)
{
    std::vector<std::string> expected;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const std::string name = Dt::GetFeatureName();
        if (name != "BackPattern" && name != "PatternIndex" && name != "CopyProtectLanguage" &&
            name != "UserAuthentication")
            expected.push_back(name);
    });
    ASSERT_EQ(expected.size(), sc_pjlSlotCount);
    for (std::size_t i = 0; i < sc_pjlSlotCount; ++i)
        EXPECT_EQ(PdGetPjlSlots()[i].featureName, expected[i]) << "slot " << i + 1;
    EXPECT_STREQ(Slot(1).featureName, "PageSize");
    EXPECT_STREQ(Slot(509).featureName, "CoreDataLoadedFromPdUi");
}

TEST(PjlFeatureOrder, CountsPerKindAndGroup)
{
    std::map<std::string, int> counts;
    const char* handlerNames[] = {"Single", "Range", "Array"};
    const char* groupNames[] = {"Generic",        "TicketFrame",          "PageSpecific",    "TextProfileRange", "Colour",
                                "StampNumbering", "PaperLayoutFinishing", "CoverBindingTab", "JobOptions"};
    for (std::size_t i = 0; i < sc_pjlSlotCount; ++i) {
        const PdPjlSlot& slot = PdGetPjlSlots()[i];
        switch (slot.kind) {
        case PdPjlSlotKind_e::Generic: ++counts[handlerNames[static_cast<int>(slot.handler)]]; break;
        case PdPjlSlotKind_e::Empty: ++counts["Empty"]; break;
        case PdPjlSlotKind_e::Special: ++counts[groupNames[static_cast<int>(slot.group)]]; break;
        case PdPjlSlotKind_e::None: ++counts["None"]; break;
        }
        EXPECT_EQ(slot.call == nullptr, slot.kind == PdPjlSlotKind_e::Empty) << slot.featureName;
    }
    const std::map<std::string, int> expected = {
        {"Single", 307},          {"Range", 71},         {"Array", 17},         {"Empty", 23},
        {"TicketFrame", 3},       {"PageSpecific", 2},   {"TextProfileRange", 19}, {"Colour", 29},
        {"StampNumbering", 4},    {"PaperLayoutFinishing", 16}, {"CoverBindingTab", 10}, {"JobOptions", 8},
    };
    EXPECT_EQ(counts, expected);
}

TEST(PjlFeatureOrder, TraysComeAsThirteenGroupsOfNine)
{
    const char* trays[] = {"Tray1", "Tray2", "Tray3",   "Tray4",   "Tray5", "Tray6", "Tray7",
                           "Tray8", "Tray9", "PITray1", "PITray2", "MBT",   "PBTray"};
    const char* features[] = {"PaperProfileIndex", "TargetPaperSize", "FeedDir",
                              "MediaType",         "MediaWeight",     "MediaColor",
                              "CustomMediaColorName", "MediaPrepunched", "WeightUnit"};
    std::size_t number = 90;
    for (const char* tray : trays) {
        for (const char* feature : features) {
            const PdPjlSlot& slot = Slot(number);
            EXPECT_EQ(std::string(slot.featureName), std::string(feature) + tray) << number;
            const bool colourName = std::string(feature) == "CustomMediaColorName";
            const bool pbTray = std::string(tray) == "PBTray";
            const PdPjlSlotKind_e kind =
                colourName && !pbTray ? PdPjlSlotKind_e::Empty : PdPjlSlotKind_e::Generic;
            EXPECT_EQ(slot.kind, kind) << slot.featureName;
            if (kind == PdPjlSlotKind_e::Generic) {
                EXPECT_EQ(slot.handler, colourName ? PdPjlHandler_e::Array : PdPjlHandler_e::Single)
                    << slot.featureName;
            }
            ++number;
        }
    }
    EXPECT_EQ(number, 207u);
    EXPECT_STREQ(Slot(207).featureName, "HeaderPage");
}

TEST(PjlFeatureOrder, AnchorSlots)
{
    const struct {
        const char* name;
        std::size_t number;
        PdPjlSlotKind_e kind;
        PdPjlHandlerGroup_e group;
    } cases[] = {
        {"Orientation", 6, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::TicketFrame},
        {"MainPaperProfileIndex", 8, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::TicketFrame},
        {"MainPaperProfileFavoriteSpecial", 19, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::TicketFrame},
        {"TargetPaperSize", 35, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::PaperLayoutFinishing},
        {"CreasePosition4Value", 83, PdPjlSlotKind_e::Generic, PdPjlHandlerGroup_e::Generic},
        {"ChapterPages", 291, PdPjlSlotKind_e::Empty, PdPjlHandlerGroup_e::Generic},
        {"PageSpecificTrays", 294, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::PageSpecific},
        {"PIComment", 357, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::TextProfileRange},
        {"ZektColorPatchPosition", 391, PdPjlSlotKind_e::Generic, PdPjlHandlerGroup_e::Generic},
        {"PageSpecificForms", 425, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::PageSpecific},
        {"CopyProtection", 484, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::StampNumbering},
        {"OutputMethod", 491, PdPjlSlotKind_e::Special, PdPjlHandlerGroup_e::JobOptions},
        {"RelayServerSettings", 507, PdPjlSlotKind_e::Empty, PdPjlHandlerGroup_e::Generic},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlotNumberOf(c.name), c.number) << c.name;
        EXPECT_EQ(Slot(c.number).kind, c.kind) << c.name;
        EXPECT_EQ(Slot(c.number).group, c.group) << c.name;
    }
    for (const char* name : {"BackPattern", "PatternIndex", "CopyProtectLanguage", "UserAuthentication"})
        EXPECT_EQ(SlotNumberOf(name), 0u) << name;
}

TEST(PjlFeatureOrder, WalkingTheSlotsCallsEachHandlerOnceInOrder)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtInputSlot>().Set(PdInputSlot_Tray2);
    record.Member<DtMainPaperProfileIndex>().SetVal(4);
    record.Member<DtCustomMediaColorNamePBTray>().Set("Sky");
    std::string walked;
    for (PdJobTicketLanguage_e language : sc_languages) {
        std::string expected;
        for (std::size_t i = 0; i < sc_pjlSlotCount; ++i) {
            if (PdGetPjlSlots()[i].call != nullptr)
                PdGetPjlSlots()[i].call(nullptr, nullptr, &expected, &record, language, PdSetupCodeMode_Filter);
        }
        walked.clear();
        PdCallPjlSlotHandlers(nullptr, nullptr, &walked, &record, language, PdSetupCodeMode_Filter);
        EXPECT_EQ(walked, expected) << language;
    }
    walked.clear();
    PdCallPjlSlotHandlers(nullptr, nullptr, &walked, &record, PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
    const std::size_t orientation = walked.find("@PJL SET ORIENTATION=");
    const std::size_t mediaSource = walked.find("@PJL SET MEDIASOURCE=TRAY2");
    const std::size_t profile = walked.find("@PJL SET PAPERPROFILEID=4");
    const std::size_t colourName = walked.find("@PJL SET MEDIACOLORNAME=\"Sky\"");
    ASSERT_NE(orientation, std::string::npos);
    EXPECT_EQ(orientation, 0u);  // the first slot with a line for this record
    EXPECT_LT(orientation, mediaSource);
    EXPECT_LT(mediaSource, profile);
    EXPECT_LT(profile, colourName);
    EXPECT_NE(colourName, std::string::npos);
}

TEST(PjlFeatureOrder, ReadingDoesNotDependOnTheOrderOfTheLines)
{
    PdCoreData source = PdGetCoreDefaults();
    source.Member<DtInputSlot>().Set(PdInputSlot_Tray4);
    source.Member<DtLayout>().Set(PdLayout_Booklet);
    source.Member<DtZektColorPatchPosition>().SetVal(-20000);
    source.Member<DtCustomMediaColorNamePBTray>().Set("Gold");
    std::string ticket;
    PdCallPjlSlotHandlers(nullptr, nullptr, &ticket, &source, PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < ticket.size();) {
        const std::size_t end = ticket.find("\r\n", start);
        lines.push_back(ticket.substr(start, end - start + 2));
        start = end + 2;
    }
    std::string reversed;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        reversed += *it;
    for (const std::string& text : {ticket, reversed}) {
        PdCoreData target = PdGetCoreDefaults();
        const PjlParser parser(text, true, PjlParser::JobType_Unknown);
        PdCallPjlSlotHandlers(&parser, &target, nullptr, nullptr, PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile);
        EXPECT_EQ(target.Member<DtInputSlot>().Val(), PdInputSlot_Tray4);
        EXPECT_EQ(target.Member<DtLayout>().Val(), PdLayout_Booklet);
        EXPECT_EQ(target.Member<DtZektColorPatchPosition>().Val(), -20000);
        EXPECT_STREQ(target.Member<DtCustomMediaColorNamePBTray>().Val(), "Gold");
    }
}
