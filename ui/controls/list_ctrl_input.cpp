// How the list answers the user: hit testing, the selection rules of clicks and keys, the mouse
// (clicks, double clicks, column resizing, hover) and the key table. Toggles of check boxes and
// tree nodes apply to every selected row (SendCheckedEvent, list_ctrl_selection.cpp).

#include "ui/controls/list_ctrl.h"
#include "ui/controls/list_ctrl_editors.h"

#include <wx/utils.h>

#include <algorithm>

// ---- Hit testing ----

unsigned long TlCcListCtrl::GetHittedItem(int x, int y, bool anywhereInRow) const
{
    // Before the window exists, or for a point outside the client area, there is no row to find
    // and the answer is sc_none.
    if (!IsCreated() || !GetClientRect().Contains(x, y))
        return sc_none;
    const int header = GetHeaderHeight();
    // The column widths are measured in the scrolled content and x in the window, so the scroll
    // position is taken off. With 300 pixels of columns scrolled by 50, x counts as inside up to
    // 250.
    const bool withinColumns = x <= GetColumnWidths() - GetScrollPos(wxHORIZONTAL) && y >= header;
    if (GetLastItem(eShownItemsAndTrailer) == sc_none || y < header)
        return sc_none;
    unsigned long at = m_topItem;
    // GetNextItem moves its argument on to the next shown row and returns false when there is
    // none. A hidden top row is therefore skipped before the heights are added up.
    if (!IsItemShown(at) && !GetNextItem(at, eShownItemsAndTrailer))
        return sc_none;
    // The distance below the header is used up row by row until it turns negative. With a header
    // of 20, rows of 18 and y = 60, rest goes 40, 22, 4, -14, which is the third row.
    int rest = y - header;
    for (;;) {
        rest -= GetItemHeight(at);
        if (rest < 0) {
            // The trailer is hit across the full width. Another row needs x within the columns,
            // unless the caller or m_extendToInfinity widens it.
            const bool hit = IsTrailerItem(at) || anywhereInRow || withinColumns || m_extendToInfinity;
            return hit ? at : sc_none;
        }
        if (!GetNextItem(at, eShownItemsAndTrailer))
            return sc_none;
    }
}

void TlCcListCtrl::GetHittedItem(int x, int y, unsigned long& item, unsigned long& column) const
{
    // The row is looked up across the full width and the column separately, so callers must be
    // ready for a valid item together with a column of sc_none. OnLeftDown treats that pair as a
    // press on empty space.
    item = GetHittedItem(x, y, true);
    column = item != sc_none ? GetHittedColumn(x, nullptr) : sc_none;
}

// Returns true only when item was replaced. False means that it is shown already or that no shown
// neighbour exists, and item then keeps its value.
bool TlCcListCtrl::GetBetterVisibleItem(unsigned long& item) const
{
    if (IsItemShown(item))
        return false;
    unsigned long other = item;
    // The search goes forward first and back only if nothing follows. It works on a copy, because
    // the search functions change their argument.
    if (GetNextItem(other, eShownItemsAndTrailer) || GetPrevItem(other, eShownItemsAndTrailer)) {
        item = other;
        return true;
    }
    return false;
}

// Clicks a cell from code by sending a press and a release at its centre through the event
// handler. The usual handlers run with no modifier keys set, so selection, toggling and editors
// follow the rules of a plain click. A cell without a rectangle is ignored.
void TlCcListCtrl::FakeHit(unsigned long item, unsigned long column)
{
    wxRect cell;
    if (!GetItemRect(item, column, cell))
        return;
    const wxPoint centre(cell.x + cell.width / 2, cell.y + cell.height / 2);
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent click(type);
        click.SetPosition(centre);
        click.SetEventObject(this);
        GetEventHandler()->ProcessEvent(click);
    }
}

// ---- The selection rules ----

void TlCcListCtrl::HandleSelectionChangeFromUi(unsigned long item, bool shift, bool command,
                                               SelectionChangeSource_e source)
{
    // Without modifiers the anchor moves along with the focus. With shift or command it stays,
    // because a later range starts from it.
    SetFocusedItem(item, !shift && !command ? eFocusAndAnchor : eFocusOnly);
    // The focus is read back, as the row may have changed on the way: SetFocusedItem swaps a
    // hidden row for a neighbour, and GetFocusedItem limits the index to the real rows. With five
    // rows, the trailer's index 5 becomes 4.
    const unsigned long focused = GetFocusedItem();
    EnsureFullyVisible(focused);
    if (source == eFromKeyNavigation && command && !shift)
        return;  // the focus moves alone
    if (!shift && !command) {
        // A click or an arrow selects the focused row alone; the space key adds it.
        Select(focused, eSelectFocusAndAnchor, source != eFromSpaceKey);
        return;
    }
    // Command alone toggles the focused row and keeps the others. Selecting it also makes it the
    // new anchor, while deselecting leaves the anchor where it was.
    if (!shift) {
        Select(focused, IsSelected(focused) ? eDeselect : eSelectFocusAndAnchor, false);
        return;
    }
    // Shift alone replaces the selection with the range, and shift with command adds the range to
    // it. The anchor does not move: with the anchor at 3, shift clicks on 6 and then on 1 select 3
    // to 6 and then 1 to 3.
    if (!command)
        Select(sc_none, eDeselect, true);
    SelectRange(GetAnchorItem(), focused, eSelectAndFocus);
}

// ---- The mouse ----

namespace {

wxCursor ArrowCursor()
{
    return wxCursor(wxCURSOR_ARROW);
}

}  // namespace

void TlCcListCtrl::UnmarkHot()
{
    // Without a drawn mark there is nothing to paint away, so mouse moves do not cause needless
    // repaints.
    if (!m_hotItemDrawn)
        return;
    m_hotItemDrawn = false;
    RefreshItem(m_hotItem);
}

void TlCcListCtrl::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    if (FinishControl(eFinishByKind))
        return;  // the click only ends the edit
    const wxPoint point = event.GetPosition();
    bool onBorder = false;
    const unsigned long headerColumn = GetHittedHeaderColumn(point.x, point.y, &onBorder);
    // A press on a sizable border stores the column for OnMouseMove to resize while the mouse is
    // captured. Elsewhere on the header m_resizedColumn becomes sc_none, by which OnLeftUp tells a
    // sort click from a finished resize.
    if (headerColumn != sc_none) {
        // The header click completes on button up.
        m_resizedColumn = onBorder && IsColumnSizableToRight(headerColumn) ? headerColumn : sc_none;
        if (!HasCapture())
            CaptureMouse();
        return;
    }
    const bool shift = event.ShiftDown();
    const bool command = event.CmdDown();
    unsigned long item = sc_none;
    unsigned long column = sc_none;
    GetHittedItem(point.x, point.y, item, column);
    const bool trailer = IsTrailerItem(item);
    // A plain press beside the cells empties the selection: clearOthers drops the rows other than
    // the focused one, and eDeselect drops that one too. Focus and anchor stay.
    if ((item == sc_none || (!trailer && column == sc_none)) && !shift && !command)
        Select(GetFocusedItem(), eDeselect, true);

    bool editableNow = false;
    ItemType_e type = eItemNone;
    if (item != sc_none && !trailer && column != sc_none) {
        editableNow = AllowInPlaceEdit(item, column) && m_editor == nullptr;
        type = GetItemType(item, column);
        // A plain press on a checkable or editable cell of a selected row leaves a multiple
        // selection as it is, so that a toggle can reach all of it. With rows 2, 4 and 6 selected,
        // the check box of row 4 toggles all three, while a press on a plain cell of row 4 selects
        // that row alone.
        if (shift || command || (!IsCheckable(type) && !editableNow) || m_selectionMode != eSelectMultiple ||
            !IsSelected(item))
            HandleSelectionChangeFromUi(item, shift, command, eFromMouse);
        // A tree node toggles on the press, a check box on the release. The capture marks the
        // pending toggle: without it OnLeftUp would not act.
        if (!shift && !command && IsCellEnabled(item, column)) {
            if (type == eItemTreeNode)
                SendCheckedEvent(item, column);
            else if (type == eItemCheckBox && !HasCapture())
                CaptureMouse();  // toggles on button up
        }
    }
    UnmarkHot();
    // Editors open last, since the selection rules above may have scrolled the list. The trailer
    // opens its own whatever modifiers are held, and it does not take part in the selection.
    if (trailer) {
        if (m_trailerKind == eTrailerTextEditor)
            CreateTextCtrl(item, column);
        else if (m_trailerKind == eTrailerChoiceOnClick)
            CreateChoice(item, column);
    } else if (item != sc_none && column != sc_none && !shift && !command && editableNow) {
        if (type == eItemEditText || type == eItemAutoEditText)
            CreateTextCtrl(item, column);
        else if (type == eItemChoice)
            CreateChoice(item, column);
    }
}

void TlCcListCtrl::HandleHeaderClick(const wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    bool onBorder = false;
    const unsigned long column = GetHittedHeaderColumn(point.x, point.y, &onBorder);
    // The release that ends a press near a border must not sort, nor does a column that is not
    // sortable.
    if (column == sc_none || onBorder || !IsColumnSortable(column))
        return;
    // Command drops the sort order. Otherwise the sorted column flips its direction, and a
    // different column takes over the current one: after a descending sort by column 1, a click on
    // column 2 sorts descending by 2.
    if (event.CmdDown())
        InvalidateSort();
    else
        Sort(column, column == m_sortColumn ? !m_sortDescending : m_sortDescending);
}

void TlCcListCtrl::OnLeftUp(wxMouseEvent& event)
{
    // Without a capture the release completes nothing. That is the case after a press that merely
    // ended an edit, since OnLeftDown then returns before capturing.
    const bool captured = HasCapture();
    if (captured && m_resizedColumn == sc_none) {
        const wxPoint point = event.GetPosition();
        if (GetHittedHeaderColumn(point.x, point.y) != sc_none) {
            HandleHeaderClick(event);
        } else {
            unsigned long item = sc_none;
            unsigned long column = sc_none;
            GetHittedItem(point.x, point.y, item, column);
            if (item != sc_none && !IsTrailerItem(item) && column != sc_none && !event.ShiftDown() &&
                !event.CmdDown() && GetItemType(item, column) == eItemCheckBox && IsCellEnabled(item, column))
                SendCheckedEvent(item, column);
            UnmarkHot();
        }
    }
    // The column is reset before the motion is replayed. OnMouseMove still sees the capture then
    // and would otherwise set the width once more.
    m_resizedColumn = sc_none;
    wxMouseEvent motion(event);
    motion.SetEventType(wxEVT_MOTION);
    OnMouseMove(motion);
    if (HasCapture())
        ReleaseMouse();
}

void TlCcListCtrl::OnLeftDClick(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    bool onBorder = false;
    const unsigned long headerColumn = GetHittedHeaderColumn(point.x, point.y, &onBorder);
    if (headerColumn != sc_none) {
        if (onBorder && IsColumnSizableToRight(headerColumn))
            SetColumnWidth(headerColumn, -1);
        return;
    }
    unsigned long item = sc_none;
    unsigned long column = sc_none;
    GetHittedItem(point.x, point.y, item, column);
    // Empty space below the last row counts like the trailer for the double click that opens the
    // choice.
    const bool belowRows = item == sc_none && point.y >= GetHeaderHeight();
    if (m_trailerKind == eTrailerChoiceOnDoubleClick && (belowRows || IsTrailerItem(item))) {
        // The trailer's index is one past the last real row: 5 in a list with rows 0 to 4.
        const unsigned long trailer = m_items.size();
        // Select does not enter the trailer in the selection, so the effect of this call is to
        // drop the selected rows.
        Select(trailer, eSelect, true);
        CreateChoice(trailer, GetHittedColumn(point.x, nullptr));
        return;
    }
    // wxWidgets reports the second press of a quick pair as a double click instead of a button
    // down, so it has to toggle here or it would be lost. No capture is taken, so the release that
    // follows does not toggle again.
    if (item != sc_none && !IsTrailerItem(item) && column != sc_none && IsCheckable(GetItemType(item, column)) &&
        IsCellEnabled(item, column))
        SendCheckedEvent(item, column);
}

void TlCcListCtrl::OnMouseMove(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    // During a capture the pointer can only resize. Cursor, tooltip and hover marks are left alone
    // until the button is released.
    if (HasCapture()) {
        if (m_resizedColumn != sc_none && m_resizedColumn < m_columns.size()) {
            int before = 0;
            for (unsigned long column = 0; column < m_resizedColumn; ++column)
                if (IsColumnShown(column))
                    before += m_columns[column].width;
            // The new width is the pointer's place in the content less the shown columns to the
            // left. With 140 pixels of them, a scroll position of 30 and x = 200 the width is 90.
            // Left of the column's own edge it stays at 0.
            SetColumnWidth(m_resizedColumn, std::max(0, point.x + GetScrollPos(wxHORIZONTAL) - before));
        }
        return;
    }
    bool onBorder = false;
    const unsigned long headerColumn = GetHittedHeaderColumn(point.x, point.y, &onBorder);
    // The flag gives the header one more refresh after the pointer has left it, so that the
    // highlight is painted away.
    if (headerColumn != sc_none || m_headerHighlighted) {
        m_headerHighlighted = false;
        RefreshHeader();
    }
    if (headerColumn != sc_none) {
        if (!onBorder)
            SetCursor(ArrowCursor());
        else if (IsColumnSizableToRight(headerColumn))
            SetCursor(m_resizeCursor);
        m_toolTip->UpdateToolTip(sc_none, sc_none);
    } else {
        unsigned long item = sc_none;
        unsigned long column = sc_none;
        GetHittedItem(point.x, point.y, item, column);
        // Type and state are asked for a real cell alone. The trailer and empty space have neither
        // and fall back to eItemNone and disabled.
        const bool realCell = item != sc_none && !IsTrailerItem(item) && column != sc_none;
        const ItemType_e type = realCell ? GetItemType(item, column) : eItemNone;
        const bool enabled = realCell && IsCellEnabled(item, column);
        // The text cursor follows the tests by which OnLeftDown opens a text editor. Shift and
        // command turn it off, because such clicks select instead.
        const bool editableNow = enabled && AllowInPlaceEdit(item, column) && m_editor == nullptr;
        bool textCursor = false;
        if (IsTrailerItem(item))
            textCursor = m_trailerKind == eTrailerTextEditor;
        else if (editableNow && (type == eItemEditText || type == eItemAutoEditText) && !event.ShiftDown())
            textCursor = !event.CmdDown();
        SetCursor(textCursor ? wxCursor(wxCURSOR_IBEAM) : ArrowCursor());
        m_toolTip->UpdateToolTip(item, column);
        // Hover marks: check boxes, tree buttons, the choice arrows and the selector column.
        const bool hoverCell =
            enabled && (IsCheckable(type) || (IsSelectable(item) && type == eItemChoice && editableNow));
        // Refreshing only requests a repaint, which comes later. The row under the pointer and the
        // row marked before are both repainted then.
        if (hoverCell || (item != sc_none && IsSelectorColumn(column)))
            RefreshItem(item);
        UnmarkHot();
    }
    // Leaving the window is bound to this handler as well. Its position may still hit a cell, so
    // the tooltip is taken down explicitly.
    if (event.Leaving())
        m_toolTip->UpdateToolTip(sc_none, sc_none);
}

// wxWidgets expects a window that captures the mouse to handle this event. A running resize ends
// with the width reached so far, and a pending click is dropped, as OnLeftUp finds no capture.
void TlCcListCtrl::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    m_resizedColumn = sc_none;
    SetCursor(ArrowCursor());
}

void TlCcListCtrl::OnFocusChange(wxFocusEvent& event)
{
    // Skipping lets the toolkit's own focus handling run as well.
    event.Skip();
    if (event.GetEventType() == wxEVT_KILL_FOCUS)
        m_toolTip->UpdateToolTip(sc_none, sc_none);
    Refresh();
}

// ---- The keys ----

void TlCcListCtrl::ScrollHorizontally(int pixels)
{
    const int client = GetClientSize().GetWidth();
    // With 500 pixels of columns in a window of 300 the furthest position is 200. Columns that fit
    // give 0, which pins the position to the left.
    const int furthest = std::max(0, GetColumnWidths() - client);
    const int position = std::clamp(GetScrollPos(wxHORIZONTAL) + pixels, 0, furthest);
    SetScrollbar(wxHORIZONTAL, position, client, GetColumnWidths(), true);
    Refresh();
}

void TlCcListCtrl::OnKeyDown(wxKeyEvent& event)
{
    const bool shift = event.ShiftDown();
    const bool command = event.CmdDown();
    if (event.GetKeyCode() == WXK_TAB) {
        // The list wants every key, so it moves the focus on itself. GTK moves the focus among
        // its widgets itself, which Navigate asks of it, and would move it once more for a key
        // passed on: this one key is not.
        Navigate((shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward) |
                 wxNavigationKeyEvent::FromTab);
        return;
    }
    // Keys other than Tab are passed on even when the switch below acts on them, so that handlers
    // further along and the character events still get them.
    event.Skip();
    const bool selecting = m_selectionMode != eSelectNone;
    const unsigned long focused = GetFocusedItem();
    // A tree node in the focused row changes what space, left and right do: they then work on the
    // node instead of selecting or scrolling.
    const unsigned long treeColumn = focused != sc_none ? GetTreeItemColumn(focused) : sc_none;
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        if (!selecting || focused == sc_none)
            break;
        if (treeColumn != sc_none) {
            if (!IsExpanded(focused, treeColumn))
                SendCheckedEvent(focused, treeColumn);  // never collapses
        } else {
            HandleSelectionChangeFromUi(focused, shift, command, eFromSpaceKey);
        }
        break;
    case WXK_HOME:
    case WXK_END: {
        const bool end = event.GetKeyCode() == WXK_END;
        // Without a selection Home and End scroll, and the trailer counts as a row. With one they
        // move to the first or last real row.
        if (!selecting) {
            const unsigned long row = end ? GetLastItem(eShownItemsAndTrailer) : GetFirstItem(eShownItemsAndTrailer);
            SetFirstFullyVisibleItem(row == sc_none ? 0 : row);
        } else {
            const unsigned long row = end ? GetLastItem(eShownItems) : GetFirstItem(eShownItems);
            if (row != sc_none)
                HandleSelectionChangeFromUi(row, shift, command, eFromKeyNavigation);
        }
        break;
    }
    case WXK_LEFT:
    case WXK_RIGHT: {
        const bool right = event.GetKeyCode() == WXK_RIGHT;
        if (selecting && treeColumn != sc_none && !command) {
            // Right acts on a collapsed node and left on an expanded one, so the toggle is sent
            // just when the state differs from the one the key asks for.
            if (right != IsExpanded(focused, treeColumn))
                SendCheckedEvent(focused, treeColumn);
        } else {
            ScrollHorizontally(right ? 1 : -1);
        }
        break;
    }
    case WXK_UP:
    case WXK_DOWN: {
        const bool down = event.GetKeyCode() == WXK_DOWN;
        if (!selecting) {
            ScrollLines(down ? 1 : -1);
        } else if (focused != sc_none) {
            unsigned long row = focused;
            // Down from the last row can step onto the trailer. HandleSelectionChangeFromUi brings
            // it back to the last real row, so the focus stays there.
            if (down ? GetNextItem(row, eShownItemsAndTrailer) : GetPrevItem(row, eShownItemsAndTrailer))
                HandleSelectionChangeFromUi(row, shift, command, eFromKeyNavigation);
        }
        break;
    }
    case WXK_PAGEUP:
    case WXK_PAGEDOWN: {
        const bool down = event.GetKeyCode() == WXK_PAGEDOWN;
        if (!selecting) {
            ScrollPages(down ? 1 : -1);
        } else if (focused != sc_none) {
            // The edge is worked out twice, before and after scrolling. With rows 0 to 9 in view
            // and the focus on 4, the first page down goes to 9; the next one scrolls a page and
            // goes to 19, given enough rows of equal height.
            const auto edge = [this, down] { return down ? CalcLastFullyVisibleItem() : m_topItem; };
            if (focused == edge())
                ScrollPages(down ? 1 : -1);
            HandleSelectionChangeFromUi(edge(), shift, command, eFromKeyNavigation);
        }
        break;
    }
    case WXK_NUMPAD_ADD:
        if (command && !shift)
            OptimizeColumnWidths();
        break;
    default:
        break;
    }
}

void TlCcListCtrl::BindInputHandlers()
{
    Bind(wxEVT_MOTION, &TlCcListCtrl::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &TlCcListCtrl::OnMouseMove, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &TlCcListCtrl::OnCaptureLost, this);
    Bind(wxEVT_SET_FOCUS, &TlCcListCtrl::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &TlCcListCtrl::OnFocusChange, this);
    Bind(wxEVT_KEY_DOWN, &TlCcListCtrl::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &TlCcListCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &TlCcListCtrl::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &TlCcListCtrl::OnLeftDClick, this);
    Bind(TlCc_LISTCTRL_DELETE_OBJECT, &TlCcListCtrl::OnDeleteObject, this);
}
