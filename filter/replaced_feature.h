#pragma once
// A PPD choice written as a feature block in place of, or in front of, the job's own.

#include "filter/byte_sink.h"
#include "util/base/flag_set.h"

#include <string>

struct ppd_file_s;

enum ReplacedFeatureFlag_e : unsigned int {
    ReplacedFeature_BeginLine = 1,  // "%%BeginFeature: *<keyword> <choice>"
    ReplacedFeature_EndLine = 2,    // "%%EndFeature"
    ReplacedFeature_Stopped = 4,    // wrapped in "mark {" ... "} stopped cleartomark"
    ReplacedFeature_Comment = 8     // a comment line naming the filter as the one who changed it
};
using ReplacedFeatureFlags_t = TlFlagSet<ReplacedFeatureFlag_e>;

// Writes the choice's PPD code with the pieces the flags ask for. Writes nothing and returns false
// unless the PPD is open, has the option and the choice, and the choice's code is not empty.
bool WriteReplacedFeature(FilterOutput& output, const std::string& keyword, const std::string& choice,
                          ppd_file_s* ppd, ReplacedFeatureFlags_t flags);
