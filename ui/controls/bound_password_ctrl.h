#pragma once
// The password control bound to one password of the record or one SNMP secret of the application
// settings. A password reaches Set only when the user leaves one of the two fields while both hold
// the same valid text; it goes nowhere else.

#include "app_model/set/set_operation.h"
#include "ui/controls/bindable.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/password_ctrl.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/window_helpers.h"

#include <wx/stattext.h>

#include <algorithm>
#include <cstring>
#include <vector>

class PdCcPasswordCtrl : public TlCcPasswordCtrl, public PdCcBindableEx<PdCcPasswordCtrl> {
public:
    PdCcPasswordCtrl();

    // "PW": the kind part of the layout names of these controls.
    static const wxString& GetControlBaseName();

    // Only the focus losses the control reports for its fields, after every ordinary handler.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;

    // The maximum is at most the member's bytes less its terminating zero; a control without its
    // fields keeps only the label and is not bound.
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label, unsigned long minLength,
                              unsigned long maxLength, const wxValidator* validator, unsigned long repeatTextId);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxEvent& event, BindablePrivateDataEx<Dt>* data);
    // The text as the member of N bytes keeps it: cut between characters, zero-filled.
    template <class Dt>
    static std::vector<char> MemberBytes(const wxString& text)
    {
        std::vector<char> bytes(Dt::sc_count, '\0');
        const wxString fitting = text.Left(TlUtf8FittingChars(text, Dt::sc_count - 1));
        const wxScopedCharBuffer utf8 = fitting.utf8_str();
        std::memcpy(bytes.data(), utf8.data(), std::min<std::size_t>(utf8.length(), Dt::sc_count - 1));
        return bytes;
    }

private:
    friend PdCcBindableEx;
    // Both fields take the stored password; no repetition or red stays from an edit.
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        TlVerifiedSetValue(this,
                           TlExtendedTextValidator::GetValidatedString(TlStoredText(data.Trait()), GetValidator()));
        Show(IsShown());
    }
    void ShowBound(bool show)
    {
        PdShowBoundControlLayingOut(this, show,
                                    {this, GetLabelWindow(), GetRepeatLabel(), GetPasswordField(), GetRepeatField()});
    }

    wxDECLARE_DYNAMIC_CLASS(PdCcPasswordCtrl);
};

template <class Dt>
void PdCcPasswordCtrl::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label,
                                            unsigned long minLength, unsigned long maxLength,
                                            const wxValidator* validator, unsigned long repeatTextId)
{
    static_assert(Dt::sc_storageKind == PdStorageKind_e::Text, "a password control binds a text feature");
    SetLabelWindow(label);
    if (GetRepeatField() == nullptr || GetPasswordField() == nullptr || GetRepeatLabel() == nullptr)
        return;
    const unsigned long longest = std::min<unsigned long>(maxLength, Dt::sc_count - 1);
    SetMinLength(std::min(minLength, longest));
    SetMaxLength(std::max(minLength, longest));
    if (validator != nullptr)
        SetValidator(*validator);
    GetRepeatField()->Hide();
    GetRepeatLabel()->Hide();
    VerifiedSetValue(TlExtendedTextValidator::GetValidatedString(TlStoredText(trait), validator));
    if (app != nullptr) {
        if (label != nullptr)
            app->AutoLocalize(label, static_cast<std::uint64_t>(Dt::GetFeatureData().labelTextId));
        app->AutoLocalize(GetRepeatLabel(), repeatTextId);
    }
    PdBindControl<Dt>(this, app, trait);
    Show(IsShown());
}

template <class Dt>
void PdCcPasswordCtrl::ApplyUiChangeToCoreData(wxEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data) || !AreValuesOfPasswordControlsValid())
        return;
    const wxString password = GetValue();
    if (TlCcTextCtrl::GetCharCount(password) == TlCcTextCtrl::sc_noCount)
        return;
    const std::vector<char> bytes = MemberBytes<Dt>(password);
    // A field may lose the focus twice (disabling it sends one more): only a change is written.
    if (std::memcmp(bytes.data(), data->Trait().Val(), Dt::sc_count) != 0)
        data->GetUiContext()->GetModel().template Set<Dt>(bytes.data());
}
