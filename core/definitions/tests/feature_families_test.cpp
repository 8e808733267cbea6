#include "core/definitions/feature_families.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

// The family reads each member's input slot and perfect-binding cover tray from the tray table's
// row of its universal tray: both must convert back to that tray, and the kinds must match it.
TEST(FeatureFamiliesTest, TrayFamilyAgreesWithTheTrayTable)
{
    std::vector<PdUniversalTray_e> trays;
    PdForEachMember(PdTrays_t{}, [&](auto member) {
        using Tray = decltype(member);
        trays.push_back(Tray::sc_key);
        EXPECT_EQ(PdConvertTray(Tray::sc_coverTray), Tray::sc_key) << Tray::sc_key;
        if (Tray::sc_kind == PdTrayKind_e::PostInserter) {
            EXPECT_EQ(Tray::sc_inputSlot, sc_noInputSlot) << Tray::sc_key;
            EXPECT_TRUE(PdIsPiTray(Tray::sc_key)) << Tray::sc_key;
        } else {
            EXPECT_EQ(PdConvertTray(Tray::sc_inputSlot), Tray::sc_key) << Tray::sc_key;
            EXPECT_FALSE(PdIsPiTray(Tray::sc_key)) << Tray::sc_key;
        }
        EXPECT_EQ(Tray::sc_kind == PdTrayKind_e::Bypass, Tray::sc_key == PdUniversalTray_MBT) << Tray::sc_key;
    });
    const std::vector<PdUniversalTray_e> expected = {
        PdUniversalTray_Tray1, PdUniversalTray_Tray2, PdUniversalTray_Tray3,   PdUniversalTray_Tray4,
        PdUniversalTray_Tray5, PdUniversalTray_Tray6, PdUniversalTray_Tray7,   PdUniversalTray_Tray8,
        PdUniversalTray_Tray9, PdUniversalTray_MBT,   PdUniversalTray_PITray1, PdUniversalTray_PITray2};
    EXPECT_EQ(trays, expected);
}

// The trays an input slot feeds from: the automatic tray, then the family but the post inserter,
// each at its own input slot and page-specific slot, with its own media features; the name rows
// give the same trays in the same order.
TEST(FeatureFamiliesTest, InputSlotTraysAreAutoAndTheTraysWithAnInputSlot)
{
    std::vector<PdUniversalTray_e> trays;
    int slot = 0;
    PdForEachMember(PdInputSlotTrays_t{}, [&](auto member) {
        using Tray = decltype(member);
        trays.push_back(Tray::sc_key);
        EXPECT_EQ(Tray::sc_inputSlot, slot) << Tray::sc_key;
        EXPECT_EQ(PdConvertTray(Tray::sc_inputSlot), Tray::sc_key) << Tray::sc_key;
        EXPECT_EQ(PdConvertTray(Tray::sc_ppsInputSlot), Tray::sc_key) << Tray::sc_key;
        ++slot;
    });
    const std::vector<PdUniversalTray_e> expected = {
        PdUniversalTray_Auto,  PdUniversalTray_Tray1, PdUniversalTray_Tray2, PdUniversalTray_Tray3,
        PdUniversalTray_Tray4, PdUniversalTray_Tray5, PdUniversalTray_Tray6, PdUniversalTray_Tray7,
        PdUniversalTray_Tray8, PdUniversalTray_Tray9, PdUniversalTray_MBT};
    EXPECT_EQ(trays, expected);
    static_assert(std::is_same_v<PdTray<PdUniversalTray_Auto>::MediaType, DtMediaTypeAuto>);
    static_assert(std::is_same_v<PdTray<PdUniversalTray_MBT>::MediaType, DtMediaTypeMBT>);

#define PD_INPUT_SLOT_TRAY_KEY(Suffix, Tray) Tray,
    const std::vector<PdUniversalTray_e> named = {PD_FOR_EACH_INPUT_SLOT_TRAY(PD_INPUT_SLOT_TRAY_KEY)};
#undef PD_INPUT_SLOT_TRAY_KEY
    EXPECT_EQ(named, expected);
}

// A visit finds a member by its key and nothing for a key no member has.
TEST(FeatureFamiliesTest, VisitFindsOnlyMembers)
{
    for (PdUniversalTray_e tray : {PdUniversalTray_Auto, PdUniversalTray_PBTray, PdUniversalTray_None})
        EXPECT_FALSE(PdVisitMember(PdTrays_t{}, tray, [](auto) { ADD_FAILURE(); })) << tray;
    PdUniversalTray_e visited = PdUniversalTray_None;
    EXPECT_TRUE(PdVisitMember(PdTrays_t{}, PdUniversalTray_PITray2,
                              [&](auto member) { visited = decltype(member)::sc_key; }));
    EXPECT_EQ(visited, PdUniversalTray_PITray2);
    unsigned int visits = 0;
    EXPECT_TRUE(PdVisitMember(PdTabSets_t{}, PdTPPSTabType_Tab2, [&](auto) { ++visits; }));
    EXPECT_EQ(visits, 1u);
}

}  // namespace
