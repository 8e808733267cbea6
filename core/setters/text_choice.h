#pragma once
// Text features that hold either the printer code of one of their fixed choices or a name (a
// profile, a table): "is choice n" compares the stored text, up to its terminator within the
// field, with the first available printer code of choice n; any other text is a name and is never
// choice n. The codes are bytes (0xFF and 0xFE among them) and are stored and compared unconverted.

#include <cstddef>

#include "core/engine/constrained_set_params.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"

// The code of choice n; null for an index past the definition's choices or a choice without code.
template <class Dt>
const char* PdTextChoiceCode(unsigned int choice)
{
    static_assert(pd_detail::sc_isTextWithChoices<Dt>, "only a text with choices has choice codes");
    const PdEnumFeature& definition = Dt::GetFeatureData();
    if (choice >= definition.optionCount || choice >= PdEnumFeature::sc_maxOptions)
        return nullptr;
    return definition.options[static_cast<std::size_t>(choice)].languages.GetFirstAvailablePdlCode();
}

template <class Dt>
bool PdIsTextChoice(const PdCoreData& record, const PdConstrainedSetExParams& params, unsigned int choice)
{
    return PdIsEqual<Dt>(record, params.m_installableOptions, choice);
}

// Sets Dt to the code of choice n through the cascade; a choice without code changes nothing.
template <class Dt>
void PdSetTextChoice(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int choice)
{
    const char* code = PdTextChoiceCode<Dt>(choice);
    if (code != nullptr)
        ConstrainedSetExWrapper(record, record.Member<Dt>(), code, params);
}

// Sets an enumerated feature to choice n, or a text feature with choices to choice n's code.
template <class Dt>
void PdSetChoice(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int choice)
{
    if constexpr (pd_detail::sc_isTextWithChoices<Dt>)
        PdSetTextChoice<Dt>(record, params, choice);
    else
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(choice), params);
}
