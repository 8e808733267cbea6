#pragma once
// Colour rules as data, in the rule rows' grammar. One row is "while the guard holds, a touchable
// feature holding one of these values becomes another" (one rule per value, in the order given),
// or "a touchable text feature not at a choice becomes that choice", or a step of its own:
// PdRule(n).While(guard).Then(PdHolding<F>(PdInOrder({...})).Becomes(V)), or .Then with
// PdBecomesChoice<F>(V) or PdRunsStep(step). Each row carries the number of its rule, so a
// transcribed table is checked against its rule count.

#include <cstddef>
#include <initializer_list>

#include "core/procedures/value_rows.h"
#include "core/setters/page_steps.h"
#include "core/setters/text_choice.h"

// Choice indexes in the order their rules run.
struct PdOrderedChoices {
    static constexpr std::size_t sc_capacity = 13;
    std::size_t count = 0;
    unsigned char values[sc_capacity] = {};
};

constexpr PdOrderedChoices PdInOrder(std::initializer_list<int> values)
{
    PdOrderedChoices choices;
    for (const int value : values)
        choices.values[choices.count++] = static_cast<unsigned char>(value);
    return choices;
}

struct PdColourRow;
using PdColourRowStep_t = void (*)(PdCoreData& record, PdConstrainedSetExParams& params, const PdColourRow& row);

struct PdColourRow {
    int rule;                 // the rule's number in its setter's list; several rows may share one
    PdStepTest_t guard;       // asked afresh before each single rule of the row
    PdColourRowStep_t step;   // how the row's feature is tested and set
    PdOrderedChoices from;    // for PdSetEachInOrder: the values, one rule each
    unsigned int to;          // the value (or choice of a text feature) set
};

// One rule per value of row.from: guard, Dt touchable, Dt is that value: set Dt to row.to.
template <class Dt>
void PdSetEachInOrder(PdCoreData& record, PdConstrainedSetExParams& params, const PdColourRow& row)
{
    for (std::size_t i = 0; i < row.from.count && i < PdOrderedChoices::sc_capacity; ++i) {
        if (row.guard(record, params) && params.IsTouchable<Dt>(record) && PdIs<Dt>(record, params, row.from.values[i]))
            PdSetChoice<Dt>(record, params, row.to);
    }
}

// Guard, Dt touchable, Dt is not choice row.to: set Dt to choice row.to.
template <class Dt>
void PdSetUnlessChoice(PdCoreData& record, PdConstrainedSetExParams& params, const PdColourRow& row)
{
    if (row.guard(record, params) && params.IsTouchable<Dt>(record) && !PdIs<Dt>(record, params, row.to))
        PdSetChoice<Dt>(record, params, row.to);
}

// What a colour row does once its guard holds, with the values it reads.
struct PdColourChange {
    PdColourRowStep_t step = nullptr;
    PdOrderedChoices from;
    unsigned int to = 0;
};

template <class Dt>
struct PdHoldingInOrder {
    PdOrderedChoices from;

    constexpr PdColourChange Becomes(unsigned int to) const { return {&PdSetEachInOrder<Dt>, from, to}; }
};

// Dt holding one of `from`, one rule per value in the order given.
template <class Dt>
constexpr PdHoldingInOrder<Dt> PdHolding(const PdOrderedChoices& from)
{
    return {from};
}

// A touchable text feature Dt not at choice `to` becomes that choice.
template <class Dt>
constexpr PdColourChange PdBecomesChoice(unsigned int to)
{
    return {&PdSetUnlessChoice<Dt>, {}, to};
}

constexpr PdColourChange PdRunsStep(PdColourRowStep_t step)
{
    return {step, {}, 0};
}

struct PdColourRuleWhile {
    int rule;
    PdStepTest_t guard;

    constexpr PdColourRow Then(const PdColourChange& change) const
    {
        return {rule, guard, change.step, change.from, change.to};
    }
};

struct PdColourRule {
    int rule;

    constexpr PdColourRuleWhile While(PdStepTest_t guard) const { return {rule, guard}; }
};

constexpr PdColourRule PdRule(int rule)
{
    return {rule};
}

template <std::size_t N>
void PdRunColourRows(const PdColourRow (&rows)[N], PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdColourRow& row : rows)
        row.step(record, params, row);
}

// Whether the rows number their rules 1 to `last` without a gap, in order.
template <std::size_t N>
constexpr bool PdNumbersRules(const PdColourRow (&rows)[N], int last)
{
    int previous = 0;
    for (const PdColourRow& row : rows) {
        if (row.rule != previous && row.rule != previous + 1)
            return false;
        previous = row.rule;
    }
    return N != 0 && rows[0].rule == 1 && previous == last;
}

