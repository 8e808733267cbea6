/*
 * Lets the user choose and order the features of the general panel and hands each change to that
 * panel at once. Create fills the list with one node per visible panel and one check-box row per
 * feature it offers; m_entries owns the rows' data and the items point to it. The handlers change
 * checks, positions or faked marks and then call UpdateGenericPanel, which reads them back, so it
 * has to come last. A faked row is checked only because the same feature was checked under another
 * panel, and it is left out of the result.
 */
#include "ui/dialogs/customize_general_panel_dialog.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/customization_dialogs.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/panels/general_panel.h"
#include "ui/widgets/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(CustomizeGeneralPanelDialog, wxDialog);

namespace {

// Both the lookup of the panel's row in Create and the showing and hiding in ShowGenericPanel go
// by this name.
const wchar_t* const sc_generalPanelClassName = L"GenericPanel";

PdDialogOpenFlag s_showCustomizeGeneralPanelDialog;

constexpr PdDialogLabel sc_labels[] = {
    {"CUSTOMIZEGENERALPANEL_LBL_INFO", 1444},         {"CUSTOMIZEGENERALPANEL_GRP_FEATURES", 1445},
    {"CUSTOMIZEGENERALPANEL_BTN_UP", 1446},           {"CUSTOMIZEGENERALPANEL_BTN_DOWN", 1448},
    {"CUSTOMIZEGENERALPANEL_BTN_CLEAR", 955},         {"CUSTOMIZEGENERALPANEL_LBL_GENERALPANEL", 1841},
    {"CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW", 998}, {"CUSTOMIZEGENERALPANEL_BTN_GENERALPANELHIDE", 1842},
};
constexpr PdDialogTexts sc_texts = {1007, 1002, 1443};  // OK, Cancel, "Configure General Panel"
constexpr std::uint64_t sc_showColumnTextId = 996;
constexpr int sc_minimumWidth = 250;
const wxColour sc_droppedColour(255, 0, 0);

}  // namespace

CustomizeGeneralPanelDialog::CustomizeGeneralPanelDialog() = default;

CustomizeGeneralPanelDialog::CustomizeGeneralPanelDialog(wxWindow* parent, PdDialogHost* app)
    : m_app(app), m_context(app != nullptr ? app->GetUiContext() : nullptr)
{
    // The result is not passed on here: Create sets m_valid as its last step, so a build that
    // stopped early can still be told from a complete one.
    Create(parent);
}

// The list's items point to the entries: the list goes with the dialog's windows, before them.
CustomizeGeneralPanelDialog::~CustomizeGeneralPanelDialog()
{
    // Members are destroyed before the wxDialog base destroys its child windows, so m_entries
    // would go while the list still pointed to it. Emptying the list first leaves no item with a
    // dangling pointer.
    if (m_list != nullptr)
        m_list->DeleteAllItems();
}

MainDialog* CustomizeGeneralPanelDialog::GetMainDialog() const
{
    return m_app != nullptr ? m_app->GetMainDialog() : nullptr;
}

bool CustomizeGeneralPanelDialog::Create(wxWindow* parent)
{
    MainDialog* mainDialog = GetMainDialog();
    if (mainDialog == nullptr || m_context == nullptr)
        return false;
    if (!PdCreateCustomizationDialog(*this, parent, "CustomizeGeneralPanelDialog", *m_context, sc_labels,
                                     std::size(sc_labels), sc_texts))
        return false;
    m_ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    m_cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL));

    // Up, Down and Clear may be missing from the layout: each is bound and enabled only when
    // found. OK, Cancel, the list and the two radio buttons are required, and Create fails without
    // them.
    m_up = dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("CUSTOMIZEGENERALPANEL_BTN_UP", this, nullptr));
    m_down = dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("CUSTOMIZEGENERALPANEL_BTN_DOWN", this, nullptr));
    m_clear = dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("CUSTOMIZEGENERALPANEL_BTN_CLEAR", this, nullptr));
    if (m_up != nullptr)
        m_up->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnButtonUp, this);
    if (m_down != nullptr)
        m_down->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnButtonDown, this);
    if (m_clear != nullptr)
        m_clear->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnButtonClear, this);
    if (m_ok == nullptr || m_cancel == nullptr)
        return false;
    m_ok->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnOk, this);
    m_cancel->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, &CustomizeGeneralPanelDialog::OnClose, this);

    // The panels' tree, the "Show" check boxes and the labels; one selection, no grid, the
    // background down to the bottom, columns the user neither resizes nor sorts by.
    m_list = dynamic_cast<TlCcListCtrl*>(
        TlFindWindowByNameAndClass("CUSTOMIZEGENERALPANEL_LIST_FEATURES", this, wxCLASSINFO(TlCcListCtrl)));
    if (m_list == nullptr)
        return false;
    m_treeColumn = m_list->AddColumn("    ", TlCcListCtrl::eAlignLeft, -1, TlCcListCtrl::eColumnNormal);
    // AddColumnAndAutoLocalize gives -1 for a null list, which the check above has ruled out, so
    // the cast to unsigned does not have to deal with it.
    m_showColumn =
        static_cast<unsigned long>(m_context->AddColumnAndAutoLocalize(m_list, sc_showColumnTextId, TlCcListCtrl::eAlignLeft));
    m_labelColumn = m_list->AddColumn(wxString(), TlCcListCtrl::eAlignLeft, -1, TlCcListCtrl::eColumnNormal);
    m_list->SetSelectionMode(TlCcListCtrl::eSelectSingle);
    m_list->ShowGrid(false);
    m_list->ExtendToInfinity(true);
    for (unsigned long column : {m_treeColumn, m_showColumn, m_labelColumn})
        m_list->SetColumnSizableToRight(column, false);
    m_list->SetSortable(false);
    m_list->OptimizeColumnWidths();
    m_list->Bind(TlCc_LISTCTRL_CHECK_CHANGED, &CustomizeGeneralPanelDialog::OnCheckChanged, this);
    m_list->Bind(TlCc_LISTCTRL_SELECTION_CHANGED, &CustomizeGeneralPanelDialog::OnSelectionChanged, this);

    m_showGeneralPanel = dynamic_cast<PdCcRadioButton*>(
        TlFindWindowByNameAndClass("CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW", this, wxCLASSINFO(PdCcRadioButton)));
    m_hideGeneralPanel = dynamic_cast<PdCcRadioButton*>(
        TlFindWindowByNameAndClass("CUSTOMIZEGENERALPANEL_BTN_GENERALPANELHIDE", this, wxCLASSINFO(PdCcRadioButton)));
    if (m_showGeneralPanel == nullptr || m_hideGeneralPanel == nullptr)
        return false;
    // Read before ShowGenericPanel below makes the panel visible for the time the dialog is open.
    // RestoreAndEnd puts this state back; read any later, it would be "shown" and Cancel would
    // leave a hidden panel visible.
    m_generalPanelShownBefore = mainDialog->IsGenericPanelShown();
    m_showGeneralPanel->SetValue(m_generalPanelShownBefore, false);
    m_hideGeneralPanel->SetValue(!m_generalPanelShownBefore, false);
    ShowGenericPanel(m_app, true);

    MainDialogPanelData* generalRow = mainDialog->FindPanel(sc_generalPanelClassName);
    if (generalRow == nullptr)
        return false;
    mainDialog->ActivatePanel(*generalRow);
    // The cast gives null both for a row without a panel and for a panel of another class, so one
    // check covers the two cases.
    m_generalPanel = dynamic_cast<GenericPanel*>(generalRow->panel);
    if (m_generalPanel == nullptr)
        return false;

    CustomGeneralPanelControlDatas_t choice;
    // An empty customized list stands for the defaults, so those are the features that start out
    // checked. UpdateGenericPanel keeps to the same convention when it hands a choice over.
    m_generalPanel->GetCustomizedFeatureList(choice);
    if (choice.empty())
        GetGeneralPanelDefaultFeatures(choice);
    // Chosen features take their index in the choice as position, and the others are numbered on
    // from its size. With three chosen features these have 0 to 2, and the first unchecked row
    // gets 3. The counter runs on over all panels, so it is passed by reference.
    std::uint64_t nextPosition = choice.size();
    {
        TlCcListCtrlLocker locker;
        m_list->LockUpdate(locker);
        for (const MainDialogPanelData& row : mainDialog->GetPanels()) {
            // Only panels whose button is visible are offered; the others get no node.
            if (row.panel == nullptr || row.button == nullptr || !row.button->IsShown())
                continue;
            CustomGeneralPanelControlDatas_t offers;
            row.panel->GetShownFeatures(offers, PrepareFeatureFlag_GeneralPanel);
            AddPanel(m_context->Localize(row.titleId), offers, choice, nextPosition);
        }
    }
    m_list->SetColumnWidth(m_labelColumn, -1);
    UpdateButtons();

    SetMinSize(wxSize(std::max(GetMinSize().GetWidth(), sc_minimumWidth), m_generalPanel->GetClientSize().GetHeight()));
    InvalidateBestSize();
    SetInitialSize(GetEffectiveMinSize());
    Layout();
    // In this mode the panel is left alone when the checked features are none or just its
    // defaults. Otherwise it receives the list, and rows it drops are coloured from the start.
    UpdateGenericPanel(eUpdateInitial);
    m_valid = true;
    return true;
}

void CustomizeGeneralPanelDialog::AddPanel(const wxString& title, const CustomGeneralPanelControlDatas_t& offers,
                                           const CustomGeneralPanelControlDatas_t& choice, std::uint64_t& nextPosition)
{
    // A node carries null data while a feature row points to its entry. DataOf therefore gives
    // null for nodes, and that is how the loops over features skip them.
    const unsigned long node = m_list->AddItem(nullptr);
    if (node == TlCcListCtrl::sc_none)
        return;
    if (offers.empty()) {
        m_list->DeleteItem(node);
        return;
    }
    // A node is visible when at least one of its features is; the features that are not shown
    // still get their rows, hidden below.
    m_list->ShowItem(node, !AllFeaturesHidden(offers));
    m_list->SetItemText(node, m_treeColumn, title);
    m_list->SetItemType(node, m_treeColumn, TlCcListCtrl::eItemTreeNode);
    m_list->SetCheck(node, m_treeColumn, true);
    // With nodes not selectable, the selection that the Up and Down buttons work on is a feature
    // row.
    m_list->SetItemSelectable(node, false);
    for (const CustomGeneralPanelControlData& offer : offers) {
        const auto chosen = std::find_if(choice.begin(), choice.end(), [&offer](const CustomGeneralPanelControlData& entry) {
            return entry.GetFeature() == offer.GetFeature();
        });
        const bool checked = chosen != choice.end();
        // A chosen feature offered by two panels gets the same position in both rows, because both
        // find the same element of the choice.
        const std::uint64_t position =
            checked ? static_cast<std::uint64_t>(std::distance(choice.begin(), chosen)) : nextPosition++;
        // The entry is stored before its row is added, since the row keeps the raw pointer. The
        // unique_ptr keeps the address fixed when the vector grows; entries held by value would
        // move and leave the items dangling.
        m_entries.push_back(std::make_unique<CustomGeneralPanelControlDataEx>(offer, position));
        const unsigned long item = m_list->AddItem(m_entries.back().get());
        if (item == TlCcListCtrl::sc_none)
            continue;
        m_list->SetItemType(item, m_showColumn, TlCcListCtrl::eItemCheckBox);
        m_list->SetCheck(item, m_showColumn, checked);
        m_list->SetItemText(item, m_labelColumn, PdGetGeneralPanelFeatureName(m_context->GetModel(), offer.GetFeature()));
        m_list->ShowItem(item, offer.IsShown());
    }
}

CustomGeneralPanelControlDataEx* CustomizeGeneralPanelDialog::DataOf(unsigned long item) const
{
    return m_list != nullptr ? static_cast<CustomGeneralPanelControlDataEx*>(m_list->GetItemData(item)) : nullptr;
}

void CustomizeGeneralPanelDialog::GetGeneralPanelDefaultFeatures(CustomGeneralPanelControlDatas_t& entries) const
{
    if (m_generalPanel != nullptr)
        m_generalPanel->GetShownFeatures(entries, PrepareFeatureFlag_GeneralPanel);
}

// ---- Handing the choice to the general panel ----

void CustomizeGeneralPanelDialog::UpdateGenericPanel(UpdateGenericPanel_e mode)
{
    if (m_generalPanel == nullptr || m_list == nullptr)
        return;
    // Cancelling goes back to what the panel kept, so the rows are neither read nor recoloured.
    if (mode == eUpdateCancel) {
        m_generalPanel->UndoCustomizedFeatureList();
        return;
    }
    std::vector<const CustomGeneralPanelControlDataEx*> checked;
    for (unsigned long item = 0; item < m_list->GetItemCount(); ++item) {
        const CustomGeneralPanelControlDataEx* entry = DataOf(item);
        if (entry == nullptr || entry->IsFaked() || m_list->GetItemType(item, m_showColumn) != TlCcListCtrl::eItemCheckBox ||
            !m_list->IsChecked(item, m_showColumn))
            continue;
        const auto sameFeature = [entry](const CustomGeneralPanelControlDataEx* other) {
            return other->GetFeature() == entry->GetFeature();
        };
        // A feature may be checked in several rows that are not faked, as when Create finds a
        // chosen feature under two panels. It is taken once, from the first such row in list
        // order.
        if (std::none_of(checked.begin(), checked.end(), sameFeature))
            checked.push_back(entry);
    }
    // Sorting is stable, so rows with equal positions stay in list order. From here on the order
    // of the list alone carries the positions.
    std::stable_sort(checked.begin(), checked.end(), [](const auto* a, const auto* b) {
        return a->GetPosition() < b->GetPosition();
    });
    CustomGeneralPanelControlDatas_t list;
    for (const CustomGeneralPanelControlDataEx* entry : checked)
        list.push_back(*entry);
    if (mode == eUpdateInitial && list.empty())
        return;
    if (mode == eUpdateInitial || mode == eUpdateOk) {
        CustomGeneralPanelControlDatas_t defaults;
        GetGeneralPanelDefaultFeatures(defaults);
        // The comparison includes the order: with defaults A, B a choice of B, A is a customized
        // one. A choice equal to the defaults is handed over as an empty list on OK. During
        // eUpdateChanged this step is skipped and the list goes over as it is.
        if (list == defaults)
            list.clear();
        if (mode == eUpdateInitial && list.empty())
            return;
    }
    CustomGeneralPanelControlDatas_t dropped;
    // The panel fills dropped with the entries it did not take, and the loop below marks their
    // rows.
    m_generalPanel->SetCustomizedFeatureList(list, mode == eUpdateChanged, &dropped);

    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    for (unsigned long item = 0; item < m_list->GetItemCount(); ++item) {
        const CustomGeneralPanelControlDataEx* entry = DataOf(item);
        if (entry == nullptr)
            continue;
        // Rows that were not dropped get the window colour back, so the red of an earlier pass
        // disappears as soon as the entry fits again.
        const bool wasDropped = std::find(dropped.begin(), dropped.end(), *entry) != dropped.end();
        m_list->SetItemColor(item, wasDropped ? sc_droppedColour : window);
    }
}

// ---- Check boxes and the tree ----

void CustomizeGeneralPanelDialog::OnCheckChanged(TlCcListCtrlEvent& event)
{
    event.Skip();
    if (event.GetItem() == TlCcListCtrl::sc_none)
        return;
    if (event.GetColumn() == m_showColumn)
        HandleShowCheck(event);
    else if (event.GetColumn() == m_treeColumn)
        HandleTreeCheck(event);
    else
        return;
    // Runs for both kinds of click, after the handler, because a changed check can make the
    // selected row movable or take away a neighbour.
    UpdateButtons();
}

// A feature checked under one panel is checked under every panel that offers it; only the row
// the user clicked counts for the general panel.
void CustomizeGeneralPanelDialog::HandleShowCheck(const TlCcListCtrlEvent& event)
{
    CustomGeneralPanelControlDataEx* clicked = DataOf(event.GetItem());
    if (m_list == nullptr || m_context == nullptr || m_generalPanel == nullptr || clicked == nullptr)
        return;
    const bool checked = m_list->IsChecked(event.GetItem(), m_showColumn);
    // Faked rows are checked ones, so a row that has just become checked was not faked and needs
    // no change. Unchecking a faked row has to clear the mark, or the row would be ignored when it
    // is checked again.
    if (!checked)
        clicked->SetFaked(false);
    // Take a feature offered by panels A and B. Checking it under A checks B's row and fakes it,
    // so A's position counts. Unchecking B's row later unchecks both rows and leaves neither
    // faked.
    for (unsigned long item = 0; item < m_list->GetItemCount(); ++item) {
        CustomGeneralPanelControlDataEx* entry = DataOf(item);
        if (entry == nullptr || entry == clicked || entry->GetFeature() != clicked->GetFeature())
            continue;
        m_list->SetCheck(item, m_showColumn, checked);
        entry->SetFaked(checked);
    }
    UpdateGenericPanel(eUpdateChanged);
}

// A node folds its rows away and unfolds all of them, also those the UI state hides.
void CustomizeGeneralPanelDialog::HandleTreeCheck(const TlCcListCtrlEvent& event)
{
    const unsigned long node = event.GetItem();
    // Data on the row means that it is a feature, not a node, so there is nothing to fold.
    if (m_list == nullptr || m_context == nullptr || m_generalPanel == nullptr || DataOf(node) != nullptr)
        return;
    const bool unfolded = m_list->IsChecked(node, event.GetColumn());
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    // The node's rows follow it directly. The walk stops at the next tree item in the same column
    // or further left, so the rows of the following panels stay as they are.
    for (unsigned long item = node + 1; item < m_list->GetItemCount(); ++item) {
        const unsigned long treeColumn = m_list->GetTreeItemColumn(item);
        if (treeColumn != TlCcListCtrl::sc_none && treeColumn <= event.GetColumn())
            break;
        m_list->ShowItem(item, unfolded);
    }
}

void CustomizeGeneralPanelDialog::OnSelectionChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_list != nullptr && m_context != nullptr && m_generalPanel != nullptr)
        UpdateButtons();
}

// ---- Order ----

CustomGeneralPanelControlDataEx* CustomizeGeneralPanelDialog::FindUnFakedItem(CustomGeneralPanelControlDataEx* entry) const
{
    // A faked row stands for the row of the same feature that counts, so a move started from it
    // changes that row's position. An entry that is not faked, or null, comes back unchanged; null
    // also results when no such row exists.
    if (entry == nullptr || !entry->IsFaked())
        return entry;
    for (unsigned long item = 0; m_list != nullptr && item < m_list->GetItemCount(); ++item) {
        CustomGeneralPanelControlDataEx* other = DataOf(item);
        if (other != nullptr && !other->IsFaked() && other->GetFeature() == entry->GetFeature())
            return other;
    }
    return nullptr;
}

CustomGeneralPanelControlDataEx* CustomizeGeneralPanelDialog::FindNeighbour(const CustomGeneralPanelControlDataEx* entry,
                                                                            bool above) const
{
    if (entry == nullptr || m_list == nullptr)
        return nullptr;
    // Nearer in the direction asked; the first in list order among equal positions.
    const auto nearer = [above](std::uint64_t a, std::uint64_t b) { return above ? a > b : a < b; };
    CustomGeneralPanelControlDataEx* best = nullptr;
    for (unsigned long item = 0; item < m_list->GetItemCount(); ++item) {
        CustomGeneralPanelControlDataEx* candidate = DataOf(item);
        // Rows that the user does not see as part of the result are passed over: unchecked, hidden
        // and faked ones, and features below the given bound. A move can therefore jump several
        // positions at once.
        if (candidate == nullptr || candidate == best || !m_list->IsChecked(item, m_showColumn) || !candidate->IsShown() ||
            candidate->IsFaked() || candidate->GetFeature() < GeneralPanelFeature_Reserved4)
            continue;
        if (nearer(entry->GetPosition(), candidate->GetPosition()) &&
            (best == nullptr || nearer(candidate->GetPosition(), best->GetPosition())))
            best = candidate;
    }
    return best;
}

CustomGeneralPanelControlDataEx* CustomizeGeneralPanelDialog::FindUpperItem(const CustomGeneralPanelControlDataEx* entry) const
{
    return FindNeighbour(entry, true);
}

CustomGeneralPanelControlDataEx* CustomizeGeneralPanelDialog::FindLowerItem(const CustomGeneralPanelControlDataEx* entry) const
{
    return FindNeighbour(entry, false);
}

void CustomizeGeneralPanelDialog::UpdateButtons()
{
    if (m_list == nullptr)
        return;
    const unsigned long selected = m_list->GetFirstItem(TlCcListCtrl::eSelectedItems);
    CustomGeneralPanelControlDataEx* entry =
        selected != TlCcListCtrl::sc_none ? FindUnFakedItem(DataOf(selected)) : nullptr;
    // The null test on the entry comes first because it also covers an empty selection; only then
    // is selected a row that IsChecked can be asked about.
    const bool movable = entry != nullptr && entry->GetFeature() >= sc_firstGeneralPanelRecordFeature &&
                         m_list->IsChecked(selected, m_showColumn);
    if (m_up != nullptr)
        m_up->Enable(movable && FindUpperItem(entry) != nullptr);
    if (m_down != nullptr)
        m_down->Enable(movable && FindLowerItem(entry) != nullptr);
}

void CustomizeGeneralPanelDialog::MoveSelected(bool up)
{
    if (m_list == nullptr || m_context == nullptr || m_generalPanel == nullptr)
        return;
    const unsigned long selected = m_list->GetFirstItem(TlCcListCtrl::eSelectedItems);
    CustomGeneralPanelControlDataEx* moved =
        selected != TlCcListCtrl::sc_none ? FindUnFakedItem(DataOf(selected)) : nullptr;
    // FindNeighbour accepts null and returns null for it, so both pointers can be tested together
    // below.
    const CustomGeneralPanelControlDataEx* target = up ? FindUpperItem(moved) : FindLowerItem(moved);
    if (moved == nullptr || target == nullptr)
        return;
    // Both positions are read before anything changes, since the loop also shifts the target's
    // entry.
    const std::uint64_t from = moved->GetPosition();
    const std::uint64_t to = target->GetPosition();
    moved->SetPosition(to);
    // The entries passed over close up by one, unchecked ones included, so they keep their order
    // among themselves. Up, with a, b, c at 0, 1, 2 and b unchecked: c goes to 0, a to 1, b to 2.
    // Down from a to c: a goes to 2, b to 0, c to 1. On the way down position is greater than
    // from, so subtracting one cannot wrap below zero.
    for (const std::unique_ptr<CustomGeneralPanelControlDataEx>& entry : m_entries) {
        if (entry.get() == moved)
            continue;
        const std::uint64_t position = entry->GetPosition();
        if (up && to <= position && position < from)
            entry->SetPosition(position + 1);
        else if (!up && from < position && position <= to)
            entry->SetPosition(position - 1);
    }
    UpdateButtons();
    UpdateGenericPanel(eUpdateChanged);
}

void CustomizeGeneralPanelDialog::OnButtonUp(wxCommandEvent& /*event*/)
{
    MoveSelected(true);
}

void CustomizeGeneralPanelDialog::OnButtonDown(wxCommandEvent& /*event*/)
{
    MoveSelected(false);
}

void CustomizeGeneralPanelDialog::OnButtonClear(wxCommandEvent& /*event*/)
{
    if (m_list == nullptr || m_context == nullptr || m_generalPanel == nullptr)
        return;
    std::uint64_t position = 0;
    {
        TlCcListCtrlLocker locker;
        m_list->LockUpdate(locker);
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item) {
            CustomGeneralPanelControlDataEx* entry = DataOf(item);
            if (entry == nullptr)
                continue;
            // Numbers the features afresh in list order, without counting nodes. Features checked
            // after a clear therefore appear in the order of the list, not in the order of the
            // clicks, until they are moved.
            entry->SetPosition(position++);
            entry->SetFaked(false);
            m_list->SetCheck(item, m_showColumn, false);
        }
    }
    // The block above has released its list lock by now; UpdateGenericPanel takes one of its own.
    UpdateButtons();
    UpdateGenericPanel(eUpdateChanged);
}

// ---- Closing ----

void CustomizeGeneralPanelDialog::OnOk(wxCommandEvent& event)
{
    event.Skip();
    // Exactly one of the two buttons must be set for the choice to count; if both or neither are,
    // the panel stays as it is, visible since Create.
    if (m_showGeneralPanel != nullptr && m_hideGeneralPanel != nullptr &&
        m_showGeneralPanel->GetValue() != m_hideGeneralPanel->GetValue())
        ShowGenericPanel(m_app, m_showGeneralPanel->GetValue());
    EnableMainWindow();
    // EndModal ends the modal loop but does not destroy the dialog, so the list and its entries
    // can still be read for the final update below.
    if (IsModal())
        EndModal(wxID_OK);
    UpdateGenericPanel(eUpdateOk);
}

void CustomizeGeneralPanelDialog::RestoreAndEnd()
{
    // Undoes what Create did to the panel's visibility; the feature list is put back separately by
    // the last call.
    ShowGenericPanel(m_app, m_generalPanelShownBefore);
    EnableMainWindow();
    if (IsModal())
        EndModal(wxID_CANCEL);
    UpdateGenericPanel(eUpdateCancel);
}

void CustomizeGeneralPanelDialog::OnCancel(wxCommandEvent& event)
{
    event.Skip();
    RestoreAndEnd();
}

// Not passed on: the dialog's own close handling would click Cancel a second time.
void CustomizeGeneralPanelDialog::OnClose(wxCloseEvent& /*event*/)
{
    // Closing by the title bar ends just as Cancel does, with the result wxID_CANCEL.
    RestoreAndEnd();
}

void CustomizeGeneralPanelDialog::EnableMainWindow()
{
    // Only takes the keyboard focus away from a text control of this dialog that still holds it.
    // The cast gives null when there is none, and then nothing happens.
    if (auto* focused = dynamic_cast<wxControl*>(TlGetFocussedChildCtrl(this, wxCLASSINFO(wxTextCtrl))))
        TlRemoveKeyboardFocus(focused);
}

// ---- Free functions ----

int ShowCustomizeGeneralPanelDialog(PdDialogHost* app)
{
    if (app == nullptr)
        return wxID_CANCEL;
    return PdShowOnce(s_showCustomizeGeneralPanelDialog, [app] {
        // Created only once the open flag is held, so a refused second call builds no window. The
        // dialog lives on the stack for the whole modal run, and one that could not be built
        // counts as cancelled.
        CustomizeGeneralPanelDialog dialog(app->GetMainDialog(), app);
        return dialog.IsValid() ? dialog.ShowModal() : wxID_CANCEL;
    });
}

void ShowGenericPanel(const PdDialogHost* app, bool show)
{
    // Without an application or a main dialog there is no panel to show or hide, and the call does
    // nothing.
    if (MainDialog* mainDialog = app != nullptr ? app->GetMainDialog() : nullptr)
        mainDialog->ShowPanel(sc_generalPanelClassName, show, MainDialog::eUser);
}

bool AllFeaturesHidden(const CustomGeneralPanelControlDatas_t& entries)
{
    // Also true for an empty list, but AddPanel has removed the node of a panel without offers
    // before it asks.
    return std::none_of(entries.begin(), entries.end(),
                        [](const CustomGeneralPanelControlData& entry) { return entry.IsShown(); });
}
