// The colour handlers: mappings, profiles, tables, screening, overprint and colour management.
// Only the profile names are read back; every other handler here writes only.

#include <utility>

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_definitions.h"
#include "core/pjl/pjl_colour_config.h"
#include "core/pjl/pjl_handlers.h"
#include "core/pjl/pjl_special_handler_helpers.h"

namespace {

// The marker text of a choice of a text feature with enumerated definition; "" when it has none.
std::string ChoiceText(const PdEnumFeature& definition, unsigned int index)
{
    if (index >= definition.optionCount || index >= PdEnumFeature::sc_maxOptions)
        return std::string();
    const char* text = definition.options[index].languages.GetFirstAvailablePdlCode();
    return text != nullptr ? std::string(text) : std::string();
}

// A profile name in both directions; its none choice and an empty name write nothing. The
// language is not tested.
template <class Dt>
void HandlePjlCodeColorProfile(const PjlParser* parser, PdCoreData* target, std::string* output,
                               const PdCoreData* source, unsigned char noneChoice, PdJobTicketLanguage_e /*language*/)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    if (keyword.empty())
        return;
    switch (PdGetPjlDirection(parser, target, output, source)) {
    case PdPjlDirection_e::Write: {
        const std::string name = PdStoredPjlText<Dt>(*source);
        if (name.empty())
            return;
        if (noneChoice < definition.optionCount) {
            const char* none = definition.options[noneChoice].languages.GetFirstAvailablePdlCode();
            if (none != nullptr && name == none)
                return;
        }
        PdAppendPjlLine(*output, keyword, name, AddPJLLine_AlwaysQuote);
        return;
    }
    case PdPjlDirection_e::Read:
        PdReadPjlText<Dt>(*parser, *target, keyword);
        return;
    case PdPjlDirection_e::None: return;
    }
}

bool IsAnyColourMapped(const PdCoreData& record)
{
    return record.Member<DtCyanMapping>() != PdCyanMapping_False ||
           record.Member<DtMagentaMapping>() != PdMagentaMapping_False ||
           record.Member<DtYellowMapping>() != PdYellowMapping_False ||
           record.Member<DtBlackMapping>() != PdBlackMapping_False;
}

template <class DtMapping, class DtMappingColor>
std::string GetPjlCodeSingleTwoColorMapping(const PdCoreData& record)
{
    std::string lines;
    if (!IsAnyColourMapped(record))
        return lines;
    const PdEnumFeature& definition = DtMapping::GetFeatureData();
    const char* code =
        GetPdlCode4Enums(definition, record.Member<DtMapping>().Val(), PdPdlLanguages::PdlLanguage_Pjl).first;
    if (code != nullptr)
        PdAppendPjlLine(lines, PdGetPjlKeyword(definition.languages), code, AddPJLLine_QuoteWhenNeeded);
    const std::string colour = PdStoredPjlText<DtMappingColor>(record);
    const std::string colourKey = PdGetPjlKeyword(DtMappingColor::GetFeatureData().languages);
    if (!colour.empty() && !colourKey.empty())
        PdAppendPjlLine(lines, colourKey, colour, AddPJLLine_AlwaysQuote);
    return lines;
}

template <class DtMapping, class DtMappingColor>
void WriteMapping(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source)
{
    if (PdIsPjlWriting(parser, target, output, source) &&
        !PdGetPjlKeyword(DtMapping::GetFeatureData().languages).empty())
        *output += GetPjlCodeSingleTwoColorMapping<DtMapping, DtMappingColor>(*source);
}

// EXTERNAL hands screening to the custom screen settings.
template <class Dt>
void WriteScreen(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const PdEnumFeature& definition = Dt::GetFeatureData();
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    if (keyword.empty())
        return;
    const char* code = source->Member<DtScreeningMode>() == PdScreeningMode_Custom
                           ? "EXTERNAL"
                           : GetPdlCode4Enums(definition, source->Member<Dt>().Val(), PdPdlLanguages::PdlLanguage_Pjl)
                                 .first;
    if (code != nullptr)
        PdAppendPjlLine(*output, keyword, code, AddPJLLine_QuoteWhenNeeded);
}

}  // namespace

std::pair<bool, int> GetAlternativeColorMode(const PdCoreData& record)
{
    const PdEnumFeature& definition = DtAlternativeColorTable::GetFeatureData();
    const std::string table = PdStoredPjlText<DtAlternativeColorTable>(record);
    const bool set = table != ChoiceText(definition, PdAlternativeColorTable_NoSet);
    const bool manual = record.Member<DtColorManagement>() == PdColorManagement_Manual;
    const bool printerDecides =
        record.Member<DtUseColorDefaultOptionalSettings>() == PdUseColorDefaultOptionalSettings_True;
    if (manual || !printerDecides)
        return {set, set ? PdAlternativeColor_On : PdAlternativeColor_Off};
    return {set && table != ChoiceText(definition, PdAlternativeColorTable_PrinterDefault),
            PdAlternativeColor_PrinterDefault};
}

template <>
void HandlePjlCodeSingle<DtCyanMapping>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                        const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                        PdSetupCodeMode_e /*mode*/)
{
    WriteMapping<DtCyanMapping, DtCyanMappingColor>(parser, target, output, source);
}

template <>
void HandlePjlCodeSingle<DtMagentaMapping>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                           const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
    WriteMapping<DtMagentaMapping, DtMagentaMappingColor>(parser, target, output, source);
}

template <>
void HandlePjlCodeSingle<DtYellowMapping>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                          const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
    WriteMapping<DtYellowMapping, DtYellowMappingColor>(parser, target, output, source);
}

// The black handler comes last of the four and also says whether mapping is on at all.
template <>
void HandlePjlCodeSingle<DtBlackMapping>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                         const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                         PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) ||
        PdGetPjlKeyword(DtBlackMapping::GetFeatureData().languages).empty())
        return;
    PdAppendPjlLine(*output, "TWOCLRMAPPING", IsAnyColourMapped(*source) ? "ON" : "OFF", AddPJLLine_QuoteWhenNeeded);
    *output += GetPjlCodeSingleTwoColorMapping<DtBlackMapping, DtBlackMappingColor>(*source);
}

template <>
void HandlePjlCodeSingle<DtColorPatch>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                       const PdCoreData* source, PdJobTicketLanguage_e language,
                                       PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) ||
        !IsPjlCodeRelevantForPjlMode(language, DtColorPatch::GetFeatureData().languages.pjlMode))
        return;
    static const char* const sc_positions[] = {"LEFT", "TOP", "RIGHT", "BOTTOM", "DEFAULT"};
    const unsigned int value = source->Member<DtColorPatch>().Val();
    const bool on = value >= 1 && value <= 5;
    PdAppendPjlLine(*output, "CBCOLORPATCHPRINT", on ? "ON" : "OFF", AddPJLLine_QuoteWhenNeeded);
    if (on)
        PdAppendPjlLine(*output, "CBCOLORPATCHPOSITION", sc_positions[value - 1], AddPJLLine_QuoteWhenNeeded);
}

template <>
void HandlePjlCodeSingle<DtColorManagement>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                            const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                            PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const PdEnumFeature& definition = DtColorManagement::GetFeatureData();
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    const char* code =
        GetPdlCode4Enums(definition, source->Member<DtColorManagement>().Val(), PdPdlLanguages::PdlLanguage_Pjl).first;
    if (!keyword.empty() && code != nullptr)
        PdAppendPjlLine(*output, keyword, code, AddPJLLine_AlwaysQuote);
}

#define PD_PJL_COLOUR_PROFILE_HANDLER(Name)                                                                    \
    template <>                                                                                                \
    void HandlePjlCodeArray<Dt##Name>(const Dt##Name::Definition_t& /*definition*/, const PjlParser* parser,  \
                                      PdCoreData* target, std::string* output, const PdCoreData* source,      \
                                      PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)             \
    {                                                                                                          \
        HandlePjlCodeColorProfile<Dt##Name>(parser, target, output, source, 0, language);                     \
    }
PD_PJL_COLOUR_PROFILE_HANDLER(RGBDeviceLinkProfileImage)
PD_PJL_COLOUR_PROFILE_HANDLER(RGBDeviceLinkProfileGraphics)
PD_PJL_COLOUR_PROFILE_HANDLER(RGBDeviceLinkProfileText)
PD_PJL_COLOUR_PROFILE_HANDLER(RGBSourceProfile)
PD_PJL_COLOUR_PROFILE_HANDLER(CMYKDeviceLinkProfileImage)
PD_PJL_COLOUR_PROFILE_HANDLER(CMYKDeviceLinkProfileGraphics)
PD_PJL_COLOUR_PROFILE_HANDLER(CMYKDeviceLinkProfileText)
PD_PJL_COLOUR_PROFILE_HANDLER(CMYKSimulationProfile)
#undef PD_PJL_COLOUR_PROFILE_HANDLER

template <>
void HandlePjlCodeArray<DtDestinationProfile>(const DtDestinationProfile::Definition_t& definition,
                                              const PjlParser* parser, PdCoreData* target, std::string* output,
                                              const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                              PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    static const std::string sc_modeKey = "DSTPROFILEMODE";
    const std::string name = PdStoredPjlText<DtDestinationProfile>(*source);
    if (name == ChoiceText(definition, PdDestinationProfile_PrinterDefault)) {
        PdAppendPjlLine(*output, sc_modeKey, "0", AddPJLLine_QuoteWhenNeeded);
        return;
    }
    if (name == ChoiceText(definition, PdDestinationProfile_NoSet))
        return;
    PdAppendPjlLine(*output, sc_modeKey, "1", AddPJLLine_QuoteWhenNeeded);
    PdAppendPjlLine(*output, "USDSTPROFILE", name, AddPJLLine_AlwaysQuote);
}

#define PD_PJL_COLOUR_CONFIG_HANDLER(Name, DefaultText)                                                        \
    template <>                                                                                                \
    void HandlePjlCodeSingle<Dt##Name>(const PjlParser* parser, PdCoreData* target, std::string* output,      \
                                       const PdCoreData* source, PdJobTicketLanguage_e language,              \
                                       PdSetupCodeMode_e /*mode*/)                                             \
    {                                                                                                          \
        HandlePjlCodeColorConfig<Dt##Name>(parser, target, output, source, DefaultText, language);            \
    }
PD_PJL_COLOUR_CONFIG_HANDLER(PureBlack, "3")
PD_PJL_COLOUR_CONFIG_HANDLER(GrayReplacementRgb, "DEFAULT")
PD_PJL_COLOUR_CONFIG_HANDLER(GrayReplacementCmyk, "DEFAULT")
PD_PJL_COLOUR_CONFIG_HANDLER(BlackOverprint, "DEFAULT")
PD_PJL_COLOUR_CONFIG_HANDLER(CompositeOverprint, "3")
PD_PJL_COLOUR_CONFIG_HANDLER(SpotColor, "DEFAULT")
PD_PJL_COLOUR_CONFIG_HANDLER(UseEmbeddedProfileRgb, "DEFAULT")
PD_PJL_COLOUR_CONFIG_HANDLER(UseEmbeddedProfileCmyk, "DEFAULT")
PD_PJL_COLOUR_CONFIG_HANDLER(RGBSimulation, "DEFAULT")
PD_PJL_COLOUR_CONFIG_HANDLER(PdfxOutputIntent, "DEFAULT")
#undef PD_PJL_COLOUR_CONFIG_HANDLER

template <>
void HandlePjlCodeArray<DtSpotColorTable>(const DtSpotColorTable::Definition_t& definition, const PjlParser* parser,
                                          PdCoreData* target, std::string* output, const PdCoreData* source,
                                          PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const std::string name = PdStoredPjlText<DtSpotColorTable>(*source);
    if (name == ChoiceText(definition, PdSpotColorTable_NoSet)) {
        PdAppendPjlLine(*output, "PRIORITYSPOTCOLORMODE", "OFF", AddPJLLine_QuoteWhenNeeded);
        return;
    }
    PdAppendPjlLine(*output, "PRIORITYSPOTCOLORMODE", "ON", AddPJLLine_QuoteWhenNeeded);
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    if (!keyword.empty())
        PdAppendPjlLine(*output, keyword, name, AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtAlternativeColorTable>(const DtAlternativeColorTable::Definition_t& /*definition*/,
                                                 const PjlParser* parser, PdCoreData* target, std::string* output,
                                                 const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                                 PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const std::pair<bool, int> mode = GetAlternativeColorMode(*source);
    const PdEnumFeature& modes = gc_dfAlternativeColor;
    if (mode.second < 0 || static_cast<unsigned int>(mode.second) >= modes.optionCount)
        return;
    const char* code = modes.options[mode.second].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Pjl);
    if (code == nullptr)
        return;
    PdAppendPjlLine(*output, PdGetPjlKeyword(modes.languages), code, AddPJLLine_QuoteWhenNeeded);
    if (mode.first)
        PdAppendPjlLine(*output, PdGetPjlKeyword(DtAlternativeColorTable::GetFeatureData().languages),
                        PdStoredPjlText<DtAlternativeColorTable>(*source), AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeSingle<DtScreenTypeImage>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                            const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                            PdSetupCodeMode_e /*mode*/)
{
    WriteScreen<DtScreenTypeImage>(parser, target, output, source);
}

template <>
void HandlePjlCodeSingle<DtScreenTypeTextGraphics>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                                   const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                                   PdSetupCodeMode_e /*mode*/)
{
    WriteScreen<DtScreenTypeTextGraphics>(parser, target, output, source);
}
