/*
 * Checks the password dialog as its callers meet it: the texts and limits it takes over, when its
 * OK button becomes possible, and what comes back for the different ways of closing it. Open
 * builds a dialog that the tests inspect without a modal run, while Show goes through
 * ShowPasswordDialog and blocks until the dialog has closed. Modal runs are driven by a
 * wxTEST_DIALOG expectation, by a callback queued before the loop starts, or by a key pressed from
 * outside. The fixture's dialogs accept 1 to 8 characters in both fields.
 */
#include "ui/dialogs/password_dialog.h"

#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "tests/support/gui/modal_keys.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/dialogs/tests/main_dialog_test_support.h"
#include "ui/widgets/extended_validators.h"

namespace {

// The arguments the main dialog's OK asks with, initial texts aside.
class PasswordDialogTest : public MainDialogTest {
protected:
    // One validator serves both the id and the password. It lets letters, digits and spaces
    // through, which is why a test can start from "ab-c!" and expect "abc".
    const wxValidator* Validator() const { return TlGetExtendedValidator(TlExtValAlphaNumericSpace); }

    // The dialog has no parent and belongs to the caller, so the window goes when the returned
    // pointer leaves its scope.
    std::unique_ptr<PasswordDialog> Open(const wxString& userId = wxString(), const wxString& password = wxString(),
                                         const wxString& info = "Click the OK button after entering in Secure Print "
                                                                "ID and Password.")
    {
        return std::make_unique<PasswordDialog>(nullptr, &m_host, userId, password, "Secure Print", info,
                                                "Secure Print ID", Validator(), 1, 8, "Password", "Reenter",
                                                Validator(), 1, 8);
    }

    // Uses the limits and validators of Open. It returns after the dialog has closed, so whatever
    // is to be done to the dialog must be arranged beforehand.
    ShowPasswordDialogResult Show(const wxString& userId = wxString(), const wxString& password = wxString())
    {
        return ShowPasswordDialog(&m_host, userId, password, "Secure Print", "Info", "Secure Print ID", Validator(), 1,
                                  8, "Password", "Reenter", Validator(), 1, 8);
    }

    // Runs the dialog modally for real; `act` does to it what a user does, once the loop runs.
    ShowPasswordDialogResult ShowAndDo(std::function<void(PasswordDialog&)> act)
    {
        // Queued before Show because Show blocks: the pending call is dispatched by the modal
        // loop, and by then the dialog is among the top-level windows.
        wxTheApp->CallAfter([act] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<PasswordDialog*>(window)) {
                    act(*dialog);
                    // Leaves the loop at once, since `act` may have closed the dialog and so
                    // changed the list being walked.
                    return;
                }
            // Without this failure, a dialog that did not open would look like a cancelled one, as
            // both leave the result empty.
            ADD_FAILURE() << "no password dialog is open";
        });
        return Show();
    }

    // Compared before and after a call that must open nothing, to show that no window was left
    // behind.
    static std::size_t TopLevelCount() { return wxTopLevelWindows.GetCount(); }
};

TEST_F(PasswordDialogTest, ShowsTheCallersTextsAndTheLocalisedButtonsAtLeast400PixelsWide)
{
    std::unique_ptr<PasswordDialog> dialog = Open();
    // Stops the test early, because the lines below follow pointers from FindWindow, which is null
    // for a name it does not find.
    ASSERT_TRUE(dialog->IsValid());
    EXPECT_EQ(dialog->GetTitle(), "Secure Print");
    EXPECT_EQ(dialog->FindWindow("PASSWORDPANEL_LBL_INFO")->GetLabel(),
              "Click the OK button after entering in Secure Print ID and Password.");
    EXPECT_EQ(dialog->FindWindow("PASSWORDPANEL_LBL_USERID")->GetLabel(), "Secure Print ID");
    EXPECT_EQ(dialog->FindWindow("PASSWORDPANEL_LBL_PASSWORD")->GetLabel(), "Password");
    EXPECT_EQ(dialog->GetPasswordCtrl()->GetRepeatLabel()->GetLabel(), "Reenter");
    EXPECT_EQ(dialog->GetOkButton()->GetLabel(), "OK");
    EXPECT_EQ(dialog->GetCancelButton()->GetLabel(), "Cancel");
    EXPECT_EQ(dialog->GetUserIdCtrl()->GetMinLength(), 1u);
    EXPECT_EQ(dialog->GetUserIdCtrl()->GetMaxLength(), 8u);
    EXPECT_EQ(dialog->GetPasswordCtrl()->GetMaxLength(), 8u);
    EXPECT_GE(dialog->GetSize().GetWidth(), 400);
    // Nothing has been typed yet, and an empty id is below the minimum length of 1.
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    dialog->Show();
    // With the repetition left empty, the picture shows the dialog half filled and OK still
    // impossible.
    TypeIntoPasswordDialog(*dialog, "AB 12", "4711", "");
    PdSaveScreenshot(dialog.get(), "password_dialog");
    dialog->Hide();

    // Short texts do not make it narrower.
    std::unique_ptr<PasswordDialog> narrow = std::make_unique<PasswordDialog>(
        nullptr, &m_host, "", "", "T", "", "I", nullptr, 0, 8, "P", "R", nullptr, 0, 8);
    // This one has one-letter texts, no validators and minimum lengths of 0, so its width cannot
    // come from the caller's texts.
    ASSERT_TRUE(narrow->IsValid());
    EXPECT_GE(narrow->GetSize().GetWidth(), 400);
    // An empty information text empties the layout's.
    EXPECT_EQ(narrow->FindWindow("PASSWORDPANEL_LBL_INFO")->GetLabel(), "");
}

TEST_F(PasswordDialogTest, OkIsPossibleOnlyForAnIdAndAMatchingPasswordWithinTheirLimits)
{
    // The rows touch both ends of the limits: "7" has one character and "12345678" has eight, and
    // both pass. In the last row the empty password equals its empty repetition, yet OK stays
    // disabled because the minimum is 1.
    const struct {
        const char* id;
        const char* password;
        const char* repeat;
        bool enabled;
    } cases[] = {
        {"", "4711", "4711", false},        {"7", "4711", "4711", true},       {"AB 12cd", "x", "x", true},
        {"12345678", "12345678", "12345678", true}, {"77", "4711", "4712", false}, {"77", "4711", "", false},
        {"77", "", "", false},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, so that nothing typed for one row can influence the next.
        std::unique_ptr<PasswordDialog> dialog = Open();
        ASSERT_TRUE(dialog->IsValid());
        TypeIntoPasswordDialog(*dialog, c.id, c.password, c.repeat);
        EXPECT_EQ(dialog->GetOkButton()->IsEnabled(), c.enabled) << c.id << " " << c.password << " " << c.repeat;
    }
}

TEST_F(PasswordDialogTest, InitialTextsAreShownAndConfirmedAsTheirValidatorLetsThemThrough)
{
    std::unique_ptr<PasswordDialog> dialog = Open("ab-c!", "12#3");
    ASSERT_TRUE(dialog->IsValid());
    // The validator also applies to texts set by the caller: "ab-c!" loses '-' and '!', and "12#3"
    // loses '#'.
    EXPECT_EQ(dialog->GetUserIdCtrl()->GetValue(), "abc");
    EXPECT_EQ(dialog->GetPasswordCtrl()->GetValue(), "123");
    EXPECT_EQ(dialog->GetUserId(), "abc");
    EXPECT_EQ(dialog->GetPassword(), "123");

    ShowPasswordDialogResult result;
    // OK is clicked without typing a repetition, so an initial password must count as already
    // confirmed. The result carries the filtered texts, not the ones passed in.
    wxTEST_DIALOG(result = Show("ab-c!", "12#3"), ExpectModalDialog<PasswordDialog>([](PasswordDialog& shown) {
                      return ClickPasswordDialogButton(shown, wxID_OK);
                  }));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.userId, "abc");
    EXPECT_EQ(result.password, "123");
}

TEST_F(PasswordDialogTest, OkGivesBackWhatWasTyped)
{
    ShowPasswordDialogResult result;
    // The lambda plays the user while Show is in its modal call; wxTEST_DIALOG fails the test if
    // the expected dialog does not come up.
    wxTEST_DIALOG(result = Show(), ExpectModalDialog<PasswordDialog>([](PasswordDialog& shown) {
                      TypeIntoPasswordDialog(shown, "Joe 7", "s3cret", "s3cret");
                      return ClickPasswordDialogButton(shown, wxID_OK);
                  }));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.userId, "Joe 7");
    EXPECT_EQ(result.password, "s3cret");
}

TEST_F(PasswordDialogTest, CancelEscapeAndTheCloseBoxGiveNothingBackWhateverWasTyped)
{
    // The ways out share one signature, so that the loop below can try them all against the same
    // typed input.
    const std::function<void(PasswordDialog&)> closings[] = {
        [](PasswordDialog& dialog) { ClickPasswordDialogButton(dialog, wxID_CANCEL); },
        [](PasswordDialog& dialog) {
            // Sent to the dialog itself as wxEVT_CHAR_HOOK, the event in which wxDialog looks for
            // Escape, so no field needs the keyboard focus here.
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&dialog);
            dialog.ProcessWindowEvent(escape);
        },
        [](PasswordDialog& dialog) { dialog.Close(); },
    };
    for (std::size_t i = 0; i < std::size(closings); ++i) {
        // The typed texts are valid and match, so OK would be possible; an empty result therefore
        // comes from the way of closing and not from missing input. Capturing by reference works
        // because ShowAndDo returns after the callback has run.
        const ShowPasswordDialogResult result = ShowAndDo([&](PasswordDialog& dialog) {
            TypeIntoPasswordDialog(dialog, "77", "4711", "4711");
            closings[i](dialog);
        });
        EXPECT_FALSE(result.ok) << i;
        EXPECT_TRUE(result.userId.empty() && result.password.empty()) << i;
    }
    // The modal run of OK, for comparison.
    const ShowPasswordDialogResult ok = ShowAndDo([](PasswordDialog& dialog) {
        // Same input as in the loop and a different button, which shows that ShowAndDo does pass
        // typed texts back.
        TypeIntoPasswordDialog(dialog, "77", "4711", "4711");
        ClickPasswordDialogButton(dialog, wxID_OK);
    });
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.password, "4711");
}

// The keys as a user presses them through the X server, after typing: Escape gives nothing back
// with the keyboard in any field; Enter is OK with both texts valid (also in the repetition, whose
// entry is taken first) and leaves the dialog open while OK is disabled.
TEST_F(PasswordDialogTest, EscapeCancelsAndEnterIsOkWhileOkIsPossible)
{
    using Focus_t = wxWindow* (*)(PasswordDialog&);
    // The return type is spelled out because a lambda converts to a function pointer of exactly
    // its own signature, and the getters return more derived types.
    const Focus_t idField = [](PasswordDialog& d) -> wxWindow* { return d.GetUserIdCtrl(); };
    const Focus_t passwordField = [](PasswordDialog& d) -> wxWindow* { return d.GetPasswordCtrl()->GetPasswordField(); };
    const Focus_t repeatField = [](PasswordDialog& d) -> wxWindow* { return d.GetPasswordCtrl()->GetRepeatField(); };
    const struct {
        const char* what;
        Focus_t focus;
        const char* repeat;
        int key;
        bool ok;
        // Kept apart from `ok`: Escape and a refused Enter both give a result that is not ok, but
        // Escape closes the dialog and the refused Enter does not.
        bool stays;
    } cases[] = {
        {"Escape in the id", idField, "4711", WXK_ESCAPE, false, false},
        {"Escape in the password", passwordField, "4711", WXK_ESCAPE, false, false},
        {"Escape in the repetition", repeatField, "4711", WXK_ESCAPE, false, false},
        {"Enter in the id", idField, "4711", WXK_RETURN, true, false},
        {"Enter in the repetition", repeatField, "4711", WXK_RETURN, true, false},
        {"Enter with a repetition that differs", repeatField, "4712", WXK_RETURN, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PdKeyInDialog press;
        // Typed first, so that the repetition shows and can take the keyboard.
        press.before = [&c](wxDialog& dialog) {
            // The hook receives a plain wxDialog; the cast holds because the dialog that Show
            // opens is a PasswordDialog.
            auto& password = static_cast<PasswordDialog&>(dialog);
            TypeIntoPasswordDialog(password, "77", "4711", c.repeat);
            wxWindow* field = c.focus(password);
            field->SetFocus();
            // Focus can arrive some events after SetFocus, and a key pressed before that would
            // reach another window.
            RunUntil([field] { return field->HasFocus(); }, sc_stepIdleDeadline);
        };
        press.key = c.key;
        ShowPasswordDialogResult result;
        // Show runs inside the helper and fills `result` by reference, while `run` tells whether a
        // dialog showed and whether the key left it open.
        const PdKeyInDialogResult run = PdPressKeyInModalDialog([&] { result = Show(); }, press);
        ASSERT_TRUE(run.shown) << run.problem;
        EXPECT_EQ(run.stayedOpen, c.stays);
        EXPECT_EQ(result.ok, c.ok);
        // A result that is not ok carries empty texts, also in the row with "4712", where a valid
        // id had been typed.
        EXPECT_EQ(result.userId, c.ok ? "77" : "");
        EXPECT_EQ(result.password, c.ok ? "4711" : "");
    }
}

TEST_F(PasswordDialogTest, OneAtATimeAndNoneWithoutAnApplication)
{
    int shown = 0;
    ShowPasswordDialogResult second;
    // Preset to true, so that the check below passes only if the refused call really overwrote it.
    second.ok = true;
    wxTEST_DIALOG(Show(), ExpectModalDialog<PasswordDialog>([&](PasswordDialog& dialog) {
                      ++shown;
                      // A second dialog would be a modal run the test does not expect, and fail it.
                      second = Show("77", "4711");
                      // The first dialog must go on working after the refused call, so it is
                      // filled in and confirmed as usual.
                      TypeIntoPasswordDialog(dialog, "77", "4711", "4711");
                      return ClickPasswordDialogButton(dialog, wxID_OK);
                  }));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(second.ok);
    EXPECT_TRUE(second.userId.empty() && second.password.empty());

    const std::size_t windows = TopLevelCount();
    const ShowPasswordDialogResult none = ShowPasswordDialog(nullptr, "77", "4711", "T", "I", "U", nullptr, 1, 8, "P",
                                                             "R", nullptr, 1, 8);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.userId.empty() && none.password.empty());
    EXPECT_EQ(TopLevelCount(), windows);

    // Made by class name it has no window and is never valid.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("PasswordDialog"));
    // `made` keeps the ownership and this pointer only borrows the object. It is null if the class
    // name is not registered or names another type.
    auto* byName = dynamic_cast<PasswordDialog*>(made.get());
    ASSERT_NE(byName, nullptr);
    EXPECT_FALSE(byName->IsValid());
    EXPECT_EQ(byName->GetHandle(), nullptr);
    EXPECT_EQ(TopLevelCount(), windows);

    // Once closed, it opens again.
    wxTEST_DIALOG(Show(), ExpectModalDialog<PasswordDialog>([&](PasswordDialog&) {
                      ++shown;
                      return wxID_CANCEL;
                  }));
    // The second run counts as well, so the refusal of a second dialog must end with the run that
    // caused it.
    EXPECT_EQ(shown, 2);
}

}  // namespace
