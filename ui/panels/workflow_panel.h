#pragma once
// The "Workflow" page of the main dialog: the e-mail notice, the output method with the folder, user
// box and secure-print credentials it needs, the job's file name, the PDF/VT search path, the
// encrypted-PDF password, the added showpage and the automatic duplex adjustment. Every control is
// one bound row of the panel's row table; the two keychain buttons fetch and keep the secure-print
// and the folder password and are shown while the keychain is in use, usable for the output
// method that needs their password.

#include "ui/panels/base4panels.h"

class PdCcKeyChainButton;

class WorkflowPanel : public Base4Panels {
public:
    // Base name "WORKFLOW"; the rows of the offers table (the PDF/VT path only for the own page),
    // built from its rows of bound controls.
    WorkflowPanel();
    ~WorkflowPanel() override;

    // The rows bound, the keychain buttons bound to their passwords and to the output method, and
    // the group texts.
    void Initialize() override;

private:
    // On the general panel the PDF/VT path text follows its check box.
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WorkflowPanel);
};
