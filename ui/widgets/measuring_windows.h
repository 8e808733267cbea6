#pragma once
// For this folder's measuring code only: the hidden windows a measure makes beside the measured
// control and destroys when its scope ends.

#include <wx/window.h>

#include <memory>

// Destroys a measuring window with its scope.
struct TlMeasuringWindowDestroyer {
    void operator()(wxWindow* window) const
    {
        if (window != nullptr)
            window->Destroy();
    }
};
template <class Window>
using TlMeasuring_t = std::unique_ptr<Window, TlMeasuringWindowDestroyer>;

// Measuring controls go beside the measured one: a check box or static text holds no children.
inline wxWindow* TlMeasuringParentOf(wxWindow* window)
{
    return window->GetParent() != nullptr ? window->GetParent() : window;
}
