#include "ui/dialogs/tests/main_dialog_test_support.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "ui/widgets/window_helpers.h"

namespace {

class MainDialogToolbar : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        ASSERT_NE(MakeDialog(), nullptr);
        m_dialog->Show(true);
        m_strip = static_cast<PdCcToolsScroller*>(
            TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", m_dialog, wxCLASSINFO(PdCcToolsScroller)));
        m_prev = TlFindWindowByNameAndClass("MAIN_BTN_PREV", m_dialog, wxCLASSINFO(PdCcBitmapButton));
        m_next = TlFindWindowByNameAndClass("MAIN_BTN_NEXT", m_dialog, wxCLASSINFO(PdCcBitmapButton));
        ASSERT_NE(m_strip, nullptr);
        ASSERT_NE(m_prev, nullptr);
        ASSERT_NE(m_next, nullptr);
    }
    // The strip buttons' one width: as wide as their widest label in bold.
    int ButtonWidth() const { return m_dialog->GetPanels().front().button->GetSize().GetWidth(); }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            wxYield();
    }
    // A wheel notch as it arrives at `target`, at a screen point.
    bool SendWheel(wxWindow* target, const wxPoint& screen)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(target);
        wheel.SetId(target->GetId());
        wheel.SetPosition(target->ScreenToClient(screen));
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        target->GetEventHandler()->ProcessEvent(wheel);
        return wheel.GetSkipped();
    }
    static bool WaitFor(const std::function<bool()>& condition)
    {
        return RunUntil(condition, std::chrono::seconds(20));
    }
    // The strip's client area on the screen.
    wxRect StripShows() const { return wxRect(m_strip->ClientToScreen(wxPoint(0, 0)), m_strip->GetClientSize()); }
    // The shown toolbar buttons that lie whole inside what the strip shows, left to right.
    std::vector<MainDialogPanelData*> WholeButtons()
    {
        std::vector<MainDialogPanelData*> whole;
        for (const MainDialogPanelData& row : m_dialog->GetPanels())
            if (row.button != nullptr && row.button->IsShown() && StripShows().Contains(row.button->GetScreenRect()))
                whole.push_back(&Row(wxString(row.className).utf8_string().c_str()));
        std::sort(whole.begin(), whole.end(), [](const MainDialogPanelData* a, const MainDialogPanelData* b) {
            return a->button->GetScreenPosition().x < b->button->GetScreenPosition().x;
        });
        return whole;
    }
    // The dialog at the size it opens with, drawn.
    void AtItsOpeningSize()
    {
        m_dialog->SetClientSize(756, 650);
        WaitFor([&] { return m_dialog->GetClientSize() == wxSize(756, 650); });
        Settle();
        m_dialog->ScrollToolsToX(0);
        Settle();
    }
    static wxPoint Inside(const wxWindow* window)
    {
        return window->GetScreenPosition() + wxPoint(window->GetSize().GetWidth() / 2, window->GetSize().GetHeight() / 2);
    }

    PdCcToolsScroller* m_strip = nullptr;
    wxWindow* m_prev = nullptr;
    wxWindow* m_next = nullptr;
};

TEST_F(MainDialogToolbar, TheEndButtonsStepByTheFittingButtonsLessOne)
{
    // Every toolbar button has one width; the strip's width decides how many fit.
    const struct {
        int fitting;
        int step;
    } cases[] = {{0, 22}, {1, 1}, {2, 1}, {3, 2}, {9, 8}, {21, 20}, {22, 21}};
    for (const auto& c : cases) {
        m_strip->SetSize(c.fitting * ButtonWidth() + 5, m_strip->GetSize().GetHeight());
        ASSERT_EQ(static_cast<int>(m_strip->GetVisibleButtonCount()), c.fitting);
        EXPECT_EQ(m_dialog->GetScrollStep(), c.step) << c.fitting;
    }

    // The next button moves the strip by the step.
    m_strip->SetSize(4 * ButtonWidth() + 5, m_strip->GetSize().GetHeight());
    m_dialog->ScrollToolsToX(0);
    wxCommandEvent click(wxEVT_BUTTON, m_next->GetId());
    click.SetEventObject(m_next);
    m_next->ProcessWindowEvent(click);
    EXPECT_EQ(m_strip->GetViewStart().x, 3);
    wxCommandEvent back(wxEVT_BUTTON, m_prev->GetId());
    back.SetEventObject(m_prev);
    m_prev->ProcessWindowEvent(back);
    EXPECT_EQ(m_strip->GetViewStart().x, 0);
}

TEST_F(MainDialogToolbar, ScrollingStaysBetweenTheFirstAndTheLastButton)
{
    m_strip->SetSize(ButtonWidth(), m_strip->GetSize().GetHeight());
    m_dialog->ScrollToolsToX(0);
    const struct {
        int delta;
        int position;
    } steps[] = {{-1, 0}, {5, 5}, {30, 21}, {1, 21}, {-4, 17}, {-100, 0}};
    for (const auto& step : steps) {
        m_dialog->ScrollTools(step.delta);
        EXPECT_EQ(m_strip->GetViewStart().x, step.position) << step.delta;
    }
}

TEST_F(MainDialogToolbar, AStripNoWiderThanTheDialogHidesBothEndButtons)
{
    m_dialog->SetClientSize(756, 650);
    m_dialog->Layout();
    m_dialog->ScrollToolsToX(0);
    EXPECT_TRUE(m_prev->IsShown() && m_next->IsShown());
    EXPECT_FALSE(m_prev->IsEnabled());
    EXPECT_TRUE(m_next->IsEnabled());
    m_dialog->ScrollToolsToX(3);
    EXPECT_TRUE(m_prev->IsEnabled());

    m_dialog->SetClientSize(22 * ButtonWidth() + 100, 650);
    m_dialog->Layout();
    m_dialog->ManualUpdateScrollButtons();
    EXPECT_LE(m_strip->GetVirtualSize().GetWidth(), m_dialog->GetClientSize().GetWidth());
    EXPECT_FALSE(m_prev->IsShown());
    EXPECT_FALSE(m_next->IsShown());
}

TEST_F(MainDialogToolbar, TheWheelOverAToolOrEndButtonScrollsTheStripAndElsewhereKeepsItsEffect)
{
    m_dialog->SetClientSize(756, 650);
    m_dialog->Layout();
    Settle();
    m_dialog->ScrollToolsToX(5);
    ASSERT_EQ(m_strip->GetViewStart().x, 5);
    wxWindow* client = TlFindWindowByNameAndClass("MAIN_PNL_CLIENT4OTHERS", m_dialog, wxCLASSINFO(wxPanel));
    ASSERT_NE(client, nullptr);

    // Over the client area the event goes on as it came.
    EXPECT_TRUE(SendWheel(client, Inside(client)));
    EXPECT_EQ(m_strip->GetViewStart().x, 5);

    // Over a toolbar button or an end button, wherever it arrives, the strip moves.
    MainDialogPanelData& shown = Row("PerfectBindingPanel");
    ASSERT_NE(shown.button, nullptr);
    for (wxWindow* over : {static_cast<wxWindow*>(shown.button), m_next, m_prev}) {
        const int before = m_strip->GetViewStart().x;
        EXPECT_FALSE(SendWheel(client, Inside(over))) << over->GetName();
        EXPECT_NE(m_strip->GetViewStart().x, before) << over->GetName();
    }
    // The dialog itself routes too.
    const int before = m_strip->GetViewStart().x;
    EXPECT_FALSE(SendWheel(m_dialog, Inside(shown.button)));
    EXPECT_NE(m_strip->GetViewStart().x, before);
}

// The layout may put any window into the strip: every walk over its sizer passes over what is no
// button, without taking it for one (the sanitizer build aborts on such a downcast).
TEST_F(MainDialogToolbar, APlainWindowInTheStripIsPassedOverByEveryWalk)
{
    wxSizer* const sizer = m_strip->GetButtonSizer();
    ASSERT_NE(sizer, nullptr);
    ASSERT_EQ(sizer->GetItemCount(), 22u);
    ASSERT_NE(sizer->GetContainingWindow(), nullptr);
    auto* const plain = new wxPanel(sizer->GetContainingWindow(), wxID_ANY, wxDefaultPosition, wxSize(30, 30));
    sizer->Add(plain);
    m_strip->SetSize(4 * ButtonWidth() + 5, m_strip->GetSize().GetHeight());
    m_strip->Layout();
    EXPECT_EQ(m_strip->GetVisibleButtonCount(), 4u);
    m_dialog->ScrollToolsToX(3);
    EXPECT_EQ(m_strip->GetFirstVisibleButton(), 3u);
    // Showing and hiding a panel's button asks the strip where it stands.
    EXPECT_TRUE(m_dialog->ShowPanel("ColorPanel", false, MainDialog::eUser));
    EXPECT_TRUE(m_dialog->ShowPanel("ColorPanel", true, MainDialog::eUser));

    // A reorder walks the strip's 22 places and ends where a place holds no button; the places
    // before it are in the new order already.
    ASSERT_TRUE(sizer->Detach(plain));
    wxWindow* const last = sizer->GetItem(21)->GetWindow();
    ASSERT_TRUE(sizer->Detach(last));
    sizer->Add(plain);
    ASSERT_EQ(sizer->GetItemCount(), 22u);
    MainDialog::PanelOrder_t order;
    for (const MainDialogPanelData& row : arrPanels)
        order.push_back({row.className, true});
    std::swap(order[0], order[4]);
    m_dialog->SetPanelOrderAndVisibility(order);
    EXPECT_EQ(wxString(m_dialog->GetPanels()[0].className), "PaperPanel");
    EXPECT_EQ(sizer->GetItem(std::size_t{0})->GetWindow(), Row("PaperPanel").button);
    EXPECT_EQ(sizer->GetItem(21)->GetWindow(), plain);
    sizer->Detach(plain);
    plain->Destroy();
    sizer->Add(last);
}

// At the width the dialog opens with, wherever the end buttons move the strip, every button shows
// whole or not at all, and the last one comes into view.
TEST_F(MainDialogToolbar, TheStripShowsWholeButtonsOnlyWhereverItStands)
{
    AtItsOpeningSize();
    const MainDialogPanelData* last = nullptr;
    for (const MainDialogPanelData& row : m_dialog->GetPanels())
        if (row.button != nullptr && row.button->IsShown())
            last = &row;
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(m_next->IsShown()) << "the buttons are wider than the dialog";
    for (int step = 0; step < 30; ++step) {
        const wxRect shows = StripShows();
        for (const MainDialogPanelData& row : m_dialog->GetPanels()) {
            if (row.button == nullptr || !row.button->IsShown())
                continue;
            const wxRect button = row.button->GetScreenRect();
            EXPECT_TRUE(shows.Contains(button) || !shows.Intersects(button))
                << wxString(row.buttonName) << " at x " << button.x << ".." << button.GetRight() << " is cut by the strip's "
                << shows.x << ".." << shows.GetRight() << " at scroll position " << m_strip->GetViewStart().x;
        }
        EXPECT_GE(WholeButtons().size(), 2u);
        if (!m_next->IsEnabled())
            break;
        wxCommandEvent click(wxEVT_BUTTON, m_next->GetId());
        click.SetEventObject(m_next);
        m_next->ProcessWindowEvent(click);
        Settle();
    }
    EXPECT_FALSE(m_next->IsEnabled());
    EXPECT_TRUE(StripShows().Contains(last->button->GetScreenRect())) << "the last button is out of reach";
}

// A click, with the X server's pointer, on the last button the strip shows whole opens its panel
// and leaves the strip where it stands; at the strip's start and scrolled along.
TEST_F(MainDialogToolbar, AClickOnTheLastWholeButtonOpensItsPanel)
{
    AtItsOpeningSize();
    m_dialog->Raise();
    for (const int position : {0, 3}) {
        m_dialog->ScrollToolsToX(position);
        Settle();
        const std::vector<MainDialogPanelData*> whole = WholeButtons();
        ASSERT_GE(whole.size(), 2u);
        MainDialogPanelData& last = *whole.back();
        ASSERT_NE(m_dialog->GetCurrentActive(), last.panel);
        const int standing = m_strip->GetViewStart().x;
        wxUIActionSimulator pointer;
        pointer.MouseMove(Inside(last.button));
        pointer.MouseClick();
        EXPECT_TRUE(WaitFor([&] { return m_dialog->GetCurrentActive() == last.panel; }))
            << wxString(last.className) << " did not open at scroll position " << position;
        EXPECT_EQ(m_strip->GetViewStart().x, standing);
    }
}

// The keyboard on a strip button: Enter and Space open its panel, and Enter does not end the
// dialog through its default button.
TEST_F(MainDialogToolbar, EnterAndSpaceOnAFocusedStripButtonOpenItsPanel)
{
    AtItsOpeningSize();
    m_dialog->Raise();
    const struct {
        int key;
        const char* name;
    } keys[] = {{WXK_RETURN, "Enter"}, {WXK_SPACE, "Space"}};
    for (const auto& key : keys) {
        const std::vector<MainDialogPanelData*> whole = WholeButtons();
        MainDialogPanelData* target = nullptr;
        for (MainDialogPanelData* row : whole)
            if (m_dialog->GetCurrentActive() != row->panel)
                target = row;
        ASSERT_NE(target, nullptr);
        target->button->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return target->button->HasFocus(); })) << key.name;
        wxUIActionSimulator().Char(key.key);
        EXPECT_TRUE(WaitFor([&] { return m_dialog->GetCurrentActive() == target->panel; }))
            << key.name << " did not open " << wxString(target->className);
        EXPECT_TRUE(m_dialog->IsShown()) << key.name;
        EXPECT_TRUE(m_host.Applied().empty()) << key.name << " pressed OK";
    }
}

}  // namespace
