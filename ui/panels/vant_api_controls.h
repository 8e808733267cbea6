#pragma once
// The windows of the controls a printer's enhanced server asks for: one window per kind of
// control (a text or masked text field, a number field, a pair of radio buttons, a date shown as
// text, a label, a selection), each carrying the held control it shows as the window's own client
// data, so that an edit reaches the control directly. The windows are unbound: what they change
// goes into the held control and from there into the record (AuthenticationPanel).

#include <functional>

#include <wx/event.h>
#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/window.h>

#include "core/pjl/relay_control_reader.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"

class PdUiContext;

// A masked device field: the bindable password control used unbound. Its length limits go to the
// two fields alone, so that the control's own validity test asks only that both entries agree.
class PdCcSoapPasswordCtrl : public PdCcPasswordCtrl {
public:
    PdCcSoapPasswordCtrl() = default;
    ~PdCcSoapPasswordCtrl() override;

    void SetMinLength(unsigned long length) override;
    void SetMaxLength(unsigned long length) override;
    // The re-entry field's caption, kept in the current language.
    void SetAgainLabel(PdUiContext* app, unsigned long textId);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcSoapPasswordCtrl);
};

// A device selection: the bound choice used unbound.
class PdCcSoapChoice : public PdCcChoice {
public:
    PdCcSoapChoice() = default;
    ~PdCcSoapChoice() override;

    // The window's own client data, not an item's.
    void SetClientData(void* data) { wxEvtHandler::SetClientData(data); }

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcSoapChoice);
};

// The caption of a masked field's re-entry: "Reenter".
constexpr unsigned long sc_vantApiReenterTextId = 821;

// "VANTAPI_" + index for a control's window, "VANTAPI_LBL_" + index for its label.
wxString MakeVantApiControlName(unsigned long index, bool label);

// A static text on `parent` with the control's label, or none for an empty label.
wxStaticText* CreateVantApiLabel(const VantApiControl& control, wxWindow* parent);

// What a window's events are handed to.
using PdVantApiHandler_t = std::function<void(wxEvent&)>;

// The window of the control's kind on `parent`, showing its value: a string (masked for display
// type 1) and a number report their edits to `first`, a selection its choice, a toggle its first
// button to `first` and its second to `second` (only when both are given); a date, a label and
// every other kind report nothing. None for a string without an application or a window that
// cannot be made.
wxWindow* CreateVantApiControl(VantApiControl& control, wxWindow* parent, const PdVantApiHandler_t& first,
                               const PdVantApiHandler_t& second, PdUiContext* app);

// The held control a window (or the event object of one) carries; null for anything else.
VantApiControl* GetVantApiControlOf(wxObject* object);

// Shows the control's value again in the window made for it, without a change event.
void ShowVantApiValue(wxWindow* window, const VantApiControl& control);
