/*
 * Expands the list of preview kinds once for the caches and locks, once for the getters and twice
 * to check its counts. A getter passes its kind's lock, cache and composition function to
 * PdGetCachedPreview, which looks up the record's snapshot and composes on a miss, or when a sized
 * kind lacks both a fitting copy and the state's composition.
 */
#include "ui/previews/preview_manager.h"

#include "ui/previews/cut_mark_preview.h"
#include "ui/previews/preview_cache.h"
#include "ui/previews/preview_composition.h"
#include "ui/previews/print_preview_sheet.h"

namespace {
// Per kind; a sized kind can thus hold up to 20 x 20 = 400 scaled copies.
constexpr std::size_t sc_cachedStates = 20;

// Created at load time, empty, and kept for the life of the process.
#define PD_PREVIEW_SIZED(Name, Options)                     \
    LastStateScaled<Options, sc_cachedStates> s_last##Name; \
    TL_STATIC_CRITICAL_SECTION(Last##Name);
#define PD_PREVIEW_NATURAL(Name, Options)             \
    LastState<Options, sc_cachedStates> s_last##Name; \
    TL_STATIC_CRITICAL_SECTION(Last##Name);
#include "ui/previews/preview_kinds.def"
}  // namespace

#define PD_PREVIEW_SIZED(Name, Options)                                                                \
    wxImage PreviewManager::Get##Name##Preview(const PdCoreData& record, const wxSize& size)           \
    {                                                                                                  \
        return PdGetCachedPreview(s_csLast##Name, s_last##Name, record, size, Compose##Name##Preview); \
    }
#define PD_PREVIEW_NATURAL(Name, Options)                                                        \
    wxImage PreviewManager::Get##Name##Preview(const PdCoreData& record)                         \
    {                                                                                            \
        return PdGetCachedPreview(s_csLast##Name, s_last##Name, record, Compose##Name##Preview); \
    }
#include "ui/previews/preview_kinds.def"

void PreviewManager::ReleasePrintPreviewWork()
{
    {
        // The block ends the lock before the source images are released. Scaled copies survive,
        // but a new window size then composes the picture again.
        TlCriticalSectionLocker locked(s_csLastPrint);
        s_lastPrint.DropLastComposed();
    }
    ReleasePrintPreviewImages();
}

const wxImage& PreviewManager::GetCutMarkTypeImage(const PdCoreData& record)
{
    return GetCornerCutMarkTypeImage(record.Member<DtCutMarkType>().Enum());
}

// Each kind adds one, so the condition reads 0 +1 +1 ... == 10 and a changed list stops the build
// here.
#define PD_PREVIEW_SIZED(Name, Options) +1
#define PD_PREVIEW_NATURAL(Name, Options) +1
static_assert(0
#include "ui/previews/preview_kinds.def"
                  == 10,
              "ten preview kinds");
#define PD_PREVIEW_SIZED(Name, Options) +1
static_assert(0
#include "ui/previews/preview_kinds.def"
                  == 4,
              "four of them drawn at the size of their window");
