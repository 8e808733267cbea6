#pragma once
// A record, optional installed options and device lists for tests of the page-specific entry
// checks; entries are built in the test.

#include <cstdio>
#include <list>

#include "core/checks/pps_inner_checks.h"
#include "core/defaults/core_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "tests/support/device_lists.h"
#include "tests/support/record_test.h"

#include <gtest/gtest.h>

class PpsTest : public RecordTest {
protected:
    static PdPpsEntry_t Entry(PdPPSPrintType_e type, PdPPSInputSlot_e slot = PdPPSInputSlot_Auto)
    {
        PdPpsEntry_t entry;
        entry.value.printType = static_cast<std::uint8_t>(type);
        entry.value.inputSlot = static_cast<std::uint8_t>(slot);
        if (type != PdPPSPrintType_InsertBlankBeforeFstPage)
            entry.ranges.push_back(PdPageRange(2));
        return entry;
    }

    // Sets the entry to a standard size of its own, as the panel would.
    static void GiveSize(PdPpsEntry_t& entry, PdPageSize_e size)
    {
        PdPageSizeData data;
        data.pageSize = size;
        const TlDimension extents = PdGetPaperSizeExtensions(size, 1000, PdGetPaperSizeAccuracy_Micrometres);
        data.width = extents.width;
        data.height = extents.height;
        const char* code = gc_dfPageSize.options[size].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
        std::snprintf(data.name, sizeof(data.name), "%s", code);
        entry.value.SetToNormalPageSize(&data);
    }

    const PdPaperProfiles_t* Profiles() const { return m_withDevice ? &m_lists.paperProfiles : nullptr; }
    const std::list<PdPageSizeData>* PageSizes() const { return m_withDevice ? &m_lists.pageSizes : nullptr; }
    const std::list<PdTrimmingProfile>* Trims() const { return m_withDevice ? &m_lists.trimmingProfiles : nullptr; }

    bool Inner(PdPpsEntry_t& entry, PdCheckPpsConstraints_e kind)
    {
        return PdCheckInnerPpsConstraints(m_record, Options(), Profiles(), PageSizes(), Trims(), entry, kind);
    }

    PdPpsCheckInputs Inputs() const { return PdPpsCheckInputs{m_record, Options(), Profiles(), PageSizes(), Trims()}; }

    DeviceLists m_lists;
    bool m_withDevice = false;

    VexaPrinterData View(PdConstraintsMode_e mode) const { return m_lists.View(mode); }
};
