/*
 * Checks the choice that lists a printer's paper profiles with their favourite and special
 * entries, and writes the picked one into a group of record features. The fixture puts profiles
 * into the model, sets three filter buttons and binds the choice to one paper feature, which fills
 * the list. Tests then read item values, labels, tooltips and disabled states, or select an item
 * and read the record and the undo history. Profiles, buttons and record values are set before
 * binding, or followed by an explicit sync or notification, because a plain SetVal tells nobody.
 */
#include "ui/controls/paper_profile_choice.h"

#include "app_model/member_access.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/bitmap_button.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Choice = PdCcPaperProfileChoice;

// The item value of a profile in the main section: its number with the top bit of 32 set, so 7
// becomes 0x80000007. The bit keeps profile items apart from "No Setting", which is 0, and from
// the delimiters.
constexpr std::uint64_t Main(std::uint64_t index)
{
    return index | Choice::sc_profileBit;
}
// Favourites are numbered from 0x10000 up, so id 300 (0x12C) becomes 0x8001012C. A sixteen-bit id
// cannot run into the special section. The delimiter 0x10000 has no profile bit and so differs
// even from Favorite(0).
constexpr std::uint64_t Favorite(std::uint64_t id)
{
    return (id + 0x10000u) | Choice::sc_profileBit;
}
// The same scheme one section further: id 6 becomes 0x80020006. The value holds the entry's id and
// not the profile that owns it.
constexpr std::uint64_t Special(std::uint64_t id)
{
    return (id + 0x20000u) | Choice::sc_profileBit;
}

// Clears the field first and copies at most size - 1 bytes, so the text is terminated and a longer
// name is cut. The size must be at least 1, since size - 1 would wrap around for 0.
void CopyName(char* field, std::size_t size, const std::string& name)
{
    std::memset(field, 0, size);
    std::memcpy(field, name.data(), std::min(name.size(), size - 1));
}

// A visible A4 profile fed long edge first, plain, 62-74 g/m², white, not pre-punched.
PdPaperProfileData Profile(std::uint16_t number, const std::string& name, PdPageSize_e size = PdPageSize_A4)
{
    PdPaperProfileData profile;
    profile.number = number;
    CopyName(profile.name, sizeof profile.name, name);
    profile.pageSize = size;
    profile.feedDirection = PdFeedDir_LongEdge;
    profile.media.mediaType = PdMediaTypeAuto_Plain;
    profile.media.mediaWeight = PdMediaWeightAuto_Normal;
    profile.media.mediaColor = PdMediaColorAuto_White;
    profile.media.prepunched = PdMediaPrepunchedAuto_False;
    profile.media.weightUnit = PdWeightUnitAuto_gm2;
    profile.hidden = false;
    return profile;
}

PdPaperProfileData::FavoriteSpecialData Entry(std::uint16_t id, const std::string& name)
{
    PdPaperProfileData::FavoriteSpecialData entry;
    entry.number = id;
    CopyName(entry.name, sizeof entry.name, name);
    return entry;
}

// Takes width and height in thousandths of a millimetre, so 210000 is 210.0 mm. The record's width
// and height use a unit ten times finer.
PdPaperProfileData CustomProfile(std::uint16_t number, std::uint32_t width, std::uint32_t height)
{
    PdPaperProfileData profile = Profile(number, "Custom " + std::to_string(number), sc_customPageSize);
    profile.width = width;
    profile.height = height;
    return profile;
}

// Holds a choice, its label and the three filter buttons in one row of the test frame. The choice
// starts unbound and without buttons, so each test decides on the profiles, the filter and the
// feature before the list is filled.
class PaperProfileChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        // Copied before a test can change the paper sources through UsePrinterProfiles; TearDown
        // writes the copy back.
        m_savedOptions = m_model->GetInstallableOptions();
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_choice = new Choice(m_frame.get(), wxID_ANY);
        m_choice->SetMinSize(wxSize(320, -1));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        row->Add(m_choice, 0, wxALIGN_CENTER_VERTICAL);
        const wxBitmap picture(16, 16);
        // Loops over the addresses of the members so that one body creates all three. They are
        // toggle buttons because the choice reads their selected state as its filter.
        for (TlCcBitmapButton** button : {&m_all, &m_special, &m_favorite}) {
            *button = new TlCcBitmapButton(m_frame.get(), wxID_ANY, wxBitmapBundle(picture));
            (*button)->MakeIntoToggleButton(true);
            row->Add(*button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        }
        m_sizer->Add(row, 0, wxALL, 8);
        m_frame->Layout();
        // Counts the selection events, by which tests tell a write through the selection's path
        // from a silent refill. Skip passes the event on, so that counting it does not stop other
        // handlers from getting it.
        m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ++m_events;
            event.Skip();
        });
        StartNewUndoStep();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the model may still be
        // null here. The profiles and options are put back before the base class takes its own
        // state down.
        if (m_model != nullptr) {
            m_model->GetPaperProfileList().clear();
            m_model->GetInstallableOptions() = m_savedOptions;
        }
        BoundControlTest::TearDown();
    }

    // Makes the profiles the printer's and the UI state decide them, as a device refresh does.
    void UsePrinterProfiles(const PdPaperProfiles_t& profiles, PdPaperSources_e sources = PdPaperSources_ZV_219)
    {
        // Both the profile list and the paper sources are in place before the notification,
        // because the listeners it reaches work out the disabled profiles from them.
        m_model->GetPaperProfileList() = profiles;
        m_model->GetInstallableOptions().Member<DtPaperSources>().Set(sources);
        m_model->UpdateBoundListeners({}, CoreDataExternalRefresh);
    }
    // A change of another feature, so that the next change makes an undo entry of its own and
    // its automatic undo sets back nothing an earlier test's change made follow.
    void StartNewUndoStep()
    {
        // Goes to 2 from 1 and to 1 from anything else, so the value really changes whatever an
        // earlier test left.
        m_model->Set<DtColorMode>(Record().Member<DtColorMode>().Val() == 1 ? 2 : 1);
    }
    // The paper panel's filter buttons; `selected` of All, Special, Favourite.
    void UseButtons(bool all, bool special, bool favorite)
    {
        // The states are set after the buttons are handed over, and the choice's mode still
        // follows them. A test that changes the filter of a bound choice calls Sync afterwards to
        // bring the list in step.
        m_choice->SetFilterButtons(m_all, m_special, m_favorite, m_app);
        m_all->SetSelected(all);
        m_special->SetSelected(special);
        m_favorite->SetSelected(favorite);
    }
    template <class Dt>
    void Bind()
    {
        // Binding fills the list and selects the record's entry at once. If the record names a
        // profile that cannot be selected, it may also write to the record.
        m_choice->BindCoreDataListener<Dt>(Record().Member<Dt>(), m_app, m_label);
    }
    template <class Dt>
    void Sync(bool force = false)
    {
        // Goes straight to the comparison and refill, past the update flags by which DoSync
        // decides whether the list is synchronised at all.
        m_choice->DoSyncImpl<Dt>(m_app, Record().Member<Dt>(), force);
    }

    std::vector<std::uint64_t> Values() const
    {
        std::vector<std::uint64_t> values;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            values.push_back(m_choice->GetClientDataOption(static_cast<int>(i)));
        return values;
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            labels.push_back(m_choice->GetString(i).utf8_string());
        return labels;
    }
    // The items' containers: a rebuild makes new ones.
    std::vector<const wxClientData*> Containers() const
    {
        std::vector<const wxClientData*> containers;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            containers.push_back(m_choice->GetClientObject(i));
        return containers;
    }
    std::uint64_t SelectedValue() const { return m_choice->GetClientDataOption(m_choice->GetSelection()); }
    int ItemOf(std::uint64_t value) const { return m_choice->FindByValue(value); }
    const Choice::PaperProfileValues* ValuesOf(std::uint64_t value) const
    {
        // Null for items that stand for no profile: "No Setting" and the two delimiters.
        return static_cast<const Choice::PaperProfileValues*>(m_choice->GetClientDataPointer(ItemOf(value)));
    }
    wxString Localize(PdTextId_t id) const { return m_app->Localize(id); }

    // Profiles 2 (favourites 3 and 300, special 4), 5 (hidden), 7 (A5, which the single three-tray
    // unit cannot feed: disabled for the main paper) and 9 (special 6).
    static PdPaperProfiles_t ShopProfiles()
    {
        // Positions in the returned list are not profile numbers: position 0 is profile 2, 1 is
        // the hidden 5, 2 is 7 and 3 is 9. Tests that edit the model's list in place depend on
        // this order.
        PdPaperProfileData plain = Profile(2, "Plain A4");
        plain.favorites = {Entry(3, "Office"), Entry(300, "Letters")};
        plain.specials = {Entry(4, "Glossy")};
        PdPaperProfileData hidden = Profile(5, "Hidden");
        hidden.hidden = true;
        PdPaperProfileData small = Profile(7, "Small A5", PdPageSize_A5);
        PdPaperProfileData thick = Profile(9, "Thick A3", PdPageSize_A3);
        thick.specials = {Entry(6, "Covers")};
        return {plain, hidden, small, thick};
    }

    wxStaticText* m_label = nullptr;
    Choice* m_choice = nullptr;
    TlCcBitmapButton* m_all = nullptr;
    TlCcBitmapButton* m_special = nullptr;
    TlCcBitmapButton* m_favorite = nullptr;
    int m_events = 0;

private:
    PdInstallableOptions m_savedOptions;
};

using Values_t = std::vector<std::uint64_t>;

TEST(PaperProfileChoiceValues, FeatureValuesBecomeItemValuesOfTheirSection)
{
    // A value from 1 to 0xFFFF gets its section's offset and the profile bit: 7 as a special gives
    // 7 + 0x20000 with the bit, 0x80020007. Zero and anything above 0xFFFF come back unchanged
    // whatever the type, so delimiters and values already converted, such as 0x80010003, are not
    // shifted twice.
    const struct {
        std::uint64_t value;
        PdMainPaperProfileType_e type;
        std::uint64_t option;
    } cases[] = {
        {5, PdMainPaperProfileType_Favorite, (5 + 0x10000u) | 0x80000000u},
        {0, PdMainPaperProfileType_Special, 0},
        {0x10000, PdMainPaperProfileType_General, 0x10000},
        {0x20000, PdMainPaperProfileType_Favorite, 0x20000},
        {7, PdMainPaperProfileType_General, 0x80000007u},
        {7, PdMainPaperProfileType_Special, 0x80020007u},
        {0xFFFF, PdMainPaperProfileType_Special, 0x8002FFFFu},
        {0x80010003u, PdMainPaperProfileType_Special, 0x80010003u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Choice::FeatureValueToOption(c.value, c.type), c.option) << c.value << " " << c.type;
}

TEST_F(PaperProfileChoiceTest, TheRecordsSelectionMapsThroughItsTypeAndEntry)
{
    EXPECT_EQ(Choice::FeatureValueToOption<DtMainPaperProfileIndex>(5, nullptr), 5u) << "no application";
    Record().Member<DtMainPaperProfileType>().SetVal(PdMainPaperProfileType_General);
    EXPECT_EQ(Choice::FeatureValueToOption<DtMainPaperProfileIndex>(5, m_app), Main(5));
    Record().Member<DtMainPaperProfileType>().SetVal(PdMainPaperProfileType_Favorite);
    // For a favourite or special the entry id takes the place of the profile index: index 5 with
    // entry 300 maps to Favorite(300), and the 5 does not appear in the result.
    Record().Member<DtMainPaperProfileFavoriteSpecial>().SetVal(300);
    EXPECT_EQ(Choice::FeatureValueToOption<DtMainPaperProfileIndex>(5, m_app), Favorite(300));
    // Each group reads its own type and entry.
    Record().Member<DtBackCoverPaperProfileType>().SetVal(PdMainPaperProfileType_Special);
    Record().Member<DtBackCoverPaperProfileFavoriteSpecial>().SetVal(6);
    EXPECT_EQ(Choice::FeatureValueToOption<DtBackCoverPaperProfileIndex>(9, m_app), Special(6));
    // Setting the back cover's type must not leak over: the front cover's type is still the
    // general one, so the same index 9 stays a main item.
    EXPECT_EQ(Choice::FeatureValueToOption<DtFrontCoverPaperProfileIndex>(9, m_app), Main(9));
}

TEST_F(PaperProfileChoiceTest, TheButtonsChooseTheSectionsAndAllWinsOverTheOthers)
{
    // Favourite adds 1 to the mode and Special adds 2, so both give 3, while All forces 0. No
    // button selected gives 0 as well, so the mode alone does not tell "everything" from
    // "nothing"; ShallBeShown does.
    const struct {
        bool all, special, favorite;
        int mode;
        bool main, favorites, specials;
    } cases[] = {
        {true, false, false, 0, true, true, true},   {true, true, true, 0, true, true, true},
        {false, true, true, 3, false, true, true},   {false, true, false, 2, false, false, true},
        {false, false, true, 1, false, true, false}, {false, false, false, 0, false, false, false},
    };
    EXPECT_EQ(m_choice->GetShowMode(), 0) << "without buttons";
    EXPECT_TRUE(m_choice->ShallBeShown(PdMainPaperProfileType_General));
    EXPECT_FALSE(m_choice->ShallBeShown(PdMainPaperProfileType_Favorite));
    EXPECT_FALSE(m_choice->ShallBeShown(PdMainPaperProfileType_Special));
    for (const auto& c : cases) {
        UseButtons(c.all, c.special, c.favorite);
        EXPECT_EQ(m_choice->GetShowMode(), c.mode) << c.all << c.special << c.favorite;
        EXPECT_EQ(m_choice->ShallBeShown(PdMainPaperProfileType_General), c.main) << c.all << c.special << c.favorite;
        EXPECT_EQ(m_choice->ShallBeShown(PdMainPaperProfileType_Favorite), c.favorites);
        EXPECT_EQ(m_choice->ShallBeShown(PdMainPaperProfileType_Special), c.specials);
    }
    // One null pointer is enough to make the choice behave as if it had no buttons at all, even
    // though the other two are given.
    m_choice->SetFilterButtons(m_all, nullptr, m_favorite, m_app);
    EXPECT_EQ(m_choice->GetShowMode(), 0) << "a missing button: the main list only";
    EXPECT_FALSE(m_choice->ShallBeShown(PdMainPaperProfileType_Favorite));
}

TEST_F(PaperProfileChoiceTest, TheListHoldsNoSettingTheProfilesAndBothSectionsUnderDisabledDelimiters)
{
    UsePrinterProfiles(ShopProfiles());
    UseButtons(true, false, false);
    Bind<DtMainPaperProfileIndex>();
    EXPECT_EQ(m_label->GetLabel(), "Paper Profile");
    // Items follow the printer's order within each section, and the hidden profile 5 is left out.
    // Position 0 is "No Setting", 1 to 3 are the profiles, 4 and 7 the delimiters, 5 and 6 the
    // favourites, 8 and 9 the specials. The positions used below rest on this.
    EXPECT_EQ(Values(), (Values_t{0, Main(2), Main(7), Main(9), 0x10000, Favorite(3), Favorite(300), 0x20000,
                                  Special(4), Special(6)}));
    const std::vector<std::string> labels = Labels();
    EXPECT_EQ(labels[0], "No Setting");
    EXPECT_EQ(labels[1], "Plain A4");
    EXPECT_EQ(labels[5], "Office");
    EXPECT_EQ(labels[9], "Covers");
    EXPECT_NE(labels[4].find("Favorite Paper"), std::string::npos);
    EXPECT_NE(labels[7].find("Special Paper"), std::string::npos);
    EXPECT_TRUE(m_choice->IsItemDisabled(4));
    EXPECT_TRUE(m_choice->IsItemDisabled(7));
    EXPECT_TRUE(m_choice->IsItemDisabled(ItemOf(Main(7)))) << "A5 is disabled by the UI state";
    EXPECT_FALSE(m_choice->IsItemDisabled(ItemOf(Main(2))));
    EXPECT_EQ(m_choice->GetSelection(), 0);

    // Entries carry their owning profile, their id and type, and the owner's tooltip.
    const Choice::PaperProfileValues* letters = ValuesOf(Favorite(300));
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->profileIndex, 2);
    EXPECT_EQ(letters->entryId, 300);
    EXPECT_EQ(letters->type, PdMainPaperProfileType_Favorite);
    EXPECT_EQ(ValuesOf(Special(6))->profileIndex, 9);
    EXPECT_EQ(ValuesOf(Main(9))->entryId, 0);
    EXPECT_EQ(ValuesOf(0x10000), nullptr);
    EXPECT_EQ(ValuesOf(0), nullptr);
    const wxString plainTip = Choice::GetPaperProfileToolTipText(&m_model->GetPaperProfileList()[0], m_app);
    // A favourite shows the tooltip of the profile it belongs to, here profile 2 at position 0 of
    // the model's list. Delimiters have an empty one.
    EXPECT_EQ(m_choice->GetClientDataToolTip(ItemOf(Main(2))), plainTip);
    EXPECT_EQ(m_choice->GetClientDataToolTip(ItemOf(Favorite(300))), plainTip);
    EXPECT_EQ(m_choice->GetClientDataToolTip(ItemOf(0x20000)), "");

    // Both delimiters stay disabled when the control is enabled as a whole.
    BindablePrivateDataEx<DtMainPaperProfileIndex> data(m_app, m_choice);
    m_choice->ApplyCoreDataUpdateToUi<DtMainPaperProfileIndex>(CoreDataUpdateFlags_t(CoreDataEnabled), {}, data);
    EXPECT_TRUE(m_choice->IsItemDisabled(4));
    EXPECT_TRUE(m_choice->IsItemDisabled(7));
    EXPECT_EQ(m_events, 0) << "nothing written while the record names no profile";
}

TEST_F(PaperProfileChoiceTest, OfEqualValuesTheLastItemIsSelected)
{
    // Both favourites have id 3 and so the same item value, 0x80010003. The record's index 4 is
    // not part of that value, so the lookup cannot use it to tell the two apart, and the later
    // item is taken.
    PdPaperProfileData first = Profile(2, "First");
    first.favorites = {Entry(3, "Shared")};
    PdPaperProfileData second = Profile(4, "Second");
    second.favorites = {Entry(3, "Shared too")};
    UsePrinterProfiles({first, second});
    UseButtons(true, false, false);
    Record().Member<DtMainPaperProfileIndex>().SetVal(4);
    Record().Member<DtMainPaperProfileType>().SetVal(PdMainPaperProfileType_Favorite);
    Record().Member<DtMainPaperProfileFavoriteSpecial>().SetVal(3);
    Bind<DtMainPaperProfileIndex>();
    EXPECT_EQ(m_choice->GetStringSelection(), "Shared too");
    EXPECT_EQ(m_events, 0);
}

TEST_F(PaperProfileChoiceTest, TheToolTipHasALineForEachPropertyAndNoFinalLineFeed)
{
    PdPaperProfileData plain = Profile(12, "Gloss 200");
    plain.favorites = {Entry(3, "Office"), Entry(4, "Letters")};
    // Compared as UTF-8 because of the "²". The favourites are joined by a comma and a blank, and
    // the last line keeps its heading with nothing after it when the profile has no specials.
    EXPECT_EQ(Choice::GetPaperProfileToolTipText(&plain, m_app).utf8_string(),
              "No.: 12\nPaper Profile: Gloss 200\nSize: A4\nFeed Direction: Long Edge\nType: Plain Paper\n"
              "Weight: 62-74 g/m²\nColor: White\nPre-Punched: Off\nFavorite Paper: Office, Letters\n"
              "Special Paper: ");

    // Feed direction 3, a media type past the named ones and pre-punched 2 leave their lines out;
    // no favourites still give the line, with an empty value.
    PdPaperProfileData sparse = Profile(1, "Sparse");
    sparse.feedDirection = 3;
    sparse.media.mediaType = static_cast<PdMediaTypeAuto_e>(8);
    sparse.media.prepunched = static_cast<PdMediaPrepunchedAuto_e>(2);
    sparse.media.mediaColor = PdMediaColorAuto_Custom;
    CopyName(sparse.media.customColorName, sizeof sparse.media.customColorName, "Sky");
    sparse.media.mediaWeight = PdMediaWeightAuto_Normal;
    // The weight class is the same as for the first profile, but its text depends on the unit:
    // 62-74 g/m² there, 16-20 lb (Bond) here.
    sparse.media.weightUnit = PdWeightUnitAuto_lb1;
    sparse.specials = {Entry(7, "Transparency")};
    EXPECT_EQ(Choice::GetPaperProfileToolTipText(&sparse, m_app).utf8_string(),
              "No.: 1\nPaper Profile: Sparse\nSize: A4\nWeight: 16-20 lb (Bond)\nColor: Sky (User Color)\n"
              "Favorite Paper: \nSpecial Paper: Transparency");

    // A custom size in the measure unit; a profile without size has none, nor a feed direction.
    PdPaperProfileData custom = CustomProfile(3, 210000, 297000);
    custom.media.prepunched = PdMediaPrepunchedAuto_True;
    custom.media.mediaWeight = PdMediaWeightAuto_NoSet;
    const wxString metric = Choice::GetPaperProfileToolTipText(&custom, m_app);
    EXPECT_NE(metric.Find("\nSize: Custom (210.0x297.0 mm)\nFeed Direction: Long Edge\n"), wxNOT_FOUND) << metric;
    EXPECT_NE(metric.Find("\nWeight: No Setting\n"), wxNOT_FOUND) << metric;
    EXPECT_NE(metric.Find("\nPre-Punched: On\n"), wxNOT_FOUND) << metric;
    m_model->GetCurrentMeasureUnit().SetVal(PdMeasureUnit_Imperial);
    EXPECT_NE(Choice::GetPaperProfileToolTipText(&custom, m_app).Find("\nSize: Custom (8.27x11.69 inch)\n"),
              wxNOT_FOUND);
    custom.width = custom.height = 0;
    const wxString noSize = Choice::GetPaperProfileToolTipText(&custom, m_app);
    EXPECT_NE(noSize.Find("\nSize: No Setting\nFeed Direction: No Setting\n"), wxNOT_FOUND) << noSize;

    EXPECT_EQ(Choice::GetPaperProfileToolTipText(nullptr, m_app), "");
    EXPECT_EQ(Choice::GetPaperProfileToolTipText(&plain, nullptr), "");
}

TEST_F(PaperProfileChoiceTest, OnlyFavouritesListsNoneTheSelectedMainProfileTheDelimiterAndEveryFavourite)
{
    UsePrinterProfiles(ShopProfiles());
    // The main section is filtered out, yet profile 9 stays listed because the record selects it;
    // without its item the selection could not be shown.
    Record().Member<DtMainPaperProfileIndex>().SetVal(9);
    UseButtons(false, false, true);
    Bind<DtMainPaperProfileIndex>();
    EXPECT_EQ(Values(), (Values_t{0, Main(9), 0x10000, Favorite(3), Favorite(300)}));
    EXPECT_EQ(SelectedValue(), Main(9));

    // Specials only, the record on a special entry.
    Record().Member<DtMainPaperProfileIndex>().SetVal(2);
    // With a special entry selected no main item is needed, so Main(2) is absent although the
    // record's index is 2. The entry's own item shows the selection.
    Record().Member<DtMainPaperProfileType>().SetVal(PdMainPaperProfileType_Special);
    Record().Member<DtMainPaperProfileFavoriteSpecial>().SetVal(4);
    UseButtons(false, true, false);
    // The record and buttons were changed without a notification, so the list has to be
    // synchronised by hand.
    Sync<DtMainPaperProfileIndex>();
    EXPECT_EQ(Values(), (Values_t{0, 0x20000, Special(4), Special(6)}));
    EXPECT_EQ(SelectedValue(), Special(4));
    EXPECT_EQ(m_events, 0);
}

TEST_F(PaperProfileChoiceTest, DisablingAProfileWithAllShownReachesItsMainItemAndAllItsEntries)
{
    UsePrinterProfiles(ShopProfiles());
    UseButtons(true, false, false);
    Bind<DtMainPaperProfileIndex>();
    // The argument is the feature's value, the bare profile number 2, and not an item value such
    // as Main(2). The choice finds the items that belong to the profile, and the result says
    // whether the state of any of them changed.
    EXPECT_TRUE(m_choice->Disable(std::uint64_t{2}));
    for (std::uint64_t value : {Main(2), Favorite(3), Favorite(300), Special(4)})
        EXPECT_TRUE(m_choice->IsItemDisabled(ItemOf(value))) << value;
    EXPECT_FALSE(m_choice->IsItemDisabled(ItemOf(Main(9))));
    EXPECT_FALSE(m_choice->IsItemDisabled(ItemOf(Special(6))));
    EXPECT_FALSE(m_choice->Disable(std::uint64_t{2})) << "nothing changed the second time";
    EXPECT_TRUE(m_choice->Enable(std::uint64_t{2}));
    EXPECT_FALSE(m_choice->IsItemDisabled(ItemOf(Favorite(300))));

    // Hidden and shown again, each entry comes back.
    EXPECT_TRUE(m_choice->Hide(std::uint64_t{9}));
    // Hiding takes the items out of the list instead of greying them, so a lookup by value finds
    // nothing until Show puts them back.
    EXPECT_EQ(ItemOf(Main(9)), wxNOT_FOUND);
    EXPECT_EQ(ItemOf(Special(6)), wxNOT_FOUND);
    EXPECT_TRUE(m_choice->Show(std::uint64_t{9}));
    EXPECT_NE(ItemOf(Special(6)), wxNOT_FOUND);

    // The UI state's single values reach the same operations.
    BindablePrivateDataEx<DtMainPaperProfileIndex> data(m_app, m_choice);
    m_choice->ApplyCoreDataUpdateToUi<DtMainPaperProfileIndex>(CoreDataUpdateFlags_t(CoreDataValuesDisabled), {9},
                                                              data);
    EXPECT_TRUE(m_choice->IsItemDisabled(ItemOf(Special(6))));

    // Without the buttons (a cover), only the main item and listed entries.
    m_choice->SetFilterButtons(nullptr, nullptr, nullptr, m_app);
    Sync<DtMainPaperProfileIndex>();
    EXPECT_TRUE(m_choice->Disable(std::uint64_t{2}));
    EXPECT_TRUE(m_choice->IsItemDisabled(ItemOf(Main(2))));
    // IsDisabled asks by value and also answers for a value with no item, whereas IsItemDisabled
    // needs a position in the list.
    EXPECT_FALSE(m_choice->IsDisabled(Favorite(3))) << "an entry that is not listed";
}

TEST_F(PaperProfileChoiceTest, DelimitersArePaddedToTheChoiceAndNeverLessThanOneDashAndSpaceEachSide)
{
    const wxString text = "Favorite Paper";
    // So narrow that the text alone is wider than the room for it; what is left is the least form,
    // with one dash and one space on each side.
    m_choice->SetMinSize(wxSize(40, -1));
    m_choice->SetSize(wxSize(40, -1));
    m_frame->Layout();
    EXPECT_EQ(m_choice->MakeDelimiterString(text, 0), L"\u2014 Favorite Paper \u2014");

    for (int choiceWidth : {320, 251}) {
        m_choice->SetMinSize(wxSize(choiceWidth, -1));
        m_choice->SetSize(wxSize(choiceWidth, -1));
        m_frame->Layout();
        const wxSize client = m_choice->GetClientSize();
        for (int minWidth : {0, 500}) {
            // The width to fill is the client width less twice the client height, or minWidth if
            // that is larger. With a client area of 320 by 30, for example, that is 260 for a
            // minWidth of 0 and 500 for a minWidth of 500.
            const int target = std::max(minWidth, client.GetWidth() - 2 * client.GetHeight());
            const wxString padded = m_choice->MakeDelimiterString(text, minWidth);
            const auto width = [this](const wxString& s) { return m_choice->GetTextExtent(s).GetWidth(); };
            SCOPED_TRACE(padded.utf8_string());
            // Dashes grow on the left until one more would pass the target; then spaces on both
            // sides, the left one first, while the text stays narrower.
            EXPECT_LE(width(padded), target);
            EXPECT_GT(width(L"\u2014" + padded), target);
            EXPECT_TRUE(padded.EndsWith(L" \u2014"));
            // The first space comes right after the left dashes, so its position is their number:
            // in "——— Favorite Paper —" it is 3, and the 4 dashes in all leave one for the right.
            EXPECT_EQ(static_cast<std::size_t>(padded.Freq(L'\u2014')), padded.find(' ') + 1)
                << "one dash on the right";
            // Drops the dashes and one space on each side. What remains is the text with the
            // padding that was added beyond the least form.
            const wxString middle = padded.AfterFirst(' ').BeforeLast(' ');
            const std::size_t before = middle.find_first_not_of(' ');
            // Counts the spaces behind the text. As the left side is filled first, it may be one
            // ahead, as in 3 and 2, but the right side may not.
            const std::size_t after = middle.length() - 1 - middle.find_last_not_of(' ');
            EXPECT_TRUE(before == after || before == after + 1) << before << " " << after;
            EXPECT_TRUE(middle.Strip(wxString::both) == text);
            EXPECT_GE(width(padded.BeforeLast(' ') + "  " + padded.AfterLast(' ')), target)
                << "one more space would reach the target";
        }
    }
}

TEST_F(PaperProfileChoiceTest, AChangedToolTipLineRebuildsAndAnUnchangedListOnlyRenewsTheToolTip)
{
    UsePrinterProfiles(ShopProfiles());
    Record().Member<DtMainPaperProfileIndex>().SetVal(2);
    Bind<DtMainPaperProfileIndex>();
    EXPECT_EQ(SelectedValue(), Main(2));
    const std::vector<const wxClientData*> before = Containers();
    const std::size_t listeners = LanguageListenersOf(m_choice).size();

    // The device refresh of an unchanged list.
    m_model->UpdateBoundListeners({Record().Member<DtMainPaperProfileIndex>()}, CoreDataExternalRefresh);
    EXPECT_EQ(Containers(), before) << "no rebuild";
    // Clearing the tooltip first shows that the sync sets it again even when it finds the list
    // unchanged and keeps the items.
    m_choice->UnsetToolTip();
    BindablePrivateDataEx<DtMainPaperProfileIndex> data(m_app, m_choice);
    m_choice->DoSync<DtMainPaperProfileIndex>(CoreDataUpdateFlags_t(CoreDataExternalRefresh), data);
    EXPECT_EQ(Containers(), before) << "no rebuild";
    EXPECT_EQ(m_choice->GetToolTipText(), m_choice->GetClientDataToolTip(m_choice->GetSelection()));
    EXPECT_NE(m_choice->GetToolTipText().Find(wxString::FromUTF8("Weight: 62-74 g/m²")), wxNOT_FOUND);

    // One line of one profile's tooltip differs: the list is rebuilt, the selection kept.
    m_model->GetPaperProfileList()[0].media.mediaWeight = PdMediaWeightAuto_Thick;
    m_model->UpdateBoundListeners({Record().Member<DtMainPaperProfileIndex>()}, CoreDataExternalRefresh);
    EXPECT_NE(Containers(), before);
    EXPECT_EQ(SelectedValue(), Main(2));
    EXPECT_NE(m_choice->GetToolTipText().Find(wxString::FromUTF8("Weight: 75-80 g/m²")), wxNOT_FOUND)
        << m_choice->GetToolTipText();

    // A language change rebuilds an unchanged list; every refill keeps one listener per option
    // and the rebuild's own.
    const std::vector<const wxClientData*> rebuilt = Containers();
    // Sets the language that is already current: the notification alone rebuilds the list, whether
    // or not a text differs.
    m_model->SetLanguage(m_model->GetCurrentLanguage().Val());
    EXPECT_NE(Containers(), rebuilt);
    EXPECT_EQ(LanguageListenersOf(m_choice).size(), listeners);
    EXPECT_EQ(listeners, 2u);
    EXPECT_EQ(m_events, 0);
}

TEST_F(PaperProfileChoiceTest, TheListIsBroughtInStepForAValueChangeNoFlagsAndARefreshOfTheDeviceLists)
{
    UsePrinterProfiles(ShopProfiles());
    Bind<DtMainPaperProfileIndex>();
    // The rows that do not sync have to stay last. Each row flips one letter's case, and a skipped
    // sync leaves the list one flip behind. A syncing row after it would flip the letter back to
    // what the list shows, and its labels would seem unchanged.
    const struct {
        unsigned int flags;
        bool syncs;
    } cases[] = {
        {CoreDataValueChanged, true},
        {0, true},
        {CoreDataExternalRefresh, true},
        {CoreDataValueChanged | CoreDataEnabled, true},
        {CoreDataFullRefresh, false},
        {CoreDataEnabled, false},
        {CoreDataValuesDisabled, false},
    };
    for (const auto& c : cases) {
        // The second profile's name changes without anyone telling the choice.
        m_model->GetPaperProfileList()[2].name[0] = m_model->GetPaperProfileList()[2].name[0] == 'S' ? 's' : 'S';
        const std::vector<std::string> before = Labels();
        BindablePrivateDataEx<DtMainPaperProfileIndex> data(m_app, m_choice);
        m_choice->DoSync<DtMainPaperProfileIndex>(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)),
                                                  data);
        EXPECT_EQ(Labels() != before, c.syncs) << c.flags;
    }
}

TEST_F(PaperProfileChoiceTest, NoSettingWithoutProfilesSetsTheWholeGroupToNoProfileInOneRecordedChange)
{
    UsePrinterProfiles({});
    Bind<DtMainPaperProfileIndex>();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"No Setting"}));
    // What a profile once chose, left behind.
    PdCoreData& record = Record();
    // Written directly and without a notification, so the choice does not react. Each feature gets
    // a value other than its "no profile" one, so that a feature left out of the reset below
    // shows.
    record.Member<DtMainPaperProfileFeedDir>().SetVal(1);
    record.Member<DtMainPaperProfileMediaType>().SetVal(2);
    record.Member<DtMainPaperProfileMediaWeight>().SetVal(3);
    record.Member<DtMainPaperProfileMediaColor>().SetVal(4);
    record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("Sky");
    record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(1);
    record.Member<DtMainPaperProfileWidth>().SetVal(2100000);
    record.Member<DtMainPaperProfileHeight>().SetVal(2970000);
    record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_A4);
    record.Member<DtMainPaperProfileType>().SetVal(PdMainPaperProfileType_Favorite);
    record.Member<DtMainPaperProfileFavoriteSpecial>().SetVal(3);
    // Starts a fresh undo step before the history is counted, so that the coming change cannot
    // join an earlier entry.
    StartNewUndoStep();
    const std::size_t undo = m_model->GetUndoHistory().size();

    m_choice->SetSelection(0, true);
    EXPECT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), 0u);
    // "No profile" is not all zeros: feed direction 3, media type 8 and pre-punched 2 are the
    // values for which the tooltip leaves the line out, and the size becomes 26, the custom size,
    // with width and height 0.
    EXPECT_EQ(record.Member<DtMainPaperProfileFeedDir>().Val(), 3u);
    EXPECT_EQ(record.Member<DtMainPaperProfileMediaType>().Val(), 8u);
    EXPECT_EQ(record.Member<DtMainPaperProfileMediaWeight>().Val(), 14u);
    EXPECT_EQ(record.Member<DtMainPaperProfileMediaColor>().Val(), 14u);
    EXPECT_STREQ(record.Member<DtMainPaperProfileCustomMediaColorName>().Val(), "");
    EXPECT_EQ(record.Member<DtMainPaperProfileMediaPrepunched>().Val(), 2u);
    EXPECT_EQ(record.Member<DtMainPaperProfileWidth>().Val(), 0u);
    EXPECT_EQ(record.Member<DtMainPaperProfileHeight>().Val(), 0u);
    EXPECT_EQ(record.Member<DtMainPaperProfileSize>().Val(), 26u);
    EXPECT_EQ(record.Member<DtMainPaperProfileType>().Val(), 0u);
    EXPECT_EQ(record.Member<DtMainPaperProfileFavoriteSpecial>().Val(), 0u);
    // The whole group makes one history entry, recorded under the profile index, so a single undo
    // covers all of it.
    ASSERT_EQ(m_model->GetUndoHistory().size(), undo + 1);
    EXPECT_TRUE(m_model->GetUndoHistory().back().trait == PdDataTraitReference(record.Member<DtMainPaperProfileIndex>()));
}

TEST_F(PaperProfileChoiceTest, ChoosingAProfileStoresItsLengthsTimesTenAndAnEntryItsTypeAndId)
{
    PdPaperProfileData custom = CustomProfile(4, 210000, 297000);
    custom.favorites = {Entry(300, "Letters")};
    custom.media.mediaColor = PdMediaColorAuto_Custom;
    CopyName(custom.media.customColorName, sizeof custom.media.customColorName, "Sky");
    UsePrinterProfiles({custom}, PdPaperSources_ZV_219_ZV_211);
    UseButtons(true, false, false);
    Bind<DtMainPaperProfileIndex>();
    StartNewUndoStep();
    const std::size_t undo = m_model->GetUndoHistory().size();

    m_choice->SetSelection(ItemOf(Main(4)), true);
    const PdCoreData& record = Record();
    EXPECT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), 4u);
    // The profile's 210000 thousandths of a millimetre become 2100000 ten-thousandths in the
    // record.
    EXPECT_EQ(record.Member<DtMainPaperProfileWidth>().Val(), 2100000u);
    EXPECT_EQ(record.Member<DtMainPaperProfileHeight>().Val(), 2970000u);
    EXPECT_EQ(record.Member<DtMainPaperProfileSize>().Val(), 26u);
    EXPECT_EQ(record.Member<DtMainPaperProfileFeedDir>().Val(), static_cast<unsigned int>(PdFeedDir_LongEdge));
    EXPECT_EQ(record.Member<DtMainPaperProfileMediaColor>().Val(), static_cast<unsigned int>(PdMediaColorAuto_Custom));
    EXPECT_STREQ(record.Member<DtMainPaperProfileCustomMediaColorName>().Val(), "Sky");
    EXPECT_EQ(record.Member<DtMainPaperProfileType>().Val(), 0u);
    EXPECT_EQ(m_model->GetUndoHistory().size(), undo + 1);
    EXPECT_EQ(SelectedValue(), Main(4));

    // An entry id needs all sixteen bits.
    m_choice->SetSelection(ItemOf(Favorite(300)), true);
    // The index still names the profile that owns the entry; type and entry id tell which of its
    // papers was picked. Cut to eight bits, 300 would read back as 44.
    EXPECT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), 4u);
    EXPECT_EQ(record.Member<DtMainPaperProfileType>().Val(), static_cast<unsigned int>(PdMainPaperProfileType_Favorite));
    EXPECT_EQ(record.Member<DtMainPaperProfileFavoriteSpecial>().Val(), 300u);
    EXPECT_EQ(SelectedValue(), Favorite(300));
}

TEST_F(PaperProfileChoiceTest, ACoverListsAnEntryOnlyWhileItIsTheSelectionAndFollowsItBackToTheMainProfile)
{
    UsePrinterProfiles(ShopProfiles());
    PdCoreData& record = Record();
    record.Member<DtFrontCoverPaperProfileIndex>().SetVal(2);
    record.Member<DtFrontCoverPaperProfileType>().SetVal(PdMainPaperProfileType_Favorite);
    record.Member<DtFrontCoverPaperProfileFavoriteSpecial>().SetVal(300);
    // Without a front cover tray the feature is disabled as a whole: the choice still shows the
    // record's selection, and writes nothing.
    ASSERT_FALSE(m_model->GetTargetUiStates().IsEnabled(record.Member<DtFrontCoverPaperProfileIndex>()));
    Bind<DtFrontCoverPaperProfileIndex>();
    // No filter buttons are set, so of profile 2's entries just the selected favourite 300 is
    // listed under its delimiter. Favourite 3 and the specials are left out, and so is the special
    // delimiter.
    EXPECT_EQ(Values(), (Values_t{0, Main(2), Main(7), Main(9), 0x10000, Favorite(300)}));
    EXPECT_EQ(SelectedValue(), Favorite(300));
    EXPECT_FALSE(m_choice->IsItemDisabled(ItemOf(Main(7)))) << "no cover tray restricts the front cover";

    // Only the type and the entry change: the listener on the type rebuilds and selects the main
    // profile of the same index.
    record.Member<DtFrontCoverPaperProfileType>().SetVal(PdMainPaperProfileType_General);
    record.Member<DtFrontCoverPaperProfileFavoriteSpecial>().SetVal(0);
    // The index is left out of the notified features on purpose: it stays 2, so a choice that
    // listened to the index alone would keep showing the favourite.
    m_model->UpdateBoundListeners({record.Member<DtFrontCoverPaperProfileType>(),
                                   record.Member<DtFrontCoverPaperProfileFavoriteSpecial>()},
                                  0);
    EXPECT_EQ(Values(), (Values_t{0, Main(2), Main(7), Main(9)}));
    EXPECT_EQ(SelectedValue(), Main(2));
    EXPECT_EQ(m_events, 0);
}

TEST_F(PaperProfileChoiceTest, PerfectBindingListsOnlyCustomSizesWithinTheCoverLimitsBoundsIncluded)
{
    // The limits are 139000 to 330200 in width and 279000 to 472000 in height. Profiles 2 and 3
    // sit on the two extreme corners, 4 to 7 each miss one bound by a single unit, and 8 lies
    // inside. The A3 profile is left out because its size is a standard one.
    UsePrinterProfiles({Profile(1, "A3", PdPageSize_A3), CustomProfile(2, 139000, 279000),
                        CustomProfile(3, 330200, 472000), CustomProfile(4, 138999, 300000),
                        CustomProfile(5, 200000, 472001), CustomProfile(6, 330201, 300000),
                        CustomProfile(7, 200000, 278999), CustomProfile(8, 250000, 400000)});
    Bind<DtPerfectBindPaperProfileIndex>();
    EXPECT_EQ(Values(), (Values_t{0, Main(2), Main(3), Main(8)}));
    EXPECT_EQ(m_label->GetLabel(), "Paper Profile");
}

TEST_F(PaperProfileChoiceTest, AHiddenProfileIsNeverListedButItsValueIsStillDisabled)
{
    PdPaperProfiles_t profiles = ShopProfiles();
    profiles[2].hidden = true;  // the A5 profile the UI state disables
    UsePrinterProfiles(profiles);
    UseButtons(true, false, false);
    Bind<DtMainPaperProfileIndex>();
    EXPECT_EQ(ItemOf(Main(7)), wxNOT_FOUND);
    EXPECT_EQ(ItemOf(Main(5)), wxNOT_FOUND);
    // The disabled state is kept by value, apart from the items, so it is known for a profile that
    // has none. Profile 5 is hidden too, but its A4 size is not disabled.
    EXPECT_TRUE(m_choice->IsDisabled(Main(7)));
    EXPECT_FALSE(m_choice->IsDisabled(Main(5)));
}

TEST_F(PaperProfileChoiceTest, AProfileTheUiStateDisablesIsNeverSelectedAndTheGroupTakesNoProfile)
{
    UsePrinterProfiles(ShopProfiles());
    PdCoreData& record = Record();
    // The record names the disabled A5 profile before the choice is bound. Here the main paper
    // feature itself is enabled, so binding writes the fall-back to the record, unlike for the
    // front cover without a tray.
    record.Member<DtMainPaperProfileIndex>().SetVal(7);
    record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_A5);
    Bind<DtMainPaperProfileIndex>();
    EXPECT_TRUE(m_choice->IsItemDisabled(ItemOf(Main(7))));
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), 0u);
    EXPECT_EQ(record.Member<DtMainPaperProfileSize>().Val(), 26u);
    EXPECT_EQ(m_events, 1) << "the fall-back went through the selection's path";

    // The profile the record names becomes disabled while the choice exists: the refresh's
    // rebuild selects "No Setting" and writes it inside the notification pass.
    m_choice->SetSelection(ItemOf(Main(2)), true);
    ASSERT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), 2u);
    // Turns profile 2 at position 0 into an A5 one, the size this printer cannot feed. The listed
    // item is still the old one until the refresh below recomputes the states and rebuilds the
    // list.
    m_model->GetPaperProfileList()[0].pageSize = PdPageSize_A5;
    m_model->UpdateBoundListeners({record.Member<DtMainPaperProfileIndex>()}, CoreDataExternalRefresh);
    EXPECT_TRUE(m_choice->IsItemDisabled(ItemOf(Main(2))));
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), 0u);
    EXPECT_EQ(record.Member<DtMainPaperProfileSize>().Val(), 26u);

    // A disabled item reached by keys or the wheel is refused.
    const std::size_t undo = m_model->GetUndoHistory().size();
    // Asks for the disabled item the way a user's pick would. The selection, the record and the
    // length of the undo history must all stay as they were.
    m_choice->SetSelection(ItemOf(Main(7)), true);
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(record.Member<DtMainPaperProfileIndex>().Val(), 0u);
    EXPECT_EQ(m_model->GetUndoHistory().size(), undo);
}

TEST_F(PaperProfileChoiceTest, WithoutAnApplicationOnlyTheLabelIsSet)
{
    UsePrinterProfiles(ShopProfiles());
    // With a null application the binding stops early: no items are filled in and no listener is
    // registered, so the choice will not follow later changes to the record or the model.
    m_choice->BindCoreDataListener<DtMainPaperProfileIndex>(Record().Member<DtMainPaperProfileIndex>(), nullptr,
                                                            m_label);
    EXPECT_EQ(m_choice->GetCount(), 0u);
    EXPECT_FALSE(m_choice->IsBoundToRecord());
    EXPECT_FALSE(m_choice->IsBoundToEvents());
    EXPECT_EQ(m_label->GetLabel(), "label") << "kept, with no language to follow";
}

TEST_F(PaperProfileChoiceTest, LayoutsCreateTheChoiceByClassName)
{
    auto* choice = dynamic_cast<Choice*>(wxCreateDynamicObject("PdCcPaperProfileChoice"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(wxClassInfo::FindClass("PdCcPaperProfileChoice")->GetBaseClassName1(), wxString("PdCcChoice"));
    // Two-step creation: the default constructor makes no window, and Create attaches the choice
    // to the frame. From then on it is a child window and goes through Destroy, not delete.
    ASSERT_TRUE(choice->Create(m_frame.get(), wxID_ANY));
    EXPECT_EQ(choice->GetShowMode(), 0);
    choice->Destroy();
}

TEST_F(PaperProfileChoiceTest, TheOpenChoiceShowsBothDelimitersAndAGreyedProfile)
{
    UsePrinterProfiles(ShopProfiles());
    Record().Member<DtMainPaperProfileIndex>().SetVal(2);
    UseButtons(true, false, false);
    // Room above and below for the pop-up, which opens over the selected item; the delimiters
    // are padded to the width the choice has when it is filled.
    m_choice->SetMinSize(wxSize(230, -1));
    m_frame->SetSize(wxSize(420, 120));
    m_frame->Move(40, 200);
    m_frame->Layout();
    Bind<DtMainPaperProfileIndex>();
    // Binding replaced the label's text, so the size cached for the old one is dropped before the
    // row is laid out again.
    m_label->InvalidateBestSize();
    m_frame->Layout();
    ASSERT_EQ(m_choice->GetStringSelection(), "Plain A4");
    ASSERT_NE(ItemOf(0x10000), wxNOT_FOUND);
    ASSERT_NE(ItemOf(0x20000), wxNOT_FOUND);
    // These asserts make sure that the pictures show what the test is named after: both delimiters
    // and a greyed item.
    ASSERT_TRUE(m_choice->IsItemDisabled(ItemOf(Main(7))));
    EXPECT_EQ(m_all->GetStoredToolTip(), "All");
    EXPECT_EQ(m_favorite->GetStoredToolTip(), "Favorite Paper");
    PdSaveScreenshot(m_frame.get(), "paper_profile_choice_closed");

    GtkWidget* combo = m_choice->GetHandle();
    // Opens the list through GTK on the native widget, as no mouse click is available to the test.
    gtk_combo_box_popup(GTK_COMBO_BOX(combo));
    // The pop-up appears and is drawn through queued events, so the loop runs them several times
    // before the picture is taken.
    for (int i = 0; i < 20; ++i)
        wxYield();
    PdSaveScreenshot(nullptr, "paper_profile_choice_open");  // the pop-up is a window of its own
    // Closes the pop-up, and the yield lets GTK finish doing so before the fixture takes the frame
    // down.
    gtk_combo_box_popdown(GTK_COMBO_BOX(combo));
    wxYield();
}

}  // namespace
