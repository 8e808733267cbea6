/*
 * Checks a number field whose text part and arrow button keep one value between them. The fixture
 * builds the control in a shown frame and records its two kinds of events; Prepare sets scale,
 * range and steps, Start sets a value and empties the records, and Type, Key, Wheel and Arrow
 * stand in for the user. Values are integers in fractions of a unit, so at scale 100 the value 130
 * reads 1.3. Input goes straight to the event handlers of the parts, without a real pointer or
 * keyboard.
 */
#include "ui/widgets/spin_ctrl.h"

#include "tests/support/gui/screenshot.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

// All bits set; Prepare passes it as the largest number of decimals, so the text shows as many as
// the value needs: at scale 10, 2105 reads 210.5 and 2100 reads 210.
constexpr unsigned long sc_asNeeded = ~0UL;

// Gives the control its scale and label windows, as the bound control does.
class ScaledSpin : public TlCcSpinCtrl {
public:
    // The layout test needs this constructor: a resource that names a subclass has it created by
    // name through the wx class information, without arguments, and the window is made later by
    // Create.
    ScaledSpin() = default;
    // Writes the field directly and recomputes nothing, so Prepare calls SetRange and SetFormat
    // after it.
    void SetExternalFactor(std::uint32_t factor) { m_externalFactor = factor; }
    void SetLabels(wxWindow* label, wxWindow* unitLabel)
    {
        m_label = label;
        m_unitLabel = unitLabel;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(ScaledSpin);
};
// Registers the class under its name with wx, which lets the subclass attribute in the layout
// below find it.
wxIMPLEMENT_DYNAMIC_CLASS(ScaledSpin, TlCcSpinCtrl);

// The factor turns an external value into a button position as value * factor / external. A larger
// factor gives finer positions, but both ends of the range must still fit a 32-bit int: for 0 …
// 100 the factor 7158278 puts 100 at 715827800, below 2147483647.
TEST(SpinCtrlScale, TheInternalFactorFitsEveryPositionIn32Bits)
{
    struct Case {
        int lo, hi;
        std::uint32_t external;
        std::uint64_t divisor;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0, 100, 1, 1, 7158278},           // 2147483647 / 100 / 3
        {0, 1, 1, 1, 715827882},           // the range of SetRange(0, 0)
        {0, 9000, 10, 10, 91772},          // 21474836470 / 9000 / 26
        {-500, 500, 100, 100, 1684300},    // 214748364700 / 500 / 255
        {0, 900000, 10000, 10000, 900000}, // the span is finer and still fits
        {0, 900000, 10000, 254000, 900000},
        {INT_MIN, INT_MAX, 1, 1, 1},       // nothing finer than the values themselves fits
        {0, 100, 0, 1, 7158278},           // E = 0 counts as 1
    };
    for (const Case& c : cases) {
        const std::uint32_t factor = TlCcSpinCtrl::ChooseInternalFactor(c.lo, c.hi, c.external, c.divisor);
        EXPECT_EQ(factor, c.expected) << c.lo << " … " << c.hi << " E " << c.external << " D " << c.divisor;
        // The function under test gets the raw 0; the check has to divide by 1 in that case, as a
        // zero counts as one.
        const std::uint32_t external = c.external == 0 ? 1 : c.external;
        for (int v : {c.lo, c.hi}) {
            // Widened before the multiplication: 900000 * 900000 is 810000000000, far beyond 32
            // bits, though the division by 10000 brings it down to 81000000.
            const long long position = static_cast<long long>(v) * factor / external;
            EXPECT_GE(position, INT_MIN);
            EXPECT_LE(position, INT_MAX);
        }
    }
}

// Builds a fresh control for each test. A failed ASSERT in SetUp keeps the test body from running,
// so the tests use m_spin without checking it. The frame owns the panel and the panel owns the
// control, so the raw pointers hold as long as m_frame keeps the frame.
class SpinCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_frame = MakeTestFrame();
        ASSERT_TRUE(m_frame);
        m_panel = new wxPanel(m_frame.get());
        m_spin = new ScaledSpin();
        ASSERT_TRUE(m_spin->Create(m_panel, 77, wxPoint(10, 10), wxSize(120, -1), "SpinCtrl"));
        m_spin->Bind(TlCc_SPINCTRL_UPDATED, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), 77);
            EXPECT_EQ(event.GetEventObject(), m_spin);
            m_updated.push_back(event.GetInt());
            event.Skip();
        });
        // This event carries the id of the inner button but names the control as its object, while
        // the one above carries the control's own id 77. A handler that selects by id has to know
        // which of the two it wants.
        m_spin->Bind(TlCc_SPINCTRL_TEXTUPDATED, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), m_spin->GetSpinButton()->GetId());
            EXPECT_EQ(event.GetEventObject(), m_spin);
            m_textUpdated.push_back(event.GetInt());
            event.Skip();
        });
        // Several tests move the focus, and a window has to be shown to receive it.
        m_frame->Show();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }

    // E = D, the given range and steps per unit, decimals as needed.
    void Prepare(std::uint32_t scale, int lo, int hi, unsigned long steps, int fallback = 0)
    {
        // Prepare(100, 0, 1000, 10) gives a field from 0 to 10 in hundredths with ten steps to the
        // unit, so one step is 10 in the value.
        m_spin->SetExternalFactor(scale);
        m_spin->SetRange(lo, hi);
        m_spin->SetFormat(scale, fallback, steps, steps, 0, sc_asNeeded, 0);
    }

    // The records are emptied after SetValue, so they hold just what the test's own input causes
    // from here on.
    void Start(int value)
    {
        m_spin->SetValue(value);
        m_updated.clear();
        m_textUpdated.clear();
    }

    wxString Shown() const { return m_spin->GetTextPart()->GetValue(); }

    // ChangeValue replaces the text without a wxEVT_TEXT event, so the control meets the new text
    // when the next key, arrow or press makes it read the field.
    void Type(const wxString& text) { m_spin->GetTextPart()->ChangeValue(text); }

    // Of the modifiers just Control is carried into the event; other bits have no effect.
    void Key(int code, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        event.SetEventObject(m_spin->GetTextPart());
        m_spin->GetTextPart()->GetEventHandler()->ProcessEvent(event);
    }

    // A wheel step over the text part; the wheel steps the value only while the field has the focus
    // (the user's pick), so the field takes it first unless told otherwise.
    void Wheel(int rotation, bool focused = true)
    {
        if (focused) {
            // The focus may arrive only through the event loop, hence the wait. A failed wait
            // leaves this helper, not the calling test, and no wheel event is sent.
            m_spin->GetTextPart()->SetFocus();
            ASSERT_TRUE(RunUntil([this] { return wxWindow::FindFocus() == m_spin->GetTextPart(); },
                                 std::chrono::seconds(5)));
        }
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        // A rotation equal to the delta is one notch, so 120 is one step up and -120 one step
        // down.
        event.m_wheelDelta = 120;
        event.SetEventObject(m_spin->GetTextPart());
        m_spin->GetTextPart()->GetEventHandler()->ProcessEvent(event);
    }

    // What the toolkit does on an arrow click: it moves its position (within its own range) and
    // reports it.
    void Arrow(int by)
    {
        TlCcSpinCtrlButton* button = m_spin->GetSpinButton();
        // The qualified calls reach the toolkit's own position and limits, even where
        // TlCcSpinCtrlButton has functions of the same name.
        const int native = button->wxSpinButton::GetValue();
        // Added in 64 bits, because a position near the end of the int range plus by could
        // overflow an int.
        const long long next = static_cast<long long>(native) + by;
        if (next < button->wxSpinButton::GetMin() || next > button->wxSpinButton::GetMax())
            return;  // the toolkit's button does not move and sends nothing
        // The position moves before the event goes out, so a handler that asks the button finds
        // the number the event carries.
        button->wxSpinButton::SetValue(static_cast<int>(next));
        wxSpinEvent event(wxEVT_SPIN, button->GetId());
        event.SetPosition(static_cast<int>(next));
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    std::unique_ptr<wxFrame> m_frame;
    wxPanel* m_panel = nullptr;
    ScaledSpin* m_spin = nullptr;
    std::vector<int> m_updated;
    // A step leaves two entries here, where it started and where it ended, against one in
    // m_updated.
    std::vector<int> m_textUpdated;
};

TEST_F(SpinCtrlTest, CreateBuildsTheTextAndButtonWithTheirStylesAndSize)
{
    TlCcSpinCtrlText* text = m_spin->GetTextPart();
    TlCcSpinCtrlButton* button = m_spin->GetSpinButton();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(m_spin->GetName(), "SpinCtrl");
    EXPECT_TRUE(m_spin->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_TRUE(text->HasFlag(wxTE_RIGHT));
    EXPECT_TRUE(text->HasFlag(wxWANTS_CHARS));
    EXPECT_NE(text->GetValidator(), nullptr);
    EXPECT_EQ(button->GetName(), "wxSpinButton");
    EXPECT_TRUE(button->HasFlag(wxSP_VERTICAL));
    // The width given to Create is kept, and the -1 for the height is filled in from the text
    // part.
    EXPECT_EQ(m_spin->GetSize(), wxSize(120, text->GetSize().GetHeight()));
    EXPECT_EQ(m_spin->GetMin(), 0);
    EXPECT_EQ(m_spin->GetMax(), 100);
    EXPECT_EQ(m_spin->GetValue(), 0);
}

TEST_F(SpinCtrlTest, ValuesShowAsFixedPointTextInEitherSign)
{
    Prepare(10, -50000, 50000, 1);
    // The values are tenths. -1 is the delicate row: its whole part is 0, and the sign must still
    // show, as -0.1.
    const struct {
        int value;
        const char* shown;
    } cases[] = {{2105, "210.5"}, {2100, "210"}, {-2105, "-210.5"}, {-1, "-0.1"}, {0, "0"}, {50000, "5000"}};
    for (const auto& c : cases) {
        m_spin->SetValue(c.value);
        EXPECT_EQ(Shown(), c.shown) << c.value;
        EXPECT_EQ(m_spin->GetValue(), c.value) << c.value;
    }
    EXPECT_TRUE(m_updated.empty());
    m_spin->SetValue(99999, true);  // clamped, and announced
    EXPECT_EQ(Shown(), "5000");
    EXPECT_EQ(m_updated, std::vector<int>{50000});
}

// The reading rules at scale 10: letters after the number are dropped, a comma serves as decimal
// point, full-width digits count as digits, and text without a digit gives the fallback. Surplus
// decimals are rounded: 12.345 is 123.45 and becomes 123, -4.25 is -42.5 and becomes -43. Twenty
// nines exceed even 64 bits and still end at the limit with the right sign.
TEST_F(SpinCtrlTest, CommittedTextReadsAsTheUserMeantIt)
{
    Prepare(10, -1000, 1000, 1, 70);  // fallback 7.0
    const struct {
        const wchar_t* typed;
        int value;
        const char* shown;
    } cases[] = {
        {L"12abc", 120, "12"}, {L"--3", 30, "3"},  {L"1,5", 15, "1.5"}, {L"1.5", 15, "1.5"},
        {L"\uFF11\uFF12", 120, "12"}, {L"-", 70, "7"}, {L"", 70, "7"}, {L"12.345", 123, "12.3"},
        {L"-4.25", -43, "-4.3"}, {L"5000", 1000, "100"}, {L"99999999999999999999", 1000, "100"},
        {L"-99999999999999999999", -1000, "-100"},
    };
    for (const auto& c : cases) {
        // Each row starts from 0 and no row expects 0, so every commit is a change and must send
        // exactly one event.
        Start(0);
        Type(c.typed);
        Key(WXK_RETURN);
        EXPECT_EQ(Shown(), c.shown) << c.typed;
        EXPECT_EQ(m_spin->GetValue(), c.value) << c.typed;
        EXPECT_EQ(m_updated, std::vector<int>{c.value}) << c.typed;
    }
}

// The update event marks a change of value, not a press of Enter. 12.345 commits as 123; the
// second Enter and the typed 12.30 both read as 123 again, so the record stays at one entry.
TEST_F(SpinCtrlTest, CommittingTheShownValueAgainSendsNothing)
{
    Prepare(10, 0, 1000, 1);
    Start(0);
    Type("12.345");
    Key(WXK_RETURN);
    EXPECT_EQ(Shown(), "12.3");
    EXPECT_EQ(m_spin->GetValue(), 123);
    // The button's position is the shown value's.
    const int position = m_spin->GetSpinButton()->GetValue();
    // Writing the position that belongs to the shown value has to give back that same position,
    // which shows that text and button agree.
    EXPECT_EQ(m_spin->WriteNumberToText(position, true), position);
    ASSERT_EQ(m_updated, std::vector<int>{123});
    Key(WXK_RETURN);
    Type("12.30");
    Key(WXK_NUMPAD_ENTER);
    EXPECT_EQ(m_updated, std::vector<int>{123});
    EXPECT_EQ(Shown(), "12.3");
}

// 10 steps per unit, two decimals shown where needed; each row starts from a value and presses.
TEST_F(SpinCtrlTest, KeysAndTheWheelStepToMultiplesOfTheStep)
{
    enum Input { Up, Down, PageUp, PageDown, CtrlHome, CtrlEnd, WheelUp, WheelDown, Home };
    // Values are hundredths and one step is 10. From 125 a step up lands on the next multiple,
    // 130, and a step down on 120, not on 135 or 115. The page keys do the same with a whole unit:
    // 130 goes up to 200, then down to 100 and 0.
    const struct {
        int lo, hi, start;
        const wchar_t* typed;  // null: the start's own text
        std::vector<Input> presses;
        std::vector<const char*> shown;  // after each press
    } cases[] = {
        {0, 1000, 125, nullptr, {Up}, {"1.3"}},
        {0, 1000, 125, nullptr, {Down}, {"1.2"}},
        {0, 1000, 130, nullptr, {Up, Up}, {"1.4", "1.5"}},
        {0, 1000, 130, nullptr, {PageUp, PageDown, PageDown}, {"2", "1", "0"}},  // a whole unit, snapped
        {-500, 500, -125, nullptr, {Up, Down}, {"-1.2", "-1.3"}},
        {-500, 500, -125, nullptr, {Down}, {"-1.3"}},
        {0, 1000, 0, L"12", {Up, Up}, {"10", "10"}},           // first back to the maximum
        {0, 1000, 500, L"-3", {Down, Up}, {"0", "0.1"}},        // first back to the minimum
        {0, 1000, 995, nullptr, {Up, Down}, {"10", "9.9"}},
        {-500, 500, 130, nullptr, {CtrlEnd, CtrlEnd}, {"0", "-5"}},
        {0, 1000, 200, nullptr, {PageUp, PageDown}, {"3", "2"}},
        {0, 1000, 130, nullptr, {CtrlEnd}, {"0"}},
        {-500, 500, -130, nullptr, {CtrlHome, CtrlHome}, {"0", "5"}},
        {-500, 500, 130, nullptr, {CtrlHome}, {"5"}},
        {0, 1000, 130, nullptr, {WheelUp, WheelDown, WheelDown}, {"1.4", "1.3", "1.2"}},
        {0, 1000, 130, nullptr, {Home}, {"1.3"}},                // without Ctrl: the field's own key
    };
    for (const auto& c : cases) {
        Prepare(100, c.lo, c.hi, 10);
        Start(c.start);
        // The text goes in after Start, so the value is still the start when the key comes. In 0 …
        // 1000 the text 12 means 1200: the first Up puts it back to 1000, and the second stays
        // there.
        if (c.typed != nullptr)
            Type(c.typed);
        // The loop below indexes shown by the number of the press, so a row with lists of unequal
        // length must stop the test here.
        ASSERT_EQ(c.presses.size(), c.shown.size());
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            switch (c.presses[i]) {
            case Up: Key(WXK_UP); break;
            case Down: Key(WXK_DOWN); break;
            case PageUp: Key(WXK_PAGEUP); break;
            case PageDown: Key(WXK_PAGEDOWN); break;
            // Ctrl+Home leads up and Ctrl+End down, with a stop at 0 when it lies on the way. In
            // -500 … 500 the value 130 goes to 0 and then to -500 with Ctrl+End, but straight to
            // 500 with Ctrl+Home.
            case CtrlHome: Key(WXK_HOME, wxMOD_CONTROL); break;
            case CtrlEnd: Key(WXK_END, wxMOD_CONTROL); break;
            case WheelUp: Wheel(120); break;
            case WheelDown: Wheel(-120); break;
            case Home: Key(WXK_HOME); break;
            }
            EXPECT_EQ(Shown(), c.shown[i]) << "from " << c.start << " press " << i;
            EXPECT_EQ(m_spin->GetSpinButton()->GetValue(), m_spin->GetSpinButton()->GetLastValue());
        }
    }
}

// Without the focus in the spin control a wheel step over its text or its button is no step.
TEST_F(SpinCtrlTest, TheWheelWithoutTheFocusLeavesTheValue)
{
    Prepare(100, 0, 1000, 10);
    Start(130);
    auto* other = new wxTextCtrl(m_panel, wxID_ANY, "", wxPoint(10, 60));
    other->SetFocus();
    ASSERT_TRUE(RunUntil([other] { return wxWindow::FindFocus() == other; }, std::chrono::seconds(5)));
    Wheel(120, false);
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = -120;
    event.m_wheelDelta = 120;
    event.SetEventObject(m_spin->GetSpinButton());
    m_spin->GetSpinButton()->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(Shown(), "1.3");
    EXPECT_EQ(m_spin->GetValue(), 130);
    // The text and value checks are not enough: had both wheel events stepped, 130 would have gone
    // to 140 and back to 130, and just this record would tell.
    EXPECT_TRUE(m_updated.empty());
    // With the focus the same step is one.
    Wheel(120);
    EXPECT_EQ(Shown(), "1.4");
}

TEST_F(SpinCtrlTest, AStepAnnouncesItsStartAndEndAndTheNewValue)
{
    Prepare(100, 0, 1000, 10);
    Start(125);
    Key(WXK_UP);
    // The start is reported as it was, 125, though it is no multiple of the step.
    EXPECT_EQ(m_textUpdated, (std::vector<int>{125, 130}));
    EXPECT_EQ(m_updated, std::vector<int>{130});
    EXPECT_EQ(m_spin->GetValue(), 130);
}

TEST_F(SpinCtrlTest, ArrowClicksStepAndAtALimitPutTheTextBackToIt)
{
    Prepare(100, 0, 1000, 10);
    Start(125);
    // The toolkit moves by a single position, yet the value goes from 125 to 130: the click gives
    // the direction, and the control supplies the size of the step.
    Arrow(1);
    EXPECT_EQ(Shown(), "1.3");
    Arrow(-1);
    EXPECT_EQ(Shown(), "1.2");
    EXPECT_EQ(m_updated, (std::vector<int>{130, 120}));

    // At the maximum the toolkit's button can still move once; the control takes it back.
    Start(1000);
    Type("12");
    Arrow(1);
    EXPECT_EQ(Shown(), "10");
    EXPECT_EQ(m_spin->GetValue(), 1000);
    Arrow(1);
    EXPECT_EQ(Shown(), "10");
    // The toolkit's position has to be back at the control's maximum after each click. Left one
    // further, the button would have no room to move, and the next click would send nothing, as in
    // the early return in Arrow.
    EXPECT_EQ(m_spin->GetSpinButton()->wxSpinButton::GetValue(), m_spin->GetSpinButton()->GetMax());
    Start(0);
    Type("-1");
    Arrow(-1);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(m_spin->GetSpinButton()->wxSpinButton::GetValue(), m_spin->GetSpinButton()->GetMin());
}

// The typed 7.5 replaces 5 while the field has the focus. At one step to the unit, a press that
// committed and stepped up as well would end at 8; so the first press just commits 75, and the
// next one, with text and value in agreement, reaches the button.
TEST_F(SpinCtrlTest, APressOnTheArrowsWhileTheFocusedTextHoldsAnotherValueOnlyCommitsIt)
{
    Prepare(10, 0, 1000, 1);
    Start(50);
    m_spin->GetTextPart()->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == m_spin->GetTextPart(); }));
    Type("7.5");
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(m_spin->GetSpinButton());
    m_spin->GetSpinButton()->GetEventHandler()->ProcessEvent(press);
    EXPECT_FALSE(press.GetSkipped());  // swallowed: the click does not step as well
    EXPECT_EQ(Shown(), "7.5");
    EXPECT_EQ(m_updated, std::vector<int>{75});

    wxMouseEvent again(wxEVT_LEFT_DOWN);
    m_spin->GetSpinButton()->GetEventHandler()->ProcessEvent(again);
    EXPECT_TRUE(again.GetSkipped());  // nothing to commit: the button gets it
    EXPECT_EQ(m_updated, std::vector<int>{75});
}

TEST_F(SpinCtrlTest, RangesFormatsAndTristate)
{
    // An empty range is widened to 0 … 1, and limits given the wrong way round are put in order
    // rather than refused.
    m_spin->SetRange(0, 0);
    EXPECT_EQ(m_spin->GetMin(), 0);
    EXPECT_EQ(m_spin->GetMax(), 1);
    m_spin->SetRange(30, -20);
    EXPECT_EQ(m_spin->GetMin(), -20);
    EXPECT_EQ(m_spin->GetMax(), 30);

    Prepare(10, -1000, 1000, 4, 25);
    // Each variable starts with something other than its expected result, such as 9 against 1 or 0
    // against 2, so one that GetFormat failed to fill would be noticed.
    unsigned long divisor = 0, up = 0, down = 0, minDecimals = 9, maxDecimals = 0, extra = 1;
    int fallback = 0;
    m_spin->SetFormat(10, 25, 0, 4, 1, 2, 6);
    m_spin->GetFormat(divisor, fallback, up, down, minDecimals, maxDecimals, extra);
    EXPECT_EQ(divisor, 10u);
    EXPECT_EQ(fallback, 25);
    EXPECT_EQ(up, 1u);  // 0 counts as 1
    EXPECT_EQ(down, 4u);
    EXPECT_EQ(minDecimals, 1u);
    EXPECT_EQ(maxDecimals, 2u);
    EXPECT_EQ(extra, 6u);

    m_spin->SetValue(-123);
    EXPECT_EQ(Shown(), "-12.3");
    // Tristate blanks just the text: the value stays -123, and rewriting the text from the button
    // brings -12.3 back without an update event.
    m_spin->SetTristate();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(m_spin->GetValue(), -123);
    m_spin->UpdateFromSpin(TlCcSpinCtrl::ReupdateSpinTextOnly);
    EXPECT_EQ(Shown(), "-12.3");
    EXPECT_TRUE(m_updated.empty());
}

TEST_F(SpinCtrlTest, LabelsFollowTheControlAndCountInItsBestSize)
{
    auto* label = new wxStaticText(m_panel, wxID_ANY, "Overlap");
    auto* unit = new wxStaticText(m_panel, wxID_ANY, "mm [0.0...90.0]");
    m_spin->SetLabels(label, unit);
    // wx caches a window's best size, and SetLabels only stores the pointers, so the cache is
    // dropped to have the labels counted.
    m_spin->InvalidateBestSize();
    const wxSize best = m_spin->GetBestSize();
    const wxSize text = m_spin->GetTextPart()->GetBestSize();
    const wxSize button = m_spin->GetSpinButton()->GetBestSize();
    EXPECT_EQ(best.GetWidth(), button.GetWidth() + text.GetWidth() + label->GetBestSize().GetWidth() + 5 +
                                   unit->GetBestSize().GetWidth() + 5 + 5);
    EXPECT_EQ(best.GetHeight(), std::max({text.GetHeight(), button.GetHeight(), label->GetBestSize().GetHeight(),
                                          unit->GetBestSize().GetHeight()}));
    EXPECT_EQ(m_spin->GetUnitLabel(), unit);

    m_spin->Enable(false);
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_FALSE(unit->IsEnabled());
    EXPECT_FALSE(m_spin->GetTextPart()->IsEnabled());
    EXPECT_FALSE(m_spin->GetSpinButton()->IsEnabled());
    m_spin->Enable(true);
    EXPECT_TRUE(unit->IsEnabled());
    m_spin->Show(false);
    EXPECT_FALSE(label->IsShown());
    EXPECT_FALSE(unit->IsShown());
    m_spin->Show(true);
    EXPECT_TRUE(label->IsShown());

    // A length of 1/10000 mm in one decimal, as a dialog row lays it out; a picture for a look by eye.
    m_spin->SetExternalFactor(10000);
    m_spin->SetRange(0, 900000);
    // Equal least and largest decimals fix the text at one decimal: 900000 / 10000 is 90 and shows
    // as 90.0, where decimals as needed would give 90.
    m_spin->SetFormat(10000, 0, 10, 10, 1, 1, 0);
    m_spin->SetValue(900000);
    EXPECT_EQ(Shown(), "90.0");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(m_spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_panel->SetSizer(row);
    m_panel->SetSize(m_frame->GetClientSize());
    // The sizer shares out the panel's current size, so the size is set before this call.
    m_panel->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_GT(unit->GetPosition().x, m_spin->GetRect().GetRight());
    EXPECT_LT(label->GetRect().GetRight(), m_spin->GetPosition().x);
    PdSaveScreenshot(m_panel, "spin_ctrl_labels");
}

TEST_F(SpinCtrlTest, TheLayoutHandlerMakesTheSubclassAndIgnoresTheStyle)
{
    // The resource object is shared by the whole process, so a static initialiser registers the
    // handlers once even if the test is repeated. It takes ownership of both handlers, hence the
    // release calls.
    static const bool s_registered = [] {
        // Before the standard handlers, as the application registers it.
        wxXmlResource::Get()->InsertHandler(std::make_unique<TlCcSpinCtrlXmlHandler>().release());
        wxXmlResource::Get()->AddHandler(std::make_unique<wxPanelXmlHandler>().release());
        return true;
    }();
    ASSERT_TRUE(s_registered);
    static const char sc_layout[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="spin_probe">
    <object class="TlCcSpinCtrl" name="PROBE_SPIN" subclass="ScaledSpin">
      <style>wxSIMPLE_BORDER</style>
      <size>150,-1</size>
    </object>
    <object class="TlCcSpinCtrl" name="PLAIN_SPIN"/>
  </object>
</resource>)";
    // The array ends with a zero byte that is no part of the XML, so the length leaves it out.
    wxMemoryInputStream input(sc_layout, sizeof(sc_layout) - 1);
    auto document = std::make_unique<wxXmlDocument>(input);
    ASSERT_TRUE(document->IsOk());
    // The resource object takes over the document and deletes it later. The name given here is the
    // one Unload needs at the end.
    ASSERT_TRUE(wxXmlResource::Get()->LoadDocument(document.release(), "spin_probe_layout"));
    wxPanel* const probe = wxXmlResource::Get()->LoadPanel(m_panel, "spin_probe");
    ASSERT_NE(probe, nullptr);
    auto* sub = dynamic_cast<ScaledSpin*>(wxWindow::FindWindowByName("PROBE_SPIN", probe));
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->HasFlag(wxSIMPLE_BORDER));
    EXPECT_TRUE(sub->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_EQ(sub->GetSize().GetWidth(), 150);
    EXPECT_NE(sub->GetTextPart(), nullptr);
    auto* plain = wxDynamicCast(wxWindow::FindWindowByName("PLAIN_SPIN", probe), TlCcSpinCtrl);
    ASSERT_NE(plain, nullptr);
    // The wx cast above would accept a ScaledSpin too; this line makes sure that an object without
    // the subclass attribute is the plain class. It names no size either and gets a width of 80.
    EXPECT_EQ(dynamic_cast<ScaledSpin*>(plain), nullptr);
    EXPECT_EQ(plain->GetSize().GetWidth(), 80);
    EXPECT_TRUE(wxXmlResource::Get()->Unload("spin_probe_layout"));
}

}  // namespace
