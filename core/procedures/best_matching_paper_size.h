#pragma once
// The target paper size that lets the job's final page size pass a paper-size constraint, chosen
// from a short candidate list, and setting it inside the running cascade.

#include <cstdint>

#include "core/allowances/page_size_allowance.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_params.h"

// The candidate lists; a selector, not a set of bits.
enum PdBestSizeFlags_e : std::int32_t {
    BestSizeA4Letter = 0,
    BestSizeStandard = 1,
    BestSizeTab = 2,
    BestSizePostcard = 3,
    BestSizeLarge = 4,
    BestSizeCustom = 5,
};

// Auto first, then the candidates (Letter-first lists for an inch-sized job), each tested on the
// record and then with the feed direction back to Auto and with the other binding side, unless
// the cascade has fixed either. None passing gives the first candidate; an unknown selector Auto.
// The record and the cascade are not changed.
PdTargetPaperSize_e GetBestMatchingTargetPaperSize(const PdCoreData& record, const PdConstrainedSetExParams& params,
                                                   PdBestSizeFlags_e flags, PdPaperSizeConstraint_e constraint);

// Sets the choice through the cascade, touchable or not (callers decide). The custom size also
// takes extents, type and name from the device's custom page sizes, preferring the one loaded in
// the job's tray; without device data or a custom page size nothing is set.
void SetBestMatchingPaperSize(PdCoreData& record, PdConstrainedSetExParams& params, PdBestSizeFlags_e flags,
                              PdPaperSizeConstraint_e constraint);
