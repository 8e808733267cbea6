#include "ui/app/printer_driver_app.h"

#include "app_model/papers/papers.h"
#include "app_model/peer_bridge.h"
#include "core/defaults/core_defaults.h"
#include "core/localization/localization.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/option_setters.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/scoped_language_settings.h"
#include "tests/support/temp_folder.h"
#include "ui/controls/control_library_stand_ins.h"
#include "ui/controls/form_choice.h"
#include "ui/controls/tab_list_box.h"
#include "ui/app/embedded_resource_files.h"
#include "ui/app/model_start.h"
#include "ui/app/resource_setup.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/forms_panel.h"
#include "util/config/preference_folders.h"
#include "util/printer/dns_lookup.h"
#include "util/text/os_languages.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The program's tests run under the settings dialog's own application.
std::unique_ptr<wxApp> MakePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>();
}
const GuiAppRegistration s_app(MakePrinterDriverApp);

// The custom controls' handlers in their order; none is a stand-in any more.
const std::vector<std::string> sc_customXmlHandlers = {
    "TlCcSpinCtrlXmlHandler", "TlCcPasswordCtrlXmlHandler", "PdCcTabListBoxXmlHandler", "TlCcListCtrlXmlHandler",
    "wxImageXmlHandler",      "TlCcBitmapButtonXmlHandler", "TlCcGenericStaticTextXmlHandler"};
const std::vector<std::string> sc_standInXmlHandlers;

bool SameImage(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(&a, &b, sizeof(PdCoreData)) == 0;
}

// Each test starts the one application of the program afresh: no plug-in flag, start mode 0, no
// names, the default record, no peer variable, and a test peer that records the bridge's calls.
class PrinterDriverAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_app = wxDynamicCast(wxTheApp, PrinterDriverApp);
        ASSERT_NE(m_app, nullptr);
        m_previousPeer = PdSetPeerForTests(&m_peer);
        // A start reads and writes the configuration: only in folders of the test's own.
        ASSERT_FALSE(m_preferences.Path().empty());
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
        Reset();
    }
    void TearDown() override
    {
        PdeCleanup();
        PdSetPeerForTests(m_previousPeer);
        if (m_app != nullptr)
            Reset();
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
    }

    void Reset()
    {
        m_app->SetRunningAsPlugIn(false);
        m_app->GetModel().SetStartMode(PdAppModel::StartMode_None);
        // A start without a printer: no names, no flags, the default record.
        m_app->GetModel().InitializePrinterDriverApp(PdAppModel::InitializePrinterDriverAppParameters());
        m_app->GetCoreData() = PdGetCoreDefaults();
    }

    // Runs `body` once the application's loop (or modal run) has started; a loop that has not ended
    // a minute after it started (or two minutes from now, when it never starts) is ended, and the
    // test fails. Making the dialog with every panel, and closing it, take seconds of their own
    // under the sanitizers on a loaded machine, so the minute counts from the loop's start.
    template <class Body>
    void WhenRunning(Body body)
    {
        m_app->CallAfter([this, body] {
            m_watchdog->StartOnce(60000);
            body();
        });
        m_watchdog = std::make_unique<wxTimer>();
        m_watchdog->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ADD_FAILURE() << "the application's loop did not end";
            if (MainDialog* dialog = m_app->GetMainDialog(); dialog != nullptr && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
            m_app->ExitMainLoop();
        });
        m_watchdog->StartOnce(120000);
    }

    PrinterDriverApp* m_app = nullptr;
    PdPeerForTests m_peer;
    PdPeerForTests* m_previousPeer = nullptr;
    std::unique_ptr<wxTimer> m_watchdog;  // made once the GUI has started
    TempFolder m_preferences;
    // Neither peer variable unless a test sets one.
    ScopedEnvironmentVariable m_pde{"TALMOPDECONNECTION", nullptr};
    ScopedEnvironmentVariable m_plix{"TALMOPLIXCONNECTION", nullptr};
};

TEST_F(PrinterDriverAppTest, TheApplicationsModelIsTheOnePanelsReach)
{
    EXPECT_EQ(&PdGetAppModel(), &m_app->GetModel());
    EXPECT_EQ(&m_app->GetCoreData(), &PdGetAppModel().GetCoreData());
    // Its texts come from the built-in table.
    EXPECT_EQ(m_app->GetModel().Localize(653), "Language");
}

TEST_F(PrinterDriverAppTest, TraitsShowNoAssertDialogAndNoLogWindowWhileTestsStillFailOnAnAssert)
{
    auto* traits = dynamic_cast<PrinterDriverApp::PrinterDriverTraits*>(m_app->GetTraits());
    ASSERT_NE(traits, nullptr);
    EXPECT_FALSE(traits->ShowAssertDialog("message"));
    std::unique_ptr<wxLog> log(traits->CreateLogTarget());
    EXPECT_EQ(log, nullptr);
    // The environment's failing handler replaced the one the application's constructor cleared.
    const wxAssertHandler_t handler = wxSetAssertHandler(nullptr);
    wxSetAssertHandler(handler);
    EXPECT_NE(handler, nullptr);
}

TEST_F(PrinterDriverAppTest, TheCommandLineTakesNoOptionsAndNoParameters)
{
    struct Case {
        std::vector<const char*> arguments;
        bool plugIn;
        bool accepted;
    };
    const Case cases[] = {
        {{"settings_ui"}, false, true},
        {{"settings_ui", "--help"}, false, false},
        {{"settings_ui", "-h"}, false, false},
        {{"settings_ui", "--verbose"}, false, false},
        {{"settings_ui", "--theme=gtk"}, false, false},
        {{"settings_ui", "job.ps"}, false, false},
        {{"settings_ui"}, true, true},
        {{"settings_ui", "job.ps"}, true, false},
    };
    for (const Case& c : cases) {
        m_app->SetRunningAsPlugIn(c.plugIn);
        std::vector<char*> argv;
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        wxCmdLineParser parser(static_cast<int>(argv.size()), argv.data());
        m_app->OnInitCmdLine(parser);
        wxLogNull quiet;
        EXPECT_EQ(parser.Parse(false) == 0, c.accepted) << c.arguments.back() << " plug-in " << c.plugIn;
        if (c.accepted)
            EXPECT_TRUE(m_app->OnCmdLineParsed(parser));
    }
    EXPECT_TRUE(m_peer.calls.empty());
}

// Start mode, UI mode flags and the end of a failed start, for each peer variable.
TEST_F(PrinterDriverAppTest, ThePeerVariableChoosesTheStartModeAndAFailedConnectionEndsTheStart)
{
    struct Case {
        const char* pde;
        const char* plix;
        bool connects;
        bool started;
        int startMode;
        unsigned int uiModeFlags;
        const char* connectedTo;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, true, 0, 0, nullptr},
        {"org.example.pde", nullptr, true, true, 2, 0, "org.example.pde"},
        {"org.example.pde", nullptr, false, false, 0, 0, "org.example.pde"},
        {nullptr, "org.example.plix", true, true, 1, PdAppModel::UiMode_Plix, "org.example.plix"},
        {nullptr, "org.example.plix", false, false, 0, 0, "org.example.plix"},
        {"org.example.pde", "org.example.plix", true, true, 2, 0, "org.example.pde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pde ? c.pde : "-") + " " + (c.plix ? c.plix : "-") + " " +
                     (c.connects ? "connects" : "fails"));
        Reset();
        m_app->GetModel().SetUiModeFlags(PdAppModel::UiMode_NoDeviceAccess);
        m_peer = PdPeerForTests();
        m_peer.acceptsConnection = c.connects;
        m_peer.coreData = PdGetCoreDefaults();
        ScopedEnvironmentVariable pde("TALMOPDECONNECTION", c.pde);
        ScopedEnvironmentVariable plix("TALMOPLIXCONNECTION", c.plix);

        EXPECT_EQ(m_app->OnInit(), c.started);
        EXPECT_EQ(m_app->GetStartMode(), c.startMode);
        EXPECT_EQ(m_peer.connected, c.started && c.connectedTo != nullptr);
        EXPECT_EQ(m_peer.connectNames,
                  c.connectedTo ? std::vector<std::string>{c.connectedTo} : std::vector<std::string>{});
        if (c.started && c.connectedTo != nullptr)
            EXPECT_EQ(m_app->GetModel().GetUiModeFlags().Get(), c.uiModeFlags);
        if (c.started) {
            EXPECT_EQ(m_app->IsPlixMode(), c.startMode == 1);
            // A PLIX process outlives its dialogs.
            EXPECT_EQ(m_app->GetExitOnFrameDelete(), c.startMode != 1);
        }
        PdeCleanup();
    }
}

TEST_F(PrinterDriverAppTest, AProcessWithoutAPeerRegistersHandlersAndResourcesInOrder)
{
    const int peerStarts = PdGetPeerPrinterStartForTests().calls;
    ASSERT_TRUE(m_app->OnInit());
    EXPECT_EQ(m_app->GetStartMode(), 0);
    EXPECT_EQ(PdGetPeerPrinterStartForTests().calls, peerStarts);
    EXPECT_EQ(m_peer.calls, std::vector<std::string>{});

    for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_TIFF})
        EXPECT_NE(wxImage::FindHandler(type), nullptr) << type;

    std::vector<std::string> expected = sc_customXmlHandlers;
    for (const char* step : {"LayoutToolkitHandlers", "InitDialogResources", "InitExtraResources", "InitAboutResources"})
        expected.emplace_back(step);
    EXPECT_EQ(PdGetResourceSetupForTests(), expected);
}

// Only some of wxWidgets' handlers are registered: every toolkit class the layout document names
// still makes its window or sizer.
TEST_F(PrinterDriverAppTest, EveryToolkitClassTheLayoutDocumentNamesIsMade)
{
    ASSERT_TRUE(m_app->OnInit());
    ASSERT_GT(gc_dialogResourceSet.count, 0u);
    const PdMemoryFile& file = gc_dialogResourceSet.files[gc_dialogResourceSet.count - 1];
    const std::string document(reinterpret_cast<const char*>(file.bytes), file.size);
    std::set<std::string> classes;
    const std::string tag = "<object class=\"wx";
    for (std::size_t at = document.find(tag); at != std::string::npos; at = document.find(tag, at + 1)) {
        const std::size_t begin = at + tag.size() - 2;
        classes.insert(document.substr(begin, document.find('"', begin) - begin));
    }
    ASSERT_TRUE(classes.count("wxPanel") == 1 && classes.count("wxBoxSizer") == 1);

    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    for (const std::string& name : classes) {
        if (name == "wxDialog")
            continue;  // the main dialog's own start makes it
        const bool sizer = name.size() > 5 && name.compare(name.size() - 5, 5, "Sizer") == 0;
        // A sizer or a window as the one item of the probe panel's sizer; a button sizer makes
        // nothing without a button.
        const std::string buttons = name == "wxStdDialogButtonSizer"
                                        ? "<object class=\"button\"><object class=\"wxButton\" name=\"wxID_OK\"/></object>"
                                        : "";
        const std::string item = "<object class=\"wxBoxSizer\"><object class=\"sizeritem\"><object class=\"" + name +
                                 (sizer ? "\"><label>probe</label><cols>1</cols>" + buttons : "\" name=\"probe_item\">") +
                                 "</object></object></object>";
        wxStringInputStream text("<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\" "
                                 "version=\"2.5.3.0\"><object class=\"wxPanel\" name=\"probe_panel\">" +
                                 item + "</object></resource>");
        auto probe = std::make_unique<wxXmlDocument>(text);
        ASSERT_TRUE(probe->IsOk()) << name;
        ASSERT_TRUE(wxXmlResource::Get()->LoadDocument(probe.release(), "probe_resources")) << name;
        wxPanel* const panel = wxXmlResource::Get()->LoadPanel(frame.get(), "probe_panel");
        ASSERT_NE(panel, nullptr) << name;
        ASSERT_NE(panel->GetSizer(), nullptr) << name;
        if (sizer)
            EXPECT_TRUE(panel->GetSizer()->GetItemCount() == 1 && panel->GetSizer()->GetItem(std::size_t{0})->IsSizer())
                << name;
        else
            EXPECT_NE(panel->FindWindow("probe_item"), nullptr) << name;
        panel->Destroy();
        EXPECT_TRUE(wxXmlResource::Get()->Unload("probe_resources")) << name;
    }
}

// The custom controls' handlers are asked first, in their order; wxWidgets' own then build what
// they decline.
TEST_F(PrinterDriverAppTest, CustomXmlHandlersAreTriedBeforeWxWidgetsOwn)
{
    ASSERT_TRUE(m_app->OnInit());
    wxStringInputStream text(R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="probe_panel"/>
</resource>)");
    auto document = std::make_unique<wxXmlDocument>(text);
    ASSERT_TRUE(document->IsOk());
    ASSERT_TRUE(wxXmlResource::Get()->LoadDocument(document.release(), "probe_resources"));

    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    PdGetStandInXmlHandlerQueriesForTests().clear();
    wxPanel* const panel = wxXmlResource::Get()->LoadPanel(frame.get(), "probe_panel");
    EXPECT_NE(panel, nullptr);
    EXPECT_EQ(PdGetStandInXmlHandlerQueriesForTests(), sc_standInXmlHandlers);
    EXPECT_TRUE(wxXmlResource::Get()->Unload("probe_resources"));
}

// After start-up a layout's bitmap button is the library's, with its pictures from the dialog set,
// and the preview set's images load by name.
TEST_F(PrinterDriverAppTest, AfterStartUpLayoutsMakeTheLibrarysBitmapButtonsAndImagesLoadByName)
{
    ASSERT_TRUE(m_app->OnInit());
    const wxImage success = TlLoadImage(L"MISC_IMG_SUCCESS");
    ASSERT_TRUE(success.IsOk());
    EXPECT_EQ(success.GetSize(), wxSize(20, 18));
    const char layout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="TlCcBitmapButton" name="PROBE_BTN"><bitmap>DD3</bitmap><selected>DD4</selected></object>
</resource>
)";
    wxMemoryFSHandler::AddFileWithMimeType("XRC/probe_button.xrc", layout, sizeof layout - 1, "text/xml");
    ASSERT_TRUE(wxXmlResource::Get()->Load("memory:XRC/probe_button.xrc"));
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    wxObject* made = wxXmlResource::Get()->LoadObject(frame.get(), "PROBE_BTN", "TlCcBitmapButton");
    auto* button = dynamic_cast<TlCcBitmapButton*>(made);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Normal).GetSize(), wxSize(58, 58));
    EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Pressed).GetSize(), wxSize(58, 58));
    EXPECT_TRUE(wxXmlResource::Get()->Unload("memory:XRC/probe_button.xrc"));
    wxMemoryFSHandler::RemoveFile("XRC/probe_button.xrc");
}

// After start-up the per-page tab layout's list is the owner-drawn tab list, several rows selectable.
TEST_F(PrinterDriverAppTest, AfterStartUpLayoutsMakeTheTabListBox)
{
    ASSERT_TRUE(m_app->OnInit());
    const char layout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="PdCcTabListBox" name="PROBE_LIST_TABTREE"><style>wxLB_MULTIPLE</style></object>
</resource>
)";
    wxMemoryFSHandler::AddFileWithMimeType("XRC/probe_tab_list.xrc", layout, sizeof layout - 1, "text/xml");
    ASSERT_TRUE(wxXmlResource::Get()->Load("memory:XRC/probe_tab_list.xrc"));
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* list = dynamic_cast<PdCcTabListBox*>(
        wxXmlResource::Get()->LoadObject(frame.get(), "PROBE_LIST_TABTREE", "PdCcTabListBox"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasMultipleSelection());
    EXPECT_TRUE(wxXmlResource::Get()->Unload("memory:XRC/probe_tab_list.xrc"));
    wxMemoryFSHandler::RemoveFile("XRC/probe_tab_list.xrc");
}

TEST_F(PrinterDriverAppTest, WithoutAPeerTheMainDialogIsShownAndTheLoopEndsWithIt)
{
    PdAppModel::InitializePrinterDriverAppParameters printer;
    printer.realPrinterName = L"X7700_queue";
    printer.uiPrinterName = L"ORVANTI Dravopress X7700";
    printer.hostName = L"127.0.0.1";
    printer.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
    m_app->GetModel().InitializePrinterDriverApp(printer);
    ASSERT_TRUE(m_app->OnInit());
    EXPECT_EQ(m_app->GetAppName(), "ORVANTI Dravopress X7700");

    bool shown = false;
    WhenRunning([&] {
        MainDialog* const dialog = m_app->GetMainDialog();
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->IsModal());
        EXPECT_TRUE(dialog->GetTitle().StartsWith(L"ORVANTI Dravopress X7700 \u2013 ")) << dialog->GetTitle();
        EXPECT_EQ(dialog->GetParent(), nullptr);
        EXPECT_EQ(m_app->GetTopWindow(), dialog);
        dialog->Close();
    });
    EXPECT_EQ(m_app->OnRun(), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_app->GetMainDialog(), nullptr);
    EXPECT_TRUE(m_peer.calls.empty());
}

// The user's preferred languages for a test, and the process locale a language sets, put back at
// the end of the scope.
class PreferredLanguages {
public:
    explicit PreferredLanguages(TlLocalization::PreferredLanguageTagsProvider_t provider)
        : m_locale(std::setlocale(LC_ALL, nullptr))
    {
        TlLocalization::SetPreferredLanguageTagsProvider(provider);
        TlLocalization::ResetPreferredLanguagesForTests();
    }
    ~PreferredLanguages()
    {
        TlLocalization::SetPreferredLanguageTagsProvider(nullptr);
        TlLocalization::ResetPreferredLanguagesForTests();
        std::setlocale(LC_ALL, m_locale.c_str());
    }
    PreferredLanguages(const PreferredLanguages&) = delete;
    PreferredLanguages& operator=(const PreferredLanguages&) = delete;

private:
    std::string m_locale;
};

std::vector<std::string> KoreanPreferred()
{
    return {"ko-KR"};
}

// A start without a peer reads no printer, but it speaks the user's language: the one the
// environment asks for, unless a language the user chose is stored; a stored value that is no
// language gives way to the environment's and goes.
TEST_F(PrinterDriverAppTest, AStartWithoutAPeerSpeaksTheUsersLanguageAndAStoredChoiceWins)
{
    const PreferredLanguages korean(&KoreanPreferred);
    m_app->GetModel().GetCurrentLanguage().SetVal(PdLanguage_USEnglish);
    ASSERT_TRUE(m_app->OnInit());
    EXPECT_EQ(m_app->GetStartMode(), 0);
    EXPECT_EQ(m_app->GetCurrentLanguage().Val(), PdLanguage_Korean);
    EXPECT_EQ(m_app->GetModel().Localize(623), wxString::FromUTF8("\xEA\xB8\xB0\xEB\xB3\xB8"));  // "General"

    const struct {
        long stored;
        unsigned char shown;
        bool kept;
    } cases[] = {
        {PdLanguage_French, PdLanguage_French, true},
        {9, PdLanguage_Korean, false},
        {-2, PdLanguage_Korean, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (const TlSharedPointer<TlConfig> user = m_app->GetModel().GetConfig(PdConfigBase::ConfigApplication))
            user->Write(c.stored, L"Language");
        m_app->GetModel().GetCurrentLanguage().SetVal(PdLanguage_USEnglish);
        PdStartModelWithoutPeer(m_app->GetModel());
        EXPECT_EQ(m_app->GetCurrentLanguage().Val(), c.shown);
        const TlSharedPointer<TlConfig> user = m_app->GetModel().GetConfig(PdConfigBase::ConfigApplication);
        ASSERT_TRUE(user);
        EXPECT_EQ(user->Exists(L"Language"), c.kept);
    }
}

// The main dialog's title names the driver and the queue in the language of the moment, the queue
// by its name for the user, else by its id, and the driver alone without a queue; a language change
// retitles it, and the queue's name is taken as it is.
TEST_F(PrinterDriverAppTest, TheMainDialogsTitleNamesTheDriverAndTheQueueInTheLanguage)
{
    const struct {
        const wchar_t* realName;
        const wchar_t* uiName;
        const char* english;
        const char* german;
    } cases[] = {
        {L"X7700_queue", L"Press room X7700", "Press room X7700 \u2013 ORVANTI Dravopress X7700/X7500 Printer Settings",
         "Press room X7700 \u2013 Druckereinstellungen ORVANTI Dravopress X7700/X7500"},
        {L"X7700_queue", nullptr, "X7700_queue \u2013 ORVANTI Dravopress X7700/X7500 Printer Settings",
         "X7700_queue \u2013 Druckereinstellungen ORVANTI Dravopress X7700/X7500"},
        {L"odd", L"100%s %d", "100%s %d \u2013 ORVANTI Dravopress X7700/X7500 Printer Settings",
         "100%s %d \u2013 Druckereinstellungen ORVANTI Dravopress X7700/X7500"},
        {nullptr, nullptr, "ORVANTI Dravopress X7700/X7500 Printer Settings",
         "Druckereinstellungen ORVANTI Dravopress X7700/X7500"},
    };
    ASSERT_TRUE(m_app->OnInit());
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        PdAppModel::InitializePrinterDriverAppParameters printer;
        printer.realPrinterName = c.realName;
        printer.uiPrinterName = c.uiName;
        printer.hostName = L"127.0.0.1";
        printer.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
        m_app->GetModel().InitializePrinterDriverApp(printer);
        m_app->GetModel().SetLanguage(PdLanguage_USEnglish);
        m_app->PrepareMainDialog();
        MainDialog* const dialog = m_app->GetMainDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8(c.english));
        m_app->GetModel().SetLanguage(PdLanguage_German);
        EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8(c.german));
        m_app->GetModel().SetLanguage(PdLanguage_USEnglish);
        dialog->Destroy();
        for (int i = 0; i < 100 && m_app->GetMainDialog() != nullptr; ++i)
            m_app->ProcessIdle();
        ASSERT_EQ(m_app->GetMainDialog(), nullptr);
    }
    std::setlocale(LC_ALL, locale.c_str());
}

// The PLIX host shows the dialog through its calls and ends the process itself.
TEST_F(PrinterDriverAppTest, APlixProcessRunsItsLoopWithoutShowingTheDialog)
{
    ScopedEnvironmentVariable plix("TALMOPLIXCONNECTION", "org.example.plix");
    m_peer.acceptsConnection = true;
    ASSERT_TRUE(m_app->OnInit());
    ASSERT_EQ(m_app->GetStartMode(), 1);
    EXPECT_FALSE(m_app->GetExitOnFrameDelete());

    bool running = false;
    WhenRunning([&] {
        running = true;
        EXPECT_EQ(m_app->GetMainDialog(), nullptr);
        m_app->ExitMainLoop();
    });
    EXPECT_EQ(m_app->OnRun(), 0);
    EXPECT_TRUE(running);
    EXPECT_FALSE(m_app->GetExitOnFrameDelete());
}

TEST_F(PrinterDriverAppTest, APlugInRunAnswersZeroOnceItsDialogWasDestroyed)
{
    // The print dialog's panel is the peer; no variable is looked at.
    ScopedEnvironmentVariable pde("TALMOPDECONNECTION", "org.example.pde");
    m_peer.connected = true;
    m_peer.coreData = PdGetCoreDefaults();
    m_peer.coreData->Member<DtNumCopies>().SetVal(4);
    m_app->SetRunningAsPlugIn(true);
    const int peerStarts = PdGetPeerPrinterStartForTests().calls;
    ASSERT_TRUE(m_app->OnInit());
    EXPECT_EQ(m_app->GetStartMode(), 0);
    EXPECT_TRUE(m_peer.connectNames.empty());
    ASSERT_EQ(PdGetPeerPrinterStartForTests().calls, peerStarts + 1);
    EXPECT_EQ(PdGetPeerPrinterStartForTests().record.Member<DtNumCopies>().Val(), 4u);

    bool modal = false;
    WhenRunning([&] {
        MainDialog* const dialog = m_app->GetMainDialog();
        ASSERT_NE(dialog, nullptr);
        modal = dialog->IsModal();
        dialog->EndModal(wxID_OK);
    });
    EXPECT_EQ(m_app->OnRun(), 0);
    EXPECT_TRUE(modal);
    EXPECT_EQ(m_app->GetMainDialog(), nullptr);
}

// The keyboard as a user works the dialog: Escape cancels whatever panel is shown, as the dialog's
// own Cancel does; the colour management panel too, which opens on its first page, also once the
// user's choice of the printer's colour management has shown its optional settings.
TEST_F(PrinterDriverAppTest, EscapeCancelsTheDialogOnTheColourManagementPanelAndOnTheLayoutPanel)
{
    ScopedEnvironmentVariable pde("TALMOPDECONNECTION", "org.example.pde");
    const struct {
        const char* className;
        bool printersColourManagementChosen;
    } cases[] = {{"ColorManagementPanel", false}, {"ColorManagementPanel", true}, {"LayoutPanel", false}};
    for (const auto& c : cases) {
        const char* className = c.className;
        SCOPED_TRACE(std::string(className) + (c.printersColourManagementChosen ? ", the printer's colour management chosen" : ""));
        m_peer.connected = true;
        m_peer.coreData = PdGetCoreDefaults();
        m_app->SetRunningAsPlugIn(true);
        ASSERT_TRUE(m_app->OnInit());
        bool activated = false;
        int firstPage = -1;
        bool ended = false;
        WhenRunning([&] {
            MainDialog* const dialog = m_app->GetMainDialog();
            ASSERT_NE(dialog, nullptr);
            MainDialogPanelData* row = dialog->FindPanel(className);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->button, nullptr);
            // Opened with a click of its button, as a user opens it.
            wxCommandEvent click(wxEVT_BUTTON, row->button->GetId());
            click.SetEventObject(row->button);
            row->button->ProcessWindowEvent(click);
            activated = dialog->GetCurrentActive() == row->panel;
            if (auto* notebook = dynamic_cast<wxBookCtrlBase*>(
                    TlFindWindowByNameAndClass("COLORMANAGEMENT_NTB_COLORMANAGEMENT", row->panel, nullptr)))
                firstPage = notebook->GetSelection();
            dialog->Raise();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!row->button->HasFocus() && std::chrono::steady_clock::now() < deadline) {
                wxMilliSleep(10);
                wxYield();
            }
            EXPECT_TRUE(row->button->HasFocus()) << "its button takes the keyboard";
            if (c.printersColourManagementChosen) {
                // Clicked with the X server's pointer: manual first, then the printer's own.
                wxUIActionSimulator pointer;
                for (const char* name : {"COLORMANAGEMENT_RB_COLORMANAGEMENT_MANUAL",
                                         "COLORMANAGEMENT_RB_COLORMANAGEMENT_USEPRINTERDEFAULT"}) {
                    wxWindow* radio = TlFindWindowByNameAndClass(name, row->panel, nullptr);
                    ASSERT_NE(radio, nullptr) << name;
                    pointer.MouseMove(radio->GetScreenPosition() + radio->GetSize() / 2);
                    pointer.MouseClick();
                    while (!radio->HasFocus() && std::chrono::steady_clock::now() < deadline) {
                        wxMilliSleep(10);
                        wxYield();
                    }
                }
                auto* notebook = dynamic_cast<wxBookCtrlBase*>(
                    TlFindWindowByNameAndClass("COLORMANAGEMENT_NTB_COLORMANAGEMENT", row->panel, nullptr));
                ASSERT_NE(notebook, nullptr);
                EXPECT_EQ(notebook->GetSelection(), 3) << "the optional settings show";
            }
            wxUIActionSimulator().Char(WXK_ESCAPE);
            while (dialog->IsModal() && std::chrono::steady_clock::now() < deadline) {
                wxMilliSleep(10);
                wxYield();
            }
            ended = !dialog->IsModal();
            if (!ended)
                dialog->EndModal(wxID_OK);
        });
        EXPECT_EQ(m_app->OnRun(), 0);
        EXPECT_TRUE(activated);
        EXPECT_TRUE(ended) << "Escape left the dialog open";
        if (std::string(className) == "ColorManagementPanel")
            EXPECT_EQ(firstPage, 0) << "the panel opens on its first page";
        m_peer.sentRecords.clear();
        // Cancelled: nothing went back to the peer.
        EXPECT_TRUE(m_peer.sentRecords.empty()) << "the settings were handed back";
        PdeCleanup();
        Reset();
    }
}

// Escape on every panel the dialog shows, its strip button holding the keyboard as after a click on
// it, comes to the dialog's Cancel; this test takes the cancel before the dialog does, so that one
// run visits every panel. The panel shown first comes last: its button, pressed from another
// panel, takes the keyboard as the others do.
TEST_F(PrinterDriverAppTest, EscapeReachesCancelOnEveryPanel)
{
    ScopedEnvironmentVariable pde("TALMOPDECONNECTION", "org.example.pde");
    m_peer.connected = true;
    m_peer.coreData = PdGetCoreDefaults();
    m_app->SetRunningAsPlugIn(true);
    ASSERT_TRUE(m_app->OnInit());
    std::vector<std::string> ignored;
    int visited = 0;
    WhenRunning([&] {
        MainDialog* const dialog = m_app->GetMainDialog();
        ASSERT_NE(dialog, nullptr);
        int cancels = 0;
        const auto takeCancel = [&cancels](wxCommandEvent&) { ++cancels; };
        dialog->Bind(wxEVT_BUTTON, takeCancel, wxID_CANCEL);
        dialog->Raise();
        std::vector<const MainDialogPanelData*> rows;
        for (const MainDialogPanelData& row : dialog->GetPanels())
            if (row.button != nullptr && row.button->IsShown())
                rows.push_back(&row);
        ASSERT_FALSE(rows.empty());
        std::rotate(rows.begin(), rows.begin() + 1, rows.end());
        for (const MainDialogPanelData* row : rows) {
            ++visited;
            wxCommandEvent click(wxEVT_BUTTON, row->button->GetId());
            click.SetEventObject(row->button);
            row->button->ProcessWindowEvent(click);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!row->button->HasFocus() && std::chrono::steady_clock::now() < deadline) {
                wxMilliSleep(10);
                wxYield();
            }
            const int before = cancels;
            wxUIActionSimulator().Char(WXK_ESCAPE);
            while (cancels == before && std::chrono::steady_clock::now() < deadline) {
                wxMilliSleep(10);
                wxYield();
            }
            if (cancels == before)
                ignored.push_back(wxString(row->className).utf8_string());
        }
        dialog->Unbind(wxEVT_BUTTON, takeCancel, wxID_CANCEL);
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(m_app->OnRun(), 0);
    EXPECT_GE(visited, 10);
    std::string names;
    for (const std::string& name : ignored)
        names += " " + name;
    EXPECT_TRUE(ignored.empty()) << "Escape ignored on" << names;
}

// The window of `root`'s tree that holds the native keyboard focus: the toolkit's own focus is
// that of a native part inside a control (the toggle of a choice), which wxWidgets does not name.
wxWindow* HoldingTheFocus(wxWindow* root, GtkWidget* focus)
{
    if (focus == nullptr)
        return nullptr;
    for (wxWindow* child : root->GetChildren())
        if (wxWindow* deeper = HoldingTheFocus(child, focus))
            return deeper;
    GtkWidget* own = static_cast<GtkWidget*>(root->GetHandle());
    return own != nullptr && (own == focus || gtk_widget_is_ancestor(focus, own)) ? root : nullptr;
}

// Tab from the strip's last button, past the strip's end button, through the general panel: every
// stop on the panel is a control that shows it has the keyboard (no bare row panel), in reading
// order, top to bottom and left to right along a row, and the panel ends with its quick-print
// buttons before the bottom row.
TEST_F(PrinterDriverAppTest, TabRunsThroughTheGeneralPanelInReadingOrder)
{
    ScopedEnvironmentVariable pde("TALMOPDECONNECTION", "org.example.pde");
    m_peer.connected = true;
    m_peer.coreData = PdGetCoreDefaults();
    m_app->SetRunningAsPlugIn(true);
    ASSERT_TRUE(m_app->OnInit());
    std::vector<std::string> stops;
    std::vector<std::string> faults;
    WhenRunning([&] {
        MainDialog* const dialog = m_app->GetMainDialog();
        ASSERT_NE(dialog, nullptr);
        MainDialogPanelData* general = dialog->FindPanel("GenericPanel");
        ASSERT_NE(general, nullptr);
        ASSERT_EQ(dialog->GetCurrentActive(), general->panel);
        dialog->Raise();
        const auto focused = [dialog] {
            return HoldingTheFocus(dialog, gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle())));
        };
        const auto waitFor = [](const std::function<bool()>& condition) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!condition() && std::chrono::steady_clock::now() < deadline) {
                wxMilliSleep(10);
                wxYield();
            }
            return condition();
        };
        wxWindow* start = nullptr;
        for (const MainDialogPanelData& row : dialog->GetPanels())
            if (row.button != nullptr && row.button->IsShown())
                start = row.button;
        ASSERT_NE(start, nullptr);
        start->SetFocus();
        ASSERT_TRUE(waitFor([&] { return focused() == start; }));
        // The strip's end button, when the strip has more to show, comes before the panel.
        wxWindow* next = dialog->FindWindow("MAIN_BTN_NEXT");
        ASSERT_NE(next, nullptr);
        if (next->IsShown() && next->IsEnabled()) {
            wxUIActionSimulator().Char(WXK_TAB);
            EXPECT_TRUE(waitFor([&] { return focused() == next; }));
        }
        wxPoint last(-1, -1);
        for (int tab = 0; tab < 20; ++tab) {
            wxWindow* before = focused();
            wxUIActionSimulator().Char(WXK_TAB);
            if (!waitFor([&] { return focused() != before; }))
                break;
            wxWindow* now = focused();
            if (now == nullptr || !TlIsChild(general->panel, now))
                break;  // the bottom row
            const std::string name = now->GetName().utf8_string();
            stops.push_back(name);
            if (dynamic_cast<wxControl*>(now) == nullptr)
                faults.push_back(name + " takes the keyboard and is no control");
            const wxPoint at = now->GetScreenPosition();
            constexpr int sc_rowSlack = 8;
            if (at.y + sc_rowSlack < last.y || (std::abs(at.y - last.y) <= sc_rowSlack && at.x < last.x))
                faults.push_back(name + " comes after a stop below it or right of it");
            last = at;
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(m_app->OnRun(), 0);
    std::string text;
    for (const std::string& stop : stops)
        text += "\n  " + stop;
    ASSERT_GE(stops.size(), 3u) << text;
    EXPECT_EQ(stops.back(), "GENERIC_BTN_BOOKLET") << text;
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault << text;
}

// The dialog starts only from a record the peer gave: started from the defaults, OK would hand them
// back over the peer's own. A record it takes is verified first.
TEST_F(PrinterDriverAppTest, AStartWithoutAUsableRecordFromThePeerFailsAndHandsNothingBack)
{
    PdCoreData otherVersion = PdGetCoreDefaults();
    otherVersion.SetVersion(otherVersion.GetVersion() ^ 1u);
    PdCoreData outOfRange = PdGetCoreDefaults();
    outOfRange.Member<DtNumCopies>().SetVal(4);
    outOfRange.Member<DtStaple>().SetVal(250);  // no choice of the feature
    struct Case {
        const char* what;
        std::optional<PdCoreData> record;
        bool started;
    };
    const Case cases[] = {
        {"no record", std::nullopt, false},
        {"another version", otherVersion, false},
        {"a value out of range", outOfRange, true},
    };
    for (const bool plugIn : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (plugIn ? ", plug-in" : ", helper"));
            Reset();
            m_app->GetModel().SetUiModeFlags(PdAppModel::UiMode_NoDeviceAccess);
            m_peer = PdPeerForTests();
            m_peer.acceptsConnection = true;
            m_peer.connected = plugIn;
            m_peer.coreData = c.record;
            m_app->SetRunningAsPlugIn(plugIn);
            ScopedEnvironmentVariable pde("TALMOPDECONNECTION", plugIn ? nullptr : "org.example.pde");
            const int peerStarts = PdGetPeerPrinterStartForTests().calls;

            EXPECT_EQ(m_app->OnInit(), c.started);
            EXPECT_EQ(PdGetPeerPrinterStartForTests().calls, peerStarts + (c.started ? 1 : 0));
            if (c.started) {
                const PdCoreData& taken = PdGetPeerPrinterStartForTests().record;
                EXPECT_EQ(taken.Member<DtNumCopies>().Val(), 4u);
                EXPECT_EQ(taken.Member<DtStaple>().Val(), PdGetCoreDefaults().Member<DtStaple>().Val());
            }
            EXPECT_TRUE(m_peer.sentRecords.empty());
            PdeCleanup();
        }
    }
}

TEST_F(PrinterDriverAppTest, AHelperProcessStartTakesThePrinterFromThePeerAndItsQueue)
{
    PdPrivateCupsd cupsd;
    PdPrivateCupsd::Setup setup;
    setup.queues = {{"X7700_queue", "ORVANTI X7700 on Floor 3", "socket://127.0.0.1:9100"}};
    std::string error;
    ASSERT_TRUE(cupsd.Start(setup, error)) << error;
    PdScopedCupsServer server(cupsd.Server());

    ScopedEnvironmentVariable pde("TALMOPDECONNECTION", "org.example.pde");
    m_peer.acceptsConnection = true;
    m_peer.printerId = "X7700_queue";
    m_peer.coreData = PdGetCoreDefaults();
    m_peer.coreData->Member<DtNumCopies>().SetVal(3);
    m_peer.platformData = PdPlatformData();
    m_peer.platformData->m_orientation.SetVal(1);
    const int peerStarts = PdGetPeerPrinterStartForTests().calls;
    ASSERT_TRUE(m_app->OnInit());

    const PdPeerPrinterStartForTests& start = PdGetPeerPrinterStartForTests();
    ASSERT_EQ(start.calls, peerStarts + 1);
    EXPECT_EQ(start.printerId, "X7700_queue");
    EXPECT_EQ(start.uiPrinterName, "ORVANTI X7700 on Floor 3");
    EXPECT_EQ(start.hostName, wxString::FromUTF8(DNSLookup("127.0.0.1")));  // the device's address by name
    EXPECT_TRUE(SameImage(start.record, *m_peer.coreData));
    EXPECT_EQ(start.platform.m_orientation.Val(), 1u);
    EXPECT_EQ(m_app->GetRealPrinterName(), "X7700_queue");
    EXPECT_EQ(m_app->GetAppName(), "ORVANTI X7700 on Floor 3");
    const std::vector<std::string> calls = {"PdeConnect", "PdeGetPrinterId", "PdeGetPlatformData", "PdeGetCoreData"};
    EXPECT_EQ(m_peer.calls, calls);
}

// Only a start with a peer hands the record back: a copy with the peer's page setup merged in,
// its input slot kept; the working record stays as it was.
TEST_F(PrinterDriverAppTest, ApplySettingsSendsAMergedCopyAndKeepsTheWorkingRecord)
{
    struct Case {
        bool plugIn;
        int startMode;
        bool sends;
    };
    const Case cases[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}, {false, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plugIn) + " mode " + std::to_string(c.startMode));
        m_peer = PdPeerForTests();
        m_peer.connected = true;
        m_peer.platformData = PdPlatformData();
        m_peer.platformData->m_orientation.SetVal(1);
        m_peer.platformData->m_numCopies.SetVal(7);
        m_peer.platformData->m_inputSlot.SetVal(3);
        m_app->SetRunningAsPlugIn(c.plugIn);
        m_app->GetModel().SetStartMode(c.startMode);
        m_app->GetCoreData() = PdGetCoreDefaults();
        m_app->GetCoreData().Member<DtInputSlot>().SetVal(2);
        const PdCoreData before = m_app->GetCoreData();

        m_app->ApplySettings();
        EXPECT_TRUE(SameImage(m_app->GetCoreData(), before));
        if (!c.sends) {
            EXPECT_TRUE(m_peer.calls.empty());
            continue;
        }
        const std::vector<std::string> calls = {"PdeGetPlatformData", "PdeSetCoreData"};
        EXPECT_EQ(m_peer.calls, calls);
        ASSERT_EQ(m_peer.sentRecords.size(), 1u);
        const PdCoreData& sent = m_peer.sentRecords.front();
        EXPECT_EQ(sent.Member<DtOrientation>().Val(), 1u);
        EXPECT_EQ(sent.Member<DtNumCopies>().Val(), 7u);
        EXPECT_EQ(sent.Member<DtInputSlot>().Val(), 2u);
        EXPECT_EQ(before.Member<DtOrientation>().Val(), 0u);
    }
}

TEST_F(PrinterDriverAppTest, TheFavouritesHeaderIsCopiedIntoTheWorkingRecord)
{
    PdCoreData::FavoriteSettingsData favorites;
    favorites.SetIndex(3);
    favorites.SetNameChecksum(0xCAFEF00Du);
    PdCoreData expected = m_app->GetCoreData();
    expected.GetFavoriteSettingsData() = favorites;
    m_app->SetCoreDataFavoriteSettingsData(favorites);
    EXPECT_TRUE(SameImage(m_app->GetCoreData(), expected));
    EXPECT_EQ(m_app->GetCoreData().GetFavoriteSettingsData().GetIndex(), 3);
}

// The application's key hook sees every key and lets it through to the focused control.
TEST_F(PrinterDriverAppTest, TypedKeysPassTheApplicationsHook)
{
    ASSERT_TRUE(m_app->OnInit());
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* const text = new wxTextCtrl(frame.get(), wxID_ANY);
    frame->Layout();
    int hooked = 0;
    const auto count = [&hooked](wxKeyEvent& event) {
        ++hooked;
        event.Skip();
    };
    // Bound after the application's own hook, so it is called first and passes the key on to it.
    m_app->Bind(wxEVT_CHAR_HOOK, count);
    frame->Raise();
    text->SetFocus();
    wxUIActionSimulator keyboard;
    for (int i = 0; i < 100 && !text->HasFocus(); ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    keyboard.Text("x7");
    for (int i = 0; i < 100 && text->GetValue() != "x7"; ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    m_app->Unbind(wxEVT_CHAR_HOOK, count);
    EXPECT_EQ(text->GetValue(), "x7");
    EXPECT_EQ(hooked, 2);
}

}  // namespace

// The controls reach a panel of the main dialog's table through the application by its class
// name: a form choice finds the forms panel's cache there.
TEST_F(PrinterDriverAppTest, AControlFindsAPanelOfTheMainDialogsTableByItsClassName)
{
    ASSERT_TRUE(m_app->OnInit());
    EXPECT_EQ(m_app->FindPanelWindow("FormsPanel"), nullptr) << "no main dialog yet";
    m_app->PrepareMainDialog();
    MainDialog* const dialog = m_app->GetMainDialog();
    ASSERT_NE(dialog, nullptr);
    MainDialogPanelData* row = dialog->FindPanel("FormsPanel");
    ASSERT_NE(row, nullptr);
    auto* panel = dynamic_cast<FormsPanel*>(row->panel);
    ASSERT_NE(panel, nullptr) << "the dialog made the forms panel by its class name";
    EXPECT_EQ(m_app->FindPanelWindow("FormsPanel"), panel);
    EXPECT_EQ(m_app->FindPanelWindow(""), nullptr);
    EXPECT_EQ(m_app->FindPanelWindow("Formspanel"), nullptr);

    auto* choice = new PdCcFormChoice(dialog, wxID_ANY);
    choice->BindCoreDataListener<DtJobForm>(m_app->GetCoreData().Member<DtJobForm>(), m_app, nullptr);
    EXPECT_EQ(choice->GetFormsPanel(), panel);
    EXPECT_EQ(choice->GetCount(), panel->GetFormsCache().size() + 1) << "Off and the panel's forms";
    dialog->Destroy();
    for (int i = 0; i < 100 && m_app->GetMainDialog() != nullptr; ++i)
        m_app->ProcessIdle();
    EXPECT_EQ(m_app->FindPanelWindow("FormsPanel"), nullptr);
}

// What the tool strip shows of each row: its button shown, hidden by constraint, and a digest of
// its picture.
struct ToolbarRow {
    std::string className;
    bool shown = false;
    bool hiddenByConstraint = false;
    std::size_t picture = 0;
    bool operator==(const ToolbarRow& other) const
    {
        return className == other.className && shown == other.shown &&
               hiddenByConstraint == other.hiddenByConstraint && picture == other.picture;
    }
};

std::ostream& operator<<(std::ostream& out, const ToolbarRow& row)
{
    return out << row.className << (row.shown ? " shown" : " hidden") << (row.hiddenByConstraint ? " by constraint" : "")
               << " picture " << row.picture;
}

std::vector<ToolbarRow> Toolbar(const MainDialog& dialog)
{
    std::vector<ToolbarRow> rows;
    for (const MainDialogPanelData& row : dialog.GetPanelRows()) {
        ToolbarRow shown{wxString(row.className).utf8_string(), false, row.isHiddenByConstraint, 0};
        if (row.button != nullptr) {
            shown.shown = row.button->IsShown();
            for (const wxAnyButton::State state :
                 {wxAnyButton::State_Normal, wxAnyButton::State_Focused, wxAnyButton::State_Pressed}) {
                const wxBitmap bitmap = row.button->GetBitmap(state);
                const wxImage picture = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
                if (picture.IsOk())
                    shown.picture = shown.picture * 31 +
                                    std::hash<std::string>()(std::string(
                                        reinterpret_cast<const char*>(picture.GetData()),
                                        static_cast<std::size_t>(picture.GetWidth()) *
                                            static_cast<std::size_t>(picture.GetHeight()) * 3));
            }
        }
        rows.push_back(shown);
    }
    return rows;
}

// Before any panel is made the dialog decides the tool strip from the installed options and the
// UI state as the panels themselves decide it: making every panel then changes none of it, for a
// printer with nothing installed, with every unit, with no fold units, and in a PLIX host's dialog.
TEST_F(PrinterDriverAppTest, TheToolStripIsDecidedBeforeThePanelsExistAsThePanelsDecideIt)
{
    using namespace pd_option_test;
    ASSERT_TRUE(m_app->OnInit());
    PdAppModel& model = m_app->GetModel();
    const struct {
        const char* name;
        PdInstallableOptions options;
        bool plix;
        std::vector<std::string> hidden;  // by constraint
    } cases[] = {
        {"nothing installed", Options(), false, {"FoldPanel", "PerfectBindingPanel", "ZektPanel"}},
        {"every unit", FullyEquipped(), false, {}},
        {"no fold units",
         FullyEquipped({Set<DtMultiFolder>(0), Set<DtSquareFoldUnit>(0), Set<DtCreasingUnit>(0),
                        Set<DtSaddleStitcher>(0), Set<DtTrimUnit>(0)}),
         false,
         {"FoldPanel"}},
        {"a PLIX host's dialog", FullyEquipped(), true, {"FormsPanel"}},
    };
    for (const auto& c : cases) {
        model.GetInstallableOptions() = c.options;
        std::list<PdDataTraitReference> changed;
        model.UpdateBasedDueToInstallableOptions(changed);
        const PdAppModel::UiModeFlags_t modes = model.GetUiModeFlags();
        if (c.plix)
            model.SetUiModeFlags(PdAppModel::UiModeFlags_t(modes) | PdAppModel::UiMode_Plix);
        m_app->PrepareMainDialog();
        MainDialog* dialog = m_app->GetMainDialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        for (const MainDialogPanelData& row : dialog->GetPanelRows())
            EXPECT_EQ(row.panel, nullptr) << c.name << ": " << row.className;
        const std::vector<ToolbarRow> before = Toolbar(*dialog);
        std::vector<std::string> hidden;
        for (const ToolbarRow& row : before)
            if (row.hiddenByConstraint)
                hidden.push_back(row.className);
        EXPECT_EQ(hidden, c.hidden) << c.name;

        dialog->GetPanels();
        for (const MainDialogPanelData& row : dialog->GetPanelRows())
            EXPECT_NE(row.panel, nullptr) << c.name << ": " << row.className;
        EXPECT_EQ(Toolbar(*dialog), before) << c.name;
        dialog->Destroy();
        for (int i = 0; i < 100 && m_app->GetMainDialog() != nullptr; ++i)
            m_app->ProcessIdle();
        model.SetUiModeFlags(modes);
    }
}

// A change of the installed options decides the button of a panel not made yet: before the first
// paint from the panel's rules alone; after it, the panel is made then and decides itself.
TEST_F(PrinterDriverAppTest, AConstraintChangeAfterTheFirstPaintMakesThePanelWhoseButtonItChanges)
{
    ASSERT_TRUE(m_app->OnInit());
    PdAppModel& model = m_app->GetModel();
    model.GetInstallableOptions() = pd_option_test::FullyEquipped();
    std::list<PdDataTraitReference> changed;
    model.UpdateBasedDueToInstallableOptions(changed);
    m_app->PrepareMainDialog();
    MainDialog* dialog = m_app->GetMainDialog();
    ASSERT_NE(dialog, nullptr);
    const auto row = [dialog](const char* className) -> const MainDialogPanelData& {
        for (const MainDialogPanelData& each : dialog->GetPanelRows())
            if (wxString(each.className) == className)
                return each;
        static const MainDialogPanelData s_none;
        ADD_FAILURE() << className;
        return s_none;
    };
    ASSERT_NE(row("PerfectBindingPanel").button, nullptr);
    ASSERT_NE(row("ZektPanel").button, nullptr);
    EXPECT_TRUE(row("PerfectBindingPanel").button->IsShown());
    EXPECT_TRUE(row("ZektPanel").button->IsShown());

    model.Set<DtBinder>(PdBinder_None);
    EXPECT_FALSE(row("PerfectBindingPanel").button->IsShown());
    EXPECT_TRUE(row("PerfectBindingPanel").isHiddenByConstraint);
    EXPECT_EQ(row("PerfectBindingPanel").panel, nullptr) << "not seen yet: the rules decide";

    dialog->Show(true);
    // The first panel made in idle time tells that the dialog has been painted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (row("LayoutPanel").panel == nullptr && std::chrono::steady_clock::now() < deadline)
        wxTheApp->Yield(true);
    ASSERT_NE(row("LayoutPanel").panel, nullptr);
    ASSERT_EQ(row("ZektPanel").panel, nullptr) << "made in the rows' order, one per idle step";
    model.Set<DtRelayUnit>(PdRelayUnit_None);
    EXPECT_NE(row("ZektPanel").panel, nullptr) << "made for the change";
    EXPECT_FALSE(row("ZektPanel").button->IsShown());
    EXPECT_TRUE(row("ZektPanel").isHiddenByConstraint);

    dialog->Destroy();
    for (int i = 0; i < 100 && m_app->GetMainDialog() != nullptr; ++i)
        m_app->ProcessIdle();
}

// A language change takes the main dialog's tool strip back to its start before the dialog is
// relabelled, in one repaint.
TEST_F(PrinterDriverAppTest, ALanguageChangeScrollsTheMainDialogsToolStripBackToTheStart)
{
    ASSERT_TRUE(m_app->OnInit());
    m_app->PrepareMainDialog();
    MainDialog* const dialog = m_app->GetMainDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(true);
    auto* strip = static_cast<PdCcToolsScroller*>(
        TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", dialog, wxCLASSINFO(PdCcToolsScroller)));
    ASSERT_NE(strip, nullptr);
    strip->SetSize(4 * 72 + 5, strip->GetSize().GetHeight());
    dialog->ScrollToolsToX(3);
    ASSERT_EQ(strip->GetViewStart().x, 3);
    ASSERT_EQ(m_app->GetTopWindow(), dialog);
    const std::string locale = std::setlocale(LC_ALL, nullptr);

    m_app->GetModel().SetLanguage(m_app->GetModel().GetCurrentLanguage().Val());

    EXPECT_EQ(strip->GetViewStart().x, 0);
    EXPECT_FALSE(dialog->IsFrozen());
    std::setlocale(LC_ALL, locale.c_str());
    dialog->Destroy();
    for (int i = 0; i < 100 && m_app->GetMainDialog() != nullptr; ++i)
        m_app->ProcessIdle();
    EXPECT_EQ(m_app->GetMainDialog(), nullptr);
}

// What a change of the language does to the settings application beyond the UI context's
// relabelling: the process locale follows the language, and the paper lists of a start without a
// printer are rebuilt in it.
namespace {

constexpr std::uint64_t sc_nativeName = 2;  // each language's own name: the text differs per language

std::vector<std::string> UsEnglishPreferred()
{
    return {"en-US"};
}

class LanguageChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_app = wxDynamicCast(wxTheApp, PrinterDriverApp);
        ASSERT_NE(m_app, nullptr);
        m_model = &m_app->GetModel();
        m_language = m_model->GetCurrentLanguage().Val();
        m_modes = m_model->GetUiModeFlags();
        // The settings write to folders of the test's own; the user's list names US English.
        m_languageSettings.emplace();
        ASSERT_TRUE(m_languageSettings->HasOwnPreferenceFolders());
        ScopedLanguageSettings::PreferLanguagesOf(&UsEnglishPreferred);
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    void TearDown() override
    {
        if (m_model == nullptr)
            return;
        m_frame.reset();
        m_model->GetCurrentLanguage().SetVal(m_language);
        m_model->SetUiModeFlags(m_modes);
        m_languageSettings.reset();
    }

    wxStaticText* NewLabel()
    {
        auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_frame->GetSizer()->Add(label);
        return label;
    }
    wxString Text(int language, std::uint64_t id) const
    {
        return wxString::FromUTF8(LocalizeFeature(static_cast<PdLanguage_e>(language), static_cast<unsigned long>(id)));
    }

    PrinterDriverApp* m_app = nullptr;
    PdAppModel* m_model = nullptr;
    std::unique_ptr<wxFrame> m_frame;
    unsigned char m_language = 0;
    PdAppModel::UiModeFlags_t m_modes;
    std::optional<ScopedLanguageSettings> m_languageSettings;
};

TEST_F(LanguageChangeTest, TheProcessLocaleFollowsTheLanguageAndAnInvalidOneFallsBackToUsEnglish)
{
    m_model->SetLanguage(PdLanguage_German);
    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), PdLanguage_German);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "de_DE.UTF-8");

    // A language that is not valid becomes US English, the system's language.
    m_model->SetLanguage(9);
    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), PdLanguage_USEnglish);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "en_US.UTF-8");
}

TEST_F(LanguageChangeTest, WithoutALocaleForTheLanguageTheTextsSwitchAndTheLocaleStays)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const TempFolder empty;
    ASSERT_FALSE(empty.Path().empty());
    const ScopedEnvironmentVariable nowhere("LOCPATH", empty.Path().c_str());
    wxStaticText* label = NewLabel();
    m_app->AutoLocalize(label, sc_nativeName);

    m_model->SetLanguage(PdLanguage_Korean);
    EXPECT_EQ(label->GetLabel(), Text(PdLanguage_Korean, sc_nativeName));
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
}

// The built-in papers a start without a printer reads are named in the language: a switch reads
// them again, in any mode; a list the print system gave keeps its names.
TEST_F(LanguageChangeTest, TheBuiltInPapersAreReadAgainInTheNewLanguageAndAQueuesPapersStay)
{
    // The user's custom papers are read from the fixture's own, empty, preference folders.
    m_model->InitializePrinterDriverApp(PdAppModel::InitializePrinterDriverAppParameters());
    ASSERT_TRUE(m_model->GetRealPrinterName().empty());
    const auto names = [](const std::list<PdPageSizeData>& papers) {
        std::multiset<std::string> all;
        for (const PdPageSizeData& paper : papers)
            all.insert(paper.name);
        return all;
    };
    const auto builtIn = [&names](int language) {
        std::list<PdPageSizeData> papers;
        PdGetBuiltInPapers(static_cast<PdLanguage_e>(language), papers);
        return names(papers);
    };
    ASSERT_NE(builtIn(PdLanguage_USEnglish), builtIn(PdLanguage_Japanese));

    m_model->SetLanguage(PdLanguage_USEnglish);
    m_model->UpdatePapers();
    EXPECT_EQ(names(m_model->GetPapers()), builtIn(PdLanguage_USEnglish));
    EXPECT_EQ(names(m_model->GetTrimLinePapers()), builtIn(PdLanguage_USEnglish));
    ASSERT_TRUE(m_model->ArePapersBuiltIn());
    m_model->SetLanguage(PdLanguage_Japanese);
    EXPECT_EQ(names(m_model->GetPapers()), builtIn(PdLanguage_Japanese));
    EXPECT_EQ(names(m_model->GetTrimLinePapers()), builtIn(PdLanguage_Japanese));

    m_model->UpdatePapers();
    PdPageSizeData queuePaper;
    std::snprintf(queuePaper.name, sizeof queuePaper.name, "%s", "Queue paper");
    m_model->GetNormalPaperList().assign(1, queuePaper);
    ASSERT_FALSE(m_model->ArePapersBuiltIn());
    m_model->SetLanguage(PdLanguage_German);
    EXPECT_EQ(names(m_model->GetNormalPaperList()), std::multiset<std::string>{"Queue paper"});
}

TEST_F(LanguageChangeTest, ThePaperNameFunctorIsOneEntryAndRebuildsThePapersOnlyInPlixModeTwo)
{
    const TlSharedPointer<LocalizationListener> functor = m_app->MakeLocalizationChangeFunctorForPaperNames();
    ASSERT_TRUE(functor);
    EXPECT_EQ(m_app->MakeLocalizationChangeFunctorForPaperNames().get(), functor.get());
    EXPECT_TRUE(functor->GetWindows().empty());
    const std::size_t before = m_app->GetLanguageListeners().size();
    m_app->BindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames(), false, 1);
    m_app->BindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames(), false, 2);
    std::size_t entries = 0;
    for (const LanguageListener& entry : m_app->GetLanguageListeners())
        entries += entry.listener.get() == functor.get() ? 1 : 0;
    EXPECT_EQ(entries, 1u);
    EXPECT_LE(m_app->GetLanguageListeners().size(), before + 1);

    // A start without a printer.
    m_model->InitializePrinterDriverApp(PdAppModel::InitializePrinterDriverAppParameters());
    ASSERT_TRUE(m_model->GetRealPrinterName().empty());

    const struct {
        PdAppModel::UiModeFlags_t modes;
        bool rebuilt;
    } cases[] = {
        {PdAppModel::UiModeFlags_t(), false},
        {PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix), true},  // no printer name: mode 2
    };
    for (const auto& c : cases) {
        m_model->SetUiModeFlags(c.modes);
        m_model->GetNormalPaperList().assign(1, PdPageSizeData());
        (*functor)(m_app, 1);
        EXPECT_EQ(m_model->GetNormalPaperList().empty(), c.rebuilt) << m_app->GetPlixMode();
    }
    m_app->ReLocalizePaperNames(nullptr, 1);
}

}  // namespace
