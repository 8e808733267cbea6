#pragma once
// What the screen panel's tests share: the panel loaded from the dialog's layout document the way
// the main dialog loads it, under a test host, for a queue whose preferences live in a folder of
// the test's own; the installed options and the record are put back after each test.

#include <memory>

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app_model/set/set_operation.h"
#include "core/defaults/core_defaults.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/panels/screen_panel.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/tests/control_events.h"

class ScreenPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureApplicationResources();
        m_model = &m_app->GetModel();
        m_savedOptions = m_model->GetInstallableOptions();
        m_savedLanguage = m_model->GetCurrentLanguage().Val();
        ASSERT_TRUE(m_preferences.IsSet());
        // Taken in whole, the defaults start an empty undo history: no change of an earlier test is
        // set back by the automatic undo of this one's.
        m_model->SetPlatformDataAndCoreData(
            nullptr, &PdGetCoreDefaults(),
            PdAppModel::SetPlatCoreDataFlags_t(PdAppModel::CopyPermanentlyReadOnlyFeatures));
        m_host = std::make_unique<TestPanelHost>(m_app);
    }
    void TearDown() override
    {
        m_frame.reset();
        m_host.reset();
        if (m_model != nullptr) {
            if (m_model->GetCurrentLanguage().Val() != m_savedLanguage)
                m_model->SetLanguage(m_savedLanguage);
            m_model->GetInstallableOptions() = m_savedOptions;
            m_model->GetCoreData() = PdGetCoreDefaults();
        }
    }

    // What the main dialog does after the options changed: every listener told the new state.
    void Refresh() { m_model->UpdateBoundListeners({}, CoreDataFullRefresh); }

    // The panel made by class name and loaded from its layout object, hidden and pre-initialised
    // as the main dialog makes it.
    ScreenPanel* Load()
    {
        PanelPlacement placement;
        placement.hidden = true;
        m_panel = MakeLayoutPanel<ScreenPanel>(*m_host, "ScreenPanel", false, placement);
        return m_panel;
    }
    // The first activation as the main dialog makes it, and the notification pass that follows.
    ScreenPanel* LoadAndActivate()
    {
        if (Load() == nullptr)
            return nullptr;
        m_panel->Initialize();
        m_host->FindPanel("ScreenPanel")->isInitialized = true;
        m_panel->Show();
        Refresh();
        m_frame->SetClientSize(m_frame->GetSizer()->GetMinSize());
        m_frame->Layout();
        // The X server places and sizes the windows late.
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        return m_panel;
    }

    template <class T = wxWindow>
    T* Find(const char* name) const
    {
        return m_panel != nullptr ? m_panel->FindInPanel<T>(name) : nullptr;
    }
    PdCoreData& Record() { return m_model->GetCoreData(); }
    PdInstallableOptions& Options() { return m_model->GetInstallableOptions(); }
    // The items of a choice, in order.
    static std::vector<wxString> Items(const wxChoice* choice)
    {
        std::vector<wxString> items;
        if (choice != nullptr)
            for (unsigned int item = 0; item < choice->GetCount(); ++item)
                items.push_back(choice->GetString(item));
        return items;
    }

    TestPreferenceFolders m_preferences;
    PdAppModel* m_model = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    ScreenPanel* m_panel = nullptr;

private:
    PdInstallableOptions m_savedOptions;
    unsigned char m_savedLanguage = 0;
};
