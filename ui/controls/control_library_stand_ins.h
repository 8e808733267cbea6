#pragma once
// Stand-ins for the parts of the custom control library the application starts and ends with,
// until that library exists: its XRC handlers (each named after the handler it stands for and
// handling no resource).

#include "ui/widgets/bitmap_button.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/list_ctrl.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/drawn_panels.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/tools_scroller.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

class PdStandInXmlHandler : public wxXmlResourceHandler {
public:
    // standInClass: the XRC class whose objects it makes as stand-in panels (the class or the
    // object's subclass, both registered by name); null to make none.
    explicit PdStandInXmlHandler(const char* name, const char* standInClass = nullptr);

    // Notes that it was asked (PdGetStandInXmlHandlerQueriesForTests); accepts its stand-in class.
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    std::string m_name;
    const char* m_standInClass;
};

// Test seam: the stand-in handlers asked for a resource node, by name, in the order asked.
std::vector<std::string>& PdGetStandInXmlHandlerQueriesForTests();

// The dialog document names these classes for its objects; until they exist, a stand-in with the
// real class's base lets the loader create the object by name and lookups by that name succeed.
#define PD_STAND_IN_CLASS(name, base)                                                                                  \
    class name : public base {                                                                                         \
        wxDECLARE_DYNAMIC_CLASS(name);                                                                                 \
    }
// Panels in the library, which the stand-in handlers make; the list's subclass is a plain list
// until it has editors of its own.
PD_STAND_IN_CLASS(PdCcBitmapButton, TlCcBitmapButton);
PD_STAND_IN_CLASS(PdCcListCtrl, TlCcListCtrl);
PD_STAND_IN_CLASS(PdCcNotebook, TlCcNotebook);
PD_STAND_IN_CLASS(PdCcParentDrawnPanel, TlCcParentDrawnPanel);
PD_STAND_IN_CLASS(PdCcStaticText, TlCcStaticText);
PD_STAND_IN_CLASS(PdCcToolsScroller, TlCcToolsScroller);
PD_STAND_IN_CLASS(PdCcPageSizeStaticText, PdCcStaticText);
PD_STAND_IN_CLASS(PdCcSuccessFailurePanel, TlCcSuccessFailurePanel);
PD_STAND_IN_CLASS(PdCcMismatchPanel, TlCcParentDrawnPanel);
PD_STAND_IN_CLASS(PdCcCreepSpin, PdCcSpinCtrl);
PD_STAND_IN_CLASS(PdCcCreaseSpinCtrl, PdCcSpinCtrl);
// The choices of paper profiles, sizes, forms, colour profiles and target settings.
PD_STAND_IN_CLASS(PdCcColorProfileChoice, PdCcChoice);
PD_STAND_IN_CLASS(PdCcFormChoice, PdCcChoice);
PD_STAND_IN_CLASS(PdCcPageSizeChoice, PdCcChoice);
PD_STAND_IN_CLASS(PdCcPaperProfileChoice, PdCcChoice);
PD_STAND_IN_CLASS(PdCcPerfectBindPaperSizeChoice, PdCcChoice);
PD_STAND_IN_CLASS(PdCcTargetPaperSizeChoice, PdCcChoice);
PD_STAND_IN_CLASS(PdCcTargetSettingsChoice, PdCcChoice);
PD_STAND_IN_CLASS(PdCcTrimLineSizeChoice, PdCcChoice);
// The custom paper size dialog's pages.
PD_STAND_IN_CLASS(AddCustomSizePanel, wxPanel);
PD_STAND_IN_CLASS(PerfectBindCustomSizePanel, wxPanel);
PD_STAND_IN_CLASS(PostScriptPanel, wxPanel);
PD_STAND_IN_CLASS(TrimLineCustomSizePanel, wxPanel);
#undef PD_STAND_IN_CLASS
