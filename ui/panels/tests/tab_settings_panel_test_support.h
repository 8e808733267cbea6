#pragma once
// What the tab settings page's tests share: the page made as the main dialog makes it, from the
// layout document in a shown frame, over a record taken whole (an empty undo history), with the
// language and the installed options a test changes put back afterwards.

#include <gtest/gtest.h>

#include "ui/panels/tab_settings_panel.h"
#include "ui/panels/tests/layout_panel_test_support.h"

class TabSettingsPanelTestBase : public LayoutPanelTest {
protected:
    void SetUp() override
    {
        LayoutPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_language = Model().GetCurrentLanguage().Val();
        m_options = Model().GetInstallableOptions();
        const PdCoreData start = Record();
        Model().SetPlatformDataAndCoreData(nullptr, &start, PdAppModel::SetPlatCoreDataFlags_t());
    }
    void TearDown() override
    {
        LayoutPanelTest::TearDown();
        Model().SetLanguage(m_language);
        Model().GetInstallableOptions() = m_options;
    }

    TabSettingsPanel* Panel(bool initialize = true)
    {
        TabSettingsPanel* panel = MakePanel<TabSettingsPanel>("TabSettingsPanel", initialize);
        m_frame->Show();
        m_frame->Layout();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        return panel;
    }
    template <class T>
    static T* Find(const TabSettingsPanel& panel, const char* name)
    {
        return panel.FindInPanel<T>(name);
    }

private:
    DtLanguage::CoreData_t m_language = 0;
    PdInstallableOptions m_options;
};
