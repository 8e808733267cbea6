// The handlers of texts, profile names and page-range values that need more than the generic line:
// a fixed key, a key or condition taken from another feature, an enciphered or split value. All
// write only, except the target settings, which are also read back.

#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/tray_media.h"
#include "core/pjl/pjl_colour_config.h"
#include "core/pjl/pjl_handlers.h"
#include "core/pjl/pjl_job_comment.h"
#include "core/pjl/pjl_special_handler_helpers.h"
#include "core/pjl/pjl_value_texts.h"
#include "util/text/utf8_text.h"

namespace {

constexpr unsigned int sc_customTargetPaperSize = 28;
constexpr std::size_t sc_commentLines = 4;
constexpr std::size_t sc_commentLineBytes = 200;

// The common tests of these handlers: a key is defined and the line matters for the job.
bool KeyIsRelevant(const PdPdlLanguages& languages, PdJobTicketLanguage_e language)
{
    return !PdGetPjlKeyword(languages).empty() && IsPjlCodeRelevantForPjlMode(language, languages.pjlMode);
}

// Which job ticket languages want a range line: those of the feature's own definition, those
// of PostScript jobs only, or every one.
enum class LineLanguages_e { Own, PostScriptJobsOnly, Any };
// The value of a range line: scaled to the feature's PJL unit, or as it is stored.
enum class LineValue_e { Scaled, Stored };

// A range line under the feature's own key, when it has one and the language wants the line.
template <class Dt>
void WriteRangeLine(std::string* output, const PdCoreData& source, PdJobTicketLanguage_e language,
                    LineLanguages_e languages, LineValue_e value)
{
    const auto& definition = Dt::GetFeatureData().languages;
    const std::string keyword = PdGetPjlKeyword(definition);
    if (keyword.empty())
        return;
    if (languages != LineLanguages_e::Any &&
        !IsPjlCodeRelevantForPjlMode(language, languages == LineLanguages_e::Own
                                                   ? definition.pjlMode
                                                   : PdPdlLanguages::PjlMode_PostScriptJobsOnly))
        return;
    PdAppendPjlLine(*output, keyword,
                    value == LineValue_e::Scaled ? PdPjlNumber<Dt>(source)
                                                 : TlConvertToString(source.Member<Dt>().Val()),
                    AddPJLLine_QuoteWhenNeeded);
}

// The custom target size, or the size of a custom main paper profile when the target follows it.
template <class DtTarget, class DtProfile>
void WriteTargetPaperDimension(std::string* output, const PdCoreData& source, PdJobTicketLanguage_e language)
{
    const unsigned int target = source.Member<DtTargetPaperSize>().Val();
    if (target == sc_customTargetPaperSize) {
        WriteRangeLine<DtTarget>(output, source, language, LineLanguages_e::Own, LineValue_e::Scaled);
        return;
    }
    const bool customProfile = target == PdTargetPaperSize_PaperProfile &&
                               source.Member<DtMainPaperProfileIndex>().Val() != 0 &&
                               source.Member<DtMainPaperProfileSize>().Val() == sc_customPageSize;
    const auto& languages = DtTarget::GetFeatureData().languages;
    if (customProfile && KeyIsRelevant(languages, language))
        PdAppendPjlLine(*output, PdGetPjlKeyword(languages), PdPjlNumber<DtProfile>(source),
                        AddPJLLine_QuoteWhenNeeded);
}

bool SplitsBooklet(const PdCoreData& source)
{
    return source.Member<DtBookletSplitting>() != PdBookletSplitting_False;
}

bool DividesPosterEitherWay(const PdCoreData& source)
{
    const auto poster = source.Member<DtPosterPrint>();
    return poster == PdPosterPrint_Divided || poster == PdPosterPrint_CentralDivided;
}

bool DividesPoster(const PdCoreData& source)
{
    return source.Member<DtPosterPrint>() == PdPosterPrint_Divided;
}

bool DividesOutput(const PdCoreData& source)
{
    return source.Member<DtDivideOutput>() != PdDivideOutput_False;
}

bool RepeatsPageSpecificSettings(const PdCoreData& source)
{
    return source.Member<DtPageSpecificRepeatMode>() == PdPageSpecificRepeatMode_On;
}

bool RepeatsForms(const PdCoreData& source)
{
    return source.Member<DtFormRepeatMode>() == PdFormRepeatMode_On;
}

}  // namespace

// The ranges that go out only while the feature they belong to is on, as
// X(range, whether it is on, which languages want the line, its value).
#define PD_RANGE_WHILE_ON_ROWS(X)                                                 \
    X(BookletSplittingPages, SplitsBooklet, Own, Scaled)                          \
    X(HorizontalOverlap, DividesPosterEitherWay, Any, Scaled)                     \
    X(VerticalOverlap, DividesPoster, Any, Scaled)                                \
    X(DivideOutputPages, DividesOutput, Own, Scaled)                              \
    X(PageSpecificRepeatToPage, RepeatsPageSpecificSettings, Own, Stored)         \
    X(FormRepeatToPage, RepeatsForms, PostScriptJobsOnly, Stored)

#define PD_RANGE_WHILE_ON_HANDLER(Name, IsOn, Languages, Value)                                                 \
    template <>                                                                                                 \
    void HandlePjlCodeRange<Dt##Name>(const PjlParser* parser, PdCoreData* target, std::string* output,         \
                                      const PdCoreData* source, PdJobTicketLanguage_e language,                 \
                                      PdSetupCodeMode_e /*mode*/)                                               \
    {                                                                                                           \
        if (PdIsPjlWriting(parser, target, output, source) && IsOn(*source))                                    \
            WriteRangeLine<Dt##Name>(output, *source, language, LineLanguages_e::Languages, LineValue_e::Value); \
    }
PD_RANGE_WHILE_ON_ROWS(PD_RANGE_WHILE_ON_HANDLER)
#undef PD_RANGE_WHILE_ON_HANDLER
#undef PD_RANGE_WHILE_ON_ROWS

bool ShouldCommentBeWritten(const DtPIComment& comment, const DtJobInfo& jobInfo)
{
    return comment.Val()[0] != '\0' && jobInfo != PdJobInfo_Off && jobInfo != PdJobInfo_ControllerDefault;
}

// The custom target size's width and height, each with the main paper profile's own.
#define PD_TARGET_DIMENSION_HANDLER(Dimension)                                                                  \
    template <>                                                                                                 \
    void HandlePjlCodeRange<DtCustomTargetPaperSize##Dimension>(const PjlParser* parser, PdCoreData* target,    \
                                                                std::string* output, const PdCoreData* source,  \
                                                                PdJobTicketLanguage_e language,                 \
                                                                PdSetupCodeMode_e /*mode*/)                     \
    {                                                                                                           \
        if (PdIsPjlWriting(parser, target, output, source))                                                     \
            WriteTargetPaperDimension<DtCustomTargetPaperSize##Dimension, DtMainPaperProfile##Dimension>(       \
                output, *source, language);                                                                     \
    }
PD_TARGET_DIMENSION_HANDLER(Width)
PD_TARGET_DIMENSION_HANDLER(Height)
#undef PD_TARGET_DIMENSION_HANDLER

// PostScript jobs are scaled by the driver itself, so the printer is told 100 %.
template <>
void HandlePjlCodeRange<DtZoom>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                const PdCoreData* source, PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const auto& definition = DtZoom::GetFeatureData();
    if (!KeyIsRelevant(definition.languages, language))
        return;
    const auto zoom = language == PdJobTicketLanguage_Other ? source->Member<DtZoom>().Val() : definition.defaultValue;
    PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages),
                    TlConvertToString(TlConvertFactor(zoom, definition.unitValue, definition.factors.pjl)),
                    AddPJLLine_QuoteWhenNeeded);
}

template <>
void HandlePjlCodeRange<DtNumCopies>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                     const PdCoreData* source, PdJobTicketLanguage_e language,
                                     PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) ||
        !IsPjlCodeRelevantForPjlMode(language, DtNumCopies::GetFeatureData().languages.pjlMode))
        return;
    const char* key = source->Member<DtCollate>() == PdCollate_Sort ? "QTY" : "COPIES";
    PdAppendPjlLine(*output, key, PdPjlNumber<DtNumCopies>(*source), AddPJLLine_QuoteWhenNeeded);
}

// The automatic tray's colour name goes out only when the job's media is a user-defined colour.
template <>
void HandlePjlCodeArray<DtCustomMediaColorNameAuto>(const DtCustomMediaColorNameAuto::Definition_t& definition,
                                                    const PjlParser* parser, PdCoreData* target, std::string* output,
                                                    const PdCoreData* source, PdJobTicketLanguage_e language,
                                                    PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) || !KeyIsRelevant(definition.languages, language))
        return;
    const PdMediaData media = PdGetCurrentMediaData(*source, GetCurrentMediaDataMode_ProfileFirst);
    const std::string name = PdBoundedText(media.customColorName, PdMediaData::sc_customColorNameSize);
    if (GetMediaColorText(media.mediaColor, name.c_str(), GetMediaColorText_EmptyNameIsNoSet) ==
        GetMediaColorText(PdMediaColorAuto_Custom, nullptr, GetMediaColorText_AsIs))
        PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages), name, AddPJLLine_AlwaysQuote);
}

// Four lines of at most 200 bytes each; the comment is cut at 800 bytes.
template <>
void HandlePjlCodeArray<DtPIComment>(const DtPIComment::Definition_t& definition, const PjlParser* parser,
                                     PdCoreData* target, std::string* output, const PdCoreData* source,
                                     PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) || !KeyIsRelevant(definition.languages, language) ||
        !ShouldCommentBeWritten(source->Member<DtPIComment>(), source->Member<DtJobInfo>()))
        return;
    const std::string comment = PdStoredPjlText<DtPIComment>(*source);
    const std::size_t length = comment.size() < sc_commentLines * sc_commentLineBytes
                                   ? comment.size()
                                   : sc_commentLines * sc_commentLineBytes;
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    for (std::size_t line = 0; line < sc_commentLines; ++line) {
        const std::size_t from = line * sc_commentLineBytes < length ? line * sc_commentLineBytes : length;
        const std::size_t bytes = length - from < sc_commentLineBytes ? length - from : sc_commentLineBytes;
        PdAppendPjlLine(*output, keyword + TlConvertToString(static_cast<unsigned long>(line + 1)),
                        comment.substr(from, bytes), AddPJLLine_AlwaysQuote);
    }
}

template <>
void HandlePjlCodeArray<DtToneCurveImage>(const DtToneCurveImage::Definition_t& /*definition*/,
                                          const PjlParser* parser, PdCoreData* target, std::string* output,
                                          const PdCoreData* source, PdJobTicketLanguage_e language,
                                          PdSetupCodeMode_e /*mode*/)
{
    HandlePjlCodeColorConfig<DtToneCurveImage>(parser, target, output, source, "_DEFAULT", language);
}

template <>
void HandlePjlCodeArray<DtToneCurveTextGraphics>(const DtToneCurveTextGraphics::Definition_t& /*definition*/,
                                                 const PjlParser* parser, PdCoreData* target, std::string* output,
                                                 const PdCoreData* source, PdJobTicketLanguage_e language,
                                                 PdSetupCodeMode_e /*mode*/)
{
    HandlePjlCodeColorConfig<DtToneCurveTextGraphics>(parser, target, output, source, "_DEFAULT", language);
}

// "OFF" is the printer's own word and goes out bare; any other target name is quoted.
template <>
void HandlePjlCodeArray<DtTargetSettings>(const DtTargetSettings::Definition_t& definition, const PjlParser* parser,
                                          PdCoreData* target, std::string* output, const PdCoreData* source,
                                          PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    if (keyword.empty())
        return;
    switch (PdGetPjlDirection(parser, target, output, source)) {
    case PdPjlDirection_e::Write: {
        if (!IsPjlCodeRelevantForPjlMode(language, definition.languages.pjlMode))
            return;
        const std::string stored = PdStoredPjlText<DtTargetSettings>(*source);
        const char* offName = definition.optionCount > 0 ? definition.options[0].languages.GetFirstAvailablePdlCode()
                                                         : nullptr;
        const char* offCode = definition.optionCount > 0
                                  ? definition.options[0].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Pjl)
                                  : nullptr;
        if (offName != nullptr && offCode != nullptr && stored == offName) {
            PdAppendPjlLine(*output, keyword, offCode, AddPJLLine_NeverQuote);
            return;
        }
        std::vector<char> copy(DtTargetSettings::sc_count);
        TlUtf8Copy(copy.data(), stored.c_str(), static_cast<unsigned long>(copy.size()));
        PdAppendPjlLine(*output, keyword, std::string(copy.data()), AddPJLLine_AlwaysQuote);
        return;
    }
    case PdPjlDirection_e::Read:
        PdReadPjlText<DtTargetSettings>(*parser, *target, keyword);
        return;
    case PdPjlDirection_e::None: return;
    }
}

template <>
void HandlePjlCodeArray<DtAccountTrackDepartmentName>(const DtAccountTrackDepartmentName::Definition_t& definition,
                                                      const PjlParser* parser, PdCoreData* target, std::string* output,
                                                      const PdCoreData* source, PdJobTicketLanguage_e language,
                                                      PdSetupCodeMode_e /*mode*/)
{
    if (PdIsPjlWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language) &&
        source->Member<DtAccountTrack>() != PdAccountTrack_False)
        PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages),
                        PdStoredPjlText<DtAccountTrackDepartmentName>(*source), AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtAccountTrackPassword>(const DtAccountTrackPassword::Definition_t& definition,
                                                const PjlParser* parser, PdCoreData* target, std::string* output,
                                                const PdCoreData* source, PdJobTicketLanguage_e language,
                                                PdSetupCodeMode_e /*mode*/)
{
    if (PdIsPjlWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language) &&
        source->Member<DtAccountTrack>() != PdAccountTrack_False)
        PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages),
                        PdEncipheredPjlText(PdStoredPjlText<DtAccountTrackPassword>(*source)), AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtPdfVt2FilePath>(const DtPdfVt2FilePath::Definition_t& definition, const PjlParser* parser,
                                          PdCoreData* target, std::string* output, const PdCoreData* source,
                                          PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (PdIsPjlWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language))
        PdAppendPjlLine(*output, "EXTFILESEARCHDIR", "/pdfvt/" + PdStoredPjlText<DtPdfVt2FilePath>(*source),
                        AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtPdfPassword>(const DtPdfPassword::Definition_t& definition, const PjlParser* parser,
                                       PdCoreData* target, std::string* output, const PdCoreData* source,
                                       PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (PdIsPjlWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language) &&
        source->Member<DtEncryptPdf>() != PdEncryptPdf_False)
        PdAppendPjlLine(*output, "PDFPASSWD", PdEncipheredPjlText(PdStoredPjlText<DtPdfPassword>(*source)),
                        AddPJLLine_AlwaysQuote);
}
