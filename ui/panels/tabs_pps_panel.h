#pragma once
// The per-page tab panel: the pages of the job that get a tab sheet, each with its tab set, its
// tab's position in the set, the text on the tab and its colour, whether the page is printed on
// the tab sheet or on the body, and tab sheets inserted before or after it. The panel keeps the
// tab pages itself, shows them in the tab list, previews the selected tabs enlarged, and after
// every edit writes them into the record's page-specific list in place of its tab entries, where
// the page-specific settings panel keeps its other entries; the two panels take over each other's
// selection when one of them is activated.

#include <cstdint>
#include <vector>

#include <wx/button.h>

#include "core/ranges/tab_page_list.h"
#include "ui/controls/tab_list_box.h"
#include "ui/controls/tab_previews.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/pps_tray_list.h"

class TabsPpsPanel : public Base4Panels, public PdTabListOwner, public PdPpsSelectionExchange {
public:
    // One row of the list: its tab page, the row's tab settings (the page's own on the page's
    // row, else the inserted sheet's), the sheet (null on the page's row) and the row's number.
    struct TabItemInfo {
        PdRangeOf<PdTrayData>* page = nullptr;
        PdTabSubData* subData = nullptr;
        PdTrayData* sheet = nullptr;
        unsigned long row = 0;

        bool IsValid() const { return page != nullptr && subData != nullptr && page->value.IsTab(); }
        bool IsPageRow() const { return IsValid() && subData == &page->value.tab; }
        bool HasInsertions() const { return IsValid() && subData->insert != 0; }
        // Every row but that of a page printed on the body shows a tab.
        bool HasTab() const { return IsValid() && (!IsPageRow() || page->value.tab.pageMode != PdTPPSPageMode_NoTab); }
    };

    // A selected row as it survives a change of the rows: its page, and its place beside the
    // page's row (sheets before the page -n … -1, the page's row 0, sheets after it 1 … n).
    struct SavedSelection {
        std::uint16_t page = 0;
        int offset = 0;
        bool operator==(const SavedSelection& other) const { return page == other.page && offset == other.offset; }
    };

    // Base name "TABSPPS"; no rows.
    TabsPpsPanel();
    ~TabsPpsPanel() override = default;

    // ---- Base4Panels ----
    void Initialize() override;
    void Activate(bool firstActivation) override;
    void Deactivate() override;
    void SettingsLoaded(bool flag) override;

    // ---- What the tab list reads ----
    const PdTrayRanges_t& GetTabList() const override { return m_tabs; }
    const PdRangeOf<PdTrayData>* GetTrayData(long row) const override;
    const PdTabSubData* GetTabSubData(long row) const override;
    // The screen x of the middle of the caption over the column; 20 and 30 without caption.
    int GetTab1Position() const override;
    int GetTab2Position() const override;

    // ---- The selection the page-specific settings panel takes over ----
    // Copies of the selected rows' pages in row order, an inserted sheet's with the sheet's data
    // as print type 6 (inserted before) or 7 (after); whether the user changed the selection here
    // since the other panel last asked, which the call forgets.
    bool GetSelectedTabs(PdTrayRanges_t& entries);
    bool GetSelectedPpsEntries(PdTrayRanges_t& entries) override { return GetSelectedTabs(entries); }
    // Selects the rows of the entries selected in the page-specific settings panel, after clearing
    // this list's selection when the user changed that one.
    void ApplySelectionOfTraysPps();

    // ---- The rows ----
    PdCcTabListBox* GetList() const { return m_list; }
    TabItemInfo GetItemInfo(unsigned long row);
    // The row of the page's own row; -1 for page 0 or a page without tab.
    long GetItemIndex(std::uint16_t page) const;
    // The tab pages from the record, the rows and the page text following them.
    void CoreData2TabsPPS();
    // The tab pages into the record; false, the record kept as it is, when the record's list was
    // read only in part or the new one does not fit whole (the rows then show red).
    bool TabsPPS2CoreData();
    // What the preview drew last.
    const TabTextPreviewDrawn& GetLastPreview() const { return m_lastPreview; }
    // Draws the preview of the selected rows into the rectangle.
    TabTextPreviewDrawn DrawPreview(wxDC& dc, const wxRect& rect);
    // The controls' states, values and items from the selected rows.
    void UpdateControlsFromSelection();

private:
    // A walk over the rows in row order with (tab settings, page, sheet, row); the function
    // returning false stops it, and the walk then answers true.
    template <class Visit>
    bool ForEachTabSubData(Visit&& visit)
    {
        return PdForEachTabListRow(m_tabs, visit);
    }
    std::vector<TabItemInfo> SelectedItems();
    // Each page with a selected row, once, in row order.
    std::vector<PdRangeOf<PdTrayData>*> SelectedPages();
    std::vector<SavedSelection> SaveSelection();
    void RestoreSavedSelection(const std::vector<SavedSelection>& saved);
    // The list's selection replaced by the rows of the tab settings, or by the pages' own rows.
    void SelectItems(const std::vector<const PdTabSubData*>& subData);
    void SelectItems(const std::vector<PdRangeOf<PdTrayData>*>& pages);
    void SelectAllPages();

    void SetItemCount(unsigned long count);
    void ShowPageText();
    bool IsReadOnlyMode() const;
    bool IsPlix() const;
    // In the record: a blank sheet inserted before the first page.
    bool PpsHasInsertBlankBefore1st() const;
    bool PageNumberIsValid(unsigned long page) const;
    unsigned long GetInsertionsValue() const;
    static void SetInsertionsForTab(PdRangeOf<PdTrayData>& page, unsigned long count);
    // After an edit of the pages: rows counted, stored, the pages' rows selected, controls updated.
    void FinishPageEdit(const std::vector<PdRangeOf<PdTrayData>*>& pages);
    void DeleteSelected();

    void OnCurrentPageChanged(wxCommandEvent& event);
    void OnPageModeChanged(wxCommandEvent& event);
    void OnInsertChanged(wxCommandEvent& event);
    void OnInsertionsChanged(wxCommandEvent& event);
    void OnTabTypeChanged(wxCommandEvent& event);
    void OnTabPositionChanged(wxCommandEvent& event);
    void OnTabTextColorChanged(wxCommandEvent& event);
    void OnTabTextChanged(wxCommandEvent& event);
    void OnUpdateSections(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnListKeyDown(wxKeyEvent& event);
    void OnListSelected(wxCommandEvent& event);
    void OnListDoubleClicked(wxCommandEvent& event);
    void OnDrawOrientationAndPositionPreview(wxPaintEvent& event);
    // The choice's selected value set in the field of every selected row's tab settings.
    void SetSelectedSubDataField(const PdCcChoice* choice, std::uint8_t PdTabSubData::*field);

    int CaptionCentre(const char* name, int fallback) const;

    PdTrayRanges_t m_tabs;
    std::vector<SavedSelection> m_savedSelection;
    bool m_selectionChanged = false;
    // The rows are the record's: read whole and stored after the last edit.
    bool m_stored = true;
    TabTextPreviewDrawn m_lastPreview;

    PdCcTabListBox* m_list = nullptr;
    PdCcSpinCtrl* m_currentPage = nullptr;
    PdCcChoice* m_pageMode = nullptr;
    PdCcChoice* m_insert = nullptr;
    PdCcSpinCtrl* m_insertions = nullptr;
    PdCcChoice* m_tabType = nullptr;
    PdCcChoice* m_tabPosition = nullptr;
    PdCcChoice* m_textColor = nullptr;
    PdCcTextCtrl* m_tabText = nullptr;
    PdCcTextCtrl* m_sections = nullptr;
    wxButton* m_update = nullptr;
    wxButton* m_delete = nullptr;
    wxWindow* m_preview = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabsPpsPanel);
};
