#include "core/pjl/pjl_feature_order.h"

#include <gtest/gtest.h>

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

}  // namespace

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
    std::string expected;
    for (std::size_t i = 0; i < sc_pjlSlotCount; ++i) {
        if (PdGetPjlSlots()[i].call != nullptr)
            PdGetPjlSlots()[i].call(nullptr, nullptr, &expected, &record, PdJobTicketLanguage_PostScript,
                                    PdSetupCodeMode_Filter);
    }
    std::string walked;
    PdCallPjlSlotHandlers(nullptr, nullptr, &walked, &record, PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
    EXPECT_EQ(walked, expected);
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
