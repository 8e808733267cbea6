#include "tests/support/ui_script/ui_test_report.h"

#include "ui/controls/list_ctrl.h"
#include "ui/panels/constraint_icon.h"
#include "ui/toolkit/accessible_texts.h"
#include "ui/toolkit/combo_box_pop_up.h"
#include "ui/toolkit/native_view.h"
#include "ui/toolkit/text_cells.h"
#include "ui/toolkit/tool_tips.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/text_helpers.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <vector>

namespace {

// What a native button adds around its label (Adwaita's padding and frame), where the toolkit's
// own best size does not tell: a button of the default width is wider than its short label needs.
constexpr int sc_buttonPadding = 20;
// A group box's frame and the gap before its title.
constexpr int sc_groupTitlePadding = 12;
// How finely a notebook's tab row is probed for its tabs, in pixels, and how deep.
constexpr int sc_tabProbeStep = 2;
constexpr int sc_tabRowDepth = 80;

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

std::string Rect(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

std::string Size(const wxSize& s)
{
    return std::to_string(s.GetWidth()) + "," + std::to_string(s.GetHeight());
}

// The page of a notebook that is not its current one is not shown, whatever its own state says.
bool IsShownChild(const wxWindow& child)
{
    if (!child.IsShown() || child.IsTopLevel() || child.IsBeingDeleted())
        return false;
    const auto* book = dynamic_cast<const wxBookCtrlBase*>(child.GetParent());
    return book == nullptr || book->FindPage(&child) == wxNOT_FOUND || book->GetCurrentPage() == &child;
}

// The label as the toolkit shows it: the control's own text, with the line breaks the program put
// into it, not the text a control that wraps keeps as set.
wxString ShownLabel(const wxWindow& window)
{
    if (const auto* control = dynamic_cast<const wxControl*>(&window))
        return wxControl::RemoveMnemonics(control->wxControlBase::GetLabel());
    return wxString();
}

wxSize MultiLineExtent(wxWindow& window, const wxString& text, const wxFont& font)
{
    wxClientDC dc(&window);
    dc.SetFont(font);
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    return wxSize(width, height);
}

// What the window's label needs; (0, 0) for a window without a label this report measures.
wxSize LabelNeeds(wxWindow& window, wxString& shown)
{
    if (auto* text = dynamic_cast<wxStaticText*>(&window)) {
        shown = ShownLabel(window);
        // The text as GTK lays it out to draw it, wrapped where GTK wraps it.
        return shown.empty() ? wxSize(0, 0) : TlGetDrawnLabelSize(text);
    }
    if (dynamic_cast<wxCheckBox*>(&window) != nullptr || dynamic_cast<wxRadioButton*>(&window) != nullptr) {
        shown = ShownLabel(window);
        if (shown.empty())
            return wxSize(0, 0);
        const wxSize text = MultiLineExtent(window, shown, window.GetFont());
        return wxSize(text.GetWidth() + TlGetControlWidth(&window),
                      std::max(text.GetHeight(), TlGetControlHeight(&window)));
    }
    if (auto* box = dynamic_cast<wxStaticBox*>(&window)) {
        shown = ShownLabel(window);
        if (shown.empty())
            return wxSize(0, 0);
        const wxSize text = MultiLineExtent(window, shown, box->GetFont());
        return wxSize(text.GetWidth() + 2 * sc_groupTitlePadding, text.GetHeight());
    }
    if (auto* button = dynamic_cast<TlCcBitmapButton*>(&window)) {
        shown = button->GetLabelText();
        if (shown.empty())
            return wxSize(0, 0);
        // As its paint draws it under the picture (bitmap_button.cpp): on one line, bold while
        // selected, when the window's font fits it in the width; else wrapped as bold text fits.
        const wxBitmap bitmap = button->GetBitmap();
        const int pictureHeight = bitmap.IsOk() ? bitmap.GetLogicalHeight() : 0;
        const int width = button->GetClientSize().GetWidth();
        const wxFont drawn = button->GetDrawLabelFont(TlCcBitmapButton::DrawLabelFont_BoldWhenSelected);
        if (MultiLineExtent(window, shown, button->GetFont()).GetWidth() > width) {
            wxClientDC dc(button);
            dc.SetFont(button->GetDrawLabelFont(TlCcBitmapButton::DrawLabelFont_Bold));
            shown = TlWrap(&dc, shown, static_cast<unsigned long>(std::max(1, width)), TlWrapFlags_t());
        }
        const wxSize text = MultiLineExtent(window, shown, drawn);
        return wxSize(text.GetWidth(), pictureHeight + text.GetHeight());
    }
    if (auto* button = dynamic_cast<wxButton*>(&window)) {
        shown = ShownLabel(window);
        if (shown.empty())
            return wxSize(0, 0);
        const wxSize text = MultiLineExtent(window, shown, button->GetFont());
        const wxSize best = button->GetBestSize();
        return wxSize(std::min(best.GetWidth(), text.GetWidth() + sc_buttonPadding),
                      std::min(best.GetHeight(), text.GetHeight()));
    }
    return wxSize(0, 0);
}

// The screen rectangles of a notebook's tabs, in page order (empty for a page whose tab the probe
// does not meet): the toolkit tells which tab lies under a point, not where a tab is.
std::string NotebookTabs(const wxBookCtrlBase& book)
{
    std::vector<wxRect> tabs(book.GetPageCount());
    const wxSize size = book.GetSize();
    const int depth = std::min(size.GetHeight(), sc_tabRowDepth);
    for (int y = 0; y < depth; y += sc_tabProbeStep) {
        for (int x = 0; x < size.GetWidth(); x += sc_tabProbeStep) {
            long flags = 0;
            const int page = book.HitTest(wxPoint(x, y), &flags);
            if (page < 0 || static_cast<std::size_t>(page) >= tabs.size())
                continue;
            const wxRect point(x, y, sc_tabProbeStep, sc_tabProbeStep);
            tabs[static_cast<std::size_t>(page)] =
                tabs[static_cast<std::size_t>(page)].IsEmpty() ? point : tabs[static_cast<std::size_t>(page)].Union(point);
        }
    }
    const wxPoint origin = book.GetScreenPosition();
    std::string text;
    for (const wxRect& tab : tabs) {
        if (!text.empty())
            text += ";";
        text += Rect(tab.IsEmpty() ? tab : wxRect(tab.GetPosition() + origin, tab.GetSize()));
    }
    return text;
}

class ReportWriter {
public:
    ReportWriter(std::ostream& out, bool topLevelsOnly)
        : m_out(out), m_focus(wxWindow::FindFocus()), m_topLevelsOnly(topLevelsOnly)
    {
    }

    void Write(wxWindow& window, int parent)
    {
        const int serial = m_next++;
        Field("window", "n", std::to_string(serial));
        Field("parent", std::to_string(parent));
        Field("class", window.GetClassInfo() != nullptr ? Utf8(window.GetClassInfo()->GetClassName()) : "");
        Field("name", Utf8(window.GetName()));
        Field("id", std::to_string(window.GetId()));
        Field("enabled", window.IsEnabled() ? "1" : "0");
        const wxRect rect(TlGetScreenOrigin(&window), window.GetSize());
        Field("rect", Rect(rect));
        Field("client", Rect(wxRect(rect.GetPosition(), window.GetClientSize())));
        if (window.IsTopLevel()) {
            Field("top", "1");
            Field("dialog", dynamic_cast<wxDialog*>(&window) != nullptr ? "1" : "0");
            if (auto* top = dynamic_cast<wxTopLevelWindow*>(&window))
                Field("title", Utf8(top->GetTitle()));
        }
        if (&window == m_focus)
            Field("focus", "1");
        // A constraint mark's words as assistive technologies read them, and the words a mark gave
        // its control.
        if (dynamic_cast<const PdCcConstraintIcon*>(&window) != nullptr) {
            const wxString words = TlGetAccessibleDescription(&window);
            if (!words.empty())
                Field("explanation", words.utf8_string());
        } else if (const wxString words = TlGetControlExplanation(&window); !words.empty()) {
            Field("explanation", words.utf8_string());
        }
        wxString shown;
        const wxSize needs = LabelNeeds(window, shown);
        if (!shown.empty()) {
            Field("label", Utf8(shown));
            Field("needs", Size(needs));
            // The lines GTK draws, where it may break them itself: a test compares them with a record.
            if (dynamic_cast<wxStaticText*>(&window) != nullptr || dynamic_cast<wxCheckBox*>(&window) != nullptr ||
                dynamic_cast<wxRadioButton*>(&window) != nullptr)
                Field("lines", Utf8(TlGetDrawnLabelLines(&window)));
        }
        if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(&window)) {
            int unitX = 0, unitY = 0, startX = 0, startY = 0;
            scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
            scrolled->GetViewStart(&startX, &startY);
            Field("virtual", Size(window.GetVirtualSize()));
            Field("view", std::to_string(startX * unitX) + "," + std::to_string(startY * unitY));
            Field("bars", std::string(window.HasScrollbar(wxHORIZONTAL) ? "h" : "") +
                              (window.HasScrollbar(wxVERTICAL) ? "v" : ""));
        }
        if (auto* check = dynamic_cast<wxCheckBox*>(&window))
            Field("value", check->GetValue() ? "1" : "0");
        else if (auto* radio = dynamic_cast<wxRadioButton*>(&window))
            Field("value", radio->GetValue() ? "1" : "0");
        else if (auto* choice = dynamic_cast<wxChoice*>(&window)) {
            Field("value", std::to_string(choice->GetSelection()));
            wxString items;
            for (unsigned int i = 0; i < choice->GetCount(); ++i)
                items += (i == 0 ? "" : "\n") + choice->GetString(i);
            Field("items", Utf8(items));
            ChoiceValues(*choice);
            const std::vector<wxRect> entries = TlGetComboBoxPopUpEntries(GetNSView(static_cast<const wxControl*>(choice)));
            if (!entries.empty()) {
                std::string rects;
                for (const wxRect& entry : entries)
                    rects += (rects.empty() ? "" : ";") + Rect(entry);
                Field("popup", rects);
            }
        } else if (auto* book = dynamic_cast<wxBookCtrlBase*>(&window)) {
            Field("value", std::to_string(book->GetSelection()));
            Field("tabs", NotebookTabs(*book));
        } else if (auto* list = dynamic_cast<TlCcListCtrl*>(&window)) {
            ListColumns(*list);
        }
        m_out << '\n';
        if (m_topLevelsOnly)
            return;
        WriteChildren(window, serial);
    }

private:
    // The window that holds a scrolled window's content (ui/widgets/scrolled_content.h) is no
    // window of the layout: its children are reported as the scrolled window's.
    void WriteChildren(wxWindow& window, int serial)
    {
        for (wxWindow* child : window.GetChildren()) {
            if (!IsShownChild(*child))
                continue;
            if (child == TlScrolledContentHolder(window))
                WriteChildren(*child, serial);
            else
                Write(*child, serial);
        }
    }

    // The widest of the choice's values as its face draws it, and the room the face gives it.
    void ChoiceValues(const wxChoice& choice)
    {
        TlComboBoxValueWidths widest = TlGetComboBoxValueWidths(&choice, wxString());
        if (widest.room < 0)
            return;
        wxString longest;
        for (unsigned int i = 0; i < choice.GetCount(); ++i) {
            const TlComboBoxValueWidths widths = TlGetComboBoxValueWidths(&choice, choice.GetString(i));
            if (widths.needs > widest.needs) {
                widest = widths;
                longest = choice.GetString(i);
            }
        }
        Field("values", std::to_string(widest.needs) + "," + std::to_string(widest.room));
        Field("longest", Utf8(longest));
    }

    // Each shown column's width and the width its title and cells need, as the list draws them.
    void ListColumns(const TlCcListCtrl& list)
    {
        std::string columns;
        for (unsigned long column = 0; column < list.GetColumnCount(); ++column) {
            if (!list.IsColumnShown(column))
                continue;
            wxString title = list.GetColumnName(column);
            title.Replace("\n", "/");
            columns += (columns.empty() ? "" : "\n") + std::to_string(column) + "," +
                       std::to_string(list.GetColumnWidth(column)) + "," +
                       std::to_string(list.GetColumnNeededWidth(column)) + "," + Utf8(title);
        }
        if (!columns.empty())
            Field("columns", columns);
    }

    void Field(const char* kind, const char* key, const std::string& value)
    {
        m_out << kind << '\t' << key << '=' << PdUiTestReportEscape(value);
    }
    void Field(const char* key, const std::string& value) { m_out << '\t' << key << '=' << PdUiTestReportEscape(value); }

    std::ostream& m_out;
    wxWindow* m_focus;
    bool m_topLevelsOnly;
    int m_next = 0;
};

}  // namespace

void PdWriteUiTestReport(std::ostream& out, bool topLevelsOnly)
{
    const wxDisplay display(0u);
    out << "screen\tw=" << display.GetGeometry().GetWidth() << "\th=" << display.GetGeometry().GetHeight()
        << "\twork=" << Rect(display.GetClientArea()) << '\n';
    ReportWriter writer(out, topLevelsOnly);
    for (wxWindow* top : wxTopLevelWindows)
        if (top->IsShown() && !top->IsBeingDeleted())
            writer.Write(*top, -1);
    const wxString tooltip = TlShownToolTipText();
    if (!tooltip.empty())
        out << "tooltip\ttext=" << PdUiTestReportEscape(tooltip.utf8_string()) << '\n';
}
