#pragma once
// How many page tiles the shifting and cut-mark previews draw on a sheet, from its layout and its
// pages per sheet. A layout that puts pages side by side wins over the pages per sheet; the pages
// per sheet count only for layout "None" and for a layout value outside the choices.

#include "core/definitions/definition_enums.h"

enum class PdPreviewTiles_e : unsigned char { One, Two, Four, Six, Eight, Nine, Sixteen };

PdPreviewTiles_e GetPreviewTiles(PdLayout_e layout, PdNUpCount_e nUpCount);
