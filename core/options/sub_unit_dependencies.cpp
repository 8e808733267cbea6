/*
 * Brings units that depend on or exclude each other back into agreement after one option has
 * changed. The steps run in sequence on the same options object, and a step returns at once if its
 * conflict is absent. Otherwise it compares the address of the changed trait with the options
 * taking part: the changed one stays and the other side gives way, while an unrelated change falls
 * to a fixed default side. Later steps rely on earlier ones, so a trimmer cleared by a slitting
 * unit leaves its creasers for the last step to remove.
 */
#include "core/options/sub_unit_dependencies.h"

#include <cstdint>

#include "core/allowances/option_condition.h"
#include "core/definitions/definition_enums.h"

namespace {

using ChangedList = std::list<PdDataTraitReference>;

template <class Dt>
bool Is(const PdInstallableOptions& options, unsigned char choice)
{
    return options.Member<Dt>().Val() == choice;
}

// The comma fold runs from left to right, so the group's order is also the order in the changed
// list. Options already at 0 are neither written nor recorded.
template <class... Dt>
void RemoveInOrder(PdInstallableOptions& options, ChangedList* list, PdOptionGroup<Dt...>)
{
    (PdSetOptionRecorded<Dt>(options, 0, list), ...);
}

// A folder punches holes of one type; a punch kit of the other type cannot stand beside it.
struct HoleTypeClash {
    PdMultiFolder_e folder;
    // One bit per punch kit choice, tested by shifting with the kit's value.
    std::uint32_t clashingKits;
    PdMultiFolder_e folderForTheKit;  // when the kit has just changed
    PdPunchUnit_e kitForTheFolder;    // otherwise
};

// A ZV_221_2 kit is in neither mask, so it stays with both folders.
constexpr HoleTypeClash sc_holeTypeClashes[] = {
    {PdMultiFolder_ZV_205_23, PdChoiceMask(PdPunchUnit_ZV_221_24, PdPunchUnit_ZV_221_4), PdMultiFolder_ZV_205_24,
     PdPunchUnit_ZV_221_23},
    {PdMultiFolder_ZV_205_24, PdChoiceMask(PdPunchUnit_ZV_221_23), PdMultiFolder_ZV_205_23, PdPunchUnit_ZV_221_24},
};

void SettleHoleType(PdInstallableOptions& options, const PdDataTrait& changed, ChangedList* list)
{
    // At most one row acts: the pair that a row leaves behind does not match the other row.
    for (const HoleTypeClash& clash : sc_holeTypeClashes) {
        const unsigned int kit = options.Member<DtPunchUnit>().Val();
        // The kit is a raw byte and may be as large as 255; shifting a 32-bit mask by 32 or more
        // is undefined, so such values count as no clash.
        if (!Is<DtMultiFolder>(options, static_cast<unsigned char>(clash.folder)) || kit >= 32 ||
            ((clash.clashingKits >> kit) & 1u) == 0)
            continue;
        if (PdIsAnyOf<DtPunchUnit>(options, changed))
            PdSetOptionRecorded<DtMultiFolder>(options, static_cast<unsigned char>(clash.folderForTheKit), list);
        else
            PdSetOptionRecorded<DtPunchUnit>(options, static_cast<unsigned char>(clash.kitForTheFolder), list);
    }
}

void SettleFolderAgainstCoverSheetFeeder(PdInstallableOptions& options, const PdDataTrait& changed, ChangedList* list)
{
    if (Is<DtMultiFolder>(options, PdMultiFolder_None) || Is<DtPostInserter>(options, PdPostInserter_None))
        return;
    // The feeder stays only if it is the option that changed; a changed folder or an unrelated
    // change removes it.
    if (!PdIsAnyOf<DtPostInserter>(options, changed)) {
        PdSetOptionRecorded<DtPostInserter>(options, PdPostInserter_None, list);
        return;
    }
    PdSetOptionRecorded<DtMultiFolder>(options, PdMultiFolder_None, list);
    // A finisher placed in front of or behind the folder is a middle finisher once the folder is gone.
    if (Is<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_ZV_205_Middle) ||
        Is<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_Middle_ZV_205))
        PdSetOptionRecorded<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_Middle, list);
}

void SettleSaddleStitcher(PdInstallableOptions& options, const PdDataTrait& changed, ChangedList* list)
{
    // Two separate conflicts: units installed without ZV_226, and a stitcher of either kind next
    // to a saddle unit.
    const bool unitsWithoutTheirStitcher = !Is<DtSaddleStitcher>(options, PdSaddleStitcher_ZV_226) &&
                                           PdIsAnyInstalled(options, PdSaddleStitcherUnits_t{});
    const bool stitcherBesideSaddleUnit =
        !Is<DtSaddleStitcher>(options, PdSaddleStitcher_None) && !Is<DtSaddleUnit>(options, PdSaddleUnit_None);
    if (!unitsWithoutTheirStitcher && !stitcherBesideSaddleUnit)
        return;
    // The changed unit needs ZV_226, which in turn cannot stand beside a saddle unit, so both are
    // settled here.
    if (PdIsAnyOf(options, changed, PdSaddleStitcherUnits_t{})) {
        PdSetOptionRecorded<DtSaddleStitcher>(options, PdSaddleStitcher_ZV_226, list);
        PdSetOptionRecorded<DtSaddleUnit>(options, PdSaddleUnit_None, list);
        return;
    }
    if (PdIsAnyOf<DtSaddleUnit>(options, changed))
        PdSetOptionRecorded<DtSaddleStitcher>(options, PdSaddleStitcher_None, list);
    else
        PdSetOptionRecorded<DtSaddleUnit>(options, PdSaddleUnit_None, list);
    // With ZV_224 or no stitcher left, the units have nothing to sit on.
    RemoveInOrder(options, list, PdSaddleStitcherUnits_t{});
}

// The slitting and creasing units of the saddle stitcher and the trimmer exclude each other.
void SettleTrimmerAgainstSaddleUnits(PdInstallableOptions& options, const PdDataTrait& changed, ChangedList* list)
{
    using Excluded = PdOptionGroup<DtTrimUnit, DtCreasingUnit>;
    if (Is<DtTrimmer>(options, PdTrimmer_None) || !PdIsAnyInstalled(options, Excluded{}))
        return;
    // The square fold unit is not in this group, so it neither clears the trimmer nor is cleared
    // by it.
    if (PdIsAnyOf(options, changed, Excluded{}))
        PdSetOptionRecorded<DtTrimmer>(options, PdTrimmer_None, list);
    else
        RemoveInOrder(options, list, Excluded{});
}

// Units that only exist on their main unit: the changed unit brings its main unit along, any other
// change takes them all away.
template <class Main, class... Unit>
void KeepUnitsOnTheirMainUnit(PdInstallableOptions& options, unsigned char mainUnit, const PdDataTrait& changed,
                              ChangedList* list, PdOptionGroup<Unit...> units)
{
    // For example, a changed saddle unit without a stapler sets ZV_207, while a stapler just set
    // to None clears the kit, the feeder and the saddle unit.
    if (Is<Main>(options, mainUnit) || !PdIsAnyInstalled(options, units))
        return;
    if (PdIsAnyOf(options, changed, units))
        PdSetOptionRecorded<Main>(options, mainUnit, list);
    else
        RemoveInOrder(options, list, units);
}

}  // namespace

// `changed` must be a member of `options` itself, already holding its new value; `changedList` may
// be null.
void HandleSubUnits(PdInstallableOptions& options, const PdDataTrait& changed,
                    std::list<PdDataTraitReference>* changedList)
{
    SettleHoleType(options, changed, changedList);
    SettleFolderAgainstCoverSheetFeeder(options, changed, changedList);
    SettleSaddleStitcher(options, changed, changedList);
    SettleTrimmerAgainstSaddleUnits(options, changed, changedList);
    // The main units come last because the steps above may still remove a saddle unit or the
    // trimmer.
    KeepUnitsOnTheirMainUnit<DtStapler>(options, PdStapler_ZV_207, changed, changedList, PdStaplerUnits_t{});
    KeepUnitsOnTheirMainUnit<DtTrimmer>(options, PdTrimmer_ZV_229, changed, changedList, PdTrimmerUnits_t{});
}
