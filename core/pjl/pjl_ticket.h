#pragma once
// The PJL job ticket of a settings record: a few header lines, then one line per feature that has
// a PJL keyword and matters for the kind of job, in the fixed slot order. The ticket carries
// neither the universal exit language nor the ENTER LANGUAGE line; the caller frames it.

#include <string>

#include "core/pjl/pjl_types.h"

class PdCoreData;

// Every text argument may be null, which leaves out its header line. Lines end with CR LF.
std::string PdGetPjlCode(const PdCoreData& record, const char* jobName, const char* userName, const char* driverJobId,
                         PdJobTicketLanguage_e language, PdSetupCodeMode_e mode);
