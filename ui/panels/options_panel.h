#pragma once
// The "Configure" page: the printer's installed option units, set by hand or gathered from the
// printer; the driver's own settings; the SNMP access the device queries use; and the two
// customisation dialogs of the main dialog. It offers no general-panel rows, and apart from the
// installed options none of its controls is bound to the settings record.

#include <wx/bookctrl.h>
#include <wx/event.h>

#include "ui/panels/base4panels.h"

class PdCcNotebook;
class PdCcSuccessFailurePanel;
class wxButton;
class wxCheckBox;

class OptionsPanel : public Base4Panels {
public:
    // The notebook's pages, in their order.
    enum Page_e : int { Page_Device = 0, Page_Driver = 1, Page_Snmp = 2, Page_Count = 3 };

    // Base name "OPTIONS"; no rows.
    OptionsPanel();

    // Binds the installed options, the application settings and their rules, the buttons, the
    // notebook and the tabs' texts.
    void Initialize() override;
    // Clears the gather's result and, while the device page is in front, asks the printer.
    void Activate(bool firstActivation) override;

    // Reads the installed options from the printer and shows the outcome; nothing in read-only mode.
    void ProcessGatherOptions();

    void OnGatherClicked(wxCommandEvent& event);
    void OnDevicePanel(wxBookCtrlEvent& event);
    void OnCustomizeGeneralPanel(wxCommandEvent& event);
    void OnCustomizePanelOrder(wxCommandEvent& event);
    // The tabs' texts in the current language.
    void LocalizeNoteBookTabs(PdUiContext* app, std::uint64_t textId);

private:
    bool IsReadOnly() const;

    wxCheckBox* m_normalizePostScript = nullptr;
    wxButton* m_gatherButton = nullptr;
    PdCcSuccessFailurePanel* m_result = nullptr;
    PdCcNotebook* m_notebook = nullptr;
    wxButton* m_customizeGeneralPanel = nullptr;
    wxButton* m_customizePanelOrder = nullptr;

    wxDECLARE_DYNAMIC_CLASS(OptionsPanel);
};
