#pragma once
// Whether full bleed, a print position and postcard full bleed fit the final sheet. Constraints
// mode 1 (the plug-in mode) lets every size through.

#include "core/paper/final_page_size.h"
#include "core/paper/vexa_printer_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// The document page after the layout, scaled by the zoom, needs 14 pt more on each extent.
bool PdIsFullBleedAllowed(const DtPageSize& pageSize, const DtCustomPageSizeWidth& customWidth,
                          const DtCustomPageSizeHeight& customHeight, const DtPageSizeType& pageSizeType,
                          const PdFinalPageSize& finalPage, const DtImposQuality& imposQuality, const DtLayout& layout,
                          const DtZoom& zoom, PdConstraintsMode_e mode);

// The final sheet must be longer than the document page on at least one side.
bool PdIsPrintPositionAllowed(const DtPageSize& pageSize, const DtCustomPageSizeWidth& customWidth,
                              const DtCustomPageSizeHeight& customHeight, const PdFinalPageSize& finalPage,
                              PdConstraintsMode_e mode);

// The options must offer A6 or Postcard unless the final sheet is a custom postcard; the
// document page must fit 117 mm by 164 mm. The option test runs in every mode.
bool PdIsPostcardFullBleedAllowed(const DtPageSize& pageSize, const DtCustomPageSizeWidth& customWidth,
                                  const DtCustomPageSizeHeight& customHeight, const PdFinalPageSize& finalPage,
                                  const PdInstallableOptions* options, PdConstraintsMode_e mode);
