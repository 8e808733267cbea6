#pragma once
// The whole-job checks rule setters end with, the best-matching target paper size and the
// tray-media test. Every check and SetBestMatchingPaperSize reports its call on entry
// (seam_observer.h), so tests can see which setter ran it and on what.

#include <list>

#include "core/allowances/page_size_allowance.h"
#include "core/engine/constrained_set_params.h"
#include "core/procedures/best_matching_paper_size.h"
#include "core/procedures/crease_fold_check.h"
#include "core/procedures/tab_font_check.h"

void CheckPageSizeConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckMediaDataConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
void CheckPpsConstraints(PdCoreData& record, PdConstrainedSetExParams& params);

// Whether the media of the tray the input slot selects is among the given (touched) features.
bool MediaDataForCurrentTrayChanged(const std::list<PdDataTraitReference>& touched, const PdCoreData& record);
