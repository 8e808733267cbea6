#include "ui/controls/creep_spin_ctrl.h"

#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace {

constexpr int sc_perMm = 10000;  // DtCreep's units per millimetre

class CreepSpinCtrlTest : public BoundControlTest {
protected:
    CreepSpinCtrlTest() : BoundControlTest(wxHORIZONTAL) {}

    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        // A booklet, where the creep applies, its input unit for all sheets.
        m_model->Set<DtLayout>(PdLayout_Booklet);
        m_model->Set<DtCreepInputUnit>(PdCreepInputUnit_AllSheets);
        ASSERT_EQ(Record().Member<DtCreepInputUnit>().Val(), PdCreepInputUnit_AllSheets);
    }

    // The spin with its unit label, bound as the layout binds it and its precision enforced.
    template <class Dt = DtCreep>
    PdCcCreepSpin* Bound()
    {
        m_unit = new wxStaticText(m_frame.get(), wxID_ANY, "unit");
        auto* spin = new PdCcCreepSpin();  // the frame owns it once created
        EXPECT_TRUE(spin->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl"));
        m_sizer->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        m_sizer->Add(m_unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        m_frame->Layout();
        spin->BindCoreDataListener(Record().Member<Dt>(), m_app, nullptr, m_unit, 1020, 10, 1, 1, 1026, 100, 2, 2);
        spin->EnforceUpdateBasedOnPrecision(m_app);
        return spin;
    }

    struct Shown {
        int maximum;
        unsigned long steps;
        unsigned long decimals;
        wxString unitText;
    };
    Shown ShownBy(PdCcCreepSpin* spin) const
    {
        unsigned long divisor = 0, stepsUp = 0, stepsDown = 0, minDecimals = 0, maxDecimals = 0, extra = 0;
        int fallback = 0;
        spin->GetFormat(divisor, fallback, stepsUp, stepsDown, minDecimals, maxDecimals, extra);
        EXPECT_EQ(spin->GetMin(), 0);
        EXPECT_EQ(stepsUp, stepsDown);
        EXPECT_EQ(minDecimals, maxDecimals);
        return {spin->GetMax(), stepsUp, maxDecimals, m_unit->GetLabel()};
    }

    std::size_t Writes() const { return m_model->GetUndoHistory().size(); }

    wxStaticText* m_unit = nullptr;
};

}  // namespace

// The input unit decides range, steps and unit text, in millimetres and in inches; a unit switch
// keeps the precision of the input unit.
TEST_F(CreepSpinCtrlTest, TheInputUnitSetsRangeStepsAndUnitTextInEitherMeasureUnit)
{
    const struct {
        PdMeasureUnit_e unit;
        PdCreepInputUnit_e input;
        int maximum;
        unsigned long steps;  // per millimetre or per inch
        unsigned long decimals;
        const wchar_t* text;
        const char* shown;  // 3 mm
    } cases[] = {
        {PdMeasureUnit_Metric, PdCreepInputUnit_AllSheets, 50 * sc_perMm, 10, 1, L"mm / Side [0.0\u202650.0]", "3.0"},
        {PdMeasureUnit_Metric, PdCreepInputUnit_PerSheet, 5 * sc_perMm, 100, 2, L"mm / Side [0.00\u20265.00]", "3.00"},
        {PdMeasureUnit_Imperial, PdCreepInputUnit_AllSheets, 50 * sc_perMm, 100, 2, L"inch / Side [0.00\u20261.97]",
         "0.12"},
        {PdMeasureUnit_Imperial, PdCreepInputUnit_PerSheet, 5 * sc_perMm, 1000, 3, L"inch / Side [0.000\u20260.197]",
         "0.118"},
    };
    m_model->Set<DtCreep>(3 * sc_perMm);
    ASSERT_EQ(Record().Member<DtCreep>().Val(), 3 * sc_perMm);
    PdCcCreepSpin* spin = Bound();
    for (const auto& c : cases) {
        m_model->SetMeasureUnit(c.unit);
        m_model->Set<DtCreepInputUnit>(c.input);
        ASSERT_EQ(Record().Member<DtCreepInputUnit>().Val(), static_cast<unsigned int>(c.input));
        const Shown shown = ShownBy(spin);
        EXPECT_EQ(shown.maximum, c.maximum) << c.text;
        EXPECT_EQ(shown.steps, c.steps) << c.text;
        EXPECT_EQ(shown.decimals, c.decimals) << c.text;
        EXPECT_EQ(shown.unitText, c.text);
        EXPECT_EQ(spin->GetTextPart()->GetValue(), c.shown) << c.text;
        EXPECT_EQ(spin->GetValue(), 3 * sc_perMm) << c.text;
    }
    // Back to millimetres per sheet: the measure unit alone switches the formats.
    m_model->SetMeasureUnit(PdMeasureUnit_Metric);
    EXPECT_EQ(m_unit->GetLabel(), L"mm / Side [0.00\u20265.00]");
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "3.00");

    m_frame->Show();
    m_frame->Layout();
    PdSaveScreenshot(m_frame.get(), "creep_spin_per_sheet");
}

// A creep of 20 mm for all sheets shows 5 mm per sheet, which the engine writes as well; the control
// itself only shows the limited value.
TEST_F(CreepSpinCtrlTest, ACreepAboveThePerSheetMaximumShowsTheMaximumWhichTheEngineWrites)
{
    m_model->Set<DtCreep>(20 * sc_perMm);
    ASSERT_EQ(Record().Member<DtCreep>().Val(), 20 * sc_perMm);
    PdCcCreepSpin* spin = Bound();
    EXPECT_EQ(spin->GetValue(), 20 * sc_perMm);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "20.0");

    m_model->Set<DtCreepInputUnit>(PdCreepInputUnit_PerSheet);
    EXPECT_EQ(spin->GetValue(), 5 * sc_perMm);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "5.00");
    EXPECT_EQ(Record().Member<DtCreep>().Val(), 5 * sc_perMm);

    // The record changed behind the engine's back: the control limits what it shows, writes nothing.
    Record().Member<DtCreepInputUnit>().SetVal(PdCreepInputUnit_AllSheets);
    Record().Member<DtCreep>().SetVal(20 * sc_perMm);
    spin->EnforceUpdateBasedOnPrecision(m_app);
    Record().Member<DtCreepInputUnit>().SetVal(PdCreepInputUnit_PerSheet);
    const std::size_t writes = Writes();
    spin->EnforceUpdateBasedOnPrecision(m_app);
    EXPECT_EQ(spin->GetValue(), 5 * sc_perMm);
    EXPECT_EQ(Record().Member<DtCreep>().Val(), 20 * sc_perMm);
    EXPECT_EQ(Writes(), writes);

    // An input unit outside the choices leaves no room (the widget keeps a range of one unit).
    Record().Member<DtCreepInputUnit>().SetVal(7);
    spin->EnforceUpdateBasedOnPrecision(m_app);
    EXPECT_LE(spin->GetMax(), 1);
    EXPECT_EQ(spin->GetValue(), 0);
    EXPECT_EQ(Record().Member<DtCreep>().Val(), 20 * sc_perMm);
    spin->SetValue(3);
    spin->EnforceUpdateBasedOnPrecision(nullptr);
    EXPECT_EQ(spin->GetValue(), 1);
}

// The user's change is written like a bound spin's; bound to another feature the control neither
// shows nor writes that feature, nor follows the input unit.
TEST_F(CreepSpinCtrlTest, ItWritesTheCreepAndStaysUnboundForAnotherFeature)
{
    PdCcCreepSpin* spin = Bound();
    ASSERT_TRUE(spin->IsBoundToRecord());
    spin->SetValue(2 * sc_perMm, true);
    EXPECT_EQ(Record().Member<DtCreep>().Val(), 2 * sc_perMm);

    m_model->Set<DtGutter>(30000);
    auto* other = new PdCcCreepSpin();  // the frame owns it once created
    ASSERT_TRUE(other->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl"));
    other->BindCoreDataListener(Record().Member<DtGutter>(), m_app, nullptr, nullptr, 1041, 100, 2, 2);
    EXPECT_FALSE(other->IsBoundToRecord());
    EXPECT_FALSE(other->IsBoundToEvents());
    const int shown = other->GetValue();
    m_model->Set<DtGutter>(40000);
    EXPECT_EQ(other->GetValue(), shown);
    other->SetValue(10000, true);
    EXPECT_EQ(Record().Member<DtGutter>().Val(), 40000);
    const int maximum = other->GetMax();
    m_model->Set<DtCreepInputUnit>(PdCreepInputUnit_PerSheet);
    EXPECT_EQ(other->GetMax(), maximum);
}
