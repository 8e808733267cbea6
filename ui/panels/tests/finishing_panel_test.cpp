/*
 * Drives a loaded finishing panel through model changes, direct handler calls and real pointer
 * clicks, and checks what follows on screen and in the record. It covers the toolbar button's
 * pictures and warning icon, the fold group, the trimming profile lists, the labels and the
 * previews. Most tests activate the panel first, since its listeners and bound windows are what
 * they observe. Installable options take effect with the next Refresh, while a value set on the
 * model is checked straight away. Device answers come from a scripted device, except in one test
 * that uses the loopback test device.
 */
#include "ui/panels/finishing_panel.h"

#include <wx/statbox.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app_model/device_data/tests/scripted_device.h"
#include "app_model/member_access.h"
#include "app_model/papers/papers.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/test_device/device_routing.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/tests/trimming_profile_records.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/finishing_panel_test_support.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/tests/controls_test_support.h"

namespace {

// The same picture, pixel for pixel.
bool SamePicture(const wxBitmap& shown, const wxImage& expected)
{
    const wxImage image = shown.ConvertToImage();
    // The expected image takes the same way through a bitmap as the shown one, so that a
    // conversion loss on that way does not count as a difference.
    const wxImage wanted = wxBitmap(expected).ConvertToImage();
    // Equal sizes are required before the comparison, which would otherwise read past the end of
    // the smaller image.
    if (!image.IsOk() || !wanted.IsOk() || image.GetSize() != wanted.GetSize())
        return false;
    // wxImage keeps three bytes of colour per pixel, so 32 by 32 pixels make 3072 bytes.
    // Transparency is stored separately and is not compared.
    const auto bytes = static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight()) * 3;
    return std::memcmp(image.GetData(), wanted.GetData(), bytes) == 0;
}

// Adds helpers that look into the model's secondary bindings, read the entries of a choice, click
// through the X server and find the warning icon of the toolbar button.
class FinishingPanelBehaviourTest : public FinishingPanelTest {
protected:
    void TearDown() override
    {
        // The warning test sets this flag on the application. Taking it back here also works when
        // that test stops at a failed assertion.
        if (PdTestUiApp* app = PdGetTestUiApp())
            app->SetMainDialogInitializationFinished(false);
        FinishingPanelTest::TearDown();
    }

    // The features of each secondary binding that reports the window, in binding order.
    std::vector<std::list<PdDataTraitReference>> BindingsOf(const wxWindow* window) const
    {
        std::vector<std::list<PdDataTraitReference>> found;
        // A window can appear in several bindings, and each keeps its own list. Validity is tested
        // before the listener is used.
        for (const auto& bound : m_model->GetSecondaryBindings())
            if (bound.IsValid() && bound.listener->HasWindow(window))
                found.push_back(bound.traits);
        return found;
    }
    // True only if one single binding has exactly these features in this order. Two bindings for A
    // and for B do not match {A, B}, and neither does {B, A}.
    bool IsBoundTo(const wxWindow* window, const std::list<PdDataTraitReference>& traits) const
    {
        const auto bindings = BindingsOf(window);
        return std::find(bindings.begin(), bindings.end(), traits) != bindings.end();
    }
    // Takes a function that writes the features it depends on into a list, and returns that list.
    // A test can then compare a window's binding with the preview's own statement instead of
    // repeating the features.
    template <class Usage>
    std::list<PdDataTraitReference> UsageOf(Usage usage) const
    {
        std::list<PdDataTraitReference> traits;
        usage(Record(), traits);
        return traits;
    }
    // The texts of a choice's items.
    static std::vector<std::string> Texts(const wxWindow* window)
    {
        // Stays empty for a null window and for one that is not a PdCcChoice, so a wrong name
        // shows up as a failed comparison and not as a crash.
        std::vector<std::string> texts;
        if (const auto* choice = dynamic_cast<const PdCcChoice*>(window))
            for (unsigned int i = 0; i < choice->GetCount(); ++i)
                texts.push_back(choice->GetString(i).utf8_string());
        return texts;
    }
    // A user's click on the window, through the X server.
    static void Click(wxWindow* window)
    {
        // Raised first so that no other window lies under the pointer. The click arrives as an
        // ordinary event, so callers must let the event loop run before they look for its effect.
        window->Raise();
        MovePointerTo(window);
        ClickLeft();
    }
    bool FoldGroupShown() const { return Find("FINISHING_PNL_FOLDING")->IsShown(); }
    // The flags a listener of the body's profile was told.
    std::vector<unsigned int> m_told;

    // Finds the icon by the name derived from the button's name, below the button's parent.
    // Returns null if there is no such window or it has another class.
    PdCcConstraintIcon* ButtonIcon() const
    {
        const wxString name = PdCcConstraintIcon::MakeIconName(m_button->GetName());
        return dynamic_cast<PdCcConstraintIcon*>(
            TlFindWindowByNameAndClass(name, m_button->GetParent(), wxCLASSINFO(PdCcConstraintIcon)));
    }
};

}  // namespace

// ---- Toolbar button ----

TEST_F(FinishingPanelBehaviourTest, PreInitializeFiltersTheButtonsIconAndPutsTheFoldAndFinishingPictures)
{
    // Loading is enough here; the button is already set up before the panel is activated.
    ASSERT_NE(Load(), nullptr);
    PdCcConstraintIcon* icon = ButtonIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(dynamic_cast<const FinishingPanel::PanelIconPreShowFunctor*>(icon->GetPreShowFunctor().get()), nullptr);
    // Shows that the hook replaces the text: asked with key 1831 it answers 1832.
    EXPECT_EQ(icon->GetPreShowFunctor()->GetKey(1831, {}, {}), 1832u) << "the panel icon's text";
    // One bitmap each for the normal, focused and pressed states. The switching tests count in
    // these steps of three.
    EXPECT_EQ(m_button->bitmapsSet, 3);
    EXPECT_EQ(m_panel->GetToolBarButtonType(), FinishingPanel::eFoldAndFinishingImages);
    EXPECT_TRUE(SamePicture(m_button->GetUnscaledBitmap(wxAnyButton::State_Normal).GetBitmap(wxDefaultSize),
                            TlLoadImage(L"TOOLBAR_IMG_FOLDFINISHING")));
    EXPECT_TRUE(SamePicture(m_button->GetUnscaledBitmap(wxAnyButton::State_Focused).GetBitmap(wxDefaultSize),
                            TlLoadImage(L"TOOLBAR_IMG_FOLDFINISHING_FOCUS")));
    EXPECT_TRUE(SamePicture(m_button->GetUnscaledBitmap(wxAnyButton::State_Pressed).GetBitmap(wxDefaultSize),
                            TlLoadImage(L"TOOLBAR_IMG_FOLDFINISHING_SELECT")));
}

TEST_F(FinishingPanelBehaviourTest, WithoutAToolbarButtonNothingSwitchesButThePanelWorks)
{
    // False leaves out the toolbar button. Load must still succeed, and the rest checks what then
    // does not happen.
    ASSERT_NE(Load(false), nullptr);
    Activate();
    m_model->GetInstallableOptions().Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_ZV_206);
    Refresh();
    EXPECT_FALSE(m_panel->IsFoldGroupHidden()) << "no fold listener without the button";
    EXPECT_TRUE(m_host->shownPanels.empty()) << "nor the visibility listener";
    // Even a forced switch must leave the remembered type alone when there is no button to put
    // pictures on.
    m_panel->SwitchToolBarButtonImages(FinishingPanel::eFinishingImages, true);
    EXPECT_EQ(m_panel->GetToolBarButtonType(), FinishingPanel::eFoldAndFinishingImages);
    auto* staple = Find<PdCcChoice>("FINISHING_CH_STAPLE");
    ASSERT_GT(staple->GetCount(), 1u);
    staple->SetSelection(1, true);
    // The binding of the controls does not depend on the button, so a user's choice still reaches
    // the record.
    EXPECT_EQ(static_cast<std::uint64_t>(Record().Member<DtStaple>().Val()), staple->GetClientDataOption(1));
    EXPECT_NE(Record().Member<DtStaple>().Val(), PdStaple_None);
}

TEST_F(FinishingPanelBehaviourTest, SwitchingTheSameImagesTwiceSetsThemOnceAndForceSetsThemAgain)
{
    ASSERT_NE(Load(), nullptr);
    ASSERT_EQ(m_button->bitmapsSet, 3);
    // The counter shows when pictures are really set: a change of type takes it from 3 to 6, the
    // same type again leaves it at 6, the forced call makes it 9, and the change back makes it 12.
    m_panel->SwitchToolBarButtonImages(FinishingPanel::eFinishingImages, false);
    EXPECT_EQ(m_button->bitmapsSet, 6);
    EXPECT_TRUE(SamePicture(m_button->GetUnscaledBitmap(wxAnyButton::State_Normal).GetBitmap(wxDefaultSize),
                            TlLoadImage(L"TOOLBAR_IMG_FINISHING")));
    EXPECT_TRUE(SamePicture(m_button->GetUnscaledBitmap(wxAnyButton::State_Pressed).GetBitmap(wxDefaultSize),
                            TlLoadImage(L"TOOLBAR_IMG_FINISHING_SELECT")));
    m_panel->SwitchToolBarButtonImages(FinishingPanel::eFinishingImages, false);
    EXPECT_EQ(m_button->bitmapsSet, 6);
    m_panel->SwitchToolBarButtonImages(FinishingPanel::eFinishingImages, true);
    EXPECT_EQ(m_button->bitmapsSet, 9);
    m_panel->SwitchToolBarButtonImages(FinishingPanel::eFoldAndFinishingImages, false);
    EXPECT_EQ(m_button->bitmapsSet, 12);
    EXPECT_EQ(m_panel->GetToolBarButtonType(), FinishingPanel::eFoldAndFinishingImages);
}

// ---- Fold group ----

// Each fold-panel unit shows some of the fold panel's own features (square fold and its strength,
// slit, crease): the fold group then gives way, and comes back with the unit's removal.
TEST_F(FinishingPanelBehaviourTest, AShowUpdateOfTheFoldPanelsFeaturesHidesTheFoldGroup)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // The four features must be bound as one group, since the panel reacts to an update of the
    // group as a whole.
    EXPECT_TRUE(IsBoundTo(m_panel, {Record().Member<DtSquareFold>(), Record().Member<DtSquareFoldStrength>(),
                                    Record().Member<DtSlit>(), Record().Member<DtCrease>()}));
    ASSERT_TRUE(FoldGroupShown());
    PdInstallableOptions& options = m_model->GetInstallableOptions();
    // One switch per unit, so the loop can install each alone and remove it again before the next.
    const std::vector<std::function<void(bool)>> units = {
        [&options](bool on) {
            options.Member<DtSquareFoldUnit>().Set(on ? PdSquareFoldUnit_ZV_206 : PdSquareFoldUnit_None);
        },
        [&options](bool on) { options.Member<DtTrimUnit>().Set(on ? PdTrimUnit_ZV_227 : PdTrimUnit_None); },
        [&options](bool on) { options.Member<DtCreasingUnit>().Set(on ? PdCreasingUnit_ZV_201 : PdCreasingUnit_None); },
    };
    for (std::size_t k = 0; k < units.size(); ++k) {
        units[k](true);
        Refresh();
        // Fold itself must still be shown here. Otherwise the group could be hidden because fold
        // is gone, which is the case the next test covers.
        ASSERT_TRUE(m_model->GetTargetUiStates().IsShown(Record().Member<DtFold>())) << k;
        EXPECT_TRUE(m_panel->IsFoldGroupHidden()) << k;
        EXPECT_FALSE(FoldGroupShown()) << k;
        EXPECT_EQ(m_panel->GetToolBarButtonType(), FinishingPanel::eFinishingImages) << k;
        EXPECT_TRUE(SamePicture(m_button->GetUnscaledBitmap(wxAnyButton::State_Normal).GetBitmap(wxDefaultSize),
                                TlLoadImage(L"TOOLBAR_IMG_FINISHING")));
        units[k](false);
        Refresh();
        // The same refresh that removes the unit has to undo all three effects: the flag, the
        // window and the button's pictures.
        EXPECT_FALSE(m_panel->IsFoldGroupHidden()) << k;
        EXPECT_TRUE(FoldGroupShown()) << k;
        EXPECT_EQ(m_panel->GetToolBarButtonType(), FinishingPanel::eFoldAndFinishingImages) << k;
    }
}

TEST_F(FinishingPanelBehaviourTest, AHideUpdateRevealsTheFoldGroupOnlyWhileFoldIsShown)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // No fold unit at all: fold is hidden, and so is the group.
    m_model->GetInstallableOptions().Member<DtSaddleStitcher>().Set(PdSaddleStitcher_None);
    Refresh();
    // Confirms the starting point: without the saddle stitcher fold itself is hidden, and nothing
    // in this test has installed a fold-panel unit.
    ASSERT_FALSE(m_model->GetTargetUiStates().IsShown(Record().Member<DtFold>()));
    EXPECT_TRUE(m_panel->IsFoldGroupHidden());
    EXPECT_FALSE(FoldGroupShown());
    EXPECT_EQ(m_panel->GetToolBarButtonType(), FinishingPanel::eFinishingImages);

    // The flags one by one, with fold hidden and with fold shown.
    const struct {
        unsigned int flags;
        bool foldShown;
        // The expected group state. A hide bit alone reveals the group if fold is shown, as in the
        // second case. With fold hidden the group stays hidden, and a shown or values-shown bit
        // hides it even next to a hide bit.
        bool hidden;
    } cases[] = {
        {CoreDataHidden, false, true},
        {CoreDataHidden, true, false},
        {CoreDataHidden | CoreDataValuesShown, true, true},
        {CoreDataShown, true, true},
        {CoreDataShown | CoreDataHidden, true, true},
    };
    for (const auto& c : cases) {
        m_model->GetInstallableOptions().Member<DtSaddleStitcher>().Set(c.foldShown ? PdSaddleStitcher_ZV_224
                                                                                     : PdSaddleStitcher_None);
        // The refresh brings fold's shown state up to date before the direct call, because the
        // outcome depends on that state as well as on the flags.
        Refresh();
        // Called directly so that the handler sees exactly the flags of the case and not those a
        // real change would produce.
        m_panel->OnFoldMembersUpdated(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(m_panel->IsFoldGroupHidden(), c.hidden) << c.flags << " " << c.foldShown;
        EXPECT_EQ(FoldGroupShown(), !c.hidden) << c.flags << " " << c.foldShown;
        EXPECT_EQ(m_panel->GetToolBarButtonType(),
                  c.hidden ? FinishingPanel::eFinishingImages : FinishingPanel::eFoldAndFinishingImages);
        // An update without show or hide bits changes nothing.
        const int bitmaps = m_button->bitmapsSet;
        // These flags say nothing about being shown, so the group must keep whatever state the
        // case has just given it.
        for (unsigned int flags : {0u, unsigned{CoreDataValueChanged}, CoreDataValuesHidden | CoreDataEnabled}) {
            m_panel->OnFoldMembersUpdated(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)));
            EXPECT_EQ(m_panel->IsFoldGroupHidden(), c.hidden) << flags;
        }
        // The unchanged counter shows that the button's pictures were not set again either.
        EXPECT_EQ(m_button->bitmapsSet, bitmaps);
    }
}

// ---- Panel visibility and the button's warning ----

TEST_F(FinishingPanelBehaviourTest, ThePanelIsShownOrHiddenByConstraintOnShowAndHideUpdatesOnly)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    ASSERT_FALSE(m_host->shownPanels.empty()) << "the activation's pass tells the panel";
    // The last call counts, since the activation may cause more than one.
    EXPECT_EQ(m_host->shownPanels.back(),
              (TestPanelHost::ShowPanelCall{"FinishingPanel", true, PdPanelHost::eConstraint}));
    // A value change alone makes no call and a hide bit hides the panel. Shown, values-shown and
    // enabled bits show it, and the first two of these win over a hide bit in the same update.
    const struct {
        unsigned int flags;
        int shown;  // -1: no call
    } cases[] = {
        {CoreDataValueChanged, -1},
        {CoreDataHidden, 0},
        {CoreDataHidden | CoreDataValueChanged | CoreDataDisabled, 0},
        {CoreDataHidden | CoreDataValuesShown, 1},
        {CoreDataHidden | CoreDataShown, 1},
        {CoreDataShown, 1},
        {CoreDataEnabled, 1},
        {CoreDataValueChanged | CoreDataEnabled | CoreDataShown, 1},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the size check below means exactly one call per update.
        m_host->shownPanels.clear();
        m_panel->OnAnyMemberUpdated(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        if (c.shown < 0) {
            EXPECT_TRUE(m_host->shownPanels.empty()) << c.flags;
            continue;
        }
        ASSERT_EQ(m_host->shownPanels.size(), 1u) << c.flags;
        EXPECT_EQ(m_host->shownPanels.front(),
                  (TestPanelHost::ShowPanelCall{"FinishingPanel", c.shown == 1, PdPanelHost::eConstraint}))
            << c.flags;
    }
}

// A change made on another panel whose cascade switches trim off (fold) points to the finishing
// panel's button only while its fold group is shown; one that sets a staple always does.
TEST_F(FinishingPanelBehaviourTest, WhileTheFoldPanelHasTheFoldFeaturesTrimChangesRaiseNoWarning)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // The warning is for changes made elsewhere, so another panel has to be the active one; the
    // last check of this test shows that the active panel's own button gets none.
    Base4Panels* other = CreatePanel<Base4Panels>("Base4Panels");
    ASSERT_NE(other, nullptr);
    m_host->Add(other, nullptr);
    m_host->SetActive(other);
    PdGetTestUiApp()->SetMainDialogInitializationFinished(true);
    PdCcConstraintIcon* icon = ButtonIcon();
    ASSERT_NE(icon, nullptr);

    for (bool foldPanel : {false, true}) {
        m_model->GetInstallableOptions().Member<DtSquareFoldUnit>().Set(foldPanel ? PdSquareFoldUnit_ZV_206
                                                                                   : PdSquareFoldUnit_None);
        Refresh();
        // Confirms that the unit has moved the fold features as intended before the warning is
        // judged.
        ASSERT_EQ(m_panel->IsFoldGroupHidden(), foldPanel);
        m_model->Set<DtFold>(PdFold_MultiCenterFold);
        m_model->Set<DtTrim>(PdTrim_True);
        // Trim must really be on first. Otherwise the next fold change would have nothing to
        // switch off and there would be no change to warn about.
        ASSERT_EQ(Record().Member<DtTrim>().Val(), PdTrim_True);
        m_model->Set<DtFold>(PdFold_MultiLetterFold);
        ASSERT_EQ(Record().Member<DtTrim>().Val(), PdTrim_False) << "the fold switched trim off";
        // The same cascade in both rounds, but the icon appears only in the first, while the
        // finishing panel still shows the fold features.
        EXPECT_EQ(icon->IsShown(), !foldPanel) << foldPanel;

        // Fold and staple are cleared so that the staple found below can only come from the
        // divided output.
        m_model->Set<DtFold>(PdFold_None);
        m_model->Set<DtStaple>(PdStaple_None);
        m_model->Set<DtDivideOutput>(PdDivideOutput_True);
        ASSERT_NE(Record().Member<DtStaple>().Val(), PdStaple_None) << "divided sections are stapled";
        EXPECT_TRUE(icon->IsShown()) << foldPanel;
        // Put back so that the second round starts without divided output and its change counts
        // again.
        m_model->Set<DtDivideOutput>(PdDivideOutput_False);
    }

    // The decision itself: the fold features are left out, the others count.
    auto* functor = dynamic_cast<FinishingPanel::PanelIconPreShowFunctor*>(icon->GetPreShowFunctor().get());
    ASSERT_NE(functor, nullptr);
    // Still so from the loop's last round. The decisions below depend on it, since trim is left
    // out only while the group is hidden.
    ASSERT_TRUE(m_panel->IsFoldGroupHidden());
    const CoreDataUpdateFlags_t flags(CoreDataValueChanged);
    const PdChangedTraitFlags_t trim{{Record().Member<DtTrim>(), PdAppModel::TraitChanged}};
    const PdChangedTraitFlags_t staple{{Record().Member<DtStaple>(), PdAppModel::TraitChanged}};
    PdChangedTraitFlags_t both = trim;
    both.insert(*staple.begin());
    // Trim is the only change and belongs to the hidden fold group, so nothing is left to warn
    // about.
    EXPECT_FALSE(functor->PreShow(true, flags, trim, {}));
    EXPECT_TRUE(functor->PreShow(true, flags, staple, {}));
    // One change that counts is enough, even next to one that is left out.
    EXPECT_TRUE(functor->PreShow(true, flags, both, {}));
    EXPECT_FALSE(functor->PreShow(false, flags, staple, {})) << "the base decides first";
    m_host->SetActive(m_panel);
    EXPECT_FALSE(functor->PreShow(true, flags, staple, {})) << "never on the active panel's button";
}

// ---- Trimming profiles ----

TEST_F(FinishingPanelBehaviourTest, TheRefreshButtonAsksTheDeviceAndBothChoicesRefill)
{
    ScriptedDevice device;
    device.trimmingProfiles = std::list<PdTrimmingProfile>{TrimmingProfile(1, "Edges", 1),
                                                           TrimmingProfile(2, "Halves", 2),
                                                           TrimmingProfile(3, "Plain", 0)};
    ASSERT_NE(LoadAndActivate(), nullptr);
    wxWindow* body = Find("FINISHING_CH_TRIMUNITPROFILEID");
    wxWindow* cover = Find("FINISHING_CH_TRIMUNITCOVERPROFILEID");
    // Loading and activating fills in no profiles, so before the first query the choice has only
    // its "Off" entry.
    EXPECT_EQ(Texts(body), (std::vector<std::string>{"Off"}));
    // Ends with the panel.
    m_model->BindSecondary(Record().Member<DtTrimUnitProfileId>(),
                           PdNewFunctionListener<SecondaryCoreDataListener>(
                               [](CoreDataUpdateFlags_t flags, std::pair<wxWindow*, std::vector<unsigned int>*>& data) {
                                   // Collects the flags of each update, so the test can look for
                                   // one particular bit without depending on how many updates
                                   // arrive.
                                   data.second->push_back(flags.Get());
                               },
                               std::make_pair(static_cast<wxWindow*>(m_panel), &m_told)));

    auto* button = Find<PdCcBitmapButton>("FINISHING_BTN_TRIMMINGPROFILEUPDATE");
    ASSERT_NE(button, nullptr);
    Click(button);
    // The click has to come back through the event loop, so the test waits for the query instead
    // of looking at once.
    ASSERT_TRUE(YieldUntil([&device] { return !device.queries.empty(); }));
    // Exactly one query, although two choices are refilled from its answer.
    EXPECT_EQ(device.queries, (std::vector<std::string>{"trimming profiles"}));
    EXPECT_EQ(Texts(body), (std::vector<std::string>{"Off", "Edges", "Halves", "Plain"}));
    // The cover's choice takes only some of the profiles: "Halves" is offered for the body alone.
    EXPECT_EQ(Texts(cover), (std::vector<std::string>{"Off", "Edges", "Plain"}));
    EXPECT_TRUE(std::any_of(m_told.begin(), m_told.end(), [](unsigned int flags) { return (flags & 8192) != 0; }));
    EXPECT_TRUE(button->IsEnabled()) << "enabled again after the query";
    // The list went into the printer's cache: a model with an empty list reads it back.
    m_model->GetTrimmingProfileList().clear();
    // The model's own list was emptied just before, so the three entries must come from what the
    // refresh stored.
    ASSERT_EQ(m_model->GetTrimmingProfiles().size(), 3u);
    EXPECT_STREQ(m_model->GetTrimmingProfiles().back().name, "Plain");

    // The cover's button does the same.
    device.queries.clear();
    device.trimmingProfiles = std::list<PdTrimmingProfile>{TrimmingProfile(4, "Cards", 4)};
    Click(Find("FINISHING_BTN_COVERTRIMMINGPROFILEUPDATE"));
    ASSERT_TRUE(YieldUntil([&device] { return !device.queries.empty(); }));
    // The refill replaces the old entries instead of adding to them. The only new profile does not
    // suit the cover, which is left with "Off".
    EXPECT_EQ(Texts(body), (std::vector<std::string>{"Off", "Cards"}));
    EXPECT_EQ(Texts(cover), (std::vector<std::string>{"Off"}));
}

// A profile chosen for the record and no longer on the device gives way to "Off" in the record.
TEST_F(FinishingPanelBehaviourTest, AProfileTheDeviceNoLongerHasBecomesOff)
{
    ScriptedDevice device;
    device.trimmingProfiles =
        std::list<PdTrimmingProfile>{TrimmingProfile(1, "Edges", 1), TrimmingProfile(2, "Square", 1)};
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Fills the list without a click, since only the later loss of a profile matters here.
    ASSERT_TRUE(m_model->UpdateTrimmingProfiles());
    auto* body = Find<PdCcTrimmingProfileChoice>("FINISHING_CH_TRIMUNITPROFILEID");
    // Index 2 is "Square" behind "Off" and "Edges", and its profile id is 2 as well, which the
    // next line finds in the record.
    body->SetSelection(2, true);
    ASSERT_EQ(Record().Member<DtTrimUnitProfileId>().Val(), 2);

    device.trimmingProfiles = std::list<PdTrimmingProfile>{TrimmingProfile(1, "Edges", 1)};
    wxCommandEvent click(wxEVT_BUTTON);
    click.SetEventObject(Find("FINISHING_BTN_TRIMMINGPROFILEUPDATE"));
    // The handler is called directly with a hand-made event, so the query and the refill are done
    // when it returns and no waiting is needed.
    m_panel->OnUpdateProfiles(click);
    EXPECT_EQ(Texts(body), (std::vector<std::string>{"Off", "Edges"}));
    EXPECT_EQ(body->GetSelection(), 0);
    // The choice showing "Off" is not enough. The record must change to 0 too, or it would keep
    // the id of a profile that no longer exists.
    EXPECT_EQ(Record().Member<DtTrimUnitProfileId>().Val(), 0);
}

TEST_F(FinishingPanelBehaviourTest, InReadOnlyModeTheRefreshAsksNothing)
{
    ScriptedDevice device;
    device.trimmingProfiles = std::list<PdTrimmingProfile>{TrimmingProfile(1, "Edges", 1)};
    ASSERT_NE(LoadAndActivate(), nullptr);
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    Refresh();
    wxWindow* button = Find("FINISHING_BTN_TRIMMINGPROFILEUPDATE");
    EXPECT_FALSE(button->IsEnabled()) << "it follows the disabled feature";
    wxCommandEvent click(wxEVT_BUTTON);
    click.SetEventObject(button);
    // A disabled button would not pass on a click, so the handler is called directly to show that
    // it declines by itself in this mode.
    m_panel->OnUpdateProfiles(click);
    EXPECT_TRUE(device.queries.empty());
    EXPECT_EQ(Texts(Find("FINISHING_CH_TRIMUNITPROFILEID")), (std::vector<std::string>{"Off"}));
}

// The one refresh that asks a printer: the loopback test device's two profiles.
TEST_F(FinishingPanelBehaviourTest, ARefreshReadsTheLoopbackDevicesProfiles)
{
    PdTestDevice* device = PdTestDevice::Get();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Reset());
    // Routing and the SNMP settings are put in place before the panel is loaded, so the requests
    // go to the test device.
    PdRouteToTestDevice(*device);
    m_model->GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
    m_model->GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(device->Community().c_str());
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Taken just before the click, so that requests from loading the panel are not mistaken for
    // the refresh.
    const std::size_t before = device->SnmpRequestsLogged();
    Click(Find("FINISHING_BTN_TRIMMINGPROFILEUPDATE"));
    // Three entries are "Off" and the device's two profiles. The wait is for the refilled choice,
    // since the answers come over the network interface.
    const bool refilled =
        YieldUntil([this] { return Texts(Find("FINISHING_CH_TRIMUNITPROFILEID")).size() == 3; });
    // Undone before the assertion below, so that a failed wait does not leave the route in place
    // for later tests.
    PdUnrouteTestDevice();
    ASSERT_TRUE(refilled);
    EXPECT_GT(device->SnmpRequestsLogged(), before);
    EXPECT_EQ(Texts(Find("FINISHING_CH_TRIMUNITPROFILEID")),
              (std::vector<std::string>{"Off", "Trimming 1", "Trimming 2"}));
    EXPECT_EQ(Texts(Find("FINISHING_CH_TRIMUNITCOVERPROFILEID")), (std::vector<std::string>{"Off", "Trimming 1"}));
    EXPECT_EQ(Find("FINISHING_CH_TRIMUNITPROFILEID")->GetToolTipText(), "");
}

// ---- Windows that follow features, texts and previews ----

TEST_F(FinishingPanelBehaviourTest, TheLayoutsWindowsCarryTheirTexts)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"FINISHING_GRP_FINISHING", "Finishing"},      {"FINISHING_GRP_FOLD", ""},
        {"FINISHING_GRP_PREVIEW", "Preview"},          {"FINISHING_LBL_IMPOSITIONANDFINISHING", "Layout and Finishing"},
        {"FINISHING_LBL_PRVFOLD", "Finishing-Fold"},   {"FINISHING_LBL_OUTPUTORDER", "Output Order"},
        {"FINISHING_LBL_PRVCOLLATE", "Sort/Group"},
    };
    for (const auto& c : texts) {
        wxWindow* window = Find(c.name);
        ASSERT_NE(window, nullptr) << c.name;
        // The table's texts are UTF-8, so they are converted explicitly and not by the current
        // locale.
        EXPECT_EQ(window->GetLabel(), wxString::FromUTF8(c.text)) << c.name;
    }
}

TEST_F(FinishingPanelBehaviourTest, GroupsLabelsAndPreviewsFollowTheirFeatures)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const PdCoreData& r = Record();
    // The line stays as long as its features need it, so all three page range features belong to
    // one binding.
    EXPECT_TRUE(IsBoundTo(Find("FINISHING_LINE_PAGERANGE"),
                          {r.Member<DtPageRange>(), r.Member<DtPageRangeFrom>(), r.Member<DtPageRangeTo>()}));
    EXPECT_TRUE(IsBoundTo(Find("FINISHING_LBL_OUTPUTORDER"), {r.Member<DtFaceUp>(), r.Member<DtNTo1>()}));
    // The order is part of the comparison in IsBoundTo, so it must match the order in which the
    // panel binds these features.
    const std::list<PdDataTraitReference> fold{r.Member<DtStitch>(), r.Member<DtTrim>(), r.Member<DtFold>(),
                                               r.Member<DtFoldDirection>()};
    for (const char* name : {"FINISHING_GRP_FOLD", "FINISHING_LBL_PRVFOLD", "FINISHING_IMG_FOLD"})
        EXPECT_TRUE(IsBoundTo(Find(name), fold)) << name;
    for (const char* name : {"FINISHING_LBL_PRVCOLLATE", "FINISHING_IMG_COLLATE"})
        EXPECT_TRUE(IsBoundTo(Find(name), {r.Member<DtCollate>()})) << name;

    // The previews repaint on what they draw from.
    EXPECT_TRUE(IsBoundTo(Find("FINISHING_IMG_PREVIEW"), UsageOf(&PreviewManager::GetPrintPreviewUsage)));
    // A second binding on the same window: the page size text is drawn into the preview but
    // depends on features of its own.
    EXPECT_TRUE(IsBoundTo(Find("FINISHING_IMG_PREVIEW"), UsageOf(&PdPreviewPageSizeDescriptionUsage)));
    EXPECT_TRUE(IsBoundTo(Find("FINISHING_IMG_FOLD"), UsageOf(&PreviewManager::GetFoldPreviewUsage)));
    EXPECT_TRUE(IsBoundTo(Find("FINISHING_IMG_COLLATE"), UsageOf(&PreviewManager::GetCollatePreviewUsage)));

    // Without the saddle stitcher the fold features go, and their windows with them.
    EXPECT_TRUE(Find("FINISHING_LBL_PRVFOLD")->IsShown());
    m_model->GetInstallableOptions().Member<DtSaddleStitcher>().Set(PdSaddleStitcher_None);
    Refresh();
    for (const char* name : {"FINISHING_LBL_PRVFOLD", "FINISHING_IMG_FOLD"})
        EXPECT_FALSE(Find(name)->IsShown()) << name;
    // Collation does not depend on the stitcher, so its picture shows that only the fold windows
    // were hidden.
    EXPECT_TRUE(Find("FINISHING_IMG_COLLATE")->IsShown());
}

TEST_F(FinishingPanelBehaviourTest, ACollationChangeRepaintsTheSortGroupPicture)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    wxWindow* collate = Find("FINISHING_IMG_COLLATE");
    int paints = 0;
    collate->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        // Passes the event on to the window's own paint handling. Without it the counter would run
        // but the picture would not be drawn.
        event.Skip();
    });
    // Lets paints that are still pending finish, so that the count taken below does not include
    // them.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const std::vector<wxColour> sorted = CaptureWindow(collate);
    const int before = paints;
    // Switches to whichever of the two values is not set, so the test does not rely on the
    // default.
    m_model->Set<DtCollate>(Record().Member<DtCollate>().Val() == PdCollate_Group ? PdCollate_Sort : PdCollate_Group);
    EXPECT_TRUE(YieldUntil([&paints, before] { return paints > before; }));
    const std::vector<wxColour> grouped = CaptureWindow(collate);
    ASSERT_FALSE(sorted.empty());
    EXPECT_NE(sorted, grouped) << "the other picture";
    // A blank window would also differ from the first picture, so at least one pixel must have a
    // colour other than white.
    EXPECT_TRUE(std::any_of(grouped.begin(), grouped.end(), [](const wxColour& c) { return c != *wxWHITE; }));
}

// The page size stands in the preview's bottom right corner, in a strip of its own.
TEST_F(FinishingPanelBehaviourTest, ThePreviewsPageSizeTextStandsBottomRightAndNotInThePlugInMode)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const wxString description =
        m_model->GetPreviewPageSizeDescription(nullptr, PdAppModel::PageSizeDescription_NameAndSize);
    // An empty description would make the comparison below meaningless, as a panel without a
    // caption would pass it.
    ASSERT_FALSE(description.empty());
    EXPECT_EQ(m_panel->GetPreviewCaption(), description);

    wxWindow* preview = Find("FINISHING_IMG_PREVIEW");
    const std::vector<wxColour> pixels = CaptureWindow(preview);
    ASSERT_FALSE(pixels.empty());
    const wxSize size = preview->GetClientSize();
    // In the strip under the picture the text ends at the right edge.
    const int strip = preview->GetCharHeight();
    // Start values that fail the final checks if no dark pixel is found: rightmost stays at -1 and
    // is then far from the right edge.
    int leftmost = size.GetWidth();
    int rightmost = -1;
    for (int y = size.GetHeight() - strip; y < size.GetHeight(); ++y)
        for (int x = 0; x < size.GetWidth(); ++x) {
            // The pixels are stored row by row. In a window 200 wide, x 5 in row 2 is at index 2 *
            // 200 + 5 = 405.
            const wxColour& c = pixels[static_cast<std::size_t>(y * size.GetWidth() + x)];
            // Counts a pixel as text if it is clearly dark: black sums to 0, while a medium grey
            // of 128 per channel gives 384 and is passed over.
            if (c.Red() + c.Green() + c.Blue() < 300) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    // The last dark pixel must lie within 8 pixels of the right edge, which leaves room for a
    // small margin.
    EXPECT_GE(rightmost, size.GetWidth() - 8);
    // The text must also begin some way in from the left, which shows that it fits the window and
    // is not cut off there.
    EXPECT_GT(leftmost, 4);

    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    ASSERT_TRUE(m_model->IsPlixMode());
    // The caption has to follow the mode at the next call, without a refresh or a new activation.
    EXPECT_EQ(m_panel->GetPreviewCaption(), "");
}

TEST_F(FinishingPanelBehaviourTest, ScreenshotOfThePanelWithItsPreviews)
{
    ScriptedDevice device;
    device.trimmingProfiles =
        std::list<PdTrimmingProfile>{TrimmingProfile(1, "Four edges", 1), TrimmingProfile(2, "Halves", 2)};
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Loads the profiles first; before that the profile choice has no entry at index 1 to select.
    ASSERT_TRUE(m_model->UpdateTrimmingProfiles());
    // As a user would choose them: a staple, a profile, grouped output, then a fold.
    for (const char* name : {"FINISHING_CH_STAPLE", "FINISHING_CH_TRIMUNITPROFILEID"})
        Find<PdCcChoice>(name)->SetSelection(1, true);
    m_model->Set<DtCollate>(PdCollate_Group);
    m_model->Set<DtFold>(PdFold_MultiCenterFold);
    // The earlier choices could keep the fold from being accepted, so the record is checked before
    // a picture is taken of it.
    EXPECT_EQ(Record().Member<DtFold>().Val(), PdFold_MultiCenterFold);
    m_frame->Layout();
    // The previews are painted from the event loop, so the pending events are worked off before
    // the picture is taken.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "finishing_panel").empty());
}
