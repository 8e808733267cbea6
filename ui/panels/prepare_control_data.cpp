/*
 * Looks up by base name how a panel creates and places a control, and collects what stands to the
 * right of a prepared one. The lookup scans one constant table; an unknown name gives null, which
 * the default flags turn into empty flags. Adding a window on the right also changes the flags of
 * the control itself, so a copy of them taken earlier still has the wider border.
 */
#include "ui/panels/prepare_control_data.h"

#include "ui/toolkit/text_cells.h"

#include <algorithm>

#include <wx/window.h>

namespace {

constexpr long sc_radioPanelStyle = wxTAB_TRAVERSAL | wxNO_BORDER;

// Every choice class shares "CH", the static texts (the page-size text among them) "ST"; the
// password control is created without a name.
constexpr PdPreparedControlKind sc_preparedControlKinds[] = {
    {"CH", "choice", 0, 0, 1, true, false},
    {"TXT", "text", 0, 0, 1, true, false},
    {"PW", "", 0, 0, 1, false, false},
    {"PNL", "panel", sc_radioPanelStyle, 0, 1, true, false},
    {"CHK", "check", 0, 0, 0, false, true},
    {"SPIN", "SpinCtrl", 0, 0, 0, false, false},
    {"KCBTN", "button", 0, 0, 0, false, false},
    {"ST", "staticText", 0, 2, 1, false, false},
};

}  // namespace

const PdPreparedControlKind* PdFindPreparedControlKind(const wxString& baseName)
{
    for (const PdPreparedControlKind& kind : sc_preparedControlKinds) {
        if (baseName == kind.baseName)
            return &kind;
    }
    return nullptr;
}

void PdCapPreparedControlWidth(wxWindow* control)
{
    if (control == nullptr)
        return;
    const int widest = TlGetChoiceWidthForWidestValue(control);
    // A widest value of 260 pixels raises the limit to 260, one of 120 leaves it at 200; the
    // height stays unlimited.
    control->SetMaxSize(wxSize(std::max(sc_preparedControlMaxWidth, widest), wxDefaultCoord));
}

void PrepareControlData::AddRight(wxSizerItem* item)
{
    if (item != nullptr)
        m_additionalItems.push_back(item);
}

void PrepareControlData::AddRight(wxWindow* window, int border)
{
    if (window == nullptr)
        return;
    // Over several calls the border can only shrink: from 5, a request for 3 gives 3, and a later
    // 4 keeps 3.
    const int narrowed = std::max(0, std::min(border, m_flags.GetBorderInPixels()));
    // The mask passes on just the side bits, so the border stays on the sides it had.
    m_flags.Border(m_flags.GetFlags() & wxALL, narrowed);
    m_additionalItems.push_back(new wxSizerItem(window, GetDefaultSizerItemFlags()));
}

wxSizerFlags PrepareControlData::GetDefaultFlags(const wxString& baseName)
{
    const PdPreparedControlKind* kind = PdFindPreparedControlKind(baseName);
    if (kind == nullptr)
        return wxSizerFlags();
    return wxSizerFlags(kind->proportion).Border(wxTOP | wxBOTTOM, kind->border);
}

wxSizerFlags PrepareControlData::GetDefaultSizerItemFlags()
{
    return wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL).Border(wxLEFT, 5);
}
