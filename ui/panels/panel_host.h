#pragma once
// What a panel needs of the main dialog that holds it: the application, the dialog's record of
// each panel (found by the panel's run-time class name) and the panel shown now. The main dialog
// answers for itself; tests answer with a small host of their own.

#include <wx/string.h>

class Base4Panels;
class PrinterDriverApp;
class wxWindow;

// The main dialog's record of one panel.
struct MainDialogPanelData {
    wxString className;               // also the name of the panel's layout object
    Base4Panels* panel = nullptr;
    wxWindow* toolbarButton = nullptr;  // may be missing
    bool initialized = false;
    bool activatedBefore = false;
};

class PdPanelHost {
public:
    virtual ~PdPanelHost() = default;

    virtual PrinterDriverApp* GetPrinterDriver() const = 0;
    // The record whose class name equals `className`; null for an empty name or none.
    virtual MainDialogPanelData* FindPanel(const wxString& className) = 0;
    // The active panel while it is shown, else null.
    virtual Base4Panels* GetCurrentActive() const = 0;

protected:
    PdPanelHost() = default;
    PdPanelHost(const PdPanelHost&) = default;
    PdPanelHost& operator=(const PdPanelHost&) = default;
};
