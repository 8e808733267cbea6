#pragma once
// What the tests of the panels made from the dialog's layout document share: the panel created by
// class name and loaded from the document with the application's handlers, as the main dialog
// makes it, in a frame of the main dialog's size; a stand-in for a general-panel row's parent; the
// record, the measure unit and the UI modes back at their start after each test. The preview
// pictures are the embedded set (the panel tests' own).

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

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

// The row ids of the entries, in order.
inline std::vector<std::uint32_t> EntryIds(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

// Every entry names the panel and is marked shown as the model's UI state shows its feature.
inline ::testing::AssertionResult AreShownEntriesOf(const CustomGeneralPanelControlDatas_t& entries,
                                                    const char* panelName, const PdAppModel& model)
{
    for (const CustomGeneralPanelControlData& entry : entries) {
        if (entry.GetPanelName() != panelName)
            return ::testing::AssertionFailure() << entry.GetFeature() << " of " << entry.GetPanelName();
        const PdDataTrait* feature = PdGetGeneralPanelFeatureTrait(model.GetCoreData(), entry.GetFeature());
        if (feature == nullptr || entry.IsShown() != model.GetTargetUiStates().IsShown(*feature))
            return ::testing::AssertionFailure() << entry.GetFeature() << " marked " << entry.IsShown();
    }
    return ::testing::AssertionSuccess();
}

// A row a panel prepared: its control of the class, made on `parent` or, without one, the panel's
// window of the name; bound to the record; one constraint icon with the alignment, bound to the
// feature alone.
inline ::testing::AssertionResult IsPreparedRow(const PrepareControlData& row, const Base4Panels& panel,
                                                wxWindow* parent, const char* pageName, wxClassInfo* kind,
                                                unsigned int alignment, const PdDataTrait& feature)
{
    wxWindow* control = row.GetControl();
    if (control == nullptr)
        return ::testing::AssertionFailure() << "no control";
    if (!control->IsKindOf(kind))
        return ::testing::AssertionFailure() << "a " << control->GetClassInfo()->GetClassName();
    if (parent != nullptr ? control->GetParent() != parent : control != panel.FindInPanel<wxWindow>(pageName))
        return ::testing::AssertionFailure() << "another window than " << (parent != nullptr ? "one on the parent" : pageName);
    if (row.GetBindable() == nullptr || !row.GetBindable()->IsBoundToRecord())
        return ::testing::AssertionFailure() << "not bound";
    if (row.GetIcons().size() != 1)
        return ::testing::AssertionFailure() << row.GetIcons().size() << " icons";
    auto* icon = dynamic_cast<PdCcConstraintIcon*>(row.GetIcons().front());
    if (icon == nullptr || icon->GetAlignment().Get() != alignment)
        return ::testing::AssertionFailure() << "no icon of alignment " << alignment;
    if (icon->GetBoundTraits() != std::list<PdDataTraitReference>{feature})
        return ::testing::AssertionFailure() << "an icon bound to other features";
    return ::testing::AssertionSuccess();
}

// Tells the model's panel listeners of the window the flags, as a notification would; the features
// they are bound to, one list per listener.
inline std::vector<std::list<PdDataTraitReference>> TellWindowsListeners(PdAppModel& model, const wxWindow* window,
                                                                          CoreDataUpdateFlags_t flags)
{
    std::vector<std::list<PdDataTraitReference>> told;
    for (const PdAppModel::SecondaryBound_t& bound : model.GetSecondaryBindings()) {
        const std::list<wxWindow*> windows = bound.listener->GetWindows();
        if (!bound.IsValid() || std::find(windows.begin(), windows.end(), window) == windows.end())
            continue;
        (*bound.listener)(flags);
        told.push_back(bound.traits);
    }
    return told;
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
