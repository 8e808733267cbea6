#include "ui/toolkit/text_cells.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/stattext.h>

#include <chrono>

TEST(TextCells, TextSizeGrowsWithTheText)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* label = new wxStaticText(frame.get(), wxID_ANY, "label");
    const wxSize one = CocoaGetCellSizeForText(label, "Paper");
    const wxSize longer = CocoaGetCellSizeForText(label, "Paper Paper");
    const wxSize twoLines = CocoaGetCellSizeForText(label, "Paper\nPaper");
    EXPECT_GT(one.x, 0);
    EXPECT_GT(one.y, 0);
    EXPECT_GT(longer.x, one.x);
    EXPECT_EQ(longer.y, one.y);
    EXPECT_EQ(twoLines.x, one.x);
    EXPECT_GT(twoLines.y, one.y);

    // The static text's own font counts.
    label->SetFont(label->GetFont().Scaled(3.0f));
    EXPECT_GT(CocoaGetCellSizeForText(label, "Paper").x, one.x * 2);
}

TEST(TextCells, CellSizeOpensTheChosenBounds)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    const wxString text = "one two three four five six seven";
    auto* label = new wxStaticText(frame.get(), wxID_ANY, text, wxPoint(0, 0), wxSize(60, 20), wxST_NO_AUTORESIZE);
    label->SetSize(60, 20);
    const wxSize unwrapped = CocoaGetCellSizeForText(label, text);
    ASSERT_GT(unwrapped.x, 60);
    ASSERT_LT(unwrapped.y, 40);

    EXPECT_EQ(CocoaGetCellSize(label, PdCellSize_Both), unwrapped);
    const wxSize openWidth = CocoaGetCellSize(label, PdCellSize_Width);
    EXPECT_EQ(openWidth.x, unwrapped.x);
    EXPECT_EQ(openWidth.y, std::min(unwrapped.y, 20));
    const wxSize openHeight = CocoaGetCellSize(label, PdCellSize_Height);
    EXPECT_LE(openHeight.x, 60);
    EXPECT_GT(openHeight.y, unwrapped.y * 2);  // wrapped onto several lines
    const wxSize neither = CocoaGetCellSize(label, PdCellSize_Neither);
    EXPECT_EQ(neither.x, openHeight.x);
    EXPECT_EQ(neither.y, 20);
}

// Any window's text layout measures a text in the font given as a static text in that font does,
// and a static text's cell in the font given is its cell in its own font.
TEST(TextCells, AWindowMeasuresTextInTheFontGiven)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* label = new wxStaticText(frame.get(), wxID_ANY, "one two three four five", wxPoint(0, 0), wxSize(60, 20));
    label->SetSize(60, 20);
    const wxFont font = label->GetFont();
    const wxFont larger = font.Scaled(2.0f);
    for (const char* text : {"Paper", "Paper Paper", "Paper\nPaper"}) {
        EXPECT_EQ(CocoaGetTextSize(frame.get(), font, text), CocoaGetCellSizeForText(label, text)) << text;
        EXPECT_GT(CocoaGetTextSize(label, larger, text).x, CocoaGetTextSize(label, font, text).x) << text;
    }
    for (const PdCellSizeType_e type : {PdCellSize_Width, PdCellSize_Height, PdCellSize_Both, PdCellSize_Neither})
        EXPECT_EQ(CocoaGetCellSize(label, type, font), CocoaGetCellSize(label, type)) << type;
    EXPECT_GT(CocoaGetCellSize(label, PdCellSize_Height, larger).y, CocoaGetCellSize(label, PdCellSize_Height).y);
    EXPECT_EQ(CocoaGetTextSize(label, wxFont(), "Paper"), wxSize(0, 0));
}

TEST(TextCells, MissingViewGivesZeroSize)
{
    // The stock font needs the display.
    ASSERT_TRUE(StartGui());
    wxStaticText uncreated;
    EXPECT_EQ(CocoaGetCellSize(&uncreated, PdCellSize_Both), wxSize(0, 0));
    EXPECT_EQ(CocoaGetCellSize(nullptr, PdCellSize_Neither), wxSize(0, 0));
    EXPECT_EQ(CocoaGetCellSizeForText(&uncreated, "text"), wxSize(0, 0));
    EXPECT_EQ(CocoaGetCellSizeForText(nullptr, "text"), wxSize(0, 0));
    EXPECT_EQ(CocoaGetCellSize(&uncreated, PdCellSize_Both, *wxNORMAL_FONT), wxSize(0, 0));
    EXPECT_EQ(CocoaGetTextSize(&uncreated, *wxNORMAL_FONT, "text"), wxSize(0, 0));
    EXPECT_EQ(CocoaGetTextSize(nullptr, *wxNORMAL_FONT, "text"), wxSize(0, 0));
}

// As GTK draws the label at the control's width: wrapped at words where GTK wraps it, a word wider
// than the control left whole, and an ellipsized label counted whole.
TEST(TextCells, TheDrawnLabelSizeIsTheLabelAsGtkLaysItOutAtTheControlsWidth)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* label = new wxStaticText(frame.get(), wxID_ANY, "Paper Size", wxDefaultPosition, wxDefaultSize,
                                   wxST_NO_AUTORESIZE);
    const wxSize oneLine = CocoaGetCellSizeForText(label, "Paper Size");
    label->SetSize(oneLine.x + 10, 40);
    EXPECT_EQ(TlGetDrawnLabelSize(label), oneLine);

    // Narrower than the text: two lines, each word whole.
    const wxSize paper = CocoaGetCellSizeForText(label, "Paper");
    label->SetSize(paper.x + 2, 40);
    const wxSize wrapped = TlGetDrawnLabelSize(label);
    EXPECT_EQ(wrapped.x, paper.x);
    EXPECT_GT(wrapped.y, oneLine.y);
    // Narrower than a word: the word sticks out.
    label->SetSize(12, 160);
    EXPECT_GE(TlGetDrawnLabelSize(label).x, paper.x);

    auto* ellipsized = new wxStaticText(frame.get(), wxID_ANY, "Paper Size", wxDefaultPosition, wxSize(20, 20),
                                        wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    EXPECT_EQ(TlGetDrawnLabelSize(ellipsized).x, oneLine.x);
    EXPECT_EQ(TlGetDrawnLabelSize(nullptr), wxSize(0, 0));
}

// At the width the helper answers, the face shows the widest value whole, with no more than a few
// pixels to spare; the room follows the width, so that narrower by what was spared and a pixel
// cuts it. No width for what has no values to show.
TEST(TextCells, AChoiceAtTheWidthForItsWidestValueShowsItWhole)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    const wxString widest = "Print Verification Module/Relay Unit 2/Relay Unit 3";
    const wxString values[] = {"None", widest, "Relay Unit 2"};
    auto* choice = new wxChoice(frame.get(), wxID_ANY, wxPoint(5, 5), wxDefaultSize, 3, values);
    choice->SetSelection(0);
    const int width = TlGetChoiceWidthForWidestValue(choice);
    const int needs = TlGetComboBoxValueWidths(choice, widest).needs;
    ASSERT_GT(needs, 0);
    EXPECT_GT(width, needs);
    choice->SetSize(width, -1);
    const auto room = [&] { return TlGetComboBoxValueWidths(choice, widest).room; };
    EXPECT_TRUE(RunUntil([&] { return room() >= needs; }, std::chrono::seconds(5)))
        << "the face shows " << room() << " of " << needs << " at " << width;
    const int spare = room() - needs;
    EXPECT_LE(spare, 8);
    choice->SetSize(width - spare - 1, -1);
    EXPECT_TRUE(RunUntil([&] { return room() == needs - 1; }, std::chrono::seconds(5)))
        << "the face shows " << room() << " of " << needs << " at " << width - spare - 1;

    auto* empty = new wxChoice(frame.get(), wxID_ANY);
    EXPECT_EQ(TlGetChoiceWidthForWidestValue(empty), -1);
    EXPECT_EQ(TlGetChoiceWidthForWidestValue(frame.get()), -1);
    EXPECT_EQ(TlGetChoiceWidthForWidestValue(nullptr), -1);
}
