#include "ui/panels/base4panels.h"

#include "ui/panels/tests/panel_test_support.h"

#include <wx/sizer.h>

#include <vector>

namespace {

// Counts the complete repaints it is asked for.
class CountingWindow : public wxWindow {
public:
    explicit CountingWindow(wxWindow* parent) : wxWindow(parent, wxID_ANY) {}
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        if (rect == nullptr && eraseBackground)
            ++refreshes;
        wxWindow::Refresh(eraseBackground, rect);
    }
    int refreshes = 0;
};

// Counts the layouts it does.
class CountingSizer : public wxBoxSizer {
public:
    CountingSizer() : wxBoxSizer(wxVERTICAL) {}
    void Layout() override
    {
        ++layouts;
        wxBoxSizer::Layout();
    }
    int layouts = 0;
};

// Answers a fixed state and remembers what it was asked with.
class FixedFunctor : public Base4Panels::UiFunctor {
public:
    explicit FixedFunctor(unsigned int answer) : m_answer(answer) {}
    CoreDataUpdateFlags_t GetTargetState(const PdCoreData& record, const PdInstallableOptions& options,
                                         const PdUiContext* app, CoreDataUpdateFlags_t flags) const override
    {
        asked.push_back(flags.Get());
        EXPECT_EQ(&record, &app->GetCoreData());
        EXPECT_EQ(&options, &app->GetInstallableOptions());
        return CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(m_answer));
    }
    mutable std::vector<unsigned int> asked;

private:
    unsigned int m_answer;
};

class PaintingPanel : public Base4Panels {
public:
    void OnPaint(wxPaintEvent&) { ++paints; }
    void OnMouse(wxMouseEvent&) { ++clicks; }
    static void Usage(const PdCoreData& record, std::list<PdDataTraitReference>& features)
    {
        features.emplace_back(record.Member<DtZoom>());
        features.emplace_back(record.Member<DtLayout>());
    }
    int paints = 0;
    int clicks = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(PaintingPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(PaintingPanel, Base4Panels);

// A primary listener that only marks its feature as bound, on a window of the test.
class MarkerListener final : public CoreDataListener {
public:
    explicit MarkerListener(wxWindow* window) : m_window(window) {}
    std::list<wxWindow*> GetWindows() const override { return {m_window}; }
    void operator()(CoreDataUpdateFlags_t, const std::list<unsigned long>&) override {}

private:
    wxWindow* m_window;
};

class PanelListenersTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        m_panel = CreatePanel<PaintingPanel>("PaintingPanel");
        ASSERT_NE(m_panel, nullptr);
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_host->Add(m_panel, nullptr);
        m_sizer = new CountingSizer();
        m_panel->SetSizer(m_sizer);
        m_first = new wxWindow(m_panel, wxID_ANY);
        m_second = new wxWindow(m_panel, wxID_ANY);
        m_sizer->Add(m_first);
        m_sizer->Add(m_second);
        m_sizer->layouts = 0;
    }
    void TearDown() override
    {
        m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t());
        m_model->GetInstallableOptions().Member<DtStapler>().Set(PdStapler_None);
        PanelGuiTest::TearDown();  // the panel's and the windows' bindings end with them
    }
    template <class Dt>
    const PdDataTrait& Feature()
    {
        return m_app->GetCoreData().Member<Dt>();
    }
    Base4Panels::NeedUiUpdateData Data() { return Base4Panels::NeedUiUpdateData(m_app, {m_first, m_second}); }

    PaintingPanel* m_panel = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    CountingSizer* m_sizer = nullptr;
    wxWindow* m_first = nullptr;
    wxWindow* m_second = nullptr;
};

}  // namespace

// Read-only mode disables the bound staple and leaves the language alone: windows that follow
// both stay enabled, windows that follow the staple alone are disabled, and nothing happens when
// they are bound.
TEST_F(PanelListenersTest, SameStateEnablesWhileOneFeatureIsEnabled)
{
    // The staple is shown only with a stapler installed.
    m_model->GetInstallableOptions().Member<DtStapler>().Set(PdStapler_ZV_207);
    m_model->Bind(Feature<DtStaple>(), TlSharedPointer<CoreDataListener>(new MarkerListener(m_first)));
    m_panel->EnforceSameState({Feature<DtStaple>(), m_model->GetCurrentLanguage()}, m_first);
    m_panel->EnforceSameState(Feature<DtStaple>(), m_second);
    m_model->SetUiModeFlags(PdAppModel::UiMode_ReadOnly);
    EXPECT_TRUE(m_first->IsThisEnabled());
    EXPECT_TRUE(m_second->IsThisEnabled());

    m_model->UpdateBoundListeners({}, 0);
    EXPECT_FALSE(m_model->GetTargetUiStates().IsEnabled(Feature<DtStaple>()));
    EXPECT_TRUE(m_first->IsThisEnabled());
    EXPECT_FALSE(m_second->IsThisEnabled());
    EXPECT_TRUE(m_first->IsShown());
    EXPECT_TRUE(m_second->IsShown());

    // Back out of read-only mode, the staple takes part again only when it changes.
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t());
    m_model->UpdateBoundListeners({Feature<DtStaple>()}, 0);
    EXPECT_TRUE(m_second->IsThisEnabled());
}

// Each kind of state is concerned only by its own flags (single values included); the whole-
// control flag that enables or shows wins. A state not concerned stays as it was.
TEST_F(PanelListenersTest, FlagsDecideWhatTheWindowsTake)
{
    constexpr int sc_untouched = -1;
    const struct {
        unsigned int flags;
        int enabled;
        int shown;
    } cases[] = {
        {CoreDataDisabled, 0, sc_untouched},
        {CoreDataValuesDisabled, 1, sc_untouched},
        {CoreDataValuesEnabled, 1, sc_untouched},
        {CoreDataDisabled | CoreDataEnabled, 1, sc_untouched},
        {CoreDataHidden, sc_untouched, 0},
        {CoreDataHidden | CoreDataShown, sc_untouched, 1},
        {CoreDataValuesHidden, sc_untouched, 1},
        {CoreDataValuesShown | CoreDataValuesDisabled, 1, 1},
        {CoreDataDisabled | CoreDataHidden | CoreDataFullRefresh, 0, 0},
        {CoreDataValueChanged | CoreDataExternalRefresh, sc_untouched, sc_untouched},
    };
    for (const auto& c : cases) {
        for (const bool start : {false, true}) {
            for (wxWindow* window : {m_first, m_second}) {
                window->Enable(start);
                window->Show(start);
            }
            Base4Panels::NeedUiUpdateData data = Data();
            m_panel->OnFeatureChange4NeedUiUpdate(
                CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(c.flags)), data);
            for (wxWindow* window : {m_first, m_second}) {
                EXPECT_EQ(window->IsThisEnabled(), c.enabled == sc_untouched ? start : c.enabled == 1)
                    << c.flags << " from " << start;
                EXPECT_EQ(window->IsShown(), c.shown == sc_untouched ? start : c.shown == 1)
                    << c.flags << " from " << start;
            }
        }
    }
}

// A window already in the target state is not touched, and its sizer is laid out only for a
// window whose shown state changed; flags of neither kind change nothing.
TEST_F(PanelListenersTest, WindowsInTheTargetStateAreLeftAlone)
{
    Base4Panels::NeedUiUpdateData data = Data();
    m_panel->OnFeatureChange4NeedUiUpdate(CoreDataUpdateFlags_t(CoreDataEnabled) | CoreDataShown, data);
    EXPECT_EQ(m_sizer->layouts, 0);

    m_second->Hide();
    m_first->Disable();
    for (unsigned int flags : {0u, 1u, 4096u, 8192u}) {
        m_panel->OnFeatureChange4NeedUiUpdate(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), data);
        EXPECT_FALSE(m_second->IsShown()) << flags;
        EXPECT_FALSE(m_first->IsThisEnabled()) << flags;
    }
    EXPECT_EQ(m_sizer->layouts, 0);

    m_panel->OnFeatureChange4NeedUiUpdate(CoreDataUpdateFlags_t(CoreDataShown) | CoreDataEnabled, data);
    EXPECT_TRUE(m_second->IsShown());
    EXPECT_TRUE(m_first->IsThisEnabled());
    EXPECT_GT(m_sizer->layouts, 0);  // laid out again for the window shown

    Base4Panels::NeedUiUpdateData none(m_app, static_cast<wxWindow*>(nullptr));
    EXPECT_TRUE(none.GetWindows().empty());
    m_panel->OnFeatureChange4NeedUiUpdate(CoreDataUpdateFlags_t(CoreDataHidden), none);
}

TEST_F(PanelListenersTest, AUiFunctorAppliesAtOnceAndAfterEachPass)
{
    const std::list<PdDataTraitReference> traits{Feature<DtStaple>(), Feature<DtPunch>()};
    m_model->UpdateBoundListeners({Feature<DtStaple>()}, 0);
    const unsigned int latest = m_model->GetFlagsForTraits(traits).Get();
    ASSERT_NE(latest, 0u);

    auto* hiding = new FixedFunctor(CoreDataDisabled | CoreDataHidden);
    m_panel->BindUiFunctor(traits, m_first, TlSharedPointer<Base4Panels::UiFunctor>(hiding));
    EXPECT_EQ(hiding->asked, (std::vector<unsigned int>{latest}));
    EXPECT_FALSE(m_first->IsThisEnabled());
    EXPECT_FALSE(m_first->IsShown());
    EXPECT_TRUE(m_second->IsThisEnabled());
    EXPECT_GT(m_sizer->layouts, 0);

    // The functor's answer replaces the incoming flags; an empty answer changes nothing.
    auto* silent = new FixedFunctor(0);
    m_second->Disable();
    m_panel->BindUiFunctor(Feature<DtPunch>(), m_second, TlSharedPointer<Base4Panels::UiFunctor>(silent));
    EXPECT_EQ(silent->asked.size(), 1u);
    m_model->UpdateBoundListeners({Feature<DtPunch>()}, 0);
    EXPECT_EQ(silent->asked.size(), 2u);
    EXPECT_EQ(silent->asked.back() & CoreDataValueChanged, unsigned{CoreDataValueChanged});
    EXPECT_FALSE(m_second->IsThisEnabled());
    EXPECT_EQ(hiding->asked.size(), 2u);
    EXPECT_FALSE(m_first->IsShown());
}

// Repaints follow value changes only: a refresh of outside lists repaints nothing, a replaced
// record repaints the windows of its features.
TEST_F(PanelListenersTest, RepaintOnlyWhenAValueChanged)
{
    auto* picture = new CountingWindow(m_panel);
    auto* other = new CountingWindow(m_panel);
    m_panel->ConnectRepaintHandlers({Feature<DtStaple>()}, std::list<wxWindow*>{picture, other});
    EXPECT_EQ(picture->refreshes, 0);

    m_model->UpdateBoundListeners({}, 8192);
    EXPECT_EQ(picture->refreshes, 0);
    m_model->UpdateBoundListeners({Feature<DtPunch>()}, 0);
    EXPECT_EQ(picture->refreshes, 0);
    m_model->UpdateBoundListeners({Feature<DtStaple>()}, 0);
    EXPECT_EQ(picture->refreshes, 1);
    EXPECT_EQ(other->refreshes, 1);
    m_model->UpdateBoundListeners({Feature<DtStaple>(), Feature<DtPunch>()}, 4096);
    EXPECT_EQ(picture->refreshes, 2);
}

// The usage function is asked once, with the record as it is, for the features to follow.
TEST_F(PanelListenersTest, ARepaintUsageFunctionNamesTheFeatures)
{
    auto* picture = new CountingWindow(m_panel);
    EXPECT_EQ(m_panel->ConnectPaintAndNeedRepaintHandlers(picture, &PaintingPanel::OnPaint, m_panel,
                                                          &PaintingPanel::Usage),
              picture);
    m_model->UpdateBoundListeners({Feature<DtLayout>()}, 0);
    EXPECT_EQ(picture->refreshes, 1);
    m_model->UpdateBoundListeners({Feature<DtStaple>()}, 0);
    EXPECT_EQ(picture->refreshes, 1);
}

TEST_F(PanelListenersTest, PaintHandlersPaintAndSwallowTheBackground)
{
    auto paint = [](wxWindow* window) {
        std::unique_ptr<wxEvent> event(wxDynamicCast(wxCreateDynamicObject("wxPaintEvent"), wxEvent));
        event->SetEventObject(window);
        event->SetId(window->GetId());
        return window->GetEventHandler()->ProcessEvent(*event);
    };
    auto erase = [](wxWindow* window) {
        wxEraseEvent event(window->GetId());
        event.SetEventObject(window);
        const bool handled = window->GetEventHandler()->ProcessEvent(event);
        return handled && !event.GetSkipped();
    };

    auto* plain = new wxWindow(m_panel, wxID_ANY);
    void (PaintingPanel::*noPaint)(wxPaintEvent&) = nullptr;
    EXPECT_EQ(Base4Panels::ConnectPaintHandlers(static_cast<wxWindow*>(nullptr), &PaintingPanel::OnPaint, m_panel),
              nullptr);
    EXPECT_EQ(Base4Panels::ConnectPaintHandlers(plain, noPaint, m_panel), plain);
    paint(plain);
    EXPECT_EQ(m_panel->paints, 0);
    EXPECT_FALSE(erase(plain));

    auto* drawn = new wxWindow(m_panel, wxID_ANY);
    EXPECT_EQ(Base4Panels::ConnectPaintHandlers(drawn, &PaintingPanel::OnPaint, m_panel), drawn);
    paint(drawn);
    EXPECT_EQ(m_panel->paints, 1);
    EXPECT_TRUE(erase(drawn));

    // The mouse form: clicks and double clicks reach the mouse method, with or without painting.
    auto* clickable = new wxWindow(m_panel, wxID_ANY);
    void (PaintingPanel::*noMouse)(wxMouseEvent&) = nullptr;
    Base4Panels::ConnectPaintHandlers(clickable, noPaint, noMouse, m_panel);
    Base4Panels::ConnectPaintHandlers(clickable, noPaint, &PaintingPanel::OnMouse, m_panel);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN}) {
        wxMouseEvent event(type);
        event.SetEventObject(clickable);
        clickable->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(m_panel->clicks, 2);
    paint(clickable);
    EXPECT_EQ(m_panel->paints, 1);
}

// A listener's windows are the panel and its own: destroying one of them ends the binding.
TEST_F(PanelListenersTest, DestroyingAWindowEndsItsListeners)
{
    auto* picture = new CountingWindow(m_panel);
    const std::size_t before = m_model->GetSecondaryBindings().size();
    m_panel->ConnectRepaintHandlers({Feature<DtStaple>()}, picture);
    m_panel->EnforceSameState(Feature<DtStaple>(), m_first);
    ASSERT_EQ(m_model->GetSecondaryBindings().size(), before + 2);
    bool panelNamed = false;
    for (const PdAppModel::SecondaryBound_t& bound : m_model->GetSecondaryBindings())
        panelNamed = panelNamed || (bound.listener->HasWindow(m_panel) && bound.listener->HasWindow(picture));
    EXPECT_TRUE(panelNamed);

    picture->Destroy();
    EXPECT_EQ(m_model->GetSecondaryBindings().size(), before + 1);
    m_model->UpdateBoundListeners({Feature<DtStaple>()}, 0);
}
