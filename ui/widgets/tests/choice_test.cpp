/*
 * Tests a choice control whose items can carry a container with a number, a code text, a pointer
 * and a tooltip, and whose items are hidden, shown and disabled by that number. Fill labels each
 * item after its number and Values reads both back, so a label separated from its data is noticed
 * wherever the list is compared. Other tests cover ownership of the pointers, update locks, change
 * events and the attached label. The last two use simulated mouse and key input on the GTK control
 * and poll for the outcome, because it arrives through the event loop.
 */
#include "ui/widgets/choice.h"

#include "tests/support/gui/screenshot.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Container_t = TlCcChoice::TlCcChoiceContainer;

class ChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so no test meets a
        // null frame or choice.
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_frame->SetSizer(m_sizer);
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "Label");
        m_choice = new TlCcChoice(m_frame.get(), wxID_ANY);
        m_sizer->Add(m_label);
        m_sizer->Add(m_choice, 0, wxEXPAND);
        m_frame->Layout();
    }

    // Appends in the order given, without sorting or dropping duplicates; FindByValue is tested
    // with {0, 2, 2}. The choice takes over each container and frees it with the item.
    void Fill(const std::vector<std::uint64_t>& values)
    {
        for (std::uint64_t value : values)
            m_choice->Append("Item " + std::to_string(value), m_choice->MakeNewClientData(value, "", wxString()));
    }
    // Returns the numbers of the visible items in list order. The label check is a non-fatal
    // EXPECT, so a mismatch is reported and the whole list is still returned.
    std::vector<std::uint64_t> Values() const
    {
        std::vector<std::uint64_t> values;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i) {
            values.push_back(m_choice->GetClientDataOption(static_cast<int>(i)));
            EXPECT_EQ(m_choice->GetString(i), "Item " + std::to_string(values.back())) << "label follows its item";
        }
        return values;
    }
    // With nothing selected the index is wxNOT_FOUND, for which the getter returns
    // TlcCcChoice::sc_none rather than failing.
    std::uint64_t SelectedValue() const { return m_choice->GetClientDataOption(m_choice->GetSelection()); }

    std::unique_ptr<wxFrame> m_frame;
    wxBoxSizer* m_sizer = nullptr;
    wxStaticText* m_label = nullptr;
    TlCcChoice* m_choice = nullptr;
};

using Values_t = std::vector<std::uint64_t>;

TEST_F(ChoiceTest, HiddenItemsComeBackInValueOrder)
{
    Fill({5, 7, 9});
    // Hiding takes the item out of the list, so 9 moves from index 2 to index 1. Showing 7 again
    // has to insert it between 5 and 9, not append it.
    EXPECT_TRUE(m_choice->Hide(7UL));
    EXPECT_EQ(Values(), (Values_t{5, 9}));
    EXPECT_TRUE(m_choice->IsHidden(7UL));
    EXPECT_TRUE(m_choice->Show(7UL));
    EXPECT_EQ(Values(), (Values_t{5, 7, 9}));
    EXPECT_FALSE(m_choice->Show(7UL)) << "a visible value cannot be shown again";

    EXPECT_TRUE(m_choice->Hide(5UL));
    EXPECT_TRUE(m_choice->Hide(9UL));
    EXPECT_EQ(Values(), (Values_t{7}));
    // Restores both ends of the list at once: 5 has to go in before the remaining 7 and 9 after
    // it.
    m_choice->ShowAll();
    EXPECT_EQ(Values(), (Values_t{5, 7, 9}));
    EXPECT_FALSE(m_choice->IsHidden(5UL));
}

TEST_F(ChoiceTest, AHiddenValueKeepsItsDisabledMarkUntilEnableAll)
{
    Fill({5, 7, 9});
    EXPECT_TRUE(m_choice->Disable(7UL));
    EXPECT_FALSE(m_choice->Disable(7UL)) << "already disabled";
    EXPECT_TRUE(m_choice->Hide(7UL));
    // The mark belongs to the value and not to a position, so it can be asked for while no visible
    // item carries the value.
    EXPECT_TRUE(m_choice->IsDisabled(7UL));
    EXPECT_TRUE(m_choice->Show(7UL));
    EXPECT_TRUE(m_choice->IsDisabled(7UL)) << "comes back greyed";
    EXPECT_TRUE(m_choice->IsItemDisabled(1));

    EXPECT_TRUE(m_choice->Hide(7UL));
    // Called while 7 is hidden: clearing the marks of the visible items alone would bring it back
    // greyed.
    m_choice->EnableAll();
    EXPECT_TRUE(m_choice->Show(7UL));
    EXPECT_FALSE(m_choice->IsDisabled(7UL)) << "EnableAll reached the hidden value";
    EXPECT_FALSE(m_choice->IsItemDisabled(1));
}

TEST_F(ChoiceTest, HidingTheSelectedValueLeavesNoSelectionAndOtherwiseKeepsIt)
{
    Fill({5, 7, 9});
    m_choice->SetSelection(1);
    EXPECT_TRUE(m_choice->Hide(7UL));
    EXPECT_EQ(m_choice->GetSelection(), wxNOT_FOUND);

    EXPECT_TRUE(m_choice->Show(7UL));
    // Index 2 is the item with 9. Hiding 7 moves it to index 1 and showing 7 moves it back to 2,
    // so the checks compare the selected value, not the index.
    m_choice->SetSelection(2);
    EXPECT_TRUE(m_choice->Hide(7UL));
    EXPECT_EQ(SelectedValue(), 9u);
    EXPECT_TRUE(m_choice->Show(7UL));
    EXPECT_EQ(SelectedValue(), 9u) << "showing an item keeps the selected value";
}

TEST_F(ChoiceTest, FindByValueTriesTheValueAsIndexFirstAndNeverSeesHiddenValues)
{
    const struct {
        Values_t values;
        std::uint64_t find;
        int expected;
    } cases[] = {
        {{2, 0, 1}, 2, 0},  // the item at index 2 carries 1: the search from the start decides
        {{0, 2, 2}, 2, 2},  // the item at index 2 carries 2
        {{0, 2, 2}, 3, wxNOT_FOUND},
        {{}, 0, wxNOT_FOUND},
    };
    // In the second case a search from the start would stop at index 1, so the expected 2 proves
    // that the value is tried as an index first. In the third, 3 lies just past the last index and
    // no item carries it.
    for (const auto& c : cases) {
        m_choice->Clear();
        Fill(c.values);
        EXPECT_EQ(m_choice->FindByValue(c.find), c.expected) << c.find;
    }

    m_choice->Clear();
    Fill({5, 7, 9});
    EXPECT_TRUE(m_choice->Hide(7UL));
    EXPECT_EQ(m_choice->FindByValue(7UL), wxNOT_FOUND);
    EXPECT_FALSE(m_choice->Hide(7UL)) << "hiding a hidden value again";
    EXPECT_FALSE(m_choice->Hide(42UL)) << "no item carries it";
}

TEST_F(ChoiceTest, FindByTextComparesWholeCodes)
{
    // "Auto" is a prefix of "AutoSelect" and comes first, so a comparison of only the common
    // length would find index 0 for both codes.
    m_choice->Append("A", m_choice->MakeNewClientData(0UL, "Auto", wxString()));
    m_choice->Append("B", m_choice->MakeNewClientData(1UL, "AutoSelect", wxString()));
    // Appended without a container, so a search by code has to step over it.
    m_choice->Append("C");
    EXPECT_EQ(m_choice->FindByValue("AutoSelect"), 1);
    EXPECT_EQ(m_choice->FindByValue("Auto"), 0);
    EXPECT_EQ(m_choice->FindByValue("auto"), wxNOT_FOUND) << "case counts";
    EXPECT_EQ(m_choice->FindByValue(static_cast<const char*>(nullptr)), wxNOT_FOUND);
    EXPECT_EQ(m_choice->GetClientDataString(2), "") << "an item without container";
    m_choice->SetSelection(2);
    // Without a container this returns null, whereas GetClientDataString gives an empty string for
    // the same item; callers must check the pointer.
    EXPECT_EQ(m_choice->GetSelectedAsCharPtr(), nullptr);
    m_choice->SetSelection(1);
    EXPECT_STREQ(m_choice->GetSelectedAsCharPtr(), "AutoSelect");
}

// A disabled mark can be set for a value before any item has it. Enable returns whether there was
// a mark to remove, so the second call gives false.
TEST_F(ChoiceTest, AValueWithoutItemCanBeDisabledAndEnabled)
{
    Fill({5, 7, 9});
    EXPECT_TRUE(m_choice->Disable(42UL));
    EXPECT_TRUE(m_choice->IsDisabled(42UL));
    EXPECT_TRUE(m_choice->Enable(42UL));
    EXPECT_FALSE(m_choice->IsDisabled(42UL));
    EXPECT_FALSE(m_choice->Enable(42UL)) << "nothing to enable";
}

TEST_F(ChoiceTest, SetSelectionSendsOneEventWhenAskedEvenWithoutChange)
{
    Fill({5, 7, 9});
    int events = 0;
    // Neither an index nor wxNOT_FOUND, which is -1, so a handler that never ran cannot be
    // mistaken for one that saw no selection.
    int selectionSeen = -2;
    m_choice->Bind(wxEVT_CHOICE, [&](wxCommandEvent& event) {
        ++events;
        // Read inside the handler to show that the new selection is already in place when the
        // event arrives.
        selectionSeen = m_choice->GetSelection();
        EXPECT_EQ(event.GetEventObject(), m_choice);
        EXPECT_EQ(event.GetId(), m_choice->GetId());
    });
    m_choice->SetSelection(1, false);
    EXPECT_EQ(events, 0);
    // Index 1 is already selected, and the event is sent all the same.
    m_choice->SetSelection(1, true);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(selectionSeen, 1);
    m_choice->SetSelection(2, true);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(selectionSeen, 2);
    m_choice->SetSelection(3, false);
    EXPECT_EQ(m_choice->GetSelection(), 2) << "an index outside the items is ignored";
    m_choice->SetSelection(-1);
    EXPECT_EQ(m_choice->GetSelection(), wxNOT_FOUND);
}

TEST_F(ChoiceTest, ItemDataGettersGiveNeutralValuesOutsideTheItems)
{
    Fill({5});
    m_choice->Append("bare");
    int payload = 3;
    // The list holds two items, so -1 lies before them, 1 is the item without a container and 2 is
    // one past the end. All three must give the same neutral answers, and the setters must refuse
    // them.
    for (int index : {-1, 1, 2}) {
        EXPECT_FALSE(m_choice->HasClientData(index)) << index;
        EXPECT_EQ(m_choice->GetClientDataOption(index), TlCcChoice::sc_none) << index;
        EXPECT_EQ(m_choice->GetClientDataString(index), "") << index;
        EXPECT_EQ(m_choice->GetClientDataPointer(index), nullptr) << index;
        EXPECT_EQ(m_choice->GetClientDataToolTip(index), "") << index;
        EXPECT_FALSE(m_choice->SetClientDataPointer(index, &payload)) << index;
        EXPECT_FALSE(m_choice->SetClientDataToolTip(index, "tip")) << index;
    }
    // The payload is a local variable, so the choice may only keep this pointer and must never
    // delete it.
    EXPECT_TRUE(m_choice->SetClientDataPointer(0, &payload));
    EXPECT_EQ(m_choice->GetClientDataPointer(0), &payload);

    const Container_t container(0x1234, "code", "tip");
    // The number is narrowed to the requested type: 0x1234 as an unsigned char keeps its low byte,
    // 0x34.
    EXPECT_EQ(container.GetAs<const unsigned char>(), 0x34);
    EXPECT_STREQ(container.GetAs<const char*>(), "code");
    // A null code is read back as an empty string, so users of the text need no null check.
    const Container_t empty(1, static_cast<const char*>(nullptr), wxString());
    EXPECT_STREQ(empty.GetAs<const char*>(), "");
}

TEST_F(ChoiceTest, LockersCountTheirLocks)
{
    {
        TlCcChoiceLocker first;
        TlCcChoiceLocker second;
        m_choice->LockUpdate(first);
        m_choice->LockUpdate(second);
        // Locking twice with the same locker counts once: the two lockers give 2, not 3. The inner
        // block ends their lives before the last check, where the second gives up its lock and the
        // first, already unlocked, has none left.
        m_choice->LockUpdate(second);
        EXPECT_EQ(m_choice->GetLockCount(), 2u);
        first.Unlock();
        EXPECT_EQ(m_choice->GetLockCount(), 1u);
    }
    EXPECT_EQ(m_choice->GetLockCount(), 0u) << "an unlocked locker's end takes no other lock";
}

TEST_F(ChoiceTest, TheBestWidthIsFortyWhateverTheLabels)
{
    // Eighty wide letters need far more than 40 pixels, so a best width taken from the labels
    // would show here.
    m_choice->Append(wxString('W', 80), m_choice->MakeNewClientData(0UL, "", wxString()));
    EXPECT_EQ(m_choice->GetBestSize().GetWidth(), 40);
    EXPECT_GT(m_choice->GetBestSize().GetHeight(), 0);
}

// Outlives a single test, so the test that uses it sets it to zero first.
int s_deleted = 0;
// Deletes through an int pointer, so it may only be given memory from new int.
void CountDeletion(void* pointer)
{
    ++s_deleted;
    delete static_cast<int*>(pointer);
}

TEST_F(ChoiceTest, AnOwnedPointerIsFreedOnceAcrossHideAndShow)
{
    s_deleted = 0;
    m_choice->Append("owner", m_choice->MakeNewClientData(7UL, new int(1), CountDeletion, wxString()));
    Fill({9});
    EXPECT_TRUE(m_choice->Hide(7UL));
    EXPECT_TRUE(m_choice->Show(7UL));
    EXPECT_TRUE(m_choice->Hide(7UL));
    // Two hides and one show have passed the container between the list and the hidden items
    // without freeing its pointer.
    EXPECT_EQ(s_deleted, 0);
    {
        std::unique_ptr<Container_t> owner(m_choice->MakeNewClientData(1UL, new int(2), CountDeletion, wxString()));
        // The clone shares the pointer without its deleter, so the pointer is good only while the
        // owner lives. Here the clone is declared last and therefore destroyed first.
        std::unique_ptr<Container_t> copy(owner->Clone());
        EXPECT_EQ(copy->m_deleter, nullptr) << "a clone never owns";
        EXPECT_EQ(copy->m_pointer, owner->m_pointer);
    }
    EXPECT_EQ(s_deleted, 1) << "the owner freed it, once";
    s_deleted = 0;
    // Item 7 is still hidden from the last Hide above, so Clear has to free the containers of
    // hidden items too.
    m_choice->Clear();
    EXPECT_EQ(s_deleted, 1) << "the hidden item's container goes with Clear";

    m_choice->Append("owner", m_choice->MakeNewClientData(7UL, new int(1), CountDeletion, wxString()));
    EXPECT_TRUE(m_choice->Hide(7UL));
    // Destroy deletes a child window immediately, so the count can be read without running events.
    // It goes from 1 to 2, as it was not reset after Clear.
    m_choice->Destroy();
    // The window is gone, so the fixture's pointer must not be used again.
    m_choice = nullptr;
    EXPECT_EQ(s_deleted, 2) << "and with the choice";
}

TEST_F(ChoiceTest, TheLabelFollowsTheChoice)
{
    m_choice->Enable(false);
    m_choice->Show(false);
    // The label is attached after the choice was disabled and hidden, so it has to take over the
    // present state and not just later changes.
    m_choice->SetLabel(m_label);
    EXPECT_FALSE(m_label->IsEnabled());
    EXPECT_FALSE(m_label->IsShown());
    m_choice->Enable(true);
    m_choice->Show(true);
    EXPECT_TRUE(m_label->IsEnabled());
    EXPECT_TRUE(m_label->IsShown());
}

TEST_F(ChoiceTest, TheToolTipIsTheSelectedItems)
{
    m_choice->Append("A", m_choice->MakeNewClientData(0UL, "", "First tip"));
    m_choice->Append("B", m_choice->MakeNewClientData(1UL, "", wxString()));
    m_choice->Append("C", m_choice->MakeNewClientData(2UL, "", "Third tip"));
    m_choice->SetSelection(0);
    EXPECT_EQ(m_choice->GetToolTipText(), "First tip");
    m_choice->SetSelection(2, true);
    EXPECT_EQ(m_choice->GetToolTipText(), "Third tip");
    // Item 1 has no tip, so the previous item's tip must be removed rather than left standing.
    m_choice->SetSelection(1);
    EXPECT_EQ(m_choice->GetToolTipText(), "");

    // A selection the toolkit makes (keys, wheel, menu) arrives as its change signal.
    gtk_combo_box_set_active(GTK_COMBO_BOX(m_choice->GetHandle()), 2);
    EXPECT_EQ(m_choice->GetToolTipText(), "Third tip");
    EXPECT_TRUE(m_choice->Hide(2UL));
    EXPECT_EQ(m_choice->GetToolTipText(), "") << "nothing selected";
}

// The menu GTK pops up for the combo box, while it is shown; else null.
GtkWidget* OpenMenu(GtkWidget* combo)
{
    // GTK has no direct getter for the menu of a combo box; its accessible object leads to the
    // widget.
    AtkObject* accessible = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(combo));
    if (accessible == nullptr || !GTK_IS_ACCESSIBLE(accessible))
        return nullptr;
    GtkWidget* menu = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
    // The menu widget can exist while it is closed, so being mapped is what tells that it is open.
    return menu != nullptr && gtk_widget_get_mapped(menu) ? menu : nullptr;
}

std::vector<GtkWidget*> MenuItems(GtkWidget* menu)
{
    std::vector<GtkWidget*> items;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* child = children; child != nullptr; child = child->next)
        if (GTK_IS_MENU_ITEM(child->data))
            items.push_back(GTK_WIDGET(child->data));
    // The list belongs to the caller and is freed here, while the widgets in it still belong to
    // the menu.
    g_list_free(children);
    return items;
}

// One flag per entry in menu order. The test is on effective sensitivity, so an entry also counts
// as insensitive if a widget containing it is.
std::vector<bool> MenuItemSensitivity(GtkWidget* menu)
{
    std::vector<bool> sensitive;
    for (GtkWidget* item : MenuItems(menu))
        sensitive.push_back(gtk_widget_is_sensitive(item) != FALSE);
    return sensitive;
}

// The middle of the widget on the screen.
wxPoint ScreenCentre(GtkWidget* widget)
{
    int x = 0;
    int y = 0;
    // A widget without a GDK window of its own is placed relative to the window it draws in, so
    // its allocation is added to that origin. With an origin of (100, 50) and an allocation of 80
    // by 30 at (10, 20), the result is (150, 85).
    gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    return wxPoint(x + allocation.x + allocation.width / 2, y + allocation.y + allocation.height / 2);
}

// Polls up to 200 times with 10 ms between, so it gives up after at least two seconds. The
// condition is tested before the first sleep and once more after the last, and false means it
// never held.
template <class Condition>
bool WaitFor(Condition condition)
{
    for (int i = 0; i < 200; ++i) {
        if (condition())
            return true;
        wxMilliSleep(10);
        wxYield();
    }
    return condition();
}

// The pause of at least 100 ms lets the toolkit handle the pointer's move before the button goes
// down.
void Click(wxUIActionSimulator& mouse, const wxPoint& where)
{
    mouse.MouseMove(where);
    for (int i = 0; i < 10; ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    mouse.MouseClick();
}

TEST_F(ChoiceTest, ADisabledItemIsInsensitiveInTheOpenDropDownAndTheMouseCannotChooseIt)
{
    Fill({5, 7, 9});
    m_choice->SetSelection(0);
    EXPECT_TRUE(m_choice->Disable(7UL));
    int events = 0;
    m_choice->Bind(wxEVT_CHOICE, [&events](wxCommandEvent&) { ++events; });
    m_frame->Raise();
    GtkWidget* combo = m_choice->GetHandle();
    wxUIActionSimulator mouse;
    Click(mouse, ScreenCentre(combo));
    // Asserted because the menu pointer taken next would otherwise be null.
    ASSERT_TRUE(WaitFor([combo] { return OpenMenu(combo) != nullptr; })) << "the drop-down opens";
    GtkWidget* menu = OpenMenu(combo);
    EXPECT_EQ(MenuItemSensitivity(menu), (std::vector<bool>{true, false, true}));
    PdSaveScreenshot(nullptr, "choice_open_disabled");  // the drop-down is a window of its own

    const std::vector<GtkWidget*> items = MenuItems(menu);
    // Guards items[1] below against a menu with fewer entries.
    ASSERT_EQ(items.size(), 3u);
    Click(mouse, ScreenCentre(items[1]));
    // Nothing is expected to happen, so there is no condition to poll for; a fixed wait gives a
    // wrong selection time to show up.
    for (int i = 0; i < 20; ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    EXPECT_EQ(m_choice->GetSelection(), 0) << "the greyed entry cannot be chosen";
    EXPECT_EQ(events, 0);

    // Enabling while the menu is open makes the entry selectable at once.
    EXPECT_TRUE(m_choice->Enable(7UL));
    // The result is ignored on purpose: after a timeout the next line fails and prints the flags
    // it found.
    WaitFor([menu] { return MenuItemSensitivity(menu) == std::vector<bool>{true, true, true}; });
    EXPECT_EQ(MenuItemSensitivity(menu), (std::vector<bool>{true, true, true}));
    // The click on the greyed entry may have closed the menu or left it open, and the combo box is
    // clicked only if it is closed.
    if (OpenMenu(combo) == nullptr)
        Click(mouse, ScreenCentre(combo));
    ASSERT_TRUE(WaitFor([combo] { return OpenMenu(combo) != nullptr; }));
    // The entries are fetched again, since the menu may have been reopened since the first list
    // was taken.
    Click(mouse, ScreenCentre(MenuItems(OpenMenu(combo))[1]));
    EXPECT_TRUE(WaitFor([this] { return m_choice->GetSelection() == 1; }));
    EXPECT_EQ(events, 1);
}

// From index 0 one press of the down key must land on index 2, passing over the disabled 7 at
// index 1.
TEST_F(ChoiceTest, KeysSkipADisabledItem)
{
    Fill({5, 7, 9});
    m_choice->SetSelection(0);
    EXPECT_TRUE(m_choice->Disable(7UL));
    m_frame->Raise();
    m_choice->SetFocus();
    // Simulated keys go to the focused window, and focus arrives through the event loop, so the
    // key is sent only once the choice has it.
    ASSERT_TRUE(WaitFor([this] { return m_choice->HasFocus(); }));
    wxUIActionSimulator keyboard;
    keyboard.Char(WXK_DOWN);
    EXPECT_TRUE(WaitFor([this] { return m_choice->GetSelection() == 2; }));
}

}  // namespace
