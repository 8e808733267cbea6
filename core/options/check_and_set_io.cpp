#include "core/options/check_and_set_io.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <tuple>

#include "core/definitions/definition_enums.h"
#include "core/options/record_adjustment.h"
#include "core/options/sub_unit_dependencies.h"
#include "core/options/valid_configurations.h"
#include "util/threading/critical_section.h"

namespace {

TL_STATIC_CRITICAL_SECTION(CheckAndSetIo);

// Only the user-interface thread searches; the device query serialises itself on the lock above.
std::size_t s_nCurrentCombo = 0;

std::atomic<PdMeasuringUnitSource_t> s_measuringUnitSource{nullptr};

using ChangedList = std::list<PdDataTraitReference>;

template <class Main, class Group>
struct WithMainUnit;
template <class Main, class... Unit>
struct WithMainUnit<Main, PdOptionGroup<Unit...>> {
    using type = PdOptionGroup<Main, Unit...>;
};

// A column holds either the choice of its one option or whether any option of its group is
// installed.
enum class ColumnKind_e { Choice, Presence };

template <PdValidColumn_e C, ColumnKind_e K, class Group>
struct Column {
    static constexpr PdValidColumn_e sc_column = C;
    static constexpr ColumnKind_e sc_kind = K;
    using Group_t = Group;
};

// Every option that stands in a column, by column; the other options are never compared.
using Columns_t = std::tuple<
    Column<PdValidColumn_Punch, ColumnKind_e::Choice, PdOptionGroup<DtMultiHolePunch>>,
    Column<PdValidColumn_Folder, ColumnKind_e::Presence, PdOptionGroup<DtMultiFolder>>,
    Column<PdValidColumn_Stacker, ColumnKind_e::Choice, PdOptionGroup<DtStacker>>,
    Column<PdValidColumn_OutputTray, ColumnKind_e::Choice, PdOptionGroup<DtOutputTrayUnit>>,
    Column<PdValidColumn_Saddle, ColumnKind_e::Presence, WithMainUnit<DtSaddleStitcher, PdSaddleStitcherUnits_t>::type>,
    Column<PdValidColumn_Binder, ColumnKind_e::Choice, PdOptionGroup<DtBinder>>,
    Column<PdValidColumn_Stapler, ColumnKind_e::Presence, WithMainUnit<DtStapler, PdStaplerUnits_t>::type>,
    Column<PdValidColumn_Trimmer, ColumnKind_e::Presence, WithMainUnit<DtTrimmer, PdTrimmerUnits_t>::type>,
    Column<PdValidColumn_Banner, ColumnKind_e::Choice, PdOptionGroup<DtBannerTrayUnit>>,
    Column<PdValidColumn_Finisher, ColumnKind_e::Choice, PdOptionGroup<DtThirdPartyFinisher>>,
    Column<PdValidColumn_Relay, ColumnKind_e::Choice, PdOptionGroup<DtRelayUnit>>>;
static_assert(std::tuple_size<Columns_t>::value == PdValidColumn_Count, "one entry per column");

template <class Dt>
unsigned char ChoiceOf(const PdInstallableOptions& options, PdOptionGroup<Dt>)
{
    return options.Member<Dt>().Val();
}

// The options as the columns see them, worked out once per search.
struct ObservedColumns {
    std::array<unsigned char, PdValidColumn_Count> value{};  // a choice, or 1/0 for a group
    std::array<bool, PdValidColumn_Count> isPresence{};
};

ObservedColumns Observe(const PdInstallableOptions& options)
{
    ObservedColumns observed;
    std::apply(
        [&](auto... column) {
            (([&] {
                 using C = decltype(column);
                 observed.isPresence[C::sc_column] = C::sc_kind == ColumnKind_e::Presence;
                 if constexpr (C::sc_kind == ColumnKind_e::Presence)
                     observed.value[C::sc_column] = PdIsAnyInstalled(options, typename C::Group_t{}) ? 1 : 0;
                 else
                     observed.value[C::sc_column] = ChoiceOf(options, typename C::Group_t{});
             }()),
             ...);
        },
        Columns_t{});
    return observed;
}

// The column in which the changed option stands, or PdValidColumn_Count.
PdValidColumn_e ColumnOf(const PdInstallableOptions& options, const PdDataTrait& changed)
{
    PdValidColumn_e found = PdValidColumn_Count;
    std::apply(
        [&](auto... column) {
            (([&] {
                 using C = decltype(column);
                 if (PdIsAnyOf(options, changed, typename C::Group_t{}))
                     found = C::sc_column;
             }()),
             ...);
        },
        Columns_t{});
    return found;
}

unsigned int Score(const PdValidCombination& entry, const ObservedColumns& observed, PdValidColumn_e keptColumn,
                   bool& keepsChanged)
{
    unsigned int score = 0;
    keepsChanged = false;
    for (unsigned int c = 0; c < PdValidColumn_Count; ++c) {
        const auto column = static_cast<PdValidColumn_e>(c);
        const std::uint32_t value = entry.Column(column);
        // Choice columns compare as the option's one-byte value.
        const bool matches = observed.isPresence[c] ? (value != 0) == (observed.value[c] != 0)
                                                    : static_cast<unsigned char>(value) == observed.value[c];
        if (matches) {
            ++score;
            keepsChanged = keepsChanged || column == keptColumn;
        }
    }
    return score;
}

// The entry that keeps the changed option and agrees with the most other options, met first from
// the entry after the previous choice onwards; none when the options already are a configuration.
const PdValidCombination* FindClosestCombination(const PdInstallableOptions& options, PdValidColumn_e keptColumn)
{
    const ObservedColumns observed = Observe(options);
    const PdValidCombination* chosen = nullptr;
    unsigned int best = 0;
    std::size_t p = s_nCurrentCombo;
    for (std::size_t looked = 0; looked < sc_validCombinationCount; ++looked) {
        p = p + 1 >= sc_validCombinationCount ? 0 : p + 1;
        bool keepsChanged = false;
        const unsigned int score = Score(sc_validCombinations[p], observed, keptColumn, keepsChanged);
        if (score == PdValidColumn_Count) {
            s_nCurrentCombo = 0;
            return nullptr;
        }
        if (keepsChanged && score > best) {
            best = score;
            chosen = &sc_validCombinations[p];
            s_nCurrentCombo = p;
        }
    }
    return chosen;
}

unsigned char Byte(std::uint32_t column)
{
    return static_cast<unsigned char>(column);
}

// The main units of the entry; the units hanging on them are left to the sub-unit dependencies.
void TakeOver(const PdValidCombination& entry, PdInstallableOptions& options, ChangedList* list)
{
    if (entry.folder == 0) {
        PdSetOptionRecorded<DtMultiFolder>(options, PdMultiFolder_None, list);
    } else if (options.Member<DtMultiFolder>() == PdMultiFolder_None) {
        const PdMeasureUnit_e unit = PdGetCheckAndSetIoMeasuringUnit();
        PdSetOptionRecorded<DtMultiFolder>(
            options, unit == PdMeasureUnit_Imperial ? PdMultiFolder_ZV_205_23 : PdMultiFolder_ZV_205_24, list);
    }
    PdSetOptionRecorded<DtBinder>(options, Byte(entry.binder), list);
    PdSetOptionRecorded<DtMultiHolePunch>(options, Byte(entry.punch), list);
    if (entry.saddle == 0) {
        PdSetOptionRecorded<DtSaddleStitcher>(options, PdSaddleStitcher_None, list);
    } else {
        if (PdIsAnyInstalled(options, PdSaddleStitcherUnits_t{}))
            PdSetOptionRecorded<DtSaddleStitcher>(options, PdSaddleStitcher_ZV_226, list);
        if (options.Member<DtSaddleStitcher>() == PdSaddleStitcher_None)
            PdSetOptionRecorded<DtSaddleStitcher>(options, PdSaddleStitcher_ZV_224, list);
    }
    PdSetOptionRecorded<DtStacker>(options, Byte(entry.stacker), list);
    PdSetOptionRecorded<DtOutputTrayUnit>(options, Byte(entry.outputTray), list);
    PdSetOptionRecorded<DtStapler>(options, Byte(entry.stapler), list);
    PdSetOptionRecorded<DtTrimmer>(options, Byte(entry.trimmer), list);
    PdSetOptionRecorded<DtThirdPartyFinisher>(options, Byte(entry.finisher), list);
    PdSetOptionRecorded<DtBannerTrayUnit>(options, Byte(entry.banner), list);
    PdSetOptionRecorded<DtRelayUnit>(options, Byte(entry.relay), list);
}

}  // namespace

void CheckAndSetIO(PdCoreData& record, PdInstallableOptions& options, const PdDataTrait& changed,
                   std::list<PdDataTraitReference>* changedList)
{
    HandleSubUnits(options, changed, changedList);
    // An option outside every column could never be kept by an entry; the search is left out, so
    // the position stays too.
    const PdValidColumn_e keptColumn = ColumnOf(options, changed);
    if (keptColumn != PdValidColumn_Count) {
        if (const PdValidCombination* entry = FindClosestCombination(options, keptColumn))
            TakeOver(*entry, options, changedList);
    }
    HandleSubUnits(options, changed, changedList);
    PdVerifyCoreData(options, record, changedList, TlSharedPointer<VexaPrinterData>());
}

TlCriticalSection& PdGetCheckAndSetIoLock()
{
    return s_csCheckAndSetIo;
}

std::size_t PdGetValidCombinationSearchPosition()
{
    return s_nCurrentCombo;
}

void PdResetValidCombinationSearch()
{
    s_nCurrentCombo = 0;
}

void PdSetCheckAndSetIoMeasuringUnitSource(PdMeasuringUnitSource_t source)
{
    s_measuringUnitSource.store(source, std::memory_order_release);
}

PdMeasureUnit_e PdGetCheckAndSetIoMeasuringUnit()
{
    const PdMeasuringUnitSource_t source = s_measuringUnitSource.load(std::memory_order_acquire);
    return source != nullptr ? source(PdDefault_Default) : PdGetDefaultMeasuringUnit();
}
