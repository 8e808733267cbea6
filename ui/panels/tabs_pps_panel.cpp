/*
 * Lets the user edit the tab settings of single pages and of the sheets inserted at them. The
 * record is read into m_tabs, whose pages and sheets are numbered in walking order to give the
 * rows of the list box. The selected rows then decide which controls are enabled and what they
 * show. A control's event writes its value into the selected rows of m_tabs, and TabsPPS2CoreData
 * stores the whole list in the model. The list box knows rows only by number, so after a change to
 * m_tabs the row count has to be set before rows are selected again.
 */
#include "ui/panels/tabs_pps_panel.h"

#include <algorithm>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/statbox.h>

#include "core/allowances/feature_defaults.h"
#include "core/allowances/general_allowances.h"
#include "core/defaults/core_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/feature_families.h"
#include "core/definitions/page_size_table.h"
#include "core/ranges/page_specific_entry.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/tab_preview_inputs.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/image_helpers.h"
#include "ui/widgets/window_helpers.h"
#include "util/base/unit_scaling.h"

// wxWidgets creates the panel through its class name, which is why the class needs the constructor
// without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(TabsPpsPanel, Base4Panels);

namespace {

const wxString sc_traysPanelName = "TraysPpsPanel";

constexpr std::uint64_t sc_pagesTextId = 800;
constexpr std::uint64_t sc_updateTextId = 972;
constexpr std::uint64_t sc_clearTextId = 850;
constexpr std::uint64_t sc_groupTextId = 969;
constexpr std::uint64_t sc_pageCaptionTextId = 798;
constexpr std::uint64_t sc_tab1CaptionTextId = 837;
constexpr std::uint64_t sc_tab2CaptionTextId = 840;
constexpr std::uint64_t sc_sampleTextId = 968;
constexpr unsigned long sc_tabTextMostLines = 3;
constexpr unsigned long sc_tabTextMostCharacters = 1000;
// The largest value of a std::uint16_t, the type in which GetItemIndex and PageOf handle page
// numbers.
constexpr unsigned long sc_highestPage = 65535;
constexpr int sc_tab1CaptionFallback = 20;
constexpr int sc_tab2CaptionFallback = 30;

using Page_t = PdRangeOf<PdTrayData>;

// Only the start of the first range counts. An entry without ranges gives 0, which
// PageNumberIsValid and GetItemIndex both refuse as a page.
std::uint16_t PageOf(const Page_t& page)
{
    return page.ranges.empty() ? 0 : page.ranges.front().from;
}

// The one value all the selected rows share, if they share one.
template <class T>
class CommonValue {
public:
    // Feeding 3, 3 ends in State_One with the value 3. Feeding 3, 3, 5, 3 ends in State_Mixed,
    // because no later value leads out of that state.
    CommonValue& operator|=(const T& value)
    {
        if (m_state == State_None) {
            m_value = value;
            m_state = State_One;
        } else if (m_state == State_One && !(m_value == value)) {
            m_state = State_Mixed;
        }
        return *this;
    }
    // False both when no value came in and when the values differed. Get() then returns a default
    // or merely the first value, so ask here before using it.
    bool IsValid() const { return m_state == State_One; }
    const T& Get() const { return m_value; }

private:
    enum State_e { State_None = 0, State_One = 1, State_Mixed = 2 };
    State_e m_state = State_None;
    T m_value{};
};

// The index -1 equals wxNOT_FOUND, which SelectedValue turns into -1, so a handler that runs while
// the rows differ changes nothing.
template <class T>
void SetTristateAwarely(const CommonValue<T>& value, PdCcChoice* choice)
{
    if (choice != nullptr)
        choice->SetSelection(value.IsValid() ? choice->FindByValue(static_cast<std::uint64_t>(value.Get())) : -1,
                             false);
}

template <class T>
void SetTristateAwarely(const CommonValue<T>& value, PdCcSpinCtrl* spin)
{
    if (spin == nullptr)
        return;
    if (value.IsValid())
        spin->SetValue(static_cast<int>(value.Get()), false);
    else
        spin->SetTristate();
}

// The field shows the text even beyond its length limit: a field that kept its former text would
// hand another row's text to the next edit.
void ShowText(PdCcTextCtrl* text, const wxString& value)
{
    // An equal text is not written again, so a refresh of the controls leaves a field that is
    // already right untouched.
    if (text != nullptr && text->GetValue() != value)
        text->SetValue(value, false);
}

// Rows with different texts show an empty field, which looks the same as rows that all have an
// empty text.
void SetTristateAwarely(const CommonValue<wxString>& value, PdCcTextCtrl* text)
{
    ShowText(text, value.IsValid() ? value.Get() : wxString());
}

// The choice's selected value; -1 without a selection.
long SelectedValue(const PdCcChoice* choice)
{
    if (choice == nullptr || choice->GetSelection() == wxNOT_FOUND)
        return -1;
    // The value comes from the entry's client data and not from its index, as the counterpart of
    // FindByValue in SetTristateAwarely.
    return static_cast<long>(choice->GetClientDataOption(choice->GetSelection()));
}

// CR LF and then any CR become LF; of more than three lines the first three stay.
wxString NormalisedTabText(const wxString& typed)
{
    wxString text = typed;
    // The pairs have to go first. With the single CR replaced first, "a\r\nb" would become
    // "a\n\nb" and gain an empty line.
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    // After the loop, end is the place of the third line break, or npos if there are fewer. In
    // "a\nb\nc\nd" the breaks are at 1, 3 and 5, so the text is cut at 5 and "a\nb\nc" stays. A
    // break that closes the third line goes too.
    std::size_t end = wxString::npos;
    std::size_t from = 0;
    for (unsigned long line = 0; line < sc_tabTextMostLines; ++line) {
        end = text.find('\n', from);
        if (end == wxString::npos)
            break;
        from = end + 1;
    }
    if (end != wxString::npos)
        text.erase(end);
    // The length is limited after the line breaks are unified, so that each break counts as one
    // character.
    if (text.length() > sc_tabTextMostCharacters)
        text.erase(sc_tabTextMostCharacters);
    return text;
}

using Tab1_t = PdTabSet<PdTPPSTabType_Tab1>;
using Tab2_t = PdTabSet<PdTPPSTabType_Tab2>;

constexpr Base4Panels::Description sc_description{"TABSPPS"};

}  // namespace

TabsPpsPanel::TabsPpsPanel() : Base4Panels(sc_description) {}

// ---- Life ----

void TabsPpsPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;

    // Finds the control by its feature name, fills it from the definition and connects the
    // handler. A control that is not found leaves its member null, which SetTristateAwarely and
    // the handlers allow for.
    const auto prepareSpin = [this, app](const char* name, const PdRangeFeature<unsigned int>& definition,
                                         void (TabsPpsPanel::*handler)(wxCommandEvent&)) {
        auto* spin = FindInPanel<PdCcSpinCtrl>(MakeFeatureControlName(name, PdCcSpinCtrl::GetControlBaseName()));
        if (spin == nullptr)
            return spin;
        spin->SetRange(static_cast<int>(definition.minimum), static_cast<int>(definition.maximum));
        spin->SetFormat(1, static_cast<int>(definition.defaultValue), 1, 1, 0, 0, 0);
        spin->SetValue(static_cast<int>(definition.defaultValue), false);
        spin->SetLabel(GetFeatureLabel(name), app, static_cast<unsigned long>(definition.labelTextId));
        spin->Bind(TlCc_SPINCTRL_UPDATED, handler, this);
        return spin;
    };
    const auto prepareChoice = [this, app](const char* name, const PdEnumFeature& definition,
                                           void (TabsPpsPanel::*handler)(wxCommandEvent&)) {
        auto* choice = FindInPanel<PdCcChoice>(MakeFeatureControlName(name, PdCcChoice::GetControlBaseName()));
        if (choice == nullptr)
            return choice;
        choice->Bind(wxEVT_CHOICE, handler, this);
        choice->FillWithFeature(definition, app, definition.defaultIndex);
        choice->SetLabel(GetFeatureLabel(name), app, definition.labelTextId);
        return choice;
    };
    const auto findText = [this](const char* name) {
        return FindInPanel<PdCcTextCtrl>(MakeFeatureControlName(name, PdCcTextCtrl::GetControlBaseName()));
    };

    m_currentPage = prepareSpin("CURRENTPAGE", gc_dfTPPSCurrentPage, &TabsPpsPanel::OnCurrentPageChanged);
    m_pageMode = prepareChoice("PAGEMODE", gc_dfTPPSPageMode, &TabsPpsPanel::OnPageModeChanged);
    m_insert = prepareChoice("INSERT", gc_dfTPPSInsert, &TabsPpsPanel::OnInsertChanged);
    m_insertions = prepareSpin("INSERTIONS", gc_dfTPPSInsertions, &TabsPpsPanel::OnInsertionsChanged);
    m_tabType = prepareChoice("TABTYPE", gc_dfTPPSTabType, &TabsPpsPanel::OnTabTypeChanged);
    m_tabPosition = prepareChoice("TABPOSITION", gc_dfTPPSTabPosition, &TabsPpsPanel::OnTabPositionChanged);
    m_textColor = prepareChoice("TABTEXTCOLOR", gc_dfTPPSTabTextColor, &TabsPpsPanel::OnTabTextColorChanged);

    if ((m_tabText = findText("TABTEXT")) != nullptr) {
        m_tabText->SetMinLength(0);
        // NormalisedTabText applies the same limit to what is stored, because ShowText may put a
        // longer text into the field.
        m_tabText->SetMaxLength(sc_tabTextMostCharacters);
        m_tabText->SetLabel(GetFeatureLabel("TABTEXT"), app, static_cast<unsigned long>(gc_dfTPPSTabText.labelTextId));
        m_tabText->Bind(wxEVT_TEXT, &TabsPpsPanel::OnTabTextChanged, this);
    }
    if ((m_sections = findText("SECTIONS")) != nullptr) {
        m_sections->SetValidator(*TlGetExtendedValidator(TlExtValPageRanges));
        m_sections->SetMaxLength(sc_tabPagesTextMostCharacters);
        m_sections->SetLabel(GetFeatureLabel("SECTIONS"), app, sc_pagesTextId);
    }

    m_update = FindInPanel<wxButton>("TABSPPS_BTN_UPDATE");
    m_delete = FindInPanel<wxButton>("TABSPPS_BTN_DELETE");
    app->AutoLocalize(m_update, sc_updateTextId);
    app->AutoLocalize(m_delete, sc_clearTextId);
    if (m_update != nullptr)
        m_update->Bind(wxEVT_BUTTON, &TabsPpsPanel::OnUpdateSections, this);
    if (m_delete != nullptr)
        m_delete->Bind(wxEVT_BUTTON, &TabsPpsPanel::OnDelete, this);
    app->AutoLocalize(FindInPanel<wxStaticBox>("TABSPPS_GRP_TABSPERPAGESETTINGS"), sc_groupTextId);
    app->AutoLocalize(FindInPanel<wxStaticText>("TABSPPS_LBL_PAGE"), sc_pageCaptionTextId);
    app->AutoLocalize(FindInPanel<wxStaticText>("TABSPPS_LBL_TAB1"), sc_tab1CaptionTextId);
    app->AutoLocalize(FindInPanel<wxStaticText>("TABSPPS_LBL_TAB2"), sc_tab2CaptionTextId);

    m_preview = ConnectPaintHandlers(FindInPanel<PdCcParentDrawnPanel>("TABSPPS_IMG_TABPREVIEW"),
                                     &TabsPpsPanel::OnDrawOrientationAndPositionPreview, this);

    m_list = FindInPanel<PdCcTabListBox>("TABSPPS_LIST_TABTREE");
    if (m_list != nullptr) {
        m_list->Bind(wxEVT_KEY_DOWN, &TabsPpsPanel::OnListKeyDown, this);
        m_list->Bind(wxEVT_LISTBOX, &TabsPpsPanel::OnListSelected, this);
        m_list->Bind(wxEVT_LISTBOX_DCLICK, &TabsPpsPanel::OnListDoubleClicked, this);
    }
    // Comes last because it writes to the list, the preview and the page text field, which have to
    // be found first.
    CoreData2TabsPPS();
}

// Reading the record rebuilds m_tabs, so the former selection can come back only through the
// places that Deactivate saved.
void TabsPpsPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    CoreData2TabsPPS();
    const PdUiContext* app = GetUiContext();
    if (m_list != nullptr) {
        m_list->Freeze();
        m_list->DeselectAll();
        if (app != nullptr && PdAreTabsGenerallyAllowed(app->GetCoreData()) && !m_savedSelection.empty())
            RestoreSavedSelection(m_savedSelection);
        m_list->Thaw();
        // The flag is set by the user's selecting in this list and cleared when GetSelectedTabs
        // hands the selection over. While it is set, the selection made here takes precedence over
        // the one in the other panel.
        if (!m_selectionChanged)
            ApplySelectionOfTraysPps();
    }
    // The controls follow last, since they depend on the selection that the steps above leave
    // behind.
    UpdateControlsFromSelection();
}

void TabsPpsPanel::Deactivate()
{
    // Places are saved as page number and offset instead of pointers, because the next activation
    // clears m_tabs and would leave pointers dangling.
    m_savedSelection = SaveSelection();
    Base4Panels::Deactivate();
}

void TabsPpsPanel::SettingsLoaded(bool flag)
{
    Base4Panels::SettingsLoaded(flag);
    CoreData2TabsPPS();
    UpdateControlsFromSelection();
    if (m_preview != nullptr)
        m_preview->Refresh();
}

// ---- The rows ----

const PdRangeOf<PdTrayData>* TabsPpsPanel::GetTrayData(long row) const
{
    // A negative row stands for no row. It has to be caught before the cast, which would turn -1
    // into a huge row number.
    return row < 0 ? nullptr : PdGetTabListRow(m_tabs, static_cast<unsigned long>(row)).page;
}

const PdTabSubData* TabsPpsPanel::GetTabSubData(long row) const
{
    return row < 0 ? nullptr : PdGetTabListRow(m_tabs, static_cast<unsigned long>(row)).subData;
}

// The centre is in screen coordinates, so a caller that draws in a window has to convert it. A
// caption at x 300 with a width of 45 gives 322, as the half width is rounded down.
int TabsPpsPanel::CaptionCentre(const char* name, int fallback) const
{
    const wxWindow* caption = FindInPanel<wxStaticText>(name);
    if (caption == nullptr)
        return fallback;
    const wxRect rect = caption->GetScreenRect();
    return rect.x + rect.width / 2;
}

int TabsPpsPanel::GetTab1Position() const
{
    return CaptionCentre("TABSPPS_LBL_TAB1", sc_tab1CaptionFallback);
}

int TabsPpsPanel::GetTab2Position() const
{
    return CaptionCentre("TABSPPS_LBL_TAB2", sc_tab2CaptionFallback);
}

// Returning false from the callback ends the walk at the wanted row. A row number beyond the last
// row yields a default TabItemInfo. The pointers lead into m_tabs: the page and its data hold
// until the entry is removed, a sheet only until its page's list of sheets changes.
TabsPpsPanel::TabItemInfo TabsPpsPanel::GetItemInfo(unsigned long row)
{
    TabItemInfo found;
    ForEachTabSubData([&](PdTabSubData& subData, Page_t& page, PdTrayData* sheet, unsigned long number) {
        if (number != row)
            return true;
        found = {&page, &subData, sheet, number};
        return false;
    });
    return found;
}

// Finds the page's own row and passes over the rows of its sheets; -1 means that the page is not
// in the list. Page 0 is turned away at once, since PageOf gives 0 for an entry without ranges and
// the two would match.
long TabsPpsPanel::GetItemIndex(std::uint16_t page) const
{
    long found = -1;
    if (page == 0)
        return found;
    PdForEachTabListRow(m_tabs, [&](const PdTabSubData&, const Page_t& entry, const PdTrayData* sheet,
                                    unsigned long row) {
        if (sheet != nullptr || PageOf(entry) != page)
            return true;
        found = static_cast<long>(row);
        return false;
    });
    return found;
}

// The items come in row order, which DeleteSelected uses to find the first selected row.
std::vector<TabsPpsPanel::TabItemInfo> TabsPpsPanel::SelectedItems()
{
    std::vector<TabItemInfo> items;
    if (m_list == nullptr)
        return items;
    const std::size_t count = m_list->GetItemCount();
    ForEachTabSubData([&](PdTabSubData& subData, Page_t& page, PdTrayData* sheet, unsigned long row) {
        // The list box may still have the former row count while m_tabs has already changed, so it
        // is asked only about rows that it has.
        if (row < count && m_list->IsSelected(row))
            items.push_back({&page, &subData, sheet, row});
        return true;
    });
    return items;
}

// Gives each page once, however many of its rows are selected: the row of page 5 together with two
// of its sheets yields one entry. The handlers can thus change the number of sheets page by page
// without doing it twice.
std::vector<PdRangeOf<PdTrayData>*> TabsPpsPanel::SelectedPages()
{
    std::vector<Page_t*> pages;
    for (const TabItemInfo& item : SelectedItems())
        if (item.IsValid() && std::find(pages.begin(), pages.end(), item.page) == pages.end())
            pages.push_back(item.page);
    return pages;
}

namespace {

// The item must be valid, as its page is used without a test. Offset 0 is the page row itself.
// Three sheets before the page get -3, -2 and -1, and three after it get 1, 2 and 3, so the number
// tells the side and the distance from the page.
TabsPpsPanel::SavedSelection PlaceOf(const TabsPpsPanel::TabItemInfo& item)
{
    TabsPpsPanel::SavedSelection place{PageOf(*item.page), 0};
    if (item.sheet == nullptr)
        return place;
    const std::vector<PdTrayData>& sheets = item.page->value.insertedTabSheets;
    // The subtraction is defined only while the sheet pointer leads into this very vector, so an
    // item taken before the sheets changed must not be passed in.
    const int index = static_cast<int>(item.sheet - sheets.data());
    place.offset = item.page->value.tab.insert == PdTPPSInsert_Before ? index - static_cast<int>(sheets.size())
                                                                      : index + 1;
    return place;
}

}  // namespace

std::vector<TabsPpsPanel::SavedSelection> TabsPpsPanel::SaveSelection()
{
    std::vector<SavedSelection> saved;
    for (const TabItemInfo& item : SelectedItems())
        if (item.IsValid())
            saved.push_back(PlaceOf(item));
    return saved;
}

// Adds rows to the selection and clears none; Activate deselects everything beforehand. A saved
// place whose page or sheet no longer exists matches no row and is dropped.
void TabsPpsPanel::RestoreSavedSelection(const std::vector<SavedSelection>& saved)
{
    if (m_list == nullptr)
        return;
    const std::size_t count = m_list->GetItemCount();
    ForEachTabSubData([&](PdTabSubData& subData, Page_t& page, PdTrayData* sheet, unsigned long row) {
        const TabItemInfo item{&page, &subData, sheet, row};
        if (row < count && std::find(saved.begin(), saved.end(), PlaceOf(item)) != saved.end())
            m_list->Select(row, true);
        return true;
    });
}

// Rows are matched by the address of their data and not by its content, because two rows may well
// have equal settings. The pointers must therefore come from the present m_tabs.
void TabsPpsPanel::SelectItems(const std::vector<const PdTabSubData*>& subData)
{
    if (m_list == nullptr)
        return;
    m_list->Freeze();
    m_list->DeselectAll();
    const std::size_t count = m_list->GetItemCount();
    ForEachTabSubData([&](PdTabSubData& rowData, Page_t&, PdTrayData*, unsigned long row) {
        if (row < count && std::find(subData.begin(), subData.end(), &rowData) != subData.end())
            m_list->Select(row, true);
        return true;
    });
    m_list->Thaw();
}

// Selects only the page rows. If a sheet's row was selected before an edit of its page, the page's
// row is selected afterwards, as the sheets may have been moved in memory or removed.
void TabsPpsPanel::SelectItems(const std::vector<PdRangeOf<PdTrayData>*>& pages)
{
    if (m_list == nullptr)
        return;
    m_list->Freeze();
    m_list->DeselectAll();
    const std::size_t count = m_list->GetItemCount();
    ForEachTabSubData([&](PdTabSubData&, Page_t& page, PdTrayData* sheet, unsigned long row) {
        if (row < count && sheet == nullptr && std::find(pages.begin(), pages.end(), &page) != pages.end())
            m_list->Select(row, true);
        return true;
    });
    m_list->Thaw();
}

void TabsPpsPanel::SelectAllPages()
{
    std::vector<Page_t*> pages;
    for (Page_t& page : m_tabs)
        pages.push_back(&page);
    SelectItems(pages);
}

void TabsPpsPanel::SetItemCount(unsigned long count)
{
    if (m_list == nullptr)
        return;
    const PdUiContext* app = GetUiContext();
    m_list->Freeze();
    // With another row count the old row numbers may mean other pages, so the selection is
    // dropped. With an equal count it stays, and a caller that has reordered the rows has to
    // select anew.
    if (count != m_list->GetItemCount()) {
        m_list->SetItemCount(count);
        m_list->DeselectAll();
    }
    // Reads m_stored, so the result of reading or writing the record has to be in that member
    // before this method is called for the last time.
    m_list->SetValidity(m_stored && app != nullptr && PdAreTabsGenerallyAllowed(app->GetCoreData()));
    m_list->Thaw();
    m_list->Refresh();
}

void TabsPpsPanel::ShowPageText()
{
    // Replaces what was typed by the text made from m_tabs, so the field shows the pages that are
    // really in the list.
    ShowText(m_sections, wxString::FromUTF8(PdTabPagesText(m_tabs)));
}

// ---- The record ----

void TabsPpsPanel::CoreData2TabsPPS()
{
    // From here on, pointers to pages, sheets or tab data that were taken from m_tabs earlier are
    // invalid.
    m_tabs.clear();
    const PdUiContext* app = GetUiContext();
    m_stored = app == nullptr || PdReadTabPages(app->GetCoreData(), m_tabs);
    SetItemCount(PdCountTabListRows(m_tabs));
    if (m_preview != nullptr)
        m_preview->Refresh();
    ShowPageText();
}

// Stores m_tabs in the model by way of a byte buffer. If the list cannot be written, the model is
// not touched, while m_tabs keeps the edit and the list box is marked as not valid. The return
// value tells whether the list was stored.
bool TabsPpsPanel::TabsPPS2CoreData()
{
    PdUiContext* app = GetUiContext();
    bool stored = false;
    if (app != nullptr) {
        unsigned char bytes[DtPageSpecificTrays::sc_count];
        stored = PdWriteTabPages(app->GetCoreData(), m_tabs, bytes);
        if (stored)
            app->GetModel().Set<DtPageSpecificTrays>(&bytes, PdAppModel::AutoUndoRecord);
    }
    m_stored = stored;
    // Needed even if the number of rows is the same, because the validity shown by the list box
    // depends on the new m_stored.
    SetItemCount(PdCountTabListRows(m_tabs));
    return stored;
}

// ---- Modes and rules ----

bool TabsPpsPanel::IsReadOnlyMode() const
{
    // Without a context the panel counts as read-only, so no edit is started that could not be
    // stored.
    const PdUiContext* app = GetUiContext();
    return app == nullptr || app->GetModel().IsReadOnlyMode() || PdAreTabsDisabled(app->GetCoreData());
}

bool TabsPpsPanel::IsPlix() const
{
    const PdUiContext* app = GetUiContext();
    return app != nullptr && app->GetModel().IsPlixMode();
}

// Looks into the page-specific list of the record and not into m_tabs. The list is read anew on
// each call, so a loop should take the answer once beforehand.
bool TabsPpsPanel::PpsHasInsertBlankBefore1st() const
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return false;
    PdTrayRanges_t list;
    PdReadPpsTrayList(app->GetCoreData(), list);
    return std::any_of(list.begin(), list.end(), [](const Page_t& entry) {
        return PdTrayData::IsInsertionBeforeFirstPage(entry.value.printType, entry.ranges);
    });
}

// Valid means that an entry may be moved to this page, so a page that already has a row is refused
// as well.
bool TabsPpsPanel::PageNumberIsValid(unsigned long page) const
{
    // The upper limit has to be tested before the cast in the last line, where 65537 would wrap
    // round to 1.
    if (page == 0 || page > sc_highestPage)
        return false;
    // In this mode one sheet at most may go before page 1, and none if the page-specific list
    // already inserts a blank there.
    if (IsPlix() && page == 1 && SelectedValue(m_insert) == PdTPPSInsert_Before &&
        (PpsHasInsertBlankBefore1st() || GetInsertionsValue() > 1))
        return false;
    return GetItemIndex(static_cast<std::uint16_t>(page)) == -1;
}

unsigned long TabsPpsPanel::GetInsertionsValue() const
{
    const PdRangeFeature<unsigned int>& definition = gc_dfTPPSInsertions;
    if (definition.unitValue != 1)
        return 1;
    // A negative value has to be caught before the cast below. As an unsigned number it would be
    // huge, and the clamp would turn it into the maximum.
    if (m_insertions == nullptr || m_insertions->GetValue() < 0)
        return definition.defaultValue;
    return std::clamp(static_cast<unsigned int>(m_insertions->GetValue()), definition.minimum, definition.maximum);
}

// Adds or removes sheets at the end until there are count of them. Going from 2 to 4 adds sheets
// numbered 2 and 3, both with the tab type of the sheet before them; the first sheet of all takes
// the page's type. Adding may move the vector, so pointers to sheets taken earlier must not be
// used afterwards.
void TabsPpsPanel::SetInsertionsForTab(PdRangeOf<PdTrayData>& page, unsigned long count)
{
    std::vector<PdTrayData>& sheets = page.value.insertedTabSheets;
    while (sheets.size() < count) {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.tabSheetValue = static_cast<std::uint16_t>(sheets.size());
        sheet.tab.tabType = sheets.empty() ? page.value.tab.tabType : sheets.back().tab.tabType;
        sheets.push_back(std::move(sheet));
    }
    if (sheets.size() > count)
        sheets.resize(count);
}

// ---- Controls from the selection ----

void TabsPpsPanel::UpdateControlsFromSelection()
{
    // Works in three steps: it gathers from the selected rows what is allowed and which values
    // they share, then enables the controls, then shows the values. A value on which the rows
    // differ is shown as undetermined.
    PdUiContext* app = GetUiContext();
    if (m_list == nullptr || app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    const bool readOnly = IsReadOnlyMode();
    const bool plix = IsPlix();
    const bool imageShift = record.Member<DtTabImageShift>().Val() == PdTabImageShift_True;
    const std::vector<TabItemInfo> items = SelectedItems();
    const bool any = !items.empty();
    TlVerifiedEnable(m_delete, any && !readOnly);

    // The flags start from what holds for the whole selection, and each row can only turn them
    // off. The page number needs exactly one row, since two entries cannot move to the same page.
    bool currentPageOn = items.size() == 1;
    bool pageModeOn = any && !imageShift;
    bool insertOn = pageModeOn;
    bool insertionsOn = pageModeOn;
    bool tabPositionOn = pageModeOn;
    bool tabTypeOn = any;
    bool textColorOn = any && !imageShift && record.Member<DtColorMode>().Val() != PdColorMode_GrayScale;
    bool beforeAllowed = true;

    CommonValue<unsigned short> page;
    CommonValue<unsigned char> pageMode;
    CommonValue<unsigned char> insert;
    CommonValue<unsigned long> insertions;
    CommonValue<unsigned char> tabType;
    CommonValue<unsigned char> tabPosition;
    CommonValue<unsigned char> textColor;
    CommonValue<wxString> text;
    for (const TabItemInfo& item : items) {
        if (!item.IsValid())
            continue;
        const PdTabSubData& own = item.page->value.tab;
        page |= PageOf(*item.page);
        pageMode |= own.pageMode;
        insert |= own.insert;
        // The number of sheets belongs to the page, like the page mode and the insert setting, so
        // a sheet's row shows those of its page. Tab type, position, colour and text are the row's
        // own.
        insertions |= static_cast<unsigned long>(item.page->value.insertedTabSheets.size());
        tabType |= item.subData->tabType;
        tabPosition |= item.subData->tabPosition;
        textColor |= item.subData->textColor;
        text |= wxString::FromUTF8(item.subData->GetTabText());
        currentPageOn = currentPageOn && item.IsPageRow();
        pageModeOn = pageModeOn && item.IsPageRow();
        insertOn = insertOn && item.IsPageRow();
        insertionsOn = insertionsOn && item.HasInsertions();
        tabTypeOn = tabTypeOn && item.HasTab();
        tabPositionOn = tabPositionOn && item.HasTab();
        textColorOn = textColorOn && item.HasTab();
    }
    // A plug-in host inserts before page 1 only blank sheets of its own, and one at a time.
    if (plix && page.IsValid() && page.Get() == 1) {
        if (insert.IsValid() && insert.Get() == PdTPPSInsert_Before)
            insertionsOn = false;
        // If the page-specific list already inserts a blank before page 1, the "before" entry of
        // the choice is switched off.
        beforeAllowed = !PpsHasInsertBlankBefore1st();
    }

    TlVerifiedEnable(m_currentPage, currentPageOn && !readOnly);
    TlVerifiedEnable(m_pageMode, pageModeOn && !readOnly);
    TlVerifiedEnable(m_insert, insertOn && !readOnly);
    TlVerifiedEnable(m_insertions, insertionsOn && !readOnly);
    TlVerifiedEnable(m_tabType, tabTypeOn && !readOnly);
    TlVerifiedEnable(m_tabPosition, tabPositionOn && !readOnly && !plix);
    TlVerifiedEnable(m_textColor, textColorOn && !readOnly && !plix);
    // The text follows the rule for the position: it needs a tab on each selected row and is
    // closed while the image shift is on.
    TlVerifiedEnable(m_tabText, tabPositionOn && !readOnly && !plix);
    if (plix && m_insert != nullptr) {
        const std::uint64_t before = PdTPPSInsert_Before;
        if (beforeAllowed)
            m_insert->Enable(before);
        else
            m_insert->Disable(before);
    }

    // The positions a tab of the set can take: "Auto", then "1 / n" to "n / n".
    if (tabType.IsValid() && m_tabPosition != nullptr) {
        const unsigned int count = tabType.Get() == PdTPPSTabType_Tab1   ? record.Member<DtTab1NumOfTabs>().Val()
                                   : tabType.Get() == PdTPPSTabType_Tab2 ? record.Member<DtTab2NumOfTabs>().Val()
                                                                         : 1u;
        // The entries are rebuilt only if they do not fit the set. For 5 tabs there have to be 6
        // entries, with "5 / 5" at index 5. The label is compared too, so that the count alone
        // does not decide.
        if (m_tabPosition->GetCount() != count + 1 ||
            (count > 0 && m_tabPosition->GetString(count) != wxString::Format("%u / %u", count, count))) {
            m_tabPosition->FillWithFeature(gc_dfTPPSTabPosition, app, 0ul);
            for (unsigned int k = 1; k <= count; ++k)
                m_tabPosition->Append(
                    wxString::Format("%u / %u", k, count),
                    m_tabPosition->MakeNewClientData(k, static_cast<const char*>(nullptr), wxString()));
        }
    }

    // The values are set after the position entries are rebuilt, as the stored position can be
    // found only among the entries of the right set.
    SetTristateAwarely(page, m_currentPage);
    SetTristateAwarely(pageMode, m_pageMode);
    SetTristateAwarely(insert, m_insert);
    SetTristateAwarely(insertions, m_insertions);
    SetTristateAwarely(tabType, m_tabType);
    SetTristateAwarely(tabPosition, m_tabPosition);
    SetTristateAwarely(textColor, m_textColor);
    SetTristateAwarely(text, m_tabText);
    if (m_preview != nullptr)
        m_preview->Refresh();
    // These two need no selection, so pages can be entered while the list is still empty.
    TlVerifiedEnable(m_update, !readOnly);
    TlVerifiedEnable(m_sections, !readOnly);
}

// ---- Edits ----

void TabsPpsPanel::FinishPageEdit(const std::vector<PdRangeOf<PdTrayData>*>& pages)
{
    // The row count comes first, because SelectItems passes over rows that the list box does not
    // have yet. The selection comes after the storing, which sets the count again and may clear
    // it. The pages must still be entries of m_tabs.
    SetItemCount(PdCountTabListRows(m_tabs));
    TabsPPS2CoreData();
    SelectItems(pages);
    UpdateControlsFromSelection();
}

void TabsPpsPanel::OnCurrentPageChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_list == nullptr || m_currentPage == nullptr)
        return;
    const std::vector<TabItemInfo> items = SelectedItems();
    if (items.size() != 1 || !items.front().IsValid())
        return;
    Page_t* page = items.front().page;
    const int value = m_currentPage->GetValue();
    // A refused number leaves the entry as it is. The test for a negative value stands first,
    // since the cast would turn it into a large number.
    if (value < 0 || !PageNumberIsValid(static_cast<unsigned long>(value)) || value == PageOf(*page))
        return;
    page->ranges = {PdPageRange(static_cast<unsigned short>(value))};
    // The list's own sort relinks the entries without moving them in memory, so the page pointer
    // is still good for selecting the entry at its new row.
    m_tabs.sort();
    SetItemCount(PdCountTabListRows(m_tabs));
    TabsPPS2CoreData();
    SelectItems(std::vector<Page_t*>{page});
    UpdateControlsFromSelection();
    ShowPageText();
}

void TabsPpsPanel::OnPageModeChanged(wxCommandEvent& event)
{
    event.Skip();
    const long value = SelectedValue(m_pageMode);
    if (m_list == nullptr || value < 0)
        return;
    // Asked once before the loop, since the answer does not change with the edits to m_tabs and
    // each call reads the record.
    const bool blankBeforeFirst = IsPlix() && PpsHasInsertBlankBefore1st();
    const std::vector<Page_t*> pages = SelectedPages();
    for (Page_t* page : pages) {
        PdTabSubData& own = page->value.tab;
        own.pageMode = static_cast<std::uint8_t>(value);
        if (value != PdTPPSPageMode_NoTab)
            continue;
        // A page printed on the body keeps at least one tab sheet of its own.
        if (own.insert == PdTPPSInsert_Off) {
            // The sheet normally goes before the page. Page 1 takes it after the page if the
            // plug-in mode already has a blank before page 1.
            own.insert = blankBeforeFirst && PageOf(*page) == 1 ? PdTPPSInsert_After : PdTPPSInsert_Before;
            SetInsertionsForTab(*page, page->value.insertedTabSheets.size() + 1);
        }
        // Set only after the sheet is added, because a first sheet copies the page's type: a page
        // with a Tab2 type gets a Tab2 sheet and then becomes Tab1 itself.
        own.tabType = PdTPPSTabType_Tab1;
    }
    FinishPageEdit(pages);
}

void TabsPpsPanel::OnInsertChanged(wxCommandEvent& event)
{
    event.Skip();
    const long value = SelectedValue(m_insert);
    if (m_list == nullptr || value < 0)
        return;
    const std::vector<Page_t*> pages = SelectedPages();
    for (Page_t* page : pages) {
        // The control is set to 1 before GetInsertionsValue reads it, so that page 1 gets a single
        // sheet. Pages that follow in this loop read the lowered number as well.
        if (IsPlix() && value == PdTPPSInsert_Before && PageOf(*page) == 1 && m_insertions != nullptr &&
            m_insertions->GetValue() > 1)
            m_insertions->SetValue(1, false);
        PdTabSubData& own = page->value.tab;
        own.insert = static_cast<std::uint8_t>(value);
        if (value == PdTPPSInsert_Off) {
            page->value.insertedTabSheets.clear();
            // Without sheets, a page printed on the body would have no tab left, so its mode goes
            // back to a tab of its own.
            if (own.pageMode == PdTPPSPageMode_NoTab)
                own.pageMode = PdTPPSPageMode_Tab;
        } else {
            SetInsertionsForTab(*page, GetInsertionsValue());
        }
    }
    FinishPageEdit(pages);
}

void TabsPpsPanel::OnInsertionsChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_list == nullptr)
        return;
    const std::vector<Page_t*> pages = SelectedPages();
    for (Page_t* page : pages) {
        if (page->value.tab.insert != PdTPPSInsert_Off)
            SetInsertionsForTab(*page, GetInsertionsValue());
        else
            page->value.insertedTabSheets.clear();
    }
    FinishPageEdit(pages);
}

// The pointer to member names the field, so one method serves tab type, position and colour. A
// page's row changes the page's data and a sheet's row changes that sheet. No row is added or
// removed, so the selection stays as it is.
void TabsPpsPanel::SetSelectedSubDataField(const PdCcChoice* choice, std::uint8_t PdTabSubData::*field)
{
    const long value = SelectedValue(choice);
    if (m_list == nullptr || value < 0)
        return;
    for (const TabItemInfo& item : SelectedItems())
        if (item.IsValid())
            item.subData->*field = static_cast<std::uint8_t>(value);
    TabsPPS2CoreData();
}

void TabsPpsPanel::OnTabTypeChanged(wxCommandEvent& event)
{
    event.Skip();
    SetSelectedSubDataField(m_tabType, &PdTabSubData::tabType);
    // The addresses are collected first, because SelectItems clears the selection from which they
    // come.
    std::vector<const PdTabSubData*> rows;
    for (const TabItemInfo& item : SelectedItems())
        rows.push_back(item.subData);
    SelectItems(rows);
    // The entries of the position choice depend on the tab type, so the controls are filled anew
    // here, which a change of position or colour does not need.
    UpdateControlsFromSelection();
}

void TabsPpsPanel::OnTabPositionChanged(wxCommandEvent& event)
{
    event.Skip();
    SetSelectedSubDataField(m_tabPosition, &PdTabSubData::tabPosition);
    if (m_preview != nullptr)
        m_preview->Refresh();
}

void TabsPpsPanel::OnTabTextColorChanged(wxCommandEvent& event)
{
    event.Skip();
    SetSelectedSubDataField(m_textColor, &PdTabSubData::textColor);
    if (m_preview != nullptr)
        m_preview->Refresh();
}

void TabsPpsPanel::OnTabTextChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_list == nullptr || m_tabText == nullptr || event.GetEventObject() != m_tabText)
        return;
    // The rows get the normalised text at once, while the field itself is corrected later if it
    // differs, for example after a fourth line was typed.
    const wxString shown = m_tabText->GetValue();
    const wxString text = NormalisedTabText(shown);
    const std::string utf8 = text.utf8_string();
    for (const TabItemInfo& item : SelectedItems())
        if (item.IsValid())
            item.subData->SetTabText(utf8);
    if (text != shown) {
        long from = 0;
        long to = 0;
        m_tabText->GetSelection(&from, &to);
        // A multi-line field takes a new text only after the toolkit has finished changing it.
        CallAfter([this, text, shown, from, to] {
            // If the field has changed again in the meantime, this correction is out of date and
            // would overwrite newer typing.
            if (m_tabText == nullptr || m_tabText->GetValue() != shown)
                return;
            m_tabText->SetValue(text, false);
            const long end = static_cast<long>(text.length());
            // The text may have become shorter, so both ends of the selection are held within it:
            // a caret at 12 in a text cut to 9 characters goes to 9.
            m_tabText->SetSelection(std::min(from, end), std::min(to, end));
        });
    }
    // The controls are not refreshed here, so the field is left alone while the user is typing in
    // it.
    TabsPPS2CoreData();
    if (m_preview != nullptr)
        m_preview->Refresh();
}

void TabsPpsPanel::OnUpdateSections(wxCommandEvent& event)
{
    event.Skip();
    if (m_list == nullptr || m_sections == nullptr || IsReadOnlyMode())
        return;
    const PdPageRanges_t ranges = PdParseTabPagesText(m_sections->GetValue().utf8_string());
    // The places are taken before the merge, which may change the entries and the row numbers.
    // Pages that remain are then found again by their number.
    const std::vector<SavedSelection> saved = SaveSelection();
    PdMergeTabPages(m_tabs, ranges);
    SetItemCount(PdCountTabListRows(m_tabs));
    TabsPPS2CoreData();
    ShowPageText();
    RestoreSavedSelection(saved);
    m_list->Refresh();
    UpdateControlsFromSelection();
}

void TabsPpsPanel::OnDelete(wxCommandEvent& event)
{
    event.Skip();
    DeleteSelected();
}

// Sorts the selected rows into whole pages and single sheets, takes the sheets out of their pages,
// removes the pages and stores the result. A selected page takes all its sheets with it, whether
// they are selected or not.
void TabsPpsPanel::DeleteSelected()
{
    // Tested here as well as in the state of the button, because the delete key in the list also
    // leads to this method.
    if (m_list == nullptr || IsReadOnlyMode())
        return;
    const std::vector<TabItemInfo> items = SelectedItems();
    if (items.empty())
        return;
    const unsigned long firstRow = items.front().row;
    std::vector<const Page_t*> goingPages;
    std::vector<std::pair<Page_t*, std::vector<const PdTrayData*>>> goingSheets;
    for (const TabItemInfo& item : items) {
        if (!item.IsValid())
            continue;
        if (item.sheet == nullptr) {
            goingPages.push_back(item.page);
            continue;
        }
        auto entry = std::find_if(goingSheets.begin(), goingSheets.end(),
                                  [&item](const auto& pair) { return pair.first == item.page; });
        if (entry == goingSheets.end())
            entry = goingSheets.insert(goingSheets.end(), {item.page, {}});
        entry->second.push_back(item.sheet);
    }
    // Holds goingPages by reference, since the loop below can still add pages to it.
    const auto isGoing = [&goingPages](const Page_t* page) {
        return std::find(goingPages.begin(), goingPages.end(), page) != goingPages.end();
    };
    for (auto& [page, sheets] : goingSheets) {
        if (isGoing(page))
            continue;
        const std::vector<PdTrayData>& before = page->value.insertedTabSheets;
        // The remaining sheets are copied into a new vector, because the sheets to delete are
        // known by address. Erasing in place would move the others to those addresses and make the
        // comparison hit the wrong ones.
        std::vector<PdTrayData> kept;
        for (const PdTrayData& sheet : before)
            if (std::find(sheets.begin(), sheets.end(), &sheet) == sheets.end())
                kept.push_back(sheet);
        // A sheet's number is its place in the page's list.
        for (std::size_t i = 0; i < kept.size(); ++i)
            kept[i].tabSheetValue = static_cast<std::uint16_t>(i);
        page->value.insertedTabSheets = std::move(kept);
        if (!page->value.insertedTabSheets.empty())
            continue;
        // A page printed on the body cannot do without a sheet and goes altogether. Any other page
        // stays with its own tab, and its insert setting is turned off.
        if (page->value.tab.pageMode == PdTPPSPageMode_NoTab)
            goingPages.push_back(page);
        else
            page->value.tab.insert = PdTPPSInsert_Off;
    }
    // Pages are removed only now, as the loop above still works on them through their pointers.
    m_tabs.remove_if([&isGoing](const Page_t& page) { return isGoing(&page); });

    const unsigned long count = PdCountTabListRows(m_tabs);
    SetItemCount(count);
    TabsPPS2CoreData();
    ShowPageText();
    m_list->DeselectAll();
    // The row that has moved up to the first deleted place is selected, or the last row if none
    // has. Deleting rows 4 and 5 of 6, with no further rows going, leaves 4 rows, and min(4, 3)
    // gives row 3.
    if (count > 0)
        m_list->Select(std::min(firstRow, count - 1), true);
    UpdateControlsFromSelection();
}

// ---- The list's events ----

void TabsPpsPanel::OnListKeyDown(wxKeyEvent& event)
{
    if (m_list == nullptr) {
        event.Skip();
        return;
    }
    m_list->OnKeyDownWrapper(event);
    // Set after the list box has dealt with the key, so that whatever it did to the event, the key
    // is not handled a second time.
    event.Skip(false);
    const int key = event.GetKeyCode();
    if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE) {
        DeleteSelected();
    } else if (key == 'A' && event.GetModifiers() == wxMOD_CONTROL) {
        m_list->SelectAll();
        UpdateControlsFromSelection();
        m_selectionChanged = true;
    }
}

void TabsPpsPanel::OnListSelected(wxCommandEvent& event)
{
    event.Skip();
    UpdateControlsFromSelection();
    // Marks the selection as the user's own, so that Activate does not mix in the other panel's
    // until this one has been handed over.
    m_selectionChanged = true;
}

void TabsPpsPanel::OnListDoubleClicked(wxCommandEvent& event)
{
    event.Skip();
    // The negative row is ruled out before the cast. A double click on a sheet's row does nothing,
    // and one on a page's row selects the rows of all pages.
    if (m_list == nullptr || event.GetInt() < 0 || !GetItemInfo(static_cast<unsigned long>(event.GetInt())).IsPageRow())
        return;
    SelectAllPages();
    UpdateControlsFromSelection();
    m_selectionChanged = true;
}

// ---- The selection shared with the page-specific settings panel ----

bool TabsPpsPanel::GetSelectedTabs(PdTrayRanges_t& entries)
{
    for (const TabItemInfo& item : SelectedItems()) {
        if (!item.IsValid())
            continue;
        // Copies the whole page first, so that an entry for a sheet keeps the page's ranges when
        // its value is replaced below.
        entries.push_back(*item.page);
        if (item.sheet == nullptr)
            continue;
        PdTrayData& sheet = entries.back().value;
        sheet = *item.sheet;
        // A sheet does not know on which side of the page it lies, so the print type is taken from
        // the insert setting of its page.
        sheet.printType = static_cast<std::uint8_t>(item.page->value.tab.insert == PdTPPSInsert_Before
                                                        ? PdPPSPrintType_InsertTabBefore
                                                        : PdPPSPrintType_InsertTabAfter);
    }
    // Tells whether the user has changed the selection since the last call and resets the flag, so
    // a second call in a row returns false. The entries are filled in either way.
    return std::exchange(m_selectionChanged, false);
}

void TabsPpsPanel::ApplySelectionOfTraysPps()
{
    PdPpsSelectionExchange* trays = PdFindPpsSelectionExchange(GetMainDialog(), sc_traysPanelName);
    if (m_list == nullptr || trays == nullptr)
        return;
    PdTrayRanges_t selected;
    // The present selection gives way only if the other panel reports a change. Otherwise the
    // matching rows are added to it.
    if (trays->GetSelectedPpsEntries(selected))
        m_list->DeselectAll();
    // Each row as the other panel shows it: a page with its sheets, or one sheet on the page's pages.
    std::vector<PdPpsEntry_t> rows;
    PdForEachTabListRow(m_tabs, [&rows](const PdTabSubData&, const Page_t& page, const PdTrayData* sheet,
                                        unsigned long) {
        rows.push_back(sheet == nullptr ? page : PdPpsEntry_t(*sheet, page.ranges));
        return true;
    });
    std::vector<const PdPpsEntry_t*> pointers;
    // The pointers are taken after all rows are in, because a growing vector may move its
    // elements. The index in it equals the row number, as the walk adds one element for each row.
    for (const PdPpsEntry_t& row : rows)
        pointers.push_back(&row);
    const std::size_t count = m_list->GetItemCount();
    for (const unsigned long row : PdMatchPpsSelection(pointers, std::move(selected)))
        if (row < count)
            m_list->Select(row, true);
}

// ---- The preview ----

TabTextPreviewDrawn TabsPpsPanel::DrawPreview(wxDC& dc, const wxRect& rect)
{
    // Draws the selected rows if they can be shown as one tab or as body pages, and otherwise a
    // sample from the definitions. What was drawn is kept in m_lastPreview and also returned.
    PdUiContext* app = GetUiContext();
    if (app == nullptr) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return m_lastPreview = TabTextPreviewDrawn();
    }
    const PdCoreData& record = app->GetCoreData();
    const std::vector<TabItemInfo> items = SelectedItems();
    CommonValue<unsigned char> tabType;
    CommonValue<unsigned char> tabPosition;
    CommonValue<unsigned char> textColor;
    CommonValue<wxString> text;
    bool allTab = true;
    bool bodyOnly = true;
    for (const TabItemInfo& item : items) {
        if (!item.IsValid())
            continue;
        tabType |= item.subData->tabType;
        tabPosition |= item.subData->tabPosition;
        textColor |= item.subData->textColor;
        text |= wxString::FromUTF8(item.subData->GetTabText());
        allTab = allTab && item.HasTab();
        // Both flags remain true for an empty selection, which is why the condition below also
        // asks for items.
        bodyOnly = bodyOnly && item.IsPageRow() && item.page->value.tab.pageMode == PdTPPSPageMode_NoTab;
    }
    const bool common = tabType.IsValid() && tabPosition.IsValid() && textColor.IsValid() && text.IsValid();
    PdTabPreviewInputs in;
    wxColour colour;
    wxString shown;
    DrawOrientationAndPositionPreviewMode_e mode = DrawOrientationAndPositionPreviewMode_Tab;
    // Body pages may differ in colour or text, and what differs is then left at its default. Tabs
    // have to agree in all four values: two rows at positions 1 and 2 lead to the sample.
    if (m_list != nullptr && m_list->GetItemCount() > 0 && !items.empty() && (bodyOnly || (allTab && common))) {
        in = tabType.IsValid() && tabType.Get() == PdTPPSTabType_Tab2 ? PdTabSetOfRecord<Tab2_t>(record)
                                                                      : PdTabSetOfRecord<Tab1_t>(record);
        if (textColor.IsValid())
            colour = PdTabTextColour(textColor.Get());
        if (text.IsValid())
            shown = text.Get();
        if (bodyOnly)
            mode = DrawOrientationAndPositionPreviewMode_Body;
    } else {
        in = PdTabSetOfDefinitions<Tab1_t>(static_cast<PdLanguage_e>(app->GetModel().GetCurrentLanguage().Val()));
        // The sample uses the default colour and a localised text, so the preview is not blank
        // when nothing suitable is selected.
        colour = PdTabTextColour(gc_dfTPPSTabTextColor.defaultIndex);
        shown = app->Localize(sc_sampleTextId);
    }
    return m_lastPreview = PdDrawTabPreview(dc, rect, in, colour, shown, mode);
}

void TabsPpsPanel::OnDrawOrientationAndPositionPreview(wxPaintEvent& event)
{
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr)
        return;
    // The drawing goes into a bitmap and reaches the window when the object is destroyed, which
    // avoids flicker.
    wxBufferedPaintDC dc(window);
    DrawPreview(dc, wxRect(window->GetClientSize()));
}
