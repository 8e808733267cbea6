/*
 * Drives the general panel inside a test dialog and checks which rows it builds, what it stores
 * for the printer and how its quick print buttons behave. Tests load and initialise the panels,
 * hand the general panel feature lists through SetCustomizedFeatureList, and compare the placed
 * rows, the stored keys and the calls the host recorded. A recording panel can join the real ones
 * to show when a row is built anew and from which list. For the button pictures the selected state
 * serves as a probe: a test sets it wrongly and sees whether a redraw puts it right. Changes to
 * the model's record or options come before the refresh, redraw or activation that is to pick them
 * up.
 */
#include "ui/panels/general_panel.h"

#include "ui/controls/named_controls.h"

#include <wx/choice.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/allowances/feature_defaults.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/page_size_controls.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/general_panel_test_support.h"
#include "ui/previews/preview_manager.h"

namespace {

// A panel that offers two rows (cut marks and their scope) and builds each as a plain choice with
// a label, remembering what it was asked.
class RowRecordingPanel : public Base4Panels {
public:
    // The entries carry the class name from the wx class info, which has to equal the
    // "RowRecordingPanel" that Recorded() uses, or the two would not compare equal. Without the
    // general panel flag nothing is offered.
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override
    {
        if (!flags.IsSet(PrepareFeatureFlag_GeneralPanel))
            return;
        for (CustomGeneralPanelFeature_e id : {GeneralPanelFeature_CutMarks, GeneralPanelFeature_CutMarkScope})
            entries.emplace_back(GetClassInfo()->GetClassName(), id, true);
    }
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override
    {
        // Both records are taken before the parent is looked at, so a call without a parent counts
        // as well. The ids pile up over the calls, whereas the list is overwritten and shows the
        // latest call alone.
        prepared.push_back(id);
        asked = entries;
        if (parent == nullptr)
            return PrepareControlData();
        // The parent window owns the choice and the label. The row has no bindable (the null
        // argument) and brings no constraint icon, which the test of kept rows relies on when it
        // collects icons.
        auto* choice = new wxChoice(parent, wxID_ANY);
        choice->Append("Off");
        auto* label = new wxStaticText(parent, wxID_ANY, "Recorded");
        return PrepareControlData(choice, nullptr, label, PrepareControlData::GetDefaultFlags("CH"));
    }

    std::vector<std::uint32_t> prepared;
    CustomGeneralPanelControlDatas_t asked;

private:
    wxDECLARE_DYNAMIC_CLASS(RowRecordingPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(RowRecordingPanel, Base4Panels);

// Adds to the base fixture an optional recording panel, a view of the features that the row
// listener is bound to, and short ways to store and compare lists.
class GeneralPanelBehaviourTest : public GeneralPanelTest {
protected:
    void TearDown() override
    {
        // The button is a child window and goes with its parent, so the pointer is dropped here
        // and not deleted.
        m_recordingButton = nullptr;
        GeneralPanelTest::TearDown();
    }
    // The recording panel joins the dialog's panels after the finishing panel, with a button.
    RowRecordingPanel* AddRowRecordingPanel()
    {
        m_recording = new RowRecordingPanel();
        m_recording->Create(m_frame.get(), wxID_ANY);
        m_recording->Hide();
        m_recordingButton = new CountingToolbarButton();
        m_recordingButton->Create(m_generalButton->GetParent(), wxID_ANY, wxBitmapBundle(), wxDefaultPosition,
                                  wxSize(58, 58), 0, wxDefaultValidator, "MAIN_BTN_RECORDING");
        m_host->Add(m_recording, m_recordingButton);
        return m_recording;
    }
    // The id is cast without a check. Entries made here equal the panel's own offers for 449 (cut
    // marks) and 450 (their scope), as both are marked shown.
    static CustomGeneralPanelControlData Recorded(std::uint32_t id)
    {
        return CustomGeneralPanelControlData("RowRecordingPanel", static_cast<CustomGeneralPanelFeature_e>(id), true);
    }
    // The features of the row listener's binding, in order; none without one.
    std::list<PdDataTraitReference> RowListenerFeatures() const
    {
        // The listener is found by its handle among the model's secondary bindings. The traits
        // come in the order of the rows, so a comparison with a list also checks the order.
        for (const auto& bound : m_model->GetSecondaryBindings())
            if (bound.IsValid() && bound.id == m_general->GetRowListenerHandle())
                return bound.traits;
        return {};
    }
    // The trait pointer is dereferenced unchecked, so this is for ids that have a feature behind
    // them. The quick print entry, id 1, is a group of buttons and adds no feature to the button's
    // list.
    const PdDataTrait& Feature(std::uint32_t id) const { return *PdGetGeneralPanelFeatureTrait(Record(), id); }
    CustomGeneralPanelControlDatas_t Customized() const
    {
        CustomGeneralPanelControlDatas_t list;
        m_general->GetCustomizedFeatureList(list);
        return list;
    }
    // Two finishing rows stored for the printer as the panel stores them.
    void StoreStapleAndPunch()
    {
        m_general->SetCustomizedFeatureList(FinishingRows({53, 54}), false, nullptr);
        // Two rows make five keys: Count, Feature0, Name0, Feature1 and Name1. A failed assertion
        // here leaves just this helper; the calling test goes on.
        ASSERT_EQ(StoredKeys().size(), 5u);
    }

    // The feature rows of the defaults whose features are shown now, in order.
    std::vector<std::uint32_t> ShownDefaultRows() const
    {
        std::vector<std::uint32_t> ids;
        // Ids 2 and 1 of the defaults are left out because they stand for the envelope notice and
        // the quick print group, which are not placed as rows.
        for (std::uint32_t id : {5, 10, 11, 53, 54, 330, 58})
            if (PdIsGeneralPanelFeatureShown(*m_model, id))
                ids.push_back(id);
        return ids;
    }

    // Both stay null until AddRowRecordingPanel is called; the windows belong to their wx parents.
    RowRecordingPanel* m_recording = nullptr;
    CountingToolbarButton* m_recordingButton = nullptr;
};

// The order matters, because the lists are compared element by element: seven feature rows first,
// then the envelope notice (2) and the quick print group (1).
const std::vector<std::uint32_t> sc_defaultIds = {5, 10, 11, 53, 54, 330, 58, 2, 1};

std::vector<std::uint32_t> IdsOf(const CustomGeneralPanelControlDatas_t& list)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : list)
        ids.push_back(entry.GetFeature());
    return ids;
}

}  // namespace

TEST_F(GeneralPanelBehaviourTest, InitializeFindsItsItemsLabelsTheBoxAndTakesTheDefaultsAndTheFirstActivationBuilds)
{
    ASSERT_NE(LoadPanels(), nullptr);
    SetPanelHeight(400);
    EXPECT_EQ(m_general->GetPanelBaseName(), "GENERIC");
    m_general->Initialize();
    // Initialize was called directly and not through the host, so the host's entry for the panel
    // is marked by hand to keep the two in step.
    m_host->FindPanel("GenericPanel")->isInitialized = true;

    ASSERT_NE(m_general->GetEnvelopeNotice(), nullptr);
    EXPECT_EQ(m_general->GetEnvelopeNotice()->GetName(), "GENERIC_LBL_ENVELOPEONLY");
    EXPECT_EQ(m_general->GetEnvelopeNotice()->GetLabel(), "Envelope Only");
    // The label is compared with the literal text and with the localised string, so the page and
    // the string table have to agree.
    EXPECT_EQ(m_general->GetEnvelopeNotice()->GetLabel(), m_app->Localize(1765));
    ASSERT_NE(m_general->GetQuickPrintBox(), nullptr);
    EXPECT_EQ(m_general->GetQuickPrintBox()->GetName(), "GENERIC_GRP_QUICKPRINTBUTTONS");
    EXPECT_EQ(m_general->GetQuickPrintBox()->GetLabel(), m_app->Localize(677));
    EXPECT_EQ(m_general->GetQuickPrintBox()->GetLabel(), "Quick Print");
    ASSERT_NE(m_general->GetGeneralBox(), nullptr);
    EXPECT_EQ(m_general->GetGeneralBox()->GetLabel(), m_app->Localize(1690));
    ASSERT_NE(m_general->GetRowArea(), nullptr);
    EXPECT_EQ(m_general->GetRowArea()->GetName(), "GENERIC_PNL_CUSTOMCONTROLS");

    EXPECT_EQ(IdsOf(m_general->GetDefaultFeatureList()), sc_defaultIds);
    for (const CustomGeneralPanelControlData& entry : m_general->GetDefaultFeatureList())
        EXPECT_EQ(entry.GetPanelName(), "GenericPanel");
    // The customised list is filled at initialisation already, before a single row is built. With
    // nothing stored it equals the defaults.
    EXPECT_EQ(Customized(), m_general->GetDefaultFeatureList()) << "nothing stored";
    EXPECT_EQ(m_general->GetRowArea()->GetSizer(), nullptr) << "no rows before the first activation";

    m_general->Show();
    m_frame->Layout();
    m_general->Activate(true);
    // The first activation is what gives the row area its sizer; until then the panel knows its
    // list but has no row windows.
    ASSERT_NE(Grid(), nullptr);
    EXPECT_TRUE(m_general->GetQuickPrintBox()->IsShown());
    // The default list holds the notice's entry (id 2), but an entry alone does not show it: the
    // printer also needs the envelope fusing unit.
    EXPECT_FALSE(m_general->GetEnvelopeNotice()->IsShown()) << "no envelope fusing unit";
    // Building from the defaults must not write them, or the printer would from then on count as
    // customised.
    EXPECT_TRUE(StoredKeys().empty());
}

TEST_F(GeneralPanelBehaviourTest, TheStoredRowsAreShownOnTheFirstActivation)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    StoreStapleAndPunch();
    // The next dialog for the printer.
    m_frame.reset();
    // The frame and the host are replaced while m_model stays. The second dialog can therefore
    // know the rows 53 and 54 only from the printer's stored keys.
    m_frame = MakeTestFrame();
    m_host = std::make_unique<TestPanelHost>(m_app);
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    EXPECT_EQ(Customized(), FinishingRows({53, 54}));
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{53, 54}));
    // The stored list has no entry with id 1, so the quick print group is hidden although the
    // defaults would show it.
    EXPECT_FALSE(m_general->GetQuickPrintBox()->IsShown());
}

TEST_F(GeneralPanelBehaviourTest, TheRowsAreStoredInThePrintersCustomPanelGroup)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    m_general->SetCustomizedFeatureList({Finishing(53), General(1)}, false, nullptr);
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"Count", "Feature0", "Feature1", "Name0", "Name1"}));
    const TlSharedPointer<TlConfig> store = m_model->GetConfig(PdConfigBase::ConfigPrinter);
    ASSERT_TRUE(store);
    // The percent signs are a place for the row index: Feature%%% with index 0 reads Feature0. A
    // path part without such a place gets sc_invalidId, which is why the count takes it twice.
    const TlConfig::ConfigPath count = {L"CustomPanel", L"Count"};
    const TlConfig::ConfigPath name = {L"CustomPanel", L"Name%%%"};
    const TlConfig::ConfigPath feature = {L"CustomPanel", L"Feature%%%"};
    EXPECT_EQ(store->Read(0L, count, TlConfig::sc_invalidId, TlConfig::sc_invalidId), 2);
    EXPECT_EQ(store->Read(0L, feature, TlConfig::sc_invalidId, 0), 53);
    // The last argument chooses between the raw text (false) and the decoded name (true). Reading
    // index 0 raw and index 1 decoded checks the stored form and its decoding in one go.
    EXPECT_EQ(store->Read(wxString(), name, TlConfig::sc_invalidId, 0, false), "RmluaXNoaW5nUGFuZWw=");
    EXPECT_EQ(store->Read(wxString(), name, TlConfig::sc_invalidId, 1, true), "GenericPanel");

    // A list equal to the defaults takes the keys away; so does the empty list, which means them.
    m_general->SetCustomizedFeatureList(m_general->GetDefaultFeatureList(), false, nullptr);
    EXPECT_TRUE(StoredKeys().empty());
    // A row is stored again first, so that the empty list has keys to take away; otherwise the
    // check after it would pass without any removal.
    m_general->SetCustomizedFeatureList({Finishing(53)}, false, nullptr);
    EXPECT_FALSE(StoredKeys().empty());
    m_general->SetCustomizedFeatureList({}, false, nullptr);
    EXPECT_TRUE(StoredKeys().empty());
    EXPECT_EQ(Customized(), m_general->GetDefaultFeatureList());
}

// Whatever the stored rows hold, rows the dialog cannot show are skipped; none left: the defaults.
TEST_F(GeneralPanelBehaviourTest, StoredRowsThatAreAllSkippedGiveTheDefaults)
{
    {
        // The keys are written straight to the printer's config before the panels are loaded,
        // because the panel reads them when it is initialised. The block lets go of the config
        // before that.
        const TlSharedPointer<TlConfig> store = m_model->GetConfig(PdConfigBase::ConfigPrinter);
        ASSERT_TRUE(store);
        const TlConfig::ConfigPath count = {L"CustomPanel", L"Count"};
        const TlConfig::ConfigPath name = {L"CustomPanel", L"Name%%%"};
        const TlConfig::ConfigPath feature = {L"CustomPanel", L"Feature%%%"};
        store->Write(3L, count, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
        store->Write(53L, feature, TlConfig::sc_invalidId, 0);
        store->Write(wxString("LayoutPanel"), name, TlConfig::sc_invalidId, 0, true);  // not in this dialog
        // Each of the three indexes fails for a reason of its own: a panel that this dialog lacks,
        // the id 600 above the highest stored id 517, and a name written without encoding.
        store->Write(600L, feature, TlConfig::sc_invalidId, 1);
        store->Write(wxString("FinishingPanel"), name, TlConfig::sc_invalidId, 1, true);
        store->Write(54L, feature, TlConfig::sc_invalidId, 2);
        store->Write(wxString("FinishingPanel"), name, TlConfig::sc_invalidId, 2, false);  // not encoded
    }
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    EXPECT_EQ(Customized(), m_general->GetDefaultFeatureList());
    EXPECT_EQ(PlacedIds(), ShownDefaultRows());
}

// The empty list has two meanings. As a preview (true) it is taken literally and clears the page;
// as the user's list (false) it stands for the defaults.
TEST_F(GeneralPanelBehaviourTest, AnEmptyListBuildsTheDefaultsUnlessPreviewedWhenItBuildsNothing)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    // With the fusing unit installed the notice could be shown, so its absence in the preview
    // comes from the empty list and not from the hardware.
    m_model->GetInstallableOptions().Member<DtEnvelopeFusingUnit>().Set(PdEnvelopeFusingUnit_Installed);
    Refresh();
    StoreStapleAndPunch();
    m_general->SetCustomizedFeatureList({}, true, nullptr);
    EXPECT_TRUE(PlacedIds().empty());
    EXPECT_FALSE(m_general->GetQuickPrintBox()->IsShown());
    EXPECT_FALSE(m_general->GetEnvelopeNotice()->IsShown());
    // The preview changed just the windows. The user's list and the five stored keys still hold
    // rows 53 and 54, so a preview can be thrown away without loss.
    EXPECT_EQ(Customized(), FinishingRows({53, 54})) << "a preview changes no list";
    EXPECT_EQ(StoredKeys().size(), 5u) << "and stores nothing";

    m_general->SetCustomizedFeatureList({}, false, nullptr);
    EXPECT_EQ(Customized(), m_general->GetDefaultFeatureList());
    EXPECT_TRUE(StoredKeys().empty());
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{5, 10, 11, 53, 54, 330, 58})) << "the defaults' rows";
    // The literal list pins what the fixture's printer shows, and the computed one ties it to the
    // model's own view of which features are shown.
    EXPECT_EQ(PlacedIds(), ShownDefaultRows());
    EXPECT_TRUE(m_general->GetQuickPrintBox()->IsShown());
    EXPECT_TRUE(m_general->GetEnvelopeNotice()->IsShown()) << "the envelope fusing unit is installed";
}

TEST_F(GeneralPanelBehaviourTest, OnlyTheQuickPrintEntryShowsTheGroupAndNoRows)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    // The finishing rows come first to hide the group, so that the next list has to bring it back
    // and does not merely leave it as it was.
    m_general->SetCustomizedFeatureList(FinishingRows({53, 54}), true, nullptr);
    ASSERT_FALSE(m_general->GetQuickPrintBox()->IsShown());
    m_general->SetCustomizedFeatureList({General(1)}, true, nullptr);
    EXPECT_TRUE(PlacedIds().empty());
    EXPECT_TRUE(m_general->GetQuickPrintBox()->IsShown());
    // The box is shown and hidden apart from its buttons being looked at here, so the three
    // buttons are checked by name as well.
    for (const char* button : {"GENERIC_BTN_SIMPLEX", "GENERIC_BTN_DUPLEX", "GENERIC_BTN_BOOKLET"})
        EXPECT_TRUE(m_general->FindInPanel<wxWindow>(button)->IsShown()) << button;
}

// Entries are checked against what the visible panels offer now: an entry of a panel whose button
// is hidden takes the first visible offer of its id, or goes, as do ids nobody offers.
TEST_F(GeneralPanelBehaviourTest, EntriesTakeTheVisiblePanelsOffers)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    AddRowRecordingPanel();
    // The dialog shows no layout panel, so the page size entry falls to the general panel, which
    // offers id 5 too. The list that the recording panel was asked with therefore starts with
    // General(5).
    const CustomGeneralPanelControlData hiddenLayout("LayoutPanel", GeneralPanelFeature_PageSize, true);
    m_general->SetCustomizedFeatureList({hiddenLayout, Recorded(449)}, true, nullptr);
    EXPECT_EQ(m_recording->asked, (CustomGeneralPanelControlDatas_t{General(5), Recorded(449)}));

    // The record is emptied so that an old list cannot pass for a new one. Kept rows are not
    // prepared again, so the lists in this test each bring a recorded row that the list before did
    // not have: 449, then 450, then 449 again.
    m_recording->asked.clear();
    // With the finishing button hidden its offers no longer count. Staple (53) is also offered by
    // the general panel and moves there, whereas 76 and 26 have no other visible offer and go.
    m_finishingButton->Hide();
    m_general->SetCustomizedFeatureList({General(3), General(4), Finishing(76), Finishing(26), Finishing(53),
                                         Recorded(450)},
                                        true, nullptr);
    EXPECT_EQ(m_recording->asked, (CustomGeneralPanelControlDatas_t{General(53), Recorded(450)}))
        << "3 and 4 are never rows; square fold and binding position no shown panel offers";

    // An offer's shown state replaces the entry's; a second entry of an id goes.
    m_general->SetCustomizedFeatureList({CustomGeneralPanelControlData("RowRecordingPanel", GeneralPanelFeature_CutMarks, false),
                                         Recorded(450), Recorded(449)},
                                        true, nullptr);
    // The cut marks entry came in hidden and leaves as shown, because the panel's offer says so.
    // The third entry has the same id 449 and is dropped, so the first one's place in the order
    // counts.
    EXPECT_EQ(m_recording->asked, (CustomGeneralPanelControlDatas_t{Recorded(449), Recorded(450)}));
}

// A rebuild keeps the rows whose entry is unchanged, windows and all, and binds the row listener
// to their features again.
TEST_F(GeneralPanelBehaviourTest, AnUnchangedListKeepsItsRowsAndRecordsTheirFeaturesAgain)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    AddRowRecordingPanel();
    m_general->SetCustomizedFeatureList({Recorded(449), Finishing(53)}, false, nullptr);
    ASSERT_EQ(m_recording->prepared, std::vector<std::uint32_t>{449});
    const std::vector<wxWindow*> recorded = RowWindows(449);
    const std::vector<wxWindow*> staple = RowWindows(53);
    // The choice and its label are the two windows of the recorded row. Their pointers serve as
    // identity: the same pointers later mean that the row was kept and not rebuilt alike.
    ASSERT_EQ(recorded.size(), 2u);
    ASSERT_FALSE(staple.empty());
    const unsigned long handle = m_general->GetRowListenerHandle();
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(RowListenerFeatures(), (std::list<PdDataTraitReference>{Feature(449), Feature(53)}));

    // Undo goes back to the user's list, which equals what is shown, so the rebuild finds no
    // changed entry. It still drops the listener and binds a new one, as the changed handle below
    // shows.
    m_general->UndoCustomizedFeatureList();
    EXPECT_EQ(m_recording->prepared, std::vector<std::uint32_t>{449}) << "no second PrepareControl";
    EXPECT_EQ(RowWindows(449), recorded);
    EXPECT_EQ(RowWindows(53), staple);
    EXPECT_NE(m_general->GetRowListenerHandle(), handle);
    EXPECT_EQ(RowListenerFeatures(), (std::list<PdDataTraitReference>{Feature(449), Feature(53)}));

    // Another order keeps the rows too, in the new order.
    m_general->SetCustomizedFeatureList({Finishing(53), Recorded(449)}, true, nullptr);
    // This is a preview, so the row order on the page changes while the user's list keeps 449 in
    // front.
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{53, 449}));
    EXPECT_EQ(RowWindows(449), recorded);
    EXPECT_EQ(m_recording->prepared, std::vector<std::uint32_t>{449});

    // A row left out goes with its windows and its constraint icons.
    std::vector<wxWeakRef<wxWindow>> gone;
    // Weak references turn null when their window is destroyed. The raw pointers in the staple
    // list would be left dangling and could not be asked.
    for (wxWindow* window : staple)
        gone.emplace_back(window);
    std::vector<wxWeakRef<wxWindow>> icons;
    // The recorded row brings no icons, so the constraint icons found in the row area belong to
    // the staple row and have to vanish with it.
    for (wxWindow* child : m_general->GetRowArea()->GetChildren())
        if (dynamic_cast<PdCcConstraintIcon*>(child) != nullptr)
            icons.emplace_back(child);
    ASSERT_FALSE(icons.empty());
    m_general->SetCustomizedFeatureList({Recorded(449)}, true, nullptr);
    for (const wxWeakRef<wxWindow>& window : gone)
        EXPECT_FALSE(window);
    for (const wxWeakRef<wxWindow>& icon : icons)
        EXPECT_FALSE(icon);
    EXPECT_EQ(RowWindows(449), recorded);
}

// The update handler is called directly with made-up flags while staple and punch are in fact
// still shown. It goes by the flags alone and does not check the features again.
TEST_F(GeneralPanelBehaviourTest, TheRowListenerIgnoresValueAndShowUpdates)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    StoreStapleAndPunch();
    // A value change by itself and the flags for shown features or values are ignored, also when
    // hidden comes together with shown values. Enabled, disabled or plain hidden bring the
    // defaults back, and a value change beside enabled does not prevent it.
    const struct {
        unsigned int flags;
        bool fallsBack;
    } cases[] = {
        {CoreDataValueChanged, false},
        {CoreDataShown, false},
        {CoreDataValuesShown, false},
        {CoreDataValueChanged | CoreDataShown, false},
        {CoreDataHidden | CoreDataValuesShown, false},
        {CoreDataValueChanged | CoreDataEnabled, true},
        {CoreDataDisabled, true},
        {CoreDataHidden, true},
    };
    for (const auto& c : cases) {
        // The list is set again for each case, because a case that fell back has replaced the
        // user's list and removed its keys.
        m_general->SetCustomizedFeatureList(FinishingRows({53, 54}), false, nullptr);
        m_general->ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(Customized() == m_general->GetDefaultFeatureList(), c.fallsBack) << c.flags;
        EXPECT_EQ(StoredKeys().empty(), c.fallsBack) << c.flags;
    }
}

// Through the model: hiding one row's feature leaves the rows; one update that hides them all
// brings the defaults back, removes the stored rows and leaves no row listener.
TEST_F(GeneralPanelBehaviourTest, AnUpdateHidingEveryRowFeatureBringsTheDefaultsBack)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    StoreStapleAndPunch();
    ASSERT_EQ(PlacedIds(), (std::vector<std::uint32_t>{53, 54}));
    ASSERT_NE(m_general->GetRowListenerHandle(), 0u);

    // Without a punch unit feature 54 goes while staple stays. One row feature is still shown, so
    // the user's list and its five keys remain.
    m_model->GetInstallableOptions().Member<DtPunchUnit>().Set(PdPunchUnit_None);
    Refresh();
    EXPECT_EQ(Customized(), FinishingRows({53, 54}));
    EXPECT_EQ(StoredKeys().size(), 5u);

    // Punch is brought back first, so that removing the finishers hides both row features in one
    // update. Starting with punch already hidden would test a different case.
    m_model->GetInstallableOptions().Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_23);
    Refresh();
    InstallFinishers(false);
    Refresh();
    EXPECT_EQ(Customized(), m_general->GetDefaultFeatureList());
    EXPECT_TRUE(StoredKeys().empty());
    // Handle 0 means no listener. The defaults are not watched this way, since there would be
    // nothing further to fall back to.
    EXPECT_EQ(m_general->GetRowListenerHandle(), 0u);
    const std::vector<std::uint32_t> placed = PlacedIds();
    EXPECT_EQ(placed, ShownDefaultRows());
    // Comparing with the model alone would not show that staple is really missing, so its absence
    // is checked by itself.
    EXPECT_EQ(std::count(placed.begin(), placed.end(), 53), 0) << "no stapler";
    EXPECT_TRUE(m_general->GetQuickPrintBox()->IsShown());
}

// A size event that repeats the last size does nothing; a new size rebuilds from the user's rows,
// throwing a preview away.
TEST_F(GeneralPanelBehaviourTest, ANewSizeRebuildsTheUsersRows)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    m_general->SetCustomizedFeatureList(FinishingRows({53, 54}), false, nullptr);
    // The preview shows 26 while the user's list still holds 53 and 54. Which rows are placed
    // afterwards tells whether a rebuild took place, as a rebuild starts from the user's list.
    m_general->SetCustomizedFeatureList(FinishingRows({26}), true, nullptr);
    wxSizeEvent same(m_general->GetSize(), m_general->GetId());
    same.SetEventObject(m_general);
    // ProcessEvent runs the handler before it returns, so no idle loop is needed before the rows
    // are compared.
    m_general->GetEventHandler()->ProcessEvent(same);
    m_general->GetEventHandler()->ProcessEvent(same);
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{26})) << "the repeated size changes nothing";
    // The height was 400 at the activation, so 380 is a new size and the preview with row 26 gives
    // way to 53 and 54.
    SetPanelHeight(380);
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{53, 54}));
}

// The toolbar button's warning follows the features of the user's rows.
TEST_F(GeneralPanelBehaviourTest, TheButtonFeaturesAreTheCustomisedRowsFeatures)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    m_general->SetCustomizedFeatureList({Finishing(53), General(1), Finishing(26)}, false, nullptr);
    std::list<PdDataTraitReference> features;
    m_general->GetPanelButtonFeatures(features);
    // The entry with id 1 stands between the two rows but has no feature of its own, so the result
    // is 53 and 26 in the order of the list.
    EXPECT_EQ(features, (std::list<PdDataTraitReference>{Feature(53), Feature(26)}));
    EXPECT_FALSE(m_host->wheelRoutedWindows.empty());
    EXPECT_EQ(m_host->wheelRoutedWindows.back(), m_general) << "the new rows' wheel goes to the toolbar";
}

// ---- Quick print buttons ----

TEST_F(GeneralPanelBehaviourTest, AQuickPrintClickSetsItsPresetAndClosesOnlyWhenTheStepBeforeClosingLetsIt)
{
    // The panel is initialised but not activated: the buttons get their label and click handling
    // at initialisation and do not depend on built rows.
    ASSERT_NE(LoadPanels(), nullptr);
    m_general->Initialize();
    const struct {
        PdQuickPrintPreset_e preset;
        const char* label;
    } buttons[] = {{QuickPrint_Simplex, "Print 1-Sided"}, {QuickPrint_Duplex, "Print 2-Sided"},
                   {QuickPrint_Booklet, "Print Booklet"}};
    for (const auto& b : buttons) {
        PdCcBitmapButton* button = m_general->GetQuickPrintButton(b.preset);
        ASSERT_NE(button, nullptr) << b.label;
        EXPECT_EQ(button->GetLabel(), b.label);
        EXPECT_TRUE(button->IsEnabled());
        for (const bool goOn : {false, true}) {
            // Two pages per sheet match none of the presets, so each click has something to change
            // and the undo history grows. Without this the second click on a button would find its
            // preset already set.
            m_model->GetCoreData().Member<DtNUpCount>().SetVal(PdNUpCount_2);
            m_host->closeCalls.clear();
            m_host->aboutToCloseAnswer = goOn;
            const std::size_t history = m_model->GetUndoHistory().size();
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
            // The start value has no meaning of its own; the assertion on the return value comes
            // first, so a search that finds nothing cannot pass as 1-sided.
            PdQuickPrintPreset_e found = QuickPrint_Simplex;
            ASSERT_TRUE(PdFindQuickPrintPreset(Record(), m_model->GetInstallableOptions(), found)) << b.label;
            EXPECT_EQ(found, b.preset) << b.label;
            EXPECT_GT(m_model->GetUndoHistory().size(), history) << b.label;
            // The host is asked in both rounds whether the dialog may close, and the request to
            // close follows just when it answers true. The preset is set in either case, so a
            // refused close leaves the change in the record.
            const std::vector<wxString> expected =
                goOn ? std::vector<wxString>{"AboutToClose(1,1)", "AskForClose(0)"}
                     : std::vector<wxString>{"AboutToClose(1,1)"};
            EXPECT_EQ(m_host->closeCalls, expected) << b.label << " " << goOn;
        }
    }
}

TEST_F(GeneralPanelBehaviourTest, TheMatchingQuickPrintButtonTakesTheFocusAndReadOnlyDisablesThemAll)
{
    ASSERT_NE(LoadPanels(), nullptr);
    m_general->Initialize();
    // A window has to be shown to take the focus, so the frame and the panel are both shown before
    // FindFocus is asked.
    m_frame->Show();
    m_general->Show();
    m_model->GetCoreData().Member<DtDuplex>().SetVal(PdDuplex_True);
    m_general->SetFocusToQuickButton();
    EXPECT_EQ(wxWindow::FindFocus(), m_general->GetQuickPrintButton(QuickPrint_Duplex));
    // No preset: the focus stays.
    m_model->GetCoreData().Member<DtNUpCount>().SetVal(PdNUpCount_4);
    // With four pages per sheet no preset matches, so the focus must not jump to some first
    // button.
    m_general->SetFocusToQuickButton();
    EXPECT_EQ(wxWindow::FindFocus(), m_general->GetQuickPrintButton(QuickPrint_Duplex));

    PdAppModel::UiModeFlags_t modes = m_model->GetUiModeFlags();
    modes.Set(PdAppModel::UiMode_ReadOnly);
    m_model->SetUiModeFlags(modes);
    // The mode flag is set on the model first, since AdaptReadOnlyMode reads it when it runs.
    m_general->AdaptReadOnlyMode();
    for (const PdQuickPrintPreset_e preset : sc_quickPrintMatchOrder)
        EXPECT_FALSE(m_general->GetQuickPrintButton(preset)->IsEnabled()) << preset;
    modes.Unset(PdAppModel::UiMode_ReadOnly);
    m_model->SetUiModeFlags(modes);
    // The way back is checked too: leaving read-only mode has to enable the buttons again, not
    // just keep new ones enabled.
    m_general->AdaptReadOnlyMode();
    for (const PdQuickPrintPreset_e preset : sc_quickPrintMatchOrder)
        EXPECT_TRUE(m_general->GetQuickPrintButton(preset)->IsEnabled()) << preset;
}

// ---- Quick print pictures, descriptions and the selected button ----

namespace {

// Adds helpers for the pictures. The selected state of the buttons is set anew in a redraw, which
// makes it a cheap sign that a redraw took place, without comparing pixels.
class GeneralPanelQuickPrintTest : public GeneralPanelBehaviourTest {
protected:
    PdCcBitmapButton* Button(PdQuickPrintPreset_e preset) const { return m_general->GetQuickPrintButton(preset); }
    // The presets whose buttons are drawn selected, in button order.
    std::vector<PdQuickPrintPreset_e> Selected() const
    {
        std::vector<PdQuickPrintPreset_e> selected;
        for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet})
            if (Button(preset)->IsSelected())
                selected.push_back(preset);
        return selected;
    }
    // The working record as the button's preset makes it for its picture.
    std::unique_ptr<PdCoreData> PresetCopy(PdQuickPrintPreset_e preset) const
    {
        // The preset is applied to a copy, so working out an expected picture leaves the working
        // record and its undo history as they are.
        auto copy = std::make_unique<PdCoreData>(Record());
        // The constraint data is a temporary that lives until the end of this statement, so the
        // raw pointer is good for this call and no longer.
        PdApplyQuickPrintPreset(preset, *copy, m_model->GetInstallableOptions(), m_model->MakeConstraintData().get());
        return copy;
    }
    // This sends the event alone and does not resize the button. Its client size stays what the
    // layout gave it, so a picture redrawn after such an event still has the size of the real
    // button.
    void SendSize(PdCcBitmapButton* button, const wxSize& size)
    {
        wxSizeEvent event(size, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void Redraw() { m_general->OnUpdateButtonImagesFromExtern(CoreDataUpdateFlags_t(CoreDataValueChanged)); }
    // The size of the picture the button's client size asks for: the room less the label and 10
    // pixels, less the description too when that would not fit beside the picture.
    wxSize ExpectedPictureSize(PdQuickPrintPreset_e preset) const
    {
        const PdCcBitmapButton* button = Button(preset);
        const std::unique_ptr<PdCoreData> copy = PresetCopy(preset);
        const wxSize client = button->GetClientSize();
        wxSize room(client.GetWidth(), client.GetHeight() - button->GetLabelSize().GetHeight() - 10);
        wxImage picture = PreviewManager::GetPrintPreview(*copy, room);
        const wxSize description = button->GetDescriptionLabelSize();
        // The picture is centred, so half of the spare width is free on each side. With a client
        // width of 200 and a picture 120 wide that is 40: a description 30 wide fits beside it,
        // one 60 wide does not and takes its height off the room. If less than one pixel of height
        // would remain, the first picture stands.
        if ((client.GetWidth() - picture.GetWidth()) / 2 < description.GetWidth() &&
            room.GetHeight() - description.GetHeight() >= 1) {
            room.SetHeight(room.GetHeight() - description.GetHeight());
            picture = PreviewManager::GetPrintPreview(*copy, room);
        }
        return picture.GetSize();
    }
};

// Three bytes per pixel, red, green and blue, copied into a vector so that they outlive the image.
// A separate alpha channel is not compared, and an image without data gives an empty vector.
std::vector<unsigned char> PixelsOf(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* data = image.GetData();
    return data != nullptr ? std::vector<unsigned char>(data, data + image.GetWidth() * image.GetHeight() * 3)
                           : std::vector<unsigned char>();
}

}  // namespace

// Each picture is the print preview of the working record with the button's preset, at the
// button's client size less the label and 10 pixels; the description names that record's page.
TEST_F(GeneralPanelQuickPrintTest, EachButtonShowsThePreviewAndThePageOfItsPreset)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    m_frame->Show();
    // The pending size and layout events have to be handled first; the client sizes read below
    // would otherwise not be the final ones.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet}) {
        PdCcBitmapButton* button = Button(preset);
        ASSERT_NE(button, nullptr) << preset;
        const std::unique_ptr<PdCoreData> copy = PresetCopy(preset);
        const wxSize client = button->GetClientSize();
        const wxSize room(client.GetWidth(), client.GetHeight() - button->GetLabelSize().GetHeight() - 10);
        ASSERT_GT(room.GetHeight(), 0) << preset;
        const wxImage expected = PreviewManager::GetPrintPreview(*copy, room);
        const wxBitmap shown = button->GetBitmap();
        ASSERT_TRUE(shown.IsOk()) << preset;
        // The expected picture uses the room without taking off the description's height. The
        // sizes agree as long as the description fits beside the picture or the lower room gives
        // the same picture size.
        EXPECT_EQ(shown.GetSize(), expected.GetSize()) << preset;
        EXPECT_LE(shown.GetHeight(), room.GetHeight()) << preset;
        EXPECT_EQ(button->GetDescriptionAlignment(), 0x600) << preset;
        EXPECT_EQ(button->GetDescriptionText(),
                  m_model->GetPreviewPageSizeDescription(copy.get(), PdAppModel::PageSizeDescription_Name))
            << preset;
        EXPECT_FALSE(button->GetDescriptionText().empty()) << preset;
    }
    // Equal sizes would not show that the presets differ in content, so the pixels of two buttons
    // are compared.
    EXPECT_NE(PixelsOf(Button(QuickPrint_Simplex)->GetBitmap()), PixelsOf(Button(QuickPrint_Booklet)->GetBitmap()))
        << "a booklet looks like one";
    EXPECT_EQ(Record().Member<DtLayout>().Val(), PdLayout_None) << "the pictures change no working record";

    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    // Setting the mode on the model is followed by an explicit redraw, as the descriptions are set
    // while the buttons are drawn.
    Redraw();
    for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet})
        EXPECT_TRUE(Button(preset)->GetDescriptionText().empty()) << "none in PLIX mode";
}

// The first preset of booklet, 2-sided, 1-sided that the record is has its button selected, the
// others not; a record that is none selects none. Without a saddle stitcher a booklet is only its
// layout and 2-sided.
TEST_F(GeneralPanelQuickPrintTest, TheButtonOfThePresetTheRecordIsIsSelected)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    EXPECT_EQ(Selected(), std::vector<PdQuickPrintPreset_e>{QuickPrint_Duplex}) << "the defaults are 2-sided";
    const std::vector<PdQuickPrintPreset_e> all = {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet};
    // The fourth and fifth cases hold the same record, a booklet layout on two sides without a
    // fold. With a saddle stitcher that is no preset, as the booklet's finishing is missing;
    // without one it is the booklet. It is never the 2-sided preset, because that asks for no
    // layout.
    const struct {
        bool saddleStitcher;
        PdDuplex_e duplex;
        PdFold_e fold;
        PdLayout_e layout;
        PdNUpCount_e nUp;
        std::vector<PdQuickPrintPreset_e> selected;
    } cases[] = {
        {true, PdDuplex_True, PdFold_None, PdLayout_None, PdNUpCount_1, {QuickPrint_Duplex}},
        {true, PdDuplex_False, PdFold_None, PdLayout_None, PdNUpCount_2, {}},
        {true, PdDuplex_True, PdFold_CenterFold, PdLayout_None, PdNUpCount_1, {}},
        {true, PdDuplex_True, PdFold_None, PdLayout_Booklet, PdNUpCount_1, {}},
        {false, PdDuplex_True, PdFold_None, PdLayout_Booklet, PdNUpCount_1, {QuickPrint_Booklet}},
        {false, PdDuplex_False, PdFold_None, PdLayout_None, PdNUpCount_1, {QuickPrint_Simplex}},
    };
    for (const auto& c : cases) {
        m_model->GetInstallableOptions().Member<DtSaddleStitcher>().Set(c.saddleStitcher ? PdSaddleStitcher_ZV_224
                                                                                         : PdSaddleStitcher_None);
        // SetVal writes straight into the record and leaves the drawing to the explicit calls
        // below, so the case controls when the buttons are drawn.
        PdCoreData& record = m_model->GetCoreData();
        record.Member<DtDuplex>().SetVal(c.duplex);
        record.Member<DtFold>().SetVal(c.fold);
        record.Member<DtLayout>().SetVal(c.layout);
        record.Member<DtNUpCount>().SetVal(c.nUp);
        // All three buttons are set selected, a state that no record produces. If it is still
        // there afterwards nothing was redrawn, and a redraw has to clear buttons as well as
        // select one.
        for (const PdQuickPrintPreset_e preset : all)
            Button(preset)->SetSelected(true);
        m_general->OnUpdateButtonImagesFromExtern(CoreDataUpdateFlags_t(CoreDataShown));
        EXPECT_EQ(Selected(), all) << "only a value change redraws";
        Redraw();
        EXPECT_EQ(Selected(), c.selected) << c.saddleStitcher << " " << c.duplex << " " << c.fold << " " << c.layout
                                          << " " << c.nUp;
    }

    // A change through the pipeline of a feature the picture reads redraws: 1-sided to 2-sided.
    m_model->GetInstallableOptions().Member<DtSaddleStitcher>().Set(PdSaddleStitcher_ZV_224);
    // The last case left the record 1-sided with no fold, no layout and one page per sheet, so
    // duplex is the one feature that separates it from the 2-sided preset. No Redraw is called:
    // Set has to reach the panel by itself.
    m_model->Set<DtDuplex>(PdDuplex_True);
    EXPECT_EQ(Selected(), std::vector<PdQuickPrintPreset_e>{QuickPrint_Duplex});
}

// While the panel is active a size event redraws its button alone, and only with a size other than
// the last it had, (0, 0) before the first. Before the activation, and from a deactivation to the
// next activation, a size is only kept: the activation draws every button once, at the size the
// layout settled on.
TEST_F(GeneralPanelQuickPrintTest, ASizeRedrawsItsButtonOnlyWhileThePanelIsActive)
{
    // The two possible outcomes: duplex means that the buttons were redrawn from the default
    // record, booklet that the state set by the test was left alone.
    const std::vector<PdQuickPrintPreset_e> duplex = {QuickPrint_Duplex};
    const std::vector<PdQuickPrintPreset_e> booklet = {QuickPrint_Booklet};
    // The steps of loading, sizing, initialising, showing and activating are done one by one here,
    // so that size events can be sent between them.
    ASSERT_NE(LoadPanels(), nullptr);
    SetPanelHeight(400);
    m_general->Initialize();
    m_host->FindPanel("GenericPanel")->isInitialized = true;
    PdCcBitmapButton* button = Button(QuickPrint_Booklet);
    ASSERT_NE(button, nullptr);
    // A redraw would select the 2-sided button of the default record alone.
    const auto selectBookletAlone = [this] {
        for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet})
            Button(preset)->SetSelected(preset == QuickPrint_Booklet);
    };
    selectBookletAlone();
    // This event comes before the activation, so it must not draw, although 200 x 150 differs from
    // the initial (0, 0).
    SendSize(button, wxSize(200, 150));
    m_general->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(Selected(), booklet) << "sizes before the activation, the layout's too";
    m_general->Activate(true);
    EXPECT_EQ(Selected(), duplex) << "the activation draws";
    for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet}) {
        ASSERT_TRUE(Button(preset)->GetBitmap().IsOk()) << preset;
        // The expected size is worked out from the client size as it is now, so the pictures have
        // to be drawn for the size after the layout and not for the 200 x 150 sent before.
        EXPECT_EQ(Button(preset)->GetBitmap().GetSize(), ExpectedPictureSize(preset)) << preset;
    }

    // The cases build on each other and their order counts. The first size was sent before the
    // activation too, but the layout has given the button another size since, so it is new again.
    // (0, 0) then differs from 200 x 150 and is drawn once.
    const struct {
        wxSize size;
        bool redraws;
        const char* what;
    } active[] = {
        {wxSize(200, 150), true, "a new size"},
        {wxSize(200, 150), false, "the same size again"},
        {wxSize(0, 0), true, "(0, 0) after another size is new"},
        {wxSize(0, 0), false, "(0, 0) again"},
    };
    for (const auto& c : active) {
        // A redraw in the case before has changed the selection, so the wrong state has to be set
        // again before each event.
        selectBookletAlone();
        SendSize(button, c.size);
        EXPECT_EQ(Selected(), c.redraws ? duplex : booklet) << c.what;
    }

    m_general->Deactivate();
    selectBookletAlone();
    SendSize(button, wxSize(220, 160));
    EXPECT_EQ(Selected(), booklet) << "deactivated: kept";
    // The argument false marks an activation that is not the first. It draws the buttons as well,
    // which makes up for the size that was just kept.
    m_general->Activate(false);
    EXPECT_EQ(Selected(), duplex) << "the next activation draws";
}

// Behind another panel a change of a feature the pictures show redraws nothing; the next activation
// draws the buttons as the record is then.
TEST_F(GeneralPanelQuickPrintTest, AChangeWhileThePanelIsInactiveIsDrawnAtTheNextActivation)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    ASSERT_EQ(Selected(), std::vector<PdQuickPrintPreset_e>{QuickPrint_Duplex});
    // The 2-sided button's picture is kept for a comparison after the record has changed.
    const std::vector<unsigned char> duplexPicture = PixelsOf(Button(QuickPrint_Duplex)->GetBitmap());
    m_general->Deactivate();
    // The change goes through the model and does reach the record, as the next line makes sure.
    // What is held back while the panel is inactive is just the drawing.
    m_model->Set<DtDuplex>(PdDuplex_False);
    ASSERT_EQ(Record().Member<DtDuplex>().Val(), static_cast<unsigned int>(PdDuplex_False));
    EXPECT_EQ(Selected(), std::vector<PdQuickPrintPreset_e>{QuickPrint_Duplex}) << "inactive: nothing redrawn";
    m_general->Activate(false);
    EXPECT_EQ(Selected(), std::vector<PdQuickPrintPreset_e>{QuickPrint_Simplex});
    for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet})
        EXPECT_EQ(Button(preset)->GetBitmap().GetSize(), ExpectedPictureSize(preset)) << preset;
    // The pictures show the record with the button's preset applied, so turning the record to
    // 1-sided moves the selection but leaves this picture the same to the pixel.
    EXPECT_EQ(PixelsOf(Button(QuickPrint_Duplex)->GetBitmap()), duplexPicture) << "its preset sets 2-sided again";
    m_model->Set<DtDuplex>(PdDuplex_True);
    EXPECT_EQ(Selected(), std::vector<PdQuickPrintPreset_e>{QuickPrint_Duplex}) << "active: redrawn at once";
}

// After the activation the pictures follow every size the layout gives their buttons.
TEST_F(GeneralPanelQuickPrintTest, EachPictureFollowsItsButtonThroughLaterResizes)
{
    ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
    m_frame->Show();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const wxSize first = Button(QuickPrint_Booklet)->GetClientSize();
    // The height of the frame beyond the panel's 400 pixels. With a frame client height of 460 it
    // would be 60, and a panel height of 560 then needs a frame of 620.
    const int strip = m_frame->GetClientSize().GetHeight() - 400;
    // First larger, then smaller, then back to the starting size, so the pictures have to grow and
    // to shrink again.
    for (const wxSize panel : {wxSize(sc_width + 200, 560), wxSize(sc_width - 120, 340), wxSize(sc_width, 400)}) {
        m_frame->SetClientSize(wxSize(panel.GetWidth(), panel.GetHeight() + strip));
        m_frame->Layout();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet}) {
            ASSERT_TRUE(Button(preset)->GetBitmap().IsOk()) << preset;
            EXPECT_EQ(Button(preset)->GetBitmap().GetSize(), ExpectedPictureSize(preset))
                << preset << " in " << panel.GetWidth() << " x " << panel.GetHeight();
        }
        // The last size is the one the test started with, so the button is expected to have its
        // first size again and the comparison is left out.
        if (panel.GetWidth() != sc_width)
            EXPECT_NE(Button(QuickPrint_Booklet)->GetClientSize(), first) << "the layout resized the buttons";
    }
}

// The page as the dialog opens it on a booklet: the rows above, the envelope notice, and the quick
// print buttons with their pictures, the booklet's selected.
TEST_F(GeneralPanelQuickPrintTest, ScreenshotOfThePageWithTheBookletSelected)
{
    // The fusing unit is set before the panels are loaded, so the first build of the page shows
    // the notice without a refresh.
    m_model->GetInstallableOptions().Member<DtEnvelopeFusingUnit>().Set(PdEnvelopeFusingUnit_Installed);
    ASSERT_NE(LoadPanels(), nullptr);
    m_model->Set<DtLayout>(PdLayout_Booklet);
    // The layout alone is not enough while a saddle stitcher is fitted. The preset sets whatever
    // else the printer needs for a booklet, so its button comes out selected on either printer.
    PdSetQuickPrintPreset(QuickPrint_Booklet, *m_model);
    ActivateGeneral(560);
    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(Selected(), std::vector<PdQuickPrintPreset_e>{QuickPrint_Booklet});
    EXPECT_TRUE(m_general->GetEnvelopeNotice()->IsShownOnScreen());
    for (const PdQuickPrintPreset_e preset : {QuickPrint_Simplex, QuickPrint_Duplex, QuickPrint_Booklet})
        EXPECT_TRUE(Button(preset)->GetBitmap().IsOk()) << preset;
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "general_panel").empty());
}

// ---- The general panel's own rows ----

// Made on a general panel's row: the control of its kind bound to the feature, the label with the
// row's text, the icon left of the control, centred vertically, bound to the whole feature.
TEST_F(GeneralPanelBehaviourTest, ItsOwnRowsAreMadeOnTheParentWithTheirLabelsAndIcons)
{
    ASSERT_NE(LoadPanels(), nullptr);
    m_general->Initialize();
    CustomGeneralPanelControlDatas_t own;
    // With the own panel flag the general panel names just the two entries that are no feature
    // rows, the notice (2) and the quick print group (1). Its seven feature rows are left out.
    m_general->GetShownFeatures(own, PrepareFeatureFlags_t(PrepareFeatureFlag_OwnPanel));
    EXPECT_EQ(IdsOf(own), (std::vector<std::uint32_t>{2, 1}));

    // A separate panel, not the row area, so that a control made on the wrong parent is noticed.
    auto* parent = new wxPanel(m_frame.get());
    const struct {
        std::uint32_t id;
        const wxClassInfo* kind;
        const char* label;
    } rows[] = {
        {5, wxCLASSINFO(PdCcPageSizeStaticText), "Original Size"},
        {10, wxCLASSINFO(PdCcStaticText), "Original Orientation"},
        {11, wxCLASSINFO(PdCcChoice), "Paper Tray"},
        {53, wxCLASSINFO(PdCcChoice), "Staple"},
        {54, wxCLASSINFO(PdCcChoice), "Punch"},
        {330, wxCLASSINFO(PdCcChoice), "Output Color"},
        {58, wxCLASSINFO(PdCcSpinCtrl), "Copies"},
    };
    for (const auto& r : rows) {
        // The entries list is empty: these rows do not depend on which other rows are shown.
        const PrepareControlData row =
            m_general->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(r.id), parent, {});
        ASSERT_NE(row.GetControl(), nullptr) << r.id;
        EXPECT_EQ(row.GetControl()->GetParent(), parent) << r.id;
        EXPECT_TRUE(row.GetControl()->IsKindOf(r.kind)) << r.id;
        ASSERT_NE(row.GetBindable(), nullptr) << r.id;
        EXPECT_TRUE(row.GetBindable()->IsBoundToRecord()) << r.id;
        ASSERT_NE(row.GetLabel(), nullptr) << r.id;
        EXPECT_EQ(row.GetLabel()->GetLabel(), r.label) << r.id;
        ASSERT_EQ(row.GetIcons().size(), 1u) << r.id;
        const auto* icon = dynamic_cast<const PdCcConstraintIcon*>(row.GetIcons().front());
        ASSERT_NE(icon, nullptr) << r.id;
        EXPECT_EQ(icon->GetAlignment().Get(), 33u) << r.id;
        // The icon is bound to the feature as a whole and to nothing else, so the list has a
        // single trait.
        EXPECT_EQ(icon->GetBoundTraits(), (std::list<PdDataTraitReference>{Feature(r.id)})) << r.id;
        // The copies row is the one in this table with a text behind its control. The range in
        // that text and the limits of the spin control have to agree.
        if (r.id == 58) {
            std::vector<wxString> texts;
            for (const wxSizerItem* item : row.GetAllAdditionalItems())
                if (const auto* text = dynamic_cast<const wxStaticText*>(item->GetWindow()))
                    texts.push_back(text->GetLabel());
            EXPECT_EQ(texts, std::vector<wxString>{wxString::FromUTF8("[1…9999]")});
            auto* spin = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->GetMin(), 1);
            EXPECT_EQ(spin->GetMax(), 9999);
        }
        // The items were never put into a sizer that would own them, so the test deletes them.
        // Deleting a wxSizerItem does not delete its window; that goes with the parent.
        for (wxSizerItem* item : row.GetAllAdditionalItems())
            delete item;
    }
    // Id 3 is never a row, so the answer is an empty result without a control and not a failure.
    EXPECT_EQ(m_general->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(3), parent, {}).GetControl(), nullptr)
        << "an id the panel does not offer";
}

// In PLIX mode the orientation is a radio panel; a change there that the page suits another
// binding side for sets it as part of the same change. Without advice (3) nothing changes.
TEST_F(GeneralPanelBehaviourTest, InPlixModeTheOrientationRowIsARadioPanelWhoseChangeSetsTheBindingSide)
{
    // The mode is set before the row is prepared, because it decides the kind of control: a radio
    // panel here, a static text otherwise.
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    ASSERT_NE(LoadPanels(), nullptr);
    m_general->Initialize();
    auto* parent = new wxPanel(m_frame.get());
    const PrepareControlData row = m_general->PrepareControl(GeneralPanelFeature_Orientation, parent, {});
    auto* radio = dynamic_cast<PdCcRadioPanel*>(row.GetControl());
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(row.GetLabel()->GetLabel(), "Original Orientation");

    PdCcRadioButton* landscape = nullptr;
    // The button is found by its client value and not by its label or position, so neither a
    // translation nor another order breaks the search.
    for (wxWindow* child : radio->GetChildren())
        if (auto* button = dynamic_cast<PdCcRadioButton*>(child); button != nullptr &&
                                                                   button->GetClientValue() == PdOrientation_Land)
            landscape = button;
    ASSERT_NE(landscape, nullptr);
    const std::size_t history = m_model->GetUndoHistory().size();
    // This acts like the user's choice: the record takes the new orientation and the history
    // grows, which a mere change of the button's look would not bring about.
    landscape->SetValue(true, true);
    ASSERT_EQ(Record().Member<DtOrientation>().Val(), static_cast<unsigned int>(PdOrientation_Land));
    const PdBinding_e wanted = PdGetBindingDefault(Record());
    // The option count, one past the last valid binding, stands for no advice. The test needs real
    // advice here, or the comparison on the next line would mean nothing.
    ASSERT_NE(static_cast<unsigned int>(wanted), DtBinding::GetFeatureData().optionCount);
    EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(wanted));
    // The orientation and the binding that follows it share one undo step, so a single undo takes
    // back both.
    EXPECT_EQ(m_model->GetUndoHistory().size(), history + 1) << "one change: the user's";

    // The handler itself, on a binding off its default: set within the last change.
    const PdBinding_e other = wanted == PdBinding_Top ? PdBinding_Left : PdBinding_Top;
    // The binding is moved off its default directly in the record, so the handler has something to
    // correct and the history does not grow.
    m_model->GetCoreData().Member<DtBinding>().SetVal(other);
    wxCommandEvent event(wxEVT_RADIOBUTTON);
    // The event has no source object yet. The handler then changes nothing but still skips the
    // event, so that other handlers get it.
    m_general->UpdateBindingDefaults(event);
    EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(other)) << "no source, nothing";
    EXPECT_TRUE(event.GetSkipped());
    event.SetEventObject(landscape);
    m_general->UpdateBindingDefaults(event);
    EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(wanted));
    // The correction was added to the last change, so the history is as long as after the user's
    // click.
    EXPECT_EQ(m_model->GetUndoHistory().size(), history + 1);

    m_model->GetCoreData().Member<DtBinding>().SetVal(other);
    // An orientation one past the last option has no binding that suits it, which is how the test
    // reaches the case without advice. The event still carries its source, so the missing advice
    // alone keeps the binding.
    m_model->GetCoreData().Member<DtOrientation>().SetVal(
        static_cast<DtOrientation::CoreData_t>(DtOrientation::GetFeatureData().optionCount));
    ASSERT_EQ(static_cast<unsigned int>(PdGetBindingDefault(Record())), DtBinding::GetFeatureData().optionCount);
    m_general->UpdateBindingDefaults(event);
    EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(other));
    // The row's items are in no sizer here, so they are freed by hand; their windows stay with the
    // parent.
    for (wxSizerItem* item : row.GetAllAdditionalItems())
        delete item;
}

// The notice the page gave the general panel stands out once shown: three times its size, bold,
// orange, whether it shows at the first activation or later, and in a preview of the rows too. Until
// then it keeps the page's font (it is given its look when first shown), and its look is given
// once: hidden and shown again, it stays three times the page's size, not nine.
TEST_F(GeneralPanelBehaviourTest, TheEnvelopeNoticeIsLargeBoldAndOrange)
{
    ASSERT_NE(LoadPanels(), nullptr);
    // The font is taken before Initialize, so the sizes below are measured against the page's own
    // font and not against one the panel may have changed.
    const wxFont before = m_general->FindInPanel<wxStaticText>("GENERIC_LBL_ENVELOPEONLY")->GetFont();
    m_general->Initialize();
    wxStaticText* notice = m_general->GetEnvelopeNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetLabel(), "Envelope Only");
    m_general->Activate(true);
    ASSERT_FALSE(notice->IsShown()) << "no envelope fusing unit";
    // The notice has not been shown yet, so its font still has the page's size although the panel
    // is initialised and active.
    EXPECT_EQ(notice->GetFont().GetPixelSize(), before.GetPixelSize());

    m_model->GetInstallableOptions().Member<DtEnvelopeFusingUnit>().Set(PdEnvelopeFusingUnit_Installed);
    Refresh();
    // Each round hides the notice with the finishing rows and then shows it through the defaults.
    // In the preview round the empty list still shows nothing and the default list brings it; in
    // the other rounds the empty list already means the defaults. If the font grew at each
    // showing, three rounds would make it far more than three times as large.
    for (const bool preview : {true, false, false}) {
        m_general->SetCustomizedFeatureList(FinishingRows({53, 54}), true, nullptr);
        m_general->SetCustomizedFeatureList({}, preview, nullptr);
        m_general->SetCustomizedFeatureList(m_general->GetDefaultFeatureList(), preview, nullptr);
        ASSERT_TRUE(notice->IsShown()) << "the envelope fusing unit is installed; preview " << preview;
    }
    const wxFont font = notice->GetFont();
    wxFont expected = before;
    // Width and height are both tripled: a page font 12 pixels high has to come out at 36. A width
    // of 0, which wxWidgets uses for a default width, stays 0.
    expected.SetPixelSize(wxSize(before.GetPixelSize().GetWidth() * 3, before.GetPixelSize().GetHeight() * 3));
    expected.MakeBold();
    EXPECT_EQ(font.GetPixelSize(), expected.GetPixelSize());
    EXPECT_GT(font.GetPixelSize().GetHeight(), 2 * before.GetPixelSize().GetHeight());
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(notice->GetForegroundColour(), wxColour(255, 128, 0));
    EXPECT_EQ(notice->GetForegroundColour().Alpha(), wxALPHA_OPAQUE);
}
