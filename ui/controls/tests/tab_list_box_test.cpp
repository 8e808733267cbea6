// The tab list under a real X server, its rows read from a small owner window of the test's: the
// row height, the number column, the tree's lines and icons probed in rows drawn into a memory
// bitmap, the red rows of an invalid list, the list's keys, and the layout handler. A list with tab
// pages is kept as a picture.

#include "ui/controls/tab_list_box.h"

#include "core/ranges/tab_page_list.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The width is the tests' own choice for their pictures, while 31 is the height the list must give
// its rows, as the first test checks.
constexpr int sc_rowWidth = 260;
constexpr int sc_rowHeight = 31;

// Builds a tab page with its inserted sheets. The insert mode and the number of sheets are
// independent, so a caller wanting sheets passes both: TabPage(1, PdTPPSInsert_Before, 2) makes
// three rows, two sheets and then the page. The sheets' values count up from 0 and their tab types
// alternate 0, 1, 0.
PdRangeOf<PdTrayData> TabPage(unsigned short page, int insert = PdTPPSInsert_Off, int sheets = 0,
                              int pageMode = PdTPPSPageMode_Tab, int tabType = PdTPPSTabType_Tab1)
{
    PdRangeOf<PdTrayData> tab;
    tab.value.printType = PdPPSPrintType_Tab;
    tab.value.tab.insert = static_cast<std::uint8_t>(insert);
    tab.value.tab.pageMode = static_cast<std::uint8_t>(pageMode);
    tab.value.tab.tabType = static_cast<std::uint8_t>(tabType);
    for (int k = 0; k < sheets; ++k) {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.tabSheetValue = static_cast<std::uint16_t>(k);
        sheet.tab.tabType = static_cast<std::uint8_t>(k % 2);
        tab.value.insertedTabSheets.push_back(sheet);
    }
    tab.ranges = {PdPageRange(page)};
    return tab;
}

// The tabs page-specific panel as the list sees it: the tab pages, and the two captions over the tab
// columns whose centres the icons line up under.
class TabOwner : public wxPanel, public PdTabListOwner {
public:
    explicit TabOwner(wxWindow* parent) : wxPanel(parent) {}

    const PdTrayRanges_t& GetTabList() const override { return tabs; }
    const PdRangeOf<PdTrayData>* GetTrayData(long row) const override
    {
        // A negative row must be caught before the cast, which would turn -1 into the largest
        // unsigned long.
        return row < 0 ? nullptr : PdGetTabListRow(tabs, static_cast<unsigned long>(row)).page;
    }
    const PdTabSubData* GetTabSubData(long row) const override
    {
        return row < 0 ? nullptr : PdGetTabListRow(tabs, static_cast<unsigned long>(row)).subData;
    }
    int GetTab1Position() const override { return CaptionCentre(caption1); }
    int GetTab2Position() const override { return CaptionCentre(caption2); }

    PdTrayRanges_t tabs;
    wxStaticText* caption1 = nullptr;
    wxStaticText* caption2 = nullptr;

private:
    // The centre is in screen coordinates, since the captions and the list are separate windows
    // with origins of their own; Tab1X() and Tab2X() turn it into the list's coordinates.
    static int CaptionCentre(const wxWindow* caption)
    {
        const wxRect rect = caption->GetScreenRect();
        return rect.x + rect.width / 2;
    }
};

// Makes the drawing handlers public, so a test can draw a chosen row into its own picture without
// waiting for a paint event.
class ExposedTabList : public PdCcTabListBox {
public:
    using PdCcTabListBox::OnDrawBackground;
    using PdCcTabListBox::OnDrawItem;
    using PdCcTabListBox::PdCcTabListBox;
};

// One row drawn into a white picture, read back pixel by pixel.
class RowPicture {
public:
    // The bitmap is declared before the dc, so it exists when the dc selects it and outlives the
    // dc on destruction.
    RowPicture() : m_bitmap(sc_rowWidth, sc_rowHeight, 24), m_dc(std::make_unique<wxMemoryDC>(m_bitmap))
    {
        m_dc->SetBackground(*wxWHITE_BRUSH);
        m_dc->Clear();
    }
    wxMemoryDC& Dc() { return *m_dc; }
    wxRect Rect() const { return wxRect(0, 0, sc_rowWidth, sc_rowHeight); }
    bool IsBlack(int x, int y) { return At(x, y) == *wxBLACK; }
    wxColour At(int x, int y)
    {
        // The first read takes the bitmap out of the dc, converts it and keeps the image for all
        // later reads. Everything has to be drawn before that: later drawing would not show, so
        // each probe of a new state needs a new RowPicture.
        if (!m_image.IsOk()) {
            m_dc->SelectObject(wxNullBitmap);
            m_image = m_bitmap.ConvertToImage();
        }
        return wxColour(m_image.GetRed(x, y), m_image.GetGreen(x, y), m_image.GetBlue(x, y));
    }

private:
    wxBitmap m_bitmap;
    std::unique_ptr<wxMemoryDC> m_dc;
    wxImage m_image;
};

// Builds frame, owner, captions and list as real windows, since the icon columns depend on where
// the captions end up on the screen. The frame owns the window tree; m_owner and m_list are plain
// pointers into it and end with it.
class TabListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetClientSize(320, 300);
        m_owner = new TabOwner(m_frame.get());
        auto* captions = new wxBoxSizer(wxHORIZONTAL);
        captions->Add(new wxStaticText(m_owner, wxID_ANY, "Page"), 0, wxLEFT, 12);
        m_owner->caption1 = new wxStaticText(m_owner, wxID_ANY, "Tab 1");
        m_owner->caption2 = new wxStaticText(m_owner, wxID_ANY, "Tab 2");
        captions->Add(m_owner->caption1, 0, wxLEFT, 70);
        captions->Add(m_owner->caption2, 0, wxLEFT, 30);
        // The list is a child of the owner because it finds its tab pages through its parents.
        m_list = new ExposedTabList(m_owner, wxID_ANY, wxDefaultPosition, wxSize(280, 240));
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(captions, 0, wxTOP | wxBOTTOM, 6);
        column->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
        m_owner->SetSizer(column);
        auto* frameSizer = new wxBoxSizer(wxVERTICAL);
        frameSizer->Add(m_owner, 1, wxEXPAND);
        m_frame->SetSizer(frameSizer);
        m_frame->Layout();
        // Lets pending events run, so that the positions are settled before a test reads them.
        wxYield();
    }
    void TearDown() override { m_frame.reset(); }

    // The owner gets the tabs before the list gets its count, as the list asks the owner for what
    // its rows hold. The count is of rows, not pages: a page with two sheets counts as three.
    void SetTabs(const PdTrayRanges_t& tabs)
    {
        m_owner->tabs = tabs;
        m_list->SetItemCount(PdCountTabListRows(tabs));
    }
    // The list's own x of the centres of the captions.
    int Tab1X() const { return m_list->ScreenToClient(wxPoint(m_owner->GetTab1Position(), 0)).x; }
    int Tab2X() const { return m_list->ScreenToClient(wxPoint(m_owner->GetTab2Position(), 0)).x; }
    // The list measures its number column once and keeps the result, so after a row has been drawn
    // this returns the width used for that drawing, whatever the font of this scratch picture.
    int NumberWidth()
    {
        RowPicture picture;
        picture.Dc().SetFont(m_owner->GetFont());
        return m_list->CalcMaxNumberExtend(picture.Dc());
    }
    // The x of the line joining inserted sheets to their page, worked out from the number column
    // and the first caption as they are now.
    int LineX() { return PdCcTabListBox::CalcInsertionLine(NumberWidth(), Tab1X()); }
    void Draw(RowPicture& picture, size_t row) { m_list->OnDrawItem(picture.Dc(), picture.Rect(), row); }

    std::unique_ptr<wxFrame> m_frame;
    TabOwner* m_owner = nullptr;
    ExposedTabList* m_list = nullptr;
};

TEST_F(TabListBoxTest, EveryRowIs31PixelsHighWhateverTheFont)
{
    SetTabs({TabPage(1, PdTPPSInsert_Before, 2), TabPage(4)});
    // At 40 pixels the font alone is taller than a row, so a height derived from the text would
    // differ from 31.
    for (int pixels : {8, 13, 40}) {
        wxFont font = m_list->GetFont();
        font.SetPixelSize(wxSize(0, pixels));
        m_list->SetFont(font);
        m_owner->SetFont(font);
        for (size_t row = 0; row < m_list->GetItemCount(); ++row)
            EXPECT_EQ(m_list->GetItemRect(row).GetHeight(), sc_rowHeight) << pixels << " " << row;
    }
}

TEST_F(TabListBoxTest, TheNumberColumnFitsTheWidestPageNumberOnceForAll)
{
    RowPicture small;
    wxFont font = m_list->GetFont();
    font.SetPixelSize(wxSize(0, 13));
    small.Dc().SetFont(font);
    // 65535 is the largest page number an unsigned short holds. The column takes the wider of the
    // two texts and adds 3 pixels.
    const wxCoord expected = std::max(small.Dc().GetTextExtent("65535").GetWidth(),
                                      small.Dc().GetTextExtent("8888").GetWidth()) +
                             3;
    EXPECT_EQ(PdCcTabListBox::MeasureNumberColumn(small.Dc()), expected);
    const wxCoord first = m_list->CalcMaxNumberExtend(small.Dc());
    EXPECT_GT(first, 3);
    RowPicture large;
    font.SetPixelSize(wxSize(0, 60));
    large.Dc().SetFont(font);
    // Measuring afresh with the large font gives a wider column, which shows that the equal width
    // below comes from the kept value and not from equal fonts.
    EXPECT_GT(PdCcTabListBox::MeasureNumberColumn(large.Dc()), first);
    EXPECT_EQ(m_list->CalcMaxNumberExtend(large.Dc()), first) << "computed once";
}

TEST_F(TabListBoxTest, InsertionLineTabPositionAndIconRectangle)
{
    // The lines follow from numberWidth + (tab1X - numberWidth - 28) × 2 / 3 + 19, with the
    // quotient cut toward zero. For 40 and 100 that is 40 + 21 + 19 = 80. A caption close to the
    // number column makes the middle term negative: for 40 and 50 it is 40 - 12 + 19 = 47.
    const struct {
        int numberWidth, tab1X, line;
    } lines[] = {
        {40, 100, 80},  // 32 × 2 / 3 = 21
        {40, 50, 47},   // -18 × 2 / 3 = -12
        {40, 60, 54},   // -8 × 2 / 3 = -5, truncated toward zero
        {40, 40, 40 - 18 + 19},
    };
    for (const auto& l : lines)
        EXPECT_EQ(PdCcTabListBox::CalcInsertionLine(l.numberWidth, l.tab1X), l.line) << l.tab1X;
    // The icon is 19 pixels wide around the given centre, so 100 gives 91 to 109. It starts 2
    // pixels below the row's top, here 31, and its height of 27 leaves 2 pixels free at the bottom
    // of the 31.
    EXPECT_EQ(PdCcTabListBox::CalcTabPaperRect(100, 31), wxRect(91, 33, 19, 27));
    EXPECT_EQ(PdCcTabListBox::GetTabPosition(20, 30, PdTPPSTabType_Tab1), 20);
    EXPECT_EQ(PdCcTabListBox::GetTabPosition(20, 30, PdTPPSTabType_Tab2), 30);
    // A tab type that is neither of the two gives position 0.
    EXPECT_EQ(PdCcTabListBox::GetTabPosition(20, 30, 2), 0);
}

TEST_F(TabListBoxTest, PrimaryLinesJoinThePagesAndNoneLeavesTheRunOfPages)
{
    // Rows count sheets too, in the order shown: with two sheets before page 2, rows 0 and 1 are
    // the sheets, row 2 is page 2 and row 3 page 9. A sheet between two pages carries the primary
    // line through; one before the first page or after the last has none.
    const struct {
        const char* what;
        PdTrayRanges_t tabs;
        size_t row;
        bool upper, lower;  // the primary line above and below the row's middle
    } cases[] = {
        {"one page", {TabPage(5)}, 0, false, false},
        {"first of two", {TabPage(5), TabPage(9)}, 0, false, true},
        {"last of two", {TabPage(5), TabPage(9)}, 1, true, false},
        {"middle", {TabPage(1), TabPage(5), TabPage(9)}, 1, true, true},
        {"sheet before the first page", {TabPage(2, PdTPPSInsert_Before, 2), TabPage(9)}, 0, false, false},
        {"second sheet before it", {TabPage(2, PdTPPSInsert_Before, 2), TabPage(9)}, 1, false, false},
        {"sheet after the last page", {TabPage(2), TabPage(9, PdTPPSInsert_After, 1)}, 2, false, false},
        {"sheet after a first page", {TabPage(2, PdTPPSInsert_After, 1), TabPage(9)}, 1, true, true},
        {"sheet before a last page", {TabPage(2), TabPage(9, PdTPPSInsert_Before, 1)}, 1, true, true},
    };
    for (const auto& c : cases) {
        SetTabs(c.tabs);
        RowPicture picture;
        Draw(picture, c.row);
        const int x = NumberWidth();
        // The primary line runs at the right edge of the number column. Rows 3 and 27 of the
        // picture lie well above and below the middle at 15, so each probe sees one half of the
        // line.
        EXPECT_EQ(picture.IsBlack(x, 3), c.upper) << c.what;
        EXPECT_EQ(picture.IsBlack(x, sc_rowHeight - 4), c.lower) << c.what;
    }
}

TEST_F(TabListBoxTest, InsertionLinesJoinTheSheetsToTheirPage)
{
    // Sheets before a page run from the outermost down to the page, sheets after it from the page
    // down to the outermost. The insertion line therefore ends at the middle of the first and last
    // row of such a group and passes through the rows between.
    const struct {
        const char* what;
        PdTrayRanges_t tabs;
        size_t row;
        bool upper, lower;  // the insertion line above and below the row's middle
    } cases[] = {
        {"outermost sheet before", {TabPage(2, PdTPPSInsert_Before, 2)}, 0, false, true},
        {"inner sheet before", {TabPage(2, PdTPPSInsert_Before, 2)}, 1, true, true},
        {"page with sheets before", {TabPage(2, PdTPPSInsert_Before, 2)}, 2, true, false},
        {"page with sheets after", {TabPage(2, PdTPPSInsert_After, 2)}, 0, false, true},
        {"inner sheet after", {TabPage(2, PdTPPSInsert_After, 2)}, 1, true, true},
        {"outermost sheet after", {TabPage(2, PdTPPSInsert_After, 2)}, 2, true, false},
        {"page inserting nothing", {TabPage(2)}, 0, false, false},
    };
    for (const auto& c : cases) {
        SetTabs(c.tabs);
        RowPicture picture;
        Draw(picture, c.row);
        EXPECT_EQ(picture.IsBlack(LineX(), 3), c.upper) << c.what;
        EXPECT_EQ(picture.IsBlack(LineX(), sc_rowHeight - 4), c.lower) << c.what;
    }
}

TEST_F(TabListBoxTest, IconsSitUnderTheirTabColumnOrBetweenTheLinesWhenPrintedOnTheBody)
{
    const int middle = sc_rowHeight / 2;
    // A tab of tab 2: the icon with its nose under the second caption, reached by the line.
    SetTabs({TabPage(3, PdTPPSInsert_Off, 0, PdTPPSPageMode_Tab, PdTPPSTabType_Tab2)});
    RowPicture second;
    Draw(second, 0);
    // The icon's left edge is 9 pixels left of its centre, as in CalcTabPaperRect. The probe 12
    // pixels to the right lies beyond the icon's rectangle, where only the nose reaches.
    EXPECT_TRUE(second.IsBlack(Tab2X() - 9, 5)) << "the icon's left edge";
    EXPECT_FALSE(second.IsBlack(Tab1X() - 9, 5));
    EXPECT_TRUE(second.IsBlack(Tab2X() + 12, 5)) << "the nose";
    EXPECT_TRUE(second.IsBlack(Tab1X(), middle)) << "the line on its way";

    // Printed on the body: the icon without nose between the two lines; the line stops at its left
    // edge unless sheets are inserted, when it runs on to the insertion line.
    const int iconX = (LineX() + NumberWidth()) / 2;
    SetTabs({TabPage(3, PdTPPSInsert_Off, 0, PdTPPSPageMode_NoTab)});
    RowPicture alone;
    Draw(alone, 0);
    EXPECT_TRUE(alone.IsBlack(iconX - 9, 5));
    EXPECT_FALSE(alone.IsBlack(iconX + 12, 5)) << "no nose";
    // The probe stands 2 pixels left of the insertion line's x, because at that x the insertion
    // line itself starts in the second list.
    EXPECT_FALSE(alone.IsBlack(LineX() - 2, middle));
    SetTabs({TabPage(3, PdTPPSInsert_After, 1, PdTPPSPageMode_NoTab)});
    RowPicture withSheet;
    Draw(withSheet, 0);
    EXPECT_TRUE(withSheet.IsBlack(LineX() - 2, middle));
}

TEST_F(TabListBoxTest, LinesWithANegativeCoordinateAreNotDrawn)
{
    RowPicture picture;
    // A start of -1 drops the whole line, though most of it would lie inside the picture; 0 still
    // counts as visible. Both lines are drawn before the first pixel is read, as RowPicture
    // requires.
    m_list->DrawPrimaryLine(picture.Dc(), -1, 5, 100, 5);
    m_list->DrawPrimaryLine(picture.Dc(), 0, 20, 100, 20);
    EXPECT_FALSE(picture.IsBlack(50, 5));
    EXPECT_TRUE(picture.IsBlack(50, 20));
    EXPECT_TRUE(picture.IsBlack(50, 21)) << "3 pixels wide";

    // Captions scrolled out of view to the left: the line towards the tab column is left out.
    SetTabs({TabPage(3)});
    RowPicture shown;
    Draw(shown, 0);
    // Just right of the primary line, at mid-height, runs the line from the page to its tab
    // column.
    EXPECT_TRUE(shown.IsBlack(NumberWidth() + 4, sc_rowHeight / 2));
    // Moves the caption without a new layout, so the sizer does not put it back. The assertion
    // further down makes sure that it really ended left of the list before the absence of the line
    // is judged.
    m_owner->caption1->Move(-400, 0);
    RowPicture scrolled;
    Draw(scrolled, 0);
    ASSERT_LT(Tab1X(), 0);
    EXPECT_FALSE(scrolled.IsBlack(NumberWidth() + 4, sc_rowHeight / 2));
}

TEST_F(TabListBoxTest, AnInvalidListPaintsItsRowsRedUnlessSelected)
{
    SetTabs({TabPage(3), TabPage(4)});
    // Takes a new picture for each call, since a RowPicture that has been read shows no later
    // drawing.
    const auto background = [this](size_t row) {
        RowPicture picture;
        m_list->OnDrawBackground(picture.Dc(), picture.Rect(), row);
        return picture.At(sc_rowWidth / 2, sc_rowHeight / 2);
    };
    EXPECT_FALSE(m_list->GetValidity()) << "invalid until the owner says otherwise";
    EXPECT_EQ(background(0), *wxRED);
    m_list->SetValidity(true);
    // White is the colour RowPicture was cleared to, so a valid list adds no red of its own.
    EXPECT_EQ(background(0), *wxWHITE) << "the list's own background stays";
    m_list->SetValidity(false);
    m_list->Select(1);
    // The selection wins over the red: the selected row has neither the invalid colour nor the
    // bare background, while the unselected row 0 stays red.
    EXPECT_NE(background(1), *wxRED);
    EXPECT_NE(background(1), *wxWHITE);
    EXPECT_EQ(background(0), *wxRED);
}

TEST_F(TabListBoxTest, KeysTheOwnerHandsOnMoveTheCurrentRow)
{
    SetTabs({TabPage(3), TabPage(4), TabPage(5)});
    m_list->SetFocus();
    wxKeyEvent home(wxEVT_KEY_DOWN);
    home.m_keyCode = WXK_HOME;
    // The event is built by hand and passed straight to the wrapper, as an owner would do with a
    // key it received. Home makes row 0 current, which gives Down a known start.
    m_list->OnKeyDownWrapper(home);
    EXPECT_TRUE(m_list->IsCurrent(0));
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    m_list->OnKeyDownWrapper(down);
    EXPECT_TRUE(m_list->IsCurrent(1));
    EXPECT_TRUE(m_list->IsSelected(1));
    EXPECT_TRUE(m_list->AcceptsFocus());
    EXPECT_TRUE(m_list->AcceptsFocusFromKeyboard());
}

TEST_F(TabListBoxTest, RowsAreDrawnInsideAStaticBoxOfTheOwnerToo)
{
    auto* box = new wxStaticBox(m_owner, wxID_ANY, "Tab Insertion", wxPoint(0, 0), wxSize(300, 200));
    // The list's parent is the static box, not the owner, so the list has to look further up than
    // its direct parent to find its tab pages.
    auto* list = new ExposedTabList(box, wxID_ANY, wxPoint(10, 20), wxSize(280, 160));
    m_owner->tabs = {TabPage(3)};
    list->SetItemCount(1);
    RowPicture picture;
    list->OnDrawItem(picture.Dc(), picture.Rect(), 0);
    EXPECT_TRUE(picture.IsBlack(NumberWidth() + 4, sc_rowHeight / 2));
    // A list whose owner draws no tab list draws nothing.
    auto* stray = new ExposedTabList(m_frame.get(), wxID_ANY);
    // Row 0 exists here, and still nothing may be drawn: the frame above this list is no
    // PdTabListOwner, so there is no tab page to ask for.
    stray->SetItemCount(1);
    RowPicture nothing;
    stray->OnDrawItem(nothing.Dc(), nothing.Rect(), 0);
    EXPECT_FALSE(nothing.IsBlack(NumberWidth() + 4, sc_rowHeight / 2));
}

TEST_F(TabListBoxTest, TheLayoutHandlerMakesAMultipleSelectionListWithTheThemesBorder)
{
    // The first list asks for multiple selection and a sunken border, the second for no border and
    // no multiple selection. Both must end with the theme's border, while the selection mode
    // follows the layout.
    static const char sc_layout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="tab_list_probe">
    <object class="PdCcTabListBox" name="TABSPPS_LIST_TABTREE">
      <style>wxLB_MULTIPLE|wxSUNKEN_BORDER</style>
      <size>200,120</size>
    </object>
  </object>
  <object class="PdCcTabListBox" name="TABSPPS_LIST_ALONE">
    <style>wxBORDER_NONE</style>
  </object>
</resource>)";
    wxXmlResource resources;
    // The resource object takes ownership of its handlers, hence the release. The panel's handler
    // is needed because the first list is nested in a wxPanel.
    resources.AddHandler(std::make_unique<wxPanelXmlHandler>().release());
    resources.AddHandler(std::make_unique<PdCcTabListBoxXmlHandler>().release());
    // Leaves out the string's terminating zero, which is not part of the XML.
    wxMemoryInputStream text(sc_layout, sizeof(sc_layout) - 1);
    auto document = std::make_unique<wxXmlDocument>(text);
    ASSERT_TRUE(document->IsOk());
    // The document is handed over as well; the loader deletes it.
    ASSERT_TRUE(resources.LoadDocument(document.release(), "tab_list_probe"));
    wxPanel* panel = resources.LoadPanel(m_owner, "tab_list_probe");
    ASSERT_NE(panel, nullptr);
    auto* list = dynamic_cast<PdCcTabListBox*>(wxWindow::FindWindowByName("TABSPPS_LIST_TABTREE", panel));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasMultipleSelection());
    EXPECT_EQ(list->GetWindowStyleFlag() & wxBORDER_MASK, static_cast<long>(wxBORDER_THEME));
    EXPECT_EQ(list->GetSize(), wxSize(200, 120));

    // The instance the loader is given is the one created.
    auto instance = std::make_unique<PdCcTabListBox>();
    ASSERT_TRUE(resources.LoadObject(instance.get(), m_owner, "TABSPPS_LIST_ALONE", "PdCcTabListBox"));
    // Released only after loading succeeded: until then the unique_ptr frees the list if the
    // assertion above ends the test.
    PdCcTabListBox* const alone = instance.release();  // its parent owns it now
    EXPECT_EQ(alone->GetParent(), m_owner);
    EXPECT_FALSE(alone->HasMultipleSelection());
    EXPECT_EQ(alone->GetWindowStyleFlag() & wxBORDER_MASK, static_cast<long>(wxBORDER_THEME));

    // Creation by class name works through wxWidgets' runtime class information, and the caller
    // owns the object returned.
    const std::unique_ptr<wxObject> handler(wxCreateDynamicObject("PdCcTabListBoxXmlHandler"));
    EXPECT_NE(dynamic_cast<PdCcTabListBoxXmlHandler*>(handler.get()), nullptr) << "made by name";
}

TEST_F(TabListBoxTest, AListOfTabPagesAsShown)
{
    SetTabs({TabPage(1, PdTPPSInsert_Before, 2), TabPage(3, PdTPPSInsert_Off, 0, PdTPPSPageMode_Tab, PdTPPSTabType_Tab2),
             TabPage(5, PdTPPSInsert_After, 1, PdTPPSPageMode_NoTab), TabPage(8), TabPage(12, PdTPPSInsert_After, 2)});
    // Three rows for page 1, one for page 3, two for page 5, one for page 8 and three for page 12.
    ASSERT_EQ(m_list->GetItemCount(), 10u);
    // Ten rows of 31 pixels need 310, more than the fixture's frame offers below the captions.
    m_frame->SetClientSize(320, 370);
    m_frame->Layout();
    m_list->SetValidity(true);
    // Rows 3 and 4 are pages 3 and 5, the one on tab 2 and the one printed on the body, so the
    // picture shows both icons on the selection's background.
    m_list->Select(3);
    m_list->Select(4);
    // What is checked is that a picture was saved; how it looks is not compared here.
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "tab_list_box").empty());
    m_list->SetValidity(false);
    // Selected rows would not turn red, so the selection is cleared for the picture of the invalid
    // list.
    m_list->DeselectAll();
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "tab_list_box_invalid").empty());
}

}  // namespace
