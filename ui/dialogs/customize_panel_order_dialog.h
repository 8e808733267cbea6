#pragma once
// The panel-order dialog: every panel of the main dialog in its current order with a check box
// each. Every change takes effect in the main dialog at once; OK stores the result for the
// printer, Cancel or closing the window brings back the stored state. The options panel cannot be
// unchecked, so the way back to this dialog stays open. Panels a constraint hides are not listed
// and keep their place.
//
// The dialog reaches its list through PdPanelOrderList: on the screen the layout's list control
// (PdPanelOrderListCtrl); a model without display (PdPanelOrderListModel) stands in for it where the
// dialog's logic is tested without a window.

#include <deque>
#include <memory>
#include <vector>

#include <wx/dialog.h>
#include <wx/string.h>

#include "ui/controls/list_ctrl.h"
#include "ui/dialogs/main_dialog.h"

class PdDialogHost;
class PdUiContext;
class wxButton;

// What the dialog needs of its list: items with a label, a check box (checked, enabled), a shown
// state, the item's class name as data, and one selection. Items are counted from 0.
class PdPanelOrderList {
public:
    virtual ~PdPanelOrderList() = default;

    // The check column's and the label column's titles.
    virtual void SetColumnTitles(const wxString& checkTitle, const wxString& labelTitle) = 0;
    virtual wxString GetColumnTitle(int column) const = 0;
    virtual void DeleteAll() = 0;
    // The new item's index, or -1 when none could be added.
    virtual long Add() = 0;
    virtual long GetCount() const = 0;
    virtual void SetLabel(long item, const wxString& label) = 0;
    virtual wxString GetLabel(long item) const = 0;
    virtual void SetChecked(long item, bool checked) = 0;
    virtual bool IsChecked(long item) const = 0;
    virtual void EnableCheck(long item, bool enable) = 0;
    virtual bool IsCheckEnabled(long item) const = 0;
    virtual void SetShown(long item, bool shown) = 0;
    virtual bool IsShown(long item) const = 0;
    // Empty: the item has no data.
    virtual void SetData(long item, const wxString& className) = 0;
    virtual wxString GetData(long item) const = 0;
    // The selected item, or -1.
    virtual long GetSelection() const = 0;
    virtual void Select(long item) = 0;

protected:
    PdPanelOrderList() = default;
    PdPanelOrderList(const PdPanelOrderList&) = default;
    PdPanelOrderList& operator=(const PdPanelOrderList&) = default;
};

// The list without display.
class PdPanelOrderListModel final : public PdPanelOrderList {
public:
    void SetColumnTitles(const wxString& checkTitle, const wxString& labelTitle) override
    {
        m_titles[0] = checkTitle;
        m_titles[1] = labelTitle;
    }
    wxString GetColumnTitle(int column) const override { return column == 0 || column == 1 ? m_titles[column] : wxString(); }
    void DeleteAll() override { m_items.clear(); }
    long Add() override;
    long GetCount() const override { return static_cast<long>(m_items.size()); }
    void SetLabel(long item, const wxString& label) override;
    wxString GetLabel(long item) const override;
    void SetChecked(long item, bool checked) override;
    bool IsChecked(long item) const override;
    void EnableCheck(long item, bool enable) override;
    bool IsCheckEnabled(long item) const override;
    void SetShown(long item, bool shown) override;
    bool IsShown(long item) const override;
    void SetData(long item, const wxString& className) override;
    wxString GetData(long item) const override;
    long GetSelection() const override { return m_selection; }
    void Select(long item) override;

private:
    struct Item {
        wxString label;
        bool checked = false;
        bool checkEnabled = false;
        bool shown = true;
        wxString data;
    };
    Item* At(long item);
    const Item* At(long item) const;

    wxString m_titles[2];
    std::vector<Item> m_items;
    long m_selection = -1;
};

// The layout's list control with a check column and a label column. The class names are copies
// this adapter owns, handed to the items as their data; the list is the dialog's child window,
// which outlives the adapter.
class PdPanelOrderListCtrl final : public PdPanelOrderList {
public:
    PdPanelOrderListCtrl(TlCcListCtrl& list, unsigned long checkColumn, unsigned long labelColumn);

    TlCcListCtrl& GetListCtrl() const { return m_list; }
    void SetColumnTitles(const wxString& checkTitle, const wxString& labelTitle) override;
    // Column 0 is the check column's title, 1 the label column's.
    wxString GetColumnTitle(int column) const override;
    void DeleteAll() override;
    long Add() override;
    long GetCount() const override { return static_cast<long>(m_list.GetItemCount()); }
    void SetLabel(long item, const wxString& label) override;
    wxString GetLabel(long item) const override;
    void SetChecked(long item, bool checked) override;
    bool IsChecked(long item) const override;
    void EnableCheck(long item, bool enable) override;
    bool IsCheckEnabled(long item) const override;
    void SetShown(long item, bool shown) override;
    bool IsShown(long item) const override;
    void SetData(long item, const wxString& className) override;
    wxString GetData(long item) const override;
    long GetSelection() const override;
    // The only selected item, focused, anchored and scrolled into view.
    void Select(long item) override;

private:
    // The list's index of an item the adapter was given; none for a negative one.
    static unsigned long Index(long item) { return item < 0 ? TlCcListCtrl::sc_none : static_cast<unsigned long>(item); }

    TlCcListCtrl& m_list;
    unsigned long m_checkColumn;
    unsigned long m_labelColumn;
    std::deque<std::unique_ptr<wxString>> m_names;
};

class CustomizePanelOrderDialog : public wxDialog {
public:
    enum MovePanel_e : int { eMoveUp = 0, eMoveDown = 1 };

    // The class runtime makes it without parent and application.
    CustomizePanelOrderDialog();
    CustomizePanelOrderDialog(wxWindow* parent, PdDialogHost* app);
    CustomizePanelOrderDialog(const CustomizePanelOrderDialog&) = delete;
    CustomizePanelOrderDialog& operator=(const CustomizePanelOrderDialog&) = delete;

    // False, leaving the dialog invalid, without application, main dialog, OK and Cancel buttons,
    // list or active panel.
    bool Create(wxWindow* parent);
    bool IsValid() const { return m_valid; }
    PdDialogHost* GetDialogHost() const { return m_app; }
    PdPanelOrderList* GetList() const { return m_list.get(); }

    // Fills the list from the main dialog's rows; rows a constraint hides are listed but not shown.
    void SetTable(const std::vector<MainDialogPanelData>& rows);
    // Up and Down are enabled when a shown item lies before (after) the selected one.
    void UpdateButtons();
    // The list's order, hidden items included, up to the first item without data.
    MainDialog::PanelOrder_t GetPanelOrderAndVisibility() const;
    // Exchanges the item with the nearest shown one in the direction and selects that one.
    void MoveItem(long item, MovePanel_e direction);
    void ProcessButtonPress(MovePanel_e direction);
    // A text field of the dialog with the keyboard focus loses it.
    void EnableMainWindow();

    // What the list reports: a check box changed (column 0 is the check column), the selection moved.
    void OnCheckChanged(long item, int column, bool checked);
    void OnSelectionChanged();

private:
    MainDialog* GetMainDialog() const;
    void OnButtonUp(wxCommandEvent& event);
    void OnButtonDown(wxCommandEvent& event);
    void OnShowAll(wxCommandEvent& event);
    void OnDefault(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnListCheckChanged(TlCcListCtrlEvent& event);
    void OnListSelectionChanged(wxCommandEvent& event);
    // Brings back the stored state and ends with the code when modal.
    void RestoreAndEnd(int code);

    PdDialogHost* m_app = nullptr;
    PdUiContext* m_context = nullptr;  // the host's
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_showAll = nullptr;
    wxButton* m_default = nullptr;
    wxButton* m_up = nullptr;
    wxButton* m_down = nullptr;
    std::unique_ptr<PdPanelOrderList> m_list;
    TlCcListCtrl* m_listCtrl = nullptr;  // the layout's, behind m_list
    int m_checkColumn = -1;
    int m_labelColumn = -1;
    bool m_valid = false;

    wxDECLARE_DYNAMIC_CLASS(CustomizePanelOrderDialog);
};

// Runs the panel-order dialog modally over the main dialog: 5100 when confirmed, 5101 when
// cancelled, when it cannot be built, or when it is open already.
int ShowCustomizePanelOrderDialog(PdDialogHost* app);
