#include "core/allowances/option_condition.h"

#include "core/definitions/definition_helpers.h"

bool PdOptionTestHolds(const PdOptionTest& test, const PdInstallableOptions& options)
{
    if (test.definition == nullptr || test.offset >= sizeof(PdInstallableOptions))
        return false;
    const unsigned char value = options.GetImage()[test.offset];
    // Checked against the option's own choices before it selects a bit.
    const bool isOneOf = CountCompare<unsigned char>(value, test.definition->optionCount) &&
                         CountCompare<unsigned char>(value, 32) && ((test.choices >> value) & 1u) != 0;
    return test.negated ? !isOneOf : isOneOf;
}

bool PdOptionConditionHolds(const PdOptionCondition& condition, const PdInstallableOptions& options)
{
    if (condition.always)
        return true;
    for (unsigned int t = 0; t < condition.termCount && t < PdOptionCondition::sc_maxTerms; ++t) {
        const PdOptionTerm& term = condition.terms[t];
        bool all = term.testCount > 0;
        for (unsigned int i = 0; i < term.testCount && i < PdOptionTerm::sc_maxTests && all; ++i)
            all = PdOptionTestHolds(term.tests[i], options);
        if (all)
            return true;
    }
    return false;
}
