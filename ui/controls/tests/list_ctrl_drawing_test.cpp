// How the list measures and paints itself under a real X server with a 13-pixel font: row heights,
// the paint order, header buttons and titles, cell lines and their states, choice arrows per draw
// mode, cell colours, shortened labels and fitted column widths. The drawing is checked through the
// list's virtual draw operations, which a recording subclass notes; a picture is kept for a person.

#include "ui/controls/list_ctrl.h"

#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using List = TlCcListCtrl;
constexpr int sc_fontPixels = 13;
constexpr int sc_rowHeight = 19;  // 13 + 6
// A pointer position outside the list and the canvas, for drawing with nothing under the pointer.
const wxPoint sc_away(-1000, -1000);

// Notes every draw step it is asked for, then draws as the list does.
class RecordingList : public TlCcListCtrl {
public:
    struct Label {
        wxString text;
        wxRect rect;
        int alignment;
        DrawState_e state;
    };
    // The line number counts from 1 within its cell, so the first line of a cell is noted as
    // number 1.
    struct Line {
        unsigned long item, column;
        wxString text;
        unsigned long number;
        wxRect rect;
        DrawState_e state;
    };
    struct Button {
        wxRect rect;
        int flags;
        int arrow;
    };
    // An entry is noted for a choice cell even when its arrows are not drawn; the shown flag tells
    // the two apart.
    struct Arrows {
        unsigned long item, column;
        bool shown;
        wxRect rect;
    };

    using TlCcListCtrl::TlCcListCtrl;
    using TlCcListCtrl::m_sortColumn;
    using TlCcListCtrl::m_sortDescending;

    // Forgets only the notes. Items, columns, widths and the sort state stay, so a test can change
    // one setting and draw again.
    void Clear()
    {
        steps.clear();
        labels.clear();
        lines.clear();
        buttons.clear();
        arrows.clear();
    }

    // Each override notes its step before calling the base class, so a step comes ahead of the
    // steps that it causes itself.
    void DrawHeader(wxDC& dc, const wxRect& header, const wxPoint& pointer) override
    {
        steps.push_back("header");
        TlCcListCtrl::DrawHeader(dc, header, pointer);
    }
    // Position and height go into the text, so comparing the steps also checks the layout: a row
    // at y 45 with 19 pixels is noted as "45+19".
    void DrawBackground(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer,
                        const wxBrush& brush) override
    {
        steps.push_back("background " + std::to_string(item) + " " + std::to_string(row.y) + "+" +
                        std::to_string(row.height));
        TlCcListCtrl::DrawBackground(dc, row, item, pointer, brush);
    }
    void DrawColoredCells(wxDC& dc, const wxRect& row, unsigned long item) override
    {
        steps.push_back("colours " + std::to_string(item));
        TlCcListCtrl::DrawColoredCells(dc, row, item);
    }
    void DrawGrid(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer) override
    {
        steps.push_back("grid " + std::to_string(item));
        TlCcListCtrl::DrawGrid(dc, row, item, pointer);
    }
    void DrawFocus(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer) override
    {
        steps.push_back("focus " + std::to_string(item));
        TlCcListCtrl::DrawFocus(dc, row, item, pointer);
    }
    void DrawNormalItem(wxDC& dc, const wxRect& row, unsigned long item, const wxPoint& pointer) override
    {
        steps.push_back("item " + std::to_string(item));
        TlCcListCtrl::DrawNormalItem(dc, row, item, pointer);
    }
    void DrawTrailerItem(wxDC& dc, const wxRect& row, const wxPoint& pointer) override
    {
        steps.push_back("trailer");
        TlCcListCtrl::DrawTrailerItem(dc, row, pointer);
    }
    void DrawNormalItemTextLine(wxDC& dc, unsigned long item, unsigned long column, const wxString& line,
                                unsigned long number, Alignment_e alignment, const wxRect& rect, DrawState_e state,
                                bool bold, bool italic) override
    {
        lines.push_back({item, column, line, number, rect, state});
        TlCcListCtrl::DrawNormalItemTextLine(dc, item, column, line, number, alignment, rect, state, bold, italic);
    }
    // The note is taken whatever the shown flag says, which lets a test tell hidden arrows from a
    // cell that was never asked for them.
    void DrawNormalItemChoiceSelector(wxDC& dc, unsigned long item, unsigned long column, const wxRect& row,
                                      const wxPoint& pointer, const wxRect& columnRect, bool shown,
                                      const wxRect& arrowRect) override
    {
        arrows.push_back({item, column, shown, arrowRect});
        TlCcListCtrl::DrawNormalItemChoiceSelector(dc, item, column, row, pointer, columnRect, shown, arrowRect);
    }
    void DrawEllipsedLabel(wxDC& dc, const wxString& text, const wxRect& rect, int alignment, DrawState_e state,
                           bool bold, bool italic) override
    {
        labels.push_back({text, rect, alignment, state});
        TlCcListCtrl::DrawEllipsedLabel(dc, text, rect, alignment, state, bold, italic);
    }
    void DrawHeaderButton(wxDC& dc, const wxRect& rect, int flags, int arrow) override
    {
        buttons.push_back({rect, flags, arrow});
        TlCcListCtrl::DrawHeaderButton(dc, rect, flags, arrow);
    }

    std::vector<std::string> steps;
    std::vector<Label> labels;
    std::vector<Line> lines;
    std::vector<Button> buttons;
    std::vector<Arrows> arrows;
};

// Tests draw in two ways. Paint sends the list through a real repaint and is used where order and
// position on the screen matter. The other tests call a draw operation directly with the memory
// canvas, a rectangle and a pointer position of their choice, and then read the notes or the
// pixels.
class ListCtrlDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetClientSize(520, 320);
        m_list = new RecordingList(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(500, 300));
        // The font is fixed in pixels, because row heights follow from it: 13 pixels give a row of
        // 19. With the desktop's own font the expected numbers would vary.
        wxFont font = m_list->GetFont();
        font.SetPixelSize(wxSize(0, sc_fontPixels));
        m_list->SetFont(font);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_list, 1, wxEXPAND | wxALL, 10);
        m_frame->SetSizer(sizer);
        m_frame->Layout();
        m_canvas = wxBitmap(600, 400);
        m_dc = std::make_unique<wxMemoryDC>(m_canvas);
        // Text is measured through the canvas in the direct draws, so it needs the same font as
        // the list.
        m_dc->SetFont(m_list->GetFont());
        m_dc->SetBackground(*wxWHITE_BRUSH);
        m_dc->Clear();
    }
    // The dc goes first, since a bitmap should not be released or changed while it is selected
    // into one. The frame then destroys the list, so m_list must not be used afterwards.
    void TearDown() override
    {
        m_dc.reset();
        m_frame.reset();
    }

    // Adds a left-aligned column whose cells have the given type until SetItemType gives one of
    // them another.
    unsigned long AddColumn(const wxString& title, List::ItemType_e type, long width = 80)
    {
        const unsigned long column = m_list->AddColumn(title, List::eAlignLeft, width, List::eColumnNormal);
        m_list->SetDefaultItemType(column, type);
        return column;
    }
    // The rectangle starts at y 26 for every item, whatever its place in the list. Rows drawn with
    // it land on top of each other on the canvas, which is fine for checks on the notes but not
    // for checks on pixels.
    wxRect Row(unsigned long item) const
    {
        return wxRect(0, 26, m_list->GetColumnWidths(), m_list->GetItemHeight(item));
    }
    // Returns the first matching note, or null if there is none. The pointer leads into the
    // vector, so it is valid only until the next Clear or draw.
    const RecordingList::Arrows* ArrowsOf(unsigned long item, unsigned long column) const
    {
        for (const RecordingList::Arrows& entry : m_list->arrows)
            if (entry.item == item && entry.column == column)
                return &entry;
        return nullptr;
    }
    const RecordingList::Line* LineOf(unsigned long item, unsigned long column) const
    {
        for (const RecordingList::Line& entry : m_list->lines)
            if (entry.item == item && entry.column == column)
                return &entry;
        return nullptr;
    }
    // Old notes are dropped first, so that what follows comes from this repaint. The paint event
    // may arrive later than Update, so the loop processes events for up to 20 rounds of 10
    // milliseconds, about 200 in all, and stops at the first noted step. The notes can still be
    // empty afterwards, which the caller has to check.
    void Paint()
    {
        m_list->Clear();
        m_list->Refresh();
        m_list->Update();
        for (int i = 0; i < 20 && m_list->steps.empty(); ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    std::unique_ptr<wxFrame> m_frame;
    RecordingList* m_list = nullptr;
    wxBitmap m_canvas;
    std::unique_ptr<wxMemoryDC> m_dc;
};

TEST_F(ListCtrlDrawingTest, TextTrailerEmptyAndCheckBoxRowsAreAllNineteenPixelsHigh)
{
    // The expected heights rest on this font size, so the test stops here if the system gave
    // another one.
    ASSERT_EQ(std::abs(m_list->GetFont().GetPixelSize().GetHeight()), sc_fontPixels);
    // The columns have no cell type by default, so each row below gets its height from the one
    // cell type set in it. The first row has none at all and must still be 19 pixels high.
    const unsigned long check = AddColumn("check", List::eItemNone);
    const unsigned long text = AddColumn("text", List::eItemNone);
    const unsigned long edit = AddColumn("edit", List::eItemNone);
    const unsigned long tree = AddColumn("tree", List::eItemNone);
    const unsigned long empty = m_list->AddItem(nullptr);
    const unsigned long plain = m_list->AddItem(nullptr);
    m_list->SetItemText(plain, text, "plain");
    const unsigned long checked = m_list->AddItem(nullptr);
    m_list->SetItemType(checked, check, List::eItemCheckBox);
    m_list->SetItemText(checked, text, "after the check box");
    const unsigned long editable = m_list->AddItem(nullptr);
    m_list->SetItemType(editable, edit, List::eItemEditText);
    const unsigned long choice = m_list->AddItem(nullptr);
    m_list->SetItemType(choice, edit, List::eItemChoice);
    const unsigned long node = m_list->AddItem(nullptr);
    m_list->SetItemType(node, tree, List::eItemTreeNode);
    for (unsigned long item : {empty, plain, checked, editable, choice, node})
        EXPECT_EQ(m_list->GetItemHeight(item), sc_rowHeight) << item;

    EXPECT_EQ(m_list->GetTrailerHeight(), 0) << "no trailer";
    const struct {
        List::TrailerItem_e kind;
        int height;
    } trailers[] = {{List::eTrailerText, 19}, {List::eTrailerChoiceOnClick, 19},
                    {List::eTrailerChoiceOnDoubleClick, 19}, {List::eTrailerTextEditor, 19}, {List::eNoTrailer, 0}};
    // The last entry removes the trailer again, so the height must also return to 0 after four
    // kinds that had one.
    for (const auto& trailer : trailers) {
        m_list->SetTrailerItem(trailer.kind, "trailer");
        EXPECT_EQ(m_list->GetTrailerHeight(), trailer.height) << trailer.kind;
        // The index just past the last item stands for the trailer.
        EXPECT_EQ(m_list->GetItemHeight(m_list->GetItemCount()), trailer.height) << trailer.kind;
    }
    EXPECT_GT(m_list->GetHeaderHeight(), 0);
    m_list->ShowHeader(false);
    EXPECT_EQ(m_list->GetHeaderHeight(), 0);
}

TEST_F(ListCtrlDrawingTest, APaintDrawsEachShownRowInOrderAndTheHeaderLast)
{
    AddColumn("name", List::eItemText, 120);
    for (int i = 0; i < 4; ++i)
        m_list->AddItem(wxString::Format("row %d", i), nullptr);
    // The hidden row takes no space: items 0, 2 and 3 are drawn at places 0, 1 and 2, and the
    // trailer follows at place 3 under item number 4.
    m_list->ShowItem(1, false);
    m_list->SetTrailerItem(List::eTrailerText, "add");
    Paint();
    ASSERT_FALSE(m_list->steps.empty()) << "the list painted";
    const int top = m_list->GetHeaderHeight();
    // Takes the item number and its place on the screen separately, as they differ after a hidden
    // row. Item 2 at place 1 is expected 19 pixels below the header, and the trailer at place 3 is
    // expected 57 below it.
    const auto row = [&](int item, int index) {
        const std::string n = std::to_string(item);
        return std::vector<std::string>{"background " + n + " " + std::to_string(top + index * sc_rowHeight) + "+19",
                                        "colours " + n, "grid " + n, "focus " + n};
    };
    std::vector<std::string> expected;
    for (const auto& [item, index] : std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {3, 2}}) {
        const std::vector<std::string> steps = row(item, index);
        expected.insert(expected.end(), steps.begin(), steps.end());
        expected.push_back("item " + std::to_string(item));
    }
    const std::vector<std::string> trailer = row(4, 3);
    expected.insert(expected.end(), trailer.begin(), trailer.end());
    expected.push_back("trailer");
    // The header comes after the rows and the trailer, so it is painted over whatever they leave
    // in its area.
    expected.push_back("header");
    EXPECT_EQ(m_list->steps, expected);
    // The trailer's text, top-left, inset by 8 pixels.
    ASSERT_FALSE(m_list->labels.empty());
    // The column title is noted as a label as well, so the trailer's label is searched by its
    // text.
    const auto trailerLabel = std::find_if(m_list->labels.begin(), m_list->labels.end(),
                                           [](const RecordingList::Label& label) { return label.text == "add"; });
    ASSERT_NE(trailerLabel, m_list->labels.end());
    EXPECT_EQ(trailerLabel->alignment, 0);
    EXPECT_EQ(trailerLabel->rect.x, 8);
    // 8 pixels on the left and 8 on the right make the 16 that the text has less than the client
    // area.
    EXPECT_EQ(trailerLabel->rect.width, m_list->GetClientSize().GetWidth() - 16);
}

TEST_F(ListCtrlDrawingTest, ATwoLineCellDrawsLinesOfNineAndTenPixels)
{
    AddColumn("text", List::eItemText, 120);
    m_list->AddItem("first line\nsecond line", nullptr);
    // Two lines share the 19 pixels of the row. The first gets 9, from y 26 to 35, and the second
    // gets the remaining 10 and ends at the row's lower edge, 45.
    m_list->DrawNormalItem(*m_dc, Row(0), 0, sc_away);
    ASSERT_EQ(m_list->lines.size(), 2u);
    EXPECT_EQ(m_list->lines[0].text, "first line");
    EXPECT_EQ(m_list->lines[0].number, 1u);
    EXPECT_EQ(m_list->lines[0].rect.y, 26);
    EXPECT_EQ(m_list->lines[0].rect.height, 9);
    EXPECT_EQ(m_list->lines[1].text, "second line");
    EXPECT_EQ(m_list->lines[1].rect.y, 35);
    EXPECT_EQ(m_list->lines[1].rect.height, 10);
    EXPECT_EQ(m_list->lines[1].rect.x, 4) << "the cell margin";
    // The margin of 4 applies on both sides: 120 - 2 * 4 = 112.
    EXPECT_EQ(m_list->lines[1].rect.width, 112);

    m_list->Clear();
    m_list->SetItemText(0, 0, "\n\nthird");
    m_list->DrawNormalItem(*m_dc, Row(0), 0, sc_away);
    // Two line breaks in front of the text give two empty lines, so "third" is the third entry and
    // not the first.
    ASSERT_EQ(m_list->lines.size(), 3u) << "empty lines are kept";
    EXPECT_EQ(m_list->lines[2].text, "third");
}

TEST_F(ListCtrlDrawingTest, ALabelTooWideEndsInAnEllipsisWithinItsWidthAndOneWithoutRoomIsEmpty)
{
    const wxString text = "Paper profile for the long-edge feed";
    wxCoord full = 0;
    wxCoord height = 0;
    m_dc->GetTextExtent(text, &full, &height);
    EXPECT_EQ(List::GetEllipsedLabel(*m_dc, text, full), text) << "fits as it is";
    wxCoord ellipsis = 0;
    m_dc->GetTextExtent(wxString::FromUTF8("\xE2\x80\xA6"), &ellipsis, &height);
    // Each width below the full one is tried down to 0, which includes the edge where the ellipsis
    // just fits and the one where it no longer does.
    for (int width = full - 1; width >= 0; --width) {
        const wxString label = List::GetEllipsedLabel(*m_dc, text, width);
        wxCoord drawn = 0;
        m_dc->GetTextExtent(label, &drawn, &height);
        EXPECT_LE(drawn, width) << "never wider than its rectangle: " << width;
        // At exactly the width of the ellipsis the label may be the ellipsis alone, with an empty
        // beginning of the text.
        if (width >= ellipsis) {
            ASSERT_TRUE(label.EndsWith(wxString::FromUTF8("\xE2\x80\xA6"))) << width;
            // The ellipsis is one character, so a label of 6 characters keeps 5 of the text.
            // Taking 6 characters of the text, as below, gives the next longer candidate.
            EXPECT_TRUE(text.StartsWith(label.Left(label.length() - 1))) << "a beginning of the text: " << width;
            // The longest beginning that fits: one more character would not.
            const wxString longer = text.Left(label.length()) + wxString::FromUTF8("\xE2\x80\xA6");
            wxCoord longerWidth = 0;
            m_dc->GetTextExtent(longer, &longerWidth, &height);
            EXPECT_GT(longerWidth, width) << width;
        } else {
            EXPECT_EQ(label, "") << "no room for the ellipsis: " << width;
        }
    }
}

// A page list of thousands of ranges in one cell is shortened without measuring it once per
// character, which took minutes.
TEST_F(ListCtrlDrawingTest, AVeryLongLabelIsShortenedToTheLongestBeginningThatFits)
{
    wxString text;
    // Makes 2000 page numbers of five digits, from 10000 to 13998. With 1999 commas between them
    // that is 11999 characters.
    for (int page = 10000; page < 14000; page += 2)
        text += wxString::Format(text.empty() ? "%d" : ",%d", page);
    ASSERT_GT(text.length(), 10000u);
    const wxString label = List::GetEllipsedLabel(*m_dc, text, 150);
    ASSERT_TRUE(label.EndsWith(wxString::FromUTF8("\xE2\x80\xA6")));
    const wxString kept = label.Left(label.length() - 1);
    EXPECT_TRUE(text.StartsWith(kept));
    wxCoord width = 0;
    wxCoord height = 0;
    m_dc->GetTextExtent(label, &width, &height);
    EXPECT_LE(width, 150);
    // One more character of the text with the ellipsis behind it must be too wide, which proves
    // that the label was not cut shorter than needed.
    m_dc->GetTextExtent(text.Left(kept.length() + 1) + wxString::FromUTF8("\xE2\x80\xA6"), &width, &height);
    EXPECT_GT(width, 150);
}

TEST_F(ListCtrlDrawingTest, ADescendingSortColumnShowsTheDownArrowAndGivesItsTitleTenPixelsLess)
{
    AddColumn("Tray", List::eItemText, 100);
    AddColumn("Paper", List::eItemText, 120);
    // The sort state is set directly, so the header is tested without a click on it and without
    // sorting items.
    m_list->m_sortColumn = 1;
    m_list->m_sortDescending = true;
    const wxRect header = m_list->GetHeaderRect();
    m_list->DrawHeader(*m_dc, header, sc_away);
    ASSERT_EQ(m_list->buttons.size(), 3u) << "two columns and the filler";
    EXPECT_EQ(m_list->buttons[0].arrow, wxHDR_SORT_ICON_NONE);
    EXPECT_EQ(m_list->buttons[1].arrow, wxHDR_SORT_ICON_DOWN);
    // A button starts one pixel left of its column and is one pixel wider, so its right edge stays
    // at the column's end: -1 + 101 = 100 here, and 99 + 121 = 220 for the second.
    EXPECT_EQ(m_list->buttons[0].rect, wxRect(-1, -1, 101, header.height));
    EXPECT_EQ(m_list->buttons[1].rect, wxRect(99, -1, 121, header.height));
    // The filler behind the last column has a button but no title, hence one label less than
    // buttons.
    ASSERT_EQ(m_list->labels.size(), 2u);
    EXPECT_EQ(m_list->labels[0].rect.width, 101 - 8);
    // Both titles lose 8 pixels to the margins. The sorted column loses 10 more for its arrow,
    // which leaves 103 of 121.
    EXPECT_EQ(m_list->labels[1].rect.width, 121 - 8 - 10);
    EXPECT_EQ(m_list->labels[1].text, "Paper");
    EXPECT_EQ(m_list->labels[1].alignment, wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    for (const RecordingList::Button& button : m_list->buttons)
        EXPECT_EQ(button.flags & wxCONTROL_DISABLED, 0);

    m_list->Clear();
    m_list->m_sortDescending = false;
    m_list->DrawHeader(*m_dc, header, sc_away);
    EXPECT_EQ(m_list->buttons[1].arrow, wxHDR_SORT_ICON_UP);
}

TEST_F(ListCtrlDrawingTest, AnUnsortableListDrawsDisabledHeaderButtonsAndADisabledColumnAGreyTitle)
{
    AddColumn("Tray", List::eItemText, 100);
    AddColumn("Paper", List::eItemText, 120);
    // Two settings are checked together. A list that cannot be sorted disables both column
    // buttons, while the disabled column changes only the state of its title.
    m_list->SetSortable(false);
    m_list->EnableColumn(1, false);
    m_list->DrawHeader(*m_dc, m_list->GetHeaderRect(), sc_away);
    ASSERT_EQ(m_list->buttons.size(), 3u);
    EXPECT_NE(m_list->buttons[0].flags & wxCONTROL_DISABLED, 0);
    EXPECT_NE(m_list->buttons[1].flags & wxCONTROL_DISABLED, 0);
    EXPECT_EQ(m_list->buttons[2].flags, 0) << "the filler has no flags";
    ASSERT_EQ(m_list->labels.size(), 2u);
    EXPECT_EQ(m_list->labels[0].state, List::eDrawNormal);
    EXPECT_EQ(m_list->labels[1].state, List::eDrawDisabled);
}

TEST_F(ListCtrlDrawingTest, ExtendToInfinityWidensTheLastButtonInPlaceOfTheFillerAndAHiddenColumnHasNone)
{
    AddColumn("Tray", List::eItemText, 100);
    AddColumn("Hidden", List::eItemText, 70);
    AddColumn("Paper", List::eItemText, 120);
    m_list->ShowColumn(1, false);
    const wxRect header = m_list->GetHeaderRect();
    m_list->DrawHeader(*m_dc, header, sc_away);
    ASSERT_EQ(m_list->buttons.size(), 3u);
    // The hidden column's 70 pixels do not count: the filler follows the columns of 100 and 120
    // pixels and starts one pixel earlier, at 219.
    EXPECT_EQ(m_list->buttons[2].rect.x, 219);
    EXPECT_GE(m_list->buttons[2].rect.GetRight(), header.GetRight()) << "the filler reaches the right edge";

    m_list->Clear();
    m_list->ExtendToInfinity(true);
    m_list->DrawHeader(*m_dc, header, sc_away);
    ASSERT_EQ(m_list->buttons.size(), 2u) << "no filler";
    // The last shown column keeps its left edge; only its right edge moves outwards to take the
    // filler's place.
    EXPECT_EQ(m_list->buttons[1].rect.x, 99);
    EXPECT_GE(m_list->buttons[1].rect.GetRight(), header.GetRight()) << "the last button reaches the right edge";
    EXPECT_EQ(m_list->GetTheroreticalFirstItemRect().width, m_list->GetClientSize().GetWidth());
}

TEST_F(ListCtrlDrawingTest, ACellColourBesideAChoiceCellStartsOnePixelFurtherRight)
{
    AddColumn("choice", List::eItemText, 60);
    AddColumn("coloured", List::eItemText, 60);
    m_list->AddItem(nullptr);
    // Only the first row has a choice cell in front of the coloured one. The second row keeps
    // plain text there and serves for comparison.
    m_list->SetItemType(0, 0, List::eItemChoice);
    m_list->AddItem(nullptr);
    const wxColour red(255, 0, 0);
    for (unsigned long item : {0UL, 1UL})
        m_list->SetCellColor(item, 1, red);
    const auto colourAt = [this](int x, int y) {
        wxColour colour;
        m_dc->GetPixel(x, y, &colour);
        return colour;
    };
    // The two rows are drawn at different heights on the canvas, so their pixels can be read side
    // by side after both draws.
    const wxRect first(0, 26, 120, 19);
    const wxRect second(0, 60, 120, 19);
    // Without a pen a rectangle filled on this dc has no outline, so the pixels read at the edges
    // belong to the fill.
    m_dc->SetPen(*wxTRANSPARENT_PEN);
    m_list->DrawColoredCells(*m_dc, first, 0);
    m_list->DrawColoredCells(*m_dc, second, 1);
    // The coloured column covers x 60 to 119. Beside the choice cell the colour runs from 61 to
    // 118, and beside the text cell it already starts at 60.
    EXPECT_NE(colourAt(60, 30), red) << "beside the choice";
    EXPECT_EQ(colourAt(61, 30), red);
    EXPECT_EQ(colourAt(118, 30), red);
    EXPECT_NE(colourAt(119, 30), red) << "one pixel short of the column's edge";
    EXPECT_EQ(colourAt(60, 64), red) << "beside a text cell";
    m_list->ClearCellColor(1, 1);
    // The canvas still holds the red from the earlier draw, which would hide whether the colour
    // was really taken off the cell.
    m_dc->Clear();
    m_list->DrawColoredCells(*m_dc, second, 1);
    EXPECT_NE(colourAt(60, 64), red);
}

TEST_F(ListCtrlDrawingTest, DrawModesShowChoiceArrowsAndGreyTextAsTheirTableSays)
{
    const unsigned long choice = AddColumn("choice", List::eItemChoice, 100);
    const unsigned long text = AddColumn("text", List::eItemText, 100);
    for (int i = 0; i < 2; ++i) {
        m_list->AddItem(nullptr);
        m_list->SetItemText(i, choice, "A4");
        m_list->SetItemText(i, text, "plain");
    }
    // Row 1 has a disabled text cell and is not selected, while row 0 is selected. Each case can
    // thus check arrows on the one and grey text on the other.
    m_list->EnableCell(1, text, false);
    m_list->Select(0, List::eSelect, false);  // editable in place: the selected row
    const wxRect row0 = Row(0);
    // The columns are 100 pixels wide, so x 50 lies in the choice cell and x 150 in the text cell.
    const wxPoint inChoice(50, row0.y + 5);
    const wxPoint inText(150, row0.y + 5);
    // In mode 0 the arrows appear only while the pointer is over the choice cell, and modes 1 and
    // 2 show them without it. Mode 2 also draws a disabled cell's text in the normal state.
    const struct {
        List::ItemTypeDrawMode_e mode;
        wxPoint pointer;
        bool arrows;
        List::DrawState_e disabledText;
    } cases[] = {
        {List::eDrawMode0, sc_away, false, List::eDrawDisabled},
        {List::eDrawMode0, inText, false, List::eDrawDisabled},
        {List::eDrawMode0, inChoice, true, List::eDrawDisabled},
        {List::eDrawMode1, sc_away, true, List::eDrawDisabled},
        {List::eDrawMode2, sc_away, true, List::eDrawNormal},
    };
    for (const auto& c : cases) {
        m_list->SetDrawMode(c.mode);
        m_list->Clear();
        m_list->DrawNormalItem(*m_dc, row0, 0, c.pointer);
        // Row gives both items the same rectangle, so the pointer is over this row's choice cell
        // too in the third case. That its arrows stay hidden there is due to the missing
        // selection.
        m_list->DrawNormalItem(*m_dc, Row(1), 1, c.pointer);
        const RecordingList::Arrows* arrows = ArrowsOf(0, choice);
        ASSERT_NE(arrows, nullptr);
        EXPECT_EQ(arrows->shown, c.arrows) << "mode " << c.mode << " at " << c.pointer.x;
        // The arrows take the last 10 of the column's 100 pixels and are one pixel lower than the
        // row: 18 and not 19.
        EXPECT_EQ(arrows->rect, wxRect(90, row0.y, 10, sc_rowHeight - 1));
        EXPECT_FALSE(ArrowsOf(1, choice)->shown) << "a row that is not selected is not editable";
        const RecordingList::Line* choiceLine = LineOf(0, choice);
        ASSERT_NE(choiceLine, nullptr);
        // The margins leave 92 of 100 pixels for the text. Visible arrows take 10 more, which
        // leaves 82.
        EXPECT_EQ(choiceLine->rect.width, c.arrows ? 92 - 10 : 92) << "the arrows take their room";
        EXPECT_EQ(choiceLine->state, List::eDrawSelected);
        EXPECT_EQ(LineOf(1, text)->state, c.disabledText) << "mode " << c.mode;
        EXPECT_EQ(LineOf(1, choice)->state, List::eDrawNormal);
    }
}

TEST_F(ListCtrlDrawingTest, FittedWidthsMeasureTitlesAndCellsAndAHiddenHeaderLeavesOnlyTheCells)
{
    const unsigned long check = AddColumn("Show", List::eItemCheckBox);
    const unsigned long text = AddColumn("Name", List::eItemText);
    const unsigned long choice = AddColumn("Size", List::eItemChoice);
    const unsigned long separator = m_list->AddSeparatorColumn(5);
    m_list->AddItem(nullptr);
    m_list->SetItemText(0, text, "Cover sheet");
    m_list->SetItemText(0, choice, "A4");
    // Measures with the list's own font, so the expected widths follow the fonts of the machine
    // and are not fixed numbers. It allows for several lines, as cells can have them.
    const auto width = [this](const wxString& value) {
        wxCoord w = 0;
        wxCoord h = 0;
        wxClientDC dc(m_list);
        dc.SetFont(m_list->GetFont());
        dc.GetMultiLineTextExtent(value, &w, &h);
        return static_cast<int>(w);
    };
    // A width of -1 asks for a fit: the wider of title and cell text, plus 4 pixels of margin on
    // each side.
    m_list->SetColumnWidth(text, -1);
    EXPECT_EQ(m_list->GetColumnWidth(text), std::max(width("Name"), width("Cover sheet")) + 8);
    m_list->SetColumnWidth(check, -1);
    // A check box column never gets narrower than 18 pixels, even when its title would need less.
    EXPECT_EQ(m_list->GetColumnWidth(check), std::max(width("Show") + 8, 18));
    m_list->SetColumnWidth(choice, -1);
    EXPECT_EQ(m_list->GetColumnWidth(choice), std::max(width("Size"), width("A4")) + 8) << "no arrows in mode 0";
    m_list->SetDrawMode(List::eDrawMode1);
    m_list->SetColumnWidth(choice, -1);
    // The arrows are now shown, so 10 pixels are added to the cell's side of the comparison. The
    // title has no arrows beside it and gets only the margins.
    EXPECT_EQ(m_list->GetColumnWidth(choice), std::max(width("Size") + 8, width("A4") + 8 + 10));
    m_list->SetColumnWidth(separator, -1);
    // A separator stays at 20 pixels for both -1 and -2.
    EXPECT_EQ(m_list->GetColumnWidth(separator), 20);

    m_list->ShowHeader(false);
    EXPECT_TRUE(m_list->IsExtendedToInfinity()) << "a list without header fills its width";
    m_list->SetColumnWidth(text, -2);
    // The cell still has its text, so -2 evidently does not measure cells, and with the header
    // hidden there is no title to measure either.
    EXPECT_EQ(m_list->GetColumnWidth(text), 0);
    m_list->SetColumnWidth(separator, -2);
    EXPECT_EQ(m_list->GetColumnWidth(separator), 20);
    m_list->SetColumnWidth(text, 33);
    // There is no column 99. The call must leave the existing widths alone, which the next check
    // confirms for the text column.
    m_list->SetColumnWidth(99, 10);
    EXPECT_EQ(m_list->GetColumnWidth(text), 33);
    m_list->ReCalcColumnWidths();
    // Recalculating applies the width last asked for, here the fixed 33, and does not fit the
    // column to its content.
    EXPECT_EQ(m_list->GetColumnWidth(text), 33) << "asked for again";
    m_list->OptimizeColumnWidths();
    // Optimizing replaces the fixed width by a fitted one. The title no longer counts, since the
    // header is hidden.
    EXPECT_EQ(m_list->GetColumnWidth(text), width("Cover sheet") + 8);
}

TEST_F(ListCtrlDrawingTest, AListWithEveryCellTypeATrailerAndAHiddenColumnLooksRight)
{
    const unsigned long show = AddColumn("Show", List::eItemCheckBox, 50);
    const unsigned long name = AddColumn("Name", List::eItemText, 150);
    const unsigned long hidden = AddColumn("Hidden", List::eItemText, 80);
    const unsigned long size = AddColumn("Size", List::eItemChoice, 110);
    const unsigned long note = AddColumn("Note", List::eItemEditText, 120);
    m_list->ShowColumn(hidden, false);
    m_list->SetDrawMode(List::eDrawMode1);
    m_list->SetSelectionMode(List::eSelectSingle);
    const struct {
        const char* name;
        const char* size;
        const char* note;
        bool checked;
    } rows[] = {{"Tray 1", "A4", "plain", true},
                {"Tray 2", "A3", "heavy", false},
                {"Tray 3 with a name too long for its column", "SRA3", "two\nlines", true},
                {"Bypass tray", "Letter", "", false}};
    for (const auto& row : rows) {
        const unsigned long item = m_list->AddItem(nullptr);
        m_list->SetItemText(item, name, row.name);
        m_list->SetCheck(item, show, row.checked);
        m_list->SetItemText(item, size, row.size);
        m_list->SetItemText(item, note, row.note);
        // Every row gets a text in the hidden column, so the checks at the end have something to
        // find if that column were drawn.
        m_list->SetItemText(item, hidden, "never shown");
    }
    const unsigned long node = m_list->AddItem(nullptr);
    m_list->SetItemText(node, name, "Group");
    m_list->SetItemType(node, name, List::eItemTreeNode);
    m_list->SetCheck(node, name, true);
    m_list->EnableCell(1, size, false);
    m_list->SetCellColor(3, note, wxColour(255, 230, 160));
    m_list->Select(0, List::eSelectFocusAndAnchor, true);
    m_list->SetTrailerItem(List::eTrailerChoiceOnDoubleClick, wxString::FromUTF8("Add a tray\u2026"));
    // The sort state is set only after the rows are filled, and directly, so the picture has the
    // arrow while the rows stay in the order above.
    m_list->m_sortColumn = name;
    m_list->m_sortDescending = true;
    // The repaint also empties the notes, so the labels and lines checked below come from the
    // finished list and not from drawing while it was built.
    Paint();
    const std::string path = PdSaveScreenshot(m_list, "list_ctrl_cell_types");
    EXPECT_FALSE(path.empty());
    // The hidden column's texts are never drawn.
    for (const RecordingList::Label& label : m_list->labels)
        EXPECT_NE(label.text, "never shown");
    // A text line carries its column number and can be checked by it. A label does not, which is
    // why the labels are checked by their text.
    for (const RecordingList::Line& line : m_list->lines)
        EXPECT_NE(line.column, hidden);
}

}  // namespace
