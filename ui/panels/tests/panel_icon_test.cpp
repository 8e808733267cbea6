#include "ui/panels/panel_icon.h"

#include "ui/panels/constraint_icon.h"

#include "ui/panels/general_panel.h"
#include "ui/panels/general_panel_offers.h"
#include "ui/panels/tests/panel_test_support.h"

#include <wx/button.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A panel that lists the offers of the table under its own class name (own-page rows) or, as the
// general panel, a customised list.
class OfferingPanel : public Base4Panels {
public:
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override
    {
        for (std::uint32_t id : m_ids) {
            if (flags.IsSet(PrepareFeatureFlag_OwnPanel))
                entries.emplace_back(GetClassInfo()->GetClassName(), static_cast<CustomGeneralPanelFeature_e>(id), true);
        }
    }
    std::vector<std::uint32_t> m_ids;

private:
    wxDECLARE_DYNAMIC_CLASS(OfferingPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(OfferingPanel, Base4Panels);

class OtherOfferingPanel : public OfferingPanel {
    wxDECLARE_DYNAMIC_CLASS(OtherOfferingPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(OtherOfferingPanel, OfferingPanel);

class PanelIconTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        m_finishing = CreatePanel<OfferingPanel>("OfferingPanel");
        m_paper = CreatePanel<OtherOfferingPanel>("OtherOfferingPanel");
        ASSERT_NE(m_finishing, nullptr);
        ASSERT_NE(m_paper, nullptr);
        m_finishing->m_ids = {1, 53, 3, 54, 53, 4};
        m_paper->m_ids = {11, 54};
        m_finishingButton = MakeToolbarButton();
        m_paperButton = MakeToolbarButton();
        // Staple and punch are shown only with their units installed.
        PdInstallableOptions& options = m_app->GetModel().GetInstallableOptions();
        options.Member<DtStapler>().Set(PdStapler_ZV_207);
        options.Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_23);
        m_app->GetModel().UpdateBoundListeners({}, CoreDataFullRefresh);
    }
    void TearDown() override
    {
        PdInstallableOptions& options = m_app->GetModel().GetInstallableOptions();
        options.Member<DtStapler>().Set(PdStapler_None);
        options.Member<DtPunchUnit>().Set(PdPunchUnit_None);
        PanelGuiTest::TearDown();
    }
    const PdDataTrait& Feature(std::uint32_t id) const
    {
        return *PdGetGeneralPanelFeatureTrait(m_app->GetCoreData(), id);
    }

    OfferingPanel* m_finishing = nullptr;
    OfferingPanel* m_paper = nullptr;
    PdCcBitmapButton* MakeToolbarButton() const
    {
        // The toolbar's buttons sit in a scrolled strip, as in the main dialog.
        auto* strip = new TlCcToolsScroller(m_frame.get(), wxID_ANY);
        auto* button = new PdCcBitmapButton();
        button->Create(strip, wxID_ANY, wxBitmapBundle(), wxDefaultPosition, wxSize(58, 58), 0, wxDefaultValidator,
                       "toolbarButton");
        return button;
    }

    // The constraint icons made on the button.
    static std::vector<PdCcConstraintIcon*> IconsOn(wxWindow* button)
    {
        std::vector<PdCcConstraintIcon*> icons;
        for (wxWindow* child : button->GetChildren()) {
            if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(child))
                icons.push_back(icon);
        }
        return icons;
    }

    PdCcBitmapButton* m_finishingButton = nullptr;
    PdCcBitmapButton* m_paperButton = nullptr;
};

}  // namespace

TEST_F(PanelIconTest, ButtonFeaturesAreTheOwnPageRowsFeaturesInOrder)
{
    std::list<PdDataTraitReference> features;
    m_finishing->GetPanelButtonFeatures(features);
    EXPECT_TRUE(features.empty());  // no application without a main dialog

    TestPanelHost host(m_app);
    host.Add(m_finishing, m_finishingButton);
    m_finishing->GetPanelButtonFeatures(features);
    EXPECT_EQ(features, (std::list<PdDataTraitReference>{Feature(53), Feature(54), Feature(53)}));
    // The general panel's are its customised rows' (general_panel_test.cpp).
}

TEST_F(PanelIconTest, PreInitializePutsTheIconOnTheToolbarButton)
{
    TestPanelHost host(m_app);
    host.Add(m_finishing, m_finishingButton);
    host.Add(m_paper, nullptr);
    auto* general = CreatePanel<GenericPanel>("GenericPanel");
    ASSERT_NE(general, nullptr);
    host.Add(general, MakeToolbarButton());

    m_finishing->PreInitialize();
    m_paper->PreInitialize();   // no toolbar button
    general->PreInitialize();   // never for the general panel
    auto* stray = CreatePanel<OfferingPanel>("OfferingPanel");
    stray->PreInitialize();     // no main dialog

    EXPECT_TRUE(IconsOn(m_paperButton).empty());
    const std::vector<PdCcConstraintIcon*> icons = IconsOn(m_finishingButton);
    ASSERT_EQ(icons.size(), 1u);
    const PdCcConstraintIcon* icon = icons.front();
    EXPECT_EQ(icon->GetControl(), m_finishingButton);
    EXPECT_EQ(icon->GetParent(), m_finishingButton) << "the strip is a scrolled area: the icon lives in the button";
    EXPECT_EQ(icon->GetName(), "toolbarButton_ICON");
    EXPECT_FALSE(icon->IsShown());
    EXPECT_EQ(icon->GetAlignment().Get(), 18u);
    EXPECT_EQ(icon->GetBoundTraits(), (std::list<PdDataTraitReference>{Feature(53), Feature(54), Feature(53)}));
    const TlSharedPointer<PdConstraintIconPreShowFunctor>& functor = icon->GetPreShowFunctor();
    ASSERT_TRUE(functor);
    EXPECT_NE(dynamic_cast<const PanelIconPreShowFunctor*>(functor.get()), nullptr);
    EXPECT_EQ(functor->GetKey(1831, PdAppModel::TraitRequested, OtherTraitInRecordedSet), 1832u);
    EXPECT_EQ(m_app->GetModel().Localize(functor->GetKey(0, {}, {})),
              "Some values got automatically changed by another feature.");
}

// The icon shows for a change of the panel's features made while another panel is active, never
// on the active panel's button or a hidden one, and not when the active panel lists the feature.
TEST_F(PanelIconTest, PreShowPointsToAnotherPanelsChangedFeature)
{
    TestPanelHost host(m_app);
    host.Add(m_finishing, m_finishingButton);
    host.Add(m_paper, m_paperButton);
    PanelIconPreShowFunctor functor(m_finishing, {Feature(53), Feature(54)});
    // Changed by a constraint: the icon's own decision shows it.
    const PdChangedTraitFlags_t staple{{Feature(53), PdAppModel::TraitChanged}};
    const PdChangedTraitFlags_t punch{{Feature(54), PdAppModel::TraitChanged}};
    // The user's own change that changed nothing else, and a follow-up's change.
    const PdChangedTraitFlags_t requested{{Feature(53), PdAppModel::TraitRequested}};
    const PdChangedTraitFlags_t followUp{
        {Feature(53), PdAppModel::TraitToBeSet_t(PdAppModel::TraitChanged) | PdAppModel::TraitFollowUp}};
    const CoreDataUpdateFlags_t flags(CoreDataValueChanged);

    host.SetActive(m_paper);
    EXPECT_TRUE(functor.PreShow(true, flags, staple, {}));
    EXPECT_FALSE(functor.PreShow(false, flags, staple, {}));      // the icon's own decision first
    EXPECT_FALSE(functor.PreShow(true, flags, requested, {}));    // WouldShow says no
    EXPECT_FALSE(functor.PreShow(true, flags, followUp, {}));
    EXPECT_TRUE(functor.PreShow(true, flags, followUp, OtherTraitInFollowUpSet)) << "a shown icon stays";
    EXPECT_FALSE(functor.PreShow(true, CoreDataFullRefresh, staple, {}));
    EXPECT_FALSE(functor.PreShow(true, flags, punch, {}));        // the active panel lists punch too
    EXPECT_FALSE(functor.PreShow(true, flags, {}, {}));

    host.SetActive(nullptr);
    EXPECT_TRUE(functor.PreShow(true, flags, punch, {}));

    host.SetActive(m_finishing);
    EXPECT_FALSE(functor.PreShow(true, flags, staple, {}));

    host.SetActive(m_paper);
    m_finishingButton->Hide();
    EXPECT_FALSE(functor.PreShow(true, flags, staple, {}));
}

TEST_F(PanelIconTest, PreShowKeepsTheIconsDecisionWhereThePanelHasNoButton)
{
    PanelIconPreShowFunctor orphan(m_finishing, {Feature(53)});
    const PdChangedTraitFlags_t requested{{Feature(53), PdAppModel::TraitRequested}};
    EXPECT_TRUE(orphan.PreShow(true, CoreDataValueChanged, requested, {}));  // no main dialog
    EXPECT_FALSE(orphan.PreShow(false, CoreDataValueChanged, requested, {}));

    TestPanelHost host(m_app);
    host.Add(m_finishing, nullptr);
    EXPECT_TRUE(orphan.PreShow(true, CoreDataValueChanged, requested, {}));  // no toolbar button

    PanelIconPreShowFunctor noPanel(nullptr, {Feature(53)});
    EXPECT_TRUE(noPanel.PreShow(true, CoreDataValueChanged, requested, {}));
}

// The panel may go while its button's icon stays: the hook then keeps the icon's decision.
TEST_F(PanelIconTest, PreShowKeepsTheIconsDecisionOnceThePanelIsGone)
{
    TestPanelHost host(m_app);
    host.Add(m_finishing, m_finishingButton);
    host.Add(m_paper, m_paperButton);
    host.SetActive(m_paper);
    PanelIconPreShowFunctor functor(m_finishing, {Feature(53)});
    const PdChangedTraitFlags_t requested{{Feature(53), PdAppModel::TraitRequested}};
    EXPECT_FALSE(functor.PreShow(true, CoreDataValueChanged, requested, {}));
    m_finishing->Destroy();
    m_finishing = nullptr;
    EXPECT_TRUE(functor.PreShow(true, CoreDataValueChanged, requested, {}));
    EXPECT_FALSE(functor.PreShow(false, CoreDataValueChanged, requested, {}));
}
