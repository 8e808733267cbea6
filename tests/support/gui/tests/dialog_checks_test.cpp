// The checks of the screenshot program against a small fixture dialog built like the settings
// dialog (a tool strip, a client area holding the shown panel, the bottom row), reported by the
// same report the settings dialog writes (tests/support/ui_script/ui_test_report.h) and read back:
// clean, it has no fault; each fault planted in it is found, of its kind and under the planted
// control's name.
#include "tests/support/gui/dialog_checks.h"

#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/window_report.h"
#include "tests/support/ui_script/ui_test_report.h"
#include "ui/controls/list_ctrl.h"
#include "ui/widgets/check_box.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const wxString sc_longLabel = "Print on both sides of every sheet of the job";

// The windows of the fixture, as the checks know the settings dialog's.
struct Fixture {
    wxDialog* dialog = nullptr;
    wxPanel* strip = nullptr;
    wxPanel* client = nullptr;
    wxPanel* panel = nullptr;
    wxPanel* page = nullptr;           // a part of the panel that does not scroll
    wxScrolledWindow* scrolled = nullptr;
    wxButton* save = nullptr;
    wxButton* ok = nullptr;
    std::unique_ptr<wxDialog> secondary;

    ~Fixture()
    {
        secondary.reset();
        if (dialog != nullptr) {
            dialog->Hide();
            dialog->Destroy();
        }
    }
};

template <class Window, class... Arguments>
Window* Make(wxWindow* parent, const char* name, const wxRect& rect, Arguments&&... arguments)
{
    auto* window = new Window(parent, wxID_ANY, std::forward<Arguments>(arguments)...);
    window->SetName(name);
    window->SetSize(rect);
    return window;
}

// Until GTK has sized and placed everything: the X server has placed every shown top-level window
// where the window thinks it is (there is no window manager, and so no frame). Five seconds at most.
void Settle()
{
    const auto placed = [] {
        for (wxWindow* top : wxTopLevelWindows)
            if (top->IsShown() && !top->IsBeingDeleted() && top->ClientToScreen(wxPoint(0, 0)) != top->GetPosition())
                return false;
        return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
        wxTheApp->Yield(true);
        while (gtk_events_pending() && std::chrono::steady_clock::now() < deadline)
            gtk_main_iteration_do(FALSE);
        wxMilliSleep(10);
    } while ((gtk_events_pending() || !placed()) && std::chrono::steady_clock::now() < deadline);
    EXPECT_TRUE(placed()) << "the X server did not place the fixture's windows within five seconds";
}

// A dialog of 500x400 at (100, 100), all of it clean: a strip of two whole buttons, the panel with
// a label, a check box of a wrapping label, a unit text, a page holding a choice, a scrolled page
// whose text lies far down its scrolled area, and the bottom row.
void BuildClean(Fixture& f)
{
    f.dialog = new wxDialog(nullptr, wxID_ANY, "fixture", wxDefaultPosition, wxSize(500, 400), wxBORDER_NONE);
    f.dialog->SetName("MainDialogAsDialog");
    f.strip = Make<wxPanel>(f.dialog, "MAIN_PNL_TOOLSSCROLLER", wxRect(0, 0, 500, 60));
    Make<wxButton>(f.strip, "MAIN_BTN_FIRST", wxRect(0, 0, 80, 60), "First");
    Make<wxButton>(f.strip, "MAIN_BTN_SECOND", wxRect(80, 0, 80, 60), "Second");
    f.client = Make<wxPanel>(f.dialog, "MAIN_PNL_CLIENT4OTHERS", wxRect(0, 60, 500, 290));
    f.panel = Make<wxPanel>(f.client, "FixturePanel", wxRect(0, 0, 500, 290));
    Make<wxStaticText>(f.panel, "FIXTURE_LBL_TITLE", wxRect(10, 10, 200, 20), "Title", wxDefaultPosition,
                       wxDefaultSize, wxST_NO_AUTORESIZE);
    auto* wrapping = new TlCcCheckBox(f.panel, wxID_ANY, sc_longLabel);
    wrapping->SetName("FIXTURE_CHK_WRAPS");
    wrapping->SetSize(wxRect(10, 40, 140, 80));
    Make<wxStaticText>(f.panel, "FIXTURE_LBL_WIDTHUNIT", wxRect(10, 130, 100, 20), "mm", wxDefaultPosition,
                       wxDefaultSize, wxST_NO_AUTORESIZE);
    f.page = Make<wxPanel>(f.panel, "FIXTURE_PNL_PAGE", wxRect(240, 10, 250, 120));
    const wxString sizes[] = {"A4", "Letter"};
    Make<wxChoice>(f.page, "FIXTURE_CH_CHOICE", wxRect(10, 10, 200, 30), wxDefaultPosition, wxDefaultSize, 2, sizes);
    f.scrolled = Make<wxScrolledWindow>(f.panel, "FIXTURE_SCROLL_PAGE", wxRect(240, 140, 250, 100));
    f.scrolled->SetScrollRate(0, 10);
    f.scrolled->SetVirtualSize(230, 600);
    Make<wxTextCtrl>(f.scrolled, "FIXTURE_TXT_DEEP", wxRect(10, 500, 150, 30), "far down");
    Make<wxButton>(f.dialog, "MAIN_BTN_LOAD", wxRect(10, 360, 80, 34), "Load");
    f.save = Make<wxButton>(f.dialog, "MAIN_BTN_SAVE", wxRect(100, 360, 80, 34), "Save");
    auto* cancel = new wxButton(f.dialog, wxID_CANCEL, "Cancel");
    cancel->SetSize(wxRect(320, 360, 80, 34));
    f.ok = new wxButton(f.dialog, wxID_OK, "OK");
    f.ok->SetSize(wxRect(410, 360, 80, 34));
    f.dialog->Show();
    // Placed once shown: GTK does not move a window that the X server has not mapped yet.
    Settle();
    f.dialog->Move(100, 100);
}

PdWindowReport Report()
{
    Settle();
    std::ostringstream text;
    text << "main\tcurrent=wxPanel\n";
    PdWriteUiTestReport(text);
    PdWindowReport report;
    std::string error;
    EXPECT_TRUE(PdReadWindowReport(text.str(), report, error)) << error;
    return report;
}

// The faults of the main dialog and of every other dialog shown, in millimetres.
std::vector<PdDialogFault> Check(const PdWindowReport& report)
{
    std::vector<PdDialogFault> faults = PdCheckMainDialog(report, "mm");
    for (const PdReportedWindow* dialog : report.SecondaryDialogs())
        for (const PdDialogFault& fault : PdCheckSecondaryDialog(report, *dialog, "mm"))
            faults.push_back(fault);
    return faults;
}

std::string Text(const std::vector<PdDialogFault>& faults)
{
    std::string text;
    for (const PdDialogFault& fault : faults)
        text += "\n  " + fault.kind + " " + fault.control + ": " + fault.detail;
    return text;
}

class DialogChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        ParkPointer();
    }
};

TEST_F(DialogChecks, ACleanDialogHasNoFault)
{
    Fixture f;
    BuildClean(f);
    const PdWindowReport report = Report();
    const PdReportedWindow* wraps = report.Find("FIXTURE_CHK_WRAPS");
    ASSERT_NE(wraps, nullptr);
    // The long label shows wrapped, so it fits.
    EXPECT_NE(wraps->label.find('\n'), std::string::npos) << wraps->label;
    EXPECT_EQ(report.CurrentPanel(), report.Find("FixturePanel"));
    const std::vector<PdDialogFault> faults = Check(report);
    EXPECT_TRUE(faults.empty()) << Text(faults);
    EXPECT_EQ(PdLengthUnitTexts(report, *report.CurrentPanel()), std::vector<std::string>{"FIXTURE_LBL_WIDTHUNIT=mm"});
}

// Each plant on the clean fixture, and the one fault it must give.
const struct Plant {
    const char* what;
    std::function<void(Fixture&)> plant;
    const char* kind;
    const char* control;
} sc_plants[] = {
    {"a control below a page that does not scroll",
     [](Fixture& f) { Make<wxTextCtrl>(f.page, "FIXTURE_TXT_BELOW", wxRect(10, 150, 150, 30), "cut off"); },
     "outside", "FIXTURE_TXT_BELOW"},
    {"a control past the dialog's right edge in a row wider than the dialog",
     [](Fixture& f) {
         auto* row = Make<wxPanel>(f.panel, "wxID_ANY", wxRect(0, 250, 700, 30));
         Make<wxButton>(row, "FIXTURE_BTN_FAR", wxRect(560, 0, 100, 30), "Far");
     },
     "outside", "FIXTURE_BTN_FAR"},
    {"a control past the end of what its scrolled page scrolls through",
     [](Fixture& f) { Make<wxTextCtrl>(f.scrolled, "FIXTURE_TXT_BEYOND", wxRect(10, 620, 150, 30), "beyond"); },
     "outside", "FIXTURE_TXT_BEYOND"},
    {"a group that gets no width",
     [](Fixture& f) { Make<wxPanel>(f.panel, "FIXTURE_PNL_NOWIDTH", wxRect(200, 200, 0, 40)); },
     "outside", "FIXTURE_PNL_NOWIDTH"},
    {"two sibling controls over each other",
     [](Fixture& f) {
         Make<wxCheckBox>(f.page, "FIXTURE_CHK_A", wxRect(10, 50, 100, 24), "A");
         Make<wxCheckBox>(f.page, "FIXTURE_CHK_B", wxRect(60, 60, 100, 24), "B");
     },
     "overlap", "FIXTURE_CHK_A/FIXTURE_CHK_B"},
    {"a label wider than its control",
     [](Fixture& f) {
         Make<wxStaticText>(f.panel, "FIXTURE_LBL_CUT", wxRect(10, 160, 60, 20), sc_longLabel, wxDefaultPosition,
                            wxDefaultSize, wxST_NO_AUTORESIZE);
     },
     "label", "FIXTURE_LBL_CUT"},
    {"a check box label that does not wrap, wider than the box",
     [](Fixture& f) { Make<wxCheckBox>(f.panel, "FIXTURE_CHK_CUT", wxRect(10, 190, 140, 24), sc_longLabel); },
     "label", "FIXTURE_CHK_CUT"},
    {"OK pushed out of the dialog", [](Fixture& f) { f.ok->SetSize(wxRect(460, 360, 80, 34)); }, "bottom-row",
     "wxID_OK"},
    {"Save under the panel", [](Fixture& f) { f.save->SetSize(wxRect(100, 250, 80, 34)); }, "bottom-row",
     "MAIN_BTN_SAVE"},
    {"a toolbar button cut at the strip's edge",
     [](Fixture& f) { Make<wxButton>(f.strip, "MAIN_BTN_THIRD", wxRect(460, 0, 80, 60), "Third"); }, "toolbar",
     "MAIN_BTN_THIRD"},
    {"a secondary dialog off the screen's right edge",
     [](Fixture& f) {
         f.secondary = std::make_unique<wxDialog>(f.dialog, wxID_ANY, "secondary", wxDefaultPosition,
                                                  wxSize(300, 200), wxBORDER_NONE);
         f.secondary->SetName("FIXTURE_SECONDARY");
         f.secondary->Show();
         Settle();
         f.secondary->Move(1100, 200);
     },
     "off-screen", "FIXTURE_SECONDARY"},
    {"an inch where the locale measures in millimetres",
     [](Fixture& f) {
         Make<wxStaticText>(f.panel, "FIXTURE_LBL_HEIGHTUNIT", wxRect(120, 130, 100, 20), "inch", wxDefaultPosition,
                            wxDefaultSize, wxST_NO_AUTORESIZE);
     },
     "unit", "FIXTURE_LBL_HEIGHTUNIT"},
};

TEST_F(DialogChecks, EachPlantedFaultIsFoundOfItsKindUnderItsName)
{
    // A planted fault gives a control less room than its text: GTK says so too.
    const PdToolkitComplaintsExpected planted;
    for (const Plant& plant : sc_plants) {
        SCOPED_TRACE(plant.what);
        Fixture f;
        BuildClean(f);
        plant.plant(f);
        const PdWindowReport report = Report();
        const std::vector<PdDialogFault> faults = Check(report);
        ASSERT_EQ(faults.size(), 1u) << Text(faults);
        EXPECT_EQ(faults[0].kind, plant.kind) << Text(faults);
        EXPECT_EQ(faults[0].control, plant.control) << Text(faults);
    }
}

// A choice, a combo box and a list column given exactly the width their widest value takes as GTK
// draws it, a pixel more and a pixel less: only the one a pixel short is cut.
TEST_F(DialogChecks, AValueIsCutWhenItsControlGivesItLessThanItTakes)
{
    const wxString values[] = {"A4", "Tabloid Extra", "Letter"};
    const struct {
        const char* what;
        std::function<wxWindow*(wxWindow*)> make;
        const char* control;
    } controls[] = {
        {"a choice",
         [&values](wxWindow* page) {
             return Make<wxChoice>(page, "FIXTURE_CH_VALUES", wxRect(10, 50, 200, 30), wxDefaultPosition,
                                   wxDefaultSize, 3, values);
         },
         "FIXTURE_CH_VALUES"},
        {"a combo box",
         [&values](wxWindow* page) {
             return Make<wxComboBox>(page, "FIXTURE_CB_VALUES", wxRect(10, 50, 200, 34), values[1], wxDefaultPosition,
                                     wxDefaultSize, 3, values);
         },
         "FIXTURE_CB_VALUES"},
        {"a list's column",
         [&values](wxWindow* page) {
             auto* list = new TlCcListCtrl(page, wxID_ANY, wxPoint(10, 45), wxSize(230, 70));
             list->SetName("FIXTURE_LIST_VALUES");
             list->ShowHeader(true);
             list->AddColumn("Size", TlCcListCtrl::eAlignLeft, 60, TlCcListCtrl::eColumnNormal);
             list->AddColumn("Tray", TlCcListCtrl::eAlignLeft, 40, TlCcListCtrl::eColumnNormal);
             for (const wxString& value : values)
                 list->SetItemText(list->AddItem(value, nullptr), 1, "1");
             return list;
         },
         "FIXTURE_LIST_VALUES.0"},
    };
    for (const auto& control : controls) {
        for (const int spare : {0, 1, -1}) {
            SCOPED_TRACE(std::string(control.what) + " with " + std::to_string(spare) + " px to spare");
            Fixture f;
            BuildClean(f);
            wxWindow* window = control.make(f.page);
            const PdWindowReport before = Report();
            const PdReportedWindow* reported = before.Find(window->GetName().utf8_string());
            ASSERT_NE(reported, nullptr);
            if (auto* list = dynamic_cast<TlCcListCtrl*>(window)) {
                ASSERT_EQ(reported->columns.size(), 2u);
                EXPECT_EQ(reported->columns[0].title, "Size");
                list->SetColumnWidth(0, reported->columns[0].needs + spare);
            } else {
                ASSERT_TRUE(reported->hasValues);
                EXPECT_EQ(reported->longestValue, values[1]);
                window->SetSize(window->GetSize().x - (reported->valueRoom - reported->valueNeeds) + spare, -1);
            }
            const PdWindowReport report = Report();
            const PdReportedWindow* sized = report.Find(window->GetName().utf8_string());
            ASSERT_NE(sized, nullptr);
            if (sized->hasValues)
                EXPECT_EQ(sized->valueRoom - sized->valueNeeds, spare) << "the face's room follows its width";
            const std::vector<PdDialogFault> faults = Check(report);
            if (spare >= 0) {
                EXPECT_TRUE(faults.empty()) << Text(faults);
                continue;
            }
            ASSERT_EQ(faults.size(), 1u) << Text(faults);
            EXPECT_EQ(faults[0].kind, "value");
            EXPECT_EQ(faults[0].control, control.control);
        }
    }
}

TEST_F(DialogChecks, AKnownFaultIsFoundByItsPlaceAndTheListKeepsItsLines)
{
    std::vector<PdKnownFault> entries;
    std::string error;
    ASSERT_TRUE(PdReadKnownFaults("# panel page locale options kind control what\n"
                                  "\n"
                                  "LayoutPanel  -  *      *    label   LAYOUT_LBL_*  labels cut to a letter\n"
                                  "ColorManagementPanel COLORMANAGEMENT_PNL_RGBPANEL en_GB all outside * cut\n"
                                  "* * * * toolbar MAIN_BTN_* sometimes: a click scrolls the strip\n",
                                  entries, error))
        << error;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].line, 3);
    EXPECT_EQ(entries[0].what, "labels cut to a letter");
    EXPECT_EQ(entries[1].line, 4);

    const PdDialogFault label{"label", "LAYOUT_LBL_PAGESIZE", ""};
    const PdDialogFault outside{"outside", "COLORMANAGEMENT_CH_RGB", ""};
    EXPECT_EQ(PdFindKnownFault(entries, {"LayoutPanel", "-", "en_US", "none"}, label), 0);
    EXPECT_EQ(PdFindKnownFault(entries, {"LayoutPanel", "-", "en_US", "none"}, outside), -1);
    EXPECT_EQ(PdFindKnownFault(entries, {"FinishingPanel", "-", "en_US", "none"}, label), -1);
    EXPECT_EQ(PdFindKnownFault(entries, {"ColorManagementPanel", "COLORMANAGEMENT_PNL_RGBPANEL", "en_GB", "all"},
                               outside),
              1);
    EXPECT_EQ(PdFindKnownFault(entries, {"ColorManagementPanel", "COLORMANAGEMENT_PNL_RGBPANEL", "en_US", "all"},
                               outside),
              -1);
    // An entry is owed to a run of its locale and options that showed its panel.
    EXPECT_TRUE(PdKnownFaultApplies(entries[1], "ColorManagementPanel", "en_GB", "all"));
    EXPECT_FALSE(PdKnownFaultApplies(entries[1], "ColorManagementPanel", "en_GB", "none"));
    EXPECT_FALSE(PdKnownFaultApplies(entries[0], "ColorManagementPanel", "en_GB", "none"));
    // A fault that shows in some runs only is listed, and never owed.
    EXPECT_EQ(PdFindKnownFault(entries, {"FormsPanel", "-", "en_US", "all"}, {"toolbar", "MAIN_BTN_FORMS", ""}), 2);
    EXPECT_FALSE(PdKnownFaultApplies(entries[2], "FormsPanel", "en_US", "all"));

    EXPECT_FALSE(PdReadKnownFaults("LayoutPanel - * * label\n", entries, error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

TEST_F(DialogChecks, AReportCutShortOrOutOfOrderDoesNotRead)
{
    PdWindowReport report;
    std::string error;
    const std::string screen = "screen\tw=1280\th=1024\twork=0,0,1280,1024\n";
    const std::string top = "window\tn=0\tparent=-1\tclass=wxDialog\tname=d\tid=1\tenabled=1\trect=0,0,10,10\t"
                            "client=0,0,10,10\ttop=1\tdialog=1\n";
    EXPECT_TRUE(PdReadWindowReport(screen + top, report, error)) << error;
    EXPECT_FALSE(PdReadWindowReport(top, report, error));
    EXPECT_FALSE(PdReadWindowReport(screen + "window\tn=0\tparent=-1\tclass=wxDialog\n", report, error));
    EXPECT_FALSE(PdReadWindowReport(
        screen + "window\tn=0\tparent=3\tclass=wxPanel\tname=p\tid=1\tenabled=1\trect=0,0,1,1\tclient=0,0,1,1\n",
        report, error));
    // A label with a tab and a line break comes back as it went.
    const std::string label = "two\tparts\nand a line";
    EXPECT_TRUE(PdReadWindowReport(screen + top.substr(0, top.size() - 1) + "\tlabel=" + PdUiTestReportEscape(label) +
                                       "\tneeds=5,5\n",
                                   report, error))
        << error;
    ASSERT_EQ(report.windows.size(), 1u);
    EXPECT_EQ(report.windows[0].label, label);
    // A column's title keeps its commas; a column or a choice without its widths does not read.
    const std::string head = screen + top.substr(0, top.size() - 1);
    EXPECT_TRUE(PdReadWindowReport(head + "\tcolumns=0,80,96,Size, width\\n2,40,12,Tray\n", report, error)) << error;
    ASSERT_EQ(report.windows.size(), 1u);
    ASSERT_EQ(report.windows[0].columns.size(), 2u);
    EXPECT_EQ(report.windows[0].columns[0].title, "Size, width");
    EXPECT_EQ(report.windows[0].columns[1].index, 2);
    EXPECT_EQ(report.windows[0].columns[1].needs, 12);
    EXPECT_FALSE(PdReadWindowReport(head + "\tcolumns=0,80,Size\n", report, error));
    EXPECT_FALSE(PdReadWindowReport(head + "\tvalues=80\tlongest=A4\n", report, error));
}

}  // namespace
