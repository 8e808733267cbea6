#include "ui/controls/tab_list_box.h"

#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cstdint>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTabListBox, wxVListBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTabListBoxXmlHandler, wxXmlResourceHandler);

namespace {

constexpr wxCoord sc_rowHeight = 31;
constexpr int sc_iconWidth = 19;
constexpr int sc_iconHeight = 27;

}  // namespace

PdCcTabListBox::PdCcTabListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

void PdCcTabListBox::OnKeyDownWrapper(wxKeyEvent& event)
{
    OnKeyDown(event);
}

wxCoord PdCcTabListBox::OnMeasureItem(size_t) const
{
    return sc_rowHeight;
}

wxCoord PdCcTabListBox::MeasureNumberColumn(wxDC& dc)
{
    return std::max(dc.GetTextExtent("65535").GetWidth(), dc.GetTextExtent("8888").GetWidth()) + 3;
}

wxCoord PdCcTabListBox::CalcMaxNumberExtend(wxDC& dc) const
{
    // Every list of the process lines its pages up alike; the user interface thread alone asks.
    static wxCoord nMax = 0;
    if (nMax == 0)
        nMax = MeasureNumberColumn(dc);
    return nMax;
}

int PdCcTabListBox::GetTabPosition(int tab1X, int tab2X, std::uint8_t tabType)
{
    return tabType == PdTPPSTabType_Tab2 ? tab2X : tabType == PdTPPSTabType_Tab1 ? tab1X : 0;
}

int PdCcTabListBox::CalcInsertionLine(int numberWidth, int tab1X)
{
    const std::int64_t between = std::int64_t{tab1X} - numberWidth - 28;
    return static_cast<int>(numberWidth + (between * 2) / 3 + 19);
}

wxRect PdCcTabListBox::CalcTabPaperRect(int x, int rowTop)
{
    return wxRect(x - 9, rowTop + 2, sc_iconWidth, sc_iconHeight);
}

void PdCcTabListBox::DrawPrimaryLine(wxDC& dc, int x1, int y1, int x2, int y2) const
{
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0)
        return;
    dc.SetPen(wxPen(*wxBLACK, 3, wxPENSTYLE_SOLID));
    dc.DrawLine(x1, y1, x2, y2);
}

void PdCcTabListBox::DrawTabPaperWithoutNose(wxDC& dc, const wxRect& rect, bool withTextLines) const
{
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(rect);
    if (!withTextLines)
        return;
    for (int offset = 3; offset < rect.height - 2; offset += 2)
        dc.DrawLine(rect.x + 3, rect.y + offset, rect.x + rect.width - 4, rect.y + offset);
}

void PdCcTabListBox::DrawTabPaperWithNose(wxDC& dc, const wxRect& rect, bool withTextLines) const
{
    DrawTabPaperWithoutNose(dc, rect, withTextLines);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(rect.x + rect.width - 1, rect.y + 1, 4, 6);
}

void PdCcTabListBox::DrawTab(wxDC& dc, const wxRect& rect, const PdRangeOf<PdTrayData>& page, int numberWidth,
                             int tab1X, int tab2X, const wxString& pageText, bool isLastPage, bool isFirstPage) const
{
    const wxDCClipper clip(dc, rect);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    const int y = rect.y;
    const int h = rect.height;
    const int midY = y + h / 2;
    const wxSize text = dc.GetTextExtent(pageText);
    dc.DrawText(pageText, (numberWidth - text.GetWidth()) / 2 + rect.x, (h - text.GetHeight()) / 2 + y);

    if (isLastPage && !isFirstPage)
        DrawPrimaryLine(dc, numberWidth, y, numberWidth, midY);
    else if (isFirstPage && !isLastPage)
        DrawPrimaryLine(dc, numberWidth, midY, numberWidth, y + h);
    else if (!isFirstPage && !isLastPage)
        DrawPrimaryLine(dc, numberWidth, y, numberWidth, y + h);

    const PdTabSubData& tab = page.value.tab;
    const int lineX = CalcInsertionLine(numberWidth, tab1X);
    if (tab.pageMode == PdTPPSPageMode_NoTab) {
        const wxRect icon = CalcTabPaperRect((lineX + numberWidth) / 2, y);
        DrawPrimaryLine(dc, numberWidth, midY, page.value.insertedTabSheets.empty() ? icon.x : lineX, midY);
        DrawTabPaperWithoutNose(dc, icon, true);
    } else {
        const int tabX = GetTabPosition(tab1X, tab2X, tab.tabType);
        DrawPrimaryLine(dc, numberWidth, midY, tabX, midY);
        DrawTabPaperWithNose(dc, CalcTabPaperRect(tabX, y), true);
    }
    if (tab.insert == PdTPPSInsert_Before)
        DrawPrimaryLine(dc, lineX, midY, lineX, y);
    else if (tab.insert == PdTPPSInsert_After)
        DrawPrimaryLine(dc, lineX, midY, lineX, y + h);
}

void PdCcTabListBox::DrawTabInsertion(wxDC& dc, const wxRect& rect, const PdTabSubData& subData, int numberWidth,
                                      int tab1X, int tab2X, bool isLastPage, bool isFirstPage, bool isOutermost,
                                      std::uint8_t insert) const
{
    if (insert != PdTPPSInsert_Before && insert != PdTPPSInsert_After)
        return;
    const wxDCClipper clip(dc, rect);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    const int y = rect.y;
    const int h = rect.height;
    const int midY = y + h / 2;
    // Sheets before the first page and after the last lie outside the run of pages.
    const bool outsidePages =
        (insert == PdTPPSInsert_Before && isFirstPage) || (insert == PdTPPSInsert_After && isLastPage);
    if (!outsidePages)
        DrawPrimaryLine(dc, numberWidth, y, numberWidth, y + h);

    const int tabX = GetTabPosition(tab1X, tab2X, subData.tabType);
    const int lineX = CalcInsertionLine(numberWidth, tab1X);
    DrawPrimaryLine(dc, lineX, midY, tabX, midY);
    DrawTabPaperWithNose(dc, CalcTabPaperRect(tabX, y), false);
    if (!isOutermost)
        DrawPrimaryLine(dc, lineX, y, lineX, y + h);
    else if (insert == PdTPPSInsert_Before)
        DrawPrimaryLine(dc, lineX, midY, lineX, y + h);
    else
        DrawPrimaryLine(dc, lineX, midY, lineX, y);
}

const PdTabListOwner* PdCcTabListBox::FindOwner() const
{
    wxWindow* owner = GetParent();
    if (dynamic_cast<wxStaticBox*>(owner) != nullptr)
        owner = owner->GetParent();
    return dynamic_cast<const PdTabListOwner*>(owner);
}

void PdCcTabListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    const bool selected = IsSelected(n);
    const bool current = IsCurrent(n);
    if (!selected && !current && m_valid)
        return;
    if (selected) {
        const wxColour selection = GetSelectionBackground().IsOk()
                                       ? GetSelectionBackground()
                                       : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        dc.SetBrush(wxBrush(selection, wxBRUSHSTYLE_SOLID));
    } else {
        dc.SetBrush(m_valid ? *wxTRANSPARENT_BRUSH : wxBrush(*wxRED, wxBRUSHSTYLE_SOLID));
    }
    dc.SetPen(current ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    int flags = 0;
    if (selected)
        flags |= wxCONTROL_SELECTED;
    if (current)
        flags |= wxCONTROL_CURRENT;
    wxRendererNative::Get().DrawItemSelectionRect(const_cast<PdCcTabListBox*>(this), dc, rect, flags);
}

void PdCcTabListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const PdTabListOwner* const owner = FindOwner();
    if (owner == nullptr || n > static_cast<size_t>(wxINT32_MAX) || owner->GetTabList().empty())
        return;
    const long row = static_cast<long>(n);
    const PdTabSubData* const subData = owner->GetTabSubData(row);
    const PdRangeOf<PdTrayData>* const page = owner->GetTrayData(row);
    if (subData == nullptr || page == nullptr)
        return;

    const wxColour textColour = dc.GetTextForeground();
    const wxFont font = dc.GetFont();
    if (IsSelected(n)) {
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        if (highlight.IsOk())
            dc.SetTextForeground(highlight);
    }
    if (GetParent() != nullptr)
        dc.SetFont(GetParent()->GetFont());

    const int numberWidth = CalcMaxNumberExtend(dc);
    const int tab1X = ScreenToClient(wxPoint(owner->GetTab1Position(), 0)).x;
    const int tab2X = ScreenToClient(wxPoint(owner->GetTab2Position(), 0)).x;
    const PdTrayRanges_t& tabs = owner->GetTabList();
    const bool isFirstPage = page == &tabs.front();
    const bool isLastPage = page == &tabs.back();
    const PdTrayData& value = page->value;

    if (subData == &value.tab) {
        const unsigned int number = page->ranges.empty() ? 0u : page->ranges.front().from;
        DrawTab(dc, rect, *page, numberWidth, tab1X, tab2X, wxString::Format("%u", number), isLastPage, isFirstPage);
    } else {
        const std::vector<PdTrayData>& sheets = value.insertedTabSheets;
        const bool isOutermost =
            !sheets.empty() && ((value.tab.insert == PdTPPSInsert_Before && subData == &sheets.front().tab) ||
                                (value.tab.insert == PdTPPSInsert_After && subData == &sheets.back().tab));
        DrawTabInsertion(dc, rect, *subData, numberWidth, tab1X, tab2X, isLastPage, isFirstPage, isOutermost,
                         value.tab.insert);
    }

    if (font.IsOk())
        dc.SetFont(font);
    if (textColour.IsOk())
        dc.SetTextForeground(textColour);
}

PdCcTabListBoxXmlHandler::PdCcTabListBoxXmlHandler()
{
    XRC_ADD_STYLE(wxLB_MULTIPLE);
    AddWindowStyles();
}

bool PdCcTabListBoxXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "PdCcTabListBox");
}

wxObject* PdCcTabListBoxXmlHandler::DoCreateResource()
{
    auto* list = dynamic_cast<PdCcTabListBox*>(m_instance);
    if (list == nullptr)
        list = std::make_unique<PdCcTabListBox>().release();  // owned by its parent once created
    const long style = (GetStyle("style", 0) & ~static_cast<long>(wxBORDER_MASK)) | wxBORDER_THEME;
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), style, GetName());
    SetupWindow(list);
    return list;
}
