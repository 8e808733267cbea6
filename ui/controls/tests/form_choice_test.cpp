#include "ui/controls/form_choice.h"

#include "app_model/member_access.h"
#include "app_model/set/set_operation.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Form = Communication::FormData;

// The defaults match the job that SetUp prepares (1200 dpi, automatic colour, fixed screen), so a
// form made from id and name alone passes the filter. A test that wants a rejected form changes
// just the argument it is about.
Form MakeForm(std::uint32_t id, const std::string& name, Form::Resolution_e resolution = Form::Resolution_e::Dpi1200,
              Form::ColorMode_e color = Form::ColorMode_e::Auto, Form::Screening_e screening = Form::Screening_e::Fixed,
              std::uint32_t pages = 2)
{
    Form form;
    form.id = id;
    form.name = name;
    form.pageSize = "A4";
    form.resolution = resolution;
    form.colorMode = color;
    form.screening = screening;
    form.pageCount = pages;
    return form;
}

// The forms panel as the choices see it: a cache the test fills, the filter over the job's
// record, and the calls it was asked.
class FormsPanelStandIn : public wxPanel, public PdFormsPanelAccess {
public:
    FormsPanelStandIn(wxWindow* parent, PdAppModel& model) : wxPanel(parent), m_model(model) {}

    const Communication::FormDatas& GetFormsCache() const override { return cache; }
    // The sc_job... arguments mean "whatever the job has now" and are replaced from the record at
    // call time; other values go to the filter as given. The answer can therefore change between
    // two calls with the same form, once the record has changed.
    bool AcceptedByFilter(const Form* form, PdResolution_e resolution, PdColorMode_e colorMode,
                          PdScreeningMode_e screeningMode) const override
    {
        ++filterCalls;
        const PdCoreData& record = m_model.GetCoreData();
        if (resolution == sc_jobResolution)
            resolution = static_cast<PdResolution_e>(record.Member<DtResolution>().Val());
        if (colorMode == sc_jobColorMode)
            colorMode = static_cast<PdColorMode_e>(record.Member<DtColorMode>().Val());
        if (screeningMode == sc_jobScreeningMode)
            screeningMode = static_cast<PdScreeningMode_e>(record.Member<DtScreeningMode>().Val());
        return PdIsFormAcceptedForJob(form, resolution, colorMode, screeningMode);
    }
    // The device query is answered before the call returns: the cache is overwritten in place, so
    // a reference from GetFormsCache stays valid and shows the new forms at once. Other kinds are
    // only logged.
    void UpdateForms(UpdateForms_e kind) override
    {
        updates.push_back(kind);
        if (kind == UpdateForms_QueryDevice)
            cache = printerForms;
    }
    // A null form is logged as sc_noForm, so showing a form and clearing the preview end up in the
    // same list and can be compared in order. The two vectors grow together: entry n of
    // previewSources is the window that asked for entry n of previews.
    void UpdatePreviewData(const Form* form, wxWindow* source) override
    {
        previews.push_back(form != nullptr ? form->id : PdCcFormChoice::sc_noForm);
        previewSources.push_back(source);
    }

    Communication::FormDatas cache;
    // Stays apart from cache so that a test can have an empty cache and a printer with forms. When
    // both are empty, a query leaves the cache empty.
    Communication::FormDatas printerForms;  // what a query finds
    std::vector<UpdateForms_e> updates;
    std::vector<std::uint32_t> previews;
    std::vector<wxWindow*> previewSources;
    mutable int filterCalls = 0;

private:
    PdAppModel& m_model;
};

class FormChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would carry on with a half-built fixture.
        if (HasFatalFailure())
            return;
        m_panel = new FormsPanelStandIn(m_frame.get(), *m_model);
        m_panel->Hide();
        PdGetTestUiApp()->SetPanelWindow("FormsPanel", m_panel);
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_choice = new PdCcFormChoice(m_frame.get(), wxID_ANY);
        m_choice->SetMinSize(wxSize(220, -1));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        row->Add(m_choice, 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(row, 0, wxALL, 8);
        m_frame->Layout();
        // Counts the selection events that reach the outside, which lets a test tell a silent
        // update (0) from one that ran through the selection's path (1). Skip passes the event on,
        // so counting doesn't swallow it for other handlers.
        m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ++m_events;
            event.Skip();
        });
        // A 1200 dpi job in automatic colour with the fixed screen.
        Record().Member<DtResolution>().SetVal(PdResolution_1200dpi);
        Record().Member<DtColorMode>().SetVal(PdColorMode_Auto);
        Record().Member<DtScreeningMode>().SetVal(PdScreeningMode_Fixed);
        // Comes after the job values are set, so that a test's first change starts from them in an
        // undo step of its own.
        StartNewUndoStep();
    }
    void TearDown() override
    {
        // The panel is a child of the frame, so its registration is withdrawn before the base
        // class tears down; otherwise the application would still hold a pointer to a destroyed
        // window.
        if (PdTestUiApp* app = PdGetTestUiApp())
            app->SetPanelWindow("FormsPanel", nullptr);
        BoundControlTest::TearDown();
    }

    // A change of another feature, so that the automatic undo of the next change does not set
    // back what an earlier test's change of the same feature made follow.
    void StartNewUndoStep()
    {
        // Picks a value that differs from the stored one, so the Set is a real change whatever was
        // there: 2 becomes 3, 3 becomes 2, and 1 becomes 2.
        m_model->Set<DtNumCopies>(Record().Member<DtNumCopies>().Val() == 2 ? 3 : 2);
    }
    template <class Dt>
    void Bind()
    {
        m_choice->BindCoreDataListener<Dt>(Record().Member<Dt>(), m_app, m_label);
    }
    // A notification pass that tells the form feature its value changed, as a Set would.
    template <class Dt>
    void NotifyValue()
    {
        m_model->UpdateBoundListeners({Record().Member<Dt>()}, 0);
    }
    // Sends the flag that makes the choice refill from the panel's cache. Tests need it after
    // changing the cache or writing job values with SetVal, since the greying is only worked out
    // again at a refill.
    template <class Dt>
    void NotifyFormsRefreshed()
    {
        m_model->UpdateBoundListeners({Record().Member<Dt>()}, CoreDataExternalRefresh);
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            labels.push_back(m_choice->GetString(i).utf8_string());
        return labels;
    }
    // The values are form ids in item order, with sc_noForm for "Off", so a choice with forms 5
    // and 9 gives {sc_noForm, 5, 9}. Item index and form id are different numbers: SetSelection
    // takes the index, the record stores the id.
    std::vector<std::uint64_t> Values() const
    {
        std::vector<std::uint64_t> values;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            values.push_back(m_choice->GetClientDataOption(static_cast<int>(i)));
        return values;
    }
    std::uint64_t SelectedValue() const { return m_choice->GetClientDataOption(m_choice->GetSelection()); }
    // The result is ordered form, pages, resolution, screening, colour. Screening comes before
    // colour here, while MakeForm takes colour first. A four-page colour form with id 5 reads {5,
    // 4, 1, 0, 1}, and "Off" reads {sc_noForm, 0, 2, 2, 3}.
    template <class Dt, class Pages, class Resolution, class Screening, class Color>
    std::vector<std::uint64_t> Group() const
    {
        const PdCoreData& record = m_model->GetCoreData();
        return {record.Member<Dt>().Val(), record.Member<Pages>().Val(), record.Member<Resolution>().Val(),
                record.Member<Screening>().Val(), record.Member<Color>().Val()};
    }
    std::vector<std::uint64_t> JobFormGroup() const
    {
        return Group<DtJobForm, DtJobFormPageCount, DtJobFormResolution, DtJobFormScreeningMode, DtJobFormColorMode>();
    }

    FormsPanelStandIn* m_panel = nullptr;
    wxStaticText* m_label = nullptr;
    PdCcFormChoice* m_choice = nullptr;
    int m_events = 0;
};

using Values_t = std::vector<std::uint64_t>;
using Labels_t = std::vector<std::string>;
// Has the 64-bit type that SelectedValue and Group return, so comparisons need no casts.
constexpr std::uint64_t sc_noForm = PdCcFormChoice::sc_noForm;

TEST(FormFilter, AFormSuitsTheJobsResolutionScreeningAndColourModeWithAutomaticTakingColour)
{
    using R = Form::Resolution_e;
    using C = Form::ColorMode_e;
    using S = Form::Screening_e;
    // Resolution and screening of the job are fixed by the call in the loop; only its colour mode
    // varies by case. The colour rule isn't symmetric: an automatic job takes a colour form, but a
    // colour job refuses an automatic one.
    const struct {
        const char* what;
        Form form;
        PdColorMode_e jobColor;
        bool accepted;
    } cases[] = {
        {"all equal", MakeForm(1, "a", R::Dpi1200, C::Auto, S::Fixed), PdColorMode_Auto, true},
        {"automatic job, colour form", MakeForm(1, "a", R::Dpi1200, C::Color, S::Fixed), PdColorMode_Auto, true},
        {"automatic job, greyscale form", MakeForm(1, "a", R::Dpi1200, C::GrayScale, S::Fixed), PdColorMode_Auto,
         false},
        {"colour job, colour form", MakeForm(1, "a", R::Dpi1200, C::Color, S::Fixed), PdColorMode_Color, true},
        {"colour job, automatic form", MakeForm(1, "a", R::Dpi1200, C::Auto, S::Fixed), PdColorMode_Color, false},
        {"greyscale job, greyscale form", MakeForm(1, "a", R::Dpi1200, C::GrayScale, S::Fixed),
         PdColorMode_GrayScale, true},
        {"other resolution", MakeForm(1, "a", R::Dpi600, C::Auto, S::Fixed), PdColorMode_Auto, false},
        {"other screening", MakeForm(1, "a", R::Dpi1200, C::Auto, S::Custom), PdColorMode_Auto, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdIsFormAcceptedForJob(&c.form, PdResolution_1200dpi, c.jobColor, PdScreeningMode_Fixed), c.accepted)
            << c.what;
    // No form is accepted even with job values that none of the forms above has, which is what
    // keeps "Off" selectable.
    EXPECT_TRUE(PdIsFormAcceptedForJob(nullptr, PdResolution_600dpi, PdColorMode_Color, PdScreeningMode_Custom));
}

TEST_F(FormChoiceTest, TheStoredFormOfTheCacheIsSelectedAndNothingIsWritten)
{
    m_panel->cache = {MakeForm(5, "Letterhead"), MakeForm(9, "Invoice")};
    Record().Member<DtJobForm>().SetVal(9);
    // A copy of the whole record, compared byte by byte below, so that a write to any feature
    // shows up and not just one to the form group.
    const PdCoreData before = Record();
    const std::size_t undo = m_model->GetUndoHistory().size();
    Bind<DtJobForm>();
    EXPECT_EQ(m_label->GetLabel(), "Form");
    EXPECT_EQ(Labels(), (Labels_t{"Off", "Letterhead", "Invoice"}));
    EXPECT_EQ(Values(), (Values_t{sc_noForm, 5, 9}));
    EXPECT_EQ(SelectedValue(), 9u);
    EXPECT_EQ(m_choice->GetFormData(0), nullptr);
    ASSERT_NE(m_choice->GetCurrentSelectedFormData(), nullptr);
    EXPECT_EQ(m_choice->GetCurrentSelectedFormData()->name, "Invoice");
    // The item needs its own copy because a refresh replaces the cache's contents, and a pointer
    // into the old vector could then dangle.
    EXPECT_NE(m_choice->GetCurrentSelectedFormData(), &m_panel->cache[1]) << "the item holds a copy";
    EXPECT_TRUE(m_panel->updates.empty()) << "a filled cache asks the printer nothing";

    NotifyValue<DtJobForm>();
    EXPECT_EQ(SelectedValue(), 9u);
    EXPECT_EQ(std::memcmp(Record().GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
    EXPECT_EQ(m_model->GetUndoHistory().size(), undo);
    EXPECT_EQ(m_events, 0);
    EXPECT_EQ(m_panel->previews, (std::vector<std::uint32_t>{9})) << "the value shows its form in the preview";
    EXPECT_EQ(m_panel->previewSources, (std::vector<wxWindow*>{m_choice}));
}

TEST_F(FormChoiceTest, AStoredFormTheCacheDoesNotHoldTurnsToOffAndNoFormIsWritten)
{
    m_panel->cache = {MakeForm(5, "Letterhead"), MakeForm(9, "Invoice")};
    Record().Member<DtJobForm>().SetVal(7);
    Record().Member<DtJobFormPageCount>().SetVal(3);
    Record().Member<DtJobFormResolution>().SetVal(1);
    Bind<DtJobForm>();
    EXPECT_EQ(m_choice->GetSelection(), 0);
    NotifyValue<DtJobForm>();
    EXPECT_EQ(m_choice->GetSelection(), 0);
    // The whole group goes back to its "Off" values, not just the id: the 3 pages and the
    // resolution 1 set above become 0 and 2. Otherwise the record would describe pages of a form
    // it no longer names.
    EXPECT_EQ(JobFormGroup(), (Values_t{sc_noForm, 0, 2, 2, 3}));
    EXPECT_EQ(m_events, 1) << "through the selection's path";
}

TEST_F(FormChoiceTest, ChoosingTheStoredFormRewritesOnlyItsFourCompanions)
{
    m_panel->cache = {MakeForm(5, "Letterhead", Form::Resolution_e::Dpi1200, Form::ColorMode_e::Color,
                               Form::Screening_e::Fixed, 4)};
    Record().Member<DtJobForm>().SetVal(5);
    Bind<DtJobForm>();
    // Companions left behind by something else.
    Record().Member<DtJobFormPageCount>().SetVal(1);
    Record().Member<DtJobFormColorMode>().SetVal(0);
    std::list<PdDataTraitReference> requested;
    // The spy hangs on the page count because that value is sure to change here, from 1 to 4. The
    // unary plus turns the lambda into a function pointer, so it can't capture and gets the model
    // and the list through the pair. The list is copied during the call, since it belongs to the
    // Set in progress.
    const unsigned long spy = m_model->BindSecondary(
        Record().Member<DtJobFormPageCount>(),
        PdNewFunctionListener<SecondaryCoreDataListener>(
            +[](CoreDataUpdateFlags_t, std::pair<PdAppModel*, std::list<PdDataTraitReference>*>& data) {
                if (auto traits = data.first->GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits))
                    *data.second = *traits;
            },
            std::make_pair(m_model, &requested)));

    m_choice->SetSelection(1, true);
    // The listener holds a pointer to the local list, so it must be unbound before the test
    // returns.
    m_model->Unbind(spy);
    EXPECT_EQ(JobFormGroup(), (Values_t{5, 4, 1, 0, 1}));
    const auto isRequested = [&requested](const PdDataTrait& trait) {
        return std::find(requested.begin(), requested.end(), PdDataTraitReference(trait)) != requested.end();
    };
    // The id is already 5, so choosing the form again requests only its four companions.
    EXPECT_FALSE(isRequested(Record().Member<DtJobForm>()));
    EXPECT_TRUE(isRequested(Record().Member<DtJobFormPageCount>()));
    EXPECT_TRUE(isRequested(Record().Member<DtJobFormResolution>()));
    EXPECT_TRUE(isRequested(Record().Member<DtJobFormScreeningMode>()));
    EXPECT_TRUE(isRequested(Record().Member<DtJobFormColorMode>()));
}

TEST_F(FormChoiceTest, EachFormFeatureWritesItsOwnGroupWithItsForm)
{
    m_panel->cache = {MakeForm(5, "Letterhead", Form::Resolution_e::Dpi1200, Form::ColorMode_e::Color,
                               Form::Screening_e::Fixed, 4)};
    {
        Bind<DtPrepend>();
        m_choice->SetSelection(1, true);
        EXPECT_EQ((Group<DtPrepend, DtPrependPageCount, DtPrependResolution, DtPrependScreeningMode,
                         DtPrependColorMode>()),
                  (Values_t{5, 4, 1, 0, 1}));
        EXPECT_EQ(JobFormGroup()[0], sc_noForm) << "the job's form stays";
    }
    // A second choice on the same panel, bound without a label. The frame owns it, so it isn't
    // deleted here.
    auto* append = new PdCcFormChoice(m_frame.get(), wxID_ANY);
    append->BindCoreDataListener<DtAppend>(Record().Member<DtAppend>(), m_app, nullptr);
    append->SetSelection(1, true);
    EXPECT_EQ((Group<DtAppend, DtAppendPageCount, DtAppendResolution, DtAppendScreeningMode, DtAppendColorMode>()),
              (Values_t{5, 4, 1, 0, 1}));
    // Going back to "Off" also tells the preview that there is no form, with this choice as the
    // source.
    append->SetSelection(0, true);
    EXPECT_EQ((Group<DtAppend, DtAppendPageCount, DtAppendResolution, DtAppendScreeningMode, DtAppendColorMode>()),
              (Values_t{sc_noForm, 0, 2, 2, 3}));
    EXPECT_EQ(m_panel->previews.back(), sc_noForm);
    EXPECT_EQ(m_panel->previewSources.back(), append);
}

TEST_F(FormChoiceTest, FormsThatDoNotSuitTheJobAreGreyedAndRefused)
{
    using R = Form::Resolution_e;
    using C = Form::ColorMode_e;
    using S = Form::Screening_e;
    // Ids run from 1 in item order, so in this test the index of a form equals its id and "Off" is
    // index 0. Against the 1200 dpi automatic job, forms 2 (resolution), 4 (greyscale) and 5
    // (screening) are rejected.
    m_panel->cache = {MakeForm(1, "Auto"), MakeForm(2, "Low", R::Dpi600), MakeForm(3, "Colour", R::Dpi1200, C::Color),
                      MakeForm(4, "Grey", R::Dpi1200, C::GrayScale), MakeForm(5, "Custom", R::Dpi1200, C::Auto, S::Custom)};
    Bind<DtJobForm>();
    const auto greyed = [this] {
        std::vector<bool> states;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            states.push_back(m_choice->IsItemDisabled(static_cast<int>(i)));
        return states;
    };
    EXPECT_EQ(greyed(), (std::vector<bool>{false, false, true, false, true, true}));

    // A greyed form reached by keys or the wheel is refused.
    m_choice->SetSelection(2, true);
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(JobFormGroup()[0], sc_noForm);

    // Enabled as a whole, the choice keeps the filter's greying.
    BindablePrivateDataEx<DtJobForm> data(m_app, m_choice);
    m_choice->ApplyCoreDataUpdateToUi<DtJobForm>(CoreDataUpdateFlags_t(CoreDataDisabled), {}, data);
    EXPECT_FALSE(m_choice->IsEnabled());
    m_choice->ApplyCoreDataUpdateToUi<DtJobForm>(CoreDataUpdateFlags_t(CoreDataEnabled), {}, data);
    EXPECT_TRUE(m_choice->IsEnabled());
    EXPECT_EQ(greyed(), (std::vector<bool>{false, false, true, false, true, true}));

    // A colour job takes only colour forms; the choice follows at the next refill.
    Record().Member<DtColorMode>().SetVal(PdColorMode_Color);
    // Form 3 suits both the automatic job and the colour job, so it can be chosen although the
    // greying still dates from the automatic job. After the refill, form 1 is greyed as well,
    // because a colour job refuses automatic forms.
    m_choice->SetSelection(3, true);
    ASSERT_EQ(JobFormGroup()[0], 3u);
    NotifyFormsRefreshed<DtJobForm>();
    EXPECT_EQ(greyed(), (std::vector<bool>{false, true, true, false, true, true}));
    EXPECT_EQ(SelectedValue(), 3u);

    // A selected form the filter now rejects turns to "Off", and the record to no form.
    Record().Member<DtResolution>().SetVal(PdResolution_600dpi);
    NotifyFormsRefreshed<DtJobForm>();
    // The selected form is still in the cache, but at 1200 dpi it no longer suits the 600 dpi job,
    // so a refill treats it like one that has disappeared.
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(JobFormGroup(), (Values_t{sc_noForm, 0, 2, 2, 3}));
}

TEST_F(FormChoiceTest, ARefreshRefillsFromTheCacheKeepingTheItemsThatStayed)
{
    m_panel->cache = {MakeForm(5, "Letterhead"), MakeForm(9, "Invoice"), MakeForm(12, "Memo")};
    Record().Member<DtJobForm>().SetVal(9);
    Bind<DtJobForm>();
    // Only the address is compared later: the same client object means the item was left in place
    // and not deleted and built again.
    const wxClientData* kept = m_choice->GetClientObject(1);

    m_panel->cache = {MakeForm(5, "Letterhead"), MakeForm(9, "Invoice, new"), MakeForm(20, "Order")};
    NotifyFormsRefreshed<DtJobForm>();
    EXPECT_EQ(Labels(), (Labels_t{"Off", "Letterhead", "Invoice, new", "Order"}));
    EXPECT_EQ(m_choice->GetClientObject(1), kept) << "an unchanged form keeps its item";
    // The selection follows the id, not the name or position, so renaming form 9 doesn't lose it,
    // and neither a write nor an event results.
    EXPECT_EQ(SelectedValue(), 9u);
    EXPECT_EQ(JobFormGroup()[0], 9u);
    EXPECT_EQ(m_events, 0);

    // The selected form left the printer.
    m_panel->cache = {MakeForm(5, "Letterhead")};
    NotifyFormsRefreshed<DtJobForm>();
    EXPECT_EQ(Labels(), (Labels_t{"Off", "Letterhead"}));
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(JobFormGroup()[0], sc_noForm);

    // Other flags do not refill.
    m_panel->cache = {};
    m_model->UpdateBoundListeners({Record().Member<DtJobForm>()}, CoreDataFullRefresh);
    // Had this notification refilled the choice, only "Off" would be left, because the cache and
    // the printer's forms are both empty. Two items show that it did not.
    EXPECT_EQ(m_choice->GetCount(), 2u);
}

TEST_F(FormChoiceTest, TheToolTipHasFiveLinesWithThePanelsValueTexts)
{
    using R = Form::Resolution_e;
    using C = Form::ColorMode_e;
    using S = Form::Screening_e;
    // The third form carries enum values outside the named ones. Its tooltip keeps the five labels
    // and leaves those three texts empty.
    m_panel->cache = {MakeForm(5, "Letterhead", R::Dpi1200, C::Color, S::Fixed, 3),
                      MakeForm(6, "Draft", R::Dpi600, C::GrayScale, S::Custom, 12),
                      MakeForm(7, "Odd", static_cast<R>(4), static_cast<C>(7), static_cast<S>(3), 1)};
    // Must come before binding, as the items take their copies of the forms then.
    m_panel->cache[1].pageSize = "SRA3";
    Bind<DtJobForm>();
    EXPECT_EQ(m_choice->GetClientDataToolTip(1),
              "Pages: 3\nPage Size: A4\nResolution: 1200 dpi\nOutput Color: Color\nScreen Type: Fixed Screen");
    EXPECT_EQ(m_choice->GetClientDataToolTip(2),
              "Pages: 12\nPage Size: SRA3\nResolution: 600 dpi\nOutput Color: Grayscale\nScreen Type: Custom Screen");
    EXPECT_EQ(m_choice->GetClientDataToolTip(3), "Pages: 1\nPage Size: A4\nResolution: \nOutput Color: \nScreen Type: ");
    EXPECT_EQ(m_choice->GetToolTiptext(MakeForm(8, "x", R::Dpi1200, C::Auto)).AfterLast('\n').BeforeFirst(':'),
              "Screen Type");
    // Automatic colour is shown as "-" rather than as a word.
    EXPECT_NE(m_choice->GetToolTiptext(MakeForm(8, "x")).Find("Output Color: -"), wxNOT_FOUND);
    EXPECT_EQ(m_choice->GetClientDataToolTip(0), "");

    PdCcFormChoice unbound(m_frame.get(), wxID_ANY);
    EXPECT_EQ(unbound.GetToolTiptext(m_panel->cache[0]), "") << "no panel, no application";
}

TEST_F(FormChoiceTest, ALanguageChangeRenamesOnlyOffAndARefillKeepsOneListener)
{
    m_panel->cache = {MakeForm(5, "Letterhead")};
    Bind<DtJobForm>();
    // Fills the choice a second time after Bind; the language listener must be replaced or reused,
    // or "Off" would be renamed once per fill.
    m_choice->FillWithFeature(DtJobForm::GetFeatureData(), m_app, 5UL);
    const std::vector<LanguageListener> listeners = LanguageListenersOf(m_choice);
    // An ASSERT, because the lines below index the first listener and would read past an empty
    // vector.
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0].textId, 296u) << "L10N_OPT_JOBFORM_NOFORM";

    // What a language change does, told the one text whose German differs (the table holds "Off"
    // untranslated): L10N_OPT_LANGUAGE_NATIVE.
    m_choice->SetSelection(0);
    m_model->GetCurrentLanguage().SetVal(PdLanguage_German);
    (*listeners[0].listener)(m_app, 2);
    EXPECT_EQ(Labels(), (Labels_t{"Deutsch", "Letterhead"}));
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(m_choice->GetStringSelection(), "Deutsch");
    // Puts the language back and runs the normal update, which finds the text by the listener's
    // own id and so restores "Off".
    m_model->GetCurrentLanguage().SetVal(0);
    m_app->UpdateBoundLanguageListeners();
    EXPECT_EQ(Labels(), (Labels_t{"Off", "Letterhead"}));
}

TEST_F(FormChoiceTest, AnEmptyCacheAsksThePrinterAlsoInReadOnlyAndPlixMode)
{
    for (const PdAppModel::UiModeFlags_t modes :
         {PdAppModel::UiModeFlags_t(), PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly),
          PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix)}) {
        m_model->SetUiModeFlags(modes);
        // Each pass starts with an empty cache and log, so a single logged query belongs to this
        // mode's fill.
        m_panel->cache.clear();
        m_panel->updates.clear();
        m_panel->printerForms = {MakeForm(5, "Letterhead")};
        m_choice->FillWithFeature(DtJobForm::GetFeatureData(), m_app, 5UL);
        EXPECT_EQ(m_panel->updates, (std::vector<PdFormsPanelAccess::UpdateForms_e>{
                                        PdFormsPanelAccess::UpdateForms_QueryDevice}))
            << modes.Get();
        EXPECT_EQ(Values(), (Values_t{sc_noForm, 5})) << modes.Get();
        EXPECT_EQ(SelectedValue(), 5u);
    }
    // A printer without forms: asked again at the next fill.
    m_panel->printerForms.clear();
    m_panel->cache.clear();
    m_choice->FillWithFeature(DtJobForm::GetFeatureData(), m_app, 5UL);
    m_choice->FillWithFeature(DtJobForm::GetFeatureData(), m_app, 5UL);
    // The log isn't cleared after the loop: one query from its last pass plus one for each of the
    // two fills makes 3. An empty answer isn't remembered as an answer.
    EXPECT_EQ(m_panel->updates.size(), 3u);
    EXPECT_EQ(Values(), (Values_t{sc_noForm}));
}

TEST_F(FormChoiceTest, WithoutAFormsPanelTheChoiceHoldsNoForms)
{
    PdGetTestUiApp()->SetPanelWindow("FormsPanel", nullptr);
    m_panel->cache = {MakeForm(5, "Letterhead")};
    Record().Member<DtJobForm>().SetVal(5);
    Bind<DtJobForm>();
    // Without a panel not even "Off" is offered. That matters for the notification below: with
    // "Off" in the list, a missing form would be written back as no form, but here the stored 5
    // must survive.
    EXPECT_EQ(m_choice->GetCount(), 0u);
    EXPECT_EQ(m_choice->GetFormsPanel(), nullptr);
    EXPECT_TRUE(m_choice->IsBoundToRecord());
    NotifyValue<DtJobForm>();
    EXPECT_EQ(JobFormGroup()[0], 5u) << "nothing to choose, nothing written";

    // A window of that name that is no forms panel does not count either.
    wxPanel other(m_frame.get());
    PdGetTestUiApp()->SetPanelWindow("FormsPanel", &other);
    m_choice->FillWithFeature(DtJobForm::GetFeatureData(), m_app, 5UL);
    EXPECT_EQ(m_choice->GetCount(), 0u);
    // The other panel is a local, so its registration has to go before it is destroyed at the end
    // of the test.
    PdGetTestUiApp()->SetPanelWindow("FormsPanel", nullptr);

    // A cell editor is given its panel.
    PdCcFormChoice editor(m_frame.get(), wxID_ANY);
    editor.SetFormsPanel(m_panel);
    editor.FillChoiceWithForms(m_panel->cache, 5);
    // Filling straight from a form list gives one item for one form, where FillWithFeature makes
    // two of the same cache by adding "Off". Index 0 is therefore the form itself.
    EXPECT_EQ(editor.GetCount(), 1u);
    EXPECT_EQ(editor.GetSelection(), 0);
}

TEST_F(FormChoiceTest, LayoutsCreateTheChoiceByClassName)
{
    auto* choice = dynamic_cast<PdCcFormChoice*>(wxCreateDynamicObject("PdCcFormChoice"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(wxClassInfo::FindClass("PdCcFormChoice")->GetBaseClassName1(), wxString("PdCcChoice"));
    // Creation by name uses the default constructor, which makes no window; Create does that and
    // gives it its parent. Before that call the frame doesn't own the object.
    ASSERT_TRUE(choice->Create(m_frame.get(), wxID_ANY));
    EXPECT_EQ(choice->GetCurrentSelectedFormData(), nullptr);
    EXPECT_EQ(PdCcFormChoice::GetIdentifier(nullptr), sc_noForm);
    choice->Destroy();
}

TEST_F(FormChoiceTest, TheOpenChoiceShowsAGreyedForm)
{
    m_panel->cache = {MakeForm(5, "Letterhead"), MakeForm(9, "Invoice (600 dpi)", Form::Resolution_e::Dpi600),
                      MakeForm(12, "Memo", Form::Resolution_e::Dpi1200, Form::ColorMode_e::Color)};
    Record().Member<DtJobForm>().SetVal(5);
    m_frame->SetSize(wxSize(360, 110));
    m_frame->Move(40, 200);
    m_frame->Layout();
    Bind<DtJobForm>();
    // Binding changed the label's text from "label" to "Form", so its cached size is dropped
    // before the frame is laid out again.
    m_label->InvalidateBestSize();
    m_frame->Layout();
    ASSERT_EQ(m_choice->GetStringSelection(), "Letterhead");
    ASSERT_TRUE(m_choice->IsItemDisabled(2));
    PdSaveScreenshot(m_frame.get(), "form_choice_closed");

    GtkWidget* combo = m_choice->GetHandle();
    gtk_combo_box_popup(GTK_COMBO_BOX(combo));
    // The pop-up is mapped and drawn by the event loop, so several rounds are run before the
    // picture is taken.
    for (int i = 0; i < 20; ++i)
        wxYield();
    PdSaveScreenshot(nullptr, "form_choice_open");  // the pop-up is a window of its own
    // Closes the pop-up while its combo box still exists, and the yield after it lets GTK finish
    // before teardown.
    gtk_combo_box_popdown(GTK_COMBO_BOX(combo));
    wxYield();
}

}  // namespace
