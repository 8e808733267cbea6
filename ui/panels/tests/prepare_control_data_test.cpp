/*
 * Checks how a prepared control is laid out: the sizer flags chosen by its base name, the items
 * appended to its right and the cap on its width. The flag tests need no window, while the others
 * create real controls on the fixture's frame. Items added to the right also alter the control's
 * own border, so the order of the additions matters in that test.
 */
#include "ui/panels/prepare_control_data.h"

#include "ui/panels/tests/panel_test_support.h"
#include "ui/toolkit/text_cells.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

TEST(PrepareControlData, DefaultFlagsFollowTheControlKind)
{
    // For these kinds only border and proportion differ; the border sides are the same, so they
    // are checked in the loop and not listed in the table.
    const struct {
        const char* baseName;
        int border;
        int proportion;
    } kinds[] = {
        {"CH", 0, 1}, {"TXT", 0, 1}, {"PW", 0, 1}, {"PNL", 0, 1},
        {"CHK", 0, 0}, {"SPIN", 0, 0}, {"KCBTN", 0, 0}, {"ST", 2, 1},
    };
    for (const auto& kind : kinds) {
        const wxSizerFlags flags = PrepareControlData::GetDefaultFlags(kind.baseName);
        EXPECT_EQ(flags.GetFlags(), wxTOP | wxBOTTOM) << kind.baseName;
        EXPECT_EQ(flags.GetBorderInPixels(), kind.border) << kind.baseName;
        EXPECT_EQ(flags.GetProportion(), kind.proportion) << kind.baseName;
    }
    // An unknown base name gets empty flags, without even the top and bottom sides the known kinds
    // share.
    const wxSizerFlags unknown = PrepareControlData::GetDefaultFlags("XYZ");
    EXPECT_EQ(unknown.GetFlags(), 0);
    EXPECT_EQ(unknown.GetBorderInPixels(), 0);
    EXPECT_EQ(unknown.GetProportion(), 0);

    // The border is on the left alone, which puts the gap of 5 between an item and whatever stands
    // before it.
    const wxSizerFlags item = PrepareControlData::GetDefaultSizerItemFlags();
    EXPECT_EQ(item.GetFlags(), wxALIGN_CENTER_VERTICAL | wxLEFT);
    EXPECT_EQ(item.GetBorderInPixels(), 5);
    EXPECT_EQ(item.GetProportion(), 0);
}

TEST(PrepareControlData, AnEmptyResultHoldsNothing)
{
    const PrepareControlData data;
    EXPECT_EQ(data.GetControl(), nullptr);
    EXPECT_EQ(data.GetBindable(), nullptr);
    EXPECT_EQ(data.GetLabel(), nullptr);
    // The flags of an empty result are zero as well, not the defaults of some control kind.
    EXPECT_EQ(data.GetControlFlags().GetFlags(), 0);
    EXPECT_EQ(data.GetControlFlags().GetBorderInPixels(), 0);
    EXPECT_EQ(data.GetControlFlags().GetProportion(), 0);
    EXPECT_TRUE(data.GetAllAdditionalItems().empty());
    EXPECT_TRUE(data.GetIcons().empty());
}

using PrepareControlDataGuiTest = PanelGuiTest;

// A window added to the right narrows the control's border to the smaller of the two, never below
// zero, keeps the control's border sides and follows with the additional items' flags.
TEST_F(PrepareControlDataGuiTest, AddRightNarrowsTheBorderAndAppendsInOrder)
{
    auto* control = new wxStaticText(m_frame.get(), wxID_ANY, "control");
    auto* unit = new wxStaticText(m_frame.get(), wxID_ANY, "mm");
    auto* more = new wxStaticText(m_frame.get(), wxID_ANY, "more");
    auto* last = new wxStaticText(m_frame.get(), wxID_ANY, "last");
    // "ST" starts with a border of 2, which leaves room to see it shrink.
    PrepareControlData data(control, nullptr, nullptr, PrepareControlData::GetDefaultFlags("ST"));

    // Null additions are ignored completely: had the first one counted, its border of 0 would have
    // narrowed the 2. The cast below selects the overload for a ready-made item.
    data.AddRight(nullptr, 0);
    data.AddRight(static_cast<wxSizerItem*>(nullptr));
    EXPECT_TRUE(data.GetAllAdditionalItems().empty());
    EXPECT_EQ(data.GetControlFlags().GetBorderInPixels(), 2);

    // The smaller of 2 and 7 is 2, so a wider border changes nothing; the 1 that follows does
    // narrow it.
    data.AddRight(unit, 7);
    EXPECT_EQ(data.GetControlFlags().GetBorderInPixels(), 2);
    data.AddRight(more, 1);
    EXPECT_EQ(data.GetControlFlags().GetBorderInPixels(), 1);
    data.AddRight(new wxSizerItem(10, 10));
    // The smaller of 1 and -3 would be -3, which is raised to 0.
    data.AddRight(last, -3);
    EXPECT_EQ(data.GetControlFlags().GetBorderInPixels(), 0);
    EXPECT_EQ(data.GetControlFlags().GetFlags(), wxTOP | wxBOTTOM);
    EXPECT_EQ(data.GetControlFlags().GetProportion(), 1);

    // The sizer that places the items owns them.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The frame takes over the sizer, and with it the items added in the loop, so nothing is
    // deleted by hand.
    m_frame->SetSizer(row);
    ASSERT_EQ(data.GetAllAdditionalItems().size(), 4u);
    std::vector<wxWindow*> windows;
    for (wxSizerItem* item : data.GetAllAdditionalItems()) {
        windows.push_back(item->GetWindow());
        // The spacer has no window and was built by the caller, so the default item flags are not
        // expected on it.
        if (item->GetWindow() != nullptr) {
            EXPECT_EQ(item->GetFlag(), wxALIGN_CENTER_VERTICAL | wxLEFT);
            EXPECT_EQ(item->GetBorder(), 5);
        }
        row->Add(item);
    }
    // The null in third place is the spacer, which proves that it kept its position between the
    // windows.
    EXPECT_EQ(windows, (std::vector<wxWindow*>{unit, more, nullptr, last}));
}

// A created control is held to a general-panel row's width; a choice only as far as its face still
// shows its widest value whole there, else as wide as that value needs.
TEST_F(PrepareControlDataGuiTest, ACappedChoiceIsAsWideAsItsWidestValueNeedsWhereThatIsMoreThanTheCap)
{
    const wxString shortValues[] = {"None", "Punch"};
    const wxString longValues[] = {"None", "Doppelte Mehrfachlochung mit zwei Lochreihen nebeneinander"};
    // widened marks the case whose widest value needs more room than the cap allows.
    struct Case {
        const char* what;
        wxWindow* control;
        bool widened;
    } cases[] = {
        {"short values", new wxChoice(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, shortValues),
         false},
        {"a long value", new wxChoice(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, longValues), true},
        {"no values", new wxChoice(m_frame.get(), wxID_ANY), false},
        {"a text field", new wxTextCtrl(m_frame.get(), wxID_ANY, longValues[1]), false},
    };
    for (const Case& c : cases) {
        PdCapPreparedControlWidth(c.control);
        // The text field holds the same long string as the choice, yet the needed width must stay
        // within the cap for it: only a choice may exceed the cap.
        const int needed = TlGetChoiceWidthForWidestValue(c.control);
        // The height stays unlimited; the cap concerns the width alone.
        EXPECT_EQ(c.control->GetMaxSize().GetHeight(), wxDefaultCoord) << c.what;
        if (c.widened) {
            // Makes sure the long value really exceeds the cap with the font in use, otherwise the
            // next check could not tell the two widths apart.
            EXPECT_GT(needed, sc_preparedControlMaxWidth) << c.what;
            EXPECT_EQ(c.control->GetMaxSize().GetWidth(), needed) << c.what;
        } else {
            EXPECT_LE(needed, sc_preparedControlMaxWidth) << c.what;
            EXPECT_EQ(c.control->GetMaxSize().GetWidth(), sc_preparedControlMaxWidth) << c.what;
        }
    }
    // A null control must simply be accepted; the test passes if the call returns.
    PdCapPreparedControlWidth(nullptr);
}
