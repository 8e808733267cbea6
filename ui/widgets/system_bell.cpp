/*
 * Rings through a replaceable function held in one static that both calls share.
 */
#include "ui/widgets/system_bell.h"

#include <utility>

#include <wx/utils.h>

namespace {

std::function<void()>& Replacement()
{
    static std::function<void()> s_ring;
    return s_ring;
}

}  // namespace

void TlRingBell()
{
    // An empty std::function would throw when called.
    if (Replacement())
        Replacement()();
    else
        wxBell();
}

std::function<void()> TlSetRingBell(std::function<void()> ring)
{
    return std::exchange(Replacement(), std::move(ring));
}
