/*
 * Holds each preset as a list of types, so that one walk over it can set, copy or compare features
 * whose value types differ. The walk hands every value to a generic lambda, which reads the
 * feature and the value from the argument's type. Two filters decide whether a value counts:
 * folding-only values need a device that can fold, and the copy and the comparison also skip what
 * the options rule out. Both filters look at the installed options and not at the record being
 * changed.
 */
#include "ui/panels/quick_print_presets.h"

#include <tuple>

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/allowances/option_availability.h"
#include "core/engine/constrained_set.h"

namespace {

// One value of a preset: the feature, its stored index, and whether only a folding booklet sets it.
template <class Dt, long Value, bool OnlyWhenFolding = false>
struct PresetValue {
    using Trait_t = Dt;
    static constexpr auto value = static_cast<typename Dt::CoreData_t>(Value);
    static constexpr bool onlyWhenFolding = OnlyWhenFolding;
};

// The presets, each value in the order it is applied.
using SimplexPreset = std::tuple<PresetValue<DtDuplex, PdDuplex_False>, PresetValue<DtFold, PdFold_None>,
                                 PresetValue<DtLayout, PdLayout_None>, PresetValue<DtNUpCount, PdNUpCount_1>>;
using DuplexPreset = std::tuple<PresetValue<DtDuplex, PdDuplex_True>, PresetValue<DtFold, PdFold_None>,
                                PresetValue<DtLayout, PdLayout_None>, PresetValue<DtNUpCount, PdNUpCount_1>>;
using BookletPreset =
    std::tuple<PresetValue<DtLayout, PdLayout_Booklet>, PresetValue<DtDuplex, PdDuplex_True>,
               PresetValue<DtFold, PdFold_MultiCenterFold, true>, PresetValue<DtFoldDirection, PdFoldDirection_Outside, true>,
               PresetValue<DtStitch, PdStitch_2Positions, true>, PresetValue<DtTrim, PdTrim_True, true>>;

template <class Value>
bool IsRuledOut(const PdInstallableOptions& options)
{
    return IsConstrainedToInstallableOptions<typename Value::Trait_t>(Value::value, options);
}

template <class Value>
bool IsTaken(bool folding)
{
    return folding || !Value::onlyWhenFolding;
}

// Calls `visit` with each value of the preset, as a value of its PresetValue type.
template <class Visit>
void ForEachValue(PdQuickPrintPreset_e preset, Visit&& visit)
{
    // The comma fold runs from left to right, which keeps the order of the tuple; a change to one
    // feature may affect another, so that order matters. The lambda is instantiated once for each
    // value's type.
    const auto walk = [&visit](auto values) { std::apply([&visit](auto... value) { (visit(value), ...); }, values); };
    switch (preset) {
    case QuickPrint_Simplex:
        walk(SimplexPreset());
        break;
    case QuickPrint_Duplex:
        walk(DuplexPreset());
        break;
    case QuickPrint_Booklet:
        walk(BookletPreset());
        break;
    }
}

}  // namespace

bool PdIsFoldingPossible(const PdInstallableOptions& options)
{
    // One of the three being allowed is enough: a device that can only stitch still counts as
    // folding, and the booklet's other folding values are then filtered one by one.
    return !(IsRuledOut<PresetValue<DtFold, PdFold_MultiCenterFold>>(options) &&
             IsRuledOut<PresetValue<DtStitch, PdStitch_2Positions>>(options) &&
             IsRuledOut<PresetValue<DtTrim, PdTrim_True>>(options));
}

void PdApplyQuickPrintPreset(PdQuickPrintPreset_e preset, PdCoreData& target, const PdInstallableOptions& options,
                             const VexaPrinterData* printerData)
{
    // Decided once, before the first change: the options stay constant while the target is
    // modified value by value.
    const bool folding = PdIsFoldingPossible(options);
    ForEachValue(preset, [&](auto value) {
        using Value = decltype(value);
        if (IsTaken<Value>(folding) && !IsRuledOut<Value>(options))
            PdConstrainedSet<typename Value::Trait_t>(target, Value::value, nullptr, &options,
                                                      PdConstrainedSetFlags_None, printerData);
    });
}

void PdSetQuickPrintPreset(PdQuickPrintPreset_e preset, PdAppModel& model)
{
    const bool folding = PdIsFoldingPossible(model.GetInstallableOptions());
    ForEachValue(preset, [&](auto value) {
        using Value = decltype(value);
        // A booklet makes six changes when folding is possible, and just the layout and the duplex
        // change when it is not.
        if (IsTaken<Value>(folding))
            model.Set<typename Value::Trait_t>(Value::value, PdAppModel::AutoUndoRecord);
    });
}

bool PdMatchesQuickPrintPreset(PdQuickPrintPreset_e preset, const PdCoreData& record,
                               const PdInstallableOptions& options)
{
    const bool folding = PdIsFoldingPossible(options);
    bool matches = true;
    ForEachValue(preset, [&](auto value) {
        using Value = decltype(value);
        // Skipped values cannot spoil a match: where folding is impossible, a booklet is
        // recognised by its layout and duplex values alone. The walk has no early exit, so the
        // result is only ever lowered to false.
        if (IsTaken<Value>(folding) && !IsRuledOut<Value>(options) &&
            record.Member<typename Value::Trait_t>().Val() != Value::value)
            matches = false;
    });
    return matches;
}

bool PdFindQuickPrintPreset(const PdCoreData& record, const PdInstallableOptions& options,
                            PdQuickPrintPreset_e& found)
{
    for (PdQuickPrintPreset_e preset : sc_quickPrintMatchOrder)
        if (PdMatchesQuickPrintPreset(preset, record, options)) {
            // Written on a match only; without one the caller's variable keeps its old value.
            found = preset;
            return true;
        }
    return false;
}
