#include "ui/widgets/dialog_keys.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/modal_keys.h"

namespace {

// A dialog made as the layout makes the driver's: its controls and buttons in a content panel that
// blocks events on their way up, OK and Cancel ending it from handlers on the buttons themselves.
class KeysDialog : public wxDialog {
public:
    KeysDialog()
    {
        Create(nullptr, wxID_ANY, "Keys", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        auto* content = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        content->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
        check = new wxCheckBox(content, wxID_ANY, "Check");
        field = new wxTextCtrl(content, wxID_ANY);
        lines = new wxTextCtrl(content, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, 60), wxTE_MULTILINE);
        entering = new wxTextCtrl(content, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxTE_PROCESS_ENTER);
        const wxString items[] = {"One", "Two"};
        choice = new wxChoice(content, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, items);
        choice->SetSelection(0);
        ok = new wxButton(content, wxID_OK, "OK");
        cancel = new wxButton(content, wxID_CANCEL, "Cancel");
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (wxWindow* window : std::vector<wxWindow*>{check, field, lines, entering, choice, ok, cancel})
            column->Add(window, 0, wxEXPAND | wxALL, 2);
        content->SetSizer(column);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(content, 1, wxEXPAND);
        SetSizerAndFit(sizer);
        ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            log.push_back("OK");
            EndModal(wxID_OK);
        });
        cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            log.push_back("Cancel");
            EndModal(wxID_CANCEL);
        });
        entering->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { log.push_back("field's own Enter"); });
        TlHandleDialogKeys(*this);
    }

    // The field says when it loses the keyboard, as a field being edited hands over its text then.
    void LogFieldHandover()
    {
        field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            log.push_back("field handed over " + field->GetValue().utf8_string());
        });
    }

    wxCheckBox* check = nullptr;
    wxTextCtrl* field = nullptr;
    wxTextCtrl* lines = nullptr;
    wxTextCtrl* entering = nullptr;
    wxChoice* choice = nullptr;
    wxButton* ok = nullptr;
    wxButton* cancel = nullptr;
    std::vector<std::string> log;
};

std::string Joined(const std::vector<std::string>& log)
{
    std::string text;
    for (const std::string& line : log)
        text += (text.empty() ? "" : "; ") + line;
    return text;
}

// Escape and Enter pressed through the X server with the keyboard on each kind of control: Escape
// presses Cancel and Enter OK wherever the focus is, except where the control gives Enter a meaning
// of its own (a new line, a field's own action, the focused button it presses); a button that is
// disabled, and a dialog that gives a key away, leave the dialog open. A field being edited hands
// over its text before OK runs.
TEST(DialogKeysTest, EscapeIsCancelAndEnterTheDefaultButtonWhateverHasTheFocus)
{
    ASSERT_TRUE(StartGui());
    using Focus_t = wxWindow* (*)(KeysDialog&);
    const struct Case {
        const char* what;
        Focus_t focus;
        int key;
        std::function<void(KeysDialog&)> setUp;
        int ended;  // wxID_NONE: stays open
        const char* log;
    } cases[] = {
        {"Escape in a check box", [](KeysDialog& d) -> wxWindow* { return d.check; }, WXK_ESCAPE, nullptr, wxID_CANCEL,
         "Cancel"},
        {"Escape in a field", [](KeysDialog& d) -> wxWindow* { return d.field; }, WXK_ESCAPE, nullptr, wxID_CANCEL,
         "Cancel"},
        {"Escape on OK", [](KeysDialog& d) -> wxWindow* { return d.ok; }, WXK_ESCAPE, nullptr, wxID_CANCEL, "Cancel"},
        {"Enter in a check box", [](KeysDialog& d) -> wxWindow* { return d.check; }, WXK_RETURN, nullptr, wxID_OK, "OK"},
        {"Enter in a choice", [](KeysDialog& d) -> wxWindow* { return d.choice; }, WXK_RETURN, nullptr, wxID_OK, "OK"},
        {"Enter in a field", [](KeysDialog& d) -> wxWindow* { return d.field; }, WXK_RETURN,
         [](KeysDialog& d) {
             d.field->ChangeValue("typed");
             d.LogFieldHandover();
         },
         wxID_OK, "field handed over typed; OK"},
        {"the keypad's Enter", [](KeysDialog& d) -> wxWindow* { return d.check; }, WXK_NUMPAD_ENTER, nullptr, wxID_OK,
         "OK"},
        {"Enter on Cancel presses Cancel", [](KeysDialog& d) -> wxWindow* { return d.cancel; }, WXK_RETURN, nullptr,
         wxID_CANCEL, "Cancel"},
        {"Space on Cancel", [](KeysDialog& d) -> wxWindow* { return d.cancel; }, WXK_SPACE, nullptr, wxID_CANCEL,
         "Cancel"},
        {"Enter in a multi-line field makes a new line", [](KeysDialog& d) -> wxWindow* { return d.lines; },
         WXK_RETURN, nullptr, wxID_NONE, ""},
        {"Enter in a field that takes Enter itself", [](KeysDialog& d) -> wxWindow* { return d.entering; },
         WXK_RETURN, nullptr, wxID_NONE, "field's own Enter"},
        {"Enter while OK is disabled", [](KeysDialog& d) -> wxWindow* { return d.check; }, WXK_RETURN,
         [](KeysDialog& d) { d.ok->Disable(); }, wxID_NONE, ""},
        {"Escape given away", [](KeysDialog& d) -> wxWindow* { return d.field; }, WXK_ESCAPE,
         [](KeysDialog& d) { d.SetEscapeId(wxID_NONE); }, wxID_NONE, ""},
        {"Enter given away", [](KeysDialog& d) -> wxWindow* { return d.field; }, WXK_RETURN,
         [](KeysDialog& d) { d.SetAffirmativeId(wxID_NONE); }, wxID_NONE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysDialog dialog;
        if (c.setUp)
            c.setUp(dialog);
        int ended = 0;
        PdKeyInDialog press;
        press.focus = [&c, &dialog](wxDialog&) -> wxWindow* { return c.focus(dialog); };
        press.key = c.key;
        const PdKeyInDialogResult result = PdPressKeyInModalDialog([&] { ended = dialog.ShowModal(); }, press);
        ASSERT_TRUE(result.shown) << result.problem;
        EXPECT_EQ(result.focusAtKey, c.focus(dialog));
        EXPECT_EQ(result.stayedOpen, c.ended == wxID_NONE);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(Joined(dialog.log), c.log);
        if (c.focus(dialog) == dialog.lines)
            EXPECT_EQ(dialog.lines->GetValue(), "\n");
    }
}

// The affirmative button is the dialog's default one, which the toolkit draws as such.
TEST(DialogKeysTest, TheAffirmativeButtonIsTheDefaultOne)
{
    ASSERT_TRUE(StartGui());
    KeysDialog dialog;
    EXPECT_EQ(dialog.GetDefaultItem(), dialog.ok);
}

}  // namespace
