#pragma once
// The bindable form of the dialog's slider. No feature is bound to it: a panel connects its own
// listener, which then hears every scroll event after the slider's ordinary handlers.

#include "ui/controls/bindable.h"
#include "ui/widgets/slider.h"

class PdCcSlider : public TlCcSlider, public PdCcBindableEx<PdCcSlider> {
public:
    PdCcSlider();
    PdCcSlider(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxSL_HORIZONTAL,
               const wxValidator& validator = wxDefaultValidator, const wxString& name = wxSliderNameStr);

    // The nine scroll events: top, bottom, line up, line down, page up, page down, thumb track,
    // thumb release, changed.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;

private:
    void PrepareEvents();

    wxDECLARE_DYNAMIC_CLASS(PdCcSlider);
};
