#include "ui/widgets/dialog_keys.h"

#include <wx/anybutton.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "ui/widgets/bitmap_button.h"

namespace {

// The dialog's button of `id`, when a click could press it now.
wxButton* PressableButton(wxDialog& dialog, int id)
{
    if (id == wxID_NONE || id == wxID_ANY)
        return nullptr;
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    return button != nullptr && button->IsShownOnScreen() && button->IsEnabled() ? button : nullptr;
}

// As wxWidgets reads the escape id: wxID_ANY is Cancel, or the affirmative button without one.
wxButton* EscapeButton(wxDialog& dialog)
{
    const int id = dialog.GetEscapeId();
    if (id != wxID_ANY)
        return PressableButton(dialog, id);
    if (dialog.FindWindow(wxID_CANCEL) != nullptr)
        return PressableButton(dialog, wxID_CANCEL);
    return PressableButton(dialog, dialog.GetAffirmativeId());
}

// The control under the focus gives Enter a meaning of its own.
bool KeepsEnter(const wxObject* origin)
{
    if (const auto* field = dynamic_cast<const wxTextCtrl*>(origin))
        return field->HasFlag(wxTE_MULTILINE) || field->HasFlag(wxTE_PROCESS_ENTER);
    return dynamic_cast<const wxAnyButton*>(origin) != nullptr || dynamic_cast<const TlCcBitmapButton*>(origin) != nullptr;
}

void Press(wxButton& button)
{
    button.SetFocus();
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.GetEventHandler()->ProcessEvent(click);
}

void OnCharHook(wxDialog& dialog, wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool escape = key == WXK_ESCAPE;
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    wxButton* button = nullptr;
    if (!event.HasAnyModifiers() && !dialog.IsBeingDeleted()) {
        if (escape)
            button = EscapeButton(dialog);
        else if (enter && !KeepsEnter(event.GetEventObject()))
            button = PressableButton(dialog, dialog.GetAffirmativeId());
    }
    if (button == nullptr) {
        event.Skip();
        return;
    }
    Press(*button);
}

// The windows inside the dialog at which a key stops on its way up.
void BindBlockingWindows(wxDialog& dialog, wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (child->HasExtraStyle(wxWS_EX_BLOCK_EVENTS))
            child->Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) { OnCharHook(dialog, event); });
        BindBlockingWindows(dialog, *child);
    }
}

}  // namespace

void TlHandleDialogKeys(wxDialog& dialog)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) { OnCharHook(dialog, event); });
    BindBlockingWindows(dialog, dialog);
    if (auto* affirmative = dynamic_cast<wxButton*>(dialog.FindWindow(dialog.GetAffirmativeId())))
        affirmative->SetDefault();
}
