#pragma once
// Small pieces shared by the handlers written for single features: the writing direction with the
// feature's keyword, a number scaled to the feature's PJL unit, a stored text and the cipher of a
// password-like text.

#include <string>

#include "core/pjl/pjl_generic_handlers.h"
#include "core/pjl/pjl_handler_frame.h"
#include "core/pjl/pjl_password_cipher.h"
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

// A text feature's stored text, cut at its capacity.
template <class Dt>
std::string PdStoredPjlText(const PdCoreData& record)
{
    return PdBoundedText(record.Member<Dt>().Val(), Dt::sc_count);
}

// A password-like text as it leaves in the ticket: enciphered for the model the driver serves.
inline std::string PdEncipheredPjlText(const std::string& plain)
{
    return OVEncrypt(plain, static_cast<OvProductModel_e>(PdGetEncryptionModel()));
}
