/*
 * Drives a real wxChoice through the pop-up functions and checks what they report: opening and
 * closing, whether an entry was chosen, where the entries lie, and the refusal of other views. The
 * tests need a running GUI and a frame to hold the choice. Notifications are gathered in a vector
 * passed as the owner, while selection changes are counted through wxEVT_CHOICE.
 */
#include "ui/toolkit/combo_box_pop_up.h"

#include "tests/support/gui/choice_pop_up.h"
#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/utils.h>

#include <chrono>

#include <vector>

namespace {

// The owner must be the vector given at connection, still alive while connected.
void RecordShown(void* owner, bool shown)
{
    static_cast<std::vector<bool>*>(owner)->push_back(shown);
}

TEST(ComboBoxPopUpTest, TheProgramOpensAndClosesThePopUpAndHearsBoth)
{
    ASSERT_TRUE(StartGui());
    auto frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    const wxString entries[] = {"one", "two"};
    auto* choice = new wxChoice(frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, entries);
    choice->SetSelection(0);
    std::vector<bool> heard;
    const unsigned long connection = TlConnectComboBoxPopUpShown(choice->GetHandle(), RecordShown, &heard);
    ASSERT_NE(connection, 0u);
    EXPECT_TRUE(TlOpenComboBoxPopUp(choice->GetHandle()));
    TlCloseComboBoxPopUp(choice->GetHandle());
    // Compared without running the event loop, so both notifications have to arrive within the
    // open and close calls themselves.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    TlDisconnectComboBoxPopUpShown(choice->GetHandle(), connection);
    TlDisconnectComboBoxPopUpShown(choice->GetHandle(), connection);  // once is enough
    EXPECT_TRUE(TlOpenComboBoxPopUp(choice->GetHandle()));
    TlCloseComboBoxPopUp(choice->GetHandle());
    // Still the two from before: the second opening and closing came after the disconnection.
    EXPECT_EQ(heard.size(), 2u);
}

// GTK reports a change only for another entry; the program tells every choice, the entry shown
// before among them, from a pop-up closed without one.
TEST(ComboBoxPopUpTest, AnEntryChosenInThePopUpIsToldFromAPopUpClosedWithoutOne)
{
    ASSERT_TRUE(StartGui());
    auto frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    const wxString entries[] = {"one", "two", "three"};
    auto* choice = new wxChoice(frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, entries);
    choice->SetSelection(1);
    int changes = 0;
    choice->Bind(wxEVT_CHOICE, [&changes](wxCommandEvent&) { ++changes; });
    // The cases share one choice and run in order, each starting from the selection the last one
    // left: 1 stays 1 without a change event, then 2 is chosen with one event, then closing
    // without a choice leaves 2.
    const struct {
        const char* what;
        int entry;  // -1: closed by the program
        bool chosen;
        int changes;
        int selected;
    } cases[] = {
        {"the entry shown", 1, true, 0, 1},
        {"another entry", 2, true, 1, 2},
        {"none", -1, false, 0, 2},
    };
    for (const auto& c : cases) {
        changes = 0;
        ASSERT_TRUE(TlOpenComboBoxPopUp(choice->GetHandle())) << c.what;
        // From the second case on this matters most, as the case before it ended with an entry
        // chosen.
        EXPECT_FALSE(TlWasComboBoxPopUpEntryChosen(choice->GetHandle())) << c.what << ": opening forgets the last one";
        if (c.entry >= 0)
            ASSERT_TRUE(PdChooseInOpenPopUp(choice, static_cast<unsigned int>(c.entry))) << c.what;
        else
            TlCloseComboBoxPopUp(choice->GetHandle());
        // Lets events still queued by the choice reach the counter before it is compared.
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(TlWasComboBoxPopUpEntryChosen(choice->GetHandle()), c.chosen) << c.what;
        EXPECT_EQ(changes, c.changes) << c.what;
        EXPECT_EQ(choice->GetSelection(), c.selected) << c.what;
    }
    // The last case closed the pop-up, so the helper has nothing to choose in.
    EXPECT_FALSE(PdChooseInOpenPopUp(choice, 0)) << "no pop-up is open";
}

// Where the open pop-up shows each entry, for a pointer to click on: one place per entry, top to
// bottom, none while it is closed.
TEST(ComboBoxPopUpTest, TheOpenPopUpTellsWhereItsEntriesLie)
{
    ASSERT_TRUE(StartGui());
    auto frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    const wxString entries[] = {"one", "two", "three"};
    auto* choice = new wxChoice(frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, entries);
    choice->SetSelection(0);
    EXPECT_TRUE(TlGetComboBoxPopUpEntries(choice->GetHandle()).empty());
    ASSERT_TRUE(TlOpenComboBoxPopUp(choice->GetHandle()));
    std::vector<wxRect> places;
    // The menu is placed once GTK has mapped it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The places are fetched anew on each round and kept from the last one. Yielding lets GTK map
    // the menu; the deadline turns a menu that never appears into a failed size check instead of a
    // hang.
    while ((places = TlGetComboBoxPopUpEntries(choice->GetHandle())).empty() &&
           std::chrono::steady_clock::now() < deadline) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    ASSERT_EQ(places.size(), 3u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_FALSE(places[i].IsEmpty()) << i;
        // GetBottom is the last row of pixels inside the rectangle: an entry at y 0 of height 20
        // has bottom 19, so the next must start at 19 or lower.
        if (i > 0)
            EXPECT_GE(places[i].y, places[i - 1].GetBottom()) << i;
    }
    TlCloseComboBoxPopUp(choice->GetHandle());
    // Asked straight after closing, without yielding: the list must be empty at once.
    EXPECT_TRUE(TlGetComboBoxPopUpEntries(choice->GetHandle()).empty());
}

TEST(ComboBoxPopUpTest, ANullViewOrOneThatIsNoComboBoxIsRefused)
{
    ASSERT_TRUE(StartGui());
    auto frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* button = new wxButton(frame.get(), wxID_ANY, "b");
    std::vector<bool> heard;
    // The button has a real widget of the wrong type, so the type check is exercised as well as
    // the null check.
    for (TlNativeView view : {TlNativeView{nullptr}, button->GetHandle()}) {
        EXPECT_FALSE(TlOpenComboBoxPopUp(view));
        TlCloseComboBoxPopUp(view);
        EXPECT_EQ(TlConnectComboBoxPopUpShown(view, RecordShown, &heard), 0u);
        EXPECT_FALSE(TlWasComboBoxPopUpEntryChosen(view));
        EXPECT_TRUE(TlGetComboBoxPopUpEntries(view).empty());
        // A made-up connection number, not 0, so that the view itself has to be what stops the
        // call.
        TlDisconnectComboBoxPopUpShown(view, 7);
    }
    EXPECT_TRUE(heard.empty());
}

}  // namespace
