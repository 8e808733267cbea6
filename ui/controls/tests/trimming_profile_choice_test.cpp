#include "ui/controls/bound_choice.h"

#include "app_model/member_access.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/controls/tests/trimming_profile_records.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

// An item as the tests compare it: its text, value and tooltip.
struct Item {
    std::string text;
    std::uint64_t value;
    std::string toolTip;
    bool operator==(const Item& other) const
    {
        return text == other.text && value == other.value && toolTip == other.toolTip;
    }
};
std::ostream& operator<<(std::ostream& out, const Item& item)
{
    return out << "{" << item.text << ", " << item.value << ", " << item.toolTip << "}";
}

class TrimmingProfileChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedProfiles = m_model->GetTrimmingProfileList();
        // Profiles are chosen for the trimmer.
        m_model->GetInstallableOptions().Member<DtTrimmer>().Set(PdTrimmer_ZV_229);
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_sizer->Add(m_label);
    }
    void TearDown() override
    {
        m_frame.reset();
        if (m_model != nullptr)
            m_model->GetTrimmingProfileList() = m_savedProfiles;
        BoundControlTest::TearDown();
    }

    void SetProfiles(std::list<PdTrimmingProfile> profiles) { m_model->GetTrimmingProfileList() = std::move(profiles); }

    // A choice made as the layout makes it, bound to the feature.
    template <class Dt>
    PdCcTrimmingProfileChoice* Bound()
    {
        auto* choice = new PdCcTrimmingProfileChoice();
        choice->Create(m_frame.get(), wxID_ANY);
        m_sizer->Add(choice);
        choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ++m_events;
            event.Skip();
        });
        choice->BindCoreDataListener(Record().Member<Dt>(), m_app, m_label);
        return choice;
    }

    static std::vector<Item> Items(const PdCcTrimmingProfileChoice& choice)
    {
        std::vector<Item> items;
        for (unsigned int i = 0; i < choice.GetCount(); ++i)
            items.push_back({choice.GetString(i).utf8_string(), choice.GetClientDataOption(static_cast<int>(i)),
                             choice.GetClientDataToolTip(static_cast<int>(i)).utf8_string()});
        return items;
    }
    std::string ToolTip(const PdTrimmingProfile& profile) const
    {
        return PdCcTrimmingProfileChoice::GetTrimmingProfileToolTipText(profile, m_app).utf8_string();
    }
    // What the model tells the features when the device's list is replaced.
    void TellListChanged()
    {
        m_model->UpdateBoundListeners(
            {Record().Member<DtTrimUnitProfileId>(), Record().Member<DtTrimUnitCoverProfileId>()},
            CoreDataExternalRefresh);
    }

    wxStaticText* m_label = nullptr;
    int m_events = 0;

private:
    std::list<PdTrimmingProfile> m_savedProfiles;
};

const std::list<PdTrimmingProfile> sc_everyMode = {TrimmingProfile(4, "Bypass", 0), TrimmingProfile(7, "Edges", 1),
                                                    TrimmingProfile(9, "Halves", 2), TrimmingProfile(11, "Expert", 3),
                                                    TrimmingProfile(12, "Cards", 4), TrimmingProfile(13, "Odd", 5)};

}  // namespace

TEST_F(TrimmingProfileChoiceTest, OffThenEveryProfileForTheBodyAndTheCoversModesForTheCover)
{
    SetProfiles(sc_everyMode);
    PdCcTrimmingProfileChoice* body = Bound<DtTrimUnitProfileId>();
    PdCcTrimmingProfileChoice* cover = Bound<DtTrimUnitCoverProfileId>();
    const Item off{"Off", 0, ""};
    std::vector<Item> all{off};
    for (const PdTrimmingProfile& profile : sc_everyMode)
        all.push_back({profile.name, profile.index, ToolTip(profile)});
    EXPECT_EQ(Items(*body), all);
    EXPECT_EQ(Items(*cover), (std::vector<Item>{off, all[1], all[2]})) << "modes 0 and 1 only";
    EXPECT_EQ(ToolTip(sc_everyMode.back()), "No.: 13") << "an unknown mode has no mode line";
    EXPECT_EQ(body->GetSelection(), 0);
    EXPECT_EQ(m_label->GetLabel(), "Trimming Profile for Cover") << "labelled from the definition";
    EXPECT_EQ(m_events, 0) << "binding to the value 0 writes nothing";
}

TEST_F(TrimmingProfileChoiceTest, AnEmptyListLeavesOffAndNoApplicationLeavesTheChoiceEmpty)
{
    SetProfiles({});
    PdCcTrimmingProfileChoice* body = Bound<DtTrimUnitProfileId>();
    EXPECT_EQ(Items(*body), (std::vector<Item>{{"Off", 0, ""}}));
    EXPECT_EQ(body->GetToolTip(), nullptr);

    auto* unbound = new PdCcTrimmingProfileChoice();
    unbound->Create(m_frame.get(), wxID_ANY);
    unbound->BindCoreDataListener(Record().Member<DtTrimUnitProfileId>(), nullptr, nullptr);
    EXPECT_EQ(unbound->GetCount(), 0u);
    EXPECT_FALSE(unbound->IsBoundToRecord());
    EXPECT_FALSE(unbound->IsBoundToEvents());
}

// Profile numbers need not be unique nor non-zero: the choice selects among its own items.
TEST_F(TrimmingProfileChoiceTest, TheLastItemCarryingTheValueIsSelected)
{
    SetProfiles({TrimmingProfile(0, "Zero", 1), TrimmingProfile(3, "First three", 1),
                 TrimmingProfile(3, "Second three", 1)});
    PdCcTrimmingProfileChoice* body = Bound<DtTrimUnitProfileId>();
    EXPECT_EQ(body->GetCount(), 4u);
    const PdEnumFeature& definition = DtTrimUnitProfileId::GetFeatureData();
    body->FillChoice<DtTrimUnitProfileId>(definition, m_app, 3);
    EXPECT_EQ(body->GetSelection(), 3);
    EXPECT_EQ(body->GetToolTipText(), "No.: 3\nMode: Four Edge Trim");
    body->FillChoice<DtTrimUnitProfileId>(definition, m_app, 0);
    EXPECT_EQ(body->GetSelection(), 1) << "the profile numbered 0 stands for the value 0";
    EXPECT_EQ(m_events, 0) << "a listed value is selected without an event";
}

TEST_F(TrimmingProfileChoiceTest, ChoosingAProfileSetsItsNumber)
{
    SetProfiles({TrimmingProfile(2, "Edge", 1), TrimmingProfile(5, "Trim", 1)});
    PdCcTrimmingProfileChoice* body = Bound<DtTrimUnitProfileId>();
    body->SetSelection(2, true);
    EXPECT_EQ(PdMember<DtTrimUnitProfileId>(*m_model).Val(), 5);
    EXPECT_EQ(body->GetToolTipText(), "No.: 5\nMode: Four Edge Trim");
    body->SetSelection(0, true);
    EXPECT_EQ(PdMember<DtTrimUnitProfileId>(*m_model).Val(), 0);
}

// The device's new list reaches the items with the list change; the record's profile, no longer
// listed, gives way to "Off" through the pipeline.
TEST_F(TrimmingProfileChoiceTest, ANewListRefillsAndAValueNoLongerListedBecomesOff)
{
    SetProfiles({TrimmingProfile(2, "Edge", 1), TrimmingProfile(5, "Trim", 1)});
    PdCcTrimmingProfileChoice* body = Bound<DtTrimUnitProfileId>();
    body->SetSelection(2, true);
    ASSERT_EQ(PdMember<DtTrimUnitProfileId>(*m_model).Val(), 5);
    const int events = m_events;

    SetProfiles({TrimmingProfile(2, "Edge", 1), TrimmingProfile(6, "Square", 1)});
    TellListChanged();
    EXPECT_EQ(Items(*body), (std::vector<Item>{{"Off", 0, ""},
                                               {"Edge", 2, ToolTip(TrimmingProfile(2, "Edge", 1))},
                                               {"Square", 6, ToolTip(TrimmingProfile(6, "Square", 1))}}));
    EXPECT_EQ(body->GetSelection(), 0);
    EXPECT_EQ(PdMember<DtTrimUnitProfileId>(*m_model).Val(), 0);
    EXPECT_EQ(m_events, events + 1) << "written as the user's choice of Off";
    EXPECT_EQ(body->GetToolTip(), nullptr);

    // A listed value stays selected over a refill that changes a name and a mode.
    body->SetSelection(1, true);
    SetProfiles({TrimmingProfile(2, "Edge renamed", 0)});
    TellListChanged();
    EXPECT_EQ(Items(*body),
              (std::vector<Item>{{"Off", 0, ""}, {"Edge renamed", 2, ToolTip(TrimmingProfile(2, "x", 0))}}));
    EXPECT_EQ(body->GetSelection(), 1);
    EXPECT_EQ(PdMember<DtTrimUnitProfileId>(*m_model).Val(), 2);
    EXPECT_EQ(body->GetToolTipText(), "No.: 2\nMode: Off");
}

TEST_F(TrimmingProfileChoiceTest, SyncRefillsOnAValueOrListChangeAndNeverOnStatesAlone)
{
    SetProfiles({TrimmingProfile(2, "Edge", 1)});
    PdCcTrimmingProfileChoice* cover = Bound<DtTrimUnitCoverProfileId>();
    BindablePrivateDataEx<DtTrimUnitCoverProfileId> data(m_app, cover);
    SetProfiles({TrimmingProfile(2, "Edge", 1), TrimmingProfile(3, "More", 0), TrimmingProfile(8, "Cut", 2)});
    for (unsigned int flags : {unsigned{CoreDataShown}, unsigned{CoreDataHidden}, CoreDataShown | CoreDataEnabled,
                               CoreDataHidden | CoreDataDisabled | CoreDataValuesShown}) {
        cover->DoSync<DtTrimUnitCoverProfileId>(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), data);
        EXPECT_EQ(cover->GetCount(), 2u) << flags;
    }
    const struct {
        unsigned int flags;
        std::uint16_t number;  // a new list for each
    } refilling[] = {{0, 10}, {CoreDataValueChanged, 11}, {CoreDataExternalRefresh, 12},
                     {CoreDataExternalRefresh | CoreDataShown, 13}, {CoreDataValueChanged | CoreDataHidden, 14}};
    for (const auto& c : refilling) {
        SetProfiles({TrimmingProfile(2, "Edge", 1), TrimmingProfile(c.number, "More", 0)});
        cover->DoSync<DtTrimUnitCoverProfileId>(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)),
                                                data);
        ASSERT_EQ(cover->GetCount(), 3u) << c.flags;
        EXPECT_EQ(cover->GetClientDataOption(2), c.number) << c.flags;
    }

    // Items that match the list are kept: a selection made without telling the record stays.
    cover->SetSelection(1, false);
    cover->DoSync<DtTrimUnitCoverProfileId>(CoreDataUpdateFlags_t(CoreDataValueChanged), data);
    EXPECT_EQ(cover->GetSelection(), 1);
    EXPECT_EQ(cover->GetToolTipText(), "No.: 2\nMode: Four Edge Trim");
    EXPECT_EQ(m_events, 0);
}
