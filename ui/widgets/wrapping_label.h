#pragma once
// A check box or radio button whose label wraps to the width the control is given: the label as
// set stays what GetLabel answers, the shown label is wrapped on size events, and the minimum
// height grows to the wrapped text. Layouts still see the single-line width as the best width.
//
// A label is wrapped again only when its text, its font or its width changed since the last wrap
// (or the theme changed): a layout that moves or heightens it, and the size events that layout
// causes, measure nothing. A wrap that changes the label or its height lays out the containing
// window once, after the size event, together with every other label that changed in that round.
// The control asks the toolkit for no more height than its text needs (ui/toolkit/text_height_views.h).

#include "ui/toolkit/text_height_views.h"
#include "ui/toolkit/view_fitting.h"
#include "ui/widgets/label_measures.h"
#include "ui/widgets/text_helpers.h"
#include "ui/widgets/window_helpers.h"

#include <wx/event.h>
#include <wx/font.h>

#include <algorithm>

template <class Base>
class TlCcWrappingLabel : public Base {
public:
    TlCcWrappingLabel()
    {
        this->Bind(wxEVT_SIZE, &TlCcWrappingLabel::OnSize, this);
        this->Bind(wxEVT_SYS_COLOUR_CHANGED, &TlCcWrappingLabel::OnThemeChanged, this);
    }

    // Shown unwrapped until it is wrapped at the control's width: on the next size event, or after
    // the event being handled when the control was wrapped before (its size may not change). One
    // told not to wrap takes the room of its new lines at once, outside a size event of its own. The
    // same text again changes nothing.
    void SetLabel(const wxString& text) override
    {
        const wxString shown = Base::GetLabel();
        if (text == m_labelAsSet && (shown == text || (m_wrap.valid && shown == m_wrap.wrapped)))
            return;
        m_labelAsSet = text;
        m_unwrappedBest.valid = false;
        Base::SetLabel(text);
        if (m_wrap.valid) {
            m_wrap.valid = false;
            if (m_sizing || IsAutoWrapping())
                WrapLater();
            else
                HoldNewText();
        }
    }
    // The label as set; while a size event is handled, the shown one.
    wxString GetLabel() const override { return m_sizing ? Base::GetLabel() : m_labelAsSet; }

    bool SetFont(const wxFont& font) override
    {
        if (!Base::SetFont(font))
            return false;
        m_unwrappedBest.valid = false;
        if (m_wrap.valid) {
            m_wrap.valid = false;
            WrapLater();
        }
        return true;
    }

protected:
    virtual bool IsAutoWrapping() const { return true; }

    // Outside size handling, the best size of the unwrapped label, measured once per label and
    // font (putting the unwrapped label into the control and back costs the toolkit two relabels).
    wxSize DoGetBestSize() const override
    {
        const wxString shown = Base::GetLabel();
        if (m_sizing || shown == m_labelAsSet)
            return Base::DoGetBestSize();
        const wxFont font = LabelFont();
        if (m_unwrappedBest.valid && m_unwrappedBest.font == font)
            return m_unwrappedBest.size;
        auto* self = const_cast<TlCcWrappingLabel*>(this);
        self->Base::SetLabel(m_labelAsSet);
        const wxSize size = Base::DoGetBestSize();
        self->Base::SetLabel(shown);
        self->m_unwrappedBest = {true, font, size};
        return size;
    }

    void OnSize(wxSizeEvent& event)
    {
        event.Skip();
        // The handler's own changes cause size events.
        if (m_sizing || !IsAutoWrapping())
            return;
        Wrap();
    }

    bool IsSizing() const { return m_sizing; }

private:
    // The last wrap: what it was made from and what it gave.
    struct Wrapped {
        bool valid = false;
        int width = 0;
        wxFont font;
        wxString wrapped;
        int height = 0;
    };
    struct BestSize {
        bool valid = false;
        wxFont font;
        wxSize size;
    };

    // What GetFont answers, without asking the toolkit's style for a font the control was never
    // given each time.
    wxFont LabelFont() const { return this->m_font.IsOk() ? this->m_font : TlDefaultFontOfKind(this); }

    // Wraps the label as set to the control's width, unless nothing it depends on changed; sets the
    // shown label and the minimum height where they differ, and then has the containing window laid
    // out.
    void Wrap()
    {
        m_sizing = true;
        bool changed = false;
        const int width = this->GetSize().GetWidth();
        if (width > TlGetControlWidth(this)) {
            const wxFont font = LabelFont();
            if (!m_wrap.valid || m_wrap.width != width || m_wrap.font != font) {
                m_wrap.wrapped = TlWrap(static_cast<wxWindow*>(this), font, m_labelAsSet,
                                        static_cast<unsigned long>(width), TlWrapFlags_t());
                m_wrap.height = std::max(TlLabelTextHeight(this, font, m_wrap.wrapped), TlGetControlHeight(this));
                m_wrap.width = width;
                m_wrap.font = font;
                m_wrap.valid = true;
            }
            if (Base::GetLabel() != m_wrap.wrapped) {
                Base::SetLabel(m_wrap.wrapped);
                changed = true;
            }
            const wxSize minimum = this->GetMinSize();
            if (m_wrap.height >= 2 && m_wrap.height != minimum.GetHeight()) {
                TlFitViewToTextHeight(this->GetHandle());
                this->SetMinSize(wxSize(minimum.GetWidth(), m_wrap.height));
                changed = true;
            }
        }
        // Laid out once this event is done: a layout from inside it sizes this window again while
        // the toolkit still dispatches the event to it, which wxWidgets 3.2 refuses (an assertion)
        // once a handler of the window was ever unbound.
        if (changed)
            TlUpdateContainingSizerLater(this);
        m_sizing = false;
    }

    // A control whose width stays gets no size event: it is wrapped after the event being handled.
    // One told not to wrap after a wrap gave it its height (a layout text replaced by its
    // translation) keeps the height its new text needs, on its lines as set.
    void WrapLater()
    {
        this->CallAfter([this] {
            if (m_sizing || m_wrap.valid)
                return;
            if (IsAutoWrapping())
                Wrap();
            else
                FitHeightToUnwrappedLabel();
        });
    }

    // The toolkit draws a new text at its next allocation of the control, which comes before the
    // layout that the text's new lines ask for: the control keeps at least the room the toolkit
    // needs for them until that layout.
    void HoldNewText()
    {
        FitHeightToUnwrappedLabel();
        if (this->GetHandle() == nullptr)
            return;
        const wxSize size = this->GetSize();
        wxSize needs = TlGetViewMinimumSize(this->GetHandle());
        needs.IncTo(size);
        if (needs != size)
            this->SetSize(needs);
    }

    void FitHeightToUnwrappedLabel()
    {
        const int height = std::max(TlLabelTextHeight(this, LabelFont(), Base::GetLabel()), TlGetControlHeight(this));
        const wxSize minimum = this->GetMinSize();
        if (height < 2 || height == minimum.GetHeight())
            return;
        TlFitViewToTextHeight(this->GetHandle());
        this->SetMinSize(wxSize(minimum.GetWidth(), height));
        TlUpdateContainingSizerLater(this);
    }

    // Other metrics: every label measures afresh.
    void OnThemeChanged(wxSysColourChangedEvent& event)
    {
        event.Skip();
        TlClearLabelMeasures();
        m_unwrappedBest.valid = false;
        if (m_wrap.valid) {
            m_wrap.valid = false;
            WrapLater();
        }
    }

    wxString m_labelAsSet;
    bool m_sizing = false;
    Wrapped m_wrap;
    BestSize m_unwrappedBest;
};
