#include "ui/dialogs/panel_making.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "tests/support/gui/gui_test_environment.h"
#include "ui/dialogs/tests/main_dialog_test_support.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/xml_resources.h"

namespace {

class PanelMakingTest : public MainDialogTest {
protected:
    MainDialog* MakeShownDialog()
    {
        MainDialog* dialog = MakeDialog();
        if (dialog != nullptr)
            dialog->Show(true);
        return dialog;
    }
    // The dialog's row of the class as it stands, without making its panel; null when none.
    static const MainDialogPanelData* RowOf(const MainDialog& dialog, const char* className)
    {
        for (const MainDialogPanelData& row : dialog.GetPanelRows())
            if (wxString(row.className) == className)
                return &row;
        return nullptr;
    }
};

// A dialog of the main dialog's size whose client area holds one panel the way the main dialog's
// does: the panel stretched over the whole area.
class Holder {
public:
    Holder()
        : m_dialog(new wxDialog(nullptr, wxID_ANY, "holder", wxDefaultPosition, wxSize(756, 650))),
          m_client(new wxPanel(m_dialog))
    {
        auto* top = new wxBoxSizer(wxVERTICAL);
        top->Add(m_client, 1, wxEXPAND);
        m_dialog->SetSizer(top);
        m_client->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    ~Holder() { m_dialog->Destroy(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    wxWindow* Client() const { return m_client; }
    // Shows the panel in the area and lets the toolkit lay everything out.
    void Show(wxPanel& panel)
    {
        m_client->GetSizer()->Add(&panel, 1, wxEXPAND);
        m_dialog->Show();
        panel.Show();
        m_dialog->Layout();
        ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(30)));
    }

private:
    wxDialog* m_dialog;
    wxPanel* m_client;
};

// One line per window below the root, parents first, with what a user sees of it and what a
// layout asks of it.
void Describe(const wxWindow& window, int depth, std::ostringstream& out)
{
    for (const wxWindow* child : window.GetChildren()) {
        const wxPoint at = child->GetPosition();
        const wxSize size = child->GetSize();
        const wxSize client = child->GetClientSize();
        const wxSize min = child->GetMinSize();
        // A group box's own best size is a cache that its sizer does not use (the sizer measures
        // what the box holds), kept from whenever it was last asked.
        const wxSize best = dynamic_cast<const wxStaticBox*>(child) != nullptr ? wxDefaultSize : child->GetBestSize();
        out << depth << ' ' << wxString(child->GetClassInfo()->GetClassName()) << " \"" << child->GetName() << "\" at "
            << at.x << ',' << at.y << " size " << size.x << 'x' << size.y << " client " << client.x << 'x'
            << client.y << " min " << min.x << 'x' << min.y << " best " << best.x << 'x' << best.y
            << (child->IsShown() ? " shown" : " hidden") << (child->IsEnabled() ? "" : " disabled") << " label \""
            << child->GetLabel() << '"';
        if (const auto* scrolled = dynamic_cast<const wxScrolledWindow*>(child)) {
            const wxSize virtualSize = scrolled->GetVirtualSize();
            out << " virtual " << virtualSize.x << 'x' << virtualSize.y;
        }
        if (const auto* book = dynamic_cast<const wxBookCtrlBase*>(child))
            out << " page " << book->GetSelection() << " of " << book->GetPageCount();
        out << '\n';
        Describe(*child, depth + 1, out);
    }
}

// The panel's windows as shown, with each page of its notebooks shown in turn.
std::vector<std::string> DescribeShown(wxPanel& panel)
{
    std::vector<std::string> views;
    std::ostringstream whole;
    Describe(panel, 0, whole);
    views.push_back(whole.str());
    std::vector<wxBookCtrlBase*> books;
    std::vector<wxWindow*> open{&panel};
    while (!open.empty()) {
        wxWindow* window = open.back();
        open.pop_back();
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
            books.push_back(book);
        for (wxWindow* child : window->GetChildren())
            open.push_back(child);
    }
    for (wxBookCtrlBase* book : books) {
        for (std::size_t page = 0; page < book->GetPageCount(); ++page) {
            book->SetSelection(page);
            EXPECT_TRUE(RunUntilIdle(std::chrono::seconds(30)));
            std::ostringstream view;
            view << book->GetName() << " page " << page << '\n';
            Describe(panel, 0, view);
            views.push_back(view.str());
        }
    }
    return views;
}

// The first line where two descriptions part, for a failure that says where.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string left;
    std::string right;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(a, left));
        const bool moreRight = static_cast<bool>(std::getline(b, right));
        if (!moreLeft && !moreRight)
            return std::string();
        if (left != right || moreLeft != moreRight)
            return "line " + std::to_string(line) + ":\n  at once:  " + left + "\n  in parts: " + right;
    }
}

// Every panel of more widgets than one part makes. Made in parts, with idle time between the parts
// as the main dialog leaves it, each is, once whole, the very panel a load of its whole layout object
// gives: the same windows in the same order, each of the same size at the same place with the same
// label, the panel and every page of its notebooks shown.
TEST_F(PanelMakingTest, APanelMadeInPartsIsTheSameAsOneLoadedAtOnce)
{
    int inParts = 0;
    for (const MainDialogPanelData& row : arrPanels) {
        const wxString name = row.className;
        SCOPED_TRACE(name.utf8_string());
        Holder inPartsHolder;
        auto* inPartsPanel = new wxPanel;
        inPartsPanel->Hide();
        PdPanelMaking making(*inPartsPanel, inPartsHolder.Client(), name);
        ASSERT_TRUE(making.Loaded());
        EXPECT_FALSE(making.IsRemade()) << "its outline is the one planned";
        if (!making.IsInParts())
            continue;
        ++inParts;
        while (making.HasPartsToMake()) {
            making.MakeNextPart();
            ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(30)));
        }
        making.Finish();
        EXPECT_FALSE(making.IsRemade()) << "its parts are the ones planned";

        Holder atOnceHolder;
        auto* atOnce = new wxPanel;
        atOnce->Hide();
        {
            TlXmlResourceLocker resources = TlXmlResourceGet();
            ASSERT_TRUE(resources->LoadPanel(atOnce, atOnceHolder.Client(), name));
        }
        // Both with their scrolling pages as the main dialog prepares a panel it made.
        TlPrepareScrollingPages(*atOnce);
        TlPrepareScrollingPages(*inPartsPanel);
        atOnceHolder.Show(*atOnce);
        inPartsHolder.Show(*inPartsPanel);
        const std::vector<std::string> expected = DescribeShown(*atOnce);
        const std::vector<std::string> actual = DescribeShown(*inPartsPanel);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t view = 0; view < expected.size(); ++view)
            EXPECT_TRUE(actual[view] == expected[view]) << FirstDifference(expected[view], actual[view]);
    }
    EXPECT_GE(inParts, 3) << "at least the panels with notebooks";
}

// Making a hidden panel in parts, or whole, leaves the keyboard in the shown window that holds it:
// the toolkit's notebook takes it for each page it selects as the layout adds it, a page nobody
// sees, where every key would go from then on.
TEST_F(PanelMakingTest, MakingAPanelLeavesTheKeyboardWhereItWas)
{
    for (const bool inParts : {true, false}) {
        SCOPED_TRACE(inParts ? "in parts" : "whole");
        Holder holder;
        auto* field = new wxTextCtrl(holder.Client(), wxID_ANY);
        holder.Client()->GetSizer()->Add(field);
        auto* shown = new wxPanel(holder.Client());
        holder.Show(*shown);
        field->SetFocus();
        ASSERT_TRUE(RunUntil([field] { return field->HasFocus(); }, sc_stepIdleDeadline));
        auto* panel = new wxPanel;
        panel->Hide();
        PdPanelMaking making(*panel, holder.Client(), "OptionsPanel");
        ASSERT_TRUE(making.Loaded());
        ASSERT_TRUE(making.IsInParts());
        EXPECT_EQ(wxWindow::FindFocus(), field);
        if (inParts) {
            while (making.HasPartsToMake()) {
                making.MakeNextPart();
                ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
                EXPECT_EQ(wxWindow::FindFocus(), field);
            }
        }
        making.Finish();
        ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        EXPECT_EQ(wxWindow::FindFocus(), field);
        EXPECT_TRUE(field->HasFocus());
    }
}

// A panel of no more widgets than one part makes loads whole in its first step; Finish leaves it as
// it is.
TEST_F(PanelMakingTest, APanelOfAPartsShareLoadsWholeAtOnce)
{
    Holder holder;
    auto* panel = new wxPanel;
    panel->Hide();
    PdPanelMaking making(*panel, holder.Client(), "AboutPanel");
    ASSERT_TRUE(making.Loaded());
    EXPECT_FALSE(making.HasPartsToMake());
    EXPECT_FALSE(making.IsInParts());
    const wxSize before = panel->GetSize();
    making.Finish();
    EXPECT_EQ(panel->GetSize(), before);
    EXPECT_NE(panel->FindWindow("ABOUT_LBL_VERSION"), nullptr);
}

// An object the layouts do not have does not load: the panel is not created.
TEST_F(PanelMakingTest, AnUnknownObjectDoesNotLoad)
{
    Holder holder;
    auto* panel = new wxPanel;
    {
        wxLogNull quiet;
        PdPanelMaking making(*panel, holder.Client(), "NoSuchPanel");
        EXPECT_FALSE(making.Loaded());
        EXPECT_FALSE(making.HasPartsToMake());
        making.Finish();
    }
    EXPECT_EQ(panel->GetHandle(), nullptr);
    delete panel;
}

// A small layout document of its own, loaded for the test's time. Its panels refer to a panel of two
// labels written once at the document's top level (an object_ref): the window the reference makes
// takes the name of the object it refers to, which the plan of the parts, reading the reference
// alone, does not foresee.
class FixtureLayout {
public:
    FixtureLayout()
    {
        const std::string shared = Item("<object_ref ref=\"FIXTURE_PNL_SHARED\"/>");
        // The reference among the panel's own windows: the outline is not the one planned.
        const std::string outlinePages = Page("FIXTURE_PNL_OUTLINE1", Labels("FIXTURE_LBL_OUTLINE1_", 20)) +
                                         Page("FIXTURE_PNL_OUTLINE2", Labels("FIXTURE_LBL_OUTLINE2_", 20));
        const std::string outline = Panel("FixtureOutlinePanel", shared + Book("FIXTURE_NTB_OUTLINE", outlinePages));
        // The reference in a page whose panels have parts of their own: the first part finds other
        // windows than planned.
        const std::string innerPanels = Item(Panel("FIXTURE_PNL_INNER1", Labels("FIXTURE_LBL_INNER1_", 20))) +
                                        Item(Panel("FIXTURE_PNL_INNER2", Labels("FIXTURE_LBL_INNER2_", 20)));
        const std::string partPages = Page("FIXTURE_PNL_PART1", shared + innerPanels) +
                                      Page("FIXTURE_PNL_PART2", Labels("FIXTURE_LBL_PART2_", 5));
        const std::string part = Panel("FixturePartPanel", Book("FIXTURE_NTB_PART", partPages));
        std::ostringstream xrc;
        xrc << "<?xml version=\"1.0\"?>\n<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
            << Panel("FIXTURE_PNL_SHARED", Label("FIXTURE_LBL_SHARED_A") + Label("FIXTURE_LBL_SHARED_B")) << '\n'
            << outline << '\n'
            << part << "\n</resource>\n";
        wxStringInputStream stream(xrc.str());
        auto document = std::make_unique<wxXmlDocument>(stream);
        EXPECT_TRUE(document->IsOk());
        TlXmlResourceLocker resources = TlXmlResourceGet();
        m_loaded = resources->LoadDocument(document.release(), sc_name);
        EXPECT_TRUE(m_loaded);
    }
    ~FixtureLayout()
    {
        TlXmlResourceLocker resources = TlXmlResourceGet();
        if (m_loaded)
            resources->Unload(sc_name);
    }
    FixtureLayout(const FixtureLayout&) = delete;
    FixtureLayout& operator=(const FixtureLayout&) = delete;

private:
    static constexpr const char* sc_name = "panel_making_fixture.xrc";
    static std::string Item(const std::string& object) { return "<object class=\"sizeritem\">" + object + "</object>"; }
    static std::string Label(const std::string& name)
    {
        return Item("<object class=\"wxStaticText\" name=\"" + name + "\"><label>" + name + "</label></object>");
    }
    static std::string Labels(const std::string& prefix, int count)
    {
        std::string labels;
        for (int i = 0; i < count; ++i)
            labels += Label(prefix + std::to_string(i));
        return labels;
    }
    static std::string Shared() { return Item("<object_ref ref=\"FIXTURE_PNL_SHARED\"/>"); }
    static std::string Column(const std::string& items)
    {
        return "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" + items + "</object>";
    }
    static std::string Panel(const std::string& name, const std::string& items)
    {
        return "<object class=\"wxPanel\" name=\"" + name + "\">" + Column(items) + "</object>";
    }
    static std::string Page(const std::string& name, const std::string& items)
    {
        return "<object class=\"notebookpage\"><label>" + name + "</label>" + Panel(name, items) + "</object>";
    }
    // Over the panel's width: at its own best width, which wxWidgets measures from its pages
    // alone, the toolkit would get it narrower than its tabs.
    static std::string Book(const std::string& name, const std::string& pages)
    {
        return "<object class=\"sizeritem\"><flag>wxEXPAND</flag><object class=\"wxNotebook\" name=\"" + name +
               "\">" + pages + "</object></object>";
    }

    bool m_loaded = false;
};

// The windows of that name in the window's tree.
int CountWindows(const wxWindow& window, const wxString& name)
{
    int count = 0;
    for (const wxWindow* child : window.GetChildren())
        count += (child->GetName() == name ? 1 : 0) + CountWindows(*child, name);
    return count;
}

// Where the windows made are not the ones the plan describes, in the outline or in a later part,
// the panel is made whole again: once finished it is the very panel a load of the whole object at
// once gives, each window made once.
TEST_F(PanelMakingTest, APanelWhoseWindowsAreNotThePlannedOnesIsMadeWholeAgain)
{
    const FixtureLayout fixture;
    const struct {
        const char* name;
        bool outlineRemade;  // else the first part remakes it
    } cases[] = {{"FixtureOutlinePanel", true}, {"FixturePartPanel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Holder inPartsHolder;
        auto* inPartsPanel = new wxPanel;
        inPartsPanel->Hide();
        PdPanelMaking making(*inPartsPanel, inPartsHolder.Client(), c.name);
        ASSERT_TRUE(making.Loaded());
        EXPECT_EQ(making.IsRemade(), c.outlineRemade);
        EXPECT_EQ(making.IsInParts(), !c.outlineRemade);
        EXPECT_EQ(making.HasPartsToMake(), !c.outlineRemade);
        int parts = 0;
        while (making.HasPartsToMake()) {
            making.MakeNextPart();
            ++parts;
            ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(30)));
        }
        EXPECT_EQ(parts, c.outlineRemade ? 0 : 1) << "no part is made after the remake";
        EXPECT_TRUE(making.IsRemade());
        EXPECT_FALSE(making.IsInParts());
        making.Finish();

        Holder atOnceHolder;
        auto* atOnce = new wxPanel;
        atOnce->Hide();
        {
            TlXmlResourceLocker resources = TlXmlResourceGet();
            ASSERT_TRUE(resources->LoadPanel(atOnce, atOnceHolder.Client(), c.name));
        }
        atOnceHolder.Show(*atOnce);
        inPartsHolder.Show(*inPartsPanel);
        for (const char* label : {"FIXTURE_LBL_SHARED_A", "FIXTURE_LBL_SHARED_B"})
            EXPECT_EQ(CountWindows(*inPartsPanel, label), 1) << label;
        const std::vector<std::string> expected = DescribeShown(*atOnce);
        const std::vector<std::string> actual = DescribeShown(*inPartsPanel);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t view = 0; view < expected.size(); ++view)
            EXPECT_TRUE(actual[view] == expected[view]) << FirstDifference(expected[view], actual[view]);
    }
}

// Idle time makes a panel with notebook pages in several steps. Until it is whole the row has no
// panel and the panel hears nothing; whatever asks for it then gets it whole, pre-initialised once.
TEST_F(PanelMakingTest, TheMainDialogMakesAPanelWithPagesInIdleStepsAndFinishesItWhenAsked)
{
    MainDialog* dialog = MakeShownDialog();
    ASSERT_NE(dialog, nullptr);
    const auto rowOf = [dialog](const char* className) { return RowOf(*dialog, className); };
    const MainDialogPanelData* tabSettings = rowOf("TabSettingsPanel");
    const MainDialogPanelData* before = rowOf("TabsPpsPanel");
    ASSERT_NE(tabSettings, nullptr);
    ASSERT_NE(before, nullptr);
    // Up to the row before it: the first panel made in idle time tells that the dialog has been
    // painted, then one step at a time.
    const auto made = [dialog] {
        int count = 0;
        for (const MainDialogPanelData& row : dialog->GetPanelRows())
            count += row.panel != nullptr ? 1 : 0;
        return count;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (made() < 2 && std::chrono::steady_clock::now() < deadline)
        wxTheApp->Yield(true);
    while (before->panel == nullptr && std::chrono::steady_clock::now() < deadline)
        wxTheApp->ProcessIdle();
    ASSERT_NE(before->panel, nullptr);
    ASSERT_EQ(tabSettings->panel, nullptr);

    auto* area = wxDynamicCast(dialog->FindWindow("MAIN_PNL_CLIENT4OTHERS"), wxScrolledWindow);
    ASSERT_NE(area, nullptr);
    // The panels lie in the one window the panel area moves when it scrolls.
    wxWindow* client = TlScrolledContentHolder(*area);
    ASSERT_NE(client, nullptr);
    StubPanel::Calls().clear();
    wxTheApp->ProcessIdle();
    wxWindow* outline = client->FindWindow("TabSettingsPanel");
    ASSERT_NE(outline, nullptr) << "the first step makes the panel's outline";
    EXPECT_FALSE(outline->IsShown());
    EXPECT_EQ(tabSettings->panel, nullptr) << "not the row's until it is whole";
    EXPECT_EQ(tabSettings->state, PdPanelState_e::BeingMade);
    EXPECT_TRUE(dialog->HasPanelsToMake());
    wxWindow* firstPage = outline->FindWindow("TABSETTINGS_PNL_TAB1PANEL");
    wxWindow* secondPage = outline->FindWindow("TABSETTINGS_PNL_TAB2PANEL");
    ASSERT_NE(firstPage, nullptr);
    ASSERT_NE(secondPage, nullptr);
    EXPECT_EQ(firstPage->GetSizer(), nullptr) << "its pages wait";
    wxTheApp->ProcessIdle();
    EXPECT_NE(firstPage->GetSizer(), nullptr) << "the next step makes one page";
    EXPECT_EQ(secondPage->GetSizer(), nullptr);
    EXPECT_EQ(tabSettings->panel, nullptr);
    EXPECT_EQ(tabSettings->state, PdPanelState_e::BeingMade);
    EXPECT_TRUE(CallsWith("TabSettingsPanel:").empty());

    // Asked for by its class, it is finished at once.
    MainDialogPanelData* found = dialog->FindPanel("TabSettingsPanel");
    ASSERT_EQ(found, tabSettings);
    EXPECT_EQ(found->state, PdPanelState_e::Made);
    EXPECT_EQ(found->panel, outline);
    EXPECT_NE(secondPage->GetSizer(), nullptr);
    EXPECT_NE(outline->FindWindow("TABSETTINGS_CH_TAB2TRAY"), nullptr);
    EXPECT_EQ(CallsWith("TabSettingsPanel:"), std::vector<std::string>{"TabSettingsPanel:PreInitialize"});
    EXPECT_EQ(outline->GetContainingSizer(), client->GetSizer());

    // A click on the button of a panel in the making finishes it, initialises and shows it.
    const MainDialogPanelData* colour = rowOf("ColorManagementPanel");
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colour->button, nullptr);
    while (client->FindWindow("ColorManagementPanel") == nullptr && std::chrono::steady_clock::now() < deadline)
        wxTheApp->ProcessIdle();
    ASSERT_EQ(colour->panel, nullptr);
    EXPECT_EQ(colour->state, PdPanelState_e::BeingMade);
    wxCommandEvent click(wxEVT_BUTTON, colour->button->GetId());
    click.SetEventObject(colour->button);
    colour->button->ProcessWindowEvent(click);
    EXPECT_EQ(colour->state, PdPanelState_e::Made);
    ASSERT_NE(colour->panel, nullptr);
    EXPECT_EQ(dialog->GetCurrentActive(), colour->panel);
    EXPECT_EQ(CallsWith("ColorManagementPanel:"),
              (std::vector<std::string>{"ColorManagementPanel:PreInitialize", "ColorManagementPanel:Initialize",
                                        "ColorManagementPanel:Activate(true)"}));
    for (const char* page : {"COLORMANAGEMENT_PNL_RGBPANEL", "COLORMANAGEMENT_PNL_CMYKPANEL",
                             "COLORMANAGEMENT_PNL_DESTINATIONPROFILEPANEL", "COLORMANAGEMENT_PNL_GENERALPANEL"}) {
        wxWindow* window = colour->panel->FindWindow(page);
        ASSERT_NE(window, nullptr) << page;
        EXPECT_NE(window->GetSizer(), nullptr) << page;
    }

    // The steps go on with the next rows, and every panel is made once.
    ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(60)));
    EXPECT_FALSE(dialog->HasPanelsToMake());
    for (const char* name : {"TabSettingsPanel", "ColorManagementPanel", "OptionsPanel"}) {
        EXPECT_EQ(CallsWith(std::string(name) + ":PreInitialize").size(), 1u) << name;
        int windows = 0;
        for (const wxWindow* child : client->GetChildren())
            windows += child->GetName() == name ? 1 : 0;
        EXPECT_EQ(windows, 1) << name;
    }
}

// The user may reorder the panels while idle time makes one in parts: the row being made keeps its
// state wherever it stands then, and the next steps finish its panel, once.
TEST_F(PanelMakingTest, ARowBeingMadeStaysSoWhenTheRowsAreReordered)
{
    MainDialog* dialog = MakeShownDialog();
    ASSERT_NE(dialog, nullptr);
    const auto rowOf = [dialog](const char* className) { return RowOf(*dialog, className); };
    // The first panel made in idle time tells that the dialog has been painted; then one step at a
    // time up to the panel's outline.
    const auto made = [dialog] {
        return std::count_if(dialog->GetPanelRows().begin(), dialog->GetPanelRows().end(),
                             [](const MainDialogPanelData& row) { return row.state == PdPanelState_e::Made; });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (made() < 2 && std::chrono::steady_clock::now() < deadline)
        wxTheApp->Yield(true);
    while (rowOf("TabSettingsPanel")->state == PdPanelState_e::NotMade && std::chrono::steady_clock::now() < deadline)
        wxTheApp->ProcessIdle();
    ASSERT_EQ(rowOf("TabSettingsPanel")->state, PdPanelState_e::BeingMade);
    wxWindow* client = dialog->FindWindow("MAIN_PNL_CLIENT4OTHERS");
    ASSERT_NE(client, nullptr);
    wxWindow* outline = client->FindWindow("TabSettingsPanel");
    ASSERT_NE(outline, nullptr);

    // The rows in the reverse order.
    MainDialog::PanelOrder_t order;
    for (const MainDialogPanelData& row : dialog->GetPanelRows())
        order.push_front({row.className, true});
    const std::size_t before = static_cast<std::size_t>(rowOf("TabSettingsPanel") - dialog->GetPanelRows().data());
    dialog->SetPanelOrderAndVisibility(order);
    const MainDialogPanelData* tabSettings = rowOf("TabSettingsPanel");
    ASSERT_NE(static_cast<std::size_t>(tabSettings - dialog->GetPanelRows().data()), before) << "the row moved";
    EXPECT_EQ(tabSettings->state, PdPanelState_e::BeingMade);
    EXPECT_EQ(tabSettings->panel, nullptr);
    for (const MainDialogPanelData& row : dialog->GetPanelRows())
        if (&row != tabSettings)
            EXPECT_NE(row.state, PdPanelState_e::BeingMade) << row.className;

    StubPanel::Calls().clear();
    const auto finishing = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (tabSettings->state == PdPanelState_e::BeingMade && std::chrono::steady_clock::now() < finishing)
        wxTheApp->ProcessIdle();
    EXPECT_EQ(tabSettings->state, PdPanelState_e::Made);
    EXPECT_EQ(tabSettings->panel, outline);
    EXPECT_EQ(CallsWith("TabSettingsPanel:"), std::vector<std::string>{"TabSettingsPanel:PreInitialize"});
    ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(60)));
    EXPECT_FALSE(dialog->HasPanelsToMake());
    // The panels lie in the one window the panel area moves when it scrolls.
    auto* area = wxDynamicCast(client, wxScrolledWindow);
    ASSERT_NE(area, nullptr);
    const wxWindow* panels = TlScrolledContentHolder(*area);
    ASSERT_NE(panels, nullptr);
    for (const MainDialogPanelData& row : dialog->GetPanelRows()) {
        EXPECT_EQ(row.state, PdPanelState_e::Made) << row.className;
        int windows = 0;
        for (const wxWindow* child : panels->GetChildren())
            windows += child->GetName() == row.className ? 1 : 0;
        EXPECT_EQ(windows, 1) << row.className;
    }
}

}  // namespace
