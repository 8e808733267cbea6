#pragma once
// The colour-management panel: whether the job takes the printer's colour management or manual
// settings, the RGB and CMYK conversions with their profiles and rendering intents, the printer
// profile and the optional settings, on four notebook pages. Its gather button reads the printer's
// colour profiles and colour-management defaults and sets the job to those defaults; a text then
// says whether the job still matches them, a marker beside each optional setting says which one
// does not, and a change the user makes by hand marks that default as overwritten (so that it is
// not set again). Two link buttons keep the image, graphics and text device-link profiles of one
// colour space equal.
//
// Its rows (ids 362 to 392) are one table in color_management_panel.cpp; which rows it offers for
// its own page and for the general panel is the offers table's (general_panel_offers.cpp).

#include <cstdint>
#include <list>

#include <wx/bookctrl.h>
#include <wx/event.h>

#include "ui/controls/color_profile_choice.h"
#include "ui/panels/base4panels.h"

class PdCcSuccessFailurePanel;
class TlCcBitmapButton;

class ColorManagementPanel : public Base4Panels, public PdColorManagementPanelAccess {
public:
    // The texts of the built-in table the panel shows itself.
    static constexpr std::uint64_t sc_matchTextId = 1010;     // "The current settings match ..."
    static constexpr std::uint64_t sc_mismatchTextId = 1011;  // "... do not match the Image Controller defaults."
    // "The setting does not match the Image Controller default."
    static constexpr std::uint64_t sc_markerTextId = 1739;
    static constexpr std::uint64_t sc_gatherTextId = 1368;    // "Acquire Color Management Data"
    static constexpr std::uint64_t sc_rgbLinkTextId = 1995;   // "Synchronize Profile Settings"
    static constexpr std::uint64_t sc_cmykLinkTextId = 1996;

    // The notebook's pages, in the order the panel knows them.
    enum Page_e : int { Page_Rgb = 0, Page_Cmyk = 1, Page_PrinterProfile = 2, Page_OptionalSettings = 3, Page_Count };

    // Base name "COLORMANAGEMENT"; the rows the offers table lists for this panel.
    ColorManagementPanel();
    ~ColorManagementPanel() override;

    // The row's control found in the layout (no parent) or made on the general panel's row, bound,
    // with its constraint icon and change handler; empty for an id without a control of that kind.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    void Initialize() override;
    void Activate(bool firstActivation) override;
    // With a new record the user's overwrites no longer count: the defaults are set again.
    void SettingsLoaded(bool loaded) override;

    TlCcBitmapButton* GetRgbLinkButton() const override { return m_rgbLinkButton; }
    TlCcBitmapButton* GetCmykLinkButton() const override { return m_cmykLinkButton; }

    // ---- Change handlers of the rows' controls ----
    // Colour management or the optional settings' choice of defaults changed: the job takes the
    // defaults (unless a Set is running, whose own cascade decides).
    void SetToColorManagementDefaults(wxEvent& event);
    // A change the user made to Dt: the printer's default of Dt, when it supplied one, no longer
    // applies. Changes the program makes (during a Set or a gather) never count.
    template <class Dt>
    void SetToOverwrittenByUi(wxEvent& event);

    // ---- Listeners ----
    void OnColorManagementChanges(CoreDataUpdateFlags_t flags);
    void OnUpdateDefaultsStateText(CoreDataUpdateFlags_t flags);
    void LocalizeDeviceLinkProfileLinkedButtonsToolTip(PdUiContext* app, std::uint64_t textId);
    void LocalizeNoteBookTabs(PdUiContext* app, std::uint64_t textId);

    // ---- Buttons ----
    void OnGatherClicked(wxCommandEvent& event);
    // Any click of a link button, pressing or releasing it: the group takes the image profile.
    template <class Image>
    void ChangeLinkedDeviceLinkProfilesOnAnyClicked(wxCommandEvent& event);

    // ---- What the panel shows ----
    // The defaults state text, hidden until the printer supplied a default, and the markers.
    void UpdateDefaultsStateText();
    // The marker named for the feature name (any case) lit or not; nothing when the panel has none.
    void ShowExclamationMark(const wxString& name, bool on);
    // Every marker lit exactly for the mismatched features, and only without manual settings.
    void ShowExclamationMark(const std::list<PdDataTraitReference>& mismatches);
    // A link button stays pressed only while its group's three profiles are equal.
    void UpdateLinkedProfilesButton();
    // With the printer's colour management the optional settings are what is left to set.
    void PossiblySwitchNotebook();

    wxBookCtrlBase* GetNotebook() const { return m_notebook; }
    // The page's position in the notebook, -1 when the layout has none.
    int GetPageIndex(Page_e page) const { return page >= 0 && page < Page_Count ? m_pageIndex[page] : -1; }
    PdCcSuccessFailurePanel* GetResultIndicator() const { return m_resultIndicator; }
    wxWindow* GetDefaultsStateText() const { return m_defaultsStateText; }
    wxWindow* GetGatherButton() const { return m_gatherButton; }

private:
    void FindNotebookPages();
    void LocalizeGroups();
    void PrepareGatherButton();
    void PrepareLinkButton(TlCcBitmapButton*& button, const char* name, const std::list<PdDataTraitReference>& group,
                           void (ColorManagementPanel::*onClick)(wxCommandEvent&));
    template <class Dt>
    void BindConversionButtons(void (ColorManagementPanel::*handler)(wxEvent&));
    // False while the panel gathers or a Set runs: then no change is the user's.
    bool IsUsersChange() const;

    wxBookCtrlBase* m_notebook = nullptr;
    wxWindow* m_gatherButton = nullptr;
    TlCcBitmapButton* m_rgbLinkButton = nullptr;
    TlCcBitmapButton* m_cmykLinkButton = nullptr;
    PdCcSuccessFailurePanel* m_resultIndicator = nullptr;
    wxWindow* m_defaultsStateText = nullptr;
    // Above 0 while the panel gathers from the printer.
    int m_updating = 0;
    int m_pageIndex[Page_Count] = {-1, -1, -1, -1};

    wxDECLARE_DYNAMIC_CLASS(ColorManagementPanel);
};
