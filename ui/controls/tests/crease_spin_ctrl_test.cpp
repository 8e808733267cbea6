#include "ui/controls/crease_spin_ctrl.h"

#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace {

// The crease positions' millimetre and inch formats, as their definitions give them.
template <class Dt>
void BindAsThePageBindsIt(PdCcCreaseSpinCtrl* spin, PdUiContext* app, wxStaticText* unit)
{
    const PdRangeOptions& formats = Dt::GetFeatureData().rangeOptions;
    spin->BindCoreDataListener(app->GetCoreData().Member<Dt>(), app, nullptr, unit, formats.first.unitTextId,
                               formats.first.stepValue, formats.first.minDecimals, formats.first.maxDecimals,
                               formats.inch.unitTextId, formats.inch.stepValue, formats.inch.minDecimals,
                               formats.inch.maxDecimals);
}

class CreaseSpinCtrlTest : public BoundControlTest {
protected:
    CreaseSpinCtrlTest() : BoundControlTest(wxHORIZONTAL) {}

    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        // Without a creaser the positions keep their defaults whatever is asked.
        m_model->GetInstallableOptions().Member<DtCreasingUnit>().Set(PdCreasingUnit_ZV_201);
        m_model->SetMeasureUnit(PdMeasureUnit_Metric);
    }

    template <class Dt = DtCreasePosition1Value>
    PdCcCreaseSpinCtrl* Bound()
    {
        m_unit = new wxStaticText(m_frame.get(), wxID_ANY, "unit");
        auto* spin = new PdCcCreaseSpinCtrl();  // the frame owns it once created
        EXPECT_TRUE(spin->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl"));
        m_sizer->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        m_sizer->Add(m_unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        BindAsThePageBindsIt<Dt>(spin, m_app, m_unit);
        m_frame->Layout();
        return spin;
    }

    wxStaticText* m_unit = nullptr;
};

struct Range {
    int min;
    int max;
    bool operator==(const Range& other) const { return min == other.min && max == other.max; }
};

Range RangeOf(PdCcCreaseSpinCtrl* spin)
{
    return {spin->GetMin(), spin->GetMax()};
}

}  // namespace

// In inches each position's range narrows to the whole hundredths of an inch inside it, as its
// inch unit text says; millimetres bring the feature's range back; a second switch to inches
// changes nothing.
TEST_F(CreaseSpinCtrlTest, InchesNarrowTheRangeToWholeHundredthsAndMillimetresWidenItAgain)
{
    PdCcCreaseSpinCtrl* first = Bound<DtCreasePosition1Value>();
    wxStaticText* firstUnit = m_unit;
    PdCcCreaseSpinCtrl* second = Bound<DtCreasePosition2Value>();
    PdCcCreaseSpinCtrl* third = Bound<DtCreasePosition3Value>();
    PdCcCreaseSpinCtrl* fourth = Bound<DtCreasePosition4Value>();
    wxStaticText* fourthUnit = m_unit;
    const struct {
        PdCcCreaseSpinCtrl* spin;
        Range mm;
        Range inch;  // 0.28, 0.32, 0.36 and 0.40 to 11.41 inch
    } cases[] = {
        {first, {70000, 2900000}, {71120, 2898140}},
        {second, {80000, 2900000}, {81280, 2898140}},
        {third, {90000, 2900000}, {91440, 2898140}},
        {fourth, {100000, 2900000}, {101600, 2898140}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RangeOf(c.spin), c.mm) << c.mm.min;
        EXPECT_FALSE(c.spin->IsSnappedToWholeSteps());
    }
    EXPECT_EQ(firstUnit->GetLabel(), L"mm [7.0\u2026290.0]");

    for (int pass = 0; pass < 2; ++pass) {
        m_model->SetMeasureUnit(PdMeasureUnit_Imperial);
        for (const auto& c : cases) {
            EXPECT_EQ(RangeOf(c.spin), c.inch) << c.mm.min << " pass " << pass;
            EXPECT_TRUE(c.spin->IsSnappedToWholeSteps());
        }
    }
    EXPECT_EQ(firstUnit->GetLabel(), L"inch [0.28\u202611.41]");
    EXPECT_EQ(fourthUnit->GetLabel(), L"inch [0.40\u202611.41]");
    EXPECT_EQ(first->GetTextPart()->GetValue(), "0.28");

    m_model->SetMeasureUnit(PdMeasureUnit_Metric);
    for (const auto& c : cases) {
        EXPECT_EQ(RangeOf(c.spin), c.mm) << c.mm.min;
        EXPECT_FALSE(c.spin->IsSnappedToWholeSteps());
    }
    EXPECT_EQ(firstUnit->GetLabel(), L"mm [7.0\u2026290.0]");
}

// A spin bound while inches are shown narrows at once; formats other than the inch one leave the
// range as it is, and a format too fine for whole steps keeps it too.
TEST_F(CreaseSpinCtrlTest, TheRangeFollowsTheFormatWhateverCallsIt)
{
    m_model->SetMeasureUnit(PdMeasureUnit_Imperial);
    PdCcCreaseSpinCtrl* spin = Bound();
    EXPECT_TRUE(spin->IsSnappedToWholeSteps());
    EXPECT_EQ(RangeOf(spin), (Range{71120, 2898140}));

    spin->SetFormat(10000, 70000, 10, 10, 1, 1, 0);
    EXPECT_EQ(RangeOf(spin), (Range{70000, 2900000}));
    // Six decimals of an inch are finer than the record's unit: no step, the range stays.
    spin->SetFormat(254000, 70000, 100, 100, 6, 6, 0);
    EXPECT_TRUE(spin->IsSnappedToWholeSteps());
    EXPECT_EQ(RangeOf(spin), (Range{70000, 2900000}));
    spin->SetFormat(10000, 70000, 10, 10, 1, 1, 0);
    EXPECT_EQ(RangeOf(spin), (Range{70000, 2900000}));
    // Every decimal the control can show: no power of ten fits, nothing narrows.
    spin->SetFormat(254000, 70000, 100, 100, 0, ~0UL, 0);
    EXPECT_EQ(RangeOf(spin), (Range{70000, 2900000}));
}

// A unit switch shows the position again and hands it on as the spin holds it: the default 7.0 mm
// lies below the inch range and becomes 0.28 inch in the record too; a position on the inch grid
// stays where it is in both units.
TEST_F(CreaseSpinCtrlTest, AUnitSwitchHandsThePositionTheSpinHoldsToTheRecord)
{
    m_model->Set<DtCrease>(PdCrease_1Piece);
    ASSERT_EQ(Record().Member<DtCrease>().Val(), PdCrease_1Piece);
    PdCcCreaseSpinCtrl* spin = Bound();
    ASSERT_EQ(Record().Member<DtCreasePosition1Value>().Val(), 70000u);

    m_model->SetMeasureUnit(PdMeasureUnit_Imperial);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "0.28");
    EXPECT_EQ(spin->GetValue(), 71120);
    EXPECT_EQ(Record().Member<DtCreasePosition1Value>().Val(), 71120u);

    m_model->Set<DtCreasePosition1Value>(508000);  // 2 inches
    ASSERT_EQ(Record().Member<DtCreasePosition1Value>().Val(), 508000u);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "2.00");
    m_model->SetMeasureUnit(PdMeasureUnit_Metric);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "50.8");
    EXPECT_EQ(Record().Member<DtCreasePosition1Value>().Val(), 508000u);
    m_model->SetMeasureUnit(PdMeasureUnit_Imperial);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "2.00");
    EXPECT_EQ(Record().Member<DtCreasePosition1Value>().Val(), 508000u);
}

// The dialog's layout names the class: the loader makes it by name.
TEST_F(CreaseSpinCtrlTest, IsMadeByItsClassName)
{
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("PdCcCreaseSpinCtrl"));
    EXPECT_NE(dynamic_cast<PdCcCreaseSpinCtrl*>(made.get()), nullptr);
    EXPECT_TRUE(wxCLASSINFO(PdCcCreaseSpinCtrl)->IsKindOf(wxCLASSINFO(PdCcSpinCtrl)));
}
