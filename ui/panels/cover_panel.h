#pragma once
// The "Cover" page: the banner tray and the four covers of a job (the post-inserter front cover,
// the front and back covers from the paper trays, the post-inserter back cover), each with its
// tray, its sheet count and the paper profile of its paper, the front and back covers also
// printed or blank, beside the cover preview. It has no state of its own: its rows are the
// features' bound controls. On the general panel a cover's tray row carries the cover's sheet count
// and, for the front and back covers, their "Print" check box.
//
// The bypass tray takes fewer cover sheets than the others: the front and back sheet spins (the
// page's and those of a general-panel row) take their maximum from their cover's tray as it
// changes; the record is left to the cover rules.

#include <wx/event.h>

#include "core/definitions/tray_table.h"
#include "ui/panels/base4panels.h"

// The most cover sheets a job may take from the tray: fewer from the bypass tray than the sheet
// features' own maximum, which every other tray takes.
unsigned int GetMaxCoverTraySheets(PdUniversalTray_e tray);

class CoverPanel : public Base4Panels {
public:
    // Base name "COVER"; the rows of the offers table: the banner and the four covers' trays and
    // paper profiles for the general panel, all fifteen for the page, built from its rows of bound
    // controls.
    CoverPanel();

    // Binds the page's rows, names its groups and the preview, lets each cover's group follow its
    // tray, draws the preview and hides the layout's glossy check boxes, which no feature binds.
    void Initialize() override;

    // Listener of a printable cover's tray: a value change sets the limit of the cover's sheet spin
    // (the data's window) from the tray now chosen. Tray is DtFrontCoverTray or DtBackCoverTray.
    template <class Tray>
    void OnCoverTrayChanged(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data);
    void OnDrawTHECoverPreview(wxPaintEvent& event);

private:
    // A cover's tray row carries the cover's extras (cover_panel.cpp).
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override;

    wxDECLARE_DYNAMIC_CLASS(CoverPanel);
};
