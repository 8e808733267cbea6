// The observer of the stand-ins, and the stand-ins the model calls in place of what later
// subsystems build. Each reports its call and changes nothing.

#include "app_model/device_data/app_model_seams.h"

namespace {

PdAppSeamObserver_t s_observer = nullptr;

}  // namespace

void PdSetAppSeamObserver(PdAppSeamObserver_t observer)
{
    s_observer = observer;
}

PdAppSeamObserver_t PdGetAppSeamObserver()
{
    return s_observer;
}

bool PdReportAppSeamCall(PdAppSeamCall& call)
{
    if (s_observer == nullptr)
        return false;
    call.askDevice = false;
    return s_observer(call);
}

void PdReportAppSeamCall(const char* name, std::int64_t value)
{
    PdAppSeamCall call;
    call.name = name;
    call.value = value;
    PdReportAppSeamCall(call);
}
