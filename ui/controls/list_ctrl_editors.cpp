// The list's in-place cell editors: opening a text field or a choice over a cell, the wrapper that
// turns the editor's keys, focus changes and choices into accepting or cancelling, the list's own
// writing back of type-3 cells, and the cell tool tips.

#include "ui/controls/list_ctrl_editors.h"

#include "ui/toolkit/combo_box_pop_up.h"
#include "ui/toolkit/tool_tips.h"
#include "ui/widgets/choice.h"
#include "ui/widgets/text_ctrl.h"

#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

namespace {

bool Contains(const std::vector<unsigned long>& indices, unsigned long index)
{
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

// Walks up the parent chain from the focused window, so focus on an inner child of a composite
// editor counts as well. With no focused window the loop never starts and the answer is false.
bool HasFocusWithin(const wxWindow* window)
{
    for (const wxWindow* focus = wxWindow::FindFocus(); focus != nullptr; focus = focus->GetParent())
        if (focus == window)
            return true;
    return false;
}

// Plain callback for the toolkit's signal. The pointer is the `this` that ConnectPopup handed
// over, so the connection has to be cut before the wrapper is gone; the destructor sees to that.
void OnPopupShownChanged(void* wrapper, bool shown)
{
    static_cast<TlCcListCtrl::TlCcListCtrlControlWrapper*>(wrapper)->PopupShown(shown);
}

// The list's handlers told of a cell's editor: before it is made (a handler may give one of its
// own) and before it shows (a handler may veto it).
void Tell(wxWindow& list, TlCcListCtrlEvent& event)
{
    // ProcessEvent runs the handlers before it returns, so the caller can read a given editor or a
    // veto from the event straight afterwards.
    event.SetEventObject(&list);
    list.GetEventHandler()->ProcessEvent(event);
}

// The cell's editor: the one a handler gave, else the list's own (`made`, asked only then), else a
// plain one, owned by the list once created.
template <class Editor, class Made>
Editor* EditorOfCell(Editor* given, Made&& made)
{
    if (given == nullptr)
        given = made();
    // The plain editor is only constructed here, it has no native window yet. That is why the
    // callers test GetHandle() before they call Create, which makes the list its parent and owner.
    if (given == nullptr)
        given = std::make_unique<Editor>().release();
    return given;
}

// An editor a handler vetoed goes before it ever showed; true then.
bool TakenDownWhenVetoed(wxWindow& editor, const TlCcListCtrlEvent& preshow)
{
    // At this point no wrapper refers to the editor, so destroying it is enough. After a true
    // result the caller must return without touching the editor again.
    if (!preshow.IsVetoed())
        return false;
    editor.Hide();
    editor.Destroy();
    return true;
}

}  // namespace

// ---- Whether a cell may be edited ----

bool TlCcListCtrl::AllowInPlaceEdit(unsigned long item, unsigned long column) const
{
    if (item == sc_none || column == sc_none)
        return false;
    // With selection switched on, an unselected row is refused, unless column 0 is a selector
    // column.
    if (m_selectionMode != eSelectNone && !IsSelected(item) && !IsSelectorColumn(0))
        return false;
    if (!IsCellEnabled(item, column))
        return false;
    const ItemType_e type = GetItemType(item, column);
    return type == eItemEditText || type == eItemAutoEditText || type == eItemChoice;
}

// ---- Opening an editor ----

namespace {

// The editor at its best height, but never taller than the row it edits, so that it covers no
// neighbouring row; centred in the row when it is lower.
void FitEditorIntoRow(wxWindow& editor, const wxRect& place)
{
    // For a row 20 pixels high, a best height of 16 gives an editor of 16 placed 2 pixels down; a
    // best height of 26 is cut to 20 and starts at the row's top.
    const int height = std::min(editor.GetBestSize().GetHeight(), place.height);
    editor.SetSize(place.x, place.y + (place.height - height) / 2, place.width, height);
}

}  // namespace

// Works out where an editor goes, or returns false when the item or column is out of range, the
// item is hidden or the cell has no rectangle. `editorColumn` is the column the editor covers; it
// differs from `column` for the trailer item, while the events keep reporting `column`.
bool TlCcListCtrl::PlaceEditor(unsigned long item, unsigned long column, unsigned long& editorColumn, wxRect& place)
{
    if (item >= GetItemCount(eAllItemsAndTrailer) || (column != sc_none && column >= m_columns.size()) ||
        !IsItemShown(item))
        return false;
    // Has to precede GetItemRect, so that the rectangle is taken after any scrolling.
    EnsureFullyVisible(item);
    editorColumn = column;
    // The trailer's editor goes over the first shown column of the normal kind, whichever column
    // was asked for; column 0 stands in when there is none.
    if (IsTrailerItem(item)) {
        editorColumn = 0;
        for (unsigned long at = 0; at < m_columns.size(); ++at) {
            if (IsColumnShown(at) && m_columns[at].kind == eColumnNormal) {
                editorColumn = at;
                break;
            }
        }
    }
    if (!GetItemRect(item, editorColumn, place))
        return false;
    // Cuts off the part left of the client area: x = -30 with width 120 becomes x = 0 with width
    // 90, which the minimum below then raises to 100.
    if (place.x < 0) {
        place.width += place.x;
        place.x = 0;
    }
    place.y = std::max(place.y, 0);
    // A narrow editor is widened to 100 pixels and kept inside the client area.
    const wxSize client = GetClientSize();
    // Example with a client width of 300: a cell at x = 250, 80 wide, is cut to 50, widened to 100
    // and then moved left to x = 200.
    const bool cut = place.x + place.width > client.x;
    if (cut)
        place.width = client.x - place.x;
    if (cut || place.width <= 99)
        place.width = std::max(place.width, 100);
    if (place.x + place.width > client.x)
        place.x = client.x - place.width;
    if (place.y + place.height > client.y)
        place.y = client.y - place.height;
    return true;
}

// Makes the editor the open one. m_wrappers owns the wrapper, m_editor merely points at it; a
// closed wrapper stays in m_wrappers until its delete event arrives, so the vector can hold more
// than the open edit.
TlCcListCtrl::TlCcListCtrlControlWrapper* TlCcListCtrl::OpenEditor(wxWindow* editor, unsigned long item,
                                                                  unsigned long column)
{
    m_wrappers.push_back(std::make_unique<TlCcListCtrlControlWrapper>(this, editor, item, column));
    m_editor = m_wrappers.back().get();
    editor->Show();
    return m_editor;
}

void TlCcListCtrl::CreateTextCtrl(unsigned long item, unsigned long column)
{
    unsigned long editorColumn = sc_none;
    wxRect place;
    if (!PlaceEditor(item, column, editorColumn, place))
        return;
    // Ends an edit still open: a text is accepted, a choice cancelled. It comes after PlaceEditor,
    // so a request that cannot be placed leaves the open edit alone.
    FinishControl(eFinishByKind);

    TlCcListCtrlEvent precreate(TlCc_LISTCTRL_TEXT_PRECREATE, item, column);
    Tell(*this, precreate);
    TlCcTextCtrl* editor = EditorOfCell(precreate.GetTextCtrl(), [&] { return NewTextCtrl(item, column); });

    // The trailer starts with an empty field; other rows start with the text of the cell.
    const wxString initial = IsTrailerItem(item) ? wxString() : GetItemText(item, editorColumn);
    // A handler may hand over a field that already has its window; that one just gets the text,
    // through ChangeValue, which unlike SetValue sends no text event. For a new field,
    // wxTE_PROCESS_ENTER keeps Enter from going to a dialog's default button.
    if (editor->GetHandle() == nullptr)
        editor->Create(this, wxID_ANY, initial, place.GetPosition(), place.GetSize(), wxTE_PROCESS_ENTER,
                       wxDefaultValidator, "text");
    else
        editor->ChangeValue(initial);
    // Kept hidden until the preshow handlers have answered, so a vetoed editor does not flash up.
    editor->Hide();
    FitEditorIntoRow(*editor, place);
    editor->SelectAll();

    TlCcListCtrlEvent preshow(TlCc_LISTCTRL_TEXT_PRESHOW, item, column, nullptr, editor);
    Tell(*this, preshow);
    if (TakenDownWhenVetoed(*editor, preshow))
        return;
    OpenEditor(editor, item, column);
    // The wrapper's constructor asked for the focus while the field was still hidden; the request
    // is repeated now that it is shown.
    editor->SetFocus();
}

void TlCcListCtrl::CreateChoice(unsigned long item, unsigned long column)
{
    unsigned long editorColumn = sc_none;
    wxRect place;
    if (!PlaceEditor(item, column, editorColumn, place))
        return;
    FinishControl(eFinishByKind);

    TlCcListCtrlEvent precreate(TlCc_LISTCTRL_CHOICE_PRECREATE, item, column);
    Tell(*this, precreate);
    TlCcChoice* editor = EditorOfCell(precreate.GetChoice(), [&] { return NewChoice(item, column); });

    // Hiding before Create makes wxWidgets create the window hidden, so it does not appear before
    // the preshow handlers have run.
    editor->Hide();
    if (editor->GetHandle() == nullptr)
        editor->Create(this, wxID_ANY, place.GetPosition(), place.GetSize(), 0, nullptr, 0, wxDefaultValidator,
                       "choice");
    FitEditorIntoRow(*editor, place);

    // A choice created above has no entries. This event carries the created control, and is the
    // last chance for a handler to fill it before the pop-up opens.
    TlCcListCtrlEvent preshow(TlCc_LISTCTRL_CHOICE_PRESHOW, item, column, editor);
    Tell(*this, preshow);
    if (TakenDownWhenVetoed(*editor, preshow))
        return;
    OpenEditor(editor, item, column);
    // GTK returns from opening the pop-up at once: the edit stays open until the pop-up closes
    // (PopupShown), and ends there unless an entry was chosen.
    TlOpenComboBoxPopUp(editor->GetHandle());
}

TlCcTextCtrl* TlCcListCtrl::NewTextCtrl(unsigned long /*item*/, unsigned long /*column*/)
{
    // Null makes EditorOfCell fall back to a plain text field.
    return nullptr;
}

TlCcChoice* TlCcListCtrl::NewChoice(unsigned long /*item*/, unsigned long /*column*/)
{
    return nullptr;
}

// ---- Ending an edit ----

bool TlCcListCtrl::FinishControl(FinishControlModeMode_e mode)
{
    // Copied because closing resets m_editor through FinishEditing. The wrapper object itself
    // outlives the call, since its deletion is only posted.
    TlCcListCtrlControlWrapper* wrapper = m_editor;
    if (wrapper == nullptr)
        return false;
    if (mode == eFinishCancel)
        wrapper->CloseControl();
    else if (mode == eFinishAccept)
        wrapper->AcceptChangesAndClose();
    else
        wrapper->AcceptChangesBasedOnControlTypeAndClose();
    return true;
}

wxWindow* TlCcListCtrl::GetEditor() const
{
    return m_editor != nullptr ? m_editor->GetEditor() : nullptr;
}

void TlCcListCtrl::FinishEditing(TlCcListCtrlControlWrapper* wrapper)
{
    // A handler of the cancel event may already have opened another editor; m_editor then points
    // at the new wrapper and must stay.
    if (m_editor == wrapper)
        m_editor = nullptr;
    // Deleted from the event queue, once the wrapper's own handler has returned.
    wxCommandEvent event(TlCc_LISTCTRL_DELETE_OBJECT, GetId());
    event.SetEventObject(wrapper);
    wxPostEvent(this, event);
}

void TlCcListCtrl::OnDeleteObject(wxCommandEvent& event)
{
    // The event's pointer serves as a key and is compared, not followed, so an event for a wrapper
    // no longer in the vector is ignored.
    const auto found = std::find_if(m_wrappers.begin(), m_wrappers.end(), [&event](const auto& wrapper) {
        return wrapper.get() == event.GetEventObject();
    });
    if (found == m_wrappers.end())
        return;
    // Taken out of the vector before it dies: its destructor runs at the end of this function,
    // when m_wrappers and m_editor no longer mention it. That destructor also destroys the editor
    // window.
    std::unique_ptr<TlCcListCtrlControlWrapper> wrapper = std::move(*found);
    m_wrappers.erase(found);
    if (m_editor == wrapper.get())
        m_editor = nullptr;
}

void TlCcListCtrl::OnAutoEditEvent(TlCcListCtrlEvent& event)
{
    const unsigned long item = event.GetItem();
    const unsigned long column = event.GetColumn();
    if (item >= m_items.size() || GetItemType(item, column) != eItemAutoEditText || !IsEnabled() ||
        !IsCellEnabled(item, column)) {
        // Cells of another type, disabled cells and items beyond m_items are left to other
        // handlers.
        event.Skip();
        return;
    }
    TlCcTextCtrl* editor = event.GetTextCtrl();
    if (editor == nullptr)
        return;
    if (event.GetEventType() == TlCc_LISTCTRL_TEXT_PRESHOW) {
        editor->SelectAll();
    } else if (event.GetEventType() == TlCc_LISTCTRL_TEXT_FINISHED) {
        // AcceptChanges sends the finished event once per target row, so with three rows selected
        // this line writes the same text into three rows, one event at a time.
        SetItemText(item, column, editor->GetValue());
        // A fitted column follows the new text.
        SetColumnWidth(column, m_columns[column].requestedWidth);
    }
}

// ---- The wrapper ----

TlCcListCtrl::TlCcListCtrlControlWrapper::TlCcListCtrlControlWrapper(TlCcListCtrl* list, wxWindow* editor,
                                                                    unsigned long item, unsigned long column)
    : m_list(list), m_editor(editor), m_item(item), m_column(column)
{
    Bind(wxEVT_CHAR, &TlCcListCtrlControlWrapper::OnChar, this);
    Bind(wxEVT_KEY_UP, &TlCcListCtrlControlWrapper::OnKeyUp, this);
    Bind(wxEVT_KILL_FOCUS, &TlCcListCtrlControlWrapper::OnKillFocus, this);
    Bind(wxEVT_CHOICE, &TlCcListCtrlControlWrapper::OnSelected, this);
    // From here the editor's events reach this object first. CloseControl or Detach has to take it
    // off again before the editor is destroyed.
    m_editor->PushEventHandler(this);
    m_editor->SetFocus();
    // The dialog's ids are read before they are overwritten. Outside a dialog m_escapeIdSaved
    // stays false and UnsetEscapeId has nothing to restore.
    if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(m_editor)); dialog != nullptr) {
        m_savedEscapeId = dialog->GetEscapeId();
        m_savedAffirmativeId = dialog->GetAffirmativeId();
        m_escapeIdSaved = true;
        dialog->SetEscapeId(wxID_NONE);
        dialog->SetAffirmativeId(wxID_NONE);
    }
    ConnectPopup();
}

TlCcListCtrl::TlCcListCtrlControlWrapper::~TlCcListCtrlControlWrapper()
{
    if (!m_closed)
        CloseControl();
    DisconnectPopup();
    // After Detach m_editor is null and the window is left to the list.
    if (m_editor != nullptr && !m_editor->IsBeingDeleted())
        m_editor->Destroy();
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::Detach()
{
    // Comes first because disconnecting needs the editor's handle, and m_editor is cleared below.
    DisconnectPopup();
    // A closed wrapper has already left the editor's handler chain in CloseControl. Setting
    // m_closed afterwards keeps the destructor from closing, and so from sending a cancel event.
    if (!m_closed)
        m_editor->RemoveEventHandler(this);
    m_closed = true;
    m_escapeIdSaved = false;
    m_editor = nullptr;  // a child of the list, destroyed with it
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::ConnectPopup()
{
    if (dynamic_cast<TlCcChoice*>(m_editor) != nullptr)
        m_popupHandler = TlConnectComboBoxPopUpShown(m_editor->GetHandle(), OnPopupShownChanged, this);
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::DisconnectPopup()
{
    // Zero means no connection, as for a text field or after an earlier call, so closing and
    // destroying may both come through here.
    if (m_popupHandler == 0)
        return;
    if (m_editor != nullptr)
        TlDisconnectComboBoxPopUpShown(m_editor->GetHandle(), m_popupHandler);
    m_popupHandler = 0;
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::PopupShown(bool shown)
{
    // OnKillFocus and CloseControl read this flag: the first to ignore focus lost to the pop-up,
    // the second to know whether a pop-up must be closed.
    m_popupShown = shown;
    if (shown || m_closed)
        return;
    // GTK closes the menu before it reports the chosen entry, and reports none for the entry shown
    // before: that one is a choice all the same, which the edit's other rows take over.
    TlCcListCtrl* list = m_list;
    // Deferred so that a wxEVT_CHOICE that follows the closing is handled first; OnSelected then
    // has set m_accepted and nothing is left to do here.
    list->CallAfter([list, wrapper = this] {
        // The comparison with the open editor must stay first: the wrapper may have been deleted
        // meanwhile, and its members can be read only if it is still the open one.
        if (list->m_editor != wrapper || wrapper->m_closed || wrapper->m_accepted)
            return;
        if (TlWasComboBoxPopUpEntryChosen(wrapper->m_editor->GetHandle()))
            wrapper->AcceptChangesAndClose();
        else
            list->FinishControl(eFinishCancel);
    });
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::UnsetEscapeId()
{
    if (!m_escapeIdSaved)
        return;
    // Cleared before restoring, so the ids go back once although both accepting and closing call
    // this.
    m_escapeIdSaved = false;
    if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(m_editor)); dialog != nullptr) {
        dialog->SetEscapeId(m_savedEscapeId);
        dialog->SetAffirmativeId(m_savedAffirmativeId);
    }
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::AcceptChanges()
{
    if (m_accepted || m_closed)
        return;
    // Set before any handler runs: a focus loss caused by a handler then cannot accept again, and
    // CloseControl reports no cancel.
    m_accepted = true;
    // The list's own target list follows sorted, inserted and deleted items while handlers run;
    // an accept inside a handler of another edit or toggle works on its item alone.
    std::vector<unsigned long> local;
    std::vector<unsigned long>* targets = &local;
    // An empty list means no other accept is running. Editing row 5 with rows 2, 5 and 7 selected
    // gives the targets 5, 2, 7: the edited row first, and not twice.
    if (m_list->m_editTargets.empty()) {
        m_list->m_editTargets.push_back(m_item);
        for (unsigned long selected : m_list->m_selectedItems)
            if (!Contains(m_list->m_editTargets, selected))
                m_list->m_editTargets.push_back(selected);
        targets = &m_list->m_editTargets;
    } else {
        local.push_back(m_item);
    }
    auto* choice = dynamic_cast<TlCcChoice*>(m_editor);
    auto* text = dynamic_cast<TlCcTextCtrl*>(m_editor);
    while (!targets->empty()) {
        const unsigned long target = targets->front();
        // Removed before its event is sent, so the list holds just the rows still to be told while
        // handlers move or delete items. It ends up empty, which the test for a running accept
        // relies on.
        targets->erase(targets->begin());
        if (choice == nullptr && text == nullptr)
            continue;
        TlCcListCtrlEvent event(choice != nullptr ? TlCc_LISTCTRL_CHOICE_FINISHED : TlCc_LISTCTRL_TEXT_FINISHED, target,
                                m_column, choice, text);
        event.SetEventObject(m_list);
        m_list->GetEventHandler()->ProcessEvent(event);
    }
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::CloseControl()
{
    if (m_closed)
        return;
    // Set first because the steps below run handlers and move the focus, either of which can lead
    // back here.
    m_closed = true;
    UnsetEscapeId();
    // Cut before the pop-up is closed further down, so that closing it does not call PopupShown.
    DisconnectPopup();
    const bool deleting = m_editor->IsBeingDeleted();
    if (!m_accepted && !deleting) {
        auto* choice = dynamic_cast<TlCcChoice*>(m_editor);
        auto* text = dynamic_cast<TlCcTextCtrl*>(m_editor);
        if (choice != nullptr || text != nullptr) {
            TlCcListCtrlEvent event(choice != nullptr ? TlCc_LISTCTRL_CHOICE_CANCELED : TlCc_LISTCTRL_TEXT_CANCELED,
                                    m_item, m_column, choice, text);
            event.SetEventObject(m_list);
            m_list->GetEventHandler()->ProcessEvent(event);
        }
    }
    // Removed after the cancel event but before hiding, so the focus loss that hiding causes no
    // longer reaches OnKillFocus.
    m_editor->RemoveEventHandler(this);
    // Asked before Hide, which would take the focus away. If the user has clicked into another
    // control, the result is false and the focus stays there.
    const bool hadFocus = HasFocusWithin(m_editor);
    if (!deleting) {
        if (m_popupShown)
            TlCloseComboBoxPopUp(m_editor->GetHandle());
        m_editor->Hide();
    }
    if (hadFocus)
        m_list->SetFocus();
    m_list->FinishEditing(this);
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::AcceptChangesAndClose()
{
    // The dialog gets its ids back before the finished handlers run, not just when the edit
    // closes.
    UnsetEscapeId();
    AcceptChanges();
    CloseControl();
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::AcceptChangesBasedOnControlTypeAndClose()
{
    if (dynamic_cast<TlCcChoice*>(m_editor) != nullptr)
        CloseControl();
    else
        AcceptChangesAndClose();
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::OnChar(wxKeyEvent& event)
{
    // Enter and Escape are not skipped, so the editor itself does not receive them; other keys go
    // on to it.
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
        AcceptChangesAndClose();
    else if (key == WXK_ESCAPE)
        CloseControl();
    else
        event.Skip();
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::OnKeyUp(wxKeyEvent& event)
{
    // The update event follows the release of any key, including one that leaves the text
    // unchanged, such as an arrow key.
    event.Skip();
    if (auto* text = dynamic_cast<TlCcTextCtrl*>(m_editor); text != nullptr && !m_closed) {
        TlCcListCtrlEvent updated(TlCc_LISTCTRL_TEXT_UPDATED, m_item, m_column, nullptr, text);
        updated.SetEventObject(m_list);
        m_list->GetEventHandler()->ProcessEvent(updated);
    }
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // The choice's own pop-up takes the focus while it is open. A window being destroyed drops
    // the focus without the user leaving the edit, and its owners may be gone already.
    if (!m_closed && !m_accepted && !m_popupShown && !m_editor->IsBeingDeleted())
        AcceptChangesBasedOnControlTypeAndClose();
}

void TlCcListCtrl::TlCcListCtrlControlWrapper::OnSelected(wxCommandEvent& event)
{
    event.Skip();
    if (!m_closed && !m_accepted)
        AcceptChangesAndClose();
}

// ---- Cell tool tips ----

void TlCcListCtrl::ToolTipItem::UpdateToolTip(unsigned long item, unsigned long column)
{
    // Moving within one cell changes nothing, so the preshow event is sent on entering a cell and
    // not for every pointer move.
    if (m_list == nullptr || (item == m_lastItem && column == m_lastColumn))
        return;
    CocoaSetToolTip(m_list, wxString());
    if (item != sc_none && column != sc_none)
        CreateToolTipForCell(item, column, IsCellTextEllipsed(item, column));
    m_lastItem = item;
    m_lastColumn = column;
}

bool TlCcListCtrl::ToolTipItem::IsCellTextEllipsed(unsigned long item, unsigned long column) const
{
    if (m_list == nullptr || m_list->Cell(item, column) == nullptr || !m_list->IsColumnShown(column))
        return false;
    const ItemType_e type = m_list->GetItemType(item, column);
    if (!IsTypeLikeString(type))
        return false;
    // Example: a column 100 wide with a margin of 4 leaves 92; arrows of 16 leave a choice 76. A
    // text 80 wide is then ellipsed in the choice but fits a plain text cell.
    int room = m_list->GetColumnWidth(column) - 2 * m_list->GetBorder(eBorderCellMargin);
    if (room < 0 || !m_list->IsCreated())
        return false;
    if (type == eItemChoice)
        room -= m_list->GetBorder(eBorderChoiceArrows);
    wxClientDC dc(m_list);
    // Measured in the cell's own font, as the same text can be wider in another. For text of
    // several lines the width is that of the widest line.
    dc.SetFont(m_list->GetFontForCell(item, column));
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetMultiLineTextExtent(m_list->GetItemText(item, column), &width, &height);
    return width > room;
}

void TlCcListCtrl::ToolTipItem::CreateToolTipForCell(unsigned long item, unsigned long column, bool ellipsed)
{
    // No tip, and no preshow event either, while an editor is open or over the trailer.
    if (m_list == nullptr || item == sc_none || column == sc_none || m_list->m_editor != nullptr ||
        m_list->IsTrailerItem(item))
        return;
    TlCcListCtrlEvent preshow(TlCc_LISTCTRL_TOOLTIP_PRESHOW, item, column);
    preshow.SetEventObject(m_list);
    m_list->GetEventHandler()->ProcessEvent(preshow);
    // Tested after the event, so handlers are told of the cell even when no tip follows. A text
    // that fits needs a handler's text to get a tip.
    if (!m_show || (!ellipsed && preshow.GetText().empty()))
        return;
    wxString tip;
    const wxString cellText = m_list->GetItemText(item, column);
    // The cell's full text comes first, then the handler's text on a new line; either may be
    // absent, and then no line break is added.
    if (ellipsed && IsTypeLikeString(m_list->GetItemType(item, column)) && !cellText.empty())
        tip = cellText;
    if (!tip.empty() && !preshow.GetText().empty())
        tip += '\n';
    tip += preshow.GetText();
    CocoaSetToolTip(m_list, tip);
}
