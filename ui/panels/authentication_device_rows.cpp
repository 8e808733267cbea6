// The authentication panel's rows of the enhanced server's fields and its list of authentication
// servers, both from the printer's description the model holds. Every row's window carries the held
// control it shows; an edit goes into that control and from there into the record.

#include "ui/panels/authentication_panel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/radiobut.h>

#include "app_model/app_model.h"
#include "app_model/device_data/vant_api_record_transfer.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/vant_api_controls.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/window_helpers.h"
#include "util/conversions/string_conversions.h"
#include "util/text/utf8_text.h"

namespace {

constexpr int sc_notEditable = 3;
constexpr int sc_rowBorder = 2;

wxString NumberText(std::int32_t number)
{
    return wxString::Format("%d", number);
}

}  // namespace

bool AuthenticationPanel::UpdateAuthenticationServerSettings(bool refresh)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return false;
    bool answered = true;
    if (refresh) {
        // The rows' windows point into the held controls, which the answer replaces.
        RemoveDeviceRows();
        answered = app->GetModel().UpdateAuthenticationServerSettings();
    }
    const bool built = CreateRelayServerSettings();
    const bool listed = UpdateExternalServerSettings();
    return answered && built && listed;
}

void AuthenticationPanel::RemoveDeviceRows()
{
    if (m_deviceRows.empty())
        return;
    // A field being edited hands its text to its held control while both are still there.
    PrepareForMajorDataChange();
    wxSizer* container = m_anchorPanel != nullptr ? m_anchorPanel->GetContainingSizer() : nullptr;
    while (!m_deviceRows.empty()) {
        wxSizer* row = m_deviceRows.back()->GetSizer();
        m_deviceRows.pop_back();
        if (row == nullptr)
            continue;
        std::vector<wxWindow*> windows;
        for (wxSizerItem* item : row->GetChildren())
            if (item->GetWindow() != nullptr)
                windows.push_back(item->GetWindow());
        for (wxWindow* window : windows)
            window->Destroy();
        // The emptied row goes too.
        if (container != nullptr)
            container->Remove(row);
    }
}

bool AuthenticationPanel::CreateRelayServerSettings()
{
    PdUiContext* app = GetUiContext();
    wxSizer* container = m_anchorPanel != nullptr ? m_anchorPanel->GetContainingSizer() : nullptr;
    if (app == nullptr || container == nullptr)
        return false;
    RemoveDeviceRows();
    VantApiUiManager& manager = app->GetModel().GetVantApiUiManager();
    // The page has room for six: a description with more shows none of them.
    if (manager.GetControlCount() > VantApiUi::sc_maxControls)
        return false;
    const std::vector<VantApiControl*> controls = manager.GetControlRefs();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == nullptr)
            return false;
        CreateControl(*controls[i], static_cast<unsigned long>(i));
    }
    // The new windows pass the mouse wheel on as the page's own windows do; only they are handed
    // over, so that no window of the page gets the wheel handler twice.
    if (PdPanelHost* host = GetMainDialog())
        for (wxSizerItem* row : m_deviceRows)
            for (wxSizerItem* item : row->GetSizer()->GetChildren())
                host->PrepareForToolbarWheelHandling(item->GetWindow());
    TlUpdateContainingSizer(m_anchorPanel);
    Refresh();
    XableVantApiControls();
    return true;
}

void AuthenticationPanel::CreateControl(VantApiControl& control, unsigned long index)
{
    PdUiContext* app = GetUiContext();
    wxSizer* container = m_anchorPanel != nullptr ? m_anchorPanel->GetContainingSizer() : nullptr;
    // A date and time has no field the device could take back: it gets no row.
    if (app == nullptr || container == nullptr || control.kind == SoapControlType_Date)
        return;
    // The rows stand in the user-authentication group as the layout's own rows do.
    wxWindow* parent = m_anchorPanel->GetParent();
    // The sides' border lines the rows up with the layout's own label and field rows.
    const wxSizerFlags flags = wxSizerFlags().Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, sc_rowBorder);
    auto row = std::make_unique<wxBoxSizer>(wxHORIZONTAL);

    wxStaticText* label = CreateVantApiLabel(control, parent);
    PdVantApiHandler_t first;
    PdVantApiHandler_t second;
    if (control.kind == SoapControlType_Toggle) {
        first = [this](wxEvent& event) { OnVantApiToggleTrue(event); };
        second = [this](wxEvent& event) { OnVantApiToggleFalse(event); };
    } else {
        first = [this](wxEvent& event) { OnVantApiControlChanges(event); };
    }
    wxWindow* window = CreateVantApiControl(control, parent, first, second, app);
    if (window == nullptr) {
        // No label is left behind without its field.
        if (label != nullptr)
            label->Destroy();
        return;
    }
    if (label != nullptr) {
        label->SetName(MakeVantApiControlName(index, true));
        row->Add(label, wxSizerFlags(flags).Proportion(1));
    }
    window->SetName(MakeVantApiControlName(index, false));
    window->Enable(control.editType != sc_notEditable);
    row->Add(window, wxSizerFlags(flags).Proportion(2));

    const bool shown = control.usageType == 0;
    row->ShowItems(shown);
    wxSizerItem* item = container->Add(row.release(), wxSizerFlags(1).Expand());
    item->Show(shown);
    m_deviceRows.push_back(item);
}

void AuthenticationPanel::XableVantApiControls()
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const bool publicUser =
        app->GetCoreData().Member<DtUserAuthenticationPublic>().Val() == PdUserAuthenticationPublic_True;
    const std::vector<VantApiControl> controls = app->GetModel().GetVantApiUiManager().GetControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool locked = publicUser || controls[i].editType == sc_notEditable;
        for (const bool label : {false, true})
            if (wxWindow* window = FindInPanel<wxWindow>(MakeVantApiControlName(static_cast<unsigned long>(i), label)))
                window->Enable(!locked);
    }
}

bool AuthenticationPanel::UpdateExternalServerSettings()
{
    PdUiContext* app = GetUiContext();
    if (m_serverChoice == nullptr || app == nullptr)
        return false;
    const unsigned int recordServer = app->GetCoreData().Member<DtUserAuthenticationServer>().Val();
    const int previous = m_serverChoice->GetSelection();
    m_serverChoice->Clear();
    const VantApiUiManager& manager = app->GetModel().GetVantApiUiManager();
    const std::vector<VantApiServer> servers = manager.GetServers();
    if (servers.empty()) {
        m_serverChoice->Append(app->Localize(sc_noServerTextId), m_serverChoice->MakeNewClientData(0, "", wxString()));
        m_serverChoice->SetSelection(0, false);
        return true;
    }
    if (servers.size() > VantApiUi::sc_maxServers || servers.size() != manager.GetServerCount())
        return false;
    int selection = -1;
    for (const VantApiServer& server : servers) {
        const int item = m_serverChoice->Append(wxString::FromUTF8(server.name.c_str()),
                                                m_serverChoice->MakeNewClientData(server.index, "", wxString()));
        if (server.index == recordServer)
            selection = item;
    }
    // No server of the record's number: the item selected before, or the first when the list got
    // too short for it.
    if (selection == -1)
        selection = previous >= 0 && static_cast<unsigned int>(previous) < m_serverChoice->GetCount() ? previous : 0;
    // The bound choice sets the selected server's number into the record.
    m_serverChoice->SetSelection(selection, true);
    return true;
}

template <class Edit>
void AuthenticationPanel::ApplyDeviceEdit(wxObject* window, VantApiControl& control, Edit&& edit)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const VantApiControl before = control;
    edit(control);
    PdAppModel& model = app->GetModel();
    if (PdVantApiToCoreData(model.GetVantApiUiManager(), model.GetSetOperation()))
        return;
    // The record keeps the stream it had, so the held control and its window go back to the value
    // the record has.
    control = before;
    ShowVantApiValue(dynamic_cast<wxWindow*>(window), control);
    TlPlayAlertSound();
}

void AuthenticationPanel::OnVantApiControlChanges(wxEvent& event)
{
    event.Skip();
    wxObject* object = event.GetEventObject();
    VantApiControl* control = GetVantApiControlOf(object);
    if (control == nullptr || dynamic_cast<wxWindow*>(object)->IsBeingDeleted())
        return;
    switch (control->kind) {
    case SoapControlType_Choice: {
        auto* choice = dynamic_cast<PdCcChoice*>(object);
        if (choice == nullptr)
            return;
        ApplyDeviceEdit(object, *control, [choice](VantApiControl& held) {
            const char* id = choice->GetSelectedAsCharPtr();
            held.text = TlUtf8Cut(id != nullptr ? id : "", VantApiControl::sc_maxIdBytes);
        });
        break;
    }
    case SoapControlType_Numeric: {
        auto* text = dynamic_cast<PdCcTextCtrl*>(object);
        if (text == nullptr)
            return;
        ApplyDeviceEdit(object, *control, [text](VantApiControl& held) {
            const wxString shown = text->GetValue();
            const wxString filtered = TlExtendedTextValidator::GetValidatedString(shown, text->GetValidator());
            std::int32_t parsed = held.number;
            const bool isNumber = TlConvertFromStringToSigned(filtered.utf8_string(), parsed);
            if (isNumber)
                held.number = parsed;
            const std::int32_t limited = std::max(std::min(held.maximum, held.number), held.minimum);
            if (isNumber && shown == filtered && NumberText(limited) == filtered && limited == parsed)
                return;
            held.number = limited;
            text->SetValue(NumberText(limited), false);
        });
        break;
    }
    case SoapControlType_String: {
        auto* password = dynamic_cast<PdCcPasswordCtrl*>(object);
        auto* text = dynamic_cast<PdCcTextCtrl*>(object);
        if (password == nullptr && text == nullptr)
            return;
        ApplyDeviceEdit(object, *control, [password, text](VantApiControl& held) {
            wxWindow* window = password != nullptr ? static_cast<wxWindow*>(password) : text;
            const wxString typed = password != nullptr ? password->GetValue() : text->GetValue();
            const wxString filtered = TlExtendedTextValidator::GetValidatedString(typed, window->GetValidator());
            held.text = TlUtf8Cut(filtered.utf8_string(), VantApiControl::sc_maxStringBytes);
            if (wxString::FromUTF8(held.text.c_str()) != filtered)
                ShowVantApiValue(window, held);
        });
        break;
    }
    default:
        // Nothing of it is edited; the record is brought in line all the same.
        ApplyDeviceEdit(object, *control, [](VantApiControl&) {});
        break;
    }
}

void AuthenticationPanel::OnVantApiToggleTrue(wxEvent& event)
{
    event.Skip();
    auto* button = dynamic_cast<wxRadioButton*>(event.GetEventObject());
    if (VantApiControl* control = GetVantApiControlOf(button))
        ApplyDeviceEdit(button->GetParent(), *control, [](VantApiControl& held) { held.toggle = true; });
}

void AuthenticationPanel::OnVantApiToggleFalse(wxEvent& event)
{
    event.Skip();
    auto* button = dynamic_cast<wxRadioButton*>(event.GetEventObject());
    if (VantApiControl* control = GetVantApiControlOf(button))
        ApplyDeviceEdit(button->GetParent(), *control, [](VantApiControl& held) { held.toggle = false; });
}
