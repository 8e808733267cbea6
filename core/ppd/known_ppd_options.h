#pragma once
// The PPD options the driver handles, so the print dialog leaves them to the driver's panel: per
// PPD keyword the (keyword, choice) pairs the driver can write, built from the definitions.

#include <string>
#include <utility>
#include <vector>

#include "core/record/definition_records.h"

using PdPpdChoicePairs_t = std::vector<std::pair<std::string, std::string>>;
using PdKnownPpdOption_t = std::pair<std::string, PdPpdChoicePairs_t>;
using PdKnownPpdOptions_t = std::vector<PdKnownPpdOption_t>;

// Replaces `options` with the entries of every feature the PPD knows, in record order.
void PdGetAllKnownPpdOptions(PdKnownPpdOptions_t& options);

// Appends the entry of one enumerated definition under `keyword`: one pair per choice that has a
// PPD code, in choice order. Nothing without a keyword or without any such choice.
void GetAllKnownPpdOptionsFeatureGeneric(const char* keyword, const PdEnumFeature& definition,
                                         PdKnownPpdOptions_t& options);

// Appends the entry of a numeric definition: one pair per PPD value text. Nothing without a
// keyword or with fewer than two values.
template <class T>
void GetAllKnownPpdOptionsRange(const PdRangeFeature<T>& definition, PdKnownPpdOptions_t& options);

// Features visited: every enumerated and numeric one and the texts with choices; plain texts and
// byte arrays never have PPD options.
constexpr unsigned int sc_knownPpdOptionsVisits = 465;
