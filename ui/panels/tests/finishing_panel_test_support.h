#pragma once
// What the finishing panel's tests share: the panel loaded from the dialog's layout document the
// way the main dialog loads it, under a test host with a toolbar button that counts the pictures
// put on it, for a queue whose preferences live in a folder of the test's own and with the
// finishing units installed; the model's state is put back after each test.

#include <memory>
#include <string>

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app_model/set/set_operation.h"
#include "core/defaults/core_defaults.h"
#include "tests/support/temp_folder.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/finishing_panel.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tools_scroller.h"
#include "util/config/preference_folders.h"

// A toolbar button that counts the bitmaps handed to it.
class CountingToolbarButton : public PdCcBitmapButton {
public:
    int bitmapsSet = 0;

protected:
    void DoSetBitmap(const wxBitmapBundle& bitmap, State state) override
    {
        ++bitmapsSet;
        PdCcBitmapButton::DoSetBitmap(bitmap, state);
    }
};

class FinishingPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureApplicationResources();
        m_model = &m_app->GetModel();
        m_savedOptions = m_model->GetInstallableOptions();
        m_savedModes = m_model->GetUiModeFlags();
        m_savedHost = m_model->GetHostData();

        ASSERT_TRUE(m_preferences.IsSet());
        InitializeTestQueue(*m_model);
        m_model->GetTrimmingProfileList().clear();
        m_model->GetCoreData() = PdGetCoreDefaults();
        InstallFinishers(true);
        m_host = std::make_unique<TestPanelHost>(m_app);
    }
    void TearDown() override
    {
        m_frame.reset();
        m_host.reset();
        if (m_model != nullptr) {
            m_model->GetInstallableOptions() = m_savedOptions;
            m_model->SetUiModeFlags(m_savedModes);
            m_model->GetHostData() = m_savedHost;
            m_model->GetTrimmingProfileList().clear();
            m_model->GetCoreData() = PdGetCoreDefaults();
        }
    }

    // Stapler, punch, saddle stitcher (fold), trimmer and binder (the cover's profile); none of
    // the fold panel's units.
    void InstallFinishers(bool installed)
    {
        PdInstallableOptions& options = m_model->GetInstallableOptions();
        options.Member<DtStapler>().Set(installed ? PdStapler_ZV_207 : PdStapler_None);
        options.Member<DtPunchUnit>().Set(installed ? PdPunchUnit_ZV_221_23 : PdPunchUnit_None);
        options.Member<DtSaddleStitcher>().Set(installed ? PdSaddleStitcher_ZV_224 : PdSaddleStitcher_None);
        options.Member<DtTrimmer>().Set(installed ? PdTrimmer_ZV_229 : PdTrimmer_None);
        options.Member<DtBinder>().Set(installed ? PdBinder_ZV_214 : PdBinder_None);
    }
    // What the main dialog does after the options changed: every listener told the new state.
    void Refresh() { m_model->UpdateBoundListeners({}, CoreDataFullRefresh); }

    // The panel made by class name and loaded from its layout object, hidden and pre-initialised
    // as the main dialog makes it; with a toolbar button in a scrolled strip unless told not to.
    FinishingPanel* Load(bool withButton = true)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        if (withButton) {
            auto* strip = new TlCcToolsScroller(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(-1, 64));
            m_button = new CountingToolbarButton();
            m_button->Create(strip, wxID_ANY, wxBitmapBundle(), wxDefaultPosition, wxSize(58, 58), 0,
                             wxDefaultValidator, "MAIN_BTN_FINISHING");
            m_button->bitmapsSet = 0;  // the one of its creation
            column->Add(strip, wxSizerFlags(0).Expand());
        }
        m_frame->SetSizer(column);
        PanelPlacement placement;
        placement.button = m_button;
        placement.column = column;
        placement.hidden = true;
        m_panel = MakeLayoutPanel<FinishingPanel>(*m_host, "FinishingPanel", false, placement);
        return m_panel;
    }
    // The first activation as the main dialog makes it, and the notification pass that follows.
    void Activate()
    {
        m_panel->Initialize();
        m_host->FindPanel("FinishingPanel")->isInitialized = true;
        m_panel->Show();
        Refresh();
        // As large as the panel wants, as the main dialog makes its client area.
        m_frame->SetClientSize(m_frame->GetSizer()->GetMinSize());
        m_frame->Layout();
        // The X server places and sizes the windows late.
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }
    FinishingPanel* LoadAndActivate()
    {
        if (Load() == nullptr)
            return nullptr;
        Activate();
        return m_panel;
    }

    template <class T = wxWindow>
    T* Find(const char* name) const
    {
        return m_panel != nullptr ? m_panel->FindInPanel<T>(name) : nullptr;
    }
    const PdCoreData& Record() const { return m_model->GetCoreData(); }

    TestPreferenceFolders m_preferences;
    PdAppModel* m_model = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    FinishingPanel* m_panel = nullptr;
    CountingToolbarButton* m_button = nullptr;

private:
    PdInstallableOptions m_savedOptions;
    PdAppModel::UiModeFlags_t m_savedModes;
    PdAppModel::HostData m_savedHost;
};
