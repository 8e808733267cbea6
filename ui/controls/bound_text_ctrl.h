#pragma once
// The text field bound to one text feature of the record or one text application setting: it
// shows the stored text, filters every edit through its validator and hands it to Set as soon as
// it is long enough. A text too long for the field or its member brings the stored text back; one
// too short stays in the field, marked, and is not written.

#include "app_model/set/set_operation.h"
#include "ui/controls/bindable.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/text_ctrl.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/window_helpers.h"

#include <wx/stattext.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

// A value's flags are the field's own: it stands for every value.
class PdCcTextCtrl : public TlCcTextCtrl, public PdCcBindableEx<PdCcTextCtrl, PdValueFlags_e::AsWholeControl> {
public:
    PdCcTextCtrl();
    PdCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                 const wxValidator& validator = wxDefaultValidator, const wxString& name = wxTextCtrlNameStr);

    // "TXT": the kind part of the layout names of these fields.
    static const wxString& GetControlBaseName();

    // Text changes, focus losses and Enter, after every ordinary handler.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;
    // The label follows the field and, with an application, the language.
    using TlCcTextCtrl::SetLabel;
    virtual void SetLabel(wxStaticText* label, PdUiContext* app, unsigned long textId);

    // The field's maximum is at most the member's bytes less its terminating zero; the validator,
    // when given, is copied into the field.
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label, unsigned long minLength,
                              unsigned long maxLength, const wxValidator* validator);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxEvent& event, BindablePrivateDataEx<Dt>* data);

private:
    friend PdCcBindableEx;
    // The stored text as the field's validator lets it through.
    template <class Dt>
    wxString ValidatedRecordText(const BindablePrivateDataEx<Dt>& data)
    {
        return TlExtendedTextValidator::GetValidatedString(TlStoredText(data.Trait()), GetValidator());
    }
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        ShowStoredText(ValidatedRecordText(data));
    }
    // The stored text first: the focus loss that disabling sends then finds nothing to write, and a
    // partial edit is dropped.
    template <class Dt>
    void EnableBound(bool enable, const BindablePrivateDataEx<Dt>& data)
    {
        if (!enable && data.GetUiContext() != nullptr)
            VerifiedSetValue(ValidatedRecordText(data), false);
        Enable(enable);
    }
    void ShowBound(bool show) { PdShowBoundControlLayingOut(this, show, {this, GetLabelWindow()}); }

    void PrepareEvents();
    // Shows a stored text; inside the field's own change of a multi-line text (whose toolkit
    // window must not be changed then) once that change has finished.
    void ShowStoredText(const wxString& validated);

    // While a user's change is handed to Set: the notification that follows comes from inside
    // the toolkit's change of the text.
    bool m_inUiChange = false;

    wxDECLARE_DYNAMIC_CLASS(PdCcTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

template <class Dt>
void PdCcTextCtrl::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label,
                                        unsigned long minLength, unsigned long maxLength,
                                        const wxValidator* validator)
{
    static_assert(Dt::sc_storageKind == PdStorageKind_e::Text, "a text field binds a text feature");
    SetLabel(label, app, static_cast<unsigned long>(Dt::GetFeatureData().labelTextId));
    const unsigned long longest = std::min<unsigned long>(maxLength, Dt::sc_count - 1);
    SetMaxLength(longest);
    SetMinLength(std::min(minLength, longest));
    if (validator != nullptr)
        SetValidator(*validator);
    VerifiedSetValue(TlExtendedTextValidator::GetValidatedString(TlStoredText(trait), GetValidator()), false);
    PdBindControl<Dt>(this, app, trait);
    Show(IsShown());
}

template <class Dt>
void PdCcTextCtrl::ApplyUiChangeToCoreData(wxEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    const wxString text = GetValue();
    const Dt& member = data->Trait();
    const wxString stored = TlStoredText(member);
    long from = -1;
    long to = -1;
    GetSelection(&from, &to);
    // The toolkit moves its caret behind an entry only after its change events: without a
    // selection the caret is where the entry ends.
    if (from == to) {
        from = static_cast<long>(GetEnteredEnd(text));
        to = from;
    }
    const bool caretAtEnd = from == to && to >= 0 && static_cast<std::size_t>(to) == text.length();

    wxString validated = TlExtendedTextValidator::GetValidatedString(text, GetValidator());
    const std::uint64_t count = GetCharCount(validated);
    if (count != sc_noCount && count > GetMaxLength())
        validated = stored;

    if (validated != text) {
        TlPlayAlertSound();
        long newFrom = from;
        long newTo = to;
        if (caretAtEnd) {
            newFrom = newTo = static_cast<long>(validated.length());
        } else if (from == to && from > 0 && validated.length() < text.length()) {
            const long removed = static_cast<long>(text.length() - validated.length());
            if (removed <= from) {
                newFrom -= removed;
                newTo -= removed;
            }
        }
        const auto correct = [this, text, validated, newFrom, newTo]() {
            if (GetValue() != text)
                return;
            SetValue(validated, false);
            PlaceCaret(newFrom, newTo);
            Show(IsShown());
        };
        if (MustDeferChanges())
            CallAfter(correct);
        else
            correct();
    }

    if (count != sc_noCount && GetCharCount(validated) >= GetMinLength() && validated != stored) {
        // The member's full length, zero-filled: Set reads that many bytes.
        std::vector<char> bytes(Dt::sc_count, '\0');
        // Cut between characters, so that the member always reads back as whole text. The buffer
        // may refer into its string, which must outlive it.
        const wxString fitting = validated.Left(TlUtf8FittingChars(validated, Dt::sc_count - 1));
        const wxScopedCharBuffer utf8 = fitting.utf8_str();
        std::memcpy(bytes.data(), utf8.data(), std::min<std::size_t>(utf8.length(), Dt::sc_count - 1));
        if (std::memcmp(bytes.data(), member.Val(), Dt::sc_count) != 0) {
            m_inUiChange = true;
            data->GetUiContext()->GetModel().template Set<Dt>(bytes.data());
            m_inUiChange = false;
        }
    }
    Show(IsShown());
}
