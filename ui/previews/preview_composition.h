#pragma once
// The composition step of each preview kind: its picture for a snapshot at the picture's natural
// size, made anew (the caches of PreviewManager decide when). The record gives what a snapshot only
// keys, such as the final page size the finishing marks follow. A kind that has no picture for the
// snapshot returns the null image, which its cache keeps as one transparent pixel.
//
// Until a kind's composition is built, a stand-in takes its place: it reports each call to the
// observer below and returns the observer's picture, or the null image.

#include <wx/image.h>

#include "core/record/core_data.h"
#include "ui/previews/preview_snapshots.h"

#define PD_PREVIEW_SIZED(Name, Options)                                               \
    wxImage Compose##Name##Preview(const Options& options, const PdCoreData& record);
#define PD_PREVIEW_NATURAL(Name, Options) PD_PREVIEW_SIZED(Name, Options)
#include "ui/previews/preview_kinds.def"

// Sees each stand-in composition with its kind's name ("Print", "Fold", … as in preview_kinds.def);
// a valid picture it returns is the composition's result. Null (the start) observes nothing.
// UI thread only, like the previews.
using PdPreviewCompositionObserver_t = wxImage (*)(const char* kind, const PdCoreData& record);
void PdSetPreviewCompositionObserver(PdPreviewCompositionObserver_t observer);
