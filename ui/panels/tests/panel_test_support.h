#pragma once
// What the panel tests share: the settings application as the program's wxApp, a main dialog
// that answers a panel's questions from a table of records, and a frame to put panels in.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "app_model/device_data/app_model_seams.h"
#include "tests/support/gui/test_ui_context.h"
#include "tests/support/temp_folder.h"
#include "ui/app/resource_setup.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/panel_host.h"
#include "ui/toolkit/text_cells.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"
#include "util/config/preference_folders.h"

class TestPanelHost final : public PdPanelHost {
public:
    explicit TestPanelHost(PdUiContext* app) : m_app(app) {}

    PdUiContext* GetUiContext() const override { return m_app; }
    MainDialogPanelData* FindPanel(const wxString& className) override
    {
        if (className.empty())
            return nullptr;
        for (MainDialogPanelData& record : m_records) {
            if (record.className == className)
                return &record;
        }
        return nullptr;
    }
    const std::vector<MainDialogPanelData>& GetPanels() const override { return m_records; }
    Base4Panels* GetCurrentActive() const override { return m_active; }
    // Only records the call.
    bool ShowPanel(const wxString& className, bool show, ConstrainPanel_e who) override
    {
        shownPanels.push_back({className, show, who});
        return false;
    }
    // Only records the window.
    void PrepareForToolbarWheelHandling(wxWindow* window) override { wheelRoutedWindows.push_back(window); }
    // Records the kinds asked for, in order.
    void ShowCustomSizeDialog(int kind) override { m_customSizeDialogs.push_back(kind); }
    const std::vector<int>& GetCustomSizeDialogs() const { return m_customSizeDialogs; }
    // Record the calls; the step before closing answers `aboutToCloseAnswer`.
    bool AboutToClose(eCloseButtonInfo button, bool uninitialize) override
    {
        closeCalls.push_back(wxString::Format("AboutToClose(%d,%d)", static_cast<int>(button), uninitialize ? 1 : 0));
        return aboutToCloseAnswer;
    }
    void AskForClose(bool cancelled) override
    {
        closeCalls.push_back(wxString::Format("AskForClose(%d)", cancelled ? 1 : 0));
    }
    std::vector<wxString> closeCalls;
    bool aboutToCloseAnswer = true;
    // The general panel's button as `genericPanelShown` says.
    bool IsGenericPanelShown() const override { return genericPanelShown; }
    bool genericPanelShown = true;
    // Records the row's class name and activates its panel again, as the main dialog activates an
    // initialised panel it brings back to the front.
    bool ActivatePanel(const MainDialogPanelData& row) override
    {
        for (const MainDialogPanelData& own : m_records) {
            if (&own != &row || own.panel == nullptr)
                continue;
            activatedPanels.push_back(own.className);
            own.panel->Activate(false);
            m_active = own.panel;
            return true;
        }
        return false;
    }
    std::vector<wxString> activatedPanels;
    // Record the dialog shown and answer `customizeAnswer`.
    int ShowCustomizeGeneralPanelDialog() override
    {
        customizeDialogs.push_back("CustomizeGeneralPanelDialog");
        return customizeAnswer;
    }
    int ShowCustomizePanelOrderDialog() override
    {
        customizeDialogs.push_back("CustomizePanelOrderDialog");
        return customizeAnswer;
    }
    std::vector<wxString> customizeDialogs;
    int customizeAnswer = 5101;

    // Adds the panel's record (with its toolbar button, or none) under the panel's class name, or
    // the name given, and hands the panel this host.
    MainDialogPanelData& Add(Base4Panels* panel, PdCcBitmapButton* toolbarButton, const wchar_t* className = nullptr)
    {
        MainDialogPanelData record;
        record.className = className != nullptr ? className : panel->GetClassInfo()->GetClassName();
        record.state = PdPanelState_e::Made;
        record.panel = panel;
        record.button = toolbarButton;
        m_records.push_back(record);
        panel->SetMainDialog(this);
        return m_records.back();
    }
    void SetActive(Base4Panels* panel) { m_active = panel; }

    struct ShowPanelCall {
        wxString className;
        bool show;
        ConstrainPanel_e who;
        bool operator==(const ShowPanelCall& other) const
        {
            return className == other.className && show == other.show && who == other.who;
        }
    };
    std::vector<ShowPanelCall> shownPanels;
    std::vector<wxWindow*> wheelRoutedWindows;

private:
    PdUiContext* m_app;
    std::vector<MainDialogPanelData> m_records;
    Base4Panels* m_active = nullptr;
    std::vector<int> m_customSizeDialogs;
};

// For the panels loaded from the dialog's layout document: the image formats and the XRC handlers,
// once per program, as start-up registers them, and the dialog's resource set through the loader
// every panel test shares (the preview set is the panel tests' own).
inline void EnsureApplicationResources()
{
    static const bool s_registered = [] {
        PdRegisterImageHandlers();
        PdRegisterXmlHandlers();
        EnsureDialogImages();
        return true;
    }();
    static_cast<void>(s_registered);
}

// The user and system preferences in folders of the test's own while it lives.
class TestPreferenceFolders {
public:
    TestPreferenceFolders()
    {
        if (m_folder.Path().empty())
            return;
        TlSetUserPreferencesFolder(m_folder.Path() + "/user");
        TlSetSystemPreferencesFolder(m_folder.Path() + "/system");
    }
    ~TestPreferenceFolders()
    {
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
    }
    TestPreferenceFolders(const TestPreferenceFolders&) = delete;
    TestPreferenceFolders& operator=(const TestPreferenceFolders&) = delete;
    bool IsSet() const { return !m_folder.Path().empty(); }

private:
    TempFolder m_folder;
};

// The model set up for the tests' queue on this machine, as start-up sets it up for a printer, but
// without asking the device: its caches and settings then live in the printer's preferences group.
// A start without stored options would ask the printer for them even so; no printer answers on this
// machine, and waiting out its time-outs costs seconds, so the start's device queries go unanswered
// at once (an installed observer lets no query through that it does not answer). A test's own
// observer, where it has one, stays and hears the start.
inline void InitializeTestQueue(PdAppModel& model)
{
    PdAppModel::InitializePrinterDriverAppParameters printer;
    printer.realPrinterName = L"X7700_queue";
    printer.uiPrinterName = L"ORVANTI Dravopress X7700";
    printer.hostName = L"127.0.0.1";
    printer.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
    const bool silencedHere = PdGetAppSeamObserver() == nullptr;
    if (silencedHere)
        PdSetAppSeamObserver([](PdAppSeamCall&) { return false; });
    model.InitializePrinterDriverApp(printer);
    if (silencedHere)
        PdSetAppSeamObserver(nullptr);
}

// A row's constraint icon, found inside the panel by its control's name: beside the control, with
// the alignment, bound to the feature alone.
inline ::testing::AssertionResult HasRowIcon(wxWindow* panel, wxWindow* control, unsigned int alignment,
                                             const PdDataTrait& feature)
{
    if (control == nullptr)
        return ::testing::AssertionFailure() << "no control";
    auto* icon = dynamic_cast<PdCcConstraintIcon*>(TlFindWindowByNameAndClass(
        PdCcConstraintIcon::MakeIconName(control->GetName()), panel, wxCLASSINFO(PdCcConstraintIcon)));
    if (icon == nullptr)
        return ::testing::AssertionFailure() << "no icon beside " << control->GetName();
    if (icon->GetControl() != control)
        return ::testing::AssertionFailure() << "the icon stands beside another control";
    if (icon->GetAlignment().Get() != alignment)
        return ::testing::AssertionFailure() << "alignment " << icon->GetAlignment().Get();
    if (icon->GetBoundTraits() != std::list<PdDataTraitReference>{feature})
        return ::testing::AssertionFailure() << "bound to other features";
    return ::testing::AssertionSuccess();
}

// Where PanelGuiTest::MakeLayoutPanel puts a panel: its toolbar button (none by default), the
// column of the frame it joins (by default a column of its own that becomes the frame's sizer),
// the name of its record in the host (its class name by default), whether it is hidden before its
// pre-initialisation, as the main dialog keeps a panel until it is first shown, and what the test
// does with the panel once it is placed, before its pre-initialisation.
struct PanelPlacement {
    PdCcBitmapButton* button = nullptr;
    wxSizer* column = nullptr;
    const wchar_t* recordName = nullptr;
    bool hidden = false;
    std::function<void(Base4Panels* panel)> placed;
};

// Starts the GUI and gives every test a fresh frame and the application's model at its defaults.
// A test that changes the working record keeps it (KeepWorkingRecord) to have it put back; every
// test ends with the main dialog's initialisation unfinished again.
class PanelGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        // A panel's toolbar button carries a constraint icon, whose picture is an embedded image:
        // every test has them, whichever runs first.
        EnsurePreviewImages();
        m_app = PdGetTestUiContext();
        ASSERT_NE(m_app, nullptr);
        m_model = &m_app->GetModel();
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        if (PdTestUiApp* const app = PdGetTestUiApp())
            app->SetMainDialogInitializationFinished(false);
        m_frame.reset();
        if (m_keptRecord)
            m_model->SetPlatformDataAndCoreData(nullptr, m_keptRecord.get(), {});
    }

    // The working record as it is now comes back when the test ends.
    void KeepWorkingRecord() { m_keptRecord = std::make_unique<PdCoreData>(m_model->GetCoreData()); }

    // A panel of the class named, created the way the main dialog creates panels, in the frame.
    template <class Panel>
    Panel* CreatePanel(const char* className)
    {
        auto* panel = wxDynamicCast(wxCreateDynamicObject(className), Panel);
        if (panel == nullptr)
            return nullptr;
        panel->Create(m_frame.get(), wxID_ANY);
        return panel;
    }

    // The panel as the main dialog makes it: by class name, loaded from the layout document into
    // the frame, handed to `host`, pre-initialised; with `initialize` also initialised and
    // activated the first time. Null, with a test failure, when it cannot be made.
    template <class Panel, class Host>
    Panel* MakeLayoutPanel(Host& host, const char* className, bool initialize, const PanelPlacement& placement = {})
    {
        std::unique_ptr<wxObject> made(wxCreateDynamicObject(className));
        auto* panel = wxDynamicCast(made.get(), Panel);
        EXPECT_NE(panel, nullptr) << className;
        if (panel == nullptr)
            return nullptr;
        bool loaded = false;
        {
            TlXmlResourceLocker resources = TlXmlResourceGet();
            loaded = resources->LoadPanel(panel, m_frame.get(), className);
        }
        EXPECT_TRUE(loaded) << className;
        if (!loaded)
            return nullptr;
        made.release();  // the frame owns it now
        // Its scrolling notebook pages as the settings dialog prepares them.
        TlPrepareScrollingPages(*panel);
        host.Add(panel, placement.button, placement.recordName);
        if (placement.column != nullptr) {
            placement.column->Add(panel, 1, wxEXPAND);
        } else {
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            sizer->Add(panel, 1, wxEXPAND);
            m_frame->SetSizer(sizer);
        }
        if (placement.hidden)
            panel->Hide();
        if (placement.placed)
            placement.placed(panel);
        panel->PreInitialize();
        if (initialize) {
            panel->Initialize();
            panel->Activate(true);
            host.SetActive(panel);
        }
        m_frame->Layout();
        return panel;
    }

    // The size the settings dialog gives its panels.
    static wxSize DialogPanelSize() { return wxSize(736, 506); }
    // `panel` (and the frame around it) at the size the settings dialog gives it, laid out twice: a
    // wrapped label lays its window out again after the size event that wrapped it.
    void LayOutAtTheDialogsPanelSize(wxWindow* panel)
    {
        m_frame->SetClientSize(DialogPanelSize());
        for (int round = 0; round < 2; ++round) {
            panel->SetSize(DialogPanelSize());
            panel->Layout();
            EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        }
    }

    // `panel` as the dialog's scrolling client holds a panel taller than the room it shows: the
    // dialog's panel width and as tall as the panel needs there, laid out twice as above, each time
    // until the toolkit is idle.
    void LayOutAtTheDialogsPanelWidth(wxWindow* panel)
    {
        for (int round = 0; round < 2; ++round) {
            panel->SetSize(wxSize(DialogPanelSize().GetWidth(), -1));
            const wxSize size(DialogPanelSize().GetWidth(),
                              std::max(DialogPanelSize().GetHeight(), panel->GetBestSize().GetHeight()));
            m_frame->SetClientSize(size);
            panel->SetSize(size);
            panel->Layout();
            EXPECT_TRUE(RunUntilIdle(std::chrono::seconds(5)));
        }
    }

    // The values of `choice` that its face cannot show whole, measured as GTK draws them there (the
    // chosen one of them would show ellipsized), each with the width it needs and the face's room.
    // The choice is to be laid out and shown.
    static std::vector<std::string> ValuesCut(const wxChoice& choice)
    {
        std::vector<std::string> cut;
        for (unsigned int item = 0; item < choice.GetCount(); ++item) {
            const TlComboBoxValueWidths widths = TlGetComboBoxValueWidths(&choice, choice.GetString(item));
            EXPECT_GE(widths.room, 0) << "no face measured for " << choice.GetName();
            if (widths.needs > widths.room)
                cut.push_back(choice.GetString(item).utf8_string() + " needs " + std::to_string(widths.needs) +
                              " px of " + std::to_string(widths.room));
        }
        return cut;
    }

    // The choice `name` of `panel` shown within `room` (the panel, or the page around it), every
    // value whole on its face.
    static void ExpectChoiceShowsItsValuesWhole(const wxWindow& panel, const char* name, const wxWindow* room = nullptr)
    {
        SCOPED_TRACE(name);
        auto* choice = dynamic_cast<wxChoice*>(TlFindWindowByNameAndClass(name, &panel, nullptr));
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->IsShownOnScreen());
        EXPECT_GT(choice->GetCount(), 1u);
        EXPECT_TRUE((room != nullptr ? room : &panel)->GetScreenRect().Contains(choice->GetScreenRect()));
        EXPECT_EQ(ValuesCut(*choice), std::vector<std::string>{});
    }

    // The model's language for a test that switches it, the one before again at its end.
    class LanguageKept {
    public:
        explicit LanguageKept(PdAppModel& model) : m_model(model), m_saved(model.GetCurrentLanguage().Val()) { }
        ~LanguageKept()
        {
            if (m_model.GetCurrentLanguage().Val() != m_saved)
                m_model.SetLanguage(m_saved);
        }
        LanguageKept(const LanguageKept&) = delete;
        LanguageKept& operator=(const LanguageKept&) = delete;

    private:
        PdAppModel& m_model;
        std::decay_t<decltype(std::declval<PdAppModel&>().GetCurrentLanguage().Val())> m_saved;
    };

    PdUiContext* m_app = nullptr;
    PdAppModel* m_model = nullptr;
    std::unique_ptr<wxFrame> m_frame;

private:
    std::unique_ptr<PdCoreData> m_keptRecord;
};
