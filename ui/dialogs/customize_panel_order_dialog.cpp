#include "ui/dialogs/customize_panel_order_dialog.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "core/text_table/text_table.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/customization_dialogs.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/widgets/window_helpers.h"
#include "ui/panels/base4panels.h"

wxIMPLEMENT_DYNAMIC_CLASS(CustomizePanelOrderDialog, wxDialog);

namespace {

// The one panel whose button the user cannot hide.
const wchar_t* const sc_alwaysShownPanel = L"OptionsPanel";

PdDialogOpenFlag s_showCustomizePanelOrderDialog;

constexpr PdDialogLabel sc_labels[] = {
    {"CUSTOMIZEPANELORDER_LBL_INFO", 1839},  {"CUSTOMIZEPANELORDER_GRP_PANELS", 1838},
    {"CUSTOMIZEPANELORDER_BTN_UP", 1447},    {"CUSTOMIZEPANELORDER_BTN_DOWN", 1449},
    {"CUSTOMIZEPANELORDER_BTN_SHOWALL", 1840}, {"CUSTOMIZEPANELORDER_BTN_DEFAULT", 1843},
};
constexpr PdDialogTexts sc_texts = {1008, 1003, 1837};  // OK, Cancel, "Customize Panel Order"
constexpr std::uint64_t sc_checkColumnTextId = 997;
constexpr int sc_minimumWidth = 250;

}  // namespace

// ---- The list without display ----

PdPanelOrderListModel::Item* PdPanelOrderListModel::At(long item)
{
    return item >= 0 && item < GetCount() ? &m_items[static_cast<std::size_t>(item)] : nullptr;
}

const PdPanelOrderListModel::Item* PdPanelOrderListModel::At(long item) const
{
    return item >= 0 && item < GetCount() ? &m_items[static_cast<std::size_t>(item)] : nullptr;
}

long PdPanelOrderListModel::Add()
{
    m_items.emplace_back();
    return GetCount() - 1;
}

void PdPanelOrderListModel::SetLabel(long item, const wxString& label)
{
    if (Item* found = At(item))
        found->label = label;
}

wxString PdPanelOrderListModel::GetLabel(long item) const
{
    const Item* found = At(item);
    return found != nullptr ? found->label : wxString();
}

void PdPanelOrderListModel::SetChecked(long item, bool checked)
{
    if (Item* found = At(item))
        found->checked = checked;
}

bool PdPanelOrderListModel::IsChecked(long item) const
{
    const Item* found = At(item);
    return found != nullptr && found->checked;
}

void PdPanelOrderListModel::EnableCheck(long item, bool enable)
{
    if (Item* found = At(item))
        found->checkEnabled = enable;
}

bool PdPanelOrderListModel::IsCheckEnabled(long item) const
{
    const Item* found = At(item);
    return found != nullptr && found->checkEnabled;
}

void PdPanelOrderListModel::SetShown(long item, bool shown)
{
    if (Item* found = At(item))
        found->shown = shown;
}

bool PdPanelOrderListModel::IsShown(long item) const
{
    const Item* found = At(item);
    return found != nullptr && found->shown;
}

void PdPanelOrderListModel::SetData(long item, const wxString& className)
{
    if (Item* found = At(item))
        found->data = className;
}

wxString PdPanelOrderListModel::GetData(long item) const
{
    const Item* found = At(item);
    return found != nullptr ? found->data : wxString();
}

void PdPanelOrderListModel::Select(long item)
{
    m_selection = At(item) != nullptr ? item : -1;
}

// ---- The list on the screen ----

PdPanelOrderListCtrl::PdPanelOrderListCtrl(TlCcListCtrl& list, unsigned long checkColumn, unsigned long labelColumn)
    : m_list(list), m_checkColumn(checkColumn), m_labelColumn(labelColumn)
{
}

void PdPanelOrderListCtrl::SetColumnTitles(const wxString& checkTitle, const wxString& labelTitle)
{
    m_list.SetColumnName(m_checkColumn, checkTitle);
    m_list.SetColumnName(m_labelColumn, labelTitle);
}

wxString PdPanelOrderListCtrl::GetColumnTitle(int column) const
{
    if (column != 0 && column != 1)
        return wxString();
    return m_list.GetColumnName(column == 0 ? m_checkColumn : m_labelColumn);
}

void PdPanelOrderListCtrl::DeleteAll()
{
    m_list.DeleteAllItems();
    m_names.clear();
}

long PdPanelOrderListCtrl::Add()
{
    const unsigned long item = m_list.AddItem(nullptr);
    if (item == TlCcListCtrl::sc_none)
        return -1;
    m_list.SetItemType(item, m_checkColumn, TlCcListCtrl::eItemCheckBox);
    return static_cast<long>(item);
}

void PdPanelOrderListCtrl::SetLabel(long item, const wxString& label)
{
    m_list.SetItemText(Index(item), m_labelColumn, label);
}

wxString PdPanelOrderListCtrl::GetLabel(long item) const
{
    return m_list.GetItemText(Index(item), m_labelColumn);
}

void PdPanelOrderListCtrl::SetChecked(long item, bool checked)
{
    m_list.SetCheck(Index(item), m_checkColumn, checked);
}

bool PdPanelOrderListCtrl::IsChecked(long item) const
{
    return m_list.IsChecked(Index(item), m_checkColumn);
}

void PdPanelOrderListCtrl::EnableCheck(long item, bool enable)
{
    m_list.EnableCell(Index(item), m_checkColumn, enable);
}

bool PdPanelOrderListCtrl::IsCheckEnabled(long item) const
{
    return Index(item) < m_list.GetItemCount() && m_list.IsCellEnabled(Index(item), m_checkColumn);
}

void PdPanelOrderListCtrl::SetShown(long item, bool shown)
{
    m_list.ShowItem(Index(item), shown);
}

bool PdPanelOrderListCtrl::IsShown(long item) const
{
    return Index(item) < m_list.GetItemCount() && m_list.IsItemShown(Index(item));
}

void PdPanelOrderListCtrl::SetData(long item, const wxString& className)
{
    if (Index(item) >= m_list.GetItemCount())
        return;
    if (auto* name = static_cast<wxString*>(m_list.GetItemData(Index(item)))) {
        *name = className;
        return;
    }
    m_names.push_back(std::make_unique<wxString>(className));
    m_list.SetItemData(Index(item), m_names.back().get());
}

wxString PdPanelOrderListCtrl::GetData(long item) const
{
    const auto* name = static_cast<const wxString*>(m_list.GetItemData(Index(item)));
    return name != nullptr ? *name : wxString();
}

long PdPanelOrderListCtrl::GetSelection() const
{
    const unsigned long selected = m_list.GetFirstItem(TlCcListCtrl::eSelectedItems);
    return selected == TlCcListCtrl::sc_none ? -1 : static_cast<long>(selected);
}

void PdPanelOrderListCtrl::Select(long item)
{
    if (Index(item) >= m_list.GetItemCount()) {
        m_list.Select(TlCcListCtrl::sc_none, TlCcListCtrl::eDeselect, true);
        return;
    }
    m_list.Select(Index(item), TlCcListCtrl::eSelectFocusAndAnchor, true);
    m_list.EnsureFullyVisible(Index(item));
}

// ---- The dialog ----

CustomizePanelOrderDialog::CustomizePanelOrderDialog() = default;

CustomizePanelOrderDialog::CustomizePanelOrderDialog(wxWindow* parent, PdDialogHost* app)
    : m_app(app), m_context(app != nullptr ? app->GetUiContext() : nullptr)
{
    Create(parent);
}

MainDialog* CustomizePanelOrderDialog::GetMainDialog() const
{
    return m_app != nullptr ? m_app->GetMainDialog() : nullptr;
}

bool CustomizePanelOrderDialog::Create(wxWindow* parent)
{
    MainDialog* mainDialog = GetMainDialog();
    if (mainDialog == nullptr || m_context == nullptr)
        return false;
    if (!PdCreateCustomizationDialog(*this, parent, "CustomizePanelOrderDialog", *m_context, sc_labels,
                                     std::size(sc_labels), sc_texts))
        return false;
    m_up = dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_UP", this, nullptr));
    m_down = dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_DOWN", this, nullptr));
    m_showAll = dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_SHOWALL", this, nullptr));
    m_default = dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_DEFAULT", this, nullptr));
    m_ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    m_cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL));

    if (m_up != nullptr)
        m_up->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnButtonUp, this);
    if (m_down != nullptr)
        m_down->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnButtonDown, this);
    if (m_showAll != nullptr)
        m_showAll->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnShowAll, this);
    if (m_default != nullptr)
        m_default->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnDefault, this);
    if (m_ok == nullptr || m_cancel == nullptr)
        return false;
    m_ok->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnOk, this);
    m_cancel->Bind(wxEVT_BUTTON, &CustomizePanelOrderDialog::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, &CustomizePanelOrderDialog::OnClose, this);

    // The list: a check column and a label column, one selection, no grid, its background down to
    // the bottom, columns the user neither resizes nor sorts by.
    m_listCtrl = dynamic_cast<TlCcListCtrl*>(
        TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_LIST_PANELS", this, wxCLASSINFO(TlCcListCtrl)));
    if (m_listCtrl == nullptr)
        return false;
    m_checkColumn = static_cast<int>(
        m_context->AddColumnAndAutoLocalize(m_listCtrl, sc_checkColumnTextId, TlCcListCtrl::eAlignLeft));
    m_labelColumn = static_cast<int>(
        m_listCtrl->AddColumn(wxString(), TlCcListCtrl::eAlignLeft, -1, TlCcListCtrl::eColumnNormal));
    m_listCtrl->SetDefaultItemType(static_cast<unsigned long>(m_checkColumn), TlCcListCtrl::eItemCheckBox);
    m_listCtrl->SetDefaultItemType(static_cast<unsigned long>(m_labelColumn), TlCcListCtrl::eItemText);
    m_listCtrl->SetSelectionMode(TlCcListCtrl::eSelectSingle);
    m_listCtrl->ShowGrid(false);
    m_listCtrl->ExtendToInfinity(true);
    m_listCtrl->SetColumnSizableToRight(static_cast<unsigned long>(m_checkColumn), false);
    m_listCtrl->SetColumnSizableToRight(static_cast<unsigned long>(m_labelColumn), false);
    m_listCtrl->SetSortable(false);
    m_listCtrl->Bind(TlCc_LISTCTRL_CHECK_CHANGED, &CustomizePanelOrderDialog::OnListCheckChanged, this);
    m_listCtrl->Bind(TlCc_LISTCTRL_SELECTION_CHANGED, &CustomizePanelOrderDialog::OnListSelectionChanged, this);
    m_list = std::make_unique<PdPanelOrderListCtrl>(*m_listCtrl, static_cast<unsigned long>(m_checkColumn),
                                                    static_cast<unsigned long>(m_labelColumn));

    Base4Panels* active = mainDialog->GetCurrentActive();
    if (active == nullptr)
        return false;
    SetTable(mainDialog->GetPanels());
    UpdateButtons();

    SetMinSize(wxSize(std::max(GetMinSize().GetWidth(), sc_minimumWidth), active->GetClientSize().GetHeight()));
    InvalidateBestSize();
    SetInitialSize(GetEffectiveMinSize());
    Layout();
    m_listCtrl->OptimizeColumnWidths();
    m_valid = true;
    return true;
}

void CustomizePanelOrderDialog::SetTable(const std::vector<MainDialogPanelData>& rows)
{
    if (m_list == nullptr || m_app == nullptr)
        return;
    TlCcListCtrlLocker locker;
    if (m_listCtrl != nullptr)
        m_listCtrl->LockUpdate(locker);
    m_list->DeleteAll();
    for (const MainDialogPanelData& row : rows) {
        const long item = m_list->Add();
        if (item < 0)
            continue;
        const unsigned long customized = PdTextTable::GetCustomizedLocId(static_cast<unsigned long>(row.titleId));
        const std::uint64_t textId = customized != sc_noTextId ? customized : row.titleId;
        m_list->SetLabel(item, m_context->Localize(textId));
        m_list->SetShown(item, !row.isHiddenByConstraint);
        m_list->SetData(item, row.className);
        if (row.button != nullptr) {
            m_list->SetChecked(item, row.isShownByUser);
            m_list->EnableCheck(item, wxString(row.className) != sc_alwaysShownPanel);
        }
    }
}

void CustomizePanelOrderDialog::UpdateButtons()
{
    if (m_list == nullptr)
        return;
    const long selected = m_list->GetSelection();
    bool before = false;
    bool after = false;
    for (long item = 0; selected >= 0 && item < m_list->GetCount(); ++item) {
        if (item == selected || !m_list->IsShown(item))
            continue;
        (item < selected ? before : after) = true;
    }
    if (m_up != nullptr)
        m_up->Enable(before);
    if (m_down != nullptr)
        m_down->Enable(after);
}

MainDialog::PanelOrder_t CustomizePanelOrderDialog::GetPanelOrderAndVisibility() const
{
    MainDialog::PanelOrder_t order;
    if (m_list == nullptr || m_app == nullptr)
        return order;
    for (long item = 0; item < m_list->GetCount(); ++item) {
        const wxString name = m_list->GetData(item);
        if (name.empty())
            break;
        order.push_back({name, m_list->IsChecked(item)});
    }
    return order;
}

void CustomizePanelOrderDialog::MoveItem(long item, MovePanel_e direction)
{
    if (m_list == nullptr || item < 0 || item >= m_list->GetCount())
        return;
    const long step = direction == eMoveUp ? -1 : 1;
    long other = item + step;
    while (other >= 0 && other < m_list->GetCount() && !m_list->IsShown(other))
        other += step;
    if (other < 0 || other >= m_list->GetCount())
        return;
    TlCcListCtrlLocker locker;
    if (m_listCtrl != nullptr)
        m_listCtrl->LockUpdate(locker);
    const wxString label = m_list->GetLabel(item);
    const bool checked = m_list->IsChecked(item);
    const bool enabled = m_list->IsCheckEnabled(item);
    const wxString data = m_list->GetData(item);
    m_list->SetLabel(item, m_list->GetLabel(other));
    m_list->SetChecked(item, m_list->IsChecked(other));
    m_list->EnableCheck(item, m_list->IsCheckEnabled(other));
    m_list->SetData(item, m_list->GetData(other));
    m_list->SetLabel(other, label);
    m_list->SetChecked(other, checked);
    m_list->EnableCheck(other, enabled);
    m_list->SetData(other, data);
    m_list->Select(other);
    OnSelectionChanged();
}

void CustomizePanelOrderDialog::ProcessButtonPress(MovePanel_e direction)
{
    MainDialog* mainDialog = GetMainDialog();
    if (m_list == nullptr || mainDialog == nullptr || m_list->GetSelection() < 0)
        return;
    MoveItem(m_list->GetSelection(), direction);
    mainDialog->SetPanelOrderAndVisibility(GetPanelOrderAndVisibility());
    UpdateButtons();
}

void CustomizePanelOrderDialog::OnCheckChanged(long item, int column, bool checked)
{
    MainDialog* mainDialog = GetMainDialog();
    if (item == -1 || column != m_checkColumn || m_list == nullptr || mainDialog == nullptr)
        return;
    // The options panel's check box is disabled; a list that reports it anyway changes nothing.
    if (!m_list->IsCheckEnabled(item))
        return;
    TlCcListCtrlLocker locker;
    if (m_listCtrl != nullptr)
        m_listCtrl->LockUpdate(locker);
    m_list->SetChecked(item, checked);
    mainDialog->ShowPanel(m_list->GetData(item), checked, MainDialog::eUser);
}

void CustomizePanelOrderDialog::OnListCheckChanged(TlCcListCtrlEvent& event)
{
    event.Skip();
    if (m_listCtrl == nullptr)
        return;
    const unsigned long item = event.GetItem();
    OnCheckChanged(item == TlCcListCtrl::sc_none ? -1 : static_cast<long>(item), static_cast<int>(event.GetColumn()),
                   m_listCtrl->IsChecked(item, event.GetColumn()));
}

void CustomizePanelOrderDialog::OnListSelectionChanged(wxCommandEvent& event)
{
    event.Skip();
    OnSelectionChanged();
}

void CustomizePanelOrderDialog::OnSelectionChanged()
{
    UpdateButtons();
}

void CustomizePanelOrderDialog::OnButtonUp(wxCommandEvent& /*event*/)
{
    ProcessButtonPress(eMoveUp);
}

void CustomizePanelOrderDialog::OnButtonDown(wxCommandEvent& /*event*/)
{
    ProcessButtonPress(eMoveDown);
}

void CustomizePanelOrderDialog::OnShowAll(wxCommandEvent& event)
{
    event.Skip();
    MainDialog* mainDialog = GetMainDialog();
    if (m_list == nullptr || mainDialog == nullptr)
        return;
    for (long item = 0; item < m_list->GetCount(); ++item)
        m_list->SetChecked(item, true);
    mainDialog->SetPanelOrderAndVisibility(GetPanelOrderAndVisibility());
}

void CustomizePanelOrderDialog::OnDefault(wxCommandEvent& event)
{
    event.Skip();
    MainDialog* mainDialog = GetMainDialog();
    if (mainDialog == nullptr)
        return;
    mainDialog->SetDefaultPanelOrderAndVisibility();
    SetTable(mainDialog->GetPanels());
    UpdateButtons();
}

void CustomizePanelOrderDialog::OnOk(wxCommandEvent& /*event*/)
{
    if (MainDialog* mainDialog = GetMainDialog())
        mainDialog->SavePanelOrderAndVisibility();
    EnableMainWindow();
    if (IsModal())
        EndModal(wxID_OK);
}

void CustomizePanelOrderDialog::RestoreAndEnd(int code)
{
    if (MainDialog* mainDialog = GetMainDialog())
        mainDialog->LoadPanelOrderAndVisibility();
    EnableMainWindow();
    if (IsModal())
        EndModal(code);
}

void CustomizePanelOrderDialog::OnCancel(wxCommandEvent& /*event*/)
{
    RestoreAndEnd(wxID_CANCEL);
}

void CustomizePanelOrderDialog::OnClose(wxCloseEvent& /*event*/)
{
    RestoreAndEnd(wxID_CANCEL);
}

void CustomizePanelOrderDialog::EnableMainWindow()
{
    if (auto* focused = dynamic_cast<wxControl*>(TlGetFocussedChildCtrl(this, wxCLASSINFO(wxTextCtrl))))
        TlRemoveKeyboardFocus(focused);
}

int ShowCustomizePanelOrderDialog(PdDialogHost* app)
{
    if (app == nullptr)
        return wxID_CANCEL;
    return PdShowOnce(s_showCustomizePanelOrderDialog, [app] {
        CustomizePanelOrderDialog dialog(app->GetMainDialog(), app);
        return dialog.IsValid() ? dialog.ShowModal() : wxID_CANCEL;
    });
}
