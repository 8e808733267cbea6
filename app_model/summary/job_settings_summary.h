#pragma once
// The localised job-settings summary: how the model's working record differs from a reference,
// as (label, value) pairs in one driver language, one step per feature in record order. The
// member PdAppModel::GetLocalizedJobSettings runs it; these are the pieces tests and callers share.

#include <cstdint>
#include <list>
#include <string>
#include <utility>

#include "core/localization/localization.h"
#include "core/record/definition_records.h"

// (name, value) pairs of the localised job-settings summary, UTF-8.
using PdLocalizedJobSettings_t = std::list<std::pair<std::string, std::string>>;

// Features the summary never lists, features whose value only shows beside their main feature's,
// and text features whose stored text is the code of a choice: counts of the tables.
constexpr std::size_t sc_summaryNeverListedCount = 123;
constexpr std::size_t sc_summaryPairCount = 10;
constexpr std::size_t sc_summaryChoiceListTextCount = 14;

// By feature name (as the record's feature table spells it).
bool PdIsNeverListedInSummary(const char* featureName);
bool PdIsSummaryCompanion(const char* featureName);
bool PdIsSummaryChoiceListText(const char* featureName);

// A stored number as the summary shows it: in inches (the value converted from 1/254 to 1/10)
// when `imperial`, divided by the unit value, with the decimals of the chosen group, then a blank
// and the group's unit text when it has one. For the record's three numeric storages: unsigned
// short, unsigned int and int.
template <class T>
std::string GetLocalizedValueWithUnit(PdLanguage_e language, bool imperial, T value, std::uint32_t unitValue,
                                      const PdRangeOptions& options);
