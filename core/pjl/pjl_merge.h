#pragma once
// The driver's job ticket merged into the PJL header a job file brings along: the job's lines for
// keywords the driver also sets are replaced in place, the driver's other lines go just before
// the job's ENTER LANGUAGE line, and every other job line keeps its text and place.

#include <string>

#include "core/pjl/pjl_parser.h"
#include "core/pjl/pjl_types.h"

class PdCoreData;

// Header lines only, each ending with CR LF, the last one the job's ENTER LANGUAGE line (one for
// the job type when the job has none). A null user or job name is taken from the job's USERNAME
// or JOBNAME line; any of the three texts may be null.
std::string PdGetMergedPjlSettings(const PdCoreData& record, const std::string& jobPjl, const char* userName,
                                   const char* jobName, const char* driverJobId, PdJobTicketLanguage_e language,
                                   PjlParser::JobType_e jobType, PdSetupCodeMode_e mode);
