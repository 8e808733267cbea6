#pragma once
// The binding side of stapled, punched or folded sheets, kept consistent with the final page.

#include "core/engine/constrained_set_params.h"
#include "core/paper/final_page_size.h"

// When stapling, punching or folding binds the sheets: with a main paper profile the binding moves
// to the edge that lies across the feed; without one an explicit feed direction that stands
// against the binding edge goes back to Auto.
void FollowBindingSide(PdCoreData& record, PdConstrainedSetExParams& params);

// With a main paper profile the feed is the profile's: a binding along the feed of `sheet` (taken
// by the caller before any change) moves to the edge across it, if the binding may still change.
void PdMoveBindingAcrossFeed(PdCoreData& record, PdConstrainedSetExParams& params, const PdFinalPageSize& sheet);
