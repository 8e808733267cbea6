#include "ui/widgets/choice.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(TlCcChoice, wxChoice);

// ---- Container ----

TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, const char* text, const wxString& toolTip)
    : m_text(text != nullptr ? text : ""), m_value(value), m_toolTip(toolTip)
{
}

TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, void* pointer, const wxString& toolTip)
    : m_pointer(pointer), m_value(value), m_toolTip(toolTip)
{
}

TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, void* pointer, Deleter_t deleter,
                                                     const wxString& toolTip)
    : m_pointer(pointer), m_value(value), m_toolTip(toolTip), m_deleter(deleter)
{
}

TlCcChoiceContainer::TlCcChoiceContainer(const TlCcChoiceContainer& other)
    : wxClientData(), m_text(other.m_text), m_pointer(other.m_pointer), m_value(other.m_value),
      m_toolTip(other.m_toolTip)
{
}

TlCcChoiceContainer::~TlCcChoiceContainer()
{
    if (m_deleter != nullptr)
        m_deleter(m_pointer);
}

TlCcChoice::TlCcChoiceContainer* TlCcChoiceContainer::Clone() const
{
    return new TlCcChoiceContainer(*this);
}

template <>
unsigned char TlCcChoiceContainer::GetAs<const unsigned char>() const
{
    return static_cast<unsigned char>(m_value & 0xFFu);
}

template <>
const char* TlCcChoiceContainer::GetAs<const char*>() const
{
    return m_text.c_str();
}

// ---- Native rows ----

namespace {

// The row's item is insensitive while its value is disabled; GTK then refuses it in the menu and
// skips it for keys and the wheel.
void SetRowSensitivity(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* iter, gpointer data)
{
    const auto* choice = static_cast<const TlCcChoice*>(data);
    int index = -1;
    if (GtkTreePath* path = gtk_tree_model_get_path(model, iter)) {
        if (gtk_tree_path_get_depth(path) > 0)
            index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
    }
    const bool sensitive = choice == nullptr || !choice->IsItemDisabled(index);
    g_object_set(cell, "sensitive", sensitive ? TRUE : FALSE, nullptr);
}

}  // namespace

void TlCcChoice::ConnectNative()
{
    GtkWidget* widget = GetHandle();
    if (m_nativeConnected || widget == nullptr || !GTK_IS_COMBO_BOX(widget))
        return;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
    for (GList* cell = cells; cell != nullptr; cell = cell->next)
        gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(widget), GTK_CELL_RENDERER(cell->data), SetRowSensitivity,
                                           this, nullptr);
    g_list_free(cells);
    m_nativeConnected = true;
}

void TlCcChoice::DisconnectNative()
{
    GtkWidget* widget = GetHandle();
    if (!m_nativeConnected || widget == nullptr)
        return;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
    for (GList* cell = cells; cell != nullptr; cell = cell->next)
        gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(widget), GTK_CELL_RENDERER(cell->data), nullptr, nullptr,
                                           nullptr);
    g_list_free(cells);
    m_nativeConnected = false;
}

void TlCcChoice::RefreshNativeRow(int index)
{
    GtkWidget* widget = GetHandle();
    if (widget == nullptr || !GTK_IS_COMBO_BOX(widget) || index < 0)
        return;
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(widget));
    GtkTreeIter iter;
    if (model == nullptr || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, index))
        return;
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    gtk_tree_model_row_changed(model, path, &iter);
    gtk_tree_path_free(path);
}

bool TlCcChoice::IsItemDisabled(int index) const
{
    // While the toolkit changes its rows, its item data may not match them yet.
    if (AreItemsChanging() || !HasClientData(index))
        return false;
    return IsDisabled(ContainerAt(index)->m_value);
}

// ---- Construction ----

TlCcChoice::TlCcChoice() = default;

TlCcChoice::TlCcChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                       const wxString choices[], long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, pos, size, n, choices, style, validator, name);
}

TlCcChoice::~TlCcChoice()
{
    SetItemsChanging(true);
    DisconnectNative();
}

// ---- Items ----

int TlCcChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                              wxClientDataType type)
{
    ConnectNative();
    SetItemsChanging(true);
    const int result = wxChoice::DoInsertItems(items, pos, clientData, type);
    SetItemsChanging(false);
    UpdateToolTip();
    return result;
}

void TlCcChoice::Clear()
{
    wxChoice::Clear();
}

std::string TlCcChoice::GetClientDataString(int index) const
{
    const TlCcChoiceContainer* container = ContainerAt(index);
    return container != nullptr ? container->m_text : std::string();
}

wxString TlCcChoice::GetClientDataToolTip(int index) const
{
    const TlCcChoiceContainer* container = ContainerAt(index);
    return container != nullptr ? container->m_toolTip : wxString();
}

bool TlCcChoice::SetClientDataToolTip(int index, const wxString& toolTip)
{
    TlCcChoiceContainer* container = ContainerAt(index);
    if (container == nullptr)
        return false;
    container->m_toolTip = toolTip;
    UpdateToolTip();
    return true;
}

const char* TlCcChoice::GetSelectedAsCharPtr() const
{
    const TlCcChoiceContainer* container = ContainerAt(GetSelection());
    return container != nullptr ? container->m_text.c_str() : nullptr;
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::MakeNewClientData(std::uint64_t value, const char* text,
                                                               const wxString& toolTip) const
{
    return new TlCcChoiceContainer(value, text, toolTip);
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::MakeNewClientData(std::uint64_t value, void* pointer,
                                                               const wxString& toolTip) const
{
    return new TlCcChoiceContainer(value, pointer, toolTip);
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::MakeNewClientData(std::uint64_t value, void* pointer,
                                                               TlCcChoiceContainer::Deleter_t deleter,
                                                               const wxString& toolTip) const
{
    return new TlCcChoiceContainer(value, pointer, deleter, toolTip);
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::MakeNewClientData(std::uint64_t value, const char* text,
                                                               const wxString& toolTip)
{
    return static_cast<const TlCcChoice*>(this)->MakeNewClientData(value, text, toolTip);
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::MakeNewClientData(std::uint64_t value, void* pointer,
                                                               const wxString& toolTip)
{
    return static_cast<const TlCcChoice*>(this)->MakeNewClientData(value, pointer, toolTip);
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::MakeNewClientData(std::uint64_t value, void* pointer,
                                                               TlCcChoiceContainer::Deleter_t deleter,
                                                               const wxString& toolTip)
{
    return static_cast<const TlCcChoice*>(this)->MakeNewClientData(value, pointer, deleter, toolTip);
}

// ---- All values ----

void TlCcChoice::ShowAll()
{
    std::vector<std::uint64_t> values;
    for (const auto& hidden : GetHiddenItems())
        values.push_back(hidden.first);
    for (std::uint64_t value : values)
        Show(value);
}

void TlCcChoice::EnableAll()
{
    std::vector<int> rows;
    for (std::uint64_t value : GetDisabledValues())
        rows.push_back(FindByValue(value));
    GetDisabledValues().clear();
    for (int row : rows)
        RefreshNativeRow(row);
    for (auto& hidden : GetHiddenItems())
        hidden.second.disabled = false;
}

// ---- Selection, label, size ----

bool TlCcChoice::SetEntryEnabled(int index, bool)
{
    RefreshNativeRow(index);
    return true;
}

bool TlCcChoice::TryBefore(wxEvent& event)
{
    // A user's choice (mouse, keys or wheel) reaches every handler with the new item's tooltip.
    if (event.GetEventType() == wxEVT_CHOICE && event.GetEventObject() == this)
        UpdateToolTip();
    return wxChoice::TryBefore(event);
}

void TlCcChoice::UpdateToolTip()
{
    // A choice whose items carry no tooltips keeps whatever tooltip its owner gave it.
    const wxString toolTip = GetClientDataToolTip(GetSelection());
    if (!toolTip.empty()) {
        if (GetToolTipText() != toolTip)
            SetToolTip(toolTip);
        m_toolTipFromItem = true;
    } else if (m_toolTipFromItem) {
        UnsetToolTip();
        m_toolTipFromItem = false;
    }
}

void TlCcChoice::SetLabel(wxStaticText* label)
{
    SetLabelWindow(label);
    if (label == nullptr)
        return;
    label->Enable(IsEnabled());
    label->Show(IsShown());
}
