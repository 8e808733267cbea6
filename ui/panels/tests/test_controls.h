#pragma once
// Small bound controls of each kind a panel prepares, standing in for the bound controls of later
// parts: each names its control base name as the bound control of its kind does, binds the common
// way, and keeps what its binding was given.

#include <string>
#include <type_traits>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/validate.h>

#include "ui/controls/bindable.h"

// What a binding was given, the extras as text: numbers as numbers, windows by name, a
// validator as "validator", null as "null".
struct TestBinding {
    const PdDataTrait* trait = nullptr;
    PdUiContext* app = nullptr;
    wxWindow* label = nullptr;
    std::vector<std::string> extras;
};

template <class T>
std::string DescribeExtra(const T& extra)
{
    if constexpr (std::is_pointer_v<T>) {
        if (extra == nullptr)
            return "null";
        if constexpr (std::is_convertible_v<T, const wxWindow*>)
            return static_cast<const wxWindow*>(extra)->GetName().utf8_string();
        else
            return "validator";
    } else {
        return std::to_string(extra);
    }
}

// Every bound test control reports one event type, the button's, which tests send themselves.
template <class Base, const char* BaseName>
class TestBound : public Base, public PdCcBindableEx<TestBound<Base, BaseName>> {
public:
    TestBound() { this->PrepareAtEnd(this, wxEVT_BUTTON); }
    static wxString GetControlBaseName() { return BaseName; }

    void BindAllEvents(const TlSharedPointer<PdCcBindable::EventListener>& listener) override
    {
        this->BindAtEnd(wxEVT_BUTTON, listener);
    }

    template <class Dt, class... Extras>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label, Extras... extras)
    {
        bindings.push_back({&trait, app, label, {DescribeExtra(extras)...}});
        PdBindControl<Dt>(this, app, trait);
    }
    // A radio button: one value of the feature, no label.
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, long value)
    {
        bindings.push_back({&trait, app, nullptr, {std::to_string(value)}});
        PdBindControl<Dt>(this, app, trait);
    }

    template <class Dt>
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>&,
                                 BindablePrivateDataEx<Dt>&)
    {
        updates.push_back(flags.Get());
    }
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>*)
    {
        event.Skip();
        if (order != nullptr)
            order->push_back("control");
    }

    // Sends the reported event through the control's handlers.
    void Report()
    {
        wxCommandEvent event(wxEVT_BUTTON, this->GetId());
        event.SetEventObject(this);
        this->ProcessWindowEvent(event);
    }

    std::vector<TestBinding> bindings;
    std::vector<unsigned int> updates;
    std::vector<std::string>* order = nullptr;
};

namespace test_control_names {
inline constexpr char sc_choice[] = "CH";
inline constexpr char sc_checkBox[] = "CHK";
inline constexpr char sc_text[] = "TXT";
inline constexpr char sc_password[] = "PW";
inline constexpr char sc_radioPanel[] = "PNL";
inline constexpr char sc_radioButton[] = "RB";
inline constexpr char sc_spin[] = "SPIN";
inline constexpr char sc_staticText[] = "ST";
inline constexpr char sc_button[] = "KCBTN";
}  // namespace test_control_names

using TestChoice = TestBound<wxChoice, test_control_names::sc_choice>;
using TestCheckBox = TestBound<wxCheckBox, test_control_names::sc_checkBox>;
using TestText = TestBound<wxTextCtrl, test_control_names::sc_text>;
using TestRadioPanel = TestBound<wxPanel, test_control_names::sc_radioPanel>;
using TestRadioButton = TestBound<wxRadioButton, test_control_names::sc_radioButton>;
using TestSpin = TestBound<wxSpinCtrl, test_control_names::sc_spin>;
using TestStaticText = TestBound<wxStaticText, test_control_names::sc_staticText>;
using TestButton = TestBound<wxButton, test_control_names::sc_button>;

// A control of its own kind, created without a style, like the password control.
class TestPassword : public TestBound<wxPanel, test_control_names::sc_password> {
public:
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, const wxString& name)
    {
        return wxPanel::Create(parent, id, position, size, wxTAB_TRAVERSAL, name);
    }
};
