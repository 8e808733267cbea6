#include "ui/controls/bound_spin_ctrl.h"

#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

class BoundSpinCtrlTest : public BoundControlTest {
protected:
    BoundSpinCtrlTest() : BoundControlTest(wxHORIZONTAL) {}

    // A row of label, control and unit label, as a panel lays it out.
    PdCcSpinCtrl* NewSpin()
    {
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_unit = new wxStaticText(m_frame.get(), wxID_ANY, "unit");
        auto* spin = new PdCcSpinCtrl();  // the frame owns it once created
        EXPECT_TRUE(spin->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl"));
        m_sizer->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        m_sizer->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        m_sizer->Add(m_unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        m_frame->Layout();
        return spin;
    }

    template <class Dt>
    PdCcSpinCtrl* Bound()
    {
        PdCcSpinCtrl* spin = NewSpin();
        const auto& options = Dt::GetFeatureData().rangeOptions.first;
        spin->BindCoreDataListener<Dt>(PdMember<Dt>(*m_model), m_app, m_label, m_unit,
                                       static_cast<unsigned long>(options.unitTextId),
                                       static_cast<unsigned long>(options.stepValue),
                                       static_cast<unsigned long>(options.minDecimals),
                                       static_cast<unsigned long>(options.maxDecimals));
        return spin;
    }

    template <class Dt>
    void CheckBinding()
    {
        const auto& definition = Dt::GetFeatureData();
        PdCcSpinCtrl* spin = Bound<Dt>();
        const auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
        EXPECT_EQ(spin->GetMin(), clamp(definition.minimum)) << Dt::GetFeatureData().labelTextId;
        EXPECT_EQ(spin->GetMax(), clamp(definition.maximum)) << Dt::GetFeatureData().labelTextId;
        EXPECT_EQ(spin->GetExternalFactor(), definition.unitValue == 0 ? 1u : definition.unitValue);
        EXPECT_EQ(spin->GetValue(), clamp(PdMember<Dt>(*m_model).Val())) << Dt::GetFeatureData().labelTextId;
        spin->Destroy();
    }

    template <class... Dt>
    void CheckAll(PdSpinFeatureList<Dt...>*)
    {
        (CheckBinding<Dt>(), ...);
    }

    std::size_t Writes() const { return m_model->GetUndoHistory().size(); }

    wxStaticText* m_label = nullptr;
    wxStaticText* m_unit = nullptr;
};

TEST_F(BoundSpinCtrlTest, EverySpinFeatureShowsItsStoredValueInItsRangeAndUnit)
{
    CheckAll(static_cast<PdSpinFeatures_t*>(nullptr));
}

TEST_F(BoundSpinCtrlTest, ALengthShowsInMillimetresAndInInchesAfterAFormatUpdate)
{
    m_model->GetCoreData().Member<DtHorizontalOverlap>().SetVal(900000);
    PdCcSpinCtrl* spin = Bound<DtHorizontalOverlap>();
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "90.0");
    EXPECT_EQ(m_unit->GetLabel(), "mm [0.0...90.0]");
    EXPECT_EQ(spin->GetValue(), 900000);

    // A picture of the row for a look by eye.
    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_LT(m_label->GetRect().GetRight(), spin->GetPosition().x);
    EXPECT_GT(m_unit->GetPosition().x, spin->GetRect().GetRight());
    PdSaveScreenshot(m_frame.get(), "bound_spin_ctrl_row");

    spin->UpdateFormat(254000, 100, 2, 2, m_app, 1854);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "3.54");
    EXPECT_EQ(m_unit->GetLabel(), "inch [0.00...3.54]");
    EXPECT_EQ(spin->GetValue(), 900000);
}

TEST_F(BoundSpinCtrlTest, AStoredValueOutsideTheRangeShowsTheDefaultAndStays)
{
    // Signed: a negative value inside the range shows; one below it shows the default.
    const auto& shift = DtHorizontalShift::GetFeatureData();
    ASSERT_LT(shift.minimum, 0);
    m_model->GetCoreData().Member<DtHorizontalShift>().SetVal(shift.minimum);
    PdCcSpinCtrl* inside = Bound<DtHorizontalShift>();
    EXPECT_EQ(inside->GetValue(), shift.minimum);
    m_model->GetCoreData().Member<DtHorizontalShift>().SetVal(shift.minimum - 1);
    PdCcSpinCtrl* below = Bound<DtHorizontalShift>();
    EXPECT_EQ(below->GetValue(), shift.defaultValue);
    EXPECT_EQ(PdMember<DtHorizontalShift>(*m_model).Val(), shift.minimum - 1);

    // Unsigned 32-bit: a value beyond the signed range is large, not negative.
    m_model->GetCoreData().Member<DtHorizontalOverlap>().SetVal(0xFFFFFFF0u);
    PdCcSpinCtrl* overlap = Bound<DtHorizontalOverlap>();
    EXPECT_EQ(overlap->GetValue(), static_cast<int>(DtHorizontalOverlap::GetFeatureData().defaultValue));
    EXPECT_EQ(PdMember<DtHorizontalOverlap>(*m_model).Val(), 0xFFFFFFF0u);
}

TEST_F(BoundSpinCtrlTest, RecordChangesShowWithoutWritingAndAPressWritesOnce)
{
    m_model->Set<DtJobCharSize>(5);
    PdCcSpinCtrl* spin = Bound<DtJobCharSize>();
    ASSERT_EQ(spin->GetValue(), 5);
    BindablePrivateDataEx<DtJobCharSize> data(m_app, spin);
    // Another feature's change: a later Set of this one then adds its own history entry.
    m_model->Set<DtCutLength>(40000);
    const std::size_t writes = Writes();
    int updates = 0;
    spin->Bind(TlCc_SPINCTRL_UPDATED, [&updates](wxCommandEvent& event) {
        ++updates;
        event.Skip();
    });

    spin->ApplyCoreDataUpdateToUi<DtJobCharSize>(CoreDataUpdateFlags_t(CoreDataValueChanged), {}, data);
    EXPECT_EQ(spin->GetValue(), 5);
    m_model->GetCoreData().Member<DtJobCharSize>().SetVal(9);  // as the pipeline leaves it before notifying
    spin->ApplyCoreDataUpdateToUi<DtJobCharSize>(CoreDataUpdateFlags_t(CoreDataValueChanged), {}, data);
    EXPECT_EQ(spin->GetValue(), 9);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "9");
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(updates, 0);

    wxKeyEvent up(wxEVT_CHAR);
    up.m_keyCode = WXK_UP;
    spin->GetTextPart()->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(spin->GetValue(), 10);
    EXPECT_EQ(PdMember<DtJobCharSize>(*m_model).Val(), 10);
    EXPECT_EQ(Writes(), writes + 1);
}

TEST_F(BoundSpinCtrlTest, HidingTakesTheLabelsAlongAndRelaysTheRow)
{
    PdCcSpinCtrl* spin = Bound<DtNumCopies>();
    BindablePrivateDataEx<DtNumCopies> data(m_app, spin);
    m_frame->Show();
    m_frame->Layout();
    const int unitX = m_unit->GetPosition().x;

    spin->ApplyCoreDataUpdateToUi<DtNumCopies>(CoreDataUpdateFlags_t(CoreDataDisabled), {}, data);
    EXPECT_FALSE(spin->IsEnabled());
    EXPECT_FALSE(m_label->IsEnabled());
    EXPECT_FALSE(m_unit->IsEnabled());
    spin->ApplyCoreDataUpdateToUi<DtNumCopies>(CoreDataUpdateFlags_t(CoreDataEnabled), {}, data);
    EXPECT_TRUE(m_unit->IsEnabled());

    spin->ApplyCoreDataUpdateToUi<DtNumCopies>(CoreDataUpdateFlags_t(CoreDataHidden), {}, data);
    EXPECT_FALSE(spin->IsShown());
    EXPECT_FALSE(m_label->IsShown());
    EXPECT_FALSE(m_unit->IsShown());
    spin->ApplyCoreDataUpdateToUi<DtNumCopies>(CoreDataUpdateFlags_t(CoreDataShown), {}, data);
    EXPECT_TRUE(m_unit->IsShown());
    EXPECT_EQ(m_unit->GetPosition().x, unitX);
}

}  // namespace
