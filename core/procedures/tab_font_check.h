#pragma once
// Vertical tab text only with a font that prints vertically.

#include "core/engine/constrained_set_params.h"

// For tab 1, then tab 2: a vertical orientation with any other font goes back to Normal, or, when
// the orientation is fixed in this cascade, the font becomes the valid vertical font.
void CheckTabFontConstraint(PdCoreData& record, PdConstrainedSetExParams& params);
