#pragma once
// The paper page of the settings dialog, behind the toolbar button "MAIN_BTN_PAPER": the input tray
// and the job's paper profile (both also offered to the general panel), the media each paper
// source holds (the tray list), the printer's paper profiles (the profile list), fetching tray
// media, profiles and installed options from the printer, and registering profiles of custom size
// as the user's custom papers. Created by class name from the layout "PaperPanel".
//
// The tray list is filled and edited in paper_panel_trays.cpp, the profile list in
// paper_panel_profiles.cpp; their columns are the tables of paper_list_columns.h.

#include <array>
#include <cstdint>
#include <list>
#include <string>

#include <wx/button.h>

#include "core/definitions/tray_table.h"
#include "core/paper/page_size_data.h"
#include "core/paper/paper_profile_data.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/paper_list_columns.h"
#include "util/base/flag_set.h"

class PdCcPaperProfileChoice;
class PdCcSuccessFailurePanel;

class PaperPanel : public Base4Panels {
public:
    // What a gathering asks the printer for.
    enum GatherDataFlags_e : unsigned int {
        GatherData_MediaInformation = 1,
        GatherData_PaperProfiles = 2,
        GatherData_InstallableOptions = 4,
    };
    using GatherDataFlags_t = TlFlagSet<GatherDataFlags_e, 0>;

    // Base name "PAPER"; the offers table's rows: the input tray (11) and the job's paper profile
    // (12) for flag 1, 2 or both.
    PaperPanel();
    ~PaperPanel() override;

    // ---- What the main dialog and the general panel ask ----
    // Rows 11 and 12, each with its constraint icon and label text; the profile choice gets its
    // filter buttons (the page's own, or three new ones right of the row on a parent).
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // Binds the page: the two rows, both lists with their columns, the listeners, the texts and
    // buttons, then fills the lists.
    void Initialize() override;
    // The result of the last gathering is no longer shown.
    void Activate(bool firstActivation) override;
    // Loaded settings take the printer's tray media again once it has been gathered.
    void SettingsLoaded(bool flag) override;
    // The rows' features, then the six media features of the automatic source and of the twelve
    // trays.
    void GetPanelButtonFeatures(std::list<PdDataTraitReference>& features) override;

    // ---- Listeners ----
    // An installed option shown or hidden (256, 512, 1024, 2048) rebuilds the tray list, unless
    // the list is handling its own edit.
    void ApplyInstallableOptionsUpdateToUi(CoreDataUpdateFlags_t flags);
    // A tray feature's value (1) rebuilds the tray list, unless the list is handling its own edit.
    void ApplyMediaDataUpdateToUi(CoreDataUpdateFlags_t flags);
    // A new measure unit (1) refills the profile list, which shows sizes in it.
    void ApplyMeasureUnitUpdateToUi(CoreDataUpdateFlags_t flags);
    // A language change refills both lists.
    void RelocalizePaperStrings(PdUiContext* app, std::uint64_t textId);

    // ---- Gathering and registering ----
    void OnGatherClicked(wxCommandEvent& event);
    // Asks the printer for what the flags name (options, then profiles, then tray media), shows
    // whether tray media or profiles came, and refreshes what came.
    void GatherMediaInformationAndPaperProfiles(const GatherDataFlags_t& flags);
    // Registers the selected profiles of custom size as the user's custom papers.
    void AddCustomPaperList(wxCommandEvent& event);

    // ---- The tray list (paper_panel_trays.cpp) ----
    void UpdateTraySettings();
    void UpdateTraySetting(PdUniversalTray_e tray);
    void HandleTraySettings(TlCcListCtrlEvent& event);

    // ---- The profile list (paper_panel_profiles.cpp) ----
    void UpdatePaperProfilesList();
    void OnPaperProfileChecked(TlCcListCtrlEvent& event);
    void OnPaperProfileSelectionChanged(wxCommandEvent& event);
    void UpdatedButtonsBasedOnSelection();
    void OnSelectClicked(wxCommandEvent& event);

    // ---- State ----
    PdCcListCtrl* GetTrayList() const { return m_trayList; }
    PdCcListCtrl* GetProfileList() const { return m_profileList; }
    // A column's index in its list; -1 while it is missing.
    long GetTrayColumn(PdTrayListColumn_e column) const { return m_trayColumns[column]; }
    long GetProfileColumn(PdProfileListColumn_e column) const { return m_profileColumns[column]; }
    // Set by the first gathering whose tray-media query succeeded; never cleared.
    bool IsMediaGathered() const { return m_mediaGathered; }
    // Not 0 while a gathering runs.
    unsigned int GetGatherDepth() const { return m_gatherDepth; }
    // Set while the tray list handles one of its own editing events.
    bool IsHandlingTrayEdit() const { return m_handlingTrayEdit; }

private:
    void BindLists(PdUiContext& app);
    void BindListeners(PdUiContext& app);
    void BindTextsAndButtons(PdUiContext& app);
    // The row's constraint icon and label text, and the profile choice's filter buttons.
    void FinishRow(CustomGeneralPanelFeature_e id, wxWindow* parent, const PdDataTrait& trait, PrepareControlData& row,
                   PdUiContext& app);
    void SetUpFilterButtons(PdCcPaperProfileChoice* choice, wxWindow* parent, PrepareControlData& row,
                            PdUiContext& app);
    // A tray row's profile number and name, size and feed direction (paper_panel_trays.cpp).
    template <class Tray>
    void FillTrayOnlyCells(unsigned long item, PdUiContext& app);
    // The user's colour without a name paints the row's name cell red.
    void MarkMissingColorName(unsigned long item);
    // Sorts again, the red name cells kept.
    void ReSortTrayList();
    // A profile row's cells (paper_panel_profiles.cpp).
    void FillProfileRow(unsigned long item, const PdPaperProfileData& profile, PdUiContext& app);

    PdCcSuccessFailurePanel* m_result = nullptr;
    wxButton* m_gatherButton = nullptr;
    wxButton* m_registerButton = nullptr;
    wxButton* m_selectButton = nullptr;
    bool m_mediaGathered = false;
    PdCcListCtrl* m_trayList = nullptr;
    PdPaperListColumnIndexes_t<TrayColumn_Count> m_trayColumns;
    PdCcListCtrl* m_profileList = nullptr;
    PdPaperListColumnIndexes_t<ProfileColumn_Count> m_profileColumns;
    unsigned int m_gatherDepth = 0;
    bool m_handlingTrayEdit = false;

    wxDECLARE_DYNAMIC_CLASS(PaperPanel);
};

// The name under which the profile can be registered as a custom paper among the papers: the
// profile's name, else the first of "name (2)" to "name (9999)" that no paper has; empty for a
// null profile or when every one is taken. True when a paper of that name family (the name or a
// numbered one) already has the profile's size, compared in tenths of a millimetre.
bool FindUsableCustomPaperName(const PdPaperProfileData* profile, const std::list<PdPageSizeData>& papers,
                               std::string& name);
