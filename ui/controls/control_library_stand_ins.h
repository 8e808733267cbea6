#pragma once
// Stand-ins for the parts of the custom control library the application starts and ends with,
// until that library exists: its XRC handlers (each named after the handler it stands for, making
// stand-ins of the class it names or handling no resource) and the classes the dialog document names.

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/panel_list_ctrl.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

class PdStandInXmlHandler : public wxXmlResourceHandler {
public:
    // standInClass: the XRC class whose objects it makes as stand-in panels or list boxes (the
    // class or the object's subclass, both registered by name); null to make none.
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
// The spin of creasing.
PD_STAND_IN_CLASS(PdCcCreaseSpinCtrl, PdCcSpinCtrl);
// The choice of target settings.
PD_STAND_IN_CLASS(PdCcTargetSettingsChoice, PdCcChoice);
#undef PD_STAND_IN_CLASS

