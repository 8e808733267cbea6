#pragma once
// The marks page: cut marks around the page (kind, scope, front side only, corner-mark type,
// length and shifts) and the trim line (kind, the PDF trim box, size with its custom-size button,
// margin, colour, width), with the cut-mark preview, which names the corner-mark type or the trim
// line's size under its picture. It has no state of its own: its thirteen rows are bound controls
// offered to the general panel as well, where the corner-mark type is a choice instead of the
// page's radio panel.

#include <wx/event.h>
#include <wx/image.h>
#include <wx/string.h>

#include "ui/panels/base4panels.h"

class MarksPanel : public Base4Panels {
public:
    // Base name "MARKS"; the thirteen rows from the offers table, each once for flag 1, 2 or both,
    // built from its rows of bound controls.
    MarksPanel();

    // Binds the page's rows, names its groups and caption, draws the preview and repaints it when a
    // feature it shows changes.
    void Initialize() override;

    void OnCustomTrimLineSizeButton(wxCommandEvent& event);
    void OnDrawCutMarkPreview(wxPaintEvent& event);

    // What the preview shows under its picture for the working record: the corner-mark type's
    // picture and name while corner marks are drawn; else the corner-off picture with the trim
    // line's size while a trim line of its own is drawn (not the PDF's trim box), or with a blank.
    struct PreviewCaption {
        wxImage icon;
        wxString text;
    };
    static PreviewCaption GetPreviewCaption(PdUiContext& app);

private:
    // The trim-line size gets its custom-size button (the page's, or a new one right of the row on
    // a parent), which follows the size's state and opens the custom sizes dialog on its trim-line
    // page; without a printer in PLIX mode the paper names are localised again on a language
    // change.
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override;

    wxDECLARE_DYNAMIC_CLASS(MarksPanel);
};
