#pragma once
// The library's combo box: a text field with a drop-down list whose items carry the choice's kind
// of item data (never owning their pointer), addressed, disabled and hidden by value, and which can
// be set by a text. GTK has no state of single entries in a combo box's list: greying an entry of
// a visible item answers false, though the value is recorded as disabled.

#include "ui/widgets/item_data_control.h"

#include <wx/combobox.h>

#include <cstdint>
#include <string>

class TlCcComboBoxContainer : public wxClientData {
public:
    // A null text leaves the item's text empty.
    TlCcComboBoxContainer(std::uint64_t value, const char* text, const wxString& toolTip);
    TlCcComboBoxContainer(std::uint64_t value, void* pointer, const wxString& toolTip);
    TlCcComboBoxContainer(const TlCcComboBoxContainer& other) = default;
    TlCcComboBoxContainer& operator=(const TlCcComboBoxContainer&) = delete;
    ~TlCcComboBoxContainer() override;

    virtual TlCcComboBoxContainer* Clone() const;

    std::string m_text;
    void* m_pointer = nullptr;  // not owned
    std::uint64_t m_value = 0;
    wxString m_toolTip;
};

class TlCcComboBox : public TlCcItemDataControl<wxComboBox, TlCcComboBoxContainer> {
public:
    using TlCcComboBoxContainer = ::TlCcComboBoxContainer;

    TlCcComboBox();
    TlCcComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    using TlCcItemDataControl::SetLabel;
    using TlCcItemDataControl::SetSelection;

    // Selects the last item whose text is the text; without one the field shows the text (unless
    // nothing is selected and it shows it already) and, when asked, one text-updated event follows.
    virtual void SetSelection(const wxString& text, bool sendEvent);
    // The control's label, then, when asked, one text-updated event.
    virtual void SetLabel(const wxString& text, bool sendEvent);
    // Empties the field too.
    void Clear() override;
    virtual TlCcComboBoxContainer* MakeNewClientData(std::uint64_t value, const char* text,
                                                     const wxString& toolTip) const;
    virtual TlCcComboBoxContainer* MakeNewClientData(std::uint64_t value, void* pointer,
                                                     const wxString& toolTip) const;
    virtual TlCcComboBoxContainer* MakeNewClientData(std::uint64_t value, const char* text, const wxString& toolTip);
    virtual TlCcComboBoxContainer* MakeNewClientData(std::uint64_t value, void* pointer, const wxString& toolTip);

    // The list part as a choice of its own, and its menu: GTK's combo box has neither.
    wxWindow* GetChoice() const { return nullptr; }
    wxMenu* GetChoiceMenu() const { return nullptr; }

protected:
    bool SetEntryEnabled(int, bool) override { return false; }
    wxEventType GetSelectionEventType() const override { return wxEVT_COMBOBOX; }

private:
    void SendTextUpdated();

    wxDECLARE_DYNAMIC_CLASS(TlCcComboBox);
};

using TlCcComboBoxLocker = TlCcComboBox::Locker_t;
using OldSelectionRestorerTlCcComboBox = TlCcSelectionRestorer<TlCcComboBox::TlCcItemDataControl>;
