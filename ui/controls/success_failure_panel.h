#pragma once
// The indicator beside a button that asks the printer: nothing, success or failure. A failure
// says why, in the user's language, as the indicator's tooltip and as the description assistive
// technologies read for it: no answer from the address, the connection refused, the name not
// found, the SNMP credentials refused, the certificate not trusted, an answer that is not the
// protocol's, the read stopped at its deadline, the TLS or SNMP library that cannot be loaded, or
// the printer's address unknown for want of the printing library. The layouts create it through
// their subclass attribute (20 by 20 pixels); a panel finds it by its name and this class.

#include "device/device_access.h"
#include "ui/widgets/drawn_panels.h"

#include <wx/event.h>

#include <cstdint>

class PdUiContext;

class PdCcSuccessFailurePanel : public TlCcSuccessFailurePanel {
public:
    using TlCcSuccessFailurePanel::TlCcSuccessFailurePanel;

    // Success, or failure for the reason; a failure of no known reason is told as `unknown`: by
    // default as an answer that is not the protocol's (the printer answered, but not what was
    // asked), None for no text (where a message says more). Without a context the indicator still
    // shows the picture, with no text. Returns the previous state.
    int SetResult(PdUiContext* app, bool success, PdDeviceFailure_e reason,
                  PdDeviceFailure_e unknown = PdDeviceFailure_e::NotProtocol);
    // Any other state drops the reason's texts; returns the previous state.
    int SetState(int state);
    // The reason shown; None unless the state is failure.
    PdDeviceFailure_e GetFailureReason() const { return m_reason; }

    // The built-in text of a failure's reason; the no-text id for None.
    static std::uint64_t GetReasonTextId(PdDeviceFailure_e reason);

private:
    // Puts the reason's text in the current language on the tooltip and the description.
    void ShowReason();
    void DropReason();
    void OnLanguageChanged(PdUiContext* app, std::uint64_t textId);
    // The language may have changed since the state was set.
    void OnMouseEnter(wxMouseEvent& event);

    PdUiContext* m_app = nullptr;  // not owned
    PdDeviceFailure_e m_reason = PdDeviceFailure_e::None;
    bool m_followsLanguage = false;

    wxDECLARE_DYNAMIC_CLASS(PdCcSuccessFailurePanel);
    wxDECLARE_EVENT_TABLE();
};
