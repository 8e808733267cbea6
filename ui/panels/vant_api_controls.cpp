#include "ui/panels/vant_api_controls.h"

#include <memory>
#include <string>
#include <utility>

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/extended_validators.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSoapPasswordCtrl, PdCcPasswordCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSoapChoice, PdCcChoice);

namespace {

constexpr const char* sc_namePrefix = "VANTAPI_";
constexpr const char* sc_labelPart = "LBL_";
constexpr int sc_displayMasked = 1;

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// The printable ASCII characters for keyboard type 1, letters and digits for 2, anything else.
const wxValidator* KeyboardValidator(int keyboardType)
{
    switch (keyboardType) {
    case 1: return TlGetExtendedValidator(TlExtValAscii);
    case 2: return TlGetExtendedValidator(TlExtValAlphaNumeric);
    default: return TlGetExtendedValidator(TlExtValAny);
    }
}

// A choice's item is that of the selected id (the last when several are); item 0 when none is.
int SelectedItemOf(const PdCcSoapChoice& choice, const std::string& id)
{
    int selected = 0;
    for (unsigned int i = 0; i < choice.GetCount(); ++i)
        if (choice.GetClientDataString(static_cast<int>(i)) == id)
            selected = static_cast<int>(i);
    return choice.GetCount() > 0 ? selected : -1;
}

// The toggle's two radio buttons, first (true) and second (false); null when the window is none.
std::pair<wxRadioButton*, wxRadioButton*> ToggleButtonsOf(wxWindow* window)
{
    wxRadioButton* buttons[2] = {nullptr, nullptr};
    std::size_t found = 0;
    if (window != nullptr)
        for (wxWindow* child : window->GetChildren())
            if (auto* button = dynamic_cast<wxRadioButton*>(child); button != nullptr && found < 2)
                buttons[found++] = button;
    return {buttons[0], buttons[1]};
}

// The toolkit keeps a handler's kind of client data to itself; a derived class may name it.
class ClientDataKind : public wxEvtHandler {
public:
    static bool IsUntyped(const wxEvtHandler& handler)
    {
        return handler.*(&ClientDataKind::m_clientDataType) == wxClientData_Void;
    }
};

wxWindow* CreateString(VantApiControl& control, wxWindow* parent, const PdVantApiHandler_t& first,
                       PdUiContext* app)
{
    if (app == nullptr)
        return nullptr;
    const wxValidator* validator = KeyboardValidator(control.keyboardType);
    if (control.displayType == sc_displayMasked) {
        auto password = std::make_unique<PdCcSoapPasswordCtrl>();
        if (!password->Create(parent, wxID_ANY))
            return nullptr;
        PdCcSoapPasswordCtrl* made = password.release();  // its parent owns it
        made->SetAgainLabel(app, sc_vantApiReenterTextId);
        made->SetValue(FromUtf8(control.text));
        static_cast<wxWindow*>(made)->SetClientData(&control);
        made->SetMinLength(control.minLength);
        made->SetMaxLength(control.maxLength);
        made->SetValidator(*validator);
        made->Show(made->IsShown());
        if (first)
            made->Bind(wxEVT_COMMAND_KILL_FOCUS, first);
        return made;
    }
    auto* text = new PdCcTextCtrl(parent, wxID_ANY, FromUtf8(control.text), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "text");
    text->SetClientData(&control);
    text->SetMinLength(control.minLength);
    text->SetMaxLength(control.maxLength);
    text->SetValidator(*validator);
    if (first) {
        text->Bind(wxEVT_TEXT, first);
        text->Bind(wxEVT_KILL_FOCUS, first);
    }
    return text;
}

wxWindow* CreateNumeric(VantApiControl& control, wxWindow* parent, const PdVantApiHandler_t& first)
{
    auto* text = new PdCcTextCtrl(parent, wxID_ANY, wxString::Format("%d", control.number), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "text");
    text->SetValidator(*TlGetExtendedValidator(TlExtValDecimal));
    text->SetClientData(&control);
    if (first)
        text->Bind(wxEVT_KILL_FOCUS, first);
    return text;
}

wxWindow* CreateToggle(VantApiControl& control, wxWindow* parent, const PdVantApiHandler_t& first,
                       const PdVantApiHandler_t& second)
{
    auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    panel->SetSizer(sizer);
    auto* yes = new wxRadioButton(panel, wxID_ANY, FromUtf8(control.trueLabel), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
    auto* no = new wxRadioButton(panel, wxID_ANY, FromUtf8(control.falseLabel));
    for (wxRadioButton* button : {yes, no}) {
        sizer->Add(button, 1);
        button->SetClientData(&control);
    }
    ShowVantApiValue(panel, control);
    if (first && second) {
        yes->Bind(wxEVT_RADIOBUTTON, first);
        no->Bind(wxEVT_RADIOBUTTON, second);
    }
    return panel;
}

wxWindow* CreateDate(const VantApiControl& control, wxWindow* parent)
{
    const VantApiDateValue& date = control.date;
    return new wxTextCtrl(parent, wxID_ANY,
                          wxString::Format("%u/%u/%u, %u:%u", unsigned{date.year}, unsigned{date.month},
                                           unsigned{date.day}, unsigned{date.hour}, unsigned{date.minute}));
}

wxWindow* CreateChoice(VantApiControl& control, wxWindow* parent, const PdVantApiHandler_t& first)
{
    auto choice = std::make_unique<PdCcSoapChoice>();
    if (!choice->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                        "choice"))
        return nullptr;
    PdCcSoapChoice* made = choice.release();  // its parent owns it
    std::size_t index = 0;
    for (const VantApiSelection& selection : control.selections) {
        if (index == VantApiControl::sc_maxSelections)
            break;
        made->Append(FromUtf8(selection.name), made->MakeNewClientData(index++, selection.id.c_str(), wxString()));
    }
    made->SetSelection(SelectedItemOf(*made, control.text), false);
    made->SetClientData(&control);
    if (first)
        made->Bind(wxEVT_CHOICE, first);
    return made;
}

}  // namespace

PdCcSoapPasswordCtrl::~PdCcSoapPasswordCtrl() = default;

void PdCcSoapPasswordCtrl::SetMinLength(unsigned long length)
{
    for (TlCcPasswordSubCtrl* field : {GetPasswordField(), GetRepeatField()})
        if (field != nullptr)
            field->SetMinLength(length);
}

void PdCcSoapPasswordCtrl::SetMaxLength(unsigned long length)
{
    for (TlCcPasswordSubCtrl* field : {GetPasswordField(), GetRepeatField()})
        if (field != nullptr)
            field->SetMaxLength(length);
}

void PdCcSoapPasswordCtrl::SetAgainLabel(PdUiContext* app, unsigned long textId)
{
    if (app != nullptr)
        app->AutoLocalize(GetRepeatLabel(), textId);
}

PdCcSoapChoice::~PdCcSoapChoice() = default;

wxString MakeVantApiControlName(unsigned long index, bool label)
{
    return wxString(sc_namePrefix) + (label ? sc_labelPart : "") + wxString::Format("%lu", index);
}

wxStaticText* CreateVantApiLabel(const VantApiControl& control, wxWindow* parent)
{
    if (control.name.empty() || parent == nullptr)
        return nullptr;
    return new wxStaticText(parent, wxID_ANY, FromUtf8(control.name));
}

wxWindow* CreateVantApiControl(VantApiControl& control, wxWindow* parent, const PdVantApiHandler_t& first,
                               const PdVantApiHandler_t& second, PdUiContext* app)
{
    if (parent == nullptr)
        return nullptr;
    switch (control.kind) {
    case SoapControlType_String: return CreateString(control, parent, first, app);
    case SoapControlType_Numeric: return CreateNumeric(control, parent, first);
    case SoapControlType_Toggle: return CreateToggle(control, parent, first, second);
    case SoapControlType_Date: return CreateDate(control, parent);
    case SoapControlType_Choice: return CreateChoice(control, parent, first);
    default: return new wxStaticText(parent, wxID_ANY, FromUtf8(control.text));
    }
}

VantApiControl* GetVantApiControlOf(wxObject* object)
{
    auto* window = dynamic_cast<wxWindow*>(object);
    // Only windows given a control carry untyped client data; asking any other one would assert.
    if (window == nullptr || !ClientDataKind::IsUntyped(*window))
        return nullptr;
    return static_cast<VantApiControl*>(window->GetClientData());
}

void ShowVantApiValue(wxWindow* window, const VantApiControl& control)
{
    if (window == nullptr)
        return;
    switch (control.kind) {
    case SoapControlType_String:
        if (auto* password = dynamic_cast<PdCcPasswordCtrl*>(window)) {
            password->SetValue(FromUtf8(control.text));
            password->Show(password->IsShown());
        } else if (auto* text = dynamic_cast<PdCcTextCtrl*>(window)) {
            text->SetValue(FromUtf8(control.text), false);
        }
        break;
    case SoapControlType_Numeric:
        if (auto* text = dynamic_cast<PdCcTextCtrl*>(window))
            text->SetValue(wxString::Format("%d", control.number), false);
        break;
    case SoapControlType_Toggle: {
        const auto [yes, no] = ToggleButtonsOf(window);
        if (yes != nullptr && no != nullptr)
            (control.toggle ? yes : no)->SetValue(true);
        break;
    }
    case SoapControlType_Choice:
        if (auto* choice = dynamic_cast<PdCcSoapChoice*>(window))
            choice->SetSelection(SelectedItemOf(*choice, control.text), false);
        break;
    default: break;
    }
}
