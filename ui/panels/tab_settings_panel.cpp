/*
 * Runs the settings page of two tab papers: it keeps each tab height within what the paper allows
 * and shows the tab picked in two previews. The handlers are templates over a paper's feature set,
 * and what they share is kept in the Paper that Of returns. A changed page size, tab count or
 * space leads to FixMinMaxHeight, which refits the range, the record and the control. A pick in a
 * choice or on the preview stores the tab number, and TakeSelection then looks up its text and
 * colour and repaints. AddRowExtras must have stored the height controls before a height can be
 * fitted.
 */
#include "ui/panels/tab_settings_panel.h"

#include <algorithm>
#include <iterator>
#include <list>

#include <wx/cursor.h>
#include <wx/dcbuffer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app_model/set/set_operation.h"
#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"
#include "core/ranges/corrected_tray_list.h"
#include "core/ranges/setup_code_mode.h"
#include "core/tabs/vertical_tab_font.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/tab_previews.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/tab_preview_inputs.h"
#include "util/base/dimension.h"
#include "util/base/unit_scaling.h"

wxIMPLEMENT_DYNAMIC_CLASS(TabSettingsPanel, Base4Panels);

namespace {

using Tab1_t = PdTabSet<PdTPPSTabType_Tab1>;
using Tab2_t = PdTabSet<PdTPPSTabType_Tab2>;

// The tab page sizes with their heights in tenths of a millimetre, and the size whose default a
// size change compares the height with.
struct TabPageSizeRow {
    PdPageSize_e pageSize;
    unsigned int maxHeight;
    unsigned int defaultHeight;
    // Both A4 rows name Letter, and the Letter row names the first A4 size. As the two A4 rows
    // share the default 403, either would serve for Letter.
    PdPageSize_e otherTab;
};
// The denominator of the table's heights: 2970 stands for 297.0 mm and 403 for 40.3 mm.
constexpr unsigned int sc_tenths = 10;
constexpr TabPageSizeRow sc_tabPageSizes[] = {
    {PdPageSize_OVA4Tab1, 2970, 403, PdPageSize_OVLetterTab},
    {PdPageSize_OVA4Tab2, 2970, 403, PdPageSize_OVLetterTab},
    {PdPageSize_OVLetterTab, 2794, 343, PdPageSize_OVA4Tab1},
};
constexpr PdPageSize_e sc_otherTabOfOtherSizes = PdPageSize_OVA4Tab1;

const TabPageSizeRow* FindTabPageSize(PdPageSize_e pageSize)
{
    for (const TabPageSizeRow& row : sc_tabPageSizes)
        if (row.pageSize == pageSize)
            return &row;
    // Null means the size is not in the table; the functions below turn that into 0 or into the
    // fallback size.
    return nullptr;
}

// The windows of one paper are named with its number ("TABSETTINGS_CH_TAB1CURRENTSET"); the
// texts of its page, preview group, preview labels and font-style label.
struct PaperTexts {
    const char* number;
    PdTextId_t page;          // "Tab 1", "Tab 2"
    PdTextId_t preview;       // "Preview"
    PdTextId_t tabToShow;     // "Tab to Show"
    PdTextId_t set;           // "Set"
    PdTextId_t tabPosition;   // "Tab Position"
    PdTextId_t fontStyle;     // "Font Style"
};
// The order matters: sc_paperIndex picks a row by paper, and LocalizeNoteBookTabs uses the same
// index as the notebook's page number.
constexpr PaperTexts sc_paperTexts[] = {
    {"1", 836, 669, 1501, 976, 979, 865},
    {"2", 839, 670, 1502, 977, 980, 866},
};
constexpr PdTextId_t sc_groupTextId = 633;         // "Tab Settings"
constexpr PdTextId_t sc_noSettingTabTextId = 267;  // "No Setting"
constexpr PdTextId_t sc_noSettingSetTextId = 266;  // "No Setting"
constexpr PdTextId_t sc_sampleTextId = 968;        // "Sample"

template <class Set>
constexpr std::size_t sc_paperIndex = Set::sc_key == PdTPPSTabType_Tab2 ? 1 : 0;

template <class Set>
wxString PaperWindowName(const char* kind, const char* what)
{
    // For the second paper, "CH" and "CURRENTTAB" give "TABSETTINGS_CH_TAB2CURRENTTAB". The names
    // must match those of the layout, or the lookup finds no window.
    return wxString::Format("TABSETTINGS_%s_TAB%s%s", kind, sc_paperTexts[sc_paperIndex<Set>].number, what);
}

template <class Set>
PdPageSize_e PageSizeOf(const PdCoreData& record)
{
    return PdTabXPageSizeToPageSize(record.Member<typename Set::PageSize>().Enum());
}

// The paper's spaces and height in the finest of their units, as the generic preview and its hit
// test take them.
struct SetLengths {
    unsigned int unit;
    std::uint32_t above;
    std::uint32_t below;
    std::uint32_t height;
};
template <class Set>
SetLengths LengthsOf(const PdCoreData& record)
{
    const unsigned int aboveUnit = Set::SpaceAbove::GetFeatureData().unitValue;
    const unsigned int belowUnit = Set::SpaceBelow::GetFeatureData().unitValue;
    const unsigned int heightUnit = Set::Height::GetFeatureData().unitValue;
    // Units are denominators, so the largest is the finest. With units 10, 10 and 100, a space of
    // 50 becomes 500 and can be added to a height counted in hundredths.
    const unsigned int unit = std::max({aboveUnit, belowUnit, heightUnit});
    return {unit, TlConvertFactor(record.Member<typename Set::SpaceAbove>().Val(), aboveUnit, unit),
            TlConvertFactor(record.Member<typename Set::SpaceBelow>().Val(), belowUnit, unit),
            TlConvertFactor(record.Member<typename Set::Height>().Val(), heightUnit, unit)};
}

// The language the texts are in: the detected one when the setting asks for detection.
PdLanguage_e DialogLanguage(const PdAppModel& model)
{
    constexpr int sc_detectLanguage = 9;
    const PdLanguage_e language = model.GetCurrentLanguage().Enum();
    return static_cast<int>(language) == sc_detectLanguage ? PdGetAutoDetectedLanguage() : language;
}

PdTrayRanges_t DecodedEntries(const PdAppModel& model)
{
    // The list is decoded anew from the record on each call, so callers get the entries as they
    // are now and keep no copy that could go stale.
    PdTrayRanges_t entries;
    PdDecodeToCorrectedList(model.GetCoreData(), entries, PPSCorrection_Display,
                            model.IsPlixMode() ? PdSetupCodeMode_JobFile : PdSetupCodeMode_Filter);
    return entries;
}

// Replaces the item's text only when it differs; nothing for a missing choice or item.
void VerifiedSetString(PdCcChoice* choice, unsigned int index, const wxString& text)
{
    // The order of the tests matters: the item is read only once the choice is known to exist and
    // the index to be in range.
    if (choice != nullptr && index < choice->GetCount() && choice->GetString(index) != text)
        choice->SetString(index, text);
}

// Exactly `count` items: the last ones deleted, or blank ones appended.
void ResizeItems(PdCcChoice& choice, unsigned int count)
{
    // Deleting from the end leaves the indices of the remaining items alone: going from 6 items to
    // 4 removes item 5, then item 4.
    while (choice.GetCount() > count)
        choice.Delete(choice.GetCount() - 1);
    // The blanks only hold the place; PrepareTabSelection gives the items their texts afterwards.
    while (choice.GetCount() < count)
        choice.Append(" ");
}

wxString NumberOfCount(unsigned int number, unsigned int count)
{
    // Tab 2 of 5 reads " 2 / 5", with a leading space.
    return wxString::Format(" %u / %u", number, count);
}

void RepaintPreviews(std::initializer_list<wxWindow*> previews)
{
    // Refresh only marks a window for painting. The paint handlers run later and draw the
    // selection as it is by then.
    for (wxWindow* preview : previews)
        if (preview != nullptr)
            preview->Refresh(true);
}

constexpr Base4Panels::Description sc_description{"TABSETTINGS", Base4Panels::Offers_e::Unconditional};

}  // namespace

// ---- The tab page sizes ----

unsigned int GetMaxTabHeight(PdPageSize_e pageSize, unsigned int denominator)
{
    const TabPageSizeRow* row = FindTabPageSize(pageSize);
    // With denominator 100, the A4 row's 2970 tenths become 29700. A size outside the table gives
    // 0, which PdFitTabHeight copes with by raising its maximum to the minimum.
    return row != nullptr ? TlConvertFactor(row->maxHeight, sc_tenths, denominator) : 0;
}

unsigned int GetDefaultTabHeight(PdPageSize_e pageSize, unsigned int denominator)
{
    const TabPageSizeRow* row = FindTabPageSize(pageSize);
    return row != nullptr ? TlConvertFactor(row->defaultHeight, sc_tenths, denominator) : 0;
}

PdPageSize_e GetOtherTab(PdPageSize_e pageSize)
{
    const TabPageSizeRow* row = FindTabPageSize(pageSize);
    return row != nullptr ? row->otherTab : sc_otherTabOfOtherSizes;
}

// Finds the range a tab height may have and the nearest height within it, all in 1/denominator.
// Take an edge of 2970 with 100 above, 70 below and a least height of 50: 2800 are available. Five
// tabs may then be 50 to 2800 high, so 403 stays, while a single tab gets exactly 2800. When it
// returns false, fit is left as it was.
bool PdFitTabHeight(PdPageSize_e pageSize, unsigned int denominator, unsigned int spaceAbove, unsigned int spaceBelow,
                    unsigned int tabCount, unsigned int height, unsigned int leastHeight, PdTabHeightFit& fit)
{
    const TlDimension paper = PdGetPaperSizeExtensions(pageSize, denominator, PdGetPaperSizeAccuracy_Micrometres);
    if (paper.IsZero())
        return false;
    // The spaces and the tabs lie along one edge of the paper, which is the width for the sizes
    // PdIsSefTabPaper names and the height for the rest.
    const unsigned int edge = PdIsSefTabPaper(pageSize) ? paper.width : paper.height;
    // The sum is made in 64 bits so that two large spaces cannot wrap round to a small one. Spaces
    // that use up the whole edge are refused, so the subtraction below leaves at least 1.
    if (std::uint64_t{spaceAbove} + spaceBelow >= edge)
        return false;
    const unsigned int available = edge - spaceAbove - spaceBelow;
    // With one tab or none there is nothing to divide, so the height is fixed at all the space
    // available.
    fit.minimum = tabCount > 1 ? leastHeight : available;
    // The outer max keeps the range from turning upside down when the least height is more than
    // the space available, or when the size has no row and its greatest height is 0.
    fit.maximum = std::max(std::min(GetMaxTabHeight(pageSize, denominator), available), fit.minimum);
    fit.height = std::max(fit.minimum, std::min(height, fit.maximum));
    return true;
}

PdFontSizeFormat PdGetFontSizeFormat(int value, unsigned long factor)
{
    // The value counts 1/factor points, so with factor 10 the limit is 80: 75 takes the second
    // result, 80 the first and 105 the last. The product is made in long long so that a large
    // factor does not overflow an int.
    const long long eightPoints = 8LL * static_cast<long long>(factor);
    if (value == eightPoints)
        return {1, 2, 0, 1};
    if (value < eightPoints)
        return {2, 2, 1, 1};
    return {1, 1, 0, 1};
}

// ---- Life ----

TabSettingsPanel::TabSettingsPanel() : Base4Panels(sc_description) {}

void TabSettingsPanel::Initialize()
{
    // The base class goes first: the height controls that the fitting below works on come with the
    // page's rows.
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    InitializePaper<Tab1_t>();
    InitializePaper<Tab2_t>();
    // The notebook has to be found before its listener is bound, because LocalizeNoteBookTabs does
    // nothing while this is null.
    m_notebook = FindInPanel<PdCcNotebook>("TABSETTINGS_NTB_TABSETTING");
    // Each paper is fitted once at the start, so that its control does not open with a range that
    // ignores the spaces and the tab count.
    FixMinMaxTab1Height(PdAppModel::AutoUndoRecord);
    FixMinMaxTab2Height(PdAppModel::AutoUndoRecord);
    app->AutoLocalize(FindInPanel<wxStaticBox>("TABSETTINGS_GRP_TABSETTINGS"), sc_groupTextId);
    // Notebook tabs and choice items hold several texts in one window, so listeners set them in
    // place of AutoLocalize. Both listeners ignore the text id they are given.
    app->BindLocalizationListener(
        PdNewMemberListener<LocalizationListener>(this, &TabSettingsPanel::LocalizeNoteBookTabs), true, sc_noTextId);
    app->BindLocalizationListener(
        PdNewMemberListener<LocalizationListener>(this, &TabSettingsPanel::LocalizeSelectionChoices), false,
        sc_noTextId);
}

template <class Set>
void TabSettingsPanel::InitializePaper()
{
    // The context is used unchecked here, so a caller has to test it first, as Initialize does.
    PdUiContext& app = *GetUiContext();
    const PdCoreData& r = app.GetCoreData();
    const PaperTexts& texts = sc_paperTexts[sc_paperIndex<Set>];
    Paper& paper = Of(Set::sc_key);

    paper.setChoice = FindInPanel<PdCcChoice>(PaperWindowName<Set>("CH", "CURRENTSET"));
    paper.tabChoice = FindInPanel<PdCcChoice>(PaperWindowName<Set>("CH", "CURRENTTAB"));
    // Both choices share one handler, since the text shown depends on the tab and the set
    // together.
    for (PdCcChoice* choice : {paper.setChoice, paper.tabChoice})
        if (choice != nullptr)
            choice->Bind(wxEVT_CHOICE, &TabSettingsPanel::OnSelectionChanged<Set>, this);
    // Tab 0 is the "No Setting" item, for which the preview shows the sample text.
    paper.selectedTab = 0;
    if (paper.tabChoice != nullptr && paper.setChoice != nullptr)
        PrepareTabSelection(paper.tabChoice, paper.setChoice, Set::sc_key, r.Member<typename Set::NumOfTabs>().Val(), 0);

    paper.genericPreview = ConnectPaintHandlers(
        FindInPanel<PdCcParentDrawnPanel>(PaperWindowName<Set>("IMG", "PREVIEWGENERIC")),
        &TabSettingsPanel::OnDrawGenericPreview<Set>, &TabSettingsPanel::OnMouseOnPreviewClicked<Set>, this);
    paper.orientationPreview =
        ConnectPaintHandlers(FindInPanel<PdCcParentDrawnPanel>(PaperWindowName<Set>("IMG", "PREVIEWORIENTATIONANDPOSITION")),
                             &TabSettingsPanel::OnDrawOrientationAndPositionPreview<Set>, this);
    if (paper.genericPreview != nullptr)
        paper.genericPreview->Bind(wxEVT_MOTION, &TabSettingsPanel::OnMouseDoHandCursor<Set>, this);
    std::list<wxWindow*> previews;
    // Either preview may be missing from the layout, and only those found are put in the list.
    for (wxWindow* preview : {paper.genericPreview, paper.orientationPreview})
        if (preview != nullptr)
            previews.push_back(preview);
    // Both previews show every feature of the paper but its tray.
    ConnectRepaintHandlers({r.Member<typename Set::PageSize>(), r.Member<typename Set::NumOfTabs>(),
                            r.Member<typename Set::SpaceAbove>(), r.Member<typename Set::Height>(),
                            r.Member<typename Set::SpaceBelow>(), r.Member<typename Set::FontName>(),
                            r.Member<typename Set::FontBold>(), r.Member<typename Set::FontItalic>(),
                            r.Member<typename Set::LineSpacing>(), r.Member<typename Set::Orientation>(),
                            r.Member<typename Set::Position>(), r.Member<typename Set::TextPosition>(),
                            r.Member<typename Set::FontSize>()},
                           previews);

    if (auto* style = FindInPanel<wxStaticText>(PaperWindowName<Set>("LBL", "FONTSTYLE"))) {
        app.AutoLocalize(style, texts.fontStyle);
        // One label stands for three controls, so it follows the state of all three features.
        EnforceSameState({r.Member<typename Set::FontBold>(), r.Member<typename Set::FontItalic>(),
                          r.Member<typename Set::FontSize>()},
                         style);
    }
    app.AutoLocalize(FindInPanel<wxPanel>(PaperWindowName<Set>("PNL", "PANEL")), texts.page);
    app.AutoLocalize(FindInPanel<wxStaticBox>(PaperWindowName<Set>("GRP", "PREVIEW")), texts.preview);
    wxStaticText* const labels[] = {FindInPanel<wxStaticText>(PaperWindowName<Set>("LBL", "TAB2SHOW")),
                                    FindInPanel<wxStaticText>(PaperWindowName<Set>("LBL", "CURRENTSET")),
                                    FindInPanel<wxStaticText>(PaperWindowName<Set>("LBL", "CURRENTTAB"))};
    app.AutoLocalize(labels[0], texts.tabToShow);
    app.AutoLocalize(labels[1], texts.set);
    app.AutoLocalize(labels[2], texts.tabPosition);

    // A plug-in host's job has no per-page tabs to pick from.
    if (app.GetModel().IsPlixMode()) {
        // The set choice stays disabled after later refills as well, because PrepareTabSelection
        // enables it only outside this mode.
        for (wxWindow* window : {static_cast<wxWindow*>(labels[0]), static_cast<wxWindow*>(labels[1]),
                                 static_cast<wxWindow*>(labels[2]), static_cast<wxWindow*>(paper.setChoice),
                                 static_cast<wxWindow*>(paper.tabChoice)})
            if (window != nullptr)
                window->Disable();
        if (paper.orientationPreview != nullptr)
            paper.orientationPreview->Hide();
    }
    if (auto* fontLabel = FindInPanel<wxStaticText>(PaperWindowName<Set>("LBL", "FONTNAME")))
        EnforceSameState(r.Member<typename Set::FontName>(), fontLabel);
}

void TabSettingsPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    // The tray entries are not among the features that repaint the previews, so the set count and
    // the tab's text are read again whenever the page is activated.
    UpdateCurrentSelectionChoices();
}

void TabSettingsPanel::SettingsLoaded(bool flag)
{
    Base4Panels::SettingsLoaded(flag);
    UpdateCurrentSelectionChoices();
    FixMinMaxTab1Height(PdAppModel::AutoUndoRecord);
    FixMinMaxTab2Height(PdAppModel::AutoUndoRecord);
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // FixMinMaxHeight leaves the control alone when the paper cannot be fitted, so the loaded
    // height is written here in any case. After a successful fit this repeats the same value.
    const PdCoreData& record = app->GetCoreData();
    if (m_papers[0].height != nullptr)
        m_papers[0].height->SetValue(static_cast<int>(record.Member<Tab1_t::Height>().Val()));
    if (m_papers[1].height != nullptr)
        m_papers[1].height->SetValue(static_cast<int>(record.Member<Tab2_t::Height>().Val()));
}

void TabSettingsPanel::LocalizeNoteBookTabs(PdUiContext* app, std::uint64_t /*textId*/)
{
    if (m_notebook == nullptr || app == nullptr)
        return;
    // The loop stops at the shorter of the table and the notebook, so a layout with fewer pages is
    // not indexed past its end.
    for (std::size_t page = 0; page < std::size(sc_paperTexts) && page < m_notebook->GetPageCount(); ++page)
        m_notebook->SetPageText(page, app->Localize(sc_paperTexts[page].page));
}

void TabSettingsPanel::LocalizeSelectionChoices(PdUiContext* app, std::uint64_t /*textId*/)
{
    // The item texts and the sample text are put in by code, so a change of language has to fill
    // the choices and fetch the shown text again.
    if (app != nullptr)
        UpdateCurrentSelectionChoices();
}

// ---- The tab heights ----

template <class Set>
void TabSettingsPanel::FixMinMaxHeight(PdAppModel::AutoUndoFlag_e flag)
{
    // Works from the record, not from the control: it reads size, spaces, count and height, has
    // PdFitTabHeight find the range, and then writes the result to both. It does nothing until
    // AddRowExtras has stored the height control.
    Paper& paper = Of(Set::sc_key);
    PdUiContext* app = GetUiContext();
    if (paper.height == nullptr || app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    const auto& height = Set::Height::GetFeatureData();
    // The height's own unit is the common one: the spaces are converted to it, so the fitted
    // height can be stored without another conversion.
    const unsigned int unit = height.unitValue;
    PdTabHeightFit fit;
    if (!PdFitTabHeight(PageSizeOf<Set>(record), unit,
                        TlConvertFactor(record.Member<typename Set::SpaceAbove>().Val(),
                                        Set::SpaceAbove::GetFeatureData().unitValue, unit),
                        TlConvertFactor(record.Member<typename Set::SpaceBelow>().Val(),
                                        Set::SpaceBelow::GetFeatureData().unitValue, unit),
                        record.Member<typename Set::NumOfTabs>().Val(), record.Member<typename Set::Height>().Val(),
                        height.minimum, fit))
        return;
    // The range is set before the value, so that the fitted height already lies within it when it
    // is written.
    paper.height->SetRange(static_cast<int>(fit.minimum), static_cast<int>(fit.maximum));
    // Set even when the height stays: the user's step it joins, or the page's opening, owns it.
    app->GetModel().Set<typename Set::Height>(fit.height, flag);
    paper.height->SetValue(static_cast<int>(fit.height));
}

template <class Set>
void TabSettingsPanel::OnPageSizeChange(wxEvent& event)
{
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    // The record already holds the new size here. On a change from A4 to Letter, a height of 403
    // tenths equals the A4 default and becomes 343, while 500 is kept. Between the two A4 sizes
    // 403 is compared with Letter's 343 and stays, which is right for both.
    const PdPageSize_e size = PageSizeOf<Set>(record);
    const unsigned int unit = Set::Height::GetFeatureData().unitValue;
    // A height still at the other size's default was never the user's: it takes the new size's.
    if (TlConvertFactor(record.Member<typename Set::Height>().Val(), unit, sc_tenths) ==
        GetDefaultTabHeight(GetOtherTab(size), sc_tenths))
        app->GetModel().Set<typename Set::Height>(GetDefaultTabHeight(size, unit), PdAppModel::AutoUndoRecord);
    // The new size may have another edge length, so the height is fitted even when it was not a
    // default. The change joins the last undo step, and one undo takes back both.
    FixMinMaxHeight<Set>(PdAppModel::AutoUndoAddToLast);
}

template <class Set>
void TabSettingsPanel::OnFeatureChangeWhichMightChangeTheRangeOfHeight(wxEvent& event)
{
    Paper& paper = Of(Set::sc_key);
    if (paper.tabChoice == nullptr || paper.setChoice == nullptr)
        return;
    event.Skip();
    // The height is refitted first, for spaces and tab count alike; the rest of the handler is for
    // the count only.
    FixMinMaxHeight<Set>(PdAppModel::AutoUndoAddToLast);
    PdUiContext* app = GetUiContext();
    // The same handler serves the count and both spaces, and the event's sender tells them apart.
    // A space changes neither the number of tabs nor their texts, so it ends here.
    if (app == nullptr || paper.count == nullptr || event.GetEventObject() != paper.count)
        return;
    const PdCoreData& record = app->GetCoreData();
    const unsigned short count = record.Member<typename Set::NumOfTabs>().Val();
    // The choices are refilled before the lookup, because the lookup takes their selections, which
    // must fit the new count.
    PrepareTabSelection(paper.tabChoice, paper.setChoice, Set::sc_key, count, paper.selectedTab);
    paper.selectedData = GetTextOfSelectedTab(static_cast<unsigned long>(paper.tabChoice->GetSelection()),
                                              static_cast<unsigned long>(paper.setChoice->GetSelection()), count,
                                              record.Member<typename Set::FontName>().Val(), Set::sc_key);
}

// ---- The tab picked ----

void TabSettingsPanel::PrepareTabSelection(PdCcChoice* tabChoice, PdCcChoice* setChoice, PdTPPSTabType_e type,
                                           unsigned int tabCount, unsigned int selected)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    if (tabChoice != nullptr) {
        // One item more than there are tabs makes an item's index equal its tab number: with 5
        // tabs, item 3 is " 3 / 5" and item 0 is "No Setting".
        ResizeItems(*tabChoice, tabCount + 1);
        VerifiedSetString(tabChoice, 0, app->Localize(sc_noSettingTabTextId));
        for (unsigned int tab = 1; tab <= tabCount; ++tab)
            VerifiedSetString(tabChoice, tab, NumberOfCount(tab, tabCount));
        // A tab number that no longer exists falls back to item 0: with 5 tabs, 7 selects "No
        // Setting".
        tabChoice->SetSelection(selected >= 1 && selected <= tabCount ? static_cast<int>(selected) : 0, false);
    }
    if (setChoice == nullptr)
        return;
    // Sets are counted in the tray entries, not given by a feature, so the number can change while
    // the tab count stays.
    const unsigned int sets = GetTabSetCount(type, static_cast<unsigned short>(tabCount));
    // The selection is read before the items are resized, since deleting the selected item would
    // lose it.
    int kept = setChoice->GetSelection();
    // One item is kept even without a set, to carry the "No Setting" text.
    ResizeItems(*setChoice, std::max(1u, sets));
    bool enable = false;
    if (sets == 0) {
        VerifiedSetString(setChoice, 0, app->Localize(sc_noSettingSetTextId));
        kept = 0;
    } else {
        for (unsigned int set = 0; set < sets; ++set)
            VerifiedSetString(setChoice, set, NumberOfCount(set + 1, sets));
        enable = !app->GetModel().IsPlixMode();
        // A selection is kept if its set still exists. None (-1), or index 3 with only 2 sets
        // left, goes back to the first set.
        if (kept < 0 || static_cast<unsigned int>(kept) >= sets)
            kept = 0;
    }
    if (setChoice->IsThisEnabled() != enable)
        setChoice->Enable(enable);
    // State and selection are written only when they differ, which spares the control needless
    // updates.
    if (setChoice->GetSelection() != kept)
        setChoice->SetSelection(kept, false);
}

unsigned int TabSettingsPanel::GetTabSetCount(PdTPPSTabType_e type, unsigned short tabCount) const
{
    const PdUiContext* app = GetUiContext();
    if (tabCount == 0 || app == nullptr)
        return 0;
    // The callback returns false for every entry, so the walk runs to its end and its result is
    // the number of sets.
    return PdWalkTabSets(DecodedEntries(app->GetModel()), type,
                         [](const PdRangeOf<PdTrayData>&, unsigned int, unsigned int) { return false; });
}

// Looks up the text and colour for a tab number, counted from 1, and a set index, counted from 0.
// Tab 0 gives the sample text. An empty result means there is no context, the paper has no tabs,
// or no entry matches.
TabSettingsPanel::SelectedTabData TabSettingsPanel::GetTextOfSelectedTab(unsigned long tabNumber,
                                                                         unsigned long setIndex,
                                                                         unsigned short tabCount,
                                                                         const char* fontName,
                                                                         PdTPPSTabType_e type) const
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return SelectedTabData();
    if (tabNumber == 0) {
        // A Japanese "Sample" would show as boxes in a font without those characters.
        if (DialogLanguage(app->GetModel()) == PdLanguage_Japanese && !CanHandleUTF8(fontName))
            return SelectedTabData(wxString::FromUTF8(LocalizeFeature(PdLanguage_USEnglish, sc_sampleTextId)));
        return SelectedTabData(app->Localize(sc_sampleTextId));
    }
    // This test comes after the one for tab 0, so the sample text shows even when the tab count is
    // 0.
    if (tabCount == 0)
        return SelectedTabData();
    SelectedTabData found;
    PdWalkTabSets(DecodedEntries(app->GetModel()), type,
                  [&](const PdRangeOf<PdTrayData>& entry, unsigned int number, unsigned int set) {
                      // The walk counts sets from 1 and the choice from 0, so index 1 in the
                      // choice matches set 2.
                      if (number != tabNumber || set != setIndex + 1)
                          return false;
                      found = SelectedTabData(PdTabTextColour(entry.value.tab.textColor),
                                              wxString::FromUTF8(entry.value.tab.GetTabText()));
                      // Returning true ends the walk at the first match, so a later entry cannot
                      // replace the one found.
                      return true;
                  });
    return found;
}

void TabSettingsPanel::UpdateCurrentSelectionChoices()
{
    // The argument asks for the choices to be refilled, as the entries, the tab count or the
    // language may have changed.
    TakeSelection<Tab1_t>(true);
    TakeSelection<Tab2_t>(true);
}

template <class Set>
void TabSettingsPanel::TakeSelection(bool refill)
{
    Paper& paper = Of(Set::sc_key);
    PdUiContext* app = GetUiContext();
    if (app != nullptr && paper.tabChoice != nullptr && paper.setChoice != nullptr) {
        const PdCoreData& record = app->GetCoreData();
        const unsigned short count = record.Member<typename Set::NumOfTabs>().Val();
        // A refill is needed when the items themselves may be out of date. The pick handlers pass
        // false, because only the selection has moved.
        if (refill)
            PrepareTabSelection(paper.tabChoice, paper.setChoice, Set::sc_key, count, paper.selectedTab);
        // The result is stored in the paper, and the orientation preview draws from it without
        // decoding the entries for each paint.
        paper.selectedData = GetTextOfSelectedTab(static_cast<unsigned long>(paper.tabChoice->GetSelection()),
                                                  static_cast<unsigned long>(paper.setChoice->GetSelection()), count,
                                                  record.Member<typename Set::FontName>().Val(), Set::sc_key);
    }
    // The repaint is done even when a choice is missing, since the previews still show the paper's
    // other features.
    RepaintPreviews({paper.genericPreview, paper.orientationPreview});
}

template <class Set>
void TabSettingsPanel::OnSelectionChanged(wxCommandEvent& event)
{
    event.Skip();
    Paper& paper = Of(Set::sc_key);
    if (paper.tabChoice == nullptr || paper.setChoice == nullptr || paper.genericPreview == nullptr ||
        paper.orientationPreview == nullptr)
        return;
    // A choice with nothing selected reports -1, which is stored as tab 0. The number has to be
    // stored before the repaint, as the generic preview reads it.
    paper.selectedTab = static_cast<unsigned int>(std::max(0, paper.tabChoice->GetSelection()));
    TakeSelection<Set>(false);
}

template <class Set>
unsigned int TabSettingsPanel::TabAtPoint(const wxWindow& preview, const wxPoint& point, unsigned int currentTab) const
{
    const PdCoreData& record = GetUiContext()->GetCoreData();
    // Size, lengths and tab count are taken just as OnDrawGenericPreview takes them, so that the
    // places that react to the mouse match what is painted. The context is used unchecked, so both
    // callers test it first.
    const SetLengths lengths = LengthsOf<Set>(record);
    return GetTabGenericPreviewTabHitIndex(preview.GetClientSize(), PageSizeOf<Set>(record), lengths.unit,
                                           lengths.above, lengths.below, lengths.height,
                                           record.Member<typename Set::NumOfTabs>().Val(), point, currentTab);
}

template <class Set>
void TabSettingsPanel::OnMouseOnPreviewClicked(wxMouseEvent& event)
{
    // The click is the preview's alone: it picks a tab and goes no further.
    Paper& paper = Of(Set::sc_key);
    auto* preview = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (preview == nullptr || GetUiContext() == nullptr || paper.tabChoice == nullptr || paper.setChoice == nullptr ||
        paper.genericPreview == nullptr || paper.orientationPreview == nullptr)
        return;
    // The tab number found is also the item's index in the tab choice, so it can be selected
    // directly in the next line.
    paper.selectedTab = TabAtPoint<Set>(*preview, event.GetPosition(), paper.selectedTab);
    paper.tabChoice->SetSelection(static_cast<int>(paper.selectedTab), false);
    // The choice was changed from code, so the text is fetched here and not left to
    // OnSelectionChanged.
    TakeSelection<Set>(false);
}

template <class Set>
void TabSettingsPanel::OnMouseDoHandCursor(wxMouseEvent& event)
{
    event.Skip();
    auto* preview = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (preview == nullptr || GetUiContext() == nullptr)
        return;
    // The cursor is made on the first mouse move, when the toolkit is running, and then kept; a
    // static at file level would be made too early.
    static const wxCursor s_hand(wxCURSOR_HAND);
    // Tab number 0 means the pointer is on no tab, and the standard cursor returns.
    preview->SetCursor(TabAtPoint<Set>(*preview, event.GetPosition(), 0) != 0 ? s_hand : *wxSTANDARD_CURSOR);
}

// ---- The previews ----

namespace {

// Paints the window that sent the event into a buffer: white without an application, else as
// `draw(dc, window, application)` draws it.
template <class Draw>
void PaintPreview(wxPaintEvent& event, PdUiContext* app, Draw&& draw)
{
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr)
        return;
    // The device context is made before the application is tested: on Windows, a paint handler
    // that makes none leaves the window invalid and is called again and again. The buffer reaches
    // the screen when dc is destroyed.
    wxBufferedPaintDC dc(window);
    if (app == nullptr) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return;
    }
    draw(dc, *window, *app);
}

}  // namespace

template <class Set>
void TabSettingsPanel::OnDrawGenericPreview(wxPaintEvent& event)
{
    PaintPreview(event, GetUiContext(), [this](wxDC& dc, const wxWindow& window, PdUiContext& app) {
        const PdCoreData& record = app.GetCoreData();
        const SetLengths lengths = LengthsOf<Set>(record);
        // The font is taken from the parent, so the preview's text matches the controls around it;
        // a window without a parent uses its own.
        const wxFont font = window.GetParent() != nullptr ? window.GetParent()->GetFont() : window.GetFont();
        DrawTabGenericPreview(dc, window.GetClientSize(), font, PageSizeOf<Set>(record), lengths.unit, lengths.above,
                              lengths.below, lengths.height, record.Member<typename Set::NumOfTabs>().Val(),
                              Of(Set::sc_key).selectedTab);
    });
}

template <class Set>
void TabSettingsPanel::OnDrawOrientationAndPositionPreview(wxPaintEvent& event)
{
    PaintPreview(event, GetUiContext(), [this](wxDC& dc, const wxWindow& window, PdUiContext& app) {
        // Text and colour come from the last TakeSelection, while size, font and position are read
        // from the record at each paint. A change of the picked tab therefore shows only after
        // TakeSelection has run.
        const SelectedTabData& shown = Of(Set::sc_key).selectedData;
        PdDrawTabPreview(dc, wxRect(window.GetClientSize()), PdTabSetOfRecord<Set>(app.GetCoreData()), shown.colour,
                         shown.text, DrawOrientationAndPositionPreviewMode_Tab);
    });
}

// ---- What rows add to their bound controls ----

namespace {

enum class RowExtra : std::uint8_t {
    PageSizeHandler,  // the height follows the size; the paper names follow the language
    TabCount,         // remembered; the height range and the tab choices follow it
    Space,            // the height range follows it
    Height,           // remembered: its range is fitted
    FontSizeFormat,   // the format follows the value, on a parent too
};
// One row ties a feature to its paper and to the extra handling its control gets. A feature
// without a row needs none.
struct RowExtraEntry {
    CustomGeneralPanelFeature_e id;
    PdTPPSTabType_e paper;
    RowExtra extra;
};
constexpr RowExtraEntry sc_rowExtras[] = {
    {GeneralPanelFeature_Tab1PageSize, PdTPPSTabType_Tab1, RowExtra::PageSizeHandler},
    {GeneralPanelFeature_Tab2PageSize, PdTPPSTabType_Tab2, RowExtra::PageSizeHandler},
    {GeneralPanelFeature_Tab1NumOfTabs, PdTPPSTabType_Tab1, RowExtra::TabCount},
    {GeneralPanelFeature_Tab2NumOfTabs, PdTPPSTabType_Tab2, RowExtra::TabCount},
    {GeneralPanelFeature_Tab1SpaceAbove, PdTPPSTabType_Tab1, RowExtra::Space},
    {GeneralPanelFeature_Tab2SpaceAbove, PdTPPSTabType_Tab2, RowExtra::Space},
    {GeneralPanelFeature_Tab1Height, PdTPPSTabType_Tab1, RowExtra::Height},
    {GeneralPanelFeature_Tab2Height, PdTPPSTabType_Tab2, RowExtra::Height},
    {GeneralPanelFeature_Tab1SpaceBelow, PdTPPSTabType_Tab1, RowExtra::Space},
    {GeneralPanelFeature_Tab2SpaceBelow, PdTPPSTabType_Tab2, RowExtra::Space},
    {GeneralPanelFeature_Tab1FontSize, PdTPPSTabType_Tab1, RowExtra::FontSizeFormat},
    {GeneralPanelFeature_Tab2FontSize, PdTPPSTabType_Tab2, RowExtra::FontSizeFormat},
};

// A plug-in start without a printer names its papers in the driver's own language.
constexpr int sc_plixModeWithoutPrinter = 2;

}  // namespace

// Adds to a bound control what the page needs beyond its binding. A null parent marks the page's
// own row. For a row built on another parent, only the paper-name listener and the font-size
// format apply, so the remembered controls and the change handlers stay with the page.
void TabSettingsPanel::AddRowExtras(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row)
{
    PdUiContext* app = GetUiContext();
    const auto entry = std::find_if(std::begin(sc_rowExtras), std::end(sc_rowExtras),
                                    [id](const RowExtraEntry& extra) { return extra.id == id; });
    if (app == nullptr || entry == std::end(sc_rowExtras))
        return;
    // The handlers are templates, so the paper, known only at run time, has to pick between their
    // two instances here.
    const bool second = entry->paper == PdTPPSTabType_Tab2;
    Paper& paper = Of(entry->paper);
    const auto rangeHandler = second ? &TabSettingsPanel::OnFeatureChangeWhichMightChangeTheRangeOfHeight<Tab2_t>
                                     : &TabSettingsPanel::OnFeatureChangeWhichMightChangeTheRangeOfHeight<Tab1_t>;
    switch (entry->extra) {
    case RowExtra::PageSizeHandler:
        if (parent == nullptr)
            BindAllEvents(row.GetBindable(),
                          PdCcBindable::NewEventListener(this, second ? &TabSettingsPanel::OnPageSizeChange<Tab2_t>
                                                                      : &TabSettingsPanel::OnPageSizeChange<Tab1_t>));
        // The one functor of the application: binding it again replaces its entry.
        if (app->GetModel().GetPlixMode() == sc_plixModeWithoutPrinter)
            app->BindLocalizationListener(app->MakeLocalizationChangeFunctorForPaperNames(), false, sc_noTextId);
        break;
    // The control is remembered so that the range handler can tell a changed count from a changed
    // space. If it is no spin control the cast gives null, and the handler then only refits the
    // height.
    case RowExtra::TabCount:
        if (parent != nullptr)
            break;
        paper.count = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
        BindAllEvents(row.GetBindable(), PdCcBindable::NewEventListener(this, rangeHandler));
        break;
    // Spaces are not remembered: the handler fits the height for them and stops when it sees that
    // the sender is not the count.
    case RowExtra::Space:
        if (parent == nullptr)
            BindAllEvents(row.GetBindable(), PdCcBindable::NewEventListener(this, rangeHandler));
        break;
    // Only the page's own control is kept. One from another parent would replace it, and
    // FixMinMaxHeight would then set the range of the wrong control.
    case RowExtra::Height:
        if (parent == nullptr)
            paper.height = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
        break;
    case RowExtra::FontSizeFormat:
        if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(row.GetControl())) {
            spin->Bind(TlCc_SPINCTRL_TEXTUPDATED, &TabSettingsPanel::OnFontSizeUpdate, this);
            // The event reports later changes only, so the format for the value already in the
            // control is set once here.
            UpdateFontSizeFormat(spin, spin->GetValue(), true);
        }
        break;
    }
}
