#pragma once
// The device data a cascade may consult: a read-only view of lists the settings application
// keeps. It copies none of them and frees nothing; the lists must outlive the view.

#include <cstdint>
#include <list>

#include "core/paper/device_data_lists.h"

// Mode 1 is stored while the application runs as a plug-in (PLIX); setters test 2 only with 1.
enum PdConstraintsMode_e : std::int32_t {
    PdConstraintsMode_Normal = 0,
    PdConstraintsMode_Plix = 1,
    PdConstraintsMode_Extended = 2,
};

class VexaPrinterData {
public:
    // Nothing reads the tone-curve modes; both builders store 0.
    enum ToneCurveMode_e : std::int32_t { ToneCurveMode_None = 0 };

    VexaPrinterData(const std::list<PdPageSizeData>& pageSizes, const PdPaperProfiles_t& paperProfiles,
                    const PdColorProfiles_t& colorProfiles, const std::list<PdTrimmingProfile>& trimmingProfiles,
                    PdConstraintsMode_e constraintsMode, ToneCurveMode_e toneCurveMode1,
                    ToneCurveMode_e toneCurveMode2, bool plixMode, const PdAdditionalTrayData& additionalTrayData,
                    const std::list<PdTargetSettings>& targetSettings)
        : m_pageSizes(pageSizes),
          m_paperProfiles(paperProfiles),
          m_colorProfiles(colorProfiles),
          m_trimmingProfiles(trimmingProfiles),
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
    PdConstraintsMode_e m_constraintsMode;
    ToneCurveMode_e m_toneCurveMode1;
    ToneCurveMode_e m_toneCurveMode2;
    bool m_plixMode;
    const PdAdditionalTrayData& m_additionalTrayData;
    const std::list<PdTargetSettings>& m_targetSettings;
};
