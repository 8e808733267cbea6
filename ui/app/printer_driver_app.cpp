#include "ui/app/printer_driver_app.h"

#include "app_model/peer_bridge.h"
#include "core/page_setup/platform_data_merge.h"
#include "core/text_table/driver_languages.h"
#include "core/text_table/text_table.h"
#include "core/text_table/text_table_source.h"
#include "ui/app/entry_classes.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/panels/base4panels.h"
#include "ui/app/model_start.h"
#include "ui/app/resource_setup.h"
#include "ui/app/ui_test_seam.h"
#include "ui/widgets/extended_validators.h"
#include "util/net/socket.h"
#include "util/printer/printer.h"
#include "util/text/os_languages.h"

#include <wx/intl.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <memory>

wxIMPLEMENT_CLASS(PrinterDriverBase, wxApp);
wxIMPLEMENT_CLASS(PrinterDriverApp, PrinterDriverBase);

namespace {

// The environment variables naming the peer of a process of its own, in the order they are looked
// for, with the start each gives.
struct PeerStart {
    const char* variable;
    PdAppModel::StartMode_e startMode;
    PdAppModel::UiModeFlags_t uiModeFlags;
};
const PeerStart sc_peerStarts[] = {
    {"TALMOPDECONNECTION", PdAppModel::StartMode_PdeProcess, {}},
    {"TALMOPLIXCONNECTION", PdAppModel::StartMode_PlixProcess, PdAppModel::UiMode_Plix},
};

// How long a plug-in start waits for the main dialog's window to go after its destruction: one
// yield.
constexpr std::chrono::seconds sc_releaseWait{0};

// The main dialog's titles: the driver's name alone, and with the queue's in the place of "%s".
constexpr const wchar_t* sc_titleKey = L"L10N_MAIN_LBL_TITLE";
constexpr const wchar_t* sc_titleWithQueueKey = L"L10N_MAIN_LBL_TITLEWITHQUEUE";

}  // namespace

// ---- PrinterDriverBase ----

PrinterDriverBase::PrinterDriverBase()
    : m_previousModel(PdSetAppModel(&m_model)), m_previousTextSource(PdInstallTextTableSource())
{
    // Unbound first, so that a window bound many times has the handler once.
    m_model.SetBoundWindowHook([this](wxWindow* window) {
        window->Unbind(wxEVT_DESTROY, &PrinterDriverBase::OnBoundItemDying, this);
        window->Bind(wxEVT_DESTROY, &PrinterDriverBase::OnBoundItemDying, this);
    });
}

PrinterDriverBase::~PrinterDriverBase()
{
    PdInstallLocalizationSource(m_previousTextSource);
    PdSetAppModel(m_previousModel);
}

void PrinterDriverBase::OnBoundItemDying(wxWindowDestroyEvent& event)
{
    event.Skip();
    // A window's destruction passes on to every window above it; each bound window hears its own,
    // so one heard from below ends no binding of this window.
    if (event.GetPropagatedFrom() == nullptr)
        m_model.OnBoundItemDying(event.GetWindow());
}

// ---- PrinterDriverApp ----

bool PrinterDriverApp::PrinterDriverTraits::ShowAssertDialog(const wxString& /*message*/)
{
    return false;
}

wxLog* PrinterDriverApp::PrinterDriverTraits::CreateLogTarget()
{
    return nullptr;
}

PrinterDriverApp::PrinterDriverApp() : PdUiContext(GetModel())
{
    // A failed assertion must not stop the print dialog that hosts us. The GUI tests put their own
    // handler back once the application has started, so that an assertion fails the test.
    wxSetAssertHandler(nullptr);
    GetModel().SetLocaleHook([this](PdLanguage_e language) { UpdateLocale(language); });
    GetModel().SetFavoritesRowHook([this](bool selectFromHeader) {
        if (m_mainDialog != nullptr)
            m_mainDialog->UpdateFavoriteSettingsButtonUi(selectFromHeader);
    });
}

PrinterDriverApp::~PrinterDriverApp()
{
    // The model outlives this part of the application.
    GetModel().SetLocaleHook(nullptr);
    GetModel().SetFavoritesRowHook(nullptr);
}

wxAppTraits* PrinterDriverApp::CreateTraits()
{
    return std::make_unique<PrinterDriverTraits>().release();  // wxWidgets owns the traits
}

void PrinterDriverApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    if (IsRunningAsPlugIn())
        return;
    // Any argument but the help ends the start with the usage and a failure.
    PdDescribeSettingsUiCommandLine(parser);
}

bool PrinterDriverApp::OnCmdLineParsed(wxCmdLineParser& /*parser*/)
{
    if (IsRunningAsPlugIn())
        return true;
    for (const PeerStart& start : sc_peerStarts) {
        wxString name;
        if (!wxGetEnv(start.variable, &name))
            continue;
        PdInstallSettingsUiPeerHooks();
        if (!PdeConnect(name.utf8_str()))
            return false;
        GetModel().SetStartMode(start.startMode);
        GetModel().SetUiModeFlags(start.uiModeFlags);
        return true;
    }
    return true;
}

bool PrinterDriverApp::OnInit()
{
    TlSocket::Initialize();
    if (!PrinterDriverBase::OnInit())
        return false;

    if (IsRunningAsPlugIn() || GetStartMode() == 2) {
        wxString printerId;
        PdeGetPrinterId(printerId);
        const TlPrinter printer(printerId.utf8_string());
        PdPlatformData platform;
        PdeGetPlatformData(platform);
        PdCoreData record;
        // Started from defaults, OK would hand them back over the user's settings: no start at all,
        // and the peer keeps its record.
        if (!PdeGetCoreData(record)) {
            std::fputs("settings_ui: the print dialog's settings record is damaged or of another driver version; "
                       "the settings dialog does not start\n",
                       stderr);
            return false;
        }
        PdStartModelForPeerPrinter(GetModel(), record, platform, printerId, wxString::FromUTF8(printer.GetName()),
                                   wxString::FromUTF8(printer.GetHostName()));
    } else if (GetStartMode() == 0) {
        PdStartModelWithoutPeer(GetModel());
    }

    // GTK has no small window variant: every window keeps its normal size.
    SetAppName(GetUiPrinterName());
    PdRegisterImageHandlers();
    PdRegisterXmlHandlers();
    PdRegisterEmbeddedResources();
    Bind(wxEVT_CHAR_HOOK, &PrinterDriverApp::OnCharHookEvent, this);
    m_dialogPlacement = std::make_unique<PdSecondaryDialogPlacement>();
    // A PLIX process outlives its dialogs: the host decides when it ends.
    SetExitOnFrameDelete(GetStartMode() != 1);
    return true;
}

int PrinterDriverApp::OnRun()
{
    if (IsRunningAsPlugIn())
        return RunAsPlugIn();
    if (GetStartMode() != 1) {
        PrepareMainDialog();
        m_mainDialog->Show(true);
    }
    RaiseTopWindow();
    return PrinterDriverBase::OnRun();
}

int PrinterDriverApp::RunAsPlugIn()
{
    PrepareMainDialog();
    m_nativeWindow = m_mainDialog;
    m_mainDialog->ShowModal();
    if (m_mainDialog != nullptr)  // a dialog may have destroyed itself already
        m_mainDialog->Destroy();
    ProcessPendingEvents();

    const auto deadline = std::chrono::steady_clock::now() + sc_releaseWait;
    do {
        Yield(false);
    } while (m_nativeWindow != nullptr && std::chrono::steady_clock::now() < deadline);
    return m_nativeWindow != nullptr ? 1 : 0;
}

void PrinterDriverApp::RaiseTopWindow()
{
    if (wxWindow* const top = GetTopWindow()) {
        top->Raise();
        top->SetFocus();
    }
}

bool PrinterDriverApp::IsMainDialogInitializationFinished() const
{
    return m_mainDialog != nullptr && m_mainDialog->IsInitializationFinished();
}

wxWindow* PrinterDriverApp::FindPanelWindow(const wxString& className)
{
    const MainDialogPanelData* row = m_mainDialog != nullptr ? m_mainDialog->FindPanel(className) : nullptr;
    return row != nullptr ? row->panel : nullptr;
}

void PrinterDriverApp::PrepareMainDialog()
{
    m_mainDialog = std::make_unique<MainDialog>(this).release();  // wxWidgets' window system owns it
    m_mainDialog->Create(nullptr);
    m_mainDialog->Bind(wxEVT_DESTROY, &PrinterDriverApp::OnWindowReleased, this);
    SetTopWindow(m_mainDialog);
    // Retitled with every language change while the dialog lives.
    const unsigned long title =
        PdTextTable::FindI18nIdForKey(GetTitleQueueName().empty() ? sc_titleKey : sc_titleWithQueueKey);
    BindLocalizationListener(
        PdNewMemberListener<LocalizationListener>(this, &PrinterDriverApp::RetitleMainDialog, m_mainDialog), true,
        title);
    PdRunUiTestScriptWhenShown(*m_mainDialog);
}

wxString PrinterDriverApp::GetTitleQueueName() const
{
    return !GetUiPrinterName().empty() ? GetUiPrinterName() : GetRealPrinterName();
}

void PrinterDriverApp::RetitleMainDialog(PdUiContext* context, std::uint64_t textId, MainDialog*& dialog)
{
    if (context == nullptr || dialog == nullptr)
        return;
    wxString title = context->Localize(textId);
    // The queue's name is put in after the lookup, so that a "%" in it stays as it is.
    title.Replace("%s", GetTitleQueueName(), false);
    dialog->SetTitle(title);
}

void PrinterDriverApp::OnWindowReleased(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == m_mainDialog)
        m_mainDialog = nullptr;
    if (event.GetEventObject() == m_nativeWindow)
        m_nativeWindow = nullptr;
}

void PrinterDriverApp::ApplySettings() const
{
    if (!IsRunningAsPlugIn() && GetStartMode() == 0)
        return;
    PdPlatformData platform;
    PdeGetPlatformData(platform);
    PdCoreData record = GetCoreData();
    PlatformData2CoreData(&record, &platform, &GetInstallableOptions(), ModificationHandling_KeepInputSlot, nullptr);
    PdeSetCoreData(record);
}

void PrinterDriverApp::SetCoreDataFavoriteSettingsData(const PdCoreData::FavoriteSettingsData& favorites)
{
    GetCoreData().GetFavoriteSettingsData() = favorites;
}

void PrinterDriverApp::OnCharHookEvent(wxKeyEvent& event)
{
    event.Skip();
}

void PrinterDriverApp::CleanUp()
{
    if (!IsRunningAsPlugIn())
        PdeCleanup();
    m_dialogPlacement.reset();
    PrinterDriverBase::CleanUp();
    TlCleanUpExtendedValidators();
    TlSocket::Uninitialize();
}

void PrinterDriverApp::BeforeRelabelling(wxWindow* top)
{
    if (auto* dialog = dynamic_cast<MainDialog*>(wxWindow::FindWindowByName("MainDialogAsDialog", top)))
        dialog->ScrollToolsToX(0);
}

void PrinterDriverApp::UpdateLocale(PdLanguage_e language) const
{
    const char* name = TlLocalization::GetLocaleInfo(PdLanguageToOsLanguage(language));
    if (name == nullptr)
        return;
    // A locale that does not exist leaves the one in force.
    if (wxSetlocale(LC_ALL, wxString(name) + ".UTF-8") == nullptr)
        wxSetlocale(LC_ALL, wxString(name));
}

