/*
 * The tests drive a constraint icon through real model changes and read back whether it shows,
 * what it remembers and what its tooltip says. A test scripts consequences in m_rules, and Change
 * hands them to the model's RunSet as a ScriptedCascade. The model then calls its bound listeners,
 * among them the icons', which decide from the flags of that change. Bindings and the main
 * dialog's finished mark must stand before the change that is to be judged. Later fixtures leave
 * the icons unbound and test placement and mouse handling with direct Show, align and event calls.
 */
#include "ui/panels/constraint_icon.h"
#include "ui/panels/general_panel_features.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/record/feature_list.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/gui/x_test_input.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/toolkit/accessible_texts.h"
#include "ui/toolkit/tool_tips.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tools_scroller.h"
#include "ui/widgets/xml_resources.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ToBeSet = PdAppModel::TraitToBeSet_t;
using Other = PdConstraintIconOtherTraitUpdate_t;
using Alignment = PdConstraintIconAlignment_t;
// These flags are single bits. The tables below combine them with | into plain unsigned numbers
// and cast them back to the flag types just before each call.
constexpr auto Requested = PdAppModel::TraitRequested;
constexpr auto Changed = PdAppModel::TraitChanged;
constexpr auto UndoInCall = PdAppModel::UndoInCall;
constexpr auto FollowUp = PdAppModel::TraitFollowUp;
constexpr auto Recorded = PdAppModel::AutoUndoRecord;
constexpr auto AddToLast = PdAppModel::AutoUndoAddToLast;

// The two sentences belong to the text keys the tests compare: 1831 for a feature that was
// changed, 1833 for the feature whose change did it.
const char sc_changedByOther[] = "This value got automatically changed by another feature.";
const char sc_changedAnother[] = "Changing this value also changed another feature.";

// Counted at compile time: the lambda gets one tag per feature of the record and reads the storage
// kind from the feature's type, so no record object is needed.
constexpr std::size_t sc_enumeratedMembers = PdCountFeaturesIf([](auto tag) {
    using Dt = typename decltype(tag)::Trait_t;
    return Dt::sc_storageKind == PdStorageKind_e::Enumerated;
});
// Adding an enumerated member to the record, or removing one, stops the build here until the
// number is brought in line.
static_assert(sc_enumeratedMembers == 370, "the record holds 370 enumerated members");

// The cascade the tests write: the group's valid values, then the test's rules; every member that
// then differs from the record before is reported changed, in record order.
struct ScriptedCascade {
    // Points at the fixture's rules without owning them, so RunSet sees whatever the test assigned
    // last. The pointer itself must not be null; the function behind it may be empty.
    const std::function<void(PdCoreData&)>* rules;

    // The signature is the one RunSet calls a cascade with. Only the record, the values, the
    // change list and the options are used; the Set flags and printer data play no part in the
    // tests.
    template <class MV>
    void operator()(PdCoreData& record, const MV& values, std::list<PdDataTraitReference>& changed,
                    const PdInstallableOptions* options, PdConstrainedSetFlags_e, const VexaPrinterData*) const
    {
        // The copy has to be taken before the first write, since the comparison at the end finds
        // the changes by setting the record against it.
        const PdCoreData before = record;
        // The slot number arrives as a type, which keeps k a compile-time constant and lets it
        // select both the feature type and the value.
        PdForEachSlot<MV>([&](auto slot) {
            constexpr std::size_t k = decltype(slot)::value;
            using Dt = typename MV::template Trait_t<k>;
            // Filler slots have no member in the record to write to, and the constexpr test keeps
            // the write from being instantiated for them.
            if constexpr (!sc_isFillerTrait<Dt>) {
                // A value the options do not admit is skipped silently: the member keeps its old
                // value and is not reported. A test that picks such a value sees no change at all.
                if (PdIsMultiValueMemberValid<k>(values, options))
                    record.Member<Dt>().SetVal(PdSlotMemberValue<Dt>(values.template Value<k>()));
            }
        });
        // Calling an empty std::function throws, and an empty one is the normal case for a change
        // without consequences.
        if (*rules)
            (*rules)(record);
        // The comparison covers the requested feature as well as those the rules touched. A rule
        // that writes the value a member already holds reports nothing, so rules mostly add 1 to
        // force a difference.
        PdForEachFeature(record, [&](auto& member) {
            using Dt = std::remove_reference_t<decltype(member)>;
            if (!(member == before.Member<Dt>()))
                changed.push_back(member);
        });
    }
};

// A listener of the tests, bound to the model as a window's listener is: it goes with the window.
class ActionListener : public CoreDataListener {
public:
    // The window is only referred to, and the listener must not be used after it is gone. An empty
    // action is allowed and does nothing.
    ActionListener(wxWindow* window, std::function<void()> action) : m_window(window), m_action(std::move(action)) {}
    std::list<wxWindow*> GetWindows() const override { return {m_window}; }
    void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>&) override
    {
        // Refresh passes that do not carry the value flag leave the action alone, so a test's
        // listener answers real changes only.
        if (flags.IsSet(CoreDataValueChanged) && m_action)
            m_action();
    }

private:
    wxWindow* m_window;
    std::function<void()> m_action;
};

// A settings panel to put controls in, made as the main dialog makes panels.
class IconTestPanel : public Base4Panels {
    // The pair of wxWidgets macros registers the class under its name with a factory, so it can be
    // made from a string as other panels are.
    wxDECLARE_DYNAMIC_CLASS(IconTestPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(IconTestPanel, Base4Panels);

// Base fixture: a panel without a sizer in a frame of known size, a model whose changes follow the
// test's rules, and helpers that make controls and icons at exact pixels.
class ConstraintIconTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp only leaves that function. Without the check that
        // follows, this one would go on with a frame or model that may not exist.
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        m_testApp = PdGetTestUiApp();
        ASSERT_NE(m_testApp, nullptr);
        // Icons decide nothing until this mark is set, so every test starts with it on; the test
        // about the unfinished dialog turns it off itself.
        m_testApp->SetMainDialogInitializationFinished(true);
        KeepWorkingRecord();
        m_frame->SetSize(wxSize(640, 480));
        m_panel = CreatePanel<IconTestPanel>("IconTestPanel");
        ASSERT_NE(m_panel, nullptr);
        // The panel must be as large as the pixel positions used by the tests, because a spot
        // outside the panel counts as covered and would move an icon to another side.
        m_panel->SetSize(m_frame->GetClientSize());
    }

    template <class Dt>
    const Dt& Feature() const
    {
        // The reference is to the live member in the model's record. It therefore serves two ends:
        // Val() reads the value of the moment, and the object itself names the feature when
        // binding or looking up flags.
        return m_model->GetCoreData().Member<Dt>();
    }
    // A change of one feature with the model's Set state as the Set operation keeps it; the
    // cascade is the test's rules.
    template <class Dt>
    void Change(typename Dt::CoreData_t value, PdAppModel::AutoUndoFlag_e flag = Recorded)
    {
        // The value is wrapped as a set for this one feature, with the index sequence standing for
        // its remaining slots. The flag picks between a recorded change, the default, and one
        // added to the last record, which is how the tests play a follow-up.
        m_model->RunSet(flag,
                        pd_detail::SingleValueSet<Dt>(value,
                                                      std::make_index_sequence<PdMultiValsOf<Dt>::sc_slotCount - 1>{}),
                        ScriptedCascade{&m_rules});
    }

    // A recorded change of an unrelated feature without consequences: the next change of a feature
    // changed just before is then no repetition, which the automatic undo would first take back.
    void Separate()
    {
        // The rules are set aside so that this change has no consequences. Because a moved-from
        // function may hold anything, the member is emptied explicitly before the change and given
        // its rules back afterwards.
        const std::function<void(PdCoreData&)> rules = std::move(m_rules);
        m_rules = nullptr;
        // Adding 1 guarantees a real change on every call. For a bound icon this is a recorded
        // change elsewhere, which also hides it if it was showing.
        Change<DtHorizontalOverlap>(static_cast<typename DtHorizontalOverlap::CoreData_t>(Feature<DtHorizontalOverlap>().Val() + 1));
        m_rules = rules;
    }

    // A control in the panel at a place and size of the test's choosing.
    wxWindow* Control(const wxPoint& position, const wxSize& size, const char* name, wxWindow* parent = nullptr)
    {
        // The parent window owns the control. The name matters because the icon derives its own
        // name from it.
        return new wxTextCtrl(parent != nullptr ? parent : m_panel, wxID_ANY, "", position, size, 0,
                              wxDefaultValidator, name);
    }
    // An icon beside the control, bound to the features.
    PdCcConstraintIcon* Icon(wxWindow* control, const std::list<PdDataTraitReference>& features,
                             Alignment alignment = Alignment(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter)
    {
        // As long as Create has not succeeded, no window owns the icon, and the smart pointer
        // deletes it on the early return.
        auto made = std::make_unique<PdCcConstraintIcon>();
        if (!made->Create(control, alignment))
            return nullptr;
        PdCcConstraintIcon* icon = made.release();  // its parent window owns it
        // With an empty list the icon stays unbound: no change of the model shows or hides it,
        // which the placement and mouse tests rely on.
        if (!features.empty())
            icon->BindToPrinterDriver(features, m_app);
        return icon;
    }
    // The tooltip the user sees on pointing at the icon.
    static wxString ToolTipOnEnter(PdCcConstraintIcon* icon)
    {
        // The event is sent straight to the icon, without a real pointer. Sending it first
        // matters, since the words are brought up to date on entering, for instance after a change
        // of language.
        wxMouseEvent enter(wxEVT_ENTER_WINDOW);
        enter.SetEventObject(icon);
        icon->ProcessWindowEvent(enter);
        return icon->GetToolTipText();
    }

    // The application under its test type, needed to switch the main dialog's finished mark;
    // binding uses m_app.
    PdTestUiApp* m_testApp = nullptr;
    // What the next change causes beyond the requested value. Empty means no consequences; it is
    // read at the moment of each change, so reassigning it affects only later ones.
    std::function<void(PdCoreData&)> m_rules;
    IconTestPanel* m_panel = nullptr;
};

// ---- The decision ----

struct WouldShowCase {
    // Printed when the row fails, so it should say which rule the row stands for.
    const char* what;
    // Raw update flags: 4096 is the full refresh, 8192 the refresh from platform data, 1 a change
    // of values.
    unsigned int flags;
    unsigned int toBeSet;
    // What happened to other features: 1 in a recorded change, 2 in a follow-up, 3 both.
    unsigned int other;
    // Whether the icon shows before the decision. It matters because several rows expect the
    // present state to be kept, not a new one computed.
    bool shown;
    // Whether the UI state hides the feature itself, which is separate from whether the icon
    // shows.
    bool featureHidden;
    bool nonReactive;  // the latest change made a feature nobody requested change
    bool expected;
};

// WouldShow is called directly, so no icon or control is made. The flags of the change come from
// the row; only the non-reactive mark and the hidden features come from the model.
TEST_F(ConstraintIconTest, WouldShowFollowsTheTable)
{
    // Neighbouring rows differ in one input. Requested with another feature changed (1, Requested,
    // 1) shows when a constraint acted and stays hidden when none did. Changed shows alone, but
    // not together with Requested or FollowUp. For a shown icon nothing happened to, 2 elsewhere
    // keeps it and 1 hides it, and 3 hides it too, so the recorded change outweighs the follow-up.
    const WouldShowCase cases[] = {
        {"platform data alone keeps a hidden icon", 8192, Changed, 0, false, false, true, false},
        {"platform data alone keeps a shown icon", 8192, Requested, 0, true, true, false, true},
        {"a full refresh hides", 4096, Changed, 0, true, false, true, false},
        {"a full refresh with more flags hides", 4096 | 8192 | 1, Changed, 2, true, false, true, false},
        {"changed by a constraint", 1, Changed, 0, false, false, true, true},
        {"changed by a constraint, undone in the call", 1, Changed | UndoInCall, 0, false, false, true, true},
        {"changed and requested", 1, Changed | Requested, 0, false, false, true, false},
        {"changed by a follow-up", 1, Changed | FollowUp, 0, false, false, true, false},
        {"requested, another changed", 1, Requested, 1, false, false, true, true},
        {"requested, another changed in a follow-up", 1, Requested, 2, false, false, true, true},
        {"requested, no constraint acted", 1, Requested, 1, false, false, false, false},
        {"requested, nothing else changed", 1, Requested, 0, false, false, true, false},
        {"nothing, shown, a follow-up elsewhere keeps it", 1, 0, 2, true, false, false, true},
        {"nothing, shown, a recorded change elsewhere hides", 1, 0, 1, true, false, false, false},
        {"nothing, shown, both kinds elsewhere hide", 1, 0, 3, true, false, false, false},
        {"nothing, hidden, a follow-up elsewhere", 1, 0, 2, false, false, false, false},
        {"hidden feature: a constraint's change hides", 1, Changed, 0, true, true, true, false},
        {"hidden feature: a follow-up elsewhere keeps it", 1, Changed, 2, true, true, true, true},
        {"hidden feature: not shown stays hidden", 1, Changed, 2, false, true, true, false},
        {"no flags decide as a change", 0, Changed, 0, false, false, true, true},
    };
    // The reference stays good through all rounds, since changes write into the same member and do
    // not replace it.
    const PdDataTrait& a = Feature<DtGutter>();
    const std::list<PdDataTraitReference> features{a};
    for (const WouldShowCase& c : cases) {
        // A user's change of gutter; the cascade makes creep follow, or nothing.
        Separate();
        // The rule reads the row at the moment of the change. Each round installs its own, and the
        // previous one never runs again because Separate sets it aside first.
        m_rules = [&c](PdCoreData& record) {
            if (c.nonReactive)
                record.Member<DtCreep>().SetVal(record.Member<DtCreep>().Val() + 1);
        };
        Change<DtGutter>(Feature<DtGutter>().Val() + 1);
        // Checks the setup before the decision: creep moved without being requested, or nothing
        // moved. A wrong mark here would make the expectation below meaningless.
        ASSERT_EQ(m_model->IsThereAtLeastOneNonReactiveConstraint(), c.nonReactive) << c.what;
        // Clearing comes first so that a feature hidden by an earlier row does not stay hidden for
        // this one.
        m_model->GetTargetUiStates().Clear();
        if (c.featureHidden)
            m_model->GetTargetUiStates().Hide(a);
        EXPECT_EQ(PdCcConstraintIcon::WouldShow(m_app, features, nullptr, CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)),
                                                ToBeSet(static_cast<PdAppModel::TraitToBeSet_e>(c.toBeSet)),
                                                Other(static_cast<PdConstraintIconOtherTraitUpdate_e>(c.other)), c.shown),
                  c.expected)
            << c.what;
    }
    // With no application there is no model to ask, and the last argument comes back as it was.
    EXPECT_TRUE(PdCcConstraintIcon::WouldShow(nullptr, features, nullptr, CoreDataValueChanged, Changed, {}, true))
        << "without an application the state is kept";
    // The same inputs would show the icon if an application were given, so false here proves that
    // the state is kept and nothing is decided.
    EXPECT_FALSE(PdCcConstraintIcon::WouldShow(nullptr, features, nullptr, CoreDataValueChanged, Changed, {}, false));
}

// The rule behind the rows: new flags are joined in while the present ones are empty, hold only
// the undo mark, or include Changed. Otherwise the present flags stand. Changed into UndoInCall
// gives both bits, while Changed into Requested leaves Requested.
TEST_F(ConstraintIconTest, GetUpdatedBindCallMergesWhileTheFlagsMayTakeMore)
{
    struct Case {
        // The flags that arrive, followed by those already remembered. The order matters, as the
        // merge is not symmetric: Requested into Changed is joined, Changed into Requested is not.
        unsigned int addition;
        unsigned int current;
        unsigned int expected;
    } const cases[] = {
        {Requested, 0, Requested},                           // nothing yet
        {Changed, UndoInCall, Changed | UndoInCall},         // only the undo mark
        {FollowUp, Changed, Changed | FollowUp},             // changed
        {Requested, Changed | Requested, Changed | Requested},
        {Changed, Requested, Requested},                     // requested without a change: final
        {Changed, FollowUp, FollowUp},
        {Changed, UndoInCall | Requested, UndoInCall | Requested},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PdCcConstraintIcon::GetUpdatedBindCall(ToBeSet(static_cast<PdAppModel::TraitToBeSet_e>(c.addition)),
                                                         ToBeSet(static_cast<PdAppModel::TraitToBeSet_e>(c.current)))
                      .Get(),
                  c.expected)
            << c.addition << " into " << c.current;
    }

    // The feature's flags of the latest change: gutter requested and changed, creep followed.
    m_rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtCreep>().Val() + 1); };
    // Both features move here, yet they end up with different flags: creep gets Changed, while
    // gutter, asked for by the user, gets Requested alone.
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    EXPECT_EQ(PdCcConstraintIcon::GetUpdatedBindCall(m_app, Feature<DtCreep>(), {}), ToBeSet(Changed));
    EXPECT_EQ(PdCcConstraintIcon::GetUpdatedBindCall(m_app, Feature<DtGutter>(), UndoInCall),
              ToBeSet(Requested) | UndoInCall);
    // Creep's Changed is dropped because Requested without Changed is final.
    EXPECT_EQ(PdCcConstraintIcon::GetUpdatedBindCall(m_app, Feature<DtCreep>(), Requested), ToBeSet(Requested));
    // Without an application there are no flags to look up, so the given ones come back unchanged.
    EXPECT_EQ(PdCcConstraintIcon::GetUpdatedBindCall(nullptr, Feature<DtCreep>(), FollowUp), ToBeSet(FollowUp));
}

// ---- On the model ----

// The user changes creep, whose cascade changes zoom; then gutter, whose cascade changes creep.
TEST_F(ConstraintIconTest, UserChangeShowsTheIconsOfTheChangedAndTheChangingFeature)
{
    // The icons are made unbound on purpose, to see that the tooltip stays empty until a binding
    // brings the first decision.
    PdCcConstraintIcon* gutter = Icon(Control({100, 20}, {120, 30}, "gutter"), {});
    PdCcConstraintIcon* creep = Icon(Control({100, 70}, {120, 30}, "creep"), {});
    PdCcConstraintIcon* zoom = Icon(Control({100, 120}, {120, 30}, "zoom"), {});
    ASSERT_TRUE(gutter && creep && zoom);
    for (PdCcConstraintIcon* icon : {gutter, creep, zoom})
        EXPECT_EQ(ToolTipOnEnter(icon), "") << "no decision yet";
    // Binding decides at once from the latest change; as none has touched these features yet, all
    // three stay hidden.
    gutter->BindToPrinterDriver(Feature<DtGutter>(), m_app);
    creep->BindToPrinterDriver(Feature<DtCreep>(), m_app);
    zoom->BindToPrinterDriver(Feature<DtZoom>(), m_app);
    for (PdCcConstraintIcon* icon : {gutter, creep, zoom})
        EXPECT_FALSE(icon->IsShown());

    // The order of the two conditions matters. Creep set to 5 raises zoom. Gutter set to 7 then
    // moves creep from 5 to 6 before the second condition looks at it, so zoom is left alone.
    // Tested the other way round, creep would still be 5 and zoom would rise again.
    m_rules = [](PdCoreData& record) {
        if (record.Member<DtGutter>().Val() == 7)
            record.Member<DtCreep>().SetVal(6);
        if (record.Member<DtCreep>().Val() == 5)
            record.Member<DtZoom>().SetVal(static_cast<std::uint16_t>(record.Member<DtZoom>().Val() + 1));
    };
    // The creep's row has no label of its own: the tooltips name only the features that have one.
    Change<DtCreep>(5);
    EXPECT_FALSE(gutter->IsShown());
    EXPECT_TRUE(creep->IsShown());
    EXPECT_TRUE(zoom->IsShown());
    EXPECT_EQ(ToolTipOnEnter(creep), wxString(sc_changedAnother) + "\nAlso changed: Zoom");
    // There is no cause line, because the change came from creep, which has no name to print.
    EXPECT_EQ(ToolTipOnEnter(zoom), wxString(sc_changedByOther) + "\nChanged: Zoom");

    Change<DtGutter>(7);
    EXPECT_TRUE(gutter->IsShown());
    // Gutter is the requesting side and creep the changed one, so each gets its own key. Creep's
    // icon showed before as the requesting side, and its words now turn to the other sentence.
    EXPECT_EQ(gutter->GetToolTipKey(), 1833u);
    EXPECT_EQ(ToolTipOnEnter(gutter), sc_changedAnother);
    EXPECT_TRUE(creep->IsShown());
    EXPECT_EQ(creep->GetToolTipKey(), 1831u);
    EXPECT_EQ(ToolTipOnEnter(creep), wxString(sc_changedByOther) + "\nCaused by the change of: Page Interval");
    EXPECT_FALSE(zoom->IsShown()) << "a feature the change left alone";
    // Either form counts as nothing remembered: no entry for the feature, or an entry without
    // flags.
    EXPECT_TRUE(zoom->GetTraitFlags().empty() ||
                zoom->GetTraitFlags().begin()->second == ToBeSet());
}

// The pointer resting on a shown icon (a picture without a window of its own) brings up GTK's
// tooltip with the icon's words; the control beside it carries them too, below its own tooltip
// and as its accessible description, as does the icon; once the icon hides they leave the control.
TEST_F(ConstraintIconTest, RestingThePointerOnTheIconShowsWhatChangedAndTheControlCarriesIt)
{
    wxWindow* zoomControl = Control({100, 40}, {120, 30}, "zoom");
    // The control's own tooltip is set before the icon exists, so the test can tell that the
    // icon's words are added to it and later removed without harming it.
    zoomControl->SetToolTip("The zoom's own words");
    PdCcConstraintIcon* zoom = Icon(zoomControl, {Feature<DtZoom>()});
    ASSERT_NE(zoom, nullptr);
    m_rules = [](PdCoreData& record) {
        if (record.Member<DtGutter>().Val() == 9)
            record.Member<DtZoom>().SetVal(static_cast<std::uint16_t>(record.Member<DtZoom>().Val() + 1));
    };
    Change<DtGutter>(9);
    ASSERT_TRUE(zoom->IsShown());
    const wxString words = wxString(sc_changedByOther) + "\nChanged: Zoom\nCaused by the change of: Page Interval";
    // The explanation holds the icon's words alone. The accessible description puts the control's
    // own tooltip first, then an empty line, then those words.
    EXPECT_EQ(TlGetControlExplanation(zoomControl), words);
    EXPECT_EQ(TlGetAccessibleDescription(zoomControl), "The zoom's own words\n\n" + words);
    EXPECT_EQ(TlGetAccessibleDescription(zoom), words);

    // Until GTK has laid the icon out, its screen rectangle is empty and gives no point to move
    // to.
    ASSERT_TRUE(RunUntil([&] { return !zoom->GetScreenRect().IsEmpty(); }, std::chrono::seconds(5)));
    PdXTestInput input;
    ASSERT_TRUE(input.IsOpen());
    const auto tooltipAt = [&](const wxRect& rect) {
        // The pointer leaves first and the old tooltip must vanish. Otherwise the second reading
        // could return the tooltip left over from the first.
        input.ParkPointer();
        RunUntil([] { return TlShownToolTipText().empty(); }, std::chrono::seconds(5));
        const wxPoint centre = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        input.Move(centre.x, centre.y);
        // The wait allows for GTK's delay before a tooltip appears. If none comes within ten
        // seconds, the empty text is returned and the comparison fails.
        RunUntil([] { return !TlShownToolTipText().empty(); }, std::chrono::seconds(10));
        return TlShownToolTipText();
    };
    EXPECT_EQ(tooltipAt(zoom->GetScreenRect()), words);
    EXPECT_EQ(tooltipAt(zoomControl->GetScreenRect()), "The zoom's own words\n\n" + words);
    input.ParkPointer();

    // The next recorded change that leaves the zoom alone hides the icon; the control's words go.
    Separate();
    // Separate changed only the overlap. For zoom that is a recorded change elsewhere, which hides
    // a shown icon.
    ASSERT_FALSE(zoom->IsShown());
    EXPECT_EQ(TlGetControlExplanation(zoomControl), "");
    EXPECT_EQ(TlGetAccessibleDescription(zoomControl), "The zoom's own words");
    EXPECT_EQ(zoomControl->GetToolTipText(), "The zoom's own words");
}

// The tooltips name what a rule changed and whose change made it, in the user's language: on the
// changed feature's icon and on an icon bound to several features, which names only its own.
TEST_F(ConstraintIconTest, ToolTipsNameTheChangedFeaturesAndTheirCauseInTheLanguage)
{
    PdCcConstraintIcon* gutter = Icon(Control({100, 20}, {120, 30}, "gutter"), {Feature<DtGutter>()});
    PdCcConstraintIcon* zoom = Icon(Control({100, 70}, {120, 30}, "zoom"), {Feature<DtZoom>()});
    // One icon for two features: it shows for a change of either, and its tooltip has to list the
    // names of both.
    PdCcConstraintIcon* both =
        Icon(Control({100, 120}, {120, 30}, "both"), {Feature<DtZoom>(), Feature<DtNumCopies>()});
    ASSERT_TRUE(gutter && zoom && both);
    // A panel button's icon names the same with its own sentence.
    PdCcConstraintIcon* button =
        Icon(Control({100, 170}, {120, 30}, "button"), {Feature<DtZoom>(), Feature<DtNumCopies>()});
    ASSERT_NE(button, nullptr);
    // A functor that replaces the sentence but not the decision: the key is the same whatever the
    // flags, and PreShow hands back what it was given. The lines with the names are still added
    // below the replaced sentence.
    struct PanelSentence : PdConstraintIconPreShowFunctor {
        std::uint64_t GetKey(std::uint64_t, ToBeSet, Other) override { return sc_panelIconTextId; }
        bool PreShow(bool wouldShow, CoreDataUpdateFlags_t, const PdChangedTraitFlags_t&, Other) override
        {
            return wouldShow;
        }
    };
    // The shared pointer takes over the new object. It is set before the change, since the key is
    // asked for when the icon decides.
    button->SetPreShowFunctor(TlSharedPointer<PdConstraintIconPreShowFunctor>(new PanelSentence));
    m_rules = [](PdCoreData& record) {
        if (record.Member<DtGutter>().Val() == 9) {
            // Three features follow gutter, and each is there for a reason: zoom and the copies
            // have names to list, while the overlap checks that a hidden feature is left out.
            record.Member<DtZoom>().SetVal(static_cast<std::uint16_t>(record.Member<DtZoom>().Val() + 1));
            record.Member<DtNumCopies>().SetVal(record.Member<DtNumCopies>().Val() + 1);
            record.Member<DtHorizontalOverlap>().SetVal(
                static_cast<DtHorizontalOverlap::CoreData_t>(record.Member<DtHorizontalOverlap>().Val() + 1));
        }
    };
    Change<DtGutter>(9);
    ASSERT_TRUE(gutter->IsShown() && zoom->IsShown());
    // Only zoom is listed, though the copies changed too, because this icon is bound to zoom
    // alone.
    EXPECT_EQ(ToolTipOnEnter(zoom),
              wxString(sc_changedByOther) + "\nChanged: Zoom\nCaused by the change of: Page Interval");
    // Named in record order; the overlap, hidden in the UI state, is not named.
    ASSERT_FALSE(m_model->GetTargetUiStates().IsShown(Feature<DtHorizontalOverlap>()));
    // The name is taken from the panel instead of being written out, and must not be empty, or the
    // expected list would hold a bare comma.
    const wxString copies = PdGetGeneralPanelFeatureName(*m_model, GeneralPanelFeature_NumCopies);
    ASSERT_FALSE(copies.empty());
    // The expected order is worked out from the two feature ids: if zoom's is the smaller, the
    // list reads Zoom first and then the copies, otherwise the reverse.
    const wxString names = GeneralPanelFeature_Zoom < GeneralPanelFeature_NumCopies ? "Zoom, " + copies
                                                                                     : copies + ", Zoom";
    EXPECT_EQ(ToolTipOnEnter(gutter).utf8_string(), (wxString(sc_changedAnother) + "\nAlso changed: " + names).utf8_string());
    EXPECT_EQ(ToolTipOnEnter(both).utf8_string(),
              (wxString(sc_changedByOther) + "\nChanged: " + names + "\nCaused by the change of: Page Interval")
                  .utf8_string());
    EXPECT_EQ(ToolTipOnEnter(button).utf8_string(),
              ("Some values got automatically changed by another feature.\nChanged: " + names +
               "\nCaused by the change of: Page Interval")
                  .utf8_string());

    // A language chosen later: the next pointing shows its words.
    const PdLanguage_e before = m_model->GetCurrentLanguage().Enum();
    m_model->SetLanguage(PdLanguage_German);
    const wxString german = ToolTipOnEnter(zoom);
    const wxString germanZoom = PdGetGeneralPanelFeatureName(*m_model, GeneralPanelFeature_Zoom);
    m_model->SetLanguage(before);
    // FromUTF8 is needed because the literal holds UTF-8 bytes, which a plain conversion would
    // read in the locale's encoding.
    EXPECT_NE(german.Find(wxString::FromUTF8("Verursacht durch die \xC3\x84nderung von: ")), wxNOT_FOUND) << german;
    EXPECT_NE(germanZoom, "Zoom");
    // The line breaks on both sides prove that zoom is the only name on its line.
    EXPECT_NE(german.Find("\n" + wxString::FromUTF8("Ge\xC3\xA4ndert: ") + germanZoom + "\n"), wxNOT_FOUND) << german;
}

TEST_F(ConstraintIconTest, ChangeOfTheFeatureAloneShowsNothing)
{
    PdCcConstraintIcon* gutter = Icon(Control({100, 20}, {120, 30}, "gutter"), {Feature<DtGutter>()});
    ASSERT_NE(gutter, nullptr);
    Change<DtGutter>(Feature<DtGutter>().Val() + 3);
    EXPECT_FALSE(gutter->IsShown());
    // The request is remembered although the icon stays hidden, and without the Changed bit,
    // although the value did move.
    EXPECT_EQ(gutter->GetTraitFlags().at(Feature<DtGutter>()), ToBeSet(Requested));
    // The key follows the request, not the visibility: it is already chosen while the icon is
    // hidden.
    EXPECT_EQ(gutter->GetToolTipKey(), 1833u);
}

// A listener's nested change (a follow-up) changes zoom: its icon does not show.
TEST_F(ConstraintIconTest, FollowUpFeatureShowsNothing)
{
    PdCcConstraintIcon* gutter = Icon(Control({100, 20}, {120, 30}, "gutter"), {Feature<DtGutter>()});
    PdCcConstraintIcon* zoom = Icon(Control({100, 120}, {120, 30}, "zoom"), {Feature<DtZoom>()});
    ASSERT_TRUE(gutter && zoom);
    // The action runs while the model is still telling its listeners about gutter, so its change
    // is nested in the first. It writes only zoom, hence the listener, bound to gutter, is not
    // called again by its own change.
    m_model->Bind(Feature<DtGutter>(), TlSharedPointer<CoreDataListener>(new ActionListener(m_panel, [this] {
                      Change<DtZoom>(static_cast<std::uint16_t>(Feature<DtZoom>().Val() + 1), AddToLast);
                  })));
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    // Both bits are needed: Changed alone would show zoom's icon, and the FollowUp bit is what
    // holds it back.
    EXPECT_TRUE(m_model->IsTraitToBeSet(Feature<DtZoom>()).IsSet(ToBeSet(Changed) | FollowUp));
    EXPECT_FALSE(zoom->IsShown());
    EXPECT_FALSE(gutter->IsShown()) << "a follow-up is no constraint of the user's change";
}

// Follow-up changes of other features keep a shown icon; the next recorded change of an unrelated
// feature hides it.
TEST_F(ConstraintIconTest, FollowUpChangesKeepAShownIconUntilTheNextRecordedChange)
{
    PdCcConstraintIcon* creep = Icon(Control({100, 70}, {120, 30}, "creep"), {Feature<DtCreep>()});
    ASSERT_NE(creep, nullptr);
    m_rules = [](PdCoreData& record) {
        if (record.Member<DtGutter>().Val() == 7)
            record.Member<DtCreep>().SetVal(6);
    };
    Change<DtGutter>(7);
    ASSERT_TRUE(creep->IsShown());

    m_rules = nullptr;
    // AddToLast outside any listener has the same effect on the icon as a nested change: it is
    // remembered as a follow-up elsewhere.
    Change<DtZoom>(static_cast<std::uint16_t>(Feature<DtZoom>().Val() + 1), AddToLast);
    EXPECT_TRUE(creep->IsShown());
    EXPECT_TRUE(creep->GetOtherTraitUpdate().IsSet(OtherTraitInFollowUpSet));
    // A second follow-up checks that the first did not use up the icon's state.
    Change<DtZoom>(static_cast<std::uint16_t>(Feature<DtZoom>().Val() + 1), AddToLast);
    EXPECT_TRUE(creep->IsShown());

    // Without the flag argument the change is a recorded one. It differs from the two before in
    // nothing else, so the flag alone decides that the icon hides.
    Change<DtZoom>(static_cast<std::uint16_t>(Feature<DtZoom>().Val() + 1));
    EXPECT_FALSE(creep->IsShown());
    // The memory goes along with the icon, so old flags cannot mix with those of a later change.
    EXPECT_TRUE(creep->GetTraitFlags().empty());
}

// Exactly 8192 changes nothing; 4096 clears the memory and hides.
TEST_F(ConstraintIconTest, RefreshFlagsKeepOrClear)
{
    PdCcConstraintIcon* creep = Icon(Control({100, 70}, {120, 30}, "creep"), {Feature<DtCreep>()});
    ASSERT_NE(creep, nullptr);
    m_rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtCreep>().Val() + 1); };
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    ASSERT_TRUE(creep->IsShown());
    // A copy, since the icon's own flags are what the refresh might alter.
    const PdChangedTraitFlags_t memory = creep->GetTraitFlags();

    m_model->UpdateBoundListeners({Feature<DtCreep>(), Feature<DtGutter>()}, CoreDataExternalRefresh);
    EXPECT_TRUE(creep->IsShown());
    EXPECT_EQ(creep->GetTraitFlags(), memory);

    // The same features are told as before, so only the kind of refresh makes the difference.
    m_model->UpdateBoundListeners({Feature<DtCreep>(), Feature<DtGutter>()}, CoreDataFullRefresh);
    EXPECT_FALSE(creep->IsShown());
    EXPECT_TRUE(creep->GetTraitFlags().empty());
    EXPECT_EQ(creep->GetOtherTraitUpdate(), Other());
}

// Before the main dialog has finished building itself, no listener decides anything.
TEST_F(ConstraintIconTest, NothingIsDecidedBeforeTheMainDialogIsBuilt)
{
    // Turned off before the icon is made, because binding would otherwise decide at once.
    m_testApp->SetMainDialogInitializationFinished(false);
    PdCcConstraintIcon* creep = Icon(Control({100, 70}, {120, 30}, "creep"), {Feature<DtCreep>()});
    ASSERT_NE(creep, nullptr);
    m_rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtCreep>().Val() + 1); };
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    EXPECT_FALSE(creep->IsShown());
    EXPECT_EQ(creep->GetToolTipKey(), PdCcConstraintIcon::sc_noTextId);
    EXPECT_EQ(ToolTipOnEnter(creep), "");

    // Setting the mark does not make up for the change that was passed over; the icon waits for
    // the next one. Separate comes between so that the second gutter change is not taken for a
    // repetition of the first.
    m_testApp->SetMainDialogInitializationFinished(true);
    Separate();
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    EXPECT_TRUE(creep->IsShown());
}

// An icon made after a change still tells of it: binding reads the latest change.
TEST_F(ConstraintIconTest, BindingDecidesAtOnceFromTheLatestChange)
{
    m_rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtCreep>().Val() + 1); };
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    PdCcConstraintIcon* creep = Icon(Control({100, 70}, {120, 30}, "creep"), {Feature<DtCreep>()});
    PdCcConstraintIcon* gutter = Icon(Control({100, 20}, {120, 30}, "gutter"), {Feature<DtGutter>()});
    ASSERT_TRUE(creep && gutter);
    EXPECT_TRUE(creep->IsShown());
    EXPECT_TRUE(gutter->IsShown());
    // Gutter's icon also learns on binding that another feature moved in a recorded change, which
    // is what lets the requesting side show.
    EXPECT_EQ(gutter->GetOtherTraitUpdate(), Other(OtherTraitInRecordedSet));

    auto unbound = std::make_unique<PdCcConstraintIcon>();
    ASSERT_TRUE(unbound->Create(Control({100, 170}, {120, 30}, "unbound"), Alignment(ConstraintIconAlignLeft)));
    // Zero is the answer without an application, and the icon stays hidden although the latest
    // change did touch creep.
    EXPECT_EQ(unbound->BindToPrinterDriver(Feature<DtCreep>(), nullptr), 0u);
    EXPECT_FALSE(unbound->IsShown());
}

// Two icons beside the two radio buttons of one feature: only the value now set shows.
TEST_F(ConstraintIconTest, ValueIndexShowsOnlyTheIconOfTheValueNowSet)
{
    const PdDataTrait& collate = Feature<DtCollate>();
    PdCcConstraintIcon* icons[2] = {};
    for (unsigned char value = 0; value < 2; ++value) {
        auto made = std::make_unique<PdCcConstraintIcon>();
        ASSERT_TRUE(made->Create(Control({100, 20 + 50 * value}, {120, 30}, value == 0 ? "collate0" : "collate1"),
                                 Alignment(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter));
        icons[value] = made.release();
        icons[value]->BindToPrinterDriver(collate, m_app, value);
        EXPECT_EQ(icons[value]->GetValueIndex(), value);
    }
    // The starting value is read before the change because the rule flips it. With 0 at the start,
    // the change of gutter sets collate to 1, so icon 1 shows and icon 0 stays hidden.
    const unsigned char start = static_cast<unsigned char>(Feature<DtCollate>().Val());
    m_rules = [start](PdCoreData& record) { record.Member<DtCollate>().SetVal(start == 1 ? 0 : 1); };
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    const unsigned int now = Feature<DtCollate>().Val();
    ASSERT_NE(now, start);
    EXPECT_EQ(icons[now]->IsShown(), true);
    EXPECT_EQ(icons[1 - now]->IsShown(), false);

    // Bound to two features, the index is dropped.
    auto both = std::make_unique<PdCcConstraintIcon>();
    ASSERT_TRUE(both->Create(Control({100, 150}, {120, 30}, "two"), Alignment(ConstraintIconAlignLeft)));
    // The index is stored even though nothing is bound, so there is something for the next binding
    // to drop.
    both->BindToPrinterDriver(collate, nullptr, 1);
    EXPECT_EQ(both->GetValueIndex(), 1) << "nothing bound without an application";
    PdCcConstraintIcon* two = both.release();
    two->BindToPrinterDriver(std::list<PdDataTraitReference>{collate, Feature<DtCreep>()}, m_app);
    // A value index has meaning for one feature only; with two, the icon falls back to standing
    // for the whole features.
    EXPECT_EQ(two->GetValueIndex(), PdCcConstraintIcon::sc_wholeFeature);
}

// The value compared is the member's whole value, read without sign, for every width; features
// that hold no single value never match.
TEST_F(ConstraintIconTest, ValueIndexComparesTheWholeEnumeratedValue)
{
    m_rules = nullptr;
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);  // some change, so that the user's flags exist
    // A feature hidden in the UI state would not show its icon whatever its value, and would spoil
    // the comparison of values.
    m_model->GetTargetUiStates().Clear();
    // The put function writes the value, the index is the value an icon would stand for. The
    // numbers are picked to catch short comparisons: 0x1C8 is 456, whose low byte is 200, and
    // 0xFFC8 is 65480, which read with a sign is -56, just as the byte 200 would be.
    struct Case {
        const char* what;
        const PdDataTrait& feature;
        std::function<void(PdCoreData&)> put;
        unsigned char index;
        bool expected;
    } const cases[] = {
        {"8-bit member holding the index", Feature<DtCollate>(),
         [](PdCoreData& r) { r.Member<DtCollate>().SetVal(1); }, 1, true},
        {"8-bit member holding another value", Feature<DtCollate>(),
         [](PdCoreData& r) { r.Member<DtCollate>().SetVal(0); }, 1, false},
        {"16-bit member holding 200", Feature<DtMainPaperProfileIndex>(),
         [](PdCoreData& r) { r.Member<DtMainPaperProfileIndex>().SetVal(200); }, 200, true},
        {"16-bit member whose low byte is 200", Feature<DtMainPaperProfileIndex>(),
         [](PdCoreData& r) { r.Member<DtMainPaperProfileIndex>().SetVal(0x1C8); }, 200, false},
        {"16-bit member holding 0xFFC8", Feature<DtMainPaperProfileIndex>(),
         [](PdCoreData& r) { r.Member<DtMainPaperProfileIndex>().SetVal(0xFFC8); }, 200, false},
        {"a numeric range", Feature<DtZoom>(), [](PdCoreData& r) { r.Member<DtZoom>().SetVal(100); }, 100, false},
        {"an installed option", m_model->GetInstallableOptions().Member<DtStapler>(), [](PdCoreData&) {}, 0, false},
    };
    for (const Case& c : cases) {
        // Written straight into the record, past RunSet, so no listener runs. That is enough here,
        // because WouldShow is handed its flags and reads only the present value.
        c.put(m_model->GetCoreData());
        const std::list<PdDataTraitReference> features{c.feature};
        EXPECT_EQ(PdCcConstraintIcon::WouldShow(m_app, features, &c.index, CoreDataValueChanged, Changed, {}, false),
                  c.expected)
            << c.what;
        // The same flags without an index must show, which proves that a false above comes from
        // the value and from nothing else.
        EXPECT_TRUE(PdCcConstraintIcon::WouldShow(m_app, features, nullptr, CoreDataValueChanged, Changed, {}, false))
            << c.what << ": without an index the whole feature counts";
    }
}

// ---- Under the X server ----

TEST_F(ConstraintIconTest, CreationMakesAHiddenIconNamedAfterItsControl)
{
    // Both forms of Create refuse a missing control with false, so a caller can drop the object
    // without any window having been made.
    PdCcConstraintIcon unmade;
    EXPECT_FALSE(unmade.Create(nullptr, Alignment(ConstraintIconAlignLeft)));
    EXPECT_FALSE(unmade.Create(nullptr, wxPoint(3, 4)));
    EXPECT_EQ(PdCcConstraintIcon::MakeIconName("LAYOUT_SPN_Zoom"), "LAYOUT_SPN_Zoom_ICON");

    wxWindow* control = Control({100, 20}, {120, 30}, "LAYOUT_SPN_Zoom");
    PdCcConstraintIcon* icon = Icon(control, {});
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->IsShown());
    EXPECT_EQ(icon->GetName(), "LAYOUT_SPN_Zoom_ICON");
    EXPECT_EQ(wxWindow::FindWindowByName("LAYOUT_SPN_Zoom_ICON", m_panel), icon);
    EXPECT_STREQ(icon->GetClassInfo()->GetClassName(), wxT("PdCcConstraintIcon"));
    EXPECT_STREQ(icon->GetClassInfo()->GetBaseClassName1(), wxT("wxStaticBitmap"));
    // Never given a parent, so no window owns it and the smart pointer has to delete it.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("PdCcConstraintIcon"));
    EXPECT_NE(dynamic_cast<PdCcConstraintIcon*>(byName.get()), nullptr);
    // The placement tests count on this size: every 19 in them is the icon's width or height.
    EXPECT_EQ(icon->GetBitmap().GetSize(), wxSize(19, 19));
}

// The icon's parent: the settings panel, the general-panel row, the notebook page or the scrolled
// area on the way up, passing over static boxes.
TEST_F(ConstraintIconTest, TheWalkChoosesTheIconsParent)
{
    auto* box = new wxStaticBox(m_panel, wxID_ANY, "Box", wxPoint(10, 10), wxSize(300, 100));
    wxWindow* inBox = Control({20, 40}, {100, 30}, "inBox", box);
    PdCcConstraintIcon* panelIcon = Icon(inBox, {});
    ASSERT_NE(panelIcon, nullptr);
    // GetIconParent is the result of the walk, GetParent the real wxWidgets parent. They agree
    // here, but not for a control outside all the known containers.
    EXPECT_EQ(panelIcon->GetIconParent(), m_panel);
    EXPECT_EQ(panelIcon->GetParent(), m_panel);
    EXPECT_FALSE(panelIcon->IsInGeneralPanel());

    auto* notebook = new wxNotebook(m_panel, wxID_ANY, wxPoint(10, 120), wxSize(300, 150));
    auto* page = new wxPanel(notebook);
    notebook->AddPage(page, "Page");
    auto* pageBox = new wxStaticBox(page, wxID_ANY, "Box", wxPoint(5, 5), wxSize(200, 80));
    PdCcConstraintIcon* pageIcon = Icon(Control({20, 30}, {100, 30}, "onPage", pageBox), {});
    ASSERT_NE(pageIcon, nullptr);
    EXPECT_EQ(pageIcon->GetIconParent(), page);
    // A page that scrolls, its control in a group box directly on it, holds the icon as well.
    auto* scrollingPage = new wxScrolledWindow(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    notebook->AddPage(scrollingPage, "Scrolling");
    auto* scrollingBox = new wxStaticBox(scrollingPage, wxID_ANY, "Box", wxPoint(5, 5), wxSize(200, 80));
    PdCcConstraintIcon* scrollingPageIcon = Icon(Control({20, 30}, {100, 30}, "onScrollingPage", scrollingBox), {});
    ASSERT_NE(scrollingPageIcon, nullptr);
    EXPECT_EQ(scrollingPageIcon->GetIconParent(), scrollingPage);
    EXPECT_EQ(scrollingPageIcon->GetParent(), scrollingPage);

    auto* scrolled = new wxScrolledWindow(m_panel, wxID_ANY, wxPoint(320, 10), wxSize(200, 200));
    auto* area = new wxPanel(scrolled, wxID_ANY, wxPoint(0, 0), wxSize(180, 300));
    PdCcConstraintIcon* scrolledIcon = Icon(Control({30, 30}, {100, 30}, "scrolled", area), {});
    ASSERT_NE(scrolledIcon, nullptr);
    // The panel inside the scrolled window holds the icon, not the scrolled window itself, so the
    // icon scrolls along with its control.
    EXPECT_EQ(scrolledIcon->GetIconParent(), area);

    // The general panel.
    auto* general = wxDynamicCast(wxCreateDynamicObject("GenericPanel"), Base4Panels);
    ASSERT_NE(general, nullptr);
    general->Create(m_frame.get(), wxID_ANY);
    auto* row = new wxPanel(general, wxID_ANY, wxPoint(0, 0), wxSize(300, 40));
    PdCcConstraintIcon* rowIcon = Icon(Control({30, 5}, {100, 30}, "row", row), {});
    ASSERT_NE(rowIcon, nullptr);
    EXPECT_EQ(rowIcon->GetIconParent(), row);
    EXPECT_TRUE(rowIcon->IsInGeneralPanel());

    // Outside any of them: no icon parent; the icon goes beside the control.
    auto* plain = new wxPanel(m_frame.get(), wxID_ANY, wxPoint(0, 300), wxSize(200, 100));
    PdCcConstraintIcon* plainIcon = Icon(Control({30, 5}, {100, 30}, "plain", plain), {});
    ASSERT_NE(plainIcon, nullptr);
    // The walk found nothing, and null says so. The icon still needs a parent to exist, and gets
    // the control's own.
    EXPECT_EQ(plainIcon->GetIconParent(), nullptr);
    EXPECT_EQ(plainIcon->GetParent(), plain);
}

// Positions as the placement rules compute them, compared after GTK has placed everything.
class ConstraintIconPlacementTest : public ConstraintIconTest {
protected:
    wxPoint Placed(PdCcConstraintIcon* icon)
    {
        // Aligning only asks for the move; the yield lets GTK carry it out before the position is
        // read.
        icon->AlignToControl();
        wxYield();
        return icon->GetPosition();
    }
};

TEST_F(ConstraintIconPlacementTest, LeftAndRightOfTheControl)
{
    // With the sizes as asked for, the left icon lands at x 100 - 19 = 81 and y 20 + (31 - 19) / 2
    // = 26. The expectations use the control's real position and size, because GTK may give it
    // other ones.
    wxWindow* control = Control({100, 20}, {120, 31}, "control");
    PdCcConstraintIcon* left = Icon(control, {});
    PdCcConstraintIcon* right = Icon(control, {}, Alignment(ConstraintIconAlignRight));
    PdCcConstraintIcon* offset = nullptr;
    {
        auto made = std::make_unique<PdCcConstraintIcon>();
        // This form of Create takes a fixed offset from the control's top left corner, and may be
        // negative.
        ASSERT_TRUE(made->Create(control, wxPoint(5, -3)));
        offset = made.release();
    }
    ASSERT_TRUE(left && right);
    wxYield();
    const wxPoint base = control->GetPosition();
    const wxSize size = control->GetSize();
    EXPECT_EQ(Placed(left), wxPoint(base.x - 19, base.y + (size.GetHeight() - 19) / 2));
    EXPECT_EQ(left->GetSize(), wxSize(19, 19));
    // Without the centre flag the icon keeps to the control's top edge.
    EXPECT_EQ(Placed(right), wxPoint(base.x + size.GetWidth(), base.y));
    EXPECT_EQ(Placed(offset), base + wxPoint(5, -3));
}

// A control shorter than the icon: the centre lies above the control's top, truncated toward zero.
TEST_F(ConstraintIconPlacementTest, VerticalCentreTruncatesTowardZero)
{
    auto* label = new wxStaticText(m_panel, wxID_ANY, "x", wxPoint(100, 40), wxSize(60, 12), wxST_NO_AUTORESIZE);
    PdCcConstraintIcon* icon = Icon(label, {});
    ASSERT_NE(icon, nullptr);
    wxYield();
    const wxRect rect = label->GetRect();
    EXPECT_EQ(Placed(icon).y, rect.y + (rect.height - 19) / 2);
    // Checked only if the label really got 12 pixels. C++ division gives -3, while rounding down
    // would give -4 and put the icon one pixel higher.
    if (rect.height == 12)
        EXPECT_EQ(Placed(icon).y, rect.y - 3) << "(12 - 19) / 2 is -3, not -4";
}

// Left of the control covers a label: the icon goes right of the control; when that covers another
// control too, back to the left.
TEST_F(ConstraintIconPlacementTest, LeftSpotFallsBackToTheRightAndBack)
{
    wxWindow* control = Control({100, 20}, {120, 30}, "control");
    // The label spans x 60 to 98. The left spot starts at 100 - 19 = 81, so the two overlap and
    // the icon goes to the right at 220.
    auto* leftLabel = new wxStaticText(m_panel, wxID_ANY, "Label", wxPoint(60, 20), wxSize(38, 30), wxST_NO_AUTORESIZE);
    PdCcConstraintIcon* icon = Icon(control, {});
    ASSERT_NE(icon, nullptr);
    wxYield();
    const wxPoint base = control->GetPosition();
    const int y = base.y + (control->GetSize().GetHeight() - 19) / 2;
    EXPECT_EQ(Placed(icon), wxPoint(base.x + control->GetSize().GetWidth(), y));

    // Starting at 222, this label lies inside the right spot, 220 to 239. With both sides covered
    // the first choice wins again, and the icon returns to 81.
    auto* rightLabel = new wxStaticText(m_panel, wxID_ANY, "Unit", wxPoint(222, 20), wxSize(40, 30), wxST_NO_AUTORESIZE);
    wxYield();
    EXPECT_EQ(Placed(icon), wxPoint(base.x - 19, y));

    leftLabel->Hide();
    rightLabel->Hide();
    EXPECT_EQ(Placed(icon), wxPoint(base.x - 19, y)) << "hidden windows cover nothing";
}

// A probe outside the root counts as covering: a control at the panel's left edge gets its icon on
// its right.
TEST_F(ConstraintIconPlacementTest, ProbeOutsideTheRootCovers)
{
    // The left spot would begin at x -19, outside the panel, so the icon moves to the right end at
    // 120.
    wxWindow* control = Control({0, 20}, {120, 30}, "atTheEdge");
    PdCcConstraintIcon* icon = Icon(control, {});
    ASSERT_NE(icon, nullptr);
    wxYield();
    EXPECT_EQ(Placed(icon).x, control->GetPosition().x + control->GetSize().GetWidth());

    // At the right edge an icon aligned right moves inside the control's right end.
    m_panel->SetSize(wxSize(400, 300));
    // The panel is now 400 wide and the control reaches its edge, so the spot at 400 is outside.
    // The icon moves back by its own width to 381, over the control's end.
    wxWindow* right = Control({300, 100}, {100, 30}, "atTheRightEdge");
    PdCcConstraintIcon* rightIcon = Icon(right, {}, Alignment(ConstraintIconAlignRight) | ConstraintIconAlignVCenter);
    ASSERT_NE(rightIcon, nullptr);
    wxYield();
    EXPECT_EQ(Placed(rightIcon).x, right->GetPosition().x + right->GetSize().GetWidth() - 19);
}

// Beside a spin control the unit label counts as part of it; when the spot right of the label
// covers another control, the icon moves inside the right end of control and label.
TEST_F(ConstraintIconPlacementTest, SpinControlsUnitLabelCounts)
{
    auto* spin = new PdCcSpinCtrl();
    ASSERT_TRUE(spin->Create(m_panel, wxID_ANY, wxPoint(100, 20), wxSize(100, 30), "spin"));
    auto* unit = new wxStaticText(m_panel, wxID_ANY, "mm", wxPoint(205, 27), wxSize(30, 16), wxST_NO_AUTORESIZE);
    // Only this call ties the label to the spin control. Without it the label would be just
    // another window in the way.
    spin->SetUnitLabel(unit, nullptr, 0);
    ASSERT_EQ(spin->GetUnitLabel(), unit);
    PdCcConstraintIcon* icon = Icon(spin, {}, Alignment(ConstraintIconAlignRight) | ConstraintIconAlignVCenter);
    ASSERT_NE(icon, nullptr);
    wxYield();
    // The union includes the gap between the two: from 100 to 235 it is 135 wide, not 100 + 30.
    // The icon therefore stands at 235.
    const wxRect whole = spin->GetScreenRect().Union(unit->GetScreenRect());
    const wxPoint base = spin->GetPosition();
    const int y = base.y + (whole.height - 19) / 2;
    EXPECT_EQ(Placed(icon), wxPoint(base.x + whole.width, y));

    // The new label begins exactly where the icon stood, so the icon moves inside to 235 - 19 =
    // 216, over the unit label and not over the next control.
    new wxStaticText(m_panel, wxID_ANY, "Next", wxPoint(base.x + whole.width, 20), wxSize(60, 30), wxST_NO_AUTORESIZE);
    wxYield();
    EXPECT_EQ(Placed(icon), wxPoint(base.x + whole.width - 19, y));
}

// A hidden control, or a hidden window between it and the icon's parent, keeps the icon hidden;
// not in the general panel.
TEST_F(ConstraintIconTest, HiddenControlOrAncestorKeepsTheIconHidden)
{
    auto* group = new wxPanel(m_panel, wxID_ANY, wxPoint(50, 20), wxSize(300, 100));
    wxWindow* control = Control({60, 20}, {120, 30}, "grouped", group);
    PdCcConstraintIcon* icon = Icon(control, {});
    ASSERT_NE(icon, nullptr);
    // Show returns false if the icon was visible already, so either answer is accepted and the
    // state is checked on the next line.
    EXPECT_TRUE(icon->Show(true) || icon->IsShown());
    EXPECT_TRUE(icon->IsShown());

    icon->Hide();
    control->Hide();
    icon->Show(true);
    EXPECT_FALSE(icon->IsShown());
    control->Show();
    // The control itself is shown again, so now only the hidden window above it can hold the icon
    // back.
    group->Hide();
    icon->Show(true);
    EXPECT_FALSE(icon->IsShown());
    group->Show();
    icon->Show(true);
    EXPECT_TRUE(icon->IsShown());

    auto* general = wxDynamicCast(wxCreateDynamicObject("GenericPanel"), Base4Panels);
    ASSERT_NE(general, nullptr);
    general->Create(m_frame.get(), wxID_ANY);
    auto* row = new wxPanel(general, wxID_ANY, wxPoint(0, 0), wxSize(300, 40));
    wxWindow* rowControl = Control({30, 5}, {100, 30}, "row", row);
    PdCcConstraintIcon* rowIcon = Icon(rowControl, {});
    ASSERT_NE(rowIcon, nullptr);
    rowControl->Hide();
    // In the general panel the request is carried out even with the control hidden, the opposite
    // of the result above.
    rowIcon->Show(true);
    EXPECT_TRUE(rowIcon->IsShown()) << "the general panel shows its rows' icons itself";
}

// Moved while hidden, the icon realigns on the next show; moved while shown, at once.
TEST_F(ConstraintIconPlacementTest, FollowsItsControl)
{
    wxWindow* control = Control({100, 20}, {120, 30}, "control");
    PdCcConstraintIcon* icon = Icon(control, {});
    ASSERT_NE(icon, nullptr);
    wxYield();
    icon->Show(true);
    wxYield();
    EXPECT_EQ(icon->GetPosition(), icon->CalculateTargetPositionRelativeToParent());

    icon->Hide();
    control->Move(150, 80);
    // The control's move event has to be handled first, as it is what marks the icon for
    // realigning.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_TRUE(icon->IsRealignPending());
    EXPECT_NE(icon->GetPosition(), icon->CalculateTargetPositionRelativeToParent());
    icon->Show(true);
    EXPECT_FALSE(icon->IsRealignPending());
    // For a control 30 high, the icon comes to x 150 - 19 = 131 and y 80 + (30 - 19) / 2 = 85.
    EXPECT_EQ(icon->GetPosition(), wxPoint(150 - 19, 80 + (control->GetSize().GetHeight() - 19) / 2));

    // No Show call follows this time: a visible icon has to follow through the event alone.
    control->SetSize(200, 20, 120, 30);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(icon->IsRealignPending());
    EXPECT_EQ(icon->GetPosition(), wxPoint(200 - 19, 20 + (control->GetSize().GetHeight() - 19) / 2));
}

// ---- The panel buttons ----

class ConstraintIconButtonTest : public ConstraintIconTest {
protected:
    // Puts a panel button into a tool strip and an icon in the button's corner, then counts the
    // clicks the button reports. The icon has no features, so it is shown by hand.
    void SetUp() override
    {
        ConstraintIconTest::SetUp();
        if (HasFatalFailure())
            return;
        auto* strip = new TlCcToolsScroller(m_panel, wxID_ANY, wxPoint(10, 10), wxSize(300, 80));
        m_button = new PdCcBitmapButton();
        ASSERT_TRUE(m_button->Create(strip, wxID_ANY, wxBitmapBundle(), wxPoint(0, 0), wxSize(58, 58)));
        m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            // The sender is kept along with the count, because a click made on the icon has to
            // appear as the button's own.
            ++m_clicks;
            m_clickedBy = event.GetEventObject();
        });
        m_icon = Icon(m_button, {}, Alignment(ConstraintIconAlignTop) | ConstraintIconAlignRight);
        ASSERT_NE(m_icon, nullptr);
        m_icon->Show(true);
        wxYield();
    }
    void TearDown() override
    {
        // A failed check can end a test with the mouse still captured, and wxWidgets objects when
        // a window with the capture is destroyed. The icon is null if SetUp stopped early.
        if (m_icon != nullptr && m_icon->HasCapture())
            m_icon->ReleaseMouse();
        ConstraintIconTest::TearDown();
    }
    // A mouse event at a point of the icon's client area.
    void Mouse(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.SetEventObject(m_icon);
        event.SetPosition(at);
        // Motion is sent as dragging, with the left button held; a release is sent with the button
        // up.
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
        m_icon->ProcessWindowEvent(event);
    }
    // A point of the button outside the icon, in the icon's client coordinates.
    wxPoint OnButtonOnly() const { return m_icon->ScreenToClient(m_button->ClientToScreen(wxPoint(5, 50))); }

    PdCcBitmapButton* m_button = nullptr;
    PdCcConstraintIcon* m_icon = nullptr;
    // Counts across a whole test, so the expectations rise from 1 to 2 and do not start over.
    int m_clicks = 0;
    wxObject* m_clickedBy = nullptr;
};

TEST_F(ConstraintIconButtonTest, SitsInTheButtonsTopRightCorner)
{
    // The icon is a child of the button itself, which is why its position is counted from the
    // button's corner: 58 - 19 = 39 for a client width of 58.
    EXPECT_EQ(m_icon->GetParent(), m_button);
    EXPECT_EQ(m_icon->GetPosition(), wxPoint(m_button->GetClientSize().GetWidth() - 19, 0));
}

TEST_F(ConstraintIconButtonTest, PressingAndReleasingOnTheIconClicksTheButtonOnce)
{
    Mouse(wxEVT_LEFT_DOWN, {5, 5});
    EXPECT_TRUE(m_button->IsSelectedStateEnforced()) << "the button looks pressed";
    // The capture is what lets the icon go on receiving motion and the release once the pointer
    // has left it.
    EXPECT_TRUE(m_icon->HasCapture());
    // The point lies far outside the icon and the button, so the pressed look has to go while the
    // press itself goes on.
    Mouse(wxEVT_MOTION, {500, 500});
    EXPECT_FALSE(m_button->IsSelectedStateEnforced()) << "off both windows it looks released";
    // Returning over the button outside the icon counts as well, because the icon and its button
    // act as one surface.
    Mouse(wxEVT_MOTION, OnButtonOnly());
    EXPECT_TRUE(m_button->IsSelectedStateEnforced()) << "on the button it looks pressed again";
    Mouse(wxEVT_LEFT_UP, {5, 5});
    EXPECT_FALSE(m_button->IsSelectedStateEnforced());
    EXPECT_FALSE(m_icon->HasCapture());
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_clickedBy, m_button);
    // The first release ended the press, so this second one finds nothing to complete.
    Mouse(wxEVT_LEFT_UP, {5, 5});
    EXPECT_EQ(m_clicks, 1) << "a release without a press clicks nothing";

    Mouse(wxEVT_LEFT_DOWN, {5, 5});
    Mouse(wxEVT_LEFT_UP, OnButtonOnly());
    EXPECT_EQ(m_clicks, 2) << "released on the button";

    Mouse(wxEVT_LEFT_DOWN, {5, 5});
    // As with an ordinary button, moving off before the release cancels the click.
    Mouse(wxEVT_LEFT_UP, {500, 500});
    EXPECT_EQ(m_clicks, 2) << "released elsewhere";
    EXPECT_FALSE(m_button->IsSelectedStateEnforced());
}

TEST_F(ConstraintIconButtonTest, SelectedButtonIsNeverForcedOrReleased)
{
    // A selected button has a pressed look of its own, and the icon must not take that look over.
    m_button->SetSelected(true);
    Mouse(wxEVT_LEFT_DOWN, {5, 5});
    EXPECT_FALSE(m_button->IsSelectedStateEnforced());
    // Set by the test, not by the icon, so that any attempt of the icon to release it on motion,
    // on the button's release or on a lost capture would be seen.
    m_button->EnforceSelectedState();
    Mouse(wxEVT_MOTION, {500, 500});
    EXPECT_TRUE(m_button->IsSelectedStateEnforced());
    Mouse(wxEVT_LEFT_UP, {5, 5});
    EXPECT_TRUE(m_button->IsSelectedStateEnforced());
    // Selection affects the look only: the press and release still make one click.
    EXPECT_EQ(m_clicks, 1);

    wxMouseCaptureLostEvent lost;
    m_icon->ProcessWindowEvent(lost);
    EXPECT_TRUE(m_button->IsSelectedStateEnforced());
    // With the selection gone, the same event as before now releases the look.
    m_button->SetSelected(false);
    m_icon->ProcessWindowEvent(lost);
    EXPECT_FALSE(m_button->IsSelectedStateEnforced()) << "a lost capture releases the look";
}

// Only the icons of panel buttons act as part of their control.
TEST_F(ConstraintIconTest, OtherIconsIgnoreTheMouseButton)
{
    auto* button = new wxButton(m_panel, wxID_ANY, "Button", wxPoint(100, 20), wxSize(120, 30));
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
    PdCcConstraintIcon* icon = Icon(button, {});
    ASSERT_NE(icon, nullptr);
    icon->Show(true);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition({5, 5});
    icon->ProcessWindowEvent(down);
    // Without the capture no press has begun, so the release that follows cannot turn into a click
    // of the wxButton.
    EXPECT_FALSE(icon->HasCapture());
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition({5, 5});
    icon->ProcessWindowEvent(up);
    EXPECT_EQ(clicks, 0);
}

// ---- Going away ----

// A listener that runs before the icon's in the same pass destroys the icon's panel, or the icon
// alone: the icon's registrations end and the pass goes on.
TEST_F(ConstraintIconTest, DestroyingTheIconOrItsPanelMidPassEndsItsRegistrations)
{
    // Only valid entries count, since the model may keep ended bindings in its lists for a while,
    // for example during a pass.
    const auto count = [this] {
        std::size_t bindings = 0;
        for (const auto& bound : m_model->GetPrimaryBindings())
            bindings += bound.IsValid() ? 1 : 0;
        for (const auto& bound : m_model->GetSecondaryBindings())
            bindings += bound.IsValid() ? 1 : 0;
        return bindings;
    };
    const std::size_t before = count();
    auto* other = CreatePanel<IconTestPanel>("IconTestPanel");
    ASSERT_NE(other, nullptr);
    PdCcConstraintIcon* icon = Icon(Control({100, 70}, {120, 30}, "creep", other), {Feature<DtCreep>()});
    ASSERT_NE(icon, nullptr);
    // Binding one icon to one feature adds three valid entries over both lists.
    EXPECT_EQ(count(), before + 3);

    wxWindow* doomed = other;
    // The action holds doomed by reference. It deletes whatever the variable points to and then
    // clears it, so the same listener serves several rounds and does nothing in between.
    m_model->Bind(Feature<DtGutter>(), TlSharedPointer<CoreDataListener>(new ActionListener(m_panel, [&doomed] {
                      if (doomed != nullptr) {
                          // Deleting the panel deletes its child windows, the icon included, while
                          // the model is still walking through the listeners.
                          delete doomed;
                          doomed = nullptr;
                      }
                  })));
    m_rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtCreep>().Val() + 1); };
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    EXPECT_EQ(doomed, nullptr);
    // The icon's three entries are gone, and one remains.
    EXPECT_EQ(count(), before + 1) << "only the test's own listener is left";

    // The icon alone, while its control and panel stay; then the control before its icon.
    PdCcConstraintIcon* second = Icon(Control({100, 120}, {120, 30}, "creep2"), {Feature<DtCreep>()});
    ASSERT_NE(second, nullptr);
    // Arms the listener again, this time with the icon alone. Separate does not set it off,
    // because the listener is bound to gutter and only the overlap changes there.
    doomed = second;
    Separate();
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    EXPECT_EQ(doomed, nullptr);
    wxWindow* control = Control({100, 170}, {120, 30}, "creep3");
    PdCcConstraintIcon* third = Icon(control, {Feature<DtCreep>()});
    ASSERT_NE(third, nullptr);
    // The control goes first while its icon lives on in the panel, so the icon must forget the
    // control and not use it in the size event and the changes that follow.
    delete control;
    m_panel->SetSize(wxSize(500, 400));  // the icon followed the control's parent too
    Separate();
    Change<DtGutter>(Feature<DtGutter>().Val() + 1);
    wxYield();
    // The cleared pointer shows that the icon noticed the control's end, and that a change of its
    // feature was handled without one.
    EXPECT_EQ(third->GetControl(), nullptr);
}

// ---- The picture ----

TEST_F(ConstraintIconTest, ScreenshotOfIconsBesideASpinControlARadioButtonAndAToolbarButton)
{
    m_panel->SetBackgroundColour(*wxWHITE);
    new wxStaticText(m_panel, wxID_ANY, "Creep:", wxPoint(20, 37), wxSize(70, 20), wxST_NO_AUTORESIZE);
    auto* spin = new PdCcSpinCtrl();
    ASSERT_TRUE(spin->Create(m_panel, wxID_ANY, wxPoint(100, 28), wxSize(150, 34), "spin"));
    spin->SetRange(0, 50);
    spin->SetValue(12);
    auto* unit = new wxStaticText(m_panel, wxID_ANY, "mm", wxPoint(256, 37), wxSize(30, 18), wxST_NO_AUTORESIZE);
    spin->SetUnitLabel(unit, nullptr, 0);
    // The spin control's unit label is set before the icon is made, so the icon goes to the right
    // of the label.
    PdCcConstraintIcon* spinIcon = Icon(spin, {}, Alignment(ConstraintIconAlignRight) | ConstraintIconAlignVCenter);

    auto* radio = new wxRadioButton(m_panel, wxID_ANY, "Collate", wxPoint(100, 90), wxSize(120, 26), wxRB_GROUP);
    new wxRadioButton(m_panel, wxID_ANY, "Uncollated", wxPoint(100, 120), wxSize(120, 26));
    PdCcConstraintIcon* radioIcon = Icon(radio, {});

    auto* strip = new TlCcToolsScroller(m_panel, wxID_ANY, wxPoint(20, 170), wxSize(300, 80));
    auto* button = new PdCcBitmapButton();
    ASSERT_TRUE(button->Create(strip, wxID_ANY, wxBitmapBundle(wxBitmap(TlLoadImage(L"TOOLBAR_IMG_FINISHING"))),
                               wxPoint(0, 0), wxSize(58, 58)));
    PdCcConstraintIcon* buttonIcon = Icon(button, {}, Alignment(ConstraintIconAlignTop) | ConstraintIconAlignRight);
    ASSERT_TRUE(spinIcon && radioIcon && buttonIcon);
    wxYield();
    for (PdCcConstraintIcon* icon : {spinIcon, radioIcon, buttonIcon}) {
        // The icons are aligned once more after layout, and raised so that no neighbouring window
        // covers them in the picture.
        icon->AlignToControl();
        icon->Show(true);
        icon->Raise();
    }
    const std::string path = PdSaveScreenshot(m_panel, "constraint_icons");
    EXPECT_FALSE(path.empty());
    // The icon should start where the label ends, at about 256 + 30 = 286. The check is loose and
    // asks only that it lies beyond the label's left edge.
    EXPECT_GT(spinIcon->GetPosition().x, unit->GetPosition().x) << "right of the unit label";
    EXPECT_LT(radioIcon->GetPosition().x, radio->GetPosition().x);
}

}  // namespace
