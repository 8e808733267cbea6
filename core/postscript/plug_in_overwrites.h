#pragma once
// The plug-in overwrites: for every PPD option that a record selects, the choice's PPD invocation
// code guarded so that an error in it cannot end the job.

#include <string>

#include "core/ppd/ppd_option_codes.h"
#include "core/postscript/ppd_option_value_information.h"
#include "core/record/core_data.h"

std::string PdGetPlugInOverwrites(const PdCoreData& record, const PdPpdInvocationCodes_t& invocationCodes);

// The same from the record's (keyword, choice) pairs in record order: per keyword of the map, the
// first pair whose choice the map holds. The page-size keywords are left to the job. Empty text,
// without the closing CR LF, when no block results.
std::string MakePlugInOverwrites(const PdPpdCodes_t& pairs, const PdPpdInvocationCodes_t& invocationCodes);
