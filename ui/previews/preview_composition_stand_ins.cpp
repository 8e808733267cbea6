#include "ui/previews/preview_composition.h"

namespace {
PdPreviewCompositionObserver_t s_observer = nullptr;

wxImage ReportStandInComposition(const char* kind, const PdCoreData& record)
{
    return s_observer ? s_observer(kind, record) : wxImage();
}
}  // namespace

void PdSetPreviewCompositionObserver(PdPreviewCompositionObserver_t observer)
{
    s_observer = observer;
}

#define PD_PREVIEW_SIZED(Name, Options)                                                  \
    wxImage Compose##Name##Preview(const Options& /*options*/, const PdCoreData& record) \
    {                                                                                    \
        return ReportStandInComposition(#Name, record);                                  \
    }
#define PD_PREVIEW_NATURAL(Name, Options) PD_PREVIEW_SIZED(Name, Options)
#include "ui/previews/preview_kinds.def"
