#include "ui/controls/color_profile_choice.h"

#include "app_model/device_data/tests/scripted_device.h"
#include "core/definitions/feature_definitions.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = PdColorProfileData::ProfileType_e;

PdColorProfileData Profile(Kind kind, const char* name)
{
    PdColorProfileData profile;
    profile.Set(kind, name);
    return profile;
}

// Two profiles of every kind, in kind order, named "<kind> A" and "<kind> B".
PdColorProfiles_t TwoOfEveryKind()
{
    PdColorProfiles_t profiles;
    for (std::uint32_t kind = PdColorProfileData::ProfileType_RgbDeviceLink;
         kind <= PdColorProfileData::ProfileType_SpotColorTable; ++kind)
        for (const char* letter : {" A", " B"})
            profiles.push_back(Profile(static_cast<Kind>(kind), ("Kind " + std::to_string(kind) + letter).c_str()));
    return profiles;
}

std::string NameOf(Kind kind, const char* letter)
{
    return "Kind " + std::to_string(static_cast<unsigned int>(kind)) + letter;
}

// The profile features as the choice's users know them: the kind listed, K, and the value codes of
// the feature's own choices in index order.
struct FeatureCase {
    Kind kind;
    unsigned int keptOwnChoices;
    std::vector<std::string> ownCodes;
};
const std::map<std::string, FeatureCase>& FeatureCases()
{
    using Data = PdColorProfileData;
    const std::vector<std::string> link = {"OFF", "BYPAPER", "DEVICE"};
    static const std::map<std::string, FeatureCase> s_cases = {
        {"RGBDeviceLinkProfileImage", {Data::ProfileType_RgbDeviceLink, 2, link}},
        {"RGBDeviceLinkProfileGraphics", {Data::ProfileType_RgbDeviceLink, 2, link}},
        {"RGBDeviceLinkProfileText", {Data::ProfileType_RgbDeviceLink, 2, link}},
        {"RGBSourceProfile", {Data::ProfileType_RgbSource, 1, {"", "DEVICE"}}},
        {"CMYKDeviceLinkProfileImage", {Data::ProfileType_CmykDeviceLink, 2, link}},
        {"CMYKDeviceLinkProfileGraphics", {Data::ProfileType_CmykDeviceLink, 2, link}},
        {"CMYKDeviceLinkProfileText", {Data::ProfileType_CmykDeviceLink, 2, link}},
        {"CMYKSimulationProfile", {Data::ProfileType_CmykTarget, 1, {"None", "DEVICE"}}},
        {"DestinationProfile", {Data::ProfileType_Printer, 2, {"\xFF", "BYPAPER", "\xFE"}}},
        {"ToneCurveImage", {Data::ProfileType_ToneCurve, 1, {"OFF"}}},
        {"ToneCurveTextGraphics", {Data::ProfileType_ToneCurve, 2, {"_SAMEASIMAGE", "OFF"}}},
        {"AlternativeColorTable", {Data::ProfileType_AlternativeColorTable, 1, {"OFF", "DEVICE"}}},
        {"SpotColorTable", {Data::ProfileType_SpotColorTable, 1, {"\xFF"}}},
    };
    return s_cases;
}

class ColorProfileChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_model->GetColorProfileList().clear();
        m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
    }
    void TearDown() override
    {
        if (m_model != nullptr) {
            m_model->GetColorProfileList().clear();
            m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
        }
        BoundControlTest::TearDown();
    }

    // A choice in a row of its own with its label, bound to Dt.
    template <class Dt>
    PdCcColorProfileChoice* Bound()
    {
        auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        auto* choice = new PdCcColorProfileChoice(m_frame.get(), wxID_ANY);
        choice->SetMinSize(wxSize(240, -1));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(row, 0, wxALL, 4);
        m_frame->Layout();
        choice->BindCoreDataListener<Dt>(PdMember<Dt>(*m_model), m_app, label);
        return choice;
    }

    // The printer answers with the profiles (and the defaults, when given) on the next gather.
    void Gather(const PdColorProfiles_t& profiles, const PdColorManagementDefaults* defaults = nullptr)
    {
        m_device.colorProfiles = profiles;
        if (defaults != nullptr)
            m_device.colorDefaults = *defaults;
        else
            m_device.colorDefaults.reset();
        m_model->UpdateColorProfiles();
    }

    // Each item's code (the client text) and label.
    static std::vector<std::pair<std::string, wxString>> Items(const PdCcColorProfileChoice* choice)
    {
        std::vector<std::pair<std::string, wxString>> items;
        for (unsigned int i = 0; i < choice->GetCount(); ++i)
            items.emplace_back(choice->GetClientDataString(static_cast<int>(i)), choice->GetString(i));
        return items;
    }
    static std::vector<std::string> Codes(const PdCcColorProfileChoice* choice)
    {
        std::vector<std::string> codes;
        for (const auto& item : Items(choice))
            codes.push_back(item.first);
        return codes;
    }
    static std::string SelectedCode(const PdCcColorProfileChoice* choice)
    {
        return choice->GetClientDataString(choice->GetSelection());
    }

    ScriptedDevice m_device;
};

// The table of the thirteen features agrees with their definitions: K is the number of own choices
// before PrinterDefault, which comes last where it exists.
TEST_F(ColorProfileChoiceTest, TheFeatureTableAgreesWithTheDefinitions)
{
    std::size_t features = 0;
    PdForEachColorProfileFeature([&](auto feature) {
        using Dt = std::remove_cv_t<std::remove_pointer_t<decltype(feature)>>;
        ++features;
        SCOPED_TRACE(Dt::GetFeatureName());
        const auto found = FeatureCases().find(Dt::GetFeatureName());
        ASSERT_NE(found, FeatureCases().end());
        const FeatureCase& expected = found->second;
        EXPECT_EQ(PdColorProfileFeature<Dt>::sc_kind, expected.kind);
        EXPECT_EQ(PdColorProfileFeature<Dt>::sc_keptOwnChoices, expected.keptOwnChoices);
        const PdEnumFeature& definition = Dt::GetFeatureData();
        ASSERT_EQ(definition.optionCount, expected.ownCodes.size());
        for (unsigned long i = 0; i < definition.optionCount; ++i)
            EXPECT_EQ(definition.options[i].languages.GetFirstAvailablePdlCode(), expected.ownCodes[i]) << i;
        const bool printerDefaultLast =
            std::string(definition.options[definition.optionCount - 1].name) == "PrinterDefault";
        EXPECT_EQ(expected.keptOwnChoices, definition.optionCount - (printerDefaultLast ? 1 : 0));
        EXPECT_EQ(Dt::sc_storageKind, PdStorageKind_e::Text);
        EXPECT_EQ(Dt::sc_count, 125u);
    });
    EXPECT_EQ(features, 13u);
}

// Before the printer reported any profile each choice holds its own choices only; with profiles,
// the first K of them and the profiles of its kind in the printer's order, PrinterDefault set aside.
TEST_F(ColorProfileChoiceTest, EachChoiceKeepsItsFirstKOwnChoicesInFrontOfTheProfilesOfItsKind)
{
    std::vector<std::pair<std::string, PdCcColorProfileChoice*>> choices;
    PdForEachColorProfileFeature([&](auto feature) {
        using Dt = std::remove_cv_t<std::remove_pointer_t<decltype(feature)>>;
        choices.emplace_back(Dt::GetFeatureName(), Bound<Dt>());
    });
    for (const auto& [name, choice] : choices) {
        const FeatureCase& expected = FeatureCases().at(name);
        EXPECT_EQ(Codes(choice), expected.ownCodes) << name;
        EXPECT_FALSE(choice->HasListedProfiles()) << name;
        EXPECT_TRUE(choice->IsBoundToRecord()) << name;
    }

    Gather(TwoOfEveryKind());
    for (const auto& [name, choice] : choices) {
        SCOPED_TRACE(name);
        const FeatureCase& expected = FeatureCases().at(name);
        std::vector<std::string> codes(expected.ownCodes.begin(), expected.ownCodes.begin() + expected.keptOwnChoices);
        codes.push_back(NameOf(expected.kind, " A"));
        codes.push_back(NameOf(expected.kind, " B"));
        EXPECT_EQ(Codes(choice), codes);
        EXPECT_TRUE(choice->HasListedProfiles());
        // A profile item's label is its name, its value counts on after the feature's own choices.
        const auto own = static_cast<std::uint64_t>(expected.ownCodes.size());
        EXPECT_EQ(choice->GetString(expected.keptOwnChoices), wxString(NameOf(expected.kind, " A")));
        EXPECT_EQ(choice->GetClientDataOption(static_cast<int>(expected.keptOwnChoices)), own + 1);
        EXPECT_EQ(choice->GetClientDataOption(static_cast<int>(expected.keptOwnChoices) + 1), own + 2);
    }
    PdSaveScreenshot(m_frame.get(), "color_profile_choices_listed");
}

TEST_F(ColorProfileChoiceTest, ATraitThatIsNoProfileFeatureBindsNothing)
{
    auto* choice = new PdCcColorProfileChoice(m_frame.get(), wxID_ANY);
    choice->BindCoreDataListener<DtColorManagement>(PdMember<DtColorManagement>(*m_model), m_app, nullptr);
    EXPECT_FALSE(choice->IsBoundToRecord());
    EXPECT_FALSE(choice->IsBoundToEvents());
}

// With profiles of its kind "Image Controller Default" is not offered: the printer's default
// profile for the feature stands for it, or else the first profile, and the record takes it.
TEST_F(ColorProfileChoiceTest, AValueNoLongerOfferedBecomesTheDefaultProfileOrElseTheFirst)
{
    const Kind source = PdColorProfileData::ProfileType_RgbSource;
    const PdColorProfiles_t profiles = {Profile(source, "Source A"), Profile(source, "Source B"),
                                        Profile(PdColorProfileData::ProfileType_Printer, "Press")};
    PdColorManagementDefaults sourceDefault;
    sourceDefault.SetRGBSourceProfile("Source B");
    PdColorManagementDefaults otherDefault;
    otherDefault.SetDestinationProfile("Press");
    PdColorManagementDefaults missingDefault;
    missingDefault.SetRGBSourceProfile("Source C");
    const struct {
        const char* what;
        const PdColorManagementDefaults* defaults;
        const char* selected;
    } cases[] = {
        {"no defaults from the printer", nullptr, "Source A"},
        {"the feature's default", &sourceDefault, "Source B"},
        {"defaults, but none for the feature", &otherDefault, "Source A"},
        {"a default the list does not hold", &missingDefault, "Source A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model->GetColorProfileList().clear();
        m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
        Store<DtRGBSourceProfile>("DEVICE");
        PdCcColorProfileChoice* choice = Bound<DtRGBSourceProfile>();
        ASSERT_EQ(SelectedCode(choice), "DEVICE");
        Gather(profiles, c.defaults);
        EXPECT_EQ(Codes(choice), (std::vector<std::string>{"", "Source A", "Source B"}));
        EXPECT_EQ(SelectedCode(choice), c.selected);
        EXPECT_EQ(Stored<DtRGBSourceProfile>(), c.selected);
        choice->Destroy();
    }
}

// A record value the list holds is only selected, an own choice as much as a profile.
TEST_F(ColorProfileChoiceTest, AnOfferedValueIsSelectedWithoutWritingTheRecord)
{
    const Kind tone = PdColorProfileData::ProfileType_ToneCurve;
    PdCcColorProfileChoice* choice = Bound<DtToneCurveTextGraphics>();
    int events = 0;
    choice->Bind(wxEVT_CHOICE, [&events](wxCommandEvent& event) {
        ++events;
        event.Skip();
    });
    Gather({Profile(tone, "Soft"), Profile(tone, "Hard")});
    EXPECT_EQ(SelectedCode(choice), "_SAMEASIMAGE");
    Store<DtToneCurveTextGraphics>("Hard");
    EXPECT_EQ(SelectedCode(choice), "Hard");
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Stored<DtToneCurveTextGraphics>(), "Hard");
}

// A refresh whose profiles and labels are those listed leaves the items alone; a changed count,
// name or order builds the list again.
TEST_F(ColorProfileChoiceTest, AnUnchangedListIsNotRebuiltAChangedCountNameOrOrderIs)
{
    const Kind table = PdColorProfileData::ProfileType_AlternativeColorTable;
    const PdColorProfiles_t listed = {Profile(table, "Table 1"), Profile(table, "Table 2"),
                                      Profile(PdColorProfileData::ProfileType_ToneCurve, "Curve")};
    const struct {
        const char* what;
        PdColorProfiles_t profiles;
        bool rebuilt;
        std::vector<std::string> codes;
    } cases[] = {
        {"the same", listed, false, {"OFF", "Table 1", "Table 2"}},
        {"another kind changed", {Profile(table, "Table 1"), Profile(table, "Table 2")}, false,
         {"OFF", "Table 1", "Table 2"}},
        {"one more", {Profile(table, "Table 1"), Profile(table, "Table 2"), Profile(table, "Table 3")}, true,
         {"OFF", "Table 1", "Table 2", "Table 3"}},
        {"one less", {Profile(table, "Table 1")}, true, {"OFF", "Table 1"}},
        {"a name", {Profile(table, "Table 1"), Profile(table, "Table X")}, true, {"OFF", "Table 1", "Table X"}},
        {"the order", {Profile(table, "Table 2"), Profile(table, "Table 1")}, true, {"OFF", "Table 2", "Table 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model->GetColorProfileList().clear();
        Store<DtAlternativeColorTable>("DEVICE");
        PdCcColorProfileChoice* choice = Bound<DtAlternativeColorTable>();
        Gather(listed);
        ASSERT_EQ(Codes(choice), (std::vector<std::string>{"OFF", "Table 1", "Table 2"}));
        // The items' containers are made anew only by a rebuild.
        const wxClientData* first = choice->GetClientObject(1);
        Gather(c.profiles);
        EXPECT_EQ(Codes(choice), c.codes);
        EXPECT_EQ(choice->GetClientObject(1) != first, c.rebuilt);
        choice->Destroy();
    }
}

// A refresh of the printer's lists (8192) brings the list in step as a value update does; a
// change of the enabled state does not.
TEST_F(ColorProfileChoiceTest, ARefreshOfThePrintersListsBringsTheListInStep)
{
    const Kind tone = PdColorProfileData::ProfileType_ToneCurve;
    PdCcColorProfileChoice* choice = Bound<DtToneCurveImage>();
    ASSERT_EQ(Codes(choice), (std::vector<std::string>{"OFF"}));
    // The list changes without anyone being told.
    m_model->GetColorProfileList() = {Profile(tone, "Soft")};
    PdCcColorProfileChoice::ProfileBindingData<DtToneCurveImage> data(m_app, TlSharedPointer<CoreDataListener>(),
                                                                      nullptr);
    choice->ApplyCoreDataUpdateToUi<DtToneCurveImage>(CoreDataUpdateFlags_t(CoreDataEnabled), {}, data);
    EXPECT_EQ(Codes(choice), (std::vector<std::string>{"OFF"}));
    choice->ApplyCoreDataUpdateToUi<DtToneCurveImage>(CoreDataUpdateFlags_t(CoreDataExternalRefresh), {}, data);
    EXPECT_EQ(Codes(choice), (std::vector<std::string>{"OFF", "Soft"}));
    EXPECT_TRUE(choice->HasListedProfiles());
}

// Profiles listed once, a printer that no longer has any of the kind gives the own choices back,
// PrinterDefault too, with the record's value selected where it is one of them.
TEST_F(ColorProfileChoiceTest, OnceProfilesWereListedTheOwnChoicesReturnWhenNoneOfTheKindRemain)
{
    const Kind link = PdColorProfileData::ProfileType_RgbDeviceLink;
    PdCcColorProfileChoice* choice = Bound<DtRGBDeviceLinkProfileImage>();
    Gather({Profile(link, "Link 1")});
    ASSERT_EQ(Codes(choice), (std::vector<std::string>{"OFF", "BYPAPER", "Link 1"}));
    Store<DtRGBDeviceLinkProfileImage>("BYPAPER");

    Gather({Profile(PdColorProfileData::ProfileType_CmykDeviceLink, "CMYK link")});
    EXPECT_EQ(Codes(choice), (std::vector<std::string>{"OFF", "BYPAPER", "DEVICE"}));
    EXPECT_EQ(SelectedCode(choice), "BYPAPER");
    EXPECT_TRUE(choice->HasListedProfiles()) << "never reset";

    Gather({});
    EXPECT_EQ(Codes(choice), (std::vector<std::string>{"OFF", "BYPAPER", "DEVICE"}));
    Store<DtRGBDeviceLinkProfileImage>("DEVICE");
    EXPECT_EQ(SelectedCode(choice), "DEVICE");
    // The own choices keep their texts in the language.
    EXPECT_EQ(choice->GetString(2), m_app->Localize(DtRGBDeviceLinkProfileImage::GetFeatureData().options[2].textId));
}

// Without the colour-management panel there is no link: a choice sets its feature alone.
TEST_F(ColorProfileChoiceTest, AUsersChoiceSetsItsFeatureAlone)
{
    const Kind link = PdColorProfileData::ProfileType_RgbDeviceLink;
    PdCcColorProfileChoice* choice = Bound<DtRGBDeviceLinkProfileGraphics>();
    Gather({Profile(link, "Link 1"), Profile(link, "Link 2")});
    ASSERT_EQ(Codes(choice), (std::vector<std::string>{"OFF", "BYPAPER", "Link 1", "Link 2"}));
    choice->SetSelection(3, true);
    EXPECT_EQ(Stored<DtRGBDeviceLinkProfileGraphics>(), "Link 2");
    // What the engine makes follow is its own; the change asked for the one feature.
    const auto requested = m_model->GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits);
    ASSERT_TRUE(requested.has_value());
    EXPECT_EQ(*requested, std::list<PdDataTraitReference>{Record().Member<DtRGBDeviceLinkProfileGraphics>()});
    EXPECT_EQ(m_model->IsInSet().second, PdAppModel::AutoUndoRecord);
    choice->SetSelection(1, true);
    EXPECT_EQ(Stored<DtRGBDeviceLinkProfileGraphics>(), "BYPAPER");
}

TEST_F(ColorProfileChoiceTest, TheGroupsCompareTheirThreeTexts)
{
    PdCoreData record;
    EXPECT_FALSE(PdCcColorProfileChoice::AreRgbDeviceLinkProfilesDifferent(record));
    EXPECT_FALSE(PdCcColorProfileChoice::AreCmykDeviceLinkProfilesDifferent(record));
    record.Member<DtRGBDeviceLinkProfileText>().Set("Link");
    EXPECT_TRUE(PdCcColorProfileChoice::AreRgbDeviceLinkProfilesDifferent(record));
    EXPECT_FALSE(PdCcColorProfileChoice::AreCmykDeviceLinkProfilesDifferent(record));
    record.Member<DtCMYKDeviceLinkProfileImage>().Set("Link");
    EXPECT_TRUE(PdCcColorProfileChoice::AreCmykDeviceLinkProfilesDifferent(record));
    record.Member<DtRGBDeviceLinkProfileImage>().Set("Link");
    record.Member<DtRGBDeviceLinkProfileGraphics>().Set("Link");
    EXPECT_FALSE(PdCcColorProfileChoice::AreRgbDeviceLinkProfilesDifferent(record));
}

TEST_F(ColorProfileChoiceTest, TheDefaultProfileIsTheEntrysOnlyWhileThePrinterSuppliedIt)
{
    PdColorManagementDefaults defaults;
    EXPECT_EQ(PdCcColorProfileChoice::GetDefaultProfile<DtToneCurveImage>(defaults), nullptr);
    defaults.SetToneCurveImage("Soft");
    EXPECT_STREQ(PdCcColorProfileChoice::GetDefaultProfile<DtToneCurveImage>(defaults), "Soft");
    EXPECT_EQ(PdCcColorProfileChoice::GetDefaultProfile<DtToneCurveTextGraphics>(defaults), nullptr);
}

}  // namespace
