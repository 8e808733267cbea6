#include "ui/dialogs/tests/main_dialog_test_support.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "ui/app/resource_setup.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "util/config/preference_folders.h"

wxIMPLEMENT_DYNAMIC_CLASS(StubPanel, Base4Panels);

// One stub class per row of the panel table, under the row's class name, but for the panels that
// exist: the general panel and the finishing panel are the real ones.
#define PD_STUB_PANEL(name)                                                                                            \
    class name : public StubPanel {                                                                                    \
        wxDECLARE_DYNAMIC_CLASS(name);                                                                                 \
    };                                                                                                                 \
    wxIMPLEMENT_DYNAMIC_CLASS(name, StubPanel)
// The name given here is also what wxClassInfo reports at run time, so it serves as the key into
// StubPanel::Offers(): features stored under "PaperPanel" reach that stub and no other.
PD_STUB_PANEL(LayoutPanel);
PD_STUB_PANEL(FoldPanel);
PD_STUB_PANEL(PaperPanel);
PD_STUB_PANEL(CoverPanel);
PD_STUB_PANEL(PerfectBindingPanel);
PD_STUB_PANEL(TraysPpsPanel);
PD_STUB_PANEL(TabsPpsPanel);
PD_STUB_PANEL(TabSettingsPanel);
PD_STUB_PANEL(ColorPanel);
PD_STUB_PANEL(ColorManagementPanel);
PD_STUB_PANEL(ZektPanel);
PD_STUB_PANEL(ScreenPanel);
PD_STUB_PANEL(FormsPanel);
PD_STUB_PANEL(ShiftingPanel);
PD_STUB_PANEL(MarksPanel);
PD_STUB_PANEL(PostProcessingPanel);
PD_STUB_PANEL(WorkflowPanel);
PD_STUB_PANEL(AuthenticationPanel);
PD_STUB_PANEL(OptionsPanel);
PD_STUB_PANEL(AboutPanel);
#undef PD_STUB_PANEL

namespace {

const GuiAppRegistration s_app(PdMakeTestUiApp);
const WxLoggedErrorsFailTests s_errorLog;

// Keeps a copy of the call and answers false, which holds the call back from the printer.
bool RecordSeamCall(PdAppSeamCall& call)
{
    SeamCalls().push_back(call);
    return false;
}

}  // namespace

// Records a copy of the core data at each apply, so later edits to the model leave earlier entries
// untouched. Outside plug-in mode nothing is recorded while the start mode is StartMode_None. That
// is the state SetUp leaves behind, so a test that expects an entry must first change one of the
// two.
void TestDialogHost::ApplySettings() const
{
    PdUiContext* const context = PdGetTestUiContext();
    if (context == nullptr || (!m_runningAsPlugIn && context->GetModel().GetStartMode() == PdAppModel::StartMode_None))
        return;
    m_applied.push_back(context->GetCoreData());
}

void TestDialogHost::SetCoreDataFavoriteSettingsData(const PdCoreData::FavoriteSettingsData& favorites)
{
    if (PdUiContext* const context = PdGetTestUiContext())
        context->GetCoreData().GetFavoriteSettingsData() = favorites;
}

void TestDialogHost::ExitMainLoop()
{
    wxTheApp->ExitMainLoop();
}

MainDialog* TestDialogHost::PrepareMainDialog()
{
    m_mainDialog = std::make_unique<MainDialog>(this).release();  // wxWidgets' window system owns it
    m_mainDialog->Create(nullptr);
    // Destroy events are command events and travel up from child windows, so the handler compares
    // the event object before it forgets the dialog. Skip() lets other handlers for the same event
    // run.
    m_mainDialog->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == m_mainDialog)
            m_mainDialog = nullptr;
    });
    wxTheApp->SetTopWindow(m_mainDialog);
    m_mainDialog->SetTitle(GetUiContext()->GetModel().GetUiPrinterName());
    // As the application connects it: the model's refreshes of the favourites row reach the dialog
    // while it exists.
    GetUiContext()->GetModel().SetFavoritesRowHook([this](bool selectFromHeader) {
        if (m_mainDialog != nullptr)
            m_mainDialog->UpdateFavoriteSettingsButtonUi(selectFromHeader);
    });
    return m_mainDialog;
}

// The hook captures this host, and the model can outlive it; clearing the hook here keeps the
// model from calling into a dead object.
TestDialogHost::~TestDialogHost()
{
    GetUiContext()->GetModel().SetFavoritesRowHook(nullptr);
}

std::vector<std::string>& StubPanel::Calls()
{
    static std::vector<std::string> s_calls;
    return s_calls;
}

std::map<std::string, CustomGeneralPanelControlDatas_t>& StubPanel::Offers()
{
    static std::map<std::string, CustomGeneralPanelControlDatas_t> s_offers;
    return s_offers;
}

// Appends to the entries without clearing them, so what the caller already collected stays in
// front. A panel with no offers adds nothing.
void StubPanel::GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t /*flags*/) const
{
    const auto found = Offers().find(wxString(GetClassInfo()->GetClassName()).utf8_string());
    if (found != Offers().end())
        entries.insert(entries.end(), found->second.begin(), found->second.end());
}

// Builds a row only for a feature this stub currently offers, and returns an empty
// PrepareControlData for another id or a null parent. The label and the sole choice share one text
// made from the numeric id: a feature with value 7 shows "Stub row 7". Both windows belong to the
// parent, which deletes them.
PrepareControlData StubPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                             const CustomGeneralPanelControlDatas_t& /*entries*/)
{
    CustomGeneralPanelControlDatas_t offers;
    GetShownFeatures(offers, PrepareFeatureFlag_GeneralPanel);
    const bool offered = std::any_of(offers.begin(), offers.end(),
                                     [id](const CustomGeneralPanelControlData& entry) { return entry.GetFeature() == id; });
    if (parent == nullptr || !offered)
        return PrepareControlData();
    const wxString name = wxString::Format("Stub row %u", static_cast<unsigned>(id));
    auto* label = new wxStaticText(parent, wxID_ANY, name);
    const wxString choices[] = {name};
    auto* control = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, choices);
    control->SetSelection(0);
    return PrepareControlData(control, nullptr, label, wxSizerFlags(1));
}

std::vector<PdAppSeamCall>& SeamCalls()
{
    static std::vector<PdAppSeamCall> s_calls;
    return s_calls;
}

void MainDialogTest::SetUp()
{
    ASSERT_TRUE(StartGui());
    m_app = m_host.GetUiContext();
    ASSERT_NE(m_app, nullptr);
    // The static initialiser runs once per process, so the handlers and resources are registered
    // by the first test and not again by later ones.
    static const bool s_registered = [] {
        PdRegisterImageHandlers();
        PdRegisterXmlHandlers();
        PdRegisterEmbeddedResources();
        return true;
    }();
    ASSERT_TRUE(s_registered);
    ASSERT_FALSE(m_preferences.Path().empty());
    TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
    TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
    // The earlier peer is kept so that TearDown can put it back. The replacement has to be in
    // place before the model starts below.
    m_previousPeer = PdSetPeerForTests(&m_peer);
    m_host.SetRunningAsPlugIn(false);
    m_host.ClearApplied();
    m_app->GetModel().SetStartMode(PdAppModel::StartMode_None);
    PdAppModel::InitializePrinterDriverAppParameters printer;
    printer.realPrinterName = L"X7700_queue";
    printer.uiPrinterName = L"ORVANTI Dravopress X7700";
    printer.hostName = L"127.0.0.1";
    printer.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
    // The observer first: a start without stored options would ask the printer for them, and no
    // printer answers on this machine (its time-outs cost seconds); the observer lets no query
    // through. What the start reported is cleared below.
    PdSetAppSeamObserver(RecordSeamCall);
    m_app->GetModel().InitializePrinterDriverApp(printer);
    // Comes after the start, so each test begins from the defaults whatever the start put into the
    // core data.
    m_app->GetCoreData() = PdGetCoreDefaults();
    StubPanel::Calls().clear();
    StubPanel::Offers().clear();
    SeamCalls().clear();
}

void MainDialogTest::TearDown()
{
    // Goes first because the dialog holds a pointer to m_host and should be gone before the state
    // around it is reset.
    DestroyDialog();
    StubPanel::Offers().clear();
    PdSetAppSeamObserver(nullptr);
    PdSetPeerForTests(m_previousPeer);
    m_host.SetRunningAsPlugIn(false);
    m_host.ClearApplied();
    m_app->GetModel().SetStartMode(PdAppModel::StartMode_None);
    m_app->GetModel().SetSecurePrintPwDialog(static_cast<DtSecurePrintPwDialog::CoreData_t>(0));
    m_app->GetCoreData() = PdGetCoreDefaults();
    TlSetUserPreferencesFolder("");
    TlSetSystemPreferencesFolder("");
}

MainDialog* MainDialogTest::MakeDialog()
{
    auto dialog = std::make_unique<MainDialog>(&m_host);
    m_destroyed = false;
    dialog->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == m_dialog)
            m_destroyed = true;
    });
    const bool created = dialog->Create(nullptr);
    // Stored even when Create failed, so that DestroyDialog can still dispose of the window; the
    // caller gets null in that case.
    m_dialog = dialog.release();  // wxWidgets deletes top-level windows
    EXPECT_TRUE(created);
    return created ? m_dialog : nullptr;
}

MainDialog* MainDialogTest::MakeDialogAsTheApplication()
{
    m_destroyed = false;
    m_dialog = m_host.PrepareMainDialog();
    EXPECT_NE(m_dialog, nullptr);
    // This handler joins the one the host bound in PrepareMainDialog. wxWidgets tries the latest
    // bound handler first, so without Skip() the host would keep a pointer to a deleted dialog.
    if (m_dialog != nullptr)
        m_dialog->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            event.Skip();
            if (event.GetEventObject() == m_dialog)
                m_destroyed = true;
        });
    return m_dialog;
}

// Does nothing without a dialog, and skips Destroy() if the window has already gone during the
// test. m_dialog must stay set until the wait is over, because the destroy handler compares
// against it.
void MainDialogTest::DestroyDialog()
{
    if (m_dialog == nullptr)
        return;
    if (!m_destroyed)
        m_dialog->Destroy();
    // wxWidgets normally defers deleting a top-level window until idle time, so idle processing is
    // driven by hand. The limit of 100 rounds turns a dialog that never goes away into a test
    // failure instead of a hang.
    for (int i = 0; i < 100 && !m_destroyed; ++i)
        wxTheApp->ProcessIdle();
    EXPECT_TRUE(m_destroyed);
    m_dialog = nullptr;
}

// An unknown class name fails the test but still yields a valid reference, to a static
// placeholder, so the caller can carry on without a null check.
MainDialogPanelData& MainDialogTest::Row(const char* className)
{
    MainDialogPanelData* row = m_dialog->FindPanel(className);
    EXPECT_NE(row, nullptr) << className;
    static MainDialogPanelData s_none;
    return row != nullptr ? *row : s_none;
}

std::size_t MainDialogTest::IndexOf(const char* className) const
{
    return static_cast<std::size_t>(GetPanelIndexByPanelName(m_dialog->GetPanels(), className));
}

// Sends the click straight to the button and returns once the handlers have run, with no event
// loop needed. Whether the button is enabled is not checked here, unlike in
// ClickPasswordDialogButton.
void MainDialogTest::ClickStandardButton(wxWindowID id)
{
    wxWindow* button = m_dialog->FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Matches by substring and keeps the order of the calls, repeats included, so a longer text
// narrows the result.
std::vector<std::string> MainDialogTest::CallsWith(const std::string& what)
{
    std::vector<std::string> found;
    for (const std::string& call : StubPanel::Calls()) {
        if (call.find(what) != std::string::npos)
            found.push_back(call);
    }
    return found;
}

std::vector<std::string> MainDialogTest::SeamCallNames() const
{
    std::vector<std::string> names;
    for (const PdAppSeamCall& call : SeamCalls())
        names.emplace_back(call.name);
    return names;
}

// All fields are checked before the first is filled, so a missing one leaves the dialog untouched.
// The assertions leave only this function; the caller continues after a failure. Password and
// repeat are separate so that a mismatch can be typed.
void TypeIntoPasswordDialog(PasswordDialog& dialog, const wxString& id, const wxString& password,
                            const wxString& repeat)
{
    ASSERT_NE(dialog.GetUserIdCtrl(), nullptr);
    ASSERT_NE(dialog.GetPasswordCtrl(), nullptr);
    ASSERT_NE(dialog.GetPasswordCtrl()->GetPasswordField(), nullptr);
    ASSERT_NE(dialog.GetPasswordCtrl()->GetRepeatField(), nullptr);
    dialog.GetUserIdCtrl()->SetValue(id);
    dialog.GetPasswordCtrl()->GetPasswordField()->SetValue(password);
    dialog.GetPasswordCtrl()->GetRepeatField()->SetValue(repeat);
}

// Any id other than wxID_OK selects the Cancel button. A sent event would reach the handlers even
// if the button were disabled, so that state is tested first: wxID_OK with a disabled OK button
// fails the test, sends nothing and returns wxID_CANCEL.
int ClickPasswordDialogButton(PasswordDialog& dialog, wxWindowID id)
{
    wxButton* button = id == wxID_OK ? dialog.GetOkButton() : dialog.GetCancelButton();
    if (button == nullptr || !button->IsEnabled()) {
        ADD_FAILURE() << "the button " << id << " cannot be clicked";
        return wxID_CANCEL;
    }
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    return id;
}
