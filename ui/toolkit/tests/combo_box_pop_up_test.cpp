#include "ui/toolkit/combo_box_pop_up.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>

#include <vector>

namespace {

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
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    TlDisconnectComboBoxPopUpShown(choice->GetHandle(), connection);
    TlDisconnectComboBoxPopUpShown(choice->GetHandle(), connection);  // once is enough
    EXPECT_TRUE(TlOpenComboBoxPopUp(choice->GetHandle()));
    TlCloseComboBoxPopUp(choice->GetHandle());
    EXPECT_EQ(heard.size(), 2u);
}

TEST(ComboBoxPopUpTest, ANullViewOrOneThatIsNoComboBoxIsRefused)
{
    ASSERT_TRUE(StartGui());
    auto frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* button = new wxButton(frame.get(), wxID_ANY, "b");
    std::vector<bool> heard;
    for (TlNativeView view : {TlNativeView{nullptr}, button->GetHandle()}) {
        EXPECT_FALSE(TlOpenComboBoxPopUp(view));
        TlCloseComboBoxPopUp(view);
        EXPECT_EQ(TlConnectComboBoxPopUpShown(view, RecordShown, &heard), 0u);
        TlDisconnectComboBoxPopUpShown(view, 7);
    }
    EXPECT_TRUE(heard.empty());
}

}  // namespace
