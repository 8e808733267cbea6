#pragma once
// What the UI-state rules read besides the record: the device lists (as the constraint data views
// them), the three settings that shape the authentication and secure-print controls, and the mode
// values of the constraint data. A view: it copies none of the lists, which must outlive it.
//
// The device web-service UI description and its gather status, which come first, join when the
// device web-service manager is built.

#include <list>

#include "core/paper/device_data_lists.h"
#include "core/paper/vexa_printer_data.h"

class PdCustomerSpecificUiConstraintData {
public:
    PdCustomerSpecificUiConstraintData(const std::list<PdPageSizeData>& pageSizes,
                                       const PdPaperProfiles_t& paperProfiles,
                                       const PdColorProfiles_t& colorProfiles,
                                       const std::list<PdTrimmingProfile>& trimmingProfiles,
                                       unsigned char allowChangeUserName, unsigned char allowChangeAuthPw,
                                       unsigned char securePrintPwDialog, PdConstraintsMode_e constraintsMode,
                                       VexaPrinterData::ToneCurveMode_e toneCurveMode1,
                                       VexaPrinterData::ToneCurveMode_e toneCurveMode2, bool plixMode,
                                       const PdAdditionalTrayData& additionalTrayData,
                                       const std::list<PdTargetSettings>& targetSettings)
        : m_pageSizes(pageSizes),
          m_paperProfiles(paperProfiles),
          m_colorProfiles(colorProfiles),
          m_trimmingProfiles(trimmingProfiles),
          m_allowChangeUserName(allowChangeUserName),
          m_allowChangeAuthPw(allowChangeAuthPw),
          m_securePrintPwDialog(securePrintPwDialog),
          m_constraintsMode(constraintsMode),
          m_toneCurveMode1(toneCurveMode1),
          m_toneCurveMode2(toneCurveMode2),
          m_plixMode(plixMode),
          m_additionalTrayData(additionalTrayData),
          m_targetSettings(targetSettings)
    {
    }

    const std::list<PdPageSizeData>& m_pageSizes;
    const PdPaperProfiles_t& m_paperProfiles;
    const PdColorProfiles_t& m_colorProfiles;
    const std::list<PdTrimmingProfile>& m_trimmingProfiles;
    unsigned char m_allowChangeUserName;  // the settings' choice values (0 "False", 1 "True")
    unsigned char m_allowChangeAuthPw;
    unsigned char m_securePrintPwDialog;
    PdConstraintsMode_e m_constraintsMode;
    VexaPrinterData::ToneCurveMode_e m_toneCurveMode1;
    VexaPrinterData::ToneCurveMode_e m_toneCurveMode2;
    bool m_plixMode;
    const PdAdditionalTrayData& m_additionalTrayData;
    const std::list<PdTargetSettings>& m_targetSettings;
};
