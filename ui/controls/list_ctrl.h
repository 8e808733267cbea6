#pragma once
// The library's owner-drawn multi-column list: a panel that keeps its items and cells in its own
// storage and paints header, rows and cells itself. Cells have types (text, editable text, choice,
// check box, tree node) and are made on demand; items and columns can be hidden; an extra row, the
// trailer, may follow the items. Items and columns are counted in display order by unsigned long
// indices; sc_none (all bits set) is "none". Indices out of range are ignored by the setters and
// give neutral answers from the getters.
//
// Drawing (list_ctrl_drawing.cpp) goes through virtual operations, one per step, so that a
// subclass may replace any of them. The selection and scrolling are in list_ctrl_selection.cpp,
// hit testing, the mouse and the keys in list_ctrl_input.cpp, the stable sort in
// list_ctrl_sort.cpp, and the in-place cell editors with the cell tool tips in
// list_ctrl_editors.cpp.

#include "ui/controls/localization_listeners.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TlCcChoice;
class TlCcTextCtrl;
class TlCcListCtrl;
class wxDC;

// A list event: the item and column it concerns, the cell editors a handler may supply or fill, a
// handler's veto and a tool tip text. Sent with the list as event object.
class TlCcListCtrlEvent : public wxEvent {
public:
    TlCcListCtrlEvent(wxEventType type = wxEVT_NULL, unsigned long item = ~0UL, unsigned long column = ~0UL,
                      TlCcChoice* choice = nullptr, TlCcTextCtrl* textCtrl = nullptr);

    wxEvent* Clone() const override;

    unsigned long GetItem() const { return m_item; }
    unsigned long GetColumn() const { return m_column; }
    TlCcChoice* GetChoice() const { return m_choice; }
    void SetChoice(TlCcChoice* choice) { m_choice = choice; }
    TlCcTextCtrl* GetTextCtrl() const { return m_textCtrl; }
    void SetTextCtrl(TlCcTextCtrl* textCtrl) { m_textCtrl = textCtrl; }
    bool IsVetoed() const { return m_veto; }
    void Veto(bool veto = true) { m_veto = veto; }
    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }

private:
    unsigned long m_item;
    unsigned long m_column;
    TlCcChoice* m_choice;
    TlCcTextCtrl* m_textCtrl;
    bool m_veto = false;
    wxString m_text;
};

// The list's events. The two command events (selection changed, an editor's wrapper to delete)
// are posted; the others are processed at once.
wxDECLARE_EVENT(TlCc_LISTCTRL_SELECTION_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_CHECK_CHANGED, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_CHOICE_PRECREATE, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_CHOICE_PRESHOW, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_CHOICE_FINISHED, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_CHOICE_CANCELED, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_TEXT_PRECREATE, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_TEXT_PRESHOW, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_TEXT_UPDATED, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_TEXT_FINISHED, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_TEXT_CANCELED, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_TOOLTIP_PRESHOW, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_SORTED, TlCcListCtrlEvent);
wxDECLARE_EVENT(TlCc_LISTCTRL_DELETE_OBJECT, wxCommandEvent);

// Holds one list's update lock while it lives: the list defers its refreshes and scrollbar changes
// and applies them once, when the last lock on it ends.
class TlCcListCtrlLocker {
public:
    TlCcListCtrlLocker() = default;
    ~TlCcListCtrlLocker() { Unlock(); }
    TlCcListCtrlLocker(const TlCcListCtrlLocker&) = delete;
    TlCcListCtrlLocker& operator=(const TlCcListCtrlLocker&) = delete;

    // Locks the list, first unlocking another one held; the list held already stays locked once.
    void SetLocked(TlCcListCtrl* list);
    void Unlock();

private:
    TlCcListCtrl* m_list = nullptr;
};

class TlCcListCtrl : public wxPanel, public PdLocalizedList {
public:
    static constexpr unsigned long sc_none = ~0UL;

    // The numbers of every enumeration are fixed: callers and layouts pass them as numbers.
    enum ItemType_e : int {
        eItemNone = 0,
        eItemText = 1,
        eItemEditText = 2,
        eItemAutoEditText = 3,  // an editable text the list applies itself
        eItemChoice = 4,
        eItemCheckBox = 5,
        eItemTreeNode = 6,  // its checked state is the expanded state
    };
    enum ColumnKind_e : int { eColumnNormal = 0, eColumnSeparator = 1 };  // any kind but 0 has no cells
    enum Alignment_e : int { eAlignLeft = 0, eAlignCentre = 1, eAlignRight = 2 };
    enum SortMode_e : int { eSortText = 0, eSortNumeric = 1, eSortUser = 2 };
    enum SelectionMode_e : int { eSelectNone = 0, eSelectSingle = 1, eSelectMultiple = 2 };
    enum Select_e : int { eDeselect = 0, eSelect = 1, eSelectAndFocus = 2, eSelectFocusAndAnchor = 3 };
    enum SetFocusedItemType_e : int { eFocusOnly = 0, eFocusAndAnchor = 1 };
    enum SelectionChangeSource_e : int { eFromKeyNavigation = 0, eFromSpaceKey = 1, eFromMouse = 2 };
    enum ItemFilter_e : int {
        eAllItems = 0,
        eAllItemsAndTrailer = 1,
        eShownItems = 2,
        eShownItemsAndTrailer = 3,
        eHiddenItems = 4,
        eSelectedItems = 5,
    };
    enum ColumnFilter_e : int { eAllColumns = 0, eShownColumns = 1, eHiddenColumns = 2 };
    enum TrailerItem_e : int {
        eTrailerText = 0,
        eTrailerChoiceOnClick = 1,
        eTrailerChoiceOnDoubleClick = 2,
        eTrailerTextEditor = 3,
        eNoTrailer = 4,
    };
    enum ItemTypeDrawMode_e : int { eDrawMode0 = 0, eDrawMode1 = 1, eDrawMode2 = 2 };
    enum EnableCell_e : int { eCellAsColumn = 0, eCellEnabled = 1, eCellDisabled = 2 };
    enum Grid_e : unsigned int { eGridVertical = 1, eGridHorizontal = 2 };
    enum DrawState_e : int { eDrawNormal = 0, eDrawDisabled = 1, eDrawSelected = 2 };
    enum FinishControlModeMode_e : int { eFinishByKind = 0, eFinishAccept = 1, eFinishCancel = 2 };
    // The layout metrics (GetBorder); their values in pixels are one table in list_ctrl_drawing.cpp.
    enum Border_e : int {
        eBorderRowBase = 0,
        eBorderRowEditable = 1,
        eBorderCellMargin = 2,
        eBorderTrailerInset = 3,
        eBorderTitleInset = 4,
        eBorderResizeGrip = 5,
        eBorderSortArrow = 6,
        eBorderAfterBitmap = 7,
        eBorderBeforeBitmap = 8,
        eBorderBitmapPadding = 9,
        eBorderCheckBox = 10,
        eBorderSpecialColumn = 11,
        eBorderSelectorTriangle = 12,
        eBorderSelectorTip = 13,
        eBorderTreeButton = 14,
        eBorderTreeButtonSpace = 15,
        eBorderChoiceArrows = 16,
        eBorderCount = 17,
    };
    using GridFlags_t = TlFlagSet<Grid_e>;

    static bool IsCheckable(ItemType_e type) { return type == eItemCheckBox || type == eItemTreeNode; }
    static bool IsTypeLikeString(ItemType_e type) { return type != eItemCheckBox; }

    // A user's comparison of two items for sort mode 2.
    class UserSort {
    public:
        struct UserSortData {
            unsigned long value = 0;     // SetItemValue's
            void* clientData = nullptr;  // the item's data pointer
            wxString text;               // the sort column's text; empty without a cell or for type 0
        };
        virtual ~UserSort() = default;
        // Whether a orders before b in ascending terms. The direction is passed so that a
        // comparison can keep some rows on top both ways, answering the opposite for them when
        // descending.
        virtual bool IsLess(const UserSortData& a, const UserSortData& b, bool descending) const = 0;
    };

    struct ColumnData {
        Alignment_e alignment = eAlignLeft;
        ColumnKind_e kind = eColumnNormal;
        int width = 0;
        long requestedWidth = -1;  // -1 fit title and contents, -2 fit the title, else pixels
        wxString title;
        SortMode_e sortMode = eSortText;
        ItemType_e defaultItemType = eItemNone;  // of cells made on demand and of missing cells
        TlSharedPointer<UserSort> userSort;
        bool enabled = true;
        bool sizableToRight = true;
    };

    struct ItemData {
        struct ElementData {
            explicit ElementData(ItemType_e cellType = eItemNone) : type(cellType) {}
            // A copy starts without a cell colour; assignment shares the colour.
            ElementData(const ElementData& other);
            ElementData& operator=(const ElementData& other) = default;

            ItemType_e type;
            EnableCell_e enable = eCellAsColumn;
            bool checked = false;
            wxString text;  // lines separated by line feeds
            bool bold = false;
            bool italic = false;
            unsigned long bitmap = sc_none;  // index into the list's bitmaps
            int bitmapMode = 0;              // 1: scaled to the row keeping its aspect ratio
            TlSharedPointer<wxColour> colour;
        };

        std::vector<ElementData> cells;  // may be shorter than the columns
        void* data = nullptr;            // the caller's, never owned
        unsigned long value = 0;
        wxColour background;
        bool notSelectable = false;
        int fixedHeight = 0;
        double heightFactor = 1.0;
        int heightMode = 0;  // 0 automatic, 1 automatic times the factor, 2 fixed
    };

    // The merge sort's ordering: whether x must be placed after y.
    class SortFunctor {
    public:
        SortFunctor(unsigned long column, bool descending, SortMode_e mode, ItemType_e defaultType,
                    TlSharedPointer<UserSort> userSort);
        bool operator()(const ItemData& x, const ItemData& y) const;

        // The sort column's cell of an item.
        wxString GetColumnText(const ItemData& item) const;       // empty without a cell or for type 0
        unsigned long GetBitmapIndex(const ItemData& item) const;  // sc_none without a cell or for type 0
        ItemType_e GetItemType(const ItemData& item) const;        // the column's default without a cell
        bool GetColumnBool(const ItemData& item) const;
        static bool StringLessThan(const wxString& a, const wxString& b);
        // The numbers found in a text that is not one number: its hexadecimal digit runs, a leading
        // '-' negating, in order.
        static std::vector<double> SplitToNumberArray(const wxString& text);

    private:
        // Whether x goes after y by the cells' bitmaps (false without any: the order is kept).
        bool BitmapTieBreak(const ItemData& x, const ItemData& y) const;
        bool NumericAfter(const ItemData& x, const ItemData& y) const;
        const ItemData::ElementData* SortCell(const ItemData& item) const;

        unsigned long m_column;
        bool m_descending;
        SortMode_e m_mode;
        ItemType_e m_defaultType;
        TlSharedPointer<UserSort> m_userSort;
    };

    class BitmapData {
    public:
        explicit BitmapData(const wxBitmap& original) : m_original(original) {}
        const wxBitmap& GetOriginalBitmap() const { return m_original; }
        const wxBitmap& GetScaledBitmap() const { return m_scaled; }
        void SetNewScaledBitmap(const wxBitmap& bitmap)
        {
            if (m_original.IsOk() && bitmap.IsOk())
                m_scaled = bitmap;
        }

    private:
        wxBitmap m_original;
        wxBitmap m_scaled;
    };

    // What the update lock deferred; all zero while unlocked.
    struct UpdateLockData {
        struct Scrollbar {
            int mode = 0;  // 0 untouched, 1 a full setting recorded, 2 only a position
            int position = 0;
            int thumb = 0;
            int range = 0;
        };
        unsigned long count = 0;
        bool refresh = false;
        bool erase = false;
        bool verticalRecompute = false;
        Scrollbar horizontal;
        Scrollbar vertical;

        void Init() { *this = UpdateLockData(); }
        // The record of wxHORIZONTAL or wxVERTICAL; null for any other orientation.
        const Scrollbar* ScrollbarOf(int orientation) const
        {
            return orientation == wxHORIZONTAL ? &horizontal : orientation == wxVERTICAL ? &vertical : nullptr;
        }
        Scrollbar* ScrollbarOf(int orientation)
        {
            return const_cast<Scrollbar*>(std::as_const(*this).ScrollbarOf(orientation));
        }
    };

    TlCcListCtrl();
    TlCcListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxPanelNameStr);
    ~TlCcListCtrl() override;

    // Replaces the border and scrolling styles by the theme border, both scrollbars, tab traversal
    // and every key; the list paints every pixel and takes the system font at the parent's size.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxPanelNameStr);

    // ---- Sorting (list_ctrl_sort.cpp) ----
    // Refused for mode 2 and for a column out of range; drops the column's user sort.
    virtual void SetSortMode(unsigned long column, SortMode_e mode);
    // Refused for null and a column out of range; the list owns the object from then on, and
    // frees a refused one at once.
    virtual void SetSortMode(unsigned long column, UserSort* sort);
    // A stable sort by the column that keeps the selection, focus, anchor, hidden items, pending
    // edit targets and the caller's tracked indices on their items; sends TlCc_LISTCTRL_SORTED.
    // Checks neither whether the column is sortable nor an open editor.
    void Sort(unsigned long column, bool descending, std::vector<unsigned long>* tracked = nullptr);
    // Sorts again by the sort column and direction; nothing while unsorted.
    void ReSort();
    void ReSort(std::vector<unsigned long>& tracked);
    // The item's index after sorting again (the index itself while unsorted).
    unsigned long ReSort(unsigned long item);

    // ---- Items ----
    // An item without cells.
    virtual unsigned long AddItem(void* data);
    // Puts the text into the first column of kind 0, when there is one.
    virtual unsigned long AddItem(const wxString& text, void* data);
    // In front of the index (at the end for the item count); sc_none beyond the count. The text,
    // an empty one too, goes into the first column of kind 0, which makes its cell a text cell
    // when the column's cells have no type of their own.
    virtual unsigned long InsertItem(unsigned long index, const wxString& text, void* data);
    virtual void DeleteItem(unsigned long index);
    virtual void DeleteAllItems();
    virtual void SetItemData(unsigned long item, void* data);
    virtual void* GetItemData(unsigned long item) const;

    // ---- Measuring (list_ctrl_drawing.cpp) ----
    // A row's height; the trailer's for an index not below the item count.
    virtual int GetItemHeight(unsigned long item) const;
    virtual int GetHeaderHeight() const;
    virtual int GetTrailerHeight() const;
    // Pixels; 0 outside the table.
    virtual int GetBorder(Border_e border) const;

    // ---- Draw operations (list_ctrl_drawing.cpp); the pointer is in client coordinates ----
    virtual void DrawHeader(wxDC& dc, const wxRect& header, const wxPoint& pointer);
    virtual void DrawColoredCells(wxDC& dc, const wxRect& row, unsigned long item);
    virtual void DrawGrid(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer);
    virtual void DrawBackground(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer,
                                const wxBrush& brush);
    virtual void DrawFocus(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer);
    virtual void DrawNormalItem(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer);
    virtual void DrawNormalItemBitmap(wxDC& dc, unsigned long item, unsigned long column, wxRect& content);
    virtual void DrawNormalItemCheckBox(wxDC& dc, unsigned long item, unsigned long column, const wxRect& content,
                                        const wxPoint& pointer);
    virtual void DrawNormalItemTreeNode(wxDC& dc, unsigned long item, unsigned long column, wxRect& content,
                                        const wxPoint& pointer);
    virtual void DrawNormalItemText(wxDC& dc, unsigned long item, unsigned long column, const wxRect& content,
                                    const wxPoint& pointer, const wxRect& columnRect, bool arrowsShown,
                                    const wxRect& arrowRect);
    virtual void DrawNormalItemSelection(wxDC& dc, unsigned long item, unsigned long column, const wxRect& content,
                                         const wxPoint& pointer, const wxRect& columnRect);
    virtual void DrawNormalItemChoiceSelector(wxDC& dc, unsigned long item, unsigned long column, const wxRect& row,
                                              const wxPoint& pointer, const wxRect& columnRect, bool arrowsShown,
                                              const wxRect& arrowRect);
    virtual void DrawNormalItemTextLine(wxDC& dc, unsigned long item, unsigned long column, const wxString& line,
                                        unsigned long lineNumber, Alignment_e alignment, const wxRect& lineRect,
                                        DrawState_e state, bool bold, bool italic);
    virtual void DrawTrailerItem(wxDC& dc, const wxRect& row, const wxPoint& pointer);

    // ---- Cell editors and tool tips (list_ctrl_editors.cpp) ----
    class TlCcListCtrlControlWrapper;
    class ToolTipItem;

    // Whether an editor was open: cancels it (2), accepts it (1) or decides by its kind (0: a text
    // is accepted, a choice cancelled).
    bool FinishControl(FinishControlModeMode_e mode);
    // Open an editor over the cell; the trailer's edits the first shown normal column.
    virtual void CreateTextCtrl(unsigned long item, unsigned long column);
    virtual void CreateChoice(unsigned long item, unsigned long column);
    // A new editor not yet created, that CreateTextCtrl / CreateChoice create as the list's child;
    // null makes them use a plain one. A subclass supplies its own kind here.
    virtual TlCcTextCtrl* NewTextCtrl(unsigned long item, unsigned long column);
    virtual TlCcChoice* NewChoice(unsigned long item, unsigned long column);
    // Called by a closing wrapper: the list forgets it and deletes it from the event queue.
    void FinishEditing(TlCcListCtrlControlWrapper* wrapper);
    // The open editor's window, or null.
    wxWindow* GetEditor() const;
    // Whether the cell may be edited in place: an enabled text, editable text or choice cell of a
    // selected item, or of any item when column 0 is the selector column or nothing is selectable.
    bool AllowInPlaceEdit(unsigned long item, unsigned long column) const;

    // ---- Columns ----
    // A width of -1 or -2 fits the title; the index of the new column.
    unsigned long AddColumn(const wxString& title, Alignment_e alignment, long width, ColumnKind_e kind);
    unsigned long AddSeparatorColumn(long width);
    void SetColumnName(unsigned long column, const wxString& title) override;
    wxString GetColumnName(unsigned long column) const;
    // -1 fits the title and every shown item's cell, -2 the title only (list_ctrl_drawing.cpp).
    void SetColumnWidth(unsigned long column, long width);
    int GetColumnWidth(unsigned long column) const;
    void ReCalcColumnWidths() override;
    void OptimizeColumnWidths();
    // The width a shown column needs for its title and every shown item's cell to show whole, as
    // the list draws them (what -1 fits it to); a narrower column ellipsizes them. 0 for a hidden
    // column.
    int GetColumnNeededWidth(unsigned long column) const;
    // The total width of the shown columns.
    int GetColumnWidths() const;
    void ShowColumn(unsigned long column, bool show);
    bool IsColumnShown(unsigned long column) const;
    void EnableColumn(unsigned long column, bool enable);
    bool IsColumnEnabled(unsigned long column) const;
    Alignment_e GetColumnAlignment(unsigned long column) const;
    // 1 (special) out of range.
    ColumnKind_e GetColumnKind(unsigned long column) const;
    unsigned long GetColumnCount(ColumnFilter_e filter = eAllColumns) const;
    void SetColumnSizableToRight(unsigned long column, bool sizable);
    bool IsColumnSizableToRight(unsigned long column) const;
    // Type 6 is refused: a tree node is unique per item.
    void SetDefaultItemType(unsigned long column, ItemType_e type);
    // Column 0 when it is shown, special and the list selects.
    bool IsSelectorColumn(unsigned long column) const;
    unsigned long GetTreeItemColumn(unsigned long item) const;
    bool IsExpanded(unsigned long item, unsigned long column = sc_none) const;

    // ---- Item state and the trailer ----
    void SetItemValue(unsigned long item, unsigned long value);
    unsigned long GetItemValue(unsigned long item) const;
    void SetItemColor(unsigned long item, const wxColour& colour);
    // The item's background; the invalid colour out of range.
    wxColour GetItemColor(unsigned long item) const;
    void ShowItem(unsigned long item, bool show);
    bool IsItemShown(unsigned long item) const;
    void SetItemSelectable(unsigned long item, bool selectable);
    bool IsSelectable(unsigned long item) const;
    void SetTrailerItem(TrailerItem_e kind, const wxString& text);
    void SetTrailerItem(int kind, const wxString& text) override;  // kinds outside 0 to 4 are refused
    void SetTrailerItemText(const wxString& text) override;
    TrailerItem_e GetTrailerItemKind() const { return m_trailerKind; }
    const wxString& GetTrailerItemText() const { return m_trailerText; }
    bool IsTrailerItem(unsigned long item) const;

    // ---- Filters ----
    unsigned long GetItemCount(ItemFilter_e filter = eAllItems) const;
    unsigned long GetFirstItem(ItemFilter_e filter = eAllItems) const;
    unsigned long GetLastItem(ItemFilter_e filter = eAllItems) const;
    // Whether the index moved; -1 and the ends leave it.
    bool GetNextItem(unsigned long& item, ItemFilter_e filter = eAllItems) const;
    bool GetPrevItem(unsigned long& item, ItemFilter_e filter = eAllItems) const;
    // Appends; how many it appended.
    unsigned long GetAllItems(std::vector<unsigned long>& items, ItemFilter_e filter = eAllItems) const;

    // ---- Cells ----
    void SetItemText(unsigned long item, unsigned long column, const wxString& text);
    wxString GetItemText(unsigned long item, unsigned long column) const;
    void SetItemType(unsigned long item, unsigned long column, ItemType_e type);
    ItemType_e GetItemType(unsigned long item, unsigned long column) const;
    void EnableCell(unsigned long item, unsigned long column, EnableCell_e state);
    void EnableCell(unsigned long item, unsigned long column, bool enable);
    bool IsCellEnabled(unsigned long item, unsigned long column) const;
    void SetCheck(unsigned long item, unsigned long column, bool checked);
    bool IsChecked(unsigned long item, unsigned long column) const;
    void SetCellColor(unsigned long item, unsigned long column, const wxColour& colour);
    void ClearCellColor(unsigned long item, unsigned long column);
    bool IsCellBold(unsigned long item, unsigned long column) const;
    bool IsCellItalic(unsigned long item, unsigned long column) const;
    // The window's font, or the device context's, made bold and/or italic.
    wxFont GetFontForCell(unsigned long item, unsigned long column) const;
    wxFont GetFontForCell(wxDC& dc, bool bold, bool italic) const;

    // ---- Appearance ----
    void ShowHeader(bool show);
    bool IsHeaderShown() const { return m_headerShown; }
    void ShowGrid(bool show);
    GridFlags_t GetGrid() const { return m_grid; }
    void ExtendToInfinity(bool extend);
    bool IsExtendedToInfinity() const { return m_extendToInfinity; }
    void SetSortable(bool sortable);
    bool IsSortable() const { return m_sortable; }
    void SetDrawMode(ItemTypeDrawMode_e mode);
    ItemTypeDrawMode_e GetDrawMode() const { return m_drawMode; }
    // The column exists, is of kind 0 and the list is sortable.
    bool IsColumnSortable(unsigned long column) const;
    // No sort column, ascending; the items keep their order.
    void InvalidateSort();
    unsigned long GetSortColumn() const { return m_sortColumn; }
    bool IsSortDescending() const { return m_sortDescending; }

    // ---- Selection and focus ----
    void SetSelectionMode(SelectionMode_e mode);
    SelectionMode_e GetSelectionMode() const { return m_selectionMode; }
    void Select(unsigned long item, Select_e type, bool clearOthers);
    void SelectRange(unsigned long from, unsigned long to, Select_e type);
    bool IsSelected(unsigned long item) const;
    // Read clamped to the last item; sc_none without items or selection.
    unsigned long GetFocusedItem() const;
    unsigned long GetAnchorItem() const;
    void SetFocusedItem(unsigned long item, SetFocusedItemType_e type);
    void PostSelectedEvent();
    // The selection rules of a click (shift and command held or not), an arrow or a space key.
    void HandleSelectionChangeFromUi(unsigned long item, bool shift, bool command, SelectionChangeSource_e source);
    // Toggles the cell of the item and of every other selected item whose cell is enabled, with
    // one check event per target.
    void SendCheckedEvent(unsigned long item, unsigned long column);

    // ---- Scrolling by whole rows ----
    unsigned long GetFirstFullyVisibleItem() const { return m_topItem; }
    unsigned long SetFirstFullyVisibleItem(unsigned long item);
    int CalcAvailableHeight() const;
    unsigned long CalcLastFullyVisibleItem() const;
    unsigned long FindFirstFullyVisibleFromBottom(unsigned long item) const;
    bool EnsureFullyVisible(unsigned long item);
    // Moves a hidden index to the next shown row, else the previous one; whether it moved.
    bool GetBetterVisibleItem(unsigned long& item) const;
    bool ScrollLines(int lines) override;
    bool ScrollPages(int pages) override;
    void UpdateVerticalScrollbar();
    void UpdateHorizontalScrollbar();

    // ---- Geometry (list_ctrl_drawing.cpp) ----
    wxRect GetHeaderRect() const;
    wxRect GetTheroreticalFirstItemRect() const;
    // False for a row outside the visible range, a hidden or missing column.
    bool GetItemRect(unsigned long item, wxRect& rect) const;
    bool GetItemRect(unsigned long item, unsigned long column, wxRect& rect) const;
    // The column under x; on a border when x is in the resize grip of its right edge.
    unsigned long GetHittedColumn(int x, bool* onBorder = nullptr) const;
    unsigned long GetHittedHeaderColumn(int x, int y, bool* onBorder = nullptr) const;
    // The row under a client point (anywhere in it) and its column; both sc_none off the rows.
    void GetHittedItem(int x, int y, unsigned long& item, unsigned long& column) const;
    // The row under a client point: the trailer anywhere in its row, an item only within the
    // columns unless anywhere is set or the list extends to infinity (list_ctrl_input.cpp).
    unsigned long GetHittedItem(int x, int y, bool anywhereInRow) const;
    // A left click at the centre of the cell, when it is visible, as the mouse would make it.
    void FakeHit(unsigned long item, unsigned long column);
    // Draws the label shortened with "…" until it fits the rectangle's width; every title, trailer
    // and cell line goes through it.
    virtual void DrawEllipsedLabel(wxDC& dc, const wxString& text, const wxRect& rect, int alignment, DrawState_e state,
                           bool bold, bool italic);
    // The label as DrawEllipsedLabel shortens it for the width in the device context's font.
    static wxString GetEllipsedLabel(wxDC& dc, const wxString& text, int width);

    // ---- Refreshing and the update lock ----
    void RefreshItem(unsigned long item);
    void RefreshHeader();
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void LockUpdate(TlCcListCtrlLocker& locker) { locker.SetLocked(this); }
    bool IsUpdateLocked() const { return m_lock.count > 0; }
    void SetScrollbar(int orientation, int position, int thumb, int range, bool refresh = true) override;
    void SetScrollPos(int orientation, int position, bool refresh = true) override;
    int GetScrollPos(int orientation) const override;
    int GetScrollThumb(int orientation) const override;
    int GetScrollRange(int orientation) const override;

    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return true; }

    // ---- What the language bookkeeping asks of a list ----
    long AddLocalizedColumn(const wxString& title, int alignment) override;
    long GetLocalizedColumnCount() const override { return static_cast<long>(GetColumnCount(eAllColumns)); }

protected:
    // A header button as the native renderer draws it (flags of wxCONTROL_*; sortArrow a
    // wxHeaderSortIconType); a subclass may record or replace it.
    virtual void DrawHeaderButton(wxDC& dc, const wxRect& rect, int flags, int sortArrow);

    void ItemCountChanged();
    void ColumnCountChanged();
    // The deferred vertical scrollbar computed (before the last lock ends) and the rest applied.
    void PreUnlockUpdate();
    void UnlockUpdate();

    const ColumnData* Column(unsigned long column) const;
    ColumnData* Column(unsigned long column);
    const ItemData* Item(unsigned long item) const;
    ItemData* Item(unsigned long item);
    const ItemData::ElementData* Cell(unsigned long item, unsigned long column) const;
    // The cell of a normal column of an item, made on demand; null out of range.
    ItemData::ElementData* MakeCell(unsigned long item, unsigned long column);
    // An item without cells in front of the index, the index lists following; sc_none beyond the
    // count.
    unsigned long InsertItemWithoutCells(unsigned long index, void* data);
    bool IsHidden(unsigned long item) const;
    bool HasTrailer() const { return m_trailerKind != eNoTrailer; }
    int GetFontPixelHeight() const;
    // The multi-line width of a title in the window's font, not below 0.
    int GetTitleWidth(const wxString& title) const;
    // Created windows only refresh and set scrollbars.
    bool IsCreated() const { return GetHandle() != nullptr; }
    // The width -1 or -2 gives the column.
    int CalcColumnWidth(unsigned long column, long width, bool withTitle = true) const;
    wxRect GetItemSelectionRect(const wxRect& row) const;
    void DrawSelectionRect(wxDC& dc, const wxRect& rect, const wxBrush& brush, bool selected, bool hovered);
    // Whether the command or shift key is held, which turns hover marks off.
    static bool IsModifierHeld();
    void MarkHot(unsigned long item);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnAutoEditEvent(TlCcListCtrlEvent& event);
    // list_ctrl_input.cpp
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnDeleteObject(wxCommandEvent& event);
    // The header's button press ends here; a click on a sortable column sorts by it.
    void HandleHeaderClick(const wxMouseEvent& event);

    // The state of the list, in the order of its fields.
    bool m_headerShown = false;
    bool m_sortable = true;
    GridFlags_t m_grid;
    bool m_extendToInfinity = false;
    unsigned long m_topItem = 0;
    bool m_headerHighlighted = false;
    bool m_hotItemDrawn = false;
    unsigned long m_hotItem = sc_none;
    unsigned long m_resizedColumn = sc_none;
    unsigned long m_sortColumn = sc_none;
    bool m_sortDescending = false;
    TrailerItem_e m_trailerKind = eNoTrailer;
    wxString m_trailerText;
    SelectionMode_e m_selectionMode = eSelectMultiple;
    wxCursor m_resizeCursor;
    unsigned long m_anchor = sc_none;
    unsigned long m_focused = sc_none;
    bool m_bitmapPaddingOff = false;
    ItemTypeDrawMode_e m_drawMode = eDrawMode0;
    bool m_horizontalScrollbarShown = false;
    bool m_verticalScrollbarShown = false;
    std::vector<ColumnData> m_columns;
    std::vector<unsigned long> m_hiddenColumns;  // in hiding order
    std::deque<ItemData> m_items;
    std::vector<unsigned long> m_hiddenItems;    // in hiding order
    std::vector<unsigned long> m_selectedItems;  // in selection order
    std::vector<unsigned long> m_editTargets;
    std::vector<BitmapData> m_bitmaps;
    UpdateLockData m_lock;
    TlCcListCtrlControlWrapper* m_editor = nullptr;  // the open editor's, or null
    // Every wrapper until its posted delete event is handled, the open one included.
    std::vector<std::unique_ptr<TlCcListCtrlControlWrapper>> m_wrappers;
    std::unique_ptr<ToolTipItem> m_toolTip;

private:
    friend class TlCcListCtrlLocker;
    void Init();
    // Carries the tracked indices of every merge step.
    static void MergeSort(std::deque<ItemData>& items, unsigned long start, unsigned long count,
                          const SortFunctor& functor, std::vector<unsigned long>& tracked);
    // What CreateTextCtrl and CreateChoice share: the cell made visible, the editor's column and
    // rectangle; false when nothing may open.
    bool PlaceEditor(unsigned long item, unsigned long column, unsigned long& editorColumn, wxRect& place);
    // Makes the wrapper of a shown editor the list's open one.
    TlCcListCtrlControlWrapper* OpenEditor(wxWindow* editor, unsigned long item, unsigned long column);
    void BindInputHandlers();
    // The hot item, when marked, is drawn again unmarked.
    void UnmarkHot();
    void ScrollHorizontally(int pixels);
    // What the update lock recorded of one of a scrollbar's values, which the getters answer in
    // place of the window's: the position after either setting, the thumb and the range only after
    // a full one. Empty where the window's own value holds.
    std::optional<int> GetRecordedScrollValue(int orientation, int UpdateLockData::Scrollbar::*value) const;

    wxDECLARE_DYNAMIC_CLASS(TlCcListCtrl);
};

// Makes the layouts' "TlCcListCtrl" objects, on the subclass instance the loader prepared when it
// is a list.
class TlCcListCtrlXmlHandler : public wxXmlResourceHandler {
public:
    TlCcListCtrlXmlHandler();
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcListCtrlXmlHandler);
};
