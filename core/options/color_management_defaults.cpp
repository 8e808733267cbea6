// The colour-management defaults: the entry table's columns applied, the job's share of the
// device's defaults, and the comparison with a job's settings.

#include "core/options/color_management_defaults.h"

#include <cstring>
#include <type_traits>

#include "core/definitions/feature_definitions.h"

namespace {

template <class Info>
using TraitOf_t = typename Info::Trait_t;

// The name a name entry holds for one of its feature's options; empty for an option without code.
template <class Dt>
const char* OptionCode(unsigned int option)
{
    // Falling back to an empty text matters in GetDefaultsForCurrentJob: a null name there means
    // the feature is left as it is, so an option without code must still give a pointer.
    const char* code = Dt::GetFeatureData().options[option].languages.GetFirstAvailablePdlCode();
    return code != nullptr ? code : "";
}

// Takes one entry back to the table's Unset column. A choice stores the option's index, a name
// stores that option's code text, so the two kinds need different SetVal arguments.
template <class Info>
void SetUnset(PdColorManagementDefaults& defaults)
{
    using Dt = TraitOf_t<Info>;
    PdColorManagementEntry<Dt>& entry = defaults.Entry<Dt>();
    entry.flags.SetToDefault();
    if constexpr (Info::sc_isChoice)
        entry.value.SetVal(static_cast<unsigned char>(Info::sc_unsetOption));
    else
        entry.value.SetVal(OptionCode<Dt>(Info::sc_unsetOption));
}

template <class Dt>
bool FromDevice(const PdColorManagementDefaults& defaults)
{
    // Tests the one bit, not the whole mask: a default that the user has overwritten (mask 3)
    // still counts as supplied by the device here.
    return defaults.Entry<Dt>().flags.IsSet(ColorManagementFeatureFlags_e::FromDevice);
}

// Gives the result the entry's default when the device supplied one.
template <class Dt>
void TakeDefault(PdColorManagementDefaults::DefaultsToSet& result, const PdColorManagementDefaults& defaults)
{
    using Info = PdColorManagementEntryOf<Dt>;
    // Without a device default the slot keeps what it held, so the caller must have put the "leave
    // as it is" marker there first.
    if (!FromDevice<Dt>(defaults))
        return;
    // Names sit in their own array, so their entry index is shifted by the 16 choices: index 16
    // goes to names[0], index 28 to names[12]. The stored text is a pointer into `defaults`, not a
    // copy.
    if constexpr (Info::sc_isChoice)
        result.values[Info::sc_index] = defaults.Entry<Dt>().value.Val();
    else
        result.names[Info::sc_index - PdColorManagementDefaults::sc_choiceEntries] = defaults.Entry<Dt>().value.Val();
}

template <class... Dt>
void TakeDefaults(PdColorManagementDefaults::DefaultsToSet& result, const PdColorManagementDefaults& defaults)
{
    (TakeDefault<Dt>(result, defaults), ...);
}

// Lists the record's feature when the device's default applies and the job's value differs.
template <class Dt>
void Compare(const PdCoreData& record, const PdColorManagementDefaults& defaults,
             std::list<PdDataTraitReference>& mismatches)
{
    if (!FromDevice<Dt>(defaults))
        return;
    const Dt& own = record.Member<Dt>();
    const Dt& device = defaults.Entry<Dt>().value;
    bool differs = false;
    // Choices compare by index. Names compare as text, bounded by the field's size and ending at
    // the terminator, so bytes behind it do not count.
    if constexpr (PdColorManagementEntryOf<Dt>::sc_isChoice)
        differs = own.Val() != device.Val();
    else
        differs = std::strncmp(own.Val(), device.Val(), Dt::sc_count) != 0;
    // The record's own trait goes into the list, not the device's entry.
    if (differs)
        mismatches.push_back(own);
}

template <class... Dt>
void CompareAll(const PdCoreData& record, const PdColorManagementDefaults& defaults,
                std::list<PdDataTraitReference>& mismatches)
{
    (Compare<Dt>(record, defaults, mismatches), ...);
}

template <class Dt>
void StoreDeviceDefault(PdColorManagementEntry<Dt>& entry, unsigned char value)
{
    // The count itself is refused too, because GetDefaultsForCurrentJob uses it as its marker.
    // With 3 options, 0 to 2 are stored, while 3 leaves both value and flags untouched.
    if (value >= PdColorManagementEntryOf<Dt>::sc_optionCount)
        return;
    entry.value.SetVal(value);
    entry.flags.Set(ColorManagementFeatureFlags_e::FromDevice);
}

// The overload for names. There is no range to check, so even an empty name is stored and marked
// as the device's.
template <class Dt>
void StoreDeviceDefault(PdColorManagementEntry<Dt>& entry, const std::string& value)
{
    PdStoreColorManagementName(entry.value, value.c_str());
    entry.flags.Set(ColorManagementFeatureFlags_e::FromDevice);
}

// The marker of the three-valued conversions: leave the feature as it is.
constexpr unsigned int sc_leaveThree = 3;

}  // namespace

// The split into values[] and names[] relies on this order: a choice placed after the first name
// would index past values[], and a name placed before it would make the subtraction wrap.
static_assert(PdColorManagementEntryOf<DtPdfxOutputIntent>::sc_index == 15 &&
                  PdColorManagementEntryOf<DtRGBDeviceLinkProfileImage>::sc_index == 16,
              "the choices come first, then the names");

PdColorManagementDefaults::DefaultsToSet::DefaultsToSet() : values{}, names{}
{
    // The visitor receives an empty tag object; its type alone carries the row's columns, which is
    // why they can be used in `if constexpr`.
    PdForEachColorManagementEntry([this](auto info) {
        using Info = decltype(info);
        if constexpr (Info::sc_isChoice)
            values[Info::sc_index] = Info::sc_builtInOption;
    });
}

void PdColorManagementDefaults::UnsetAll(PdColorManagementDefaults* other)
{
    PdForEachColorManagementEntry([this, other](auto info) {
        using Info = decltype(info);
        // Only the user's mark goes: mask 3 becomes 1, which readers of the raw mask accept again
        // as a device default in force. The constructor passes null because it has no second
        // record.
        if (other != nullptr)
            other->Entry<TraitOf_t<Info>>().flags.Unset(ColorManagementFeatureFlags_e::OverwrittenByUi);
        SetUnset<Info>(*this);
    });
}

// Generates one setter per table row. Count decides the argument type, and that type in turn
// selects the StoreDeviceDefault overload for choices or for names.
#define PD_COLOR_MANAGEMENT_SETTER(Name, Count, Unset, BuiltIn)                                     \
    void PdColorManagementDefaults::Set##Name(typename PdColorManagementSetterArg<(Count > 0)>::type value) \
    {                                                                                               \
        StoreDeviceDefault(Name, value);                                                            \
    }
PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_SETTER)
#undef PD_COLOR_MANAGEMENT_SETTER

bool PdColorManagementDefaults::GotAnyDefault() const
{
    bool any = false;
    PdForEachColorManagementEntry([this, &any](auto info) {
        using Info = decltype(info);
        // The visitor cannot stop the walk, so once a default is found the remaining entries are
        // visited without being tested.
        any = any || FromDevice<TraitOf_t<Info>>(*this);
    });
    return any;
}

PdColorManagementDefaults::DefaultsToSet PdColorManagementDefaults::GetDefaultsForCurrentJob(
    const PdCoreData& record, const PdColorManagementDefaults& defaults)
{
    DefaultsToSet result;
    // A single device default anywhere switches off the built-in values for all features,
    // including those the device said nothing about.
    if (!defaults.GotAnyDefault()) {
        PdForEachColorManagementEntry([&result](auto info) {
            using Info = decltype(info);
            // The constructor has already filled the choices, so only names are missing. They use
            // the BuiltIn column, which can differ from the unset value: RGBDeviceLinkProfileImage
            // takes option 0 here but option 2 in SetUnset.
            if constexpr (!Info::sc_isChoice)
                result.names[Info::sc_index - sc_choiceEntries] = OptionCode<TraitOf_t<Info>>(Info::sc_builtInOption);
        });
        return result;
    }

    // From here on every feature is left as it is unless a default of the device applies.
    PdForEachColorManagementEntry([&result](auto info) {
        using Info = decltype(info);
        // Replaces the constructor's built-in choices by the marker, for example 2 for
        // PaperSimulation and 3 for RGBConversion. The names are still null, which is their
        // marker.
        if constexpr (Info::sc_isChoice)
            result.values[Info::sc_index] = Info::sc_optionCount;
    });
    // These must be references: TakeDefault writes into `result`, and the branches below then read
    // the conversion it has just stored.
    unsigned int& rgb = result.values[PdColorManagementEntryOf<DtRGBConversion>::sc_index];
    unsigned int& cmyk = result.values[PdColorManagementEntryOf<DtCMYKConversion>::sc_index];

    // The opposite case to IsDefault, which compares the conversion features when this setting is
    // 1.
    if (record.Member<DtColorManagement>().Val() == 0) {
        TakeDefault<DtRGBConversion>(result, defaults);
        // The device's conversion decides which dependent defaults follow. If the device gave
        // none, rgb stays 3 and its dependent defaults are skipped, even when the device supplied
        // them.
        if (rgb == 1)
            TakeDefaults<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileGraphics>(
                result, defaults);
        else if (rgb == 2)
            TakeDefaults<DtRGBSourceProfile, DtRGBRenderingIntentImage, DtRGBRenderingIntentText,
                         DtRGBRenderingIntentGraphics>(result, defaults);

        TakeDefault<DtCMYKConversion>(result, defaults);
        if (cmyk == 1)
            TakeDefaults<DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileText, DtCMYKDeviceLinkProfileGraphics>(
                result, defaults);
        else if (cmyk == 2)
            TakeDefaults<DtCMYKSimulationProfile, DtPaperSimulation>(result, defaults);

        // The device's profile is taken only when both conversions are 2. With rgb 2 and cmyk 1,
        // option 0's name is used instead; with rgb 2 and cmyk 3 one conversion is unknown, so the
        // name stays null.
        if (rgb == 2 && cmyk == 2)
            TakeDefault<DtDestinationProfile>(result, defaults);
        else if (rgb != sc_leaveThree && cmyk != sc_leaveThree)
            result.names[PdColorManagementEntryOf<DtDestinationProfile>::sc_index - sc_choiceEntries] =
                OptionCode<DtDestinationProfile>(0);
    }

    // Independent of the colour-management setting above, so either group can apply without the
    // other.
    if (record.Member<DtUseColorDefaultOptionalSettings>().Val() != 0)
        TakeDefaults<DtToneCurveImage, DtToneCurveTextGraphics, DtPureBlack, DtBlackOverprint, DtGrayReplacementRgb,
                     DtGrayReplacementCmyk, DtCompositeOverprint, DtSpotColor, DtSpotColorTable,
                     DtAlternativeColorTable, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk, DtRGBSimulation,
                     DtPdfxOutputIntent>(result, defaults);
    return result;
}

bool PdColorManagementDefaults::IsDefault(const PdCoreData& record, bool includePdfxOutputIntent,
                                          std::list<PdDataTraitReference>& mismatches) const
{
    mismatches.clear();
    if (record.Member<DtColorManagement>().Val() == 1) {
        CompareAll<DtRGBConversion>(record, *this, mismatches);
        // Branches on the record's conversion, not the device's. With 1 in the record and 2 from
        // the device, the conversion is listed and the device-link profiles are compared, not the
        // source profile.
        switch (record.Member<DtRGBConversion>().Val()) {
        case 0: break;
        case 1:
            CompareAll<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileGraphics>(
                record, *this, mismatches);
            break;
        case 2:
            CompareAll<DtRGBSourceProfile, DtRGBRenderingIntentImage, DtRGBRenderingIntentText,
                       DtRGBRenderingIntentGraphics>(record, *this, mismatches);
            break;
        // The list can be empty or incomplete here, since later groups are not compared. Callers
        // must go by the return value, not by the list.
        default: return false;
        }
        CompareAll<DtCMYKConversion>(record, *this, mismatches);
        switch (record.Member<DtCMYKConversion>().Val()) {
        case 0: break;
        case 1:
            CompareAll<DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileText, DtCMYKDeviceLinkProfileGraphics>(
                record, *this, mismatches);
            break;
        case 2: CompareAll<DtCMYKSimulationProfile, DtPaperSimulation>(record, *this, mismatches); break;
        default: return false;
        }
        if (record.Member<DtRGBConversion>().Val() == 2 && record.Member<DtCMYKConversion>().Val() == 2)
            CompareAll<DtDestinationProfile>(record, *this, mismatches);
    }
    // Compared only when the switch is 0; GetDefaultsForCurrentJob takes the same features from
    // the device when it is not 0.
    if (record.Member<DtUseColorDefaultOptionalSettings>().Val() == 0) {
        CompareAll<DtToneCurveImage, DtToneCurveTextGraphics, DtPureBlack, DtBlackOverprint, DtGrayReplacementRgb,
                   DtGrayReplacementCmyk, DtCompositeOverprint, DtSpotColor, DtSpotColorTable,
                   DtAlternativeColorTable, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk, DtRGBSimulation>(
            record, *this, mismatches);
        if (includePdfxOutputIntent)
            CompareAll<DtPdfxOutputIntent>(record, *this, mismatches);
    }
    return mismatches.empty();
}
