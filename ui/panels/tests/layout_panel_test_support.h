#pragma once
// What the tests of the panels made from the dialog's layout document share: the panel created by
// class name and loaded from the document with the application's handlers, as the main dialog
// makes it, in a frame of the main dialog's size; a stand-in for a general-panel row's parent; the
// record, the measure unit and the UI modes back at their start after each test. The preview
// pictures are the embedded set (the panel tests' own).

#include <memory>

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include "core/defaults/core_defaults.h"
#include "tests/support/gui/screenshot.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/xml_resources.h"

// The items right of a row built on a stand-in parent, which nobody places.
inline void Discard(const PrepareControlData& row)
{
    for (wxSizerItem* item : row.GetAllAdditionalItems())
        delete item;
}

class LayoutPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureApplicationResources();
        m_savedUnit = Model().GetCurrentMeasureUnit().Val();
        m_frame->SetClientSize(756, 650);
    }

    void TearDown() override
    {
        m_frame.reset();  // the panels, their rows and their bindings go with it
        Model().SetUiModeFlags(PdAppModel::UiModeFlags_t());
        Model().SetMeasureUnit(m_savedUnit);
        Model().SetPlatformDataAndCoreData(nullptr, &PdGetCoreDefaults(), PdAppModel::SetPlatCoreDataFlags_t());
    }

    // The panel as the main dialog makes it: by class name, loaded from the layout, its toolbar
    // state prepared; with `initialize` also initialised and activated the first time.
    template <class Panel>
    Panel* MakePanel(const char* className, bool initialize = true)
    {
        return MakeLayoutPanel<Panel>(m_host, className, initialize);
    }

    // A window to build general-panel rows on, hidden in the frame.
    wxWindow* MakeRowParent()
    {
        auto* parent = new wxPanel(m_frame.get(), wxID_ANY);
        parent->Hide();
        return parent;
    }

    PdAppModel& Model() { return m_app->GetModel(); }
    PdCoreData& Record() { return m_app->GetCoreData(); }

    TestPanelHost m_host{PdGetTestUiContext()};

private:
    DtMeasureUnit::CoreData_t m_savedUnit = 0;
};
