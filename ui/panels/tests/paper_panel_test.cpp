#include "ui/panels/paper_panel.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/statbox.h>

#include "app_model/set/set_operation.h"
#include "core/paper/added_custom_papers.h"
#include "core/paper/custom_papers.h"
#include "tests/support/option_setters.h"
#include "tests/support/test_papers.h"
#include "tests/support/test_device/device_routing.h"
#include "tests/support/test_device/fault_routing.h"
#include "ui/controls/bound_static_text.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/paper_panel_test_support.h"
#include "ui/toolkit/accessible_texts.h"
#include "ui/widgets/window_helpers.h"

namespace {

using Traits = std::list<PdDataTraitReference>;
using List = TlCcListCtrl;

// The choice offers what the buttons select: only the special entries with the one, only the
// favourites with the other, everything with All.
void ExpectHandedAsAllSpecialFavorite(const PdCcPaperProfileChoice* choice, TlCcBitmapButton* all,
                                      TlCcBitmapButton* special, TlCcBitmapButton* favorite)
{
    // A failed ASSERT leaves just this helper, not the test that called it, so the test goes on
    // with its later steps.
    ASSERT_NE(all, nullptr);
    ASSERT_NE(special, nullptr);
    ASSERT_NE(favorite, nullptr);
    // The expected mode adds up from the buttons: the favourite counts 1 and the special one 2, so
    // both together give 3, and All alone gives 0.
    const struct {
        bool all, special, favorite;
        int mode;
    } states[] = {{false, true, false, 2}, {false, false, true, 1}, {false, true, true, 3}, {true, false, false, 0}};
    for (const auto& state : states) {
        all->SetSelected(state.all);
        special->SetSelected(state.special);
        favorite->SetSelected(state.favorite);
        EXPECT_EQ(choice->GetShowMode(), state.mode);
    }
    // The last state of the table leaves All selected, so a general profile has to pass the filter
    // here. Reordering the table would change what this line checks.
    EXPECT_TRUE(choice->ShallBeShown(PdMainPaperProfileType_General));
}

// Turns a plain number into the flag type, so that a test can loop over bit patterns, such as 3
// for both flags at once.
PrepareFeatureFlags_t Flags(unsigned int bits)
{
    return PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(bits));
}

// A custom paper of the user's.
PdPageSizeData Paper(const char* name, std::uint32_t width, std::uint32_t height)
{
    // Sizes are in thousandths of a millimetre: 210000 by 297000 is 210 by 297 mm.
    return PdTestPaper(name, sc_customPageSize, 0, width, height);
}

// The media features of the automatic source and of the twelve trays, each source's six in order,
// named through the record.
Traits MediaFeatures(const PdCoreData& r)
{
    // The lists built from this are compared with ==, which also compares the order, so the six
    // features must stay in the sequence in which the panel names them.
    Traits features = {
        r.Member<DtMediaTypeAuto>(),  r.Member<DtMediaWeightAuto>(),          r.Member<DtWeightUnitAuto>(),
        r.Member<DtMediaColorAuto>(), r.Member<DtCustomMediaColorNameAuto>(), r.Member<DtMediaPrepunchedAuto>()};
    // The lambda gets a tray object for its type alone. That type names the tray's six members, so
    // the same body serves the twelve trays.
    PdForEachMember(PdTrays_t{}, [&](auto tray) {
        using Tray = decltype(tray);
        // The six members have different types. Casting each address to the common base gives the
        // braced list one element type, and the loop can then copy plain references into the
        // result.
        for (const PdDataTrait* trait :
             {static_cast<const PdDataTrait*>(&r.Member<typename Tray::MediaType>()),
              static_cast<const PdDataTrait*>(&r.Member<typename Tray::MediaWeight>()),
              static_cast<const PdDataTrait*>(&r.Member<typename Tray::WeightUnit>()),
              static_cast<const PdDataTrait*>(&r.Member<typename Tray::MediaColor>()),
              static_cast<const PdDataTrait*>(&r.Member<typename Tray::CustomMediaColorName>()),
              static_cast<const PdDataTrait*>(&r.Member<typename Tray::MediaPrepunched>())})
            features.push_back(*trait);
    });
    return features;
}

// Adds what the gathering tests share: a reader for the result indicator, a starter that takes raw
// flag bits, and a media answer. What the device answers is set through m_device in the tests
// themselves.
class PaperPanelGatherTest : public PaperPanelTest {
protected:
    // The gathering's indicator, or -1 without one.
    int Indicator(const PaperPanel* panel) const
    {
        const auto* result = panel->FindInPanel<PdCcSuccessFailurePanel>("PAPER_PNL_RESULT");
        return result != nullptr ? result->GetState() : -1;
    }
    void Gather(PaperPanel* panel, unsigned int flags)
    {
        // The flags arrive as an unsigned number because tests combine enumerators with |. The two
        // casts bring the sum back to the panel's flag type.
        panel->GatherMediaInformationAndPaperProfiles(
            PaperPanel::GatherDataFlags_t(static_cast<PaperPanel::GatherDataFlags_e>(flags)));
    }
    static PdAdditionalTrayData TrayOneMedia()
    {
        PdAdditionalTrayData media;
        // Fills in the type of the first tray and leaves the other fields at their defaults, so a
        // test can recognise the answer in the record by this one value.
        media.trays[0].mediaType = {true, PdMediaTypeTray1_CoatedG};
        return media;
    }
};

// ---- General-panel rows ----

TEST_F(PaperPanelTest, EitherFlagOffersTheInputTrayAndTheJobsProfileAsTheUiStateShowsThem)
{
    PaperPanel* panel = MakePanel(false);
    ASSERT_NE(panel, nullptr);
    CustomGeneralPanelControlDatas_t entries;
    panel->GetShownFeatures(entries, PrepareFeatureFlags_t());
    EXPECT_TRUE(entries.empty());
    const CustomGeneralPanelControlDatas_t both = {{"PaperPanel", GeneralPanelFeature_InputSlot, true},
                                                   {"PaperPanel", GeneralPanelFeature_MainPaperProfileIndex, true}};
    // Flags 1, 2 and 3 must give the same two entries. With both bits set the rows must not appear
    // twice.
    for (const unsigned int flags : {1u, 2u, 3u}) {
        entries.clear();
        panel->GetShownFeatures(entries, Flags(flags));
        EXPECT_EQ(entries, both) << flags;
    }
    // Hiding the feature does not drop its row: the entry stays in its place and its last field
    // turns false.
    Model().GetTargetUiStates().Hide(Record().Member<DtMainPaperProfileIndex>());
    entries.clear();
    panel->GetShownFeatures(entries, Flags(1));
    EXPECT_EQ(entries,
              (CustomGeneralPanelControlDatas_t{{"PaperPanel", GeneralPanelFeature_InputSlot, true},
                                                {"PaperPanel", GeneralPanelFeature_MainPaperProfileIndex, false}}));
}

TEST_F(PaperPanelTest, ThePagesRowsBindItsChoicesWithIconsLabelsAndFilterButtons)
{
    // Set before the panel is made, because the test later picks tray 1 from the input choice and
    // needs it to be offered there.
    Model().Set<DtPaperSources>(static_cast<DtPaperSources::InstallableOption_t>(PdPaperSources_ZV_219_ZV_211));
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    auto* inputSlot = panel->FindInPanel<PdCcChoice>("PAPER_CH_INPUTSLOT");
    auto* profile = panel->FindInPanel<PdCcPaperProfileChoice>("PAPER_CH_MAINPAPERPROFILEINDEX");
    ASSERT_NE(inputSlot, nullptr);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(inputSlot->IsBoundToRecord());
    EXPECT_TRUE(profile->IsBoundToRecord());

    // Ties each choice to its label control, to the trait its icon must be bound to and to the id
    // its text is looked up by. A new row on the page needs one more line here.
    const struct {
        const char* control;
        const char* label;
        const PdDataTrait& feature;
        CustomGeneralPanelFeature_e id;
    } rows[] = {
        {"PAPER_CH_INPUTSLOT", "PAPER_LBL_INPUTSLOT", Record().Member<DtInputSlot>(), GeneralPanelFeature_InputSlot},
        {"PAPER_CH_MAINPAPERPROFILEINDEX", "PAPER_LBL_MAINPAPERPROFILEINDEX",
         Record().Member<DtMainPaperProfileIndex>(), GeneralPanelFeature_MainPaperProfileIndex},
    };
    for (const auto& row : rows) {
        // The icon has no name of its own in the table. MakeIconName derives it from the control's
        // name, so renaming a control renames its icon too.
        auto* icon = panel->FindInPanel<PdCcConstraintIcon>(PdCcConstraintIcon::MakeIconName(row.control));
        ASSERT_NE(icon, nullptr) << row.control;
        EXPECT_EQ(icon->GetAlignment().Get(), 33u);
        EXPECT_EQ(icon->GetBoundTraits(), Traits{row.feature});
        EXPECT_EQ(icon->GetValueIndex(), PdCcConstraintIcon::sc_wholeFeature);
        auto* label = panel->FindInPanel<wxStaticText>(row.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetLabel(), m_app->Localize(CustomGeneralPanelControlData::GetLocalization(row.id)));
    }

    // The page's own filter buttons, handed as All, Special, Favourite: the choice's filter reads them.
    ExpectHandedAsAllSpecialFavorite(profile, panel->FindInPanel<TlCcBitmapButton>("PAPER_BTN_ALL"),
                                     panel->FindInPanel<TlCcBitmapButton>("PAPER_BTN_SPECIAL"),
                                     panel->FindInPanel<TlCcBitmapButton>("PAPER_BTN_FAVORITE"));

    // A choice of an installed tray goes to the record.
    const int tray1 = inputSlot->FindByValue(std::uint64_t{PdInputSlot_Tray1});
    ASSERT_NE(tray1, wxNOT_FOUND);
    inputSlot->SetSelection(tray1);
    // In wxWidgets, setting a selection from code sends no choice event. The test therefore sends
    // the event itself, with the control as its object and the index as its integer, and the
    // binding can write the record.
    wxCommandEvent chosen(wxEVT_CHOICE, inputSlot->GetId());
    chosen.SetEventObject(inputSlot);
    chosen.SetInt(tray1);
    inputSlot->ProcessWindowEvent(chosen);
    EXPECT_EQ(Record().Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
}

TEST_F(PaperPanelTest, AProfileRowOnAParentGetsThreeNewFilterButtonsRightOfIt)
{
    PaperPanel* panel = MakePanel(false);
    ASSERT_NE(panel, nullptr);
    // The row is a child of the test's frame, which destroys it along with its other children, so
    // the test does not delete it.
    auto* row = new wxPanel(m_frame.get());
    auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);
    row->SetSizer(rowSizer);
    CustomGeneralPanelControlDatas_t entries;
    // PrepareControl is handed the list that GetShownFeatures filled, so the two calls have to
    // come in this order.
    panel->GetShownFeatures(entries, Flags(1));
    const PrepareControlData prepared = panel->PrepareControl(GeneralPanelFeature_MainPaperProfileIndex, row, entries);
    auto* choice = dynamic_cast<PdCcPaperProfileChoice*>(prepared.GetControl());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), row);
    EXPECT_EQ(prepared.GetIcons().size(), 1u);
    ASSERT_NE(prepared.GetLabel(), nullptr);
    EXPECT_EQ(
        prepared.GetLabel()->GetLabel(),
        m_app->Localize(CustomGeneralPanelControlData::GetLocalization(GeneralPanelFeature_MainPaperProfileIndex)));

    // The three buttons come as a single additional item: a sizer item whose own sizer holds them.
    ASSERT_EQ(prepared.GetAllAdditionalItems().size(), 1u);
    wxSizerItem* right = prepared.GetAllAdditionalItems().front();
    EXPECT_EQ(right->GetFlag(), PrepareControlData::GetDefaultSizerItemFlags().GetFlags());
    ASSERT_NE(right->GetSizer(), nullptr);
    const wxSizerItemList& items = right->GetSizer()->GetChildren();
    ASSERT_EQ(items.size(), 3u);
    std::vector<TlCcBitmapButton*> buttons;
    for (const wxSizerItem* item : items) {
        EXPECT_EQ(item->GetFlag(), wxEXPAND | wxBOTTOM);
        EXPECT_EQ(item->GetBorder(), 0);
        EXPECT_EQ(item->GetProportion(), 0);
        // Reaching the window through a dynamic_cast proves the button's class as well as its
        // presence; a spacer or another control would give null and stop the test.
        auto* button = dynamic_cast<PdCcBitmapButton*>(item->GetWindow());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetParent(), row);
        EXPECT_EQ(button->GetName(), "button");
        EXPECT_TRUE(button->HasFlag(wxBU_AUTODRAW));
        EXPECT_TRUE(button->HasFlag(wxBORDER_RAISED));
        // Collected in sizer order, so the indexes used below are positions from left to right: 0,
        // 1 and 2.
        buttons.push_back(button);
    }
    // In the sizer All, the star and the tag; handed as All, Special (the tag), Favourite (the star).
    const wchar_t* const images[] = {L"BUTTON_IMG_ALL", L"BUTTON_IMG_STAR", L"BUTTON_IMG_TAG"};
    for (std::size_t k = 0; k < 3; ++k) {
        const wxImage expected = TlLoadImage(images[k]);
        const wxImage shown =
            buttons[k]->GetUnscaledBitmap(wxAnyButton::State_Normal).GetBitmap(wxDefaultSize).ConvertToImage();
        // Both checks must stop the test, because the comparison below takes its length from the
        // shown image and would read past the end of a smaller expected one.
        ASSERT_TRUE(expected.IsOk()) << k;
        ASSERT_EQ(shown.GetSize(), expected.GetSize()) << k;
        // A wxImage keeps three bytes for a pixel, red, green and blue, so the comparison covers 3
        // * width * height bytes. Comparing pixels tells the pictures apart where the shared name
        // "button" cannot.
        EXPECT_TRUE(
            std::equal(shown.GetData(), shown.GetData() + 3 * shown.GetWidth() * shown.GetHeight(), expected.GetData()))
            << k;
    }
    // Sizer order and hand-over order differ: index 2, the tag, is passed as the special button
    // and index 1, the star, as the favourite. Swapping them would give mode 1 where 2 is
    // expected.
    ExpectHandedAsAllSpecialFavorite(choice, buttons[0], buttons[2], buttons[1]);
    rowSizer->Add(right);  // the row's sizer owns what it places
}

TEST_F(PaperPanelTest, TheToolbarButtonAndTheTrayListsIconNameTheSixMediaFeaturesOfEverySource)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    const Traits media = MediaFeatures(Record());
    // Six features for the automatic source and six for each of twelve trays: 6 * 13 = 78. The
    // count guards the helper itself before its result is used as the expectation.
    ASSERT_EQ(media.size(), 78u);
    std::list<PdDataTraitReference> features;
    panel->GetPanelButtonFeatures(features);
    // The two features of the general rows come first, then the media features in the helper's
    // order.
    Traits expected = {Record().Member<DtInputSlot>(), Record().Member<DtMainPaperProfileIndex>()};
    expected.insert(expected.end(), media.begin(), media.end());
    EXPECT_EQ(features, expected);

    std::list<wxWindow*> icons;
    TlGetAllSpecificChildren(m_frame.get(), wxCLASSINFO(PdCcConstraintIcon), icons);
    // The icon is looked up by the control it points at and not by name, and the search runs over
    // the whole frame, so it does not matter which window is the icon's parent.
    const auto onList = std::find_if(icons.begin(), icons.end(), [panel](wxWindow* icon) {
        return static_cast<PdCcConstraintIcon*>(icon)->GetControl() == panel->GetTrayList();
    });
    ASSERT_NE(onList, icons.end());
    const auto* icon = static_cast<PdCcConstraintIcon*>(*onList);
    EXPECT_EQ(icon->GetBoundTraits(), media);
    EXPECT_EQ(icon->GetAlignment().Get(), 0u);  // placed by its offset from the list's corner
    ASSERT_NE(icon->GetIconParent(), nullptr);
    // The list's screen position is turned into client coordinates of the icon's parent, the
    // system the icon calculates its target in. The expected spot is then 7 pixels left of and
    // above the list's corner, wherever the layout puts the list.
    const wxPoint corner = icon->GetIconParent()->ScreenToClient(panel->GetTrayList()->GetScreenPosition());
    EXPECT_EQ(icon->CalculateTargetPositionRelativeToParent(), corner + wxPoint(-7, -7));
}

TEST_F(PaperPanelTest, TheSecondaryListenersHearTheFortyOptionsAndTheTrayFeaturesInOrder)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // Keeps the trait lists of the bindings that belong to this panel, in the order the model
    // holds them. The indexes below rely on it: 0 for the options, 1 for the tray features, 2 for
    // the measure unit.
    std::vector<Traits> bound;
    for (const PdAppModel::SecondaryBound_t& binding : Model().GetSecondaryBindings())
        if (binding.IsValid() && binding.listener->HasWindow(panel))
            bound.push_back(binding.traits);
    ASSERT_EQ(bound.size(), 3u);

    const PdInstallableOptions& options = Model().GetInstallableOptions();
    ASSERT_EQ(bound[0].size(), 40u);
    EXPECT_EQ(bound[0].front(), PdDataTraitReference(options.Member<DtMultiFolder>()));
    EXPECT_EQ(bound[0].back(), PdDataTraitReference(options.Member<DtCdPerforationUnit>()));
    // The trait that says whether options are configured belongs to the same options but must not
    // be among the bound ones.
    EXPECT_FALSE(PdIsTraitInTraits(bound[0], options.Member<DtInstallableOptionsConfigured>()));

    const PdCoreData& r = Record();
    // The automatic source has its six media features; each tray has those six plus profile index,
    // target paper size and feed direction. That makes 6 + 12 * 9 = 114.
    ASSERT_EQ(bound[1].size(), 6u + 12u * 9u);
    // The traits are copied into a vector because a std::list has no access by index.
    const std::vector<PdDataTraitReference> trays(bound[1].begin(), bound[1].end());
    // Counting trays from zero, tray n starts at 6 + 9 * n: the second at 15, the tenth (MBT) at
    // 87. The last feature of the last tray is at 6 + 9 * 11 + 8 = 113. Checking anchors in place
    // of 114 entries still catches a feature that is added, dropped or moved.
    const std::pair<std::size_t, PdDataTraitReference> anchors[] = {
        {0, r.Member<DtMediaTypeAuto>()},         {5, r.Member<DtMediaPrepunchedAuto>()},
        {6, r.Member<DtMediaTypeTray1>()},        {10, r.Member<DtCustomMediaColorNameTray1>()},
        {11, r.Member<DtMediaPrepunchedTray1>()}, {12, r.Member<DtPaperProfileIndexTray1>()},
        {13, r.Member<DtTargetPaperSizeTray1>()}, {14, r.Member<DtFeedDirTray1>()},
        {15, r.Member<DtMediaTypeTray2>()},       {87, r.Member<DtMediaTypeMBT>()},
        {95, r.Member<DtFeedDirMBT>()},           {113, r.Member<DtFeedDirPITray2>()},
    };
    for (const auto& [at, trait] : anchors)
        EXPECT_EQ(trays[at], trait) << at;
    EXPECT_EQ(bound[2], Traits{Model().GetCurrentMeasureUnit()});

    // What the options' listener hears rebuilds the tray list when an option is shown or hidden,
    // what the media listener hears when a value changed.
    for (const unsigned int flags : {256u, 512u, 1024u, 2048u, 1u, 4096u}) {
        m_seams.Clear();
        panel->ApplyInstallableOptionsUpdateToUi(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)));
        // The condition picks out 256, 512, 1024 and 2048, for which one rebuild is expected. For
        // 1 and 4096 the list must be left alone.
        EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), flags <= 2048u && flags != 1u ? 1u : 0u) << flags;
    }
    // The opposite of the options' listener: flag 1 rebuilds the tray list here, while 512 does
    // not.
    for (const unsigned int flags : {1u, 512u, 8192u}) {
        m_seams.Clear();
        panel->ApplyMediaDataUpdateToUi(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)));
        EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), flags == 1u ? 1u : 0u) << flags;
    }
    m_seams.Clear();
    // Goes through the model and not through a direct call, so it also proves that the listener is
    // connected. The number of rebuilds is bounded from below only.
    Model().Set<DtMediaTypeTray1>(PdMediaTypeTray1_Fine);
    EXPECT_GE(CountOf("PaperPanel::UpdateTraySettings"), 1u);
    // A new measure unit refills the profile list.
    m_seams.Clear();
    // Switches to 0 from unit 1 and to 1 from any other, so the value really changes whichever
    // unit the model started with.
    Model().Set<DtMeasureUnit>(Model().GetCurrentMeasureUnit().Val() == 1 ? 0 : 1);
    EXPECT_EQ(CountOf("PaperPanel::UpdatePaperProfilesList"), 1u);
}

TEST_F(PaperPanelTest, InitialisationGivesBothListsTheirColumnsSortsEventsAndThePageItsTexts)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    PdCcListCtrl* trays = panel->GetTrayList();
    PdCcListCtrl* profiles = panel->GetProfileList();
    ASSERT_NE(trays, nullptr);
    ASSERT_NE(profiles, nullptr);
    EXPECT_EQ(trays, panel->FindInPanel<PdCcListCtrl>("PAPER_LIST_TRAYSETTINGS"));
    EXPECT_EQ(profiles, panel->FindInPanel<PdCcListCtrl>("PAPER_LIST_PAPERPROFILES"));

    // Compares a list with its column table. columnOf turns a table index into the column the
    // panel assigned to it, so one body serves both lists with their different column enums.
    const auto checkColumns = [this](PdCcListCtrl* list, const auto& table, auto columnOf) {
        ASSERT_EQ(list->GetColumnCount(), table.size());
        const unsigned long item = list->AddItem(nullptr);  // a row shows the columns' cell types
        for (std::size_t k = 0; k < table.size(); ++k) {
            const long column = columnOf(k);
            // The checks after this one use k itself as the column number, which is valid only
            // while the table order and the column order are the same.
            ASSERT_EQ(column, static_cast<long>(k));
            EXPECT_EQ(list->GetColumnName(k), m_app->Localize(table[k].titleId)) << k;
            EXPECT_EQ(list->GetColumnAlignment(k), table[k].alignment) << k;
            EXPECT_EQ(list->GetItemType(item, k), table[k].cellType) << k;
        }
        // The probe row has no data behind it and is taken out again, so that the later steps find
        // the list as the panel left it.
        list->DeleteItem(item);
    };
    checkColumns(trays, sc_trayListColumns,
                 [panel](std::size_t k) { return panel->GetTrayColumn(static_cast<PdTrayListColumn_e>(k)); });
    checkColumns(profiles, sc_profileListColumns,
                 [panel](std::size_t k) { return panel->GetProfileColumn(static_cast<PdProfileListColumn_e>(k)); });
    // The loop above compares the list with the table and would agree with a wrong text id in
    // both. These literals tie some table entries to the words and alignment a user sees.
    EXPECT_EQ(m_app->Localize(sc_trayListColumns[TrayColumn_MediaWeight].titleId), "Weight");
    EXPECT_EQ(sc_trayListColumns[TrayColumn_MediaWeight].alignment, List::eAlignRight);
    EXPECT_EQ(m_app->Localize(sc_profileListColumns[ProfileColumn_Show].titleId), "Show");
    EXPECT_EQ(trays->GetSelectionMode(), List::eSelectNone);
    EXPECT_EQ(trays->GetDrawMode(), List::eDrawMode1);
    EXPECT_EQ(profiles->GetSelectionMode(), List::eSelectSingle);

    for (const auto& [name, text] : {std::pair<const char*, const char*>{"PAPER_GRP_PAPER", "Paper"},
                                     {"PAPER_GRP_TRAYSETTINGS", "Tray Settings"},
                                     {"PAPER_GRP_PAPERPROFILES", "Paper Profiles"}}) {
        auto* box = panel->FindInPanel<wxStaticBox>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->GetLabel(), text);
    }
    for (const auto& [name, text] :
         {std::pair<const char*, const char*>{"PAPER_BTN_GATHER", "Acquire Tray and Paper Data"},
          {"PAPER_BTN_REGISTERASCUSTOM", "Register the Selected as Custom Size"},
          {"PAPER_BTN_SELECT", "Use the Selected Profile"}}) {
        auto* button = panel->FindInPanel<wxButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->GetLabel(), text);
    }
    EXPECT_TRUE(panel->FindInPanel<wxButton>("PAPER_BTN_GATHER")->IsEnabled());

    // The tray list's eight editing events reach the panel, its cancelled choice does not.
    m_seams.Clear();
    // The cancelled choice has to stay last: the comparison below takes the array without its last
    // element as the list of events that reach the panel.
    const wxEventType events[] = {
        TlCc_LISTCTRL_CHECK_CHANGED,   TlCc_LISTCTRL_CHOICE_PRESHOW, TlCc_LISTCTRL_CHOICE_PRECREATE,
        TlCc_LISTCTRL_CHOICE_FINISHED, TlCc_LISTCTRL_TEXT_UPDATED,   TlCc_LISTCTRL_TEXT_CANCELED,
        TlCc_LISTCTRL_TEXT_PRESHOW,    TlCc_LISTCTRL_TEXT_FINISHED,  TlCc_LISTCTRL_CHOICE_CANCELED};
    for (const wxEventType type : events) {
        // The events carry no row and no column, as this part is about which types are connected
        // and not about what an edit does.
        TlCcListCtrlEvent event(type, List::sc_none, List::sc_none);
        event.SetEventObject(trays);
        trays->GetEventHandler()->ProcessEvent(event);
    }
    std::vector<long long> handled;
    // The value recorded with each call is the event type, so the collected numbers show which
    // events arrived and in what order.
    for (const AppSeamRecorder::Call& call : m_seams.CallsOf("PaperPanel::HandleTraySettings"))
        handled.push_back(call.value);
    // The end is moved back by one to leave out the cancelled choice. An event that was handled
    // twice, or a cancelled choice that got through, would make the vectors differ.
    EXPECT_EQ(handled, std::vector<long long>(std::begin(events), std::end(events) - 1));
    // A new selection of the profile list recomputes the buttons.
    wxCommandEvent selected(TlCc_LISTCTRL_SELECTION_CHANGED);
    selected.SetEventObject(profiles);
    profiles->GetEventHandler()->ProcessEvent(selected);
    EXPECT_EQ(CountOf("PaperPanel::UpdatedButtonsBasedOnSelection"), 1u);

    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "paper_panel_initialised").empty());
}

TEST_F(PaperPanelTest, ReadOnlyModeDisablesTheGatherButtonForGood)
{
    // Set before the panel is made, so that the panel already starts in this mode.
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly) | PdAppModel::UiMode_NoDeviceAccess);
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    auto* gather = panel->FindInPanel<wxButton>("PAPER_BTN_GATHER");
    ASSERT_NE(gather, nullptr);
    EXPECT_FALSE(gather->IsEnabled());
    // A gathering of its own (loaded settings after media came) gives the button back disabled.
    m_device->media = PdAdditionalTrayData();
    // The device holds an answer here, though one with default data. That is enough to count as
    // gathered, as the next check confirms, and so SettingsLoaded has something to gather again.
    panel->GatherMediaInformationAndPaperProfiles(
        PaperPanel::GatherDataFlags_t(PaperPanel::GatherData_MediaInformation));
    ASSERT_TRUE(panel->IsMediaGathered());
    // This gathering ends by handing the button back. The button must return to the state the mode
    // allows, not simply to enabled.
    panel->SettingsLoaded(true);
    EXPECT_FALSE(gather->IsEnabled());
}

// ---- Gathering ----

TEST_F(PaperPanelGatherTest, ProfilesAnsweredBesideFailingMediaShowSuccessAndRefillOnlyTheProfileList)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // The media answer is left unset, so the media query fails while the profiles arrive.
    m_device->paperProfiles = PdPaperProfiles_t{MakeProfile(3, "Coated")};
    // Both logs are emptied after the panel exists, so what follows counts this gathering alone.
    m_device->queries.clear();
    m_seams.Clear();
    // One of the two sources answering is enough for the success indicator, and only the list
    // whose data came is refilled.
    Gather(panel, PaperPanel::GatherData_MediaInformation | PaperPanel::GatherData_PaperProfiles);
    EXPECT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Success);
    EXPECT_EQ(CountOf("PaperPanel::UpdatePaperProfilesList"), 1u);
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 0u);
    EXPECT_FALSE(panel->IsMediaGathered());
    // Back at zero, the depth shows that the failed media part did not leave a gathering open.
    EXPECT_EQ(panel->GetGatherDepth(), 0u);
    // The profiles are asked for before the media, whatever the order of the flags in the call.
    EXPECT_EQ(m_device->queries, (std::vector<std::string>{"paper profiles", "media"}));
    ASSERT_EQ(Model().GetPaperProfiles().size(), 1u);

    // Once media came the flag stays, whatever fails later; nothing answering shows failure.
    m_device->media = TrayOneMedia();
    Gather(panel, PaperPanel::GatherData_MediaInformation);
    EXPECT_TRUE(panel->IsMediaGathered());
    // With both answers taken away nothing can succeed, yet the flag for gathered media must
    // survive.
    m_device->media.reset();
    m_device->paperProfiles.reset();
    m_seams.Clear();
    Gather(panel, PaperPanel::GatherData_MediaInformation | PaperPanel::GatherData_PaperProfiles);
    EXPECT_TRUE(panel->IsMediaGathered());
    EXPECT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Failure);
    EXPECT_EQ(CountOf("PaperPanel::UpdatePaperProfilesList"), 0u);
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 0u);
    // No access to the printer failed: the source answered, but with nothing usable.
    EXPECT_EQ(panel->FindInPanel<PdCcSuccessFailurePanel>("PAPER_PNL_RESULT")->GetFailureReason(),
              PdDeviceFailure_e::NotProtocol);
}

TEST_F(PaperPanelGatherTest, OptionsAloneKeepTheIndicatorAndRebuildTheTrayListOnceWhenTheyCame)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // Puts a failure on the indicator on purpose. Gathering options alone must leave it there, and
    // that could not be seen on an empty indicator.
    Gather(panel, PaperPanel::GatherData_MediaInformation);  // fails
    ASSERT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Failure);

    m_seams.Clear();
    // The options are asked for, as the recorded call shows, but without an answer there is
    // nothing to rebuild.
    Gather(panel, PaperPanel::GatherData_InstallableOptions);  // no answer
    EXPECT_EQ(CountOf("Communication::GetInstallableOptions"), 1u);
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 0u);
    EXPECT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Failure);

    // The options change several trays' features while the panel gathers: one rebuild, after it.
    using namespace pd_option_test;
    // From here on the recorder answers the options query with one changed option, the paper
    // sources.
    m_seams.AnswerInstallableOptions(Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)}));
    m_seams.Clear();
    Gather(panel, PaperPanel::GatherData_InstallableOptions);
    EXPECT_EQ(Model().GetInstallableOptions().Member<DtPaperSources>().Val(), PdPaperSources_ZV_219_ZV_211);
    // Exactly one: rebuilds set off by single trait changes during the gathering would push this
    // higher.
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 1u);
    EXPECT_EQ(CountOf("UpdateMediaInformation"), 0u);
    EXPECT_EQ(CountOf("UpdatePaperProfiles"), 0u);
    EXPECT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Failure);
}

TEST_F(PaperPanelGatherTest, LoadedSettingsGatherTrayMediaAgainOnlyAfterMediaOnceCame)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    m_seams.Clear();
    // No media has come yet, so loaded settings must not start a query.
    panel->SettingsLoaded(true);
    EXPECT_EQ(CountOf("UpdateMediaInformation"), 0u);

    m_device->media = TrayOneMedia();
    Gather(panel, PaperPanel::GatherData_MediaInformation);
    ASSERT_TRUE(panel->IsMediaGathered());
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_CoatedG);
    m_seams.Clear();
    // The other argument value from the first call. It makes no difference to the gathering, which
    // covers the media but neither profiles nor options.
    panel->SettingsLoaded(false);
    EXPECT_EQ(CountOf("UpdateMediaInformation"), 1u);
    EXPECT_EQ(CountOf("UpdatePaperProfiles"), 0u);
    EXPECT_EQ(CountOf("Communication::GetInstallableOptions"), 0u);
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 1u);

    // An activation clears the indicator the gathering left.
    ASSERT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Success);
    panel->Activate(false);
    EXPECT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_None);
}

// The tray list's own edit changes media through the pipeline; the panel's media listener leaves
// the list alone meanwhile.
TEST_F(PaperPanelGatherTest, AMediaUpdateDuringTheListsOwnEditDoesNotRebuildIt)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    bool editing = false;
    // The hook runs inside the recorded call, while the panel is still handling the event. The
    // change made here therefore reaches the media listener in the middle of the edit, the moment
    // under test. Other recorded calls reach the hook too, hence the check of the name.
    m_seams.OnCall([this, panel, &editing](const PdAppSeamCall& call) {
        if (std::string(call.name) != "PaperPanel::HandleTraySettings")
            return;
        editing = panel->IsHandlingTrayEdit();
        Model().Set<DtMediaTypeTray1>(PdMediaTypeTray1_Embossed);
    });
    m_seams.Clear();
    TlCcListCtrlEvent event(TlCc_LISTCTRL_TEXT_UPDATED, 0, 0);
    event.SetEventObject(panel->GetTrayList());
    panel->GetTrayList()->GetEventHandler()->ProcessEvent(event);
    // The hook holds a reference to the local flag, so it is removed before the test ends.
    m_seams.OnCall(nullptr);
    EXPECT_TRUE(editing);
    // The mark has to be gone after the event; if it stayed set, later media changes would no
    // longer rebuild the list.
    EXPECT_FALSE(panel->IsHandlingTrayEdit());
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_Embossed);
    // The new value did reach the record, so a count of zero means that the listener held back and
    // not that nothing changed.
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 0u);
}

TEST_F(PaperPanelGatherTest, TheGatherButtonAsksTheLoopbackPrinterForOptionsProfilesAndMedia)
{
    PdTestDevice* device = PdTestDevice::Get();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Reset());
    PdRouteToTestDevice(*device);
    // The protocol version and the read community must be ones the device accepts, as an SNMP
    // agent does not answer a request with a wrong community.
    Model().GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
    Model().GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(device->Community().c_str());
    m_device.reset();  // the printer itself answers
    m_seams.LetDeviceAnswer();
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    auto* gather = panel->FindInPanel<wxButton>("PAPER_BTN_GATHER");
    ASSERT_NE(gather, nullptr);
    m_seams.Clear();
    // Taken after the panel is made, so a higher number later shows that the click itself sent
    // requests.
    const std::size_t requests = device->SnmpRequestsLogged();
    wxCommandEvent click(wxEVT_BUTTON, gather->GetId());
    click.SetEventObject(gather);
    gather->ProcessWindowEvent(click);
    // The route is removed right after the click; the checks below need only what has already been
    // recorded.
    PdUnrouteTestDevice();

    EXPECT_GT(device->SnmpRequestsLogged(), requests);
    EXPECT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Success);
    EXPECT_TRUE(panel->IsMediaGathered());
    EXPECT_TRUE(gather->IsEnabled());
    EXPECT_FALSE(Model().GetPaperProfiles().empty());
    EXPECT_EQ(CountOf("PaperPanel::UpdatePaperProfilesList"), 1u);
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 1u);
    const std::vector<std::string> names = m_seams.Names();
    // Gives the position of the first call with that name. A name that was not recorded gets the
    // position after the last one, so it cannot pass as the earlier of two.
    const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // The two comparisons together fix the order of options, profiles and media.
    EXPECT_LT(at("Communication::GetInstallableOptions"), at("UpdatePaperProfiles"));
    EXPECT_LT(at("UpdatePaperProfiles"), at("UpdateMediaInformation"));
}

// A gather from a printer whose name does not resolve shows the failure with its reason, as the
// tooltip and the accessible description; a press again while the printer is skipped says the same
// at once; the button is enabled again after each.
TEST_F(PaperPanelGatherTest, AFailedGatherSaysWhyAndGivesTheButtonBack)
{
    PdTestDevice* device = PdTestDevice::Get();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Reset());
    PdFaultyDevice faulty(*device, PdDeviceFault::UnresolvableName);
    std::string error;
    ASSERT_TRUE(faulty.Start(error)) << error;
    // Kept so that the end of the test can put the model's own host name back.
    const wxString host = Model().GetHostData().GetHostName();
    Model().GetHostData().SetHostName(wxString::FromUTF8(faulty.Host()));
    m_device.reset();
    m_seams.LetDeviceAnswer();
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    auto* gather = panel->FindInPanel<wxButton>("PAPER_BTN_GATHER");
    auto* result = panel->FindInPanel<PdCcSuccessFailurePanel>("PAPER_PNL_RESULT");
    ASSERT_NE(gather, nullptr);
    ASSERT_NE(result, nullptr);
    // The text is looked up by the reason's id and pinned to its English words once; the tooltip
    // and the accessible description are then both compared with it.
    const wxString reason = m_app->Localize(
        PdCcSuccessFailurePanel::GetReasonTextId(PdDeviceFailure_e::NameNotFound));
    EXPECT_EQ(reason, "The host name was not found.");
    // The first press runs into the name that does not resolve. The second comes while the printer
    // is being skipped and must still give the same reason, not a more general one.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        // Cleared before each press, since otherwise the second round could pass on what the first
        // one left behind.
        result->SetState(TlCcSuccessFailurePanel::State_None);
        wxCommandEvent click(wxEVT_BUTTON, gather->GetId());
        click.SetEventObject(gather);
        gather->ProcessWindowEvent(click);
        EXPECT_EQ(Indicator(panel), TlCcSuccessFailurePanel::State_Failure);
        EXPECT_EQ(result->GetFailureReason(), PdDeviceFailure_e::NameNotFound);
        EXPECT_EQ(result->GetToolTipText(), reason);
        EXPECT_EQ(TlGetAccessibleDescription(result), reason);
        EXPECT_TRUE(gather->IsEnabled());
    }
    Model().GetHostData().SetHostName(host);
}

// ---- Registering custom papers ----

struct UsableNameCase {
    // The stored papers in their order, the name expected back, and whether a paper of that name
    // family is expected to have the profile's size.
    std::vector<PdPageSizeData> papers;
    const char* name;
    bool sameSize;
};

TEST(FindUsableCustomPaperNameTest, TheFirstFreeNameOfTheFamilyAndWhetherOneOfItHasTheSize)
{
    const PdPaperProfileData profile = MakeProfile(4, "N", sc_customPageSize, 210000, 297000);
    // In the first case "N" and "N (2)" are taken, so "N (3)" is free, and the paper "N (2)" has
    // the size, so the result is true. In the fourth case "N" itself is free: the search ends
    // there, and the equal size of "N (2)" no longer counts.
    const UsableNameCase cases[] = {
        {{Paper("N", 100000, 100000), Paper("N (2)", 210000, 297000)}, "N (3)", true},
        {{Paper("N", 100000, 100000)}, "N (2)", false},
        {{}, "N", false},
        {{Paper("M", 210000, 297000), Paper("N (2)", 210000, 297000)}, "N", false},
        // Equal after rounding to 0.1 mm; 0.06 mm more rounds to another tenth.
        {{Paper("N", 210040, 296960)}, "N (2)", true},
        {{Paper("N", 210060, 297000)}, "N (2)", false},
        // The first paper of a name decides for that name.
        {{Paper("N", 100000, 100000), Paper("N", 210000, 297000)}, "N (2)", false},
        {{Paper("N", 210000, 297000), Paper("N (2)", 1, 1)}, "N (3)", true},
    };
    // For the rounding cases, 210040 by 296960 becomes 2100 by 2970 tenths of a millimetre, the
    // same as the profile, while 210060 becomes 2101 and differs.
    for (const UsableNameCase& c : cases) {
        const std::list<PdPageSizeData> papers(c.papers.begin(), c.papers.end());
        // Starting from a wrong text shows that the function writes the name itself in every case
        // of the table.
        std::string name = "stale";
        EXPECT_EQ(FindUsableCustomPaperName(&profile, papers, name), c.sameSize) << c.name;
        EXPECT_EQ(name, c.name);
    }
    std::string name = "stale";
    // Without a profile the result is false and the name is emptied, so a caller can tell from an
    // empty name that there is nothing to store.
    EXPECT_FALSE(FindUsableCustomPaperName(nullptr, {}, name));
    EXPECT_TRUE(name.empty());

    // Every number taken: no name.
    std::list<PdPageSizeData> taken{Paper("N", 1, 1)};
    // Takes the numbers 2 to 9999 in addition to the plain name. The search must end there with an
    // empty name and not go on to a five-digit number.
    for (int n = 2; n < 10000; ++n)
        taken.push_back(Paper(("N (" + std::to_string(n) + ")").c_str(), 1, 1));
    EXPECT_FALSE(FindUsableCustomPaperName(&profile, taken, name));
    EXPECT_TRUE(name.empty());
}

// Fills the profile list with chosen rows, runs the registering directly and reads the result back
// from the store. Reloads are counted from copies of the change notifications, which are collected
// once WatchNotifications has been called.
class PaperPanelRegisterTest : public PaperPanelTest {
protected:
    // The profiles as rows of the panel's profile list, all selected in order.
    void SelectProfiles(PaperPanel* panel, std::vector<PdPaperProfileData>& profiles)
    {
        PdCcListCtrl* list = panel->GetProfileList();
        list->DeleteAllItems();
        // The panel sets its list to single selection, which would not let several profiles stay
        // selected for one run.
        list->SetSelectionMode(List::eSelectMultiple);
        // The rows get pointers to the vector's elements. The caller must keep the vector alive
        // and must not resize it until Register has run.
        for (PdPaperProfileData& profile : profiles)
            list->Select(list->AddItem(&profile), List::eSelect, false);
    }
    void Register(PaperPanel* panel)
    {
        wxCommandEvent click(wxEVT_BUTTON);
        // Calls the handler directly, so the test does not depend on whether the button is enabled
        // for the current selection.
        panel->AddCustomPaperList(click);
    }
    std::list<PdPageSizeData> Stored() const
    {
        std::list<PdPageSizeData> papers;
        // Reads the stored papers again on each call, so the tests compare what was really saved.
        PdReadCustomPaperSizes(papers);
        return papers;
    }
    // The reloads of the paper lists, counted by their notification.
    std::size_t PaperReloads()
    {
        std::size_t reloads = 0;
        // A change list that contains the page size counts as one reload, however many other
        // traits it names.
        for (const Traits& changed : m_notified)
            reloads += PdIsTraitInTraits(changed, Record().Member<DtPageSize>()) ? 1 : 0;
        return reloads;
    }
    void WatchNotifications()
    {
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            // Only this call carries a list of changes, and the pointer may be null. The list is
            // copied because the tests look at it after the call has returned.
            if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
                m_notified.push_back(*call.changed);
        });
    }

    std::vector<Traits> m_notified;
};

TEST_F(PaperPanelRegisterTest, TwoCustomProfilesAreStoredUnderTwoNamesAndThePapersReloadOnce)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // Two custom sizes share one name, with a standard size between them that has to be skipped
    // without ending the run.
    std::vector<PdPaperProfileData> profiles = {MakeProfile(1, "Banner", sc_customPageSize, 330000, 480000),
                                                MakeProfile(2, "Office A4"),
                                                MakeProfile(3, "Banner", sc_customPageSize, 320000, 450000)};
    SelectProfiles(panel, profiles);
    WatchNotifications();
    m_seams.Clear();
    Register(panel);
    const std::list<PdPageSizeData> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);  // the standard size is no custom paper
    EXPECT_STREQ(stored.front().name, "Banner");
    // The second "Banner" can get its number only if the search already sees the paper stored a
    // moment before in the same run.
    EXPECT_STREQ(stored.back().name, "Banner (2)");
    // Two papers were added but the lists reload once, so the reload belongs after the loop over
    // the selection and not inside it.
    EXPECT_EQ(PaperReloads(), 1u);
    EXPECT_EQ(CountOf("PaperPanel::UpdatedButtonsBasedOnSelection"), 1u);
    EXPECT_TRUE(PdPaperWasAddedInThisInstance("Banner (2)"));
}

TEST_F(PaperPanelRegisterTest, APaperIsTheEnginesCustomSizeWithItsNameCutToTheField)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // 126 letters and a two-byte letter across the 127-byte limit.
    const std::string longName = std::string(126, 'x') + "\xc3\xa9" + "tail";
    std::vector<PdPaperProfileData> profiles = {MakeProfile(5, longName.c_str(), sc_customPageSize, 254000, 381000)};
    SelectProfiles(panel, profiles);
    Register(panel);
    const std::list<PdPageSizeData> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().kind, 1u);
    EXPECT_EQ(stored.front().pageSize, sc_customPageSize);
    // A cut at exactly 127 bytes would keep the first half of the two-byte letter and leave
    // invalid UTF-8. The whole letter goes instead, and 126 bytes remain.
    EXPECT_EQ(std::string(stored.front().name), std::string(126, 'x'));
    // 254000 is 10 inches, or 720 points, and 381000 is 15 inches, or 1080 points. The tolerance
    // of one thousandth of a millimetre leaves room for the conversion there and back.
    EXPECT_NEAR(stored.front().width, 254000.0, 1.0);  // kept in points by the store
    EXPECT_NEAR(stored.front().height, 381000.0, 1.0);
}

TEST_F(PaperPanelRegisterTest, ARefusedPapersFileAddsNothingAndReloadsNothing)
{
    PaperPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    const std::string file = PdGetCustomPapersFile();
    ASSERT_FALSE(file.empty());
    // A directory of that name cannot be opened as a file for writing, which makes the store fail
    // without touching any access rights.
    std::filesystem::create_directories(file);  // a folder where the file belongs
    std::vector<PdPaperProfileData> profiles = {MakeProfile(1, "Refused", sc_customPageSize, 330000, 480000)};
    SelectProfiles(panel, profiles);
    WatchNotifications();
    m_seams.Clear();
    Register(panel);
    // The failed attempt must leave the folder in place and not replace it.
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(PaperReloads(), 0u);
    EXPECT_EQ(CountOf("PaperPanel::UpdatedButtonsBasedOnSelection"), 0u);
    // The list of papers added in this instance may name a paper only once it has been stored, so
    // the refused one must be missing from it.
    EXPECT_FALSE(PdPaperWasAddedInThisInstance("Refused"));
}

}  // namespace
