#include "core/engine/seam_observer.h"

namespace {
PdSeamObserver_t s_observer = nullptr;
}

void PdSetSeamObserver(PdSeamObserver_t observer)
{
    s_observer = observer;
}

void PdReportSeamCall(const PdSeamCall& call)
{
    if (s_observer != nullptr)
        s_observer(call);
}
