#pragma once
// What every job of this build writes the same, computed when the filter is built by
// pd_filter_constants_writer (build_constants_writer.cpp) rather than at every start.

#include <cstddef>

#include "core/record/core_data.h"

// The record format's checksum; PdGetCoreDataVersion() returns it in the programs that link it.
extern const unsigned int gc_pdCoreDataVersionAtBuild;

// The comment that describes the record's layout (the second of PdGetCommentsCode), CR LF ends
// included.
extern const char gc_filterDescriptionComment[];
extern const std::size_t gc_filterDescriptionCommentSize;

// The filter's default record, the one PdMakeCoreDefaults() builds under the fixed measurement
// system and with no language detected (the filter installs neither a locale nor a text table).
extern const unsigned char gc_filterCoreDefaults[sizeof(PdCoreData)];
