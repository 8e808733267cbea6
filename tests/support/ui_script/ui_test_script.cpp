#include "tests/support/ui_script/ui_test_script.h"

#include "tests/support/ui_script/ui_test_report.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/panels/base4panels.h"
#include "ui/widgets/bitmap_button.h"
#include "util/config/preference_folders.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textentry.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr std::chrono::seconds sc_longestAwait{30};
// A test that follows the dialog step by step and sends nothing for this long has gone.
constexpr std::chrono::seconds sc_longestFollowSilence{60};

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

// The radio button set among the window's children, at any depth: a radio panel's choice.
wxRadioButton* ChosenRadioButton(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* radio = dynamic_cast<wxRadioButton*>(child); radio != nullptr && radio->GetValue())
            return radio;
        if (wxRadioButton* nested = ChosenRadioButton(*child))
            return nested;
    }
    return nullptr;
}

// What the named control shows, in `text`; empty when it does, else why not.
std::string ControlText(MainDialog& dialog, const std::string& name, std::string& text)
{
    wxWindow* const window = wxWindow::FindWindowByName(wxString::FromUTF8(name), &dialog);
    if (window == nullptr)
        return "no control of that name";
    if (auto* choice = dynamic_cast<wxChoice*>(window))
        text = choice->GetStringSelection().utf8_string();
    else if (auto* field = dynamic_cast<wxTextEntry*>(window))
        text = field->GetValue().utf8_string();
    else if (auto* list = dynamic_cast<TlCcListCtrl*>(window)) {
        for (unsigned long column = 0; column < list->GetColumnCount(); ++column)
            if (list->IsColumnShown(column))
                text += (text.empty() ? "" : "|") + list->GetColumnName(column).utf8_string();
    } else if (wxRadioButton* const chosen = ChosenRadioButton(*window)) {
        text = chosen->GetLabel().utf8_string();
    } else {
        text = window->GetLabel().utf8_string();
    }
    return std::string();
}

// Presses the named button, shown and enabled, as a user's click does.
std::string PressNamedButton(MainDialog& dialog, const std::string& name)
{
    wxWindow* const window = wxWindow::FindWindowByName(wxString::FromUTF8(name), &dialog);
    if (window == nullptr)
        return "no control of that name";
    if (!window->IsShownOnScreen())
        return "the control is hidden";
    if (!window->IsEnabled())
        return "the control is disabled";
    if (dynamic_cast<TlCcBitmapButton*>(window) == nullptr && dynamic_cast<wxButton*>(window) == nullptr)
        return "no button";
    SendFrom(*window, wxEVT_BUTTON, 0);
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

// The steps of the script's complete lines from `offset` on, which moves past them: a line still
// being written waits for its end.
std::deque<std::string> ReadSteps(std::string::size_type& offset)
{
    std::ifstream file(InPreferenceFolder(sc_pdUiTestScriptName), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::deque<std::string> steps;
    for (std::string::size_type end = text.find('\n', offset); offset < text.size() && end != std::string::npos;
         end = text.find('\n', offset)) {
        const std::string line = text.substr(offset, end - offset);
        offset = end + 1;
        if (!line.empty())
            steps.push_back(line);
    }
    return steps;
}

// The dialog's panel table and its windows as the report describes them, written whole under the
// name before the name appears.
std::string WriteReport(MainDialog& dialog, const std::string& name, bool topLevelsOnly)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return "no file name";
    // Painted and on the screen before a test takes its picture: the second update waits until the
    // X server has drawn what the first sent.
    for (wxWindow* top : wxTopLevelWindows) {
        if (top->IsShown() && !topLevelsOnly) {
            top->Update();
            top->Update();
        }
    }
    const std::string path = InPreferenceFolder(name.c_str());
    const std::string written = path + ".part";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        const Base4Panels* const current = dialog.GetCurrentActive();
        out << "main\tcurrent="
            << PdUiTestReportEscape(current != nullptr ? wxString(current->GetClassInfo()->GetClassName()).utf8_string() : "")
            << '\n';
        const std::vector<MainDialogPanelData>& rows = dialog.GetPanels();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const MainDialogPanelData& row = rows[index];
            out << "row\tindex=" << index << "\tclass=" << PdUiTestReportEscape(wxString(row.className).utf8_string())
                << "\tbutton=" << PdUiTestReportEscape(wxString(row.buttonName).utf8_string())
                << "\tshown=" << (row.button != nullptr && row.button->IsShown() ? 1 : 0)
                << "\tbuilt=" << (row.panel != nullptr ? 1 : 0) << '\n';
        }
        PdWriteUiTestReport(out, topLevelsOnly);
        if (!out.flush())
            return "cannot write the report";
    }
    return std::rename(written.c_str(), path.c_str()) == 0 ? std::string() : "cannot write the report";
}

// The working record and the installed options, as the job would get them, each a line of
// hexadecimal bytes: "record <hex>", "options <hex>"; written whole under the name before it appears.
std::string WriteRecord(MainDialog& dialog, const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return "no file name";
    const PdUiContext* const context = dialog.GetUiContext();
    if (context == nullptr)
        return "no model";
    const auto hex = [](const unsigned char* bytes, std::size_t size) {
        static const char sc_digits[] = "0123456789abcdef";
        std::string text;
        text.reserve(2 * size);
        for (std::size_t i = 0; i < size; ++i) {
            text += sc_digits[bytes[i] >> 4];
            text += sc_digits[bytes[i] & 0x0F];
        }
        return text;
    };
    const PdAppModel& model = context->GetModel();
    const std::string path = InPreferenceFolder(name.c_str());
    const std::string written = path + ".part";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << "record " << hex(model.GetCoreData().GetImage(), sizeof(PdCoreData)) << '\n'
            << "options " << hex(model.GetInstallableOptions().GetImage(), sizeof(PdInstallableOptions)) << '\n';
        if (!out.flush())
            return "cannot write the record";
    }
    return std::rename(written.c_str(), path.c_str()) == 0 ? std::string() : "cannot write the record";
}

class ScriptRun : public wxTimer {
public:
    ScriptRun(MainDialog& dialog, std::deque<std::string> steps, std::string::size_type offset)
        : m_dialog(dialog), m_steps(std::move(steps)), m_offset(offset)
    {
    }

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
        const auto now = std::chrono::steady_clock::now();
        if (m_steps.empty() && m_following) {
            m_steps = ReadSteps(m_offset);
            if (m_steps.empty() && now - m_lastStep >= sc_longestFollowSilence) {
                m_following = false;
                Log("follow: no step came");
                Cancel();
            }
        }
        if (m_steps.empty()) {
            if (!m_following)
                Stop();
            return;
        }
        const std::string step = m_steps.front();
        if (Awaiting(step))
            return;
        m_steps.pop_front();
        m_lastStep = now;
        std::string shown;
        const std::string problem = Run(step, shown);
        DrawNow();
        Log(step + ": " + (!problem.empty() ? problem : IsTextStep(step) ? "shows \"" + shown + "\"" : "done"));
        if (!problem.empty() && step != "cancel") {
            Cancel();
        } else if (!problem.empty()) {
            m_steps.clear();
            m_following = false;
        }
        if (m_steps.empty() && !m_following)
            Stop();  // OK or Cancel may close the dialog within the step
    }

private:
    // The dialog does not wait for a user who will never come.
    void Cancel()
    {
        m_steps.clear();
        m_following = false;
        Log("cancel: " + (PressButton(m_dialog, wxID_CANCEL).empty() ? std::string("done") : "no button"));
    }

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

    static bool IsTextStep(const std::string& step) { return step.rfind("text ", 0) == 0; }

    std::string Run(const std::string& step, std::string& shown)
    {
        std::istringstream words(step);
        std::string verb, name, value;
        words >> verb >> name >> value;
        if (verb == "text")
            return ControlText(m_dialog, name, shown);
        if (verb == "page") {
            MainDialogPanelData* const row = m_dialog.FindPanel(wxString::FromUTF8(name));
            return row != nullptr && m_dialog.ActivatePanel(*row) ? std::string() : "no such page";
        }
        if (verb == "set")
            return SetControl(m_dialog, name, value);
        if (verb == "press")
            return PressNamedButton(m_dialog, name);
        if (verb == "ok")
            return PressButton(m_dialog, wxID_OK);
        if (verb == "cancel")
            return PressButton(m_dialog, wxID_CANCEL);
        if (verb == "await") {
            m_awaitStarted.reset();
            return std::ifstream(InPreferenceFolder(name.c_str())) ? std::string() : "the file did not come";
        }
        if (verb == "report" || verb == "state")
            return WriteReport(m_dialog, name, verb == "state");
        if (verb == "record")
            return WriteRecord(m_dialog, name);
        if (verb == "follow") {
            m_following = true;
            return std::string();
        }
        return "unknown step";
    }

    static void Log(const std::string& line)
    {
        std::ofstream(InPreferenceFolder(sc_pdUiTestScriptLogName), std::ios::app) << line << "\n";
    }

    MainDialog& m_dialog;
    std::deque<std::string> m_steps;
    std::string::size_type m_offset;  // of the script's first line not taken yet
    bool m_following = false;
    std::chrono::steady_clock::time_point m_lastStep = std::chrono::steady_clock::now();
    bool m_shown = false;
    std::optional<std::chrono::steady_clock::time_point> m_awaitStarted;
};

}  // namespace

void PdRunUiTestScriptWhenShown(MainDialog& dialog)
{
    if (!std::ifstream(InPreferenceFolder(sc_pdUiTestScriptName)))
        return;
    std::string::size_type offset = 0;
    std::deque<std::string> steps = ReadSteps(offset);
    auto* const run = new ScriptRun(dialog, std::move(steps), offset);
    // The run ends with its dialog, whether or not its steps are through.
    dialog.Bind(wxEVT_DESTROY, [run, &dialog](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == &dialog)
            delete run;
    });
    run->Start(100);
}
