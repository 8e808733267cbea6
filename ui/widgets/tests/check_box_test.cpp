/*
 * Puts check boxes in a live test frame and compares the full label, as GetLabel gives it, with
 * the label shown, read through wxCheckBox::GetLabel. One fixture sizes a box by hand; the one
 * derived from it puts boxes in a column panel whose layout decides their width. A new text, font
 * or theme takes effect in the wrap only after pending events have run, so those tests process
 * them before reading the result. The count of label measures shows whether a wrap was computed at
 * all. The other tests cover check events, clicks on a separate label window and class
 * registration.
 */
#include "ui/widgets/check_box.h"

#include "ui/widgets/label_measures.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/generic/stattextg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

namespace {

// Has enough blanks to break at that two thirds of its single-line width gives exactly two lines,
// so the tests expect one '\n' in the shown text.
const wxString sc_longLabel = "Print on both sides of every sheet of the job";

class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here is fatal, and GoogleTest then skips the test body, so the tests can
        // use the frame without checking it.
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        // The frame owns the sizer from here on; m_sizer is a plain pointer that must not be
        // deleted.
        m_frame->SetSizer(m_sizer);
    }
    // The box is a child of the frame, which deletes it, so a test never frees the pointer it
    // gets.
    TlCcCheckBox* NewCheckBox(const wxString& label)
    {
        auto* check = new TlCcCheckBox(m_frame.get(), wxID_ANY, label);
        m_sizer->Add(check);
        m_frame->Layout();
        return check;
    }
    // Changes the width only. The size event is sent explicitly and handled before the call
    // returns, so the wrap can be read right after it.
    static void Resize(wxWindow* window, int width)
    {
        window->SetSize(width, window->GetSize().GetHeight());
        window->SendSizeEvent();
    }
    // Each round sleeps 10 ms and then dispatches what has arrived, so Wait(30) gives simulated
    // input at least 300 ms to come through.
    static void Wait(int rounds)
    {
        for (int i = 0; i < rounds; ++i) {
            wxMilliSleep(10);
            wxYield();
        }
    }

    std::unique_ptr<wxFrame> m_frame;
    wxBoxSizer* m_sizer = nullptr;
};

TEST_F(CheckBoxTest, ANarrowCheckBoxWrapsItsLabelAndGrowsItsMinimumHeight)
{
    TlCcCheckBox* check = NewCheckBox(sc_longLabel);
    // A stock check box with the same label supplies the reference sizes, which keeps the
    // expectations independent of the font and theme in use.
    auto* plain = new wxCheckBox(m_frame.get(), wxID_ANY, sc_longLabel);
    const int singleLineWidth = plain->GetBestSize().GetWidth();
    const int singleLineHeight = plain->GetBestSize().GetHeight();
    ASSERT_GT(singleLineWidth, 200);

    // With a single-line width of 300, for example, the box becomes 200 wide: too narrow for one
    // line, wide enough for two.
    Resize(check, singleLineWidth * 2 / 3);
    // The qualified call bypasses the override and returns the text with its line breaks, while
    // check->GetLabel() must still return the text as it was set.
    const wxString shown = check->wxCheckBox::GetLabel();
    EXPECT_EQ(shown.Freq('\n'), 1) << shown;
    EXPECT_EQ(check->GetLabel(), sc_longLabel);
    EXPECT_GE(check->GetMinSize().GetHeight(), 2 * check->GetCharHeight());
    EXPECT_GT(check->GetMinSize().GetHeight(), singleLineHeight);
    // Drops the cached best size, so the next call computes it while the wrapped label is in
    // place. A width taken from the wrapped text would come out too small here.
    check->InvalidateBestSize();
    EXPECT_EQ(check->GetBestSize().GetWidth(), singleLineWidth) << "layouts see the single-line width";
    EXPECT_EQ(check->wxCheckBox::GetLabel(), shown) << "and the wrapped label stays";

    Resize(check, singleLineWidth + 10);
    EXPECT_EQ(check->wxCheckBox::GetLabel(), sc_longLabel) << "wide enough again";

    check->SetLabel("Other");
    EXPECT_EQ(check->GetLabel(), "Other");
}

// A panel that counts its layouts.
class CountingPanel : public wxPanel {
public:
    explicit CountingPanel(wxWindow* parent) : wxPanel(parent) {}
    // Counts each call, whether a test makes it or the panel's own size handling does, which is
    // why tests compare against a count read beforehand.
    bool Layout() override
    {
        ++layouts;
        return wxPanel::Layout();
    }
    int layouts = 0;
};

// Boxes that take the whole width of a column, as the panels' rows give it: the column's width
// decides theirs, and a layout of the column keeps it.
class WrappingBoxTest : public CheckBoxTest {
protected:
    void SetUp() override
    {
        CheckBoxTest::SetUp();
        // The column is not added to the frame's sizer, so its width comes from SetColumnWidth.
        m_column = new CountingPanel(m_frame.get());
        m_column->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    // In a vertical sizer wxEXPAND stretches the box to the column's width, while proportion 0
    // leaves its height to its minimum size.
    TlCcCheckBox* AddBox(const wxString& label)
    {
        auto* box = new TlCcCheckBox(m_column, wxID_ANY, label);
        m_column->GetSizer()->Add(box, 0, wxEXPAND);
        return box;
    }
    // The column made that wide (its boxes sized, and wrapped, as it lays them out), and what the
    // boxes asked for after their size events done.
    void SetColumnWidth(int width)
    {
        m_column->SetSize(width, 400);
        m_column->Layout();
        wxTheApp->ProcessPendingEvents();
    }
    static wxString Shown(TlCcCheckBox* box) { return box->wxCheckBox::GetLabel(); }

    CountingPanel* m_column = nullptr;
};

// Measured afresh only when something the wrap depends on changed: a size event at the same width
// wraps nothing, another width, font or text does.
TEST_F(WrappingBoxTest, ABoxIsWrappedAgainOnlyWhenItsTextItsFontOrItsWidthChanged)
{
    TlCcCheckBox* box = AddBox(sc_longLabel);
    // The best size stays the single-line width even for a wrapped box, so it serves as a base for
    // a width that forces a wrap.
    const int width = box->GetBestSize().GetWidth() * 2 / 3;
    SetColumnWidth(width);
    const wxString wrapped = Shown(box);
    ASSERT_EQ(wrapped.Freq('\n'), 1) << wrapped;

    // Zeroes the count, so that anything above zero afterwards comes from the steps that follow.
    TlClearLabelMeasures();
    box->SendSizeEvent();
    m_column->Layout();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(TlLabelMeasuresCount(), 0u) << "nothing measured";
    EXPECT_EQ(Shown(box), wrapped);

    SetColumnWidth(width - 20);
    EXPECT_GT(TlLabelMeasuresCount(), 0u) << "another width";

    TlClearLabelMeasures();
    box->SetFont(box->GetFont().Bold());
    wxTheApp->ProcessPendingEvents();
    EXPECT_GT(TlLabelMeasuresCount(), 0u) << "another font";
    // The expected text is wrapped from the full label, not from the shown one, so line breaks
    // left over from the old font would make the comparison fail.
    EXPECT_EQ(Shown(box), TlWrap(box, sc_longLabel, static_cast<unsigned long>(box->GetSize().GetWidth()), {}));

    TlClearLabelMeasures();
    box->SetLabel(sc_longLabel + " twice");
    wxTheApp->ProcessPendingEvents();
    EXPECT_GT(TlLabelMeasuresCount(), 0u) << "another text";
    EXPECT_TRUE(Shown(box).EndsWith("twice")) << Shown(box);
    const auto shownWidth = static_cast<unsigned long>(box->GetSize().GetWidth());
    EXPECT_EQ(Shown(box), TlWrap(box, sc_longLabel + " twice", shownWidth, {}));
}

// The text shown already leaves the wrapped label alone; a new text of a wrapped box is wrapped at
// its width after the event being handled, though its size does not change.
TEST_F(WrappingBoxTest, ANewLabelIsWrappedAtTheBoxsWidthAndTheSameOneChangesNothing)
{
    TlCcCheckBox* box = AddBox(sc_longLabel);
    const int width = box->GetBestSize().GetWidth() * 2 / 3;
    SetColumnWidth(width);
    const wxString wrapped = Shown(box);
    ASSERT_NE(wrapped, sc_longLabel);

    // The given text equals the full label but not the shown one. Comparing it with the shown text
    // would take it for a change and put the unwrapped label back.
    box->SetLabel(sc_longLabel);
    EXPECT_EQ(Shown(box), wrapped) << "no relabel";

    const wxString other = "Staple every set of the job at the top left corner";
    box->SetLabel(other);
    // The new text is reported at once, before the pending events have wrapped it.
    EXPECT_EQ(box->GetLabel(), other);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(box->GetSize().GetWidth(), width);
    EXPECT_EQ(Shown(box), TlWrap(box, other, static_cast<unsigned long>(width), {}));
    // Makes sure that this text really needs a break at this width; otherwise the comparison above
    // would hold without any wrapping.
    EXPECT_NE(Shown(box), other);
}

// Boxes of one panel wrapped in one round of size events lay the panel out once, after the round,
// and the size events of that layout wrap none of them again.
TEST_F(WrappingBoxTest, BoxesWrappedInOneRoundLayTheirPanelOutOnce)
{
    std::vector<TlCcCheckBox*> boxes;
    for (int i = 0; i < 4; ++i)
        boxes.push_back(AddBox(sc_longLabel));
    const int width = boxes[0]->GetBestSize().GetWidth();
    // Starts with 10 pixels to spare, so all four boxes are on one line before the column shrinks.
    SetColumnWidth(width + 10);

    const int before = m_column->layouts;
    // Sets the size directly instead of through SetColumnWidth, which would run the pending events
    // and hide the state between the size events and the deferred layout.
    m_column->SetSize(width * 2 / 3, 400);
    for (TlCcCheckBox* box : boxes)
        EXPECT_EQ(Shown(box).Freq('\n'), 1) << "wrapped in the size events of the column's layout";
    const int laidOut = m_column->layouts;
    // The one layout allowed is the column's own answer to its new size. A box that laid out its
    // parent while handling its size event would push the count higher.
    EXPECT_LE(laidOut, before + 1) << "the boxes laid out nothing from inside their size events";
    TlClearLabelMeasures();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_column->layouts, laidOut + 1) << "once for the four";
    // The second box must start below the wrapped height of the first; with the old single-line
    // heights the two would overlap.
    EXPECT_GE(boxes[1]->GetPosition().y, boxes[0]->GetMinSize().GetHeight()) << "with the wrapped heights";
    EXPECT_EQ(TlLabelMeasuresCount(), 0u) << "the layout's size events wrap nothing";
    // A second run would reveal a layout that queued another one, which could otherwise go on
    // without end.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_column->layouts, laidOut + 1) << "and ask for no other";
}

// Another theme has other measures: they are forgotten, and a wrapped box is wrapped afresh.
TEST_F(WrappingBoxTest, AThemeChangeMeasuresTheLabelsAfresh)
{
    TlCcCheckBox* box = AddBox(sc_longLabel);
    SetColumnWidth(box->GetBestSize().GetWidth() * 2 / 3);
    const wxString wrapped = Shown(box);
    ASSERT_GT(TlLabelMeasuresCount(), 0u);

    wxSysColourChangedEvent themeChanged;
    themeChanged.SetEventObject(box);
    // The event is handled before this returns, so the next line sees the measures dropped and not
    // yet taken again; the new wrap waits for the pending events.
    box->ProcessWindowEvent(themeChanged);
    EXPECT_EQ(TlLabelMeasuresCount(), 0u);
    wxTheApp->ProcessPendingEvents();
    EXPECT_GT(TlLabelMeasuresCount(), 0u) << "wrapped again without a size event";
    EXPECT_EQ(Shown(box), wrapped);
}

// At the indicator's width no room is left for text, so the label stays unwrapped instead of being
// broken to fit nothing.
TEST_F(CheckBoxTest, ACheckBoxNoWiderThanItsIndicatorKeepsItsLabel)
{
    TlCcCheckBox* check = NewCheckBox(sc_longLabel);
    const int indicator = TlGetControlWidth(check);
    ASSERT_GT(indicator, 0);
    Resize(check, indicator);
    EXPECT_EQ(check->wxCheckBox::GetLabel(), sc_longLabel);
}

TEST_F(CheckBoxTest, SetValueSendsOneClickedEventWhenAsked)
{
    TlCcCheckBox* check = NewCheckBox("Box");
    int events = 0;
    check->Bind(wxEVT_CHECKBOX, [&events](wxCommandEvent&) { ++events; });
    check->SetValue(true, false);
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(events, 0);
    // The value is already true here, so the event depends on the second argument and not on a
    // change of state.
    check->SetValue(true, true);
    EXPECT_EQ(events, 1);
}

TEST_F(CheckBoxTest, ClickingTheLabelTogglesTheBoxOncePerClick)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* check = new TlCcCheckBox(m_frame.get(), wxID_ANY, wxString());
    auto* label = new wxGenericStaticText(m_frame.get(), wxID_ANY, "Separate label");
    row->Add(check);
    row->Add(label);
    m_sizer->Add(row);
    m_frame->Layout();
    check->SetLabelWindow(label);
    EXPECT_EQ(check->GetLabelWindow(), label);
    int events = 0;
    check->Bind(wxEVT_CHECKBOX, [&events](wxCommandEvent&) { ++events; });
    m_frame->Raise();
    // Gives the raised window time to appear, since the simulator moves the real pointer and
    // clicks whatever is on the screen there.
    Wait(20);

    wxUIActionSimulator mouse;
    // The label's top left corner on the screen plus half its size is its middle.
    mouse.MouseMove(label->GetScreenRect().GetPosition() + label->GetSize() / 2);
    Wait(10);
    mouse.MouseClick();
    Wait(30);
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(events, 1);

    // Starting from checked, the two clicks go to unchecked and back to checked, so the value
    // alone would not show them; the count rising from 1 to 3 does.
    mouse.MouseDblClick();
    Wait(30);
    EXPECT_TRUE(check->GetValue()) << "a double click toggles twice";
    EXPECT_EQ(events, 3);

    check->Enable(false);
    EXPECT_FALSE(label->IsEnabled()) << "the label follows the box";
    check->Show(false);
    EXPECT_FALSE(label->IsShown());

    // Detached before the box is shown and enabled again, so the label has to be shown by hand
    // below.
    check->SetLabelWindow(nullptr);
    check->Show(true);
    check->Enable(true);
    label->Show(true);
    m_frame->Layout();
    Wait(10);
    // The pointer has not been moved since the double click on the label.
    mouse.MouseClick();
    Wait(30);
    EXPECT_EQ(events, 3) << "a former label clicks nothing";
}

// The dialog's layout document names the library's controls by class: each is known to the class
// runtime with its wxWidgets base.
TEST(WidgetClasses, LayoutsCreateTheLibrarysControlsByClassName)
{
    const struct {
        const char* name;
        const char* base;
    } classes[] = {
        {"TlCcCheckBox", "wxCheckBox"}, {"TlCcRadioButton", "wxRadioButton"}, {"TlCcRadioPanel", "wxPanel"},
        {"TlCcStaticText", "wxStaticText"}, {"TlCcComboBox", "wxComboBox"},
    };
    for (const auto& c : classes) {
        // Looks the name up among the registered wxWidgets classes and gives null for one that is
        // not registered, hence the ASSERT before info is used.
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->GetBaseClassName1(), wxString(c.base)) << c.name;
        // A class is dynamic when its class info holds a function that creates an object, which
        // creation by name needs.
        EXPECT_TRUE(info->IsDynamic()) << c.name;
    }
}

}  // namespace
