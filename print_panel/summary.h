#pragma once
// The print dialog's summary of a settings record: one (title, value) pair per feature the PPD
// knows and the panel has a text for, in record order.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "core/record/definition_records.h"
#include "core/record/feature_traits.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using PdSummaryPair_t = std::pair<std::string, std::string>;
using PdSummaryPairs_t = std::vector<PdSummaryPair_t>;

// The state of one conversion; the measuring unit is the locale's, read once.
struct LocalizeContext {
    LocalizeContext(PdSummaryPairs_t& pairs, const PdCoreData& data, PdLanguage_e lang);

    PdSummaryPairs_t& output;
    const PdCoreData& record;
    PdLanguage_e language;
    int measuringUnit;  // 0 metric, 1 inch
};

// A choice's text as the summary shows it, and whether it may be shown.
std::pair<std::string, bool> DoLocalize(PdLanguage_e language, unsigned long textId, bool flag);
// Not shown for a value at or above the choice count.
std::pair<std::string, bool> GetLocalizedOption(PdLanguage_e language, const PdEnumFeature& definition,
                                                unsigned int value);

namespace pd_summary_detail {
inline bool HasPpdKeyword(const PdPdlLanguages& languages)
{
    return languages.ppdCode != nullptr && languages.ppdCode[0] != '\0';
}
inline void AppendIfBoth(LocalizeContext& context, std::string title, std::string value)
{
    if (!title.empty() && !value.empty())
        context.output.emplace_back(std::move(title), std::move(value));
}
}  // namespace pd_summary_detail

// The title the summary gives a feature's label.
std::string PdSummaryTitle(PdLanguage_e language, PdTextId_t labelTextId);

// An enumerated feature the PPD knows: its title and its choice's text.
template <class Value>
void ConvertToSummaryFeature(Value value, const PdEnumFeature& definition, LocalizeContext& context)
{
    if (!pd_summary_detail::HasPpdKeyword(definition.languages))
        return;
    std::pair<std::string, bool> option =
        GetLocalizedOption(context.language, definition, static_cast<unsigned int>(value));
    if (!option.second)
        return;
    pd_summary_detail::AppendIfBoth(context, PdSummaryTitle(context.language, definition.labelTextId),
                                    std::move(option.first));
}

// A numeric feature the PPD knows: the value in whole units of the definition, without a unit
// text (lengths in whole millimetres).
template <class Value, class T>
void ConvertToSummaryRange(Value value, const PdRangeFeature<T>& definition, LocalizeContext& context)
{
    if (!pd_summary_detail::HasPpdKeyword(definition.languages))
        return;
    const long long unit = definition.unitValue == 0 ? 1 : definition.unitValue;
    pd_summary_detail::AppendIfBoth(context, PdSummaryTitle(context.language, definition.labelTextId),
                                    std::to_string(static_cast<long long>(value) / unit));
}

// Features the converters leave out although their definition has a PPD keyword: the page size
// and the input slot head the summary, the custom sizes belong to the target paper size, and the
// form features name files.
template <class Dt>
constexpr bool PdIsLeftOutOfSummary()
{
    return std::is_same<Dt, DtPageSize>::value || std::is_same<Dt, DtInputSlot>::value ||
           std::is_same<Dt, DtJobForm>::value || std::is_same<Dt, DtPrepend>::value ||
           std::is_same<Dt, DtAppend>::value || std::is_same<Dt, DtCustomPageSizeWidth>::value ||
           std::is_same<Dt, DtCustomPageSizeHeight>::value || std::is_same<Dt, DtCustomTargetPaperSizeWidth>::value ||
           std::is_same<Dt, DtCustomTargetPaperSizeHeight>::value;
}

// Empties `pairs`, then appends the pairs of every feature in record order. The page size and the
// input slot are left to the summary's own first lines; the custom sizes are shown with the target
// paper size; texts, byte arrays and the form features give none.
void PDConvertToSummary(const PdCoreData& record, PdSummaryPairs_t& pairs, PdLanguage_e language);

