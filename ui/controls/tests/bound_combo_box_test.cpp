#include "ui/controls/bound_combo_box.h"

#include "core/definitions/feature_definitions.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <set>
#include <string>
#include <vector>

namespace {

class BoundComboBoxTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_combo = new PdCcComboBox(m_frame.get(), wxID_ANY);
        m_combo->SetMinSize(wxSize(240, -1));
        m_sizer->Add(m_label);
        m_sizer->Add(m_combo);
        m_frame->Layout();
        m_combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
            ++m_events;
            event.Skip();
        });
    }

    std::string CodeAt(unsigned int item) const
    {
        const auto* container = dynamic_cast<const TlCcComboBoxContainer*>(m_combo->GetClientObject(item));
        return container != nullptr ? container->m_text : std::string("(none)");
    }
    void CallComboListeners()
    {
        for (const LanguageListener& entry : LanguageListenersOf(m_combo))
            (*entry.listener)(m_app, entry.textId);
    }

public:
    void OnListened(wxCommandEvent& event)
    {
        m_heard.push_back(event.GetEventType());
        m_order.push_back("listener");
        event.Skip();
    }

protected:
    wxStaticText* m_label = nullptr;
    PdCcComboBox* m_combo = nullptr;
    int m_events = 0;
    std::vector<wxEventType> m_heard;
    std::vector<std::string> m_order;
};

TEST_F(BoundComboBoxTest, FillingListsEveryOptionWithItsIndexAndCodeAndSelectsTheValueOrTheDefault)
{
    PdEnumFeature defaultOutside = gc_dfColorMode;
    defaultOutside.defaultIndex = 7;
    const unsigned long count = gc_dfColorMode.optionCount;
    const struct {
        const char* what;
        const PdEnumFeature* definition;
        unsigned long value;
        int selected;
    } cases[] = {
        {"an option", &gc_dfColorMode, 2, 2},
        {"value at the count", &gc_dfColorMode, count, gc_dfColorMode.defaultIndex},
        {"default outside the options", &defaultOutside, 9, 0},
    };
    for (const auto& c : cases) {
        m_combo->FillWithFeature(*c.definition, m_app, c.value);
        ASSERT_EQ(m_combo->GetCount(), count) << c.what;
        for (unsigned int i = 0; i < count; ++i) {
            EXPECT_EQ(m_combo->GetString(i), m_app->Localize(gc_dfColorMode.options[i].textId)) << i;
            EXPECT_EQ(m_combo->GetClientDataOption(static_cast<int>(i)), i);
            const char* code = gc_dfColorMode.options[i].languages.GetFirstAvailablePdlCode();
            EXPECT_EQ(CodeAt(i), code != nullptr ? code : "") << i;
        }
        EXPECT_EQ(m_combo->GetSelection(), c.selected) << c.what;
    }
    EXPECT_EQ(CodeAt(1), "Color");
    EXPECT_EQ(m_events, 0) << "filling sends no selection event";
    EXPECT_TRUE(m_combo->GetEvtHandlerEnabled());
    EXPECT_FALSE(m_combo->IsFrozen());

    // The steps one by one: a mode other than clearing keeps the items.
    const bool handlerWasOn =
        m_combo->FillWithFeatureInitalization(static_cast<PdCcComboBox::FillWithFeatureInitalization_e>(0));
    EXPECT_TRUE(handlerWasOn);
    EXPECT_FALSE(m_combo->GetEvtHandlerEnabled());
    EXPECT_EQ(m_combo->GetCount(), count);
    m_combo->FillWithFeatureClosure(1, handlerWasOn);
    EXPECT_EQ(m_combo->GetSelection(), 1);
    EXPECT_TRUE(m_combo->GetEvtHandlerEnabled());

    m_combo->FillWithFeature(gc_dfColorMode, nullptr, 1UL);
    EXPECT_EQ(m_combo->GetCount(), 0u) << "no application, no items";
}

TEST_F(BoundComboBoxTest, ALabelIsTextedAndFollowsTheBoxOnlyWithAnApplication)
{
    const PdTextId_t labelText = gc_dfColorMode.labelTextId;
    m_combo->Disable();
    m_label->Enable();
    m_combo->SetLabel(m_label, nullptr, labelText);
    EXPECT_EQ(m_combo->GetLabelWindow(), m_label) << "stored all the same";
    EXPECT_EQ(m_label->GetLabel(), "label");
    EXPECT_TRUE(m_label->IsEnabled()) << "without an application the label keeps its own state";

    m_combo->SetLabel(m_label, m_app, labelText);
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(labelText));
    EXPECT_FALSE(m_label->IsEnabled()) << "with one it takes the box's";
    m_combo->Enable();
    EXPECT_TRUE(m_label->IsEnabled());
    m_combo->Hide();
    EXPECT_FALSE(m_label->IsShown());
    m_combo->Show();

    m_combo->SetLabel(nullptr, m_app, labelText);
    EXPECT_EQ(m_combo->GetLabelWindow(), nullptr);
    m_combo->Disable();
    EXPECT_TRUE(m_label->IsEnabled()) << "a label let go of follows no more";
}

TEST_F(BoundComboBoxTest, TheListenerReceivesTheFourEventTypesAfterTheOrdinaryHandlers)
{
    const wxEventType types[] = {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER, wxEVT_CHOICE};
    const auto ordinary = [this](wxCommandEvent& event) {
        m_order.push_back("ordinary");
        event.Skip();
    };
    // Handlers bound before and after: the listener runs behind both.
    m_combo->Bind(wxEVT_TEXT, ordinary);
    m_combo->BindAllEvents(PdCcBindable::NewEventListener(static_cast<BoundComboBoxTest*>(this), &BoundComboBoxTest::OnListened));
    for (wxEventType type : types)
        m_combo->Bind(wxEventTypeTag<wxCommandEvent>(type), ordinary);
    for (wxEventType type : types) {
        m_order.clear();
        wxCommandEvent event(type, m_combo->GetId());
        event.SetEventObject(m_combo);
        m_combo->ProcessWindowEvent(event);
        EXPECT_EQ(m_order.back(), "listener") << type;
        EXPECT_EQ(m_order.size(), type == wxEVT_TEXT ? 3u : 2u) << type;
    }
    EXPECT_EQ(m_heard, std::vector<wxEventType>(std::begin(types), std::end(types)));
}

TEST_F(BoundComboBoxTest, OptionsRelabelThemselvesAndARefillKeepsOneListenerPerOption)
{
    PdEnumFeature feature = gc_dfColorMode;
    feature.options[1].textId = 2;  // the language named in itself, translated
    m_model->GetCurrentLanguage().SetVal(0);
    m_combo->FillWithFeature(feature, m_app, 0UL);
    EXPECT_EQ(m_combo->GetString(1), "English");

    m_combo->Hide(1UL);
    m_model->GetCurrentLanguage().SetVal(PdLanguage_German);
    CallComboListeners();
    m_combo->Show(1UL);
    EXPECT_EQ(m_combo->GetString(1), "Deutsch") << "the hidden option took the new text along";

    m_combo->SetSelection(1);
    m_model->GetCurrentLanguage().SetVal(0);
    CallComboListeners();
    EXPECT_EQ(m_combo->GetString(1), "English");
    EXPECT_EQ(m_combo->GetSelection(), 1) << "a relabelled selected item stays selected";

    m_combo->FillWithFeature(gc_dfDestinationProfile, m_app, 0UL);
    m_combo->FillWithFeature(gc_dfDestinationProfile, m_app, 0UL);
    std::multiset<std::uint64_t> ids;
    for (const LanguageListener& entry : LanguageListenersOf(m_combo))
        ids.insert(entry.textId);
    std::multiset<std::uint64_t> expected;
    for (unsigned int i = 0; i < gc_dfDestinationProfile.optionCount; ++i)
        expected.insert(gc_dfDestinationProfile.options[i].textId);
    EXPECT_EQ(ids, expected) << "the earlier fills' listeners are gone";
}

TEST_F(BoundComboBoxTest, TheFilledBoxShowsItsSelection)
{
    m_combo->SetLabel(m_label, m_app, gc_dfColorMode.labelTextId);
    m_combo->FillWithFeature(gc_dfColorMode, m_app, 1UL);
    m_frame->Layout();
    EXPECT_EQ(m_combo->GetValue(), m_app->Localize(gc_dfColorMode.options[1].textId));
    PdSaveScreenshot(m_frame.get(), "bound_combo_box");
}

}  // namespace
