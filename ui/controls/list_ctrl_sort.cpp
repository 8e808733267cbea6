// The list's stable sort by one column. Every stored item index (selection, focus, anchor, edit
// targets, hidden items and the caller's) travels with its item through each merge step.

#include "ui/controls/list_ctrl.h"

#include "ui/widgets/text_helpers.h"
#include "util/codecs/hex.h"
#include "util/conversions/string_conversions.h"
#include "util/wx/wx_text.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The whole text as one decimal number; an empty text reads as 0. Read as UTF-8: a conversion
// through the process's locale may drop a text it cannot convert, which would then read as 0.
bool ParseOneNumber(const wxString& text, double& number)
{
    const wxString normalised = TlConvertWideToANSI(text);
    double parsed = 0.0;
    if (!TlConvertFromString(normalised.utf8_string(), parsed, ConvertFloatToString_Default))
        return false;
    // The caller's variable is written only on success, so after a failed parse it holds what it
    // held before.
    number = parsed;
    return true;
}

}  // namespace

// ---- The ordering ----

TlCcListCtrl::SortFunctor::SortFunctor(unsigned long column, bool descending, SortMode_e mode,
                                       ItemType_e defaultType, TlSharedPointer<UserSort> userSort)
    : m_column(column), m_descending(descending), m_mode(mode), m_defaultType(defaultType),
      m_userSort(std::move(userSort))
{
}

const TlCcListCtrl::ItemData::ElementData* TlCcListCtrl::SortFunctor::SortCell(const ItemData& item) const
{
    // An item may store fewer cells than the list has columns. The null result stands for such a
    // missing cell, and each getter below gives it a meaning of its own.
    return m_column < item.cells.size() ? &item.cells[m_column] : nullptr;
}

wxString TlCcListCtrl::SortFunctor::GetColumnText(const ItemData& item) const
{
    const ItemData::ElementData* cell = SortCell(item);
    // A cell of type eItemNone sorts as empty text, the same as a missing cell, whatever text it
    // still stores.
    return cell != nullptr && cell->type != eItemNone ? cell->text : wxString();
}

unsigned long TlCcListCtrl::SortFunctor::GetBitmapIndex(const ItemData& item) const
{
    const ItemData::ElementData* cell = SortCell(item);
    return cell != nullptr && cell->type != eItemNone ? cell->bitmap : sc_none;
}

TlCcListCtrl::ItemType_e TlCcListCtrl::SortFunctor::GetItemType(const ItemData& item) const
{
    const ItemData::ElementData* cell = SortCell(item);
    // Only a missing cell takes the column's default type; a stored cell reports its own type,
    // eItemNone included.
    return cell != nullptr ? cell->type : m_defaultType;
}

bool TlCcListCtrl::SortFunctor::GetColumnBool(const ItemData& item) const
{
    const ItemData::ElementData* cell = SortCell(item);
    // A missing cell counts as unchecked.
    return cell != nullptr && cell->checked;
}

bool TlCcListCtrl::SortFunctor::StringLessThan(const wxString& a, const wxString& b)
{
    return TlCompareStringIsLessThan(a, b);
}

// Turns a text into the numbers found in it, for texts that are not one number as a whole. Pieces
// are read as hexadecimal, so "10 x 20" gives 16 and 32. Among pieces of plain digits the order
// stays that of decimal numbers: 9 still comes before 10, which reads as 16.
std::vector<double> TlCcListCtrl::SortFunctor::SplitToNumberArray(const wxString& text)
{
    wxString spaced = text;
    for (wxString::iterator it = spaced.begin(); it != spaced.end(); ++it) {
        const wxUniChar c = *it;
        const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || c == '-';
        // Every other character becomes a space and so ends a piece: "1.5 mm" splits into 1 and 5.
        if (!kept)
            *it = ' ';
    }
    std::vector<double> numbers;
    wxStringTokenizer pieces(spaced, " \t\r\n", wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens()) {
        wxString piece = pieces.GetNextToken();
        const bool negative = piece.StartsWith("-");
        if (negative)
            piece.erase(0, 1);
        // A '-' inside a piece is not a digit: the piece is dropped.
        bool ok = false;
        const unsigned long long value = TlHexDecode(piece.utf8_string(), &ok);
        if (!ok)
            continue;
        const double number = static_cast<double>(value);
        numbers.push_back(negative ? -number : number);
    }
    return numbers;
}

// Decides between cells whose contents compare equal, by bitmap index. Equal indices give false in
// both directions, which leaves the two items in their present order.
bool TlCcListCtrl::SortFunctor::BitmapTieBreak(const ItemData& x, const ItemData& y) const
{
    const unsigned long bx = GetBitmapIndex(x);
    const unsigned long by = GetBitmapIndex(y);
    return m_descending ? bx < by : by < bx;
}

// Tells whether x belongs after y by number. Two texts that each parse as one number are compared
// by value; if either fails, both are split and compared piece by piece.
bool TlCcListCtrl::SortFunctor::NumericAfter(const ItemData& x, const ItemData& y) const
{
    const wxString textX = GetColumnText(x);
    const wxString textY = GetColumnText(y);
    double numberX = 0.0;
    double numberY = 0.0;
    if (ParseOneNumber(textX, numberX) && ParseOneNumber(textY, numberY)) {
        if (std::isnan(numberX) || std::isnan(numberY))
            return false;  // a NaN never orders after another number
        if (numberX == numberY)
            return BitmapTieBreak(x, y);
        return m_descending ? numberX < numberY : numberX > numberY;
    }
    const std::vector<double> sequenceX = SplitToNumberArray(textX);
    const std::vector<double> sequenceY = SplitToNumberArray(textY);
    const std::size_t common = std::min(sequenceX.size(), sequenceY.size());
    // The first differing pair decides. Ascending, the pieces 1, 2, 5 go after 1, 2, 3.
    for (std::size_t at = 0; at < common; ++at) {
        if (sequenceX[at] != sequenceY[at])
            return m_descending ? sequenceX[at] < sequenceY[at] : sequenceX[at] > sequenceY[at];
    }
    // All shared pieces are equal here, so the shorter sequence goes first when ascending: 1, 2
    // before 1, 2, 0.
    if (sequenceX.size() != sequenceY.size())
        return m_descending ? sequenceX.size() < sequenceY.size() : sequenceX.size() > sequenceY.size();
    return BitmapTieBreak(x, y);
}

// True means that x must come after y, the reverse of a usual less-than predicate. Equal items
// must give false for the merge to stay stable.
bool TlCcListCtrl::SortFunctor::operator()(const ItemData& x, const ItemData& y) const
{
    // A column in user mode without a sorter object falls through to the type and text comparison
    // below.
    if (m_mode == eSortUser && m_userSort) {
        const auto data = [this](const ItemData& item) {
            return UserSort::UserSortData{item.value, item.data, GetColumnText(item)};
        };
        const UserSort::UserSortData dataX = data(x);
        const UserSort::UserSortData dataY = data(y);
        // IsLess answers "comes before", so ascending order swaps the arguments to ask whether x
        // comes after y. The last argument passes the direction on.
        return m_descending ? m_userSort->IsLess(dataX, dataY, true) : m_userSort->IsLess(dataY, dataX, false);
    }
    const ItemType_e typeX = GetItemType(x);
    const ItemType_e typeY = GetItemType(y);
    // When just one of the two is a check box, the order of the type values decides, which keeps
    // check boxes together instead of mixing them with texts.
    if ((typeX == eItemCheckBox) != (typeY == eItemCheckBox))
        return m_descending ? typeX < typeY : typeY < typeX;
    if (typeX == eItemCheckBox) {
        const bool checkedX = GetColumnBool(x);
        const bool checkedY = GetColumnBool(y);
        if (checkedX == checkedY)
            return BitmapTieBreak(x, y);
        // The states differ here, so x's alone settles it: ascending puts unchecked before
        // checked, descending the other way round.
        return m_descending ? !checkedX : checkedX;
    }
    if (m_mode == eSortNumeric)
        return NumericAfter(x, y);
    const wxString textX = GetColumnText(x);
    const wxString textY = GetColumnText(y);
    if (textX == textY)
        return BitmapTieBreak(x, y);
    return m_descending ? StringLessThan(textX, textY) : StringLessThan(textY, textX);
}

// ---- The merge ----

void TlCcListCtrl::MergeSort(std::deque<ItemData>& items, unsigned long start, unsigned long count,
                             const SortFunctor& functor, std::vector<unsigned long>& tracked)
{
    if (count < 2)
        return;
    const unsigned long leftCount = count / 2;
    MergeSort(items, start, leftCount, functor, tracked);
    MergeSort(items, start + leftCount, count - leftCount, functor, tracked);

    // Copies, not moves: a copied cell starts without its colour.
    std::vector<ItemData> merged;
    merged.reserve(count);
    // Maps an item's old offset within the range to its new index in the whole list.
    std::vector<unsigned long> newIndexOf(count);
    unsigned long left = start;
    unsigned long right = start + leftCount;
    const unsigned long leftEnd = right;
    const unsigned long rightEnd = start + count;
    while (left < leftEnd || right < rightEnd) {
        // The end checks come first, so the functor never gets an index beyond its half. On a tie
        // the left item is taken, which makes the sort stable.
        const bool takeLeft = left < leftEnd && (right >= rightEnd || !functor(items[left], items[right]));
        const unsigned long taken = takeLeft ? left++ : right++;
        // The size before the push is the item's place in the output. With start 4, the first item
        // taken gets index 4.
        newIndexOf[taken - start] = start + merged.size();
        merged.push_back(items[taken]);
    }
    for (unsigned long at = 0; at < count; ++at)
        items[start + at] = merged[at];
    // The inner calls have already moved these indices to where their halves left the items, so
    // each step maps from the current order. If items 2 and 3 change places, a tracked 2 becomes
    // 3. Entries outside the range stay as they are.
    for (unsigned long& entry : tracked)
        if (entry >= start && entry < rightEnd)
            entry = newIndexOf[entry - start];
}

// ---- Sorting ----

void TlCcListCtrl::Sort(unsigned long column, bool descending, std::vector<unsigned long>* tracked)
{
    // An unknown column changes nothing: the remembered sort, the items and the caller's indices
    // stay as they were.
    if (column >= m_columns.size())
        return;
    m_sortColumn = column;
    m_sortDescending = descending;

    // One list carries every index through the merges; it is taken apart again from its end.
    std::vector<unsigned long> indices = m_selectedItems;
    const std::size_t selectedCount = indices.size();
    indices.push_back(m_focused);
    indices.push_back(m_anchor);
    indices.insert(indices.end(), m_editTargets.begin(), m_editTargets.end());
    indices.insert(indices.end(), m_hiddenItems.begin(), m_hiddenItems.end());
    if (tracked != nullptr)
        indices.insert(indices.end(), tracked->begin(), tracked->end());

    const ColumnData& data = m_columns[column];
    const SortFunctor functor(column, descending, data.sortMode, data.defaultItemType, data.userSort);
    MergeSort(m_items, 0, static_cast<unsigned long>(m_items.size()), functor, indices);

    // The merge changes values but neither the number nor the order of entries, so the old sizes
    // still mark where each group begins.
    auto at = indices.begin() + static_cast<std::ptrdiff_t>(selectedCount);
    m_selectedItems.assign(indices.begin(), at);
    m_focused = *at++;
    m_anchor = *at++;
    std::copy_n(at, m_editTargets.size(), m_editTargets.begin());
    at += static_cast<std::ptrdiff_t>(m_editTargets.size());
    std::copy_n(at, m_hiddenItems.size(), m_hiddenItems.begin());
    at += static_cast<std::ptrdiff_t>(m_hiddenItems.size());
    if (tracked != nullptr)
        tracked->assign(at, indices.end());

    // Sent once all indices are written back, because ProcessEvent runs the handlers at once and
    // they may read the selection or focus.
    TlCcListCtrlEvent event(TlCc_LISTCTRL_SORTED, sc_none, m_sortColumn);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
    Refresh();
}

// Repeats the last sort, for instance after items changed. Without a sort column it does nothing.
void TlCcListCtrl::ReSort()
{
    if (m_sortColumn != sc_none)
        Sort(m_sortColumn, m_sortDescending, nullptr);
}

void TlCcListCtrl::ReSort(std::vector<unsigned long>& tracked)
{
    if (m_sortColumn != sc_none)
        Sort(m_sortColumn, m_sortDescending, &tracked);
}

// Gives the item's index after the sort, or the same index when no sort column is set.
unsigned long TlCcListCtrl::ReSort(unsigned long item)
{
    std::vector<unsigned long> tracked{item};
    ReSort(tracked);
    return tracked.front();
}
