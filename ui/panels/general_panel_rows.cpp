// The general panel's rows: which entries are shown (checked against what the visible panels offer
// now), each row built by the panel that owns it or kept from the last build, and the grid fitted
// to the page: one column, then two, then rows dropped from the end, then the largest gap that fits.

#include "ui/panels/general_panel.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <utility>

#include <wx/gbsizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app_model/app_model.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/system_bell.h"
#include "ui/widgets/window_helpers.h"

namespace {

constexpr int sc_reserve = wxRESERVE_SPACE_EVEN_IF_HIDDEN;
constexpr int sc_centredFlags = wxALIGN_CENTER_VERTICAL | sc_reserve;                 // 2050
constexpr int sc_rowBoxFlags = wxEXPAND | wxLEFT | wxRIGHT | sc_reserve;               // 8242
constexpr int sc_rowItemFlags = wxEXPAND | wxTOP | wxBOTTOM | sc_reserve;              // 8386
constexpr int sc_rowBoxBorder = 5;
constexpr int sc_rowItemBorder = 2;
constexpr int sc_largestGap = 9;

using RowMap_t = std::map<CustomGeneralPanelControlData, std::unique_ptr<wxSizerItem>>;

const CustomGeneralPanelControlData* EntryOf(const wxSizerItem* item)
{
    const auto* data = dynamic_cast<const CustomGeneralPanelControlDataObject*>(item->GetUserData());
    return data != nullptr ? &data->GetEntry() : nullptr;
}

// Each entry as the visible panels offer it now: equal to an offer, or taking the first offer of
// its id (that panel's name, the shown state now), or gone. A later entry of an id kept already
// goes too, so that no two rows show one feature. An entry is first looked for among the offers of
// the panel it names (`offersOf`), which is the panel that builds its row anyway; the offers of
// every visible panel (`allOffers`, asked once) only for an entry not found there, so that rows
// that stand as they were need no other panel made.
template <class OffersOf, class AllOffers>
void ReconcileWithOffers(CustomGeneralPanelControlDatas_t& work, OffersOf&& offersOf, AllOffers&& allOffers)
{
    std::optional<CustomGeneralPanelControlDatas_t> all;
    for (auto entry = work.begin(); entry != work.end();) {
        const auto sameId = [id = entry->GetFeature()](const CustomGeneralPanelControlData& other) {
            return other.GetFeature() == id;
        };
        const CustomGeneralPanelControlDatas_t own = offersOf(entry->GetPanelName());
        if (std::find(own.begin(), own.end(), *entry) == own.end()) {
            if (!all)
                all = allOffers();
            if (std::find(all->begin(), all->end(), *entry) == all->end()) {
                const auto offer = std::find_if(all->begin(), all->end(), sameId);
                if (offer == all->end()) {
                    entry = work.erase(entry);
                    continue;
                }
                *entry = *offer;
            }
        }
        if (std::any_of(work.begin(), entry, sameId)) {
            entry = work.erase(entry);
            continue;
        }
        ++entry;
    }
}

// The rows of the grid that show a work entry, taken out of the grid with their windows.
RowMap_t TakeReusableRows(wxGridBagSizer& grid, const CustomGeneralPanelControlDatas_t& work)
{
    RowMap_t reused;
    for (const CustomGeneralPanelControlData& entry : work) {
        for (wxSizerItem* item : grid.GetChildren()) {
            const CustomGeneralPanelControlData* shown = EntryOf(item);
            if (!item->IsSizer() || shown == nullptr || *shown != entry)
                continue;
            wxSizer* row = item->GetSizer();
            reused[entry] = std::make_unique<wxSizerItem>(row, item->GetProportion(), item->GetFlag(), item->GetBorder());
            grid.Detach(row);
            break;
        }
    }
    return reused;
}

void SetGrowableColumns(wxGridBagSizer& grid, int first, int second)
{
    for (int column : {0, 1})
        if (grid.IsColGrowable(column))
            grid.RemoveGrowableCol(column);
    grid.AddGrowableCol(0, first);
    grid.AddGrowableCol(1, second);
}

// The top and bottom border of the item of `sizer` that holds the window, or the static box
// sizer of the box; 0 when the sizer holds neither.
int VerticalBorders(wxSizer* sizer, wxWindow* window)
{
    if (sizer == nullptr || window == nullptr)
        return 0;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        const bool holds = item->GetWindow() == window ||
                           (item->GetSizer() != nullptr && item->GetSizer() == window->GetContainingSizer());
        if (!holds)
            continue;
        const int flags = item->GetFlag();
        return ((flags & wxTOP) != 0 ? item->GetBorder() : 0) + ((flags & wxBOTTOM) != 0 ? item->GetBorder() : 0);
    }
    return 0;
}

bool Fits(wxSizer& grid, int available)
{
    return grid.GetMinSize().GetHeight() <= available;
}

// The first half of the rows stays in column 0, the rest fill column 1 from the top.
void SplitIntoTwoColumns(wxGridBagSizer& grid, int rows)
{
    for (int i = static_cast<int>(grid.GetItemCount()) - 1; i >= 0; --i)
        if (!grid.GetItem(static_cast<std::size_t>(i))->IsSizer())
            grid.Remove(i);
    grid.Layout();
    const int half = (rows + 1) / 2;
    for (int j = 0; half + j < static_cast<int>(grid.GetItemCount()); ++j)
        grid.SetItemPosition(static_cast<std::size_t>(half + j), wxGBPosition(j, 1));
    grid.Layout();
}

// After the last row went from an odd count: the last row of column 0 moves to the top of column 1,
// which moves down a row, so that column 0 again holds the larger half.
void RebalanceAfterDrop(wxGridBagSizer& grid, int dropped)
{
    const int moved = dropped / 2;
    for (int k = static_cast<int>(grid.GetItemCount()) - 1; k > moved; --k) {
        const wxGBPosition at = grid.GetItemPosition(static_cast<std::size_t>(k));
        grid.SetItemPosition(static_cast<std::size_t>(k), wxGBPosition(at.GetRow() + 1, at.GetCol()));
    }
    grid.SetItemPosition(static_cast<std::size_t>(moved), wxGBPosition(0, 1));
}

}  // namespace

// ---- Row sizers ----

wxSize HorzBoxSizerEx::CalcMin()
{
    const wxSize min = wxBoxSizer::CalcMin();
    return wxSize(1, min.GetHeight());
}

wxSizerItem* CreateCommonSizerHierarchy(wxWindow* control, wxWindow* label, const wxSizerFlags& flags,
                                        std::list<wxSizerItem*>& items)
{
    if (control == nullptr)
        return nullptr;
    auto* controlBox = new wxBoxSizer(wxHORIZONTAL);
    controlBox->Add(control, flags.GetProportion(), sc_centredFlags, 0);
    for (wxSizerItem*& slot : items) {
        wxSizerItem* item = std::exchange(slot, nullptr);
        if (item == nullptr)
            continue;
        if (wxSizer* nested = item->GetSizer())
            RecursivelyHandleFlags(nested, sc_reserve, 0);
        item->SetFlag(item->GetFlag() | sc_reserve);
        // The item itself moves in, with its proportion, border and user data.
        controlBox->Add(item);
    }
    auto* rowBox = new wxBoxSizer(wxHORIZONTAL);
    if (label != nullptr && label != control) {
        auto* labelBox = new wxBoxSizer(wxHORIZONTAL);
        labelBox->Add(label, 0, sc_centredFlags, 0);
        rowBox->Add(labelBox, 1, sc_centredFlags, 0);
    }
    rowBox->Add(controlBox, 2, flags.GetFlags() | sc_centredFlags, flags.GetBorderInPixels());
    auto* row = new HorzBoxSizerEx();
    row->Add(rowBox, 1, sc_rowBoxFlags, sc_rowBoxBorder);
    return new wxSizerItem(row, 1, sc_rowItemFlags, sc_rowItemBorder, nullptr);
}

void RecursivelyHandleFlags(wxSizer* sizer, int add, int remove)
{
    if (sizer == nullptr || (add == 0 && remove == 0))
        return;
    for (std::size_t i = 0; i < sizer->GetItemCount(); ++i) {
        wxSizerItem* item = sizer->GetItem(i);
        if (item == nullptr)
            continue;
        if (add != 0 && (item->GetFlag() & ~add) != 0)
            item->SetFlag(item->GetFlag() | add);
        if (remove != 0 && (item->GetFlag() & remove) != 0)
            item->SetFlag(item->GetFlag() & ~remove);
        RecursivelyHandleFlags(item->GetSizer(), add, remove);
    }
}

// ---- The panel's rows ----

CustomGeneralPanelControlDatas_t GenericPanel::GetShownFeaturesOf(const wxString& panelName) const
{
    CustomGeneralPanelControlDatas_t offers;
    PdPanelHost* host = GetMainDialog();
    const MainDialogPanelData* row = host != nullptr ? host->FindPanel(panelName) : nullptr;
    if (row != nullptr && row->panel != nullptr && row->button != nullptr && row->button->IsShown())
        row->panel->GetShownFeatures(offers, PrepareFeatureFlag_GeneralPanel);
    return offers;
}

CustomGeneralPanelControlDatas_t GenericPanel::GetAllShownFeatures() const
{
    CustomGeneralPanelControlDatas_t offers;
    PdPanelHost* host = GetMainDialog();
    if (host == nullptr)
        return offers;
    for (const MainDialogPanelData& row : host->GetPanels())
        if (row.panel != nullptr && row.button != nullptr && row.button->IsShown())
            row.panel->GetShownFeatures(offers, PrepareFeatureFlag_GeneralPanel);
    return offers;
}

void GenericPanel::AddConstraintIcons(const CustomGeneralPanelControlData& entry, const std::list<wxWindow*>& icons)
{
    if (icons.empty())
        return;
    std::list<wxWeakRef<wxWindow>>& kept = m_rowIcons[entry];
    for (wxWindow* icon : icons)
        kept.emplace_back(icon);
}

void GenericPanel::RemoveConstraintIcons(const CustomGeneralPanelControlData& entry)
{
    const auto found = m_rowIcons.find(entry);
    if (found == m_rowIcons.end())
        return;
    for (const wxWeakRef<wxWindow>& icon : found->second)
        if (icon)
            icon->Destroy();
    m_rowIcons.erase(found);
}

int GenericPanel::GetAvailableRowHeight(bool quickPrintShown, bool noticeShown, int quickPrintAtMost) const
{
    int top = 0;
    int other = 0;
    m_generalBox->GetBordersForSizer(&top, &other);
    int available = m_generalBox->GetClientSize().GetHeight() - std::max(top, 0) - std::max(other, 0);
    // The borders of the general box's items are room the rows cannot take either.
    wxSizer* general = m_generalBox->GetContainingSizer();
    available -= VerticalBorders(general, m_rowArea);
    if (quickPrintShown)
        available -= std::min(m_quickPrintBox->GetSize().GetHeight(), quickPrintAtMost) +
                     VerticalBorders(general, m_quickPrintBox);
    if (noticeShown)
        available -= m_envelopeNotice->GetSize().GetHeight() + VerticalBorders(general, m_envelopeNotice);
    return available;
}

int GenericPanel::GetQuickPrintGroupLeastHeight() const
{
    // The box's sizer holds the buttons; its least size counts the box's label and borders too.
    wxSizer* const group = m_quickPrintBox->GetContainingSizer();
    return group != nullptr ? group->GetMinSize().GetHeight() : m_quickPrintBox->GetBestSize().GetHeight();
}

void GenericPanel::SetCustomizedFeatureList(const CustomGeneralPanelControlDatas_t& list, bool preview,
                                            CustomGeneralPanelControlDatas_t* dropped)
{
    PdUiContext* app = GetUiContext();
    if (m_rowArea == nullptr || m_quickPrintBox == nullptr || m_envelopeNotice == nullptr || m_generalBox == nullptr ||
        app == nullptr)
        return;
    auto* grid = dynamic_cast<wxGridBagSizer*>(m_rowArea->GetSizer());
    if (grid == nullptr) {
        grid = new wxGridBagSizer(0, 0);
        m_rowArea->SetSizer(grid);
    }
    if (!preview && &list != &m_customizedList) {
        m_customizedList = list.empty() ? m_defaultList : list;
        SaveUserdefinedControls();
    }
    CustomGeneralPanelControlDatas_t work = preview ? list : m_customizedList;
    ReconcileWithOffers(work, [this](const wxString& panelName) { return GetShownFeaturesOf(panelName); },
                        [this] { return GetAllShownFeatures(); });

    RowMap_t reused = TakeReusableRows(*grid, work);
    for (wxSizerItem* item : grid->GetChildren())
        if (const CustomGeneralPanelControlData* entry = EntryOf(item); entry != nullptr && item->IsSizer())
            RemoveConstraintIcons(*entry);
    grid->Clear(true);

    grid->SetCols(2);
    SetGrowableColumns(*grid, 3, 1);
    PdAppModel& model = app->GetModel();
    if (m_rowListenerHandle != 0) {
        model.Unbind(m_rowListenerHandle);
        m_rowListenerHandle = 0;
    }
    grid->SetVGap(0);
    std::list<PdDataTraitReference> traits;
    int rows = 0;
    bool quickPrintWanted = false;
    bool noticeWanted = false;

    const PdCoreData& record = app->GetCoreData();
    PdPanelHost* host = GetMainDialog();
    for (const CustomGeneralPanelControlData& entry : work) {
        const CustomGeneralPanelFeature_e id = entry.GetFeature();
        if (id == GeneralPanelFeature_QuickPrintButtons) {
            quickPrintWanted = true;
            continue;
        }
        if (id == GeneralPanelFeature_EnvelopeOnly) {
            noticeWanted = app->GetInstallableOptions().Member<DtEnvelopeFusingUnit>().Val() == 1;
            continue;
        }
        const PdDataTrait* trait = PdGetGeneralPanelFeatureTrait(record, id);
        if (trait == nullptr)
            continue;
        std::unique_ptr<wxSizerItem> rowItem;
        if (const auto kept = reused.find(entry); kept != reused.end()) {
            rowItem = std::move(kept->second);
            reused.erase(kept);
        }
        const bool isReused = rowItem != nullptr;
        PrepareControlData prepared;
        bool withTrait = false;
        if (host != nullptr) {
            if (!model.GetTargetUiStates().IsShown(*trait)) {
                if (rowItem != nullptr)
                    reused.emplace(entry, std::move(rowItem));
                continue;
            }
            const MainDialogPanelData* owner = host->FindPanel(entry.GetPanelName());
            if (owner != nullptr && owner->panel != nullptr) {
                if (!isReused)
                    prepared = owner->panel->PrepareControl(id, m_rowArea, work);
                withTrait = true;
            }
        }
        std::list<wxSizerItem*> additional = prepared.GetAllAdditionalItems();
        if (isReused || prepared.GetControl() != nullptr) {
            AddConstraintIcons(entry, prepared.GetIcons());
            if (!isReused)
                rowItem.reset(CreateCommonSizerHierarchy(prepared.GetControl(), prepared.GetLabel(),
                                                         prepared.GetControlFlags(), additional));
        }
        for (wxSizerItem* left : additional)
            delete left;
        if (rowItem == nullptr || !rowItem->IsSizer())
            continue;
        wxSizer* row = rowItem->GetSizer();
        row->Layout();
        if (grid->Add(row, wxGBPosition(rows, 0), wxGBSpan(1, 1), rowItem->GetFlag() | sc_reserve,
                      rowItem->GetBorder(), new CustomGeneralPanelControlDataObject(entry)) == nullptr)
            continue;
        grid->Add(1, -1, wxGBPosition(rows, 1), wxGBSpan(1, 1), 0, 0, nullptr);
        ++rows;
        rowItem->DetachSizer();
        if (withTrait)
            traits.emplace_back(*trait);
    }
    // Kept rows whose feature is hidden now go with their windows.
    for (auto& [entry, item] : reused) {
        RemoveConstraintIcons(entry);
        item->DeleteWindows();
    }
    reused.clear();

    grid->SetRows(rows);
    if (TlVerifiedShow(m_quickPrintBox, quickPrintWanted))
        TlShowAll(m_quickPrintBox->GetContainingSizer(), quickPrintWanted, false);
    ShowEnvelopeNotice(noticeWanted);
    Layout();

    int available = GetAvailableRowHeight(quickPrintWanted, noticeWanted, INT_MAX);
    grid->Layout();
    if (!Fits(*grid, available)) {
        SetGrowableColumns(*grid, 1, 1);
        SplitIntoTwoColumns(*grid, rows);
        if (!Fits(*grid, available))
            available = GetAvailableRowHeight(quickPrintWanted, noticeWanted, GetQuickPrintGroupLeastHeight());
        if (!Fits(*grid, available) && grid->GetItemCount() >= 3) {
            if (preview)
                TlRingBell();
            for (int i = static_cast<int>(grid->GetItemCount()) - 1;
                 i >= 0 && i < static_cast<int>(grid->GetItemCount()) && !Fits(*grid, available) &&
                 grid->GetItemCount() > 2;
                 --i) {
                wxSizerItem* item = grid->GetItem(static_cast<std::size_t>(i));
                if (const CustomGeneralPanelControlData* entry = EntryOf(item)) {
                    if (dropped != nullptr)
                        dropped->push_back(*entry);
                    if (item->IsSizer()) {
                        RemoveConstraintIcons(*entry);
                        item->GetSizer()->Clear(true);
                    }
                }
                grid->Remove(i);
                if (i % 2 == 0)
                    RebalanceAfterDrop(*grid, i);
                grid->Layout();
            }
        }
    }
    do {
        grid->SetVGap(grid->GetVGap() == 0 ? sc_largestGap : grid->GetVGap() - 1);
        grid->Layout();
    } while (grid->GetVGap() != 0 && !Fits(*grid, available));

    RecursivelyHandleFlags(grid, 0, sc_reserve);
    grid->ShowItems(true);
    grid->Layout();
    Layout();
    if (quickPrintWanted)
        for (PdQuickPrintPreset_e preset : sc_quickPrintMatchOrder)
            if (m_quickPrintButtons[preset] != nullptr)
                m_quickPrintButtons[preset]->Refresh();
    if (&list != &m_defaultList && !traits.empty())
        m_rowListenerHandle = model.BindSecondary(
            traits, PdNewMemberListener<SecondaryCoreDataListener>(this, &GenericPanel::ApplyCoreDataUpdateToUi));
    if (!preview)
        TlEnableAll(grid, true, true);
    model.UpdateBoundListeners({}, CoreDataExternalRefresh);
    if (!preview && host != nullptr)
        host->PrepareForToolbarWheelHandling(this);
}

void GenericPanel::ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags)
{
    if (flags.Get() == CoreDataValueChanged || flags.IsSet(CoreDataShown) || flags.IsSet(CoreDataValuesShown))
        return;
    SetCustomizedFeatureList(m_defaultList, false, nullptr);
}

void GenericPanel::ApplyInstallableOptionsUpdateToUi(CoreDataUpdateFlags_t /*flags*/)
{
    SetCustomizedFeatureList(m_customizedList, false, nullptr);
}
