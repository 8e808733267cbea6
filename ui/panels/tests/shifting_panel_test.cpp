#include "ui/panels/shifting_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/radiobut.h>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/layout_panel_test_support.h"

namespace {

static_assert(GeneralPanelFeature_ImageShiftType == 443 && GeneralPanelFeature_PrintPosition == 448);

constexpr unsigned int sc_iconLeftCentred = 33;

std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

// Counts the paints of a window; the window's own painting goes on.
struct PaintCounter {
    explicit PaintCounter(wxWindow* window)
    {
        window->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
    }
    int paints = 0;
};

class ShiftingPanelTest : public LayoutPanelTest {
protected:
    ShiftingPanel* Panel(bool initialize = true) { return MakePanel<ShiftingPanel>("ShiftingPanel", initialize); }

    static PdCcSpinCtrl* Spin(ShiftingPanel& panel, const char* name) { return panel.FindInPanel<PdCcSpinCtrl>(name); }
};

}  // namespace

// Each flag lists the six rows once, the mode and the position in a row of their own for the page
// and for the general panel, so that both flags together list those two twice.
TEST_F(ShiftingPanelTest, OffersItsSixRowsOncePerFlag)
{
    ShiftingPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    const std::vector<std::uint32_t> six = {443, 444, 445, 446, 447, 448};
    for (const unsigned int flags : {1u, 2u}) {
        CustomGeneralPanelControlDatas_t entries;
        panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)));
        EXPECT_EQ(Ids(entries), six) << flags;
        for (const CustomGeneralPanelControlData& entry : entries) {
            EXPECT_EQ(entry.GetPanelName(), "ShiftingPanel");
            EXPECT_TRUE(entry.IsShown()) << entry.GetFeature();
        }
    }
    CustomGeneralPanelControlDatas_t both;
    panel->GetShownFeatures(both, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel) | PrepareFeatureFlag_OwnPanel);
    EXPECT_EQ(Ids(both), (std::vector<std::uint32_t>{443, 443, 444, 445, 446, 447, 448, 448}));
}

// The page binds the mode and the position as radio panels and the four distances as spins, each
// row with its label and its constraint icon left of the control; the layout's image-shift check
// box is never bound and hidden again at every preparation, whatever the row.
TEST_F(ShiftingPanelTest, ThePageBindsItsRowsAndNeverShowsTheCheckBox)
{
    ShiftingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* checkBox = panel->FindInPanel<PdCcCheckBox>("SHIFTING_CHK_IMAGESHIFT");
    ASSERT_NE(checkBox, nullptr);
    EXPECT_FALSE(checkBox->IsShown());
    EXPECT_FALSE(checkBox->IsBoundToRecord());

    const struct {
        std::uint32_t id;
        const char* control;
        wxClassInfo* classInfo;
        const wchar_t* label;
    } rows[] = {
        {443, "SHIFTING_PNL_IMAGESHIFTTYPE", wxCLASSINFO(PdCcRadioPanel), L"Image Shift"},
        {444, "SHIFTING_SPIN_HORIZONTALSHIFT", wxCLASSINFO(PdCcSpinCtrl), L"Right"},
        {445, "SHIFTING_SPIN_VERTICALSHIFT", wxCLASSINFO(PdCcSpinCtrl), L"Bottom"},
        {446, "SHIFTING_SPIN_HORIZONTALSHIFTBACK", wxCLASSINFO(PdCcSpinCtrl), L"Right (Back Side)"},
        {447, "SHIFTING_SPIN_VERTICALSHIFTBACK", wxCLASSINFO(PdCcSpinCtrl), L"Bottom (Back Side)"},
        {448, "SHIFTING_PNL_PRINTPOSITION", wxCLASSINFO(PdCcRadioPanel), L"Image Position"},
    };
    wxWindow* generalPanel = MakeRowParent();
    for (const auto& row : rows) {
        wxWindow* control = panel->FindInPanel<wxWindow>(row.control);
        ASSERT_NE(control, nullptr) << row.id;
        EXPECT_TRUE(control->IsKindOf(row.classInfo)) << row.id;
        EXPECT_TRUE(dynamic_cast<PdCcBindable*>(control)->IsBoundToRecord()) << row.id;
        const wxString stem = wxString(row.control).AfterFirst('_').AfterFirst('_');
        auto* label = panel->FindInPanel<wxStaticText>("SHIFTING_LBL_" + stem);
        ASSERT_NE(label, nullptr) << row.id;
        EXPECT_EQ(label->GetLabel(), row.label) << row.id;
        auto* icon = panel->FindInPanel<PdCcConstraintIcon>(PdCcConstraintIcon::MakeIconName(row.control));
        ASSERT_NE(icon, nullptr) << row.id;
        EXPECT_EQ(icon->GetAlignment().Get(), sc_iconLeftCentred) << row.id;
        EXPECT_EQ(icon->GetControl(), control) << row.id;

        checkBox->Show();
        Discard(panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(row.id), generalPanel, {}));
        EXPECT_FALSE(checkBox->IsShown()) << row.id;
    }
    checkBox->Show();
    EXPECT_EQ(panel->PrepareControl(GeneralPanelFeature_Duplex, nullptr, {}).GetControl(), nullptr);
    EXPECT_FALSE(checkBox->IsShown());
    EXPECT_FALSE(checkBox->IsBoundToRecord());

    // The mode's three choices stand one below the other; a click on "Shift Front/Back Evenly"
    // reaches the record.
    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    std::vector<wxRadioButton*> modes;
    for (wxWindow* child : panel->FindInPanel<wxWindow>("SHIFTING_PNL_IMAGESHIFTTYPE")->GetChildren())
        if (auto* button = dynamic_cast<wxRadioButton*>(child))
            modes.push_back(button);
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[0]->GetLabel(), "Off");
    for (std::size_t i = 1; i < modes.size(); ++i) {
        EXPECT_EQ(modes[i]->GetPosition().x, modes[0]->GetPosition().x) << i;
        EXPECT_GE(modes[i]->GetPosition().y, modes[i - 1]->GetRect().GetBottom()) << i;
    }
    wxRadioButton* evenly = modes[1];
    ASSERT_EQ(evenly->GetLabel(), "Shift Front/Back Evenly");
    MovePointerTo(evenly, wxPoint(6, evenly->GetClientSize().y / 2));
    ClickLeft();
    EXPECT_TRUE(YieldUntil([this] { return Record().Member<DtImageShiftType>() == PdImageShiftType_AllEqual; }));
}

// On the general panel the mode and the position are choices, the distances spins with their unit
// text right of them; each label gets the row's text and each control its icon left of it.
TEST_F(ShiftingPanelTest, TheGeneralPanelGetsChoicesForTheModeAndThePosition)
{
    ShiftingPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    const struct {
        std::uint32_t id;
        wxClassInfo* control;
        const wchar_t* label;
        const wchar_t* unit;
    } rows[] = {
        {443, wxCLASSINFO(PdCcChoice), L"Image Shift", nullptr},
        {444, wxCLASSINFO(PdCcSpinCtrl), L"Right", L"mm [-250.0…250.0]"},
        {447, wxCLASSINFO(PdCcSpinCtrl), L"Bottom (Back Side)", L"mm [-250.0…250.0]"},
        {448, wxCLASSINFO(PdCcChoice), L"Image Position", nullptr},
    };
    for (const auto& row : rows) {
        const PrepareControlData prepared =
            panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(row.id), parent, {});
        ASSERT_NE(prepared.GetControl(), nullptr) << row.id;
        EXPECT_TRUE(prepared.GetControl()->IsKindOf(row.control)) << row.id;
        EXPECT_EQ(prepared.GetControl()->GetParent(), parent) << row.id;
        ASSERT_NE(prepared.GetLabel(), nullptr) << row.id;
        EXPECT_EQ(prepared.GetLabel()->GetParent(), parent) << row.id;
        EXPECT_EQ(prepared.GetLabel()->GetLabel(), row.label) << row.id;
        ASSERT_EQ(prepared.GetIcons().size(), 1u) << row.id;
        EXPECT_EQ(static_cast<PdCcConstraintIcon*>(prepared.GetIcons().front())->GetAlignment().Get(),
                  sc_iconLeftCentred)
            << row.id;
        if (row.unit == nullptr) {
            EXPECT_TRUE(prepared.GetAllAdditionalItems().empty()) << row.id;
            continue;
        }
        ASSERT_EQ(prepared.GetAllAdditionalItems().size(), 1u) << row.id;
        wxSizerItem* unit = prepared.GetAllAdditionalItems().front();
        ASSERT_NE(unit->GetWindow(), nullptr) << row.id;
        EXPECT_EQ(unit->GetWindow()->GetLabel(), row.unit) << row.id;
        Discard(prepared);
    }
    auto* choice =
        dynamic_cast<PdCcChoice*>(panel->PrepareControl(GeneralPanelFeature_PrintPosition, parent, {}).GetControl());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetStringSelection(), "Center");
}

// In inches the four distances show their inch unit texts and the value in inches, while the
// record keeps ten-thousandths of a millimetre, also for a value typed in inches.
TEST_F(ShiftingPanelTest, InchesShowTheInchUnitTextsAndTheRecordKeepsTenThousandthsOfAMillimetre)
{
    Record().Member<DtHorizontalShift>().SetVal(254000);
    ShiftingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* spin = Spin(*panel, "SHIFTING_SPIN_HORIZONTALSHIFT");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "25.4");
    const char* const units[] = {"SHIFTING_LBL_HORIZONTALSHIFTUNIT", "SHIFTING_LBL_VERTICALSHIFTUNIT",
                                 "SHIFTING_LBL_HORIZONTALSHIFTBACKUNIT", "SHIFTING_LBL_VERTICALSHIFTBACKUNIT"};
    for (const char* unit : units)
        EXPECT_EQ(panel->FindInPanel<wxStaticText>(unit)->GetLabel(), L"mm [-250.0…250.0]") << unit;

    Model().SetMeasureUnit(PdMeasureUnit_Imperial);
    for (const char* unit : units)
        EXPECT_EQ(panel->FindInPanel<wxStaticText>(unit)->GetLabel(), L"inch [-9.84…9.84]") << unit;
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "1.00");
    EXPECT_EQ(spin->GetValue(), 254000);
    EXPECT_EQ(Record().Member<DtHorizontalShift>().Val(), 254000);

    auto* back = Spin(*panel, "SHIFTING_SPIN_VERTICALSHIFTBACK");
    ASSERT_NE(back, nullptr);
    back->GetTextPart()->ChangeValue("-2.5");
    back->UpdateFromText();
    EXPECT_EQ(Record().Member<DtVerticalShiftBack>().Val(), -635000);
}

// The print-position caption and preview take the position's state: disabled where the layout
// refuses a print position, hidden with the feature.
TEST_F(ShiftingPanelTest, ThePrintPositionsCaptionAndPreviewFollowItsState)
{
    ShiftingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    wxWindow* caption = panel->FindInPanel<wxStaticText>("SHIFTING_LBL_PRVPRINTPOSITION");
    wxWindow* preview = panel->FindInPanel<PdCcParentDrawnPanel>("SHIFTING_IMG_PRINTPOSITION");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(caption->GetLabel(), "Image Position");

    // A document smaller than its sheet may be placed; on an A4 sheet it may not, nor two to a sheet.
    Model().Set<DtTargetPaperSize>(PdTargetPaperSize_A3);
    ASSERT_TRUE(Model().GetTargetUiStates().IsEnabled(Record().Member<DtPrintPosition>()));
    EXPECT_TRUE(caption->IsThisEnabled());
    EXPECT_TRUE(preview->IsThisEnabled());
    Model().Set<DtLayout>(PdLayout_2in1);
    ASSERT_FALSE(Model().GetTargetUiStates().IsEnabled(Record().Member<DtPrintPosition>()));
    EXPECT_FALSE(caption->IsThisEnabled());
    EXPECT_FALSE(preview->IsThisEnabled());
    Model().Set<DtLayout>(PdLayout_None);
    EXPECT_TRUE(caption->IsThisEnabled());
    EXPECT_TRUE(preview->IsThisEnabled());
    Model().Set<DtTargetPaperSize>(PdTargetPaperSize_A4);
    EXPECT_FALSE(caption->IsThisEnabled());

    // No rule of the driver hides the position: its listener is told so as a rule would tell it.
    std::size_t told = 0;
    for (const PdAppModel::SecondaryBound_t& bound : Model().GetSecondaryBindings()) {
        const std::list<wxWindow*> windows = bound.listener->GetWindows();
        if (!bound.IsValid() || std::find(windows.begin(), windows.end(), caption) == windows.end())
            continue;
        EXPECT_EQ(bound.traits, std::list<PdDataTraitReference>{Record().Member<DtPrintPosition>()});
        (*bound.listener)(CoreDataUpdateFlags_t(CoreDataHidden) | CoreDataEnabled);
        ++told;
    }
    EXPECT_EQ(told, 1u);
    EXPECT_FALSE(caption->IsShown());
    EXPECT_FALSE(preview->IsShown());
    EXPECT_TRUE(panel->FindInPanel<wxWindow>("SHIFTING_IMG_PREVIEW")->IsShown());
}

// Each preview repaints when a feature it shows changes, and only then.
TEST_F(ShiftingPanelTest, EachPreviewRepaintsOnTheFeaturesItShows)
{
    ShiftingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    wxWindow* shift = panel->FindInPanel<PdCcParentDrawnPanel>("SHIFTING_IMG_PREVIEW");
    wxWindow* position = panel->FindInPanel<PdCcParentDrawnPanel>("SHIFTING_IMG_PRINTPOSITION");
    ASSERT_NE(shift, nullptr);
    ASSERT_NE(position, nullptr);
    m_frame->Show();
    const auto settle = [&] {
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        shift->Update();
        position->Update();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    };
    // The first pass after binding lays the page out anew, which repaints every window.
    Model().Set<DtNumCopies>(2);
    settle();
    PaintCounter shiftPaints(shift);
    PaintCounter positionPaints(position);

    Model().Set<DtHorizontalShift>(50000);
    settle();
    EXPECT_GT(shiftPaints.paints, 0);
    EXPECT_EQ(positionPaints.paints, 0);

    const int shifts = shiftPaints.paints;
    Model().Set<DtPrintPosition>(PdPrintPosition_Left);
    settle();
    EXPECT_GT(positionPaints.paints, 0);
    EXPECT_EQ(shiftPaints.paints, shifts);

    const int positions = positionPaints.paints;
    Model().Set<DtNumCopies>(3);
    settle();
    EXPECT_EQ(shiftPaints.paints, shifts);
    EXPECT_EQ(positionPaints.paints, positions);
}

// The page as a user sees it: front and back shifted separately on a two-sided job, an A4 page at
// the rear edge of an A3 sheet.
TEST_F(ShiftingPanelTest, ScreenshotOfThePageWithBothPreviews)
{
    ShiftingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model().Set<DtDuplex>(PdDuplex_True);
    Model().Set<DtImageShiftType>(PdImageShiftType_SeparateFrontBack);
    Model().Set<DtHorizontalShift>(50000);
    Model().Set<DtVerticalShift>(-30000);
    Model().Set<DtHorizontalShiftBack>(-20000);
    Model().Set<DtTargetPaperSize>(PdTargetPaperSize_A3);  // an A4 page may be placed on it
    Model().Set<DtPrintPosition>(PdPrintPosition_Right);
    ASSERT_EQ(Record().Member<DtPrintPosition>().Val(), PdPrintPosition_Right);
    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    wxWindow* shift = panel->FindInPanel<PdCcParentDrawnPanel>("SHIFTING_IMG_PREVIEW");
    wxWindow* position = panel->FindInPanel<PdCcParentDrawnPanel>("SHIFTING_IMG_PRINTPOSITION");
    ASSERT_NE(shift, nullptr);
    ASSERT_NE(position, nullptr);
    EXPECT_GT(shift->GetClientSize().y, 100);
    EXPECT_GT(position->GetClientSize().y, 60);
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "shifting_panel").empty());
}
