#pragma once
// One colour option that the printer may decide itself: with the colour defaults in use, the
// value is replaced by the text the printer reads as "its own default".

#include <string>
#include <utility>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_generic_handlers.h"

template <class Dt>
void HandlePjlCodeColorConfig(const PjlParser* parser, PdCoreData* target, std::string* output,
                              const PdCoreData* source, const char* defaultText, PdJobTicketLanguage_e language)
{
    if (PdGetPjlDirection(parser, target, output, source) != PdPjlDirection_e::Write)
        return;
    const auto& definition = Dt::GetFeatureData();
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    if (keyword.empty() || !IsPjlCodeRelevantForPjlMode(language, definition.languages.pjlMode))
        return;
    const bool printerDecides =
        source->Member<DtUseColorDefaultOptionalSettings>() == PdUseColorDefaultOptionalSettings_True;
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
        const char* code = printerDecides ? defaultText
                                          : GetPdlCode4Enums(definition, source->Member<Dt>().Val(),
                                                             PdPdlLanguages::PdlLanguage_Pjl)
                                                .first;
        if (code != nullptr)
            PdAppendPjlLine(*output, keyword, code, AddPJLLine_QuoteWhenNeeded);
    } else {
        const std::string value = printerDecides ? std::string(defaultText != nullptr ? defaultText : "")
                                                 : PdBoundedText(source->Member<Dt>().Val(), Dt::sc_count);
        PdAppendPjlLine(*output, keyword, value, AddPJLLine_AlwaysQuote);
    }
}

// Whether the alternative colour table's name is written, and the mode (a choice of the
// alternative colour definition: off, on, printer default).
std::pair<bool, int> GetAlternativeColorMode(const PdCoreData& record);
