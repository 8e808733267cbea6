#pragma once
// The page of the two tab papers ("TABSETTINGS"), tab 1 and tab 2, that the tabs of the per-page
// tab entries print on: for each its tray, size, number of tabs in a set, the spaces above the
// first and below the last tab, the tab height, the font with its style, size and line spacing,
// and the text's orientation and positions; for both the tab image shift and the tab ejection.
//
// Beyond its 31 bound rows (tab_settings_panel_rows.cpp) the page keeps each tab height within
// what the paper, the two spaces and the number of tabs leave, moves the height to the new size's
// default when the size changes while the height is still the default of the other size, lets the
// user pick one tab of one set of the per-page tab entries and shows its text in the entry's
// colour, and draws two previews per paper: the whole set, where a click picks a tab, and the
// picked tab's nose enlarged with its text. A plug-in host cannot pick a tab: the choices are off
// and the enlarged previews hidden there.

#include <array>
#include <cstdint>
#include <list>
#include <utility>

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/string.h>

#include "app_model/app_model.h"
#include "core/definitions/feature_families.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/record/definition_records.h"
#include "ui/panels/base4panels.h"

class PdCcNotebook;

// The tab page sizes' heights in 1/denominator mm: the largest tab height of the size and the
// height a tab of it starts with; 0 for any other size.
unsigned int GetMaxTabHeight(PdPageSize_e pageSize, unsigned int denominator);
unsigned int GetDefaultTabHeight(PdPageSize_e pageSize, unsigned int denominator);
// The tab size whose default height a size change compares with: the letter tab for both A4 tab
// sizes, the first A4 tab size for the letter tab and any other size.
PdPageSize_e GetOtherTab(PdPageSize_e pageSize);

// What a tab set's lengths allow its height, all in one denominator.
struct PdTabHeightFit {
    unsigned int minimum = 0;
    unsigned int maximum = 0;
    unsigned int height = 0;  // the height brought into the range
};
// Nothing for a size without known dimensions or spaces that reach the paper's edge. One tab in a
// set fills the edge the spaces leave; more range from the height's least value to the smaller of
// the size's largest height and the edge left.
bool PdFitTabHeight(PdPageSize_e pageSize, unsigned int denominator, unsigned int spaceAbove,
                    unsigned int spaceBelow, unsigned int tabCount, unsigned int height, unsigned int leastHeight,
                    PdTabHeightFit& fit);

// The tab entries of one paper as sets: runs of entries of that tab type with rising tab numbers
// (entries of the other paper, other entries and tabs without number are passed over). The number
// of sets; `visit(entry, tab number, set number)` is told each counted entry and stops the walk by
// answering true.
template <class Visit>
unsigned int PdWalkTabSets(const PdTrayRanges_t& entries, PdTPPSTabType_e type, Visit&& visit)
{
    unsigned int sets = 0;
    unsigned int previous = 0;
    for (const PdRangeOf<PdTrayData>& entry : entries) {
        const PdTabSubData& tab = entry.value.tab;
        if (!entry.value.IsTab() || tab.tabType != type || tab.tabPosition == 0)
            continue;
        const unsigned int number = tab.tabPosition;
        if (previous >= number)
            ++sets;
        else if (previous == 0)
            sets = 1;
        previous = number;
        if (visit(entry, number, sets))
            break;
    }
    return sets;
}

// The font-size spin's stepping and decimals for a value of its own scale, `factor` its units per
// point: below 8 pt half steps and one decimal always; from 8 pt whole steps up and a decimal only
// when there is one; at 8 pt itself a step down is a half step.
struct PdFontSizeFormat {
    unsigned long stepsUp;
    unsigned long stepsDown;
    unsigned long minDecimals;
    unsigned long maxDecimals;
};
PdFontSizeFormat PdGetFontSizeFormat(int value, unsigned long factor);

class TabSettingsPanel : public Base4Panels {
public:
    // What the enlarged preview writes on the nose.
    struct SelectedTabData {
        SelectedTabData() = default;
        explicit SelectedTabData(const wxString& shown) : text(shown) {}
        SelectedTabData(const wxColour& shownColour, const wxString& shown) : colour(shownColour), text(shown) {}
        wxColour colour = *wxBLACK;
        wxString text;
    };
    // The page's font-name choices are bound choices of the layout whose items are the tab fonts.
    using FontChoice = PdCcChoice;

    // Base name "TABSETTINGS"; the offers table's rows: with flag 2 the 31 rows of the page, nothing
    // for the general panel.
    TabSettingsPanel();
    ~TabSettingsPanel() override = default;

    // ---- Base4Panels ----
    // One row, on the page or on a parent (tab_settings_panel_rows.cpp). The font names have no
    // row on a parent.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // The rows bound, the tab choices filled, the previews drawn and repainted with the features
    // they show, the heights fitted (recorded: opening the page is a change when a height moves,
    // and a Set even when none does), the texts localised.
    void Initialize() override;
    // The tab choices and texts follow entries another panel changed.
    void Activate(bool firstActivation) override;
    // After a whole record: the choices, the heights fitted and shown as stored.
    void SettingsLoaded(bool flag) override;

    // ---- The tab heights ----
    // Fits the height spin's range and the height to the paper, spaces and tab count; the Set of the
    // height carries the flag. Nothing without the height spin.
    void FixMinMaxTab1Height(PdAppModel::AutoUndoFlag_e flag) { FixMinMaxHeight<PdTabSet<PdTPPSTabType_Tab1>>(flag); }
    void FixMinMaxTab2Height(PdAppModel::AutoUndoFlag_e flag) { FixMinMaxHeight<PdTabSet<PdTPPSTabType_Tab2>>(flag); }

    // ---- The tab picked ----
    // The tab choice gets "No Setting" and one item per tab of a set, the set choice one per set
    // of the paper's entries ("No Setting", disabled, without any); `selected` is picked when it is
    // one of the tabs. Nothing without an application.
    void PrepareTabSelection(PdCcChoice* tabChoice, PdCcChoice* setChoice, PdTPPSTabType_e type,
                             unsigned int tabCount, unsigned int selected);
    unsigned int GetTabSetCount(PdTPPSTabType_e type, unsigned short tabCount) const;
    // The text and colour of tab `tabNumber` (1-based) of set `setIndex` (0-based) among the entries;
    // "Sample" in black for tab 0, in English for a Japanese interface whose font takes no Unicode
    // text; empty in black for no tabs or no such entry.
    SelectedTabData GetTextOfSelectedTab(unsigned long tabNumber, unsigned long setIndex, unsigned short tabCount,
                                         const char* fontName, PdTPPSTabType_e type) const;
    // Both papers' choices and texts again, and their previews repainted.
    void UpdateCurrentSelectionChoices();
    // The notebook's pages named "Tab 1" and "Tab 2" in the language.
    void LocalizeNoteBookTabs(PdUiContext* app, std::uint64_t textId);
    // The tab and set choices again, whose first item ("No Setting") and picked tab's text are
    // texts of the language.
    void LocalizeSelectionChoices(PdUiContext* app, std::uint64_t textId);

    // ---- The font controls (tab_settings_panel_rows.cpp) ----
    // The page's font-name choice of the row name ("TAB1FONTNAME") filled with the tab fonts and
    // bound to the feature; null when the page has none.
    template <class Dt>
    FontChoice* BindFont(const wxString& name, const Dt& trait, const PdStringFeature& definition, PdUiContext* app);
    // Selects the font's item (no event); for a font the choice does not hold, the language's
    // default font or the first item with the choice's event, which stores it.
    void SetFontSelection(FontChoice* choice, const char* fontName) const;
    // The font-size spin's format for the value, and with `refresh` the text written in it.
    static void UpdateFontSizeFormat(PdCcSpinCtrl* spin, int value, bool refresh);
    void OnFontSizeUpdate(wxCommandEvent& event);

    // What a test needs of a paper: its picked tab and what its enlarged preview shows.
    unsigned int GetSelectedTab(PdTPPSTabType_e type) const { return Of(type).selectedTab; }
    const SelectedTabData& GetSelectedTabData(PdTPPSTabType_e type) const { return Of(type).selectedData; }
    PdCcSpinCtrl* GetHeightSpin(PdTPPSTabType_e type) const { return Of(type).height; }

private:
    // The windows and the picked tab of one paper; the windows belong to the layout.
    struct Paper {
        PdCcSpinCtrl* height = nullptr;
        PdCcSpinCtrl* count = nullptr;
        PdCcChoice* tabChoice = nullptr;
        PdCcChoice* setChoice = nullptr;
        wxWindow* genericPreview = nullptr;
        wxWindow* orientationPreview = nullptr;
        unsigned int selectedTab = 0;
        SelectedTabData selectedData;
    };
    Paper& Of(PdTPPSTabType_e type) { return m_papers[type == PdTPPSTabType_Tab2 ? 1 : 0]; }
    const Paper& Of(PdTPPSTabType_e type) const { return m_papers[type == PdTPPSTabType_Tab2 ? 1 : 0]; }

    template <class Set>
    void FixMinMaxHeight(PdAppModel::AutoUndoFlag_e flag);
    // The choices, the previews with their handlers and the states of one paper's windows.
    template <class Set>
    void InitializePaper();
    // The paper's picked tab and its text from the two choices, the previews repainted.
    template <class Set>
    void TakeSelection(bool refill);
    template <class Set>
    unsigned int TabAtPoint(const wxWindow& preview, const wxPoint& point, unsigned int currentTab) const;

    // After the size choice's own binding: the default height of the new size when the height is
    // the other size's default, then the height fitted as part of the user's change.
    template <class Set>
    void OnPageSizeChange(wxEvent& event);
    // After the tab count's or a space's own binding: the height fitted as part of the change, and
    // for a new count the tab choices again.
    template <class Set>
    void OnFeatureChangeWhichMightChangeTheRangeOfHeight(wxEvent& event);
    template <class Set>
    void OnSelectionChanged(wxCommandEvent& event);
    template <class Set>
    void OnDrawGenericPreview(wxPaintEvent& event);
    template <class Set>
    void OnDrawOrientationAndPositionPreview(wxPaintEvent& event);
    template <class Set>
    void OnMouseDoHandCursor(wxMouseEvent& event);
    template <class Set>
    void OnMouseOnPreviewClicked(wxMouseEvent& event);

    // The font choice's listener of its feature, with its binding and label, and its selection.
    template <class Dt>
    void OnUpdateFontFromExtern(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& items,
                                std::pair<BindablePrivateDataEx<Dt>, wxStaticText*>& data);
    template <class Dt>
    void OnFontChange(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);
    // The extras a row gets beyond its bound control (tab_settings_panel_rows.cpp).
    void AddRowExtras(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row);

    std::array<Paper, 2> m_papers;
    PdCcNotebook* m_notebook = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabSettingsPanel);
};
