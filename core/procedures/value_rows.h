#pragma once
// The rule setters' one vocabulary of choice sets: a set of choice indices is a bit mask, and
// "a touchable feature at one of these values becomes W" is PdSetWhenHolding. Rule rows as data
// ("while the key, a trimming mode or an output bin, is one of these ...") are walked by one loop.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/engine/constrained_set_params.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/rule_predicates.h"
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
// A row's extra condition on the installed options and the record; null: none.
using PdRowCondition_t = bool (*)(const PdCoreData& record, const PdInstallableOptions* options);

struct PdValueRow {
    PdRowAction_t action;  // PdSetWhenHolding<Dt>
    PdChoiceMask_t values;
    unsigned int newValue;
    PdChoiceMask_t keys;
    PdRowCondition_t condition = nullptr;
};

// Applies the rows in their order for `key`; each row acts at most once.
template <std::size_t N>
void PdApplyValueRows(const PdValueRow (&rows)[N], long long key, PdCoreData& record,
                      PdConstrainedSetExParams& params)
{
    for (const PdValueRow& row : rows) {
        if (!PdIsInMask(row.keys, key))
            continue;
        if (row.condition != nullptr && !row.condition(record, params.m_installableOptions))
            continue;
        row.action(record, params, row.values, row.newValue);
    }
}
