#include "print_panel/summary.h"

#include "core/defaults/locale_defaults.h"
#include "core/record/feature_list.h"
#include "print_panel/panel_texts.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

#include <cstring>

namespace {

constexpr unsigned int sc_micrometres = 1000;

// In centimetres with one decimal, or in inches with two.
std::string CustomTargetSizeText(const LocalizeContext& context)
{
    const PdCoreData& record = context.record;
    const double width = TlConvertFactor(record.Member<DtCustomTargetPaperSizeWidth>().Val(),
                                         DtCustomTargetPaperSizeWidth::GetFeatureData().unitValue, sc_micrometres);
    const double height = TlConvertFactor(record.Member<DtCustomTargetPaperSizeHeight>().Val(),
                                          DtCustomTargetPaperSizeHeight::GetFeatureData().unitValue, sc_micrometres);
    const char* stored = record.Member<DtTargetPaperSizeName>().Val();
    std::string text(stored, strnlen(stored, DtTargetPaperSizeName::sc_count));
    if (context.measuringUnit == 0) {
        text += " (" + TlConvertToString(width / 10000.0, 1, ConvertFloatToString_Default) + "x" +
                TlConvertToString(height / 10000.0, 1, ConvertFloatToString_Default) + " " +
                PdPanelText(context.language, sc_panelUnitCentimetreTextId) + ")";
    } else if (context.measuringUnit == 1) {
        text += " (" + TlConvertToString(width / 25400.0, 2, ConvertFloatToString_Default) + "x" +
                TlConvertToString(height / 25400.0, 2, ConvertFloatToString_Default) + " " +
                PdPanelText(context.language, sc_panelUnitInchTextId) + ")";
    }
    return text;
}

// The target paper size is shown whatever its PPD keyword, with the custom size spelt out.
void ConvertTargetPaperSize(LocalizeContext& context)
{
    const PdEnumFeature& definition = DtTargetPaperSize::GetFeatureData();
    std::string title = PdSummaryTitle(context.language, definition.labelTextId);
    if (title.empty())
        return;
    const unsigned int value = context.record.Member<DtTargetPaperSize>().Val();
    if (value == definition.optionCount) {
        context.output.emplace_back(std::move(title), CustomTargetSizeText(context));
        return;
    }
    std::pair<std::string, bool> option = GetLocalizedOption(context.language, definition, value);
    if (option.second)
        context.output.emplace_back(std::move(title), std::move(option.first));
}

template <class Dt>
void ConvertToSummaryOf(const Dt& member, LocalizeContext& context)
{
    if constexpr (std::is_same<Dt, DtTargetPaperSize>::value) {
        static_cast<void>(member);
        ConvertTargetPaperSize(context);
    } else if constexpr (PdIsLeftOutOfSummary<Dt>()) {
        static_cast<void>(member);
        static_cast<void>(context);
    } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
        ConvertToSummaryFeature(member.Val(), Dt::GetFeatureData(), context);
    } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range) {
        ConvertToSummaryRange(member.Val(), Dt::GetFeatureData(), context);
    } else {
        static_cast<void>(member);
        static_cast<void>(context);
    }
}

}  // namespace

LocalizeContext::LocalizeContext(PdSummaryPairs_t& pairs, const PdCoreData& data, PdLanguage_e lang)
    : output(pairs), record(data), language(lang), measuringUnit(static_cast<int>(PdGetDefaultMeasuringUnit()))
{
}

std::pair<std::string, bool> DoLocalize(PdLanguage_e language, unsigned long textId, bool flag)
{
    return {PdPanelText(language, PdPanelSummaryTextId(textId)), flag};
}

std::pair<std::string, bool> GetLocalizedOption(PdLanguage_e language, const PdEnumFeature& definition,
                                                unsigned int value)
{
    if (value >= definition.optionCount || value >= PdEnumFeature::sc_maxOptions)
        return {std::string(), false};
    return DoLocalize(language, static_cast<unsigned long>(definition.options[value].textId), true);
}

std::string PdSummaryTitle(PdLanguage_e language, PdTextId_t labelTextId)
{
    return PdPanelText(language, PdPanelSummaryTextId(static_cast<unsigned long>(labelTextId)));
}

void PDConvertToSummary(const PdCoreData& record, PdSummaryPairs_t& pairs, PdLanguage_e language)
{
    pairs.clear();
    LocalizeContext context(pairs, record, language);
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        ConvertToSummaryOf(record.Member<Dt>(), context);
    });
}
