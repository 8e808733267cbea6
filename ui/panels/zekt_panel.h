#pragma once
// The page of the printer's colour-care unit: the job's target setting for colour validation, read
// from the printer and refreshed by a button beside the choice, the automatic image adjustment and
// the position adjustment of the colour patch. The main dialog shows the page only while the
// installed relay-unit configuration contains the unit, deciding again whenever that option
// changes; the user's own choice of visible panels stays apart. Its three rows are offered to the
// general panel as well, the refresh button with them.

#include <wx/event.h>
#include <wx/string.h>

#include "core/record/installable_options.h"
#include "ui/panels/base4panels.h"

class ZektPanel : public Base4Panels {
public:
    // Base name "ZEKT"; the three rows from the offers table, built from its rows of bound
    // controls.
    ZektPanel();

    // True unless the relay-unit configuration is one of the eight that contain the unit.
    static bool ShouldPanelBeHidden(const PdInstallableOptions& options);

    // Binds the page's rows and names its two groups.
    void Initialize() override;
    // Shows or hides the panel by the installed relay unit, now and on every change of it.
    void PreInitialize() override;

    // A refresh button's click: the printer's target settings read again, outside read-only mode.
    void OnUpdateProfiles(wxEvent& event);
    // The relay unit changed: the panel is shown or hidden again.
    void OnAnyMemberUpdated(CoreDataUpdateFlags_t flags);

private:
    // The target setting's row with its refresh button (the page's, or a new one right of the
    // choice on a parent).
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override;
    // At the start (no flags) and after a notification of the relay unit.
    void ShowByRelayUnit(const CoreDataUpdateFlags_t* flags);

    wxDECLARE_DYNAMIC_CLASS(ZektPanel);
};
