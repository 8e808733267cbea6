#pragma once
// What the tests of the panels made of bound rows share: the panel made by class name and loaded
// from the dialog's layout document the way the main dialog makes it, a general panel's row to
// build rows on, and the panel's row lists; the record is put back to its defaults after each test.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <vector>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app_model/app_model.h"
#include "core/defaults/core_defaults.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/window_helpers.h"

class BoundRowsPanelTest : public PanelGuiTest {
protected:
    // The class named here is what links the panel into the program.
    explicit BoundRowsPanelTest(const wxClassInfo* panelClass) : m_className(panelClass->GetClassName()) {}

    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureApplicationLayouts();
        m_model = &m_app->GetModel();
        m_model->GetCoreData() = PdGetCoreDefaults();
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_grid = new wxPanel(m_frame.get(), wxID_ANY);
        m_grid->Hide();
    }
    void TearDown() override
    {
        // What a general panel would have placed (and then owned), before the windows go.
        for (wxSizerItem* item : m_unplaced)
            delete item;
        m_frame.reset();
        m_host.reset();
        if (m_model != nullptr)
            m_model->GetCoreData() = PdGetCoreDefaults();
    }

    // Made by class name, loaded from its layout object, hidden and pre-initialised.
    Base4Panels* Load()
    {
        auto* panel = LoadPanelFromLayout<Base4Panels>(m_className.c_str());
        if (panel == nullptr)
            return nullptr;
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(panel, wxSizerFlags(1).Expand());
        m_frame->SetSizer(column);
        m_host->Add(panel, nullptr);
        panel->Hide();
        panel->PreInitialize();
        m_panel = panel;
        return panel;
    }
    // The first activation as the main dialog makes it, and the notification pass that follows.
    void Activate()
    {
        m_panel->Initialize();
        m_host->FindPanel(m_className)->isInitialized = true;
        m_panel->Show();
        m_model->UpdateBoundListeners({}, CoreDataFullRefresh);
        m_frame->SetClientSize(m_frame->GetSizer()->GetMinSize());
        m_frame->Layout();
        // The X server places and sizes the windows late.
        YieldFor(200);
    }
    Base4Panels* LoadAndActivate()
    {
        if (Load() == nullptr)
            return nullptr;
        Activate();
        return m_panel;
    }

    std::vector<std::uint32_t> Ids(unsigned int flags) const
    {
        CustomGeneralPanelControlDatas_t entries;
        m_panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)));
        std::vector<std::uint32_t> ids;
        for (const CustomGeneralPanelControlData& entry : entries) {
            EXPECT_EQ(entry.GetPanelName(), m_className);
            ids.push_back(entry.GetFeature());
        }
        return ids;
    }
    PrepareControlData Prepare(std::uint32_t id, wxWindow* parent)
    {
        PrepareControlData data = m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), parent, {});
        m_unplaced.insert(m_unplaced.end(), data.GetAllAdditionalItems().begin(), data.GetAllAdditionalItems().end());
        return data;
    }
    // Places a prepared general-panel row on the grid the way the general panel places it.
    void Place(const PrepareControlData& data, wxSizer* rows)
    {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        if (data.GetLabel() != nullptr && data.GetLabel() != data.GetControl())
            line->Add(data.GetLabel(), wxSizerFlags(2).Align(wxALIGN_CENTER_VERTICAL).Border(wxRIGHT, 5));
        line->Add(data.GetControl(), wxSizerFlags(data.GetControlFlags()).Proportion(3));
        for (wxSizerItem* item : data.GetAllAdditionalItems()) {
            line->Add(item);
            m_unplaced.erase(std::remove(m_unplaced.begin(), m_unplaced.end(), item), m_unplaced.end());
        }
        rows->Add(line, wxSizerFlags(0).Expand().Border(wxALL, 2));
    }
    static PdCcConstraintIcon* Icon(const PrepareControlData& data)
    {
        return data.GetIcons().empty() ? nullptr : dynamic_cast<PdCcConstraintIcon*>(data.GetIcons().front());
    }
    // The icon the page's control carries.
    PdCcConstraintIcon* PageIcon(wxWindow* control) const
    {
        return dynamic_cast<PdCcConstraintIcon*>(TlFindWindowByNameAndClass(
            PdCcConstraintIcon::MakeIconName(control->GetName()), m_panel, wxCLASSINFO(PdCcConstraintIcon)));
    }

    // Every id gives a row without control, label or icon, with a parent and without one.
    void ExpectEmptyRows(std::initializer_list<std::uint32_t> ids)
    {
        for (std::uint32_t id : ids)
            for (wxWindow* parent : {static_cast<wxWindow*>(nullptr), static_cast<wxWindow*>(m_grid)}) {
                const PrepareControlData data = Prepare(id, parent);
                EXPECT_EQ(data.GetControl(), nullptr) << id;
                EXPECT_EQ(data.GetLabel(), nullptr) << id;
                EXPECT_TRUE(data.GetIcons().empty()) << id;
            }
        EXPECT_TRUE(m_grid->GetChildren().empty());
    }
    // The page's control of the row is bound and carries the row's icon, bound to the feature.
    void ExpectBoundWithIcon(std::uint32_t id, const wxString& name, unsigned int iconAlignment) const
    {
        wxWindow* control = Find(name);
        ASSERT_NE(control, nullptr) << name;
        auto* bindable = dynamic_cast<PdCcBindable*>(control);
        ASSERT_NE(bindable, nullptr) << name;
        EXPECT_TRUE(bindable->IsBoundToRecord()) << name;
        PdCcConstraintIcon* icon = PageIcon(control);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->GetControl(), control) << name;
        EXPECT_EQ(icon->GetAlignment().Get(), iconAlignment) << name;
        EXPECT_EQ(icon->GetBoundTraits(), (std::list<PdDataTraitReference>{*PdGetGeneralPanelFeatureTrait(Record(), id)}))
            << name;
    }

    template <class T = wxWindow>
    T* Find(const wxString& name) const
    {
        return m_panel != nullptr ? m_panel->FindInPanel<T>(name) : nullptr;
    }
    const PdCoreData& Record() const { return m_model->GetCoreData(); }

    const wxString m_className;
    PdAppModel* m_model = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    Base4Panels* m_panel = nullptr;
    wxPanel* m_grid = nullptr;
    std::vector<wxSizerItem*> m_unplaced;
};
