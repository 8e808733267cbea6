// The library's password control as a user meets it: fields shown and hidden, colours, typing,
// confirmation by focus loss, the tab order and the layout handler.

#include "ui/widgets/password_ctrl.h"

#include "tests/support/gui/screenshot.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/tests/text_field_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Puts real password controls into a frame, feeds them keys, focus changes and direct calls, and
// checks what their fields show and which value they report. The tests turn on three texts: the
// one in the password field, the one in the repetition, and the confirmed password behind them.
// Typing changes only the fields; GetValue moves on once both texts match and their length is
// allowed, and leaving the control then closes the repetition. The fixture owns the frame and
// counts the change and focus-loss events of the controls made by NewControl, so tests compare
// those counts with a value taken beforehand.
const wxColour sc_red(255, 0, 0);

// Gives a test its own frame with a vertical sizer, to which controls are added one below the
// other. The controls are children of the frame, so they are held as plain pointers and go when it
// goes.
class PasswordCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These must be fatal: without a running GUI or a frame, the following lines would work on
        // a null pointer.
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        // The frame takes ownership of the sizer here; m_sizer is only kept for adding items
        // later.
        m_frame->SetSizer(m_sizer);
    }

    // Builds a control in two steps, default construction and then Create, and sets limits and
    // label before returning it. It is not shown explicitly here, so tests that look at visible
    // fields call Show(true) themselves. The default limits of 0 to 32 keep length out of the way
    // where a test is about something else.
    TlCcPasswordCtrl* NewControl(unsigned long minLength = 0, unsigned long maxLength = 32)
    {
        auto* control = new TlCcPasswordCtrl();
        // A function that returns a value cannot use the ASSERT macros, which return without one,
        // so a failure is recorded and the function goes on.
        EXPECT_TRUE(control->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(400, -1)));
        control->SetMinLength(minLength);
        control->SetMaxLength(maxLength);
        control->SetRepeatLabel("Reenter");
        m_sizer->Add(control, 0, wxEXPAND);
        m_frame->Layout();
        // Bound after the limits and the label are set, so nothing those calls may send is
        // counted.
        control->Bind(TlCc_PASSWORDCTRL_CHANGED, [this](wxCommandEvent&) { ++m_changes; });
        control->Bind(wxEVT_COMMAND_KILL_FOCUS, [this](wxCommandEvent&) { ++m_focusLosses; });
        return control;
    }
    // A plain field beside the control, to take the focus from it.
    wxTextCtrl* Elsewhere()
    {
        // Made on first use, so tests that never ask for it have no extra field in the frame or in
        // its tab order.
        if (m_elsewhere == nullptr) {
            m_elsewhere = new wxTextCtrl(m_frame.get(), wxID_ANY);
            m_sizer->Add(m_elsewhere);
            m_frame->Layout();
        }
        return m_elsewhere;
    }
    // Asks for the focus and then lets events run until the window reports having it, since the
    // toolkit may grant it later than the call. The result has to be checked before typing, or
    // keys could go to a field that is not ready.
    static bool Focus(wxWindow* window)
    {
        window->SetFocus();
        return YieldUntil([window] { return window->HasFocus(); });
    }
    // The spacer is the row's last item.
    static bool SpacerShown(TlCcPasswordCtrl* control)
    {
        wxSizer* row = control->GetSizer();
        // A spacer is no window, so its visibility can only be asked of its sizer item.
        return row->GetItem(row->GetItemCount() - 1)->IsShown();
    }
    // Rebuilds the colour from its three channels and so drops the alpha value, which would
    // otherwise take part in the comparison with sc_red.
    static wxColour Shown(wxWindow* field)
    {
        const wxColour c = field->GetBackgroundColour();
        return wxColour(c.Red(), c.Green(), c.Blue());
    }

    std::unique_ptr<wxFrame> m_frame;
    wxBoxSizer* m_sizer = nullptr;
    wxTextCtrl* m_elsewhere = nullptr;
    int m_changes = 0;
    int m_focusLosses = 0;
};

// SetValue fills both fields although only one is visible, so a stored password counts as already
// repeated. Typing x makes the password "secret1x", which no longer equals the confirmed text: the
// repetition is emptied, takes the place of the spacer together with its label, and turns red
// because "" differs from "secret1x".
TEST_F(PasswordCtrlTest, AStoredPasswordShowsOnlyThePasswordFieldAndTypingOpensTheRepetition)
{
    TlCcPasswordCtrl* control = NewControl();
    control->SetValue("secret1");
    control->Show(true);
    Settle();
    EXPECT_TRUE(control->GetPasswordField()->IsShown());
    EXPECT_FALSE(control->GetRepeatField()->IsShown());
    EXPECT_FALSE(control->GetRepeatLabel()->IsShown());
    EXPECT_TRUE(SpacerShown(control));
    EXPECT_EQ(control->GetPasswordField()->GetValue(), "secret1");
    EXPECT_EQ(control->GetRepeatField()->GetValue(), "secret1");
    EXPECT_EQ(control->GetValue(), "secret1");
    EXPECT_EQ(control->GetUiState(), TlCcPasswordCtrl::PasswordUiShowPassword);
    EXPECT_TRUE(control->GetPasswordField()->HasFlag(wxTE_PASSWORD));

    ASSERT_TRUE(Focus(control->GetPasswordField()));
    control->GetPasswordField()->SetInsertionPointEnd();
    // Taken after SetValue and the focus change, so that only events caused by the key are
    // measured.
    const int changes = m_changes;
    EXPECT_TRUE(TypeChar(control->GetPasswordField(), 'x'));
    Settle();
    EXPECT_GT(m_changes, changes);
    EXPECT_TRUE(control->GetRepeatField()->IsShown());
    EXPECT_TRUE(control->GetRepeatLabel()->IsShown());
    EXPECT_EQ(control->GetRepeatLabel()->GetLabel(), "Reenter");
    EXPECT_FALSE(SpacerShown(control));
    EXPECT_EQ(control->GetRepeatField()->GetValue(), "") << "the repetition starts empty";
    EXPECT_EQ(Shown(control->GetRepeatField()), sc_red) << "the texts differ";
    EXPECT_EQ(control->GetValue(), "secret1") << "nothing confirmed yet";
    // All three flags hold at once: the password field is there, the repetition is open, and its
    // text differs. The length flag is absent, as eight characters lie within 0 to 32.
    EXPECT_EQ(control->GetUiState(), TlCcPasswordCtrl::PasswordUiShowPassword | TlCcPasswordCtrl::PasswordUiShowRepeat |
                                         TlCcPasswordCtrl::PasswordUiRepeatMismatch);
}

// Follows a change from "old" to "newpass" to its end. The value stays "old" while the repetition
// is empty, becomes "newpass" as soon as both texts match, and the repetition closes only when the
// focus leaves the control.
TEST_F(PasswordCtrlTest, EqualTextsConfirmOnLeavingAndHideTheRepetition)
{
    TlCcPasswordCtrl* control = NewControl();
    // Creates the other field before the editing starts, so that its layout does not disturb the
    // control in the middle of the test.
    Elsewhere();
    control->SetValue("old");
    control->Show(true);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    // Selecting everything lets the first key replace "old"; otherwise the new text would be added
    // to it.
    control->GetPasswordField()->SelectAll();
    TypeText(control->GetPasswordField(), "newpass");
    Settle();
    ASSERT_TRUE(control->GetRepeatField()->IsShown());
    ASSERT_TRUE(Focus(control->GetRepeatField()));
    EXPECT_EQ(control->GetValue(), "old");
    // Taken once the repetition has the focus, so that the move between the two fields does not
    // stand for leaving the control.
    const int losses = m_focusLosses;
    TypeText(control->GetRepeatField(), "newpass");
    Settle();
    EXPECT_EQ(Shown(control->GetRepeatField()), Shown(control->GetPasswordField())) << "no longer red";
    EXPECT_EQ(control->GetValue(), "newpass") << "a matching pair stands for the control";
    ASSERT_TRUE(Focus(Elsewhere()));
    Settle();
    EXPECT_GT(m_focusLosses, losses) << "the focus loss is reported as a command";
    EXPECT_FALSE(control->GetRepeatField()->IsShown());
    EXPECT_FALSE(control->GetRepeatLabel()->IsShown());
    EXPECT_TRUE(SpacerShown(control));
    EXPECT_EQ(control->GetValue(), "newpass");
    // The repetition flag is gone too, which shows that "newpass" is now the confirmed text and
    // not merely a matching pair.
    EXPECT_EQ(control->GetUiState(), TlCcPasswordCtrl::PasswordUiShowPassword);
}

// With a minimum of 8, "short" has 5 characters and stays red wherever the focus is. Repeating it
// correctly does not help: the pair matches, but the length still bars it, so GetValue keeps the
// empty text it began with.
TEST_F(PasswordCtrlTest, ATooShortPasswordIsRedAlsoWhileTheRepetitionHasTheFocus)
{
    TlCcPasswordCtrl* control = NewControl(8, 32);
    control->Show(true);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    TypeText(control->GetPasswordField(), "short");
    Settle();
    EXPECT_EQ(Shown(control->GetPasswordField()), sc_red);
    EXPECT_NE(control->GetUiState() & TlCcPasswordCtrl::PasswordUiInvalidLength, 0u);
    ASSERT_TRUE(Focus(control->GetRepeatField()));
    Settle();
    EXPECT_EQ(Shown(control->GetPasswordField()), sc_red) << "by the field's own minimum";
    EXPECT_EQ(Shown(control->GetRepeatField()), sc_red) << "an empty repetition below the minimum";
    TypeText(control->GetRepeatField(), "short");
    Settle();
    EXPECT_FALSE(control->AreValuesOfPasswordControlsValid());
    EXPECT_EQ(control->GetValue(), "") << "too short to count";
}

// Each red field says why: the password's length against the limit it breaks, the repetition that
// it differs; a field with nothing wrong shows no such tooltip.
TEST_F(PasswordCtrlTest, RedFieldsSayWhyInTheirToolTips)
{
    // Replaces the wording with one that spells out the problem's number and its limit, so the
    // checks do not depend on real message texts. The former texts are returned and are put back
    // at the end, as the setting is not tied to this control.
    const TlFieldProblemTexts_t before =
        TlSetFieldProblemTexts([](TlFieldProblem_e problem, std::uint64_t limit) {
            return wxString::Format("problem %d limit %llu", static_cast<int>(problem),
                                    static_cast<unsigned long long>(limit));
        });
    TlCcPasswordCtrl* control = NewControl(4, 6);
    control->Show(true);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    TypeText(control->GetPasswordField(), "ab");
    Settle();
    // Two characters are below the minimum of 4, so the tooltip carries that limit. The differing
    // repetition has no limit to name and gets 0.
    EXPECT_EQ(control->GetPasswordField()->GetToolTipText(), "problem 2 limit 4");
    EXPECT_EQ(control->GetRepeatField()->GetToolTipText(), "problem 4 limit 0");
    // The caret is still behind "ab", so the password becomes "abcd", which just reaches the
    // minimum and clears the tooltip.
    TypeText(control->GetPasswordField(), "cd");
    Settle();
    EXPECT_EQ(control->GetPasswordField()->GetToolTip(), nullptr);
    ASSERT_TRUE(Focus(control->GetRepeatField()));
    TypeText(control->GetRepeatField(), "abcd");
    Settle();
    EXPECT_EQ(control->GetRepeatField()->GetToolTip(), nullptr);
    // Longer than the maximum, as only a text put in from outside the typing can be.
    control->GetPasswordField()->ChangeValue("abcdefgh");
    // ChangeValue sends no text event, so the control has to be told by hand that its password
    // field changed. The eight characters then break the maximum of 6.
    control->UpdateFromSubControl(TlCcPasswordCtrl::PasswordSubCtrlPassword, false);
    EXPECT_EQ(control->GetPasswordField()->GetToolTipText(), "problem 3 limit 6");
    TlSetFieldProblemTexts(before);
}

// The validator rejects the # in "a#b" and lets the letters through, leaving "ab". The password
// field has to come first, because typing there is what opens the repetition.
TEST_F(PasswordCtrlTest, RefusedCharactersVanishFromEitherFieldWithTheBell)
{
    TlCcPasswordCtrl* control = NewControl(0, 32);
    control->SetValidator(*TlGetExtendedValidator(TlExtValAsciiRestricted));
    control->Show(true);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    for (TlCcPasswordSubCtrl* field : {control->GetPasswordField(), control->GetRepeatField()}) {
        // Made anew for each field, so a bell from the password field cannot pass for one from the
        // repetition.
        AlertCounter alerts;
        field->SetInsertionPointEnd();
        TypeText(field, "a#b");
        Settle();
        EXPECT_EQ(field->GetValue(), "ab") << field->GetType();
        EXPECT_GE(alerts.Count(), 1u) << field->GetType();
    }
}

// A maximum of 0 is a real limit here and does not mean unlimited. Both a plain and an accented
// letter are turned away, each with one alert.
TEST_F(PasswordCtrlTest, MaximumZeroRefusesEveryKey)
{
    TlCcPasswordCtrl* control = NewControl(0, 0);
    control->Show(true);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    AlertCounter alerts;
    EXPECT_FALSE(TypeChar(control->GetPasswordField(), 'a'));
    EXPECT_FALSE(TypeChar(control->GetPasswordField(), L'\u00e9'));
    EXPECT_EQ(control->GetPasswordField()->GetValue(), "");
    EXPECT_EQ(alerts.Count(), 2u);
}

// Disabling ends an edit without confirming it: "keptzz" is dropped, both fields get "kept" back
// and the repetition closes. Enabling again must not bring the abandoned text back.
TEST_F(PasswordCtrlTest, DisablingWhileEditingRestoresTheConfirmedPassword)
{
    TlCcPasswordCtrl* control = NewControl();
    control->SetValue("kept");
    control->Show(true);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    control->GetPasswordField()->SetInsertionPointEnd();
    TypeText(control->GetPasswordField(), "zz");
    Settle();
    ASSERT_TRUE(control->GetRepeatField()->IsShown());
    control->Enable(false);
    Settle();
    EXPECT_EQ(control->GetPasswordField()->GetValue(), "kept");
    EXPECT_EQ(control->GetRepeatField()->GetValue(), "kept");
    EXPECT_FALSE(control->GetRepeatField()->IsShown());
    EXPECT_EQ(control->GetValue(), "kept");
    control->Enable(true);
    EXPECT_EQ(control->GetPasswordField()->GetValue(), "kept");
}

TEST_F(PasswordCtrlTest, VerifiedSetValueRefusesTheCurrentAndOutOfRangeTexts)
{
    TlCcPasswordCtrl* control = NewControl(2, 6);
    control->SetValue("abc");
    const int changes = m_changes;
    // The rows build on each other, as an accepted text becomes the current one. With limits 2 to
    // 6, "abc" is refused as already set, "abcdefg" has 7 characters and "a" has 1; "abcdef" and
    // "xy" sit exactly on the two limits and are accepted.
    const struct {
        const char* text;
        bool set;
    } cases[] = {{"abc", false}, {"abcdefg", false}, {"a", false}, {"abcdef", true}, {"xy", true}};
    for (const auto& c : cases) {
        const wxString before = control->GetValue();
        EXPECT_EQ(control->VerifiedSetValue(c.text), c.set) << c.text;
        EXPECT_EQ(control->GetValue(), c.set ? wxString(c.text) : before) << c.text;
    }
    EXPECT_EQ(m_changes, changes + 2) << "only the two settings are announced";
}

// One key opens the repetition, which must be shown before it can take the focus. This test adds
// no other field, so going forward from the last one comes round to the first.
TEST_F(PasswordCtrlTest, TabFromTheRepetitionReturnsToThePasswordField)
{
    TlCcPasswordCtrl* control = NewControl();
    control->Show(true);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    TypeChar(control->GetPasswordField(), 'p');
    Settle();
    ASSERT_TRUE(Focus(control->GetRepeatField()));
    control->GetRepeatField()->Navigate(wxNavigationKeyEvent::IsForward);
    EXPECT_TRUE(YieldUntil([control] { return control->GetPasswordField()->HasFocus(); }));
}

TEST_F(PasswordCtrlTest, UiStateFlagsAndIncompleteControls)
{
    TlCcPasswordCtrl* control = NewControl(3, 5);
    control->SetValue("abcd");
    TlCcPasswordSubCtrl* password = control->GetPasswordField();
    TlCcPasswordSubCtrl* repeat = control->GetRepeatField();
    // The states are sums of flags: 2 for the password field, 8 for the repetition being due, 4
    // for differing texts and 1 for a length outside 3 to 5. With "abcd" confirmed, "ab"/"abcd" is
    // too short, differs and departs from the confirmed text, so all four are set. "abce"/"abce"
    // is in order but not confirmed, which adds only 8, while "abcd"/"" adds only the mismatch.
    const struct {
        const char* password;
        const char* repeat;
        TlCcPasswordCtrl::PasswordUiFlags_t state;
    } cases[] = {
        {"abcd", "abcd", 2},        {"ab", "abcd", 2 | 1 | 4 | 8}, {"abcdef", "abcdef", 2 | 1 | 8},
        {"abce", "abce", 2 | 8},    {"abcd", "", 2 | 4},
    };
    for (const auto& c : cases) {
        // No text events are sent, so GetUiState must work the state out from the texts at the
        // time of the call.
        password->ChangeValue(c.password);
        repeat->ChangeValue(c.repeat);
        EXPECT_EQ(control->GetUiState(), c.state) << c.password << "/" << c.repeat;
    }

    auto* bare = new TlCcPasswordCtrl();
    // Calling the base class's Create makes the panel but skips the control's own, so no fields
    // exist. The state, the validity check and Show must cope with that.
    ASSERT_TRUE(bare->wxPanel::Create(m_frame.get(), wxID_ANY));
    EXPECT_EQ(bare->GetUiState(), TlCcPasswordCtrl::PasswordUiIncomplete);
    EXPECT_FALSE(bare->AreValuesOfPasswordControlsValid());
    EXPECT_TRUE(bare->Show(false)) << "only the panel follows";
    // Items are counted from zero, so this takes out the fourth, behind the password field, the
    // label and the repetition.
    control->GetSizer()->Detach(static_cast<size_t>(3));
    EXPECT_EQ(control->GetUiState(), TlCcPasswordCtrl::PasswordUiIncomplete) << "a row without its spacer";
}

// The three visible states one under the other, as shown on the screen; the picture is kept.
TEST_F(PasswordCtrlTest, TheStatesShowOnScreenWithTheirColours)
{
    TlCcPasswordCtrl* unchanged = NewControl(4, 16);
    TlCcPasswordCtrl* editing = NewControl(4, 16);
    TlCcPasswordCtrl* tooShort = NewControl(4, 16);
    // All three start from the same confirmed password, so their later difference comes from
    // typing alone. "storedx" has an allowed length and only its empty repetition is red; "ab" is
    // below the minimum of 4, so both of its fields are.
    for (TlCcPasswordCtrl* control : {unchanged, editing, tooShort}) {
        control->SetValue("stored");
        control->Show(true);
    }
    editing->GetPasswordField()->SetInsertionPointEnd();
    TypeChar(editing->GetPasswordField(), 'x');
    tooShort->GetPasswordField()->SelectAll();
    TypeText(tooShort->GetPasswordField(), "ab");
    Settle();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const std::vector<wxColour> pixels = CaptureWindow(m_frame.get());
    const wxSize size = m_frame->GetClientSize();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.GetWidth() * size.GetHeight()));
    // Field positions are turned into the frame's client coordinates, since the captured pixels
    // cover exactly that area.
    const auto centre = [&](wxWindow* field) {
        const wxPoint at = m_frame->ScreenToClient(field->GetScreenRect().GetPosition()) +
                           wxPoint(field->GetSize().GetWidth() / 2, field->GetSize().GetHeight() / 2);
        return PixelAt(pixels, m_frame.get(), at.x, at.y);
    };
    // The theme shades the red it is given.
    const auto reddish = [](const wxColour& c) { return c.Red() > 200 && c.Green() < 160 && c.Blue() < 160; };
    EXPECT_TRUE(reddish(centre(editing->GetRepeatField())));
    EXPECT_TRUE(reddish(centre(tooShort->GetPasswordField())));
    EXPECT_TRUE(reddish(centre(tooShort->GetRepeatField())));
    EXPECT_FALSE(reddish(centre(unchanged->GetPasswordField())));
    EXPECT_FALSE(reddish(centre(editing->GetPasswordField())));
    EXPECT_LT(editing->GetPasswordField()->GetRect().GetRight(), editing->GetRepeatLabel()->GetRect().GetLeft());
    EXPECT_LT(editing->GetRepeatLabel()->GetRect().GetRight(), editing->GetRepeatField()->GetRect().GetLeft());

    PdSaveScreenshot(m_frame.get(), "password_ctrl_states");
}

// Adds no behaviour; it exists so that the layout can name it as a subclass. The class macros
// register the name, which lets the resource system create an object from the text alone.
class MadeByLayout : public TlCcPasswordCtrl {
    wxDECLARE_DYNAMIC_CLASS(MadeByLayout);
};
wxIMPLEMENT_DYNAMIC_CLASS(MadeByLayout, TlCcPasswordCtrl);

// The border the layout gives the control (the dialog's password controls carry wxSIMPLE_BORDER)
// frames its fields, not the panel: a frame of the panel would span the whole row with the field a
// part as wide inside it. On the screen nothing dark lies at the panel's edge beside the field.
TEST_F(PasswordCtrlTest, TheLayoutHandlerMakesTheSubclassAndBuildsIt)
{
    wxXmlResource::Get()->AddHandler(new wxPanelXmlHandler);  // the resources own their handlers
    wxXmlResource::Get()->AddHandler(new TlCcPasswordCtrlXmlHandler);
    wxStringInputStream text(R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="password_probe">
    <object class="TlCcPasswordCtrl" name="PROBE_PW_SECRET" subclass="MadeByLayout">
      <size>300,-1</size>
      <style>wxSIMPLE_BORDER</style>
    </object>
    <object class="TlCcPasswordCtrl" name="PROBE_PW_PLAIN">
      <size>300,-1</size>
    </object>
  </object>
</resource>)");
    auto document = std::make_unique<wxXmlDocument>(text);
    ASSERT_TRUE(document->IsOk());
    // Ownership of the document passes to the resources, hence the release. Its name is what
    // Unload uses at the end to take it out of the shared resource object.
    ASSERT_TRUE(wxXmlResource::Get()->LoadDocument(document.release(), "password_probe"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_frame.get(), "password_probe");
    ASSERT_NE(panel, nullptr);
    // The cast succeeds only if the handler created the named subclass and not the plain control.
    auto* control = dynamic_cast<MadeByLayout*>(wxWindow::FindWindowByName("PROBE_PW_SECRET", panel));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetUiState(), TlCcPasswordCtrl::PasswordUiShowPassword);
    // The layout asks for a width of 300, but that must not become the minimum, or the row could
    // not shrink below it.
    EXPECT_EQ(control->GetMinSize().GetWidth(), 100) << "the least width is capped";
    EXPECT_EQ(control->GetPasswordField()->GetMinSize().GetWidth(), 30);
    EXPECT_EQ(control->GetBorder(), wxBORDER_NONE);
    EXPECT_EQ(control->GetPasswordField()->GetBorder(), wxBORDER_SIMPLE);
    EXPECT_EQ(control->GetRepeatField()->GetBorder(), wxBORDER_SIMPLE);
    EXPECT_NE(control->GetWindowStyleFlag() & wxTAB_TRAVERSAL, 0);
    auto* plain = dynamic_cast<TlCcPasswordCtrl*>(wxWindow::FindWindowByName("PROBE_PW_PLAIN", panel));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetBorder(), wxBORDER_NONE);
    // A control made in code, without the handler, has no panel border either.
    EXPECT_EQ(NewControl()->GetBorder(), wxBORDER_NONE);

    // The control alone in the frame, as wide as a row of the dialog.
    plain->Hide();
    m_sizer->Add(panel, 1, wxEXPAND);
    control->Show(true);
    m_frame->Layout();
    // Sets the width directly, after the frame's own layout, which would otherwise decide it. The
    // control's Layout then spreads the fields over the 400 pixels.
    control->SetSize(0, 0, 400, control->GetBestSize().GetHeight());
    control->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const wxRect row(m_frame->ScreenToClient(control->GetScreenPosition()), control->GetSize());
    // Makes sure the field ends more than 10 pixels before the panel does. The points tested below
    // lie at most 5 pixels from the right edge, so they fall on the panel and not on the field's
    // own border.
    ASSERT_LT(control->GetPasswordField()->GetRect().GetRight() + 10, row.GetWidth()) << "the spacer follows it";
    const std::vector<wxColour> pixels = CaptureWindow(m_frame.get());
    // Dark means a channel average below 100: a black line sums to 0, while a light grey of 200
    // sums to 600.
    const auto dark = [](const wxColour& c) { return c.Red() + c.Green() + c.Blue() < 3 * 100; };
    // One point on the right edge at half height, and one each on the top and bottom edges, so a
    // frame line on any of these three sides would be met.
    for (const wxPoint& edge : {wxPoint(row.GetRight(), row.GetTop() + row.GetHeight() / 2),
                                wxPoint(row.GetRight() - 5, row.GetTop()), wxPoint(row.GetRight() - 5, row.GetBottom())})
        EXPECT_FALSE(dark(PixelAt(pixels, m_frame.get(), edge.x, edge.y))) << "at " << edge.x << "," << edge.y;
    PdSaveScreenshot(m_frame.get(), "password_ctrl_from_layout");
    EXPECT_TRUE(wxXmlResource::Get()->Unload("password_probe"));
}

}  // namespace
