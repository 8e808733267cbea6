#include "ui/controls/bound_choice.h"

#include "app_model/member_access.h"
#include "core/definitions/feature_definitions.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_choice_features.h"
#include "ui/controls/target_settings_choice.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class BoundChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_choice = new PdCcChoice(m_frame.get(), wxID_ANY);
        m_choice->SetMinSize(wxSize(240, -1));
        m_sizer->Add(m_label);
        m_sizer->Add(m_choice);
        m_frame->Layout();
        m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ++m_events;
            event.Skip();
        });
    }

    std::uint64_t SelectedValue() const { return m_choice->GetClientDataOption(m_choice->GetSelection()); }
    std::vector<std::uint64_t> Values() const
    {
        std::vector<std::uint64_t> values;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            values.push_back(m_choice->GetClientDataOption(static_cast<int>(i)));
        return values;
    }
    // What the application does after a change of the language.
    void CallChoiceListeners()
    {
        for (const LanguageListener& entry : LanguageListenersOf(m_choice))
            (*entry.listener)(m_app, entry.textId);
    }
    template <class Dt>
    void Update(unsigned int flags, const std::list<unsigned long>& values = {})
    {
        BindablePrivateDataEx<Dt> data(m_app, m_choice);
        m_choice->ApplyCoreDataUpdateToUi<Dt>(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), values,
                                              data);
    }

    wxStaticText* m_label = nullptr;
    PdCcChoice* m_choice = nullptr;
    int m_events = 0;
};

using Values_t = std::vector<std::uint64_t>;

void ExpectFilledWith(const PdCcChoice& choice, const PdEnumFeature& definition, PdUiContext& app)
{
    ASSERT_EQ(choice.GetCount(), definition.optionCount);
    for (unsigned int i = 0; i < definition.optionCount; ++i) {
        EXPECT_EQ(choice.GetString(i), app.Localize(definition.options[i].textId)) << i;
        EXPECT_EQ(choice.GetClientDataOption(static_cast<int>(i)), i);
        const char* code = definition.options[i].languages.GetFirstAvailablePdlCode();
        EXPECT_EQ(choice.GetClientDataString(static_cast<int>(i)), code != nullptr ? code : "") << i;
        EXPECT_EQ(choice.GetClientDataToolTip(static_cast<int>(i)), "");
    }
}

TEST_F(BoundChoiceTest, FillingListsEveryOptionLocalisedWithItsIndexAndCode)
{
    m_choice->FillWithFeature(gc_dfColorMode, m_app, 2UL);
    ExpectFilledWith(*m_choice, gc_dfColorMode, *m_app);
    EXPECT_EQ(m_choice->GetString(1), "Full Color");
    EXPECT_EQ(m_choice->GetClientDataString(1), "Color");
    EXPECT_EQ(m_choice->GetSelection(), 2);

    m_choice->FillWithFeature(gc_dfDestinationProfile, m_app, 1UL);
    ExpectFilledWith(*m_choice, gc_dfDestinationProfile, *m_app);
    EXPECT_EQ(m_choice->GetClientDataString(1), "BYPAPER") << "the PJL code when there is no other";
    EXPECT_EQ(m_events, 0) << "filling sends no selection event";
    EXPECT_TRUE(m_choice->GetEvtHandlerEnabled());
    EXPECT_FALSE(m_choice->IsFrozen());
}

TEST_F(BoundChoiceTest, FillingFallsBackToTheDefaultOrTheFirstItem)
{
    PdEnumFeature noOptions = gc_dfColorMode;
    noOptions.optionCount = 0;
    PdEnumFeature defaultOutside = gc_dfColorMode;
    defaultOutside.defaultIndex = 7;
    const unsigned long count = gc_dfColorMode.optionCount;
    const struct {
        const char* what;
        const PdEnumFeature* definition;
        unsigned long value;
        unsigned int items;
        int selected;
    } cases[] = {
        {"value at the count", &gc_dfColorMode, count, 3, gc_dfColorMode.defaultIndex},
        {"value far beyond", &gc_dfColorMode, 200, 3, gc_dfColorMode.defaultIndex},
        {"no options", &noOptions, 0, 0, wxNOT_FOUND},
        {"default outside the options", &defaultOutside, 9, 3, 0},
        {"an option", &defaultOutside, 1, 3, 1},
    };
    for (const auto& c : cases) {
        m_choice->FillWithFeature(*c.definition, m_app, c.value);
        EXPECT_EQ(m_choice->GetCount(), c.items) << c.what;
        EXPECT_EQ(m_choice->GetSelection(), c.selected) << c.what;
    }
    m_choice->FillWithFeature(gc_dfColorMode, nullptr, 1UL);
    EXPECT_EQ(m_choice->GetCount(), 0u) << "no application, no items";
    EXPECT_EQ(m_events, 0);
}

TEST_F(BoundChoiceTest, FillingByCodeSelectsTheOptionWithThatCodeOrTheDefault)
{
    const int byDefault = gc_dfDestinationProfile.defaultIndex;
    const struct {
        const char* code;
        int selected;
    } cases[] = {
        {"BYPAPER", 1}, {"\xFF", 0}, {"bypaper", byDefault}, {"", byDefault}, {nullptr, byDefault},
    };
    for (const auto& c : cases) {
        m_choice->FillWithFeature(gc_dfDestinationProfile, m_app, c.code);
        EXPECT_EQ(m_choice->GetSelection(), c.selected) << (c.code != nullptr ? c.code : "(null)");
    }
}

TEST_F(BoundChoiceTest, UpdatesApplyOneFlagEach)
{
    Record().Member<DtColorMode>().SetVal(0);
    m_choice->BindCoreDataListener<DtColorMode>(Record().Member<DtColorMode>(), m_app, m_label);
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(gc_dfColorMode.labelTextId));
    EXPECT_EQ(SelectedValue(), 0u);

    Record().Member<DtColorMode>().SetVal(2);
    Update<DtColorMode>(CoreDataValueChanged);
    EXPECT_EQ(SelectedValue(), 2u);

    Update<DtColorMode>(CoreDataValuesDisabled, {0, 1});
    EXPECT_TRUE(m_choice->IsDisabled(0UL));
    EXPECT_TRUE(m_choice->IsDisabled(1UL));
    Update<DtColorMode>(CoreDataValuesEnabled, {1});
    EXPECT_TRUE(m_choice->IsDisabled(0UL));
    EXPECT_FALSE(m_choice->IsDisabled(1UL));

    Update<DtColorMode>(CoreDataDisabled);
    EXPECT_FALSE(m_choice->IsEnabled());
    EXPECT_FALSE(m_label->IsEnabled());
    Update<DtColorMode>(CoreDataEnabled);
    EXPECT_TRUE(m_choice->IsEnabled());
    EXPECT_TRUE(m_label->IsEnabled());
    EXPECT_FALSE(m_choice->IsDisabled(0UL)) << "the control's enable enables every value";

    Update<DtColorMode>(CoreDataValuesHidden, {1, 2});
    EXPECT_EQ(Values(), (Values_t{0}));
    EXPECT_EQ(m_choice->GetSelection(), wxNOT_FOUND) << "the selected value went";
    m_choice->SetSelection(0);
    Update<DtColorMode>(CoreDataValueChanged);
    EXPECT_EQ(SelectedValue(), 0u) << "a hidden value keeps the selection";
    Update<DtColorMode>(CoreDataValuesShown, {2});
    EXPECT_EQ(Values(), (Values_t{0, 2}));

    Update<DtColorMode>(CoreDataHidden);
    EXPECT_FALSE(m_choice->IsShown());
    EXPECT_FALSE(m_label->IsShown());
    Update<DtColorMode>(CoreDataShown);
    EXPECT_TRUE(m_choice->IsShown());
    EXPECT_TRUE(m_label->IsShown());
    EXPECT_EQ(Values(), (Values_t{0, 1, 2})) << "the control's show shows every value";

    // Flags the choice does not act on, and combinations, change nothing.
    Update<DtColorMode>(CoreDataValuesDisabled, {1});
    Record().Member<DtColorMode>().SetVal(1);
    for (unsigned int flags : {4096u, 8192u, 1u | 16u, 32u | 2048u, 0u}) {
        Update<DtColorMode>(flags, {0, 2});
        EXPECT_EQ(Values(), (Values_t{0, 1, 2})) << flags;
        EXPECT_EQ(SelectedValue(), 0u) << flags;
        EXPECT_TRUE(m_choice->IsDisabled(1UL)) << flags;
        EXPECT_FALSE(m_choice->IsDisabled(0UL)) << flags;
        EXPECT_TRUE(m_choice->IsShown()) << flags;
        EXPECT_TRUE(m_choice->IsEnabled()) << flags;
    }
    EXPECT_EQ(m_events, 0) << "updates send no selection event";
}

TEST_F(BoundChoiceTest, ASelectionGoesToSetUnlessItsValueIsDisabled)
{
    Record().Member<DtColorMode>().SetVal(0);
    m_choice->BindCoreDataListener<DtColorMode>(Record().Member<DtColorMode>(), m_app, m_label);
    EXPECT_TRUE(m_choice->IsBoundToRecord());

    m_choice->Disable(1UL);
    m_choice->SetSelection(1, true);
    EXPECT_EQ(Record().Member<DtColorMode>().Val(), 0u) << "a disabled value requests nothing";
    EXPECT_EQ(SelectedValue(), 0u) << "and the record's value is selected again";

    m_choice->SetSelection(2, true);
    EXPECT_EQ(Record().Member<DtColorMode>().Val(), 2u);
    EXPECT_EQ(SelectedValue(), 2u);
    EXPECT_EQ(m_events, 2) << "later handlers see every selection";
}

TEST_F(BoundChoiceTest, ATextFeatureShowsAndRequestsItsCode)
{
    Record().Member<DtDestinationProfile>().SetVal("BYPAPER");
    m_choice->BindCoreDataListener<DtDestinationProfile>(Record().Member<DtDestinationProfile>(), m_app, m_label);
    EXPECT_EQ(m_choice->GetSelection(), 1);
    EXPECT_STREQ(m_choice->GetSelectedAsCharPtr(), "BYPAPER");

    Record().Member<DtDestinationProfile>().SetVal("\xFF");
    Update<DtDestinationProfile>(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetSelection(), 0);

    m_choice->SetSelection(2, true);
    EXPECT_STREQ(Record().Member<DtDestinationProfile>().Val(), "\xFE");
}

TEST_F(BoundChoiceTest, OptionsRelabelThemselvesAndARefillKeepsOneListenerPerOption)
{
    // The one option text the table translates: the language named in itself
    // (L10N_OPT_LANGUAGE_NATIVE).
    const PdTextId_t translated = 2;
    PdEnumFeature feature = gc_dfColorMode;
    feature.options[1].textId = translated;
    m_model->GetCurrentLanguage().SetVal(0);
    m_choice->FillWithFeature(feature, m_app, 0UL);
    EXPECT_EQ(LanguageListenersOf(m_choice).size(), feature.optionCount);
    const wxString english = m_choice->GetString(1);
    EXPECT_EQ(english, "English");

    m_choice->Hide(1UL);
    m_model->GetCurrentLanguage().SetVal(PdLanguage_German);
    const wxString german = m_app->Localize(translated);
    EXPECT_EQ(german, "Deutsch");
    CallChoiceListeners();
    EXPECT_EQ(m_choice->GetString(0), m_app->Localize(feature.options[0].textId));
    m_choice->Show(1UL);
    EXPECT_EQ(m_choice->GetString(1), german) << "the hidden option took the new text along";

    m_choice->SetSelection(2);
    m_model->GetCurrentLanguage().SetVal(0);
    CallChoiceListeners();
    EXPECT_EQ(m_choice->GetString(1), english);
    EXPECT_EQ(m_choice->GetSelection(), 2) << "a relabelled selected item stays selected";

    m_choice->FillWithFeature(gc_dfDestinationProfile, m_app, 0UL);
    m_choice->FillWithFeature(gc_dfDestinationProfile, m_app, 0UL);
    const std::vector<LanguageListener> listeners = LanguageListenersOf(m_choice);
    ASSERT_EQ(listeners.size(), gc_dfDestinationProfile.optionCount);
    std::multiset<std::uint64_t> ids;
    for (const LanguageListener& entry : listeners)
        ids.insert(entry.textId);
    std::multiset<std::uint64_t> expected;
    for (unsigned int i = 0; i < gc_dfDestinationProfile.optionCount; ++i)
        expected.insert(gc_dfDestinationProfile.options[i].textId);
    EXPECT_EQ(ids, expected) << "the earlier feature's listeners are gone";
    CallChoiceListeners();
    ExpectFilledWith(*m_choice, gc_dfDestinationProfile, *m_app);

    std::set<const LocalizationListener*> ofChoice;
    for (const LanguageListener& entry : listeners)
        ofChoice.insert(entry.listener.get());
    m_frame.reset();
    m_choice = nullptr;
    for (const LanguageListener& entry : m_app->GetLanguageListeners())
        EXPECT_EQ(ofChoice.count(entry.listener.get()), 0u) << "the choice's listeners went with it";
}

TEST_F(BoundChoiceTest, SafeTextIdsFallBackToTheDefaultOption)
{
    PdEnumFeature defaultOutside = gc_dfColorMode;
    defaultOutside.defaultIndex = 9;
    EXPECT_EQ(PdSafeGetLocId(gc_dfColorMode, 1), gc_dfColorMode.options[1].textId);
    EXPECT_EQ(PdSafeGetLocId(gc_dfColorMode, 3), gc_dfColorMode.options[gc_dfColorMode.defaultIndex].textId);
    EXPECT_EQ(PdSafeGetLocId(defaultOutside, 3), sc_noTextId);
    EXPECT_EQ(m_app->Localize(PdSafeGetLocId(defaultOutside, 3)), "");
}

TEST_F(BoundChoiceTest, TheTrimmingProfileToolTipHasANumberLineAndAKnownModesLine)
{
    PdTrimmingProfile profile;
    profile.index = 5;
    for (std::int32_t mode = 0; mode <= 4; ++mode) {
        profile.mode = mode;
        EXPECT_EQ(PdCcTrimmingProfileChoice::GetTrimmingProfileToolTipText(profile, m_app),
                  "No.: 5\nMode: " + m_app->Localize(gc_dfTrimmingMode.options[mode].textId))
            << mode;
    }
    profile.mode = 1;
    EXPECT_EQ(PdCcTrimmingProfileChoice::GetTrimmingProfileToolTipText(profile, m_app),
              "No.: 5\nMode: Four Edge Trim");
    profile.index = 65535;
    for (std::int32_t mode : {5, 6, -1}) {
        profile.mode = mode;
        EXPECT_EQ(PdCcTrimmingProfileChoice::GetTrimmingProfileToolTipText(profile, m_app), "No.: 65535") << mode;
    }
    EXPECT_EQ(PdCcTrimmingProfileChoice::GetTrimmingProfileToolTipText(profile, nullptr), "");
}

TEST_F(BoundChoiceTest, LayoutsCreateTheChoicesByClassName)
{
    const struct {
        const char* name;
        const char* base;
    } classes[] = {
        {"TlCcChoice", "wxChoice"},
        {"PdCcChoice", "TlCcChoice"},
        {"PdCcColorChoice", "PdCcChoice"},
        {"PdCcDeviceListChoice", "PdCcChoice"},
        {"PdCcTrimmingProfileChoice", "PdCcDeviceListChoice"},
        {"PdCcTargetSettingsChoice", "PdCcDeviceListChoice"},
    };
    for (const auto& c : classes) {
        auto* choice = dynamic_cast<TlCcChoice*>(wxCreateDynamicObject(c.name));
        if (choice == nullptr) {
            EXPECT_EQ(std::string(c.name), "TlCcChoice") << "only the base may be no TlCcChoice";
            continue;
        }
        EXPECT_TRUE(choice->IsKindOf(wxClassInfo::FindClass(c.base))) << c.name;
        EXPECT_EQ(wxClassInfo::FindClass(c.name)->GetBaseClassName1(), wxString(c.base)) << c.name;
        // What the layout loader does next.
        ASSERT_TRUE(choice->Create(m_frame.get(), wxID_ANY)) << c.name;
        choice->Append("item", choice->MakeNewClientData(0UL, "", wxString()));
        EXPECT_EQ(choice->GetBestSize().GetWidth(), 40) << c.name;
        choice->Destroy();
    }
    EXPECT_EQ(PdCcChoice::GetControlBaseName(), "CH");
}

TEST_F(BoundChoiceTest, EveryFeatureOfTheTableBindsAndShowsItsValue)
{
    std::size_t count = 0;
    const PdBoundChoiceFeature* features = PdGetBoundChoiceFeatures(count);
    ASSERT_EQ(count, 176u);
    std::map<PdBoundChoiceRoute_e, int> perRoute;
    std::set<std::string> names;
    int screens = 0;
    std::size_t withOptions = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ++perRoute[features[i].route];
        names.insert(features[i].name);
        const std::string name = features[i].name;
        if (name.rfind("ScreenAngle", 0) == 0 || name.rfind("ScreenDot", 0) == 0 || name.rfind("ScreenFreq", 0) == 0) {
            ++screens;
            EXPECT_EQ(features[i].route, PdBoundChoiceRoute_PrepareChoice) << name;
        }

        auto* choice = new PdCcChoice(m_frame.get(), wxID_ANY);
        features[i].bind(*choice, *m_app, m_label);
        // Features whose options come from the device have none in their definition.
        const unsigned int options = choice->GetCount();
        EXPECT_EQ(choice->GetSelection() != wxNOT_FOUND, options > 0) << features[i].name;
        withOptions += options > 0 ? 1 : 0;
        EXPECT_TRUE(choice->IsBoundToRecord()) << features[i].name;
        EXPECT_TRUE(choice->IsBoundToEvents()) << features[i].name;
        choice->Destroy();
    }
    EXPECT_EQ(names.size(), count) << "each feature once";
    EXPECT_EQ(perRoute[PdBoundChoiceRoute_TrayList], 52);
    EXPECT_EQ(perRoute[PdBoundChoiceRoute_ColorProfileChoice], 13);
    EXPECT_EQ(perRoute[PdBoundChoiceRoute_SizeChoice], 3);
    EXPECT_EQ(perRoute[PdBoundChoiceRoute_BindChoice], 13);
    EXPECT_EQ(perRoute[PdBoundChoiceRoute_PrepareChoice], 95);
    EXPECT_EQ(screens, 12);
    EXPECT_GT(withOptions, 150u);
}

TEST_F(BoundChoiceTest, TheBoundChoiceShowsTheSelectedOptionClosedAndOpen)
{
    Record().Member<DtColorMode>().SetVal(1);
    m_choice->BindCoreDataListener<DtColorMode>(Record().Member<DtColorMode>(), m_app, m_label);
    m_choice->Disable(2UL);
    m_frame->Layout();
    const std::vector<wxColour> pixels = CaptureWindow(m_choice);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(m_choice->GetStringSelection(), "Full Color");
    PdSaveScreenshot(m_frame.get(), "bound_choice_closed");

    GtkWidget* combo = m_choice->GetHandle();
    gtk_combo_box_popup(GTK_COMBO_BOX(combo));
    for (int i = 0; i < 20; ++i)
        wxYield();
    PdSaveScreenshot(nullptr, "bound_choice_open");  // the pop-up is a window of its own
    gtk_combo_box_popdown(GTK_COMBO_BOX(combo));
    wxYield();
}

}  // namespace
