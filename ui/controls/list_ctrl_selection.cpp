// The list's selection with its focus and anchor, its scrolling by whole rows, and the update lock
// that defers refreshes and scrollbar changes.

#include "ui/controls/list_ctrl.h"

#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool Contains(const std::vector<unsigned long>& indices, unsigned long index)
{
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

// ---- The update lock ----

void TlCcListCtrlLocker::SetLocked(TlCcListCtrl* list)
{
    // Locking the same list again must not count twice, as a locker gives back a single count. A
    // different list releases the old one first, and a null pointer just releases.
    if (m_list == list)
        return;
    Unlock();
    m_list = list;
    if (m_list != nullptr)
        ++m_list->m_lock.count;
}

void TlCcListCtrlLocker::Unlock()
{
    // The pointer is cleared before the list is called, so a second Unlock finds nothing to
    // release.
    TlCcListCtrl* list = std::exchange(m_list, nullptr);
    if (list == nullptr)
        return;
    // Its requests are still recorded while the count is unchanged.
    list->PreUnlockUpdate();
    // Locks nest. With two lockers on a list the first release takes the count from 2 to 1, and
    // the second takes it to 0 and replays what was recorded.
    if (list->m_lock.count > 0 && --list->m_lock.count == 0)
        list->UnlockUpdate();
}

// ---- Selection and focus ----

void TlCcListCtrl::SetSelectionMode(SelectionMode_e mode)
{
    // Values outside the enumeration's range are ignored and the old mode stays.
    if (mode < eSelectNone || mode > eSelectMultiple)
        return;
    m_selectionMode = mode;
    // The entries stand in the order in which they were added, so the one that was selected first
    // survives the change to single selection.
    if (mode == eSelectSingle && m_selectedItems.size() > 1) {
        m_selectedItems.resize(1);
        PostSelectedEvent();
    } else if (mode == eSelectNone) {
        // The event goes out only if something was selected. Focus and anchor are dropped in
        // either case, as this mode has neither.
        if (!m_selectedItems.empty()) {
            m_selectedItems.clear();
            PostSelectedEvent();
        }
        SetFocusedItem(sc_none, eFocusAndAnchor);
    }
}

void TlCcListCtrl::Select(unsigned long item, Select_e type, bool clearOthers)
{
    if (m_items.empty() || m_selectionMode == eSelectNone)
        return;
    // sc_none together with clearOthers is the request to empty the selection. Focus and anchor
    // are not touched.
    if (item == sc_none && clearOthers) {
        if (!m_selectedItems.empty()) {
            m_selectedItems.clear();
            PostSelectedEvent();
            Refresh();
        }
        return;
    }
    // A row that is not shown ends the call here, before clearOthers has had an effect.
    if (!IsItemShown(item))
        return;
    // Remembered so that a focus that moves without a change of selection is reported as well.
    const unsigned long focusedBefore = m_focused;
    bool changed = false;
    if (clearOthers) {
        const std::size_t before = m_selectedItems.size();
        // The row itself stays if it is selected, so choosing the sole selected row again is no
        // change. With 2, 5 and 7 selected and item 5, the others go and the call counts as a
        // change.
        m_selectedItems.erase(std::remove_if(m_selectedItems.begin(), m_selectedItems.end(),
                                             [item](unsigned long entry) { return entry != item; }),
                              m_selectedItems.end());
        changed = before != m_selectedItems.size();
    }
    const bool select = type != eDeselect;
    // Acting only when the state differs keeps a row from being entered twice. The trailer passes
    // the range test and is excluded separately.
    if (item < GetItemCount(eAllItemsAndTrailer) && IsSelectable(item) && !IsTrailerItem(item) &&
        Contains(m_selectedItems, item) != select) {
        // Must be read before single selection empties the list below. It tells that branch that
        // the clearing has already done the deselecting.
        const bool wasSelected = Contains(m_selectedItems, item);
        if (m_selectionMode == eSelectSingle)
            m_selectedItems.clear();
        if (select) {
            m_selectedItems.push_back(item);
        } else if (wasSelected && !Contains(m_selectedItems, item) && m_selectionMode == eSelectSingle) {
            PostSelectedEvent();
            Refresh();
            return;
        } else {
            m_selectedItems.erase(std::remove(m_selectedItems.begin(), m_selectedItems.end(), item),
                                  m_selectedItems.end());
        }
        changed = true;
    }
    // The focus moves even to a row that cannot be selected or already was, which lets the keys
    // pass over such rows. With eSelect and eDeselect it stays.
    if (type == eSelectFocusAndAnchor)
        SetFocusedItem(item, eFocusAndAnchor);
    else if (type == eSelectAndFocus)
        SetFocusedItem(item, eFocusOnly);
    // Clearing, selecting and moving the focus share one event and one repaint.
    if (changed || m_focused != focusedBefore) {
        PostSelectedEvent();
        Refresh();
    }
}

void TlCcListCtrl::SelectRange(unsigned long from, unsigned long to, Select_e type)
{
    // The test for an empty list also protects the subtraction below, where an unsigned zero less
    // one would wrap round to a huge index.
    if ((from == sc_none && to == sc_none) || m_items.empty() || m_selectionMode == eSelectNone)
        return;
    const unsigned long last = m_items.size() - 1;
    // Both ends are limited to the real rows: with five rows, the trailer's index 5 becomes 4.
    from = std::min(from, last);
    to = std::min(to, last);
    const bool select = type != eDeselect;
    bool changed = false;
    // Reports whether the row changed. Rows that already have the wanted state, or cannot be
    // selected, are skipped, so ranges that overlap the selection add no duplicates.
    const auto change = [&](unsigned long item) {
        if (Contains(m_selectedItems, item) == select || !IsSelectable(item))
            return false;
        if (select)
            m_selectedItems.push_back(item);
        else
            m_selectedItems.erase(std::remove(m_selectedItems.begin(), m_selectedItems.end(), item),
                                  m_selectedItems.end());
        return true;
    };
    // Single selection reduces the range to its far end. Deselecting returns early, with focus and
    // anchor untouched.
    if (m_selectionMode == eSelectSingle) {
        if (Contains(m_selectedItems, to) != select && IsSelectable(to)) {
            m_selectedItems.clear();
            if (!select) {
                PostSelectedEvent();
                Refresh();
                return;
            }
            m_selectedItems.push_back(to);
            changed = true;
        }
    } else {
        // Runs in either direction with both ends included: from 6 to 3 it visits 6, 5, 4, 3. The
        // end is tested inside the body, so the unsigned index never steps below 0.
        for (unsigned long item = from;; item = from < to ? item + 1 : item - 1) {
            // The call stands first in the expression: the other way round, the first change would
            // keep the remaining rows from being processed.
            changed = change(item) || changed;
            if (item == to)
                break;
        }
    }
    if (type == eSelectFocusAndAnchor) {
        m_focused = to;
        m_anchor = to;
    } else if (type == eSelectAndFocus) {
        m_focused = to;
    }
    if (changed) {
        PostSelectedEvent();
        Refresh();
    }
}

bool TlCcListCtrl::IsSelected(unsigned long item) const
{
    // An entry whose row can no longer be selected may still be in the list, but does not count as
    // selected.
    return m_selectionMode != eSelectNone && Contains(m_selectedItems, item) && IsSelectable(item);
}

unsigned long TlCcListCtrl::GetFocusedItem() const
{
    if (m_selectionMode == eSelectNone || m_items.empty())
        return sc_none;
    // The stored index can lie past the end, for instance when the focus was set on the trailer.
    // It is limited on reading and the member stays as it is: 5 in a list of five rows reads as 4.
    return std::min<unsigned long>(m_focused, m_items.size() - 1);
}

unsigned long TlCcListCtrl::GetAnchorItem() const
{
    if (m_selectionMode == eSelectNone || m_items.empty())
        return sc_none;
    // Limited like the focus, so that a shift selection starts from a row that exists.
    return std::min<unsigned long>(m_anchor, m_items.size() - 1);
}

void TlCcListCtrl::SetFocusedItem(unsigned long item, SetFocusedItemType_e type)
{
    if (m_selectionMode == eSelectNone)
        item = sc_none;
    const unsigned long requested = item;
    // A hidden row hands the focus to the nearest shown row above it, or else to the next one
    // below. With no shown row at all the index is kept.
    if (item != sc_none && IsHidden(item)) {
        unsigned long other = item;
        if (GetPrevItem(other, eShownItems) || GetNextItem(other, eShownItems))
            item = other;
    }
    const unsigned long oldFocus = m_focused;
    const unsigned long oldAnchor = m_anchor;
    m_focused = item;
    // eFocusOnly leaves the anchor, from which shift selections extend. Without a selection mode
    // both become sc_none, whatever the type.
    if (type == eFocusAndAnchor || m_selectionMode == eSelectNone) {
        m_anchor = item;
        if (requested != oldFocus || oldAnchor != requested)
            Refresh();
    } else if (requested != oldFocus) {
        Refresh();
    }
}

void TlCcListCtrl::PostSelectedEvent()
{
    wxCommandEvent event(TlCc_LISTCTRL_SELECTION_CHANGED, GetId());
    event.SetEventObject(this);
    // Posted, not processed at once: the handler runs later from the event loop, when the change
    // that caused it is complete. Check events, by contrast, are processed immediately.
    wxPostEvent(GetEventHandler(), event);
}

void TlCcListCtrl::SendCheckedEvent(unsigned long item, unsigned long column)
{
    // The clicked cell alone decides the new state, which then goes to all targets. If row 2 is
    // checked and row 3 is not, a click on row 2 unchecks both.
    const bool checked = !IsChecked(item, column);
    EnsureFullyVisible(item);
    // The list's own target list follows inserted and deleted items while handlers run; a toggle
    // inside a handler works on the item alone.
    std::vector<unsigned long> local;
    std::vector<unsigned long>* targets = &local;
    // Entries still in the list mean that an outer call is working through them. Otherwise the
    // clicked row goes first and the selected rows follow, without entering it twice.
    if (m_editTargets.empty()) {
        m_editTargets.push_back(item);
        for (unsigned long selected : m_selectedItems)
            if (!Contains(m_editTargets, selected))
                m_editTargets.push_back(selected);
        targets = &m_editTargets;
    } else {
        local.push_back(item);
    }
    while (!targets->empty()) {
        const unsigned long target = targets->front();
        // The entry is taken out before the handler runs, since the handler may insert or delete
        // items and so change the list. For the same reason the loop reads the front afresh each
        // time.
        targets->erase(targets->begin());
        // Rows whose cell is disabled keep their state and send no event.
        if (!IsCellEnabled(target, column))
            continue;
        SetCheck(target, column, checked);
        TlCcListCtrlEvent event(TlCc_LISTCTRL_CHECK_CHANGED, target, column);
        event.SetEventObject(this);
        GetEventHandler()->ProcessEvent(event);
    }
}

// ---- Scrolling ----

int TlCcListCtrl::CalcAvailableHeight() const
{
    if (!IsCreated())
        return 0;
    return GetClientSize().GetHeight() - GetHeaderHeight();
}

unsigned long TlCcListCtrl::CalcLastFullyVisibleItem() const
{
    const int available = CalcAvailableHeight();
    int used = 0;
    unsigned long item = m_topItem;
    // A hidden top row is passed over, and measuring starts with the next shown one. If none
    // follows, the top index itself is the answer.
    if (!IsItemShown(item) && !GetNextItem(item, eShownItemsAndTrailer))
        return m_topItem;
    while (true) {
        used += GetItemHeight(item);
        // The first row that overflows ends the search. With 100 pixels, rows of 30 and top 0 the
        // sum reaches 120 at row 3, so the answer is 2. The index before may belong to a hidden
        // row, which suits range tests. A top row taller than the view still counts as the last
        // one.
        if (used > available)
            return item == m_topItem ? m_topItem : item - 1;
        const unsigned long last = item;
        if (!GetNextItem(item, eShownItemsAndTrailer))
            return last;
    }
}

// Finds the topmost row from which item is still fully in view, by adding up heights from item
// upwards. Scrolling to it places item at the bottom of the view.
unsigned long TlCcListCtrl::FindFirstFullyVisibleFromBottom(unsigned long item) const
{
    if (item == 0)
        return 0;
    item = std::min(item, GetItemCount(eAllItemsAndTrailer));
    if (!IsItemShown(item)) {
        unsigned long other = item;
        if (GetNextItem(other, eShownItemsAndTrailer) || GetPrevItem(other, eShownItemsAndTrailer))
            item = other;
        else
            return 0;
    }
    const unsigned long last = GetLastItem(eShownItemsAndTrailer);
    if (last == sc_none || last == 0)
        return 0;
    item = std::min(item, last);
    const int available = CalcAvailableHeight();
    int used = GetItemHeight(item);
    // A row taller than the view can do no better than start at the top.
    if (used > available)
        return item;
    unsigned long top = item;
    unsigned long above = item;
    // With 100 pixels, rows of 30 and item 9, rows 8 and 7 still fit at 60 and 90. Row 6 would
    // make 120, so the result is 7.
    while (GetPrevItem(above, eShownItemsAndTrailer)) {
        used += GetItemHeight(above);
        if (used > available)
            break;
        top = above;
    }
    return top;
}

unsigned long TlCcListCtrl::SetFirstFullyVisibleItem(unsigned long item)
{
    const unsigned long withTrailer = GetItemCount(eAllItemsAndTrailer);
    // Indices past the end, and sc_none, stand for the end of the list. Callers can therefore pass
    // CalcLastFullyVisibleItem() + 1 without checking it.
    if (item == sc_none || item > m_items.size())
        item = withTrailer;
    if (!IsItemShown(item)) {
        unsigned long other = item;
        if (GetNextItem(other, eShownItemsAndTrailer) || GetPrevItem(other, eShownItemsAndTrailer))
            item = other;
        else
            item = 0;
    }
    const unsigned long last = GetLastItem(eShownItemsAndTrailer);
    if (last == sc_none)
        m_topItem = 0;
    else
        m_topItem = std::min({item, last, FindFirstFullyVisibleFromBottom(last)});
    UpdateVerticalScrollbar();
    return m_topItem;
}

bool TlCcListCtrl::EnsureFullyVisible(unsigned long item)
{
    if (item == sc_none || item >= GetItemCount(eAllItemsAndTrailer) || !IsItemShown(item))
        return false;
    // False also means that the row was in view already: the result tells whether a scroll was
    // requested.
    if (item >= m_topItem && item <= CalcLastFullyVisibleItem())
        return false;
    // Scrolls no further than needed: a row above the view becomes the top one, a row below it the
    // bottom one.
    if (item < m_topItem)
        SetFirstFullyVisibleItem(item);
    else
        SetFirstFullyVisibleItem(FindFirstFullyVisibleFromBottom(item));
    return true;
}

bool TlCcListCtrl::ScrollLines(int lines)
{
    if (lines == 0)
        return false;
    const unsigned long before = m_topItem;
    unsigned long top = m_topItem;
    // Counts shown rows, positive numbers going down, and stops early at either end. Hidden rows
    // cost no step.
    for (int step = 0; step < std::abs(lines); ++step)
        if (!(lines > 0 ? GetNextItem(top, eShownItemsAndTrailer) : GetPrevItem(top, eShownItemsAndTrailer)))
            break;
    SetFirstFullyVisibleItem(top);
    return m_topItem != before;
}

bool TlCcListCtrl::ScrollPages(int pages)
{
    const unsigned long before = m_topItem;
    // Down puts the row after the last fully visible one at the top, up puts the row before the
    // top one at the bottom. With ten rows to a page and top 20 that gives 30 or 10. Top 0 is
    // handled apart because subtracting one would wrap round.
    for (int page = 0; page < std::abs(pages); ++page) {
        if (pages > 0)
            SetFirstFullyVisibleItem(CalcLastFullyVisibleItem() + 1);
        else
            SetFirstFullyVisibleItem(m_topItem == 0 ? 0 : FindFirstFullyVisibleFromBottom(m_topItem - 1));
    }
    return m_topItem != before;
}

void TlCcListCtrl::UpdateVerticalScrollbar()
{
    if (!IsCreated())
        return;  // Create sets the scrollbars up
    // Under a lock the request is only noted, and PreUnlockUpdate works it out when a locker lets
    // go. Many changes of rows then cost one calculation.
    if (IsUpdateLocked()) {
        m_lock.verticalRecompute = true;
        return;
    }
    const unsigned long bottomTop = FindFirstFullyVisibleFromBottom(GetLastItem(eShownItemsAndTrailer));
    // If rows went away or the window grew, the top may lie too far down. SetFirstFullyVisibleItem
    // corrects it and calls back here; the top is then no longer past bottomTop, so the recursion
    // ends.
    if (bottomTop < m_topItem) {
        SetFirstFullyVisibleItem(bottomTop);
        return;
    }
    // PreUnlockUpdate returns at once without this flag, so it is set even though no lock is held.
    m_lock.verticalRecompute = true;
    PreUnlockUpdate();
}

void TlCcListCtrl::UpdateHorizontalScrollbar()
{
    if (!IsCreated())
        return;
    // The position is kept while page and range follow the current sizes. It is read through the
    // list's own GetScrollPos, which also knows a position recorded under a lock.
    SetScrollbar(wxHORIZONTAL, GetScrollPos(wxHORIZONTAL), GetClientSize().GetWidth(), GetColumnWidths(), true);
    Refresh();
}

void TlCcListCtrl::PreUnlockUpdate()
{
    if (!m_lock.verticalRecompute)
        return;
    m_lock.verticalRecompute = false;
    const unsigned long last = CalcLastFullyVisibleItem();
    const unsigned long count = m_items.size();
    int position = 0;
    int thumb = 0;
    // Without hidden rows an index equals the number of shown rows before it, and a subtraction
    // gives the thumb. Limits that do not fit together take this path too, where the signed
    // arithmetic and the minimum of 1 keep the thumb usable.
    if (m_hiddenItems.empty() || count < m_topItem || last < m_topItem || last > count) {
        position = static_cast<int>(m_topItem);
        thumb = std::max(1, static_cast<int>(last) - static_cast<int>(m_topItem) + 1);
    } else {
        // The scrollbar counts shown rows. With rows 2 and 3 hidden, top 5 and last 8, the
        // position is 3 (rows 0, 1 and 4) and the thumb 4.
        for (unsigned long item = 0; item < m_topItem && item < count; ++item)
            position += IsHidden(item) ? 0 : 1;
        for (unsigned long item = m_topItem; item <= last; ++item)
            thumb += IsItemShown(item) ? 1 : 0;
    }
    // During a lock this call is recorded like any other and takes effect in UnlockUpdate.
    SetScrollbar(wxVERTICAL, position, thumb, static_cast<int>(GetItemCount(eShownItemsAndTrailer)), true);
    Refresh();
}

void TlCcListCtrl::UnlockUpdate()
{
    // The record is copied and reset before it is replayed. The calls below then find the list
    // unlocked and reach the window, and no old request is left for the next lock.
    const UpdateLockData recorded = m_lock;
    m_lock.Init();
    // Mode 1 is a complete scrollbar recorded by SetScrollbar, mode 2 a position alone from
    // SetScrollPos.
    if (recorded.horizontal.mode == 1)
        SetScrollbar(wxHORIZONTAL, recorded.horizontal.position, recorded.horizontal.thumb, recorded.horizontal.range,
                     true);
    else if (recorded.horizontal.mode == 2)
        SetScrollPos(wxHORIZONTAL, recorded.horizontal.position, true);
    // The rows may have changed during the lock. If the top now lies too far down, it is
    // corrected, which sets the vertical scrollbar anew, and the recorded values are dropped as
    // outdated.
    const unsigned long bottomTop = FindFirstFullyVisibleFromBottom(GetLastItem(eShownItemsAndTrailer));
    if (bottomTop < m_topItem)
        SetFirstFullyVisibleItem(bottomTop);
    else if (recorded.vertical.mode == 1)
        SetScrollbar(wxVERTICAL, recorded.vertical.position, recorded.vertical.thumb, recorded.vertical.range, true);
    else if (recorded.vertical.mode == 2)
        SetScrollPos(wxVERTICAL, recorded.vertical.position, true);
    if (recorded.refresh)
        Refresh(recorded.erase);
}

void TlCcListCtrl::OnSize(wxSizeEvent& event)
{
    // A taller window can show more rows above the last one, so this may also move the top row up.
    UpdateVerticalScrollbar();
    UpdateHorizontalScrollbar();
    event.Skip();
}

void TlCcListCtrl::OnScroll(wxScrollWinEvent& event)
{
    // An open editor is finished before the rows move away beneath it.
    FinishControl(eFinishByKind);
    const wxEventType type = event.GetEventType();
    if (event.GetOrientation() == wxVERTICAL) {
        unsigned long top = m_topItem;
        if (type == wxEVT_SCROLLWIN_TOP) {
            top = 0;
        } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
            // An index past the end is enough here, as SetFirstFullyVisibleItem brings it back to
            // the last full view.
            top = GetItemCount(eAllItemsAndTrailer);
        } else if (type == wxEVT_SCROLLWIN_LINEUP) {
            GetPrevItem(top, eShownItemsAndTrailer);
        } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
            GetNextItem(top, eShownItemsAndTrailer);
        } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
            top = m_topItem == 0 ? 0 : FindFirstFullyVisibleFromBottom(m_topItem - 1);
        } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
            top = CalcLastFullyVisibleItem() + 1;
        } else {
            // The thumb counts shown rows.
            const unsigned long steps = static_cast<unsigned long>(std::max(0, event.GetPosition()));
            if (m_hiddenItems.empty()) {
                top = steps;
            } else {
                top = GetFirstItem(eShownItemsAndTrailer);
                // The condition does the stepping, hence the empty body. It turns a thumb position
                // back into an index: with rows 2 and 3 hidden, position 3 leads over 1 and 4 to
                // row 5.
                for (unsigned long step = 0; step < steps && GetNextItem(top, eShownItemsAndTrailer); ++step) {
                }
            }
        }
        SetFirstFullyVisibleItem(top);
    } else {
        // Horizontally the unit is the pixel, a line is one pixel and a page the width of the
        // window. The clamp below catches steps beyond either end.
        const int client = GetClientSize().GetWidth();
        const int furthest = std::max(0, GetColumnWidths() - client);
        int position = GetScrollPos(wxHORIZONTAL);
        if (type == wxEVT_SCROLLWIN_TOP)
            position = 0;
        else if (type == wxEVT_SCROLLWIN_BOTTOM)
            position = furthest;
        else if (type == wxEVT_SCROLLWIN_LINEUP)
            position -= 1;
        else if (type == wxEVT_SCROLLWIN_LINEDOWN)
            position += 1;
        else if (type == wxEVT_SCROLLWIN_PAGEUP)
            position -= client;
        else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
            position += client;
        else
            position = event.GetPosition();
        position = std::clamp(position, 0, furthest);
        SetScrollbar(wxHORIZONTAL, position, client, GetColumnWidths(), true);
        Refresh();
    }
    // Paints what was invalidated right away, so the rows follow the thumb while it is dragged.
    Update();
}

void TlCcListCtrl::OnMouseWheel(wxMouseEvent& event)
{
    FinishControl(eFinishByKind);
    const int delta = event.GetWheelDelta();
    // A delta of zero would otherwise be a division by zero. Turning the wheel away from the user
    // is positive but scrolls up, hence the minus signs below: a rotation of -120 at a delta of
    // 120 and three lines per action scrolls three lines down.
    const int notches = delta != 0 ? event.GetWheelRotation() / delta : 0;
    if (notches == 0)
        return;
    if (event.IsPageScroll())
        ScrollPages(-notches);
    else
        ScrollLines(-notches * event.GetLinesPerAction());
}

// ---- Refreshing and the update lock ----

void TlCcListCtrl::RefreshItem(unsigned long item)
{
    // Under a lock the request for one row grows into a repaint of the whole list, since no
    // rectangle is recorded.
    if (IsUpdateLocked()) {
        m_lock.refresh = true;
        m_lock.erase = true;
        return;
    }
    wxRect rect;
    if (IsCreated() && GetItemRect(item, rect))
        wxPanel::Refresh(true, &rect);
}

void TlCcListCtrl::RefreshHeader()
{
    if (!m_headerShown)
        return;
    const wxRect header = GetHeaderRect();
    Refresh(false, &header);
}

void TlCcListCtrl::Refresh(bool eraseBackground, const wxRect* rect)
{
    if (IsUpdateLocked()) {
        m_lock.refresh = true;
        // Once a caller has asked for erasing, later calls without it do not take that back.
        m_lock.erase = m_lock.erase || eraseBackground;
        return;
    }
    if (IsCreated())
        wxPanel::Refresh(eraseBackground, rect);
}

void TlCcListCtrl::SetScrollbar(int orientation, int position, int thumb, int range, bool refresh)
{
    // Later calls overwrite the recorded values, so the native scrollbar is set once, with the
    // last of them, when the lock ends.
    if (IsUpdateLocked()) {
        UpdateLockData::Scrollbar* recorded = m_lock.ScrollbarOf(orientation);
        if (recorded == nullptr)
            return;
        *recorded = {1, position, thumb, range};
        m_lock.refresh = m_lock.refresh || refresh;
        return;
    }
    (orientation == wxHORIZONTAL ? m_horizontalScrollbarShown : m_verticalScrollbarShown) = thumb < range;
    // GTK takes a range smaller than the page for content scrolled beyond its end and shades the
    // list's edge for it: nothing to scroll is a range as large as the page.
    wxPanel::SetScrollbar(orientation, position, thumb, std::max(range, thumb), refresh);
}

void TlCcListCtrl::SetScrollPos(int orientation, int position, bool refresh)
{
    if (IsUpdateLocked()) {
        UpdateLockData::Scrollbar* recorded = m_lock.ScrollbarOf(orientation);
        if (recorded == nullptr)
            return;
        recorded->position = position;
        // A complete record keeps mode 1 and just gets the new position. Turning it into mode 2
        // would lose the recorded thumb and range.
        if (recorded->mode != 1)
            recorded->mode = 2;
        m_lock.refresh = m_lock.refresh || refresh;
        return;
    }
    wxPanel::SetScrollPos(orientation, position, refresh);
}

std::optional<int> TlCcListCtrl::GetRecordedScrollValue(int orientation, int UpdateLockData::Scrollbar::*value) const
{
    const UpdateLockData::Scrollbar* recorded = m_lock.ScrollbarOf(orientation);
    if (recorded == nullptr)
        return std::nullopt;
    // A position is recorded in both modes, thumb and range in mode 1 only. An empty result tells
    // the caller to ask the window.
    const bool isRecorded =
        value == &UpdateLockData::Scrollbar::position ? recorded->mode != 0 : recorded->mode == 1;
    return isRecorded ? std::optional<int>(recorded->*value) : std::nullopt;
}

int TlCcListCtrl::GetScrollPos(int orientation) const
{
    // Code running under a lock sees its own pending scroll: two calls of ScrollHorizontally(1)
    // add up to two pixels, although the window has not moved yet.
    const std::optional<int> recorded = GetRecordedScrollValue(orientation, &UpdateLockData::Scrollbar::position);
    return recorded ? *recorded : wxPanel::GetScrollPos(orientation);
}

int TlCcListCtrl::GetScrollThumb(int orientation) const
{
    // If only a position was recorded, the thumb still comes from the window.
    const std::optional<int> recorded = GetRecordedScrollValue(orientation, &UpdateLockData::Scrollbar::thumb);
    return recorded ? *recorded : wxPanel::GetScrollThumb(orientation);
}

int TlCcListCtrl::GetScrollRange(int orientation) const
{
    const std::optional<int> recorded = GetRecordedScrollValue(orientation, &UpdateLockData::Scrollbar::range);
    return recorded ? *recorded : wxPanel::GetScrollRange(orientation);
}

