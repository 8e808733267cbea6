// The paper, layout and finishing lines that depend on more than one feature. Only the two
// trimming-profile handlers read a ticket; the others leave the record as it was.

#include <cstring>

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "core/pjl/pjl_handlers.h"
#include "core/pjl/pjl_special_handler_helpers.h"
#include "core/pjl/pjl_value_texts.h"
#include "util/text/text_helpers.h"

namespace {

template <class Dt>
bool IsRelevant(PdJobTicketLanguage_e language)
{
    return IsPjlCodeRelevantForPjlMode(language, Dt::GetFeatureData().languages.pjlMode);
}

// The PJL code of a choice index, or null; indices past the choices fall back to the default.
const char* PjlCode(const PdEnumFeature& definition, unsigned int index)
{
    return GetPdlCode4Enums(definition, index, PdPdlLanguages::PdlLanguage_Pjl).first;
}

bool HasCode(const char* code)
{
    return code != nullptr && *code != '\0';
}

void AddLine(std::string* output, const std::string& key, const std::string& value,
             AddPJLLine_e quoting = AddPJLLine_QuoteWhenNeeded)
{
    PdAppendPjlLine(*output, key, value, quoting);
}

// "M," and a position, always quoted.
template <class Dt>
void AddPositionLine(std::string* output, const std::string& key, const PdCoreData& record)
{
    AddLine(output, key, "M," + PdPjlNumber<Dt>(record), AddPJLLine_AlwaysQuote);
}

template <class Dt>
void HandleTrimmingProfile(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                           PdJobTicketLanguage_e language)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    if (keyword.empty())
        return;
    const char* offCode = PjlCode(definition, 0);
    switch (PdGetPjlDirection(parser, target, output, source)) {
    case PdPjlDirection_e::Write: {
        if (!IsRelevant<Dt>(language))
            return;
        const unsigned short id = source->Member<Dt>().Val();
        if (id != 0)
            AddLine(output, keyword, TlConvertToString(id));
        else if (offCode != nullptr)
            AddLine(output, keyword, offCode);
        return;
    }
    case PdPjlDirection_e::Read: {
        // A ticket without the key names no profile.
        unsigned short id = 0;
        const std::string value = parser->GetValue(keyword);
        if (!value.empty() && (offCode == nullptr || TlStricmp(value.c_str(), offCode) != 0) &&
            !TlConvertFromString(value, id))
            id = 0;
        target->Member<Dt>().SetVal(id);
        return;
    }
    case PdPjlDirection_e::None: return;
    }
}

template <class Dt>
void WriteMediaLine(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                    PdJobTicketLanguage_e language, std::string (*text)(const PdMediaData&))
{
    const std::string keyword = PdWritingPjlKeyword<Dt>(parser, target, output, source);
    if (keyword.empty() || !IsRelevant<Dt>(language))
        return;
    AddLine(output, keyword, text(PdGetCurrentMediaData(*source, GetCurrentMediaDataMode_ProfileFirst)));
}

std::string MediaTypeText(const PdMediaData& media)
{
    return GetMediaTypeText(media.mediaType);
}

std::string MediaWeightText(const PdMediaData& media)
{
    return GetMediaWeightText(media.mediaWeight);
}

std::string MediaColorText(const PdMediaData& media)
{
    const std::string name(media.customColorName, strnlen(media.customColorName, PdMediaData::sc_customColorNameSize));
    return GetMediaColorText(media.mediaColor, name.c_str(), GetMediaColorText_EmptyNameIsNoSet);
}

std::string MediaPrepunchedText(const PdMediaData& media)
{
    return GetMediaPrepunchedText(media.prepunched);
}

bool IsFoldWithDirection(unsigned int fold)
{
    switch (fold) {
    case PdFold_CenterFold:
    case PdFold_LetterFold:
    case PdFold_ZigZag:
    case PdFold_DoubleParallel:
    case PdFold_GateFold:
    case PdFold_MultiLetterFold:
    case PdFold_MultiCenterFold: return true;
    default: return false;
    }
}

}  // namespace

template <>
void HandlePjlCodeSingle<DtTargetPaperSize>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                            const PdCoreData* source, PdJobTicketLanguage_e language,
                                            PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtTargetPaperSize>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdCoreData& record = *source;
    // A main paper profile with a size of its own decides the output size.
    unsigned int size = record.Member<DtTargetPaperSize>().Val();
    if (record.Member<DtMainPaperProfileIndex>().Val() != 0 &&
        !PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record))
        size = PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val()));
    if (size == static_cast<unsigned int>(sc_customTargetPaperSize)) {
        AddLine(output, keyword, "CUSTOM");
    } else {
        const char* code = PjlCode(DtTargetPaperSize::GetFeatureData(), size);
        if (!HasCode(code))
            return;
        AddLine(output, keyword, code);
    }
    if (language == PdJobTicketLanguage_Other)
        AddLine(output, "MEDIATABTYPE", PdIsTabPaper(PdGetFinalPageSize(record).pageSize) ? "OTHER" : "NONE");
}

// PostScript jobs are scaled by the driver itself, so only other jobs ask the printer to fit.
template <>
void HandlePjlCodeSingle<DtScaleToFit>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                       const PdCoreData* source, PdJobTicketLanguage_e language,
                                       PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtScaleToFit>(parser, target, output, source);
    if (keyword.empty())
        return;
    const unsigned int value = language == PdJobTicketLanguage_Other ? source->Member<DtScaleToFit>().Val() : 0;
    const char* code = PjlCode(DtScaleToFit::GetFeatureData(), value);
    if (code != nullptr)
        AddLine(output, keyword, code);
}

template <>
void HandlePjlCodeSingle<DtFullBleed>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                      const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                      PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtFullBleed>(parser, target, output, source);
    if (keyword.empty())
        return;
    const bool on = source->Member<DtFullBleed>().Val() != 0 || source->Member<DtPostcardFullBleed>().Val() != 0;
    const char* code = PjlCode(DtFullBleed::GetFeatureData(), on ? 1 : 0);
    if (code != nullptr)
        AddLine(output, keyword, code);
}

template <>
void HandlePjlCodeSingle<DtTrimUnitProfileId>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                              const PdCoreData* source, PdJobTicketLanguage_e language,
                                              PdSetupCodeMode_e /*mode*/)
{
    HandleTrimmingProfile<DtTrimUnitProfileId>(parser, target, output, source, language);
}

template <>
void HandlePjlCodeSingle<DtTrimUnitCoverProfileId>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                                   const PdCoreData* source, PdJobTicketLanguage_e language,
                                                   PdSetupCodeMode_e /*mode*/)
{
    HandleTrimmingProfile<DtTrimUnitCoverProfileId>(parser, target, output, source, language);
}

template <>
void HandlePjlCodeSingle<DtStaple>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                   const PdCoreData* source, PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtStaple>(parser, target, output, source);
    if (keyword.empty() || !IsRelevant<DtStaple>(language))
        return;
    const PdCoreData& record = *source;
    const PdEnumFeature& definition = DtStaple::GetFeatureData();
    const unsigned int staple = record.Member<DtStaple>().Val();
    if (!CountCompare(staple, definition.optionCount))
        return;  // a verified record never holds one; better no line than the default's
    const char* finishing = PjlCode(definition, staple);
    if (staple == PdStaple_1Staple)
        finishing = PjlCode(
            definition, record.Member<DtBinding>() == PdBinding_Left ? PdStaple_1StapleLeft : PdStaple_1StapleRight);
    const char* pitch = nullptr;
    switch (staple) {
    case PdStaple_2StaplesWide: pitch = "LEVEL3"; break;
    case PdStaple_2StaplesNormal: pitch = "LEVEL2"; break;
    case PdStaple_2StaplesNarrow: pitch = "LEVEL1"; break;
    default: break;
    }
    const char* stitchCount = nullptr;
    switch (record.Member<DtStitch>().Val()) {
    case PdStitch_2Positions:
        finishing = "CENTER";
        stitchCount = "2";
        break;
    case PdStitch_4Positions:
        finishing = "CENTER4POINT";
        stitchCount = "4";
        break;
    default: break;
    }
    if (finishing != nullptr)
        AddLine(output, keyword, finishing);
    if (pitch != nullptr)
        AddLine(output, "STAPLEPITCH", pitch);
    if (stitchCount != nullptr) {
        AddLine(output, "STITCH", "SADDLE");
        AddLine(output, "STITCHNUM", stitchCount);
    }
}

template <>
void HandlePjlCodeSingle<DtPunch>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                  const PdCoreData* source, PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtPunch>(parser, target, output, source);
    if (keyword.empty() || !IsRelevant<DtPunch>(language))
        return;
    const unsigned int punch = source->Member<DtPunch>().Val();
    const char* code = PjlCode(DtPunch::GetFeatureData(), punch);
    if (code == nullptr)
        return;
    AddLine(output, keyword, code);
    static const char* const sc_holes[] = {"2", "3", "4", "10", "11"};
    if (punch >= 1 && punch <= sizeof sc_holes / sizeof sc_holes[0])
        AddLine(output, "PUNCHNUM", sc_holes[punch - 1]);
}

template <>
void HandlePjlCodeSingle<DtOffsetCopies>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                         const PdCoreData* source, PdJobTicketLanguage_e language,
                                         PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtOffsetCopies>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdCoreData& record = *source;
    const bool copies = record.Member<DtOffsetCopies>() == PdOffsetCopies_True;
    const bool pages = record.Member<DtOffsetPages>() == PdOffsetPages_True;
    if (copies || pages)
        AddLine(output, keyword, copies ? PdPjlNumber<DtOffsetCopiesCount>(record) : std::string("1"));
    if (pages)
        AddLine(output, "SHEETSOFFSET", PdPjlNumber<DtOffsetPagesCount>(record));
    const std::string jobOffset = PdGetPjlKeyword(gc_dfOffset.languages);
    if (!jobOffset.empty() && IsPjlCodeRelevantForPjlMode(language, gc_dfOffset.languages.pjlMode)) {
        const char* code = PjlCode(gc_dfOffset, copies || pages ? 1 : 0);
        if (code != nullptr)
            AddLine(output, jobOffset, code);
    }
}

template <>
void HandlePjlCodeSingle<DtFold>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                 const PdCoreData* source, PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtFold>(parser, target, output, source);
    if (keyword.empty() || !IsRelevant<DtFold>(language))
        return;
    const PdEnumFeature& definition = DtFold::GetFeatureData();
    const unsigned int fold = source->Member<DtFold>().Val();
    if (!CountCompare(fold, definition.optionCount))
        return;  // a verified record never holds one; better no line than the default's
    const char* code = PjlCode(definition, fold);
    if (code == nullptr)
        return;
    std::string value(code);
    if (IsFoldWithDirection(fold)) {
        if (source->Member<DtFoldDirection>() == PdFoldDirection_Outside)
            value += "OUT";
        else if (fold != PdFold_MultiCenterFold)
            value += "IN";
    }
    AddLine(output, keyword, value);
}

template <>
void HandlePjlCodeSingle<DtSlit>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                 const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                 PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtSlit>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdCoreData& record = *source;
    const bool perfectBinding = record.Member<DtPerfectBindMode>().Val() != 0;
    const char* slit = "OFF";
    switch (record.Member<DtSlit>().Val()) {
    case PdSlit_All: slit = "ALLPAGES"; break;
    case PdSlit_FirstOnly: slit = "COVERONLY"; break;
    default: break;
    }
    if (perfectBinding && record.Member<DtPerfectBindSlit>().Val() != 0)
        slit = "COVERONLY";
    AddLine(output, keyword, slit);
    if (perfectBinding) {
        AddPositionLine<DtPerfectBindSlitPositionTop>(output, "SLITPOSITION1", record);
        AddPositionLine<DtPerfectBindSlitPositionBottom>(output, "SLITPOSITION2", record);
    } else {
        AddPositionLine<DtSlitPositionTop>(output, "SLITPOSITION1", record);
        AddPositionLine<DtSlitPositionBottom>(output, "SLITPOSITION2", record);
    }
    AddPositionLine<DtSlitMargin>(output, "BODYSLITPOSITIONOFFSET", record);
}

template <>
void HandlePjlCodeSingle<DtCrease>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                   const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                   PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtCrease>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdCoreData& record = *source;
    const unsigned int pieces = record.Member<DtCrease>().Val();
    AddLine(output, keyword, pieces != PdCrease_Off ? "ON" : "OFF");
    if (pieces < 1 || pieces > 4)
        return;
    AddLine(output, "CREASELINE", TlConvertToString(pieces));
    using Position_t = void (*)(std::string*, const std::string&, const PdCoreData&);
    static const Position_t sc_positions[] = {
        &AddPositionLine<DtCreasePosition1Value>,
        &AddPositionLine<DtCreasePosition2Value>,
        &AddPositionLine<DtCreasePosition3Value>,
        &AddPositionLine<DtCreasePosition4Value>,
    };
    for (unsigned int k = 1; k <= pieces; ++k)
        sc_positions[k - 1](output, "CREASEPOSITION" + TlConvertToString(k), record);
}

template <>
void HandlePjlCodeSingle<DtMediaTypeAuto>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                          const PdCoreData* source, PdJobTicketLanguage_e language,
                                          PdSetupCodeMode_e /*mode*/)
{
    WriteMediaLine<DtMediaTypeAuto>(parser, target, output, source, language, &MediaTypeText);
}

template <>
void HandlePjlCodeSingle<DtMediaWeightAuto>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                            const PdCoreData* source, PdJobTicketLanguage_e language,
                                            PdSetupCodeMode_e /*mode*/)
{
    WriteMediaLine<DtMediaWeightAuto>(parser, target, output, source, language, &MediaWeightText);
}

template <>
void HandlePjlCodeSingle<DtMediaColorAuto>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                           const PdCoreData* source, PdJobTicketLanguage_e language,
                                           PdSetupCodeMode_e /*mode*/)
{
    WriteMediaLine<DtMediaColorAuto>(parser, target, output, source, language, &MediaColorText);
}

template <>
void HandlePjlCodeSingle<DtMediaPrepunchedAuto>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                                const PdCoreData* source, PdJobTicketLanguage_e language,
                                                PdSetupCodeMode_e /*mode*/)
{
    WriteMediaLine<DtMediaPrepunchedAuto>(parser, target, output, source, language, &MediaPrepunchedText);
}

// The input tray's weight unit, and only one of the choices: no default stands in for it.
template <>
void HandlePjlCodeSingle<DtWeightUnitAuto>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                           const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtWeightUnitAuto>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdEnumFeature& definition = DtWeightUnitAuto::GetFeatureData();
    const int unit = PdGetCurrentMediaData(*source, GetCurrentMediaDataMode_TrayOnly).weightUnit;
    if (!CountCompare(unit, definition.optionCount))
        return;
    const char* code = PjlCode(definition, static_cast<unsigned int>(unit));
    if (code != nullptr)
        AddLine(output, keyword, code);
}
