// The windows made for device-defined controls: kind by kind what they show, which limits and
// validators they take, which events reach the handlers, and the held control they carry.

#include "ui/panels/vant_api_controls.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "ui/controls/bound_text_ctrl.h"
#include "ui/panels/tests/authentication_panel_test_support.h"
#include "ui/widgets/tests/text_field_test_support.h"

namespace {

// The handlers given to the windows capture the fixture and append to its two vectors, so a test
// reads them after an action to learn which handler got what. Nothing empties them between
// windows: a test that makes several has to reckon with the events of the earlier ones.
class VantApiControlsTest : public PanelGuiTest {
protected:
    // Makes the control's window on the frame; each handler counts the events it is handed.
    wxWindow* Make(VantApiControl& control, bool withSecond = true, PdUiContext* app = PdGetTestUiContext())
    {
        // The control goes in by reference and GetVantApiControlOf later gives back its address,
        // so it has to outlive the use of the window. Without a second handler an empty
        // PdVantApiHandler_t goes in, not a lambda that does nothing.
        wxWindow* window = CreateVantApiControl(
            control, m_frame.get(), [this](wxEvent& event) { firstEvents.push_back(event.GetEventType()); },
            withSecond ? PdVantApiHandler_t([this](wxEvent& event) { secondEvents.push_back(event.GetEventType()); })
                       : PdVantApiHandler_t(),
            app);
        // Runs for a null window too, so a refused control reaches the caller as null.
        m_frame->Layout();
        return window;
    }

    // The types are kept rather than the events, since an event ends once its handling is over.
    std::vector<wxEventType> firstEvents;
    std::vector<wxEventType> secondEvents;
};

TEST(VantApiControlNamesTest, AControlAndItsLabelAreNamedByTheirIndex)
{
    EXPECT_EQ(MakeVantApiControlName(0, false), "VANTAPI_0");
    EXPECT_EQ(MakeVantApiControlName(5, true), "VANTAPI_LBL_5");
    EXPECT_EQ(MakeVantApiControlName(12, false), "VANTAPI_12");
}

TEST_F(VantApiControlsTest, ALabelIsMadeOnlyForANonEmptyLabelText)
{
    VantApiControl control = StringControl("a", "", "x");
    EXPECT_EQ(CreateVantApiLabel(control, m_frame.get()), nullptr);
    // The escape \xBC ends at the r, which is no hex digit, so C3 BC is one two-byte UTF-8
    // character. Expecting FromUTF8 of the same bytes catches a label that takes them as two
    // characters.
    control.name = "K\xC3\xBCrzel";
    wxStaticText* label = CreateVantApiLabel(control, m_frame.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), wxString::FromUTF8("K\xC3\xBCrzel"));
    EXPECT_EQ(label->GetParent(), m_frame.get());
}

TEST_F(VantApiControlsTest, AStringFieldTakesTheLimitsAndTheValidatorOfItsKeyboardType)
{
    // One text tells the three types apart: of "a b" plus an accented letter, type 0 keeps all
    // four characters, type 1 drops the accented letter and type 2 drops the blank as well.
    const struct {
        int keyboardType;
        const char* typed;
        const char* kept;
    } cases[] = {
        {0, "a b\xC3\xA9", "a b\xC3\xA9"},
        {1, "a b\xC3\xA9", "a b"},
        {2, "a b\xC3\xA9", "ab"},
    };
    for (const auto& c : cases) {
        VantApiControl control = StringControl("a", "A", "start");
        control.keyboardType = c.keyboardType;
        control.minLength = 2;
        control.maxLength = 6;
        auto* field = dynamic_cast<PdCcTextCtrl*>(Make(control));
        ASSERT_NE(field, nullptr) << c.keyboardType;
        EXPECT_EQ(field->GetName(), "text");
        EXPECT_EQ(field->GetValue(), "start");
        EXPECT_EQ(GetVantApiControlOf(field), &control);
        EXPECT_EQ(field->GetMinLength(), 2u);
        EXPECT_EQ(field->GetMaxLength(), 6u);
        // "start" already takes five of the six characters allowed, so typing four more onto it
        // would test the limit instead of the validator. The clear that follows drops any event of
        // the emptying and leaves those of the typing.
        field->SetValue(wxString(), false);
        firstEvents.clear();
        TypeText(field, wxString::FromUTF8(c.typed));
        EXPECT_EQ(field->GetValue(), wxString::FromUTF8(c.kept)) << c.keyboardType;
        // Checked before the loop, which would pass on an empty vector.
        EXPECT_FALSE(firstEvents.empty()) << "each change reaches the handler";
        for (const wxEventType type : firstEvents)
            EXPECT_EQ(type, wxEVT_TEXT);
        // The window goes before the control of this pass ends; left on the frame, it would keep
        // the address of an object that is gone.
        field->Destroy();
    }
    // The string kind needs the application.
    VantApiControl control = StringControl("a", "A", "x");
    EXPECT_EQ(Make(control, true, nullptr), nullptr);
}

TEST_F(VantApiControlsTest, AMaskedStringIsAPasswordControlWhoseOwnTestKeepsNoLengthLimit)
{
    // The trailing 1 makes the string a masked one; without it, StringControl gives a plain
    // PdCcTextCtrl.
    VantApiControl control = StringControl("Pin", "PIN", "1234", 1);
    control.minLength = 4;
    control.maxLength = 8;
    control.keyboardType = 2;
    auto* password = dynamic_cast<PdCcSoapPasswordCtrl*>(Make(control));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->GetValue(), "1234");
    EXPECT_EQ(GetVantApiControlOf(password), &control);
    // The limits sit on the two inner fields, 4 and 8 on both. The control around them reports 0
    // and the largest 64-bit value, which no text can break.
    for (TlCcPasswordSubCtrl* field : {password->GetPasswordField(), password->GetRepeatField()}) {
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetMinLength(), 4u);
        EXPECT_EQ(field->GetMaxLength(), 8u);
    }
    EXPECT_EQ(password->GetMinLength(), 0u);
    EXPECT_EQ(password->GetMaxLength(), ~std::uint64_t{0});
    EXPECT_EQ(password->GetRepeatLabel()->GetLabel(), PdGetTestUiContext()->Localize(sc_vantApiReenterTextId));
    // The validator is asked directly, without typing: keyboard type 2 drops the hyphen of "a-1".
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(wxString("a-1"), password->GetValidator()), "a1");
    // Only its focus losses reach the handler.
    wxCommandEvent lost(wxEVT_COMMAND_KILL_FOCUS, password->GetId());
    lost.SetEventObject(password);
    password->ProcessWindowEvent(lost);
    // Comparing the whole vector also shows that making the control and filling in "1234" reported
    // nothing, as no clear came before.
    EXPECT_EQ(firstEvents, std::vector<wxEventType>{wxEVT_COMMAND_KILL_FOCUS});
}

TEST_F(VantApiControlsTest, ANumberIsShownInDecimalAndTakesDigitsSignsAndSeparators)
{
    VantApiControl control = NumericControl("n", "N", -42, -100, 100);
    auto* field = dynamic_cast<PdCcTextCtrl*>(Make(control));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetValue(), "-42");
    EXPECT_EQ(GetVantApiControlOf(field), &control);
    // The validator filters characters and does not judge the number's form: of "1a-2.3,4" it
    // drops the a alone, and "1-2.3,4" stays although it is no number.
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(wxString("1a-2.3,4"), field->GetValidator()), "1-2.3,4");
    // The same typing in a string field would report wxEVT_TEXT.
    TypeText(field, "5");
    EXPECT_TRUE(firstEvents.empty()) << "a number is taken when the field is left";
}

TEST_F(VantApiControlsTest, AToggleShowsItsValueOnItsFirstOrSecondButton)
{
    for (const bool value : {true, false}) {
        VantApiControl control = ToggleControl("t", "T", value);
        control.trueLabel = "Yes";
        control.falseLabel = "No";
        wxWindow* toggle = Make(control);
        const auto [yes, no] = ToggleButtonsOf(toggle);
        ASSERT_NE(yes, nullptr);
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(yes->GetLabel(), "Yes");
        EXPECT_EQ(no->GetLabel(), "No");
        EXPECT_EQ(yes->GetValue(), value);
        EXPECT_EQ(no->GetValue(), !value);
        // Both buttons lead to the same control, so an event of either can be traced back to it,
        // while the panel around them cannot serve for that.
        EXPECT_EQ(GetVantApiControlOf(yes), &control);
        EXPECT_EQ(GetVantApiControlOf(no), &control);
        EXPECT_EQ(GetVantApiControlOf(toggle), nullptr) << "the panel itself carries nothing";
        EXPECT_TRUE(firstEvents.empty() && secondEvents.empty()) << "showing the value is no edit";
        toggle->Destroy();
    }
    // Without a second handler neither button reports.
    VantApiControl control = ToggleControl("t", "T", true);
    wxRadioButton* no = ToggleButtonsOf(Make(control, false)).no;
    ASSERT_NE(no, nullptr);
    wxCommandEvent selected(wxEVT_RADIOBUTTON, no->GetId());
    selected.SetEventObject(no);
    no->ProcessWindowEvent(selected);
    // The event of the second button must not fall back to the first handler when its own is
    // missing.
    EXPECT_TRUE(firstEvents.empty());
}

TEST_F(VantApiControlsTest, ADateIsShownAsTextAndALabelAsItsText)
{
    VantApiControl date;
    date.kind = SoapControlType_Date;
    date.date.year = 2026;
    date.date.month = 3;
    date.date.day = 7;
    date.date.hour = 9;
    date.date.minute = 5;
    auto* text = dynamic_cast<wxTextCtrl*>(Make(date));
    ASSERT_NE(text, nullptr);
    // The parts are written without leading zeros: month 3 and minute 5 stay single digits.
    EXPECT_EQ(text->GetValue(), "2026/3/7, 9:5");

    // Kinds 0 and 9 are handled like a label: the text is shown and no window is refused.
    for (const int kind : {static_cast<int>(SoapControlType_Label), 0, 9}) {
        VantApiControl label = LabelControl("l", "L", "Read this");
        label.kind = kind;
        auto* shown = dynamic_cast<wxStaticText*>(Make(label));
        ASSERT_NE(shown, nullptr) << kind;
        EXPECT_EQ(shown->GetLabel(), "Read this");
    }
}

TEST_F(VantApiControlsTest, AChoiceListsAtMostTwentyItemsAndSelectsTheLastOfTheSelectedId)
{
    std::vector<VantApiSelection> selections;
    // The ids repeat after 22 items, so items 22 to 24 are id0 to id2 again; id3 belongs to item 3
    // alone until item 7 is given it below.
    for (int i = 0; i < 25; ++i)
        selections.push_back({"id" + std::to_string(i % 22), "Item " + std::to_string(i)});
    VantApiControl control = ChoiceControl("c", "C", selections, "id3");
    selections[7].id = "id3";
    // The list is handed over again, as the control was built before item 7 changed. With id3 on
    // items 3 and 7, the selection has to be 7.
    control.selections = selections;
    auto* choice = dynamic_cast<PdCcSoapChoice*>(Make(control));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetName(), "choice");
    ASSERT_EQ(choice->GetCount(), 20u);
    EXPECT_EQ(choice->GetString(19), "Item 19");
    // Each item carries its index as the option and its id as the string, so item 4 has 4 and
    // "id4".
    EXPECT_EQ(choice->GetClientDataOption(4), 4u);
    EXPECT_EQ(choice->GetClientDataString(4), "id4");
    EXPECT_EQ(choice->GetSelection(), 7) << "the last item of the id";
    EXPECT_EQ(GetVantApiControlOf(choice), &control);
    EXPECT_TRUE(firstEvents.empty());
    choice->SetSelection(2, true);
    EXPECT_EQ(firstEvents, std::vector<wxEventType>{wxEVT_CHOICE});

    // The text holds the selected id; one that matches no item falls back to the first entry.
    control.text = "none of them";
    auto* other = dynamic_cast<PdCcSoapChoice*>(Make(control));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetSelection(), 0);
}

TEST_F(VantApiControlsTest, OnlyAWindowGivenAControlCarriesOne)
{
    auto* plain = new wxTextCtrl(m_frame.get(), wxID_ANY);
    EXPECT_EQ(GetVantApiControlOf(plain), nullptr);
    EXPECT_EQ(GetVantApiControlOf(nullptr), nullptr);
    wxObject notAWindow;
    EXPECT_EQ(GetVantApiControlOf(&notAWindow), nullptr);
    // wxWidgets now counts the client data as an untyped pointer, even though it is null, and the
    // lookup must still answer null.
    plain->SetClientData(nullptr);
    EXPECT_EQ(GetVantApiControlOf(plain), nullptr);
}

TEST_F(VantApiControlsTest, AWindowShowsItsControlsValueAgainWithoutAnEvent)
{
    VantApiControl number = NumericControl("n", "N", 1, 0, 9);
    auto* field = dynamic_cast<PdCcTextCtrl*>(Make(number));
    number.number = 8;
    // The window does not follow its control by itself: the value is changed first and then shown
    // by this call.
    ShowVantApiValue(field, number);
    EXPECT_EQ(field->GetValue(), "8");

    VantApiControl choiceControl = ChoiceControl("c", "C", {{"a", "A"}, {"b", "B"}}, "a");
    auto* choice = dynamic_cast<PdCcSoapChoice*>(Make(choiceControl));
    choiceControl.text = "b";
    ShowVantApiValue(choice, choiceControl);
    EXPECT_EQ(choice->GetSelection(), 1);

    VantApiControl toggleControl = ToggleControl("t", "T", true);
    wxWindow* toggle = Make(toggleControl);
    toggleControl.toggle = false;
    // The toggle goes in as its panel, so the call has to find the buttons inside it.
    ShowVantApiValue(toggle, toggleControl);
    ASSERT_NE(ToggleButtonsOf(toggle).no, nullptr);
    EXPECT_TRUE(ToggleButtonsOf(toggle).no->GetValue());

    VantApiControl masked = StringControl("p", "P", "old", 1);
    auto* password = dynamic_cast<PdCcSoapPasswordCtrl*>(Make(masked));
    masked.text = "new";
    ShowVantApiValue(password, masked);
    EXPECT_EQ(password->GetValue(), "new");
    // Checked once at the end, this covers the first handler of the four windows, as nothing was
    // cleared in between.
    EXPECT_TRUE(firstEvents.empty());
}

}  // namespace
