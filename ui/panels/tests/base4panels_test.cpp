/*
 * Exercises Base4Panels through small panel subclasses placed in a real wx frame. One subclass
 * overrides the virtual questions and records what the base class asks of it; another overrides
 * only the completion hook and leaves the answers to a description passed to the constructor. The
 * fixture makes a fresh recording panel before each test, and tests that need an application
 * around the panel add a TestPanelHost themselves. Control then runs from Initialize through the
 * list of shown rows to one PrepareControl call per row. The last tests put real text fields and
 * lists into the panel and check what loses focus or closes.
 */
#include "ui/panels/base4panels.h"

#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/panels/tests/test_controls.h"

#include <wx/app.h>
#include <wx/sizer.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A panel with a base name and a fixed list of rows; it records the rows it is asked to prepare.
class RecordingPanel : public Base4Panels {
public:
    wxString GetPanelBaseName() const override { return m_baseName; }
    // A row is listed when its mask shares a bit with the request: for a request of 2, masks 3 and
    // 2 are listed and mask 1 is not. Rows keep their order and duplicates are not merged.
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override
    {
        for (const auto& [id, mask] : m_rows) {
            if ((flags.Get() & mask) != 0)
                entries.emplace_back(GetClassInfo()->GetClassName(), id, true);
        }
    }
    using Base4Panels::PrepareControl;
    // Without the using-declaration above, this override would hide the base class's
    // PrepareControl templates, and calls such as PrepareControl<TestSpin>(name, parent) on this
    // class would not compile. It builds nothing and returns an empty row.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override
    {
        // The three vectors grow together, so the same index in each describes the same call.
        m_prepared.push_back(id);
        m_parents.push_back(parent);
        m_listSizes.push_back(entries.size());
        return PrepareControlData();
    }

    wxString m_baseName = "LAYOUT";
    // Pairs of a row id and the mask of requests that list it; an id may occur more than once.
    std::vector<std::pair<CustomGeneralPanelFeature_e, unsigned int>> m_rows;
    std::vector<CustomGeneralPanelFeature_e> m_prepared;
    std::vector<wxWindow*> m_parents;
    std::vector<std::size_t> m_listSizes;

private:
    wxDECLARE_DYNAMIC_CLASS(RecordingPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(RecordingPanel, Base4Panels);

// A panel that states its base name and rows by a description and completes the rows they build.
using DuplexRows = PdFeatureRows<PD_FEATURE_ROW(Duplex, CheckBox, CheckBox)>;
// The rows come in as a function pointer. Offers_e::None leaves the list of shown features empty,
// yet the Duplex row can still be prepared when asked for by id.
constexpr Base4Panels::Description sc_describedPanel{"DESCRIBED", Base4Panels::Offers_e::None, &DuplexRows::Prepare};

class DescribedPanel : public Base4Panels {
public:
    DescribedPanel() : Base4Panels(sc_describedPanel) {}

    std::vector<std::pair<CustomGeneralPanelFeature_e, wxWindow*>> m_completed;

private:
    // Runs after the description's rows have built a control. The expectation is non-fatal, so the
    // id and parent are recorded even when the control is absent.
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override
    {
        EXPECT_NE(row.GetControl(), nullptr) << "the rows built it before";
        m_completed.emplace_back(id, parent);
    }

    wxDECLARE_DYNAMIC_CLASS(DescribedPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(DescribedPanel, Base4Panels);

class Base4PanelsTest : public PanelGuiTest {
protected:
    // The base SetUp has to come first, since the panel is created with what that fixture sets up.
    // A failed ASSERT here makes googletest skip the test body, so the tests use m_panel without
    // checking it.
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        m_panel = CreatePanel<RecordingPanel>("RecordingPanel");
        ASSERT_NE(m_panel, nullptr);
    }

    RecordingPanel* m_panel = nullptr;
};

}  // namespace

TEST_F(Base4PanelsTest, NamesJoinTheBaseNameTheKindAndTheFeature)
{
    m_panel->m_baseName = "LAYOUT";
    EXPECT_EQ(m_panel->MakeFeatureControlName("PAGESIZE", "CH"), "LAYOUT_CH_PAGESIZE");
    // Changing the base name between calls shows that names are put together on every call rather
    // than kept from the first one.
    m_panel->m_baseName = "COVER";
    EXPECT_EQ(m_panel->MakeFeatureControlName("FRONTSHEETS", "SPIN"), "COVER_SPIN_FRONTSHEETS");
    EXPECT_EQ(m_panel->MakeFeatureLabelName("FRONTSHEETS"), "COVER_LBL_FRONTSHEETS");
    // The unit label's name is the label's name with UNIT appended directly, without an
    // underscore.
    EXPECT_EQ(m_panel->MakeFeatureUnitLabelName("FRONTSHEETS"), "COVER_LBL_FRONTSHEETSUNIT");
    EXPECT_EQ(Base4Panels::MakeFeatureRadioButtonOptionName("SCREENINGMODE", "FIXED"), "SCREENINGMODE_FIXED");
    // An empty option drops the separator too, so the result is not "SCREENINGMODE_".
    EXPECT_EQ(Base4Panels::MakeFeatureRadioButtonOptionName("SCREENINGMODE", ""), "SCREENINGMODE");
}

// Labels and controls are found by name and class anywhere inside the panel; a window of the
// right name and another class is not.
TEST_F(Base4PanelsTest, LookupFindsNameAndClassDepthFirst)
{
    m_panel->m_baseName = "COVER";
    // The extra level makes the unit label and the spin control grandchildren of the panel, which
    // a search of direct children would miss.
    auto* group = new wxPanel(m_panel, wxID_ANY);
    auto* unit = new wxStaticText(group, wxID_ANY, "sheets", wxDefaultPosition, wxDefaultSize, 0,
                                  "COVER_LBL_FRONTSHEETSUNIT");
    auto* spin = new TestSpin();
    spin->Create(group, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, 0, 10, 0, "COVER_SPIN_FRONTSHEETS");
    new wxTextCtrl(m_panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                   "COVER_LBL_FRONTSHEETS");
    // Has the name a choice for this feature would have but is a static text, so the TestChoice
    // lookup below must pass over it.
    new wxStaticText(m_panel, wxID_ANY, "tray", wxDefaultPosition, wxDefaultSize, 0, "COVER_CH_FRONTCOVERTRAY");

    EXPECT_EQ(m_panel->GetFeatureUnitLabel("FRONTSHEETS"), unit);
    // A null parent means "use the layout's window": the existing one comes back, and when none
    // matches the result is null instead of a new control.
    EXPECT_EQ(m_panel->PrepareFeatureUnitLabel("FRONTSHEETS", nullptr), unit);
    EXPECT_EQ(m_panel->PrepareControl<TestSpin>("FRONTSHEETS", nullptr), spin);
    EXPECT_EQ(m_panel->GetFeatureLabel("FRONTSHEETS"), nullptr);  // a text field of the label's name
    EXPECT_EQ(m_panel->PrepareControl<TestChoice>("FRONTCOVERTRAY", nullptr), nullptr);
    EXPECT_EQ(m_panel->PrepareControl<TestChoice>("MISSING", nullptr), nullptr);
}

// A control prepared for another parent is made there with its kind's name and style; the
// panel's own layout is not searched.
TEST_F(Base4PanelsTest, CreatedControlsGetTheirKindsNames)
{
    // The row hangs on the frame, outside the panel, so a control found in the panel can't be
    // mistaken for one made here.
    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    EXPECT_EQ(Base4Panels::CreateControl<TestChoice>(nullptr), nullptr);

    const std::vector<std::pair<wxWindow*, std::string>> created = {
        {Base4Panels::CreateControl<TestChoice>(row), "choice"},
        {Base4Panels::CreateControl<TestCheckBox>(row), "check"},
        {Base4Panels::CreateControl<TestText>(row), "text"},
        {Base4Panels::CreateControl<TestStaticText>(row), "staticText"},
        {Base4Panels::CreateControl<TestButton>(row), "button"},
        {Base4Panels::CreateControl<TestSpin>(row), "SpinCtrl"},
        {Base4Panels::CreateControl<PdCcSpinCtrl>(row), "SpinCtrl"},
        {Base4Panels::CreateControl<TestPassword>(row), ""},
        {Base4Panels::CreateControl<TestRadioPanel>(row), "panel"},
    };
    for (const auto& [window, name] : created) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->GetParent(), row) << name;
        EXPECT_EQ(window->GetName().utf8_string(), name);
    }
    // The checks from here on pick entries by position: the last is the radio panel, 1 the check
    // box and 0 the choice. The static casts rely on that, so reordering the list means adapting
    // them.
    EXPECT_TRUE(created.back().first->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_TRUE(created.back().first->HasFlag(wxNO_BORDER));
    EXPECT_TRUE(static_cast<wxCheckBox*>(created[1].first)->GetLabel().empty());
    EXPECT_EQ(static_cast<wxChoice*>(created[0].first)->GetCount(), 0u);

    // With a parent, the panel's own control of that name is not what comes back.
    m_panel->m_baseName = "LAYOUT";
    // Carries exactly the name the panel would look up for PAGESIZE, so a search of the layout
    // would find it; the non-null parent is what rules the search out.
    auto* own = new TestChoice();
    own->Create(m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                "LAYOUT_CH_PAGESIZE");
    wxChoice* prepared = m_panel->PrepareControl<TestChoice>("PAGESIZE", row);
    ASSERT_NE(prepared, nullptr);
    EXPECT_NE(prepared, own);
    EXPECT_EQ(prepared->GetParent(), row);
    // A label for another parent is new as well.
    wxStaticText* label = m_panel->PrepareFeatureLabel("PAGESIZE", row);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetParent(), row);
    EXPECT_EQ(label->GetName(), "staticText");
}

TEST_F(Base4PanelsTest, WithoutAMainDialogThereIsNoApplicationAndNothingIsInitialised)
{
    // One row that Initialize could prepare; with no rows, the empty result below would prove
    // nothing.
    m_panel->m_rows = {{GeneralPanelFeature_Duplex, 2}};
    EXPECT_EQ(m_panel->GetUiContext(), nullptr);
    EXPECT_FALSE(m_panel->IsInitialized());
    m_panel->Initialize();
    EXPECT_TRUE(m_panel->m_prepared.empty());
}

TEST_F(Base4PanelsTest, InitializePreparesTheOwnPageRowsInOrderWithoutParent)
{
    TestPanelHost host(m_app);
    // The returned reference is the host's record of the panel. IsInitialized follows its flag,
    // and Initialize further down still prepares the rows although the flag is already set.
    MainDialogPanelData& record = host.Add(m_panel, nullptr);
    EXPECT_EQ(m_panel->GetUiContext(), m_app);
    EXPECT_FALSE(m_panel->IsInitialized());
    record.isInitialized = true;
    EXPECT_TRUE(m_panel->IsInitialized());

    // Initialize asks for the rows with bit 2. The masks give 3 & 2 = 2, 1 & 2 = 0, 2 & 2 = 2 and
    // 2 & 2 = 2, so Zoom drops out and Duplex is prepared twice.
    m_panel->m_rows = {{GeneralPanelFeature_Duplex, 3},
                       {GeneralPanelFeature_Zoom, 1},
                       {GeneralPanelFeature_Layout, 2},
                       {GeneralPanelFeature_Duplex, 2}};
    m_panel->Initialize();
    EXPECT_EQ(m_panel->m_prepared, (std::vector<CustomGeneralPanelFeature_e>{
                                       GeneralPanelFeature_Duplex, GeneralPanelFeature_Layout, GeneralPanelFeature_Duplex}));
    EXPECT_EQ(m_panel->m_parents, (std::vector<wxWindow*>(3, nullptr)));
    // Three calls that each saw a list of three entries: the list is complete before the first row
    // is prepared. Preparing while collecting would give 1, 2, 3.
    EXPECT_EQ(m_panel->m_listSizes, (std::vector<std::size_t>(3, 3)));

    m_panel->m_rows.clear();
    // Emptied as well, so that the check below speaks of the second Initialize alone.
    m_panel->m_prepared.clear();
    m_panel->Initialize();
    EXPECT_TRUE(m_panel->m_prepared.empty());
}

TEST_F(Base4PanelsTest, TheBasePanelAnswersNothing)
{
    auto* base = CreatePanel<Base4Panels>("Base4Panels");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->GetPanelBaseName().empty());
    CustomGeneralPanelControlDatas_t entries;
    base->GetShownFeatures(entries, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel) | PrepareFeatureFlag_OwnPanel);
    EXPECT_TRUE(entries.empty());
    // Even with a parent to build on, the base class makes no control.
    const PrepareControlData data = base->PrepareControl(GeneralPanelFeature_PageSize, m_frame.get(), entries);
    EXPECT_EQ(data.GetControl(), nullptr);
    EXPECT_EQ(data.GetLabel(), nullptr);
    EXPECT_TRUE(data.GetAllAdditionalItems().empty());
}

// The description answers for the panel: its base name names its windows, its rows build the ids
// they have (and only then does the panel complete the row), and nothing is built without an
// application.
TEST_F(Base4PanelsTest, ADescribedPanelAnswersFromItsDescription)
{
    auto* panel = CreatePanel<DescribedPanel>("DescribedPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPanelBaseName(), "DESCRIBED");
    EXPECT_EQ(panel->MakeFeatureControlName("DUPLEX", "CHK"), "DESCRIBED_CHK_DUPLEX");
    const CustomGeneralPanelControlDatas_t entries;
    // No host has been added yet, so the panel has no application; the same call succeeds once the
    // host below exists.
    EXPECT_EQ(panel->PrepareControl(GeneralPanelFeature_Duplex, m_frame.get(), entries).GetControl(), nullptr);
    EXPECT_TRUE(panel->m_completed.empty()) << "without an application the rows build nothing";

    TestPanelHost host(m_app);
    host.Add(panel, nullptr);
    CustomGeneralPanelControlDatas_t offers;
    panel->GetShownFeatures(offers,
                            PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel) | PrepareFeatureFlag_OwnPanel);
    EXPECT_TRUE(offers.empty()) << "it lists no offers";
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_Duplex, m_frame.get(), entries);
    ASSERT_NE(row.GetControl(), nullptr);
    EXPECT_EQ(row.GetControl()->GetParent(), m_frame.get());
    const PrepareControlData none = panel->PrepareControl(GeneralPanelFeature_Zoom, m_frame.get(), entries);
    EXPECT_EQ(none.GetControl(), nullptr);
    // One entry from three calls: neither the call without an application nor the one for Zoom,
    // which the rows don't have, reached CompleteRow.
    EXPECT_EQ(panel->m_completed, (std::vector<std::pair<CustomGeneralPanelFeature_e, wxWindow*>>{
                                      {GeneralPanelFeature_Duplex, m_frame.get()}}));
}

// Only a focused text field inside the panel gives up the focus; nothing else changes.
TEST_F(Base4PanelsTest, PrepareForMajorDataChangeTakesTheFocusFromAFocusedTextField)
{
    auto* text = new wxTextCtrl(m_panel, wxID_ANY, "typed");
    auto* other = new wxTextCtrl(m_frame.get(), wxID_ANY, "outside");
    m_frame->Layout();
    m_frame->Raise();

    other->SetFocus();
    // Focus changes arrive through the event loop, so pending events are handled before FindFocus
    // is asked. The ASSERT that follows makes sure the starting state was reached.
    wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), other);
    m_panel->PrepareForMajorDataChange();
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), other);

    text->SetFocus();
    wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), text);
    m_panel->PrepareForMajorDataChange();
    wxYield();
    // Checks just that the field lost the focus; where it goes is left open.
    EXPECT_NE(wxWindow::FindFocus(), text);
    EXPECT_EQ(text->GetValue(), "typed");
}

// Showing the panel again, a record loaded from saved settings and a coming change of the whole
// record end the cell edits of every list of the panel, however deep it lies, each by its
// editor's kind: a text editor is accepted, a choice cancelled.
TEST_F(Base4PanelsTest, ActivationLoadingAndAMajorChangeEndTheOpenCellEditorsOfItsListsByKind)
{
    auto* group = new wxPanel(m_panel, wxID_ANY);
    auto* texts = new PdCcListCtrl(group, wxID_ANY, wxDefaultPosition, wxSize(200, 120));
    // Starts at y = 130, below the first list's height of 120, so the two don't overlap.
    auto* choices = new PdCcListCtrl(m_panel, wxID_ANY, wxPoint(0, 130), wxSize(200, 120));
    std::vector<std::string> ended;
    for (PdCcListCtrl* list : {texts, choices}) {
        list->AddColumn("Pages", TlCcListCtrl::eAlignLeft, 100, TlCcListCtrl::eColumnNormal);
        list->AddItem("1-3", nullptr);
        list->Bind(TlCc_LISTCTRL_TEXT_FINISHED, [&ended](TlCcListCtrlEvent&) { ended.push_back("text accepted"); });
        list->Bind(TlCc_LISTCTRL_TEXT_CANCELED, [&ended](TlCcListCtrlEvent&) { ended.push_back("text cancelled"); });
        list->Bind(TlCc_LISTCTRL_CHOICE_FINISHED, [&ended](TlCcListCtrlEvent&) { ended.push_back("choice accepted"); });
        list->Bind(TlCc_LISTCTRL_CHOICE_CANCELED, [&ended](TlCcListCtrlEvent&) { ended.push_back("choice cancelled"); });
    }
    m_frame->Show();
    // The lambdas capture nothing, which is what lets them convert to plain function pointers.
    const struct {
        const char* what;
        void (*end)(Base4Panels&);
    } operations[] = {
        {"Activate", [](Base4Panels& panel) { panel.Activate(false); }},
        {"SettingsLoaded", [](Base4Panels& panel) { panel.SettingsLoaded(false); }},
        {"PrepareForMajorDataChange", [](Base4Panels& panel) { panel.PrepareForMajorDataChange(); }},
    };
    for (const auto& operation : operations) {
        // Opened again in every round, because the operation before has closed both editors.
        texts->CreateTextCtrl(0, 0);
        choices->CreateChoice(0, 0);
        ASSERT_NE(texts->GetEditor(), nullptr) << operation.what;
        ASSERT_NE(choices->GetEditor(), nullptr) << operation.what;
        // Drops whatever opening the editors may have reported, leaving the events of the
        // operation itself.
        ended.clear();
        operation.end(*m_panel);
        EXPECT_EQ(texts->GetEditor(), nullptr) << operation.what;
        EXPECT_EQ(choices->GetEditor(), nullptr) << operation.what;
        // Sorting takes the order in which the two lists are visited out of the comparison.
        std::sort(ended.begin(), ended.end());
        EXPECT_EQ(ended, (std::vector<std::string>{"choice cancelled", "text accepted"})) << operation.what;
        wxTheApp->ProcessPendingEvents();  // the closed editors go
    }
}
