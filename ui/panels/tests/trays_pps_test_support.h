#pragma once
// The page-specific panel as the main dialog makes it: created by its class name, loaded from the
// dialog's layout document in a frame with its toolbar button, pre-initialised, initialised and
// activated in a host of its own; entries built for the tests, and the record's list written and
// read without the Set operation.

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app_model/papers/page_list_text.h"
#include "app_model/set/set_operation.h"
#include "core/ranges/tray_list_bytes.h"
#include "tests/support/gui/choice_pop_up.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/panels/trays_pps_panel.h"
#include "ui/widgets/min_size_panels.h"
#include "ui/widgets/spin_ctrl.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tools_scroller.h"

// ---- Entries ----

inline PdPageRanges_t Pages(const char* text)
{
    PdPageRanges_t ranges;
    PdValidatePagesString(wxString::FromUTF8(text), &ranges, ULONG_MAX, 65535, 1);
    return ranges;
}

inline PdPpsEntry_t Entry(PdPPSPrintType_e type, const char* pages, PdPPSInputSlot_e slot = PdPPSInputSlot_Auto)
{
    PdPpsEntry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(type);
    entry.value.inputSlot = static_cast<std::uint8_t>(slot);
    entry.ranges = Pages(pages);
    return entry;
}

// A tab on its page with its sheets inserted where it says, each sheet with a punch of its own.
inline PdPpsEntry_t Tab(const char* page, PdTPPSInsert_e insert, std::size_t sheets,
                        PdTPPSPageMode_e pageMode = PdTPPSPageMode_Tab)
{
    PdPpsEntry_t tab = Entry(PdPPSPrintType_Tab, page);
    tab.value.tab.insert = static_cast<std::uint8_t>(insert);
    tab.value.tab.pageMode = static_cast<std::uint8_t>(pageMode);
    for (std::size_t i = 0; i < sheets; ++i) {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.tabSheetValue = static_cast<std::uint16_t>(i);
        sheet.punch = static_cast<std::uint8_t>(PdPPSPunch_None + i);
        tab.value.insertedTabSheets.push_back(sheet);
    }
    return tab;
}

class TraysPpsTest : public PanelGuiTest {
protected:
    using List = TlCcListCtrl;

    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureDialogImages();
        static const bool s_handlers = [] {
            wxXmlResource::Get()->AddHandler(std::make_unique<TlCcSpinCtrlXmlHandler>().release());
            wxXmlResource::Get()->AddHandler(std::make_unique<TlCcListCtrlXmlHandler>().release());
            wxXmlResource::Get()->InitAllHandlers();
            // Named only by the layout document, which makes it by name: used here, it is linked.
            return wxString(wxCLASSINFO(TlCcMinHeightLikeComboBoxPanel)->GetClassName()) ==
                   "TlCcMinHeightLikeComboBoxPanel";
        }();
        ASSERT_TRUE(s_handlers);
        m_model = &m_app->GetModel();
        // Taken in whole, the record starts an empty undo history: no change of an earlier test is
        // set back by the automatic undo of this one's.
        const PdCoreData start = m_model->GetCoreData();
        m_model->SetPlatformDataAndCoreData(
            nullptr, &start, PdAppModel::SetPlatCoreDataFlags_t(PdAppModel::CopyPermanentlyReadOnlyFeatures));
        m_savedRecord = std::make_unique<PdCoreData>(m_model->GetCoreData());
        m_savedOptions = m_model->GetInstallableOptions();
        m_savedModes = m_model->GetUiModeFlags();
        m_host = std::make_unique<TestPanelHost>(m_app);
    }
    void TearDown() override
    {
        PdGetTestUiApp()->SetMainDialogInitializationFinished(false);
        PanelGuiTest::TearDown();
        if (m_savedRecord) {
            m_model->GetCoreData() = *m_savedRecord;
            m_model->GetInstallableOptions() = m_savedOptions;
            m_model->SetUiModeFlags(m_savedModes);
            m_model->GetPaperProfileList().clear();
        }
        m_host.reset();
    }

    // The panel made, loaded, pre-initialised and, unless asked not to, initialised and activated.
    TraysPpsPanel* MakePanel(bool activate = true)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* strip = new TlCcToolsScroller(m_frame.get(), wxID_ANY);
        m_button = new PdCcBitmapButton();
        m_button->Create(strip, wxID_ANY, wxBitmapBundle(), wxDefaultPosition, wxSize(58, 58), 0, wxDefaultValidator,
                         "MAIN_BTN_TRAYSPPS");
        strip->SetMinSize(wxSize(-1, 60));
        sizer->Add(strip, 0, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->SetSize(1100, 460);
        PanelPlacement placement;
        placement.button = m_button;
        placement.column = sizer;
        placement.recordName = L"TraysPpsPanel";
        placement.hidden = true;
        m_panel = MakeLayoutPanel<TraysPpsPanel>(*m_host, "TraysPpsPanel", false, placement);
        if (m_panel == nullptr)
            return nullptr;
        m_list = m_panel->GetList();
        m_frame->Show();
        if (activate)
            Activate();
        return m_panel;
    }
    // What the main dialog does on the panel's first activation.
    void Activate()
    {
        m_host->SetActive(m_panel);
        MainDialogPanelData* record = m_host->FindPanel("TraysPpsPanel");
        if (!record->isInitialized) {
            m_panel->Initialize();
            record->isInitialized = true;
        }
        m_panel->Show();
        m_frame->Layout();
        if (!record->wasActivated)
            m_model->UpdateBoundListeners({}, CoreDataExternalRefresh);
        m_panel->Activate(!record->wasActivated);
        record->wasActivated = true;
        Flush();
    }

    // ---- Entries and the record's list ----

    // Into the record as it is, telling nobody.
    void Store(const PdTrayRanges_t& list)
    {
        unsigned char bytes[DtPageSpecificTrays::sc_count];
        ASSERT_TRUE(PdEncodeFromList(list, bytes, sizeof bytes, nullptr));
        m_model->GetCoreData().Member<DtPageSpecificTrays>().Set(bytes);
    }
    PdTrayRanges_t Stored() const
    {
        PdTrayRanges_t list;
        EXPECT_TRUE(PdDecodeToList(m_model->GetCoreData().Member<DtPageSpecificTrays>().Val(),
                                   DtPageSpecificTrays::sc_count, list, false, false));
        return list;
    }
    std::vector<std::uint8_t> StoredBytes() const
    {
        const unsigned char* bytes = m_model->GetCoreData().Member<DtPageSpecificTrays>().Val();
        return std::vector<std::uint8_t>(bytes, bytes + DtPageSpecificTrays::sc_count);
    }
    // The newest change the undo history keeps is a recorded change of the feature.
    template <class Dt>
    bool LastChangeIsRecorded() const
    {
        const std::list<PdAppModel::UpdateData>& history = m_model->GetUndoHistory();
        return !history.empty() && history.back().trait.Get() == &m_model->GetCoreData().Member<Dt>() &&
               history.back().flag == PdAppModel::AutoUndoRecord;
    }
    bool LastChangeIsTheListsRecorded() const { return LastChangeIsRecorded<DtPageSpecificTrays>(); }

    // ---- The list ----

    unsigned long Column(PdPpsColumn_e column) const { return m_panel->GetColumn(column); }
    std::string Cell(unsigned long row, PdPpsColumn_e column) const
    {
        return m_list->GetItemText(row, Column(column)).utf8_string();
    }
    std::vector<std::string> ColumnTexts(PdPpsColumn_e column) const
    {
        std::vector<std::string> texts;
        for (unsigned long row = 0; row < m_list->GetItemCount(); ++row)
            texts.push_back(Cell(row, column));
        return texts;
    }
    std::vector<PdPpsRowState_e> States() const
    {
        std::vector<PdPpsRowState_e> states;
        for (unsigned long row = 0; row < m_list->GetItemCount(); ++row)
            states.push_back(m_panel->GetRowState(row));
        return states;
    }
    // Opens the text editor of the cell, puts the text in and accepts it as Enter does.
    void EditText(unsigned long row, PdPpsColumn_e column, const wxString& text)
    {
        m_list->CreateTextCtrl(row, Column(column));
        auto* editor = dynamic_cast<TlCcTextCtrl*>(m_list->GetEditor());
        ASSERT_NE(editor, nullptr) << "row " << row << ", column " << column;
        editor->ChangeValue(text);
        m_list->FinishControl(List::eFinishAccept);
        Flush();
    }
    // Opens the choice of the cell; null when it does not open.
    PdCcChoice* OpenChoice(unsigned long row, PdPpsColumn_e column)
    {
        m_list->CreateChoice(row, Column(column));
        return dynamic_cast<PdCcChoice*>(m_list->GetEditor());
    }
    void CloseChoice()
    {
        m_list->FinishControl(List::eFinishCancel);
        Flush();
    }
    // Chooses the entry of the value in the cell's open pop-up, as a click on it does.
    void Choose(unsigned long row, PdPpsColumn_e column, std::uint64_t value)
    {
        PdCcChoice* choice = OpenChoice(row, column);
        ASSERT_NE(choice, nullptr) << "row " << row << ", column " << column;
        const int entry = choice->FindByValue(value);
        ASSERT_NE(entry, -1) << "value " << value;
        ASSERT_TRUE(PdChooseInOpenPopUp(choice, static_cast<unsigned int>(entry)));
        Flush();
        ASSERT_EQ(m_list->GetEditor(), nullptr);
    }
    unsigned long Trailer() const { return m_list->GetItemCount(); }
    void SelectOnly(const std::vector<unsigned long>& rows)
    {
        m_list->Select(List::sc_none, List::eDeselect, true);
        for (unsigned long row : rows)
            m_list->Select(row, List::eSelect, false);
        Flush();
    }
    // The posted events (selection changes, editors to delete, pop-ups' ends) handled.
    static void Flush()
    {
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
        }
    }

    PdAppModel* m_model = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    TraysPpsPanel* m_panel = nullptr;
    PdCcListCtrl* m_list = nullptr;
    PdCcBitmapButton* m_button = nullptr;

private:
    std::unique_ptr<PdCoreData> m_savedRecord;
    PdInstallableOptions m_savedOptions;
    PdAppModel::UiModeFlags_t m_savedModes;
};
