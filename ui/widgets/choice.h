#pragma once
// The library's drop-down choice: every item carries a container (option value, pointer, text,
// tooltip) and is addressed by its value. Single values can be disabled (the item stays, greyed in
// the drop-down and not selectable there) or hidden (the item leaves the control and comes back at
// the place its value gives it). The control's tooltip is the selected item's.
//
// GTK shows the drop-down as a menu built from the combo box's cell renderer: a disabled item is
// an insensitive row there, which neither the mouse nor keys nor the wheel can choose.

#include "ui/widgets/item_data_control.h"

#include <wx/choice.h>
#include <wx/stattext.h>

#include <cstdint>
#include <string>
#include <type_traits>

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

template <>
unsigned char TlCcChoiceContainer::GetAs<const unsigned char>() const;
template <>
const char* TlCcChoiceContainer::GetAs<const char*>() const;

class TlCcChoice : public TlCcItemDataControl<wxChoice, TlCcChoiceContainer> {
public:
    using TlCcChoiceContainer = ::TlCcChoiceContainer;
    using OldSelectionRestorerTlCcChoice = TlCcSelectionRestorer<TlCcItemDataControl>;

    TlCcChoice();
    TlCcChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0,
               const wxValidator& validator = wxDefaultValidator, const wxString& name = wxChoiceNameStr);
    ~TlCcChoice() override;

    using TlCcItemDataControl::SetLabel;

    // Drops the items, the disabled values and the hidden items.
    void Clear() override;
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

    // An empty text or null without client data.
    std::string GetClientDataString(int index) const;
    wxString GetClientDataToolTip(int index) const;
    // False and nothing changes for an item without container.
    bool SetClientDataToolTip(int index, const wxString& toolTip);
    // The selected item's text; null without a selection or container.
    const char* GetSelectedAsCharPtr() const;

    void ShowAll();
    void EnableAll();
    // The item's value is disabled; false for an index without client data.
    bool IsItemDisabled(int index) const;

protected:
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    bool TryBefore(wxEvent& event) override;
    bool SetEntryEnabled(int index, bool enabled) override;
    wxEventType GetSelectionEventType() const override { return wxEVT_CHOICE; }
    void OnItemsChanged() override { UpdateToolTip(); }

private:
    // The menu row of the item is drawn again, so that its sensitivity follows the disabled values.
    void RefreshNativeRow(int index);
    void ConnectNative();
    void DisconnectNative();
    void UpdateToolTip();

    bool m_nativeConnected = false;
    bool m_toolTipFromItem = false;

    wxDECLARE_DYNAMIC_CLASS(TlCcChoice);
};

using TlCcChoiceLocker = TlCcChoice::Locker_t;
