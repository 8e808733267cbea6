/*
 * Turns each call into one seam report through a shared helper and leaves the record and the
 * cascade as they were. Callers can therefore run in full, while an observer sees which checks
 * they asked for and in what order.
 */
#include "core/constraints/whole_job_checks.h"

#include "core/constraints/seam_observer.h"

namespace {
// The cascade is a pointer because the tray test has none to pass. Calls without a value or
// constraint number report 0 for both.
void Report(const char* name, const PdCoreData& record, const PdConstrainedSetExParams* params,
            std::int64_t value = 0, std::int64_t constraint = 0)
{
    PdSeamCall call;
    call.name = name;
    call.record = &record;
    call.params = params;
    call.value = value;
    call.constraint = constraint;
    PdReportSeamCall(call);
}
}  // namespace

void CheckPageSizeConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    Report("CheckPageSizeConstraints", record, &params);
}

void CheckMediaDataConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    Report("CheckMediaDataConstraints", record, &params);
}

void CheckPpsConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    Report("CheckPpsConstraints", record, &params);
}

void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    Report("CheckCreaseNTo1FoldFaceUpConstraints", record, &params);
}

void CheckTabFontConstraint(PdCoreData& record, PdConstrainedSetExParams& params)
{
    Report("CheckTabFontConstraint", record, &params);
}

void SetBestMatchingPaperSize(PdCoreData& record, PdConstrainedSetExParams& params, PdBestSizeFlags_e flags,
                              PdPaperSizeConstraint_e constraint)
{
    // Both enumerators travel as plain numbers: BestSizeTab is reported as value 2.
    Report("SetBestMatchingPaperSize", record, &params, flags, constraint);
}

bool MediaDataForCurrentTrayChanged(const std::list<PdDataTraitReference>& touched, const PdCoreData& record)
{
    // Two touched features are reported as value 2; the answer does not depend on them.
    Report("MediaDataForCurrentTrayChanged", record, nullptr, static_cast<std::int64_t>(touched.size()));
    return false;
}
