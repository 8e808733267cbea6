#include "print_panel/summary.h"

#include "core/defaults/locale_defaults.h"
#include "core/record/feature_list.h"
#include "print_panel/panel_texts.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

#include <cstring>

namespace {

constexpr unsigned int sc_micrometres = 1000;

// The custom target size in the locale's unit: centimetres with one decimal, inches with two.
struct SizeUnit {
    double micrometres;
    unsigned char decimals;
    unsigned long textId;
};
constexpr SizeUnit sc_sizeUnits[] = {{10000.0, 1, sc_panelUnitCentimetreTextId}, {25400.0, 2, sc_panelUnitInchTextId}};

std::string CustomTargetSizeText(const LocalizeContext& context)
{
    const PdCoreData& record = context.record;
    const char* stored = record.Member<DtTargetPaperSizeName>().Val();
    std::string text(stored, strnlen(stored, DtTargetPaperSizeName::sc_count));
    if (context.measuringUnit != 0 && context.measuringUnit != 1)
        return text;
    const SizeUnit& unit = sc_sizeUnits[context.measuringUnit];
    const auto length = [&](unsigned int value, unsigned int valueUnit) {
        const double micrometres = TlConvertFactor(value, valueUnit, sc_micrometres);
        return TlConvertToString(micrometres / unit.micrometres, unit.decimals, ConvertFloatToString_Default);
    };
    text += " (" +
            length(record.Member<DtCustomTargetPaperSizeWidth>().Val(),
                   DtCustomTargetPaperSizeWidth::GetFeatureData().unitValue) +
            "x" +
            length(record.Member<DtCustomTargetPaperSizeHeight>().Val(),
                   DtCustomTargetPaperSizeHeight::GetFeatureData().unitValue) +
            " " + PdPanelText(context.language, unit.textId) + ")";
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
