#pragma once
// A check box or radio button whose label wraps to the width the control is given: the label as
// set stays what GetLabel answers, the shown label is wrapped on every size event, and the minimum
// height grows to the wrapped text. Layouts still see the single-line width as the best width.

#include "ui/widgets/text_helpers.h"
#include "ui/widgets/window_helpers.h"

#include <wx/dcclient.h>
#include <wx/event.h>

#include <algorithm>

template <class Base>
class TlCcWrappingLabel : public Base {
public:
    TlCcWrappingLabel() { this->Bind(wxEVT_SIZE, &TlCcWrappingLabel::OnSize, this); }

    // Shown unwrapped until the next size event wraps it.
    void SetLabel(const wxString& text) override
    {
        m_labelAsSet = text;
        Base::SetLabel(text);
    }
    // The label as set; while a size event is handled, the shown one.
    wxString GetLabel() const override { return m_sizing ? Base::GetLabel() : m_labelAsSet; }

protected:
    virtual bool IsAutoWrapping() const { return true; }

    wxSize DoGetBestSize() const override
    {
        const wxString shown = Base::GetLabel();
        if (m_sizing || shown == m_labelAsSet)
            return Base::DoGetBestSize();
        auto* self = const_cast<TlCcWrappingLabel*>(this);
        self->Base::SetLabel(m_labelAsSet);
        const wxSize size = Base::DoGetBestSize();
        self->Base::SetLabel(shown);
        return size;
    }

    void OnSize(wxSizeEvent& event)
    {
        event.Skip();
        // The handler's own changes cause size events.
        if (m_sizing || !IsAutoWrapping())
            return;
        m_sizing = true;
        bool changed = false;
        const int width = this->GetSize().GetWidth();
        if (width > TlGetControlWidth(this)) {
            const wxString wrapped =
                TlWrap(static_cast<wxWindow*>(this), m_labelAsSet, static_cast<unsigned long>(width), TlWrapFlags_t());
            if (Base::GetLabel() != wrapped) {
                Base::SetLabel(wrapped);
                changed = true;
            }
            wxClientDC dc(this);
            dc.SetFont(this->GetFont());
            wxCoord textWidth = 0;
            wxCoord height = 0;
            dc.GetMultiLineTextExtent(wrapped, &textWidth, &height);
            height = std::max<wxCoord>(height, TlGetControlHeight(this));
            const wxSize minimum = this->GetMinSize();
            if (height >= 2 && height != minimum.GetHeight()) {
                this->SetMinSize(wxSize(minimum.GetWidth(), height));
                changed = true;
            }
        }
        // Laid out once this event is done: a layout from inside it sizes this window again while
        // the toolkit still dispatches the event to it, which wxWidgets 3.2 refuses (an assertion)
        // once a handler of the window was ever unbound.
        if (changed)
            this->CallAfter([this] { TlUpdateContainingSizer(this); });
        m_sizing = false;
    }

    bool IsSizing() const { return m_sizing; }

private:
    wxString m_labelAsSet;
    bool m_sizing = false;
};
