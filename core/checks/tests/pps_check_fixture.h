#pragma once
// The fixture both checks of a page-specific entry's page size and media share: an A4 job
// printed from Tray3, and entries sized on Tray2.

#include "tests/support/pps_test_support.h"

class PageSizeMediaChecks : public PpsTest {
protected:
    void SetUp() override
    {
        Put<DtPageSize>(PdPageSize_A4);
        // The job prints from Tray3, so tray media set below never becomes the job's media.
        Put<DtInputSlot>(PdInputSlot_Tray3);
    }

    PdPpsEntry_t SizedEntry(PdPageSize_e size, PdPPSPrintType_e type = PdPPSPrintType_PrintSingleSided)
    {
        PdPpsEntry_t entry = Entry(type, PdPPSInputSlot_Tray2);
        GiveSize(entry, size);
        return entry;
    }

    // A kind no rule group belongs to: the checks run, no repair is blocked.
    PdPpsRunningKinds_t m_running{PdCheckPps_Unused};
};
