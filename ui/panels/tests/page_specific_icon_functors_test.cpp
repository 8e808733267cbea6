/*
 * Exercises three functors that can force a constraint icon to show when a change of a feature
 * affects entries in the page-specific list. A test writes a list and a starting value into the
 * model's record, builds the functor, which takes in the allowances of that moment, then changes
 * the feature and calls PreShow. The result says whether the icon shows, and the getters say what
 * the functor now remembers. The order matters: a functor built after the change has nothing to
 * compare with. Most tests write the record directly and pass the change flags by hand; one sends
 * a change through the model to a real icon.
 */
#include "ui/panels/page_specific_icon_functors.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/ranges/tray_list_bytes.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/tests/control_events.h"

#include <wx/textctrl.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using ToBeSet = PdAppModel::TraitToBeSet_t;
// Requested marks a feature the user set, Changed one that something else altered. PreShow gets
// these flags per feature, and in these tests a forced icon needs Requested.
constexpr auto Requested = PdAppModel::TraitRequested;
constexpr auto Changed = PdAppModel::TraitChanged;
const CoreDataUpdateFlags_t sc_valueChanged(CoreDataValueChanged);

// Starts the tests from a record that allows tabs and per-page settings, and supplies helpers that
// write the list and build the change flags PreShow expects.
class PageSpecificIconFunctorTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to check
        // for it before it touches the model.
        if (HasFatalFailure())
            return;
        KeepWorkingRecord();
        // The tests count on a flip from allowed to not allowed. Were either state off at the
        // start, they would fail later, far from the cause.
        ASSERT_TRUE(PdAreTabsGenerallyAllowed(Record())) << "the tests start from a record that allows tabs";
        ASSERT_TRUE(PdArePerPageSettingsGenerallyAllowed(Record()));
    }

    // Returns the live record by reference, so a write made here is what a functor built on m_app
    // sees at its next PreShow.
    PdCoreData& Record() { return m_model->GetCoreData(); }
    // Read access to the same member that Record() writes. The reference also identifies the
    // feature in change flags and when an icon is bound.
    template <class Dt>
    const Dt& Feature()
    {
        return Record().Member<Dt>();
    }
    // The page-specific list holds one entry per print type given, each on a page of its own.
    void PutEntries(std::initializer_list<PdPPSPrintType_e> types)
    {
        PdTrayRanges_t list;
        // Pages count up from 2 and move on just for entries that get a range: a blank sheet and a
        // tab land on pages 2 and 3.
        std::uint32_t page = 2;
        for (PdPPSPrintType_e type : types) {
            PdRangeOf<PdTrayData> entry;
            entry.value.printType = static_cast<std::uint8_t>(type);
            // A sheet before the first page belongs to no page, so its entry keeps an empty range
            // and uses up no number. With a blank sheet after it, that one still gets page 2.
            if (type != PdPPSPrintType_InsertBlankBeforeFstPage)
                entry.ranges.push_back(PdPageRange(page++));
            list.push_back(entry);
        }
        // The buffer has the full size of the feature and starts zeroed, so the bytes after the
        // encoded entries are defined when the whole block is stored.
        std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_count);
        ASSERT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
        Record().Member<DtPageSpecificTrays>().SetVal(bytes.data());
        // Reading the list back proves that it decodes in full and with the right count. Otherwise
        // a test that expects no icon could pass merely because the list was unreadable.
        PdTrayRanges_t read;
        ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
        ASSERT_EQ(read.size(), types.size());
    }
    // The icon's memory after the user's own change of the feature.
    template <class Dt>
    PdChangedTraitFlags_t UsersChangeOf()
    {
        return {{Feature<Dt>(), ToBeSet(Requested)}};
    }
    // The same memory with Changed in place of Requested, as when another feature's rule altered
    // this one. Comparing the two shows that the origin of a change decides, not the change
    // itself.
    template <class Dt>
    PdChangedTraitFlags_t ConstraintsChangeOf()
    {
        return {{Feature<Dt>(), ToBeSet(Changed)}};
    }

};

// ---- Tabs ----

TEST_F(PageSpecificIconFunctorTest, UsersChangeTurningTabsOffForcesTheIconWhenTheListHoldsATab)
{
    PutEntries({PdPPSPrintType_InsertBlankSheet, PdPPSPrintType_Tab});
    // Takes in "tabs allowed" here, before the n-up count changes. Building it after the SetVal
    // below would leave no flip to find.
    TabsAllowedIconPreShowFunctor functor(m_app);
    EXPECT_TRUE(functor.GetTabsAllowed());
    Record().Member<DtNUpCount>().SetVal(1);
    EXPECT_TRUE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtNUpCount>(), {}));
    EXPECT_FALSE(functor.GetTabsAllowed());
    // Forcing the icon does not alter its text: the key passed in comes back unchanged for a
    // requested and for a changed feature.
    EXPECT_EQ(functor.GetKey(1833, Requested, {}), 1833u);
    EXPECT_EQ(functor.GetKey(1831, Changed, {}), 1831u);

    // The next change that does not flip the state again adds nothing to the icon's own rules.
    EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtNUpCount>(), {}));
    // Without a flip the functor hands back the icon's own decision, so true stays true. It can
    // add a show here but does not take one away.
    EXPECT_TRUE(functor.PreShow(true, sc_valueChanged, UsersChangeOf<DtNUpCount>(), {}));

    // Turning tabs on again is a flip too.
    Record().Member<DtNUpCount>().SetVal(0);
    // The remembered state is "not allowed" from the first call, so going from 1 back to 0 differs
    // from it and the tab entry counts again.
    EXPECT_TRUE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtNUpCount>(), {}));
}

TEST_F(PageSpecificIconFunctorTest, TabsFlipWithoutATabEntryShowsNothing)
{
    // Tabs do flip below, but a blank sheet is no tab, so no stored entry is affected.
    PutEntries({PdPPSPrintType_InsertBlankSheet});
    TabsAllowedIconPreShowFunctor functor(m_app);
    Record().Member<DtNUpCount>().SetVal(1);
    EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtNUpCount>(), {}));
    EXPECT_FALSE(functor.GetTabsAllowed()) << "remembered all the same";
}

// A flip the user's change of another feature caused, or a full refresh, forces nothing; the new
// state is remembered so that the next decision does not report it.
TEST_F(PageSpecificIconFunctorTest, FlipNotOfTheUsersOwnChangeIsRememberedOnly)
{
    PutEntries({PdPPSPrintType_Tab});
    struct Case {
        const char* what;
        CoreDataUpdateFlags_t flags;
        PdChangedTraitFlags_t changed;
    };
    // The last case does contain a Requested entry, for DtNUpCount, but next to DtGutter marked
    // Changed. One requested feature somewhere in the flags is therefore not enough to force the
    // icon.
    const std::vector<Case> cases = {
        {"changed by a constraint", sc_valueChanged, ConstraintsChangeOf<DtNUpCount>()},
        {"nothing recorded", sc_valueChanged, {}},
        {"a full refresh", CoreDataFullRefresh, UsersChangeOf<DtNUpCount>()},
        {"the first bound feature was not requested", sc_valueChanged,
         {{Feature<DtGutter>(), ToBeSet(Changed)}, {Feature<DtNUpCount>(), ToBeSet(Requested)}}},
    };
    for (const Case& c : cases) {
        // The previous round left the count at 1. It must return to 0 before the functor is built,
        // or tabs would be off from the start and nothing would flip.
        Record().Member<DtNUpCount>().SetVal(0);
        TabsAllowedIconPreShowFunctor functor(m_app);
        Record().Member<DtNUpCount>().SetVal(1);
        EXPECT_FALSE(functor.PreShow(false, c.flags, c.changed, {})) << c.what;
        EXPECT_FALSE(functor.GetTabsAllowed()) << c.what;
        // This call carries the user's own change and the list holds a tab, so it would return
        // true if the state from before the flip were still remembered.
        EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtNUpCount>(), {})) << c.what;
    }
}

TEST_F(PageSpecificIconFunctorTest, ShownIconStaysAndWithoutApplicationTheDecisionPasses)
{
    PutEntries({PdPPSPrintType_Tab});
    TabsAllowedIconPreShowFunctor tabs(m_app);
    PpsAllowedIconPreShowFunctor pps(m_app);
    // Both functors exist by now, so each has a flip to notice: n-up 1 turns tabs off and group
    // collation turns per-page settings off.
    Record().Member<DtNUpCount>().SetVal(1);
    Record().Member<DtCollate>().SetVal(PdCollate_Group);
    EXPECT_TRUE(tabs.PreShow(true, CoreDataFullRefresh, {}, {}));
    EXPECT_TRUE(pps.PreShow(true, CoreDataFullRefresh, {}, {}));
    EXPECT_FALSE(tabs.GetTabsAllowed()) << "a shown icon's decision is remembered too";
    EXPECT_FALSE(pps.GetPerPageAllowed());

    // The record disallows both at this point, so the true values below are defaults and not read
    // from it.
    TabsAllowedIconPreShowFunctor noTabs(nullptr);
    PpsAllowedIconPreShowFunctor noPps(nullptr);
    EXPECT_TRUE(noTabs.GetTabsAllowed());
    EXPECT_TRUE(noPps.GetPerPageAllowed());
    EXPECT_TRUE(noPps.GetAllowedPrintTypes().IsEmpty());
    // Both inputs are tried because a fixed answer would pass one of them; the result has to
    // follow the argument even with a user's change in the flags.
    for (bool show : {false, true}) {
        EXPECT_EQ(noTabs.PreShow(show, sc_valueChanged, UsersChangeOf<DtNUpCount>(), {}), show);
        EXPECT_EQ(noPps.PreShow(show, sc_valueChanged, UsersChangeOf<DtCollate>(), {}), show);
    }
    EXPECT_TRUE(noTabs.GetTabsAllowed()) << "nothing remembered";
    EXPECT_TRUE(noPps.GetPerPageAllowed());
}

// ---- Page-specific settings ----

TEST_F(PageSpecificIconFunctorTest, CollateSwitchingPageSpecificSettingsOffForcesTheIcon)
{
    PutEntries({PdPPSPrintType_InsertBlankSheet});
    PpsAllowedIconPreShowFunctor functor(m_app);
    EXPECT_TRUE(functor.GetPerPageAllowed());
    EXPECT_FALSE(functor.GetAllowedPrintTypes().IsEmpty());
    // Group collation ends per-page settings as a whole, so the set of allowed print types becomes
    // empty along with the flag.
    Record().Member<DtCollate>().SetVal(PdCollate_Group);
    EXPECT_TRUE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtCollate>(), {}));
    EXPECT_FALSE(functor.GetPerPageAllowed());
    EXPECT_TRUE(functor.GetAllowedPrintTypes().IsEmpty());

    // Not allowed before and not now.
    EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtCollate>(), {}));
}

TEST_F(PageSpecificIconFunctorTest, PageSpecificFlipWithAnEmptyListOrNotTheUsersShowsNothing)
{
    const std::vector<std::pair<const char*, PdChangedTraitFlags_t>> memories = {
        {"changed by a constraint", ConstraintsChangeOf<DtCollate>()}, {"nothing recorded", {}}};
    // The list has an entry that the flip affects, so a false result below comes from the change
    // flags and not from an empty list.
    PutEntries({PdPPSPrintType_InsertBlankSheet});
    for (const auto& [what, changed] : memories) {
        Record().Member<DtCollate>().SetVal(PdCollate_Sort);
        PpsAllowedIconPreShowFunctor functor(m_app);
        Record().Member<DtCollate>().SetVal(PdCollate_Group);
        EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, changed, {})) << what;
        EXPECT_FALSE(functor.GetPerPageAllowed()) << what;
    }
    Record().Member<DtCollate>().SetVal(PdCollate_Sort);
    PpsAllowedIconPreShowFunctor refreshed(m_app);
    Record().Member<DtCollate>().SetVal(PdCollate_Group);
    EXPECT_FALSE(refreshed.PreShow(false, CoreDataFullRefresh, UsersChangeOf<DtCollate>(), {}));
    EXPECT_FALSE(refreshed.GetPerPageAllowed()) << "a full refresh is remembered";

    // Now the change is the user's own and the state flips, which leaves the empty list as the
    // sole reason for showing nothing.
    PutEntries({});
    Record().Member<DtCollate>().SetVal(PdCollate_Sort);
    PpsAllowedIconPreShowFunctor empty(m_app);
    Record().Member<DtCollate>().SetVal(PdCollate_Group);
    EXPECT_FALSE(empty.PreShow(false, sc_valueChanged, UsersChangeOf<DtCollate>(), {}));
}

// A 2-in-1 layout leaves print type 1 (a blank sheet before the first page) the only one allowed:
// one such entry still fits, so only a list with more, or with another kind, forces the icon.
TEST_F(PageSpecificIconFunctorTest, OnlyPrintTypeOneFlippingForcesUnlessTheListIsOneSuchEntry)
{
    struct Case {
        const char* what;
        std::initializer_list<PdPPSPrintType_e> entries;
        bool expected;
    };
    // The initializer_list members do not own their elements. The elements last as long as this
    // array because each Case is built in place; copying the cases into a std::vector would leave
    // the lists dangling.
    const Case cases[] = {
        {"one blank sheet before the first page", {PdPPSPrintType_InsertBlankBeforeFstPage}, false},
        {"two entries",
         {PdPPSPrintType_InsertBlankBeforeFstPage, PdPPSPrintType_InsertBlankSheet},
         true},
        {"one entry of another kind", {PdPPSPrintType_InsertBlankSheet}, true},
    };
    // Kept by value before the loop, since each round ends in 2-in-1 and the next must start from
    // the original layout.
    const unsigned int layout = Feature<DtLayout>().Val();
    for (const Case& c : cases) {
        Record().Member<DtLayout>().SetVal(layout);
        PutEntries(c.entries);
        PpsAllowedIconPreShowFunctor functor(m_app);
        // Other print types must be allowed beforehand; if type one were already alone, the layout
        // change would flip nothing.
        ASSERT_FALSE(PdIsOnlyThisPrintTypeAllowed(functor.GetAllowedPrintTypes(), PdPPSPrintType_InsertBlankBeforeFstPage));
        Record().Member<DtLayout>().SetVal(PdLayout_2in1);
        // Per-page settings stay allowed, so a forced icon can come just from the narrowed set of
        // print types.
        ASSERT_TRUE(PdArePerPageSettingsGenerallyAllowed(Record())) << "the per-page state itself stays";
        EXPECT_EQ(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtLayout>(), {}), c.expected) << c.what;
        EXPECT_TRUE(PdIsOnlyThisPrintTypeAllowed(functor.GetAllowedPrintTypes(), PdPPSPrintType_InsertBlankBeforeFstPage))
            << c.what;
        EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtLayout>(), {})) << c.what << ": reported once";
    }
}

// The functor on a real icon: the user's change of the n-up count, which changes no other
// feature, shows the row's icon with the text of the user's own change.
TEST_F(PageSpecificIconFunctorTest, ForcedIconShowsOnTheModelsChange)
{
    EnsurePreviewImages();
    PdGetTestUiApp()->SetMainDialogInitializationFinished(true);
    PutEntries({PdPPSPrintType_Tab});
    auto* control = new wxTextCtrl(m_frame.get(), wxID_ANY, "", wxPoint(100, 20), wxSize(120, 30));
    // The unique_ptr frees the icon if Create fails and the assertion leaves the test. After
    // success the parent window destroys it, so ownership has to be released.
    auto made = std::make_unique<PdCcConstraintIcon>();
    ASSERT_TRUE(made->Create(control, PdConstraintIconAlignment_t(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter));
    PdCcConstraintIcon* icon = made.release();  // its parent owns it
    icon->BindToPrinterDriver(Feature<DtNUpCount>(), m_app);
    // Built while the count still allows tabs, so it has to come before changeNUp(1).
    icon->SetPreShowFunctor(TlSharedPointer<PdConstraintIconPreShowFunctor>(new TabsAllowedIconPreShowFunctor(m_app)));
    EXPECT_FALSE(icon->IsShown());

    // Sends the value through RunSet instead of writing the record, so the bound icon learns of
    // the change from the model.
    const auto changeNUp = [this](unsigned char value) {
        m_model->RunSet(PdAppModel::AutoUndoRecord,
                        pd_detail::SingleValueSet<DtNUpCount>(
                            value, std::make_index_sequence<PdMultiValsOf<DtNUpCount>::sc_slotCount - 1>{}),
                        [value](PdCoreData& record, const auto&, std::list<PdDataTraitReference>& changed,
                                const PdInstallableOptions*, PdConstrainedSetFlags_e, const VexaPrinterData*) {
                            // Setting the value already held returns before anything is added to
                            // the changed list, so no change is reported.
                            if (record.Member<DtNUpCount>().Val() == value)
                                return;
                            record.Member<DtNUpCount>().SetVal(value);
                            changed.push_back(record.Member<DtNUpCount>());
                        });
    };
    changeNUp(1);
    ASSERT_TRUE(m_model->GetTargetUiStates().IsShown(Feature<DtNUpCount>()));
    // Rules out a constraint as the reason for the icon, which leaves the functor's forced show.
    EXPECT_FALSE(m_model->IsThereAtLeastOneNonReactiveConstraint()) << "no other feature changed";
    EXPECT_TRUE(icon->IsShown());
    EXPECT_EQ(icon->GetToolTipKey(), 1833u);
}

// ---- Layout ----

// The layout row's icon: each case starts from one layout with a stored list, and the user's change
// goes to another; only an entry whose allowance flipped shows the icon, once.
TEST_F(PageSpecificIconFunctorTest, ALayoutChangeShowsTheIconForTheEntriesItAffects)
{
    struct Case {
        const char* what;
        PdLayout_e from;
        PdLayout_e to;
        std::initializer_list<PdPPSPrintType_e> entries;
        bool expected;
    };
    // An entry counts when its own allowance differs between the two layouts. Body-like pages from
    // 2 in 1 to adhesive binding are disallowed on both sides, so nothing shows although per-page
    // settings end; from no layout to multiple cutting they lose their allowance, and the icon
    // shows.
    const Case cases[] = {
        {"a tab entry, tabs no longer allowed", PdLayout_None, PdLayout_Booklet, {PdPPSPrintType_Tab}, true},
        {"a tab entry, tabs allowed again", PdLayout_2Repeat, PdLayout_None, {PdPPSPrintType_InsertTabAfter}, true},
        {"a tab entry, tabs neither before nor after", PdLayout_2Repeat, PdLayout_4Repeat, {PdPPSPrintType_Tab},
         false},
        {"an insertion before page 1 with adhesive binding", PdLayout_None, PdLayout_AdhBinding,
         {PdPPSPrintType_InsertBlankBeforeFstPage}, true},
        {"an insertion before page 1 with multiple cutting", PdLayout_None, PdLayout_CutInTwo,
         {PdPPSPrintType_InsertBlankBeforeFstPage}, true},
        {"an insertion before page 1 with 2 in 1", PdLayout_None, PdLayout_2in1,
         {PdPPSPrintType_InsertBlankBeforeFstPage}, false},
        {"single-sided pages with booklet", PdLayout_None, PdLayout_Booklet, {PdPPSPrintType_PrintSingleSided}, true},
        {"single-sided pages again after booklet", PdLayout_Booklet, PdLayout_2Repeat,
         {PdPPSPrintType_PrintSingleSided}, true},
        {"blank sheets with booklet", PdLayout_None, PdLayout_Booklet, {PdPPSPrintType_InsertBlankSheet}, true},
        {"body-like and double-sided pages with booklet", PdLayout_None, PdLayout_Booklet,
         {PdPPSPrintType_SameAsBody, PdPPSPrintType_PrintDoubleSided}, false},
        {"body-like pages with 2 in 1", PdLayout_None, PdLayout_2in1, {PdPPSPrintType_SameAsBody}, true},
        {"double-sided pages with 4 in 1", PdLayout_2Repeat, PdLayout_4in1Vertical,
         {PdPPSPrintType_PrintDoubleSided}, true},
        {"double-sided pages from 2 in 1 to 4 in 1", PdLayout_2in1, PdLayout_4in1Horizontal,
         {PdPPSPrintType_PrintDoubleSided}, false},
        {"body-like pages when per-page settings end", PdLayout_None, PdLayout_CutInTwo,
         {PdPPSPrintType_SameAsBody}, true},
        {"body-like pages from 2 in 1 to adhesive binding", PdLayout_2in1, PdLayout_AdhBinding,
         {PdPPSPrintType_SameAsBody}, false},
        {"body-like pages when per-page settings come back", PdLayout_AdhBinding, PdLayout_None,
         {PdPPSPrintType_SameAsBody}, true},
        {"an empty list", PdLayout_None, PdLayout_Booklet, {}, false},
    };
    for (const Case& c : cases) {
        // The starting layout has to be in the record before the functor is built, because its
        // constructor takes the allowances to compare with from there.
        Record().Member<DtLayout>().SetVal(c.from);
        PutEntries(c.entries);
        PpsOrTabsAllowedIconPreShowFunctor functor(m_app);
        Record().Member<DtLayout>().SetVal(c.to);
        EXPECT_EQ(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtLayout>(), {}), c.expected) << c.what;
        // The remembered state is compared with the record's current rules in all cases, including
        // those that show nothing.
        EXPECT_EQ(functor.GetPerPageAllowed(), PdArePerPageSettingsGenerallyAllowed(Record())) << c.what;
        EXPECT_TRUE(functor.GetAllowedPrintTypes() == PdGetAllowedPrintTypes(Record())) << c.what;
        EXPECT_EQ(functor.GetTabsAllowed(), PdAreTabsGenerallyAllowed(Record())) << c.what;
        EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtLayout>(), {})) << c.what << ": once";
    }
}

// The icon's own decision and the cases that never force it: each still remembers the new state,
// so that the next change compares with it.
TEST_F(PageSpecificIconFunctorTest, TheLayoutIconsOwnShowStaysAndRefreshesOrUnreadableListsForceNothing)
{
    struct Case {
        const char* what;
        PdLayout_e from;
        PdLayout_e to;
        bool shows;
        CoreDataUpdateFlags_t flags;
        bool usersChange;
        bool readInPart;
        bool expected;
    };
    // The cases from no layout to booklet use a change that, in the test above, shows the icon for
    // single-sided pages and for a tab. What holds it back here is therefore the refresh, the
    // missing request or the unreadable list.
    const Case cases[] = {
        {"the icon's own show", PdLayout_None, PdLayout_2Repeat, true, sc_valueChanged, true, false, true},
        {"the icon's own show on a refresh", PdLayout_None, PdLayout_Booklet, true, CoreDataFullRefresh, false, false,
         true},
        {"a full refresh", PdLayout_None, PdLayout_Booklet, false, CoreDataFullRefresh, true, false, false},
        {"a constraint's change", PdLayout_None, PdLayout_Booklet, false, sc_valueChanged, false, false, false},
        {"per-page settings disallowed before and after", PdLayout_AdhBinding, PdLayout_CutInTwo, false,
         sc_valueChanged, true, false, false},
        {"a list read only in part", PdLayout_None, PdLayout_Booklet, false, sc_valueChanged, true, true, false},
    };
    for (const Case& c : cases) {
        Record().Member<DtLayout>().SetVal(c.from);
        PutEntries({PdPPSPrintType_PrintSingleSided, PdPPSPrintType_InsertBlankBeforeFstPage, PdPPSPrintType_Tab});
        if (c.readInPart) {
            // A count past the entries stored: the decoder runs out of bytes after the real ones.
            std::vector<unsigned char> bytes(Feature<DtPageSpecificTrays>().Val(),
                                             Feature<DtPageSpecificTrays>().Val() + DtPageSpecificTrays::sc_count);
            ASSERT_EQ(bytes[0], 0xFF) << "the header: magic, version, 16-bit count";
            // With both count bytes at 0xFF the count is 65535 in either byte order, far more than
            // the three entries stored.
            bytes[3] = 0xFF;
            bytes[4] = 0xFF;
            Record().Member<DtPageSpecificTrays>().SetVal(bytes.data());
            PdTrayRanges_t read;
            // Decoding fails yet still delivers the real entries, so the functor could find
            // affected ones among them. The expected false shows that it heeds the failure. More
            // than three may come out, as bytes after the real entries can be read too.
            ASSERT_FALSE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
            ASSERT_GE(read.size(), 3u) << "the real entries are read";
        }
        PpsOrTabsAllowedIconPreShowFunctor functor(m_app);
        Record().Member<DtLayout>().SetVal(c.to);
        const PdChangedTraitFlags_t changed = c.usersChange ? UsersChangeOf<DtLayout>() : ConstraintsChangeOf<DtLayout>();
        EXPECT_EQ(functor.PreShow(c.shows, c.flags, changed, {}), c.expected) << c.what;
        EXPECT_EQ(functor.GetPerPageAllowed(), PdArePerPageSettingsGenerallyAllowed(Record())) << c.what;
        EXPECT_TRUE(functor.GetAllowedPrintTypes() == PdGetAllowedPrintTypes(Record())) << c.what;
        EXPECT_EQ(functor.GetTabsAllowed(), PdAreTabsGenerallyAllowed(Record())) << c.what;
        // After the refresh and the constraint's change, this is what proves the new state was
        // stored: the same list with a user's change would otherwise force the icon.
        EXPECT_FALSE(functor.PreShow(false, sc_valueChanged, UsersChangeOf<DtLayout>(), {})) << c.what;
    }

    // Without an application the icon's decision passes, and the allowances count as given.
    PpsOrTabsAllowedIconPreShowFunctor none(nullptr);
    // The last case left the booklet layout in the record, which allows no tabs, so true here is
    // the default.
    EXPECT_TRUE(none.GetPerPageAllowed());
    EXPECT_TRUE(none.GetTabsAllowed());
    EXPECT_TRUE(none.GetAllowedPrintTypes().IsEmpty());
    for (bool show : {false, true})
        EXPECT_EQ(none.PreShow(show, sc_valueChanged, UsersChangeOf<DtLayout>(), {}), show);
}

}  // namespace
