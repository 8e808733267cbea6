/*
 * Checks how a bound control and the model's record keep each other up to date. Most tests bind a
 * real choice on the fixture's frame: a simulated pick runs through the control's handlers to the
 * model's Set, and the model answers through the listener, whose calls the choice notes before
 * acting on them. The update switch itself is tested with a windowless recorder that writes down
 * which hook each flag reaches. The choice keeps a reference to the test's list of calls, so that
 * list must exist for as long as the choice can be notified.
 */
#include "ui/controls/bindable.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One notification as it arrived, before the update switch has acted on it.
struct Call {
    unsigned int flags;
    std::list<unsigned long> values;
};

// A choice bound the common way, one option per feature option, which keeps what it was told and
// applies it through the update switch every bound control shares.
class PdCcTestChoice : public wxChoice, public PdCcBindableEx<PdCcTestChoice, PdValueFlags_e::PerValue> {
public:
    PdCcTestChoice(wxWindow* parent, wxWindow* label, std::vector<Call>& calls)
        : wxChoice(parent, wxID_ANY), m_label(label), m_calls(calls)
    {
        // Has to happen during construction: wxWidgets tries the handler bound last first, so the
        // one bound before any other runs after them.
        PrepareAtEnd(this, wxEVT_CHOICE);
    }

    // The listener joins the handlers at the end, so a handler added with Bind sees the event
    // before the record changes.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override { BindAtEnd(wxEVT_CHOICE, listener); }

    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app)
    {
        // Items are appended in option order and the item index serves as the stored value, so
        // this choice suits features whose values count up from 0. The items must exist before the
        // selection is set, and SetSelection sends no event, so filling the choice does not look
        // like a user's edit.
        const PdEnumFeature& definition = Dt::GetFeatureData();
        if (app != nullptr)
            app->AutoLocalize(m_label, definition.labelTextId);
        for (std::uint32_t i = 0; i < definition.optionCount; ++i)
            Append(app != nullptr ? app->Localize(definition.options[i].textId)
                                  : wxString::FromUTF8(definition.options[i].name));
        SetSelection(static_cast<int>(trait.Val()));
        // Called without an application as well; the events are then still connected, which one of
        // the tests below relies on.
        PdBindControl<Dt>(this, app, trait);
    }

    template <class Dt>
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values,
                                 BindablePrivateDataEx<Dt>& data)
    {
        // Noted first, so that even a call the switch ignores is on record.
        m_calls.push_back({flags.Get(), values});
        PdCcBindableEx::ApplyCoreDataUpdateToUi(flags, values, data);
    }

    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
    {
        // Counted before any check, so a test can tell a handler that ran and gave up from one
        // that did not run.
        ++m_uiChanges;
        if (!PdBeginUiChange(event, data))
            return;
        const int selection = GetSelection();
        if (selection == wxNOT_FOUND)
            return;
        // The native choice cannot disable a single item, so the pick has already moved the
        // selection; it is put back to the record's value and Set is not called.
        if (m_disabledValues.count(static_cast<unsigned long>(selection)) != 0) {
            SetSelection(static_cast<int>(data->Trait().Val()));
            return;
        }
        // The selection is not corrected here. If the model stores something else, the
        // value-change call that follows makes the choice show it.
        data->GetUiContext()->GetModel().template Set<Dt>(static_cast<PdSlotValue_t<Dt>>(selection));
    }

    // What a user's pick does: the selection changes and the toolkit's event goes through the
    // control's handlers.
    void Pick(int selection)
    {
        // SetSelection sends no event, so the one a real pick would cause is built by hand and
        // sent through the window, from where it can also travel on to the parent.
        SetSelection(selection);
        wxCommandEvent event(wxEVT_CHOICE, GetId());
        event.SetEventObject(this);
        event.SetInt(selection);
        ProcessWindowEvent(event);
    }

    // Number of times the change handler ran, including the runs that changed nothing.
    int m_uiChanges = 0;
    // Values the model has disabled one by one; consulted when the user picks.
    std::set<unsigned long> m_disabledValues;

private:
    // The hooks below are private, and the base class calls them on the derived type.
    friend PdCcBindableEx;
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        SetSelection(static_cast<int>(data.Trait().Val()));
    }
    template <class Data>
    void EnableBound(bool enable, const Data& /*data*/)
    {
        // Enabling the whole control also forgets the values disabled one by one; disabling it
        // leaves them noted.
        if (enable)
            m_disabledValues.clear();
        Enable(enable);
    }
    // The label is passed along so that it is shown and hidden together with the choice.
    void ShowBound(bool show) { PdShowBoundControl(this, m_label, show); }
    void EnableValues(const std::list<unsigned long>& values, bool enable)
    {
        // Changes the set alone; the items look the same as before. Erasing an absent value or
        // inserting a present one has no effect, so repeated calls do no harm.
        for (unsigned long value : values) {
            if (enable)
                m_disabledValues.erase(value);
            else
                m_disabledValues.insert(value);
        }
    }
    // The policy PerValue requires this hook, but the choice leaves its items in place whatever it
    // is told.
    void ShowValues(const std::list<unsigned long>& /*values*/, bool /*show*/) {}

    wxWindow* m_label;
    // A reference to the test's own list, not a copy, so the test can read and clear it between
    // steps.
    std::vector<Call>& m_calls;
};

// Notes each hook the update switch calls, with its arguments.
template <PdValueFlags_e sc_policy>
class HookRecorder : public PdCcBindableEx<HookRecorder<sc_policy>, sc_policy> {
public:
    // There is no window here, hence no event to connect.
    void BindAllEvents(const TlSharedPointer<PdCcBindable::EventListener>& /*listener*/) override {}
    // What the switch's own EnableBound calls.
    void Enable(bool enable) { heard.push_back(std::string("Enable ") + (enable ? "on" : "off")); }

    std::vector<std::string> heard;

private:
    // The base depends on the template parameter, so its short name is not found here and it has
    // to be written out in full.
    friend class PdCcBindableEx<HookRecorder<sc_policy>, sc_policy>;
    static std::string Listed(const std::list<unsigned long>& values)
    {
        // Every value is preceded by a blank, so 3 and 5 become " 3 5" and can follow "on" or
        // "off" directly.
        std::string text;
        for (unsigned long value : values)
            text += " " + std::to_string(value);
        return text;
    }
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& /*data*/)
    {
        heard.push_back("ShowRecordValue");
    }
    void ShowBound(bool show) { heard.push_back(std::string("ShowBound ") + (show ? "on" : "off")); }
    void EnableValues(const std::list<unsigned long>& values, bool enable)
    {
        heard.push_back(std::string("EnableValues ") + (enable ? "on" : "off") + Listed(values));
    }
    void ShowValues(const std::list<unsigned long>& values, bool show)
    {
        heard.push_back(std::string("ShowValues ") + (show ? "on" : "off") + Listed(values));
    }
};

class BindableTest : public BoundControlTest {
protected:
    PdCcTestChoice* NewChoice(std::vector<Call>& calls)
    {
        // Label and choice are children of the frame, which deletes them, so the tests hold plain
        // pointers and do not free them.
        auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        auto* choice = new PdCcTestChoice(m_frame.get(), label, calls);
        m_sizer->Add(label);
        m_sizer->Add(choice);
        // Gives the windows their positions and sizes before a test looks at them.
        m_frame->Layout();
        return choice;
    }
    std::size_t BindingsOf(const wxWindow* window) const
    {
        std::size_t n = 0;
        // Counts the bindings that are still valid and belong to the window. Validity is tested
        // first, so the listener of an invalid entry is not touched.
        for (const PdAppModel::PrimaryBound_t& bound : m_model->GetPrimaryBindings())
            n += bound.IsValid() && bound.listener->HasWindow(window) ? 1 : 0;
        return n;
    }

};

// Every call carries one of the nine flags 1 to 2048, and the value flag an empty list.
void ExpectSingleFlags(const std::vector<Call>& calls)
{
    // Each entry is a single bit. Two flags sent together, such as 1 | 64 = 65, are not in the set
    // and fail the check.
    static const std::set<unsigned int> sc_single = {1, 16, 32, 64, 128, 256, 512, 1024, 2048};
    for (const Call& call : calls) {
        EXPECT_EQ(sc_single.count(call.flags), 1u) << call.flags;
        if (call.flags == CoreDataValueChanged)
            EXPECT_TRUE(call.values.empty());
    }
}

// Looks for a call with exactly this value, so a flag combined with another one does not count.
bool HasFlag(const std::vector<Call>& calls, unsigned int flag)
{
    for (const Call& call : calls)
        if (call.flags == flag)
            return true;
    return false;
}

TEST_F(BindableTest, ABoundChoiceShowsTheRecordHandsTheUserEditToSetAndShowsWhatWasStored)
{
    m_model->Set<DtColorMode>(1);
    // Read back instead of assumed, since the model may store something other than what it was
    // handed.
    const unsigned int stored = Record().Member<DtColorMode>().Val();
    std::vector<Call> calls;
    PdCcTestChoice* choice = NewChoice(calls);
    choice->BindCoreDataListener(Record().Member<DtColorMode>(), m_app);
    EXPECT_EQ(choice->GetSelection(), static_cast<int>(stored));
    EXPECT_TRUE(calls.empty()) << "binding sends no notification";
    EXPECT_TRUE(choice->IsBoundToRecord());
    EXPECT_TRUE(choice->IsBoundToEvents());
    EXPECT_EQ(BindingsOf(choice), 1u);

    // Any stored value but 2 leads to a pick of 2, and 2 to a pick of 0, so the pick is a real
    // change in either case.
    const int picked = stored == 2 ? 0 : 2;
    choice->Pick(picked);
    EXPECT_EQ(choice->m_uiChanges, 1);
    EXPECT_EQ(Record().Member<DtColorMode>().Val(), static_cast<unsigned int>(picked));
    EXPECT_TRUE(HasFlag(calls, CoreDataValueChanged));
    EXPECT_EQ(choice->GetSelection(), picked);

    // A full refresh tells the control its state, never the refresh itself.
    calls.clear();
    m_model->UpdateBoundListeners({Record().Member<DtColorMode>()}, CoreDataFullRefresh);
    m_model->UpdateBoundListeners({Record().Member<DtColorMode>()}, CoreDataExternalRefresh);
    EXPECT_TRUE(HasFlag(calls, CoreDataValueChanged));
    ExpectSingleFlags(calls);
}

// The orientation stays as stored outside the plug-in mode: the user's pick is replaced, and the
// control shows the stored value because the pipeline says so, not on its own.
TEST_F(BindableTest, AValueThePipelineReplacesShowsTheStoredValueAfterThePass)
{
    std::vector<Call> calls;
    PdCcTestChoice* choice = NewChoice(calls);
    choice->BindCoreDataListener(Record().Member<DtOrientation>(), m_app);
    const int stored = static_cast<int>(Record().Member<DtOrientation>().Val());
    ASSERT_EQ(choice->GetSelection(), stored);

    // The pick differs from the stored value and moves the selection there. That the selection
    // ends up at the stored value again therefore shows that the notification set it back.
    choice->Pick(stored == 0 ? 1 : 0);
    EXPECT_EQ(static_cast<int>(Record().Member<DtOrientation>().Val()), stored);
    EXPECT_TRUE(HasFlag(calls, CoreDataValueChanged));
    EXPECT_EQ(choice->GetSelection(), stored);
    ExpectSingleFlags(calls);
}

TEST_F(BindableTest, PickingADisabledValueChangesNothingAndShowsTheStoredValueAgain)
{
    std::vector<Call> calls;
    PdCcTestChoice* choice = NewChoice(calls);
    choice->BindCoreDataListener(Record().Member<DtColorMode>(), m_app);
    const unsigned int stored = Record().Member<DtColorMode>().Val();
    const unsigned long disabled = stored == 2 ? 0 : 2;
    // The choice was bound last, so its listener is the last primary binding. Calling it directly
    // imitates the model without a pass through it.
    const TlSharedPointer<CoreDataListener> listener = m_model->GetPrimaryBindings().back().listener;
    (*listener)(CoreDataValuesDisabled, {disabled});
    // An unchanged number of undo steps shows that the pick did not reach the history, which the
    // record's value alone would not prove.
    const std::size_t undoBefore = m_model->GetUndoHistory().size();

    choice->Pick(static_cast<int>(disabled));
    EXPECT_EQ(Record().Member<DtColorMode>().Val(), stored);
    EXPECT_EQ(m_model->GetUndoHistory().size(), undoBefore);
    EXPECT_EQ(choice->GetSelection(), static_cast<int>(stored));
}

// A control applies every call in turn: shown then hidden ends hidden, enabled then disabled ends
// disabled, and only a real change of the shown state lays out the sizers again.
TEST_F(BindableTest, AControlEndsInTheStateOfTheLastCall)
{
    std::vector<Call> calls;
    PdCcTestChoice* choice = NewChoice(calls);
    choice->BindCoreDataListener(Record().Member<DtColorMode>(), m_app);
    const TlSharedPointer<CoreDataListener> listener = m_model->GetPrimaryBindings().back().listener;
    (*listener)(CoreDataShown, {});
    (*listener)(CoreDataEnabled, {});
    (*listener)(CoreDataDisabled, {});
    (*listener)(CoreDataHidden, {});
    EXPECT_FALSE(choice->IsShown());
    // IsThisEnabled asks for the window's own state; IsEnabled would also depend on its parents.
    EXPECT_FALSE(choice->IsThisEnabled());

    (*listener)(CoreDataShown, {});
    EXPECT_TRUE(choice->IsShown());
    EXPECT_GT(choice->GetSize().GetWidth(), 0) << "laid out again after showing";
}

// The switch every bound control shares: each flag reaches one hook; a value's flags reach the
// per-value hooks, the whole-control ones or none, as the control says; a value change needs a UI
// context; the refresh flags and a call with two flags reach none.
TEST_F(BindableTest, TheUpdateSwitchTurnsEachFlagIntoOneHookOfTheControl)
{
    // The expected hooks for one flag under each of the three value policies; an empty text means
    // that no hook is called.
    struct Case {
        unsigned int flags;
        const char* ignored;
        const char* asWholeControl;
        const char* perValue;
    };
    const Case cases[] = {
        {CoreDataValueChanged, "ShowRecordValue", "ShowRecordValue", "ShowRecordValue"},
        {CoreDataValuesDisabled, "", "Enable off", "EnableValues off 3 5"},
        {CoreDataDisabled, "Enable off", "Enable off", "Enable off"},
        {CoreDataValuesEnabled, "", "Enable on", "EnableValues on 3 5"},
        {CoreDataEnabled, "Enable on", "Enable on", "Enable on"},
        {CoreDataValuesShown, "", "ShowBound on", "ShowValues on 3 5"},
        {CoreDataShown, "ShowBound on", "ShowBound on", "ShowBound on"},
        {CoreDataValuesHidden, "", "ShowBound off", "ShowValues off 3 5"},
        {CoreDataHidden, "ShowBound off", "ShowBound off", "ShowBound off"},
        {CoreDataFullRefresh, "", "", ""},
        {CoreDataExternalRefresh, "", "", ""},
        {CoreDataValueChanged | CoreDataDisabled, "", "", ""},
    };
    // A generic lambda, because the three recorders are different types. It clears the recorder
    // first, so each result stands for one call. The hooks are joined with "; ", so a flag that
    // reached two of them would not match the expected text.
    const auto heard = [](auto& recorder, unsigned int flags, PdUiContext* app) {
        recorder.heard.clear();
        // Built without a record: the recorder's hooks leave the data alone, so what counts here
        // is whether there is a context.
        BindablePrivateDataEx<DtColorMode> data(app, nullptr);
        recorder.ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), {3, 5},
                                         data);
        std::string hooks;
        for (const std::string& hook : recorder.heard)
            hooks += (hooks.empty() ? "" : "; ") + hook;
        return hooks;
    };
    HookRecorder<PdValueFlags_e::Ignored> ignored;
    HookRecorder<PdValueFlags_e::AsWholeControl> asWholeControl;
    HookRecorder<PdValueFlags_e::PerValue> perValue;
    // Every case passes the values 3 and 5, even for flags that concern the whole control; their
    // expected texts show that the values are then dropped.
    for (const Case& c : cases) {
        EXPECT_EQ(heard(ignored, c.flags, m_app), c.ignored) << c.flags;
        EXPECT_EQ(heard(asWholeControl, c.flags, m_app), c.asWholeControl) << c.flags;
        EXPECT_EQ(heard(perValue, c.flags, m_app), c.perValue) << c.flags;
    }
    EXPECT_EQ(heard(perValue, CoreDataValueChanged, nullptr), "") << "no record to show without a context";
    // Enabling and disabling read nothing from the record, so they work without a context.
    EXPECT_EQ(heard(perValue, CoreDataDisabled, nullptr), "Enable off");
}

// The dispatcher bound at construction runs after every ordinary handler, and runs the handlers
// appended at the end in the order they were appended.
TEST_F(BindableTest, HandlersBoundAtTheEndRunAfterOrdinaryOnesInBindingOrder)
{
    std::vector<Call> calls;
    PdCcTestChoice* choice = NewChoice(calls);
    choice->Append("a");
    choice->Append("b");
    std::string order;
    // Makes a handler that adds its letter and skips the event. Without the Skip, the first
    // handler to run would end the chain.
    const auto recorder = [&order](char name) {
        return [&order, name](wxCommandEvent& event) {
            order += name;
            event.Skip();
        };
    };
    // NewEventListener takes an object and a member function, so the handlers for the end need a
    // small class instead of a lambda.
    struct Recorder {
        std::string* order;
        char name;
        void On(wxCommandEvent& event)
        {
            *order += name;
            event.Skip();
        }
    };
    Recorder first{&order, 'A'};
    Recorder second{&order, 'C'};
    // The two kinds are bound alternately, A, B, C, D. The ordinary ones run newest first, D then
    // B; the dispatcher from the constructor follows and runs its own in the order they were
    // added, A then C. That gives "DBAC".
    choice->BindAtEnd(wxEVT_CHOICE, PdCcBindable::NewEventListener(&first, &Recorder::On));
    choice->Bind(wxEVT_CHOICE, recorder('B'));
    choice->BindAtEnd(wxEVT_CHOICE, PdCcBindable::NewEventListener(&second, &Recorder::On));
    choice->Bind(wxEVT_CHOICE, recorder('D'));
    bool reachedParent = false;
    m_frame->Bind(wxEVT_CHOICE, [&reachedParent](wxCommandEvent&) { reachedParent = true; });

    choice->Pick(1);
    EXPECT_EQ(order, "DBAC");
    EXPECT_TRUE(reachedParent) << "every handler skipped the event";

    // One that does not skip ends the chain there.
    order.clear();
    reachedParent = false;
    // Bound last, so it runs first; as it does not skip, neither the older handlers nor the frame
    // see the event.
    choice->Bind(wxEVT_CHOICE, [&order](wxCommandEvent&) { order += 'E'; });
    choice->Pick(0);
    EXPECT_EQ(order, "E");
    EXPECT_FALSE(reachedParent);
}

TEST_F(BindableTest, WithoutAnApplicationTheControlConnectsItsEventsAndOnlySkipsThem)
{
    std::vector<Call> calls;
    PdCcTestChoice* choice = NewChoice(calls);
    // Compared with the number after binding, to show that a control without an application adds
    // nothing to the model.
    const std::size_t bindings = m_model->GetPrimaryBindings().size();
    const unsigned int stored = Record().Member<DtColorMode>().Val();
    choice->BindCoreDataListener(Record().Member<DtColorMode>(), nullptr);
    EXPECT_FALSE(choice->IsBoundToRecord());
    EXPECT_TRUE(choice->IsBoundToEvents());
    EXPECT_EQ(m_model->GetPrimaryBindings().size(), bindings);
    bool reachedParent = false;
    // The frame sees the event only if the control's handler skipped it.
    m_frame->Bind(wxEVT_CHOICE, [&reachedParent](wxCommandEvent&) { reachedParent = true; });

    choice->Pick(stored == 2 ? 0 : 2);
    // The handler was reached, so it was the missing application that kept the record as it was,
    // not a missing connection.
    EXPECT_EQ(choice->m_uiChanges, 1);
    EXPECT_TRUE(reachedParent);
    EXPECT_EQ(Record().Member<DtColorMode>().Val(), stored);
}

TEST_F(BindableTest, DestroyingAControlRemovesItsBindings)
{
    std::vector<Call> calls;
    PdCcTestChoice* choice = NewChoice(calls);
    choice->BindCoreDataListener(Record().Member<DtColorMode>(), m_app);
    ASSERT_EQ(BindingsOf(choice), 1u);
    // Keeps the address for the comparison after the window is gone. Destroy deletes a child
    // window at once, so nothing may be called on it from there on.
    const wxWindow* gone = choice;
    choice->Destroy();
    EXPECT_EQ(BindingsOf(gone), 0u);
    calls.clear();
    // An update that includes the feature must no longer reach the destroyed control; a call would
    // show up in the list.
    m_model->UpdateBoundListeners({Record().Member<DtColorMode>()}, 0);
    EXPECT_TRUE(calls.empty());
}

// Enables or disables its window as a panel does for a group of features: disabled only when the
// pass said "disable" and nothing said "enable".
class GroupState {
public:
    void OnUpdate(CoreDataUpdateFlags_t flags, wxWindow*& window)
    {
        // Keeps the flags as received, so the test can look at the combination and not just at its
        // effect on the window.
        m_flags.push_back(flags.Get());
        // With both flags set, enabling wins: one usable feature is enough to keep the group
        // usable.
        const bool disabled = flags.IsSet(CoreDataDisabled) && !flags.IsSet(CoreDataEnabled);
        window->Enable(!disabled);
    }
    std::vector<unsigned int> m_flags;
};

TEST_F(BindableTest, ASecondaryListenerWithOneFeatureDisabledAndOneEnabledCountsAsEnabled)
{
    std::vector<Call> calls;
    PdCcTestChoice* staple = NewChoice(calls);
    staple->BindCoreDataListener(Record().Member<DtStaple>(), m_app);
    auto* group = new wxStaticText(m_frame.get(), wxID_ANY, "group");
    // Starts out disabled, so that finding it enabled at the end proves the listener did it.
    group->Disable();
    GroupState state;
    // One listener for two features: the read-only mode disables the staple feature, while the
    // language stays enabled.
    m_model->BindSecondary(
        {Record().Member<DtStaple>(), m_model->GetCurrentLanguage()},
        PdNewMemberListener<SecondaryCoreDataListener>(&state, &GroupState::OnUpdate, static_cast<wxWindow*>(group)));
    // In the read-only mode every bound feature but the language is disabled.
    m_model->SetUiModeFlags(PdAppModel::UiMode_ReadOnly);

    m_model->UpdateBoundListeners({}, 0);
    // One call for the whole pass, carrying the flags of both features together; the primary
    // listener of the choice gets its flags one at a time.
    ASSERT_EQ(state.m_flags.size(), 1u);
    EXPECT_TRUE(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(state.m_flags[0])).IsSet(CoreDataDisabled));
    EXPECT_TRUE(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(state.m_flags[0])).IsSet(CoreDataEnabled));
    EXPECT_TRUE(group->IsThisEnabled());
    // The same pass disables the choice, which is bound to the staple feature alone, and enables
    // the group.
    EXPECT_FALSE(staple->IsThisEnabled()) << "the control itself was told 32";
    ExpectSingleFlags(calls);
}

}  // namespace
