#include "ui/controls/bound_static_text.h"

#include "app_model/member_access.h"
#include "core/definitions/feature_definitions.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// A label, the bound text and a window after them in one row, so that hiding the text moves the
// window after it.
class BoundStaticTextTest : public BoundControlTest {
protected:
    BoundStaticTextTest() : BoundControlTest(wxHORIZONTAL) {}

    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_text = new PdCcStaticText(m_frame.get(), wxID_ANY);
        m_after = new wxStaticText(m_frame.get(), wxID_ANY, "after");
        m_sizer->Add(m_label, wxSizerFlags().Border(wxRIGHT, 8));
        m_sizer->Add(m_text, wxSizerFlags().Border(wxRIGHT, 8));
        m_sizer->Add(m_after);
        m_frame->Layout();
    }

    void Bind()
    {
        m_text->BindCoreDataListener<DtOrientation>(Record().Member<DtOrientation>(), m_app, m_label);
    }
    void Update(unsigned int flags)
    {
        BindablePrivateDataEx<DtOrientation> data(m_app, m_text);
        m_text->ApplyCoreDataUpdateToUi<DtOrientation>(
            CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), {0, 1}, data);
    }
    wxString OptionText(unsigned int option) const { return m_app->Localize(gc_dfOrientation.options[option].textId); }

    wxStaticText* m_label = nullptr;
    PdCcStaticText* m_text = nullptr;
    wxStaticText* m_after = nullptr;
};

TEST_F(BoundStaticTextTest, BindingShowsTheLabelAndTheOptionOfTheValueOrTheDefault)
{
    const unsigned char count = static_cast<unsigned char>(gc_dfOrientation.optionCount);
    const struct {
        unsigned char value;
        unsigned int shown;
    } cases[] = {
        {0, 0}, {1, 1}, {count, gc_dfOrientation.defaultIndex}, {255, gc_dfOrientation.defaultIndex},
    };
    for (const auto& c : cases) {
        Record().Member<DtOrientation>().SetVal(c.value);
        auto* text = new PdCcStaticText(m_frame.get(), wxID_ANY);
        text->BindCoreDataListener<DtOrientation>(Record().Member<DtOrientation>(), m_app, m_label);
        EXPECT_EQ(text->GetLabel(), OptionText(c.shown)) << int{c.value};
        EXPECT_TRUE(text->IsBoundToRecord());
        EXPECT_FALSE(text->IsBoundToEvents()) << "a label hands nothing back";
        text->Destroy();
    }
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(gc_dfOrientation.labelTextId));

    Record().Member<DtOrientation>().SetVal(0);
    Bind();
    for (const auto& c : cases) {
        Record().Member<DtOrientation>().SetVal(c.value);
        Update(CoreDataValueChanged);
        EXPECT_EQ(m_text->GetLabel(), OptionText(c.shown)) << "update to " << int{c.value};
    }
}

TEST_F(BoundStaticTextTest, DisablingLeavesTheTextEnabledAndHidingLaysTheRowOutAgain)
{
    Bind();
    for (unsigned int flags : {CoreDataDisabled, CoreDataValuesDisabled, CoreDataEnabled, CoreDataValuesEnabled,
                               CoreDataValuesHidden, CoreDataFullRefresh}) {
        Update(flags);
        EXPECT_TRUE(m_text->IsEnabled()) << flags;
        EXPECT_TRUE(m_label->IsEnabled()) << flags;
        EXPECT_TRUE(m_text->IsShown()) << flags;
    }

    m_frame->Layout();
    const int shownAt = m_after->GetPosition().x;
    Update(CoreDataHidden);
    EXPECT_FALSE(m_text->IsShown());
    EXPECT_FALSE(m_label->IsShown()) << "the label follows the text";
    EXPECT_LT(m_after->GetPosition().x, shownAt) << "the row was laid out again without the text";

    Update(CoreDataShown);
    EXPECT_TRUE(m_text->IsShown());
    EXPECT_TRUE(m_label->IsShown());
    EXPECT_EQ(m_after->GetPosition().x, shownAt);
}

TEST_F(BoundStaticTextTest, TheOptionTextFollowsTheLanguage)
{
    // The one option text the table translates: the language named in itself.
    PdEnumFeature feature = gc_dfOrientation;
    feature.options[1].textId = 2;
    m_model->GetCurrentLanguage().SetVal(0);
    m_text->InitFeature(feature, m_app, 1);
    EXPECT_EQ(m_text->GetLabel(), "English");
    m_model->GetCurrentLanguage().SetVal(PdLanguage_German);
    m_app->UpdateBoundLanguageListeners();
    EXPECT_EQ(m_text->GetLabel(), "Deutsch");

    // A later update replaces the text's registration: one language, one text.
    m_text->UpdateFeature(feature, m_app, 0);
    m_app->UpdateBoundLanguageListeners();
    EXPECT_EQ(m_text->GetLabel(), m_app->Localize(feature.options[0].textId));
}

TEST_F(BoundStaticTextTest, WithoutAnApplicationOnlyTheLabelWindowIsStored)
{
    m_text->SetLabel("as laid out");
    m_text->Hide();
    m_text->SetLabel(m_label, nullptr, gc_dfOrientation.labelTextId);
    EXPECT_EQ(m_label->GetLabel(), "label") << "no text without an application";
    EXPECT_FALSE(m_label->IsShown()) << "the label takes the text's state";
    EXPECT_EQ(m_text->GetLabelWindow(), m_label);
    m_text->InitFeature(gc_dfOrientation, nullptr, 1);
    m_text->UpdateFeature(gc_dfOrientation, nullptr, 1);
    EXPECT_EQ(m_text->GetLabel(), "as laid out");
    m_text->SetLabel(nullptr, m_app, gc_dfOrientation.labelTextId);
    EXPECT_EQ(m_text->GetLabelWindow(), nullptr);
    EXPECT_EQ(PdCcStaticText::GetControlBaseName(), "ST");
}

TEST_F(BoundStaticTextTest, TheBoundTextShowsTheValueBesideItsLabel)
{
    Record().Member<DtOrientation>().SetVal(1);
    Bind();
    m_frame->Layout();
    EXPECT_EQ(m_text->GetLabel(), OptionText(1));
    PdSaveScreenshot(m_frame.get(), "bound_static_text");
}

}  // namespace
