#pragma once
// What the general panel's tests share: the general panel and the finishing panel loaded from the
// dialog's layout document as the main dialog loads them, each with its toolbar button, under the
// finishing tests' host, preferences folder and installed finishing units. The general panel is
// shown at a fixed size; the finishing panel's rows serve as the rows the user picks.

#include <algorithm>
#include <string>
#include <vector>

#include <wx/gbsizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app_model/stored/driver_config.h"
#include "ui/panels/general_panel.h"
#include "ui/panels/tests/finishing_panel_test_support.h"
#include "ui/widgets/system_bell.h"

class GeneralPanelTest : public FinishingPanelTest {
protected:
    // About the main dialog's client width.
    static constexpr int sc_width = 740;

    void SetUp() override
    {
        FinishingPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_previousBell = TlSetRingBell([this] { ++m_bells; });
    }
    void TearDown() override
    {
        TlSetRingBell(m_previousBell);
        FinishingPanelTest::TearDown();
    }

    // Both panels made by class name, loaded, hidden and pre-initialised one after the other as
    // the main dialog makes them, the general panel's button first as in the dialog's order; the
    // finishing panel's button hidden when asked.
    GenericPanel* LoadPanels(bool finishingButtonShown = true)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* strip = new TlCcToolsScroller(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(-1, 64));
        column->Add(strip, wxSizerFlags(0).Expand());
        m_generalButton = MakeButton(strip, "MAIN_BTN_GENERIC");
        m_finishingButton = MakeButton(strip, "MAIN_BTN_FINISHING");
        m_frame->SetSizer(column);
        PanelPlacement placement;
        placement.column = column;
        placement.hidden = true;
        placement.button = m_generalButton;
        m_general = MakeLayoutPanel<GenericPanel>(*m_host, "GenericPanel", false, placement);
        placement.button = m_finishingButton;
        m_finishing = MakeLayoutPanel<FinishingPanel>(*m_host, "FinishingPanel", false, placement);
        if (m_general == nullptr || m_finishing == nullptr)
            return nullptr;
        m_panel = m_finishing;
        if (!finishingButtonShown)
            m_finishingButton->Hide();
        return m_general;
    }
    // The general panel's first activation, as the main dialog makes it, at the height given.
    void ActivateGeneral(int height)
    {
        SetPanelHeight(height);
        m_general->Initialize();
        m_host->FindPanel("GenericPanel")->isInitialized = true;
        m_general->Show();
        m_frame->Layout();
        m_general->Activate(true);
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }
    GenericPanel* LoadAndActivateGeneral(int height)
    {
        if (LoadPanels() == nullptr)
            return nullptr;
        ActivateGeneral(height);
        return m_general;
    }
    // The general panel's height: the frame's client area less the toolbar strip.
    void SetPanelHeight(int height)
    {
        const int strip = m_frame->GetSizer() != nullptr ? m_frame->GetSizer()->GetItem(std::size_t{0})->GetMinSize().GetHeight() : 0;
        m_frame->SetClientSize(wxSize(sc_width, height + strip));
        m_frame->Layout();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }

    static CustomGeneralPanelControlData Finishing(std::uint32_t id)
    {
        return CustomGeneralPanelControlData("FinishingPanel", static_cast<CustomGeneralPanelFeature_e>(id), true);
    }
    static CustomGeneralPanelControlData General(std::uint32_t id, bool shown = true)
    {
        return CustomGeneralPanelControlData("GenericPanel", static_cast<CustomGeneralPanelFeature_e>(id), shown);
    }
    static CustomGeneralPanelControlDatas_t FinishingRows(const std::vector<std::uint32_t>& ids)
    {
        CustomGeneralPanelControlDatas_t rows;
        for (std::uint32_t id : ids)
            rows.push_back(Finishing(id));
        return rows;
    }

    wxGridBagSizer* Grid() const { return dynamic_cast<wxGridBagSizer*>(m_general->GetRowArea()->GetSizer()); }
    // The rows of the grid: entry and place, in item order.
    struct PlacedRow {
        std::uint32_t id;
        int row;
        int column;
        bool operator==(const PlacedRow& other) const
        {
            return id == other.id && row == other.row && column == other.column;
        }
    };
    std::vector<PlacedRow> Placed() const
    {
        std::vector<PlacedRow> placed;
        wxGridBagSizer* grid = Grid();
        if (grid == nullptr)
            return placed;
        for (std::size_t i = 0; i < grid->GetItemCount(); ++i) {
            const auto* data = dynamic_cast<const CustomGeneralPanelControlDataObject*>(grid->GetItem(i)->GetUserData());
            if (data == nullptr)
                continue;
            const wxGBPosition at = grid->GetItemPosition(i);
            placed.push_back({data->GetEntry().GetFeature(), at.GetRow(), at.GetCol()});
        }
        return placed;
    }
    std::vector<std::uint32_t> PlacedIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const PlacedRow& row : Placed())
            ids.push_back(row.id);
        return ids;
    }
    // The windows of the grid's row of the feature, nested sizers opened; none when no row shows it.
    std::vector<wxWindow*> RowWindows(std::uint32_t id) const
    {
        std::vector<wxWindow*> windows;
        wxGridBagSizer* grid = Grid();
        for (std::size_t i = 0; grid != nullptr && i < grid->GetItemCount(); ++i) {
            const auto* data = dynamic_cast<const CustomGeneralPanelControlDataObject*>(grid->GetItem(i)->GetUserData());
            if (data != nullptr && data->GetEntry().GetFeature() == id)
                CollectWindows(grid->GetItem(i), windows);
        }
        return windows;
    }
    static void CollectWindows(const wxSizerItem* item, std::vector<wxWindow*>& windows)
    {
        if (item->GetWindow() != nullptr)
            windows.push_back(item->GetWindow());
        if (const wxSizer* sizer = item->GetSizer())
            for (const wxSizerItem* child : sizer->GetChildren())
                CollectWindows(child, windows);
    }
    // The stored keys of the printer's "CustomPanel" sub-group, "Count" first.
    std::vector<std::string> StoredKeys() const
    {
        std::vector<std::string> keys;
        const TlSharedPointer<TlConfig> store = m_model->GetConfig(PdConfigBase::ConfigPrinter);
        if (!store)
            return keys;
        wxConfigBase* config = store->GetConfigPtr();
        const wxString group = TlJoinConfigPath(store->GetRootPath(), "CustomPanel");
        if (!config->HasGroup(group))
            return keys;
        const wxString previous = config->GetPath();
        config->SetPath(group);
        wxString key;
        long cookie = 0;
        for (bool more = config->GetFirstEntry(key, cookie); more; more = config->GetNextEntry(key, cookie))
            keys.push_back(key.utf8_string());
        config->SetPath(previous);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    GenericPanel* m_general = nullptr;
    FinishingPanel* m_finishing = nullptr;
    CountingToolbarButton* m_generalButton = nullptr;
    CountingToolbarButton* m_finishingButton = nullptr;
    int m_bells = 0;

private:
    CountingToolbarButton* MakeButton(wxWindow* strip, const char* name)
    {
        auto* button = new CountingToolbarButton();
        button->Create(strip, wxID_ANY, wxBitmapBundle(), wxDefaultPosition, wxSize(58, 58), 0, wxDefaultValidator,
                       name);
        return button;
    }

    std::function<void()> m_previousBell;
};
