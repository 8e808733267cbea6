#pragma once
// Small pieces shared by the handlers written for single features: the writing direction with the
// feature's keyword, and a number scaled to the feature's PJL unit.

#include <string>

#include "core/pjl/pjl_handler_frame.h"
#include "core/record/core_data.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

// The feature's keyword when the call writes and the feature has one; "" otherwise.
template <class Dt>
std::string PdWritingPjlKeyword(const PjlParser* parser, const PdCoreData* target, const std::string* output,
                                const PdCoreData* source)
{
    if (PdGetPjlDirection(parser, target, output, source) != PdPjlDirection_e::Write)
        return std::string();
    return PdGetPjlKeyword(Dt::GetFeatureData().languages);
}

// A length or count scaled from the record's unit to the feature's PJL factor, in decimal.
template <class Dt>
std::string PdPjlNumber(const PdCoreData& record)
{
    const auto& definition = Dt::GetFeatureData();
    return TlConvertToString(TlConvertFactor(record.Member<Dt>().Val(), definition.unitValue, definition.factors.pjl));
}

// A numbered key: the number in decimal, without leading zeros, after the key text.
inline std::string PdNumberedPjlKey(const char* key, unsigned int number)
{
    return std::string(key) + TlConvertToString(number);
}
