// How the list measures and paints itself: metrics, row and header heights, the paint loop and
// every draw step, the shortened labels and the fitted column widths.

#include "ui/controls/list_ctrl.h"
#include "ui/toolkit/pop_up_arrows.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// GetBorder's pixels, by Border_e.
constexpr std::array<int, TlCcListCtrl::eBorderCount> sc_borders = {
    6,   // 0 added to the font's height: base rows, trailer kind 0
    6,   // 1 added to the font's height: rows with an editable text or choice cell, trailer kinds 1 to 3
    4,   // 2 inner margin of a cell, left and right
    8,   // 3 inset of the trailer text, left and right
    4,   // 4 inset of a header title, left and right
    4,   // 5 half-width of the resize grip at a column's right edge
    10,  // 6 room for the sort arrow in the sort column's header
    4,   // 7 gap after a cell bitmap
    2,   // 8 gap before a cell bitmap
    3,   // 9 padding above and below a cell bitmap
    10,  // 10 side of the check box square
    20,  // 11 fitted width of a special column
    5,   // 12 half-height and width of the selector triangle
    1,   // 13 distance of the selector triangle's tip from the content's right edge
    9,   // 14 side of the tree button square
    4,   // 15 space left of the tree button
    10,  // 16 width of the arrow area of a choice cell
};
// The array takes its size from the enum, so a border added there without a value here would
// silently measure 0 pixels. The assertion stops the build instead.
static_assert(sc_borders.size() == 17);

const wxString sc_ellipsis = wxString::FromUTF8("\xE2\x80\xA6");

// The left case shares the final return with any value outside the enum, so an unexpected
// alignment still draws left and vertically centred.
int AlignmentFlags(TlCcListCtrl::Alignment_e alignment)
{
    switch (alignment) {
    case TlCcListCtrl::eAlignCentre:
        return wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL;
    case TlCcListCtrl::eAlignRight:
        return wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL;
    case TlCcListCtrl::eAlignLeft:
        break;
    }
    return wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL;
}

// The text's lines, empty ones kept.
std::vector<wxString> SplitLines(const wxString& text)
{
    // Starting with one empty line means the result is never empty, even for an empty text.
    // DrawNormalItemText relies on this when it divides the row's height by the number of lines.
    // "a\n" gives two lines, the second one empty.
    std::vector<wxString> lines(1);
    for (wxUniChar c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// Gives the width of the widest line in the font currently selected into dc, so a caller must set
// the font before measuring.
int MultiLineWidth(wxDC& dc, const wxString& text)
{
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    return width;
}

// The size that fits the bitmap into the box, keeping its aspect ratio.
wxSize GetNewAspectRatioSizeForImage(const wxBitmap& bitmap, const wxSize& box)
{
    // The width is derived from the box's height first, then the height from that width. A 64 by
    // 32 bitmap with a box 16 high gets width 64 * 16 / 32 = 32, then height 32 * 32 / 64 = 16. A
    // bitmap lower than the box keeps its size and is not enlarged. The tests for a size above 0
    // keep both divisions from dividing by zero.
    double width = bitmap.GetWidth();
    if (bitmap.GetHeight() >= box.GetHeight() && bitmap.GetHeight() > 0)
        width = width * box.GetHeight() / bitmap.GetHeight();
    double height = bitmap.GetHeight();
    if (bitmap.GetWidth() >= width && bitmap.GetWidth() > 0)
        height = height * width / bitmap.GetWidth();
    return wxSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

}  // namespace

// ---- Metrics ----

int TlCcListCtrl::GetBorder(Border_e border) const
{
    // A value outside the enum measures 0 pixels instead of reading past the table.
    return border >= 0 && border < eBorderCount ? sc_borders[static_cast<std::size_t>(border)] : 0;
}

int TlCcListCtrl::GetFontPixelHeight() const
{
    // The absolute value keeps the row heights positive whatever sign the font reports for its
    // pixel height.
    return std::abs(GetFont().GetPixelSize().GetHeight());
}

namespace {

// Runs the measuring function on the list's own device context, or the screen's before the list
// window exists.
template <class Measure>
int MeasureOn(const TlCcListCtrl& list, bool created, Measure measure)
{
    // A client context needs an existing window, while the screen's works without one, so column
    // widths can be calculated before the list is created. The cast is there because wxClientDC
    // takes a non-const window; measuring changes nothing in the list.
    if (created) {
        wxClientDC dc(const_cast<TlCcListCtrl*>(&list));
        return measure(dc);
    }
    wxScreenDC dc;
    return measure(dc);
}

}  // namespace

int TlCcListCtrl::GetTitleWidth(const wxString& title) const
{
    return MeasureOn(*this, IsCreated(), [&](wxDC& dc) {
        // The screen's context does not come with the list's font, so the font is set here for
        // both kinds of context.
        dc.SetFont(GetFont());
        return std::max(0, MultiLineWidth(dc, title));
    });
}

// The row is as high as the tallest of its text, check box, tree button, first bitmap and base
// height. Mode 2 replaces that with a fixed height, and mode 1 multiplies it by a factor. With a
// font 16 high the base is 16 + 6 = 22; a bitmap 24 high needs 24 + 2 * 3 = 30, and a factor of
// 1.5 makes the row 45 high.
int TlCcListCtrl::GetItemHeight(unsigned long item) const
{
    // Any index past the stored items is taken for the trailer, which has no ItemData of its own.
    // Without a trailer the height is 0.
    if (item >= m_items.size())
        return GetTrailerHeight();
    const ItemData& data = m_items[item];
    if (data.heightMode == 2)
        return data.fixedHeight;
    const int font = GetFontPixelHeight();
    int text = 0;
    int check = 0;
    int tree = 0;
    for (const ItemData::ElementData& cell : data.cells) {
        if (cell.type == eItemEditText || cell.type == eItemAutoEditText || cell.type == eItemChoice)
            text = font + GetBorder(eBorderRowEditable);
        else if (cell.type == eItemCheckBox)
            check = GetBorder(eBorderCheckBox);
        else if (cell.type == eItemTreeNode)
            tree = GetBorder(eBorderTreeButton);
        // The search ends at the first editable or check box cell. A tree button alone does not
        // end it, since a later cell may still need more height.
        if (text != 0 || check != 0)
            break;
    }
    int bitmap = 0;
    // Only the first column's bitmap can make the row taller. A bitmap index past the end of
    // m_bitmaps means the cell has none.
    if (!data.cells.empty() && data.cells[0].bitmap < m_bitmaps.size() &&
        m_bitmaps[data.cells[0].bitmap].GetOriginalBitmap().IsOk())
        bitmap = m_bitmaps[data.cells[0].bitmap].GetOriginalBitmap().GetHeight() +
                 (m_bitmapPaddingOff ? 0 : 2 * GetBorder(eBorderBitmapPadding));
    const int base = font + GetBorder(eBorderRowBase);
    const double factor = data.heightMode == 1 ? data.heightFactor : 1.0;
    return static_cast<int>(std::lround(std::max({text, check, tree, bitmap, base}) * factor));
}

int TlCcListCtrl::GetTrailerHeight() const
{
    switch (m_trailerKind) {
    case eTrailerText:
        return GetFontPixelHeight() + GetBorder(eBorderRowBase);
    case eTrailerChoiceOnClick:
    case eTrailerChoiceOnDoubleClick:
    case eTrailerTextEditor:
        return GetFontPixelHeight() + GetBorder(eBorderRowEditable);
    case eNoTrailer:
        break;
    }
    return 0;
}

// The height comes from the native renderer, which needs the window. A hidden header or a list not
// yet created gives 0, and the rows then start at the top of the client area.
int TlCcListCtrl::GetHeaderHeight() const
{
    if (!m_headerShown || !IsCreated())
        return 0;
    return wxRendererNative::Get().GetHeaderButtonHeight(const_cast<TlCcListCtrl*>(this));
}

// ---- Geometry ----

wxRect TlCcListCtrl::GetHeaderRect() const
{
    // The rectangle moves left with the columns but is widened by the same amount, so its right
    // edge stays at the client's edge. Scrolled by 30 in a client 200 wide, it starts at -30 and
    // is 230 wide.
    const int scrolled = GetScrollPos(wxHORIZONTAL);
    return wxRect(-scrolled, 0, GetClientSize().GetWidth() + scrolled, GetHeaderHeight());
}

// The starting point for laying out rows: just below the header, moved by the horizontal scroll,
// with a height of 0. Callers place m_topItem here, then set each row's height and add it to y
// themselves.
wxRect TlCcListCtrl::GetTheroreticalFirstItemRect() const
{
    const int scrolled = GetScrollPos(wxHORIZONTAL);
    int width = GetColumnWidths();
    // An extended list's rows reach at least the client's right edge, even when scrolled, so
    // backgrounds and selection fill the space beside the columns.
    if (m_extendToInfinity)
        width = std::max(width, GetClientSize().GetWidth() + scrolled);
    return wxRect(-scrolled, GetHeaderHeight(), width, 0);
}

// Finds the row by adding up the heights of the shown items from m_topItem down, the same way
// OnPaint places them; the two must stay in step or clicks would land on the wrong row. On false,
// rect is left as it was.
bool TlCcListCtrl::GetItemRect(unsigned long item, wxRect& rect) const
{
    if (item == sc_none || item < m_topItem)
        return false;
    // The limit is moved one shown row further, because the partly visible row at the bottom has a
    // rectangle too.
    unsigned long end = CalcLastFullyVisibleItem();
    GetNextItem(end, eShownItemsAndTrailer);
    if (item > end)
        return false;
    wxRect row = GetTheroreticalFirstItemRect();
    unsigned long at = m_topItem;
    // A hidden top item takes no space, so the walk starts at the next shown one.
    if (!IsItemShown(at) && !GetNextItem(at, eShownItemsAndTrailer))
        return false;
    while (at < item) {
        row.y += GetItemHeight(at);
        if (!GetNextItem(at, eShownItemsAndTrailer))
            return false;
    }
    // The walk steps over hidden items, so asking for one overshoots it. With 4 on top and 5
    // hidden, a search for 5 goes from 4 to 6 and ends here.
    if (at != item)
        return false;
    row.height = GetItemHeight(item);
    rect = row;
    return true;
}

bool TlCcListCtrl::GetItemRect(unsigned long item, unsigned long column, wxRect& rect) const
{
    if (column == sc_none || column >= m_columns.size() || !IsColumnShown(column))
        return false;
    wxRect row;
    if (!GetItemRect(item, row))
        return false;
    // Hidden columns take no width, so only the shown ones before this column move it to the
    // right. The row's x already contains the horizontal scroll.
    for (unsigned long before = 0; before < column; ++before)
        if (IsColumnShown(before))
            row.x += m_columns[before].width;
    row.width = m_columns[column].width;
    rect = row;
    return true;
}

// Takes x in client coordinates and adds the scroll itself, so callers must not add it. onBorder
// is written only when x falls within a column or its grip; a caller that reads it should set it
// beforehand.
unsigned long TlCcListCtrl::GetHittedColumn(int x, bool* onBorder) const
{
    if (m_columns.empty())
        return sc_none;
    x += GetScrollPos(wxHORIZONTAL);
    const int grip = GetBorder(eBorderResizeGrip);
    int left = 0;
    for (unsigned long column = 0; column < m_columns.size(); ++column) {
        if (!IsColumnShown(column))
            continue;
        const int right = left + m_columns[column].width;
        const bool sizable = IsColumnSizableToRight(column);
        // A sizable column also owns the first grip pixels of its right neighbour. With a first
        // column 100 wide and a grip of 4, x = 102 still gives column 0, on its border. Columns
        // are tried from left to right, so the left one wins this overlap.
        if (x >= left && x < right + (sizable ? grip : 0)) {
            const bool border = (x >= right - grip && x < right) || (sizable && x >= right && x < right + grip);
            if (onBorder != nullptr)
                *onBorder = border;
            unsigned long found = column;
            // A column shrunk to nothing can be widened again from its edge.
            for (unsigned long next = column + 1; border && next < m_columns.size(); ++next) {
                if (!IsColumnShown(next))
                    continue;
                // The first shown neighbour with any width ends the run of collapsed columns;
                // hidden columns are skipped without ending it.
                if (m_columns[next].width != 0)
                    break;
                // The last collapsed column of the run wins. With widths 80, 0, 0 and 50, a hit on
                // the first column's edge gives column 2.
                found = next;
            }
            return found;
        }
        left = right;
    }
    return m_extendToInfinity ? m_columns.size() - 1 : sc_none;
}

unsigned long TlCcListCtrl::GetHittedHeaderColumn(int x, int y, bool* onBorder) const
{
    if (!m_headerShown) {
        if (onBorder != nullptr)
            *onBorder = false;
        return sc_none;
    }
    // The vertical position is checked here, since GetHittedColumn looks at x alone and would also
    // find a column for a point among the rows.
    return GetHeaderRect().Contains(x, y) ? GetHittedColumn(x, onBorder) : sc_none;
}

// ---- Column widths ----

int TlCcListCtrl::CalcColumnWidth(unsigned long column, long width, bool withTitle) const
{
    // The index is not checked here, so callers must make sure the column exists. A width of -1
    // fits the title and the cells of all shown items, while other values measure the title only.
    // The result is 0 when the title is not wanted and no item is shown.
    const ColumnData& data = m_columns[column];
    if (data.kind != eColumnNormal)
        return GetBorder(eBorderSpecialColumn);
    int fitted = m_headerShown && withTitle ? GetTitleWidth(data.title) + 2 * GetBorder(eBorderTitleInset) : 0;
    const unsigned long first = GetFirstItem(eShownItems);
    if (width != -1 || first == sc_none)
        return fitted;
    // Clamped at 0, so that a border can never make a cell narrower than its contents.
    const auto unsignedBorder = [this](Border_e border) { return std::max(0, GetBorder(border)); };
    const unsigned long last = GetLastItem(eShownItems);
    return MeasureOn(*this, IsCreated(), [&](wxDC& dc) {
    for (unsigned long item = first;; ) {
        const ItemType_e type = GetItemType(item, column);
        int cell = 0;
        if (type == eItemTreeNode) {
            // The label is left out, because a tree node's text may run on over the following
            // columns. The button alone needs 9 + 2 * 4 = 17 pixels.
            cell = unsignedBorder(eBorderTreeButton) + 2 * unsignedBorder(eBorderTreeButtonSpace);
        } else if (type == eItemCheckBox) {
            cell = unsignedBorder(eBorderCheckBox) + 2 * unsignedBorder(eBorderCellMargin);
        } else {
            // The font is set again for each cell, because bold or italic text can have a
            // different width than the list's plain font.
            dc.SetFont(GetFontForCell(item, column));
            cell = 2 * unsignedBorder(eBorderCellMargin) + MultiLineWidth(dc, GetItemText(item, column));
            // In eDrawMode0 the arrows appear only under the pointer and take no part in the
            // fitted width. In the other modes, a text 60 wide needs 2 * 4 + 60 + 10 = 78 pixels.
            if (type == eItemChoice && m_drawMode != eDrawMode0 && IsCellEnabled(item, column))
                cell += GetBorder(eBorderChoiceArrows);
            const ItemData::ElementData* data = Cell(item, column);
            if (data != nullptr && data->bitmap < m_bitmaps.size() &&
                m_bitmaps[data->bitmap].GetOriginalBitmap().IsOk()) {
                const wxBitmap& bitmap = m_bitmaps[data->bitmap].GetOriginalBitmap();
                const int bitmapWidth =
                    data->bitmapMode == 1
                        ? GetNewAspectRatioSizeForImage(bitmap, wxSize(GetClientSize().GetWidth(), GetItemHeight(item)))
                              .GetWidth()
                        : bitmap.GetWidth();
                // The same space that DrawNormalItemBitmap takes from the cell: a bitmap 16 wide
                // adds 2 + 16 + 4 = 22 pixels.
                cell += GetBorder(eBorderBeforeBitmap) + bitmapWidth + GetBorder(eBorderAfterBitmap);
            }
        }
        fitted = std::max(fitted, cell);
        // The item is compared with the last one before moving on, so the last shown item is
        // measured too.
        if (item == last || !GetNextItem(item, eShownItems))
            break;
    }
    return fitted;
    });
}

// Measures the cells without the title first, then adds the title's own need, which also counts
// the sort arrow. An unknown or hidden column needs 0.
int TlCcListCtrl::GetColumnNeededWidth(unsigned long column) const
{
    const ColumnData* found = Column(column);
    if (found == nullptr || !IsColumnShown(column))
        return 0;
    int needs = CalcColumnWidth(column, -1, false);
    // The lambda looks for a shown column further right. Only the last shown column of an extended
    // list counts as extended, and its title then has no say in the width.
    const bool extended = m_extendToInfinity && [this, column] {
        for (unsigned long later = column + 1; later < m_columns.size(); ++later)
            if (IsColumnShown(later))
                return false;
        return true;
    }();
    // The title draws in its header button, a pixel wider than the column, between the insets and
    // before the sort arrow; the last column's button reaches the header's end when extended.
    if (m_headerShown && found->kind == eColumnNormal && !extended) {
        // A title 50 wide needs 50 + 2 * 4 - 1 = 57. The button is then 58 wide, and the two
        // insets leave exactly 50 for the title, so it is not shortened.
        int title = GetTitleWidth(found->title) + 2 * GetBorder(eBorderTitleInset) - 1;
        if (column == m_sortColumn)
            title += GetBorder(eBorderSortArrow);
        needs = std::max(needs, title);
    }
    return needs;
}

// Passing -1 or -2 fits the column to its present contents, and other negative widths become 0. An
// unknown column is ignored.
void TlCcListCtrl::SetColumnWidth(unsigned long column, long width)
{
    ColumnData* found = Column(column);
    if (found == nullptr)
        return;
    const int computed =
        width == -1 || width == -2 ? CalcColumnWidth(column, width) : static_cast<int>(std::max(0L, width));
    // The request is kept as passed, so -1 and -2 remain recognisable beside the pixel width they
    // led to. Both fields are set before ColumnCountChanged is called, so it finds the new values.
    found->requestedWidth = width;
    found->width = computed;
    ColumnCountChanged();
}

// ---- Fonts and labels ----

wxFont TlCcListCtrl::GetFontForCell(unsigned long item, unsigned long column) const
{
    // Bold and italic are applied to a copy, which leaves the list's own font alone.
    wxFont font = GetFont();
    if (IsCellBold(item, column))
        font.MakeBold();
    if (IsCellItalic(item, column))
        font.MakeItalic();
    return font;
}

wxFont TlCcListCtrl::GetFontForCell(wxDC& dc, bool bold, bool italic) const
{
    // Starts from the font already selected into the context rather than the list's, so a
    // different font chosen by the caller keeps its face and size.
    wxFont font = dc.GetFont();
    if (bold)
        font.MakeBold();
    if (italic)
        font.MakeItalic();
    return font;
}

wxString TlCcListCtrl::GetEllipsedLabel(wxDC& dc, const wxString& text, int width)
{
    if (MultiLineWidth(dc, text) <= width)
        return text;
    // The longest beginning that fits with the ellipsis, found by halving: a text of thousands of
    // characters is measured a few dozen times, not once per character.
    std::size_t fits = 0;
    // Through the whole search, fits characters plus the ellipsis go into the width and tooLong
    // characters do not. The full text was already too wide without the ellipsis, and the test
    // below proves the case of 0 characters. When not even the ellipsis has room, the label is
    // empty.
    std::size_t tooLong = text.length();
    if (MultiLineWidth(dc, sc_ellipsis) > width)
        return wxString();
    // The middle lies strictly between the two bounds while they are more than 1 apart, so the
    // loop ends. With 8 characters of which 5 fit, it tries 4, which fits, then 6, which does not,
    // then 5, which fits, and stops with 5 and 6.
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (MultiLineWidth(dc, text.Left(middle) + sc_ellipsis) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.Left(fits) + sc_ellipsis;
}

void TlCcListCtrl::DrawEllipsedLabel(wxDC& dc, const wxString& text, const wxRect& rect, int alignment,
                                     DrawState_e state, bool bold, bool italic)
{
    const wxFont font = dc.GetFont();
    // The font has to be set before the label is shortened, as the shortening measures with the
    // context's font. Font and text colour are both put back at the end, so one bold cell does not
    // affect the next.
    dc.SetFont(GetFontForCell(dc, bold, italic));
    const wxString label = GetEllipsedLabel(dc, text, rect.GetWidth());
    const wxColour colour = wxSystemSettings::GetColour(state == eDrawSelected   ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                        : state == eDrawDisabled ? wxSYS_COLOUR_GRAYTEXT
                                                                                 : wxSYS_COLOUR_WINDOWTEXT);
    const wxColour textColour = dc.GetTextForeground();
    if (colour.IsOk())
        dc.SetTextForeground(colour);
    dc.DrawLabel(label, wxNullBitmap, rect, alignment);
    dc.SetTextForeground(textColour);
    dc.SetFont(font);
}

// ---- Painting ----

bool TlCcListCtrl::IsModifierHeld()
{
    // Asks for the keys' state at the moment of painting. While either is held, rows, check boxes
    // and tree buttons are drawn without their hover marks.
    return wxGetKeyState(WXK_CONTROL) || wxGetKeyState(WXK_SHIFT);
}

// The draw steps call this whenever they paint something that depends on the pointer, so the list
// knows which item carries such a mark. A later call in the same paint replaces the item.
void TlCcListCtrl::MarkHot(unsigned long item)
{
    m_hotItem = item;
    m_hotItemDrawn = true;
}

void TlCcListCtrl::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetBackground(wxBrush(window));
    // The whole area is cleared first because the buffer's contents are undefined at the start,
    // and the rows need not cover the client area.
    dc.Clear();
    dc.SetFont(GetFont());
    // The pointer is read once and handed to every step, so the steps of one paint agree on what
    // lies under it even if the mouse moves meanwhile.
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    const wxRect client = GetClientRect();
    wxRect row = GetTheroreticalFirstItemRect();
    // Up to the row after the last fully visible one: the partly visible last row is drawn too.
    unsigned long end = CalcLastFullyVisibleItem();
    GetNextItem(end, eShownItemsAndTrailer);
    const unsigned long count = GetItemCount(eAllItemsAndTrailer);
    for (unsigned long item = m_topItem; item <= end && item < count; ++item) {
        if (!IsItemShown(item))
            continue;
        row.height = GetItemHeight(item);
        if (row.y > client.GetBottom())
            break;
        // A row without width or height intersects nothing and is not drawn, but its height still
        // counts for the rows below.
        if (row.Intersects(client)) {
            // The layers go from back to front: background and selection, cell colours, grid,
            // focus frame, then the contents. A coloured cell therefore keeps its colour in a
            // selected row, and the focus frame lies over the grid lines.
            DrawBackground(dc, row, item, pointer, wxBrush(window));
            DrawColoredCells(dc, row, item);
            DrawGrid(dc, row, item, pointer);
            DrawFocus(dc, row, item, pointer);
            if (IsTrailerItem(item))
                DrawTrailerItem(dc, row, pointer);
            else
                DrawNormalItem(dc, row, item, pointer);
        }
        row.y += row.height;
    }
    // Drawn after the rows, so the header covers whatever a row's contents paint above its top
    // edge, such as a bitmap taller than the row.
    DrawHeader(dc, GetHeaderRect(), pointer);
}

// Works with the height - 1 that DrawSelectionRect and DrawFocus use. For a row at y = 40 and 20
// high, a list with a grid gets 19 pixels, 40 to 58, leaving 59 for the horizontal line. Without a
// grid the extra pixel makes it the full 20.
wxRect TlCcListCtrl::GetItemSelectionRect(const wxRect& row) const
{
    wxRect rect = row;
    if (m_grid.Get() == 0) {
        rect.width += 1;
        rect.height += 1;
    }
    return rect;
}

void TlCcListCtrl::DrawSelectionRect(wxDC& dc, const wxRect& rect, const wxBrush& brush, bool selected, bool hovered)
{
    dc.SetBrush(selected ? wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)) : brush);
    dc.SetPen(hovered ? wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT), 1, wxPENSTYLE_DOT)
                      : *wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect.x, rect.y, rect.width, rect.height - 1);
    // The transparent pen is left in place on purpose for the next step: DrawColoredCells sets
    // only a brush and would otherwise outline its cells with this pen.
    dc.SetPen(*wxTRANSPARENT_PEN);
}

void TlCcListCtrl::DrawBackground(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer,
                                  const wxBrush& brush)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    const ItemData* data = Item(item);
    if (data != nullptr) {
        dc.SetBrush(wxBrush(data->background));
        // Fills the full row, because with a grid the selection rectangle below stops one pixel
        // short of the bottom.
        dc.DrawRectangle(row);
    }
    // Only a selectable item gets the dotted hover frame and becomes hot, and only while neither
    // modifier key is held.
    const bool hovered = !IsModifierHeld() && row.Contains(pointer) && IsSelectable(item);
    DrawSelectionRect(dc, GetItemSelectionRect(row), data != nullptr ? wxBrush(data->background) : brush,
                      IsSelected(item), hovered);
    if (hovered)
        MarkHot(item);
}

void TlCcListCtrl::DrawFocus(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& /*pointer*/)
{
    // A list without selection shows no focus, and neither does the trailer, even if m_focused
    // names it.
    if (m_selectionMode == eSelectNone || item != m_focused || IsTrailerItem(item))
        return;
    const wxRect rect = GetItemSelectionRect(row);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect.x, rect.y, rect.width, rect.height - 1);
    dc.SetPen(*wxTRANSPARENT_PEN);
}

void TlCcListCtrl::DrawColoredCells(wxDC& dc, const wxRect& row, unsigned long item)
{
    if (Item(item) == nullptr)
        return;
    int x = row.x;
    for (unsigned long column = 0; column < m_columns.size(); ++column) {
        if (!IsColumnShown(column))
            continue;
        const int width = m_columns[column].width;
        const ItemData::ElementData* cell = Cell(item, column);
        if (cell != nullptr && cell->colour) {
            // The last pixel on the right and at the bottom stays free for the grid. A column at x
            // = 100 and 50 wide is filled from 100 to 148, and DrawGrid puts its line at 149.
            wxRect rect(x, row.y, width - 1, row.height - 1);
            // The pop-up arrows of a choice to the left keep their edge.
            const ItemData::ElementData* left = column > 0 ? Cell(item, column - 1) : nullptr;
            if (left != nullptr && left->type == eItemChoice) {
                rect.x += 1;
                rect.width -= 1;
            }
            dc.SetBrush(wxBrush(*cell->colour));
            dc.DrawRectangle(rect);
        }
        x += width;
    }
}

void TlCcListCtrl::DrawGrid(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& /*pointer*/)
{
    if (m_grid.Get() == 0 || IsTrailerItem(item))
        return;
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (m_grid.IsSet(eGridVertical)) {
        int x = row.x;
        for (unsigned long column = 0; column < m_columns.size(); ++column) {
            if (!IsColumnShown(column))
                continue;
            x += m_columns[column].width;
            // DrawLine leaves out its end point, so the + 1 makes the line reach the row's last
            // pixel and join the next row's line without a gap.
            dc.DrawLine(x - 1, row.y, x - 1, row.GetBottom() + 1);
        }
    }
    if (m_grid.IsSet(eGridHorizontal)) {
        // The horizontal line starts at 0 and ignores the scroll and the column widths, so it also
        // crosses the space right of the last column.
        const int right = GetClientSize().GetWidth() + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) + 1;
        dc.DrawLine(0, row.GetBottom(), right, row.GetBottom());
    }
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

void TlCcListCtrl::DrawHeaderButton(wxDC& dc, const wxRect& rect, int flags, int sortArrow)
{
    wxRendererNative::Get().DrawHeaderButton(this, dc, rect, flags, static_cast<wxHeaderSortIconType>(sortArrow));
}

void TlCcListCtrl::DrawHeader(wxDC& dc, const wxRect& header, const wxPoint& pointer)
{
    if (!m_headerShown)
        return;
    // A column being resized stays highlighted wherever the pointer goes. Otherwise the column
    // under the pointer is highlighted, provided it is sortable.
    unsigned long highlighted = m_resizedColumn;
    if (highlighted == sc_none) {
        const unsigned long hit = GetHittedHeaderColumn(pointer.x, pointer.y);
        if (IsColumnSortable(hit))
            highlighted = hit;
    }
    m_headerHighlighted = highlighted != sc_none;
    // Starting one pixel to the left and making each button a pixel wider than its column lets
    // neighbours share their edge. With the header at 0 and a first column 100 wide, its button
    // covers -1 to 99 and the next starts at 99.
    int x = header.x - 1;
    const unsigned long lastShown = [this] {
        for (unsigned long column = m_columns.size(); column-- > 0;)
            if (IsColumnShown(column))
                return column;
        return sc_none;
    }();
    for (unsigned long column = 0; column < m_columns.size(); ++column) {
        if (!IsColumnShown(column))
            continue;
        const ColumnData& data = m_columns[column];
        const bool extended = column == lastShown && m_extendToInfinity;
        wxRect button(x, header.y - 1, data.width + 1, header.height);
        // Extended to infinity, the last button reaches the right edge, where no filler follows.
        if (extended)
            button.width = std::max(button.width, header.GetRight() + 1 - x + 2);
        int flags = m_sortable ? 0 : wxCONTROL_DISABLED;
        if (column == highlighted)
            flags |= wxCONTROL_CURRENT;
        int arrow = wxHDR_SORT_ICON_NONE;
        if (column == m_sortColumn)
            arrow = m_sortDescending ? wxHDR_SORT_ICON_DOWN : wxHDR_SORT_ICON_UP;
        DrawHeaderButton(dc, button, flags, arrow);
        wxRect title = button;
        title.Deflate(GetBorder(eBorderTitleInset), 0);
        // Keeps the title clear of the arrow that the native button draws for the sort column.
        // GetColumnNeededWidth reserves the same space.
        if (column == m_sortColumn)
            title.width -= GetBorder(eBorderSortArrow);
        DrawEllipsedLabel(dc, data.title, title, AlignmentFlags(data.alignment),
                          data.enabled ? eDrawNormal : eDrawDisabled, false, false);
        x += extended ? header.width : data.width;
    }
    // The space right of the last column gets an empty button with no title, highlight or arrow,
    // so the header looks continuous up to the edge.
    if (x < header.GetRight() + 1)
        DrawHeaderButton(dc, wxRect(x, header.y - 1, header.GetRight() + 1 - x + 2, header.height), 0,
                         wxHDR_SORT_ICON_NONE);
}

void TlCcListCtrl::DrawNormalItem(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer)
{
    int x = row.x;
    const int margin = GetBorder(eBorderCellMargin);
    for (unsigned long column = 0; column < m_columns.size(); ++column) {
        if (!IsColumnShown(column))
            continue;
        const int width = m_columns[column].width;
        const wxRect columnRect(x, row.y, width, row.height);
        wxRect content(x + margin, row.y, width - 2 * margin, row.height);
        const ItemType_e type = Cell(item, column) != nullptr ? Cell(item, column)->type : eItemNone;
        // A tree node's label may run on over the following columns.
        if (type == eItemTreeNode)
            content.width = row.width;
        // The order matters: the bitmap and the tree button each move content's left edge and
        // shrink it, and the text gets what is left. In a column at 100 and 80 wide, content is
        // 104 with width 72; a bitmap 16 wide turns that into 126 with width 50.
        DrawNormalItemBitmap(dc, item, column, content);
        DrawNormalItemCheckBox(dc, item, column, content, pointer);
        DrawNormalItemTreeNode(dc, item, column, content, pointer);
        // Decided once and passed on, so the text gives up room exactly when the arrows are drawn.
        // In eDrawMode0 they show only under the pointer, and in every mode only where the cell
        // can be edited in place.
        const bool arrowsShown = type == eItemChoice &&
                                 (m_drawMode != eDrawMode0 || columnRect.Contains(pointer)) &&
                                 AllowInPlaceEdit(item, column);
        const int arrowWidth = GetBorder(eBorderChoiceArrows);
        const wxRect arrowRect(columnRect.x + columnRect.width - arrowWidth, row.y, arrowWidth, columnRect.height - 1);
        DrawNormalItemText(dc, item, column, content, pointer, columnRect, arrowsShown, arrowRect);
        DrawNormalItemSelection(dc, item, column, content, pointer, columnRect);
        DrawNormalItemChoiceSelector(dc, item, column, row, pointer, columnRect, arrowsShown, arrowRect);
        x += width;
    }
}

void TlCcListCtrl::DrawNormalItemBitmap(wxDC& dc, unsigned long item, unsigned long column, wxRect& content)
{
    const ItemData::ElementData* cell = Cell(item, column);
    if (cell == nullptr || cell->bitmap >= m_bitmaps.size() || !m_bitmaps[cell->bitmap].GetOriginalBitmap().IsOk())
        return;
    BitmapData& data = m_bitmaps[cell->bitmap];
    wxBitmap bitmap = data.GetOriginalBitmap();
    if (cell->bitmapMode == 1) {
        const wxSize wanted = GetNewAspectRatioSizeForImage(
            bitmap, wxSize(content.width, content.height - 2 * GetBorder(eBorderBitmapPadding)));
        // The scaled copy is kept with the bitmap and reused as long as the wanted size stays the
        // same, which spares the bicubic scaling at each paint.
        if (!data.GetScaledBitmap().IsOk() || data.GetScaledBitmap().GetSize() != wanted) {
            // An image cannot be scaled to an empty size, which a very narrow cell can ask for.
            // Without a valid scaled copy, the original is drawn.
            if (wanted.GetWidth() > 0 && wanted.GetHeight() > 0)
                data.SetNewScaledBitmap(
                    wxBitmap(bitmap.ConvertToImage().Scale(wanted.GetWidth(), wanted.GetHeight(), wxIMAGE_QUALITY_BICUBIC)));
        }
        if (data.GetScaledBitmap().IsOk())
            bitmap = data.GetScaledBitmap();
    }
    dc.DrawBitmap(bitmap, content.x + GetBorder(eBorderBeforeBitmap), content.y + (content.height - bitmap.GetHeight()) / 2,
                  true);
    const int used = GetBorder(eBorderBeforeBitmap) + bitmap.GetWidth() + GetBorder(eBorderAfterBitmap);
    content.x += used;
    content.width -= used;
}

void TlCcListCtrl::DrawNormalItemCheckBox(wxDC& dc, unsigned long item, unsigned long column, const wxRect& content,
                                          const wxPoint& pointer)
{
    const ItemData::ElementData* cell = Cell(item, column);
    const int side = GetBorder(eBorderCheckBox);
    // A cell too small for the whole box shows none, and does not become hot either.
    if (cell == nullptr || cell->type != eItemCheckBox || content.height < side || content.width < side)
        return;
    const wxRect box(content.x + (content.width - side) / 2, content.y + (content.height - side) / 2, side, side);
    const bool enabled = IsCellEnabled(item, column);
    int flags = 0;
    // The whole content area reacts to the pointer, not just the box. The tree button, in
    // contrast, lights up only when the pointer is on the button itself.
    if (!IsModifierHeld() && content.Contains(pointer) && enabled) {
        flags |= wxCONTROL_CURRENT;
        MarkHot(item);
    }
    if (cell->checked)
        flags |= wxCONTROL_CHECKED;
    if (!enabled)
        flags |= wxCONTROL_DISABLED;
    wxRendererNative::Get().DrawCheckBox(this, dc, box, flags);
}

void TlCcListCtrl::DrawNormalItemTreeNode(wxDC& dc, unsigned long item, unsigned long column, wxRect& content,
                                          const wxPoint& pointer)
{
    const ItemData::ElementData* cell = Cell(item, column);
    if (cell == nullptr || cell->type != eItemTreeNode)
        return;
    const int side = GetBorder(eBorderTreeButton);
    const int space = GetBorder(eBorderTreeButtonSpace);
    const wxRect button(content.x + space, content.y + (content.height - side) / 2, side, side);
    const bool enabled = IsCellEnabled(item, column);
    int flags = 0;
    // For a tree node, the checked flag means that the node is expanded.
    if (cell->checked)
        flags |= wxCONTROL_EXPANDED;
    if (!enabled)
        flags |= wxCONTROL_DISABLED;
    if (!IsModifierHeld() && button.Contains(pointer) && enabled) {
        flags |= wxCONTROL_CURRENT;
        MarkHot(item);
    }
    wxRendererNative::Get().DrawTreeItemButton(this, dc, button, flags);
    // Done after the button is drawn, so the label starts 9 + 2 * 4 = 17 pixels further right.
    content.x += side + 2 * space;
    content.width -= side + 2 * space;
}

void TlCcListCtrl::DrawNormalItemText(wxDC& dc, unsigned long item, unsigned long column, const wxRect& content,
                                      const wxPoint& /*pointer*/, const wxRect& /*columnRect*/, bool arrowsShown,
                                      const wxRect& arrowRect)
{
    const ItemData::ElementData* cell = Cell(item, column);
    if (cell == nullptr || cell->type == eItemNone || cell->type == eItemCheckBox)
        return;
    wxRect rect = content;
    if (arrowsShown)
        rect.width -= arrowRect.width;
    const std::vector<wxString> lines = SplitLines(cell->text);
    const double lineHeight = static_cast<double>(rect.height) / static_cast<double>(lines.size());
    DrawState_e state = eDrawNormal;
    // Selection comes before the disabled state, so a disabled cell in a selected row uses the
    // highlight's text colour. eDrawMode2 never greys its texts.
    if (IsSelected(item))
        state = eDrawSelected;
    else if (!IsCellEnabled(item, column) && m_drawMode != eDrawMode2)
        state = eDrawDisabled;
    const Alignment_e alignment = m_columns[column].alignment;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Both edges are calculated from the row's top with the unrounded line height, so rounding
        // does not add up and the strips meet. A row 21 high with two lines is split into 0 to 10
        // and 10 to 21.
        const int top = static_cast<int>(rect.y + static_cast<double>(index) * lineHeight);
        const int bottom = static_cast<int>(rect.y + static_cast<double>(index + 1) * lineHeight);
        DrawNormalItemTextLine(dc, item, column, lines[index], index + 1, alignment,
                               wxRect(rect.x, top, rect.width, bottom - top), state, cell->bold, cell->italic);
    }
}

void TlCcListCtrl::DrawNormalItemTextLine(wxDC& dc, unsigned long /*item*/, unsigned long /*column*/,
                                          const wxString& line, unsigned long /*lineNumber*/, Alignment_e alignment,
                                          const wxRect& lineRect, DrawState_e state, bool bold, bool italic)
{
    DrawEllipsedLabel(dc, line, lineRect, AlignmentFlags(alignment), state, bold, italic);
}

void TlCcListCtrl::DrawNormalItemSelection(wxDC& dc, unsigned long item, unsigned long column, const wxRect& content,
                                           const wxPoint& pointer, const wxRect& columnRect)
{
    // The triangle exists only while the pointer is in the selector column, which is why drawing
    // it also marks the item as hot.
    if (!IsSelectorColumn(column) || !columnRect.Contains(pointer))
        return;
    const int size = GetBorder(eBorderSelectorTriangle);
    const wxPoint tip(content.GetRight() + 1 - GetBorder(eBorderSelectorTip), content.y + content.height / 2);
    // The triangle points right: from the tip, the other two corners lie 5 pixels to the left, one
    // 5 up and one 5 down.
    const wxPoint corners[] = {tip, wxPoint(tip.x - size, tip.y - size), wxPoint(tip.x - size, tip.y + size)};
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawPolygon(3, corners);
    dc.SetPen(pen);
    dc.SetBrush(brush);
    MarkHot(item);
}

void TlCcListCtrl::DrawNormalItemChoiceSelector(wxDC& dc, unsigned long item, unsigned long /*column*/,
                                                const wxRect& /*row*/, const wxPoint& /*pointer*/,
                                                const wxRect& /*columnRect*/, bool arrowsShown, const wxRect& arrowRect)
{
    if (!arrowsShown)
        return;
    DrawPopUpArrows(dc, arrowRect);
    // Only in eDrawMode0 do the arrows depend on the pointer, so only there does drawing them make
    // the item hot.
    if (m_drawMode == eDrawMode0)
        MarkHot(item);
}

void TlCcListCtrl::DrawTrailerItem(wxDC& dc, const wxRect& row, const wxPoint& /*pointer*/)
{
    // The trailer's text does not scroll sideways. The client area leaves the scrollbar out here
    // already, so nothing more is taken off for it.
    wxRect rect(row.x + GetScrollPos(wxHORIZONTAL), row.y, GetClientSize().GetWidth(), row.height);
    rect.Deflate(GetBorder(eBorderTrailerInset), 0);
    // Alignment 0 means left and top, unlike the cells, whose texts are centred vertically. The
    // trailer's text is drawn in the normal state, whatever is selected.
    DrawEllipsedLabel(dc, m_trailerText, rect, 0, eDrawNormal, false, false);
}
