/*
 * Shows the record's page-specific entries as rows of a list control and writes the user's edits
 * back. Reload carries the stored list into the view through CoreData2List and List2View;
 * StoreRows carries the rows back through View2List and List2CoreData. The list items hold raw
 * pointers to entries that m_entries owns, so rows and entries have to be added and removed
 * together. Cell editors change one entry and pass it to ItemChangeFinished, which checks it,
 * settles overlaps with the other rows and stores the result. The write depth and the partial-list
 * flag decide when the view may be rebuilt and when the record may be written.
 */
#include "ui/panels/trays_pps_panel.h"

#include <algorithm>
#include <limits>

#include <wx/statbox.h>

#include "app_model/papers/page_list_text.h"
#include "app_model/set/set_operation.h"
#include "core/allowances/finishing_allowances.h"
#include "core/allowances/general_allowances.h"
#include "core/allowances/tray_choice.h"
#include "core/checks/pps_inner_checks.h"
#include "core/definitions/feature_definitions.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "core/record/feature_list.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/pps_value_restrictions.h"
#include "ui/panels/trays_pps_button_icon.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(TraysPpsPanel, Base4Panels);

namespace {

constexpr std::uint64_t sc_trailerTextId = 967;
constexpr std::uint64_t sc_clearTextId = 953;
constexpr std::uint64_t sc_clearAllTextId = 954;
constexpr std::uint64_t sc_groupTextId = 834;
constexpr std::uint64_t sc_repeatModeTextId = 1826;
constexpr int sc_deleteKey = 127;
constexpr unsigned short sc_highestPage = std::numeric_limits<unsigned short>::max();
constexpr unsigned long sc_anyPageCount = std::numeric_limits<unsigned long>::max();

const wxString sc_tabsPanelName = "TabsPpsPanel";

// Holds one more level of the panel's own writes while it lives.
class WriteDepth {
public:
    explicit WriteDepth(unsigned int& depth) : m_depth(depth) { ++m_depth; }
    ~WriteDepth() { --m_depth; }
    // A copy would lower the counter a second time without having raised it.
    WriteDepth(const WriteDepth&) = delete;
    WriteDepth& operator=(const WriteDepth&) = delete;

private:
    unsigned int& m_depth;
};

bool IsEnvelopeJob(const PdCoreData& record)
{
    return PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst).mediaType == PdMediaTypeAuto_Envelope;
}

// The installed options the columns and the allowed trays follow, all but the one that says whether
// they were configured.
std::list<PdDataTraitReference> InstalledOptionsOfColumns(const PdInstallableOptions& options)
{
    std::list<PdDataTraitReference> traits;
// The included .def file expands this macro for its options, so the set of traits follows that
// file and needs no second list here.
#define PD_INSTALLABLE_OPTION(Name) traits.emplace_back(options.Member<Dt##Name>());
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
    traits.remove(PdDataTraitReference(options.Member<DtInstallableOptionsConfigured>()));
    return traits;
}

// Every feature of the record but the page-specific list, in record order.
std::list<PdDataTraitReference> RecordFeaturesButTheList(const PdCoreData& record)
{
    std::list<PdDataTraitReference> traits;
    const PdDataTrait& list = record.Member<DtPageSpecificTrays>();
    PdForEachFeature(record, [&](const PdDataTrait& member) {
        // The list is recognised by its address, so the reference has to come from the same record
        // that is being walked.
        if (&member != &list)
            traits.emplace_back(member);
    });
    return traits;
}

constexpr Base4Panels::Description sc_description{"TRAYSPPS", Base4Panels::Offers_e::Unconditional};

}  // namespace

TraysPpsPanel::TraysPpsPanel() : Base4Panels(sc_description)
{
    // Marks every column as not yet created. BuildColumns creates a column while its slot holds
    // this value, and UpdatePpsDataOfItem skips such a slot.
    m_columns.fill(TlCcListCtrl::sc_none);
}

TraysPpsPanel::~TraysPpsPanel() = default;

void TraysPpsPanel::GetPanelButtonFeatures(std::list<PdDataTraitReference>& features)
{
    Base4Panels::GetPanelButtonFeatures(features);
    if (const PdUiContext* app = GetUiContext())
        features.emplace_back(app->GetCoreData().Member<DtPageSpecificTrays>());
}

// ---- Life ----

void TraysPpsPanel::PreInitialize()
{
    Base4Panels::PreInitialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    PdAppModel& model = app->GetModel();
    model.BindSecondary(InstalledOptionsOfColumns(model.GetInstallableOptions()),
                        PdNewMemberListener<SecondaryCoreDataListener>(
                            this, &TraysPpsPanel::ApplyInstallableOptionsUpdateToUi));
    // The page-specific list is not among these features, so this binding reports changes in the
    // rest of the record, such as a new layout that alters which columns and rows are valid.
    model.BindSecondary(RecordFeaturesButTheList(model.GetCoreData()),
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &TraysPpsPanel::ApplyCoreDataUpdateToUi));

    // The icon the base put on the toolbar button decides by the page-specific allowances.
    MainDialogPanelData* record =
        GetMainDialog() != nullptr ? GetMainDialog()->FindPanel(GetClassInfo()->GetClassName()) : nullptr;
    if (record != nullptr && record->button != nullptr) {
        // Needs the button that the base's PreInitialize has prepared. Each constraint icon on it
        // gets a functor of its own, which holds the panel by weak reference and so does not keep
        // it alive.
        for (wxWindow* child : record->button->GetChildren()) {
            if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(child))
                icon->SetPreShowFunctor(TlSharedPointer<PdConstraintIconPreShowFunctor>(
                    new TraysPpsButtonIconPreShowFunctor(this)));
        }
    }

    // Looked up here so that Initialize can use it. The other methods test the pointer, so a
    // layout without this control leaves the panel with no rows to show or edit.
    m_list = FindInPanel<PdCcListCtrl>("TRAYSPPS_LIST_PAGES");
    if (m_list == nullptr)
        return;
    auto icon = std::make_unique<PdCcConstraintIcon>();
    // Until Create succeeds the smart pointer owns the icon and deletes it on failure. Afterwards
    // the parent window destroys its children, so ownership has to be released to avoid a double
    // delete. The same pattern is used for the spin control's icon.
    if (icon->Create(m_list, wxPoint(-7, -7)))
        icon.release()->BindToPrinterDriver(model.GetCoreData().Member<DtPageSpecificTrays>(), app);
}

void TraysPpsPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();

    app->AutoLocalize(FindInPanel<wxStaticText>("TRAYSPPS_LBL_PAGESPECIFICREPEATMODE"), sc_repeatModeTextId);
    for (const long value : {PdPageSpecificRepeatMode_Off, PdPageSpecificRepeatMode_On}) {
        if (PdCcRadioButton* button =
                BindRadioButton("PAGESPECIFICREPEATMODE", record.Member<DtPageSpecificRepeatMode>(), value))
            button->SetAutoMultiLine(false);
    }
    if (PdCcSpinCtrl* spin = BindSpin("PAGESPECIFICREPEATTOPAGE", record.Member<DtPageSpecificRepeatToPage>(),
                                      static_cast<unsigned long>(-1), 1ul, 0ul, 0ul)) {
        auto icon = std::make_unique<PdCcConstraintIcon>();
        // The icon sits beside the page number control but follows the repeat mode, not the
        // feature the control edits.
        if (icon->Create(spin, PdConstraintIconAlignment_t(ConstraintIconAlignRight) | ConstraintIconAlignVCenter))
            icon.release()->BindToPrinterDriver(record.Member<DtPageSpecificRepeatMode>(), app);
    }

    m_clearButton = FindInPanel<wxButton>("TRAYSPPS_BTN_DELETESELECTEDPPS");
    m_clearAllButton = FindInPanel<wxButton>("TRAYSPPS_BTN_DELETEALLPPS");
    app->AutoLocalize(m_clearButton, sc_clearTextId);
    app->AutoLocalize(m_clearAllButton, sc_clearAllTextId);
    app->AutoLocalize(FindInPanel<wxStaticBox>("TRAYSPPS_GRP_PAGESPECIFICOPTIONS"), sc_groupTextId);
    if (m_clearButton != nullptr)
        m_clearButton->Bind(wxEVT_BUTTON, &TraysPpsPanel::OnDeleteSelectedPps, this);
    if (m_clearAllButton != nullptr)
        m_clearAllButton->Bind(wxEVT_BUTTON, &TraysPpsPanel::OnDeleteAllPps, this);

    if (m_list == nullptr)
        return;
    m_list->SetDrawMode(TlCcListCtrl::eDrawMode2);
    m_list->SetSelectionMode(TlCcListCtrl::eSelectMultiple);
    m_list->AddSeparatorColumn(-2);
    // The columns have to exist before Reload fills the cells, and the event handlers compare
    // event columns with the numbers kept in m_columns.
    BuildColumns();
    m_list->Bind(wxEVT_KEY_DOWN, &TraysPpsPanel::OnKeyDown_GeneralPerPageSettings, this);
    m_list->Bind(TlCc_LISTCTRL_SELECTION_CHANGED, &TraysPpsPanel::OnSelected_GeneralPerPageSettings, this);
    using ListEvent_t = wxEventTypeTag<TlCcListCtrlEvent>;
    for (const ListEvent_t& type : {TlCc_LISTCTRL_TEXT_PRESHOW, TlCc_LISTCTRL_TEXT_UPDATED, TlCc_LISTCTRL_TEXT_CANCELED,
                                    TlCc_LISTCTRL_TEXT_FINISHED})
        m_list->Bind(type, &TraysPpsPanel::OnText_GeneralPerPageSettings, this);
    for (const ListEvent_t& type : {TlCc_LISTCTRL_CHOICE_PRECREATE, TlCc_LISTCTRL_CHOICE_PRESHOW,
                                    TlCc_LISTCTRL_CHOICE_FINISHED, TlCc_LISTCTRL_CHOICE_CANCELED})
        m_list->Bind(type, &TraysPpsPanel::OnChoice_GeneralPerPageSettings, this);
    m_list->Bind(TlCc_LISTCTRL_CHECK_CHANGED, &TraysPpsPanel::OnCheck_GeneralPerPageSettings, this);
    m_list->Bind(TlCc_LISTCTRL_SORTED, &TraysPpsPanel::OnSort_GeneralPerPageSettings, this);
    // The trailer is the row on which a new entry is begun, so a read-only job does not get one.
    if (!IsReadOnly())
        app->AddTrailerAndAutoLocalize(m_list, sc_trailerTextId, TlCcListCtrl::eTrailerChoiceOnDoubleClick);
    app->BindLocalizationListener(PdNewMemberListener<LocalizationListener>(this, &TraysPpsPanel::ReLocalizePpsList),
                                  false, 0);
    Reload();
    m_list->ReCalcColumnWidths();
    UpdateButtonStates();
}

void TraysPpsPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    const PdUiContext* app = GetUiContext();
    if (m_list == nullptr || app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    const bool postInserter = PdGetFirstAvailablePostInserter(app->GetInstallableOptions(), nullptr,
                                                              GetFirstAvailablePostInserter_PostInserterCover) !=
                              PdUniversalTray_None;
    // The selection is dropped when page-specific settings are not allowed, or for an envelope job
    // with no post inserter. This has to come before Reload, because List2View carries the
    // selection it finds over to the rebuilt rows.
    if (!PdArePerPageSettingsGenerallyAllowed(record) || (!postInserter && IsEnvelopeJob(record)))
        m_list->Select(TlCcListCtrl::sc_none, TlCcListCtrl::eDeselect, true);
    Reload();
    // A selection the user changed here that has not been handed over yet stands. Otherwise the
    // panel takes over what is selected on the tabs panel.
    if (!m_selectionChanged)
        ApplySelectionOfTabsPps();
    // The snapshot is taken after the selection has settled, since
    // OnSelected_GeneralPerPageSettings compares later selections with it to tell whether the user
    // changed something.
    m_rememberedSelection.clear();
    m_list->GetAllItems(m_rememberedSelection, TlCcListCtrl::eSelectedItems);
    // Has to follow Reload: BuildColumns, called on that path, enables some columns again
    // according to the job.
    if (IsReadOnly()) {
        for (unsigned long column = 0; column < m_list->GetColumnCount(); ++column)
            m_list->EnableColumn(column, false);
    }
}

void TraysPpsPanel::SettingsLoaded(bool flag)
{
    Base4Panels::SettingsLoaded(flag);
    if (m_list == nullptr)
        return;
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    // List2View restores selected rows by position. Without this, the positions of the old list
    // would select unrelated rows of the newly loaded one.
    m_list->Select(TlCcListCtrl::sc_none, TlCcListCtrl::eDeselect, true);
    Reload();
    m_list->ReCalcColumnWidths();
}

void TraysPpsPanel::Uninitialize()
{
    Base4Panels::Uninitialize();
    DeleteAllPps();
}

// ---- Notifications ----

void TraysPpsPanel::ApplyInstallableOptionsUpdateToUi(CoreDataUpdateFlags_t flags)
{
    if (!flags.IsSet(CoreDataValueChanged))
        return;
    if (IsInitialized())
        BuildColumns();
    ColorizeLimits(0, nullptr);
    // Stricter than the test for record changes: an update that arrives during any of the panel's
    // own writes does not rebuild the rows here.
    if (m_writeDepth == 0 && IsActivePanel())
        Reload();
}

void TraysPpsPanel::ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags)
{
    if (!flags.IsSet(CoreDataValueChanged))
        return;
    // The colours are judged again even while another panel is shown. The rows themselves are
    // rebuilt only on the active panel, and Activate reloads them when the user comes back.
    ColorizeLimits(0, nullptr);
    // At depth 1 the rows show what the engine made of the panel's own write.
    if (m_writeDepth <= 1 && IsActivePanel())
        Reload();
}

void TraysPpsPanel::ReLocalizePpsList(PdUiContext* /*app*/, std::uint64_t /*textId*/)
{
    if (m_list == nullptr)
        return;
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    // With the rows gone first, List2View finds no selected rows to restore, so the list comes
    // back in the new language with nothing selected.
    DeleteAllPps();
    Reload();
}

bool TraysPpsPanel::IsActivePanel() const
{
    const PdPanelHost* host = GetMainDialog();
    return host != nullptr && host->GetCurrentActive() == this;
}

bool TraysPpsPanel::IsReadOnly() const
{
    const PdUiContext* app = GetUiContext();
    return app != nullptr && app->GetModel().IsReadOnlyMode();
}

// ---- The list and the record ----

bool TraysPpsPanel::CoreData2List(PdTrayRanges_t& list) const
{
    // Without an application the list is empty and counts as completely read. Otherwise a false
    // result means that the record's list could be read only in part, which Reload remembers in
    // m_partialList.
    const PdUiContext* app = GetUiContext();
    if (app == nullptr) {
        list.clear();
        return true;
    }
    return PdReadPpsTrayList(app->GetCoreData(), list);
}

bool TraysPpsPanel::List2CoreData(const PdTrayRanges_t& list)
{
    PdUiContext* app = GetUiContext();
    // Writing back rows that came from a partial read would overwrite the stored entries that did
    // not make it into the view, so the write is refused.
    if (app == nullptr || m_partialList)
        return false;
    // Raised for the whole store, because listeners called during the write look at the depth to
    // decide whether to rebuild the rows.
    const WriteDepth depth(m_writeDepth);
    return PdStorePpsTrayList(app->GetModel(), list);
}

// Sets m_partialList anew on each call, so a list that can be read completely again lifts the
// block on writing.
void TraysPpsPanel::Reload()
{
    PdTrayRanges_t list;
    m_partialList = !CoreData2List(list);
    List2View(list);
}

void TraysPpsPanel::StoreRows()
{
    PdTrayRanges_t list;
    View2List(list);
    // Storing can also fail without a partial list, for instance when there is no application. In
    // that case the rows stay as the user left them.
    if (List2CoreData(list) || !m_partialList)
        return;
    // A list read only in part is shown as the record holds it: what the user did to it is not kept.
    if (m_list != nullptr)
        m_list->InvalidateSort();
    Reload();
}

// Rebuilds all rows from the list and then restores selection, focus and anchor. Every entry is
// copied anew, so pointers from GetTrayData taken before this call are invalid after it.
void TraysPpsPanel::List2View(const PdTrayRanges_t& list)
{
    if (m_list == nullptr)
        return;
    // An open editor belongs to a row that is about to be deleted, so it is finished before
    // anything else happens.
    m_list->FinishControl(TlCcListCtrl::eFinishByKind);
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    BuildColumns();

    // Holds the selected rows followed by the focused and the anchor row. With rows 2 and 5
    // selected, focus on 5 and anchor on 2 it is {2, 5, 5, 2}; selectedCount is 2, so the focus is
    // at index 2 and the anchor at index 3.
    std::vector<unsigned long> tracked;
    m_list->GetAllItems(tracked, TlCcListCtrl::eSelectedItems);
    const std::size_t selectedCount = tracked.size();
    tracked.push_back(m_list->GetFocusedItem());
    tracked.push_back(m_list->GetAnchorItem());

    DeleteAllPps();
    for (const PdPpsRow& row : PdPpsRowsOfList(list)) {
        const unsigned long item = m_list->AddItem(AddRow(row.entry));
        UpdatePpsDataOfItem(item);
        if (row.hidden)
            m_list->ShowItem(item, false);
    }

    UpdateButtonStates();
    ColorizeLimits(0, nullptr);
    // The tracked positions go through the sort together with the rows, so they are used only
    // after this call.
    m_list->ReSort(tracked);
    const unsigned long count = m_list->GetItemCount();
    // The new list can be shorter than the old one: with three rows a tracked position of 5 is
    // skipped.
    const auto valid = [count](unsigned long item) { return item < count; };
    // The anchor has to be set first, because this mode moves the focus as well. The next step
    // then puts the focus back without touching the anchor.
    if (valid(tracked[selectedCount + 1]))
        m_list->SetFocusedItem(tracked[selectedCount + 1], TlCcListCtrl::eFocusAndAnchor);
    if (valid(tracked[selectedCount]))
        m_list->SetFocusedItem(tracked[selectedCount], TlCcListCtrl::eFocusOnly);
    for (std::size_t i = 0; i < selectedCount; ++i) {
        if (valid(tracked[i]))
            m_list->Select(tracked[i], TlCcListCtrl::eSelect, false);
    }
}

void TraysPpsPanel::View2List(PdTrayRanges_t& list)
{
    if (m_list == nullptr)
        return;
    // Finishing the editor first lets a pending edit end before the rows are collected. Rows are
    // taken in the order shown, which is how a sort by the user reaches the record.
    m_list->FinishControl(TlCcListCtrl::eFinishByKind);
    list = PdPpsListOfRows(RowEntries());
}

std::vector<const PdPpsEntry_t*> TraysPpsPanel::RowEntries() const
{
    std::vector<const PdPpsEntry_t*> rows;
    if (m_list == nullptr)
        return rows;
    // A row without data yields a null pointer instead of being skipped, so an index in the result
    // equals the row number. ColorizeLimits and PreparePrintType rely on that.
    for (unsigned long row = 0; row < m_list->GetItemCount(); ++row)
        rows.push_back(GetTrayData(row));
    return rows;
}

PdPpsEntry_t* TraysPpsPanel::AddRow(const PdPpsEntry_t& entry)
{
    // Each entry has its own allocation, so its address stays the same when the vector grows. The
    // list items keep that address as their data.
    m_entries.push_back(std::make_unique<PdPpsEntry_t>(entry));
    return m_entries.back().get();
}

void TraysPpsPanel::DeleteRow(unsigned long row)
{
    if (m_list == nullptr || row >= m_list->GetItemCount())
        return;
    // The pointer has to be read while the item still exists. The item goes before the entry it
    // points to, so the control does not hold a dangling pointer in between.
    const PdPpsEntry_t* entry = GetTrayData(row);
    m_list->DeleteItem(row);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [entry](const std::unique_ptr<PdPpsEntry_t>& owned) { return owned.get() == entry; }),
                    m_entries.end());
}

PdPpsEntry_t* TraysPpsPanel::GetTrayData(unsigned long row) const
{
    if (m_list == nullptr || row >= m_list->GetItemCount())
        return nullptr;
    return static_cast<PdPpsEntry_t*>(m_list->GetItemData(row));
}

long TraysPpsPanel::GetTrayDataValue(const PdPpsEntry_t* entry, unsigned long column) const
{
    // Translates the control's column number back to the panel's own column by searching
    // m_columns. A number that belongs to no known column ends in -1.
    for (unsigned int c = 0; c < PpsColumn_Count; ++c) {
        if (m_columns[c] == column)
            return PdGetPpsEntryValue(entry, static_cast<PdPpsColumn_e>(c));
    }
    return -1;
}

PdPpsRowState_e TraysPpsPanel::GetRowState(unsigned long row) const
{
    // The states date from the last ColorizeLimits, so a row added since then may have none yet
    // and counts as fine.
    return row < m_rowStates.size() ? m_rowStates[row] : PpsRow_Fine;
}

// Dereferences the application without a test, so callers have to make sure that there is one. The
// result refers to data of the model instead of being a snapshot the panel owns.
PdPpsCheckInputs TraysPpsPanel::CheckInputs() const
{
    PdAppModel& model = GetUiContext()->GetModel();
    return PdPpsCheckInputs{model.GetCoreData(), &model.GetInstallableOptions(), &model.GetPaperProfiles(),
                            &model.GetPapers(), &model.GetTrimmingProfiles()};
}

// ---- Columns and cells ----

void TraysPpsPanel::BuildColumns()
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || m_list == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    const PdInstallableOptions& options = app->GetInstallableOptions();
    const bool punchAllowed = PdIsPunchAllowed(&options);
    const bool stapleAllowed = PdIsStapleAllowed(&options);
    const bool envelope = IsEnvelopeJob(record);
    // Cell kinds and sort modes are set up just once, before the panel is initialized and while
    // the list is still empty. Later calls, such as those from List2View, refresh visibility and
    // enabling only.
    const bool firstBuild = !IsInitialized() && m_list->GetItemCount() == 0;
    for (unsigned int c = 0; c < PpsColumn_Count; ++c) {
        // A column is created on the first pass and keeps its number, so repeated calls do not add
        // it again.
        if (m_columns[c] == TlCcListCtrl::sc_none)
            m_columns[c] = static_cast<unsigned long>(app->AddColumnAndAutoLocalize(m_list, sc_ppsColumns[c].titleId, 0));
        if (firstBuild)
            m_list->SetDefaultItemType(m_columns[c], sc_ppsColumns[c].cellKind);
    }
    if (firstBuild) {
        m_list->SetSortMode(m_columns[PpsColumn_PageNumber], std::make_unique<PdCcListCtrl::PageRangeSort>().release());
        m_list->SetSortMode(m_columns[PpsColumn_Sheets], TlCcListCtrl::eSortNumeric);
    }
    // Installed options decide whether the finishing columns are visible, the job whether they can
    // be edited. With a punch unit and a booklet layout, the punch column stays visible but
    // disabled.
    const bool finishable = !envelope && record.Member<DtLayout>().Val() != PdLayout_Booklet;
    m_list->EnableColumn(m_columns[PpsColumn_PaperProfile], !envelope);
    m_list->ShowColumn(m_columns[PpsColumn_Punch], punchAllowed);
    m_list->EnableColumn(m_columns[PpsColumn_Punch], finishable);
    m_list->ShowColumn(m_columns[PpsColumn_Staple], stapleAllowed);
    m_list->EnableColumn(m_columns[PpsColumn_Staple], finishable);
    m_list->ShowColumn(m_columns[PpsColumn_FinishStapling], stapleAllowed);
    m_list->EnableColumn(m_columns[PpsColumn_FinishStapling],
                         record.Member<DtStaple>().Val() != PdStaple_None && !envelope);
}

void TraysPpsPanel::UpdatePpsDataOfItem(unsigned long row)
{
    PdUiContext* app = GetUiContext();
    const PdPpsEntry_t* entry = GetTrayData(row);
    if (app == nullptr || entry == nullptr)
        return;
    // The cells come in the order of the panel's columns, so one index serves cells, m_columns and
    // sc_ppsColumns alike.
    const PdPpsCells_t cells = PdGetPpsRowCells(*app, *entry);
    for (unsigned int c = 0; c < PpsColumn_Count; ++c) {
        const unsigned long column = m_columns[c];
        if (column == TlCcListCtrl::sc_none)
            continue;
        m_list->SetItemText(row, column, cells[c].text);
        m_list->EnableCell(row, column, cells[c].enable);
        if (sc_ppsColumns[c].cellKind == TlCcListCtrl::eItemCheckBox)
            m_list->SetCheck(row, column, cells[c].checked);
    }
}

void TraysPpsPanel::UpdateButtonStates()
{
    if (m_list == nullptr)
        return;
    const bool readOnly = IsReadOnly();
    const bool clear = !readOnly && m_list->GetItemCount(TlCcListCtrl::eSelectedItems) > 0;
    const bool clearAll = !readOnly && m_list->GetItemCount() > 0;
    if (m_clearButton != nullptr && m_clearButton->IsEnabled() != clear)
        m_clearButton->Enable(clear);
    if (m_clearAllButton != nullptr && m_clearAllButton->IsEnabled() != clearAll)
        m_clearAllButton->Enable(clearAll);
}

// ---- Checks ----

unsigned long TraysPpsPanel::CheckLastChangedItem(unsigned long row)
{
    if (m_list == nullptr || GetTrayData(row) == nullptr || GetUiContext() == nullptr)
        return row;
    std::vector<PdPpsEntry_t*> rows;
    for (unsigned long i = 0; i < m_list->GetItemCount(); ++i)
        rows.push_back(GetTrayData(i));
    const std::vector<PdPpsOverlap_e> results = PdResolvePpsOverlaps(CheckInputs(), rows, row);
    // Runs from the last row down, so a deletion does not shift rows still to be visited. With row
    // 5 changed and rows 3 and 7 emptied, deleting 7 leaves the number at 5 and deleting 3 makes
    // it 4. If the changed row itself is emptied, the number stays and may equal the new row
    // count.
    for (unsigned long i = static_cast<unsigned long>(results.size()); i-- > 0;) {
        if (results[i] == PpsOverlap_Changed) {
            UpdatePpsDataOfItem(i);
        } else if (results[i] == PpsOverlap_Emptied) {
            DeleteRow(i);
            if (i < row)
                --row;
        }
    }
    return row;
}

void TraysPpsPanel::ColorizeLimits(unsigned long row, const PdPpsEntry_t* edited)
{
    const PdUiContext* app = GetUiContext();
    if (m_list == nullptr || app == nullptr)
        return;
    // Without an edited entry the rows are judged as they stand. During typing the caller passes a
    // changed copy for the given row, so its effect on all rows shows before anything is stored.
    m_rowStates = PdJudgePpsRows(CheckInputs(), RowEntries(), row, edited, app->GetModel().IsPlixMode());
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    for (unsigned long i = 0; i < m_rowStates.size(); ++i)
        m_list->SetItemColor(i, PdGetPpsRowColour(m_rowStates[i]));
}

// ---- Editing ----

void TraysPpsPanel::ItemChangeFinished(PdPpsEntry_t& entry, PdCheckPpsConstraints_e kind, unsigned long row, bool added)
{
    if (m_list == nullptr || GetUiContext() == nullptr)
        return;
    const PdPpsCheckInputs in = CheckInputs();
    PdCheckInnerPpsConstraints(in.record, in.options, in.profiles, in.pageSizes, in.trimmingProfiles, entry, kind);
    UpdatePpsDataOfItem(row);
    // May delete the edited row together with the object behind entry, so nothing below may read
    // that reference.
    row = CheckLastChangedItem(row);
    if (added && m_list->GetItemCount() == 1)
        m_list->ReCalcColumnWidths();
    // The rows may be rebuilt from here on: the entry is not used again.
    StoreRows();
    const unsigned long count = m_list->GetItemCount();
    // A new entry is looked for at the end of the list. If the edited row vanished, the last row
    // is shown instead: row 4 of a list that now has 4 rows becomes row 3.
    if (count > 0)
        m_list->EnsureFullyVisible(added || row >= count ? count - 1 : row);
    ColorizeLimits(0, nullptr);
}

unsigned long TraysPpsPanel::DeleteSelectedPps()
{
    if (m_list == nullptr)
        return 0;
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    unsigned long deleted = 0;
    // Goes from the last row to the first, so that a deletion does not renumber rows that are
    // still to be tested.
    for (unsigned long row = m_list->GetItemCount(); row-- > 0;) {
        if (!m_list->IsSelected(row))
            continue;
        DeleteRow(row);
        ++deleted;
    }
    if (deleted > 0)
        ColorizeLimits(0, nullptr);
    return deleted;
}

void TraysPpsPanel::DeleteAllPps()
{
    // The items go before m_entries, because they hold pointers into it.
    if (m_list != nullptr)
        m_list->DeleteAllItems();
    m_entries.clear();
    m_rowStates.clear();
}

PdPageRanges_t TraysPpsPanel::ParsePages(const PdPpsEntry_t& entry, const wxString& text) const
{
    const bool tab = entry.value.IsTab();
    PdPageRanges_t pages;
    // A tab is parsed with a limit of one, other entries without a practical limit. Text that
    // gives a tab no page leaves its former pages in place, whereas another entry may end up with
    // an empty range.
    PdValidatePagesString(text, &pages, tab ? 1 : sc_anyPageCount, sc_highestPage, 1);
    if (tab && pages.empty())
        return entry.ranges;
    return pages;
}

void TraysPpsPanel::FinishPageNumberEdit(PdPpsEntry_t& entry, const wxString& text, unsigned long row)
{
    // Kept as a copy because the next line overwrites the pages, and both the comparison and the
    // search for the tab's sheets need the old ones.
    const PdPageRanges_t before = entry.ranges;
    entry.ranges = ParsePages(entry, text);
    if (entry.value.IsTab() && !(entry.ranges == before)) {
        // The tab's inserted sheets move with it.
        for (unsigned long other = 0; other < m_list->GetItemCount(); ++other) {
            PdPpsEntry_t* sheet = GetTrayData(other);
            if (sheet == nullptr || !sheet->value.IsTabInsert())
                continue;
            // A sheet moves if the tab or the sheet had no pages, or if both began with the same
            // range. When a tab moves from page 5 to 9, a sheet at 5 follows to 9 and one at 7
            // stays. The tests for empty have to come first, since front() on an empty range is
            // invalid.
            if (before.empty() || sheet->ranges.empty() || sheet->ranges.front() == before.front()) {
                sheet->ranges = entry.ranges;
                UpdatePpsDataOfItem(other);
            }
        }
    }
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    // The new pages may no longer fit the order the list was sorted in, so the old sort is given
    // up before the rows are stored.
    m_list->InvalidateSort();
    ItemChangeFinished(entry, PdCheckPps_PageRanges, row, false);
}

void TraysPpsPanel::OnText_GeneralPerPageSettings(TlCcListCtrlEvent& event)
{
    event.Skip();
    TlCcTextCtrl* editor = event.GetTextCtrl();
    const unsigned long row = event.GetItem();
    if (m_list == nullptr || event.GetEventObject() != m_list || editor == nullptr || m_list->IsTrailerItem(row))
        return;
    PdPpsEntry_t* entry = GetTrayData(row);
    if (entry == nullptr)
        return;
    const unsigned long column = event.GetColumn();
    const bool pages = column == m_columns[PpsColumn_PageNumber];
    const bool sheets = column == m_columns[PpsColumn_Sheets];
    const wxEventType type = event.GetEventType();
    if (type == TlCc_LISTCTRL_TEXT_PRESHOW) {
        if (pages || sheets) {
            // Sheet counts and a tab's single page take digits alone; the pages of other entries
            // may be written as ranges.
            const bool digits = sheets || entry->value.IsTab();
            editor->SetValidator(*TlGetExtendedValidator(digits ? TlExtValDigits : TlExtValPageRanges));
        }
        editor->SelectAll();
    } else if (type == TlCc_LISTCTRL_TEXT_UPDATED) {
        // A live preview of what the typed pages would do to the rows.
        PdPpsEntry_t copy = *entry;
        if (pages)
            copy.ranges = ParsePages(*entry, editor->GetValue());
        ColorizeLimits(row, &copy);
    } else if (type == TlCc_LISTCTRL_TEXT_CANCELED) {
        // Judges the stored entries again, which removes the colours left by the live preview.
        ColorizeLimits(0, nullptr);
    } else if (type == TlCc_LISTCTRL_TEXT_FINISHED) {
        if (pages) {
            FinishPageNumberEdit(*entry, editor->GetValue(), row);
        } else if (sheets) {
            const wxString text = editor->GetValue();
            const auto& limits = gc_dfPPSMultipleInsertions;
            // Empty text stays at 0 and is raised to the minimum if that is higher. The clamp
            // works on the wide type, so a large number is limited before the cast to 16 bits
            // could cut it off.
            unsigned long long count = 0;
            if (!text.empty() && !text.ToULongLong(&count))
                count = limits.maximum;  // more digits than a number holds
            count = std::clamp<unsigned long long>(count, limits.minimum, limits.maximum);
            entry->value.multiInsertionCount = static_cast<std::uint16_t>(count);
            TlCcListCtrlLocker locker;
            m_list->LockUpdate(locker);
            m_list->InvalidateSort();
            ItemChangeFinished(*entry, PdCheckPps_MultiInsertionCount, row, false);
        }
    }
}

// Writes the chosen option into the entry and reports through kind which constraint check has to
// follow. The entry may be a working copy; the row itself is not touched here.
bool TraysPpsPanel::ApplyChoice(PdPpsEntry_t& entry, unsigned long column, const TlCcChoice* editor,
                                std::uint64_t value, PdCheckPpsConstraints_e& kind)
{
    PdAppModel& model = GetUiContext()->GetModel();
    PdTrayData& tray = entry.value;
    // The one-byte fields take the low eight bits. A paper profile number is taken from the full
    // value instead.
    const auto byte = static_cast<std::uint8_t>(value);
    if (column == m_columns[PpsColumn_Type]) {
        tray.printType = byte;
        kind = PdCheckPps_PrintType;
    } else if (column == m_columns[PpsColumn_PaperTray]) {
        tray.inputSlot = byte;
        const PdPaperProfileData* profile = nullptr;
        const PdUniversalTray_e universal = PdConvertTray(static_cast<PdPPSInputSlot_e>(tray.inputSlot));
        // If profile data can be determined for the tray, the entry takes over that profile too,
        // with number 0 standing in when the pointer comes back null. The kind then says that the
        // profile changed along with the tray.
        if (GetPaperProfileData(model.GetCoreData(), model.GetPaperProfiles(), universal, &profile)) {
            model.SetPpsPaperProfile(entry, profile != nullptr ? profile->number : 0);
            kind = PdCheckPps_InputSlotWithProfile;
        } else {
            kind = PdCheckPps_InputSlot;
        }
    } else if (column == m_columns[PpsColumn_PaperProfile]) {
        model.SetPpsPaperProfile(entry, static_cast<unsigned long>(value));
        kind = PdCheckPps_PaperSize;
    } else if (column == m_columns[PpsColumn_Punch]) {
        tray.punch = byte;
        kind = PdCheckPps_Punch;
    } else if (column == m_columns[PpsColumn_Staple]) {
        tray.staple = byte;
        kind = PdCheckPps_Staple;
    } else if (column == m_columns[PpsColumn_FeedDirection]) {
        tray.feedDirection = byte;
        kind = PdCheckPps_FeedDir;
    } else if (column == m_columns[PpsColumn_PaperSize]) {
        const auto* sizes = dynamic_cast<const PdCcPpsPaperSizeChoice*>(editor);
        // An editor of another class cannot tell which size was selected. Then paper stays null
        // and the full set of checks is asked for.
        kind = sizes != nullptr ? PdCheckPps_PaperSize : PdCheckPps_All;
        const PdPageSizeData* paper = sizes != nullptr ? sizes->GetPageSizeDataOfSelected().second : nullptr;
        const DeselectPaperProfile_e deselect =
            !PdIsPageSizeInPaperProfileRequired() && tray.IsPaperProfileWithNoPageSize() ? DeselectPaperProfile_Deselect
                                                                                        : DeselectPaperProfile_Keep;
        const PdPaperProfiles_t& profiles = model.GetPaperProfiles();
        // A selected size wins. Otherwise the first option, or a job without profiles, means the
        // same size as the body. What remains is the choice by paper profile: an entry that
        // already uses one stays as it is, and others get the first profile that is not hidden, or
        // the body's size if all are hidden.
        if (paper != nullptr) {
            tray.SetToNormalPageSize(paper);
        } else if (editor->GetSelection() == 0 || profiles.empty()) {
            tray.SetPageSizeToSameAsBody(deselect);
        } else if (!tray.IsPageSizeByPaperProfile()) {
            const auto usable = std::find_if(profiles.begin(), profiles.end(),
                                             [](const PdPaperProfileData& profile) { return !profile.hidden; });
            if (usable != profiles.end())
                tray.SetToPaperProfile(&*usable);
            else
                tray.SetPageSizeToSameAsBody(deselect);
        }
    } else {
        // Tells the caller that this column has no choice to apply, and the row is then left
        // unchanged.
        return false;
    }
    return true;
}

void TraysPpsPanel::OnChoice_GeneralPerPageSettings(TlCcListCtrlEvent& event)
{
    event.Skip();
    const wxEventType type = event.GetEventType();
    TlCcChoice* editor = event.GetChoice();
    // Before creation there is no editor yet, so a null one is accepted for that event type alone.
    if (m_list == nullptr || event.GetEventObject() != m_list || GetUiContext() == nullptr ||
        (type != TlCc_LISTCTRL_CHOICE_PRECREATE && editor == nullptr))
        return;
    const unsigned long row = event.GetItem();
    const unsigned long column = event.GetColumn();
    const bool trailer = m_list->IsTrailerItem(row);
    if (type == TlCc_LISTCTRL_CHOICE_PRECREATE) {
        // The list creates it as its child and owns it from then on.
        if (!trailer && column == m_columns[PpsColumn_PaperSize])
            event.SetChoice(std::make_unique<PdCcPpsPaperSizeChoice>().release());
        return;
    }
    auto* choice = dynamic_cast<PdCcChoice*>(editor);
    if (type == TlCc_LISTCTRL_CHOICE_PRESHOW) {
        // Remembered here because the finish event has to know where the edit began, whichever row
        // it reports.
        m_choiceFromTrailer = trailer;
        // On the trailer the print type is offered in any column, since a new entry starts with
        // its type. The finish step matches this by passing the type column to ApplyChoice.
        if (trailer || column == m_columns[PpsColumn_Type])
            PreparePrintType(row, choice);
        else if (column == m_columns[PpsColumn_Punch])
            PreparePunch(row, choice);
        else if (column == m_columns[PpsColumn_PaperTray])
            PrepareInputSlot(row, choice);
        else if (column == m_columns[PpsColumn_PaperProfile])
            PreparePaperProfile(row, choice);
        else if (column == m_columns[PpsColumn_Staple])
            PrepareStaple(row, choice);
        else if (column == m_columns[PpsColumn_PaperSize])
            PreparePaperSize(row, choice);
        else if (column == m_columns[PpsColumn_FeedDirection])
            PrepareFeedDir(row, choice);
        return;
    }
    if (type != TlCc_LISTCTRL_CHOICE_FINISHED)
        return;
    // An edit begun on the trailer adds one row; the selected rows stay as they are.
    if (m_choiceFromTrailer && !trailer)
        return;
    const int selection = editor->GetSelection();
    // A selection without a value, or with one that is disabled, ends the edit without changing
    // the row.
    if (!editor->HasClientData(selection))
        return;
    const std::uint64_t value = editor->GetClientDataOption(selection);
    if (editor->IsDisabled(value))
        return;
    // The choice is applied to a copy, so the row's entry stays intact if ApplyChoice refuses the
    // column. For the trailer, or a row without data, the copy starts from the defaults.
    PdPpsEntry_t entry;
    if (const PdPpsEntry_t* existing = trailer ? nullptr : GetTrayData(row))
        entry = *existing;
    PdCheckPpsConstraints_e kind = PdCheckPps_None;
    if (!ApplyChoice(entry, trailer ? m_columns[PpsColumn_Type] : column, editor, value, kind))
        return;
    // The trailer adds a row, and the new row's number replaces the trailer's. An existing entry
    // is overwritten in place, which keeps the pointer in the list item valid; a row without data
    // gets an entry of its own.
    unsigned long target = row;
    if (trailer) {
        target = m_list->AddItem(AddRow(entry));
    } else if (PdPpsEntry_t* existing = GetTrayData(row)) {
        *existing = entry;
    } else {
        m_list->SetItemData(row, AddRow(entry));
    }
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    m_list->InvalidateSort();
    ItemChangeFinished(*GetTrayData(target), kind, target, trailer);
}

void TraysPpsPanel::OnCheck_GeneralPerPageSettings(TlCcListCtrlEvent& event)
{
    event.Skip();
    const unsigned long row = event.GetItem();
    // Check events that carry a text or choice editor, or that come from another column, are not
    // about this check box and are left alone.
    if (m_list == nullptr || event.GetEventObject() != m_list || event.GetChoice() != nullptr ||
        event.GetTextCtrl() != nullptr || event.GetColumn() != m_columns[PpsColumn_FinishStapling])
        return;
    PdPpsEntry_t* entry = GetTrayData(row);
    if (entry == nullptr)
        return;
    entry->value.finishStapling = static_cast<std::uint8_t>(
        m_list->IsChecked(row, event.GetColumn()) ? PdPPSFinishStapling_On : PdPPSFinishStapling_Off);
    ItemChangeFinished(*entry, PdCheckPps_FinishStapling, row, false);
}

void TraysPpsPanel::OnSort_GeneralPerPageSettings(TlCcListCtrlEvent& event)
{
    event.Skip();
    // The order the user sorted the rows into is the order they are stored in.
    StoreRows();
}

void TraysPpsPanel::OnKeyDown_GeneralPerPageSettings(wxKeyEvent& event)
{
    event.Skip();
    if (event.GetKeyCode() == sc_deleteKey || event.GetKeyCode() == WXK_NUMPAD_DELETE)
        DeleteSelectedAndStore();
}

void TraysPpsPanel::OnDeleteSelectedPps(wxCommandEvent& /*event*/)
{
    DeleteSelectedAndStore();
}

void TraysPpsPanel::DeleteSelectedAndStore()
{
    if (m_list == nullptr || IsReadOnly())
        return;
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    // With nothing selected the record is not written at all.
    if (DeleteSelectedPps() == 0)
        return;
    PdTrayRanges_t list;
    View2List(list);
    // A partial list cannot be stored, so the deleted rows come back from the record. In the other
    // cases the view is rebuilt from the list just collected, which also refreshes colours and
    // buttons.
    if (!List2CoreData(list) && m_partialList) {
        Reload();
        return;
    }
    List2View(list);
}

void TraysPpsPanel::OnDeleteAllPps(wxCommandEvent& /*event*/)
{
    if (m_list == nullptr || IsReadOnly())
        return;
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    DeleteAllPps();
    PdTrayRanges_t list;
    View2List(list);
    // Every entry goes: an empty list is whole, whatever was read of the stored one.
    m_partialList = false;
    // List2CoreData refuses to write while m_partialList is set, so the flag has to be cleared
    // before this call.
    List2CoreData(list);
    UpdateButtonStates();
}

void TraysPpsPanel::OnSelected_GeneralPerPageSettings(wxCommandEvent& event)
{
    event.Skip();
    if (m_list == nullptr || m_clearButton == nullptr)
        return;
    UpdateButtonStates();
    std::vector<unsigned long> selected;
    m_list->GetAllItems(selected, TlCcListCtrl::eSelectedItems);
    // Pages can be edited with at most one row selected. In read-only mode the column is not
    // touched, because Activate has disabled it and this would enable it again.
    if (!IsReadOnly())
        m_list->EnableColumn(m_columns[PpsColumn_PageNumber], selected.size() < 2);
    // Both lists are sorted, so the order of clicking does not matter: {5, 2} equals {2, 5}. Once
    // set, the flag stays set until GetSelectedTrays hands the selection over, even if the user
    // returns to the old selection.
    if (!m_selectionChanged) {
        std::vector<unsigned long> remembered = m_rememberedSelection;
        std::sort(selected.begin(), selected.end());
        std::sort(remembered.begin(), remembered.end());
        m_selectionChanged = selected != remembered;
    }
}

// ---- The selection shared with the tabs panel ----

bool TraysPpsPanel::GetSelectedTrays(PdTrayRanges_t& entries)
{
    if (m_list != nullptr) {
        std::vector<unsigned long> selected;
        m_list->GetAllItems(selected, TlCcListCtrl::eSelectedItems);
        std::sort(selected.begin(), selected.end());
        for (const unsigned long row : selected) {
            const PdPpsEntry_t* entry = GetTrayData(row);
            if (entry == nullptr)
                continue;
            entries.push_back(*entry);
            // Whatever print type makes the entry count as a tab, the copy gets the plain tab
            // type; the row's own entry keeps its type.
            if (entry->value.IsTab())
                entries.back().value.printType = PdPPSPrintType_Tab;
        }
    }
    // Reads and clears the flag in one step, so one change of the selection is reported once.
    return std::exchange(m_selectionChanged, false);
}

void TraysPpsPanel::ApplySelectionOfTabsPps()
{
    PdPpsSelectionExchange* tabs = PdFindPpsSelectionExchange(GetMainDialog(), sc_tabsPanelName);
    if (m_list == nullptr || tabs == nullptr)
        return;
    PdTrayRanges_t selected;
    // A true result replaces the selection here. Otherwise the matching rows are added to what is
    // already selected.
    if (tabs->GetSelectedPpsEntries(selected))
        m_list->Select(TlCcListCtrl::sc_none, TlCcListCtrl::eDeselect, true);
    for (const unsigned long row : PdMatchPpsSelection(RowEntries(), std::move(selected)))
        m_list->Select(row, TlCcListCtrl::eSelect, false);
}

// ---- What the choice cells offer ----

namespace {

// The row's entry, or a default one for a row without (the trailer's among them).
const PdPpsEntry_t& EntryOrDefault(const PdPpsEntry_t* entry)
{
    // Static, so the reference returned for a missing entry stays valid after the call.
    static const PdPpsEntry_t s_default;
    return entry != nullptr ? *entry : s_default;
}

}  // namespace

void TraysPpsPanel::PreparePrintType(unsigned long row, PdCcChoice* editor)
{
    PdUiContext* app = GetUiContext();
    if (editor == nullptr || m_list == nullptr || app == nullptr)
        return;
    std::vector<const PdPpsEntry_t*> others = RowEntries();
    // The row's own entry is taken out, so the rule sees just the other rows. A row number past
    // the end removes nothing, and then all entries count as others.
    if (row < others.size())
        others.erase(others.begin() + static_cast<long>(row));
    PdPreparePpsPrintType(*editor, *app, EntryOrDefault(GetTrayData(row)), others,
                          m_list->GetItemCount(TlCcListCtrl::eSelectedItems));
}

// Defines the methods whose rule needs nothing but the row's own entry; PreparePrintType is
// written out because it also looks at the other rows. The editor may be null when the event's
// control is not a PdCcChoice, and the method then does nothing.
#define PD_PREPARE_PPS_CELL(Method, Rule)                                     \
    void TraysPpsPanel::Method(unsigned long row, PdCcChoice* editor)        \
    {                                                                         \
        PdUiContext* app = GetUiContext();                                    \
        if (editor != nullptr && m_list != nullptr && app != nullptr)         \
            Rule(*editor, *app, EntryOrDefault(GetTrayData(row)));            \
    }
PD_PREPARE_PPS_CELL(PrepareInputSlot, PdPreparePpsInputSlot)
PD_PREPARE_PPS_CELL(PrepareStaple, PdPreparePpsStaple)
PD_PREPARE_PPS_CELL(PreparePunch, PdPreparePpsPunch)
PD_PREPARE_PPS_CELL(PrepareFeedDir, PdPreparePpsFeedDir)
PD_PREPARE_PPS_CELL(PreparePaperProfile, PdPreparePpsPaperProfile)
PD_PREPARE_PPS_CELL(PreparePaperSize, PdPreparePpsPaperSize)
#undef PD_PREPARE_PPS_CELL
