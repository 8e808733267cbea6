#pragma once
// What the choice and the combo box share: items carrying a container (value, pointer, text,
// tooltip) and addressed by its value; values disabled (kept, not selectable) or hidden (set aside
// with label and container, put back in value order); a label window that follows the control's
// enabled and shown state; update locks; a best width of 40 pixels.
//
// A control derives from TlCcItemDataControl<toolkit control, container> and says how an entry is
// greyed (SetEntryEnabled), which event a selection sends, and what follows a change of its items.

#include "ui/toolkit/wheel_policy.h"

#include <wx/event.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

template <class Control>
class TlCcUpdateLocker;

// Keeps the selected value across changes of the item list: when the selection changed, the item
// of the remembered value is selected again, or nothing when it is gone or hidden.
template <class Control>
class TlCcSelectionRestorer {
public:
    explicit TlCcSelectionRestorer(Control* control) : m_control(control)
    {
        if (m_control != nullptr)
            m_value = m_control->GetClientDataOption(m_control->GetSelection());
    }
    ~TlCcSelectionRestorer()
    {
        if (m_control == nullptr || m_value == Control::sc_none)
            return;
        if (m_control->GetClientDataOption(m_control->GetSelection()) != m_value)
            m_control->SetSelection(m_control->FindByValue(m_value), false);
    }
    TlCcSelectionRestorer(const TlCcSelectionRestorer&) = delete;
    TlCcSelectionRestorer& operator=(const TlCcSelectionRestorer&) = delete;

private:
    Control* m_control;
    std::uint64_t m_value = Control::sc_none;
};

template <class Base, class Container>
class TlCcItemDataControl : public Base {
public:
    static constexpr std::uint64_t sc_none = ~std::uint64_t{0};

    // A hidden item: its label, its container (owned here until the item is shown) and whether it
    // was disabled.
    struct SafedClientData {
        wxString text;
        std::unique_ptr<Container> container;
        bool disabled = false;
    };
    using HiddenItems_t = std::map<std::uint64_t, SafedClientData>;
    using Locker_t = TlCcUpdateLocker<TlCcItemDataControl>;

    // A wheel step over the closed control changes its value only while it has the focus.
    TlCcItemDataControl() { TlWheelChangesValueOnlyWithFocus(this); }
    TlCcItemDataControl(const TlCcItemDataControl&) = delete;
    TlCcItemDataControl& operator=(const TlCcItemDataControl&) = delete;

    using Base::Disable;
    using Base::Enable;
    using Base::Hide;
    using Base::SetSelection;
    using Base::Show;

    // Selects the index (-1 clears, an index outside the items is ignored) and, when asked, sends
    // one selection event even when the selection did not change.
    virtual void SetSelection(int index, bool sendEvent)
    {
        if (index < -1 || (index != -1 && static_cast<unsigned int>(index) >= this->GetCount()))
            return;
        if (index != this->GetSelection())
            Base::SetSelection(index);
        OnItemsChanged();
        if (!sendEvent)
            return;
        wxCommandEvent event(GetSelectionEventType(), this->GetId());
        event.SetEventObject(this);
        this->ProcessWindowEvent(event);
    }
    void SetSelection(int index) override { SetSelection(index, false); }
    virtual void Delete(unsigned int index)
    {
        if (index < this->GetCount())
            Base::Delete(index);
    }
    // Each false when there is nothing to do, or when the entry of a found item cannot be greyed.
    virtual bool Enable(std::uint64_t value)
    {
        if (!IsDisabled(value))
            return false;
        const auto hidden = m_hiddenItems.find(value);
        if (hidden != m_hiddenItems.end()) {
            hidden->second.disabled = false;
            return true;
        }
        m_disabledValues.remove(value);
        const int index = FindByValue(value);
        return index == -1 || SetEntryEnabled(index, true);
    }
    virtual bool Disable(std::uint64_t value)
    {
        if (IsDisabled(value))
            return false;
        const auto hidden = m_hiddenItems.find(value);
        if (hidden != m_hiddenItems.end()) {
            hidden->second.disabled = true;
            return true;
        }
        m_disabledValues.push_back(value);
        const int index = FindByValue(value);
        return index == -1 || SetEntryEnabled(index, false);
    }
    virtual bool Show(std::uint64_t value)
    {
        const auto hidden = m_hiddenItems.find(value);
        if (hidden == m_hiddenItems.end())
            return false;
        TlCcSelectionRestorer<TlCcItemDataControl> restorer(this);
        SafedClientData saved = std::move(hidden->second);
        m_hiddenItems.erase(hidden);
        unsigned int position = this->GetCount();
        for (unsigned int i = 0; i < this->GetCount(); ++i) {
            const Container* container = ContainerAt(static_cast<int>(i));
            if (container != nullptr && container->m_value >= value) {
                position = i;
                break;
            }
        }
        this->Insert(saved.text, position, saved.container.release());
        if (saved.disabled)
            Disable(value);
        return true;
    }
    virtual bool Hide(std::uint64_t value) { return Hide(value, -1); }
    virtual bool IsHidden(std::uint64_t value) const { return m_hiddenItems.count(value) != 0; }
    virtual bool IsDisabled(std::uint64_t value) const
    {
        const auto hidden = m_hiddenItems.find(value);
        if (hidden != m_hiddenItems.end())
            return hidden->second.disabled;
        return std::find(m_disabledValues.begin(), m_disabledValues.end(), value) != m_disabledValues.end();
    }
    // The index of the visible item with the value (the item at the value's index first); -1.
    virtual int FindByValue(std::uint64_t value) const
    {
        if (IsHidden(value))
            return -1;
        const unsigned int count = this->GetCount();
        if (value < count && GetClientDataOption(static_cast<int>(value)) == value)
            return static_cast<int>(value);
        for (unsigned int i = 0; i < count; ++i) {
            const Container* container = ContainerAt(static_cast<int>(i));
            if (container != nullptr && container->m_value == value)
                return static_cast<int>(i);
        }
        return -1;
    }
    // The first visible item whose text is the text, byte for byte; -1 for a null text.
    virtual int FindByValue(const char* text) const
    {
        if (text == nullptr)
            return -1;
        const std::size_t length = std::strlen(text);
        for (unsigned int i = 0; i < this->GetCount(); ++i) {
            const Container* container = ContainerAt(static_cast<int>(i));
            if (container != nullptr && container->m_text.size() == length &&
                std::memcmp(container->m_text.data(), text, length) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }
    // With index -1 the item is the value's.
    virtual bool Hide(std::uint64_t value, int index)
    {
        if (index == -1)
            index = FindByValue(value);
        const Container* container = ContainerAt(index);
        if (container == nullptr || container->m_value != value || IsHidden(value))
            return false;
        TlCcSelectionRestorer<TlCcItemDataControl> restorer(this);
        SafedClientData saved;
        saved.text = this->GetString(static_cast<unsigned int>(index));
        saved.disabled = IsDisabled(value);
        m_disabledValues.remove(value);
        // The container itself moves, so whatever it owns is freed once, by its last holder.
        saved.container.reset(static_cast<Container*>(this->DetachClientObject(static_cast<unsigned int>(index))));
        Delete(static_cast<unsigned int>(index));
        m_hiddenItems.emplace(value, std::move(saved));
        return true;
    }

    bool Show(bool show = true) override
    {
        if (m_label != nullptr)
            m_label->Show(show);
        return Base::Show(show);
    }
    bool Enable(bool enable = true) override
    {
        if (m_label != nullptr)
            m_label->Enable(enable);
        return Base::Enable(enable);
    }

    // ---- Item data ----
    bool HasClientData(int index) const
    {
        return index >= 0 && static_cast<unsigned int>(index) < this->GetCount() && this->HasClientObjectData() &&
               this->GetClientObject(static_cast<unsigned int>(index)) != nullptr;
    }
    // All bits set, null or false without client data.
    std::uint64_t GetClientDataOption(int index) const
    {
        const Container* container = ContainerAt(index);
        return container != nullptr ? container->m_value : sc_none;
    }
    void* GetClientDataPointer(int index) const
    {
        const Container* container = ContainerAt(index);
        return container != nullptr ? container->m_pointer : nullptr;
    }
    bool SetClientDataPointer(int index, void* pointer)
    {
        Container* container = ContainerAt(index);
        if (container == nullptr)
            return false;
        container->m_pointer = pointer;
        return true;
    }

    void LockUpdate(Locker_t& locker) { locker.SetLockedTarget(this); }
    std::uint64_t GetLockCount() const { return m_lockCount; }
    wxStaticText* GetLabelWindow() const { return m_label; }

protected:
    // Greys the entry of the item, or makes it selectable again; false when it cannot.
    virtual bool SetEntryEnabled(int index, bool enabled) = 0;
    virtual wxEventType GetSelectionEventType() const = 0;
    // After the items or the selection changed.
    virtual void OnItemsChanged() {}

    void SetLabelWindow(wxStaticText* label) { m_label = label; }

    const Container* ContainerAt(int index) const
    {
        if (!HasClientData(index))
            return nullptr;
        return dynamic_cast<const Container*>(this->GetClientObject(static_cast<unsigned int>(index)));
    }
    Container* ContainerAt(int index)
    {
        if (!HasClientData(index))
            return nullptr;
        return dynamic_cast<Container*>(this->GetClientObject(static_cast<unsigned int>(index)));
    }

    typename HiddenItems_t::iterator FindHidden(std::uint64_t value) { return m_hiddenItems.find(value); }
    const HiddenItems_t& GetHiddenItems() const { return m_hiddenItems; }
    HiddenItems_t& GetHiddenItems() { return m_hiddenItems; }
    std::list<std::uint64_t>& GetDisabledValues() { return m_disabledValues; }
    // True while the toolkit changes its rows: its item data may not match them yet.
    bool AreItemsChanging() const { return m_itemsChanging; }
    void SetItemsChanging(bool changing) { m_itemsChanging = changing; }

    wxSize DoGetBestSize() const override
    {
        // Layouts and the bound controls give the control its width, never its longest item.
        wxSize size = Base::DoGetBestSize();
        size.x = 40;
        this->CacheBestSize(size);
        return size;
    }
    void DoDeleteOneItem(unsigned int index) override
    {
        if (const Container* container = ContainerAt(static_cast<int>(index))) {
            const auto hidden = m_hiddenItems.find(container->m_value);
            if (hidden != m_hiddenItems.end())
                hidden->second.disabled = false;
            else
                m_disabledValues.remove(container->m_value);
        }
        m_itemsChanging = true;
        Base::DoDeleteOneItem(index);
        m_itemsChanging = false;
        OnItemsChanged();
    }
    void DoClear() override
    {
        m_itemsChanging = true;
        Base::DoClear();
        m_itemsChanging = false;
        m_disabledValues.clear();
        m_hiddenItems.clear();
        OnItemsChanged();
    }

private:
    friend class TlCcUpdateLocker<TlCcItemDataControl>;

    std::uint64_t m_lockCount = 0;
    wxStaticText* m_label = nullptr;
    HiddenItems_t m_hiddenItems;
    std::list<std::uint64_t> m_disabledValues;
    bool m_itemsChanging = false;
};

// Counts one update lock on a control while it holds it.
template <class Control>
class TlCcUpdateLocker {
public:
    TlCcUpdateLocker() = default;
    ~TlCcUpdateLocker() { Unlock(); }
    TlCcUpdateLocker(const TlCcUpdateLocker&) = delete;
    TlCcUpdateLocker& operator=(const TlCcUpdateLocker&) = delete;

    void SetLockedTarget(Control* control)
    {
        if (m_control != nullptr && m_control != control)
            Unlock();
        if (control == m_control)
            return;
        m_control = control;
        if (m_control != nullptr)
            ++m_control->m_lockCount;
    }
    // Lets go with the one lock it holds, so that a later Unlock (the destructor's) cannot take
    // another locker's.
    void Unlock()
    {
        if (m_control != nullptr && m_control->m_lockCount > 0)
            --m_control->m_lockCount;
        m_control = nullptr;
    }

private:
    Control* m_control = nullptr;
};
