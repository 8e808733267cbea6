// The listener classes with their adapters and factories, and the localisation registrations.

#include "ui/controls/localization_listeners.h"

#include "ui/controls/bindable.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Windows = std::list<wxWindow*>;

// A data object naming two windows of its own.
class TwoWindows : public PrinterDriverFunctorData {
public:
    TwoWindows(wxWindow* a, wxWindow* b) : m_a(a), m_b(b) {}
    Windows GetWindows() const override { return {m_a, m_b}; }

private:
    wxWindow* m_a;
    wxWindow* m_b;
};

// A target that is no window.
struct Counter {
    void OnValue(CoreDataUpdateFlags_t, const std::list<unsigned long>&) { ++calls; }
    void OnValueWithCount(CoreDataUpdateFlags_t, const std::list<unsigned long>&, int& count) { calls = ++count; }
    void OnSecondary(CoreDataUpdateFlags_t) { ++calls; }
    void OnText(PdUiContext*, std::uint64_t textId) { lastTextId = textId; ++calls; }
    void OnTextFor(PdUiContext* app, std::uint64_t textId, wxWindow*&) { OnText(app, textId); }
    int calls = 0;
    std::uint64_t lastTextId = 0;
};

// A target that is a window.
class CountingButton : public wxButton {
public:
    explicit CountingButton(wxWindow* parent) : wxButton(parent, wxID_ANY, "button") {}
    void OnSecondary(CoreDataUpdateFlags_t) { ++calls; }
    template <class Data>
    void OnSecondaryWithData(CoreDataUpdateFlags_t, Data&)
    {
        ++calls;
    }
    int calls = 0;
};

void StaticValue(CoreDataUpdateFlags_t, const std::list<unsigned long>&, int& count)
{
    ++count;
}
void StaticSecondary(CoreDataUpdateFlags_t, PdUiContext*&) {}

class ListenersTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_a = new CountingButton(m_frame.get());
        m_b = new wxStaticText(m_frame.get(), wxID_ANY, "b");
    }

    CountingButton* m_a = nullptr;
    wxStaticText* m_b = nullptr;
};

TEST_F(ListenersTest, AMemberListenersWindowsAreItsWindowObjectThenItsDatasWindows)
{
    Counter counter;
    using Pair = std::pair<wxWindow*, wxStaticText*>;
    struct Case {
        const char* what;
        TlSharedPointer<SecondaryCoreDataListener> listener;
        Windows expected;
    };
    const Case cases[] = {
        {"window object", PdNewMemberListener<SecondaryCoreDataListener>(m_a, &CountingButton::OnSecondary), {m_a}},
        {"other object", PdNewMemberListener<SecondaryCoreDataListener>(&counter, &Counter::OnSecondary), {}},
        {"null window object",
         PdNewMemberListener<SecondaryCoreDataListener>(static_cast<CountingButton*>(nullptr),
                                                        &CountingButton::OnSecondary),
         {}},
        {"window data",
         PdNewMemberListener<SecondaryCoreDataListener>(m_a, &CountingButton::OnSecondaryWithData<wxStaticText*>, m_b),
         {m_a, m_b}},
        {"pair data",
         PdNewMemberListener<SecondaryCoreDataListener>(m_a, &CountingButton::OnSecondaryWithData<Pair>,
                                                        Pair(m_a, m_b)),
         {m_a, m_a, m_b}},
        {"functor data",
         PdNewMemberListener<SecondaryCoreDataListener>(m_a, &CountingButton::OnSecondaryWithData<TwoWindows>,
                                                        TwoWindows(m_b, m_a)),
         {m_a, m_b, m_a}},
        {"number data",
         PdNewMemberListener<SecondaryCoreDataListener>(m_a, &CountingButton::OnSecondaryWithData<int>, 7),
         {m_a}},
        {"application data",
         PdNewMemberListener<SecondaryCoreDataListener>(m_a, &CountingButton::OnSecondaryWithData<PdUiContext*>, m_app),
         {m_a}},
        {"static over the application", PdNewFunctionListener<SecondaryCoreDataListener>(&StaticSecondary, m_app), {}},
        {"static over a window pair",
         PdNewFunctionListener<SecondaryCoreDataListener>([](CoreDataUpdateFlags_t, Pair&) {}, Pair(nullptr, m_b)),
         {m_b}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.listener->GetWindows(), c.expected) << c.what;
}

TEST_F(ListenersTest, ANullObjectOrMethodDoesNothingAndDataChangesPersist)
{
    Counter counter;
    Counter* const noCounter = nullptr;
    (*PdNewMemberListener<CoreDataListener>(noCounter, &Counter::OnValue))(CoreDataValueChanged, {});
    void (Counter::*none)(CoreDataUpdateFlags_t, const std::list<unsigned long>&) = nullptr;
    (*PdNewMemberListener<CoreDataListener>(&counter, none))(CoreDataValueChanged, {});
    void (*noFunction)(CoreDataUpdateFlags_t, const std::list<unsigned long>&, int&) = nullptr;
    (*PdNewFunctionListener<CoreDataListener>(noFunction, 0))(CoreDataValueChanged, {});
    void (Counter::*noText)(PdUiContext*, std::uint64_t) = nullptr;
    (*PdNewMemberListener<LocalizationListener>(&counter, noText))(m_app, 5);
    EXPECT_EQ(counter.calls, 0);

    // The listener keeps its own copy of the data, which the method may change for later calls.
    int outside = 10;
    const TlSharedPointer<CoreDataListener> counting =
        PdNewMemberListener<CoreDataListener>(&counter, &Counter::OnValueWithCount, outside);
    (*counting)(CoreDataValueChanged, {});
    (*counting)(CoreDataValueChanged, {});
    EXPECT_EQ(counter.calls, 12);
    EXPECT_EQ(outside, 10);

    int staticCount = 0;
    const TlSharedPointer<CoreDataListener> staticCounting =
        PdNewFunctionListener<CoreDataListener>(&StaticValue, staticCount);
    (*staticCounting)(CoreDataValueChanged, {});
    (*staticCounting)(CoreDataValueChanged, {});
    EXPECT_EQ(staticCount, 0);

    (*PdNewMemberListener<LocalizationListener>(&counter, &Counter::OnText))(m_app, 653);
    EXPECT_EQ(counter.lastTextId, 653u);
}

// Counts how often its windows are asked for.
class AskedFunctor : public PrinterDriverFunctor {
public:
    explicit AskedFunctor(Windows windows) : m_windows(std::move(windows)) {}
    Windows GetWindows() const override
    {
        ++asked;
        return m_windows;
    }
    mutable int asked = 0;

private:
    Windows m_windows;
};

TEST_F(ListenersTest, HasWindowComparesAddressesAndNeverAsksAboutNull)
{
    AskedFunctor empty({});
    EXPECT_FALSE(empty.HasWindow(nullptr));
    EXPECT_EQ(empty.asked, 0);
    EXPECT_FALSE(empty.HasWindow(m_a));
    EXPECT_FALSE(empty.HasWindow(m_b));

    AskedFunctor twice({m_b, nullptr, m_b});
    EXPECT_TRUE(twice.HasWindow(m_b));
    EXPECT_FALSE(twice.HasWindow(m_a));
    EXPECT_FALSE(twice.HasWindow(nullptr));
    EXPECT_EQ(twice.asked, 2);
}

TEST_F(ListenersTest, BindingDataNamesItsControlAndReadsTheRecord)
{
    const BindablePrivateDataEx<DtColorMode> data(m_app, m_b);
    EXPECT_EQ(data.GetWindows(), Windows{m_b});
    EXPECT_EQ(data.GetWindow(), m_b);
    EXPECT_EQ(data.GetUiContext(), m_app);
    EXPECT_EQ(&data.Trait(), &m_app->GetCoreData().Member<DtColorMode>());
    const BindablePrivateDataEx<DtColorMode> copy = data;
    EXPECT_EQ(copy.GetWindows(), Windows{m_b});
    EXPECT_TRUE(BindablePrivateDataEx<DtColorMode>(nullptr, nullptr).GetWindows().empty());
}

std::size_t EntriesOf(const PdUiContext& app, const wxWindow* window)
{
    std::size_t n = 0;
    for (const LanguageListener& entry : app.GetLanguageListeners())
        n += entry.HasWindow(window) ? 1 : 0;
    return n;
}

TEST_F(ListenersTest, AutoLocalizeLabelsTheWindowAndKeepsItUntilItIsDestroyed)
{
    EXPECT_EQ(m_app->AutoLocalize(nullptr, 653), nullptr);
    EXPECT_EQ(m_app->AutoLocalize(m_b, 653), m_b);
    EXPECT_EQ(m_b->GetLabel(), m_app->Localize(653));
    EXPECT_FALSE(m_b->GetLabel().empty());
    // The same window again keeps one entry, with the newest text.
    m_app->AutoLocalize(m_b, 656);
    EXPECT_EQ(m_b->GetLabel(), m_app->Localize(656));
    EXPECT_EQ(EntriesOf(*m_app, m_b), 1u);

    const wxWindow* gone = m_b;
    m_b->Destroy();
    m_b = nullptr;
    EXPECT_EQ(EntriesOf(*m_app, gone), 0u);
}

TEST_F(ListenersTest, BindLocalizationListenerReturnsTheTextAndCallsAtOnceWhenAsked)
{
    const std::size_t before = m_app->GetLanguageListeners().size();
    EXPECT_EQ(m_app->BindLocalizationListener(TlSharedPointer<LocalizationListener>(), true, 653), wxString());
    EXPECT_EQ(m_app->GetLanguageListeners().size(), before);

    Counter counter;
    const TlSharedPointer<LocalizationListener> listener =
        PdNewMemberListener<LocalizationListener>(&counter, &Counter::OnTextFor, static_cast<wxWindow*>(m_b));
    EXPECT_EQ(m_app->BindLocalizationListener(listener, false, 653), m_app->Localize(653));
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(m_app->BindLocalizationListener(listener, true, 653), m_app->Localize(653));
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(counter.lastTextId, 653u);
    EXPECT_EQ(EntriesOf(*m_app, m_b), 1u) << "an equal entry is registered once";

    m_frame.reset();
    EXPECT_EQ(m_app->GetLanguageListeners().size(), before);
}

}  // namespace
