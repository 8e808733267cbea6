#pragma once
// The choice of a paper profile for one of the six paper selections (the main paper, the four
// covers, perfect binding): the index feature's "No Setting", the printer's profiles, and under
// their delimiters the favourite and special papers attached to profiles. A choice writes the
// whole group of twelve features of the selection in one change (PdAppModel::SetPaperProfile).
//
// Each item carries a value that says its section: an option's index, a profile's index with bit
// 31 set, a favourite's entry id plus 0x10000 or a special's plus 0x20000 with bit 31 set, and
// 0x10000 and 0x20000 for the two delimiters, which stay disabled. The record holds a selection as
// index, type (0 main list, 1 favourite, 2 special) and entry id; FeatureValueToOption maps one to
// the other. The three filter buttons of the paper panel (All, Special Paper, Favorite Paper) say
// which sections are listed; without them only the main list is, and a favourite or special entry
// only while it is the selection.

#include "app_model/device_data/paper_profile_adaption.h"
#include "core/engine/value_set_catalogue.h"
#include "core/paper/paper_profile_data.h"
#include "ui/controls/bound_choice.h"

#include <wx/stattext.h>

#include <cstdint>
#include <vector>

class TlCcBitmapButton;

class PdCcPaperProfileChoice : public PdCcChoice {
public:
    // What a profile, favourite or special item holds, owned by the item.
    struct PaperProfileValues {
        std::uint16_t profileIndex = 0;  // the owning profile's for a favourite or special entry
        std::uint16_t entryId = 0;       // 0 in the main list
        PdMainPaperProfileType_e type = PdMainPaperProfileType_General;
    };
    static void DeletePaperProfileValues(void* values);

    static constexpr std::uint64_t sc_profileBit = 0x80000000u;
    static constexpr std::uint64_t sc_favoritesDelimiter = 0x10000u;
    static constexpr std::uint64_t sc_specialsDelimiter = 0x20000u;

    PdCcPaperProfileChoice();
    PdCcPaperProfileChoice(wxWindow* parent, wxWindowID id);
    ~PdCcPaperProfileChoice() override;

    using PdCcChoice::Disable;
    using PdCcChoice::Enable;
    using PdCcChoice::Hide;
    using PdCcChoice::Show;

    // 0, the delimiters' values and item values (bit 31 set) stay; any other value becomes the
    // item value of its section.
    static std::uint64_t FeatureValueToOption(std::uint64_t value, PdMainPaperProfileType_e type);
    // With all three buttons, what they select; without them only the main list.
    bool ShallBeShown(PdMainPaperProfileType_e type) const;
    // 0 all (or no buttons), 1 favourites only, 2 specials only, 3 both, 0 none selected.
    int GetShowMode() const;

    // `value` is a profile index, as the record and the UI state hold it: the operation reaches
    // the profile's main item and, with an application, its favourite and special items, each
    // where its section is shown or the item is listed. True when any of them changed.
    bool Enable(std::uint64_t value) override;
    bool Disable(std::uint64_t value) override;
    bool Show(std::uint64_t value) override;
    bool Hide(std::uint64_t value) override;

    // Without an application nothing is bound and no event connected.
    void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                const TlSharedPointer<EventListener>& eventListener) override;

    // The filter buttons and the application they need; the paper panel makes them toggle
    // buttons, keeps All exclusive of the other two and resynchronises the list on a click. Any
    // null button leaves the choice listing the main section only.
    void SetFilterButtons(TlCcBitmapButton* all, TlCcBitmapButton* special, TlCcBitmapButton* favorite,
                          PdUiContext* app);

    // The choice's tooltip becomes the selected item's; the filter buttons get theirs in the
    // current language.
    void UpdateTooltip();
    // The text between em dashes and spaces, as wide as fits max(minWidth, client width - 2 x
    // client height) in the choice's font, never less than one dash and one space on each side.
    wxString MakeDelimiterString(const wxString& text, int minWidth) const;
    // One "label: value" line per property of the profile, without a final line feed; empty
    // without profile or application.
    static wxString GetPaperProfileToolTipText(const PdPaperProfileData* profile, const PdUiContext* app);

    // ---- One instance per index feature ----
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);
    // Rebuilds the list and selects the item of `current` (the last one that is enabled), or
    // "No Setting" with a selection event when it has none.
    template <class Dt>
    void FillChoice(const PdEnumFeature& definition, PdUiContext* app, std::uint64_t current);
    // The item value of the record's selection for the index value (the value itself without an
    // application).
    template <class Dt>
    static std::uint64_t FeatureValueToOption(std::uint64_t value, const PdUiContext* app);
    template <class Dt>
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values,
                                 BindablePrivateDataEx<Dt>& data);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);
    // The secondary listener on the index and the type feature: runs DoSyncImpl for a value
    // change, an empty set of flags and a refresh of the device lists (8192).
    template <class Dt>
    void DoSync(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<Dt>& data);
    // Rebuilds the list when it differs from what the profiles, the filter and the record's
    // selection make it (always with `force`); then the tooltip.
    template <class Dt>
    void DoSyncImpl(PdUiContext* app, const Dt& trait, bool force);
    // The language listener: the list is rebuilt in the new language.
    template <class Dt>
    void LocalizePaperProfileAndTooltip(PdUiContext* app, std::uint64_t textId);

private:
    // One item after the option items, as the profiles, the filter and the selection make it.
    struct PlannedItem {
        enum Kind_e { Profile, Delimiter } kind = Profile;
        std::uint64_t value = 0;
        wxString label;  // a delimiter's text before padding
        wxString toolTip;
        PaperProfileValues values;
        bool enabled = true;  // the UI state enables the owning profile for the feature
    };
    using Plan_t = std::vector<PlannedItem>;

    // The items of the main list, the favourites and the specials, each section after its
    // delimiter, for the selection `current`.
    Plan_t PlanItems(const PdEnumFeature& definition, PdUiContext& app, const PdDataTrait& indexTrait,
                     std::uint64_t current) const;
    // The option items come first; then every planned item is in place, text and tooltip.
    bool IsListAsPlanned(const PdEnumFeature& definition, const Plan_t& plan) const;
    void Fill(const PdEnumFeature& definition, PdUiContext& app, const PdDataTrait& indexTrait, std::uint64_t current,
              const Plan_t& plan);
    void Sync(const PdEnumFeature& definition, PdUiContext* app, const PdDataTrait& indexTrait, std::uint64_t current,
              bool force);
    // The last enabled item with the value, or -1.
    int FindSelectableItem(std::uint64_t value) const;
    // Selects that item without an event; false when there is none.
    bool SelectItemOf(std::uint64_t value);
    // Writes the selected item's profile, type and entry id, none for an item without profile.
    template <class Dt>
    void SetSelectedProfile(PdAppModel& model);
    // What Enable, Disable, Show and Hide share: `apply` on each item value the profile index
    // reaches.
    template <class Apply>
    bool ApplyToProfile(std::uint64_t value, Apply apply);
    void KeepDelimitersDisabled();

    TlCcBitmapButton* m_allButton = nullptr;
    TlCcBitmapButton* m_specialButton = nullptr;
    TlCcBitmapButton* m_favoriteButton = nullptr;
    PdUiContext* m_app = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PdCcPaperProfileChoice);
};

// ---- The per-feature templates ----

template <class Dt>
std::uint64_t PdCcPaperProfileChoice::FeatureValueToOption(std::uint64_t value, const PdUiContext* app)
{
    if (app == nullptr)
        return value;
    using MV = typename PaperProfileMultivals<Dt>::MultiVals_t;
    using Type = typename MV::template Trait_t<10>;
    using FavoriteSpecial = typename MV::template Trait_t<11>;
    const auto type = static_cast<PdMainPaperProfileType_e>(PdMember<Type>(app->GetModel()).Val());
    return FeatureValueToOption(
        type == PdMainPaperProfileType_General ? value : PdMember<FavoriteSpecial>(app->GetModel()).Val(), type);
}

template <class Dt>
void PdCcPaperProfileChoice::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    SetLabel(label, app, definition.labelTextId);
    FillChoice<Dt>(definition, app, FeatureValueToOption<Dt>(definition.defaultIndex, app));
    PdBindControl<Dt>(this, app, trait);
    if (app == nullptr)
        return;
    m_app = app;
    using Type = typename PaperProfileMultivals<Dt>::MultiVals_t::template Trait_t<10>;
    PdAppModel& model = app->GetModel();
    const BindablePrivateDataEx<Dt> data(app, this);
    model.BindSecondary(trait, PdNewMemberListener<SecondaryCoreDataListener>(
                                   this, &PdCcPaperProfileChoice::DoSync<Dt>, data));
    model.BindSecondary(PdMember<Type>(model), PdNewMemberListener<SecondaryCoreDataListener>(
                                                   this, &PdCcPaperProfileChoice::DoSync<Dt>, data));
    // Tooltips and delimiters are texts of the language too.
    app->BindLocalizationListener(PdNewMemberListener<LocalizationListener>(
                                      this, &PdCcPaperProfileChoice::LocalizePaperProfileAndTooltip<Dt>),
                                  false, definition.labelTextId);
    model.CallUpdateFromExternFunctor(this);
}

template <class Dt>
void PdCcPaperProfileChoice::FillChoice(const PdEnumFeature& definition, PdUiContext* app, std::uint64_t current)
{
    if (app == nullptr)
        return;
    const Dt& trait = PdMember<Dt>(app->GetModel());
    Fill(definition, *app, trait, current, PlanItems(definition, *app, trait, current));
}

template <class Dt>
void PdCcPaperProfileChoice::DoSyncImpl(PdUiContext* app, const Dt& trait, bool force)
{
    if (app == nullptr)
        return;
    Sync(Dt::GetFeatureData(), app, trait, FeatureValueToOption<Dt>(trait.Val(), app), force);
}

template <class Dt>
void PdCcPaperProfileChoice::DoSync(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<Dt>& data)
{
    if (data.GetUiContext() == nullptr)
        return;
    if (flags.Get() == 0 || flags.IsSet(CoreDataValueChanged) || flags.IsSet(CoreDataExternalRefresh))
        DoSyncImpl<Dt>(data.GetUiContext(), data.Trait(), false);
}

template <class Dt>
void PdCcPaperProfileChoice::LocalizePaperProfileAndTooltip(PdUiContext* app, std::uint64_t /*textId*/)
{
    if (app != nullptr)
        DoSyncImpl<Dt>(app, PdMember<Dt>(app->GetModel()), true);
}

template <class Dt>
void PdCcPaperProfileChoice::ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags,
                                                     const std::list<unsigned long>& values,
                                                     BindablePrivateDataEx<Dt>& data)
{
    if (flags.Get() == CoreDataValueChanged) {
        PdUiContext* app = data.GetUiContext();
        if (app == nullptr || SelectItemOf(FeatureValueToOption<Dt>(data.Trait().Val(), app)))
            return;
        // Missing or disabled: the list is brought in step, which may select it or write "No
        // Setting"; a selection that still cannot be shown becomes "No Setting" now.
        DoSync<Dt>(flags, data);
        if (!SelectItemOf(FeatureValueToOption<Dt>(data.Trait().Val(), app)) && GetCount() > 0)
            SetSelection(0, true);
        return;
    }
    PdCcChoice::ApplyCoreDataUpdateToUi<Dt>(flags, values, data);
    // Enabled as a whole, every item was.
    KeepDelimitersDisabled();
}

template <class Dt>
void PdCcPaperProfileChoice::ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    const int selection = GetSelection();
    if (selection < 0 || static_cast<unsigned int>(selection) >= GetCount())
        return;
    // A disabled item reached by keys or the wheel: the record's selection is shown again.
    if (IsItemDisabled(selection)) {
        PdUiContext* app = data->GetUiContext();
        const int item = FindSelectableItem(FeatureValueToOption<Dt>(data->Trait().Val(), app));
        SetSelection(item != wxNOT_FOUND ? item : 0, false);
        return;
    }
    SetSelectedProfile<Dt>(data->GetUiContext()->GetModel());
}

template <class Dt>
void PdCcPaperProfileChoice::SetSelectedProfile(PdAppModel& model)
{
    const auto* values = static_cast<const PaperProfileValues*>(GetClientDataPointer(GetSelection()));
    if (values == nullptr) {
        model.SetPaperProfile<Dt>(nullptr, PdMainPaperProfileType_General, 0, PdAppModel::AutoUndoRecord);
        return;
    }
    // A copy: the Set's listeners refill the list, and the item's data with it.
    const PaperProfileValues chosen = *values;
    model.SetPaperProfile<Dt>(model.GetPaperProfiles().find(chosen.profileIndex),
                              static_cast<unsigned char>(chosen.type), chosen.entryId, PdAppModel::AutoUndoRecord);
}
