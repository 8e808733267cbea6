/*
 * Builds and runs the main dialog: a strip of buttons, one per row of a panel table, and a client
 * area that shows one panel at a time. Create loads the layout and wires the buttons; the panels
 * are made later, on demand through MakePanel or step by step in OnIdle after the first paint.
 * Until a panel exists, button rules decide for it whether its button shows and with which
 * pictures. Closing runs AboutToClose, which may ask for a password, and then AskForClose.
 * Pointers to rows of m_panels are kept, so the table must not be resized after Create.
 */
#include "ui/dialogs/main_dialog.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/eventfilter.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/xrc/xmlres.h>

#include "app_model/device_data/app_model_seams.h"
#include "app_model/peer_bridge.h"
#include "app_model/stored/persistent_user_data.h"
#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/defaults/core_defaults.h"
#include "core/engine/value_set_catalogue.h"
#include "core/settings_text/settings_text_writer.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/customize_general_panel_dialog.h"
#include "ui/dialogs/customize_panel_order_dialog.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/toolkit/scroll_policy.h"
#include "ui/widgets/dialog_keys.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"
#include "ui/dialogs/favorites_combo_box.h"
#include "ui/dialogs/panel_making.h"
#include "ui/dialogs/paper_extensions_dialog.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/panels/about_panel.h"
#include "ui/panels/authentication_panel.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/color_management_panel.h"
#include "ui/panels/color_panel.h"
#include "ui/panels/cover_panel.h"
#include "ui/panels/finishing_panel.h"
#include "ui/panels/fold_panel.h"
#include "ui/panels/forms_panel.h"
#include "ui/panels/general_panel.h"
#include "ui/panels/layout_panel.h"
#include "ui/panels/marks_panel.h"
#include "ui/panels/options_panel.h"
#include "ui/panels/panel_button_rules.h"
#include "ui/panels/paper_panel.h"
#include "ui/panels/perfect_binding_panel.h"
#include "ui/panels/post_processing_panel.h"
#include "ui/panels/screen_panel.h"
#include "ui/panels/shifting_panel.h"
#include "ui/panels/tab_settings_panel.h"
#include "ui/panels/tabs_pps_panel.h"
#include "ui/panels/trays_pps_panel.h"
#include "ui/panels/workflow_panel.h"
#include "ui/panels/zekt_panel.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainDialog, wxDialog);

// Defined ahead of arrPanels, whose initializer reads it: within one source file, dynamic
// initialization runs in the order of definition.
const PdDriverTypes_t sc_nFlagPsAndPcl = PdDriverTypes_t(PdDriverType_Ppd) | PdDriverType_XpiOrGpd;

namespace {

// Holds nothing but literal pointers and a number, so the table can be constexpr. MakePanelTable
// copies it into the rows that also carry run-time state.
struct PanelRow {
    const wchar_t* buttonName;
    const wchar_t* className;
    const wchar_t* helpPage;
    std::uint64_t titleId;
};

// The panels in their default order; the toolbar buttons of the layout document are the same 22.
constexpr PanelRow sc_panelRows[] = {
    {L"MAIN_BTN_GENERIC", L"GenericPanel", L"general.htm", 623},
    {L"MAIN_BTN_LAYOUT", L"LayoutPanel", L"layout.htm", 624},
    {L"MAIN_BTN_FINISHING", L"FinishingPanel", L"finishing.htm", 625},
    {L"MAIN_BTN_FOLD", L"FoldPanel", L"fold.htm", 61},
    {L"MAIN_BTN_PAPER", L"PaperPanel", L"paper.htm", 626},
    {L"MAIN_BTN_COVER", L"CoverPanel", L"cover.htm", 628},
    {L"MAIN_BTN_PERFECTBINDING", L"PerfectBindingPanel", L"perfectbinding.htm", 1764},
    {L"MAIN_BTN_TRAYSPPS", L"TraysPpsPanel", L"trays.htm", 630},
    {L"MAIN_BTN_TABSPPS", L"TabsPpsPanel", L"tabs.htm", 631},
    {L"MAIN_BTN_TABSETTINGS", L"TabSettingsPanel", L"tabsettings.htm", 632},
    {L"MAIN_BTN_COLOR", L"ColorPanel", L"colormode.htm", 1313},
    {L"MAIN_BTN_COLORMANAGEMENT", L"ColorManagementPanel", L"management.htm", 1315},
    {L"MAIN_BTN_ZEKT", L"ZektPanel", L"zekt.htm", 1873},
    {L"MAIN_BTN_SCREEN", L"ScreenPanel", L"screening.htm", 634},
    {L"MAIN_BTN_FORMS", L"FormsPanel", L"forms.htm", 636},
    {L"MAIN_BTN_SHIFTING", L"ShiftingPanel", L"shifting.htm", 639},
    {L"MAIN_BTN_MARKS", L"MarksPanel", L"marks.htm", 1809},
    {L"MAIN_BTN_POSTPROCESSING", L"PostProcessingPanel", L"postprocessing.htm", 641},
    {L"MAIN_BTN_WORKFLOW", L"WorkflowPanel", L"workflow.htm", 642},
    {L"MAIN_BTN_AUTHENTICATION", L"AuthenticationPanel", L"authentication.htm", 1497},
    {L"MAIN_BTN_OPTIONS", L"OptionsPanel", L"options.htm", 686},
    {L"MAIN_BTN_ABOUT", L"AboutPanel", L"about.htm", 688},
};
// At run time a row whose button is not found stays in the table without one, so a mismatch with
// the layout would not show up by itself.
static_assert(std::size(sc_panelRows) == 22, "one row per toolbar button of the layout");

// The rows' panels that exist: the dialog makes them by class name alone, so naming their classes
// here is what links them into the program.
// One class a line, in name order, so that panels added side by side merge without a quarrel.
const wxClassInfo* const sc_panelClasses[] = {
    wxCLASSINFO(AboutPanel),
    wxCLASSINFO(AuthenticationPanel),
    wxCLASSINFO(ColorManagementPanel),
    wxCLASSINFO(ColorPanel),
    wxCLASSINFO(CoverPanel),
    wxCLASSINFO(FinishingPanel),
    wxCLASSINFO(FoldPanel),
    wxCLASSINFO(FormsPanel),
    wxCLASSINFO(GenericPanel),
    wxCLASSINFO(LayoutPanel),
    wxCLASSINFO(MarksPanel),
    wxCLASSINFO(OptionsPanel),
    wxCLASSINFO(PaperPanel),
    wxCLASSINFO(PerfectBindingPanel),
    wxCLASSINFO(PostProcessingPanel),
    wxCLASSINFO(ScreenPanel),
    wxCLASSINFO(ShiftingPanel),
    wxCLASSINFO(TabSettingsPanel),
    wxCLASSINFO(TabsPpsPanel),
    wxCLASSINFO(TraysPpsPanel),
    wxCLASSINFO(WorkflowPanel),
    wxCLASSINFO(ZektPanel),
};

std::vector<MainDialogPanelData> MakePanelTable()
{
    std::vector<MainDialogPanelData> rows;
    for (const PanelRow& source : sc_panelRows) {
        MainDialogPanelData row;
        row.driverTypes = sc_nFlagPsAndPcl;
        row.buttonName = source.buttonName;
        row.className = source.className;
        row.helpPage = source.helpPage;
        row.titleId = source.titleId;
        rows.push_back(row);
    }
    return rows;
}

// Added to each button's laid-out width in Create: a button 60 wide becomes 70. The first row's
// result is the scroll unit until the labels have been measured.
constexpr int sc_buttonExtraWidth = 10;
constexpr wxCoord sc_bestWidth = 756;
constexpr wxCoord sc_bestHeight = 650;
constexpr std::uint64_t sc_okTextId = 1005;
constexpr std::uint64_t sc_cancelTextId = 1000;
constexpr long sc_secureOutputMethod = 6;
constexpr std::uint64_t sc_passwordTitleTextId = 1797;
constexpr std::uint64_t sc_passwordInfoTextId = 1707;
constexpr std::uint64_t sc_passwordIdLabelTextId = 1802;
constexpr std::uint64_t sc_passwordLabelTextId = 828;
constexpr std::uint64_t sc_passwordRepeatTextId = 817;
// The record keeps the id and the password in 9 bytes each.
constexpr unsigned long sc_passwordMinLength = 1;
// Eight characters and the closing zero fill the nine bytes; the minimum of one rules out an empty
// entry.
constexpr unsigned long sc_passwordMaxLength = 8;

// The persistent user data (account and authentication values) kept per printer and user.
void PersistentUserData(PdAppModel& model, PdPersistentUserData_e request, PdCoreData* target)
{
    PdReportAppSeamCall("PrinterDriverApp::PersistentUserData", request);
    model.PersistentUserData(request, &model, target);
}

}  // namespace

// A template that Create copies into m_panels. Buttons, panels and states live in the dialog's
// copy, so a second dialog starts with fresh rows.
const std::vector<MainDialogPanelData> arrPanels = MakePanelTable();

// Searches depth first for the sizer that directly holds the wanted one. If top holds A and A
// holds B, asking for B gives A, asking for A gives top, and asking for top itself gives null.
wxSizer* FindSizerForSizer(wxSizer* in, wxSizer* wanted)
{
    if (in == nullptr || wanted == nullptr)
        return nullptr;
    for (wxSizerItem* item : in->GetChildren()) {
        wxSizer* nested = item->GetSizer();
        if (nested == nullptr)
            continue;
        if (nested == wanted)
            return in;
        if (wxSizer* found = FindSizerForSizer(nested, wanted))
            return found;
    }
    return nullptr;
}

// Tells the dialog of the first paint of any of its windows; installed from Create until then.
class MainDialog::FirstPaintFilter final : public wxEventFilter {
public:
    // An event filter sees the events of the whole application, not just this dialog's, which is
    // why FilterEvent compares the top-level parent. The destructor has to take it out again, or
    // wxWidgets would keep calling a dead object.
    explicit FirstPaintFilter(MainDialog& dialog) : m_dialog(dialog) { wxEvtHandler::AddFilter(this); }
    ~FirstPaintFilter() override { wxEvtHandler::RemoveFilter(this); }
    FirstPaintFilter(const FirstPaintFilter&) = delete;
    FirstPaintFilter& operator=(const FirstPaintFilter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT) {
            auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
            if (window != nullptr && wxGetTopLevelParent(window) == &m_dialog)
                m_dialog.OnFirstPaint();
        }
        // Skip lets the event go its normal way; the filter just watches.
        return Event_Skip;
    }

private:
    MainDialog& m_dialog;
};

// Makes no windows; Create does. A null application is allowed: the steps that need the context or
// the model are then left out.
MainDialog::MainDialog(PdDialogHost* app) : m_app(app), m_context(app != nullptr ? app->GetUiContext() : nullptr) {}

MainDialog::~MainDialog() = default;

// False when the layout does not load or when the strip, the client area or one of the two arrows
// is absent. m_initializationFinished is then not set, and MakePanel refuses to work. The order of
// the steps counts: labels before measuring, favourites before moving the standard buttons, and
// the full refresh near the end, when the listeners are bound.
bool MainDialog::Create(wxWindow* parent)
{
    m_panels = arrPanels;
    m_current = nullptr;
    {
        TlXmlResourceLocker resources = TlXmlResourceGet();
        resources.Prepare("MainDialogAsDialog");
        if (!resources->LoadDialog(this, parent, "MainDialogAsDialog"))
            return false;
    }
    // GTK has no light appearance to force.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);

    m_toolsScroller = dynamic_cast<PdCcToolsScroller*>(
        TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", this, wxCLASSINFO(PdCcToolsScroller)));
    m_client = dynamic_cast<wxPanel*>(TlFindWindowByNameAndClass("MAIN_PNL_CLIENT4OTHERS", this, wxCLASSINFO(wxPanel)));
    m_prevButton = dynamic_cast<PdCcBitmapButton*>(
        TlFindWindowByNameAndClass("MAIN_BTN_PREV", this, wxCLASSINFO(PdCcBitmapButton)));
    m_nextButton = dynamic_cast<PdCcBitmapButton*>(
        TlFindWindowByNameAndClass("MAIN_BTN_NEXT", this, wxCLASSINFO(PdCcBitmapButton)));
    if (m_toolsScroller == nullptr || m_client == nullptr || m_prevButton == nullptr || m_nextButton == nullptr)
        return false;
    TlScrollFocusIntoView(m_client);
    // Sets m_panelArea, the window that later receives the panels, so it has to come before
    // anything that could make one.
    HoldScrolledContents();

    const int targetPdl = m_app != nullptr ? m_context->GetModel().GetTargetPdl() : 0;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        MainDialogPanelData& row = m_panels[i];
        row.button = dynamic_cast<PdCcBitmapButton*>(
            TlFindWindowByNameAndClass(row.buttonName, m_toolsScroller, wxCLASSINFO(PdCcBitmapButton)));
        // The row stays in the table. Its panel can still be made and activated, as ActivatePanel
        // copes with a missing button.
        if (row.button == nullptr)
            continue;
        const wxSize size(row.button->GetSize().GetWidth() + sc_buttonExtraWidth, row.button->GetSize().GetHeight());
        // The size is remembered before any fitting, so that FitStripButtonsToLabels can start
        // from it again after each change of language.
        m_stripLayoutSizes.emplace_back(row.button, size);
        if (i == 0)
            m_scrollUnit = static_cast<std::uint32_t>(size.GetWidth());
        // On GTK the mini variant is a smaller font: labels such as "Page Settings" then fit the
        // button's width on one line instead of wrapping below its height.
        row.button->SetWindowVariant(wxWINDOW_VARIANT_MINI);
        if (m_app != nullptr)
            m_context->AutoLocalize(row.button, row.titleId);
        row.button->Bind(wxEVT_BUTTON, &MainDialog::OnCommand, this);
        // ShowPanel makes the same test before it shows a button, so a rule or the user cannot
        // bring back one that does not fit the target.
        if (!row.IsForPdl(targetPdl))
            row.button->Hide();
    }
    // Has to follow the loop above: it measures the localized labels in the font of the mini
    // variant, and all buttons must be known to get one common width.
    FitStripButtonsToLabels();
    if (m_app != nullptr)
        m_context->BindLocalizationListener(
            PdNewMemberListener<LocalizationListener>(this, &MainDialog::OnLanguageChanged), false, 0);

    for (PdCcBitmapButton* arrow : {m_prevButton, m_nextButton})
        arrow->SetWindowStyleFlag(arrow->GetWindowStyleFlag() & ~static_cast<long>(wxBU_AUTODRAW));
    m_prevButton->Bind(wxEVT_BUTTON, &MainDialog::OnMainBtnPrevClick, this);
    m_nextButton->Bind(wxEVT_BUTTON, &MainDialog::OnMainBtnNextClick, this);
    m_prevButton->Bind(wxEVT_UPDATE_UI, &MainDialog::OnMainBtnPrevUpdate, this);
    m_nextButton->Bind(wxEVT_UPDATE_UI, &MainDialog::OnMainBtnNextUpdate, this);

    LoadPanelOrderAndVisibility();
    // A debug check with no other effect. StartMaking creates panels from their names alone, so
    // the runtime must find exactly these classes under those names.
    for (const wxClassInfo* panelClass : sc_panelClasses)
        wxASSERT_MSG(wxClassInfo::FindClass(panelClass->GetClassName()) == panelClass, "a panel class is not registered");
    // Runs while m_initializationFinished is still unset, so ShowPanel leaves out its coverage
    // step for each button; the single call further down covers the whole strip.
    StartButtonStandIns();

    // Looked up before MoveStandardButtonsToRow, which finds its target row through this box's
    // sizer.
    m_favorites = dynamic_cast<PdCcFavoritesComboBox*>(
        TlFindWindowByNameAndClass("MAIN_CB_DEVMODELIST", this, wxCLASSINFO(PdCcFavoritesComboBox)));
    if (m_favorites != nullptr)
        m_favorites->Initialize(m_app, FindWindowByName("MAIN_BTN_LOAD", this), FindWindowByName("MAIN_BTN_SAVE", this));

    auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    auto* cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL));
    for (const auto& [button, textId] : {std::pair{ok, sc_okTextId}, std::pair{cancel, sc_cancelTextId}}) {
        if (button == nullptr)
            continue;
        if (m_app != nullptr)
            m_context->AutoLocalize(button, textId);
        button->Show();
    }
    if (ok != nullptr)
        Bind(wxEVT_BUTTON, &MainDialog::OnOk, this, wxID_OK);
    if (cancel != nullptr)
        Bind(wxEVT_BUTTON, &MainDialog::OnCancel, this, wxID_CANCEL);
    if (auto* help = dynamic_cast<wxButton*>(FindWindow(wxID_HELP)))
        help->Hide();
    MoveStandardButtonsToRow();
    TlHandleDialogKeys(*this);
    if (wxWindow* line = TlFindWindowByNameAndClass("MAIN_LINE", this, wxCLASSINFO(wxStaticLine)))
        line->Hide();

    PrepareForToolbarWheelHandling(this);
    PrepareForToolbarWheelHandling(m_prevButton);
    PrepareForToolbarWheelHandling(m_nextButton);
    m_toolsScroller->Bind(TlCc_TOOLSCROLLER_WHEELED, &MainDialog::OnToolWheelWheeled, this);

    EnsureFullButtonCoverage();
    m_toolsScroller->SetScrollRate(static_cast<int>(m_scrollUnit), 0);
    Bind(wxEVT_SIZE, &MainDialog::OnSize, this);
    Bind(wxEVT_IDLE, &MainDialog::OnIdle, this);
    Layout();

    // Reaches the listeners bound so far. No panel exists yet; FinishMaking repeats the full
    // refresh for each panel it completes.
    if (m_app != nullptr)
        m_context->GetModel().UpdateBoundListeners({}, CoreDataFullRefresh);
    m_firstPaintFilter = std::make_unique<FirstPaintFilter>(*this);
    // From here on MakePanel works and ShowPanel also keeps the strip's button coverage up to
    // date.
    m_initializationFinished = true;
    return true;
}

// Decides where panels will live: in the inner window when the client area scrolls, otherwise in
// the client area itself. StartMaking and FinishMaking use m_panelArea and never m_client, so both
// cases work alike.
void MainDialog::HoldScrolledContents()
{
    // The panels that are not shown, and the strip's hidden buttons, are moved by no scroll step
    // (ui/widgets/scrolled_content.h).
    if (auto* area = wxDynamicCast(m_client, wxScrolledWindow))
        m_panelArea = &TlHoldScrolledContent(*area);
    else
        m_panelArea = m_client;
    m_toolsScroller->HoldButtons();
}

// Moves the row with OK and Cancel into the sizer row of the favourites box. Without OK, the box
// or a containing sizer for either, the layout stays as it was loaded.
void MainDialog::MoveStandardButtonsToRow()
{
    wxWindow* ok = FindWindow(wxID_OK);
    wxSizer* okSizer = ok != nullptr ? ok->GetContainingSizer() : nullptr;
    wxSizer* rowSizer = m_favorites != nullptr ? m_favorites->GetContainingSizer() : nullptr;
    if (okSizer == nullptr || rowSizer == nullptr)
        return;
    wxWindow* holder = ok->GetParent();
    wxSizer* top = holder != nullptr ? holder->GetSizer() : nullptr;
    // The bottom row is the sizer holding OK that sits directly in the window's top sizer.
    wxSizer* bottomRow = okSizer;
    wxSizer* parent = FindSizerForSizer(top, bottomRow);
    // Climbs until the sizer directly below top is reached. If top holds A and A holds OK's sizer,
    // the first parent is A; A becomes bottomRow, its parent is top, and the loop ends. A null
    // parent means that OK's sizer does not lie below top.
    while (parent != nullptr && parent != top) {
        bottomRow = parent;
        parent = FindSizerForSizer(top, bottomRow);
    }
    // Also stops when the favourites row is the bottom row or lies inside it, since adding a sizer
    // to its own descendant would make a loop.
    if (parent == nullptr || bottomRow == rowSizer || FindSizerForSizer(bottomRow, rowSizer) != nullptr)
        return;
    if (!parent->Detach(bottomRow))
        return;
    // Detach took the sizer out without deleting it, so it can be handed on here. Proportion 1
    // gives it the width the rest of the row leaves free.
    rowSizer->Add(bottomRow, 1, 0, 0);
}

// A panel made from the layout document and not yet whole: nobody's but the dialog's.
struct MainDialog::PanelInMaking {
    Base4Panels* panel;  // the client area owns the window
    PdPanelMaking parts;
};

// Gives the row's finished panel, making it first if need be. A row that failed once is not tried
// again and answers null, so callers must check the result even for a row they know exists.
Base4Panels* MainDialog::MakePanel(MainDialogPanelData& row)
{
    if (row.state == PdPanelState_e::Made || row.state == PdPanelState_e::Failed)
        return row.panel;
    // A dialog whose Create failed has no panels, and one that is going makes none.
    if (!m_initializationFinished || m_panelArea == nullptr || IsBeingDeleted())
        return nullptr;
    // The panel idle time makes in parts is finished now; any other is made at once, and the one
    // in the making goes on in idle time.
    std::unique_ptr<PanelInMaking> making;
    if (row.state == PdPanelState_e::NotMade)
        making = StartMaking(row);
    else if (m_making != nullptr)  // the row being made in idle time
        making = std::move(m_making);
    // Null also when the row is marked BeingMade but m_making is empty, as happens when a call
    // comes back in while that same panel is being finished. The nested call then gets nothing
    // instead of a second panel.
    return making != nullptr ? FinishMaking(row, *making) : nullptr;
}

// Creates the panel object from the class name and loads its layout into the panel area. Null
// leaves the row Failed for good; otherwise the row is BeingMade and the caller must either finish
// the result or keep it in m_making.
std::unique_ptr<MainDialog::PanelInMaking> MainDialog::StartMaking(MainDialogPanelData& row)
{
    // Failed until its layout has loaded, so that nothing the load does starts it again; a panel
    // that loaded is being made until it is whole.
    row.state = PdPanelState_e::Failed;
    // A client area without sizer never holds a panel.
    if (m_panelArea->GetSizer() == nullptr)
        return nullptr;
    // Owns the panel until its layout has loaded, so the early returns below delete it. After a
    // successful load the parent window deletes it, and release keeps it from being deleted twice.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject(row.className));
    auto* panel = dynamic_cast<Base4Panels*>(made.get());
    if (panel == nullptr)
        return nullptr;
    panel->SetMainDialog(this);
    // Made hidden, as it stays until its activation: its windows are not mapped one by one.
    panel->Hide();
    auto making = std::unique_ptr<PanelInMaking>(new PanelInMaking{panel, {*panel, m_panelArea, row.className}});
    if (!making->parts.Loaded())
        return nullptr;
    made.release();  // the client area owns the window now
    row.state = PdPanelState_e::BeingMade;
    return making;
}

Base4Panels* MainDialog::FinishMaking(MainDialogPanelData& row, PanelInMaking& making)
{
    making.parts.Finish();
    Base4Panels* panel = making.panel;
    row.state = PdPanelState_e::Made;
    row.panel = panel;
    // From here on the panel decides its button itself.
    EndButtonStandIns(row);
    TlPrepareScrollingPages(*panel);
    wxSizer* clientSizer = m_panelArea->GetSizer();
    // A panel without a sizer, or one that already sits in a sizer, is returned as made but skips
    // everything below: the place in the client sizer, PreInitialize and its own refresh.
    if (panel->GetSizer() == nullptr || panel->GetContainingSizer() != nullptr || clientSizer == nullptr)
        return panel;
    clientSizer->Add(panel, 0, 0, 0);
    wxSizerItem* item = clientSizer->GetItem(panel);
    if (item == nullptr)
        return panel;
    // Proportion 1 and wxEXPAND let the visible panel fill the area in both directions; hidden
    // panels take no room in a sizer.
    item->SetProportion(1);
    item->SetFlag(item->GetFlag() | wxEXPAND);
    panel->Hide();
    panel->PreInitialize();
    // What the panel's own listeners would have heard in the start's full refresh, had the panel
    // been there: the state as it is now, for them alone.
    if (m_app != nullptr)
        m_context->GetModel().UpdateBoundListeners({}, CoreDataFullRefresh, panel);
    return panel;
}

// Makes all panels still outstanding before it returns, which can take long and changes the dialog
// despite the const. Code in this class that needs just the rows reads m_panels instead. Rows that
// failed are still in the result, without a panel.
const std::vector<MainDialogPanelData>& MainDialog::GetPanels() const
{
    // Making a panel changes what a row points to, never the rows themselves.
    auto& self = const_cast<MainDialog&>(*this);
    for (MainDialogPanelData& row : self.m_panels)
        self.MakePanel(row);
    return m_panels;
}

// Made and Failed rows do not count, so a panel that cannot be made does not keep idle time busy
// forever.
bool MainDialog::HasPanelsToMake() const
{
    return std::any_of(m_panels.begin(), m_panels.end(), [](const MainDialogPanelData& row) {
        return row.state == PdPanelState_e::NotMade || row.state == PdPanelState_e::BeingMade;
    });
}

// Looks the row up without making its panel. The pointer leads into m_panels; null means an empty
// or unknown name.
MainDialogPanelData* MainDialog::FindRow(const wxString& className)
{
    if (className.empty())
        return nullptr;
    for (MainDialogPanelData& row : m_panels) {
        if (className == row.className)
            return &row;
    }
    return nullptr;
}

// Like FindRow, but makes the panel as well. A row that is found can still have a null panel, when
// making it failed or is not possible now.
MainDialogPanelData* MainDialog::FindPanel(const wxString& className)
{
    MainDialogPanelData* row = FindRow(className);
    if (row != nullptr)
        MakePanel(*row);
    return row;
}

// Lets the button rules speak for panels that do not exist yet. Each rule is applied once at once
// and then bound to the features it depends on. The binding carries the class name and the rule's
// index, from which a notification finds both again.
void MainDialog::StartButtonStandIns()
{
    if (m_app == nullptr)
        return;
    PdAppModel& model = m_context->GetModel();
    for (MainDialogPanelData& row : m_panels) {
        const PdPanelButtonRules* rules = PdFindPanelButtonRules(row.className);
        if (row.state == PdPanelState_e::Made || rules == nullptr)
            continue;
        for (std::size_t i = 0; i < rules->rules.size(); ++i) {
            const PdPanelButtonRule& rule = rules->rules[i];
            // The null flags mark this first decision; later ones, in OnButtonStandInNotified,
            // pass the flags of the update.
            ApplyButtonDecision(row, *rules, rule.decide(model, nullptr));
            // A rule that names no features is decided just this once, as there is nothing to bind
            // it to.
            if (rule.features == nullptr)
                continue;
            m_standInBindings[row.className].push_back(model.BindSecondary(
                rule.features(model), PdNewMemberListener<SecondaryCoreDataListener>(
                                          this, &MainDialog::OnButtonStandInNotified, ButtonStandIn{row.className, i})));
        }
    }
}

// Drops the row's bindings so that the rules and the finished panel do not both steer one button.
// Finding no entry is normal: the row has no rules, or none that depend on features.
void MainDialog::EndButtonStandIns(const MainDialogPanelData& row)
{
    const auto found = m_standInBindings.find(row.className);
    if (found == m_standInBindings.end())
        return;
    if (m_app != nullptr)
        for (const unsigned long id : found->second)
            m_context->GetModel().Unbind(id);
    m_standInBindings.erase(found);
}

// Takes a model change on behalf of a panel that is not made. A row, rule set or rule that can no
// longer be found ends the call, as does a panel that has been made in the meantime.
void MainDialog::OnButtonStandInNotified(CoreDataUpdateFlags_t flags, ButtonStandIn& standIn)
{
    MainDialogPanelData* row = FindRow(standIn.className);
    const PdPanelButtonRules* rules = PdFindPanelButtonRules(standIn.className);
    if (row == nullptr || row->state == PdPanelState_e::Made || rules == nullptr ||
        standIn.rule >= rules->rules.size() || m_app == nullptr)
        return;
    const PdPanelButtonDecision decision = rules->rules[standIn.rule].decide(m_context->GetModel(), &flags);
    // Once the dialog has been seen, a change of the button is the panel's own business: it is made
    // now and decides from the state it finds.
    if (m_painted && WouldChangeButton(*row, decision) && MakePanel(*row) != nullptr)
        return;
    // Reached before the first paint, when the decision changes nothing, or when the panel could
    // not be made; in the last case the rule goes on steering the button.
    ApplyButtonDecision(*row, *rules, decision);
}

bool MainDialog::WouldChangeButton(const MainDialogPanelData& row, const PdPanelButtonDecision& decision) const
{
    // One flag says shown and the other hidden, so equal values mean a change: with shown true and
    // isHiddenByConstraint true the button would appear, while true and false leave it as it is.
    if (decision.shown && *decision.shown == row.isHiddenByConstraint)
        return true;
    if (!decision.pictures)
        return false;
    // No entry means that no pictures have been put on yet, which counts as a change.
    const auto put = m_standInPictures.find(row.className);
    return put == m_standInPictures.end() || put->second != *decision.pictures;
}

void MainDialog::ApplyButtonDecision(MainDialogPanelData& row, const PdPanelButtonRules& rules,
                                     const PdPanelButtonDecision& decision)
{
    // Goes in as a constraint, so the user's own choice in isShownByUser is kept and still has its
    // say.
    if (decision.shown)
        ShowPanel(row.className, *decision.shown, eConstraint);
    if (!decision.pictures || rules.putPictures == nullptr || row.button == nullptr)
        return;
    const auto put = m_standInPictures.find(row.className);
    // The first set goes on whatever the layout put there; later ones only when they differ.
    if (put != m_standInPictures.end() && put->second == *decision.pictures)
        return;
    rules.putPictures(*row.button, *decision.pictures);
    m_standInPictures[row.className] = *decision.pictures;
}

// Just sets the flag. The filter is still running when it calls this, so it must not be destroyed
// here; OnIdle does that.
void MainDialog::OnFirstPaint()
{
    m_painted = true;
}

// Makes the outstanding panels in small steps after the dialog has been painted. Nothing is made
// while it closes or is being deleted.
void MainDialog::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_firstPaintFilter != nullptr && m_painted)
        m_firstPaintFilter.reset();
    if (!m_painted || m_closing || IsBeingDeleted())
        return;
    // One part of a panel per step, so that input waits at most for one part: a panel made in
    // parts (its notebook pages) is finished in a step of its own, any other is made in one.
    if (m_making != nullptr) {
        if (m_making->parts.HasPartsToMake()) {
            m_making->parts.MakeNextPart();
        } else {
            // Taken out of m_making before finishing, so that code called on the way sees no panel
            // in the making and cannot finish this one again.
            std::unique_ptr<PanelInMaking> making = std::move(m_making);
            const auto row = std::find_if(m_panels.begin(), m_panels.end(), [](const MainDialogPanelData& candidate) {
                return candidate.state == PdPanelState_e::BeingMade;
            });
            if (row != m_panels.end())
                FinishMaking(*row, *making);
        }
    } else {
        for (MainDialogPanelData& row : m_panels) {
            if (row.state != PdPanelState_e::NotMade)
                continue;
            std::unique_ptr<PanelInMaking> making = StartMaking(row);
            if (making != nullptr && making->parts.HasPartsToMake())
                m_making = std::move(making);
            else if (making != nullptr)
                FinishMaking(row, *making);
            // Ends the step after the first unmade row, also when that row failed; the next idle
            // event takes the next row.
            break;
        }
    }
    // Without the request, the next idle event would come only after some other event, and the
    // making would stall while the user does nothing.
    if (HasPanelsToMake())
        event.RequestMore();
}

// Null while the current panel is hidden, which is the case for part of a switch in ActivatePanel,
// and not just when no panel was chosen.
Base4Panels* MainDialog::GetCurrentActive() const
{
    if (m_current == nullptr || m_current->panel == nullptr || !m_current->panel->IsShown())
        return nullptr;
    return m_current->panel;
}

void MainDialog::ShowCustomSizeDialog(int kind)
{
    ::ShowCustomSizeDialog(m_app, static_cast<ShowCustomSizeDialogKind_e>(kind));
}

// Answers from the strip button's visibility, whether or not the panel is the one in view, and
// makes no panel to find out. The first row of the class or a class derived from it decides;
// Failed rows are passed over.
bool MainDialog::IsGenericPanelShown() const
{
    // A row without panel yet is asked by the class its panel will have.
    const wxClassInfo* general = wxCLASSINFO(GenericPanel);
    for (const MainDialogPanelData& row : m_panels) {
        const wxClassInfo* rowClass = nullptr;
        if (row.state == PdPanelState_e::Made)
            rowClass = row.panel->GetClassInfo();
        else if (row.state != PdPanelState_e::Failed)
            rowClass = wxClassInfo::FindClass(row.className);
        if (rowClass == nullptr || !rowClass->IsKindOf(general))
            continue;
        return row.button != nullptr && row.button->IsShown();
    }
    return false;
}

PdCcBitmapButton* MainDialog::GetCurrentButton() const
{
    return m_current != nullptr ? m_current->button : nullptr;
}

// Switches the client area to the row's panel. The current row returns true at once. A row whose
// panel cannot be made returns false before anything is touched, so the old panel stays in view.
bool MainDialog::ActivatePanel(MainDialogPanelData& row)
{
    if (&row == m_current)
        return true;
    if (MakePanel(row) == nullptr)
        return false;
    if (m_current != nullptr && m_toolsScroller != nullptr && m_current->button != nullptr) {
        m_current->button->UnEnforceSelectedState();
        m_current->button->SetSelected(false);
    }
    if (row.button != nullptr) {
        row.button->EnforceSelectedState();
        row.button->SetSelected(true);
        row.button->SetFocus();
    }
    // Hidden before Deactivate is called, so GetCurrentActive answers null while the old panel is
    // being deactivated.
    if (m_current != nullptr && m_current->panel != nullptr) {
        m_current->panel->Hide();
        m_current->panel->Deactivate();
    }
    m_current = &row;

    // Initialize is put off until a panel is first activated. The flag also tells AboutToClose and
    // SetCoreDataAndBroadcastUpdating which panels to call, since an uninitialized one has nothing
    // to undo or reload.
    const bool first = !row.isInitialized;
    if (first) {
        row.panel->Initialize();
        TlUpdateContainingSizer(row.panel);
        PrepareForToolbarWheelHandling(row.panel);
        row.isInitialized = true;
    }
    // The panel area, which holds the panel (in the window it scrolls).
    wxWindow* client = m_client;
    // Hidden while the panels change places and shown again near the end, so the layouts in
    // between do not appear on the screen.
    if (client != nullptr)
        client->Hide();
    row.panel->Show();
    if (first)
        TlUpdateContainingSizer(row.panel);
    if (m_toolsScroller != nullptr)
        m_toolsScroller->Update();
    if (m_client != nullptr && m_client->GetEventHandler() != nullptr) {
        // Sent by hand because switching panels does not resize the client area. The event carries
        // the dialog's best size, and the handlers lay out the new panel as they would after a
        // real resize.
        wxSizeEvent size(GetBestSize(), m_client->GetId());
        size.SetEventObject(m_client);
        m_client->GetEventHandler()->ProcessEvent(size);
    }
    row.panel->Layout();
    // A panel taller than the panel area scrolls there from its top, rather than being squeezed
    // into it or pushing the bottom row out of the dialog.
    if (auto* area = wxDynamicCast(m_client, wxScrolledWindow)) {
        area->Scroll(0, 0);
        area->FitInside();
    }
    // Runs after Initialize, so the listeners bound there hear the model's present state before
    // the panel is activated for the first time.
    if (first && m_app != nullptr)
        m_context->GetModel().UpdateBoundListeners({}, CoreDataExternalRefresh);
    // True on the first activation, false on later ones.
    row.panel->Activate(!row.wasActivated);
    row.wasActivated = true;
    if (client != nullptr)
        client->Show();
    ManualUpdateScrollButtons();
    return true;
}

// Goes by address, not by content: the row has to be an element of this dialog's own table, and a
// copy of one gives false. The match serves to reach the row without const.
bool MainDialog::ActivatePanel(const MainDialogPanelData& row)
{
    for (MainDialogPanelData& own : m_panels) {
        if (&own == &row)
            return ActivatePanel(own);
    }
    return false;
}

int MainDialog::ShowCustomizeGeneralPanelDialog()
{
    return ::ShowCustomizeGeneralPanelDialog(m_app);
}

int MainDialog::ShowCustomizePanelOrderDialog()
{
    return ::ShowCustomizePanelOrderDialog(m_app);
}

// Takes the first row that the user shows, no constraint hides and whose panel can be made. A
// failing row is passed over, and false means that no row was left.
bool MainDialog::ActivateFirstPanel()
{
    for (MainDialogPanelData& row : m_panels) {
        if (!row.isShownByUser || row.isHiddenByConstraint || !ActivatePanel(row))
            continue;
        if (auto* general = dynamic_cast<GenericPanel*>(row.panel))
            general->SetFocusToQuickButton();
        return true;
    }
    return false;
}

void MainDialog::OnCommand(wxCommandEvent& event)
{
    for (MainDialogPanelData& row : m_panels) {
        // A name without a resource id yields -3, which is wxID_NONE, so it does not match a real
        // button's id.
        if (event.GetId() == wxXmlResource::GetXRCID(row.buttonName, -3)) {
            ActivatePanel(row);
            return;
        }
    }
    event.Skip();
}

// Records the wish of the user or of a constraint, then brings the button in line. A button shows
// only when both agree: if the user checks a panel that a constraint hides, the choice is stored
// but nothing appears until the constraint is lifted. True means that the button's visibility was
// changed, so false is not an error and the flag may well be stored.
bool MainDialog::ShowPanel(const wxString& className, bool show, ConstrainPanel_e who)
{
    if (className.empty() || m_panels.empty())
        return false;
    MainDialogPanelData* row = FindRow(className);
    if (row == nullptr)
        return false;
    if (who == eUser)
        row->isShownByUser = show;
    else
        row->isHiddenByConstraint = !show;
    if (show && m_app != nullptr && !row->IsForPdl(m_context->GetModel().GetTargetPdl()))
        return false;
    if (row->button == nullptr || (show && (!row->isShownByUser || row->isHiddenByConstraint)))
        return false;

    // Read before the button changes, because showing or hiding it shifts the positions that the
    // correction below relies on.
    const auto firstVisible =
        m_toolsScroller != nullptr ? static_cast<std::int64_t>(m_toolsScroller->GetFirstVisibleButton()) : 0;
    if (!TlVerifiedShow(row->button, show))
        return false;
    row->button->Layout();
    if (m_toolsScroller != nullptr) {
        m_toolsScroller->Layout();
        TlUpdateContainingSizer(m_toolsScroller);
    }
    const auto index = static_cast<std::int64_t>(row - m_panels.data());
    // Keeps the same buttons in view when one appears or goes to the left of them. With button 5
    // first in view, showing row 3 scrolls to 6 and hiding it scrolls to 4; a change to row 7 does
    // not move the strip.
    if (firstVisible >= index)
        ScrollToolsToX(static_cast<int>(firstVisible + (show ? 1 : -1)));
    RefreshStripButtons();
    if (m_initializationFinished)
        EnsureFullButtonCoverage();
    if (m_toolsScroller != nullptr) {
        m_toolsScroller->Refresh();
        TlUpdateContainingSizer(m_toolsScroller);
    }
    return true;
}

void MainDialog::RefreshStripButtons()
{
    for (wxWindow* window : {static_cast<wxWindow*>(m_prevButton), static_cast<wxWindow*>(m_nextButton),
                             static_cast<wxWindow*>(GetCurrentButton())}) {
        if (window != nullptr)
            window->Refresh();
    }
}

wxSize MainDialog::DoGetBestSize() const
{
    static const wxSize s_best(sc_bestWidth, sc_bestHeight);
    return s_best;
}

// Runs before each showing, from ShowModal and from Show. It sets the size and goes back to the
// first visible panel, whichever was active before; if that one is current already, ActivatePanel
// returns at once.
void MainDialog::AboutToOpen()
{
    SetClientSize(GetBestSize());
    Centre(wxBOTH);
    UpdateFavoriteSettingsButtonUi(true);
    ActivateFirstPanel();
    ManualUpdateScrollButtons();
    // Without a visible arrow the user could not scroll back, so the strip is put at its start.
    if (m_prevButton == nullptr || !m_prevButton->IsShown())
        ScrollToolsToX(0);
}

void MainDialog::WidenStripButtonsForBoldLabels()
{
    // A label drawn on one line in the button's own font is drawn in bold while its button is
    // selected (the paint decides by the plain width): the width must hold the bold text. A wider
    // width can bring a wrapped label onto one line, so the widths are settled in rounds.
    struct Measure {
        PdCcBitmapButton* button;
        int plain;
        int bold;
    };
    std::vector<Measure> measures;
    int width = 0;
    for (const MainDialogPanelData& row : m_panels) {
        if (row.button == nullptr)
            continue;
        // The widest button sets the starting width, as all buttons end up equally wide.
        width = std::max(width, row.button->GetSize().GetWidth());
        const wxString label = row.button->GetLabelText();
        if (label.empty())
            continue;
        wxClientDC dc(row.button);
        dc.SetFont(row.button->GetFont());
        const int plain = dc.GetMultiLineTextExtent(label).GetWidth();
        dc.SetFont(row.button->GetDrawLabelFont(TlCcBitmapButton::DrawLabelFont_Bold));
        measures.push_back({row.button, plain, dc.GetMultiLineTextExtent(label).GetWidth()});
    }
    // Take width 100, B (plain 103, bold 110) listed before A (plain 90, bold 104). The first
    // round skips B, which wraps, and widens to 106 for A. Now B fits on one line, so the second
    // round widens to 112, and the third changes nothing. The width then exceeds that label's bold
    // text, so each label can widen it once at most and the loop ends.
    for (bool widened = true; widened;) {
        widened = false;
        for (const Measure& measure : measures) {
            if (measure.plain <= width && measure.bold > width) {
                width = measure.bold + 2;
                widened = true;
            }
        }
    }
    if (width <= 0)
        return;
    for (const MainDialogPanelData& row : m_panels) {
        if (row.button == nullptr || row.button->GetSize().GetWidth() == width)
            continue;
        const wxSize size(width, row.button->GetSize().GetHeight());
        row.button->SetMinSize(size);
        row.button->SetSize(size);
    }
    // With equal widths one scroll step is exactly one button. The caller still has to pass the
    // new unit to the strip with SetScrollRate.
    m_scrollUnit = static_cast<std::uint32_t>(width);
}

// Gives all buttons the height of the tallest drawn content, if that exceeds the present height.
// It has to run after the widening, because the width decides how a label wraps and so how high it
// gets.
void MainDialog::HeightenStripButtonsForLabels()
{
    int height = 0;
    for (const MainDialogPanelData& row : m_panels)
        if (row.button != nullptr)
            height = std::max(height, row.button->GetSize().GetHeight());
    int needed = height;
    for (const MainDialogPanelData& row : m_panels)
        if (row.button != nullptr)
            needed = std::max(needed, row.button->GetDrawnContentHeight());
    if (needed <= height)
        return;
    for (const MainDialogPanelData& row : m_panels) {
        if (row.button == nullptr)
            continue;
        const wxSize size(row.button->GetSize().GetWidth(), needed);
        row.button->SetMinSize(size);
        row.button->SetSize(size);
    }
}

// Goes back to the sizes noted in Create before measuring. Otherwise the strip could only grow,
// and a language with short labels would keep the size of the one before.
void MainDialog::FitStripButtonsToLabels()
{
    for (const auto& [button, size] : m_stripLayoutSizes) {
        button->SetMinSize(size);
        button->SetSize(size);
    }
    WidenStripButtonsForBoldLabels();
    HeightenStripButtonsForLabels();
}

void MainDialog::OnLanguageChanged(PdUiContext* /*context*/, std::uint64_t /*textId*/)
{
    // Registered after the buttons' labels, so they read the new language already; the strip was
    // scrolled back to its start before the relabelling.
    FitStripButtonsToLabels();
    if (m_toolsScroller == nullptr)
        return;
    // The fitting may have changed the button width, and the strip would go on scrolling by the
    // old one.
    m_toolsScroller->SetScrollRate(static_cast<int>(m_scrollUnit), 0);
    m_toolsScroller->Layout();
    TlUpdateContainingSizer(m_toolsScroller);
    ManualUpdateScrollButtons();
    if (m_initializationFinished)
        EnsureFullButtonCoverage();
    m_toolsScroller->Refresh();
}

// Inside another program's process the window is not raised and takes no focus on its own; in the
// dialog's own process both happen before the modal loop starts.
int MainDialog::ShowModal()
{
    AboutToOpen();
    if (m_app != nullptr && !m_app->IsRunningAsPlugIn()) {
        Raise();
        SetFocus();
    }
    return wxDialog::ShowModal();
}

bool MainDialog::Show(bool show)
{
    if (show) {
        AboutToOpen();
        if (m_app != nullptr && !m_app->IsRunningAsPlugIn()) {
            Raise();
            SetFocus();
        }
    }
    return wxDialog::Show(show);
}

// A refused password keeps the dialog open: AboutToClose has then activated the panel again and
// not uninitialized anything.
void MainDialog::OnOk(wxCommandEvent& /*event*/)
{
    if (AboutToClose(eCloseOk, true))
        AskForClose(false);
}

// The result needs no check, as AboutToClose asks for no password on cancel and returns true.
void MainDialog::OnCancel(wxCommandEvent& /*event*/)
{
    AboutToClose(eCloseCancel, true);
    AskForClose(true);
}

// Prepares the panels for the end, or returns false with the dialog still usable. The active panel
// is deactivated before the password is asked for, and activated again as a later activation if
// the user backs out. The user data is saved on OK alone, and after the password dialog, so a
// refusal leaves the saved data untouched.
bool MainDialog::AboutToClose(eCloseButtonInfo button, bool uninitialize)
{
    Base4Panels* active = GetCurrentActive();
    if (active != nullptr)
        active->Deactivate();
    bool goOn = true;
    if (button == eCloseOk && m_app != nullptr) {
        if (m_favorites != nullptr)
            m_app->SetCoreDataFavoriteSettingsData(PdGetCoreDefaults().GetFavoriteSettingsData());
        goOn = HandleShowPasswordDialog();
        if (goOn)
            PersistentUserData(m_context->GetModel(), PersistentUserData_Save, nullptr);
    }
    if (!goOn) {
        if (active != nullptr)
            active->Activate(false);
        return false;
    }
    if (uninitialize) {
        for (MainDialogPanelData& row : m_panels) {
            // Matches Initialize in ActivatePanel: panels that were made but never activated are
            // left out.
            if (row.panel != nullptr && row.isInitialized)
                row.panel->Uninitialize();
        }
    }
    return true;
}

// Ends the dialog in the way the application was started. A plug-in, or a dialog without
// application, returns the standard button id. Otherwise the start mode decides between ending the
// application's loop and reporting the result to the peer.
void MainDialog::AskForClose(bool cancelled)
{
    // A closing dialog makes no more panels in idle time.
    m_closing = true;
    // Comes before all the ways out below, so a confirmed record is handed back whichever of them
    // is taken.
    if (!cancelled && m_app != nullptr)
        m_app->ApplySettings();
    if (m_app == nullptr || m_app->IsRunningAsPlugIn()) {
        EndDialog(cancelled ? wxID_CANCEL : wxID_OK);
        return;
    }
    // A plug-in host hears of the close whether it started a process or the dialog on demand.
    const PdAppModel& model = m_context->GetModel();
    if (model.GetStartMode() != PdAppModel::StartMode_PlixProcess && !model.IsPlixMode()) {
        // Without a peer (start mode 0) there is no one to tell.
        if (model.GetStartMode() != PdAppModel::StartMode_None)
            PdeUiClosed();
        // Exit() would end a process without a running loop at once; the loop ends with its
        // window instead.
        m_app->ExitMainLoop();
        // A dialog shown without a modal loop removes itself; a modal one is left to whoever runs
        // ShowModal.
        if (!IsModal())
            Destroy();
        return;
    }
    if (!cancelled) {
        const std::string text = PdCoreData2String(m_context->GetCoreData(), PdSettingsTextForHost);
        // The length counts the closing zero: a text of 10 bytes is reported as 11. A cancel sends
        // a null text with length 0 and the last argument true.
        UiFinished(text.c_str(), static_cast<unsigned long>(text.size() + 1), false);
        AcceptAndClose();
    } else {
        UiFinished(nullptr, 0, true);
        EndDialog(0);
    }
}

// Asks for a password only with the secure output method. A mode other than 0 then always asks;
// mode 0 asks just when the record has no password, be it null or empty.
bool MainDialog::WouldShowPasswordDialog(const PdCoreData& record, PdSecurePrintPwDialog_e mode)
{
    if (static_cast<long>(record.Member<DtOutputMethod>().Val()) != sc_secureOutputMethod)
        return false;
    if (static_cast<int>(mode) != 0)
        return true;
    const char* password = record.Member<DtWaitModePassword>().Val();
    return password == nullptr || password[0] == '\0';
}

// True also when there was nothing to ask, so the caller can go on closing; false means that the
// user left the password dialog without confirming.
bool MainDialog::HandleShowPasswordDialog()
{
    if (m_app == nullptr ||
        !WouldShowPasswordDialog(m_context->GetCoreData(), m_context->GetModel().GetSecurePrintPwDialog().Enum()))
        return true;
    const PdUiContext& app = *m_context;
    const wxValidator* validator = TlGetExtendedValidator(TlExtValAlphaNumericSpace);
    const ShowPasswordDialogResult answer =
        ShowPasswordDialog(m_app, wxString(), wxString(), app.Localize(sc_passwordTitleTextId),
                           app.Localize(sc_passwordInfoTextId), app.Localize(sc_passwordIdLabelTextId), validator,
                           sc_passwordMinLength, sc_passwordMaxLength, app.Localize(sc_passwordLabelTextId),
                           app.Localize(sc_passwordRepeatTextId), validator, sc_passwordMinLength,
                           sc_passwordMaxLength);
    if (!answer.ok)
        return false;
    // Kept in named strings so that the pointers taken from them below stay valid until Set has
    // returned.
    const std::string id = answer.userId.utf8_string();
    const std::string password = answer.password.utf8_string();
    const PdSecurePrintMultiVals_t values(static_cast<PdSlotValue_t<DtOutputMethod>>(sc_secureOutputMethod), id.c_str(),
                                          password.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr);
    // Output method, id and password go in with one Set, so the model takes them as a single
    // change.
    m_context->GetModel().Set(PdAppModel::AutoUndoRecord, values);
    return true;
}

// The row keeps no favourites to select: only its buttons follow.
void MainDialog::UpdateFavoriteSettingsButtonUi(bool /*selectRecorded*/)
{
    if (m_favorites != nullptr)
        m_favorites->UpdateUi();
}

// Goes to the panel in view and does nothing when there is none. The file actions call it before
// they read or replace the record.
void MainDialog::PrepareForMajorDataChange()
{
    if (Base4Panels* active = GetCurrentActive())
        active->PrepareForMajorDataChange();
}

// Puts a new record, platform data or both into the model; either pointer may be null. The record
// goes through the Copy request for the persistent user data before the model gets it, so that
// order must stay.
void MainDialog::SetCoreDataAndBroadcastUpdating(bool loaded, PdCoreData* record, const PdPlatformData* platformData,
                                                 bool withInputSlot)
{
    if (m_app == nullptr)
        return;
    if (record != nullptr)
        PersistentUserData(m_context->GetModel(), PersistentUserData_Copy, record);
    m_context->GetModel().SetPlatformDataAndCoreData(
        platformData, record,
        withInputSlot ? PdAppModel::SetPlatCoreDataFlags_t(PdAppModel::InputSlotFromPlatformData)
                      : PdAppModel::SetPlatCoreDataFlags_t());
    // Panels not yet initialized are skipped; they get the new state from the refresh at their
    // first activation.
    for (MainDialogPanelData& row : m_panels) {
        if (row.panel != nullptr && row.isInitialized)
            row.panel->SettingsLoaded(loaded);
    }
}
