/*
 * Reports each whole-job call and then passes it on to the function that holds the rule. The
 * report goes out first, so an observer learns of the call before the check can alter the record
 * or make reports of its own.
 */
#include "core/engine/whole_job_checks.h"

#include "core/checks/media_check.h"
#include "core/checks/page_size_check.h"
#include "core/checks/pps_constraints_check.h"
#include "core/engine/check_call_report.h"

void CheckPageSizeConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReportCheckCall("CheckPageSizeConstraints", record, &params);
    PdCheckWholeJobPageSize(record, params);
}

void CheckMediaDataConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReportCheckCall("CheckMediaDataConstraints", record, &params);
    CheckWholeJobMediaData(record, params);
}

void CheckPpsConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReportCheckCall("CheckPpsConstraints", record, &params);
    CheckPpsConstraintsOfList(record, params);
}

bool MediaDataForCurrentTrayChanged(const std::list<PdDataTraitReference>& touched, const PdCoreData& record)
{
    // This test has no cascade, hence the null; the value reported is the number of touched
    // features, 1 for a list of one.
    PdReportCheckCall("MediaDataForCurrentTrayChanged", record, nullptr, static_cast<std::int64_t>(touched.size()));
    return IsCurrentTrayMediaListed(touched, record);
}
