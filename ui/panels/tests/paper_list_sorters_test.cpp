/*
 * Tests the sorters of the paper panel's two lists in two ways: by asking IsLess directly about
 * hand-built rows, and by filling real list controls, sorting one column and reading the rows back
 * from top to bottom. A tray row carries its tray number as item value, and the media columns
 * order it by what the core data record stores for that tray; a profile row carries a pointer to a
 * profile the test holds. Sorting goes through the index tables filled when the columns are added,
 * so the columns come before any row. The record belongs to the test application and is put back
 * after each test.
 */
#include "ui/panels/paper_list_sorters.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/panels/paper_list_columns.h"
#include "ui/panels/tests/paper_panel_test_support.h"

namespace {

using namespace PaperListSorters;
using List = TlCcListCtrl;

// UserSortData takes tray, profile, text in that order, unlike the parameters here. Row(0)
// therefore stands for a row without a profile, and a profile sorter is given tray 0 throughout.
UserSortData Row(unsigned long tray, const char* text = "", void* profile = nullptr)
{
    return UserSortData{tray, profile, wxString::FromUTF8(text)};
}

PdPaperProfileData Profile(PdPageSize_e size, std::uint32_t feedDirection, const char* colorName = "")
{
    PdPaperProfileData profile = MakeProfile(1, "profile", size);
    profile.feedDirection = feedDirection;
    // At most one byte less than the array is copied, so the last byte stays as MakeProfile left
    // it.
    std::strncpy(profile.media.customColorName, colorName, sizeof(profile.media.customColorName) - 1);
    return profile;
}

// The two lists as the panel sets them up, in a frame, over the test application's record.
class PaperListSortTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the next line would go on with a null m_app.
        if (HasFatalFailure())
            return;
        m_saved = m_app->GetCoreData();
        // The frame is the parent of both lists and destroys them with itself, so the fixture
        // never deletes these pointers.
        m_trays = new PdCcListCtrl(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(700, 200));
        PdAddPaperListColumns(m_app, m_trays, sc_trayListColumns, m_trayColumns);
        m_profiles = new PdCcListCtrl(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(700, 200));
        PdAddPaperListColumns(m_app, m_profiles, sc_profileListColumns, m_profileColumns);
    }
    void TearDown() override
    {
        // The base fixture restores the record only after KeepWorkingRecord, which these tests do
        // not call, so values set for one test would otherwise reach the next.
        m_app->GetCoreData() = m_saved;
        PanelGuiTest::TearDown();
    }

    // A tray row with the texts of its columns (empty for columns left out).
    void AddTray(unsigned long tray, const std::vector<const char*>& texts)
    {
        const unsigned long item = m_trays->AddItem(nullptr);
        m_trays->SetItemValue(item, tray);
        // The texts go to list positions 0, 1, 2 and so on without passing through m_trayColumns,
        // so they must stand in the order in which the columns were added.
        for (std::size_t column = 0; column < texts.size(); ++column)
            m_trays->SetItemText(item, column, wxString::FromUTF8(texts[column]));
    }
    std::vector<unsigned long> TrayOrder() const
    {
        std::vector<unsigned long> order;
        for (unsigned long item = 0; item < m_trays->GetItemCount(); ++item)
            order.push_back(m_trays->GetItemValue(item));
        return order;
    }
    std::vector<const PdPaperProfileData*> ProfileOrder() const
    {
        std::vector<const PdPaperProfileData*> order;
        for (unsigned long item = 0; item < m_profiles->GetItemCount(); ++item)
            order.push_back(static_cast<const PdPaperProfileData*>(m_profiles->GetItemData(item)));
        return order;
    }
    void SortTrays(PdTrayListColumn_e column, bool descending)
    {
        m_trays->Sort(static_cast<unsigned long>(m_trayColumns[column]), descending);
    }
    void SortProfiles(PdProfileListColumn_e column, bool descending)
    {
        m_profiles->Sort(static_cast<unsigned long>(m_profileColumns[column]), descending);
    }

    PdCoreData m_saved;
    PdCcListCtrl* m_trays = nullptr;
    PdCcListCtrl* m_profiles = nullptr;
    // Each table gives the list's own column index for a column enumerator; SortTrays and
    // SortProfiles depend on it.
    PdPaperListColumnIndexes_t<TrayColumn_Count> m_trayColumns;
    PdPaperListColumnIndexes_t<ProfileColumn_Count> m_profileColumns;
};

TEST_F(PaperListSortTest, TheAutomaticRowLeadsWhicheverColumnSortsTheTrayListAndEitherWay)
{
    PdCoreData& record = m_app->GetCoreData();
    // The media columns sort by these stored values and not by the cell texts below, so the record
    // has to be filled as well for those columns to have something to order.
    record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_CoatedM);
    record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Fine);
    record.Member<DtMediaWeightTray2>().SetVal(PdMediaWeightTray2_Thick3);
    record.Member<DtMediaPrepunchedMBT>().SetVal(PdMediaPrepunchedMBT_True);
    AddTray(PdUniversalTray_Tray2,
            {"Tray 2", "7", "Bond", "A4", "Long Edge", "Plain Paper", "80", "g/m²", "White", "b"});
    // The automatic row is added second, so it has to move to lead. Its colour name "z" would come
    // last in an ascending sort by text, after "", "A" and "b", if the row had no special place.
    AddTray(PdUniversalTray_Auto, {"Auto", "", "", "", "", "Coated M", "", "", "", "z"});
    AddTray(PdUniversalTray_MBT, {"Bypass Tray", "12", "Card", "A3", "Short Edge", "Fine", "", "", "Red", "A"});
    AddTray(PdUniversalTray_Tray1, {"Tray 1", "", "", "", "", "Fine", "", "", "", ""});
    for (unsigned int column = 0; column < TrayColumn_Count; ++column) {
        for (const bool descending : {false, true}) {
            SortTrays(static_cast<PdTrayListColumn_e>(column), descending);
            EXPECT_EQ(TrayOrder().front(), static_cast<unsigned long>(PdUniversalTray_Auto))
                << "column " << column << (descending ? " descending" : " ascending");
        }
    }
    SortTrays(TrayColumn_Tray, false);
    // The order is that of the tray numbers: Auto is 0, Tray 1 is 1, Tray 2 is 2 and the bypass
    // tray is 10. By text, "Bypass Tray" would come before "Tray 1".
    EXPECT_EQ(TrayOrder(), (std::vector<unsigned long>{0, 1, 2, 10}));
    SortTrays(TrayColumn_Tray, true);
    // Only the rows after the automatic one are reversed; a plain reversal would put 0 last.
    EXPECT_EQ(TrayOrder(), (std::vector<unsigned long>{0, 10, 2, 1}));
}

TEST_F(PaperListSortTest, NumbersSortAsNumbersAndAnEmptyNumberAsZero)
{
    EXPECT_EQ(NumberSortExceptAutoTray::LeadingNumber(""), 0.0);
    EXPECT_EQ(NumberSortExceptAutoTray::LeadingNumber("12 sheets"), 12.0);
    EXPECT_EQ(NumberSortExceptAutoTray::LeadingNumber("2.5"), 2.5);
    // Only a number at the very start of the text counts. Text after it is ignored, as in "12
    // sheets", and text before it gives 0.
    EXPECT_EQ(NumberSortExceptAutoTray::LeadingNumber("no 3"), 0.0);
    AddTray(PdUniversalTray_Tray1, {"Tray 1", "12"});
    AddTray(PdUniversalTray_Tray2, {"Tray 2", "3"});
    AddTray(PdUniversalTray_Tray3, {"Tray 3", ""});
    AddTray(PdUniversalTray_Auto, {"Auto", ""});
    SortTrays(TrayColumn_ProfileNumber, false);
    // As text "12" would come before "3"; as numbers 3 is less than 12. Tray 3 has no number and
    // counts as 0, and Auto, equally empty, is ahead of it only because it always leads.
    EXPECT_EQ(TrayOrder(), (std::vector<unsigned long>{0, 3, 2, 1}));
    SortTrays(TrayColumn_ProfileNumber, true);
    EXPECT_EQ(TrayOrder(), (std::vector<unsigned long>{0, 1, 2, 3}));
}

// By the stored values, in the order of the choices: "Plain Paper" before "Coated G" although
// the text "Coated G" comes first.
TEST_F(PaperListSortTest, MediaColumnsSortByTheStoredValuesNotByTheirTexts)
{
    PdCoreData& record = m_app->GetCoreData();
    record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_CoatedG);
    record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Plain);
    record.Member<DtMediaTypePITray1>().SetVal(PdMediaTypePITray1_Envelope);
    AddTray(PdUniversalTray_Tray1, {"Tray 1", "", "", "", "", "Coated G"});
    AddTray(PdUniversalTray_Tray2, {"Tray 2", "", "", "", "", "Plain Paper"});
    AddTray(PdUniversalTray_PITray1, {"PI Tray 1", "", "", "", "", "Envelope"});
    SortTrays(TrayColumn_MediaType, false);
    // Plain Paper, Envelope, Coated G is exactly the reverse of the alphabetical order, so a sort
    // by cell text would fail here and in the descending check.
    EXPECT_EQ(TrayOrder(), (std::vector<unsigned long>{2, 11, 1}));
    SortTrays(TrayColumn_MediaType, true);
    EXPECT_EQ(TrayOrder(), (std::vector<unsigned long>{1, 11, 2}));

    record.Member<DtMediaColorTray1>().SetVal(PdMediaColorTray1_Blue);
    record.Member<DtMediaColorTray2>().SetVal(PdMediaColorTray2_White);
    EXPECT_EQ(MediaColorSort::StoredValue(m_app, PdUniversalTray_Tray1),
              static_cast<std::uint32_t>(PdMediaColorTray1_Blue));
    // A tray number without a stored colour and a null context both answer 0 instead of failing.
    EXPECT_EQ(MediaColorSort::StoredValue(m_app, 13), 0u);
    EXPECT_EQ(MediaColorSort::StoredValue(nullptr, PdUniversalTray_Tray1), 0u);
    EXPECT_FALSE(MediaColorSort(m_app).IsLess(Row(1), Row(2), false));  // White is the first colour
    EXPECT_TRUE(MediaColorSort(m_app).IsLess(Row(2), Row(1), false));
}

TEST_F(PaperListSortTest, TheTraysColorNameIgnoresCase)
{
    AddTray(PdUniversalTray_Tray1, {"Tray 1", "", "", "", "", "", "", "", "", "B"});
    AddTray(PdUniversalTray_Tray2, {"Tray 2", "", "", "", "", "", "", "", "", "a"});
    SortTrays(TrayColumn_CustomMediaColorName, false);
    // By bytes "B" (0x42) would come before "a" (0x61) and give {1, 2}.
    EXPECT_EQ(TrayOrder(), (std::vector<unsigned long>{2, 1}));
}

// The merge places b before a when IsLess(b, a) holds: of two equal profiles the later comes first.
TEST_F(PaperListSortTest, EqualFeedDirectionsPutTheLargerSizeFirstAndEqualProfilesAreLessBothWays)
{
    PdPaperProfileData a4Long = Profile(PdPageSize_A4, 1);
    PdPaperProfileData a3Long = Profile(PdPageSize_A3, 1);
    PdPaperProfileData a4Short = Profile(PdPageSize_A4, 2);
    PdPaperProfileData twin = a4Long;
    const FeedDirSorter sorter;
    // Equal profiles answer true in both directions, so this is no strict weak ordering. It suits
    // the list's merge, but must not be handed to std::sort, which requires one.
    EXPECT_TRUE(sorter.IsLess(Row(0, "", &a4Long), Row(0, "", &twin), false));
    EXPECT_TRUE(sorter.IsLess(Row(0, "", &twin), Row(0, "", &a4Long), false));
    // "Larger" means the larger enumerator value, not the larger sheet. The expected order below
    // rests on A4 having a higher value than A3.
    ASSERT_GT(static_cast<int>(PdPageSize_A4), static_cast<int>(PdPageSize_A3));

    for (PdPaperProfileData* profile : {&a4Short, &a4Long, &twin, &a3Long})
        m_profiles->AddItem(profile);
    SortProfiles(ProfileColumn_FeedDirection, false);
    // Feed direction 1 comes before 2, so a4Short is last. Within direction 1 the two A4 profiles
    // precede A3, and twin, added after its equal a4Long, is placed ahead of it.
    EXPECT_EQ(ProfileOrder(), (std::vector<const PdPaperProfileData*>{&twin, &a4Long, &a3Long, &a4Short}));
}

TEST_F(PaperListSortTest, ProfilesOrderByTheirFieldsAndRowsWithoutProfileLeadAscending)
{
    PdPaperProfileData upper = Profile(PdPageSize_A4, 1, "B");
    PdPaperProfileData lower = Profile(PdPageSize_A3, 1, "a");
    m_profiles->AddItem(&lower);
    m_profiles->AddItem(nullptr);
    m_profiles->AddItem(&upper);
    SortProfiles(ProfileColumn_CustomMediaColorName, false);  // bytes: upper case first
    EXPECT_EQ(ProfileOrder(), (std::vector<const PdPaperProfileData*>{nullptr, &upper, &lower}));
    SortProfiles(ProfileColumn_CustomMediaColorName, true);
    // Unlike the automatic tray row, a row without a profile has no fixed place: it moves to the
    // end when the order is descending.
    EXPECT_EQ(ProfileOrder(), (std::vector<const PdPaperProfileData*>{&lower, &upper, nullptr}));
    SortProfiles(ProfileColumn_Size, false);  // A3 before A4 in the sizes' order
    EXPECT_EQ(ProfileOrder(), (std::vector<const PdPaperProfileData*>{nullptr, &lower, &upper}));

    const UserSortData none = Row(0);
    const PageSizeSorter sizes;
    EXPECT_FALSE(sizes.IsLess(none, none, false));
    // The descending flag does not turn this answer round.
    EXPECT_TRUE(sizes.IsLess(none, Row(0, "", &upper), true));
    EXPECT_FALSE(sizes.IsLess(Row(0, "", &upper), none, false));

    // Every field compares as a signed number: a value the device sent above 2^31 orders first.
    PdPaperProfileData odd = upper;
    // Read as unsigned, -1 would be 4294967295 and order last.
    odd.media.mediaType = static_cast<PdMediaTypeAuto_e>(-1);
    EXPECT_TRUE(TypeSorter().IsLess(Row(0, "", &odd), Row(0, "", &upper), false));
    odd.media.prepunched = static_cast<PdMediaPrepunchedAuto_e>(1);
    upper.media.prepunched = static_cast<PdMediaPrepunchedAuto_e>(0);
    // odd still has the lower media type of -1, yet upper is less: the prepunched value decides
    // before the type does.
    EXPECT_TRUE(PrepunchedSorter().IsLess(Row(0, "", &upper), Row(0, "", &odd), false));
    upper.media.mediaWeight = PdMediaWeightAuto_Thin;
    odd.media.mediaWeight = PdMediaWeightAuto_Thick;
    EXPECT_TRUE(WeightSorter().IsLess(Row(0, "", &upper), Row(0, "", &odd), false));
    upper.media.weightUnit = PdWeightUnitAuto_lb1;
    odd.media.weightUnit = PdWeightUnitAuto_gm2;
    // Here the roles are swapped, g/m² ordering before the first pound unit, so odd is the lesser
    // one.
    EXPECT_TRUE(WeightUnitSorter().IsLess(Row(0, "", &odd), Row(0, "", &upper), false));
    upper.media.mediaColor = PdMediaColorAuto_White;
    odd.media.mediaColor = PdMediaColorAuto_Blue;
    EXPECT_TRUE(ColorSorter().IsLess(Row(0, "", &upper), Row(0, "", &odd), false));
}

}  // namespace
