#include "ui/app/ui_test_script.h"

#include "ui/dialogs/main_dialog.h"
#include "util/config/preference_folders.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr std::chrono::seconds sc_longestAwait{30};

std::string InPreferenceFolder(const char* name)
{
    return TlGetUserPreferencesFolder() + "/" + name;
}

// Sends the event of a user's change from the control, after giving it the value.
void SendFrom(wxWindow& control, wxEventType type, int value, const wxString& text = wxString())
{
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    event.SetInt(value);
    event.SetString(text);
    control.GetEventHandler()->ProcessEvent(event);
}

// Empty when the step was done, else why not.
std::string SetControl(MainDialog& dialog, const std::string& name, const std::string& value)
{
    wxWindow* const window = wxWindow::FindWindowByName(wxString::FromUTF8(name), &dialog);
    if (window == nullptr)
        return "no control of that name";
    if (!window->IsShown())
        return "the control is hidden";
    if (!window->IsEnabled())
        return "the control is disabled";
    char* end = nullptr;
    const long number = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0')
        return "the value is no number";
    if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
        check->SetValue(number != 0);
        SendFrom(*check, wxEVT_CHECKBOX, check->GetValue() ? 1 : 0);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
        radio->SetValue(true);
        SendFrom(*radio, wxEVT_RADIOBUTTON, 1);
    } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
        if (number < 0 || number >= static_cast<long>(choice->GetCount()))
            return "no item of that index";
        choice->SetSelection(static_cast<int>(number));
        SendFrom(*choice, wxEVT_CHOICE, static_cast<int>(number), choice->GetString(static_cast<unsigned int>(number)));
    } else {
        return "a control of a kind the script cannot set";
    }
    return std::string();
}

std::string PressButton(MainDialog& dialog, int id)
{
    auto* const button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    if (button == nullptr)
        return "no such button";
    SendFrom(*button, wxEVT_BUTTON, 0);
    return std::string();
}

class ScriptRun : public wxTimer {
public:
    ScriptRun(MainDialog& dialog, std::deque<std::string> steps) : m_dialog(dialog), m_steps(std::move(steps)) {}

    void Notify() override
    {
        if (!m_dialog.IsShown() || !m_dialog.IsInitializationFinished())
            return;
        if (!m_shown) {
            m_shown = true;
            DrawNow();
            Log("shown");
            return;  // the first step after the dialog has drawn once
        }
        if (m_steps.empty()) {
            Stop();
            return;
        }
        const std::string step = m_steps.front();
        if (Awaiting(step))
            return;
        m_steps.pop_front();
        const std::string problem = Run(step);
        DrawNow();
        Log(step + ": " + (problem.empty() ? "done" : problem));
        if (!problem.empty()) {
            // The dialog does not wait for a user who will never come.
            m_steps.clear();
            if (step != "cancel")
                Log("cancel: " + (PressButton(m_dialog, wxID_CANCEL).empty() ? std::string("done") : "no button"));
        }
        if (m_steps.empty())
            Stop();  // OK or Cancel may close the dialog within the step
    }

private:
    // What the step changed is drawn and on its way to the X server before its line is logged, so
    // that a test picturing the screen on the line sees it: the events it left behind handled,
    // then the dialog's invalid parts painted (Update flushes the display).
    void DrawNow()
    {
        if (wxTheApp != nullptr)
            wxTheApp->ProcessPendingEvents();
        if (m_dialog.IsShown() && !m_dialog.IsBeingDeleted())
            m_dialog.Update();
    }

    // An await step whose file is not there yet, within its time.
    bool Awaiting(const std::string& step)
    {
        std::istringstream words(step);
        std::string verb, name;
        words >> verb >> name;
        if (verb != "await" || std::ifstream(InPreferenceFolder(name.c_str())))
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (!m_awaitStarted)
            m_awaitStarted = now;
        return now - *m_awaitStarted < sc_longestAwait;
    }

    std::string Run(const std::string& step)
    {
        std::istringstream words(step);
        std::string verb, name, value;
        words >> verb >> name >> value;
        if (verb == "page") {
            MainDialogPanelData* const row = m_dialog.FindPanel(wxString::FromUTF8(name));
            return row != nullptr && m_dialog.ActivatePanel(*row) ? std::string() : "no such page";
        }
        if (verb == "set")
            return SetControl(m_dialog, name, value);
        if (verb == "ok")
            return PressButton(m_dialog, wxID_OK);
        if (verb == "cancel")
            return PressButton(m_dialog, wxID_CANCEL);
        if (verb == "await") {
            m_awaitStarted.reset();
            return std::ifstream(InPreferenceFolder(name.c_str())) ? std::string() : "the file did not come";
        }
        return "unknown step";
    }

    static void Log(const std::string& line)
    {
        std::ofstream(InPreferenceFolder(sc_pdUiTestScriptLogName), std::ios::app) << line << "\n";
    }

    MainDialog& m_dialog;
    std::deque<std::string> m_steps;
    bool m_shown = false;
    std::optional<std::chrono::steady_clock::time_point> m_awaitStarted;
};

}  // namespace

void PdRunUiTestScriptWhenShown(MainDialog& dialog)
{
    std::ifstream file(InPreferenceFolder(sc_pdUiTestScriptName));
    if (!file)
        return;
    std::deque<std::string> steps;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty())
            steps.push_back(line);
    }
    auto* const run = new ScriptRun(dialog, std::move(steps));
    // The run ends with its dialog, whether or not its steps are through.
    dialog.Bind(wxEVT_DESTROY, [run, &dialog](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == &dialog)
            delete run;
    });
    run->Start(100);
}
