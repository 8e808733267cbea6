#pragma once
// The page setup the print system asked for: orientation, copies and the "media" option, as the
// platform page setup that is then merged into the settings record.

#include "core/paper/platform_data.h"
#include "core/record/core_data.h"

#include <string>

// The record's own page setup, with the job's orientation (0, 1, or 2 to keep the record's).
PdPlatformData PdMakeFilterPlatformData(const PdCoreData& record, int orientation);

// Takes the first comma-separated item that names a page size by its PPD code or is a custom size
// "Custom.<w>x<h>[in|cm|mm]" (points without a unit). False when no item does; the page setup is
// then unchanged.
bool PdApplyMediaText(const std::string& media, PdPlatformData& platform);
