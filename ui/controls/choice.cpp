/*
 * Runs a drop-down whose rows are found by a 64-bit value, held in a container attached to the row
 * as wxWidgets client data. Inserts, deletes and clears set m_itemsChanging around the toolkit's
 * work, because the GTK cell callback asks IsItemDisabled about rows while they change. The
 * disabled state of a visible value sits in m_disabledValues, that of a hidden one in its
 * m_hiddenItems record; Hide and Show carry it across. Both protect the selection with a restorer
 * that remembers a value, since indexes shift. Row and selection changes end in UpdateToolTip.
 */
#include "ui/controls/choice.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(TlCcChoice, wxChoice);

// ---- Container ----

TlCcChoice::TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, const char* text, const wxString& toolTip)
    : m_text(text != nullptr ? text : ""), m_value(value), m_toolTip(toolTip)
{
}

// Without a deleter the container just carries the pointer; whoever made the object still has to
// free it, and has to keep it alive while the item may be asked for it.
TlCcChoice::TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, void* pointer, const wxString& toolTip)
    : m_pointer(pointer), m_value(value), m_toolTip(toolTip)
{
}

TlCcChoice::TlCcChoiceContainer::TlCcChoiceContainer(std::uint64_t value, void* pointer, Deleter_t deleter,
                                                     const wxString& toolTip)
    : m_pointer(pointer), m_value(value), m_toolTip(toolTip), m_deleter(deleter)
{
}

// m_deleter is left out of the list on purpose, so the copy keeps the null initializer and its
// destructor does nothing with the shared pointer. A new field has to be added here by hand or
// copies will lose it.
TlCcChoice::TlCcChoiceContainer::TlCcChoiceContainer(const TlCcChoiceContainer& other)
    : wxClientData(), m_text(other.m_text), m_pointer(other.m_pointer), m_value(other.m_value),
      m_toolTip(other.m_toolTip)
{
}

TlCcChoice::TlCcChoiceContainer::~TlCcChoiceContainer()
{
    // Just the deleter is tested, so it also runs for a null pointer and has to accept one.
    if (m_deleter != nullptr)
        m_deleter(m_pointer);
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::TlCcChoiceContainer::Clone() const
{
    // The caller owns the copy. Its m_pointer is the original's, so it dangles once an original
    // with a deleter is destroyed.
    return new TlCcChoiceContainer(*this);
}

template <>
unsigned char TlCcChoice::TlCcChoiceContainer::GetAs<const unsigned char>() const
{
    // Higher bits are dropped: a value of 0x1FF gives 0xFF.
    return static_cast<unsigned char>(m_value & 0xFFu);
}

template <>
const char* TlCcChoice::TlCcChoiceContainer::GetAs<const char*>() const
{
    // Borrowed from m_text: the pointer goes stale when the container is destroyed or its text
    // changes.
    return m_text.c_str();
}

// ---- Selection restorer and locker ----

TlCcChoice::OldSelectionRestorerTlCcChoice::OldSelectionRestorerTlCcChoice(TlCcChoice* choice) : m_choice(choice)
{
    // With nothing selected the index is -1, GetClientDataOption returns sc_none, and the
    // destructor then leaves the selection alone.
    if (m_choice != nullptr)
        m_value = m_choice->GetClientDataOption(m_choice->GetSelection());
}

TlCcChoice::OldSelectionRestorerTlCcChoice::~OldSelectionRestorerTlCcChoice()
{
    if (m_choice == nullptr || m_value == sc_none)
        return;
    // The comparison is by value because indexes shift: if value 7 is selected at index 3 and row
    // 1 goes, it sits at index 2 and nothing needs to be done. If the value was hidden meanwhile,
    // FindByValue gives wxNOT_FOUND and the selection is cleared. The one-argument SetSelection
    // sends no event.
    if (m_choice->GetClientDataOption(m_choice->GetSelection()) != m_value)
        m_choice->SetSelection(m_choice->FindByValue(m_value));
}

void TlCcChoiceLocker::SetLockedTarget(TlCcChoice* choice)
{
    // Moving to another choice, or to null, first gives back the lock on the old one.
    if (m_choice != nullptr && m_choice != choice)
        Unlock();
    // Setting the same target twice must not count twice, as Unlock takes back a single lock.
    // After the Unlock above, a null target also ends here.
    if (choice == m_choice)
        return;
    m_choice = choice;
    if (m_choice != nullptr)
        ++m_choice->m_lockCount;
}

void TlCcChoiceLocker::Unlock()
{
    // The locker lets go with its one lock, so a later Unlock (the destructor's) cannot take
    // another locker's.
    if (m_choice != nullptr && m_choice->m_lockCount > 0)
        --m_choice->m_lockCount;
    // The locker holds a plain pointer and Unlock writes through it, so a locker has to be
    // released or destroyed before its choice is.
    m_choice = nullptr;
}

void TlCcChoice::LockUpdate(TlCcChoiceLocker& locker)
{
    // Several lockers may hold the same choice at once; each adds one to the count that
    // GetLockCount reports.
    locker.SetLockedTarget(this);
}

// ---- Native rows ----

namespace {

// The row's item is insensitive while its value is disabled; GTK then refuses it in the menu and
// skips it for keys and the wheel.
void SetRowSensitivity(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* iter, gpointer data)
{
    // The pointer is the one ConnectNative registered, which is why DisconnectNative has to run
    // before the choice goes away.
    const auto* choice = static_cast<const TlCcChoice*>(data);
    int index = -1;
    if (GtkTreePath* path = gtk_tree_model_get_path(model, iter)) {
        // The first index of the path is the top-level row, which is the item's index in the
        // control. If no path is found, index stays -1, which IsItemDisabled answers with false,
        // so the row stays sensitive.
        if (gtk_tree_path_get_depth(path) > 0)
            index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
    }
    const bool sensitive = choice == nullptr || !choice->IsItemDisabled(index);
    // One renderer draws many rows, so the property is written for enabled rows too; otherwise the
    // state of a disabled row would carry over to the next one drawn.
    g_object_set(cell, "sensitive", sensitive ? TRUE : FALSE, nullptr);
}

}  // namespace

void TlCcChoice::ConnectNative()
{
    GtkWidget* widget = GetHandle();
    // This is called on every insert. The flag makes repeats cheap, and a control without a native
    // widget is left for a later call.
    if (m_nativeConnected || widget == nullptr || !GTK_IS_COMBO_BOX(widget))
        return;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
    for (GList* cell = cells; cell != nullptr; cell = cell->next)
        gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(widget), GTK_CELL_RENDERER(cell->data), SetRowSensitivity,
                                           this, nullptr);
    // GTK hands over the list but not the renderers in it, so just the list is freed.
    g_list_free(cells);
    m_nativeConnected = true;
}

void TlCcChoice::DisconnectNative()
{
    GtkWidget* widget = GetHandle();
    if (!m_nativeConnected || widget == nullptr)
        return;
    // A null function takes the callback, and with it the pointer to this choice, off the
    // renderers.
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
    // A null parent means the top level, so index counts the control's rows; the call fails for an
    // index past the end.
    if (model == nullptr || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, index))
        return;
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    // Nothing in the row itself has changed. The signal makes GTK's views run the cell callback
    // again, which reads the new disabled state.
    gtk_tree_model_row_changed(model, path, &iter);
    gtk_tree_path_free(path);
}

bool TlCcChoice::IsItemDisabled(int index) const
{
    // While the toolkit changes its rows, its item data may not match them yet.
    if (m_itemsChanging || !HasClientData(index))
        return false;
    return IsDisabled(ContainerAt(index)->m_value);
}

// ---- Construction ----

TlCcChoice::TlCcChoice() = default;

TlCcChoice::TlCcChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                       const wxString choices[], long style, const wxValidator& validator, const wxString& name)
{
    // Create is called from the body, not through a wxChoice constructor, so that virtual calls
    // made while the control is built, such as DoInsertItems for the initial choices, reach this
    // class's overrides.
    Create(parent, id, pos, size, n, choices, style, validator, name);
}

TlCcChoice::~TlCcChoice()
{
    // Set first, so that a cell callback triggered while the functions are being removed returns
    // before it looks at item data.
    m_itemsChanging = true;
    DisconnectNative();
}

// ---- Items ----

int TlCcChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                              wxClientDataType type)
{
    // The widget exists by the time rows are inserted, which it does not in a default-constructed
    // choice, so the callback is hooked up here.
    ConnectNative();
    m_itemsChanging = true;
    const int result = wxChoice::DoInsertItems(items, pos, clientData, type);
    m_itemsChanging = false;
    // Has to follow the reset of the flag and the toolkit's insert, as it reads the container of
    // the row that is selected now.
    UpdateToolTip();
    return result;
}

void TlCcChoice::DoDeleteOneItem(unsigned int index)
{
    if (const TlCcChoiceContainer* container = ContainerAt(static_cast<int>(index))) {
        const auto hidden = m_hiddenItems.find(container->m_value);
        if (hidden != m_hiddenItems.end())
            hidden->second.disabled = false;
        else
            m_disabledValues.remove(container->m_value);
    }
    m_itemsChanging = true;
    wxChoice::DoDeleteOneItem(index);
    m_itemsChanging = false;
    UpdateToolTip();
}

void TlCcChoice::DoClear()
{
    m_itemsChanging = true;
    wxChoice::DoClear();
    m_itemsChanging = false;
    // Hidden items have no row, so the toolkit's clear does not reach them; dropping their records
    // here frees their containers. The tooltip update comes last, when no item is selected.
    m_disabledValues.clear();
    m_hiddenItems.clear();
    UpdateToolTip();
}

void TlCcChoice::Delete(unsigned int index)
{
    // An index past the end is ignored here and does not reach the toolkit.
    if (index < GetCount())
        wxChoice::Delete(index);
}

void TlCcChoice::Clear()
{
    wxChoice::Clear();
}

const TlCcChoice::TlCcChoiceContainer* TlCcChoice::ContainerAt(int index) const
{
    if (!HasClientData(index))
        return nullptr;
    // Client data of another class gives null, so such a row counts as having no container in the
    // lookups that go through here.
    return dynamic_cast<const TlCcChoiceContainer*>(GetClientObject(static_cast<unsigned int>(index)));
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::ContainerAt(int index)
{
    if (!HasClientData(index))
        return nullptr;
    return dynamic_cast<TlCcChoiceContainer*>(GetClientObject(static_cast<unsigned int>(index)));
}

bool TlCcChoice::HasClientData(int index) const
{
    // The order matters: the range is checked before the index is used, and HasClientObjectData
    // comes before GetClientObject, which wxWidgets allows only for controls that hold client
    // objects.
    return index >= 0 && static_cast<unsigned int>(index) < GetCount() && HasClientObjectData() &&
           GetClientObject(static_cast<unsigned int>(index)) != nullptr;
}

std::uint64_t TlCcChoice::GetClientDataOption(int index) const
{
    const TlCcChoiceContainer* container = ContainerAt(index);
    // sc_none doubles as "no container", so an item should not use all bits set as its own value:
    // the selection restorer would take it for no selection.
    return container != nullptr ? container->m_value : sc_none;
}

std::string TlCcChoice::GetClientDataString(int index) const
{
    const TlCcChoiceContainer* container = ContainerAt(index);
    return container != nullptr ? container->m_text : std::string();
}

void* TlCcChoice::GetClientDataPointer(int index) const
{
    const TlCcChoiceContainer* container = ContainerAt(index);
    return container != nullptr ? container->m_pointer : nullptr;
}

wxString TlCcChoice::GetClientDataToolTip(int index) const
{
    const TlCcChoiceContainer* container = ContainerAt(index);
    return container != nullptr ? container->m_toolTip : wxString();
}

bool TlCcChoice::SetClientDataPointer(int index, void* pointer)
{
    TlCcChoiceContainer* container = ContainerAt(index);
    if (container == nullptr)
        return false;
    // The deleter, if there is one, stays as it is and will run on the new pointer; the replaced
    // pointer is not passed to it.
    container->m_pointer = pointer;
    return true;
}

bool TlCcChoice::SetClientDataToolTip(int index, const wxString& toolTip)
{
    TlCcChoiceContainer* container = ContainerAt(index);
    if (container == nullptr)
        return false;
    container->m_toolTip = toolTip;
    // The changed item may be the selected one, whose tooltip the control is showing.
    UpdateToolTip();
    return true;
}

const char* TlCcChoice::GetSelectedAsCharPtr() const
{
    const TlCcChoiceContainer* container = ContainerAt(GetSelection());
    // Points into the selected item's container, so it must not be kept across a delete, hide or
    // clear of that item.
    return container != nullptr ? container->m_text.c_str() : nullptr;
}

TlCcChoice::TlCcChoiceContainer* TlCcChoice::MakeNewClientData(std::uint64_t value, const char* text,
                                                               const wxString& toolTip) const
{
    // The caller owns the result until it hands it to Append or Insert, after which the control
    // deletes it along with the item.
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
    // The non-const overloads go through the virtual const ones, so a subclass that overrides the
    // const version changes what both produce.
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

// ---- Finding ----

int TlCcChoice::FindByValue(std::uint64_t value) const
{
    // A hidden value counts as not found even if another visible row carries the same value.
    if (IsHidden(value))
        return wxNOT_FOUND;
    const unsigned int count = GetCount();
    // A shortcut for lists where values equal indexes: value 2 is tried at row 2 before the
    // search. Testing against count first also keeps a large 64-bit value from being cut down by
    // the cast to int.
    if (value < count && GetClientDataOption(static_cast<int>(value)) == value)
        return static_cast<int>(value);
    for (unsigned int i = 0; i < count; ++i) {
        const TlCcChoiceContainer* container = ContainerAt(static_cast<int>(i));
        if (container != nullptr && container->m_value == value)
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

int TlCcChoice::FindByValue(const char* text) const
{
    if (text == nullptr)
        return wxNOT_FOUND;
    const std::size_t length = std::strlen(text);
    const unsigned int count = GetCount();
    for (unsigned int i = 0; i < count; ++i) {
        const TlCcChoiceContainer* container = ContainerAt(static_cast<int>(i));
        // Compares the container's text, not the visible label, byte for byte and with regard to
        // case. Equal lengths are needed before memcmp, which would otherwise read past the
        // shorter text.
        if (container != nullptr && container->m_text.size() == length &&
            std::memcmp(container->m_text.data(), text, length) == 0)
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

bool TlCcChoice::IsHidden(std::uint64_t value) const
{
    return m_hiddenItems.count(value) != 0;
}

bool TlCcChoice::IsDisabled(std::uint64_t value) const
{
    // The hidden record is asked first because it alone holds the state of a hidden value; Hide
    // takes the value out of m_disabledValues.
    const auto hidden = m_hiddenItems.find(value);
    if (hidden != m_hiddenItems.end())
        return hidden->second.disabled;
    return std::find(m_disabledValues.begin(), m_disabledValues.end(), value) != m_disabledValues.end();
}

// ---- Disabling and hiding values ----

bool TlCcChoice::Disable(std::uint64_t value)
{
    if (IsDisabled(value))
        return false;
    const auto hidden = m_hiddenItems.find(value);
    if (hidden != m_hiddenItems.end()) {
        hidden->second.disabled = true;
        return true;
    }
    // The value need not have a row yet: it is remembered, FindByValue gives -1, and
    // RefreshNativeRow ignores that. The selection is not touched, so a selected item stays
    // selected when it is disabled.
    m_disabledValues.push_back(value);
    RefreshNativeRow(FindByValue(value));
    return true;
}

bool TlCcChoice::Enable(std::uint64_t value)
{
    if (!IsDisabled(value))
        return false;
    const auto hidden = m_hiddenItems.find(value);
    if (hidden != m_hiddenItems.end()) {
        hidden->second.disabled = false;
        return true;
    }
    // The list is changed before the row is refreshed, because the cell callback reads it during
    // the redraw.
    m_disabledValues.remove(value);
    RefreshNativeRow(FindByValue(value));
    return true;
}

bool TlCcChoice::Hide(std::uint64_t value)
{
    return Hide(value, wxNOT_FOUND);
}

bool TlCcChoice::Hide(std::uint64_t value, int index)
{
    if (index == wxNOT_FOUND)
        index = FindByValue(value);
    const TlCcChoiceContainer* container = ContainerAt(index);
    // A given index must really hold the value. Hidden items are keyed by value, so a second item
    // with an already hidden value is refused.
    if (container == nullptr || container->m_value != value || IsHidden(value))
        return false;
    // Acts when the function returns, after the row is gone and the value is recorded as hidden.
    OldSelectionRestorerTlCcChoice restorer(this);
    SafedClientData saved;
    saved.text = GetString(static_cast<unsigned int>(index));
    // Read before the value leaves m_disabledValues, or the flag would be lost.
    saved.disabled = IsDisabled(value);
    m_disabledValues.remove(value);
    // The container itself moves, so a pointer it owns is freed once, by its last holder.
    saved.container.reset(static_cast<TlCcChoiceContainer*>(DetachClientObject(static_cast<unsigned int>(index))));
    // The row no longer has a container at this point, so the delete neither frees it nor touches
    // the disabled state.
    Delete(static_cast<unsigned int>(index));
    m_hiddenItems.emplace(value, std::move(saved));
    return true;
}

bool TlCcChoice::Show(std::uint64_t value)
{
    const auto hidden = m_hiddenItems.find(value);
    if (hidden == m_hiddenItems.end())
        return false;
    OldSelectionRestorerTlCcChoice restorer(this);
    // Moved out before the erase, which would otherwise destroy the container with the record.
    SafedClientData saved = std::move(hidden->second);
    // The record has to go before the insert: while it exists, FindByValue reports the value as
    // missing and Disable would write to the record and not to the list.
    m_hiddenItems.erase(hidden);
    unsigned int position = GetCount();
    for (unsigned int i = 0; i < GetCount(); ++i) {
        const TlCcChoiceContainer* container = ContainerAt(static_cast<int>(i));
        // The item goes before the first row with an equal or larger value: with 0, 1 and 3
        // visible, value 2 is inserted at index 2. With no such row it goes to the end.
        if (container != nullptr && container->m_value >= value) {
            position = i;
            break;
        }
    }
    // release hands the container to the control, which deletes it with the item from now on.
    Insert(saved.text, position, saved.container.release());
    if (saved.disabled)
        Disable(value);
    return true;
}

void TlCcChoice::ShowAll()
{
    // The values are copied first because Show erases from the map, which would invalidate the
    // iterator of a loop over it.
    std::vector<std::uint64_t> values;
    for (const auto& hidden : m_hiddenItems)
        values.push_back(hidden.first);
    for (std::uint64_t value : values)
        Show(value);
}

void TlCcChoice::EnableAll()
{
    // The rows are looked up while the list still names the values, but redrawn after it is
    // cleared, so that the callback finds them enabled. Values without a row give -1, which the
    // redraw skips.
    std::vector<int> rows;
    for (std::uint64_t value : m_disabledValues)
        rows.push_back(FindByValue(value));
    m_disabledValues.clear();
    for (int row : rows)
        RefreshNativeRow(row);
    for (auto& hidden : m_hiddenItems)
        hidden.second.disabled = false;
}

// ---- Selection, label, size ----

void TlCcChoice::SetSelection(int index, bool sendEvent)
{
    if (index < wxNOT_FOUND || (index != wxNOT_FOUND && static_cast<unsigned int>(index) >= GetCount()))
        return;
    if (index != GetSelection())
        wxChoice::SetSelection(index);
    UpdateToolTip();
    if (!sendEvent)
        return;
    // The event carries the id and the source but no index or text, so a handler reads the
    // selection from the control. Handlers run before SetSelection returns.
    wxCommandEvent event(wxEVT_CHOICE, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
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
        // Remembers that the tooltip came from an item, so that the branch below removes it when
        // an item without one is selected, but leaves a tooltip set by the owner.
        m_toolTipFromItem = true;
    } else if (m_toolTipFromItem) {
        UnsetToolTip();
        m_toolTipFromItem = false;
    }
}

void TlCcChoice::SetLabel(wxStaticText* label)
{
    m_label = label;
    if (m_label == nullptr)
        return;
    // The label takes over the present state at once; later changes reach it through Enable and
    // Show. It is a plain pointer, so set it to null before the label is destroyed.
    m_label->Enable(IsEnabled());
    m_label->Show(IsShown());
}

bool TlCcChoice::Enable(bool enable)
{
    // The label is set even when the choice is already in the wanted state and the base returns
    // false.
    if (m_label != nullptr)
        m_label->Enable(enable);
    return wxChoice::Enable(enable);
}

bool TlCcChoice::Show(bool show)
{
    if (m_label != nullptr)
        m_label->Show(show);
    return wxChoice::Show(show);
}

wxSize TlCcChoice::DoGetBestSize() const
{
    // Layouts and the bound controls give a choice its width, never its longest item.
    wxSize size = wxChoice::DoGetBestSize();
    // The height stays the toolkit's. The narrowed size is what gets cached, so later queries
    // agree with the returned one.
    size.x = 40;
    CacheBestSize(size);
    return size;
}
