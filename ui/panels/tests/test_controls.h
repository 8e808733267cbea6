#pragma once
// Small control classes of each kind a panel prepares, standing in for the bound controls: each
// names its control base name as the bound control of its kind does.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

template <class Base, const char* BaseName>
class TestControl : public Base {
public:
    static wxString GetControlBaseName() { return BaseName; }
};

namespace test_control_names {
inline constexpr char sc_choice[] = "CH";
inline constexpr char sc_checkBox[] = "CHK";
inline constexpr char sc_text[] = "TXT";
inline constexpr char sc_password[] = "PW";
inline constexpr char sc_radioPanel[] = "PNL";
inline constexpr char sc_spin[] = "SPIN";
inline constexpr char sc_staticText[] = "ST";
inline constexpr char sc_button[] = "KCBTN";
}  // namespace test_control_names

using TestChoice = TestControl<wxChoice, test_control_names::sc_choice>;
using TestCheckBox = TestControl<wxCheckBox, test_control_names::sc_checkBox>;
using TestText = TestControl<wxTextCtrl, test_control_names::sc_text>;
using TestRadioPanel = TestControl<wxPanel, test_control_names::sc_radioPanel>;
using TestSpin = TestControl<wxSpinCtrl, test_control_names::sc_spin>;
using TestStaticText = TestControl<wxStaticText, test_control_names::sc_staticText>;
using TestButton = TestControl<wxButton, test_control_names::sc_button>;

// A control of its own kind, created without a style, like the password control.
class TestPassword : public wxPanel {
public:
    static wxString GetControlBaseName() { return test_control_names::sc_password; }
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, const wxString& name)
    {
        return wxPanel::Create(parent, id, position, size, wxTAB_TRAVERSAL, name);
    }
};
