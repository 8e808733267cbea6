#pragma once
// The gate for settings records from outside: a record whose version word is not this build's is
// replaced by the default record; every verified value out of its bounds is reset to its default.
// The record is repaired, never rejected.

#include "core/record/core_data.h"
#include "core/verification/output_handler.h"

// True when the record came through unchanged; false when it was replaced or any value reset.
bool PdVerifyCoreData(PdCoreData& record);

// The same, telling an optional sink which feature was reset (by name, never by value).
bool VerifyCoreDataEx(PdCoreData& record, const OutputHandler* sink);
