#pragma once
// The list's in-place cell editors and cell tool tips. An editor (a text field or a choice) lies
// over its cell as the list's child; a small handler pushed onto it turns its keys, focus changes
// and choices into accepting or cancelling the edit. An accepted edit is reported for the edited
// row and then for every other selected row, so that one edit can change a whole selection.

#include "ui/controls/list_ctrl.h"

#include <wx/event.h>

class wxWindow;

class TlCcListCtrl::TlCcListCtrlControlWrapper : public wxEvtHandler {
public:
    // Pushed as the editor's first handler; the editor takes the keyboard focus. In a dialog the
    // Escape and Enter keys are taken from the dialog until the edit ends, so that they end only
    // the edit (cancelled, accepted) and neither press the dialog's Cancel nor its OK.
    TlCcListCtrlControlWrapper(TlCcListCtrl* list, wxWindow* editor, unsigned long item, unsigned long column);
    // Closes the edit when still open and destroys the editor unless it is being deleted already.
    ~TlCcListCtrlControlWrapper() override;
    TlCcListCtrlControlWrapper(const TlCcListCtrlControlWrapper&) = delete;
    TlCcListCtrlControlWrapper& operator=(const TlCcListCtrlControlWrapper&) = delete;

    // At most once each: a close without accepting first reports the cancel.
    void CloseControl();
    void AcceptChanges();
    void AcceptChangesAndClose();
    // A text is accepted, a choice cancelled: what a click elsewhere means.
    void AcceptChangesBasedOnControlTypeAndClose();
    void UnsetEscapeId();
    // The list goes first: the wrapper leaves the editor quietly, reporting nothing.
    void Detach();

    wxWindow* GetEditor() const { return m_editor; }
    unsigned long GetItem() const { return m_item; }
    unsigned long GetColumn() const { return m_column; }
    bool IsClosed() const { return m_closed; }
    bool IsAccepted() const { return m_accepted; }

    // The choice's pop-up opens and closes; once the choice it may have made has been handled, a
    // pop-up closed without a choice cancels the edit and one closed on the entry shown before
    // accepts it.
    void PopupShown(bool shown);

private:
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSelected(wxCommandEvent& event);
    void ConnectPopup();
    void DisconnectPopup();

    TlCcListCtrl* m_list;
    wxWindow* m_editor;
    bool m_closed = false;
    bool m_accepted = false;
    bool m_escapeIdSaved = false;
    int m_savedEscapeId = 0;
    int m_savedAffirmativeId = 0;
    unsigned long m_item;
    unsigned long m_column;
    bool m_popupShown = false;
    unsigned long m_popupHandler = 0;  // the pop-up's connection, 0 none
};

// The cell under the pointer and its tool tip. The list sends TlCc_LISTCTRL_TOOLTIP_PRESHOW for
// every cell the pointer enters; nothing turns the show flag on, so no tip is shown.
class TlCcListCtrl::ToolTipItem {
public:
    explicit ToolTipItem(TlCcListCtrl* list) : m_list(list) {}

    // (sc_none, sc_none) when the pointer leaves the rows or the list loses the focus.
    void UpdateToolTip(unsigned long item, unsigned long column);
    void CreateToolTipForCell(unsigned long item, unsigned long column, bool ellipsed);
    // Whether the cell's text is wider than its column leaves room for.
    bool IsCellTextEllipsed(unsigned long item, unsigned long column) const;

private:
    TlCcListCtrl* m_list;
    unsigned long m_lastItem = sc_none;
    unsigned long m_lastColumn = sc_none;
    bool m_show = false;
};
