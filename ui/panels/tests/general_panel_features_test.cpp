/*
 * Pins how a numeric row id leads to a member of PdCoreData, a display name, a text id and a shown
 * state, and how panel entries compare and turn into features. Ids 5 to 517 name members of the
 * record, 1 and 2 are rows with a name but no member, and 0, 3, 4 and 518 name nothing. Members
 * are identified by address, so a lookup and its expectation must use the same record object. The
 * shown state comes from the model's UI state and installable options, which one test changes step
 * by step.
 */
#include "ui/panels/general_panel_features.h"

#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct IdToFeature {
    std::uint32_t id;
    const PdDataTrait& (*member)(const PdCoreData&);
};

// Gives the getters one signature, whatever type Member<Dt>() returns, so that their addresses fit
// into one table. The result must refer into the record, because the caller compares its address.
template <class Dt>
const PdDataTrait& MemberOf(const PdCoreData& record)
{
    return record.Member<Dt>();
}

}  // namespace

// Id 5 is position 0 and id 517 position 512. The anchors are spread over the record, so a member
// added or removed in the middle would shift the ids behind it and show up at the next anchor.
TEST(GeneralPanelFeatures, RecordIdsNameTheFeatureAtPositionIdMinusFive)
{
    const PdCoreData record;
    const IdToFeature anchors[] = {
        {5, &MemberOf<DtPageSize>},
        {10, &MemberOf<DtOrientation>},
        {11, &MemberOf<DtInputSlot>},
        {24, &MemberOf<DtLayout>},
        {25, &MemberOf<DtDuplex>},
        {100, &MemberOf<DtCustomMediaColorNameTray1>},
        {200, &MemberOf<DtMediaPrepunchedMBT>},
        {300, &MemberOf<DtTabImageShiftRange>},
        {400, &MemberOf<DtScreenDotCyan>},
        {452, &MemberOf<DtCutMarkType>},
        {500, &MemberOf<DtOutputMethodFolderNamePassword>},
        {510, &MemberOf<DtUserAuthentication>},
        {516, &MemberOf<DtRelayServerScreenId>},
        {517, &MemberOf<DtCoreDataLoadedFromPdUi>},
    };
    for (const IdToFeature& anchor : anchors)
        EXPECT_EQ(PdGetGeneralPanelFeatureTrait(record, anchor.id), &anchor.member(record)) << anchor.id;
}

TEST(GeneralPanelFeatures, IdsOutsideTheRecordNameNoFeature)
{
    const PdCoreData record;
    // 518 is the first id past the record. For 0 to 4, id minus 5 wraps in unsigned arithmetic, 4
    // giving 0xFFFFFFFF, so a lookup by position has to turn these ids away as well.
    for (std::uint32_t id : {0u, 1u, 2u, 3u, 4u, 518u, 0xFFFFFFFFu})
        EXPECT_EQ(PdGetGeneralPanelFeatureTrait(record, id), nullptr) << id;
}

// Every id names a member of the record it is asked about, one after the other in record order.
TEST(GeneralPanelFeatures, TheRecordIdsWalkTheRecordInOrder)
{
    const PdCoreData record;
    const auto* begin = reinterpret_cast<const unsigned char*>(&record);
    const unsigned char* previous = nullptr;
    for (std::uint32_t id = 5; id <= 517; ++id) {
        const auto* at = reinterpret_cast<const unsigned char*>(PdGetGeneralPanelFeatureTrait(record, id));
        ASSERT_NE(at, nullptr) << id;
        EXPECT_GE(at, begin) << id;
        EXPECT_LT(at, begin + sizeof(PdCoreData)) << id;
        // The first id has no predecessor. Strictly rising addresses also rule out two ids sharing
        // a member.
        if (previous != nullptr)
            EXPECT_GT(at, previous) << id;
        previous = at;
    }
}

TEST(GeneralPanelFeatures, DisplayNamesComeFromTheLabelOrItsCustomisedRow)
{
    PdAppModel model;
    const struct {
        std::uint32_t id;
        const char* name;
    } cases[] = {
        {1, "Quick Print"},
        {2, "Envelope Only"},
        {3, ""},
        {4, ""},
        {0, ""},
        {518, ""},
        {5, "Original Size"},
        {400, "(Dot Shape) Cyan"},     // a customised row: the feature's own label is empty
        {411, "(Screen Angle) Black"},
        {84, "Crease Position (1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdGetGeneralPanelFeatureName(model, c.id).utf8_string(), std::string(c.name)) << c.id;
}

TEST(GeneralPanelFeatures, TheTextIdsOfTheOwnRowsAndOfUnusedIds)
{
    EXPECT_EQ(CustomGeneralPanelControlData::GetLocalization(1), 677u);
    EXPECT_EQ(CustomGeneralPanelControlData::GetLocalization(2), 1766u);
    for (std::uint32_t id : {0u, 3u, 4u, 518u})
        EXPECT_EQ(CustomGeneralPanelControlData::GetLocalization(id), sc_noTextId) << id;
    // A label without a customised row keeps its own id.
    EXPECT_EQ(CustomGeneralPanelControlData::GetLocalization(5), DtPageSize::GetFeatureData().labelTextId);
}

TEST(GeneralPanelFeatures, ShownFollowsTheUiStateTheEnvelopeUnitAndNothingForUnusedIds)
{
    PdAppModel model;
    EXPECT_TRUE(PdIsGeneralPanelFeatureShown(model, 1));
    EXPECT_TRUE(PdIsGeneralPanelFeatureShown(model, 5));
    // Row 10 is checked after this to show that hiding one member does not hide another.
    model.GetTargetUiStates().Hide(model.GetCoreData().Member<DtPageSize>());
    EXPECT_FALSE(PdIsGeneralPanelFeatureShown(model, 5));
    EXPECT_TRUE(PdIsGeneralPanelFeatureShown(model, 10));

    model.GetInstallableOptions().Member<DtEnvelopeFusingUnit>().SetVal(0);
    EXPECT_FALSE(PdIsGeneralPanelFeatureShown(model, 2));
    model.GetInstallableOptions().Member<DtEnvelopeFusingUnit>().SetVal(1);
    EXPECT_TRUE(PdIsGeneralPanelFeatureShown(model, 2));

    for (std::uint32_t id : {0u, 3u, 4u, 518u})
        EXPECT_FALSE(PdIsGeneralPanelFeatureShown(model, id)) << id;
}

TEST(GeneralPanelFeatures, EntriesCompareAllThreePartsAndOrderByIdNameThenShown)
{
    const CustomGeneralPanelControlData a("LayoutPanel", GeneralPanelFeature_PageSize, true);
    EXPECT_EQ(a, CustomGeneralPanelControlData("LayoutPanel", GeneralPanelFeature_PageSize, true));
    EXPECT_NE(a, CustomGeneralPanelControlData("LayoutPanel", GeneralPanelFeature_PageSize, false));
    EXPECT_NE(a, CustomGeneralPanelControlData("GenericPanel", GeneralPanelFeature_PageSize, true));
    EXPECT_NE(a, CustomGeneralPanelControlData("LayoutPanel", GeneralPanelFeature_Orientation, true));

    // The id decides before the name: page size comes before orientation although ZektPanel sorts
    // after AboutPanel. With equal ids the name decides, and with equal names false comes before
    // true.
    EXPECT_LT(CustomGeneralPanelControlData("ZektPanel", GeneralPanelFeature_PageSize, true),
              CustomGeneralPanelControlData("AboutPanel", GeneralPanelFeature_Orientation, false));
    EXPECT_LT(CustomGeneralPanelControlData("GenericPanel", GeneralPanelFeature_PageSize, true), a);
    EXPECT_LT(CustomGeneralPanelControlData("LayoutPanel", GeneralPanelFeature_PageSize, false), a);
    EXPECT_FALSE(a < a);
}

// Of the seven entries the four own and reserved rows add nothing and three add a feature. The
// shown flag plays no part: the last entry is false and still gives the page size a second time.
TEST(GeneralPanelFeatures, EntriesGiveTheirFeaturesInOrderWithDuplicatesAndWithoutTheOwnRows)
{
    const PdCoreData record;
    const CustomGeneralPanelControlDatas_t entries{
        {"GenericPanel", GeneralPanelFeature_QuickPrintButtons, true},
        {"GenericPanel", GeneralPanelFeature_CoreDataLoadedFromPdUi, true},
        {"GenericPanel", GeneralPanelFeature_EnvelopeOnly, false},
        {"GenericPanel", GeneralPanelFeature_Reserved3, false},
        {"GenericPanel", GeneralPanelFeature_PageSize, true},
        {"GenericPanel", GeneralPanelFeature_Reserved4, false},
        {"LayoutPanel", GeneralPanelFeature_PageSize, false},
    };
    // The zoom put in first must stay at the front, since the call appends and does not clear.
    std::list<PdDataTraitReference> features{record.Member<DtZoom>()};
    PdAppendFeaturesOfEntries(entries, record, features);
    const std::list<PdDataTraitReference> expected{record.Member<DtZoom>(), record.Member<DtCoreDataLoadedFromPdUi>(),
                                                   record.Member<DtPageSize>(), record.Member<DtPageSize>()};
    EXPECT_EQ(features, expected);
}
