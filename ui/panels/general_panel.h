#pragma once
// The general panel, the first page of the settings dialog: rows the user picks from every panel's
// offers, each built by the panel that owns it into a grid that must fit the page, above the quick
// print group, with the envelope-only notice between them. The user's rows are kept per printer
// (general_panel_store.h); the defaults are the panel's own offers. The rows are built and fitted
// by general_panel_rows.cpp.
//
// The customisation dialog previews a choice (preview: neither list changes, nothing is stored)
// and commits it; a row listener falls back to the defaults when one update hides every row.

#include <array>
#include <climits>
#include <list>
#include <map>

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include "ui/panels/base4panels.h"
#include "ui/panels/quick_print_presets.h"

class PdCcBitmapButton;
class wxStaticBox;
class wxStaticText;

// The entry a row of the grid shows, as the grid item's user data.
class CustomGeneralPanelControlDataObject : public wxObject {
public:
    explicit CustomGeneralPanelControlDataObject(const CustomGeneralPanelControlData& entry) : m_entry(entry) {}
    const CustomGeneralPanelControlData& GetEntry() const { return m_entry; }

private:
    CustomGeneralPanelControlData m_entry;
};

// A horizontal box whose minimum width is 1 pixel: a row never widens the row area, its controls
// shrink with the column instead.
class HorzBoxSizerEx : public wxBoxSizer {
public:
    HorzBoxSizerEx() : wxBoxSizer(wxHORIZONTAL) {}
    wxSize CalcMin() override;
};

// One row's sizers: the label (unless the control labels itself) and the control with what follows
// it, a third and two thirds of the row's width; the additional items are taken over (the list
// keeps empty slots) and keep their space while hidden. The grid's item for the row, or null
// without a control; the caller owns it.
wxSizerItem* CreateCommonSizerHierarchy(wxWindow* control, wxWindow* label, const wxSizerFlags& flags,
                                        std::list<wxSizerItem*>& items);
// Adds `add` to every item of the sizer, at every depth, that has a flag outside it, and removes
// `remove` from every item that has one of its bits; items with flags 0 keep them.
void RecursivelyHandleFlags(wxSizer* sizer, int add, int remove);

class GenericPanel : public Base4Panels {
public:
    // Base name "GENERIC"; the offers table's rows, the conditional ones too: its seven feature rows
    // for the general panel, then the envelope notice and the quick print group whatever is asked
    // (the own page prepares only those two).
    GenericPanel();
    ~GenericPanel() override;

    using Base4Panels::PrepareControl;
    // The feature rows are made on the parent: the page size as read-only text, the orientation as
    // read-only text (a radio panel in PLIX mode), tray, staple, punch and colour mode as choices,
    // the copies as a spin. The quick print group and the envelope notice are the page's own, found
    // and labelled once; the notice takes its large, bold, orange look then.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // The own page's two items, the general box, the quick print buttons with the listener of their
    // pictures, the row area, the defaults and the stored rows; the rows themselves wait for the
    // first activation.
    void Initialize() override;
    // The first builds the rows; every one adapts the buttons to read-only mode and redraws them.
    void Activate(bool firstActivation) override;
    void Deactivate() override;
    // After the user's page-size or orientation change on a row: the binding side the page suits.
    void UpdateBindingDefaults(wxEvent& event);

    // The rows the user chose (the defaults when none).
    void GetCustomizedFeatureList(CustomGeneralPanelControlDatas_t& entries) const override;
    const CustomGeneralPanelControlDatas_t& GetDefaultFeatureList() const { return m_defaultList; }
    // Shows the list's rows (an empty list: the defaults, or nothing in a preview); without preview
    // the list becomes the user's and is stored. Rows that do not fit are dropped from the end and
    // appended to `dropped`, last first; a preview that drops rings the bell.
    void SetCustomizedFeatureList(const CustomGeneralPanelControlDatas_t& list, bool preview,
                                  CustomGeneralPanelControlDatas_t* dropped);
    // Throws a preview away: the user's rows again.
    void UndoCustomizedFeatureList();
    // Every offer of every panel whose toolbar button is shown, in the dialog's panel order.
    CustomGeneralPanelControlDatas_t GetAllShownFeatures() const;
    // ... of the one panel of that class, made if it was not; empty while its button is hidden.
    CustomGeneralPanelControlDatas_t GetShownFeaturesOf(const wxString& panelName) const;

    // The row listener: an update that hides every row feature brings the defaults back.
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags);
    // The installed options changed: the rows again, as the panels now offer them.
    void ApplyInstallableOptionsUpdateToUi(CoreDataUpdateFlags_t flags);

    // ---- Quick print buttons ----
    // The button of the preset, null when the page has none.
    PdCcBitmapButton* GetQuickPrintButton(PdQuickPrintPreset_e preset) const { return m_quickPrintButtons[preset]; }
    // A click: the preset through the change pipeline, then the OK button's step before closing and,
    // when that lets the dialog go, the close with the settings applied.
    void OnPrintSimplex(wxCommandEvent& event);
    void OnPrintDuplex(wxCommandEvent& event);
    void OnPrintBooklet(wxCommandEvent& event);
    // A value change (flag 1) redraws each button: its picture is the print preview of the working
    // record with its preset applied, at the button's client size less its label and 10 pixels, and
    // its description that copy's page size (none in PLIX mode). Then the button of the first
    // preset the working record is (booklet, 2-sided, 1-sided) is selected, the others are not.
    // Only while the panel is active: the activation redraws.
    void OnUpdateButtonImagesFromExtern(CoreDataUpdateFlags_t flags);
    // A button's size event: only a size other than the last it had (at first (0, 0)) redraws, that
    // button alone, and only while the panel is active; before, the size is kept and the activation
    // draws every button at the size it has then.
    void OnUpdateButtonSize(wxSizeEvent& event);
    // The redraw of a value change, of every button or of the one given only.
    void RedrawQuickPrintButtons(CoreDataUpdateFlags_t flags, const wxWindow* only);
    // The button of the first preset the working record is takes the focus; none that matches
    // leaves it where it is.
    void SetFocusToQuickButton();
    // The buttons are disabled while the dialog is read-only.
    void AdaptReadOnlyMode();

    void LoadUserdefinedControls();
    void SaveUserdefinedControls() const;

    // The page's windows; null before Initialize.
    wxPanel* GetRowArea() const { return m_rowArea; }
    wxStaticBox* GetGeneralBox() const { return m_generalBox; }
    wxStaticBox* GetQuickPrintBox() const { return m_quickPrintBox; }
    wxStaticText* GetEnvelopeNotice() const { return m_envelopeNotice; }
    // The binding of the row listener; 0 for none.
    unsigned long GetRowListenerHandle() const { return m_rowListenerHandle; }
    // The height the rows may take: the general box's inside without the quick print group (at
    // most `quickPrintAtMost` of it) and the notice, where they are shown. Only after Initialize.
    int GetAvailableRowHeight(bool quickPrintShown, bool noticeShown, int quickPrintAtMost = INT_MAX) const;
    // The least height the quick print group takes: its buttons and its box's borders as measured,
    // which is what it counts with when two columns still do not fit. Only after Initialize.
    int GetQuickPrintGroupLeastHeight() const;

private:
    void OnSize(wxSizeEvent& event);
    // Shows or hides the notice; the first show gives it its look (large, bold, orange).
    void ShowEnvelopeNotice(bool show);
    void PrintWithPreset(PdQuickPrintPreset_e preset);
    // The first preset of the match order that the working record is and whose button is usable;
    // false for none.
    bool FindMatchingQuickPrintPreset(PdQuickPrintPreset_e& found) const;
    void AddConstraintIcons(const CustomGeneralPanelControlData& entry, const std::list<wxWindow*>& icons);
    void RemoveConstraintIcons(const CustomGeneralPanelControlData& entry);

    wxStaticBox* m_quickPrintBox = nullptr;
    std::array<PdCcBitmapButton*, sc_quickPrintPresetCount> m_quickPrintButtons{};
    // The size each quick print button last had; none yet reads as (0, 0).
    std::map<const wxWindow*, wxSize> m_buttonSizes;
    wxStaticBox* m_generalBox = nullptr;
    wxStaticText* m_envelopeNotice = nullptr;
    bool m_envelopeNoticeStyled = false;
    wxPanel* m_rowArea = nullptr;
    CustomGeneralPanelControlDatas_t m_defaultList;
    CustomGeneralPanelControlDatas_t m_customizedList;
    unsigned long m_rowListenerHandle = 0;
    bool m_rebuilding = false;
    bool m_rebuildPending = false;
    wxSize m_lastPanelSize{0, 0};
    // Between Activate and Deactivate.
    bool m_active = false;
    std::map<CustomGeneralPanelControlData, std::list<wxWeakRef<wxWindow>>> m_rowIcons;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(GenericPanel);
};
