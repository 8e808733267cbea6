#include "ui/controls/list_ctrl.h"
#include "ui/controls/list_ctrl_editors.h"

#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

wxDEFINE_EVENT(TlCc_LISTCTRL_SELECTION_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_CHECK_CHANGED, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_CHOICE_PRECREATE, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_CHOICE_PRESHOW, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_CHOICE_FINISHED, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_CHOICE_CANCELED, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_TEXT_PRECREATE, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_TEXT_PRESHOW, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_TEXT_UPDATED, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_TEXT_FINISHED, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_TEXT_CANCELED, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_TOOLTIP_PRESHOW, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_SORTED, TlCcListCtrlEvent);
wxDEFINE_EVENT(TlCc_LISTCTRL_DELETE_OBJECT, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TlCcListCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcListCtrlXmlHandler, wxXmlResourceHandler);

namespace {

// The styles Create replaces: the border, both scrollbars, tab traversal and every key; and the
// ones it sets in their place.
constexpr long sc_replacedStyles = wxBORDER_MASK | wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS;
constexpr long sc_listStyles = wxVSCROLL | wxHSCROLL | wxBORDER_THEME | wxTAB_TRAVERSAL | wxWANTS_CHARS;
// Window styles are 32 bits wide (wxVSCROLL is a negative int).
static_assert(static_cast<std::uint32_t>(sc_replacedStyles) == 0xdf2c0000U);
static_assert(static_cast<std::uint32_t>(sc_listStyles) == 0xd00c0000U);

// The point size of a list without parent.
constexpr int sc_defaultPointSize = 12;

// Removes every occurrence of the index and moves the greater ones down by one.
void RemoveIndex(std::vector<unsigned long>& indices, unsigned long index)
{
    indices.erase(std::remove(indices.begin(), indices.end(), index), indices.end());
    for (unsigned long& entry : indices)
        if (entry > index)
            --entry;
}

// Moves the indices at or above the index up by one.
void MakeRoomForIndex(std::vector<unsigned long>& indices, unsigned long index)
{
    for (unsigned long& entry : indices)
        if (entry >= index)
            ++entry;
}

bool Contains(const std::vector<unsigned long>& indices, unsigned long index)
{
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

// The element after the first occurrence of the item that differs from it.
bool NextInList(const std::vector<unsigned long>& list, unsigned long& item)
{
    auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end())
        return false;
    auto next = std::find_if(at, list.end(), [item](unsigned long entry) { return entry != item; });
    if (next == list.end())
        return false;
    item = *next;
    return true;
}

// The element before the last occurrence of the item that differs from it.
bool PrevInList(const std::vector<unsigned long>& list, unsigned long& item)
{
    auto at = std::find(list.rbegin(), list.rend(), item);
    if (at == list.rend())
        return false;
    auto previous = std::find_if(at, list.rend(), [item](unsigned long entry) { return entry != item; });
    if (previous == list.rend())
        return false;
    item = *previous;
    return true;
}

}  // namespace

// ---- The event ----

TlCcListCtrlEvent::TlCcListCtrlEvent(wxEventType type, unsigned long item, unsigned long column, TlCcChoice* choice,
                                     TlCcTextCtrl* textCtrl)
    : wxEvent(wxID_ANY, type), m_item(item), m_column(column), m_choice(choice), m_textCtrl(textCtrl)
{
}

wxEvent* TlCcListCtrlEvent::Clone() const
{
    return std::make_unique<TlCcListCtrlEvent>(*this).release();  // the event system owns the copy
}

// ---- Cells ----

TlCcListCtrl::ItemData::ElementData::ElementData(const ElementData& other)
    : type(other.type),
      enable(other.enable),
      checked(other.checked),
      text(other.text),
      bold(other.bold),
      italic(other.italic),
      bitmap(other.bitmap),
      bitmapMode(other.bitmapMode)
{
}

// ---- Creation ----

TlCcListCtrl::TlCcListCtrl()
{
    Init();
}

TlCcListCtrl::TlCcListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                           const wxString& name)
{
    Init();
    Create(parent, id, position, size, style, name);
}

TlCcListCtrl::~TlCcListCtrl()
{
    // The editors are the list's children and go with it; their wrappers leave them quietly.
    m_editor = nullptr;
    for (const auto& wrapper : m_wrappers)
        wrapper->Detach();
    m_wrappers.clear();
}

void TlCcListCtrl::Init()
{
    m_resizeCursor = wxCursor(wxCURSOR_SIZEWE);
    m_toolTip = std::make_unique<ToolTipItem>(this);
}

bool TlCcListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                          const wxString& name)
{
    style = (style & ~sc_replacedStyles) | sc_listStyles;
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    Bind(TlCc_LISTCTRL_TEXT_PRESHOW, &TlCcListCtrl::OnAutoEditEvent, this);
    Bind(TlCc_LISTCTRL_TEXT_UPDATED, &TlCcListCtrl::OnAutoEditEvent, this);
    Bind(TlCc_LISTCTRL_TEXT_CANCELED, &TlCcListCtrl::OnAutoEditEvent, this);
    Bind(TlCc_LISTCTRL_TEXT_FINISHED, &TlCcListCtrl::OnAutoEditEvent, this);
    Bind(wxEVT_PAINT, &TlCcListCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &TlCcListCtrl::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &TlCcListCtrl::OnMouseWheel, this);
    for (const wxEventTypeTag<wxScrollWinEvent>& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &TlCcListCtrl::OnScroll, this);
    BindInputHandlers();

    SetBackgroundColour(GetBackgroundColour());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (font.IsOk())
        font.SetPointSize(parent != nullptr ? parent->GetFont().GetPointSize() : sc_defaultPointSize);
    else if (parent != nullptr)
        font = parent->GetFont();
    if (font.IsOk())
        SetFont(font);
    ItemCountChanged();
    ColumnCountChanged();
    ShowHeader(true);
    ShowGrid(true);
    return true;
}

// ---- Sorting ----

void TlCcListCtrl::SetSortMode(unsigned long column, SortMode_e mode)
{
    ColumnData* found = Column(column);
    if (found == nullptr || mode == eSortUser || mode < eSortText || mode > eSortUser)
        return;
    found->sortMode = mode;
    found->userSort = TlSharedPointer<UserSort>();
}

void TlCcListCtrl::SetSortMode(unsigned long column, UserSort* sort)
{
    // Taken over at once, so that a refused sort is freed too.
    std::unique_ptr<UserSort> owned(sort);
    ColumnData* found = Column(column);
    if (found == nullptr || owned == nullptr)
        return;
    found->sortMode = eSortUser;
    found->userSort = TlSharedPointer<UserSort>(owned.release());
}

bool TlCcListCtrl::IsColumnSortable(unsigned long column) const
{
    return column < m_columns.size() && m_sortable && m_columns[column].kind == eColumnNormal;
}

void TlCcListCtrl::InvalidateSort()
{
    m_sortColumn = sc_none;
    m_sortDescending = false;
    Refresh();
}

// ---- Lookups ----

const TlCcListCtrl::ColumnData* TlCcListCtrl::Column(unsigned long column) const
{
    return column < m_columns.size() ? &m_columns[column] : nullptr;
}

TlCcListCtrl::ColumnData* TlCcListCtrl::Column(unsigned long column)
{
    return column < m_columns.size() ? &m_columns[column] : nullptr;
}

const TlCcListCtrl::ItemData* TlCcListCtrl::Item(unsigned long item) const
{
    return item < m_items.size() ? &m_items[item] : nullptr;
}

TlCcListCtrl::ItemData* TlCcListCtrl::Item(unsigned long item)
{
    return item < m_items.size() ? &m_items[item] : nullptr;
}

const TlCcListCtrl::ItemData::ElementData* TlCcListCtrl::Cell(unsigned long item, unsigned long column) const
{
    const ItemData* found = Item(item);
    return found != nullptr && column < found->cells.size() ? &found->cells[column] : nullptr;
}

TlCcListCtrl::ItemData::ElementData* TlCcListCtrl::MakeCell(unsigned long item, unsigned long column)
{
    ItemData* found = Item(item);
    if (found == nullptr || GetColumnKind(column) != eColumnNormal)
        return nullptr;
    while (found->cells.size() < column + 1)
        found->cells.emplace_back(m_columns[found->cells.size()].defaultItemType);
    return &found->cells[column];
}

bool TlCcListCtrl::IsHidden(unsigned long item) const
{
    return Contains(m_hiddenItems, item);
}

// ---- Items ----

unsigned long TlCcListCtrl::AddItem(void* data)
{
    return InsertItemWithoutCells(m_items.size(), data);
}

unsigned long TlCcListCtrl::AddItem(const wxString& text, void* data)
{
    const unsigned long item = AddItem(data);
    const auto normal = std::find_if(m_columns.begin(), m_columns.end(),
                                     [](const ColumnData& column) { return column.kind == eColumnNormal; });
    if (item != sc_none && normal != m_columns.end())
        SetItemText(item, static_cast<unsigned long>(normal - m_columns.begin()), text);
    return item;
}

unsigned long TlCcListCtrl::InsertItemWithoutCells(unsigned long index, void* data)
{
    if (index > m_items.size())
        return sc_none;
    ItemData item;
    item.data = data;
    item.background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_items.insert(m_items.begin() + static_cast<long>(index), std::move(item));
    for (std::vector<unsigned long>* list : {&m_hiddenItems, &m_selectedItems, &m_editTargets})
        MakeRoomForIndex(*list, index);
    ItemCountChanged();
    return index;
}

unsigned long TlCcListCtrl::InsertItem(unsigned long index, const wxString& text, void* data)
{
    if (InsertItemWithoutCells(index, data) == sc_none)
        return sc_none;
    const auto normal = std::find_if(m_columns.begin(), m_columns.end(),
                                     [](const ColumnData& column) { return column.kind == eColumnNormal; });
    if (normal != m_columns.end())
        SetItemText(index, static_cast<unsigned long>(normal - m_columns.begin()), text);
    return index;
}

void TlCcListCtrl::DeleteItem(unsigned long index)
{
    if (index >= m_items.size())
        return;
    if (IsSelected(index))
        Select(index, eDeselect, false);
    m_items.erase(m_items.begin() + static_cast<long>(index));
    for (std::vector<unsigned long>* list : {&m_hiddenItems, &m_selectedItems, &m_editTargets})
        RemoveIndex(*list, index);
    ItemCountChanged();
}

void TlCcListCtrl::DeleteAllItems()
{
    const bool hadSelection = !m_selectedItems.empty();
    m_items.clear();
    m_hiddenItems.clear();
    m_selectedItems.clear();
    m_editTargets.clear();
    m_focused = sc_none;  // the anchor stays
    if (hadSelection)
        PostSelectedEvent();
    ItemCountChanged();
}

void TlCcListCtrl::SetItemData(unsigned long item, void* data)
{
    if (ItemData* found = Item(item))
        found->data = data;
}

void* TlCcListCtrl::GetItemData(unsigned long item) const
{
    const ItemData* found = Item(item);
    return found != nullptr ? found->data : nullptr;
}

void TlCcListCtrl::SetItemValue(unsigned long item, unsigned long value)
{
    if (ItemData* found = Item(item))
        found->value = value;
}

unsigned long TlCcListCtrl::GetItemValue(unsigned long item) const
{
    const ItemData* found = Item(item);
    return found != nullptr ? found->value : 0;
}

void TlCcListCtrl::SetItemColor(unsigned long item, const wxColour& colour)
{
    ItemData* found = Item(item);
    if (found == nullptr || found->background == colour)
        return;
    found->background = colour;
    RefreshItem(item);
}

wxColour TlCcListCtrl::GetItemColor(unsigned long item) const
{
    const ItemData* found = Item(item);
    return found != nullptr ? found->background : wxColour();
}

void TlCcListCtrl::ShowItem(unsigned long item, bool show)
{
    if (item >= m_items.size() || IsHidden(item) != show)
        return;
    if (show) {
        m_hiddenItems.erase(std::remove(m_hiddenItems.begin(), m_hiddenItems.end(), item), m_hiddenItems.end());
    } else {
        if (IsSelected(item))
            Select(item, eDeselect, false);
        m_hiddenItems.push_back(item);
        // The top and the focus move on to the nearest shown row, the next one first.
        const auto nearestShown = [this](unsigned long from) {
            unsigned long other = from;
            if (GetNextItem(other, eShownItems))
                return other;
            other = from;
            return GetPrevItem(other, eShownItems) ? other : sc_none;
        };
        if (m_topItem == item) {
            const unsigned long top = nearestShown(item);
            SetFirstFullyVisibleItem(top == sc_none ? 0 : top);
        }
        if (m_focused == item) {
            const unsigned long focus = nearestShown(item);
            const bool withAnchor = m_anchor == item || IsHidden(m_anchor);
            m_focused = focus;
            if (withAnchor)
                m_anchor = focus;
        }
    }
    ItemCountChanged();
}

bool TlCcListCtrl::IsItemShown(unsigned long item) const
{
    if (item == sc_none)
        return false;
    if (IsTrailerItem(item))
        return true;
    return item < m_items.size() && !IsHidden(item);
}

void TlCcListCtrl::SetItemSelectable(unsigned long item, bool selectable)
{
    ItemData* found = Item(item);
    if (found == nullptr || found->notSelectable == !selectable)
        return;
    if (!selectable && IsSelected(item))
        Select(item, eDeselect, false);
    found->notSelectable = !selectable;
    RefreshItem(item);
}

bool TlCcListCtrl::IsSelectable(unsigned long item) const
{
    const ItemData* found = Item(item);
    return found != nullptr && !found->notSelectable && !IsHidden(item);
}

void TlCcListCtrl::SetTrailerItem(TrailerItem_e kind, const wxString& text)
{
    if (kind < eTrailerText || kind > eNoTrailer)
        return;
    const bool had = HasTrailer();
    m_trailerKind = kind;
    SetTrailerItemText(text);
    if (had != HasTrailer())
        ItemCountChanged();
}

void TlCcListCtrl::SetTrailerItem(int kind, const wxString& text)
{
    if (kind >= eTrailerText && kind <= eNoTrailer)
        SetTrailerItem(static_cast<TrailerItem_e>(kind), text);
}

void TlCcListCtrl::SetTrailerItemText(const wxString& text)
{
    m_trailerText = text;
    RefreshItem(m_items.size());
}

bool TlCcListCtrl::IsTrailerItem(unsigned long item) const
{
    return HasTrailer() && item == m_items.size();
}

// ---- Filters ----

unsigned long TlCcListCtrl::GetItemCount(ItemFilter_e filter) const
{
    const unsigned long count = m_items.size();
    const unsigned long trailer = HasTrailer() ? 1 : 0;
    const unsigned long shown = count > m_hiddenItems.size() ? count - m_hiddenItems.size() : 0;
    switch (filter) {
    case eAllItems:
        return count;
    case eAllItemsAndTrailer:
        return count + trailer;
    case eShownItems:
        return shown;
    case eShownItemsAndTrailer:
        return shown + trailer;
    case eHiddenItems:
        return m_hiddenItems.size();
    case eSelectedItems:
        return m_selectedItems.size();
    }
    return 0;
}

unsigned long TlCcListCtrl::GetFirstItem(ItemFilter_e filter) const
{
    const unsigned long count = m_items.size();
    switch (filter) {
    case eAllItems:
        return count > 0 ? 0 : sc_none;
    case eAllItemsAndTrailer:
        return count > 0 || HasTrailer() ? 0 : sc_none;
    case eShownItems:
    case eShownItemsAndTrailer:
        for (unsigned long item = 0; item < count; ++item)
            if (!IsHidden(item))
                return item;
        return filter == eShownItemsAndTrailer && HasTrailer() ? count : sc_none;
    case eHiddenItems:
        return m_hiddenItems.empty() ? sc_none : m_hiddenItems.front();
    case eSelectedItems:
        return m_selectedItems.empty() ? sc_none : m_selectedItems.front();
    }
    return sc_none;
}

unsigned long TlCcListCtrl::GetLastItem(ItemFilter_e filter) const
{
    const unsigned long count = m_items.size();
    switch (filter) {
    case eAllItemsAndTrailer:
        if (HasTrailer())
            return count;
        [[fallthrough]];
    case eAllItems:
        return count > 0 ? count - 1 : sc_none;
    case eShownItemsAndTrailer:
        if (HasTrailer())
            return count;
        [[fallthrough]];
    case eShownItems:
        for (unsigned long item = count; item-- > 0;)
            if (!IsHidden(item))
                return item;
        return sc_none;
    case eHiddenItems:
        return m_hiddenItems.empty() ? sc_none : m_hiddenItems.back();
    case eSelectedItems:
        return m_selectedItems.empty() ? sc_none : m_selectedItems.back();
    }
    return sc_none;
}

bool TlCcListCtrl::GetNextItem(unsigned long& item, ItemFilter_e filter) const
{
    if (item == sc_none)
        return false;
    const unsigned long count = m_items.size();
    const bool withTrailer = (filter == eAllItemsAndTrailer || filter == eShownItemsAndTrailer) && HasTrailer();
    switch (filter) {
    case eAllItems:
    case eAllItemsAndTrailer:
        if (item + 1 < count || (withTrailer && item + 1 == count)) {
            ++item;
            return true;
        }
        return false;
    case eShownItems:
    case eShownItemsAndTrailer:
        if (item >= count)
            return false;
        for (unsigned long next = item + 1; next < count; ++next)
            if (!IsHidden(next)) {
                item = next;
                return true;
            }
        if (withTrailer) {
            item = count;
            return true;
        }
        return false;
    case eHiddenItems:
        return NextInList(m_hiddenItems, item);
    case eSelectedItems:
        return NextInList(m_selectedItems, item);
    }
    return false;
}

bool TlCcListCtrl::GetPrevItem(unsigned long& item, ItemFilter_e filter) const
{
    if (item == sc_none)
        return false;
    const unsigned long count = m_items.size();
    switch (filter) {
    case eAllItems:
    case eAllItemsAndTrailer:
        if (item > 0 && item - 1 < count) {
            --item;
            return true;
        }
        return false;
    case eShownItems:
    case eShownItemsAndTrailer:
        for (unsigned long previous = std::min(item, count); previous-- > 0;)
            if (!IsHidden(previous)) {
                item = previous;
                return true;
            }
        return false;
    case eHiddenItems:
        return PrevInList(m_hiddenItems, item);
    case eSelectedItems:
        return PrevInList(m_selectedItems, item);
    }
    return false;
}

unsigned long TlCcListCtrl::GetAllItems(std::vector<unsigned long>& items, ItemFilter_e filter) const
{
    const std::size_t before = items.size();
    if (filter == eHiddenItems) {
        items.insert(items.end(), m_hiddenItems.begin(), m_hiddenItems.end());
    } else if (filter == eSelectedItems) {
        items.insert(items.end(), m_selectedItems.begin(), m_selectedItems.end());
    } else {
        unsigned long item = GetFirstItem(filter);
        const unsigned long last = GetLastItem(filter);
        if (item != sc_none) {
            items.push_back(item);
            while (item != last && GetNextItem(item, filter))
                items.push_back(item);
        }
    }
    return items.size() - before;
}

// ---- Cells ----

void TlCcListCtrl::SetItemText(unsigned long item, unsigned long column, const wxString& text)
{
    ItemData::ElementData* cell = MakeCell(item, column);
    if (cell == nullptr)
        return;
    if (cell->type == eItemNone)
        SetItemType(item, column, eItemText);
    if (cell->text == text)
        return;
    cell->text = text;
    RefreshItem(item);
}

wxString TlCcListCtrl::GetItemText(unsigned long item, unsigned long column) const
{
    const ItemData::ElementData* cell = Cell(item, column);
    return cell != nullptr && cell->type != eItemNone ? cell->text : wxString();
}

void TlCcListCtrl::SetItemType(unsigned long item, unsigned long column, ItemType_e type)
{
    if (type < eItemNone || type > eItemTreeNode)
        return;
    ItemData::ElementData* cell = MakeCell(item, column);
    if (cell == nullptr || cell->type == type)
        return;
    cell->type = type;
    if (type == eItemTreeNode) {
        for (ItemData::ElementData& other : m_items[item].cells)
            if (&other != cell && other.type == eItemTreeNode)
                other.type = eItemNone;
    }
    RefreshItem(item);
}

TlCcListCtrl::ItemType_e TlCcListCtrl::GetItemType(unsigned long item, unsigned long column) const
{
    if (GetColumnKind(column) != eColumnNormal)
        return eItemNone;
    const ItemData::ElementData* cell = Cell(item, column);
    return cell != nullptr ? cell->type : m_columns[column].defaultItemType;
}

void TlCcListCtrl::EnableCell(unsigned long item, unsigned long column, EnableCell_e state)
{
    if (state < eCellAsColumn || state > eCellDisabled)
        return;
    ItemData::ElementData* cell = MakeCell(item, column);
    if (cell == nullptr || cell->enable == state)
        return;
    cell->enable = state;
    RefreshItem(item);
}

void TlCcListCtrl::EnableCell(unsigned long item, unsigned long column, bool enable)
{
    EnableCell(item, column, enable ? eCellEnabled : eCellDisabled);
}

bool TlCcListCtrl::IsCellEnabled(unsigned long item, unsigned long column) const
{
    if (IsTrailerItem(item))
        return true;
    if (GetColumnKind(column) != eColumnNormal || item >= m_items.size())
        return false;
    const ItemData::ElementData* cell = Cell(item, column);
    if (cell != nullptr && cell->enable != eCellAsColumn)
        return cell->enable == eCellEnabled;
    return m_columns[column].enabled;
}

void TlCcListCtrl::SetCheck(unsigned long item, unsigned long column, bool checked)
{
    ItemData::ElementData* cell = MakeCell(item, column);
    if (cell == nullptr || cell->checked == checked)
        return;
    cell->checked = checked;
    RefreshItem(item);
}

bool TlCcListCtrl::IsChecked(unsigned long item, unsigned long column) const
{
    const ItemData::ElementData* cell = Cell(item, column);
    return cell != nullptr && cell->checked;
}

void TlCcListCtrl::SetCellColor(unsigned long item, unsigned long column, const wxColour& colour)
{
    ItemData::ElementData* cell = MakeCell(item, column);
    if (cell == nullptr || (cell->colour && *cell->colour == colour))
        return;
    cell->colour = TlSharedPointer<wxColour>(std::make_unique<wxColour>(colour).release());
    RefreshItem(item);
}

void TlCcListCtrl::ClearCellColor(unsigned long item, unsigned long column)
{
    if (GetColumnKind(column) != eColumnNormal)
        return;
    ItemData* found = Item(item);
    if (found == nullptr || column >= found->cells.size())
        return;
    found->cells[column].colour = TlSharedPointer<wxColour>();
    RefreshItem(item);
}

bool TlCcListCtrl::IsCellBold(unsigned long item, unsigned long column) const
{
    const ItemData::ElementData* cell = GetColumnKind(column) == eColumnNormal ? Cell(item, column) : nullptr;
    return cell != nullptr && cell->bold;
}

bool TlCcListCtrl::IsCellItalic(unsigned long item, unsigned long column) const
{
    const ItemData::ElementData* cell = GetColumnKind(column) == eColumnNormal ? Cell(item, column) : nullptr;
    return cell != nullptr && cell->italic;
}

// ---- Columns ----

unsigned long TlCcListCtrl::AddColumn(const wxString& title, Alignment_e alignment, long width, ColumnKind_e kind)
{
    ColumnData column;
    column.alignment = alignment >= eAlignLeft && alignment <= eAlignRight ? alignment : eAlignLeft;
    column.kind = kind;
    column.title = title;
    column.requestedWidth = width;
    // A new column has no cells yet: a fitted width is the title's, whatever the header shows.
    column.width = width == -1 || width == -2 ? GetTitleWidth(title) + 2 * GetBorder(eBorderTitleInset)
                                              : static_cast<int>(std::max(0L, width));
    column.sizableToRight = kind == eColumnNormal;
    m_columns.push_back(column);
    ColumnCountChanged();
    return m_columns.size() - 1;
}

unsigned long TlCcListCtrl::AddSeparatorColumn(long width)
{
    return AddColumn(wxString(), eAlignLeft, width, eColumnSeparator);
}

long TlCcListCtrl::AddLocalizedColumn(const wxString& title, int alignment)
{
    const Alignment_e checked = alignment >= eAlignLeft && alignment <= eAlignRight ? static_cast<Alignment_e>(alignment)
                                                                                   : eAlignLeft;
    return static_cast<long>(AddColumn(title, checked, -1, eColumnNormal));
}

void TlCcListCtrl::SetColumnName(unsigned long column, const wxString& title)
{
    ColumnData* found = Column(column);
    if (found == nullptr || found->title == title)
        return;
    found->title = title;
    RefreshHeader();
}

wxString TlCcListCtrl::GetColumnName(unsigned long column) const
{
    const ColumnData* found = Column(column);
    return found != nullptr ? found->title : wxString();
}

int TlCcListCtrl::GetColumnWidth(unsigned long column) const
{
    const ColumnData* found = Column(column);
    return found != nullptr ? found->width : 0;
}

void TlCcListCtrl::ReCalcColumnWidths()
{
    for (unsigned long column = 0; column < m_columns.size(); ++column)
        SetColumnWidth(column, m_columns[column].requestedWidth);
}

void TlCcListCtrl::OptimizeColumnWidths()
{
    for (unsigned long column = 0; column < m_columns.size(); ++column)
        SetColumnWidth(column, -1);
}

int TlCcListCtrl::GetColumnWidths() const
{
    int total = 0;
    for (unsigned long column = 0; column < m_columns.size(); ++column)
        if (IsColumnShown(column))
            total += m_columns[column].width;
    return total;
}

void TlCcListCtrl::ShowColumn(unsigned long column, bool show)
{
    if (column >= m_columns.size() || IsColumnShown(column) == show)
        return;
    if (show)
        m_hiddenColumns.erase(std::remove(m_hiddenColumns.begin(), m_hiddenColumns.end(), column),
                              m_hiddenColumns.end());
    else
        m_hiddenColumns.push_back(column);
    ColumnCountChanged();
}

bool TlCcListCtrl::IsColumnShown(unsigned long column) const
{
    return column < m_columns.size() && !Contains(m_hiddenColumns, column);
}

void TlCcListCtrl::EnableColumn(unsigned long column, bool enable)
{
    ColumnData* found = Column(column);
    if (found == nullptr || found->enabled == enable)
        return;
    found->enabled = enable;
    RefreshHeader();
}

bool TlCcListCtrl::IsColumnEnabled(unsigned long column) const
{
    const ColumnData* found = Column(column);
    return found != nullptr && found->enabled;
}

TlCcListCtrl::Alignment_e TlCcListCtrl::GetColumnAlignment(unsigned long column) const
{
    const ColumnData* found = Column(column);
    return found != nullptr ? found->alignment : eAlignLeft;
}

TlCcListCtrl::ColumnKind_e TlCcListCtrl::GetColumnKind(unsigned long column) const
{
    const ColumnData* found = Column(column);
    return found != nullptr ? found->kind : eColumnSeparator;
}

unsigned long TlCcListCtrl::GetColumnCount(ColumnFilter_e filter) const
{
    switch (filter) {
    case eAllColumns:
        return m_columns.size();
    case eShownColumns:
        return m_columns.size() > m_hiddenColumns.size() ? m_columns.size() - m_hiddenColumns.size() : 0;
    case eHiddenColumns:
        return m_hiddenColumns.size();
    }
    return 0;
}

void TlCcListCtrl::SetColumnSizableToRight(unsigned long column, bool sizable)
{
    if (ColumnData* found = Column(column))
        found->sizableToRight = sizable;
}

bool TlCcListCtrl::IsColumnSizableToRight(unsigned long column) const
{
    return IsColumnShown(column) && m_columns[column].sizableToRight;
}

void TlCcListCtrl::SetDefaultItemType(unsigned long column, ItemType_e type)
{
    ColumnData* found = Column(column);
    if (found != nullptr && type >= eItemNone && type < eItemTreeNode)
        found->defaultItemType = type;
}

bool TlCcListCtrl::IsSelectorColumn(unsigned long column) const
{
    return column == 0 && IsColumnShown(0) && m_columns[0].kind != eColumnNormal && m_selectionMode != eSelectNone;
}

unsigned long TlCcListCtrl::GetTreeItemColumn(unsigned long item) const
{
    for (unsigned long column = 0; column < m_columns.size(); ++column) {
        const ItemData::ElementData* cell = Cell(item, column);
        if (IsColumnShown(column) && cell != nullptr && cell->type == eItemTreeNode)
            return column;
    }
    return sc_none;
}

bool TlCcListCtrl::IsExpanded(unsigned long item, unsigned long column) const
{
    if (column == sc_none)
        column = GetTreeItemColumn(item);
    const ItemData::ElementData* cell = IsColumnShown(column) ? Cell(item, column) : nullptr;
    return cell != nullptr && cell->type == eItemTreeNode && cell->checked;
}

// ---- Appearance ----

void TlCcListCtrl::ShowHeader(bool show)
{
    if (m_headerShown == show)
        return;
    m_headerShown = show;
    if (!show)
        m_extendToInfinity = true;
    Refresh();
}

void TlCcListCtrl::ShowGrid(bool show)
{
    const GridFlags_t both = GridFlags_t(eGridVertical) | eGridHorizontal;
    const GridFlags_t wanted = show ? both : GridFlags_t();
    if (m_grid == wanted)
        return;
    m_grid = wanted;
    Refresh();
}

void TlCcListCtrl::ExtendToInfinity(bool extend)
{
    if (m_extendToInfinity == extend)
        return;
    m_extendToInfinity = extend;
    Refresh();
}

void TlCcListCtrl::SetSortable(bool sortable)
{
    if (m_sortable == sortable)
        return;
    m_sortable = sortable;
    Refresh();
}

void TlCcListCtrl::SetDrawMode(ItemTypeDrawMode_e mode)
{
    if (mode < eDrawMode0 || mode > eDrawMode2)
        return;
    m_drawMode = mode;
    Refresh();
}

// ---- Structure changes ----

void TlCcListCtrl::ItemCountChanged()
{
    FinishControl(eFinishCancel);
    UpdateVerticalScrollbar();
}

void TlCcListCtrl::ColumnCountChanged()
{
    if (m_sortColumn != sc_none && !IsColumnShown(m_sortColumn))
        InvalidateSort();
    UpdateHorizontalScrollbar();
}

// ---- The layout handler ----

TlCcListCtrlXmlHandler::TlCcListCtrlXmlHandler()
{
    AddWindowStyles();
}

bool TlCcListCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "TlCcListCtrl");
}

wxObject* TlCcListCtrlXmlHandler::DoCreateResource()
{
    TlCcListCtrl* list = wxDynamicCast(m_instance, TlCcListCtrl);
    if (list == nullptr)
        list = std::make_unique<TlCcListCtrl>().release();  // owned by its parent once created
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style", 0), GetName());
    SetupWindow(list);
    return list;
}
