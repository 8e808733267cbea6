#include "ui/dialogs/secondary_dialog_placement.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "ui/dialogs/customize_general_panel_dialog.h"
#include "ui/dialogs/customize_panel_order_dialog.h"
#include "ui/dialogs/tests/main_dialog_test_support.h"

namespace {

std::string Text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

TEST(SecondaryDialogPlace, CentredOnItsWindowAndShiftedNoFurtherThanIntoTheWorkArea)
{
    const wxRect screen(0, 0, 1280, 1024);
    // A second display right of the first, with a panel of 30 pixels along its top.
    const wxRect right(1280, 30, 1920, 1050);
    const struct {
        const char* what;
        wxSize size;
        wxRect over;
        wxRect area;
        wxPoint at;
    } cases[] = {
        {"room all round", {412, 600}, {262, 187, 756, 650}, screen, {434, 212}},
        {"past the right edge", {412, 600}, {1015, 100, 756, 650}, screen, {868, 125}},
        {"past the bottom edge", {412, 600}, {262, 700, 756, 650}, screen, {434, 424}},
        {"past the left and top edges", {412, 300}, {-500, -400, 756, 650}, screen, {0, 0}},
        {"larger than the area", {1400, 1100}, {262, 187, 756, 650}, screen, {0, 0}},
        {"on the other display, under its panel", {412, 700}, {1300, 0, 756, 650}, right, {1472, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdCentredInside(c.size, c.over, c.area), c.at) << c.what;
}

// The main dialog made as the application makes it, the placement registered as the application
// registers it; each customisation dialog opened through its modal run as its button opens it.
class SecondaryDialogPlacementTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        ASSERT_NE(MakeDialogAsTheApplication(), nullptr);
        m_dialog->Show(true);
    }

    static bool WaitFor(const std::function<bool()>& condition)
    {
        return RunUntil(condition, std::chrono::seconds(20));
    }

    // Where the dialog that `open` runs modally shows, once the X server has mapped it; closed with
    // its own Cancel button. An empty rectangle when none showed.
    wxRect OpenedAt(const std::function<int()>& open, int& result)
    {
        wxRect seen;
        m_dialog->CallAfter([this, &seen] {
            wxDialog* shown = nullptr;
            WaitFor([&] {
                for (wxWindow* window : wxTopLevelWindows) {
                    auto* dialog = dynamic_cast<wxDialog*>(window);
                    if (dialog != nullptr && dialog != m_dialog && dialog->IsModal() && dialog->IsShownOnScreen())
                        shown = dialog;
                }
                return shown != nullptr;
            });
            if (shown == nullptr)
                return;
            seen = shown->GetScreenRect();
            wxWindow* cancel = shown->FindWindow(wxID_CANCEL);
            if (cancel == nullptr) {
                shown->EndModal(wxID_CANCEL);
                return;
            }
            wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
            click.SetEventObject(cancel);
            cancel->ProcessWindowEvent(click);
        });
        result = open();
        return seen;
    }

    PdSecondaryDialogPlacement m_placement;
};

TEST_F(SecondaryDialogPlacementTest, TheCustomisationDialogsOpenCentredOnTheMainDialogInsideTheWorkArea)
{
    const wxRect area = wxDisplay(m_dialog).GetClientArea();
    const wxSize main = m_dialog->GetSize();
    ASSERT_LT(main.GetWidth(), area.GetWidth());
    const struct {
        const char* where;
        wxPoint at;
        bool room;  // a dialog centred on the main dialog lies inside the work area
    } places[] = {
        {"in the middle of the screen", area.GetPosition() + (area.GetSize() - main) / 2, true},
        // Where the panel's own place used to push the dialog off the screen's right edge.
        {"at the screen's right edge", wxPoint(area.GetRight() - main.GetWidth() / 2, area.GetTop() + 20), false},
        {"at the screen's bottom-left corner", wxPoint(area.GetLeft() - main.GetWidth() / 2, area.GetBottom() - 100),
         false},
    };
    const struct {
        const char* name;
        std::function<int(MainDialog&)> open;
    } dialogs[] = {
        {"panel order", [](MainDialog& dialog) { return dialog.ShowCustomizePanelOrderDialog(); }},
        {"general panel", [](MainDialog& dialog) { return dialog.ShowCustomizeGeneralPanelDialog(); }},
    };
    for (const auto& place : places) {
        m_dialog->Move(place.at);
        ASSERT_TRUE(WaitFor([&] { return m_dialog->GetScreenPosition() == place.at; })) << place.where;
        const wxRect over = m_dialog->GetScreenRect();
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(std::string(dialog.name) + " dialog, main dialog " + place.where + " at " + Text(over));
            int result = 0;
            const wxRect seen = OpenedAt([&] { return dialog.open(*m_dialog); }, result);
            ASSERT_FALSE(seen.IsEmpty()) << "no dialog showed";
            EXPECT_EQ(result, wxID_CANCEL);
            EXPECT_TRUE(area.Contains(seen)) << Text(seen) << " in the work area " << Text(area);
            const wxPoint centre = seen.GetPosition() + seen.GetSize() / 2;
            const wxPoint overCentre = over.GetPosition() + over.GetSize() / 2;
            if (place.room) {
                EXPECT_LE(std::abs(centre.x - overCentre.x), 1) << Text(seen);
                EXPECT_LE(std::abs(centre.y - overCentre.y), 1) << Text(seen);
            } else {
                // Moved only as far as the work area asks: it still touches the edge it was pushed from.
                EXPECT_TRUE(seen.GetLeft() == area.GetLeft() || seen.GetRight() == area.GetRight() ||
                            std::abs(centre.x - overCentre.x) <= 1)
                    << Text(seen);
                EXPECT_TRUE(seen.GetTop() == area.GetTop() || seen.GetBottom() == area.GetBottom() ||
                            std::abs(centre.y - overCentre.y) <= 1)
                    << Text(seen);
            }
        }
    }
}

}  // namespace
