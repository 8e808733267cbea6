#pragma once
// The setters' one vocabulary of choice sets and rows. A set of choice indices is a bit mask, and
// "a touchable feature at one of these values becomes W" is PdSetWhenHolding, written in a row
// PdHolding<F>(M).Becomes(W). A row states when it acts:
// - PdWhileKey(keys): while a key is one of these; the walk gives the key, read once by the caller
//   (PdApplyValueRows: a trimming mode, a group guarded as a whole) or read afresh from a feature
//   for every row (PdApplyRowsKeyedBy<Dt>);
// - PdWhile(PdAt<G>(M), PdNotAt<H>(N), ...): while features hold (or do not hold) these choices,
//   each read afresh for every row (PdApplyFeatureRows); PdUnconditionally() in a group its caller
//   guards;
// - .When(condition): and while a condition on the installed options or the running cascade holds.
// Every walk runs its rows in order, each acting at most once.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/engine/constrained_set_params.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/predicates.h"
#include "core/record/member_access.h"

using PdChoiceMask_t = std::uint32_t;

constexpr PdChoiceMask_t PdChoiceMask(std::initializer_list<int> choices)
{
    PdChoiceMask_t mask = 0;
    for (const int choice : choices)
        mask |= PdChoiceMask_t{1} << choice;
    return mask;
}

// The choices first to last, both included.
constexpr PdChoiceMask_t PdChoiceRange(int first, int last)
{
    PdChoiceMask_t mask = 0;
    for (int choice = first; choice <= last; ++choice)
        mask |= PdChoiceMask_t{1} << choice;
    return mask;
}

constexpr bool PdIsInMask(PdChoiceMask_t mask, long long choice)
{
    return choice >= 0 && choice < 32 && (mask & (PdChoiceMask_t{1} << choice)) != 0;
}

// How many choices the mask holds.
constexpr std::size_t PdChoiceCount(PdChoiceMask_t mask)
{
    std::size_t count = 0;
    for (; mask != 0; mask &= mask - 1)
        ++count;
    return count;
}

// Whether Dt holds one of `values`: a choice or number of the record by its stored index; an
// installed option (from `options`, never without them) or a text with choices through PdIsEqual.
template <class Dt>
bool PdHoldsChoice(const PdCoreData& record, PdChoiceMask_t values, const PdInstallableOptions* options = nullptr)
{
    if constexpr (!PdIsInstallableOptionTrait<Dt>::value &&
                  (Dt::sc_storageKind == PdStorageKind_e::Enumerated || Dt::sc_storageKind == PdStorageKind_e::Range)) {
        static_cast<void>(options);
        return PdIsInMask(values, static_cast<long long>(record.Member<Dt>().Val()));
    } else {
        for (unsigned int choice = 0; choice < 32; ++choice)
            if (PdIsInMask(values, choice) && PdIsEqual<Dt>(record, options, choice))
                return true;
        return false;
    }
}

// Sets Dt to `newValue` through the cascade when it holds one of `values` and is touchable.
template <class Dt>
bool PdSetWhenHolding(PdCoreData& record, PdConstrainedSetExParams& params, PdChoiceMask_t values,
                      unsigned int newValue)
{
    if (!PdHoldsChoice<Dt>(record, values, params.m_installableOptions) || !params.IsTouchable<Dt>(record))
        return false;
    ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(newValue), params);
    return true;
}

using PdRowAction_t = bool (*)(PdCoreData& record, PdConstrainedSetExParams& params, PdChoiceMask_t values,
                               unsigned int newValue);
// The change every row states: "a touchable F holding one of `from` becomes `to`", written
// PdHolding<F>(from).Becomes(to) after the row's key, as in PdWhileKey(keys).Then(change).
struct PdRowChange {
    PdRowAction_t set = nullptr;  // PdSetWhenHolding<F>
    PdChoiceMask_t from = 0;
    unsigned int to = 0;

    bool Apply(PdCoreData& record, PdConstrainedSetExParams& params) const { return set(record, params, from, to); }
};

template <class Dt>
struct PdHoldingChoices {
    PdChoiceMask_t from;

    constexpr PdRowChange Becomes(unsigned int to) const { return {&PdSetWhenHolding<Dt>, from, to}; }
};

template <class Dt>
constexpr PdHoldingChoices<Dt> PdHolding(PdChoiceMask_t from)
{
    return {from};
}

// A row's extra condition on the installed options and the record; null: none.
using PdRowCondition_t = bool (*)(const PdCoreData& record, const PdInstallableOptions* options);
// A row's extra condition on the record and the running cascade (its installed options, device
// data and mode); null: none.
using PdRowCheck_t = bool (*)(const PdCoreData& record, const PdConstrainedSetExParams& params);

// A row condition on the installed options alone, as the unit-order predicates are written.
template <bool (*Holds)(const PdInstallableOptions* options)>
bool PdOnOptions(const PdCoreData&, const PdInstallableOptions* options)
{
    return Holds(options);
}

// The condition of the rows that apply in the plug-in modes only.
inline bool PdInPlugInMode(const PdCoreData&, const PdConstrainedSetExParams& params)
{
    return PdIsPlugInMode(params);
}

// "While the key feature holds one of `keys`, a touchable F holding one of M becomes V, when the
// condition holds", written PdWhileKey(keys).Then(PdHolding<F>(M).Becomes(V)), ending with
// .When(condition) for a row with a condition. The walk says where the key comes from.
struct PdValueRow {
    PdChoiceMask_t keys;
    PdRowChange change;
    PdRowCondition_t condition = nullptr;
    PdRowCheck_t check = nullptr;

    constexpr PdValueRow When(PdRowCondition_t holds) const { return {keys, change, holds, check}; }
    constexpr PdValueRow When(PdRowCheck_t holds) const { return {keys, change, condition, holds}; }

    // Acts for the key when its conditions hold; true when it changed the feature.
    bool ApplyFor(long long key, PdCoreData& record, PdConstrainedSetExParams& params) const
    {
        if (!PdIsInMask(keys, key))
            return false;
        if (condition != nullptr && !condition(record, params.m_installableOptions))
            return false;
        if (check != nullptr && !check(record, params))
            return false;
        return change.Apply(record, params);
    }
};

struct PdValueRowWhile {
    PdChoiceMask_t keys;

    constexpr PdValueRow Then(const PdRowChange& change) const { return {keys, change}; }
};

constexpr PdValueRowWhile PdWhileKey(PdChoiceMask_t keys)
{
    return {keys};
}

// Applies the rows in their order for `key`, read once by the caller; each row acts at most once.
template <std::size_t N>
void PdApplyValueRows(const PdValueRow (&rows)[N], long long key, PdCoreData& record,
                      PdConstrainedSetExParams& params)
{
    for (const PdValueRow& row : rows)
        row.ApplyFor(key, record, params);
}

// Applies rows keyed on KeyDt's value, read afresh for every row: each row sees the record as the
// rows before it left it.
template <class KeyDt, std::size_t N>
void PdApplyRowsKeyedBy(const PdValueRow (&rows)[N], PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdValueRow& row : rows)
        row.ApplyFor(static_cast<long long>(record.Member<KeyDt>().Val()), record, params);
}

// A feature's current value, read from the record or, for an installed option, from the installed
// options; -1 for an installed option when the cascade has none, which matches no row.
using PdRowRead_t = long long (*)(const PdCoreData& record, const PdInstallableOptions* options);

template <class Dt>
long long PdRowRead(const PdCoreData& record, const PdInstallableOptions* options)
{
    if constexpr (PdIsInstallableOptionTrait<Dt>::value) {
        if (options == nullptr)
            return -1;
        return static_cast<long long>(options->Member<Dt>().Val());
    } else {
        static_cast<void>(options);
        return static_cast<long long>(record.Member<Dt>().Val());
    }
}

// One test of a row: the feature holds one of `values` (PdAt<Dt>(values)), or none of them
// (PdNotAt<Dt>(values)). A null `read` ends a row's tests.
struct PdRowTest {
    PdRowRead_t read = nullptr;
    PdChoiceMask_t values = 0;
    bool negated = false;

    bool Holds(const PdCoreData& record, const PdInstallableOptions* options) const
    {
        return PdIsInMask(values, read(record, options)) != negated;
    }
};

template <class Dt>
constexpr PdRowTest PdAt(PdChoiceMask_t values)
{
    return {&PdRowRead<Dt>, values};
}

template <class Dt>
constexpr PdRowTest PdNotAt(PdChoiceMask_t values)
{
    return {&PdRowRead<Dt>, values, true};
}

// A row's key: tests that must all hold, up to five.
struct PdRowKey {
    static constexpr std::size_t sc_maxTests = 5;
    PdRowTest tests[sc_maxTests];

    bool Holds(const PdCoreData& record, const PdInstallableOptions* options) const
    {
        for (const PdRowTest& test : tests) {
            if (test.read == nullptr)
                break;
            if (!test.Holds(record, options))
                return false;
        }
        return true;
    }
};

// "While every test of the key holds, a touchable F holding one of M becomes V, when the
// condition holds", written PdWhile(tests...).Then(PdHolding<F>(M).Becomes(V)), ending with
// .When(condition) for a row with a condition on the running cascade.
struct PdFeatureChangeRow {
    PdRowKey key;
    PdRowChange change;
    PdRowCheck_t check = nullptr;

    constexpr PdFeatureChangeRow When(PdRowCheck_t holds) const { return {key, change, holds}; }

    // Acts when the tests and the condition hold; true when it changed the feature.
    bool Apply(PdCoreData& record, PdConstrainedSetExParams& params) const
    {
        if (!key.Holds(record, params.m_installableOptions))
            return false;
        if (check != nullptr && !check(record, params))
            return false;
        return change.Apply(record, params);
    }
};

struct PdRowWhile {
    PdRowKey key;

    constexpr PdFeatureChangeRow Then(const PdRowChange& change) const { return {key, change}; }
};

template <class... Tests>
constexpr PdRowWhile PdWhile(const PdRowTest& first, const Tests&... rest)
{
    static_assert(sizeof...(Tests) < PdRowKey::sc_maxTests, "one to five tests");
    return {{{first, rest...}}};
}

// A row of a group its caller guards: whatever the record holds.
constexpr PdRowWhile PdUnconditionally()
{
    return {};
}

// Runs the rows in order; each sees the record as the rows before it left it.
template <std::size_t N>
void PdApplyFeatureRows(const PdFeatureChangeRow (&rows)[N], PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdFeatureChangeRow& row : rows)
        row.Apply(record, params);
}
