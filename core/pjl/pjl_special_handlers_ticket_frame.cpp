// The three write-only handlers of the ticket's first lines: the orientation the printer must
// use, and the main paper profile's number and favourite group. None of them tests relevance.

#include "core/definitions/definition_enums.h"
#include "core/paper/final_page_size.h"
#include "core/pjl/pjl_handlers.h"

namespace {

// A profile number is written only when one is chosen.
template <class Dt>
void WriteProfileNumber(std::string* output, const PdCoreData* source)
{
    const unsigned int number = source->Member<Dt>().Val();
    if (number != 0)
        PdAppendPjlLine(*output, PdGetPjlKeyword(Dt::GetFeatureData().languages), TlConvertToString(number),
                        AddPJLLine_QuoteWhenNeeded);
}

}  // namespace

// Perfect binding with a one-in-one cover fixes the orientation; n-up turns it as the sheet turns.
template <>
void HandlePjlCodeSingle<DtOrientation>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                        const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                        PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    unsigned int orientation = source->Member<DtOrientation>().Val();
    if (source->Member<DtPerfectBindMode>() == PdPerfectBindMode_1In1Port)
        orientation = PdOrientation_Port;
    else if (source->Member<DtPerfectBindMode>() == PdPerfectBindMode_1In1Land)
        orientation = PdOrientation_Land;
    else if (source->Member<DtNUpCount>().Val() != 0)
        orientation = PdGetFinalOrientation(source->Member<DtLayout>().Enum(), source->Member<DtNUpCount>().Enum(),
                                            source->Member<DtOrientation>().Enum());
    const PdEnumFeature& definition = DtOrientation::GetFeatureData();
    const char* code = GetPdlCode4Enums(definition, orientation, PdPdlLanguages::PdlLanguage_Pjl).first;
    if (code != nullptr)
        PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages), code, AddPJLLine_QuoteWhenNeeded);
}

template <>
void HandlePjlCodeSingle<DtMainPaperProfileIndex>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                                  const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                                  PdSetupCodeMode_e /*mode*/)
{
    if (PdIsPjlWriting(parser, target, output, source))
        WriteProfileNumber<DtMainPaperProfileIndex>(output, source);
}

template <>
void HandlePjlCodeSingle<DtMainPaperProfileFavoriteSpecial>(const PjlParser* parser, PdCoreData* target,
                                                            std::string* output, const PdCoreData* source,
                                                            PdJobTicketLanguage_e /*language*/,
                                                            PdSetupCodeMode_e /*mode*/)
{
    if (PdIsPjlWriting(parser, target, output, source))
        WriteProfileNumber<DtMainPaperProfileFavoriteSpecial>(output, source);
}
