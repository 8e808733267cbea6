#pragma once
// The general panel's customisation dialog: every panel whose toolbar button is shown, as a node
// that folds, with the rows it offers the general panel under it, each with a "Show" check box.
// The user checks rows, moves a checked row up or down, clears the whole choice and decides
// whether the general panel's toolbar button shows. While the dialog is open the general panel is
// the main dialog's active panel and previews every change; rows that do not fit it are marked
// red. OK makes the choice the general panel's (which stores it); Cancel or closing the window
// brings back the previous choice and the button's earlier visibility.

#include <cstdint>
#include <deque>
#include <memory>

#include <wx/dialog.h>

#include "ui/panels/general_panel_features.h"

class GenericPanel;
class MainDialog;
class PdCcRadioButton;
class PdDialogHost;
class PdUiContext;
class TlCcListCtrl;
class TlCcListCtrlEvent;
class wxButton;

// The dialog's entry of one listed row: the offer, its place on the general panel (smaller first)
// and whether it only mirrors the check of the same feature under another panel.
class CustomGeneralPanelControlDataEx : public CustomGeneralPanelControlData {
public:
    CustomGeneralPanelControlDataEx(const CustomGeneralPanelControlData& entry, std::uint64_t position)
        : CustomGeneralPanelControlData(entry), m_position(position)
    {
    }
    std::uint64_t GetPosition() const { return m_position; }
    void SetPosition(std::uint64_t position) { m_position = position; }
    bool IsFaked() const { return m_faked; }
    void SetFaked(bool faked) { m_faked = faked; }

private:
    std::uint64_t m_position;
    bool m_faked = false;
};

class CustomizeGeneralPanelDialog : public wxDialog {
public:
    enum UpdateGenericPanel_e : int { eUpdateInitial = 0, eUpdateChanged = 1, eUpdateOk = 2, eUpdateCancel = 3 };

    // The class runtime makes it without parent and application.
    CustomizeGeneralPanelDialog();
    CustomizeGeneralPanelDialog(wxWindow* parent, PdDialogHost* app);
    ~CustomizeGeneralPanelDialog() override;
    CustomizeGeneralPanelDialog(const CustomizeGeneralPanelDialog&) = delete;
    CustomizeGeneralPanelDialog& operator=(const CustomizeGeneralPanelDialog&) = delete;

    // False, leaving the dialog invalid, without application or main dialog, OK and Cancel, the
    // list, the two radio buttons, or the main dialog's general panel. From the radio buttons on,
    // the general panel's button is shown and the general panel is active even when it fails.
    bool Create(wxWindow* parent);
    bool IsValid() const { return m_valid; }
    PdDialogHost* GetPrinterDriver() const { return m_app; }
    TlCcListCtrl* GetList() const { return m_list; }
    // The list's columns: the panels' tree, the "Show" check boxes and the rows' labels.
    unsigned long GetTreeColumn() const { return m_treeColumn; }
    unsigned long GetShowColumn() const { return m_showColumn; }
    unsigned long GetLabelColumn() const { return m_labelColumn; }

    // The general panel's own offers: its defaults.
    void GetGeneralPanelDefaultFeatures(CustomGeneralPanelControlDatas_t& entries) const;
    // Up and Down follow the selected row: only for a checked row of a feature (ids 5 on) that has
    // a checked row before or after it on the general panel.
    void UpdateButtons();
    // Hands the checked rows to the general panel (a preview for a change, kept on opening and on
    // OK, thrown away on cancel) and marks the rows that did not fit.
    void UpdateGenericPanel(UpdateGenericPanel_e mode);
    // The entry that counts for the feature: the entry itself, or the first unfaked entry of its
    // feature; null when none.
    CustomGeneralPanelControlDataEx* FindUnFakedItem(CustomGeneralPanelControlDataEx* entry) const;
    // The checked, shown, unfaked row of a feature nearest before (after) the entry on the general
    // panel; null when none.
    CustomGeneralPanelControlDataEx* FindUpperItem(const CustomGeneralPanelControlDataEx* entry) const;
    CustomGeneralPanelControlDataEx* FindLowerItem(const CustomGeneralPanelControlDataEx* entry) const;
    // A text field of the dialog with the keyboard focus loses it.
    void EnableMainWindow();

private:
    MainDialog* GetMainDialog() const;
    // The candidate of FindUpperItem (above) or FindLowerItem.
    CustomGeneralPanelControlDataEx* FindNeighbour(const CustomGeneralPanelControlDataEx* entry, bool above) const;
    CustomGeneralPanelControlDataEx* DataOf(unsigned long item) const;
    // Adds a panel's node and its rows; K is the choice the dialog opens with.
    void AddPanel(const wxString& title, const CustomGeneralPanelControlDatas_t& offers,
                  const CustomGeneralPanelControlDatas_t& choice, std::uint64_t& nextPosition);
    void HandleShowCheck(const TlCcListCtrlEvent& event);
    void HandleTreeCheck(const TlCcListCtrlEvent& event);
    // Moves the selected row before its upper (after its lower) neighbour on the general panel.
    void MoveSelected(bool up);
    void OnButtonUp(wxCommandEvent& event);
    void OnButtonDown(wxCommandEvent& event);
    void OnButtonClear(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCheckChanged(TlCcListCtrlEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    // The button's earlier visibility and the committed rows again; ends with 5101 when modal.
    void RestoreAndEnd();

    PdDialogHost* m_app = nullptr;
    PdUiContext* m_context = nullptr;  // the host's
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_up = nullptr;
    wxButton* m_down = nullptr;
    wxButton* m_clear = nullptr;
    TlCcListCtrl* m_list = nullptr;
    unsigned long m_treeColumn = ~0UL;
    unsigned long m_showColumn = ~0UL;
    unsigned long m_labelColumn = ~0UL;
    PdCcRadioButton* m_showGeneralPanel = nullptr;
    PdCcRadioButton* m_hideGeneralPanel = nullptr;
    GenericPanel* m_generalPanel = nullptr;
    bool m_valid = false;
    bool m_generalPanelShownBefore = true;
    // The rows' entries, which the list's items point to.
    std::deque<std::unique_ptr<CustomGeneralPanelControlDataEx>> m_entries;

    wxDECLARE_DYNAMIC_CLASS(CustomizeGeneralPanelDialog);
};

// Runs the dialog modally over the main dialog: 5100 when confirmed, 5101 when cancelled, when it
// cannot be built or when it is open already.
int ShowCustomizeGeneralPanelDialog(PdDialogHost* app);
// Shows or hides the general panel's toolbar button as the user's choice; nothing without the
// application or its main dialog.
void ShowGenericPanel(const PdDialogHost* app, bool show);
// True when no entry is shown, also for none.
bool AllFeaturesHidden(const CustomGeneralPanelControlDatas_t& entries);
