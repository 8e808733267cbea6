/*
 * Exercises the helpers that search a window tree, show, enable and lay out its parts, map
 * coordinates, change fonts and handle the focus. Each test builds a small tree of real controls
 * under the fixture's root panel, calls a helper and reads the outcome back from wxWidgets.
 * Layouts asked for "later" wait in the application's pending events, so those tests empty that
 * queue first, make their requests and then process it by hand. Many checks pass null, which the
 * helpers must accept.
 */
#include "ui/widgets/window_helpers.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

namespace {

class WindowHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        // The root carries the name "X" so that a search can meet the same name again further
        // down. The frame owns it, and it owns what the tests add, so nothing is deleted by hand.
        m_root = new wxPanel(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(300, 200), wxTAB_TRAVERSAL, "X");
    }

    std::unique_ptr<wxFrame> m_frame;
    wxPanel* m_root = nullptr;
};

TEST_F(WindowHelpersTest, FindsByNameAndClassGoingIntoTheChildren)
{
    auto* inner = new wxPanel(m_root, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "INNER");
    auto* button = new wxButton(inner, wxID_ANY, "b", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "X");
    auto* other = new wxButton(m_root, wxID_ANY, "o", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "OTHER");
    // A null class accepts a window of whatever class, and the search starts with the root itself,
    // so the root wins over the button that is also called "X".
    EXPECT_EQ(TlFindWindowByNameAndClass("X", m_root, nullptr), m_root);
    EXPECT_EQ(TlFindWindowByNameAndClass("X", m_root, CLASSINFO(wxPanel)), m_root);
    EXPECT_EQ(TlFindWindowByNameAndClass("X", m_root, CLASSINFO(wxButton)), button) << "the root's class differs";
    EXPECT_EQ(TlFindWindowByNameAndClass("OTHER", m_root, nullptr), other);
    EXPECT_EQ(TlFindWindowByNameAndClass("OTHER", m_root, CLASSINFO(wxButton)), other);
    EXPECT_EQ(TlFindWindowByNameAndClass("OTHER", m_root, CLASSINFO(wxPanel)), nullptr);
    EXPECT_EQ(TlFindWindowByNameAndClass("X", nullptr, nullptr), nullptr);

    std::list<wxWindow*> buttons;
    TlGetAllSpecificChildren(m_root, CLASSINFO(wxButton), buttons);
    // Comparing lists checks the order too: the button inside the first panel comes before the
    // root's later child.
    EXPECT_EQ(buttons, (std::list<wxWindow*>{button, other}));
    std::list<wxWindow*> none;
    // A null class collects nothing here, unlike in the search by name, where it matches all
    // classes.
    TlGetAllSpecificChildren(m_root, nullptr, none);
    TlGetAllSpecificChildren(nullptr, CLASSINFO(wxButton), none);
    EXPECT_TRUE(none.empty());

    EXPECT_TRUE(TlIsChild(m_root, button));
    // A window counts as its own child for this helper.
    EXPECT_TRUE(TlIsChild(m_root, m_root));
    EXPECT_FALSE(TlIsChild(inner, other));
    EXPECT_FALSE(TlIsChild(nullptr, button));
    EXPECT_FALSE(TlIsChild(m_root, nullptr));
}

TEST_F(WindowHelpersTest, AllChildsHiddenLooksAtChildrenAndSizers)
{
    // A window without children counts as having them all hidden, whereas null answers false.
    EXPECT_TRUE(TlAllChildsHidden(m_root, false));
    EXPECT_TRUE(TlAllChildsHidden(m_root, true));
    // The casts choose between the window and the sizer overload.
    EXPECT_FALSE(TlAllChildsHidden(static_cast<const wxWindow*>(nullptr), false));
    EXPECT_FALSE(TlAllChildsHidden(static_cast<const wxSizer*>(nullptr), false));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_root->SetSizer(sizer);
    auto* inner = new wxPanel(m_root);
    auto* innerSizer = new wxBoxSizer(wxVERTICAL);
    inner->SetSizer(innerSizer);
    auto* deepText = new wxStaticText(inner, wxID_ANY, "deep");
    innerSizer->Add(deepText);
    sizer->Add(inner);
    EXPECT_FALSE(TlAllChildsHidden(m_root, false));
    // Hiding the panel leaves the text's own shown flag set. The plain look at the root's children
    // is satisfied with that; the look through the sizers is not until the text is hidden as well.
    inner->Hide();
    EXPECT_TRUE(TlAllChildsHidden(m_root, false));
    EXPECT_FALSE(TlAllChildsHidden(m_root, true)) << "the hidden panel's sizer still shows its text";
    deepText->Hide();
    EXPECT_TRUE(TlAllChildsHidden(m_root, true));
}

TEST_F(WindowHelpersTest, VerifiedSettersAnswerWhetherTheyChangedSomething)
{
    auto* text = new wxStaticText(m_root, wxID_ANY, "same");
    // Each setter answers true just when the value differed, so repeating a call gives false. A
    // caller can use the answer to decide whether a new layout is needed.
    EXPECT_FALSE(TlVerifiedSetLabel(text, "same"));
    EXPECT_TRUE(TlVerifiedSetLabel(text, "other"));
    EXPECT_EQ(text->GetLabel(), "other");
    EXPECT_FALSE(TlVerifiedEnable(text, true));
    EXPECT_TRUE(TlVerifiedEnable(text, false));
    // IsThisEnabled reads the control's own flag, so the state of its parents cannot blur the
    // result.
    EXPECT_FALSE(text->IsThisEnabled());
    EXPECT_FALSE(TlVerifiedEnable(text, false));
    EXPECT_FALSE(TlVerifiedShow(text, true));
    EXPECT_TRUE(TlVerifiedShow(text, false));
    EXPECT_FALSE(text->IsShown());
    EXPECT_FALSE(TlVerifiedShow(text, false));
    EXPECT_FALSE(TlVerifiedSetLabel(nullptr, "x"));
    EXPECT_FALSE(TlVerifiedEnable(nullptr, true));
    EXPECT_FALSE(TlVerifiedShow(nullptr, true));
}

TEST_F(WindowHelpersTest, SizersShowAndEnableTheirItemsAndLayOutWhenTheyChange)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, m_root, "box");
    // The buttons are children of the static box rather than of the root, as wxWidgets advises for
    // a static box sizer.
    auto* first = new wxButton(box->GetStaticBox(), wxID_ANY, "first");
    auto* second = new wxButton(box->GetStaticBox(), wxID_ANY, "second");
    box->Add(first);
    box->Add(second);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(box);
    m_root->SetSizer(sizer);
    m_root->Layout();
    // The root has a sizer of its own, but what counts is the sizer a window lies in, and the root
    // lies in none.
    EXPECT_FALSE(TlUpdateContainingSizer(m_root)) << "no sizer holds the root";
    EXPECT_TRUE(TlUpdateContainingSizer(first));
    EXPECT_FALSE(TlUpdateContainingSizer(nullptr));

    TlShowAll(box, false, false);
    EXPECT_FALSE(first->IsShown());
    EXPECT_FALSE(second->IsShown());
    // The frame drawn around the items is hidden and shown along with them.
    EXPECT_FALSE(box->GetStaticBox()->IsShown());
    EXPECT_TRUE(TlAllChildsHidden(box, false));
    TlShowAll(box, true, true);
    EXPECT_TRUE(second->IsShown());
    EXPECT_TRUE(box->GetStaticBox()->IsShown());
    EXPECT_GT(second->GetPosition().y, first->GetPosition().y) << "laid out again";

    // The outer sizer holds nothing but the box sizer, so without going into sub-sizers there is
    // nothing to disable.
    TlEnableAll(sizer, false, false);
    EXPECT_TRUE(first->IsThisEnabled()) << "not into sub-sizers";
    TlEnableAll(sizer, false, true);
    EXPECT_FALSE(first->IsThisEnabled());
    EXPECT_FALSE(box->GetStaticBox()->IsThisEnabled());
    // There is no result to compare; getting past these two calls is the check.
    TlShowAll(nullptr, true, true);
    TlEnableAll(nullptr, true, true);
}

// A panel that counts its layouts.
class CountingPanel : public wxPanel {
public:
    explicit CountingPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100)) {}
    bool Layout() override
    {
        // Counts before passing on, so layouts that wxWidgets starts itself are included as well
        // as those of the helper.
        ++layouts;
        return wxPanel::Layout();
    }
    int layouts = 0;
};

// Asked by many windows of one panel, the panel is laid out once, after the event being handled;
// a window destroyed before then is left out, and so is its sizer's window when nothing else asked.
TEST_F(WindowHelpersTest, ALaterLayoutLaysEachContainingWindowOutOnce)
{
    // Requests still waiting from earlier would add to the counts below, so the queue is emptied
    // first.
    wxTheApp->ProcessPendingEvents();
    auto* rows = new CountingPanel(m_root);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxStaticText* texts[4] = {};
    for (wxStaticText*& text : texts) {
        text = new wxStaticText(rows, wxID_ANY, "Row");
        sizer->Add(text);
    }
    rows->SetSizer(sizer);
    // The second panel has a single text, the one destroyed below, so no other request can cause
    // its layout.
    auto* alone = new CountingPanel(m_root);
    auto* aloneSizer = new wxBoxSizer(wxVERTICAL);
    auto* gone = new wxStaticText(alone, wxID_ANY, "Gone");
    aloneSizer->Add(gone);
    alone->SetSizer(aloneSizer);

    for (wxStaticText* text : texts)
        TlUpdateContainingSizerLater(text);
    // Together with the loop this makes five requests for one panel, one window asking twice; a
    // single layout must answer them all.
    TlUpdateContainingSizerLater(texts[0]);
    TlUpdateContainingSizerLater(gone);
    TlUpdateContainingSizerLater(nullptr);
    // Changed after the request: the layout has to use the sizes at the time it runs, not those at
    // the time it was asked for.
    texts[3]->SetMinSize(wxSize(-1, 40));
    // A child window is deleted at once, while its request is still waiting, so the waiting
    // request must not reach for it.
    gone->Destroy();
    EXPECT_EQ(rows->layouts, 0) << "not while the event is handled";
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(rows->layouts, 1);
    EXPECT_EQ(alone->layouts, 0);
    EXPECT_EQ(texts[3]->GetSize().GetHeight(), 40) << "laid out with what changed since it was asked";

    // Asking again after a round shows that the finished requests do not block new ones.
    TlUpdateContainingSizerLater(texts[1]);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(rows->layouts, 2) << "a later round lays out again";
}

// A label that grows taller after its page was laid out (a wrap to more lines) makes its row, the
// panel holding the rows and the scrolled page around them make room: every row keeps the height
// it needs, the rows below move down, and the page scrolls through the new height. Asked at once or
// after the event, alike.
TEST_F(WindowHelpersTest, ALabelGrownTallerMakesEveryWindowAroundItUpToTheScrolledPageMakeRoom)
{
    // Both ways of asking must give the same result, so each pass builds its own page and checks
    // it alike.
    for (const bool later : {true, false}) {
        SCOPED_TRACE(later ? "after the event" : "at once");
        wxTheApp->ProcessPendingEvents();
        auto* page = new wxScrolledWindow(m_root, wxID_ANY, wxPoint(0, 0), wxSize(200, 120));
        page->SetScrollRate(0, 10);
        auto* pageSizer = new wxBoxSizer(wxVERTICAL);
        // The nesting is page, group, row, label, each with its own sizer. Laying out just the row
        // would leave the group and the page at their old heights.
        auto* group = new wxPanel(page);
        auto* groupSizer = new wxBoxSizer(wxVERTICAL);
        std::vector<wxWindow*> rows;
        std::vector<wxStaticText*> labels;
        for (int i = 0; i < 3; ++i) {
            auto* row = new wxPanel(group);
            auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);
            auto* label = new wxStaticText(row, wxID_ANY, "Row");
            rowSizer->Add(label, 1, wxALIGN_CENTER_VERTICAL);
            row->SetSizer(rowSizer);
            groupSizer->Add(row, 0, wxEXPAND);
            rows.push_back(row);
            labels.push_back(label);
        }
        group->SetSizer(groupSizer);
        pageSizer->Add(group, 0, wxEXPAND);
        page->SetSizer(pageSizer);
        // Sets the scrollable area from the sizer, giving the page a settled state before the
        // label grows.
        page->FitInside();
        wxTheApp->ProcessPendingEvents();
        // The rows are built alike, so the first one's height serves as the measure for the
        // others.
        const int rowHeight = rows[0]->GetSize().GetHeight();
        ASSERT_GT(rowHeight, 0);

        // At 150 pixels the label alone is taller than the page's 120, so the page must gain
        // height to scroll through.
        labels[0]->SetMinSize(wxSize(-1, 150));
        if (later) {
            TlUpdateContainingSizerLater(labels[0]);
            wxTheApp->ProcessPendingEvents();
        } else {
            EXPECT_TRUE(TlUpdateContainingSizer(labels[0]));
        }
        EXPECT_GE(rows[0]->GetSize().GetHeight(), 150);
        EXPECT_GE(labels[0]->GetSize().GetHeight(), 150) << "the label is not cut";
        // The rows below must neither be squeezed to pay for the first one nor stay where it now
        // reaches. With rows 20 pixels high, the second would start at 150 or lower.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->GetSize().GetHeight(), rowHeight) << "row " << i;
            EXPECT_GE(rows[i]->GetPosition().y, rows[i - 1]->GetPosition().y + rows[i - 1]->GetSize().GetHeight())
                << "row " << i << " overlaps the one above";
        }
        // With the same 20 pixels, the scrolled height must be at least 150 + 2 * 20 = 190.
        EXPECT_GE(page->GetVirtualSize().GetHeight(), 150 + 2 * rowHeight) << "the page scrolls to its last row";

        // A page laid out again as it is keeps them so.
        page->Layout();
        EXPECT_EQ(rows[2]->GetSize().GetHeight(), rowHeight);
        // Removes the page before the next pass adds its own to the same root.
        page->Destroy();
    }
}

TEST_F(WindowHelpersTest, MapsPositionsAndClientRectsBetweenWindows)
{
    auto* child = new wxPanel(m_root, wxID_ANY, wxPoint(10, 20), wxSize(30, 40));
    EXPECT_EQ(TlMapWindowPosition(child, m_root), wxPoint(10, 20));
    // Without a target window the position is given in screen coordinates, the same point the
    // root's own conversion yields.
    EXPECT_EQ(TlMapWindowPosition(child, nullptr), m_root->ClientToScreen(wxPoint(10, 20)));
    EXPECT_EQ(TlMapWindowPosition(nullptr, m_root), wxPoint(0, 0));
    // The position is mapped while the size stays 30 by 40, since a plain panel has no border to
    // take from its client area.
    EXPECT_EQ(TlMapClientRect(child, m_root), wxRect(10, 20, 30, 40));
    EXPECT_EQ(TlMapClientRect(nullptr, m_root), wxRect());
}

TEST_F(WindowHelpersTest, FontsChangeOnlyWhatIsAsked)
{
    auto* text = new wxStaticText(m_root, wxID_ANY, "text");
    // Kept for the last check: none of the changes in between may replace the typeface.
    const wxFont original = text->GetFont();
    TlMakeWindowFontBold(text, true);
    EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    TlMakeWindowFontBold(text, false);
    EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    TlMakeWindowFontUnderline(text, true);
    EXPECT_TRUE(text->GetFont().GetUnderlined());
    const wxSize pixels = text->GetFont().GetPixelSize();
    // The factor is a percentage, so 200 doubles the size. A height of 16 pixels should come back
    // near 32, and anything above 24 passes.
    TlFactorizeWindowFontSize(text, 200);
    // The toolkit keeps sizes in points, so the doubled pixel height comes back rounded.
    EXPECT_GT(text->GetFont().GetPixelSize().GetHeight(), pixels.GetHeight() * 3 / 2);
    TlMakeWindowFontBold(nullptr, true);
    TlFactorizeWindowFontSize(nullptr, 50);
    EXPECT_EQ(text->GetFont().GetFaceName(), original.GetFaceName());
}

TEST_F(WindowHelpersTest, FindsTheFocussedChildAndTakesTheKeyboardFocusAway)
{
    auto* button = new wxButton(m_root, wxID_ANY, "focus");
    button->SetFocus();
    // The toolkit may deliver the focus change through its event loop, so the loop runs once
    // before the focus is read. Without the focus the checks below would mean nothing, hence the
    // assertion.
    wxYield();
    ASSERT_TRUE(button->HasFocus());
    EXPECT_EQ(TlGetFocussedChildCtrl(m_root, CLASSINFO(wxButton)), button);
    // The focussed window is found by its class as well; a button does not answer a search for
    // panels.
    EXPECT_EQ(TlGetFocussedChildCtrl(m_root, CLASSINFO(wxPanel)), nullptr);
    EXPECT_EQ(TlGetFocussedChildCtrl(button, CLASSINFO(wxButton)), nullptr) << "the root itself is no child";
    TlRemoveKeyboardFocus(button);
    // Giving the focus up also needs a turn of the event loop before it can be seen.
    wxYield();
    EXPECT_FALSE(button->HasFocus());
    TlRemoveKeyboardFocus(nullptr);
}

}  // namespace
