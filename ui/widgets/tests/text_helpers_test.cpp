/*
 * Wraps text, measures check box and radio button indicators and compares strings, using real
 * fonts and controls. The fixture starts the GUI, makes a frame that owns the controls and keeps a
 * memory DC whose font both measures the expected widths and does the wrapping. Where a break must
 * fall at one exact place, the limit is computed from the very words that should fit, so the
 * expectation does not depend on the machine's font.
 */
#include "ui/widgets/text_helpers.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <memory>
#include <string>

namespace {

class TextHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The assertions stop the test here when the GUI or the frame is missing, since the tests
        // use both without asking again.
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_bitmap.Create(10, 10);
        // The DC has nothing to measure on until a bitmap is selected; ten pixels square will do,
        // as nothing is drawn.
        m_dc.SelectObject(m_bitmap);
        m_dc.SetFont(*wxNORMAL_FONT);
    }
    void TearDown() override { m_dc.SelectObject(wxNullBitmap); }

    unsigned long Width(const wxString& text) { return static_cast<unsigned long>(m_dc.GetTextExtent(text).GetWidth()); }
    wxString Wrap(const wxString& text, unsigned long width, TlWrapFlags_t flags = {})
    {
        return TlWrap(&m_dc, text, width, flags);
    }

    // Members are destroyed from the last to the first: the DC goes before its bitmap, and the
    // frame goes last, taking the controls the tests create with it.
    std::unique_ptr<wxFrame> m_frame;
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

TEST_F(TextHelpersTest, WrapsAtBlanksToTheWidthThatHoldsTheWords)
{
    // The limit is inclusive: exactly the width of "Print both" keeps the two words together, and
    // one pixel less sends "both" to a line of its own.
    EXPECT_EQ(Wrap("Print both sides", Width("Print both")), "Print both\nsides");
    EXPECT_EQ(Wrap("Print both sides", Width("Print both") - 1), "Print\nboth\nsides");
    EXPECT_EQ(Wrap("Print both sides", Width("Print both sides")), "Print both sides");
    // A tab counts as a blank, and blanks at either end go even when there is ample room.
    EXPECT_EQ(Wrap("  Print\tboth  ", 1000), "Print both");
    EXPECT_EQ(Wrap("", 100), "");
}

TEST_F(TextHelpersTest, LineBreaksOfEveryKindBreakOnceAndEmptyLinesGo)
{
    // At 1000 pixels nothing has to wrap, so the breaks in the result come from the text. "\r\n"
    // counts as one break, not two.
    for (const char* text : {"Print\nsides", "Print\r\nsides", "Print\rsides", "Print\n\nsides", "\nPrint\r\n\r\nsides\n"})
        EXPECT_EQ(Wrap(text, 1000), "Print\nsides") << testing::PrintToString(std::string(text));
}

TEST_F(TextHelpersTest, AWordTooWideIsSplitByCharactersAndAfterAZeroWidthSpaceWithAHyphen)
{
    const wxString word = "Abcdefghijklmnop";
    const unsigned long width = Width("Abcd");
    const wxString wrapped = Wrap(word, width);
    EXPECT_EQ(wrapped.Freq('-'), 0);
    wxString joined;
    int lines = 0;
    for (wxStringTokenizer lineTokens(wrapped, "\n"); lineTokens.HasMoreTokens(); ++lines) {
        const wxString line = lineTokens.GetNextToken();
        EXPECT_LE(Width(line), width) << line;
        joined += line;
    }
    // Splitting may neither lose nor double a character.
    EXPECT_EQ(joined, word);
    // Sixteen characters at roughly four a line make four lines; letter widths vary, so more are
    // accepted.
    EXPECT_GE(lines, 4);

    const wxString withBreak = wxString("Print") + wxUniChar(0x200B) + "sv";
    // The limit lies halfway between "Print" and "Prints", so the "s" cannot join the first line.
    // The zero-width space does not appear in the result; a hyphen stands in its place.
    EXPECT_EQ(Wrap(withBreak, (Width("Print") + Width("Prints")) / 2), "Print-\nsv");
    // A word that ends in a hyphen at the break gets no second one.
    const wxString hyphened = wxString("Print-") + wxUniChar(0x200B) + "sv";
    EXPECT_EQ(Wrap(hyphened, (Width("Print-") + Width("Print-s")) / 2), "Print-\nsv");
    // Without room for a single character the characters still all come out.
    EXPECT_EQ(Wrap("ab", 1), "a\nb");
}

TEST_F(TextHelpersTest, BreakingWordsFillsTheLineBeforeMovingOn)
{
    // With the flag, "bothsides" is cut to use the room left after "Print"; without it the word
    // moves down whole.
    const wxString wrapped = Wrap("Print bothsides", Width("Print both"), TlWrapFlagBreakWords);
    EXPECT_EQ(wrapped, "Print both\nsides");
    EXPECT_EQ(Wrap("Print bothsides", Width("Print both")), "Print\nbothsides");
}

TEST_F(TextHelpersTest, ADcAndAWindowTogetherOrNeitherLeaveTheText)
{
    auto* text = new wxStaticText(m_frame.get(), wxID_ANY, "x");
    const wxString both = wxString("Print both sides");
    // The casts pick the overload, as a bare nullptr would fit both. The last check shows that a
    // width of 10 does change the text when there is a window.
    EXPECT_EQ(TlWrap(static_cast<wxWindow*>(nullptr), both, 10, {}), both);
    EXPECT_EQ(TlWrap(static_cast<wxDC*>(nullptr), both, 10, {}), both);
    EXPECT_NE(TlWrap(text, both, 10, {}), both);
}

TEST_F(TextHelpersTest, WrapsAsTheLabelOfAStaticTextOrACheckBox)
{
    auto* text = new wxStaticText(m_frame.get(), wxID_ANY, "Print both");
    EXPECT_EQ(TlWrap(text, "Print both sides", static_cast<unsigned long>(text->GetBestSize().GetWidth()), {}),
              "Print both\nsides");

    auto* check = new wxCheckBox(m_frame.get(), wxID_ANY, "Print both");
    // A check box's best width includes its indicator, so the helper has to take that off before
    // it wraps.
    const auto checkWidth = static_cast<unsigned long>(check->GetBestSize().GetWidth());
    EXPECT_EQ(TlWrap(check, "Print both sides", checkWidth, {}), "Print both\nsides");
    // The width for the text alone holds more than the indicator leaves.
    EXPECT_EQ(TlWrap(check, "Print both sides", checkWidth - static_cast<unsigned long>(TlGetControlWidth(check)) - 1, {}),
              "Print\nboth\nsides");
    // Here the width is meant for the text alone, so the plain label's width is enough.
    EXPECT_EQ(TlWrap(check, "Print both sides", static_cast<unsigned long>(text->GetBestSize().GetWidth()),
                     TlWrapFlagNoIndicatorWidth),
              "Print both\nsides");
}

TEST_F(TextHelpersTest, IndicatorSizesBelongToCheckBoxesAndRadioButtonsOnly)
{
    auto* check = new wxCheckBox(m_frame.get(), wxID_ANY, "Print");
    auto* radio = new wxRadioButton(m_frame.get(), wxID_ANY, "Print", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* text = new wxStaticText(m_frame.get(), wxID_ANY, "Print");
    const int checkWidth = TlGetControlWidth(check);
    const int radioWidth = TlGetControlWidth(radio);
    EXPECT_GT(checkWidth, 0);
    EXPECT_GT(radioWidth, 0);
    // Both controls carry the same label, so the difference in their best widths is what the
    // indicator takes.
    EXPECT_EQ(check->GetBestSize().GetWidth() - text->GetBestSize().GetWidth(), checkWidth);
    EXPECT_EQ(TlGetControlWidth(check), checkWidth) << "measured once";
    EXPECT_EQ(TlGetControlWidth(text), 0);
    EXPECT_EQ(TlGetControlWidth(nullptr), 0);
    EXPECT_TRUE(radio->GetValue()) << "measuring leaves the user's radio buttons alone";

    EXPECT_EQ(TlGetControlHeight(check), 18);
    EXPECT_EQ(TlGetControlHeight(radio), 18);
    EXPECT_EQ(TlGetControlHeight(text), 0);
    EXPECT_EQ(TlGetControlHeight(nullptr), 0);
}

TEST(CompareStringTest, SortsIgnoringCase)
{
    // By character code "B" comes before "a", so a plain comparison would fail here. Strings that
    // differ in case alone are equal, hence neither is less.
    EXPECT_TRUE(TlCompareStringIsLessThan("apple", "Banana"));
    EXPECT_FALSE(TlCompareStringIsLessThan("Banana", "apple"));
    EXPECT_FALSE(TlCompareStringIsLessThan("A4", "a4"));
}

}  // namespace
