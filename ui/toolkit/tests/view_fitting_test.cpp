/*
 * Checks the width rule for buttons as plain arithmetic, then SizeToFit on real controls.
 * SizeToFit takes a native view and an offset, moves the control by the offset, resizes it where
 * fitting applies, and returns the change in size, not the new size. Natural sizes depend on the
 * theme and font, so the tests ask GTK for them before fitting and derive the expected numbers.
 */
#include "ui/toolkit/view_fitting.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <cmath>

namespace {
// The size the platform fits the view to.
wxSize Natural(wxWindow* window)
{
    GtkRequisition natural{};
    // The minimum size is not wanted, so null is passed for it.
    gtk_widget_get_preferred_size(window->GetHandle(), nullptr, &natural);
    return wxSize(natural.width, natural.height);
}
}  // namespace

TEST(ViewFitting, ButtonWidthRule)
{
    struct Case {
        TlButtonBezel_e bezel;
        TlControlSize_e size;
        bool twoLines;
        double fitted;
        double width;
    };
    // A regular rounded button gains 12 and is at least 96 wide: 50 gives 62, raised to 96, 84
    // gives exactly 96 and 90 gives 102, with one line or two. The regular textured one gains 4.
    // In the remaining cases two lines add 0.9 and a single line adds nothing.
    const Case cases[] = {
        {TlButtonBezel_Rounded, TlControlSize_Regular, false, 50, 96},
        {TlButtonBezel_Rounded, TlControlSize_Regular, false, 84, 96},
        {TlButtonBezel_Rounded, TlControlSize_Regular, false, 90, 102},
        {TlButtonBezel_Rounded, TlControlSize_Regular, true, 90, 102},
        {TlButtonBezel_TexturedRounded, TlControlSize_Regular, false, 50, 54},
        {TlButtonBezel_Rounded, TlControlSize_Small, true, 50, 50.9},
        {TlButtonBezel_Rounded, TlControlSize_Small, false, 50, 50},
        {TlButtonBezel_TexturedRounded, TlControlSize_Mini, false, 40, 40},
        {TlButtonBezel_Other, TlControlSize_Regular, true, 70, 70.9},
        {TlButtonBezel_Other, TlControlSize_Regular, false, 70, 70},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TlFittedButtonWidth(c.bezel, c.size, c.twoLines, c.fitted), c.width)
            << c.bezel << " " << c.size << " " << c.twoLines << " " << c.fitted;
}

TEST(ViewFitting, RegularButtonIsFittedAndWidened)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* button = new wxButton(panel, wxID_ANY, "OK", wxPoint(10, 10), wxSize(10, 10));
    const wxSize natural = Natural(button);
    // The regular rounded rule from the table above, applied to the width this theme gives.
    const double width = std::max(natural.x + 12.0, 96.0);

    const TlSizeF change = SizeToFit(GetNSView<wxControl>(button), TlPointF{3, 4});
    EXPECT_DOUBLE_EQ(change.width, width - 10);
    EXPECT_DOUBLE_EQ(change.height, natural.y - 10.0);
    // The offset of 3 and 4 moves the corner from 10, 10 to 13, 14.
    EXPECT_EQ(button->GetRect(), wxRect(13, 14, static_cast<int>(width), natural.y));
}

TEST(ViewFitting, SmallTwoLineButtonGainsNineTenths)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* button = new wxButton(panel, wxID_ANY, "Two\nLines", wxPoint(0, 0), wxSize(20, 20));
    // The variant also changes the font, so it has to be set before the natural size is measured.
    button->SetWindowVariant(wxWINDOW_VARIANT_SMALL);
    const wxSize natural = Natural(button);

    const TlSizeF change = SizeToFit(GetNSView<wxControl>(button), TlPointF());
    // The returned change keeps the fraction although the control cannot: a natural width of 50
    // gives a change of 30.9 and a control 51 wide.
    EXPECT_DOUBLE_EQ(change.width, natural.x + 0.9 - 20);
    EXPECT_EQ(button->GetSize().x, natural.x + 1);  // whole pixels, rounded up
}

TEST(ViewFitting, EditableTextFieldKeepsItsSizeButMoves)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* field =
        new wxTextCtrl(panel, wxID_ANY, "a long text that would need more room", wxPoint(5, 5), wxSize(40, 30));
    const TlSizeF change = SizeToFit(GetNSView<wxTextCtrl>(field), TlPointF{2, 0});
    EXPECT_DOUBLE_EQ(change.width, 0);
    EXPECT_DOUBLE_EQ(change.height, 0);
    // Only the position follows the offset, 5 + 2 = 7; the size stays although the text needs more
    // room.
    EXPECT_EQ(field->GetRect(), wxRect(7, 5, 40, 30));

    // A read-only one is fitted like any control.
    auto* shown = new wxTextCtrl(panel, wxID_ANY, "a long text that would need more room", wxPoint(5, 50),
                                 wxSize(40, 30), wxTE_READONLY);
    const wxSize natural = Natural(shown);
    const TlSizeF fitted = SizeToFit(GetNSView<wxTextCtrl>(shown), TlPointF());
    EXPECT_DOUBLE_EQ(fitted.width, natural.x - 40.0);
    EXPECT_EQ(shown->GetSize(), natural);
}

TEST(ViewFitting, ViewsThatAreNoControlsKeepTheirFrame)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(33, 44));
    // A panel has a native view but is not a control, so it is not shrunk to its content.
    const TlSizeF change = SizeToFit(panel->GetHandle(), TlPointF());
    EXPECT_DOUBLE_EQ(change.width, 0);
    EXPECT_DOUBLE_EQ(change.height, 0);
    EXPECT_EQ(panel->GetSize(), wxSize(33, 44));

    // A null view gives a zero change, whatever the offset.
    const TlSizeF none = SizeToFit(nullptr, TlPointF{5, 5});
    EXPECT_DOUBLE_EQ(none.width, 0);
    EXPECT_DOUBLE_EQ(none.height, 0);
}
