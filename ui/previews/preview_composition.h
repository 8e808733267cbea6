#pragma once
// The composition step of each preview kind: its picture for a snapshot at the picture's natural
// size, made anew (the caches of PreviewManager decide when). The record gives what a snapshot only
// keys, such as the final page size the finishing marks follow. A kind that has no picture for the
// snapshot returns the null image, which its cache keeps as one transparent pixel.

#include <wx/image.h>

#include "core/record/core_data.h"
#include "ui/previews/preview_snapshots.h"

#define PD_PREVIEW_SIZED(Name, Options)                                               \
    wxImage Compose##Name##Preview(const Options& options, const PdCoreData& record);
#define PD_PREVIEW_NATURAL(Name, Options) PD_PREVIEW_SIZED(Name, Options)
#include "ui/previews/preview_kinds.def"
