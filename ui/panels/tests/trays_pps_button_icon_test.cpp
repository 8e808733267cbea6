#include "ui/panels/trays_pps_button_icon.h"

#include "ui/panels/tests/trays_pps_test_support.h"

namespace {

class TraysPpsButtonIconTest : public TraysPpsTest {
protected:
    // The icon the panel's pre-initialisation put on its toolbar button.
    PdCcConstraintIcon* ButtonIcon() const
    {
        for (wxWindow* child : m_button->GetChildren()) {
            if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(child))
                return icon;
        }
        return nullptr;
    }
    // Another panel is shown while the layout changes.
    void ShowAnotherPanel()
    {
        m_host->Add(&m_other, nullptr, L"LayoutPanel");
        m_host->SetActive(&m_other);
    }

    Base4Panels m_other;
};

TEST_F(TraysPpsButtonIconTest, TheButtonsIconDecidesByThePageSpecificAllowances)
{
    ASSERT_NE(MakePanel(), nullptr);
    PdCcConstraintIcon* icon = ButtonIcon();
    ASSERT_NE(icon, nullptr);
    auto* functor = dynamic_cast<TraysPpsButtonIconPreShowFunctor*>(icon->GetPreShowFunctor().get());
    ASSERT_NE(functor, nullptr);
    EXPECT_EQ(functor->GetKey(0, {}, {}), 1832u);
}

// While the panel is shown the user sees its rows: the icon never shows, whatever the change.
TEST_F(TraysPpsButtonIconTest, NeverWhileThePanelIsActiveNorForAWholeNewRecord)
{
    ASSERT_NE(MakePanel(), nullptr);
    TraysPpsButtonIconPreShowFunctor functor(m_panel);
    EXPECT_FALSE(functor.PreShow(true, CoreDataUpdateFlags_t(CoreDataValueChanged), {}, {})) << "active";
    ShowAnotherPanel();
    EXPECT_TRUE(functor.PreShow(true, CoreDataUpdateFlags_t(CoreDataValueChanged), {}, {}));
    EXPECT_FALSE(functor.PreShow(false, CoreDataUpdateFlags_t(CoreDataFullRefresh), {}, {}));
    // Outside a change nothing is to be set: nothing to point to.
    m_model->GetCoreData().Member<DtLayout>().SetVal(PdLayout_2in1);
    EXPECT_FALSE(functor.PreShow(false, CoreDataUpdateFlags_t(CoreDataValueChanged), {}, {}));

    TraysPpsButtonIconPreShowFunctor alone(nullptr);
    EXPECT_TRUE(alone.PreShow(true, CoreDataUpdateFlags_t(CoreDataValueChanged), {}, {}));
    EXPECT_FALSE(alone.PreShow(false, CoreDataUpdateFlags_t(CoreDataValueChanged), {}, {}));
}

// A layout change on another panel that makes a listed single-sided page disallowed shows the
// icon on this panel's button; the same change while the panel is shown does not.
TEST_F(TraysPpsButtonIconTest, ALayoutChangeElsewhereThatDisallowsAListedTypeShowsTheIcon)
{
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintDoubleSided, "4")});
    ASSERT_NE(MakePanel(), nullptr);
    PdGetTestUiApp()->SetMainDialogInitializationFinished(true);
    PdCcConstraintIcon* icon = ButtonIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->IsShown());

    m_model->Set<DtLayout>(PdLayout_Booklet);
    ASSERT_FALSE(PdGetAllowedPrintTypes(m_model->GetCoreData()).Contains(PdPPSPrintType_PrintSingleSided));
    EXPECT_FALSE(icon->IsShown()) << "the panel is shown";

    m_model->Set<DtLayout>(PdLayout_None);
    ShowAnotherPanel();
    m_model->Set<DtLayout>(PdLayout_Booklet);
    EXPECT_TRUE(icon->IsShown());
    EXPECT_EQ(icon->GetToolTipKey(), 1832u);
}

TEST_F(TraysPpsButtonIconTest, ALayoutChangeThatLeavesTheListedTypesAllowedShowsNothing)
{
    Store({Entry(PdPPSPrintType_PrintDoubleSided, "4")});
    ASSERT_NE(MakePanel(), nullptr);
    PdGetTestUiApp()->SetMainDialogInitializationFinished(true);
    PdCcConstraintIcon* icon = ButtonIcon();
    ASSERT_NE(icon, nullptr);
    ShowAnotherPanel();
    m_model->Set<DtLayout>(PdLayout_Booklet);
    ASSERT_TRUE(PdGetAllowedPrintTypes(m_model->GetCoreData()).Contains(PdPPSPrintType_PrintDoubleSided));
    EXPECT_FALSE(icon->IsShown());
}

}  // namespace
