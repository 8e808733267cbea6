#include "ui/controls/target_settings_choice.h"

#include <cstring>
#include <string>
#include <type_traits>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTargetSettingsChoice, PdCcDeviceListChoice);

namespace {

template <class Dt>
constexpr bool sc_isTargetSettingsFeature = std::is_same_v<Dt, DtTargetSettings>;

// The setting's name up to its terminator, which a damaged cache entry may lack.
wxString NameOf(const PdTargetSettings& setting)
{
    const void* end = std::memchr(setting.name, '\0', sizeof setting.name);
    const std::size_t length =
        end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - setting.name) : sizeof setting.name;
    return wxString::FromUTF8(setting.name, length);
}

}  // namespace

template <class Dt>
void PdCcTargetSettingsChoice::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    static_assert(sc_isTargetSettingsFeature<Dt>, "a target-settings choice binds the target settings");
    PdBindDeviceListChoice(*this, trait, app, label, [this, app](const PdEnumFeature& definition, unsigned long value) {
        FillChoice(definition, app, value);
    });
}

void PdCcTargetSettingsChoice::FillChoice(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app == nullptr)
        return;
    // The feature's one option, "Off" with value 0 and code "OFF".
    FillWithFeature(definition, app, value);
    int target = FindByValue(static_cast<std::uint64_t>(value));
    for (const PdTargetSettings& setting : app->GetModel().GetTargetSettings()) {
        const wxString name = NameOf(setting);
        const std::string code = name.utf8_string();
        const int item = Append(name, MakeNewClientData(setting.number, code.c_str(), wxString()));
        // Of two settings with one number the later is the one shown.
        if (item >= 0 && setting.number == value)
            target = item;
    }
    if (target == wxNOT_FOUND) {
        if (GetCount() > 0)
            SetSelection(0, true);
        return;
    }
    if (target != GetSelection())
        SetSelection(target, false);
}

bool PdCcTargetSettingsChoice::ListsSettings(const std::list<PdTargetSettings>& settings) const
{
    if (GetCount() != settings.size() + 1)
        return false;
    unsigned int item = 1;
    for (const PdTargetSettings& setting : settings) {
        if (GetString(item) != NameOf(setting))
            return false;
        ++item;
    }
    return true;
}

template <class Dt>
void PdCcTargetSettingsChoice::DoSync(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<Dt>& data)
{
    // A value change, or a new list from the device (told with 8192); show and enable passes
    // leave the items alone.
    if (!flags.IsSet(CoreDataValueChanged) && !flags.IsSet(CoreDataExternalRefresh) && flags.Get() != 0)
        return;
    PdUiContext* app = data.GetUiContext();
    if (app == nullptr || ListsSettings(app->GetModel().GetTargetSettings()))
        return;
    const int selected = GetSelection();
    const unsigned long value =
        HasClientData(selected) ? static_cast<unsigned long>(GetClientDataOption(selected)) : 0;
    {
        TlCcChoiceLocker locker;
        LockUpdate(locker);
        FillChoice(Dt::GetFeatureData(), app, value);
    }
    // The kept number may now carry another name: the record takes the name the choice shows.
    const int shown = GetSelection();
    if (HasClientData(shown) && GetClientDataString(shown) != data.Trait().Val())
        SetSelection(shown, true);
}

template <class Dt>
void PdCcTargetSettingsChoice::ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    const int selection = GetSelection();
    if (selection < 0 || static_cast<unsigned int>(selection) >= GetCount() || !HasClientData(selection))
        return;
    // A copy: the item may go while the Set refills the choice.
    const std::string name = GetClientDataString(selection);
    data->GetUiContext()->GetModel().template Set<Dt>(name.c_str());
}

template void PdCcTargetSettingsChoice::BindCoreDataListener<DtTargetSettings>(const DtTargetSettings&, PdUiContext*,
                                                                                wxStaticText*);
template void PdCcTargetSettingsChoice::DoSync<DtTargetSettings>(CoreDataUpdateFlags_t,
                                                                 BindablePrivateDataEx<DtTargetSettings>&);
template void PdCcTargetSettingsChoice::ApplyUiChangeToCoreData<DtTargetSettings>(
    wxCommandEvent&, BindablePrivateDataEx<DtTargetSettings>*);
