#pragma once
// The lists a device-data view refers to, owned by the test as the application would own them.

#include <list>

#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"

struct DeviceLists {
    std::list<PdPageSizeData> pageSizes;
    PdPaperProfiles_t paperProfiles;
    PdColorProfiles_t colorProfiles;
    std::list<PdTrimmingProfile> trimmingProfiles;
    PdAdditionalTrayData additionalTrayData;
    std::list<PdTargetSettings> targetSettings;

    // A view in the mode given, in PLIX mode exactly when the constraints are PLIX's.
    VexaPrinterData View(PdConstraintsMode_e mode = PdConstraintsMode_Normal) const
    {
        return View(mode, mode == PdConstraintsMode_Plix);
    }

    VexaPrinterData View(PdConstraintsMode_e mode, bool plix) const
    {
        return VexaPrinterData(pageSizes, paperProfiles, colorProfiles, trimmingProfiles, mode,
                               VexaPrinterData::ToneCurveMode_None, VexaPrinterData::ToneCurveMode_None, plix,
                               additionalTrayData, targetSettings);
    }

    void AddTrimmingProfile(unsigned short index, int mode)
    {
        PdTrimmingProfile profile;
        profile.index = index;
        profile.mode = mode;
        trimmingProfiles.push_back(profile);
    }
};
