/*
 * Keeps a drop-down's GTK rows, tooltip and label in step with the containers its items carry.
 * Inserting items connects a callback through which GTK asks whether a row is disabled; the answer
 * is looked up by the item's value, so changing the disabled values takes effect once the row is
 * refreshed. Insertion and destruction raise the items-changing flag, during which every row
 * counts as enabled. The tooltip is worked out again after insertions, tooltip edits and the
 * user's own choices.
 */
#include "ui/widgets/choice.h"

#include "ui/toolkit/combo_box_rows.h"

#include <algorithm>
#include <cstring>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(TlCcChoice, wxChoice);

// ---- Container ----

TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, const char* text, const wxString& toolTip)
    : m_text(text != nullptr ? text : ""), m_value(value), m_toolTip(toolTip)
{
}

// The pointer is only borrowed: without a deleter the destructor leaves it alone.
TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, void* pointer, const wxString& toolTip)
    : m_pointer(pointer), m_value(value), m_toolTip(toolTip)
{
}

TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, void* pointer, Deleter_t deleter,
                                                     const wxString& toolTip)
    : m_pointer(pointer), m_value(value), m_toolTip(toolTip), m_deleter(deleter)
{
}

// The deleter is left out on purpose and stays null, so the copy shares the pointer but never
// frees it. It must not be used after the owning container is gone.
TlCcChoiceContainer::TlCcChoiceContainer(const TlCcChoiceContainer& other)
    : wxClientData(), m_text(other.m_text), m_pointer(other.m_pointer), m_value(other.m_value),
      m_toolTip(other.m_toolTip)
{
}

// The deleter runs for a null pointer too, so it has to accept one.
TlCcChoiceContainer::~TlCcChoiceContainer()
{
    if (m_deleter != nullptr)
        m_deleter(m_pointer);
}

// The caller owns the new container; a subclass must override this, or its clones lose the derived
// part.
TlCcChoice::TlCcChoiceContainer* TlCcChoiceContainer::Clone() const
{
    return new TlCcChoiceContainer(*this);
}

// Higher bits are dropped without notice: a value of 0x102 gives 2.
template <>
unsigned char TlCcChoiceContainer::GetAs<const unsigned char>() const
{
    return static_cast<unsigned char>(m_value & 0xFFu);
}

// Points into this container's own text, so it is valid only while the container lives and the
// text is unchanged; an empty text gives an empty string, not null.
template <>
const char* TlCcChoiceContainer::GetAs<const char*>() const
{
    return m_text.c_str();
}

// ---- Native rows ----

namespace {

bool IsRowDisabled(const void* owner, int row)
{
    // The cast is right only because ConnectNative registers a TlCcChoice pointer as the owner.
    const auto* choice = static_cast<const TlCcChoice*>(owner);
    return choice != nullptr && choice->IsItemDisabled(row);
}

}  // namespace

void TlCcChoice::ConnectNative()
{
    if (m_nativeConnected)
        return;
    // The result is kept as the flag, so a connection that failed is tried again at the next
    // insertion.
    m_nativeConnected = TlConnectComboBoxRowSensitivity(GetHandle(), IsRowDisabled, this);
}

void TlCcChoice::DisconnectNative()
{
    if (!m_nativeConnected || GetHandle() == nullptr)
        return;
    TlDisconnectComboBoxRowSensitivity(GetHandle());
    m_nativeConnected = false;
}

void TlCcChoice::RefreshNativeRow(int index)
{
    TlRefreshComboBoxRow(GetHandle(), index);
}

bool TlCcChoice::IsItemDisabled(int index) const
{
    // While the toolkit changes its rows, its item data may not match them yet.
    if (AreItemsChanging() || !HasClientData(index))
        return false;
    // The lookup goes by value, not by row, so items sharing a value are disabled together.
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
    // The flag stays raised through the base destructors, and the callback is cut while this
    // object is still whole; GTK could otherwise ask a half-destroyed choice about its rows.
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
    // Refreshed whichever item was changed; an empty text on the selected item takes its tooltip
    // off the control.
    UpdateToolTip();
    return true;
}

// The pointer belongs to the selected item's container and does not outlive it, so copy the text
// before changing the items.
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

// The const cast picks the const overload; without it this method would call itself without end.
// An override of the const version therefore serves both, and the same holds for the two overloads
// below.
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
    // The values are copied first, because showing an item can change the hidden items while a
    // loop runs over them.
    std::vector<std::uint64_t> values;
    for (const auto& hidden : GetHiddenItems())
        values.push_back(hidden.first);
    for (std::uint64_t value : values)
        Show(value);
}

void TlCcChoice::EnableAll()
{
    // The order matters: rows are found while the disabled values still exist, and redrawn only
    // after the set is cleared, since the redraw reads it. With values 3 and 7 disabled in rows 1
    // and 4, rows 1 and 4 are noted, the set is emptied, then both are drawn enabled.
    std::vector<int> rows;
    for (std::uint64_t value : GetDisabledValues())
        rows.push_back(FindByValue(value));
    GetDisabledValues().clear();
    for (int row : rows)
        RefreshNativeRow(row);
    // Hidden items have no row to redraw; their stored flag is reset instead.
    for (auto& hidden : GetHiddenItems())
        hidden.second.disabled = false;
}

// ---- Selection, label, size ----

bool TlCcChoice::SetEntryEnabled(int index, bool)
{
    // The new state is not passed on: the redraw asks IsItemDisabled, so the disabled values must
    // be up to date before this call.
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
    // The flag records that the tooltip shown came from an item. Going from an item with a tooltip
    // to one without removes it and clears the flag; a further move between items without tooltips
    // then touches nothing.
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
    // The label takes over the present state at once. IsShown reports the choice's own flag, so a
    // label set before the dialog opens is not hidden.
    label->Enable(IsEnabled());
    label->Show(IsShown());
}
