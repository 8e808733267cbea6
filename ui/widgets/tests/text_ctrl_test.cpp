/*
 * Checks a text field that limits its entry in UTF-8 bytes, filters it through a validator and
 * turns red while it is too short. Text enters by four routes with rules of their own: typed
 * characters, pastes, direct writes as from an input method, and VerifiedSetValue. The fixture
 * makes fields in one sizer and counts their text events together, while an AlertCounter made just
 * before the input counts refusals. The last tests need the real focus and keyboard, so they poll
 * the event loop with a time limit.
 */
#include "ui/widgets/text_ctrl.h"

#include "tests/support/gui/screenshot.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/tests/text_field_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>

namespace {

const wxString sc_emoji = wxString::FromUTF8("\xF0\x9F\x98\x80");  // U+1F600, four UTF-8 bytes
const wxString sc_eAcute = wxString::FromUTF8("\xC3\xA9");        // two bytes

class TextCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_frame->SetSizer(m_sizer);
    }

    // Adds a field to the fixture's sizer, with the maximum set after construction. The text
    // events of all fields made here go into the same m_textEvents, so a test that reads it sets
    // it to 0 first.
    TlCcTextCtrl* NewField(unsigned long maxLength, const wxValidator& validator = wxDefaultValidator)
    {
        auto* field = new TlCcTextCtrl(m_frame.get(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1), 0,
                                       validator);
        field->SetMaxLength(maxLength);
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            ++m_textEvents;
            event.Skip();
        });
        m_sizer->Add(field, 0, wxALL, 4);
        m_frame->Layout();
        return field;
    }

    std::unique_ptr<wxFrame> m_frame;
    wxBoxSizer* m_sizer = nullptr;
    int m_textEvents = 0;
};

TEST_F(TextCtrlTest, AMaximumOfZeroKeepsTheFieldEmptyAndTheDefaultMaximumNeverRefuses)
{
    TlCcTextCtrl* closed = NewField(0);
    AlertCounter alerts;
    EXPECT_FALSE(TypeChar(closed, 'a'));
    // PasteText returns true even though nothing gets in, so the refusal shows just in the empty
    // value and the second alert.
    EXPECT_TRUE(PasteText(closed, "abc"));
    EXPECT_EQ(closed->GetValue(), "");
    EXPECT_EQ(alerts.Count(), 2u);

    auto* open = new TlCcTextCtrl(m_frame.get(), wxID_ANY);
    // All bits set stands for no limit in practice; the 3000 characters below check that no
    // smaller one applies.
    EXPECT_EQ(open->GetMaxLength(), ~std::uint64_t{0});
    const wxString many(wxUniChar('x'), 3000);
    EXPECT_TRUE(PasteText(open, many));
    TypeText(open, "yz" + sc_emoji);
    EXPECT_EQ(open->GetValue(), many + "yz" + sc_emoji);
    EXPECT_EQ(alerts.Count(), 2u);
}

TEST_F(TextCtrlTest, LimitsCountUtf8BytesAndACharacterEntersWholeOrNotAtAll)
{
    // One byte each for a and b, two for the accented letter and four for the emoji make 8,
    // although these are four characters.
    EXPECT_EQ(TlCcTextCtrl::GetCharCount("ab" + sc_eAcute + sc_emoji), 8u);

    TlCcTextCtrl* field = NewField(5);
    AlertCounter alerts;
    EXPECT_TRUE(TypeChar(field, 'a'));
    // One byte for the a and four for the emoji fill the five exactly, so the b after them has no
    // room.
    EXPECT_TRUE(TypeChar(field, sc_emoji[0]));
    EXPECT_EQ(field->GetValue(), "a" + sc_emoji);
    EXPECT_EQ(field->GetInsertionPoint(), 2) << "a character above U+FFFF is one caret position";
    EXPECT_FALSE(TypeChar(field, 'b'));
    EXPECT_EQ(alerts.Count(), 1u);

    TlCcTextCtrl* accents = NewField(5);
    TypeText(accents, sc_eAcute + sc_eAcute + sc_eAcute);
    EXPECT_EQ(accents->GetValue(), sc_eAcute + sc_eAcute) << "the third would take bytes 5 and 6";
    // Two accented letters take four of the five bytes. The refused third leaves one byte free,
    // which a plain x can still use.
    EXPECT_TRUE(TypeChar(accents, 'x'));
    EXPECT_FALSE(TypeChar(accents, 'y'));
    EXPECT_EQ(alerts.Count(), 3u);

    TlCcTextCtrl* wide = NewField(6);
    TypeText(wide, "abc");
    EXPECT_FALSE(TypeChar(wide, sc_emoji[0])) << "four bytes do not fit into three";
    EXPECT_EQ(wide->GetValue(), "abc");
}

TEST_F(TextCtrlTest, TypingIntoASelectionIsNeverRefused)
{
    TlCcTextCtrl* field = NewField(3);
    TypeText(field, "abc");
    // The field is full, but the typed character replaces the selected bc, so the result is two
    // bytes long and no limit is in the way.
    field->SetSelection(1, 3);
    AlertCounter alerts;
    EXPECT_TRUE(TypeChar(field, 'Z'));
    EXPECT_EQ(field->GetValue(), "aZ");
    EXPECT_EQ(alerts.Count(), 0u);
}

TEST_F(TextCtrlTest, TextEnteredBeyondTheMaximumOtherwiseLosesWhatWasJustEntered)
{
    TlCcTextCtrl* field = NewField(5);
    field->ChangeValue("abcd");
    field->SetInsertionPoint(2);
    AlertCounter alerts;
    // An input method commits several characters at once, past the key handling.
    field->WriteText("XYZ");
    Settle();
    // The write makes abXYZcd, seven bytes against five. The surplus is taken from the end of what
    // was just entered, so Y and Z go, the old cd stays and the caret stands behind the X.
    EXPECT_EQ(field->GetValue(), "abXcd");
    EXPECT_EQ(field->GetInsertionPoint(), 3);
    EXPECT_EQ(alerts.Count(), 1u);

    TlCcTextCtrl* bytes = NewField(4);
    bytes->ChangeValue("ab");
    bytes->SetInsertionPoint(2);
    bytes->WriteText(sc_eAcute + sc_eAcute);
    EXPECT_EQ(bytes->GetValue(), "ab" + sc_eAcute) << "two bytes over: the last character goes whole";
}

// A paste removes the selection first, drops what the validator refuses and then inserts the
// characters that fit the bytes left. In the first row abcdef loses bc, which leaves room for two
// of the six bytes, so XY goes in. A paste cut short is silent; the alert comes when nothing could
// be inserted, even if the selection is gone by then.
TEST_F(TextCtrlTest, PastesInsertWhatFitsAndWhatTheValidatorAccepts)
{
    struct Case {
        const char* name;
        unsigned long maxLength;
        TlExtendedValidators_e kind;
        const char* before;
        long from, to;
        wxString clipboard;
        wxString after;
        long caret;
        std::uint64_t alerts;
    };
    const Case cases[] = {
        {"over a selection", 6, TlExtValAny, "abcdef", 1, 3, "XYZW", "aXYdef", 3, 0},
        {"at the maximum", 4, TlExtValAny, "abcd", 2, 2, "X", "abcd", 2, 1},
        {"selection removed, nothing fits", 3, TlExtValAny, "abc", 0, 1, sc_emoji, "bc", 0, 1},
        {"filtered", 20, TlExtValDigits, "x", 1, 1, "a1b2", "x12", 3, 0},
        {"byte room", 5, TlExtValAny, "ab", 2, 2, sc_eAcute + sc_eAcute, "ab" + sc_eAcute, 3, 0},
    };
    for (const Case& c : cases) {
        // The digits row starts with an x that the validator would refuse, and the x stays: just
        // the pasted part is filtered.
        TlCcTextCtrl* field = NewField(c.maxLength, *TlGetExtendedValidator(c.kind));
        field->ChangeValue(c.before);
        field->SetSelection(c.from, c.to);
        AlertCounter alerts;
        ASSERT_TRUE(PasteText(field, c.clipboard)) << c.name;
        EXPECT_EQ(field->GetValue(), c.after) << c.name;
        EXPECT_EQ(field->GetInsertionPoint(), c.caret) << c.name;
        EXPECT_EQ(alerts.Count(), c.alerts) << c.name;
    }
}

// Typing offers the validator one character at a time, so a key is taken or refused. A paste is
// filtered in an ordinary field, where a1 leaves 1, but a password field refuses it as a whole if
// any part fails.
TEST_F(TextCtrlTest, TheValidatorDecidesOnEachTypedCharacterAndOnWholePastes)
{
    struct Key {
        TlExtendedValidators_e kind;
        wxString typed;
        bool accepted;
    };
    // The two quote rows differ for characters above U+FFFF: the Bmp kind refuses U+1F600, the
    // other takes it.
    const Key keys[] = {
        {TlExtValAlphaNumeric, wxString::FromUTF8("\xEF\xBC\xA1"), true},  // a full-width A
        {TlExtValAlphaNumeric, "-", false},
        {TlExtValExcludeQuoteBmp, sc_emoji, false},
        {TlExtValExcludeQuote, sc_emoji, true},
        {TlExtValExcludeQuote, "\"", false},
        {TlExtValPageRanges, ";", true},
        {TlExtValAny, "\"", true},
    };
    for (const Key& key : keys) {
        TlCcTextCtrl* field = NewField(100, *TlGetExtendedValidator(key.kind));
        AlertCounter alerts;
        EXPECT_EQ(TypeChar(field, key.typed[0]), key.accepted) << "kind " << key.kind;
        EXPECT_EQ(field->GetValue(), key.accepted ? key.typed : wxString()) << "kind " << key.kind;
        EXPECT_EQ(alerts.Count(), key.accepted ? 0u : 1u) << "kind " << key.kind;
    }

    // A password field takes a paste only whole; another field refuses only one with nothing to take.
    struct Paste {
        long style;
        wxString clipboard;
        wxString after;
    };
    const Paste pastes[] = {
        {wxTE_PASSWORD, "abc", ""},
        {wxTE_PASSWORD, "a1", ""},
        {wxTE_PASSWORD, "12", "12"},
        {0, "abc", ""},
        {0, "a1", "1"},
    };
    for (const Paste& paste : pastes) {
        auto* field = new TlCcTextCtrl(m_frame.get(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       paste.style, *TlGetExtendedValidator(TlExtValDigits));
        AlertCounter alerts;
        ASSERT_TRUE(PasteText(field, paste.clipboard));
        Settle();
        EXPECT_EQ(field->GetValue(), paste.after) << paste.clipboard << " style " << paste.style;
        // An empty result means a refused paste in every row of this table, so the expected number
        // of alerts can be derived from it.
        EXPECT_EQ(alerts.Count(), paste.after.empty() ? 1u : 0u) << paste.clipboard << " style " << paste.style;
        // What the field holds must pass its validator unchanged, or the filter applied on the
        // paste and this one would disagree.
        EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(field->GetValue(), field->GetValidator()), paste.after);
    }
}

TEST_F(TextCtrlTest, BoundsClampEachOtherAndVerifiedSetValueChangesOnlyWithinThem)
{
    TlCcTextCtrl* field = NewField(4);
    // A bound set beyond the other is pulled to it: a minimum of 9 becomes 4 under a maximum of 4,
    // and a maximum of 1 becomes 2 over a minimum of 2. So the minimum never exceeds the maximum,
    // and the order of the two calls matters.
    field->SetMinLength(9);
    EXPECT_EQ(field->GetMinLength(), 4u);
    field->SetMinLength(2);
    field->SetMaxLength(1);
    EXPECT_EQ(field->GetMaxLength(), 2u);
    field->SetMaxLength(4);

    m_textEvents = 0;
    EXPECT_FALSE(field->VerifiedSetValue("a", true)) << "too short";
    EXPECT_FALSE(field->VerifiedSetValue("abcde", true)) << "too long";
    // True means that the value was changed, so setting abc a second time gives false although it
    // is within the bounds. The second argument decides whether a text event is sent.
    EXPECT_TRUE(field->VerifiedSetValue("abc", true));
    EXPECT_EQ(m_textEvents, 1);
    EXPECT_FALSE(field->VerifiedSetValue("abc", true)) << "unchanged";
    EXPECT_TRUE(field->VerifiedSetValue("ab", false));
    EXPECT_EQ(m_textEvents, 1);
    EXPECT_EQ(field->GetValue(), "ab");
    EXPECT_TRUE(field->IsValid());
}

// The words the application gives for a problem, made visible: kind and limit.
wxString ProblemWords(TlFieldProblem_e problem, std::uint64_t limit)
{
    // Both casts match the format: %llu wants unsigned long long, while std::uint64_t may be a
    // different type of the same size.
    return wxString::Format("problem %d limit %llu", static_cast<int>(problem), static_cast<unsigned long long>(limit));
}

// A red field's tooltip says why, in the application's words, and its own tooltip comes back
// once the entry is long enough; a disabled field, and one without the application's words, keep
// their own.
TEST_F(TextCtrlTest, ARedFieldsToolTipSaysWhyAndItsOwnComesBack)
{
    // The words are set for the whole process, so the former ones are kept and put back at the
    // end; otherwise later tests would see these.
    const TlFieldProblemTexts_t before = TlSetFieldProblemTexts(ProblemWords);
    TlCcTextCtrl* field = NewField(10);
    field->SetToolTip("own");
    field->SetMinLength(3);
    // The empty field reports problem 1 and one with some text, but too little, reports problem 2;
    // both name the minimum of 3.
    EXPECT_EQ(field->GetToolTipText(), "problem 1 limit 3");
    TypeText(field, "ab");
    EXPECT_EQ(field->GetToolTipText(), "problem 2 limit 3");
    // A tooltip set while the field is red does not replace the reason. It is remembered and
    // appears when the third character makes the entry long enough.
    field->SetToolTip("new own");
    EXPECT_EQ(field->GetToolTipText(), "problem 2 limit 3") << "set while something is wrong";
    TypeText(field, "c");
    EXPECT_EQ(field->GetToolTipText(), "new own");
    field->ChangeValue("");
    EXPECT_EQ(field->GetToolTipText(), "problem 1 limit 3");
    field->UnsetToolTip();
    field->Enable(false);
    EXPECT_EQ(field->GetToolTip(), nullptr);
    field->Enable(true);
    EXPECT_EQ(field->GetToolTipText(), "problem 1 limit 3");
    TlSetFieldProblemTexts(nullptr);
    // Refreshed by hand after the words are taken away, so that the check does not depend on a
    // later change of the field.
    field->UpdateProblemToolTip();
    EXPECT_EQ(field->GetToolTip(), nullptr);
    TlSetFieldProblemTexts(before);
}

TEST_F(TextCtrlTest, ATooShortFieldIsRedWhileEnabledAndTheLabelFollowsTheField)
{
    auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "Name");
    m_sizer->Add(label, 0, wxALL, 4);
    TlCcTextCtrl* tooShort = NewField(10);
    TlCcTextCtrl* normal = NewField(10);
    tooShort->SetLabel(label);
    tooShort->SetMinLength(1);
    normal->SetMinLength(1);
    normal->ChangeValue("ok");
    m_frame->Layout();

    const wxColour red(255, 0, 0);
    EXPECT_EQ(tooShort->GetBackgroundColour(), red);
    EXPECT_NE(normal->GetBackgroundColour(), red);
    // The theme blends the colour into the entry's own background, so red shows as a clear red
    // tint; the toolkit applies a new background with its next style pass.
    const wxSize frameSize = m_frame->GetClientSize();
    // Picks the pixel at half the height and three quarters of the width of the field, clear of
    // the short text at its left edge. The pixels lie row by row, so the index is y * width + x.
    // If the capture is too small it gives black, which the loop does not take for red.
    const auto inside = [&frameSize](const std::vector<wxColour>& pixels, wxWindow* window) {
        const wxRect rect = window->GetRect();
        const std::size_t at = static_cast<std::size_t>((rect.GetTop() + rect.GetHeight() / 2) * frameSize.GetWidth() +
                                                        rect.GetLeft() + rect.GetWidth() * 3 / 4);
        return at < pixels.size() ? pixels[at] : wxColour(0, 0, 0);
    };
    std::vector<wxColour> frame;
    // The tint may appear some style passes later, so the frame is captured up to 50 times until
    // red exceeds green by more than 30. If it never does, the checks below fail on the last
    // picture.
    for (int i = 0; i < 50; ++i) {
        Settle();
        frame = CaptureWindow(m_frame.get());
        if (inside(frame, tooShort).Red() > inside(frame, tooShort).Green() + 30)
            break;
    }
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(frameSize.GetWidth() * frameSize.GetHeight()));
    const wxColour tinted = inside(frame, tooShort);
    const wxColour plain = inside(frame, normal);
    EXPECT_GT(tinted.Red(), tinted.Green() + 30);
    EXPECT_GT(tinted.Red(), tinted.Blue() + 30);
    // Red and green nearly equal mean a neutral background, so the tint belongs to the short field
    // and not to the theme.
    EXPECT_LT(std::abs(plain.Red() - plain.Green()), 10);

    // A picture of both, kept for a look by eye.
    PdSaveScreenshot(m_frame.get(), "text_ctrl_too_short");

    tooShort->Enable(false);
    // A disabled field drops the red although it is still too short, and enabling it brings the
    // red back.
    EXPECT_EQ(tooShort->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_FALSE(label->IsEnabled());
    tooShort->Enable(true);
    EXPECT_EQ(tooShort->GetBackgroundColour(), red);
    TypeChar(tooShort, 'x');
    EXPECT_NE(tooShort->GetBackgroundColour(), red) << "long enough now";
    tooShort->Show(false);
    EXPECT_FALSE(label->IsShown());
}

TEST_F(TextCtrlTest, DisablingTheFocusedFieldSendsOneFocusLoss)
{
    TlCcTextCtrl* field = NewField(10);
    TlCcTextCtrl* other = NewField(10);
    int losses = 0;
    int otherLosses = 0;
    field->Bind(wxEVT_KILL_FOCUS, [&losses](wxFocusEvent& event) {
        ++losses;
        event.Skip();
    });
    other->Bind(wxEVT_KILL_FOCUS, [&otherLosses](wxFocusEvent& event) {
        ++otherLosses;
        event.Skip();
    });
    m_frame->Raise();
    field->SetFocus();
    // The focus comes from the window system, so the loop gives it up to about one second, in
    // steps of 10 ms that each let events through.
    for (int i = 0; i < 100 && !field->HasFocus(); ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    ASSERT_TRUE(field->HasFocus());
    // Focus changes while the window was coming up may already have been counted, so counting
    // starts again just before the field is disabled.
    losses = 0;
    field->Enable(false);
    EXPECT_EQ(losses, 1);
    other->Enable(false);
    EXPECT_EQ(otherLosses, 0) << "an unfocused field sends none";
}

TEST_F(TextCtrlTest, RealKeysPassTheValidatorAndTheLimit)
{
    TlCcTextCtrl* field = NewField(3, *TlGetExtendedValidator(TlExtValDigits));
    m_frame->Raise();
    field->SetFocus();
    for (int i = 0; i < 100 && !field->HasFocus(); ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    AlertCounter alerts;
    wxUIActionSimulator keyboard;
    // These are simulated keystrokes, so they go to whichever window has the focus. The 1 is
    // taken, the a is refused by the validator, 2 and 3 fill the field, and the 4 meets the limit.
    keyboard.Text("1a234");
    for (int i = 0; i < 100 && field->GetValue().length() < 3; ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    // The loop above ends as soon as three characters are in, when the 4 may still be on its way;
    // these extra rounds let it arrive so that its alert is counted.
    for (int i = 0; i < 10; ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    EXPECT_EQ(field->GetValue(), "123");
    EXPECT_EQ(alerts.Count(), 2u) << "the letter and the fourth digit";
}

}  // namespace
