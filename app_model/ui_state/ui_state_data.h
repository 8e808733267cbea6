#pragma once
// What the UI-state rules read besides the record and the installed options: the device-data view
// (the device lists, the constraints mode and the PLIX flag), the device web service's description
// of the user interface with the gather status of the authentication settings, and the three
// application settings that shape the authentication and secure-print controls. A view: it copies
// none of the lists nor the description, which must outlive it.

#include <list>

#include "app_model/ui_state/vant_api_ui.h"
#include "core/definitions/definition_enums.h"
#include "core/paper/device_data_lists.h"
#include "core/paper/vexa_printer_data.h"

class PdCustomerSpecificUiConstraintData : public VexaPrinterData {
public:
    PdCustomerSpecificUiConstraintData(const VantApiUi& ui, bool gathered, const std::list<PdPageSizeData>& pageSizes,
                                       const PdPaperProfiles_t& paperProfiles,
                                       const PdColorProfiles_t& colorProfiles,
                                       const std::list<PdTrimmingProfile>& trimmingProfiles,
                                       PdAllowChangeUserName_e changeUserName, PdAllowChangeAuthPw_e changeAuthPw,
                                       PdSecurePrintPwDialog_e pwDialog, PdConstraintsMode_e constraintsMode,
                                       VexaPrinterData::ToneCurveMode_e toneCurveMode1,
                                       VexaPrinterData::ToneCurveMode_e toneCurveMode2, bool plixMode,
                                       const PdAdditionalTrayData& additionalTrayData,
                                       const std::list<PdTargetSettings>& targetSettings)
        : VexaPrinterData(pageSizes, paperProfiles, colorProfiles, trimmingProfiles, constraintsMode, toneCurveMode1,
                          toneCurveMode2, plixMode, additionalTrayData, targetSettings),
          vantApiUi(ui),
          authGathered(gathered),
          allowChangeUserName(changeUserName),
          allowChangeAuthPw(changeAuthPw),
          securePrintPwDialog(pwDialog)
    {
    }

    const VantApiUi& vantApiUi;
    bool authGathered;
    PdAllowChangeUserName_e allowChangeUserName;
    PdAllowChangeAuthPw_e allowChangeAuthPw;
    // "True": the secure-print credentials are asked for in a dialog when the job is printed.
    PdSecurePrintPwDialog_e securePrintPwDialog;
};
