// The trimming-profile choice's filling from the model's list and its binding, for the body's and
// the cover's profile; PdCcTrimmingProfileChoice itself is declared with the other choices
// (bound_choice.h).

#include "ui/controls/bound_choice.h"

#include "core/allowances/finishing_allowances.h"

#include <list>
#include <type_traits>
#include <vector>

namespace {

template <class Dt>
constexpr bool sc_isTrimmingProfileFeature =
    std::is_same_v<Dt, DtTrimUnitProfileId> || std::is_same_v<Dt, DtTrimUnitCoverProfileId>;

// The profiles the choice of Dt lists after "Off", in the model's order: the cover takes only those
// whose mode it may be trimmed with.
template <class Dt>
std::vector<const PdTrimmingProfile*> ListedProfiles(PdUiContext& app)
{
    static_assert(sc_isTrimmingProfileFeature<Dt>, "a trimming-profile choice binds the body's or the cover's profile");
    std::vector<const PdTrimmingProfile*> listed;
    for (const PdTrimmingProfile& profile : app.GetModel().GetTrimmingProfiles()) {
        if constexpr (std::is_same_v<Dt, DtTrimUnitCoverProfileId>) {
            if (!PdIsTrimUnitForCoverAllowed(static_cast<PdTrimmingMode_e>(profile.mode)))
                continue;
        }
        listed.push_back(&profile);
    }
    return listed;
}

}  // namespace

template <class Dt>
void PdCcTrimmingProfileChoice::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    PdBindDeviceListChoice(*this, trait, app, label, [this, app](const PdEnumFeature& definition, unsigned long value) {
        FillChoice<Dt>(definition, app, value);
    });
}

template <class Dt>
void PdCcTrimmingProfileChoice::FillChoice(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app == nullptr)
        return;
    // The feature's one option, "Off", with value 0.
    FillWithFeature(definition, app, value);
    int target = FindByValue(static_cast<std::uint64_t>(value));
    for (const PdTrimmingProfile* profile : ListedProfiles<Dt>(*app)) {
        const wxString toolTip = GetTrimmingProfileToolTipText(*profile, app);
        const int item =
            Append(wxString::FromUTF8(profile->name), MakeNewClientData(profile->index, profile->name, toolTip));
        // Of two profiles with one number the later is the one shown.
        if (item >= 0 && profile->index == value)
            target = item;
    }
    if (target == wxNOT_FOUND) {
        // The value names no listed profile: "Off" goes into the record through the pipeline.
        if (GetCount() > 0)
            SetSelection(0, true);
        return;
    }
    if (target != GetSelection())
        SetSelection(target, false);
}

template <class Dt>
void PdCcTrimmingProfileChoice::DoSync(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<Dt>& data)
{
    // A value change, or a new list from the device (told with 8192); show and enable passes
    // leave the items alone.
    if (!flags.IsSet(CoreDataValueChanged) && !flags.IsSet(CoreDataExternalRefresh) && flags.Get() != 0)
        return;
    PdUiContext* app = data.GetUiContext();
    if (app == nullptr)
        return;
    const std::vector<const PdTrimmingProfile*> listed = ListedProfiles<Dt>(*app);
    bool upToDate = GetCount() == listed.size() + 1;
    for (std::size_t k = 0; upToDate && k < listed.size(); ++k) {
        const int item = static_cast<int>(k + 1);
        upToDate = GetString(static_cast<unsigned int>(item)) == wxString::FromUTF8(listed[k]->name) &&
                   GetClientDataToolTip(item) == GetTrimmingProfileToolTipText(*listed[k], app);
    }
    if (!upToDate) {
        const int selected = GetSelection();
        const unsigned long value =
            HasClientData(selected) ? static_cast<unsigned long>(GetClientDataOption(selected)) : 0;
        TlCcChoiceLocker locker;
        LockUpdate(locker);
        FillChoice<Dt>(Dt::GetFeatureData(), app, value);
    }
    UpdateTooltip();
}

template <class Dt>
void PdCcTrimmingProfileChoice::ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    const int selection = GetSelection();
    if (selection < 0 || static_cast<unsigned int>(selection) >= GetCount() || !HasClientData(selection))
        return;
    data->GetUiContext()->GetModel().template Set<Dt>(static_cast<std::uint16_t>(GetClientDataOption(selection)));
}

void PdCcTrimmingProfileChoice::UpdateTooltip()
{
    const wxString text = GetClientDataToolTip(GetSelection());
    if (!text.empty() && GetToolTip() != nullptr && GetToolTipText() == text)
        return;
    UnsetToolTip();
    if (!text.empty())
        SetToolTip(text);
}

#define PD_TRIMMING_PROFILE_CHOICE_FOR(Dt)                                                                          \
    template void PdCcTrimmingProfileChoice::BindCoreDataListener<Dt>(const Dt&, PdUiContext*, wxStaticText*);      \
    template void PdCcTrimmingProfileChoice::FillChoice<Dt>(const PdEnumFeature&, PdUiContext*, unsigned long);    \
    template void PdCcTrimmingProfileChoice::DoSync<Dt>(CoreDataUpdateFlags_t, BindablePrivateDataEx<Dt>&);       \
    template void PdCcTrimmingProfileChoice::ApplyUiChangeToCoreData<Dt>(wxCommandEvent&, BindablePrivateDataEx<Dt>*);
PD_TRIMMING_PROFILE_CHOICE_FOR(DtTrimUnitProfileId)
PD_TRIMMING_PROFILE_CHOICE_FOR(DtTrimUnitCoverProfileId)
#undef PD_TRIMMING_PROFILE_CHOICE_FOR
