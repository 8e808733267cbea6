#pragma once
// The owner-drawn, multi-selection list of a job's tab pages, drawn as a small tree: a row per tab
// page with its page number, and a row per tab sheet inserted before or after it. A vertical primary
// line joins the page rows, each row carries a sheet icon (with a nose for a tab, without one for a
// page printed on the body), and a second vertical line joins inserted sheets to their page. The
// rows are not stored here: the list asks the window that owns it, by row number.

#include "core/ranges/tray_list_bytes.h"

#include <wx/vlbox.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

// What the tab list reads its rows from: its parent, or the parent of the static box it sits in.
class PdTabListOwner {
public:
    virtual const PdTrayRanges_t& GetTabList() const = 0;
    // The row's tab page; null when there is none.
    virtual const PdRangeOf<PdTrayData>* GetTrayData(long row) const = 0;
    // The row's tab settings: the page's own on its row, an inserted sheet's on the sheet's; null
    // when there is none.
    virtual const PdTabSubData* GetTabSubData(long row) const = 0;
    // The screen x of the centres of the captions over the two tab columns.
    virtual int GetTab1Position() const = 0;
    virtual int GetTab2Position() const = 0;

protected:
    PdTabListOwner() = default;
    PdTabListOwner(const PdTabListOwner&) = default;
    PdTabListOwner& operator=(const PdTabListOwner&) = default;
    ~PdTabListOwner() = default;
};

class PdCcTabListBox : public wxVListBox {
public:
    PdCcTabListBox() = default;
    PdCcTabListBox(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxLB_MULTIPLE,
                   const wxString& name = wxVListBoxNameStr);

    // False: tab sheets are not allowed by the settings now, and every row shows red.
    void SetValidity(bool valid) { m_valid = valid; }
    bool GetValidity() const { return m_valid; }

    // Hands a key the owner heard to the list's own key handling (arrows and selection keys).
    void OnKeyDownWrapper(wxKeyEvent& event);

    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return true; }

    // The width of the page-number column: the wider of "65535" and "8888" plus 3 in the dc's font
    // when first asked, the same for the rest of the process.
    wxCoord CalcMaxNumberExtend(wxDC& dc) const;
    static wxCoord MeasureNumberColumn(wxDC& dc);

    static int GetTabPosition(int tab1X, int tab2X, std::uint8_t tabType);
    static int CalcInsertionLine(int numberWidth, int tab1X);
    static wxRect CalcTabPaperRect(int x, int rowTop);

    // Black, 3 pixels wide; not drawn when any coordinate is negative (a caption scrolled out of
    // view to the left).
    void DrawPrimaryLine(wxDC& dc, int x1, int y1, int x2, int y2) const;
    void DrawTabPaperWithoutNose(wxDC& dc, const wxRect& rect, bool withTextLines) const;
    void DrawTabPaperWithNose(wxDC& dc, const wxRect& rect, bool withTextLines) const;
    void DrawTab(wxDC& dc, const wxRect& rect, const PdRangeOf<PdTrayData>& page, int numberWidth, int tab1X,
                 int tab2X, const wxString& pageText, bool isLastPage, bool isFirstPage) const;
    void DrawTabInsertion(wxDC& dc, const wxRect& rect, const PdTabSubData& subData, int numberWidth, int tab1X,
                          int tab2X, bool isLastPage, bool isFirstPage, bool isOutermost, std::uint8_t insert) const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    const PdTabListOwner* FindOwner() const;

    bool m_valid = false;

    wxDECLARE_DYNAMIC_CLASS(PdCcTabListBox);
};

// Makes "PdCcTabListBox" objects of the dialog layouts: several rows may be selected, and any
// border the layout names becomes the theme's.
class PdCcTabListBoxXmlHandler : public wxXmlResourceHandler {
public:
    PdCcTabListBoxXmlHandler();
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcTabListBoxXmlHandler);
};
