#include "ui/panels/base4panels.h"

#include "core/definitions/feature_definitions.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_static_text.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/panels/tests/test_controls.h"

#include <wx/sizer.h>
#include <wx/valtext.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Extras = std::vector<std::string>;

// A bare panel whose layout the tests fill by hand. The base name is an open member, so a test can
// change the prefix the panel searches with.
class LayoutPanel4Test : public Base4Panels {
public:
    // First part of the window names: "COVER", the kind "CH" and the feature "FRONTCOVERTRAY" give
    // COVER_CH_FRONTCOVERTRAY. It is asked for through this method, so a change of m_baseName
    // applies to later lookups.
    wxString GetPanelBaseName() const override { return m_baseName; }
    wxString m_baseName = "COVER";

private:
    wxDECLARE_DYNAMIC_CLASS(LayoutPanel4Test);
};
// Registers the class with wxWidgets' run-time class information, which lets a panel be created
// from its class name as a string. The class must stay default constructible for this.
wxIMPLEMENT_DYNAMIC_CLASS(LayoutPanel4Test, Base4Panels);

// Lists two trays for its own page (the back one first) and the page size for the general panel
// only; prepares a row as a choice.
class TraysPanel4Test : public LayoutPanel4Test {
public:
    // Appends to the caller's list according to the flags. The two tests are independent, so a
    // call with both flags gets three entries: back tray, front tray, page size.
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override
    {
        if (flags.IsSet(PrepareFeatureFlag_OwnPanel)) {
            entries.emplace_back("TraysPanel4Test", GeneralPanelFeature_BackCoverTray, true);
            entries.emplace_back("TraysPanel4Test", GeneralPanelFeature_FrontCoverTray, true);
        }
        if (flags.IsSet(PrepareFeatureFlag_GeneralPanel))
            entries.emplace_back("TraysPanel4Test", GeneralPanelFeature_PageSize, true);
    }
    using Base4Panels::PrepareControl;
    // Turns a listed feature into a choice. The parent is passed on unchanged, so null means the
    // panel's own layout and a row means a new control. The using-declaration above keeps base
    // overloads of this name visible, which the override would otherwise hide.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t&) override
    {
        // The context is dereferenced at once, so the panel needs its main dialog before anything
        // asks it to prepare a control.
        const PdCoreData& record = GetUiContext()->GetCoreData();
        switch (id) {
        case GeneralPanelFeature_FrontCoverTray:
            return PrepareChoice<TestChoice>("FRONTCOVERTRAY", record.Member<DtFrontCoverTray>(), parent);
        case GeneralPanelFeature_BackCoverTray:
            return PrepareChoice<TestChoice>("BACKCOVERTRAY", record.Member<DtBackCoverTray>(), parent);
        case GeneralPanelFeature_PageSize:
            return PrepareChoice<TestChoice>("PAGESIZE", record.Member<DtPageSize>(), parent);
        // A feature this panel does not offer gives empty data, with no control in it.
        default:
            return PrepareControlData();
        }
    }

private:
    wxDECLARE_DYNAMIC_CLASS(TraysPanel4Test);
};
wxIMPLEMENT_DYNAMIC_CLASS(TraysPanel4Test, LayoutPanel4Test);

class BindingTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the frame and application used below are set up
        // there.
        PanelGuiTest::SetUp();
        // The string must match the registered class name. A failed assertion below ends SetUp,
        // and GoogleTest then skips the test body.
        m_panel = CreatePanel<LayoutPanel4Test>("LayoutPanel4Test");
        ASSERT_NE(m_panel, nullptr);
        m_host = std::make_unique<TestPanelHost>(m_app);
        // Gives the panel its main dialog and with it the application. Without one, controls would
        // still be bound, but with a null application and no entry in the model's list.
        m_host->Add(m_panel, nullptr);
        // The row is a child of the frame and not of the panel, so a control whose parent is m_row
        // was created there and not found in the layout. The frame destroys it along with its
        // other children.
        m_row = new wxPanel(m_frame.get(), wxID_ANY);
        // Place adds items through GetSizer(), so the row must have a sizer from the start.
        m_row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    }

    // A control of the panel's layout under the given name.
    template <class T>
    T* InLayout(const wxString& name, wxWindow* parent = nullptr)
    {
        // The name is set after creation and must be in place before the panel looks for the
        // control, as lookups go by window name.
        T* control = Base4Panels::CreateControl<T>(parent != nullptr ? parent : m_panel);
        control->SetName(name);
        return control;
    }
    wxStaticText* Label(const wxString& name)
    {
        // The name serves as the visible text and, in the last argument, as the window name. Text
        // set later by a binding can therefore be told from the initial one.
        return new wxStaticText(m_panel, wxID_ANY, name, wxDefaultPosition, wxDefaultSize, 0, name);
    }
    template <class Dt>
    const Dt& Feature()
    {
        // Returns a reference into the application's record, not a copy, so tests can compare its
        // address with the trait a binding received.
        return m_app->GetCoreData().Member<Dt>();
    }
    // Searches the model's primary bindings for a listener that owns the window. A control can be
    // connected to its events and still be missing here, as happens when it was bound without an
    // application.
    bool IsBoundToModel(const wxWindow* control) const
    {
        for (const PdAppModel::PrimaryBound_t& bound : m_app->GetModel().GetPrimaryBindings())
            if (bound.listener->HasWindow(control))
                return true;
        return false;
    }
    // The row owns the additional items once placed.
    void Place(const PrepareControlData& data)
    {
        // A sizer deletes the items added to it. Call this once for each prepared data: skipping
        // it leaves a spin's unit label item without an owner, and a second call would give the
        // same item to the sizer twice.
        for (wxSizerItem* item : data.GetAllAdditionalItems())
            m_row->GetSizer()->Add(item);
    }

    // Plain pointer to a window that its parent window destroys; the fixture must not delete it.
    LayoutPanel4Test* m_panel = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    wxPanel* m_row = nullptr;
};

}  // namespace

TEST_F(BindingTest, TheBindFamilyFindsTheLayoutsControlAndBindsItWithItsLabels)
{
    wxStaticText* label = Label("COVER_LBL_FRONTSHEETS");
    // No pointer is kept, since a spin's binding notes only the name of its unit label.
    Label("COVER_LBL_FRONTSHEETSUNIT");
    auto* group = new wxPanel(m_panel, wxID_ANY);
    // The spin sits inside a nested panel, so finding it shows that the search goes deeper than
    // the panel's direct children.
    auto* spin = InLayout<TestSpin>("COVER_SPIN_FRONTSHEETS", group);
    auto* tray = InLayout<TestChoice>("COVER_CH_FRONTCOVERTRAY");
    auto* text = InLayout<TestText>("COVER_TXT_FRONTCOVERTRAY");
    auto* password = InLayout<TestPassword>("COVER_PW_FRONTSHEETS");
    auto* check = InLayout<TestCheckBox>("COVER_CHK_BACKCOVERPRINTED");
    auto* radioPanel = InLayout<TestRadioPanel>("COVER_PNL_BACKCOVERTRAY");

    EXPECT_EQ(m_panel->BindSpin<TestSpin>("FRONTSHEETS", Feature<DtFrontSheets>(), 1021ul, 100ul, 2ul, 2ul), spin);
    ASSERT_EQ(spin->bindings.size(), 1u);
    // Compares addresses: the binding must refer to the record's own member, not to a copy that
    // would miss later changes.
    EXPECT_EQ(spin->bindings[0].trait, &Feature<DtFrontSheets>());
    EXPECT_EQ(spin->bindings[0].app, m_app);
    EXPECT_EQ(spin->bindings[0].label, label);
    EXPECT_EQ(spin->bindings[0].extras, (Extras{"COVER_LBL_FRONTSHEETSUNIT", "1021", "100", "2", "2"}));
    EXPECT_TRUE(IsBoundToModel(spin));

    EXPECT_EQ(m_panel->BindChoice<TestChoice>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>()), tray);
    ASSERT_EQ(tray->bindings.size(), 1u);
    EXPECT_EQ(tray->bindings[0].label, nullptr);  // the layout has no label for it
    EXPECT_TRUE(tray->bindings[0].extras.empty());

    EXPECT_EQ(m_panel->BindText<TestText>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>()), text);
    // Without limits the text gets the range from 0 to the largest unsigned long and no validator.
    // The upper limit is computed because the width of unsigned long differs between platforms.
    EXPECT_EQ(text->bindings.at(0).extras,
              (Extras{"0", std::to_string(std::numeric_limits<unsigned long>::max()), "null"}));
    // The kind form hands the field the shared validator of the kind.
    EXPECT_EQ(m_panel->BindText<TestText>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), 1, 5, TlExtValDigits), text);
    // This is entry 1 because the same field has now been bound twice, and each binding is
    // appended to its list.
    EXPECT_EQ(text->bindings.at(1).extras, (Extras{"1", "5", "validator"}));

    const wxTextValidator validator(wxFILTER_DIGITS);
    EXPECT_EQ(m_panel->BindPassword<TestPassword>("FRONTSHEETS", Feature<DtFrontSheets>(), 4, 8, &validator, 817),
              password);
    EXPECT_EQ(password->bindings.at(0).extras, (Extras{"4", "8", "validator", "817"}));
    // A label's name has no kind part, so the password field and the spin, both for FRONTSHEETS,
    // share COVER_LBL_FRONTSHEETS.
    EXPECT_EQ(password->bindings.at(0).label, label);

    EXPECT_EQ(m_panel->BindCheckBox<TestCheckBox>("BACKCOVERPRINTED", Feature<DtBackCoverPrinted>()), check);
    EXPECT_EQ(m_panel->BindRadioPanel<TestRadioPanel>("BACKCOVERTRAY", Feature<DtBackCoverTray>()), radioPanel);
    EXPECT_EQ(check->bindings.size(), 1u);
    EXPECT_EQ(radioPanel->bindings.size(), 1u);
}

// Nothing is created or bound for a missing control, nor for a window of the name and another
// class; without a main dialog the control is bound without an application.
TEST_F(BindingTest, TheBindFamilyBindsNothingItDoesNotFind)
{
    // A text field under a choice's name: the name matches but the class does not, so the lookup
    // below must reject it.
    auto* text = InLayout<TestText>("COVER_CH_FRONTCOVERTRAY");
    EXPECT_EQ(m_panel->BindChoice<TestChoice>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>()), nullptr);
    EXPECT_EQ(m_panel->BindChoice<TestChoice>("MISSING", Feature<DtFrontCoverTray>()), nullptr);
    EXPECT_TRUE(text->bindings.empty());
    EXPECT_FALSE(IsBoundToModel(text));
    // A null parent asks for the layout's control, and the missing name yields empty data. With a
    // row as parent, a control would have been created instead.
    EXPECT_EQ(m_panel->PrepareChoice<TestChoice>("MISSING", Feature<DtFrontCoverTray>(), nullptr).GetControl(),
              nullptr);

    // Cuts the panel off from the application. The feature references stay valid because they come
    // from the fixture's m_app, not from the panel.
    m_panel->SetMainDialog(nullptr);
    auto* choice = InLayout<TestChoice>("COVER_CH_BACKCOVERTRAY");
    EXPECT_EQ(m_panel->BindChoice<TestChoice>("BACKCOVERTRAY", Feature<DtBackCoverTray>()), choice);
    EXPECT_EQ(choice->bindings.at(0).app, nullptr);
    // With no application there is no model to register with, yet the control still handles its
    // own events.
    EXPECT_FALSE(IsBoundToModel(choice));
    EXPECT_TRUE(choice->IsBoundToEvents());
}

// The button of an option is named with the option's name in upper case; a value outside the
// choices looks for the name without an option part.
TEST_F(BindingTest, RadioButtonsAreNamedByTheirOption)
{
    // Must precede the Bind calls, which now look for names starting with SCREEN_RB_.
    m_panel->m_baseName = "SCREEN";
    auto* fixed = InLayout<TestRadioButton>("SCREEN_RB_SCREENINGMODE_FIXED");
    auto* custom = InLayout<TestRadioButton>("SCREEN_RB_SCREENINGMODE_CUSTOM");
    auto* plain = InLayout<TestRadioButton>("SCREEN_RB_SCREENINGMODE");
    const DtScreeningMode& mode = Feature<DtScreeningMode>();
    // Value 0 is the option FIXED, so the name searched for is SCREEN_RB_SCREENINGMODE_FIXED.
    // Value 1 leads to the CUSTOM button in the same way.
    EXPECT_EQ(m_panel->BindRadioButton<TestRadioButton>("SCREENINGMODE", mode, 0), fixed);
    EXPECT_EQ(m_panel->BindRadioButton<TestRadioButton>("SCREENINGMODE", mode, 1), custom);
    // Neither 2 nor -1 is an option of this feature, so both calls end at the plain name. That is
    // why this button has two bindings below.
    EXPECT_EQ(m_panel->BindRadioButton<TestRadioButton>("SCREENINGMODE", mode, 2), plain);
    EXPECT_EQ(m_panel->BindRadioButton<TestRadioButton>("SCREENINGMODE", mode, -1), plain);
    EXPECT_EQ(fixed->bindings.at(0).extras, (Extras{"0"}));
    EXPECT_EQ(fixed->bindings.at(0).label, nullptr);
    EXPECT_EQ(custom->bindings.at(0).extras, (Extras{"1"}));
    EXPECT_EQ(plain->bindings.size(), 2u);
    EXPECT_EQ(m_panel->BindRadioButton<TestRadioButton>("OUTLINEMODE", Feature<DtOutlineMode>(), 0), nullptr);
}

// Created on a general-panel row: choices, texts and radio panels at most 200 pixels wide, a new
// label (the check box its own), the kind's flags, and a spin's unit label to its right.
TEST_F(BindingTest, PreparedOnARowControlsAreCreatedThere)
{
    const wxTextValidator validator(wxFILTER_ALPHA);
    // One prepared control with its expectations. The kind selects the default sizer flags to
    // compare with and also names the case in failure messages.
    struct Case {
        const char* kind;
        PrepareControlData data;
        bool capped;
    };
    // The controls are created on the row while this array is filled. The text must stay at index
    // 1, since the checks after the loop cast that entry to TestText.
    Case cases[] = {
        {"CH", m_panel->PrepareChoice<TestChoice>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row), true},
        {"TXT", m_panel->PrepareText<TestText>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row, 1, 9, &validator),
         true},
        {"PNL", m_panel->PrepareRadioPanel<TestRadioPanel>("BACKCOVERTRAY", Feature<DtBackCoverTray>(), m_row), true},
        {"PW", m_panel->PreparePassword<TestPassword>("FRONTSHEETS", Feature<DtFrontSheets>(), m_row, 0, 8, nullptr, 817),
         false},
        {"ST", m_panel->PrepareLabel<TestStaticText>("PAGESIZE", Feature<DtPageSize>(), m_row), false},
    };
    for (const Case& c : cases) {
        wxWindow* control = c.data.GetControl();
        ASSERT_NE(control, nullptr) << c.kind;
        EXPECT_EQ(control->GetParent(), m_row) << c.kind;
        // A size of (200, -1) limits the width and leaves the height free; the default size (-1,
        // -1) means no limit at all.
        EXPECT_EQ(control->GetMaxSize(), c.capped ? wxSize(200, -1) : wxDefaultSize) << c.kind;
        ASSERT_NE(c.data.GetLabel(), nullptr) << c.kind;
        EXPECT_NE(c.data.GetLabel(), control) << c.kind;
        EXPECT_EQ(c.data.GetLabel()->GetParent(), m_row) << c.kind;
        // "staticText" is the name wxWidgets gives a static text when none is passed, so a label
        // made for a row carries no layout name.
        EXPECT_EQ(c.data.GetLabel()->GetName(), "staticText") << c.kind;
        const wxSizerFlags expected = PrepareControlData::GetDefaultFlags(c.kind);
        EXPECT_EQ(c.data.GetControlFlags().GetProportion(), expected.GetProportion()) << c.kind;
        EXPECT_EQ(c.data.GetControlFlags().GetBorderInPixels(), expected.GetBorderInPixels()) << c.kind;
        EXPECT_EQ(c.data.GetControlFlags().GetFlags(), expected.GetFlags()) << c.kind;
        EXPECT_NE(c.data.GetBindable(), nullptr) << c.kind;
        EXPECT_TRUE(IsBoundToModel(control)) << c.kind;
        // Only a spin needs something beyond its control and label, so these kinds must return no
        // additional items.
        EXPECT_TRUE(c.data.GetAllAdditionalItems().empty()) << c.kind;
    }
    auto* text = static_cast<TestText*>(cases[1].data.GetControl());
    EXPECT_EQ(text->bindings.at(0).extras, (Extras{"1", "9", "validator"}));
    EXPECT_EQ(text->bindings.at(0).label, cases[1].data.GetLabel());
    // The bindable and the window are one object; the cast yields its PdCcBindable part for the
    // comparison.
    EXPECT_EQ(cases[1].data.GetBindable(), static_cast<PdCcBindable*>(text));

    // Without limits, and with the shared validator of a kind.
    const PrepareControlData open = m_panel->PrepareText<TestText>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row);
    ASSERT_NE(open.GetControl(), nullptr);
    EXPECT_EQ(static_cast<TestText*>(open.GetControl())->bindings.at(0).extras,
              (Extras{"0", std::to_string(std::numeric_limits<unsigned long>::max()), "null"}));
    const PrepareControlData digits =
        m_panel->PrepareText<TestText>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row, 2, 4, TlExtValDigits);
    ASSERT_NE(digits.GetControl(), nullptr);
    EXPECT_EQ(static_cast<TestText*>(digits.GetControl())->bindings.at(0).extras, (Extras{"2", "4", "validator"}));

    const PrepareControlData check =
        m_panel->PrepareCheckBox<TestCheckBox>("BACKCOVERPRINTED", Feature<DtBackCoverPrinted>(), m_row);
    ASSERT_NE(check.GetControl(), nullptr);
    // A check box shows its own text, so on a row it is returned as its own label. Its binding
    // gets a null label, as there is no separate window to fill.
    EXPECT_EQ(check.GetLabel(), check.GetControl());
    EXPECT_EQ(static_cast<TestCheckBox*>(check.GetControl())->bindings.at(0).label, nullptr);
    EXPECT_EQ(check.GetControl()->GetMaxSize(), wxDefaultSize);

    const PrepareControlData spin =
        m_panel->PrepareSpin<TestSpin>("FRONTSHEETS", Feature<DtFrontSheets>(), m_row, 1u, 2u, 3u, 4u);
    ASSERT_NE(spin.GetControl(), nullptr);
    auto* spinControl = static_cast<TestSpin*>(spin.GetControl());
    // The unit label cannot come back as control or label, so it travels as the single additional
    // item, already a child of the row.
    ASSERT_EQ(spin.GetAllAdditionalItems().size(), 1u);
    wxWindow* unit = spin.GetAllAdditionalItems().front()->GetWindow();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetParent(), m_row);
    EXPECT_NE(unit, spin.GetLabel());
    // The first entry is the unit label's window name, which is the wxWidgets default because the
    // label was made for the row.
    EXPECT_EQ(spinControl->bindings.at(0).extras, (Extras{"staticText", "1", "2", "3", "4"}));
    EXPECT_EQ(spin.GetControlFlags().GetBorderInPixels(), 0);
    // Hands the unit label's item to the row's sizer, which deletes it later.
    Place(spin);
}

// Found in the panel's own layout: the control keeps its size and takes the layout's labels; a
// layout check box has its own label; a spin's unit label is only passed to its binding.
TEST_F(BindingTest, PreparedFromTheLayoutControlsKeepTheirPlace)
{
    wxStaticText* trayLabel = Label("COVER_LBL_FRONTCOVERTRAY");
    wxStaticText* printedLabel = Label("COVER_LBL_BACKCOVERPRINTED");
    wxStaticText* unit = Label("COVER_LBL_FRONTSHEETSUNIT");
    auto* tray = InLayout<TestChoice>("COVER_CH_FRONTCOVERTRAY");
    auto* check = InLayout<TestCheckBox>("COVER_CHK_BACKCOVERPRINTED");
    auto* spin = InLayout<TestSpin>("COVER_SPIN_FRONTSHEETS");

    const PrepareControlData choice = m_panel->PrepareChoice<TestChoice>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), nullptr);
    EXPECT_EQ(choice.GetControl(), tray);
    EXPECT_EQ(choice.GetLabel(), trayLabel);
    // The 200 pixel limit is for controls created on a row; one found in the layout keeps the size
    // the layout gave it.
    EXPECT_EQ(tray->GetMaxSize(), wxDefaultSize);
    EXPECT_EQ(tray->bindings.at(0).label, trayLabel);

    const PrepareControlData checked =
        m_panel->PrepareCheckBox<TestCheckBox>("BACKCOVERPRINTED", Feature<DtBackCoverPrinted>(), nullptr);
    EXPECT_EQ(checked.GetControl(), check);
    // Unlike on a row, the layout has a separate label for the check box, and both the result and
    // the binding use it.
    EXPECT_EQ(checked.GetLabel(), printedLabel);
    EXPECT_EQ(check->bindings.at(0).label, printedLabel);

    const PrepareControlData spun =
        m_panel->PrepareSpinEx<TestSpin>("FRONTSHEETS", Feature<DtFrontSheets>(), nullptr, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u);
    EXPECT_EQ(spun.GetControl(), spin);
    // The layout of this test has only the unit label for FRONTSHEETS, and that must not be taken
    // for the missing feature label.
    EXPECT_EQ(spun.GetLabel(), nullptr);
    // The unit label already has its place in the layout. Returning it as an additional item would
    // have the caller place it a second time.
    EXPECT_TRUE(spun.GetAllAdditionalItems().empty());
    EXPECT_EQ(spin->bindings.at(0).extras,
              (Extras{unit->GetName().utf8_string(), "1", "2", "3", "4", "5", "6", "7", "8"}));
}

// A wrapper is built with the panel and the arguments special to one kind of control. Its prepare
// call then takes just the feature name, the trait and the parent, so code can prepare a control
// without knowing those extras.
TEST_F(BindingTest, WrappersRememberTheirCallsExtras)
{
    using Wrapper = Base4Panels::PrepareControlWrapper;
    // A wrapper without a panel can be built and called; it gives empty data even though a row is
    // passed.
    const Base4Panels::PrepareControlWrapperChoice none(nullptr);
    EXPECT_EQ(none.prepare<TestChoice>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row).GetControl(), nullptr);
    EXPECT_EQ(Base4Panels::PrepareControlWrapperText(nullptr, 0, 1, nullptr)
                  .prepare<TestText>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row)
                  .GetControl(),
              nullptr);

    // The two alignments differ in their horizontal part, giving 33 and 34, so mixing them up
    // would be noticed.
    const Wrapper plain(m_panel, PdConstraintIconAlignment_t(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter,
                        PdConstraintIconAlignment_t(ConstraintIconAlignRight) | ConstraintIconAlignVCenter);
    EXPECT_EQ(plain.GetPanel(), m_panel);
    EXPECT_EQ(plain.GetCreatedAlignment().Get(), 33u);
    EXPECT_EQ(plain.GetOwnAlignment().Get(), 34u);

    const PrepareControlData choice = Base4Panels::PrepareControlWrapperChoice(m_panel).prepare<TestChoice>(
        "FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row);
    EXPECT_EQ(choice.GetControl()->GetParent(), m_row);

    const wxTextValidator validator(wxFILTER_DIGITS);
    const PrepareControlData text = Base4Panels::PrepareControlWrapperText(m_panel, 2, 6, &validator)
                                        .prepare<TestText>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), m_row);
    EXPECT_EQ(static_cast<TestText*>(text.GetControl())->bindings.at(0).extras, (Extras{"2", "6", "validator"}));

    const PrepareControlData password = Base4Panels::PrepareControlWrapperPassword(m_panel, 1, 32, nullptr, 817)
                                            .prepare<TestPassword>("FRONTSHEETS", Feature<DtFrontSheets>(), m_row);
    EXPECT_EQ(static_cast<TestPassword*>(password.GetControl())->bindings.at(0).extras,
              (Extras{"1", "32", "null", "817"}));

    const PrepareControlData four = Base4Panels::PrepareControlWrapperSpin(m_panel, 10, 20, 30, 40)
                                        .prepare<TestSpin>("FRONTSHEETS", Feature<DtFrontSheets>(), m_row);
    EXPECT_EQ(static_cast<TestSpin*>(four.GetControl())->bindings.at(0).extras,
              (Extras{"staticText", "10", "20", "30", "40"}));
    Place(four);
    // The braced list selects the form with eight numbers, where the call above passes four
    // separate ones.
    const PrepareControlData eight =
        Base4Panels::PrepareControlWrapperSpin(m_panel, {1, 2, 3, 4, 5, 6, 7, 8})
            .prepare<TestSpin>("FRONTSHEETS", Feature<DtFrontSheets>(), m_row);
    // Nine entries: the unit label's name and the eight numbers.
    EXPECT_EQ(static_cast<TestSpin*>(eight.GetControl())->bindings.at(0).extras.size(), 9u);
    Place(eight);

    // The remaining wrappers carry nothing but the panel, so it is enough to see that each control
    // lands on the row.
    for (const PrepareControlData& data :
         {Base4Panels::PrepareControlWrapperCheckBox(m_panel).prepare<TestCheckBox>(
              "BACKCOVERPRINTED", Feature<DtBackCoverPrinted>(), m_row),
          Base4Panels::PrepareControlWrapperRadioPanel(m_panel).prepare<TestRadioPanel>(
              "BACKCOVERTRAY", Feature<DtBackCoverTray>(), m_row),
          Base4Panels::PrepareControlWrapperLabel(m_panel).prepare<TestStaticText>("PAGESIZE", Feature<DtPageSize>(),
                                                                                  m_row)})
        EXPECT_EQ(data.GetControl()->GetParent(), m_row);
}

// A panel's own listener gets the control's events after the control's binding handler.
TEST_F(BindingTest, APanelsEventListenerRunsAfterTheControlsBinding)
{
    // Stands for a panel that listens to its control. It writes to the same list as the control,
    // which makes the order of the two handlers visible.
    struct Listener {
        std::vector<std::string>* order;
        void OnEvent(wxCommandEvent& event)
        {
            order->push_back("panel");
            // Skip lets wxWidgets go on to further handlers; without it the event would stop here.
            event.Skip();
        }
    };
    std::vector<std::string> order;
    Listener listener{&order};
    auto* tray = InLayout<TestChoice>("COVER_CH_FRONTCOVERTRAY");
    tray->order = &order;
    // A null bindable must be accepted and have no effect. The listener's single "panel" entry at
    // the end comes from the second call.
    Base4Panels::BindAllEvents(nullptr, PdCcBindable::NewEventListener(&listener, &Listener::OnEvent));
    const PrepareControlData data =
        m_panel->PrepareChoice<TestChoice>("FRONTCOVERTRAY", Feature<DtFrontCoverTray>(), nullptr);
    // wxWidgets tries handlers added with Bind latest first, so plain Bind calls in this order
    // would run the panel's listener before the control's handler. The expected order is the
    // opposite.
    Base4Panels::BindAllEvents(data.GetBindable(), PdCcBindable::NewEventListener(&listener, &Listener::OnEvent));
    tray->Report();
    EXPECT_EQ(order, (std::vector<std::string>{"control", "panel"}));
}

// First activation binds the own page's controls in the order the panel lists them.
TEST_F(BindingTest, InitializeBindsTheOwnPageInListOrder)
{
    auto* panel = CreatePanel<TraysPanel4Test>("TraysPanel4Test");
    ASSERT_NE(panel, nullptr);
    // The front tray is created first but listed second, so the order found below can come only
    // from the panel's list, not from the layout.
    auto* front = InLayout<TestChoice>("COVER_CH_FRONTCOVERTRAY", panel);
    auto* back = InLayout<TestChoice>("COVER_CH_BACKCOVERTRAY", panel);
    auto* pageSize = InLayout<TestChoice>("COVER_CH_PAGESIZE", panel);
    // Initialize prepares the listed controls, and that needs the application's record, so the
    // panel must have its host by then.
    m_host->Add(panel, nullptr);
    panel->Initialize();

    std::vector<const wxWindow*> bound;
    // The outer loop follows the model's list and the inner one only identifies the window, so the
    // result keeps the order of binding.
    for (const PdAppModel::PrimaryBound_t& binding : m_app->GetModel().GetPrimaryBindings()) {
        for (const wxWindow* control : {static_cast<wxWindow*>(front), static_cast<wxWindow*>(back),
                                        static_cast<wxWindow*>(pageSize)})
            if (binding.listener->HasWindow(control))
                bound.push_back(control);
    }
    EXPECT_EQ(bound, (std::vector<const wxWindow*>{back, front}));
    EXPECT_EQ(back->bindings.at(0).trait, &Feature<DtBackCoverTray>());
    // The page size has a matching control in the layout but is listed for the general panel only,
    // so activating the own page must leave it alone.
    EXPECT_TRUE(pageSize->bindings.empty());
}

// The panel templates with the bound controls themselves: found in the layout or created on a row,
// filled with the feature's options and labelled.
namespace {

class ChoicePanel4Test : public Base4Panels {
public:
    wxString GetPanelBaseName() const override { return "COVER"; }

private:
    wxDECLARE_DYNAMIC_CLASS(ChoicePanel4Test);
};
wxIMPLEMENT_DYNAMIC_CLASS(ChoicePanel4Test, Base4Panels);

// Works on the application's record with real controls, so it keeps a copy of the record and puts
// it back after each test.
class BoundControlsPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        m_panel = CreatePanel<ChoicePanel4Test>("ChoicePanel4Test");
        ASSERT_NE(m_panel, nullptr);
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_host->Add(m_panel, nullptr);
        // Copies the whole record before the test body can change a value.
        m_savedRecord = m_app->GetCoreData();
    }
    void TearDown() override
    {
        // The pointer is still null if the base SetUp did not get as far as providing an
        // application. The values are assigned into the existing record, so references to its
        // members stay valid.
        if (m_app != nullptr)
            m_app->GetCoreData() = m_savedRecord;
        PanelGuiTest::TearDown();
    }

    ChoicePanel4Test* m_panel = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    PdCoreData m_savedRecord;
};

TEST_F(BoundControlsPanelTest, BindChoiceFillsTheLayoutsChoiceAndLabelsIt)
{
    // Set before binding, because the choice takes its selection from the record when it is bound;
    // value 1 must select entry 1.
    m_app->GetCoreData().Member<DtFrontCoverTray>().SetVal(1);
    // Starts without text, so the text checked below can come only from the binding.
    auto* label = new wxStaticText(m_panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                   "COVER_LBL_FRONTCOVERTRAY");
    PdCcChoice* inLayout = Base4Panels::CreateControl<PdCcChoice>(m_panel);
    ASSERT_NE(inLayout, nullptr);
    inLayout->SetName("COVER_CH_FRONTCOVERTRAY");

    PdCcChoice* bound = m_panel->BindChoice("FRONTCOVERTRAY", m_app->GetCoreData().Member<DtFrontCoverTray>());
    ASSERT_EQ(bound, inLayout);
    // The entries come from the feature's definition: one for each option, with the localized
    // option text.
    EXPECT_EQ(bound->GetCount(), gc_dfFrontCoverTray.optionCount);
    EXPECT_EQ(bound->GetSelection(), 1);
    EXPECT_EQ(bound->GetString(1), m_app->Localize(gc_dfFrontCoverTray.options[1].textId));
    EXPECT_EQ(bound->GetLabelWindow(), label);
    EXPECT_EQ(label->GetLabel(), m_app->Localize(gc_dfFrontCoverTray.labelTextId));
    EXPECT_TRUE(bound->IsBoundToRecord());

    EXPECT_EQ(m_panel->BindChoice("BACKCOVERTRAY", m_app->GetCoreData().Member<DtBackCoverTray>()), nullptr)
        << "no such control in the layout";
}

TEST_F(BoundControlsPanelTest, PrepareChoiceCreatesACappedChoiceOnARow)
{
    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    const PrepareControlData data =
        m_panel->PrepareChoice("BACKCOVERTRAY", m_app->GetCoreData().Member<DtBackCoverTray>(), row);
    auto* choice = dynamic_cast<PdCcChoice*>(data.GetControl());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), row);
    EXPECT_EQ(choice->GetMaxSize(), wxSize(200, -1));
    EXPECT_EQ(choice->GetCount(), gc_dfBackCoverTray.optionCount);
    // The record's value is used as the index of the selected entry. It is read here instead of
    // assumed, since this test does not set it.
    EXPECT_EQ(choice->GetSelection(), static_cast<int>(m_app->GetCoreData().Member<DtBackCoverTray>().Val()));
    ASSERT_NE(data.GetLabel(), nullptr);
    EXPECT_EQ(data.GetLabel()->GetLabel(), m_app->Localize(gc_dfBackCoverTray.labelTextId));
    EXPECT_EQ(data.GetBindable(), static_cast<PdCcBindable*>(choice));
    EXPECT_EQ(data.GetControlFlags().GetProportion(), 1);

    // The same call without a row searches the layout and must not fall back to creating a
    // control.
    EXPECT_EQ(m_panel->PrepareChoice("BACKCOVERTRAY", m_app->GetCoreData().Member<DtBackCoverTray>(), nullptr)
                  .GetControl(),
              nullptr)
        << "not in the layout";
}

TEST_F(BoundControlsPanelTest, ACheckBoxPreparedOnARowIsItsOwnLabel)
{
    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    const PrepareControlData data =
        m_panel->PrepareCheckBox("ROTATE180", m_app->GetCoreData().Member<DtRotate180>(), row);
    auto* check = dynamic_cast<PdCcCheckBox*>(data.GetControl());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(data.GetLabel(), check);
    // The control has no separate label window even though the data names it as its label; the
    // feature's text goes onto the check box itself.
    EXPECT_EQ(check->GetLabelWindow(), nullptr);
    EXPECT_EQ(check->GetLabel(), m_app->Localize(gc_dfRotate180.labelTextId));
}

TEST_F(BoundControlsPanelTest, RadioControlsOfTheLayoutAreBound)
{
    auto* button = Base4Panels::CreateControl<PdCcRadioButton>(m_panel);
    ASSERT_NE(button, nullptr);
    // GROUP is the name of option 1 of this feature, so binding with value 1 has to find this
    // button.
    button->SetName("COVER_RB_COLLATE_GROUP");
    EXPECT_EQ(m_panel->BindRadioButton("COLLATE", m_app->GetCoreData().Member<DtCollate>(), 1), button);
    // The button keeps the option value it stands for, here 1, and shows that option's text.
    EXPECT_EQ(button->GetClientValue(), 1u);
    EXPECT_EQ(button->GetLabel(), m_app->Localize(gc_dfCollate.options[1].textId));

    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    const PrepareControlData data =
        m_panel->PrepareRadioPanel("COLLATE", m_app->GetCoreData().Member<DtCollate>(), row);
    auto* panel = dynamic_cast<PdCcRadioPanel*>(data.GetControl());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetMaxSize(), wxSize(200, -1));
    // The radio panel makes its own children, one for each option of the feature.
    EXPECT_EQ(panel->GetChildren().size(), gc_dfCollate.optionCount);
}

}  // namespace

// The labels a panel makes for a general-panel row are the dialog's bound label class, and the
// prepared static text is a real one: it shows the option of the record's value beside the
// feature's label, on the row or in the panel's own layout.
TEST_F(BindingTest, RowLabelsAndPreparedStaticTextsAreBoundStaticTexts)
{
    wxStaticText* label = m_panel->PrepareFeatureLabel("ORIENTATION", m_row);
    wxStaticText* unit = m_panel->PrepareFeatureUnitLabel("ORIENTATION", m_row);
    for (wxStaticText* made : {label, unit}) {
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(PdCcStaticText)));
        EXPECT_EQ(made->GetParent(), m_row);
        EXPECT_EQ(made->GetName(), "staticText");
    }
    // Must run before COVER_LBL_ORIENTATION is created further down; a null parent means searching
    // the layout, not making a label.
    EXPECT_EQ(m_panel->PrepareFeatureLabel("ORIENTATION", nullptr), nullptr) << "the layout has none";

    // Value 1 is set before the text is prepared, so option 1's text is what it must show.
    m_app->GetCoreData().Member<DtOrientation>().SetVal(1);
    const wxString labelText = m_app->Localize(gc_dfOrientation.labelTextId);
    const wxString optionText = m_app->Localize(gc_dfOrientation.options[1].textId);
    const PrepareControlData onRow = m_panel->PrepareLabel("ORIENTATION", Feature<DtOrientation>(), m_row);
    auto* text = dynamic_cast<PdCcStaticText*>(onRow.GetControl());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetName(), "staticText");
    EXPECT_EQ(text->GetLabel(), optionText);
    ASSERT_NE(onRow.GetLabel(), nullptr);
    EXPECT_TRUE(onRow.GetLabel()->IsKindOf(wxCLASSINFO(PdCcStaticText)));
    EXPECT_EQ(onRow.GetLabel()->GetLabel(), labelText);
    EXPECT_EQ(onRow.GetBindable(), static_cast<PdCcBindable*>(text));
    EXPECT_EQ(onRow.GetControlFlags().GetBorderInPixels(), 2);
    EXPECT_EQ(onRow.GetControlFlags().GetProportion(), 1);
    EXPECT_TRUE(IsBoundToModel(text));

    wxStaticText* layoutLabel = Label("COVER_LBL_ORIENTATION");
    auto* own = InLayout<PdCcStaticText>("COVER_ST_ORIENTATION");
    // The wrapper's form for the real class, with a null parent: it has to pick up the two windows
    // just added to the layout.
    const PrepareControlData inLayout =
        Base4Panels::PrepareControlWrapperLabel(m_panel).prepare("ORIENTATION", Feature<DtOrientation>(), nullptr);
    EXPECT_EQ(inLayout.GetControl(), own);
    EXPECT_EQ(inLayout.GetLabel(), layoutLabel);
    // The label was created showing its own window name, so the feature's text here proves that
    // the binding filled it.
    EXPECT_EQ(layoutLabel->GetLabel(), labelText);
    EXPECT_EQ(own->GetLabel(), optionText);
    EXPECT_EQ(own->GetLabelWindow(), layoutLabel);
}
