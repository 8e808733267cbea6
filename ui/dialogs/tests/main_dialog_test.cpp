/*
 * Drives a real MainDialog under wxWidgets and GoogleTest and checks how it makes, activates,
 * hides, scrolls and closes its panels. The fixtures build on one another: the closing one adds a
 * connected peer and a favorites header, the secure-print one a job that needs a password, the
 * quick-print one access to the real general panel. Results are read from shared logs of the stub
 * panels, the model seams, the peer and the host. These logs accumulate, so they are cleared right
 * before the step to be judged. Row lookups may themselves make a panel, so the order of lookup
 * and clearing matters.
 */
#include "ui/dialogs/tests/main_dialog_test_support.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filesys.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/statline.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "core/settings_text/settings_text_writer.h"
#include "tests/support/gui/modal_keys.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/dialogs/customize_general_panel_dialog.h"
#include "ui/dialogs/customize_panel_order_dialog.h"
#include "ui/dialogs/favorites_combo_box.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/panels/general_panel.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

namespace {

// Tells whether the model's listeners were told of a pass with exactly these flags.
class MainDialogListening : public MainDialogTest {
protected:
    // Searches the whole seam log, not just its newest entry, so a matching pass from before the
    // step under test would count too. Clear SeamCalls() first where that makes a difference.
    static bool Heard(unsigned int flags)
    {
        for (const PdAppSeamCall& call : SeamCalls()) {
            // The name is compared by its characters, because two equal C strings need not share
            // one address. The flags must match exactly: a pass that carries further flags does
            // not count.
            if (std::strcmp(call.name, "UpdateBoundListeners") == 0 && call.value == flags)
                return true;
        }
        return false;
    }
};

// Fixes seven of the 22 rows by index and contents, so inserting or moving a row in between shows
// up as a shifted index, and then checks the general rules on the whole table.
TEST_F(MainDialogTest, ThePanelTableHoldsTheTwentyTwoRowsInTheirDefaultOrder)
{
    // Fatal on purpose: the sample below reads up to index 21, which would lie past the end of a
    // shorter table.
    ASSERT_EQ(arrPanels.size(), 22u);
    // One expected label contains U+200B, a zero-width space that marks a possible line break
    // inside the word. It prints like the plain word but does not compare equal to it, so the
    // escape has to stay.
    const struct {
        std::size_t index;
        const wchar_t* buttonName;
        const wchar_t* className;
        const wchar_t* helpPage;
        std::uint64_t titleId;
        const wchar_t* label;
    } rows[] = {
        {0, L"MAIN_BTN_GENERIC", L"GenericPanel", L"general.htm", 623, L"General"},
        {3, L"MAIN_BTN_FOLD", L"FoldPanel", L"fold.htm", 61, L"Fold"},
        {6, L"MAIN_BTN_PERFECTBINDING", L"PerfectBindingPanel", L"perfectbinding.htm", 1764, L"PB"},
        {11, L"MAIN_BTN_COLORMANAGEMENT", L"ColorManagementPanel", L"management.htm", 1315, L"Manage\u200Bment"},
        {12, L"MAIN_BTN_ZEKT", L"ZektPanel", L"zekt.htm", 1873, L"Quality"},
        {20, L"MAIN_BTN_OPTIONS", L"OptionsPanel", L"options.htm", 686, L"Configure"},
        {21, L"MAIN_BTN_ABOUT", L"AboutPanel", L"about.htm", 688, L"Version"},
    };
    for (const auto& expected : rows) {
        const MainDialogPanelData& row = arrPanels[expected.index];
        EXPECT_EQ(wxString(row.buttonName), expected.buttonName) << expected.index;
        EXPECT_EQ(wxString(row.className), expected.className) << expected.index;
        EXPECT_EQ(wxString(row.helpPage), expected.helpPage) << expected.index;
        EXPECT_EQ(row.titleId, expected.titleId) << expected.index;
        // The table stores text ids, so the expected words hold for the language the test
        // application localizes to.
        EXPECT_EQ(m_app->Localize(row.titleId), expected.label) << expected.index;
    }
    // BeforeLast('P') cuts at the last capital P, the one that begins "Panel":
    // "PerfectBindingPanel" leaves "PerfectBinding", which in upper case behind the prefix gives
    // MAIN_BTN_PERFECTBINDING. A class name with a capital P after that point would break the
    // rule.
    for (const MainDialogPanelData& row : arrPanels) {
        EXPECT_EQ(row.driverTypes, sc_nFlagPsAndPcl);
        // The button is named after the panel's topic.
        EXPECT_EQ(wxString(row.buttonName), "MAIN_BTN_" + wxString(row.className).BeforeLast('P').Upper());
        // Pointers and activation flags belong to a dialog's own rows. The shared table has to
        // stay in its initial state, whatever dialogs other tests made earlier in the same
        // process.
        EXPECT_EQ(row.panel, nullptr);
        EXPECT_EQ(row.button, nullptr);
        EXPECT_FALSE(row.isInitialized || row.wasActivated || row.isHiddenByConstraint);
        EXPECT_TRUE(row.isShownByUser);
    }
}

// Relies on the difference between two accessors: GetPanelRows() only looks at the rows, while
// GetPanels() makes the panels that are still to be made. The first half therefore uses only the
// former.
TEST_F(MainDialogListening, CreateMakesNoPanelAndPutsTheStandardButtonsOnTheLoadAndSaveRow)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsInitializationFinished());
    EXPECT_EQ(dialog->GetUiContext(), m_app);
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_TRUE(Heard(CoreDataFullRefresh));
    // Every row stands without panel yet; none was pre-initialised.
    ASSERT_EQ(dialog->GetPanelRows().size(), 22u);
    // Using GetPanels() here would create the very panels whose absence is being checked.
    for (const MainDialogPanelData& row : dialog->GetPanelRows())
        EXPECT_TRUE(row.panel == nullptr && row.state == PdPanelState_e::NotMade) << row.className;
    EXPECT_TRUE(StubPanel::Calls().empty());
    EXPECT_TRUE(dialog->HasPanelsToMake());

    // Whoever walks the rows gets every panel made, each pre-initialised once in the rows' order.
    ASSERT_EQ(dialog->GetPanels().size(), 22u);
    EXPECT_FALSE(dialog->HasPanelsToMake());
    // The expected log is collected while walking the rows, so the comparison after the loop
    // checks the order of pre-initialisation as well as its completeness.
    std::vector<std::string> preInitialized;
    // One width for every strip button: the layout's 62 pixels and 10 more, or more where a label
    // drawn on one line needs it in bold (the selected button's look).
    ASSERT_NE(dialog->GetPanels().front().button, nullptr);
    // The first button's width serves as the measure for the other 21 and, further down, for the
    // strip's scroll unit.
    const int buttonWidth = dialog->GetPanels().front().button->GetSize().GetWidth();
    EXPECT_GE(buttonWidth, 72);
    for (std::size_t i = 0; i < 22; ++i) {
        const MainDialogPanelData& row = dialog->GetPanels()[i];
        EXPECT_EQ(wxString(row.className), wxString(arrPanels[i].className));
        ASSERT_NE(row.panel, nullptr) << row.className;
        EXPECT_EQ(row.state, PdPanelState_e::Made);
        EXPECT_STREQ(row.panel->GetClassInfo()->GetClassName(), row.className);
        EXPECT_EQ(row.panel->GetMainDialog(), dialog);
        EXPECT_FALSE(row.panel->IsShown());
        // These two rows have real panel classes that write nothing to the stub log, which leaves
        // 22 - 2 = 20 expected entries.
        if (wxString(row.className) != "GenericPanel" && wxString(row.className) != "FinishingPanel")
            preInitialized.push_back(wxString(row.className).utf8_string() + ":PreInitialize");
        ASSERT_NE(row.button, nullptr) << row.className;
        EXPECT_EQ(row.button->GetName(), row.buttonName);
        EXPECT_EQ(row.button->GetSize(), wxSize(buttonWidth, 80)) << row.className;
        EXPECT_EQ(row.button->GetLabel(), m_app->Localize(row.titleId));
        EXPECT_TRUE(row.button->IsShown());
        // In the button's smaller font an unselected label stands on one line below the picture.
        wxClientDC dc(row.button);
        // A device context measures text in the font set on it, so the button's own font goes in
        // before the first measurement and the bold one before the second. The variable label
        // keeps the size in the normal font for the height check at the end.
        dc.SetFont(row.button->GetFont());
        const wxSize label = dc.GetTextExtent(row.button->GetLabelText());
        EXPECT_LE(label.GetWidth(), row.button->GetSize().GetWidth()) << row.className;
        dc.SetFont(row.button->GetDrawLabelFont(TlCcBitmapButton::DrawLabelFont_Bold));
        EXPECT_LE(dc.GetTextExtent(row.button->GetLabelText()).GetWidth(), buttonWidth) << row.className;
        // Text height plus bitmap height must fit into the button's 80 pixels, or the label would
        // run into the picture.
        EXPECT_LE(label.GetHeight() + row.button->GetBitmap().GetHeight(), row.button->GetSize().GetHeight())
            << row.className;
    }
    // The stubs say so, all but the real general and finishing panels; none was initialised.
    EXPECT_EQ(StubPanel::Calls(), preInitialized);
    // The lookup matches the class name exactly, including case. An unknown or empty name gives
    // null rather than a first or default row.
    EXPECT_EQ(dialog->FindPanel(""), nullptr);
    EXPECT_EQ(dialog->FindPanel("Paperpanel"), nullptr);
    // The result points into the dialog's own rows, so callers can compare addresses to tell rows
    // apart.
    EXPECT_EQ(dialog->FindPanel("PaperPanel"), &dialog->GetPanels()[4]);

    wxWindow* ok = dialog->FindWindow(wxID_OK);
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    EXPECT_TRUE(ok->IsShown() && cancel->IsShown());
    EXPECT_FALSE(dialog->FindWindow(wxID_HELP)->IsShown());
    wxWindow* row = TlFindWindowByNameAndClass("MAIN_CB_DEVMODELIST", dialog, nullptr);
    ASSERT_NE(row, nullptr);
    // FindSizerForSizer() returns the direct holder of the second sizer. Getting the row's own
    // sizer back means that the OK button's sizer sits immediately in the load and save row, not
    // somewhere deeper.
    EXPECT_EQ(FindSizerForSizer(row->GetContainingSizer(), ok->GetContainingSizer()), row->GetContainingSizer());
    EXPECT_FALSE(TlFindWindowByNameAndClass("MAIN_LINE", dialog, wxCLASSINFO(wxStaticLine))->IsShown());

    EXPECT_EQ(dialog->GetBestSize(), wxSize(756, 650));
    auto* strip = TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", dialog, wxCLASSINFO(PdCcToolsScroller));
    ASSERT_NE(strip, nullptr);
    int unitX = 0, unitY = 0;
    static_cast<PdCcToolsScroller*>(strip)->GetScrollPixelsPerUnit(&unitX, &unitY);
    // One horizontal scroll unit is one button, so the strip's scroll positions count buttons. A
    // vertical unit of 0 means that it does not scroll up or down.
    EXPECT_EQ(unitX, buttonWidth);
    EXPECT_EQ(unitY, 0);
}

// A panel is made the first time something needs it: asked for by its class, its toolbar button,
// its activation. Each is made once, and its own listeners hear the state it missed.
TEST_F(MainDialogListening, APanelIsMadeAndPreInitialisedTheFirstTimeItIsNeeded)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    // Create has already broadcast a full refresh. Without this clearing, the Heard() check below
    // would be met by that earlier pass.
    SeamCalls().clear();
    MainDialogPanelData* paper = dialog->FindPanel("PaperPanel");
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(paper->panel, nullptr);
    EXPECT_EQ(StubPanel::Calls(), std::vector<std::string>{"PaperPanel:PreInitialize"});
    EXPECT_TRUE(Heard(CoreDataFullRefresh)) << "the panel's listeners hear the state it missed";
    int made = 0;
    // Counts through GetPanelRows() so that counting does not make the remaining panels.
    for (const MainDialogPanelData& row : dialog->GetPanelRows())
        made += row.panel != nullptr ? 1 : 0;
    EXPECT_EQ(made, 1);
    // The second lookup returns the same address and adds nothing to the log, whose size stays at
    // 1.
    EXPECT_EQ(dialog->FindPanel("PaperPanel"), paper);
    EXPECT_EQ(StubPanel::Calls().size(), 1u) << "made once";

    // A click on a toolbar button makes the panel, then initialises and activates it.
    StubPanel::Calls().clear();
    // The row is reached by index, because FindPanel("CoverPanel") would make the panel at once
    // and leave nothing for the click to do.
    const MainDialogPanelData& cover = dialog->GetPanelRows()[GetPanelIndexByPanelName(dialog->GetPanelRows(), "CoverPanel")];
    ASSERT_EQ(cover.panel, nullptr);
    ASSERT_NE(cover.button, nullptr);
    // A synthetic click: the event object names the button as its sender, and ProcessWindowEvent()
    // runs the handlers before it returns. The log can therefore be read on the next line without
    // running an event loop.
    wxCommandEvent click(wxEVT_BUTTON, cover.button->GetId());
    click.SetEventObject(cover.button);
    cover.button->ProcessWindowEvent(click);
    EXPECT_EQ(StubPanel::Calls(), (std::vector<std::string>{"CoverPanel:PreInitialize", "CoverPanel:Initialize",
                                                            "CoverPanel:Activate(true)"}));
    EXPECT_EQ(dialog->GetCurrentActive(), cover.panel);
}

// The layout object of that name out of the loaded layouts while it lives, as in a document
// without it.
class HiddenLayoutObject {
public:
    explicit HiddenLayoutObject(const wxString& name) : m_name(name)
    {
        // Works directly on the parsed layout tree held by the resources, so the change affects
        // every dialog that loads this object while the instance exists.
        TlXmlResourceLocker resources = TlXmlResourceGet();
        resources.Prepare(name);
        // The lookup returns a read-only node, which is edited in place here. The node still
        // belongs to the loaded resources: this class only borrows it, must not delete it and must
        // not outlive the loaded document.
        m_node = const_cast<wxXmlNode*>(resources->GetResourceNode(name));
        // A non-fatal check followed by a null test, since GoogleTest's fatal assertions return
        // from the function and cannot be used in a constructor.
        EXPECT_NE(m_node, nullptr) << name;
        if (m_node != nullptr)
            Rename(m_name + "_hidden");
    }
    // Gives the node its old name back even when a fatal assertion leaves the test early, so later
    // tests find the layout object again.
    ~HiddenLayoutObject()
    {
        TlXmlResourceLocker resources = TlXmlResourceGet();
        if (m_node != nullptr)
            Rename(m_name);
    }
    // A copy would hold the same node, and the destructor of the first of the two would bring the
    // name back while the other still counts on its absence.
    HiddenLayoutObject(const HiddenLayoutObject&) = delete;
    HiddenLayoutObject& operator=(const HiddenLayoutObject&) = delete;

private:
    void Rename(const wxString& name)
    {
        // The old attribute must go first: AddAttribute() appends without looking for an existing
        // one, so the node would carry two names and a lookup would still read the first.
        m_node->DeleteAttribute("name");
        m_node->AddAttribute("name", name);
    }

    wxString m_name;
    wxXmlNode* m_node = nullptr;
};

// A row whose panel does not load fails and stays without panel for good: it is not tried again,
// not even once its layout object is back; no window of it is left in the panel area, idle time
// passes it by and every other row is made all the same.
TEST_F(MainDialogTest, ARowWhosePanelDoesNotLoadFailsForGood)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    // Taken from GetPanelRows() so that no attempt to make the panel happens yet. The reference
    // stays in use through the whole test to watch the state change in place.
    const MainDialogPanelData& about =
        dialog->GetPanelRows()[GetPanelIndexByPanelName(dialog->GetPanelRows(), "AboutPanel")];
    EXPECT_EQ(about.state, PdPanelState_e::NotMade);
    {
        // Both objects live only to the closing brace: the layout object is missing and log
        // messages are silenced for this one attempt, and everything after it runs under normal
        // conditions.
        const HiddenLayoutObject hidden("AboutPanel");
        const wxLogNull quiet;
        // The lookup succeeds although the panel could not be made. A non-null row therefore does
        // not promise a panel, and callers have to look at row.panel too.
        EXPECT_EQ(dialog->FindPanel("AboutPanel"), &about);
    }
    EXPECT_EQ(about.state, PdPanelState_e::Failed);
    EXPECT_EQ(about.panel, nullptr);
    // The layout object has its name again by now, so a second attempt would succeed. The state
    // staying at Failed shows that none was made.
    EXPECT_EQ(dialog->FindPanel("AboutPanel"), &about);
    EXPECT_EQ(about.state, PdPanelState_e::Failed) << "not tried again";
    EXPECT_FALSE(dialog->ActivatePanel(about));

    // The failed row keeps its place, so the count stays 22, and it no longer counts as work to
    // do. Otherwise idle time would come back to it without end.
    ASSERT_EQ(dialog->GetPanels().size(), 22u);
    EXPECT_FALSE(dialog->HasPanelsToMake());
    for (const MainDialogPanelData& row : dialog->GetPanelRows())
        if (&row != &about)
            EXPECT_EQ(row.state, PdPanelState_e::Made) << row.className;
    EXPECT_EQ(about.panel, nullptr);
    // The row's null pointer would not reveal a window that was created and then abandoned, so the
    // panel area itself is searched for a leftover child.
    wxWindow* client = dialog->FindWindow("MAIN_PNL_CLIENT4OTHERS");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->FindWindow("AboutPanel"), nullptr);
    EXPECT_TRUE(CallsWith("AboutPanel:").empty());
}

// Shown, the dialog makes the panel it opens on; the others follow in idle time once it has been
// painted, at most one panel per idle step, in the rows' order.
TEST_F(MainDialogTest, AfterTheFirstPaintIdleTimeMakesOnePanelPerStep)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    // With the general panel hidden by the user the dialog opens on the layout panel, a stub that
    // logs its calls. The general row, first in order, then stays without panel until idle time.
    dialog->ShowPanel("GenericPanel", false, MainDialog::eUser);
    // Lists the class names in the order of the rows, not in the order of creation. After one idle
    // panel, "GenericPanel" therefore stands before the "LayoutPanel" that was made earlier.
    const auto made = [dialog] {
        std::vector<std::string> classes;
        for (const MainDialogPanelData& row : dialog->GetPanelRows())
            if (row.panel != nullptr)
                classes.push_back(wxString(row.className).utf8_string());
        return classes;
    };
    // Show() alone makes just one panel. The check that follows runs before the event loop gets a
    // chance to do idle work.
    dialog->Show(true);
    EXPECT_EQ(made(), std::vector<std::string>{"LayoutPanel"}) << "only the panel it opens on";
    EXPECT_EQ(dialog->GetCurrentActive(), Row("LayoutPanel").panel);

    // The first panel made in idle time tells that the dialog has been painted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for a second panel instead of a fixed time. The 30-second limit keeps a dialog that is
    // never painted from hanging the run, and the assertion after the loop then reports it.
    while (made().size() < 2 && std::chrono::steady_clock::now() < deadline)
        wxTheApp->Yield(true);
    ASSERT_GE(made().size(), 2u);
    EXPECT_EQ(made()[0], "GenericPanel") << "the first row without panel";
    // A larger panel takes several steps (panel_making.h); no step makes two panels.
    const std::size_t madeBefore = made().size();
    for (std::size_t step = 0; step < 12; ++step) {
        // The count is taken afresh for each step, so the limit of one new panel applies to every
        // single step and not to an average.
        const std::size_t before = made().size();
        // ProcessIdle() returns true while a handler asks for more idle time, which is how the
        // dialog keeps the steps coming without a timer.
        EXPECT_TRUE(wxTheApp->ProcessIdle()) << "more panels to make";
        EXPECT_LE(made().size(), before + 1);
    }
    // The upper limit alone would also hold if nothing happened at all; this lower one asks for at
    // least two panels out of the twelve steps.
    EXPECT_GE(made().size(), madeBefore + 2) << "the steps go on through the rows";
    ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(60)));
    EXPECT_EQ(made().size(), 22u);
    EXPECT_FALSE(dialog->HasPanelsToMake());
    // 22 rows less the real general and finishing panels leave 20 stubs that log their
    // pre-initialisation.
    EXPECT_EQ(CallsWith(":PreInitialize").size(), 20u);
    EXPECT_EQ(CallsWith(":Initialize").size(), 1u) << "only the shown panel is initialised";
}

// The function searches downwards from its first argument and returns the direct parent of the
// second one, or null when either is missing or the wanted sizer is not in the tree.
TEST_F(MainDialogTest, FindSizerForSizerNamesTheSizerThatHoldsTheWantedOne)
{
    // The outer sizer may live on the stack because nothing owns it. The nested ones are
    // allocated, since a sizer deletes the sizers added to it.
    wxBoxSizer outer(wxVERTICAL);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    auto* other = new wxBoxSizer(wxHORIZONTAL);
    // An empty sibling comes first, so the search has to go on past a branch without a result
    // before it reaches the right one.
    outer.Add(other);
    outer.Add(middle);
    middle->Add(inner);
    wxBoxSizer stranger(wxVERTICAL);
    EXPECT_EQ(FindSizerForSizer(&outer, middle), &outer);
    // The answer is the immediate holder, not the sizer at which the search began.
    EXPECT_EQ(FindSizerForSizer(&outer, inner), middle);
    EXPECT_EQ(FindSizerForSizer(&outer, &stranger), nullptr);
    EXPECT_EQ(FindSizerForSizer(nullptr, inner), nullptr);
    EXPECT_EQ(FindSizerForSizer(&outer, nullptr), nullptr);
}

// The dialog document with one window renamed replaces the embedded one while it lives.
class RenamedWindowDocument {
public:
    // Each early return leaves m_ready false. A caller has to check IsReady() before relying on
    // the renamed window.
    RenamedWindowDocument(const std::string& name)
    {
        // OpenFile() hands over ownership of the file object, hence the unique_ptr; it is null
        // when the document is not in the memory file system.
        std::unique_ptr<wxFSFile> file(wxFileSystem().OpenFile(sc_document));
        if (!file)
            return;
        wxStringOutputStream text;
        file->GetStream()->Read(text);
        wxString document = text.GetString();
        // The quotes belong to the search text, so only a complete name matches and a longer name
        // that begins the same way is left alone.
        const wxString from = "name=\"" + name + "\"";
        if (!document.Contains(from))
            return;
        document.Replace(from, "name=\"" + name + "_GONE\"");
        auto xml = std::make_unique<wxXmlDocument>();
        wxStringInputStream input(document);
        if (!xml->Load(input))
            return;
        // The start parses the document one top-level object at a time, each under the document's
        // name and the object's; a test program that loaded it whole has it under its own name.
        bool unloaded = wxXmlResource::Get()->Unload(sc_document);
        // Finds top-level objects by their indentation: a line break, exactly two spaces and the
        // tag. A nested object is indented further and does not match. The loop thus depends on
        // how the document's text is laid out.
        for (std::size_t at = document.find("\n  <object "); at != wxString::npos;
             at = document.find("\n  <object ", at + 1)) {
            // The 7 is the length of the searched text, a space, name= and the opening quote, so
            // begin + 7 is the first character of the name and end its closing quote. For an
            // object named AboutPanel the substring is exactly AboutPanel.
            const std::size_t begin = document.find(" name=\"", at);
            const std::size_t end = begin == wxString::npos ? wxString::npos : document.find('"', begin + 7);
            // Unload() stands to the left of || so that it runs for every object. With the
            // operands swapped, the first success would short-circuit the rest and leave those
            // objects loaded from the original document.
            if (end != wxString::npos)
                unloaded = wxXmlResource::Get()->Unload(wxString(sc_document) + "#" +
                                                        document.substr(begin + 7, end - begin - 7)) ||
                           unloaded;
        }
        // If nothing was unloaded, lookups could still find the original window, and a test would
        // pass or fail for the wrong reason.
        if (!unloaded)
            return;
        // The resource system takes over the document, which is why the unique_ptr releases it
        // here.
        m_ready = wxXmlResource::Get()->LoadDocument(xml.release(), sc_renamed);
    }
    // Removes the changed document before loading the original. The original comes back as one
    // whole under its own name, which is the case the first Unload() in the constructor covers
    // when a loop makes the next instance.
    ~RenamedWindowDocument()
    {
        if (!m_ready)
            return;
        wxXmlResource::Get()->Unload(sc_renamed);
        wxXmlResource::Get()->Load(sc_document);
    }
    bool IsReady() const { return m_ready; }

private:
    // Both names use the memory file system, where the embedded resources are registered; the
    // second is just a distinct key under which the changed copy can be removed again.
    static constexpr const char* sc_document = "memory:XRC/DD76";
    static constexpr const char* sc_renamed = "memory:XRC/renamed_dialog_document";
    bool m_ready = false;
};

// A panel asks its main dialog for the custom sizes dialog of a kind: it opens modally over the
// main dialog, on that kind's page alone.
TEST_F(MainDialogTest, APanelsCustomSizeDialogOpensOverTheDialogOnItsKindsPage)
{
    // Made as the application makes it, the dialog the application names as its main dialog.
    MainDialog* dialog = m_host.PrepareMainDialog();
    ASSERT_NE(dialog, nullptr);
    // This dialog does not come from MakeDialog(), so the test enters it into the fixture's own
    // state by hand, which the destroy handler below reads and updates.
    m_dialog = dialog;
    m_destroyed = false;
    dialog->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        // Skipping lets the other handlers of the destroy event run as well.
        event.Skip();
        // Destroy events are command events and travel up from child windows, so the dialog also
        // hears of its children's end. Only its own one sets the flag.
        if (event.GetEventObject() == m_dialog)
            m_destroyed = true;
    });
    // The marks panel's trim-line size, the layout panel's new output size and the perfect-binding
    // panel's cover size.
    for (const ShowCustomSizeDialogKind_e kind :
         {ShowCustomSizeDialog_TrimLine, ShowCustomSizeDialog_AddCustomPaper, ShowCustomSizeDialog_PerfectBindCover}) {
        int shown = 0;
        // The call goes through the PdPanelHost interface, the way a panel reaches its main
        // dialog. The macro answers the modal dialog through the expectation, so no user input is
        // needed.
        wxTEST_DIALOG(static_cast<PdPanelHost*>(dialog)->ShowCustomSizeDialog(kind),
                      ExpectCustomSizeDialog([&](PaperExtensionsDialog& sizes) {
                          ++shown;
                          EXPECT_EQ(sizes.GetParent(), dialog);
                          // These three comparisons each tie the presence of a page to one kind,
                          // so exactly one page may exist for each of the kinds tried.
                          EXPECT_EQ(sizes.GetTrimLinePage() != nullptr, kind == ShowCustomSizeDialog_TrimLine);
                          EXPECT_EQ(sizes.GetAddPage() != nullptr, kind == ShowCustomSizeDialog_AddCustomPaper);
                          EXPECT_EQ(sizes.GetPerfectBindPage() != nullptr, kind == ShowCustomSizeDialog_PerfectBindCover);
                          return wxID_CANCEL;
                      }));
        // Proves that the checks inside the expectation really ran, and ran once.
        EXPECT_EQ(shown, 1) << kind;
    }
}

// The options panel asks its main dialog for the two customisation dialogs: each opens modally over
// it, and its answer comes back.
TEST_F(MainDialogTest, APanelsCustomisationDialogsOpenOverTheDialogAndAnswer)
{
    MainDialog* dialog = MakeDialogAsTheApplication();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(true);
    PdPanelHost* host = dialog;
    int result = 0;
    int shown = 0;
    // The result is assigned inside the macro's code argument, since the macro itself does not
    // pass on the value of the call.
    wxTEST_DIALOG(result = host->ShowCustomizePanelOrderDialog(),
                  ExpectModalDialog<CustomizePanelOrderDialog>([&](CustomizePanelOrderDialog& order) {
                      ++shown;
                      EXPECT_EQ(order.GetParent(), dialog);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(result, wxID_CANCEL);
    // The counter goes on from the first dialog, so it must stand at 2 afterwards.
    wxTEST_DIALOG(result = host->ShowCustomizeGeneralPanelDialog(),
                  ExpectModalDialog<CustomizeGeneralPanelDialog>([&](CustomizeGeneralPanelDialog& rows) {
                      ++shown;
                      EXPECT_EQ(rows.GetParent(), dialog);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(result, wxID_CANCEL);
}

// Takes away one required window at a time and checks that Create() gives up early, leaving the
// rows without panels and the standard buttons untouched.
TEST_F(MainDialogTest, CreateNeedsTheStripTheClientAreaAndBothEndButtons)
{
    for (const char* name : {"MAIN_PNL_TOOLSSCROLLER", "MAIN_PNL_CLIENT4OTHERS", "MAIN_BTN_PREV", "MAIN_BTN_NEXT"}) {
        StubPanel::Calls().clear();
        bool created = true;
        MainDialog* dialog = nullptr;
        {
            // The changed document is needed only while Create() loads it. The original is back at
            // the closing brace, before any check that could end the test.
            RenamedWindowDocument document(name);
            ASSERT_TRUE(document.IsReady()) << name;
            // Made directly, because here Create() is expected to fail. The pointer stays valid
            // afterwards: a failed Create() does not delete the dialog.
            dialog = new MainDialog(&m_host);
            created = dialog->Create(nullptr);
        }
        EXPECT_FALSE(created) << name;
        EXPECT_FALSE(dialog->IsInitializationFinished()) << name;
        EXPECT_TRUE(StubPanel::Calls().empty()) << name;
        // Nor does asking for the rows make a panel.
        for (const MainDialogPanelData& row : dialog->GetPanels())
            EXPECT_EQ(row.panel, nullptr) << name;
        // The row can still be looked up after a failed start; it just has no panel.
        EXPECT_EQ(dialog->FindPanel("LayoutPanel")->panel, nullptr) << name;
        EXPECT_TRUE(StubPanel::Calls().empty()) << name;
        // It stopped before the standard buttons were set up.
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), "OK");
        // The telling sign: a completed start hides the Help button, as the creation test checks,
        // so a visible one shows that this step was not reached.
        EXPECT_TRUE(dialog->FindWindow(wxID_HELP)->IsShown()) << name;
        // Destroy() of a top-level window only schedules the deletion, which happens in idle time.
        // The few idle passes carry it out before the next document is swapped in.
        dialog->Destroy();
        for (int i = 0; i < 5; ++i)
            wxTheApp->ProcessIdle();
    }
    // The embedded document is back.
    EXPECT_NE(MakeDialog(), nullptr);
}

// Follows one panel through its first activation, its replacement by another and its return,
// comparing the exact order of calls each time.
TEST_F(MainDialogListening, AFirstActivationInitialisesOnceAndLaterOnesOnlyActivate)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    StubPanel::Calls().clear();
    SeamCalls().clear();

    // A click on the toolbar button activates its panel.
    MainDialogPanelData& layout = Row("LayoutPanel");
    // Row() has already made and pre-initialised the panel. Clearing again leaves only what the
    // click causes.
    StubPanel::Calls().clear();
    wxCommandEvent click(wxEVT_BUTTON, layout.button->GetId());
    click.SetEventObject(layout.button);
    layout.button->ProcessWindowEvent(click);
    EXPECT_EQ(StubPanel::Calls(), (std::vector<std::string>{"LayoutPanel:Initialize", "LayoutPanel:Activate(true)"}));
    // The external refresh belongs to the first activation. The return to this panel further down
    // must not send it again.
    EXPECT_TRUE(Heard(CoreDataExternalRefresh));
    EXPECT_TRUE(layout.isInitialized && layout.wasActivated);
    EXPECT_EQ(dialog->GetCurrentActive(), layout.panel);
    EXPECT_TRUE(layout.panel->IsShown());
    EXPECT_TRUE(layout.button->IsSelected() && layout.button->IsSelectedStateEnforced());

    MainDialogPanelData& fold = Row("FoldPanel");
    StubPanel::Calls().clear();
    SeamCalls().clear();
    ASSERT_TRUE(dialog->ActivatePanel(fold));
    // The old panel is deactivated before the new one is initialised, so the new panel never
    // starts up while the other still counts as active.
    EXPECT_EQ(StubPanel::Calls(), (std::vector<std::string>{"LayoutPanel:Deactivate", "FoldPanel:Initialize",
                                                            "FoldPanel:Activate(true)"}));
    EXPECT_FALSE(layout.panel->IsShown());
    EXPECT_FALSE(layout.button->IsSelected() || layout.button->IsSelectedStateEnforced());

    StubPanel::Calls().clear();
    SeamCalls().clear();
    ASSERT_TRUE(dialog->ActivatePanel(static_cast<const MainDialogPanelData&>(layout)));
    // No second Initialize, and the argument has changed from true to false, which tells the panel
    // that this is not its first activation.
    EXPECT_EQ(StubPanel::Calls(), (std::vector<std::string>{"FoldPanel:Deactivate", "LayoutPanel:Activate(false)"}));
    EXPECT_FALSE(Heard(CoreDataExternalRefresh));

    // The current row again: nothing happens.
    StubPanel::Calls().clear();
    EXPECT_TRUE(dialog->ActivatePanel(layout));
    EXPECT_TRUE(StubPanel::Calls().empty());

    // A row that is not the dialog's, and a row without panel.
    const MainDialogPanelData copy = layout;
    // The copy has the same contents, panel pointer included, but another address. Rows are
    // recognised by identity, so passing a copied row does nothing.
    EXPECT_FALSE(dialog->ActivatePanel(copy));
    MainDialogPanelData withoutPanel;
    EXPECT_FALSE(dialog->ActivatePanel(withoutPanel));
    // Refused activations leave the active panel as it was.
    EXPECT_EQ(dialog->GetCurrentActive(), layout.panel);
}

// Hides row 0 through the user and row 1 through a constraint. The first row left is row 2, the
// finishing panel.
TEST_F(MainDialogTest, TheFirstPanelIsTheFirstThatNeitherTheUserNorAConstraintHides)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ShowPanel("GenericPanel", false, MainDialog::eUser));
    EXPECT_TRUE(dialog->ShowPanel("LayoutPanel", false, MainDialog::eConstraint));
    StubPanel::Calls().clear();
    ASSERT_TRUE(dialog->ActivateFirstPanel());
    EXPECT_EQ(dialog->GetCurrentActive(), Row("FinishingPanel").panel);
    EXPECT_TRUE(Row("FinishingPanel").isInitialized && Row("FinishingPanel").wasActivated);
    // The answer follows the user's setting at once, independent of which panel is active at the
    // moment.
    EXPECT_FALSE(dialog->IsGenericPanelShown());
    EXPECT_TRUE(dialog->ShowPanel("GenericPanel", true, MainDialog::eUser));
    EXPECT_TRUE(dialog->IsGenericPanelShown());
}

// Runs the event loop until the condition holds or two seconds have passed; its last answer.
bool SettlesTo(const std::function<bool()>& condition)
{
    // The steady clock is unaffected by changes to the system time, so the two seconds are real
    // elapsed time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        // The condition is asked once more after the deadline, so a state reached during the last
        // sleep still counts as success.
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        wxYield();
        // The short pause gives the display server time to answer; without it the loop would spin
        // at full load while waiting for layout events.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A panel taller than the panel area (the cover panel's rows with every unit installed, the
// finishing panel's beside its previews) keeps its height and scrolls there; the dialog keeps its
// size and the bottom row stays inside it, clear of the panel area.
TEST_F(MainDialogTest, APanelTallerThanThePanelAreaScrollsThereAndTheBottomRowStaysInTheDialog)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    const wxSize dialogSize = dialog->GetBestSize();
    // Fixes the client size explicitly, so the later comparison shows whether the tall panel has
    // enlarged the dialog.
    dialog->SetClientSize(dialogSize);
    dialog->Show();
    auto* area = dynamic_cast<wxScrolledWindow*>(
        TlFindWindowByNameAndClass("MAIN_PNL_CLIENT4OTHERS", dialog, wxCLASSINFO(wxScrolledWindow)));
    ASSERT_NE(area, nullptr);

    MainDialogPanelData& cover = Row("CoverPanel");
    // More than twice the dialog's best height of 650, so the panel cannot fit whatever space the
    // strip and the bottom row take.
    const int tall = 1400;
    cover.panel->SetMinSize(wxSize(-1, tall));
    ASSERT_TRUE(dialog->ActivatePanel(cover));
    // Size changes reach the panel through events after the activation returns, so the height is
    // waited for rather than read at once.
    EXPECT_TRUE(SettlesTo([&] { return cover.panel->GetSize().GetHeight() >= tall; }))
        << cover.panel->GetSize().GetHeight();
    EXPECT_EQ(dialog->GetClientSize(), dialogSize);
    EXPECT_GE(area->GetVirtualSize().GetHeight(), tall);
    EXPECT_EQ(area->GetViewStart(), wxPoint(0, 0));

    // Both rectangles are in screen coordinates. Only there can windows with different parents be
    // compared for containment and overlap.
    const wxRect inside(dialog->GetClientAreaOrigin() + dialog->GetScreenPosition(), dialog->GetClientSize());
    const wxRect areaShows(area->GetScreenPosition(), area->GetClientSize());
    EXPECT_TRUE(inside.Contains(areaShows));
    const struct {
        const char* what;
        wxWindow* window;
    } bottomRow[] = {{"Load", TlFindWindowByNameAndClass("MAIN_BTN_LOAD", dialog, nullptr)},
                     {"Save", TlFindWindowByNameAndClass("MAIN_BTN_SAVE", dialog, nullptr)},
                     {"Cancel", dialog->FindWindow(wxID_CANCEL)},
                     {"OK", dialog->FindWindow(wxID_OK)}};
    for (const auto& button : bottomRow) {
        ASSERT_NE(button.window, nullptr) << button.what;
        const wxRect rect = button.window->GetScreenRect();
        EXPECT_TRUE(button.window->IsShownOnScreen()) << button.what;
        EXPECT_TRUE(inside.Contains(rect)) << button.what;
        // Lying inside the dialog is not enough: a button could still be covered by the panel
        // area, so overlap is excluded separately.
        EXPECT_FALSE(areaShows.Intersects(rect)) << button.what;
    }

    // Scrolled to its end, the area shows the panel's last pixels.
    area->Scroll(0, tall);
    // The upper bound says that the panel's end has come into view; the lower one rules out a
    // panel scrolled completely past the area.
    EXPECT_TRUE(SettlesTo([&] {
        const int bottom = cover.panel->GetScreenRect().GetBottom();
        return bottom <= areaShows.GetBottom() && bottom > areaShows.GetTop();
    })) << cover.panel->GetScreenRect().GetBottom() << " in " << areaShows.GetBottom();

    // The next panel starts at its top, and a panel that fits does not scroll.
    MainDialogPanelData& fold = Row("FoldPanel");
    // This panel is made tall as well, so a scroll position left over from the cover panel would
    // remain possible. The view starting at 0 shows that it was reset.
    fold.panel->SetMinSize(wxSize(-1, tall));
    ASSERT_TRUE(dialog->ActivatePanel(fold));
    EXPECT_EQ(area->GetViewStart(), wxPoint(0, 0));
    EXPECT_TRUE(SettlesTo([&] { return fold.panel->GetScreenPosition().y == areaShows.GetTop(); }))
        << fold.panel->GetScreenPosition().y << " at " << areaShows.GetTop();
    MainDialogPanelData& layout = Row("LayoutPanel");
    // At 100 pixels the panel is smaller than the area. It is then stretched to fill it, and the
    // virtual height equals the visible one, which leaves nothing to scroll.
    layout.panel->SetMinSize(wxSize(-1, 100));
    ASSERT_TRUE(dialog->ActivatePanel(layout));
    EXPECT_EQ(area->GetViewStart(), wxPoint(0, 0));
    EXPECT_TRUE(SettlesTo([&] { return layout.panel->GetSize() == area->GetClientSize(); }))
        << layout.panel->GetSize().GetHeight();
    EXPECT_EQ(area->GetVirtualSize().GetHeight(), area->GetClientSize().GetHeight());
}

// The configure panel's device page scrolls in its notebook with its bar beside its rows, and its
// last choice, below the visible part, comes into view when it takes the keyboard focus.
TEST_F(MainDialogTest, TheDevicePageShowsItsBarAndBringsAFocusedChoiceIntoView)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetClientSize(dialog->GetBestSize());
    dialog->Show();
    MainDialogPanelData& options = Row("OptionsPanel");
    ASSERT_TRUE(dialog->ActivatePanel(options));
    // The dynamic cast turns a window of another class into null, which the assertion below
    // reports instead of a crash.
    auto* page = dynamic_cast<wxScrolledWindow*>(
        TlFindWindowByNameAndClass("OPTIONS_PNL_DEVICE", options.panel, wxCLASSINFO(wxScrolledWindow)));
    auto* last = dynamic_cast<wxChoice*>(TlFindWindowByNameAndClass("OPTIONS_CH_PAPERSOURCES", options.panel, nullptr));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(last, nullptr);
    // The stub panel binds nothing: the choice gets the items a bound one has.
    last->Append("Standard");
    last->Append("All");
    // Only a page with more content than room can show the behaviour, so this is a precondition
    // and fatal.
    ASSERT_TRUE(SettlesTo([&] { return page->GetVirtualSize().GetHeight() > page->GetClientSize().GetHeight(); }));
    // An overlay bar would float above the rows and hide part of them. With it off, the bar takes
    // its own strip of the page.
    EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(page->GetHandle())));
    // The effect in numbers: the client width is smaller than the whole width by what the bar
    // takes.
    EXPECT_LT(page->GetClientSize().GetWidth(), page->GetSize().GetWidth());

    // Gives the top of the choice relative to the page as it is scrolled now: negative when above
    // the visible part, larger than the client height when below it.
    const auto lastTop = [&] {
        int x = 0, y = 0;
        gtk_widget_translate_coordinates(static_cast<GtkWidget*>(last->GetHandle()),
                                         static_cast<GtkWidget*>(page->GetHandle()), 0, 0, &x, &y);
        return y;
    };
    // The choice must start out of view. Otherwise the check after SetFocus() would hold without
    // any scrolling.
    ASSERT_TRUE(SettlesTo([&] { return lastTop() > page->GetClientSize().GetHeight(); }))
        << lastTop() << " below " << page->GetClientSize().GetHeight();
    last->SetFocus();
    EXPECT_TRUE(SettlesTo([&] {
        const int y = lastTop();
        // Top and bottom edge must both lie within the page; a choice that is only partly visible
        // does not pass.
        return y >= 0 && y + last->GetSize().GetHeight() <= page->GetClientSize().GetHeight();
    })) << lastTop() << " in " << page->GetClientSize().GetHeight();
}

// A button's visibility combines two independent flags. ShowPanel() returns whether the button's
// visibility changed, not whether the flag did.
TEST_F(MainDialogTest, AButtonShowsOnlyWhenBothTheUserAndTheConstraintsAllowIt)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    MainDialogPanelData& fold = Row("FoldPanel");
    EXPECT_TRUE(dialog->ShowPanel("FoldPanel", false, MainDialog::eConstraint));
    EXPECT_TRUE(fold.isHiddenByConstraint);
    EXPECT_FALSE(fold.button->IsShown());

    // The constraint already hides the button, so the user's choice is stored but changes nothing
    // visible, and the call returns false.
    EXPECT_TRUE(dialog->ShowPanel("FoldPanel", false, MainDialog::eUser) == false);
    EXPECT_FALSE(fold.isShownByUser);
    // The user allows the button again, but the constraint still holds it back: again false, with
    // the flag updated.
    EXPECT_FALSE(dialog->ShowPanel("FoldPanel", true, MainDialog::eUser));
    EXPECT_TRUE(fold.isShownByUser);
    EXPECT_FALSE(fold.button->IsShown());
    // With the last objection gone the button appears, so this call returns true.
    EXPECT_TRUE(dialog->ShowPanel("FoldPanel", true, MainDialog::eConstraint));
    EXPECT_FALSE(fold.isHiddenByConstraint);
    EXPECT_TRUE(fold.button->IsShown());

    // Names without a row are refused with false, the same value as for a call without visible
    // effect.
    EXPECT_FALSE(dialog->ShowPanel("", false, MainDialog::eUser));
    EXPECT_FALSE(dialog->ShowPanel("NoSuchPanel", false, MainDialog::eUser));
}

// The view has to move along when a button to its left goes or comes, or every visible button
// would jump by one place.
TEST_F(MainDialogTest, HidingOrShowingAButtonAtOrBeforeTheFirstVisibleOneKeepsTheSameButtonsInView)
{
    MainDialog* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(true);
    auto* strip = static_cast<PdCcToolsScroller*>(
        TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", dialog, wxCLASSINFO(PdCcToolsScroller)));
    ASSERT_NE(strip, nullptr);
    // The strip scrolls by whole buttons, so position 5 puts the sixth button at the left edge.
    dialog->ScrollToolsToX(5);
    ASSERT_EQ(strip->GetViewStart().x, 5);
    const auto first = static_cast<int>(strip->GetFirstVisibleButton());
    ASSERT_EQ(first, 5);

    // Row 2 lies before the first visible button, row 5 is it, row 15 lies after it.
    EXPECT_TRUE(dialog->ShowPanel("FinishingPanel", false, MainDialog::eUser));
    // Hiding row 2 moves every later button one place to the left. The start therefore goes from 5
    // to 4, and the same button stays at the edge.
    EXPECT_EQ(strip->GetViewStart().x, first - 1);
    // Hiding it a second time changes nothing, so the view must not move a second time.
    EXPECT_FALSE(dialog->ShowPanel("FinishingPanel", false, MainDialog::eUser));
    EXPECT_EQ(strip->GetViewStart().x, first - 1);
    const auto afterHiding = static_cast<int>(strip->GetFirstVisibleButton());
    EXPECT_TRUE(dialog->ShowPanel("FinishingPanel", true, MainDialog::eUser));
    // Showing the button again pushes the later ones to the right, and the start follows by one.
    EXPECT_EQ(strip->GetViewStart().x, afterHiding + 1);

    const int before = strip->GetViewStart().x;
    EXPECT_TRUE(dialog->ShowPanel("ShiftingPanel", false, MainDialog::eUser));
    // Row 15 lies to the right of the edge, so its removal does not shift what is at the start of
    // the view.
    EXPECT_EQ(strip->GetViewStart().x, before);
}

TEST_F(MainDialogTest, ALoadedRecordKeepsTheUsersCredentialsAndReachesTheInitialisedPanels)
{
    ASSERT_NE(MakeDialog(), nullptr);
    // Only the cover panel is made and initialised here, so it is the one stub that may hear of
    // loaded settings.
    ASSERT_TRUE(m_dialog->ActivatePanel(Row("CoverPanel")));
    StubPanel::Calls().clear();
    SeamCalls().clear();
    PdCoreData loaded = PdGetCoreDefaults();
    m_dialog->SetCoreDataAndBroadcastUpdating(true, &loaded, nullptr, false);
    // The credentials are copied into the loaded record first, then the model adopts it.
    const std::vector<std::string> seams = SeamCallNames();
    ASSERT_GE(seams.size(), 2u);
    EXPECT_EQ(seams[0], "PrinterDriverApp::PersistentUserData");
    // The value 2 differs from the 1 that SavedUserData() looks for, which is how the log keeps
    // the two directions of this call apart.
    EXPECT_EQ(SeamCalls()[0].value, 2);
    EXPECT_EQ(seams[1], "SetPlatformDataAndCoreData");
    // Compares addresses: the model is given the caller's own record, the one the credentials were
    // just copied into, and not a copy taken before that.
    EXPECT_EQ(SeamCalls()[1].data, &loaded);
    EXPECT_EQ(SeamCalls()[1].value, 0);
    EXPECT_EQ(StubPanel::Calls(), std::vector<std::string>{"CoverPanel:SettingsLoaded(true)"});

    // Platform data alone: no credentials to carry over.
    SeamCalls().clear();
    StubPanel::Calls().clear();
    const PdPlatformData platform = m_app->GetModel().GetPlatformData();
    m_dialog->SetCoreDataAndBroadcastUpdating(false, nullptr, &platform, true);
    ASSERT_FALSE(SeamCalls().empty());
    // The platform data comes first in the log here, with no credentials call ahead of it, and the
    // slot value differs from the 0 used for a full record.
    EXPECT_EQ(SeamCallNames().front(), "SetPlatformDataAndCoreData");
    EXPECT_EQ(SeamCalls().front().value, PdAppModel::InputSlotFromPlatformData);
    EXPECT_EQ(StubPanel::Calls(), std::vector<std::string>{"CoverPanel:SettingsLoaded(false)"});
}

// ---- Closing ----

class MainDialogClosing : public MainDialogTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since the lines below use the application and the peer
        // it provides.
        MainDialogTest::SetUp();
        m_peer.connected = true;
        PdCoreData::FavoriteSettingsData favorites;
        // Index 3 and checksum 7 differ from the reset values 0 and 0xFFFFFFFF, so HeaderReset()
        // can tell a reset header from an untouched one.
        favorites.SetIndex(3);
        favorites.SetNameChecksum(7);
        m_app->GetCoreData().GetFavoriteSettingsData() = favorites;
    }
    // Runs the dialog modally and clicks the button once the run has started.
    int RunModalAndClick(wxWindowID id)
    {
        // ShowModal() blocks, so the click is queued beforehand and carried out by the modal event
        // loop. Called after ShowModal(), it would come too late.
        wxTheApp->CallAfter([this, id] { ClickStandardButton(id); });
        return m_dialog->ShowModal();
    }
    // How often the dialog handed the settings back.
    int AppliedCount() const { return static_cast<int>(m_host.Applied().size()); }
    int Count(const char* call) const
    {
        int count = 0;
        for (const std::string& name : m_peer.calls)
            count += name == call ? 1 : 0;
        return count;
    }
    // Looks for the call with value 1 anywhere in the log. Tests that close more than one dialog
    // have to clear the seam log in between.
    bool SavedUserData() const
    {
        for (const PdAppSeamCall& call : SeamCalls()) {
            if (std::strcmp(call.name, "PrinterDriverApp::PersistentUserData") == 0 && call.value == 1)
                return true;
        }
        return false;
    }
    bool HeaderReset() const
    {
        // Both values must be back: an index of 0 alone could also be a real selection.
        const PdCoreData::FavoriteSettingsData& favorites = m_app->GetCoreData().GetFavoriteSettingsData();
        return favorites.GetIndex() == 0 && favorites.GetNameChecksum() == 0xFFFFFFFFu;
    }
    // The general panel is real: the user hides it, and the dialog opens on the first stub, the
    // layout panel, whose calls are logged.
    MainDialog* MakeDialogOpeningOnAStub()
    {
        MainDialog* dialog = MakeDialog();
        if (dialog != nullptr)
            dialog->ShowPanel("GenericPanel", false, MainDialog::eUser);
        return dialog;
    }
    void ActivateFoldToo()
    {
        // Initialises a second panel, so closing has two to uninitialise although just one is
        // active. The log is cleared so that only later calls remain.
        ASSERT_TRUE(m_dialog->ActivatePanel(Row("FoldPanel")));
        StubPanel::Calls().clear();
    }
};

// Checks the complete closing sequence of OK inside the host process, where the settings go back
// through the host and the peer is not told.
TEST_F(MainDialogClosing, InThePrintDialogsProcessOkSavesUninitialisesAppliesAndEndsWith5100)
{
    m_host.SetRunningAsPlugIn(true);
    ASSERT_NE(MakeDialogOpeningOnAStub(), nullptr);
    ActivateFoldToo();
    // Queued ahead of the click, so it runs first, after ShowModal() has activated the layout
    // panel. It removes those opening calls and leaves only the closing ones.
    wxTheApp->CallAfter([] { StubPanel::Calls().clear(); });
    // wxID_OK is 5100 in wxWidgets and wxID_CANCEL 5101, the numbers used in the names of this
    // test and the next.
    EXPECT_EQ(RunModalAndClick(wxID_OK), wxID_OK);
    // ShowModal opened on the layout panel.
    EXPECT_EQ(StubPanel::Calls(), (std::vector<std::string>{"LayoutPanel:Deactivate", "LayoutPanel:Uninitialize",
                                                            "FoldPanel:Uninitialize"}));
    // The log above also fixes the order: the active panel is deactivated, then both initialised
    // panels are uninitialised in the order of their rows.
    EXPECT_TRUE(SavedUserData());
    EXPECT_TRUE(HeaderReset());
    EXPECT_EQ(AppliedCount(), 1);
    EXPECT_EQ(Count("PdeUiClosed"), 0);
    EXPECT_TRUE(m_peer.finished.empty());
}

// Cancel releases the panels just as OK does but leaves the user data, the favorites header and
// the host's record alone.
TEST_F(MainDialogClosing, InThePrintDialogsProcessCancelUninitialisesAndEndsWith5101)
{
    m_host.SetRunningAsPlugIn(true);
    ASSERT_NE(MakeDialogOpeningOnAStub(), nullptr);
    ActivateFoldToo();
    EXPECT_EQ(RunModalAndClick(wxID_CANCEL), wxID_CANCEL);
    // The fold panel from before and the layout panel on which the modal run opened.
    EXPECT_EQ(CallsWith(":Uninitialize").size(), 2u);
    EXPECT_FALSE(SavedUserData());
    EXPECT_FALSE(HeaderReset());
    EXPECT_EQ(AppliedCount(), 0);
    EXPECT_EQ(Count("PdeUiClosed"), 0);
}

// The keys as a user presses them through the X server in the print dialog's process: Escape is
// Cancel (nothing handed back) and Enter OK (the settings handed back once), with the keyboard on a
// panel's toolbar button as after a click on it, or on the dialog's own load button.
TEST_F(MainDialogClosing, InThePrintDialogsProcessEscapeIsCancelAndEnterIsOk)
{
    m_host.SetRunningAsPlugIn(true);
    const struct {
        const char* what;
        const char* focus;
        int key;
        int result;
    } cases[] = {
        {"Escape on a toolbar button", "MAIN_BTN_LAYOUT", WXK_ESCAPE, wxID_CANCEL},
        {"Escape on the load button", "MAIN_BTN_LOAD", WXK_ESCAPE, wxID_CANCEL},
        {"Enter on the load button presses it", "MAIN_BTN_LOAD", WXK_RETURN, wxID_NONE},
        {"Enter on a toolbar button presses it", "MAIN_BTN_LAYOUT", WXK_RETURN, wxID_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty list of applied records and a new dialog, so no case sees
        // the result of another.
        m_host.ClearApplied();
        ASSERT_NE(MakeDialogOpeningOnAStub(), nullptr);
        PdKeyInDialog press;
        // The window is looked up when the key is about to be pressed, because it must be found in
        // the dialog as it is then. Capturing c by reference is sound, since the press ends within
        // this loop pass.
        press.focus = [&c](wxDialog& dialog) { return wxWindow::FindWindowByName(c.focus, &dialog); };
        press.key = c.key;
        int result = 0;
        // The load button's file dialog, which Enter on it opens, answers at once.
        const PdRunFileDialog_t previous =
            PdSetRunFileDialog([](const PdFileDialogRequest&, wxString&) { return wxID_CANCEL; });
        const PdKeyInDialogResult run = PdPressKeyInModalDialog([&] { result = m_dialog->ShowModal(); }, press);
        // The previous handler is put back before the fatal check below, so a failed case does not
        // leave the fake file dialog in place for later tests.
        PdSetRunFileDialog(previous);
        ASSERT_TRUE(run.shown) << run.problem;
        // In the table wxID_NONE marks a key that presses the focused button and leaves the dialog
        // open.
        EXPECT_EQ(run.stayedOpen, c.result == wxID_NONE);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(AppliedCount(), c.result == wxID_OK ? 1 : 0);
        DestroyDialog();
    }
    // Enter anywhere else: OK.
    m_host.ClearApplied();
    ASSERT_NE(MakeDialogOpeningOnAStub(), nullptr);
    PdKeyInDialog press;
    // The panel area is no button and does not use Enter itself, so the key reaches the dialog's
    // default action.
    press.focus = [](wxDialog& dialog) { return wxWindow::FindWindowByName("MAIN_PNL_CLIENT4OTHERS", &dialog); };
    press.key = WXK_RETURN;
    int result = 0;
    const PdKeyInDialogResult run = PdPressKeyInModalDialog([&] { result = m_dialog->ShowModal(); }, press);
    ASSERT_TRUE(run.shown) << run.problem;
    EXPECT_FALSE(run.stayedOpen);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(AppliedCount(), 1);
}

// Runs the same closing twice without a modal loop, where the dialog has to tell its peer and
// destroy itself.
TEST_F(MainDialogClosing, InAHelperProcessOfThePrintDialogClosingTellsThePeerAndEndsTheDialog)
{
    for (const bool ok : {true, false}) {
        m_peer.calls.clear();
        m_host.ClearApplied();
        // The start mode is set before the dialog is made, so the dialog is in this mode from its
        // creation on.
        m_app->GetModel().SetStartMode(PdAppModel::StartMode_PdeProcess);
        ASSERT_NE(MakeDialogOpeningOnAStub(), nullptr);
        m_dialog->Show(true);
        StubPanel::Calls().clear();
        ClickStandardButton(ok ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(CallsWith(":Uninitialize"), std::vector<std::string>{"LayoutPanel:Uninitialize"}) << ok;
        EXPECT_EQ(SavedUserData(), ok);
        EXPECT_EQ(AppliedCount(), ok ? 1 : 0);
        ASSERT_FALSE(m_peer.calls.empty());
        // The notice is the last call to the peer, after any other the closing makes.
        EXPECT_EQ(m_peer.calls.back(), "PdeUiClosed");
        // The dialog's deletion waits for idle time. The loop stops as soon as it has happened and
        // gives up after 100 passes.
        for (int i = 0; i < 100 && !DialogDestroyed(); ++i)
            wxTheApp->ProcessIdle();
        EXPECT_TRUE(DialogDestroyed()) << ok;
        DestroyDialog();
        // Without this, the saving logged by the OK pass would still be found in the Cancel pass,
        // where SavedUserData() must be false.
        SeamCalls().clear();
    }
}

TEST_F(MainDialogClosing, APlixHostReceivesTheSettingsTextWithItsNulOnOkAndNothingOnCancel)
{
    m_app->GetModel().SetStartMode(PdAppModel::StartMode_PlixProcess);
    m_app->GetCoreData().Member<DtNumCopies>().SetVal(3);
    ASSERT_NE(MakeDialog(), nullptr);
    const int okResult = RunModalAndClick(wxID_OK);
    EXPECT_EQ(okResult, wxID_OK);
    ASSERT_EQ(m_peer.finished.size(), 1u);
    // The expected text is written after the run from the same record with the same options, so
    // the comparison does not depend on the wording of the format.
    const std::string text = PdCoreData2String(m_app->GetCoreData(), PdSettingsTextForHost);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(m_peer.finished[0].withData);
    // The length includes the terminating NUL: a text of 10 characters is sent as 11 bytes.
    EXPECT_EQ(m_peer.finished[0].length, text.size() + 1);
    // The NUL is added as a string of explicit length, because appending the literal "\0" would
    // add nothing.
    EXPECT_EQ(m_peer.finished[0].data, text + std::string(1, '\0'));
    EXPECT_FALSE(m_peer.finished[0].cancelled);
    EXPECT_EQ(Count("PdeUiClosed"), 0);
    EXPECT_TRUE(HeaderReset());

    // The same dialog runs a second time. In this mode Cancel ends it with 0, not with
    // wxID_CANCEL, and the peer is told by a message without data.
    EXPECT_EQ(RunModalAndClick(wxID_CANCEL), 0);
    ASSERT_EQ(m_peer.finished.size(), 2u);
    EXPECT_FALSE(m_peer.finished[1].withData);
    EXPECT_EQ(m_peer.finished[1].length, 0u);
    EXPECT_TRUE(m_peer.finished[1].cancelled);
}

// ---- The secure-print password on OK ----

void SetSecurePrint(PdCoreData& record, long method, const char* password)
{
    // The method arrives as a plain number and is cast to the field's own value type, so callers
    // need not name that type.
    record.Member<DtOutputMethod>().SetVal(static_cast<decltype(record.Member<DtOutputMethod>().Val())>(method));
    record.Member<DtWaitModePassword>().SetVal(password);
}

// Of the tried methods only 6 leads to a question, and then when the password is empty or the
// setting is 1. So 6 with "1234" asks under setting 1 but not under 0, and method 0 does not ask
// even with an empty password.
TEST_F(MainDialogTest, OkAsksForTheSecurePrintPasswordOnlyWhenTheJobNeedsOne)
{
    const struct {
        long method;
        int setting;
        const char* password;
        bool asks;
    } cases[] = {
        {6, 0, "1234", false}, {6, 1, "1234", true}, {6, 0, "", true}, {6, 1, "", true}, {0, 1, "", false},
        {5, 0, "", false},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        SetSecurePrint(record, c.method, c.password);
        EXPECT_EQ(MainDialog::WouldShowPasswordDialog(record, static_cast<PdSecurePrintPwDialog_e>(c.setting)), c.asks)
            << c.method << " " << c.setting << " '" << c.password << "'";
    }
}

// What the password dialog showed when it opened.
struct ShownPasswordDialog {
    // The texts are copied out while the dialog is open, because its controls no longer exist when
    // the test compares them.
    wxString title;
    wxString info;
    wxString idLabel;
    wxString passwordLabel;
    wxString userId;
    wxString password;
    unsigned long idMaxLength = 0;
};

class MainDialogSecurePrint : public MainDialogClosing {
protected:
    void SetUp() override
    {
        // The closing fixture's set-up comes first, as it creates the application whose record is
        // changed here.
        MainDialogClosing::SetUp();
        m_app->GetModel().SetStartMode(PdAppModel::StartMode_PdeProcess);
        // Method 6 with an empty password is the case in which OK has to ask, whatever the
        // setting.
        SetSecurePrint(m_app->GetCoreData(), 6, "");
    }

    // Clicks OK with the password dialog answered: confirmed with "77" and "4711", or cancelled.
    void ClickOkAndAnswer(bool confirm)
    {
        // The expectation's function runs in place of the modal loop. What it returns becomes the
        // result the main dialog gets from the password dialog.
        wxTEST_DIALOG(ClickStandardButton(wxID_OK), ExpectModalDialog<PasswordDialog>([this, confirm](PasswordDialog& dialog) {
                          ShownPasswordDialog shown;
                          shown.title = dialog.GetTitle();
                          shown.info = dialog.FindWindow("PASSWORDPANEL_LBL_INFO")->GetLabel();
                          shown.idLabel = dialog.FindWindow("PASSWORDPANEL_LBL_USERID")->GetLabel();
                          shown.passwordLabel = dialog.FindWindow("PASSWORDPANEL_LBL_PASSWORD")->GetLabel();
                          shown.userId = dialog.GetUserIdCtrl()->GetValue();
                          shown.password = dialog.GetPasswordCtrl()->GetValue();
                          shown.idMaxLength = static_cast<unsigned long>(dialog.GetUserIdCtrl()->GetMaxLength());
                          // Recorded before answering, so the number of entries also tells how
                          // often the question came up.
                          m_shown.push_back(shown);
                          if (!confirm)
                              return ClickPasswordDialogButton(dialog, wxID_CANCEL);
                          TypeIntoPasswordDialog(dialog, "77", "4711", "4711");
                          return ClickPasswordDialogButton(dialog, wxID_OK);
                      }));
    }
    // Clicks OK where no password dialog may open.
    void ClickOkWithoutPasswordDialog()
    {
        // A hook without expectations reports any modal dialog that opens as a failure, instead of
        // letting it block the test.
        wxTestingModalHook hook(__FILE__, __LINE__, __func__);
        ClickStandardButton(wxID_OK);
        hook.CheckUnmetExpectations();
    }

    std::vector<ShownPasswordDialog> m_shown;
};

// A refusal must undo the started closing: the active panel works again and nothing has been
// saved, applied or reported.
TEST_F(MainDialogSecurePrint, ADeclinedPasswordKeepsTheDialogOpenAndAppliesNothing)
{
    ASSERT_NE(MakeDialogOpeningOnAStub(), nullptr);
    m_dialog->Show(true);
    StubPanel::Calls().clear();
    ClickOkAndAnswer(false);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "Secure Print");
    EXPECT_EQ(m_shown[0].info, "Click the OK button after entering in Secure Print ID and Password.");
    EXPECT_EQ(m_shown[0].idLabel, "Secure Print ID");
    EXPECT_EQ(m_shown[0].passwordLabel, "Password");
    EXPECT_EQ(m_shown[0].idMaxLength, 8u);
    EXPECT_TRUE(m_shown[0].userId.empty() && m_shown[0].password.empty());
    // The panel is deactivated before the question is asked and activated again after the refusal.
    // There is no Uninitialize, and false shows that this is not a first activation.
    EXPECT_EQ(StubPanel::Calls(), (std::vector<std::string>{"LayoutPanel:Deactivate", "LayoutPanel:Activate(false)"}));
    EXPECT_FALSE(SavedUserData());
    EXPECT_EQ(AppliedCount(), 0);
    EXPECT_EQ(Count("PdeUiClosed"), 0);
    EXPECT_TRUE(m_dialog->IsShown());
    EXPECT_STREQ(m_app->GetCoreData().Member<DtWaitModePassword>().Val(), "");

    // Cancel never asks and always closes.
    wxTestingModalHook hook(__FILE__, __LINE__, __func__);
    // The password is still empty here, so OK would ask again. Cancel closes without the question.
    ClickStandardButton(wxID_CANCEL);
    hook.CheckUnmetExpectations();
    EXPECT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(Count("PdeUiClosed"), 1);
}

// The three values reach the model as a single change, so one undo step takes back all of them.
TEST_F(MainDialogSecurePrint, AConfirmedPasswordSetsTheMethodIdAndPasswordInOneRecordedChange)
{
    ASSERT_NE(MakeDialog(), nullptr);
    m_dialog->Show(true);
    // The size is remembered because creating and showing the dialog may already have recorded
    // changes.
    const std::size_t history = m_app->GetModel().GetUndoHistory().size();
    ClickOkAndAnswer(true);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_app->GetModel().GetUndoHistory().size(), history + 1);
    EXPECT_EQ(static_cast<long>(m_app->GetCoreData().Member<DtOutputMethod>().Val()), 6);
    EXPECT_STREQ(m_app->GetCoreData().Member<DtWaitModeSecurePrintId>().Val(), "77");
    EXPECT_STREQ(m_app->GetCoreData().Member<DtWaitModePassword>().Val(), "4711");
    ASSERT_EQ(m_host.Applied().size(), 1u);
    // The host's record holds the password too, so it was taken after the answer was stored and
    // not before the question.
    EXPECT_STREQ(m_host.Applied()[0].Member<DtWaitModePassword>().Val(), "4711");
    EXPECT_EQ(Count("PdeUiClosed"), 1);
}

TEST_F(MainDialogSecurePrint, WithThePasswordDialogSettingOnOkAsksEvenWhenAPasswordIsSet)
{
    SetSecurePrint(m_app->GetCoreData(), 6, "1234");
    ASSERT_NE(MakeDialog(), nullptr);
    m_dialog->Show(true);
    // A password is present and the setting is still off, so OK closes directly.
    ClickOkWithoutPasswordDialog();
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(Count("PdeUiClosed"), 1);
    DestroyDialog();

    // The record keeps its password; only the setting changes between the two halves.
    m_app->GetModel().SetSecurePrintPwDialog(static_cast<DtSecurePrintPwDialog::CoreData_t>(1));
    ASSERT_NE(MakeDialog(), nullptr);
    m_dialog->Show(true);
    ClickOkAndAnswer(false);
    EXPECT_EQ(m_shown.size(), 1u);
    // Still the one notice from the first dialog: the refused question kept the second one open.
    EXPECT_EQ(Count("PdeUiClosed"), 1);
}

}  // namespace

namespace {

class MainDialogQuickPrint : public MainDialogSecurePrint {
protected:
    // The general panel the dialog opened on; null (with a failure) when it did not.
    GenericPanel* OpenOnTheGeneralPanel()
    {
        if (MakeDialog() == nullptr)
            return nullptr;
        m_dialog->Show(true);
        // The cast gives null when the dialog opened on a panel of another class.
        auto* general = dynamic_cast<GenericPanel*>(m_dialog->GetCurrentActive());
        // Non-fatal, since a function that returns a value cannot use a fatal assertion. Callers
        // therefore check the pointer themselves.
        EXPECT_NE(general, nullptr);
        return general;
    }
    void ClickBooklet(GenericPanel& general)
    {
        PdCcBitmapButton* button = general.GetQuickPrintButton(QuickPrint_Booklet);
        ASSERT_NE(button, nullptr);
        // Sends the click straight to the button's handlers, so the whole chain, including a
        // password dialog, has finished when this function returns.
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
};

TEST_F(MainDialogQuickPrint, TheDialogOpensWithTheMatchingQuickPrintButtonFocused)
{
    // Takes back the secure-print method from the set-up, leaving duplex as the setting that a
    // quick-print button should match.
    SetSecurePrint(m_app->GetCoreData(), 0, "");
    m_app->GetCoreData().Member<DtDuplex>().SetVal(PdDuplex_True);
    GenericPanel* general = OpenOnTheGeneralPanel();
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(wxWindow::FindFocus(), general->GetQuickPrintButton(QuickPrint_Duplex));
}

// Clicks the same button twice, first refusing and then giving the password, and expects only the
// second click to close the dialog.
TEST_F(MainDialogQuickPrint, AQuickPrintOfASecureJobAsksForThePasswordFirstAndClosesOnlyWhenItIsGiven)
{
    GenericPanel* general = OpenOnTheGeneralPanel();
    ASSERT_NE(general, nullptr);
    wxTEST_DIALOG(ClickBooklet(*general), ExpectModalDialog<PasswordDialog>([](PasswordDialog& dialog) {
                      return ClickPasswordDialogButton(dialog, wxID_CANCEL);
                  }));
    // The refusal stops the closing but does not take back the layout: the booklet setting stays
    // in the record.
    EXPECT_EQ(m_app->GetCoreData().Member<DtLayout>().Val(), PdLayout_Booklet);
    EXPECT_EQ(AppliedCount(), 0);
    EXPECT_EQ(Count("PdeUiClosed"), 0);
    EXPECT_TRUE(m_dialog->IsShown());

    wxTEST_DIALOG(ClickBooklet(*general), ExpectModalDialog<PasswordDialog>([](PasswordDialog& dialog) {
                      TypeIntoPasswordDialog(dialog, "77", "4711", "4711");
                      return ClickPasswordDialogButton(dialog, wxID_OK);
                  }));
    EXPECT_STREQ(m_app->GetCoreData().Member<DtWaitModeSecurePrintId>().Val(), "77");
    EXPECT_STREQ(m_app->GetCoreData().Member<DtWaitModePassword>().Val(), "4711");
    // A single record was handed over in both clicks together, and it holds the booklet layout as
    // well as the password.
    ASSERT_EQ(m_host.Applied().size(), 1u);
    EXPECT_EQ(m_host.Applied()[0].Member<DtLayout>().Val(), PdLayout_Booklet);
    EXPECT_STREQ(m_host.Applied()[0].Member<DtWaitModePassword>().Val(), "4711");
    EXPECT_EQ(Count("PdeUiClosed"), 1);
}

}  // namespace
