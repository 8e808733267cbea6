/*
 * Answers true for every size and constraint number, after reporting the page size and the number
 * to the seam observer.
 */
#include "core/constraints/page_size_allowance.h"

#include "core/constraints/seam_observer.h"

bool PdIsPageSizeAllowed(const PdFinalPageSize& size, PdPaperSizeConstraint_e constraint,
                         const PdInstallableOptions* options)
{
    // Marks the parameter as deliberately unused.
    static_cast<void>(options);
    PdSeamCall call;
    call.name = "PdIsPageSizeAllowed";
    call.value = size.pageSize;
    call.constraint = constraint;
    PdReportSeamCall(call);
    return true;
}
