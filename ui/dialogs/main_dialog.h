#pragma once
// The settings dialog's main window. It shows one settings panel at a time in its client area,
// offers one toolbar button per panel in a horizontally scrolling strip with a previous and a next
// button at its ends, and closes with OK or Cancel (Enter and Escape press them, as in every dialog
// of the driver: ui/widgets/dialog_keys.h) in the way the run mode needs: ending its modal
// run inside the print dialog's process, telling the print-dialog peer and leaving the loop in a
// process of its own, or handing the settings text to a PLIX host. The panels exist only as
// classes the class runtime knows by the names in the panel table; the user's order and
// visibility of their buttons are kept per printer (main_dialog_panel_order.cpp).
//
// A panel costs its native controls, so the dialog makes only the panel it shows first before it
// is shown. Every other panel is made (and pre-initialised) the first time something needs it: its
// toolbar button, FindPanel, GetPanels, a constraint change after the first paint that would show
// or hide its button; otherwise in idle time after the first paint, one panel per idle step, or one
// part of a panel that holds notebook pages (panel_making.h), which is finished at once when
// something needs it earlier. Until then its button is decided by the rules the panel registered
// (ui/panels/panel_button_rules.h), from the installed options and the UI state, as the panel itself
// would decide it.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <wx/dialog.h>
#include <wx/string.h>

#include "core/definitions/definition_enums.h"
#include "core/paper/platform_data.h"
#include "app_model/listeners/bound_listeners.h"
#include "core/record/core_data.h"
#include "ui/panels/panel_host.h"

class PdCcBitmapButton;
class PdCcFavoritesComboBox;
class PdCcToolsScroller;
class PdDialogHost;
class PdUiContext;
class wxIdleEvent;
class wxMouseEvent;
class wxPanel;
class wxSizer;
struct PdPanelButtonDecision;
struct PdPanelButtonRules;

// The panel table: 22 rows in their default order, every panel for both languages.
extern const PdDriverTypes_t sc_nFlagPsAndPcl;
extern const std::vector<MainDialogPanelData> arrPanels;

class MainDialog : public wxDialog, public PdPanelHost {
public:
    // One entry of a panel order: the panel's class name and whether the user keeps its button.
    struct PanelVisibility {
        wxString name;
        bool shown = true;
    };
    using PanelOrder_t = std::deque<PanelVisibility>;

    // The class runtime makes it without host.
    explicit MainDialog(PdDialogHost* app = nullptr);
    ~MainDialog() override;
    MainDialog(const MainDialog&) = delete;
    MainDialog& operator=(const MainDialog&) = delete;

    // Builds the window from the layout document, puts the rows in the stored order, decides their
    // buttons and binds every handler; it makes no panel. False, with nothing bound, when one of the
    // tool strip, the client area or the previous and next buttons is missing.
    bool Create(wxWindow* parent);
    PdUiContext* GetUiContext() const override { return m_context; }
    // Every row with its panel made: whoever walks the rows may ask any row's panel.
    const std::vector<MainDialogPanelData>& GetPanels() const override;
    // The rows as they stand, a row possibly without panel yet.
    const std::vector<MainDialogPanelData>& GetPanelRows() const { return m_panels; }
    bool IsInitializationFinished() const { return m_initializationFinished; }

    // ---- Panels ----
    // The row of the class with its panel made; null for an empty name or none.
    MainDialogPanelData* FindPanel(const wxString& className) override;
    // The row's panel, made from the layout document and pre-initialised when the row has none
    // yet; null when it cannot be made (or the dialog is going).
    Base4Panels* MakePanel(MainDialogPanelData& row);
    // True while rows without panel yet remain to be made in idle time (a panel in parts counts
    // until it is whole).
    bool HasPanelsToMake() const;
    // The current row's panel while it is shown, else null.
    Base4Panels* GetCurrentActive() const override;
    // The custom sizes dialog of the kind (ShowCustomSizeDialogKind_e) over this dialog; nothing
    // without a host.
    void ShowCustomSizeDialog(int kind) override;
    // The general panel's toolbar button exists and is shown.
    bool IsGenericPanelShown() const override;
    // Hides the current panel and shows the row's: its first activation initialises it. True also
    // when the row is current already; false for a row without panel.
    bool ActivatePanel(MainDialogPanelData& row);
    // The same for a row given by identity; false unless it is one of GetPanels().
    bool ActivatePanel(const MainDialogPanelData& row) override;
    // The customisation dialogs over this dialog; wxID_CANCEL without a host.
    int ShowCustomizeGeneralPanelDialog() override;
    int ShowCustomizePanelOrderDialog() override;
    // The first row the user keeps, no constraint hides and that activates.
    bool ActivateFirstPanel();
    // Records who wants the panel's button shown or hidden and shows it only when both allow it;
    // true when the button's visibility changed.
    bool ShowPanel(const wxString& className, bool show, ConstrainPanel_e who) override;

    // ---- Tool strip and wheel routing (main_dialog_toolbar.cpp) ----
    // The wheel over the strip or its end buttons scrolls the strip, wherever the event arrives:
    // binds the wheel of the window and of every descendant that is not part of the strip.
    void PrepareForToolbarWheelHandling(wxWindow* window) override;
    // Scrolls the strip to `position` scroll units, unclamped, then updates the end buttons.
    void ScrollToolsToX(int position);
    // Scrolls by `delta` units within 0 to 21.
    void ScrollTools(int delta);
    // The step of the previous and next buttons, in scroll units.
    int GetScrollStep() const;
    void ManualUpdateScrollButtons();
    // Updates the end buttons and narrows the strip to the whole buttons that fit from where it
    // stands, so that none shows cut at its right edge.
    void EnsureFullButtonCoverage();
    bool ShouldHaveWheelPriority(const wxWindow* window) const;

    // Every strip button as wide as the widest label drawn on one line in bold (the selected
    // button's look), so that no label is cut when its button is selected; one width for all, the
    // strip's scroll unit.
    void WidenStripButtonsForBoldLabels();
    // Every strip button as high as the tallest picture and label drawn at that width (a longer
    // translation wraps onto a second line of bold text); never lower than the layout made them.
    void HeightenStripButtonsForLabels();
    // The strip's buttons sized for their labels from the sizes the layout gave them, the two
    // above; again after a language change, so that the strip fits the new labels (and the first
    // sizes come back with the first language).
    void FitStripButtonsToLabels();
    void OnLanguageChanged(PdUiContext* context, std::uint64_t textId);

    // ---- Opening and closing ----
    int ShowModal() override;
    bool Show(bool show = true) override;
    // Deactivates the active panel; for OK resets the favourites header, asks for the secure-print
    // password where needed and saves the persistent user data; uninitialises the panels when asked.
    // False, with the panel active again, when closing must not go on.
    bool AboutToClose(eCloseButtonInfo button, bool uninitialize) override;
    // Applies the settings (unless cancelled) and ends as the run mode requires.
    void AskForClose(bool cancelled) override;
    // Whether OK would ask for the secure-print id and password for this record and setting.
    static bool WouldShowPasswordDialog(const PdCoreData& record, PdSecurePrintPwDialog_e mode);
    // True when closing may go on: no dialog needed, or one confirmed and its values set.
    bool HandleShowPasswordDialog();

    // ---- Data changes from outside ----
    void UpdateFavoriteSettingsButtonUi(bool selectRecorded);
    void PrepareForMajorDataChange();
    void SetCoreDataAndBroadcastUpdating(bool loaded, PdCoreData* record, const PdPlatformData* platformData,
                                         bool withInputSlot);

    // ---- Panel order and visibility (main_dialog_panel_order.cpp) ----
    // Applies the order stored for the printer; true only when one of 22 entries was applied.
    bool LoadPanelOrderAndVisibility();
    // Reorders the rows and the toolbar buttons and sets the user's visibility; nothing unless the
    // order has one entry per row.
    void SetPanelOrderAndVisibility(const PanelOrder_t& order);
    // Stores the current order, or removes the stored one when the state is the default.
    void SavePanelOrderAndVisibility() const;
    void SetDefaultPanelOrderAndVisibility();

protected:
    wxSize DoGetBestSize() const override;

private:
    // The listener that decides a row's button by one of its panel's rules while the row has no
    // panel yet: the row's class name and the rule's place among its rules.
    struct ButtonStandIn {
        wxString className;
        std::size_t rule;
    };
    class FirstPaintFilter;
    struct PanelInMaking;

    // Makes the row's panel from the layout document, or its first part when it is made in parts:
    // the row is being made then; null, the row failed, when it does not load.
    std::unique_ptr<PanelInMaking> StartMaking(MainDialogPanelData& row);
    // Makes the rest, gives the row its panel (made) and pre-initialises it.
    Base4Panels* FinishMaking(MainDialogPanelData& row, PanelInMaking& making);

    // The row of the class as it stands; null for an empty name or none.
    MainDialogPanelData* FindRow(const wxString& className);
    // Decides the buttons of the rows without panel from their panels' rules, as the panels would
    // on their start, and binds the rules that follow notifications.
    void StartButtonStandIns();
    void EndButtonStandIns(const MainDialogPanelData& row);
    void OnButtonStandInNotified(CoreDataUpdateFlags_t flags, ButtonStandIn& standIn);
    bool WouldChangeButton(const MainDialogPanelData& row, const PdPanelButtonDecision& decision) const;
    void ApplyButtonDecision(MainDialogPanelData& row, const PdPanelButtonRules& rules,
                             const PdPanelButtonDecision& decision);
    void OnFirstPaint();
    void OnIdle(wxIdleEvent& event);
    // The panel area's panels and the strip's buttons each in one window the scrolled window moves.
    void HoldScrolledContents();
    // OK and Cancel join the load and save row.
    void MoveStandardButtonsToRow();
    void AboutToOpen();
    PdCcBitmapButton* GetCurrentButton() const;
    void RefreshStripButtons();
    void FitStripToWholeButtons();

    void OnCommand(wxCommandEvent& event);
    void OnMainBtnPrevClick(wxCommandEvent& event);
    void OnMainBtnNextClick(wxCommandEvent& event);
    void OnMainBtnPrevUpdate(wxUpdateUIEvent& event);
    void OnMainBtnNextUpdate(wxUpdateUIEvent& event);
    void OnToolWheelWheeled(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    MainDialogPanelData* m_current = nullptr;
    PdCcToolsScroller* m_toolsScroller = nullptr;
    std::uint32_t m_scrollUnit = 0;
    // Each strip button with the size the layout gave it, before it was fitted to its label.
    std::vector<std::pair<PdCcBitmapButton*, wxSize>> m_stripLayoutSizes;
    wxPanel* m_client = nullptr;
    wxWindow* m_panelArea = nullptr;  // the window in m_client that holds the panels
    PdCcBitmapButton* m_prevButton = nullptr;
    PdCcBitmapButton* m_nextButton = nullptr;
    PdDialogHost* m_app = nullptr;
    PdUiContext* m_context = nullptr;  // the host's
    PdCcFavoritesComboBox* m_favorites = nullptr;
    bool m_initializationFinished = false;
    std::vector<MainDialogPanelData> m_panels;
    bool m_painted = false;
    bool m_closing = false;
    std::unique_ptr<FirstPaintFilter> m_firstPaintFilter;  // installed until the first paint
    // The panel idle time makes in parts, not yet whole: the one row being made between idle steps.
    std::unique_ptr<PanelInMaking> m_making;
    // The bindings of the stand-ins by the rows' class names, and the picture set each put last.
    std::map<wxString, std::vector<unsigned long>> m_standInBindings;
    std::map<wxString, int> m_standInPictures;

    wxDECLARE_DYNAMIC_CLASS(MainDialog);
};

// The sizer among `in` and its nested sizers that directly holds `wanted`; null when none or
// either is null.
wxSizer* FindSizerForSizer(wxSizer* in, wxSizer* wanted);

// ---- Panel order helpers (main_dialog_panel_order.cpp) ----
bool ArePanelsInDefaultOrderAndVisibility(const std::vector<MainDialogPanelData>& rows);
// The index of the first row of that class; all ones when none.
std::uint64_t GetPanelIndexByPanelName(const std::vector<MainDialogPanelData>& rows, const wxString& name);
