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

// One line per kind whose picture is still to be built; a kind's line leaves with its composition.
#define PD_PREVIEW_STAND_IN(Name, Options)                                               \
    wxImage Compose##Name##Preview(const Options& /*options*/, const PdCoreData& record) \
    {                                                                                    \
        return ReportStandInComposition(#Name, record);                                  \
    }
PD_PREVIEW_STAND_IN(Shifting, ShiftingOptions)
PD_PREVIEW_STAND_IN(PrintPosition, PrintPositionOptions)
PD_PREVIEW_STAND_IN(CutMark, CutMarkOptions)
#undef PD_PREVIEW_STAND_IN
