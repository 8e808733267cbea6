#pragma once
// The library's drop-down choice: every item carries a container (option value, pointer, text,
// tooltip) and is addressed by its value. Single values can be disabled (the item stays, greyed in
// the drop-down and not selectable there) or hidden (the item leaves the control and comes back at
// the place its value gives it). The control's tooltip is the selected item's.
//
// GTK shows the drop-down as a menu built from the combo box's cell renderer: a disabled item is
// an insensitive row there, which neither the mouse nor keys nor the wheel can choose.

#include <wx/choice.h>
#include <wx/stattext.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

class TlCcChoiceLocker;

class TlCcChoice : public wxChoice {
public:
    static constexpr std::uint64_t sc_none = ~std::uint64_t{0};

    class TlCcChoiceContainer : public wxClientData {
    public:
        using Deleter_t = void (*)(void*);

        // A null text leaves the item's text empty.
        TlCcChoiceContainer(std::uint64_t value, const char* text, const wxString& toolTip);
        TlCcChoiceContainer(std::uint64_t value, void* pointer, const wxString& toolTip);
        // Owns the pointer: the deleter runs on it when this container goes.
        TlCcChoiceContainer(std::uint64_t value, void* pointer, Deleter_t deleter, const wxString& toolTip);
        // A copy never owns: a pointer freed twice is worse than one kept alive by its first owner.
        TlCcChoiceContainer(const TlCcChoiceContainer& other);
        TlCcChoiceContainer& operator=(const TlCcChoiceContainer&) = delete;
        ~TlCcChoiceContainer() override;

        virtual TlCcChoiceContainer* Clone() const;

        // unsigned char const: the low 8 bits of the value; char const*: the text.
        template <class T>
        std::remove_cv_t<T> GetAs() const;

        std::string m_text;
        void* m_pointer = nullptr;
        std::uint64_t m_value = 0;
        wxString m_toolTip;
        Deleter_t m_deleter = nullptr;
    };

    // A hidden item: its label, its container (owned here until the item is shown) and whether it
    // was disabled.
    struct SafedClientData {
        wxString text;
        std::unique_ptr<TlCcChoiceContainer> container;
        bool disabled = false;
    };
    using HiddenItems_t = std::map<std::uint64_t, SafedClientData>;

    // Keeps the selected value across changes of the item list: when the selection changed, the
    // item of the remembered value is selected again, or nothing when it is gone or hidden.
    class OldSelectionRestorerTlCcChoice {
    public:
        explicit OldSelectionRestorerTlCcChoice(TlCcChoice* choice);
        ~OldSelectionRestorerTlCcChoice();
        OldSelectionRestorerTlCcChoice(const OldSelectionRestorerTlCcChoice&) = delete;
        OldSelectionRestorerTlCcChoice& operator=(const OldSelectionRestorerTlCcChoice&) = delete;

    private:
        TlCcChoice* m_choice;
        std::uint64_t m_value = sc_none;
    };

    TlCcChoice();
    TlCcChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0,
               const wxValidator& validator = wxDefaultValidator, const wxString& name = wxChoiceNameStr);
    ~TlCcChoice() override;
    TlCcChoice(const TlCcChoice&) = delete;
    TlCcChoice& operator=(const TlCcChoice&) = delete;

    using wxChoice::Disable;
    using wxChoice::Enable;
    using wxChoice::Hide;
    using wxChoice::SetLabel;
    using wxChoice::Show;

    // ---- Added operations ----
    // Selects the index (-1 clears, an index outside the items is ignored) and, when asked, sends
    // one choice-selected event even when the selection did not change.
    virtual void SetSelection(int index, bool sendEvent);
    virtual void Delete(unsigned int index);
    // Drops the items, the disabled values and the hidden items.
    void Clear() override;
    // Each false when there is nothing to do.
    virtual bool Enable(std::uint64_t value);
    virtual bool Disable(std::uint64_t value);
    virtual bool Show(std::uint64_t value);
    virtual bool Hide(std::uint64_t value);
    virtual bool IsHidden(std::uint64_t value) const;
    virtual bool IsDisabled(std::uint64_t value) const;
    // The index of the visible item with the value (the item at the value's index first); -1.
    virtual int FindByValue(std::uint64_t value) const;
    // The first visible item whose text is the text; -1 for a null text.
    virtual int FindByValue(const char* text) const;
    // The label mirrors the choice's enabled and shown state; not owned.
    virtual void SetLabel(wxStaticText* label);
    virtual TlCcChoiceContainer* MakeNewClientData(std::uint64_t value, const char* text,
                                                   const wxString& toolTip) const;
    virtual TlCcChoiceContainer* MakeNewClientData(std::uint64_t value, void* pointer,
                                                   const wxString& toolTip) const;
    virtual TlCcChoiceContainer* MakeNewClientData(std::uint64_t value, void* pointer,
                                                   TlCcChoiceContainer::Deleter_t deleter,
                                                   const wxString& toolTip) const;
    virtual TlCcChoiceContainer* MakeNewClientData(std::uint64_t value, const char* text, const wxString& toolTip);
    virtual TlCcChoiceContainer* MakeNewClientData(std::uint64_t value, void* pointer, const wxString& toolTip);
    virtual TlCcChoiceContainer* MakeNewClientData(std::uint64_t value, void* pointer,
                                                   TlCcChoiceContainer::Deleter_t deleter, const wxString& toolTip);
    // With index -1 the item is the value's.
    virtual bool Hide(std::uint64_t value, int index);

    // ---- Overridden toolkit operations: the label follows the choice ----
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    void SetSelection(int index) override { SetSelection(index, false); }

    // ---- Item data ----
    bool HasClientData(int index) const;
    // All bits set, an empty text, null or an empty tooltip without client data.
    std::uint64_t GetClientDataOption(int index) const;
    std::string GetClientDataString(int index) const;
    void* GetClientDataPointer(int index) const;
    wxString GetClientDataToolTip(int index) const;
    // False and nothing changes for an item without container.
    bool SetClientDataPointer(int index, void* pointer);
    bool SetClientDataToolTip(int index, const wxString& toolTip);
    // The selected item's text; null without a selection or container.
    const char* GetSelectedAsCharPtr() const;

    void ShowAll();
    void EnableAll();
    void LockUpdate(TlCcChoiceLocker& locker);
    std::uint64_t GetLockCount() const { return m_lockCount; }
    // The item's value is disabled; false for an index without client data.
    bool IsItemDisabled(int index) const;
    wxStaticText* GetLabelWindow() const { return m_label; }

protected:
    wxSize DoGetBestSize() const override;
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoDeleteOneItem(unsigned int index) override;
    void DoClear() override;
    bool TryBefore(wxEvent& event) override;

    HiddenItems_t::iterator FindHidden(std::uint64_t value) { return m_hiddenItems.find(value); }
    const HiddenItems_t& GetHiddenItems() const { return m_hiddenItems; }
    HiddenItems_t& GetHiddenItems() { return m_hiddenItems; }

private:
    friend class TlCcChoiceLocker;

    const TlCcChoiceContainer* ContainerAt(int index) const;
    TlCcChoiceContainer* ContainerAt(int index);
    // The menu row of the item is drawn again, so that its sensitivity follows the disabled values.
    void RefreshNativeRow(int index);
    void ConnectNative();
    void DisconnectNative();
    void UpdateToolTip();

    std::uint64_t m_lockCount = 0;
    wxStaticText* m_label = nullptr;
    HiddenItems_t m_hiddenItems;
    std::list<std::uint64_t> m_disabledValues;
    bool m_nativeConnected = false;
    bool m_itemsChanging = false;
    bool m_toolTipFromItem = false;

    wxDECLARE_DYNAMIC_CLASS(TlCcChoice);
};

template <>
unsigned char TlCcChoice::TlCcChoiceContainer::GetAs<const unsigned char>() const;
template <>
const char* TlCcChoice::TlCcChoiceContainer::GetAs<const char*>() const;

// Counts one update lock on a choice while it holds it.
class TlCcChoiceLocker {
public:
    TlCcChoiceLocker() = default;
    ~TlCcChoiceLocker() { Unlock(); }
    TlCcChoiceLocker(const TlCcChoiceLocker&) = delete;
    TlCcChoiceLocker& operator=(const TlCcChoiceLocker&) = delete;

    void SetLockedTarget(TlCcChoice* choice);
    void Unlock();

private:
    TlCcChoice* m_choice = nullptr;
};
