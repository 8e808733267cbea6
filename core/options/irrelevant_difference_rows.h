#pragma once
// The colour-management features whose differences the printer's own defaults can make
// irrelevant, as data: each row names the switch that puts the printer's defaults in force and,
// for a setting that only takes effect under one conversion or mode, the parent and the value it
// must have. The comparison walks these rows; every other feature keeps its plain comparison.

#include <cstddef>

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "core/record/table_walks.h"

enum class PdColourDiffKind_e {
    Value,           // equal values, or a value equal to the printer's default where that is in force
    EffectiveValue,  // the same, with "the printer's default table" standing for the table it names
    Dependent,       // as Value while the parent has the required value; irrelevant while it has not
};

// The two settings that put the printer's defaults in force.
enum class PdColourSwitch_e {
    ColorManagement,                  // "UsePrinterDefault" in force, "Manual" explicit
    UseColorDefaultOptionalSettings,  // "True" in force, "False" explicit
};

// Which trait a switch reads and which of its values mean "defaults in force" and "set explicitly".
template <PdColourSwitch_e S>
struct PdColourSwitchOf;

template <>
struct PdColourSwitchOf<PdColourSwitch_e::ColorManagement> {
    using Trait_t = DtColorManagement;
    static constexpr unsigned int sc_defaultsInForce = PdColorManagement_UsePrinterDefault;
    static constexpr unsigned int sc_setExplicitly = PdColorManagement_Manual;
};

template <>
struct PdColourSwitchOf<PdColourSwitch_e::UseColorDefaultOptionalSettings> {
    using Trait_t = DtUseColorDefaultOptionalSettings;
    static constexpr unsigned int sc_defaultsInForce = PdUseColorDefaultOptionalSettings_True;
    static constexpr unsigned int sc_setExplicitly = PdUseColorDefaultOptionalSettings_False;
};

struct PdColourDiffRow {
    std::size_t feature = 0;  // the feature's offset in the settings record, its identity here
    PdColourDiffKind_e kind = PdColourDiffKind_e::Value;
    PdColourSwitch_e when = PdColourSwitch_e::ColorManagement;
    std::size_t parent = 0;     // dependent rows only, as an offset
    unsigned int required = 0;  // the parent's value under which the feature takes effect
};

template <class Dt>
constexpr PdColourDiffRow PdColourValueRow(PdColourSwitch_e when)
{
    return {PdCoreDataMemberOf<Dt>::offset, PdColourDiffKind_e::Value, when, 0, 0};
}

template <class Dt>
constexpr PdColourDiffRow PdColourEffectiveValueRow(PdColourSwitch_e when)
{
    return {PdCoreDataMemberOf<Dt>::offset, PdColourDiffKind_e::EffectiveValue, when, 0, 0};
}

template <class Dt, class Parent, class E>
constexpr PdColourDiffRow PdColourDependentRow(PdColourSwitch_e when, E required)
{
    return {PdCoreDataMemberOf<Dt>::offset, PdColourDiffKind_e::Dependent, when, PdCoreDataMemberOf<Parent>::offset,
            static_cast<unsigned int>(required)};
}

namespace pd_colour_diff {
constexpr PdColourSwitch_e sc_management = PdColourSwitch_e::ColorManagement;
constexpr PdColourSwitch_e sc_optional = PdColourSwitch_e::UseColorDefaultOptionalSettings;
}  // namespace pd_colour_diff

// In record order.
inline constexpr PdColourDiffRow sc_colourDiffRows[] = {
    PdColourValueRow<DtRGBConversion>(pd_colour_diff::sc_management),
    PdColourDependentRow<DtRGBDeviceLinkProfileImage, DtRGBConversion>(pd_colour_diff::sc_management,
                                                                       PdRGBConversion_DeviceLink),
    PdColourDependentRow<DtRGBDeviceLinkProfileGraphics, DtRGBConversion>(pd_colour_diff::sc_management,
                                                                          PdRGBConversion_DeviceLink),
    PdColourDependentRow<DtRGBDeviceLinkProfileText, DtRGBConversion>(pd_colour_diff::sc_management,
                                                                      PdRGBConversion_DeviceLink),
    PdColourDependentRow<DtRGBSourceProfile, DtRGBConversion>(pd_colour_diff::sc_management, PdRGBConversion_Source),
    PdColourDependentRow<DtRGBRenderingIntentImage, DtRGBConversion>(pd_colour_diff::sc_management,
                                                                     PdRGBConversion_Source),
    PdColourDependentRow<DtRGBRenderingIntentGraphics, DtRGBConversion>(pd_colour_diff::sc_management,
                                                                        PdRGBConversion_Source),
    PdColourDependentRow<DtRGBRenderingIntentText, DtRGBConversion>(pd_colour_diff::sc_management,
                                                                    PdRGBConversion_Source),
    PdColourValueRow<DtCMYKConversion>(pd_colour_diff::sc_management),
    PdColourDependentRow<DtCMYKDeviceLinkProfileImage, DtCMYKConversion>(pd_colour_diff::sc_management,
                                                                         PdCMYKConversion_DeviceLink),
    PdColourDependentRow<DtCMYKDeviceLinkProfileGraphics, DtCMYKConversion>(pd_colour_diff::sc_management,
                                                                            PdCMYKConversion_DeviceLink),
    PdColourDependentRow<DtCMYKDeviceLinkProfileText, DtCMYKConversion>(pd_colour_diff::sc_management,
                                                                        PdCMYKConversion_DeviceLink),
    PdColourDependentRow<DtCMYKSimulationProfile, DtCMYKConversion>(pd_colour_diff::sc_management,
                                                                    PdCMYKConversion_Simulation),
    PdColourDependentRow<DtPaperSimulation, DtCMYKConversion>(pd_colour_diff::sc_management,
                                                              PdCMYKConversion_Simulation),
    PdColourValueRow<DtDestinationProfile>(pd_colour_diff::sc_management),
    PdColourValueRow<DtToneCurveImage>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtToneCurveTextGraphics>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtPureBlack>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtGrayReplacementRgb>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtGrayReplacementCmyk>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtBlackOverprint>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtCompositeOverprint>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtSpotColor>(pd_colour_diff::sc_optional),
    PdColourDependentRow<DtSpotColorTable, DtSpotColor>(pd_colour_diff::sc_optional, PdSpotColor_True),
    PdColourEffectiveValueRow<DtAlternativeColorTable>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtUseEmbeddedProfileRgb>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtUseEmbeddedProfileCmyk>(pd_colour_diff::sc_optional),
    PdColourValueRow<DtRGBSimulation>(pd_colour_diff::sc_optional),
};

// The index of a feature's row, or the row count when it has none; an index, so that the
// comparison compiles as a constant expression (see PdFindIndexIf).
constexpr std::size_t PdFindColourDiffRow(std::size_t feature)
{
    return PdFindIndexIf(sc_colourDiffRows, [feature](const PdColourDiffRow& row) { return row.feature == feature; });
}

namespace pd_colour_diff {
constexpr std::size_t CountRows(PdColourDiffKind_e kind)
{
    return PdCountIf(sc_colourDiffRows, [kind](const PdColourDiffRow& row) { return row.kind == kind; });
}

constexpr std::size_t CountRows(PdColourSwitch_e when)
{
    return PdCountIf(sc_colourDiffRows, [when](const PdColourDiffRow& row) { return row.when == when; });
}

constexpr bool IsInRecordOrder()
{
    for (std::size_t i = 1; i < sizeof sc_colourDiffRows / sizeof sc_colourDiffRows[0]; ++i)
        if (sc_colourDiffRows[i - 1].feature >= sc_colourDiffRows[i].feature)
            return false;
    return true;
}
}  // namespace pd_colour_diff

static_assert(sizeof sc_colourDiffRows / sizeof sc_colourDiffRows[0] == 28, "28 colour rows");
static_assert(pd_colour_diff::CountRows(PdColourDiffKind_e::Dependent) == 13, "13 dependent rows");
static_assert(pd_colour_diff::CountRows(PdColourDiffKind_e::EffectiveValue) == 1, "one row of effective texts");
static_assert(pd_colour_diff::CountRows(pd_colour_diff::sc_management) == 15, "15 rows under colour management");
static_assert(pd_colour_diff::CountRows(pd_colour_diff::sc_optional) == 13, "13 rows under the optional settings");
static_assert(pd_colour_diff::IsInRecordOrder(), "rows in record order, each feature once");
