// The page-specific settings: a new repeat mode re-validates the list, and a stored list makes
// every job-wide option that one of its entries contradicts give way. The list itself is only
// read here; its repair is the page-specific check's.

#include "core/allowances/general_allowances.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/setters/page_specific_trays_rows.h"

namespace {

// Entries the job does not allow are left for the page-specific check to remove.
bool IsSkipped(const PdCoreData& record, const PdPPSPrintTypes_t& allowed, const PdTrayData& e)
{
    if (e.IsTab() && !PdAreTabsGenerallyAllowed(record))
        return true;
    if (!PdPpsIsBlankBeforeFirstPage(e) && PdIsOnlyThisPrintTypeAllowed(allowed, PdPPSPrintType_InsertBlankBeforeFstPage))
        return true;
    const PdPPSPrintType_e type = static_cast<PdPPSPrintType_e>(e.printType);
    return (type == PdPPSPrintType_InsertBlankSheet || type == PdPPSPrintType_PrintSingleSided) &&
           !PdIsPrintTypeAllowed(allowed, type);
}

void ApplyEntry(PdCoreData& record, PdConstrainedSetExParams& params, const PdRangeOf<PdTrayData>& entry)
{
    PdPpsTrayRowContext context{record, params, entry};
    for (const PdPpsTrayRow& row : sc_ppsTrayRows) {
        if (row.step != nullptr)
            row.step(context);
        else if (row.test(context))
            row.change.Apply(record, params);
    }
}

void PageSpecificTraysSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdTrayRanges_t list;
    // A list read only in part is still applied: its entries are what the job prints with.
    static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                                     false, false));
    const PdPPSPrintTypes_t allowed = PdGetAllowedPrintTypes(record);
    for (const PdRangeOf<PdTrayData>& entry : list)
        if (!IsSkipped(record, allowed, entry.value))
            ApplyEntry(record, params, entry);
    if (list.empty())
        PdSetWhenHolding<DtPageSpecificRepeatMode>(record, params, PdChoiceMask({PdPageSpecificRepeatMode_On}),
                                                   PdPageSpecificRepeatMode_Off);
}

}  // namespace

PD_SETTER(DtPageSpecificRepeatMode, &CheckPpsConstraints)
PD_SETTER(DtPageSpecificTrays, &PageSpecificTraysSteps)
