/*
 * Checks that applying colour-management defaults changes just the slots that carry a usable
 * value, and that each group of features touched costs one undo entry. The first test hands
 * ready-made results to SetColorManagementDefaults and compares the job record with a copy taken
 * before the call. The other two go through SetToColorManagementDefaults, once with no device
 * defaults and once with three of them stored in the model beforehand, and read the undo history.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app_model/set/tests/set_test_support.h"
#include "tests/support/color_defaults_test_support.h"

namespace {

using ToSet = PdColorManagementDefaults::DefaultsToSet;


class ColorManagementGroupsTest : public SetTestBase {
protected:
    // The features that differ from `before`, by name, in record order.
    std::vector<std::string> ChangedSince(const PdCoreData& before)
    {
        std::vector<std::string> names;
        // The lambda's parameter type, with its reference stripped, is itself the key to the same
        // feature in the older copy. Record() has to yield a non-const record here, since a const
        // would survive the stripping and end up in Dt.
        PdForEachFeature(Record(), [&](auto& member) {
            using Dt = std::remove_reference_t<decltype(member)>;
            if (!(member == before.Member<Dt>()))
                names.push_back(Dt::GetFeatureName());
        });
        return names;
    }
};

TEST_F(ColorManagementGroupsTest, EachGroupSetsOnlyItsValidSlotsInOneRecordedStep)
{
    struct Case {
        const char* what;
        std::function<void(PdCoreData&)> job;  // the record before
        std::function<void(ToSet&)> toSet;     // applied to a result that leaves everything
        // Compared as a vector, so the names must stand in record order and not in the order in
        // which toSet fills the slots.
        std::vector<std::string> changed;
        std::size_t steps;                     // undo entries and notifications
    };
    const Case cases[] = {
        {"every entry at its marker", [](PdCoreData&) {}, [](ToSet&) {}, {}, 0},
        {"a destination profile alone", [](PdCoreData&) {},
         [](ToSet& t) { PdSetColorDefaultsResult<DtDestinationProfile>(t, "\xFF"); }, {"DestinationProfile"}, 1},
        {"a source profile under the RGB marker", [](PdCoreData&) {},
         [](ToSet& t) { PdSetColorDefaultsResult<DtRGBSourceProfile>(t, "sRGB"); }, {"RGBSourceProfile"}, 1},
        {"the spot-colour table", [](PdCoreData&) {}, [](ToSet& t) { PdSetColorDefaultsResult<DtSpotColorTable>(t, "Spots"); }, {}, 0},
        {"paper simulation and black overprint at 2, pure black at 2",
         [](PdCoreData& r) {
             // The start values differ from the 2 given to all three slots, so a written 2 would
             // show. PureBlack alone goes from 0 to 2; the other two must stay at 1, as 2 is no
             // value to set for them.
             r.Member<DtPaperSimulation>().SetVal(1);
             r.Member<DtBlackOverprint>().SetVal(1);
             r.Member<DtPureBlack>().SetVal(0);
         },
         [](ToSet& t) {
             PdSetColorDefaultsResult<DtPaperSimulation>(t, 2);
             PdSetColorDefaultsResult<DtBlackOverprint>(t, 2);
             PdSetColorDefaultsResult<DtPureBlack>(t, 2);
         },
         {"PureBlack"}, 1},
        {"one group per side", [](PdCoreData& r) { r.Member<DtRGBConversion>().SetVal(0); },
         [](ToSet& t) {
             // Three slots from three different groups give three steps, whereas the three slots
             // of the case above gave one.
             PdSetColorDefaultsResult<DtRGBConversion>(t, 2);
             PdSetColorDefaultsResult<DtCMYKSimulationProfile>(t, "Fogra");
             PdSetColorDefaultsResult<DtToneCurveTextGraphics>(t, "OFF");
         },
         {"RGBConversion", "CMYKSimulationProfile", "ToneCurveTextGraphics"}, 3},
    };
    for (const Case& c : cases) {
        // A new model per case starts with its own undo history, and the notifications are cleared
        // after its creation, so both counts belong to this case.
        m_model = std::make_unique<PdAppModel>();
        m_notifications.clear();
        // The profiles the device offers, so that the engine keeps names it knows.
        PdColorProfiles_t& profiles = m_model->GetColorProfileList();
        profiles.emplace_back();
        profiles.back().SetRgbSource("sRGB");
        profiles.emplace_back();
        profiles.back().SetCmykTarget("Fogra");
        c.job(Record());
        // Copied after job() has run; taken earlier, the case's own start values would be listed
        // as changes.
        const PdCoreData before = Record();
        ToSet toSet = PdLeaveAllColorDefaults();
        c.toSet(toSet);
        m_model->SetColorManagementDefaults(toSet);
        EXPECT_EQ(ChangedSince(before), c.changed) << c.what;
        EXPECT_EQ(m_model->GetUndoHistory().size(), c.steps) << c.what;
        EXPECT_EQ(m_notifications.size(), c.steps) << c.what;
    }
}

TEST_F(ColorManagementGroupsTest, GroupsAreSetInTheirOrderEachNamedByItsFirstFeature)
{
    m_model->SetToColorManagementDefaults();
    std::vector<std::string> leading;
    const PdCoreData& record = Record();
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory()) {
        // An entry led by none of the four features becomes "?", so an unexpected or extra step
        // fails the comparison instead of being passed over.
        leading.push_back(entry.trait == PdDataTraitReference(record.Member<DtRGBConversion>())     ? "RGB"
                          : entry.trait == PdDataTraitReference(record.Member<DtCMYKConversion>())  ? "CMYK"
                          : entry.trait == PdDataTraitReference(record.Member<DtDestinationProfile>()) ? "Destination"
                          : entry.trait == PdDataTraitReference(record.Member<DtToneCurveImage>())  ? "Options"
                                                                                                   : "?");
    }
    EXPECT_EQ(leading, (std::vector<std::string>{"RGB", "CMYK", "Destination", "Options"}))
        << "without device defaults every group takes the built-in values";
}

TEST_F(ColorManagementGroupsTest, DeviceDefaultsThatApplyReachTheJob)
{
    Record().Member<DtColorManagement>().SetVal(0);
    Record().Member<DtRGBConversion>().SetVal(2);
    Record().Member<DtPureBlack>().SetVal(0);
    PdColorManagementDefaults& defaults = m_model->GetColorManagementDefaults();
    // RGBConversion stands at 2 and PureBlack at 0 in the job, so the defaults 0 and 1 both bring
    // a visible change.
    defaults.SetRGBConversion(0);
    defaults.SetPureBlack(1);
    defaults.SetSpotColorTable("Spots");
    const PdCoreData before = Record();
    m_model->SetToColorManagementDefaults();
    EXPECT_EQ(Member<DtRGBConversion>().Val(), 0);
    EXPECT_EQ(Member<DtPureBlack>().Val(), 1);
    EXPECT_TRUE(Member<DtSpotColorTable>() == before.Member<DtSpotColorTable>().Val()) << "never set here";
    // Group 1 and group 4; the CMYK side has no default, so the destination stays as well.
    EXPECT_EQ(m_model->GetUndoHistory().size(), 2u);
}

}  // namespace
