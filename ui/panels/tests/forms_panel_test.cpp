// The forms panel under the test X server against the loopback test device: the choices over its
// cache and filter, the preview and its slider, copy, delete and the password field, the gather
// and the modes in which it asks nothing, and its rows.

#include "ui/panels/forms_panel.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/scrolwin.h>
#include <wx/slider.h>

#include "core/pjl/pjl_password_cipher.h"
#include "core/text_table/text_table.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_slider.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/tests/forms_panel_test_support.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/text_input.h"

namespace {

using Form = Communication::FormData;
using Kind = PdFormsPanelAccess::UpdateForms_e;

TEST_F(FormsPanelTest, TheFormChoicesFillFromThePanelsCacheAndFilter)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    ASSERT_EQ(m_panel->GetFormsCache().size(), 7u);
    EXPECT_EQ(PdGetTestUiContext()->FindPanelWindow("FormsPanel"), m_panel);
    for (PdCcFormChoice* choice : {JobFormChoice(), PrependChoice(), AppendChoice()}) {
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->GetFormsPanel(), m_panel);
        ASSERT_EQ(choice->GetCount(), 8u);
        EXPECT_EQ(choice->GetString(0), "Off");
        EXPECT_EQ(choice->GetString(1), "Letterhead");
        // Greyscale, 600 dpi and the custom screen do not suit the job.
        std::vector<std::uint32_t> greyed;
        for (unsigned int item = 1; item < choice->GetCount(); ++item)
            if (choice->IsItemDisabled(static_cast<int>(item)))
                greyed.push_back(choice->GetFormData(item)->id);
        EXPECT_EQ(greyed, (std::vector<std::uint32_t>{6, 7, 9}));
    }
    // A choice the general panel makes finds the panel by name.
    auto* row = new wxPanel(m_frame.get());
    const PrepareControlData prepared = m_panel->PrepareControl(GeneralPanelFeature_Prepend, row, {});
    auto* general = dynamic_cast<PdCcFormChoice*>(prepared.GetControl());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetFormsPanel(), m_panel);
    EXPECT_EQ(general->GetCount(), 8u);
    EXPECT_EQ(prepared.GetIcons().size(), 1u);
    for (wxSizerItem* item : prepared.GetAllAdditionalItems())
        delete item;  // no general panel places them here
    // A form chosen there is previewed as chosen in the panel's own choice of the same feature
    // (the three choices' "Off" texts are alike, so the feature tells them apart).
    Choose(general, 5);
    EXPECT_EQ(Record().Member<DtPrepend>().Val(), 5u);
    EXPECT_EQ(m_panel->GetPreview().GetFormData()->id, 5u);
    EXPECT_EQ(m_panel->GetPreview().GetSourceOfPreview(), PrependChoice());
}

// The filter: resolution and screening equal, colour equal or, for a job in automatic colour, a
// colour form; no form always passes.
TEST_F(FormsPanelTest, TheFilterTakesTheJobsResolutionColourModeAndScreening)
{
    ASSERT_NE(Load(), nullptr);
    const auto form = [](Form::Resolution_e resolution, Form::ColorMode_e color, Form::Screening_e screening) {
        Form made;
        made.id = 1;
        made.pageCount = 1;
        made.resolution = resolution;
        made.colorMode = color;
        made.screening = screening;
        return made;
    };
    using R = Form::Resolution_e;
    using C = Form::ColorMode_e;
    using S = Form::Screening_e;
    const struct {
        PdColorMode_e job;
        Form form;
        bool accepted;
    } cases[] = {
        {PdColorMode_Auto, form(R::Dpi1200, C::Auto, S::Fixed), true},
        {PdColorMode_Auto, form(R::Dpi1200, C::Color, S::Fixed), true},
        {PdColorMode_Auto, form(R::Dpi1200, C::GrayScale, S::Fixed), false},
        {PdColorMode_Color, form(R::Dpi1200, C::Color, S::Fixed), true},
        {PdColorMode_Color, form(R::Dpi1200, C::Auto, S::Fixed), false},
        {PdColorMode_Color, form(R::Dpi1200, C::GrayScale, S::Fixed), false},
        {PdColorMode_GrayScale, form(R::Dpi1200, C::GrayScale, S::Fixed), true},
        {PdColorMode_GrayScale, form(R::Dpi1200, C::Color, S::Fixed), false},
        {PdColorMode_Auto, form(R::Dpi600, C::Color, S::Fixed), false},
        {PdColorMode_Auto, form(R::Dpi1200, C::Color, S::Custom), false},
    };
    for (const auto& c : cases) {
        Record().Member<DtColorMode>().SetVal(c.job);
        EXPECT_EQ(m_panel->AcceptedByFilter(&c.form, PdFormsPanelAccess::sc_jobResolution,
                                            PdFormsPanelAccess::sc_jobColorMode,
                                            PdFormsPanelAccess::sc_jobScreeningMode),
                  c.accepted)
            << "job colour " << c.job << ", form colour " << static_cast<int>(c.form.colorMode) << ", resolution "
            << static_cast<int>(c.form.resolution) << ", screening " << static_cast<int>(c.form.screening);
    }
    EXPECT_TRUE(m_panel->AcceptedByFilter(nullptr, PdResolution_600dpi, PdColorMode_Color, PdScreeningMode_Custom));
    // Values given in place of the stand-ins are taken as they are.
    const Form draft = form(R::Dpi600, C::Color, S::Fixed);
    EXPECT_TRUE(m_panel->AcceptedByFilter(&draft, PdResolution_600dpi, PdColorMode_Color, PdScreeningMode_Fixed));
}

TEST_F(FormsPanelTest, AResolutionChangeGreysTheOtherFormsAtOnceWithoutAskingThePrinter)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    PdCcFormChoice* choice = JobFormChoice();
    Choose(choice, 4);
    ASSERT_EQ(Record().Member<DtJobForm>().Val(), 4u);
    StartNewUndoStep();
    TakeTargets();

    m_model->Set<DtResolution>(PdResolution_600dpi);
    EXPECT_TRUE(TakeTargets().empty()) << "nothing is asked of the printer";
    EXPECT_EQ(choice->GetSelection(), 0) << "the 1200 dpi form's choice falls back to Off";
    EXPECT_EQ(Record().Member<DtJobForm>().Val(), PdCcFormChoice::sc_noForm);
    for (unsigned int item = 1; item < choice->GetCount(); ++item) {
        const std::uint32_t id = choice->GetFormData(item)->id;
        EXPECT_EQ(choice->IsItemDisabled(static_cast<int>(item)), id != 7) << "form " << id;
    }
}

TEST_F(FormsPanelTest, AFormWithoutPagesCannotBePreviewed)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    Password()->ChangeValue("abc");
    Choose(JobFormChoice(), 8);
    EXPECT_FALSE(m_panel->GetPreview().IsValid());
    ASSERT_NE(m_panel->GetPreview().GetFormData(), nullptr);
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTFORMNAME")->GetLabel(), "Empty form");
    EXPECT_FALSE(Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->IsEnabled());
    EXPECT_FALSE(Find<wxButton>("FORMS_BTN_DELETEFORM")->IsEnabled());
    auto* slider = Find<PdCcSlider>("FORMS_SLID_CURRENTPAGE");
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE")->GetLabel(), "1 / 1");
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTPAGESIZEVALUE")->GetLabel(), "");
    EXPECT_EQ(CountPath(TakeTargets(), sc_thumbnailPath), 0u) << "no page is fetched";
    EXPECT_FALSE(Find<wxWindow>("FORMS_IMG_PREVIEW")->IsShown());
}

TEST_F(FormsPanelTest, TheSliderStepsByATenthOfTheFormsPagesAndFetchesEveryPageItMovesTo)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* slider = Find<PdCcSlider>("FORMS_SLID_CURRENTPAGE");
    auto* pageLabel = Find<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE");

    Choose(JobFormChoice(), 4);
    EXPECT_EQ(TakeTargets(), std::vector<std::string>{ThumbnailTarget(4, 1, "M")});
    EXPECT_TRUE(slider->IsEnabled());
    EXPECT_EQ(slider->GetMin(), 1);
    EXPECT_EQ(slider->GetMax(), 10);
    EXPECT_EQ(slider->GetPageSize(), 1) << "10 pages";
    EXPECT_EQ(pageLabel->GetLabel(), "1 / 10");
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTPAGESIZEVALUE")->GetLabel(), "A4");
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTRESOLUTIONVALUE")->GetLabel(), "1200 dpi");
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTCOLORMODEVALUE")->GetLabel(), "Color");
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTSCREENTYPEVALUE")->GetLabel(), "Fixed Screen");
    ASSERT_NE(m_panel->GetPreview().GetImage(), nullptr);
    EXPECT_EQ(m_panel->GetPreview().GetImage()->GetSize(), wxSize(170, 240));
    EXPECT_TRUE(Find<wxWindow>("FORMS_IMG_PREVIEW")->IsShown());
    EXPECT_EQ(Find<wxWindow>("FORMS_IMG_PREVIEW")->GetMinSize(), wxSize(170, 240));

    // The same form again from the same choice fetches nothing; from another choice it does.
    m_panel->UpdatePreviewData(JobFormChoice()->GetCurrentSelectedFormData(), JobFormChoice());
    wxFocusEvent focus(wxEVT_SET_FOCUS, JobFormChoice()->GetId());
    focus.SetEventObject(JobFormChoice());
    JobFormChoice()->GetEventHandler()->ProcessEvent(focus);
    EXPECT_TRUE(TakeTargets().empty());
    Choose(PrependChoice(), 4);
    EXPECT_EQ(TakeTargets(), std::vector<std::string>{ThumbnailTarget(4, 1, "M")});
    EXPECT_EQ(m_panel->GetPreview().GetSourceOfPreview(), PrependChoice());

    Choose(AppendChoice(), 5);
    TakeTargets();
    EXPECT_EQ(slider->GetMax(), 25);
    EXPECT_EQ(slider->GetPageSize(), 2) << "25 pages";
    // Every movement fetches the page it shows, dragging included.
    slider->SetValue(7, true);
    wxScrollEvent drag(wxEVT_SCROLL_THUMBTRACK, slider->GetId(), 12, wxHORIZONTAL);
    drag.SetEventObject(slider);
    slider->SetValue(12);
    slider->GetEventHandler()->ProcessEvent(drag);
    wxScrollEvent step(wxEVT_SCROLL_LINEDOWN, slider->GetId(), 13, wxHORIZONTAL);
    step.SetEventObject(slider);
    slider->SetValue(13);
    slider->GetEventHandler()->ProcessEvent(step);
    EXPECT_EQ(TakeTargets(), (std::vector<std::string>{ThumbnailTarget(5, 7, "M"), ThumbnailTarget(5, 12, "M"),
                                                       ThumbnailTarget(5, 13, "M")}));
    EXPECT_EQ(pageLabel->GetLabel(), "13 / 25");
    // The label keeps the width of its widest text while the slider moves.
    EXPECT_EQ(pageLabel->GetMinSize(), pageLabel->GetTextExtent("25 / 25"));
    slider->SetValue(1, true);
    EXPECT_EQ(pageLabel->GetLabel(), "1 / 25");
    EXPECT_EQ(pageLabel->GetMinSize(), pageLabel->GetTextExtent("25 / 25"));

    // A form of one page has nothing to slide to.
    Choose(JobFormChoice(), 10);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_TRUE(m_panel->GetPreview().IsValid());
}

TEST_F(FormsPanelTest, CopyPutsThePagesSmallPictureOnTheClipboard)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    Choose(JobFormChoice(), 5);
    Find<PdCcSlider>("FORMS_SLID_CURRENTPAGE")->SetValue(3, true);
    TakeTargets();
    ServePicture(PageImage(*wxRED).Scale(85, 120));
    auto* copy = Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD");
    ASSERT_TRUE(copy->IsEnabled());
    Click(copy);
    EXPECT_EQ(TakeTargets(), std::vector<std::string>{ThumbnailTarget(5, 3, "S")});
    {
        const wxClipboardLocker clipboard;
        ASSERT_FALSE(!clipboard);
        ASSERT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
        wxBitmapDataObject data;
        ASSERT_TRUE(wxTheClipboard->GetData(data));
        const wxImage copied = data.GetBitmap().ConvertToImage();
        EXPECT_EQ(copied.GetSize(), wxSize(85, 120));
        EXPECT_EQ(wxColour(copied.GetRed(40, 5), copied.GetGreen(40, 5), copied.GetBlue(40, 5)), *wxRED);
    }
    EXPECT_EQ(m_panel->GetPreview().GetImage()->GetSize(), wxSize(170, 240)) << "the preview keeps its page";
}

// A page that cannot be fetched or read leaves the preview's picture as it was, hidden when that is
// none, and a copy then copies nothing.
TEST_F(FormsPanelTest, APageThatCannotBeFetchedOrReadKeepsThePictureAndCopiesNothing)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    Choose(JobFormChoice(), 4);
    auto* image = Find<wxWindow>("FORMS_IMG_PREVIEW");
    ASSERT_TRUE(image->IsShown());
    {
        const wxClipboardLocker clipboard;
        ASSERT_FALSE(!clipboard);
        wxTheClipboard->SetData(std::make_unique<wxTextDataObject>("kept").release());
    }
    m_scenario.documents.erase(sc_thumbnailPath);
    m_scenario.thumbnail = PdHttpScenario::Thumbnail::LengthZero;  // fetched, but empty
    SetScenario();
    TakeTargets();
    Find<PdCcSlider>("FORMS_SLID_CURRENTPAGE")->SetValue(2, true);
    EXPECT_EQ(TakeTargets(), std::vector<std::string>{ThumbnailTarget(4, 2, "M")});
    EXPECT_EQ(m_panel->GetPreview().GetImage()->GetSize(), wxSize(170, 240));
    EXPECT_TRUE(image->IsShown());

    ServeThumbnailBytes("no picture at all");
    Click(Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD"));
    EXPECT_EQ(TakeTargets(), std::vector<std::string>{ThumbnailTarget(4, 2, "S")});
    {
        const wxClipboardLocker clipboard;
        ASSERT_FALSE(!clipboard);
        EXPECT_FALSE(wxTheClipboard->IsSupported(wxDF_BITMAP));
        wxTextDataObject text;
        ASSERT_TRUE(wxTheClipboard->GetData(text));
        EXPECT_EQ(text.GetText(), "kept");
    }
    // A new form whose first page cannot be read has no picture to show.
    Choose(PrependChoice(), 5);
    EXPECT_TRUE(m_panel->GetPreview().IsValid());
    EXPECT_FALSE(m_panel->GetPreview().GetImage()->IsOk());
    EXPECT_FALSE(image->IsShown());
    EXPECT_EQ(image->GetMinSize(), wxSize(0, 0));
}

TEST_F(FormsPanelTest, DeleteSendsTheEncipheredPasswordWithTheFormAndRefreshesWhateverTheAnswer)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* remove = Find<wxButton>("FORMS_BTN_DELETEFORM");
    Choose(JobFormChoice(), 4);
    EXPECT_FALSE(remove->IsEnabled()) << "no password yet";
    Password()->SetValue("Secret42", true);
    ASSERT_TRUE(remove->IsEnabled());
    TakeTargets();
    const std::uint64_t bells = TlGetAlertSoundCount();
    Click(remove);
    const std::string cipher = OVEncrypt("Secret42", static_cast<OvProductModel_e>(PdGetEncryptionModel()));
    ASSERT_FALSE(cipher.empty());
    const std::vector<PdRecordedRequest> requests = m_device->Web().Requests();
    const auto sent = std::find_if(requests.begin(), requests.end(),
                                   [](const PdRecordedRequest& r) { return r.Path() == sc_deletePath; });
    ASSERT_NE(sent, requests.end());
    EXPECT_EQ(sent->target, std::string(sc_deletePath) + "?id=4&pwd=" + cipher);
    EXPECT_TRUE(sent->tls);
    EXPECT_EQ(sent->target.find("Secret42"), std::string::npos);
    const std::vector<std::string> targets = TakeTargets();
    EXPECT_EQ(CountPath(targets, sc_listPath), 1u) << "the forms are asked for again";
    EXPECT_EQ(TlGetAlertSoundCount(), bells);

    // A refused delete rings, and the list is asked for all the same.
    m_scenario.deleteStatus = 403;
    SetScenario();
    Click(remove);
    EXPECT_EQ(CountPath(TakeTargets(), sc_listPath), 1u);
    EXPECT_EQ(TlGetAlertSoundCount(), bells + 1);

    // Without a password, or in the read-only mode, nothing is sent.
    Password()->SetValue("", true);
    EXPECT_FALSE(remove->IsEnabled());
    Click(remove);
    EXPECT_EQ(CountPath(TakeTargets(), sc_deletePath), 0u);
    Password()->SetValue("Secret42", true);
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    Password()->SetValue("Secret4", true);
    EXPECT_FALSE(remove->IsEnabled());
    Click(remove);
    EXPECT_EQ(CountPath(TakeTargets(), sc_deletePath), 0u);
}

// The field keeps letters and digits, at most 64; what else is typed or pasted goes with a bell,
// and a caret inside the text moves back by what was removed.
TEST_F(FormsPanelTest, ThePasswordFieldKeepsAtMost64LettersAndDigits)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    PdCcTextCtrl* field = Password();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->HasFlag(wxTE_PASSWORD));
    const auto changeTo = [field](const wxString& text, long caret) {
        field->ChangeValue(text);
        field->SetInsertionPoint(caret);
        wxCommandEvent changed(wxEVT_TEXT, field->GetId());
        changed.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(changed);
    };
    const struct {
        const char* typed;
        long caret;
        const char* kept;
        long caretAfter;
        bool bell;
    } cases[] = {
        {"abc-d", 4, "abcd", 3, true},   // a hyphen typed before the caret
        {"ab cd", 5, "abcd", 4, true},   // a blank, the caret at the end
        {"-abc", 0, "abc", 0, true},     // the caret at the start stays
        {"Ab9z", 2, "Ab9z", 2, false},   // letters and digits stay
    };
    for (const auto& c : cases) {
        const std::uint64_t bells = TlGetAlertSoundCount();
        changeTo(c.typed, c.caret);
        EXPECT_EQ(field->GetValue(), c.kept) << c.typed;
        EXPECT_EQ(field->GetInsertionPoint(), c.caretAfter) << c.typed;
        EXPECT_EQ(TlGetAlertSoundCount() > bells, c.bell) << c.typed;
    }
    const std::uint64_t bells = TlGetAlertSoundCount();
    changeTo(wxString('x', 70), 70);
    EXPECT_EQ(field->GetValue(), wxString('x', 64));
    EXPECT_GT(TlGetAlertSoundCount(), bells);
}

TEST_F(FormsPanelTest, GatherShowsTheResultAndAFailedQueryKeepsTheCache)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* result = Find<PdCcSuccessFailurePanel>("FORMS_PNL_RESULT");
    auto* gather = Find<wxButton>("FORMS_BTN_GATHER");
    EXPECT_EQ(gather->GetLabel(), "Acquire Form Data");
    EXPECT_EQ(result->GetState(), TlCcSuccessFailurePanel::State_Success);
    m_scenario.formsList = "4\tLetterhead\t10\tA4\t1200\t8\tColor\r\n";
    SetScenario();
    Click(gather);
    EXPECT_EQ(CountPath(TakeTargets(), sc_listPath), 1u);
    EXPECT_TRUE(gather->IsEnabled());
    ASSERT_EQ(m_panel->GetFormsCache().size(), 1u);
    EXPECT_EQ(JobFormChoice()->GetCount(), 2u) << "the choices follow the new list";

    // The printer takes the request and drops the connection.
    m_device->Web().SetConnections(true, PdHttpResponder::Connections::Drop);
    Click(gather);
    m_device->Web().SetConnections(true, PdHttpResponder::Connections::Answer);
    HostManager::SetValidState("127.0.0.1", true);
    EXPECT_EQ(CountPath(TakeTargets(), sc_listPath), 1u);
    EXPECT_EQ(result->GetState(), TlCcSuccessFailurePanel::State_Failure);
    EXPECT_EQ(m_panel->GetFormsCache().size(), 1u) << "the cache is kept";
    EXPECT_EQ(JobFormChoice()->GetCount(), 2u);
}

// On the general panel each form row has a refresh button that gathers the printer's forms.
TEST_F(FormsPanelTest, TheGeneralPanelsFormRowsRefreshTheFormsFromThePrinter)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (const CustomGeneralPanelFeature_e id :
         {GeneralPanelFeature_JobForm, GeneralPanelFeature_Prepend, GeneralPanelFeature_Append}) {
        SCOPED_TRACE(id);
        auto* row = new wxPanel(m_frame.get());
        const PrepareControlData prepared = m_panel->PrepareControl(id, row, {});
        ASSERT_NE(prepared.GetControl(), nullptr);
        PdCcBitmapButton* refresh = nullptr;
        for (wxWindow* child : row->GetChildren())
            if (auto* button = dynamic_cast<PdCcBitmapButton*>(child))
                refresh = button;
        ASSERT_NE(refresh, nullptr);
        EXPECT_EQ(prepared.GetAllAdditionalItems().size(), 1u);
        for (wxSizerItem* item : prepared.GetAllAdditionalItems())
            delete item;

        m_scenario.formsList = "4\tLetterhead\t10\tA4\t1200\t8\tColor\r\n";
        SetScenario();
        TakeTargets();
        Click(refresh);
        EXPECT_EQ(CountPath(TakeTargets(), sc_listPath), 1u);
        EXPECT_TRUE(refresh->IsEnabled());
        EXPECT_EQ(m_panel->GetFormsCache().size(), 1u);
    }
}

// Read-only and in the plug-in mode the gather asks nothing, but the panel still asks once when it
// starts with an empty cache; the plug-in mode hides the panel.
TEST_F(FormsPanelTest, GatherIsIgnoredInTheReadOnlyAndPlugInModesButTheFirstQueryIsNot)
{
    const PdAppModel::UiModeFlags_e modes[] = {PdAppModel::UiMode_ReadOnly, PdAppModel::UiMode_Plix};
    for (const PdAppModel::UiModeFlags_e mode : modes) {
        SCOPED_TRACE(mode);
        m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(mode));
        TakeTargets();
        ASSERT_NE(Load(), nullptr);
        EXPECT_EQ(CountPath(TakeTargets(), sc_listPath), 1u) << "pre-initialised with an empty cache";
        EXPECT_EQ(m_panel->GetFormsCache().size(), 7u);
        const bool plix = mode == PdAppModel::UiMode_Plix;
        EXPECT_EQ(m_host->shownPanels.size(), plix ? 1u : 0u);
        if (plix)
            EXPECT_EQ(m_host->shownPanels.front(),
                      (TestPanelHost::ShowPanelCall{"FormsPanel", false, PdPanelHost::eConstraint}));
        Activate();
        TakeTargets();
        Click(Find<wxButton>("FORMS_BTN_GATHER"));
        EXPECT_TRUE(TakeTargets().empty());
        // A fresh host and frame for the next mode; the panel goes with its frame before its host
        // does, as it paints through the host.
        PdGetTestUiApp()->SetPanelWindow("FormsPanel", nullptr);
        m_frame.reset();
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_frame = MakeTestFrame();
    }
}

TEST_F(FormsPanelTest, ThePanelOffersItsRowsAndBindsItsOwnControls)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    CustomGeneralPanelControlDatas_t general;
    m_panel->GetShownFeatures(general, PrepareFeatureFlag_GeneralPanel);
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : general)
        ids.push_back(entry.GetFeature());
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{421, 426, 427, 433, 438}));
    CustomGeneralPanelControlDatas_t own;
    m_panel->GetShownFeatures(own, PrepareFeatureFlag_OwnPanel);
    EXPECT_EQ(own.size(), 4u) << "the repeat mode is the general panel's only";

    std::list<PdDataTraitReference> features;
    m_panel->GetPanelButtonFeatures(features);
    EXPECT_EQ(features.back(), PdDataTraitReference(Record().Member<DtPageSpecificForms>()));
    EXPECT_EQ(features.size(), 5u);

    // The layout's texts are the panel's.
    EXPECT_EQ(Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->GetLabel(), "Copy to Clipboard");
    EXPECT_EQ(Find<wxButton>("FORMS_BTN_DELETEFORM")->GetLabel(), "Clear Form");
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_FORMPRINTPATTERN")->GetLabel(), "Forms Print Mode");
    EXPECT_EQ(Find<wxWindow>("FORMS_GRP_FORMSPERPAGESETTINGS")->GetLabel(), "Page Settings");
    EXPECT_EQ(Find<wxWindow>("FORMS_RB_FORMREPEATMODE_ON")->GetLabel(), "1 to");
    EXPECT_EQ(PdTextTable::GetKeyName(803), std::wstring(L"L10N_FORMS_HINT_FORMSPERPAGESETTINGS"));
    EXPECT_EQ(List()->GetTrailerItemText(), "Please double-click here to add a page-specific form");

    // The repeat mode's buttons and its last page are bound to the record.
    auto* on = Find<wxRadioButton>("FORMS_RB_FORMREPEATMODE_ON");
    on->SetValue(true);
    wxCommandEvent pressed(wxEVT_RADIOBUTTON, on->GetId());
    pressed.SetEventObject(on);
    pressed.SetInt(1);
    on->GetEventHandler()->ProcessEvent(pressed);
    EXPECT_EQ(Record().Member<DtFormRepeatMode>().Val(), PdFormRepeatMode_On);

    // On the general panel the repeat mode is a choice with the last page's spin and its unit.
    auto* row = new wxPanel(m_frame.get());
    const PrepareControlData repeat = m_panel->PrepareControl(GeneralPanelFeature_FormRepeatMode, row, {});
    EXPECT_NE(dynamic_cast<PdCcChoice*>(repeat.GetControl()), nullptr);
    EXPECT_EQ(repeat.GetAllAdditionalItems().size(), 2u);
    for (wxSizerItem* item : repeat.GetAllAdditionalItems())
        delete item;
    EXPECT_EQ(m_panel->PrepareControl(GeneralPanelFeature_Staple, row, {}).GetControl(), nullptr);
}

// The page with forms listed and a preview shown, kept as a picture of the test run.
TEST_F(FormsPanelTest, ThePanelWithAPreviewAndAFilledList)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    StoreAndRebuild(MakeList({{4, "1-3,8"}, {5, "4-6"}, {10, "12"}}));
    Choose(JobFormChoice(), 4);
    Find<PdCcSlider>("FORMS_SLID_CURRENTPAGE")->SetValue(2, true);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_TRUE(Find<wxWindow>("FORMS_IMG_PREVIEW")->IsShown());
    // The page sits on the grid at its own size; the grid is drawn as the scrolled window is erased.
    auto* scroll = Find<wxScrolledWindow>("FORMS_SCROLL_PREVIEW");
    EXPECT_EQ(Find<wxWindow>("FORMS_IMG_PREVIEW")->GetSize(), wxSize(170, 240));
    const std::vector<wxColour> pixels = CaptureWindow(scroll);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(PixelAt(pixels, scroll, 180, 50), *wxLIGHT_GREY) << "a grid line";
    EXPECT_EQ(PixelAt(pixels, scroll, 190, 50), *wxWHITE);
    EXPECT_EQ(PixelAt(pixels, scroll, 20, 20), wxColour(40, 90, 160)) << "the page's band";
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTRESOLUTIONVALUE")->GetSize().GetWidth(),
              Find<wxStaticText>("FORMS_LBL_CURRENTRESOLUTIONVALUE")->GetBestSize().GetWidth());
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "forms_panel").empty());
}

}  // namespace
