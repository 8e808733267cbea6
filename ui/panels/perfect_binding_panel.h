#pragma once
// The "PB" page: the cover of a perfect-bound book — its print mode, tray, size (a standard one or
// the custom cover size of the custom sizes dialog), paper profile, 2-sided printing, crease, trim
// with the spine width, and slitting at top and bottom with their positions — beside the
// perfect-binding preview, which names the cover size at its bottom right. Every row is a bound
// control, offered to the general panel as well.
//
// The page exists only while the perfect binder is installed: its toolbar button is hidden by
// constraint otherwise, and follows every change of the installed binder at once.

#include <wx/event.h>

#include "core/record/installable_options.h"
#include "ui/panels/base4panels.h"

class PerfectBindingPanel : public Base4Panels {
public:
    // Base name "PERFECTBINDING"; the eleven rows of the offers table for either flag, built from
    // its rows of bound controls.
    PerfectBindingPanel();

    // Binds the rows, names the groups and the preview, draws the preview and repaints it on what
    // it shows, and hides the layout's glossy check box, which no feature binds.
    void Initialize() override;
    // Shows or hides the panel by constraint for the installed options and follows the binder.
    void PreInitialize() override;
    // Listener of the installed binder: a value change shows or hides the panel again.
    void OnAnyMemberUpdated(CoreDataUpdateFlags_t flags);
    // Opens the custom sizes dialog on its perfect-binding cover page.
    void OnCustomPageSizeButton(wxCommandEvent& event);
    void OnDrawPerfectBindingPreview(wxPaintEvent& event);

    // True unless the perfect binder is installed.
    static bool ShouldPanelBeHidden(const PdInstallableOptions& options);

private:
    // The mode's icon also tells when a change switched tab sheets off or on; the cover-size row
    // carries the custom-size button.
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override;
    // Tells the main dialog whether the installed options let the panel be shown: at the start
    // (no flags) and after a notification of the binder.
    void ShowByInstalledOptions(const CoreDataUpdateFlags_t* flags);

    wxDECLARE_DYNAMIC_CLASS(PerfectBindingPanel);
};
