/*
 * Connects a control to the record and to its own events, and runs the handlers that must come
 * last. The toolkit holds one dispatcher per prepared event type, which leads to DispatchAtEnd and
 * from there to the handlers kept for that type. The free functions are steps that controls share
 * when they start a change or are shown and enabled.
 */
#include "ui/controls/bindable.h"

#include "ui/widgets/window_helpers.h"

PdCcBindable::~PdCcBindable() = default;

void PdCcBindable::BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                          const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                          const TlSharedPointer<EventListener>& eventListener)
{
    if (app != nullptr) {
        SetBound(static_cast<bool>(coreDataListener), static_cast<bool>(eventListener));
        if (coreDataListener)
            app->GetModel().Bind(trait, coreDataListener);
    } else {
        // Without a context the core-data listener is not registered, so the record flag must not
        // be raised for it.
        SetBound(false, static_cast<bool>(eventListener));
    }
    if (eventListener)
        BindAllEvents(eventListener);
}

void PdCcBindable::SetBound(bool toRecord, bool toEvents)
{
    m_boundToRecord = m_boundToRecord || toRecord;
    m_boundToEvents = m_boundToEvents || toEvents;
}

void PdCcBindable::DispatchAtEnd(wxEvent& event)
{
    const auto found = m_atEnd.find(event.GetEventType());
    if (found == m_atEnd.end() || found->second.empty()) {
        event.Skip();
        return;
    }
    // A handler may bind another one, which then waits for the next event.
    const std::size_t count = found->second.size();
    wxObject* const ownData = event.m_callbackUserData;
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up afresh on each turn, since a handler that binds another can make the vector
        // move its elements.
        AtEndHandler& handler = m_atEnd[event.GetEventType()][i];
        // Cleared for each handler so that the test below sees this one's own choice. The state
        // left at the end tells the toolkit whether to go on.
        event.Skip(false);
        event.m_callbackUserData = handler.userData.get();
        const std::function<void(wxEvent&)> call = handler.call;  // the handler may go on binding
        call(event);
        if (!event.GetSkipped())
            break;
    }
    event.m_callbackUserData = ownData;
}

bool PdBeginUiChange(wxEvent& event, const BindablePrivateData* data)
{
    event.Skip();
    return data != nullptr && data->GetUiContext() != nullptr;
}

void PdShowBoundControl(wxWindow* control, wxWindow* label, bool show)
{
    const bool changed = TlVerifiedShow(control, show);
    TlVerifiedShow(label, show);
    // The label follows even when the control already had the wanted state, but then no sizer is
    // laid out.
    if (!changed)
        return;
    TlUpdateContainingSizer(control);
    TlUpdateContainingSizer(label);
}

void PdShowBoundControlLayingOut(wxWindow* control, bool show, std::initializer_list<wxWindow*> laidOut)
{
    const bool wasShown = control->IsShown();
    control->Show(show);
    // Asks the control again instead of relying on the argument, so that a Show that left the
    // state alone causes no layout.
    if (control->IsShown() == wasShown)
        return;
    for (wxWindow* window : laidOut)
        TlUpdateContainingSizer(window);
}

void PdEnableBoundControl(wxWindow* control, wxWindow* label, bool enable)
{
    control->Enable(enable);
    if (label != nullptr)
        label->Enable(enable);
}
