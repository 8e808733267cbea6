#pragma once
// The page-specific settings panel: a list whose rows give pages of the job their own print type,
// tray, paper profile, paper size, feed direction, inserted sheets and finishing, edited cell by
// cell and written back whole into the record's page-specific list after every edit; the rows
// give up pages an edited row takes, are coloured by their state, and offer in their cells only
// the values the job allows. Beside the list it binds the chapter and repeat controls, and offers
// the chapter and repeat rows to the general panel (trays_pps_panel_rows.cpp).
//
// The list shows the tab entries too (their sheets as rows of their own); the tabs page-specific
// panel edits them and exchanges its row selection with this one.

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include <wx/button.h>

#include "ui/controls/panel_list_ctrl.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/pps_row_checks.h"
#include "ui/panels/pps_tray_list.h"

class PdCcTextCtrl;

class TraysPpsPanel : public Base4Panels, public PdPpsSelectionExchange {
public:
    // Base name "TRAYSPPS"; the rows of the offers table.
    TraysPpsPanel();
    ~TraysPpsPanel() override;

    // ---- Base4Panels ----
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    void Initialize() override;
    void Activate(bool firstActivation) override;
    void SettingsLoaded(bool flag) override;
    void Uninitialize() override;
    void PreInitialize() override;
    void GetPanelButtonFeatures(std::list<PdDataTraitReference>& features) override;

    // ---- The selection the tabs panel takes over ----
    // Copies of the selected rows' entries in row order, a tab's (its sheets' too) as print type 5;
    // whether the user changed the selection since the panel was last activated, then forgotten.
    bool GetSelectedTrays(PdTrayRanges_t& entries);
    bool GetSelectedPpsEntries(PdTrayRanges_t& entries) override { return GetSelectedTrays(entries); }

    // ---- The list and its rows ----
    PdCcListCtrl* GetList() const { return m_list; }
    // The list's index of a column; sc_none before the columns are made.
    unsigned long GetColumn(PdPpsColumn_e column) const { return m_columns[column]; }
    // The row's entry; null without a list, for the trailer and for a row out of range.
    PdPpsEntry_t* GetTrayData(unsigned long row) const;
    long GetTrayDataValue(const PdPpsEntry_t* entry, unsigned long column) const;
    // The state the row was last coloured by; PpsRow_Fine out of range.
    PdPpsRowState_e GetRowState(unsigned long row) const;

    // The record's list; false when it was read only in part.
    bool CoreData2List(PdTrayRanges_t& list) const;
    // Stores the list whole as one recorded change. False, the record kept as it is, when the list
    // does not fit whole, or while the rows come from a list read only in part.
    bool List2CoreData(const PdTrayRanges_t& list);
    // Rebuilds the rows from the list, keeping the selection, focus and anchor by index.
    void List2View(const PdTrayRanges_t& list);
    // The list of the rows in display order.
    void View2List(PdTrayRanges_t& list);
    // Writes the cells of one row from its entry.
    void UpdatePpsDataOfItem(unsigned long row);
    // The common end of every cell edit: the entry adjusted for the kind of change, the other rows'
    // overlaps resolved, the list stored, the row scrolled to, every row coloured again. The entry
    // may be gone when it returns.
    void ItemChangeFinished(PdPpsEntry_t& entry, PdCheckPpsConstraints_e kind, unsigned long row, bool added);
    // The number of rows deleted.
    unsigned long DeleteSelectedPps();
    void DeleteAllPps();
    // The other rows give up pages the row now takes; the row's index after rows before it went.
    unsigned long CheckLastChangedItem(unsigned long row);
    // Colours every row by its state; with `edited`, an unstored copy of row `row`'s entry is
    // judged in its place.
    void ColorizeLimits(unsigned long row, const PdPpsEntry_t* edited);
    void BuildColumns();
    void UpdateButtonStates();

    // ---- What a choice cell offers for the row (null editor: nothing) ----
    void PreparePrintType(unsigned long row, PdCcChoice* editor);
    void PrepareInputSlot(unsigned long row, PdCcChoice* editor);
    void PrepareStaple(unsigned long row, PdCcChoice* editor);
    void PreparePunch(unsigned long row, PdCcChoice* editor);
    void PrepareFeedDir(unsigned long row, PdCcChoice* editor);
    void PreparePaperProfile(unsigned long row, PdCcChoice* editor);
    void PreparePaperSize(unsigned long row, PdCcChoice* editor);

    // ---- The chapter pages text (trays_pps_panel_rows.cpp) ----
    // Sets the pages typed (the last 30) as they are typed; the text is normalised only while the
    // user is not in it.
    void OnChapterPagesTextChanged(wxCommandEvent& event);
    // Leaving the text shows the pages as stored.
    void OnChapterPagesFocusLost(wxFocusEvent& event);

private:
    void OnKeyDown_GeneralPerPageSettings(wxKeyEvent& event);
    void OnSelected_GeneralPerPageSettings(wxCommandEvent& event);
    void OnText_GeneralPerPageSettings(TlCcListCtrlEvent& event);
    void OnChoice_GeneralPerPageSettings(TlCcListCtrlEvent& event);
    void OnCheck_GeneralPerPageSettings(TlCcListCtrlEvent& event);
    void OnSort_GeneralPerPageSettings(TlCcListCtrlEvent& event);
    void OnDeleteSelectedPps(wxCommandEvent& event);
    void OnDeleteAllPps(wxCommandEvent& event);
    // The Delete key and the Clear button: the selected rows go, and the rest is stored.
    void DeleteSelectedAndStore();
    void ApplyInstallableOptionsUpdateToUi(CoreDataUpdateFlags_t flags);
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags);
    void ReLocalizePpsList(PdUiContext* app, std::uint64_t textId);
    // The tabs panel's selected entries select the rows that show them.
    void ApplySelectionOfTabsPps();

    // The rows again from the record.
    void Reload();
    // The list of the rows stored; when the record keeps its list the rows show it again, unless the
    // list only did not fit (its rows then show red).
    void StoreRows();
    bool IsActivePanel() const;
    bool IsReadOnly() const;
    PdPpsCheckInputs CheckInputs() const;
    std::vector<const PdPpsEntry_t*> RowEntries() const;
    // The change a choice makes to an entry, and the kind of check it asks for; false when the
    // column changes nothing.
    bool ApplyChoice(PdPpsEntry_t& entry, unsigned long column, const TlCcChoice* editor, std::uint64_t value,
                     PdCheckPpsConstraints_e& kind);
    void FinishPageNumberEdit(PdPpsEntry_t& entry, const wxString& text, unsigned long row);
    // The pages a text gives the entry: one page for a tab, which keeps its pages for a text of none.
    PdPageRanges_t ParsePages(const PdPpsEntry_t& entry, const wxString& text) const;

    // The rows' entries: each row's item data is one of them.
    PdPpsEntry_t* AddRow(const PdPpsEntry_t& entry);
    void DeleteRow(unsigned long row);

    // Makes a chapter pages text follow DtChapterPages and set it as it is typed.
    void PrepareChapterPagesText(PdCcTextCtrl* text);

    PdCcListCtrl* m_list = nullptr;
    // Depth of the panel's own writes of the list, which decides which notifications rebuild rows.
    unsigned int m_writeDepth = 0;
    std::array<unsigned long, PpsColumn_Count> m_columns;
    std::vector<unsigned long> m_rememberedSelection;
    bool m_selectionChanged = false;
    wxButton* m_clearButton = nullptr;
    wxButton* m_clearAllButton = nullptr;
    std::vector<std::unique_ptr<PdPpsEntry_t>> m_entries;
    std::vector<PdPpsRowState_e> m_rowStates;
    // The rows come from a stored list read only in part: nothing of them is stored back.
    bool m_partialList = false;
    // The open choice was opened on the trailer: it adds one row, whatever rows are selected.
    bool m_choiceFromTrailer = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TraysPpsPanel);
};

// The chapter pages text's listener of DtChapterPages: it follows exactly one kind of news at a
// time (the value while the user is not in the text, the enabled or the shown state) and ignores
// a whole new record and news that come together.
void OnChapterPagesChangeFromExtern(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values,
                                    std::pair<PdCcTextCtrl*, PdUiContext*>& data);
