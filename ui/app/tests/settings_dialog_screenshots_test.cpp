// The whole settings dialog as a user sees it, in the locale of the run (one CTest run for en_GB,
// one for en_US): every row of the main dialog's panel table activated through its toolbar button,
// and the secondary dialogs opened modally and cancelled, each kept as a picture with an index of
// the pictures beside them. People read the pictures; the cases assert only what a machine can
// check: no logged error and no wxWidgets assertion, the locale's unit and default paper, every
// named control inside its panel and the dialog, and windows of a positive size. Font or theme
// differences never fail a run: nothing is compared pixel by pixel.
//
// The walk follows the panel table as the dialog holds it, so a panel class the dialog learns to
// make later is shown here without a change; a row whose panel does not exist yet is still
// clicked and pictured, showing what its button shows today.

#include "ui/app/printer_driver_app.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/defaults/locale_defaults.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/option_setters.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_device/device_routing.h"
#include "tests/support/test_device/test_device.h"
#include "tests/support/test_locales.h"
#include "ui/dialogs/customize_general_panel_dialog.h"
#include "ui/dialogs/customize_panel_order_dialog.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/dialogs/paper_extensions_dialog.h"
#include "ui/panels/base4panels.h"
#include "ui/widgets/bitmap_button.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gdicmn.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The program's cases run under the settings dialog's own application.
std::unique_ptr<wxApp> MakePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>();
}
const GuiAppRegistration s_app(MakePrinterDriverApp);
// An XRC object that does not load, a bitmap that cannot be read: any error logged fails the run.
const WxLoggedErrorsFailTests s_loggedErrorsFail;

// Panels whose named controls stand outside the panel's client area or the dialog. Their check
// still runs and reports what stands outside, without failing, until the layout is mended; a
// panel listed here that passes fails the run, so the list stays true.
// At the dialog's best size under the test fonts: the layout and finishing panels' preview
// columns get no width (LAYOUT_GRP_PREVIEW, FINISHING_GRP_PREVIEW and what they hold), the
// colour-management panel's optional settings page runs below the panel
// (COLORMANAGEMENT_PNL_GENERALPANEL), and the screen panel's last rows get no height
// (SCREEN_CHK_THINNING to SCREEN_RB_OUTLINEMODE_ALL); the colour page's printed items run past its
// right edge (COLOR_CHK_PIPRINTERANDDEVICENAME) and the tab settings page's notebook page below its
// bottom (TABSETTINGS_PNL_TAB1PANEL).
const std::set<std::string> sc_panelsKnownToOverflow = {"ColorManagementPanel", "ColorPanel", "FinishingPanel",
                                                        "LayoutPanel", "ScreenPanel", "TabSettingsPanel"};

// What each locale of a run decides once per process, before anything reads it.
struct LocaleRun {
    const char* lang;
    const char* folder;  // of the pictures
    PdMeasureUnit_e unit;
    PdPageSize_e pageSize;
    const wchar_t* shiftUnit;  // the shifting page's unit texts
};
const LocaleRun sc_runs[] = {
    {"en_GB.UTF-8", "en_GB", PdMeasureUnit_Metric, PdPageSize_A4, L"mm [-250.0\u2026250.0]"},
    {"en_US.UTF-8", "en_US", PdMeasureUnit_Imperial, PdPageSize_Letter, L"inch [-9.84\u20269.84]"},
};

// The secondary dialogs in the order they are opened, each under its picture's name.
const struct {
    const char* picture;
    ShowCustomSizeDialogKind_e customSizeKind;  // 0: not a custom sizes dialog
} sc_secondaryDialogs[] = {
    {"custom_sizes_add_custom_paper", ShowCustomSizeDialog_AddCustomPaper},
    {"custom_sizes_perfect_bind_cover", ShowCustomSizeDialog_PerfectBindCover},
    {"custom_sizes_trim_line", ShowCustomSizeDialog_TrimLine},
    {"panel_order", ShowCustomSizeDialogKind_e(0)},
    {"general_panel_customisation", ShowCustomSizeDialogKind_e(0)},
    {"secure_print_password", ShowCustomSizeDialogKind_e(0)},
};

// The layout document's names: upper-case words joined by underscores. Windows a control makes
// for itself, and the toolkit's, keep wxWidgets' default names.
bool IsLayoutName(const wxString& name)
{
    if (name.find('_') == wxString::npos)
        return false;
    for (const wxUniChar c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

std::string Text(const wxRect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

wxRect ClientOnScreen(const wxWindow& window)
{
    return wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
}

// Every shown window with a layout name under `window` that does not lie inside both areas.
void CollectOutside(const wxWindow& window, const wxRect& panel, const wxRect& dialog, std::vector<std::string>& out)
{
    for (const wxWindow* child : window.GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        if (IsLayoutName(child->GetName())) {
            // A static box's own screen position is that of its inside, below its label.
            const wxRect rect(window.ClientToScreen(child->GetPosition()), child->GetSize());
            if (!panel.Contains(rect))
                out.push_back(child->GetName().utf8_string() + " at " + Text(rect) + " outside the panel's " +
                              Text(panel));
            else if (!dialog.Contains(rect))
                out.push_back(child->GetName().utf8_string() + " at " + Text(rect) + " outside the dialog's " +
                              Text(dialog));
        }
        CollectOutside(*child, panel, dialog, out);
    }
}

// A click as the user's: the button's own command event.
void Click(wxWindow& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
}

// What the modal hook saw of one dialog.
struct ModalCapture {
    bool opened = false;
    wxSize size;
    std::string picture;
};

// Any modal dialog: shown for its picture in place of the modal run, then cancelled with its
// Cancel button as a user cancels it.
class CaptureAndCancel : public wxExpectModalBase<wxDialog, CaptureAndCancel> {
public:
    CaptureAndCancel(std::string name, ModalCapture& capture) : m_name(std::move(name)), m_capture(capture) {}

protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        m_capture.opened = true;
        dialog->Show();
        // The screen gives no picture of what lies beyond it: a dialog placed beside its panel
        // partly off the screen is pictured moved onto it.
        const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
        if (const wxRect placed = dialog->GetScreenRect(); !screen.Contains(placed)) {
            std::printf("%s: placed at %s, off the screen %s; pictured moved onto it\n", m_name.c_str(),
                        Text(placed).c_str(), Text(screen).c_str());
            dialog->Move(std::max(0, std::min(placed.x, screen.width - placed.width)),
                         std::max(0, std::min(placed.y, screen.height - placed.height)));
        }
        m_capture.size = dialog->GetSize();
        m_capture.picture = PdSaveScreenshot(dialog, m_name);
        if (wxWindow* cancel = dialog->FindWindow(wxID_CANCEL); cancel != nullptr && cancel->IsEnabled())
            Click(*cancel);
        dialog->Hide();
        return wxID_CANCEL;
    }

private:
    std::string m_name;
    ModalCapture& m_capture;
};

// The dialog as the settings application shows it when started alone (start mode 0, not PLIX):
// its own configuration roots, the loopback test device as the printer with every unit
// installed, once per process.
class SettingsDialogScreenshots : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_failure = Start();
        if (!s_failure.empty())
            return;
        std::filesystem::path index = PdScreenshotPath(std::string(s_run->folder) + "/index");
        s_index = std::make_unique<std::ofstream>(index.replace_extension(".txt"), std::ios::trunc);
        *s_index << "window\tlocale\tsize\tpicture\n";
    }
    static void TearDownTestSuite()
    {
        s_index.reset();
        if (s_app != nullptr && s_app->GetMainDialog() != nullptr) {
            s_app->GetMainDialog()->Destroy();
            for (int i = 0; i < 100 && s_app->GetMainDialog() != nullptr; ++i)
                s_app->ProcessIdle();
        }
        PdUnrouteTestDevice();
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
        s_preferences.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_failure.empty()) << s_failure;
        ASSERT_NE(Dialog(), nullptr);
    }

    static MainDialog* Dialog() { return s_app != nullptr ? s_app->GetMainDialog() : nullptr; }

    // The picture of a window under the run's folder, listed in the index.
    static void Capture(wxWindow& window, const std::string& what, const std::string& name)
    {
        const std::string path = PdSaveScreenshot(&window, std::string(s_run->folder) + "/" + name);
        EXPECT_FALSE(path.empty()) << name;
        Index(what, window.GetSize(), path);
    }
    static void Index(const std::string& what, const wxSize& size, const std::string& path)
    {
        if (s_index != nullptr && !path.empty())
            *s_index << what << '\t' << s_run->lang << '\t' << size.GetWidth() << 'x' << size.GetHeight() << '\t'
                     << std::filesystem::path(path).filename().string() << '\n'
                     << std::flush;
    }

    // Opens a secondary dialog through `open`, pictured from the modal hook and cancelled.
    template <class Open>
    static void CaptureModal(const std::string& what, const std::string& name, Open open)
    {
        ModalCapture capture;
        wxTEST_DIALOG(open(), CaptureAndCancel(std::string(s_run->folder) + "/" + name, capture));
        EXPECT_TRUE(capture.opened) << what;
        EXPECT_GT(capture.size.GetWidth(), 0) << what;
        EXPECT_GT(capture.size.GetHeight(), 0) << what;
        EXPECT_FALSE(capture.picture.empty()) << what;
        Index(what, capture.size, capture.picture);
    }

    static PrinterDriverApp* s_app;
    static const LocaleRun* s_run;
    static unsigned char s_unitAsStartedAlone;
    static std::string s_failure;
    static std::unique_ptr<TempFolder> s_preferences;
    static std::unique_ptr<std::ofstream> s_index;

private:
    // Empty when the dialog is shown; else why not.
    static std::string Start()
    {
        // The locale first, before anything reads it: the measuring unit and default paper are
        // decided once per process, and "Metric" would stand for a locale that cannot be read.
        const char* lang = std::getenv("LANG");
        for (const LocaleRun& run : sc_runs)
            if (lang != nullptr && std::strcmp(lang, run.lang) == 0)
                s_run = &run;
        if (s_run == nullptr)
            return std::string("LANG is ") + (lang != nullptr ? lang : "not set") +
                   ", not one of the runs' locales en_GB.UTF-8 and en_US.UTF-8";
        for (const char* overriding : {"LC_ALL", "LC_MEASUREMENT"})
            if (const char* value = std::getenv(overriding); value != nullptr && value[0] != '\0')
                return std::string(overriding) + "=" + value + " would decide the unit in place of LANG";
        const TestLocaleFolder& locales = GetTestLocaleFolder();
        std::error_code error;
        if (locales.path.empty() ||
            !std::filesystem::exists(locales.path + "/" + s_run->lang + "/LC_MEASUREMENT", error))
            return std::string("the test locale ") + s_run->lang + " is missing from '" + locales.path + "' " +
                   locales.failure;

        // No peer: neither variable of a print dialog or PLIX host that would have started it.
        ::unsetenv("TALMOPDECONNECTION");
        ::unsetenv("TALMOPLIXCONNECTION");
        // A start reads and writes the configuration: only in folders of the run's own.
        s_preferences = std::make_unique<TempFolder>();
        if (s_preferences->Path().empty())
            return "no temporary folder for the configuration";
        TlSetUserPreferencesFolder(s_preferences->Path() + "/user");
        TlSetSystemPreferencesFolder(s_preferences->Path() + "/system");
        if (!StartGui())
            return "the GUI did not start";
        s_app = wxDynamicCast(wxTheApp, PrinterDriverApp);
        if (s_app == nullptr)
            return "the application is not the settings dialog's";
        // The program started alone reads no settings: it shows what the application holds now.
        s_unitAsStartedAlone = s_app->GetCurrentMeasureUnit().Val();

        PdTestDevice* device = PdTestDevice::Get();
        if (device == nullptr || !device->Reset())
            return "the loopback test device did not start";
        PdRouteToTestDevice(*device);
        PdAppModel& model = s_app->GetModel();
        model.GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
        model.GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(device->Community().c_str());
        model.SetStartMode(PdAppModel::StartMode_None);
        s_app->SetRunningAsPlugIn(false);
        PdAppModel::InitializePrinterDriverAppParameters printer;
        printer.realPrinterName = L"X7700_queue";
        printer.uiPrinterName = L"ORVANTI Dravopress X7700";
        printer.hostName = L"127.0.0.1";
        model.InitializePrinterDriverApp(printer);
        // Every unit a panel asks for: the verification module's relay units for the quality
        // page, the binder for perfect binding.
        model.GetInstallableOptions() = pd_option_test::FullyEquipped();
        std::list<PdDataTraitReference> changed;
        model.UpdateBasedDueToInstallableOptions(changed);
        if (!s_app->OnInit())
            return "the application did not start";
        s_app->PrepareMainDialog();
        MainDialog* dialog = s_app->GetMainDialog();
        if (dialog == nullptr)
            return "no main dialog";
        dialog->Show(true);
        dialog->SetSize(dialog->GetBestSize());
        return std::string();
    }

};

PrinterDriverApp* SettingsDialogScreenshots::s_app = nullptr;
unsigned char SettingsDialogScreenshots::s_unitAsStartedAlone = 0xFF;
const LocaleRun* SettingsDialogScreenshots::s_run = nullptr;
std::string SettingsDialogScreenshots::s_failure;
std::unique_ptr<TempFolder> SettingsDialogScreenshots::s_preferences;
std::unique_ptr<std::ofstream> SettingsDialogScreenshots::s_index;

// The locale decides the unit and the default paper; the shifting page shows the unit's texts. The
// test starts the application for a printer, which reads the settings; the program started alone
// (settings_ui without a peer) starts for none and shows the unit the application was made with,
// which is the locale's too.
TEST_F(SettingsDialogScreenshots, TheLocaleDecidesTheUnitAndTheDefaultPaper)
{
    EXPECT_EQ(s_unitAsStartedAlone, s_run->unit);
    EXPECT_EQ(PdGetDefaultMeasuringUnit(), s_run->unit);
    EXPECT_EQ(s_app->GetCurrentMeasureUnit().Val(), s_run->unit);
    EXPECT_EQ(PdGetDefaultPageSize(), s_run->pageSize);
    EXPECT_EQ(s_app->GetCoreData().Member<DtPageSize>().Val(), s_run->pageSize);

    MainDialogPanelData* row = Dialog()->FindPanel("ShiftingPanel");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->panel, nullptr);
    ASSERT_TRUE(Dialog()->ActivatePanel(*row));
    for (const char* unit : {"SHIFTING_LBL_HORIZONTALSHIFTUNIT", "SHIFTING_LBL_VERTICALSHIFTUNIT",
                             "SHIFTING_LBL_HORIZONTALSHIFTBACKUNIT", "SHIFTING_LBL_VERTICALSHIFTBACKUNIT"}) {
        auto* text = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName(unit, row->panel));
        ASSERT_NE(text, nullptr) << unit;
        EXPECT_EQ(text->GetLabel(), s_run->shiftUnit) << unit;
    }
}

// Each row of the table, activated through its toolbar button, at the dialog's best size: a
// picture, and its named controls inside the panel and the dialog.
TEST_F(SettingsDialogScreenshots, EveryPanelOfTheTableShowsInsideTheDialog)
{
    MainDialog& dialog = *Dialog();
    EXPECT_GT(dialog.GetSize().GetWidth(), 0);
    EXPECT_GT(dialog.GetSize().GetHeight(), 0);
    const wxSize best = dialog.GetBestSize();
    const std::vector<MainDialogPanelData>& rows = dialog.GetPanels();
    std::set<std::string> overflowing;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MainDialogPanelData& row = rows[i];
        const std::string className = wxString(row.className).utf8_string();
        ASSERT_NE(row.button, nullptr) << className;
        EXPECT_TRUE(row.button->IsShown()) << className << ": every unit is installed";
        Click(*row.button);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(dialog.GetBestSize(), best) << className;

        char number[8];
        std::snprintf(number, sizeof number, "%02zu", i);
        Capture(dialog, row.panel != nullptr ? className : className + " (not built: the previous panel stays)",
                std::string(number) + "-" + className);
        if (row.panel == nullptr)
            continue;
        EXPECT_EQ(dialog.GetCurrentActive(), row.panel) << className;
        std::vector<std::string> outside;
        CollectOutside(*row.panel, ClientOnScreen(*row.panel), ClientOnScreen(dialog), outside);
        const bool known = sc_panelsKnownToOverflow.count(className) != 0;
        for (const std::string& control : outside) {
            if (known)
                std::printf("known failure, %s: %s\n", className.c_str(), control.c_str());
            else
                ADD_FAILURE() << className << ": " << control;
        }
        if (!outside.empty())
            overflowing.insert(className);
    }
    for (const std::string& known : sc_panelsKnownToOverflow)
        EXPECT_EQ(overflowing.count(known), 1u) << known << " stays inside now: take it off the known failures";
}

// The secondary dialogs open modally at a positive size, each pictured and cancelled.
TEST_F(SettingsDialogScreenshots, TheSecondaryDialogsOpenAtAPositiveSize)
{
    MainDialog& dialog = *Dialog();
    MainDialogPanelData* layout = dialog.FindPanel("LayoutPanel");
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(dialog.ActivatePanel(*layout));
    for (const auto& secondary : sc_secondaryDialogs) {
        const std::string name = secondary.picture;
        if (secondary.customSizeKind != 0) {
            CaptureModal(name, name, [&] { static_cast<PdPanelHost&>(dialog).ShowCustomSizeDialog(secondary.customSizeKind); });
        } else if (name == "panel_order") {
            CaptureModal(name, name, [] { ShowCustomizePanelOrderDialog(s_app); });
        } else if (name == "general_panel_customisation") {
            CaptureModal(name, name, [] { ShowCustomizeGeneralPanelDialog(s_app); });
        } else {
            // OK on a secure job without a password asks for one.
            PdAppModel& model = s_app->GetModel();
            const auto method = s_app->GetCoreData().Member<DtOutputMethod>().Val();
            model.Set<DtOutputMethod>(PdOutputMethod_Secure);
            ASSERT_EQ(s_app->GetCoreData().Member<DtOutputMethod>().Val(), PdOutputMethod_Secure);
            bool confirmed = true;
            CaptureModal(name, name, [&] { confirmed = dialog.HandleShowPasswordDialog(); });
            EXPECT_FALSE(confirmed) << "cancelled";
            model.Set<DtOutputMethod>(method);
        }
    }
}

}  // namespace
