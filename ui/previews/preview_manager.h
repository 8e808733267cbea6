#pragma once
// The preview pictures of the settings panels, each kind behind its own lock and cache of the last
// 20 compositions (preview_kinds.def lists the kinds). For each kind:
//   Get<Name>Preview(record[, size]) → the picture for the record's snapshot: the cached one when
//     an equal snapshot was composed before, else composed now and cached. The kinds drawn at the
//     size of their window (Print, Shifting, PrintPosition, CutMark) take the window's size and
//     return the picture scaled to fit it with its aspect ratio kept.
//   Get<Name>PreviewUsage(record, features) → appends the features the picture depends on, as the
//     kind's snapshot's Usage does, for the panel's repaint binding.
// UI thread only; every call holds its kind's lock for the whole call, composition included, and no
// call takes two preview locks.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <list>

#include "core/record/core_data.h"
#include "core/record/trait_reference.h"
#include "ui/previews/preview_snapshots.h"

class PreviewManager {
public:
    PreviewManager() = delete;

#define PD_PREVIEW_USAGE(Name, Options)                                                                      \
    static void Get##Name##PreviewUsage(const PdCoreData& record, std::list<PdDataTraitReference>& features) \
    {                                                                                                        \
        Options::Usage(record, features);                                                                    \
    }
#define PD_PREVIEW_SIZED(Name, Options)                                              \
    static wxImage Get##Name##Preview(const PdCoreData& record, const wxSize& size); \
    PD_PREVIEW_USAGE(Name, Options)
#define PD_PREVIEW_NATURAL(Name, Options)                        \
    static wxImage Get##Name##Preview(const PdCoreData& record); \
    PD_PREVIEW_USAGE(Name, Options)
#include "ui/previews/preview_kinds.def"
#undef PD_PREVIEW_USAGE

    // The perfect-binding and poster pictures keep their own size whatever the window's; these take
    // the window's size like the kinds drawn at it, to be drawn the same way.
    static wxImage GetPerfectBindingPreview(const PdCoreData& record, const wxSize& /*size*/)
    {
        return GetPerfectBindingPreview(record);
    }
    static wxImage GetPosterPrintPreview(const PdCoreData& record, const wxSize& /*size*/)
    {
        return GetPosterPrintPreview(record);
    }

    // The pictures the caller asked for are drawn and no other is expected soon: the images the
    // page previews were composed from and the last page preview at its natural size go now, not
    // when the application next handles its pending events. The cached pictures stay.
    static void ReleasePrintPreviewWork();

    // The picture of the record's corner-mark type for the marks panel, one per type for the life
    // of the process; no cache of its own and no lock.
    static const wxImage& GetCutMarkTypeImage(const PdCoreData& record);
};
