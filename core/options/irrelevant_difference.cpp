#include "core/options/irrelevant_difference.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>

#include "core/allowances/option_availability.h"
#include "core/definitions/page_size_search.h"
#include "core/definitions/page_size_table.h"
#include "core/engine/predicates.h"
#include "core/options/irrelevant_difference_rows.h"
#include "util/base/dimension.h"
#include "util/text/utf8_converter.h"

namespace {

// ---- Colour settings decided by the printer's own defaults ----

enum class Side_e { DefaultsInForce, Explicit, Neither };

template <PdColourSwitch_e S>
Side_e SideOf(const PdCoreData& record)
{
    using Switch = PdColourSwitchOf<S>;
    const unsigned int value = record.Member<typename Switch::Trait_t>().Val();
    if (value == Switch::sc_defaultsInForce)
        return Side_e::DefaultsInForce;
    return value == Switch::sc_setExplicitly ? Side_e::Explicit : Side_e::Neither;
}

// Supplied by the device and not overwritten in the panel since.
bool HoldsDeviceDefault(const PdColorManagementFlags_t& flags)
{
    return flags.Get() == static_cast<unsigned int>(ColorManagementFeatureFlags_e::FromDevice);
}

// The value a record's setting stands for: "the printer's default table" stands for the table the
// printer named, once it named one.
template <class Dt, PdColourDiffKind_e Kind>
const Dt& ComparedValue(const PdCoreData& record, const PdColorManagementDefaults& defaults)
{
    const Dt& own = record.Member<Dt>();
    if constexpr (Kind == PdColourDiffKind_e::EffectiveValue) {
        const PdColorManagementEntry<Dt>& entry = defaults.Entry<Dt>();
        if (entry.flags.IsSet(ColorManagementFeatureFlags_e::FromDevice) &&
            PdIsEqual<Dt>(own, PdAlternativeColorTable_PrinterDefault))
            return entry.value;
    }
    return own;
}

template <class Dt, PdColourSwitch_e S, PdColourDiffKind_e Kind>
bool IsValueDiffIrrelevant(const PdCoreData& a, const PdCoreData& b, const PdColorManagementDefaults* defaults)
{
    const Side_e sideA = SideOf<S>(a);
    const Side_e sideB = SideOf<S>(b);
    if (sideA == Side_e::DefaultsInForce && sideB == Side_e::DefaultsInForce)
        return true;
    if (defaults == nullptr)
        return false;
    const bool valuesEqual = ComparedValue<Dt, Kind>(a, *defaults) == ComparedValue<Dt, Kind>(b, *defaults);
    if (sideA == Side_e::Explicit && sideB == Side_e::Explicit)
        return valuesEqual;
    const PdColorManagementEntry<Dt>& entry = defaults->Entry<Dt>();
    if (!HoldsDeviceDefault(entry.flags))
        return false;
    if (sideA == Side_e::DefaultsInForce && b.Member<Dt>() == entry.value)
        return true;
    if (sideB == Side_e::DefaultsInForce && a.Member<Dt>() == entry.value)
        return true;
    return valuesEqual;
}

template <class Dt, PdColourSwitch_e S, class Parent, unsigned int Required>
bool IsDependentDiffIrrelevant(const PdCoreData& a, const PdCoreData& b, const PdColorManagementDefaults* defaults)
{
    const Side_e sideA = SideOf<S>(a);
    const Side_e sideB = SideOf<S>(b);
    if (sideA == Side_e::DefaultsInForce && sideB == Side_e::DefaultsInForce)
        return true;
    const unsigned int parentA = a.Member<Parent>().Val();
    const unsigned int parentB = b.Member<Parent>().Val();
    if (sideA == Side_e::Explicit && sideB == Side_e::Explicit) {
        // The setting takes effect in neither job, or the jobs differ in the parent already.
        if (parentA != parentB || parentA != Required)
            return true;
        return defaults != nullptr && a.Member<Dt>() == b.Member<Dt>();
    }
    if (defaults == nullptr)
        return false;
    const PdColorManagementEntry<Parent>& parentEntry = defaults->Entry<Parent>();
    if (!HoldsDeviceDefault(parentEntry.flags) || parentEntry.value.Val() != Required)
        return false;
    if (!HoldsDeviceDefault(defaults->Entry<Dt>().flags))
        return false;
    const unsigned int explicitParent = sideA != Side_e::DefaultsInForce ? parentA : parentB;
    if (explicitParent != Required)
        return true;
    return a.Member<Dt>() == b.Member<Dt>();
}

// The parent a dependent row names, found by its offset among the features rows may name.
template <std::size_t Offset, class... Candidates>
struct ParentAt;
template <std::size_t Offset, class First, class... Rest>
struct ParentAt<Offset, First, Rest...> {
    using type = std::conditional_t<PdCoreDataMemberOf<First>::offset == Offset, First,
                                    typename ParentAt<Offset, Rest...>::type>;
};
template <std::size_t Offset>
struct ParentAt<Offset> {
    using type = void;  // a row naming another parent does not compile
};
template <std::size_t Offset>
using ParentAt_t = typename ParentAt<Offset, DtRGBConversion, DtCMYKConversion, DtSpotColor>::type;

template <class Dt>
constexpr bool HasColourDiffRow()
{
    return PdFindColourDiffRow(PdCoreDataMemberOf<Dt>::offset) < std::size(sc_colourDiffRows);
}

template <class Dt>
bool IsColourDiffIrrelevant(const PdCoreData& a, const PdCoreData& b, const PdColorManagementDefaults* defaults)
{
    constexpr PdColourDiffRow row = sc_colourDiffRows[PdFindColourDiffRow(PdCoreDataMemberOf<Dt>::offset)];
    if constexpr (row.kind == PdColourDiffKind_e::Dependent)
        return IsDependentDiffIrrelevant<Dt, row.when, ParentAt_t<row.parent>, row.required>(a, b, defaults);
    else
        return IsValueDiffIrrelevant<Dt, row.when, row.kind>(a, b, defaults);
}

// ---- The feature's own comparison ----

// Every feature without a comparison of its own: whatever still differs matters. The colour rows are
// the one family the primary template serves, so the rows stay the only list of them.
template <class Dt>
bool IsIrrelevantDiff(const PdCoreData& a, const PdCoreData& b, const PdColorManagementDefaults* defaults,
                      PdPluginMode_e mode)
{
    static_cast<void>(mode);
    if constexpr (HasColourDiffRow<Dt>()) {
        return IsColourDiffIrrelevant<Dt>(a, b, defaults);
    } else {
        static_cast<void>(a);
        static_cast<void>(b);
        static_cast<void>(defaults);
        return false;
    }
}

// A record's custom extent in micrometres, so that both records are judged in one unit.
TlDimension CustomExtentInMicrometres(const PdCoreData& record)
{
    return TlDimension(TlConvertFactor(record.Member<DtCustomPageSizeWidth>().Val(),
                                       DtCustomPageSizeWidth::GetFeatureData().unitValue, 1000u),
                       TlConvertFactor(record.Member<DtCustomPageSizeHeight>().Val(),
                                       DtCustomPageSizeHeight::GetFeatureData().unitValue, 1000u));
}

// Whether the custom extent and paper name of `custom` name the standard size of `standard`.
bool IsSameStandardSize(const PdCoreData& standard, const PdCoreData& custom)
{
    const TlDimension extent = CustomExtentInMicrometres(custom);
    // A name that does not convert takes part as the empty name.
    const TlUtf8Converter name(custom.Member<DtPageSizeName>().Val());
    const PdPageSize_e found = PdFindPageSizeForPaperExtensions(extent.width, extent.height, 1000u, name.wc_str());
    return standard.Member<DtPageSize>().Val() == static_cast<unsigned int>(found);
}

// The custom extent and paper name matter only through the page size they describe.
bool IsIrrelevantDiffPageSize(const PdCoreData& a, const PdCoreData& b)
{
    const bool customA = a.Member<DtPageSize>().Val() == static_cast<unsigned int>(sc_noPageSize);
    const bool customB = b.Member<DtPageSize>().Val() == static_cast<unsigned int>(sc_noPageSize);
    if (!customA && !customB)
        return a.Member<DtPageSize>() == b.Member<DtPageSize>();
    if (!customA)
        return IsSameStandardSize(a, b);
    if (!customB)
        return IsSameStandardSize(b, a);
    const DtPageSizeName& nameA = a.Member<DtPageSizeName>();
    const DtPageSizeName& nameB = b.Member<DtPageSizeName>();
    if (nameA.Val()[0] != '\0' && nameB.Val()[0] != '\0')
        return nameA == nameB;
    return CustomExtentInMicrometres(a) == CustomExtentInMicrometres(b);
}

template <>
bool IsIrrelevantDiff<DtCustomPageSizeWidth>(const PdCoreData& a, const PdCoreData& b,
                                             const PdColorManagementDefaults*, PdPluginMode_e)
{
    return IsIrrelevantDiffPageSize(a, b);
}

template <>
bool IsIrrelevantDiff<DtCustomPageSizeHeight>(const PdCoreData& a, const PdCoreData& b,
                                              const PdColorManagementDefaults*, PdPluginMode_e)
{
    return IsIrrelevantDiffPageSize(a, b);
}

template <>
bool IsIrrelevantDiff<DtPageSizeName>(const PdCoreData& a, const PdCoreData& b, const PdColorManagementDefaults*,
                                      PdPluginMode_e)
{
    return IsIrrelevantDiffPageSize(a, b);
}

// With manual colour management in both jobs, the optional settings are stated one by one anyway.
template <>
bool IsIrrelevantDiff<DtUseColorDefaultOptionalSettings>(const PdCoreData& a, const PdCoreData& b,
                                                         const PdColorManagementDefaults*, PdPluginMode_e)
{
    return a.Member<DtColorManagement>() == PdColorManagement_Manual &&
           b.Member<DtColorManagement>() == PdColorManagement_Manual;
}

// A plug-in host is always told; the print dialog's summary leaves it out.
template <>
bool IsIrrelevantDiff<DtPdfxOutputIntent>(const PdCoreData&, const PdCoreData&, const PdColorManagementDefaults*,
                                          PdPluginMode_e mode)
{
    return mode != PdPluginModePlix;
}

// The default user name stands for the user who prints, so naming that user changes nothing.
template <>
bool IsIrrelevantDiff<DtUserAuthenticationUserName>(const PdCoreData& a, const PdCoreData& b,
                                                    const PdColorManagementDefaults*, PdPluginMode_e mode)
{
    const char* defaultText = DtUserAuthenticationUserName::GetFeatureData().defaultText;
    if (defaultText == nullptr)
        defaultText = "";
    const std::string user = PdGetUserName(mode);
    const DtUserAuthenticationUserName& nameA = a.Member<DtUserAuthenticationUserName>();
    const DtUserAuthenticationUserName& nameB = b.Member<DtUserAuthenticationUserName>();
    return (nameA == defaultText && nameB == user.c_str()) || (nameB == defaultText && nameA == user.c_str());
}

static_assert(!HasColourDiffRow<DtUseColorDefaultOptionalSettings>() && !HasColourDiffRow<DtPdfxOutputIntent>(),
              "a colour feature with a comparison of its own has no row");

}  // namespace

template <class Dt>
bool PdIsEqualOrIrrelevantDiff(const PdCoreData& a, const PdCoreData& b, const PdInstallableOptions& options,
                               const PdColorManagementDefaults* defaults, PdPluginMode_e mode)
{
    const Dt& valueA = a.Member<Dt>();
    const Dt& valueB = b.Member<Dt>();
    const bool forbiddenA = IsConstrainedToInstallableOptions<Dt>(valueA.Val(), options);
    const bool forbiddenB = IsConstrainedToInstallableOptions<Dt>(valueB.Val(), options);
    if (forbiddenA != forbiddenB)
        return false;
    if (forbiddenA)
        return true;  // neither value can reach the job
    if (valueA == valueB)
        return true;
    return IsIrrelevantDiff<Dt>(a, b, defaults, mode);
}

#define PD_FEATURE(Name, Kind, N)                                                                                \
    template bool PdIsEqualOrIrrelevantDiff<Dt##Name>(const PdCoreData&, const PdCoreData&,                        \
                                                      const PdInstallableOptions&, const PdColorManagementDefaults*, \
                                                      PdPluginMode_e);
#include "core/record/features.def"
#undef PD_FEATURE
