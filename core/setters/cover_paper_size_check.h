#pragma once
// The cover paper-size check: a cover paper profile whose final size the cover's tray cannot feed
// is given up, by dropping the profile where that is still free, else by dropping the cover.

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/engine/constrained_set_params.h"
#include "core/record/core_data.h"
#include "core/setters/cover_descriptors.h"

// Whether the tray lists the final size of a cover profile (size, extents, feed direction) among
// the sizes it cannot feed, for that feed direction or for either. The record gives orientation,
// binding, staple, punch and fold.
bool PdIsCoverProfileSizeUnavailable(const PdCoreData& record, const PdInstallableOptions* options,
                                     PdUniversalTray_e tray, PdPageSize_e profileSize, unsigned int profileWidth,
                                     unsigned int profileHeight, PdFeedDir_e profileFeedDir);

// Nothing for a cover without tray or profile, or with a profile without page size.
template <class Cover>
void CheckCoverPaperSize(PdCoreData& record, PdConstrainedSetExParams& params);

extern template void CheckCoverPaperSize<PdFrontCover>(PdCoreData&, PdConstrainedSetExParams&);
extern template void CheckCoverPaperSize<PdBackCover>(PdCoreData&, PdConstrainedSetExParams&);
extern template void CheckCoverPaperSize<PdPostInserterFrontCover>(PdCoreData&, PdConstrainedSetExParams&);
extern template void CheckCoverPaperSize<PdPostInserterBackCover>(PdCoreData&, PdConstrainedSetExParams&);
