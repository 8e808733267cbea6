#include "ui/controls/bound_slider.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSlider, TlCcSlider);

namespace {

// In the order the listener is bound for them.
const wxEventTypeTag<wxScrollEvent>* const sc_scrollEvents[] = {
    &wxEVT_SCROLL_TOP,      &wxEVT_SCROLL_BOTTOM,     &wxEVT_SCROLL_LINEUP,
    &wxEVT_SCROLL_LINEDOWN, &wxEVT_SCROLL_PAGEUP,     &wxEVT_SCROLL_PAGEDOWN,
    &wxEVT_SCROLL_THUMBTRACK, &wxEVT_SCROLL_THUMBRELEASE, &wxEVT_SCROLL_CHANGED,
};

}  // namespace

PdCcSlider::PdCcSlider()
{
    PrepareEvents();
}

PdCcSlider::PdCcSlider(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue, const wxPoint& pos,
                       const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : TlCcSlider(parent, id, value, minValue, maxValue, pos, size, style, validator, name)
{
    PrepareEvents();
}

void PdCcSlider::PrepareEvents()
{
    for (const auto* type : sc_scrollEvents)
        PrepareAtEnd(this, *type);
}

void PdCcSlider::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    for (const auto* type : sc_scrollEvents)
        BindAtEnd(*type, listener);
}
