#pragma once
// The whole-job checks rule setters end with, the best-matching target paper size and the
// tray-media test. Their rules are not in place yet: the checks change nothing, the test answers
// false; each call is reported (seam_observer.h).

#include <cstdint>
#include <list>

#include "core/constraints/constrained_set_params.h"
#include "core/constraints/page_size_allowance.h"

// The candidate lists of the best-matching target paper size.
enum PdBestSizeFlags_e : std::int32_t {
    BestSizeA4Letter = 0,
    BestSizeStandard = 1,
    BestSizeTab = 2,
    BestSizePostcard = 3,
    BestSizeLarge = 4,
    BestSizeCustom = 5,
};

void CheckPageSizeConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckMediaDataConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckPpsConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckTabFontConstraint(PdCoreData& record, PdConstrainedSetExParams& params);

void SetBestMatchingPaperSize(PdCoreData& record, PdConstrainedSetExParams& params, PdBestSizeFlags_e flags,
                              PdPaperSizeConstraint_e constraint);

// Whether the media of the tray the input slot selects is among the given (touched) features.
bool MediaDataForCurrentTrayChanged(const std::list<PdDataTraitReference>& touched, const PdCoreData& record);
