#include "ui/controls/target_settings_choice.h"

#include "app_model/member_access.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

PdTargetSettings Setting(std::uint16_t number, const char* name)
{
    PdTargetSettings setting;
    setting.number = number;
    std::strncpy(setting.name, name, sizeof setting.name - 1);
    return setting;
}

// An item as the tests compare it: its text, value and client text.
struct Item {
    std::string text;
    std::uint64_t value;
    std::string code;
    bool operator==(const Item& other) const
    {
        return text == other.text && value == other.value && code == other.code;
    }
};
std::ostream& operator<<(std::ostream& out, const Item& item)
{
    return out << "{" << item.text << ", " << item.value << ", " << item.code << "}";
}

const Item sc_off{"Off", 0, "OFF"};

class TargetSettingsChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedSettings = m_model->GetTargetSettingsList();
        m_savedOptions = m_model->GetInstallableOptions();
        // Target settings exist with the colour-care unit.
        m_model->GetInstallableOptions().Member<DtRelayUnit>().Set(PdRelayUnit_ZV_208_ZV_223);
        m_model->UpdateBoundListeners({}, CoreDataFullRefresh);
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_sizer->Add(m_label);
    }
    void TearDown() override
    {
        m_frame.reset();
        if (m_model != nullptr) {
            m_model->GetTargetSettingsList() = m_savedSettings;
            m_model->GetInstallableOptions() = m_savedOptions;
            m_model->GetCoreData().Member<DtTargetSettings>().Set("OFF");
        }
        BoundControlTest::TearDown();
    }

    void SetSettings(std::list<PdTargetSettings> settings) { m_model->GetTargetSettingsList() = std::move(settings); }
    std::string RecordValue() { return PdMember<DtTargetSettings>(*m_model).Val(); }

    // A choice made as the layout makes it, bound to the feature.
    PdCcTargetSettingsChoice* Bound()
    {
        auto* choice = new PdCcTargetSettingsChoice();
        choice->Create(m_frame.get(), wxID_ANY);
        m_sizer->Add(choice);
        choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ++m_events;
            event.Skip();
        });
        choice->BindCoreDataListener(Record().Member<DtTargetSettings>(), m_app, m_label);
        return choice;
    }

    static std::vector<Item> Items(const PdCcTargetSettingsChoice& choice)
    {
        std::vector<Item> items;
        for (unsigned int i = 0; i < choice.GetCount(); ++i)
            items.push_back({choice.GetString(i).utf8_string(), choice.GetClientDataOption(static_cast<int>(i)),
                             choice.GetClientDataString(static_cast<int>(i))});
        return items;
    }
    // What the model tells the feature when the device's list is replaced.
    void TellListChanged()
    {
        m_model->UpdateBoundListeners({Record().Member<DtTargetSettings>()}, CoreDataExternalRefresh);
    }

    wxStaticText* m_label = nullptr;
    int m_events = 0;

private:
    std::list<PdTargetSettings> m_savedSettings;
    PdInstallableOptions m_savedOptions;
};

}  // namespace

TEST_F(TargetSettingsChoiceTest, OffThenEverySettingInCacheOrder)
{
    SetSettings({Setting(4, "Coated"), Setting(2, "Uncoated"), Setting(9, "Ma\xC3\x9F" "stab")});
    PdCcTargetSettingsChoice* choice = Bound();
    EXPECT_EQ(Items(*choice), (std::vector<Item>{sc_off, {"Coated", 4, "Coated"}, {"Uncoated", 2, "Uncoated"},
                                                 {"Ma\xC3\x9F" "stab", 9, "Ma\xC3\x9F" "stab"}}));
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(m_label->GetLabel(), "Target Settings") << "labelled from the definition";
    EXPECT_EQ(m_events, 0) << "binding to the value Off writes nothing";
    EXPECT_TRUE(choice->IsBoundToRecord());
    EXPECT_TRUE(choice->IsBoundToEvents());
}

TEST_F(TargetSettingsChoiceTest, NoSettingsLeaveOffAndNoApplicationLeavesTheChoiceEmpty)
{
    SetSettings({});
    PdCcTargetSettingsChoice* choice = Bound();
    EXPECT_EQ(Items(*choice), (std::vector<Item>{sc_off}));
    // Such a choice is current: a sync leaves it alone, selection and all.
    BindablePrivateDataEx<DtTargetSettings> data(m_app, choice);
    choice->SetSelection(wxNOT_FOUND, false);
    choice->DoSync<DtTargetSettings>(CoreDataUpdateFlags_t(CoreDataValueChanged), data);
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(m_events, 0);

    auto* unbound = new PdCcTargetSettingsChoice();
    unbound->Create(m_frame.get(), wxID_ANY);
    unbound->BindCoreDataListener(Record().Member<DtTargetSettings>(), nullptr, nullptr);
    EXPECT_EQ(unbound->GetCount(), 0u);
    EXPECT_FALSE(unbound->IsBoundToRecord());
    EXPECT_FALSE(unbound->IsBoundToEvents());
}

// Numbers need not be unique nor non-zero: the choice selects among its own items.
TEST_F(TargetSettingsChoiceTest, TheLastItemCarryingTheNumberIsSelected)
{
    SetSettings({Setting(0, "Zero"), Setting(3, "First three"), Setting(3, "Second three")});
    PdCcTargetSettingsChoice* choice = Bound();
    const PdEnumFeature& definition = DtTargetSettings::GetFeatureData();
    choice->FillChoice(definition, m_app, 3);
    EXPECT_EQ(choice->GetSelection(), 3);
    choice->FillChoice(definition, m_app, 0);
    EXPECT_EQ(choice->GetSelection(), 1) << "the setting numbered 0 stands for the value 0";
    EXPECT_EQ(m_events, 0) << "a listed value is selected without an event";
    // A number nobody carries: "Off", handed to Set.
    choice->FillChoice(definition, m_app, 7);
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(m_events, 1);
    EXPECT_EQ(RecordValue(), "OFF");
}

TEST_F(TargetSettingsChoiceTest, ChoosingASettingSetsItsNameAndTheRecordsNameIsShown)
{
    SetSettings({Setting(2, "Coated"), Setting(5, "Uncoated")});
    PdCcTargetSettingsChoice* choice = Bound();
    choice->SetSelection(2, true);
    EXPECT_EQ(RecordValue(), "Uncoated");
    choice->SetSelection(0, true);
    EXPECT_EQ(RecordValue(), "OFF");
    // A record changed elsewhere shows its setting.
    m_model->Set<DtTargetSettings>("Coated");
    EXPECT_EQ(choice->GetSelection(), 1);

    // A choice bound to a record that names a listed setting starts on it.
    PdCcTargetSettingsChoice* second = Bound();
    EXPECT_EQ(second->GetSelection(), 1);
    EXPECT_EQ(RecordValue(), "Coated");
}

// The device's new list reaches the items with the list change; the record's setting, no longer
// listed, gives way to "Off" through the pipeline.
TEST_F(TargetSettingsChoiceTest, ANewListRefillsAndASettingNoLongerListedBecomesOff)
{
    SetSettings({Setting(2, "Coated"), Setting(5, "Uncoated")});
    PdCcTargetSettingsChoice* choice = Bound();
    choice->SetSelection(2, true);
    ASSERT_EQ(RecordValue(), "Uncoated");
    const int events = m_events;

    SetSettings({Setting(2, "Coated"), Setting(6, "Newsprint")});
    TellListChanged();
    EXPECT_EQ(Items(*choice), (std::vector<Item>{sc_off, {"Coated", 2, "Coated"}, {"Newsprint", 6, "Newsprint"}}));
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(RecordValue(), "OFF");
    EXPECT_EQ(m_events, events + 1) << "written as the user's choice of Off";
}

// The kept number now carries another name: the choice shows it, and the record takes it too
// instead of keeping a name the printer no longer lists.
TEST_F(TargetSettingsChoiceTest, ARenamedSettingKeepsItsPlaceAndTheRecordTakesTheNewName)
{
    SetSettings({Setting(2, "Coated"), Setting(5, "Uncoated")});
    PdCcTargetSettingsChoice* choice = Bound();
    choice->SetSelection(1, true);
    ASSERT_EQ(RecordValue(), "Coated");

    SetSettings({Setting(2, "Coated 2027"), Setting(5, "Uncoated")});
    TellListChanged();
    EXPECT_EQ(Items(*choice),
              (std::vector<Item>{sc_off, {"Coated 2027", 2, "Coated 2027"}, {"Uncoated", 5, "Uncoated"}}));
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(RecordValue(), "Coated 2027");
}

TEST_F(TargetSettingsChoiceTest, SyncRefillsOnAValueOrListChangeAndNeverOnStatesAlone)
{
    SetSettings({Setting(2, "Coated")});
    PdCcTargetSettingsChoice* choice = Bound();
    BindablePrivateDataEx<DtTargetSettings> data(m_app, choice);
    SetSettings({Setting(2, "Coated"), Setting(3, "Matte")});
    for (unsigned int flags : {unsigned{CoreDataShown}, unsigned{CoreDataHidden}, CoreDataShown | CoreDataEnabled,
                               CoreDataHidden | CoreDataDisabled | CoreDataValuesShown}) {
        choice->DoSync<DtTargetSettings>(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), data);
        EXPECT_EQ(choice->GetCount(), 2u) << flags;
    }
    const struct {
        unsigned int flags;
        std::uint16_t number;  // a new list for each
    } refilling[] = {{0, 10}, {CoreDataValueChanged, 11}, {CoreDataExternalRefresh, 12},
                     {CoreDataExternalRefresh | CoreDataShown, 13}, {CoreDataValueChanged | CoreDataHidden, 14}};
    for (const auto& c : refilling) {
        const std::string name = "Matte " + std::to_string(c.number);
        SetSettings({Setting(2, "Coated"), Setting(c.number, name.c_str())});
        choice->DoSync<DtTargetSettings>(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)), data);
        ASSERT_EQ(choice->GetCount(), 3u) << c.flags;
        EXPECT_EQ(choice->GetClientDataOption(2), c.number) << c.flags;
    }
    EXPECT_EQ(m_events, 0) << "Off stayed selected throughout";

    // Items whose count and names match the list are kept, values and selection alike.
    SetSettings({Setting(7, "Coated"), Setting(8, "Matte 14")});
    choice->SetSelection(1, false);
    choice->DoSync<DtTargetSettings>(CoreDataUpdateFlags_t(CoreDataValueChanged), data);
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(choice->GetClientDataOption(1), 2u);
    EXPECT_EQ(m_events, 0);
}
