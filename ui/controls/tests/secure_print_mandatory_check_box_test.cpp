/*
 * Checks how the check box turns option values into ticks and ticks back into values, first
 * through its conversion functions, then on a control bound to the model's option, with the
 * installable options saved before the test and put back after it.
 */
#include "ui/controls/secure_print_mandatory_check_box.h"

#include "core/definitions/feature_definitions.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>

namespace {

class SecurePrintMandatoryCheckBoxTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedOptions = m_model->GetInstallableOptions();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the model may not exist
        // here.
        if (m_model != nullptr)
            m_model->GetInstallableOptions() = m_savedOptions;
        BoundControlTest::TearDown();
    }

    DtSecurePrintMandatory& Option() { return m_model->GetInstallableOptions().Member<DtSecurePrintMandatory>(); }

    PdInstallableOptions m_savedOptions;
};

TEST_F(SecurePrintMandatoryCheckBoxTest, InstalledShowsTickedAndAUserHandsOnNoneOrSetByUserNeverInstalled)
{
    const PdCcCheckBox& box = PdCcSecurePrintMandatoryCheckBox();
    const struct {
        unsigned long value;
        bool ticked;
    } states[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& s : states)
        EXPECT_EQ(box.EnumToState(s.value, gc_dfSecurePrintMandatory), s.ticked) << s.value;
    // The mapping is not reversible: 1 and 2 both show as ticked, but a tick converts back to 1.
    EXPECT_EQ(box.StateToEnum(true, gc_dfSecurePrintMandatory), 1u);
    EXPECT_EQ(box.StateToEnum(false, gc_dfSecurePrintMandatory), 0u);

    Option().SetVal(PdSecurePrintMandatory_Installed);
    auto* check = dynamic_cast<PdCcCheckBox*>(wxCreateDynamicObject("PdCcSecurePrintMandatoryCheckBox"));
    ASSERT_NE(check, nullptr) << "the layout loader makes it by name";
    ASSERT_TRUE(check->Create(m_frame.get(), wxID_ANY, wxString()));
    m_sizer->Add(check);
    m_frame->Layout();
    check->BindCoreDataListener<DtSecurePrintMandatory>(Option(), m_app, nullptr);
    EXPECT_TRUE(check->GetValue());

    // The box starts ticked from Installed; unticking and ticking it again ends at SetByUser, so
    // the user's round trip does not restore Installed.
    check->SetValue(false, true);
    EXPECT_EQ(Option().Val(), PdSecurePrintMandatory_None);
    check->SetValue(true, true);
    EXPECT_EQ(Option().Val(), PdSecurePrintMandatory_SetByUser);
}

}  // namespace
