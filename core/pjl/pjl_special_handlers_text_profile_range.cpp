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
#include "core/pjl/pjl_password_cipher.h"
#include "core/pjl/pjl_value_texts.h"
#include "util/text/utf8_text.h"

namespace {

constexpr unsigned int sc_customTargetPaperSize = 28;
constexpr std::size_t sc_commentLines = 4;
constexpr std::size_t sc_commentLineBytes = 200;

bool IsWriting(const PjlParser* parser, const PdCoreData* target, const std::string* output, const PdCoreData* source)
{
    return PdGetPjlDirection(parser, target, output, source) == PdPjlDirection_e::Write;
}

// The common tests of these handlers: a key is defined and the line matters for the job.
bool KeyIsRelevant(const PdPdlLanguages& languages, PdJobTicketLanguage_e language)
{
    return !PdGetPjlKeyword(languages).empty() && IsPjlCodeRelevantForPjlMode(language, languages.pjlMode);
}

template <class Dt>
std::string ScaledValue(const PdCoreData& record)
{
    const auto& definition = Dt::GetFeatureData();
    return TlConvertToString(TlConvertFactor(record.Member<Dt>().Val(), definition.unitValue, definition.factors.pjl));
}

template <class Dt>
std::string StoredText(const PdCoreData& record)
{
    return PdBoundedText(record.Member<Dt>().Val(), Dt::sc_count);
}

std::string Encipher(const std::string& plain)
{
    return OVEncrypt(plain, static_cast<OvProductModel_e>(PdGetEncryptionModel()));
}

// A range line under the feature's own key, written when `condition` holds and, unless the
// language is not to be tested, when the line matters for the job.
template <class Dt>
void WriteScaledWhen(std::string* output, const PdCoreData& source, PdJobTicketLanguage_e language, bool condition,
                     bool testLanguage = true)
{
    const auto& languages = Dt::GetFeatureData().languages;
    const std::string keyword = PdGetPjlKeyword(languages);
    if (keyword.empty() || !condition)
        return;
    if (testLanguage && !IsPjlCodeRelevantForPjlMode(language, languages.pjlMode))
        return;
    PdAppendPjlLine(*output, keyword, ScaledValue<Dt>(source), AddPJLLine_QuoteWhenNeeded);
}

// The custom target size, or the size of a custom main paper profile when the target follows it.
template <class DtTarget, class DtProfile>
void WriteTargetPaperDimension(std::string* output, const PdCoreData& source, PdJobTicketLanguage_e language)
{
    const unsigned int target = source.Member<DtTargetPaperSize>().Val();
    if (target == sc_customTargetPaperSize) {
        WriteScaledWhen<DtTarget>(output, source, language, true);
        return;
    }
    const bool customProfile = target == PdTargetPaperSize_PaperProfile &&
                               source.Member<DtMainPaperProfileIndex>().Val() != 0 &&
                               source.Member<DtMainPaperProfileSize>().Val() == sc_customPageSize;
    const auto& languages = DtTarget::GetFeatureData().languages;
    if (customProfile && KeyIsRelevant(languages, language))
        PdAppendPjlLine(*output, PdGetPjlKeyword(languages), ScaledValue<DtProfile>(source),
                        AddPJLLine_QuoteWhenNeeded);
}

// The page a repeat runs to, as it is stored.
template <class Dt>
void WriteRepeatPage(std::string* output, const PdCoreData& source, PdPdlLanguages::PjlMode_e pjlMode,
                     PdJobTicketLanguage_e language, bool on)
{
    const std::string keyword = PdGetPjlKeyword(Dt::GetFeatureData().languages);
    if (!keyword.empty() && on && IsPjlCodeRelevantForPjlMode(language, pjlMode))
        PdAppendPjlLine(*output, keyword, TlConvertToString(source.Member<Dt>().Val()), AddPJLLine_QuoteWhenNeeded);
}

}  // namespace

bool ShouldCommentBeWritten(const DtPIComment& comment, const DtJobInfo& jobInfo)
{
    return comment.Val()[0] != '\0' && jobInfo != PdJobInfo_Off && jobInfo != PdJobInfo_ControllerDefault;
}

template <>
void HandlePjlCodeRange<DtBookletSplittingPages>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                                 const PdCoreData* source, PdJobTicketLanguage_e language,
                                                 PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source))
        WriteScaledWhen<DtBookletSplittingPages>(output, *source, language,
                                                 source->Member<DtBookletSplitting>() != PdBookletSplitting_False);
}

template <>
void HandlePjlCodeRange<DtHorizontalOverlap>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                             const PdCoreData* source, PdJobTicketLanguage_e language,
                                             PdSetupCodeMode_e /*mode*/)
{
    if (!IsWriting(parser, target, output, source))
        return;
    const auto poster = source->Member<DtPosterPrint>();
    WriteScaledWhen<DtHorizontalOverlap>(output, *source, language,
                                         poster == PdPosterPrint_Divided || poster == PdPosterPrint_CentralDivided,
                                         false);
}

template <>
void HandlePjlCodeRange<DtVerticalOverlap>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                           const PdCoreData* source, PdJobTicketLanguage_e language,
                                           PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source))
        WriteScaledWhen<DtVerticalOverlap>(output, *source, language,
                                           source->Member<DtPosterPrint>() == PdPosterPrint_Divided, false);
}

template <>
void HandlePjlCodeRange<DtCustomTargetPaperSizeWidth>(const PjlParser* parser, PdCoreData* target,
                                                      std::string* output, const PdCoreData* source,
                                                      PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source))
        WriteTargetPaperDimension<DtCustomTargetPaperSizeWidth, DtMainPaperProfileWidth>(output, *source, language);
}

template <>
void HandlePjlCodeRange<DtCustomTargetPaperSizeHeight>(const PjlParser* parser, PdCoreData* target,
                                                       std::string* output, const PdCoreData* source,
                                                       PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source))
        WriteTargetPaperDimension<DtCustomTargetPaperSizeHeight, DtMainPaperProfileHeight>(output, *source, language);
}

// PostScript jobs are scaled by the driver itself, so the printer is told 100 %.
template <>
void HandlePjlCodeRange<DtZoom>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                const PdCoreData* source, PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (!IsWriting(parser, target, output, source))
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
    if (!IsWriting(parser, target, output, source) ||
        !IsPjlCodeRelevantForPjlMode(language, DtNumCopies::GetFeatureData().languages.pjlMode))
        return;
    const char* key = source->Member<DtCollate>() == PdCollate_Sort ? "QTY" : "COPIES";
    PdAppendPjlLine(*output, key, ScaledValue<DtNumCopies>(*source), AddPJLLine_QuoteWhenNeeded);
}

template <>
void HandlePjlCodeRange<DtDivideOutputPages>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                             const PdCoreData* source, PdJobTicketLanguage_e language,
                                             PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source))
        WriteScaledWhen<DtDivideOutputPages>(output, *source, language,
                                             source->Member<DtDivideOutput>() != PdDivideOutput_False);
}

// The automatic tray's colour name goes out only when the job's media is a user-defined colour.
template <>
void HandlePjlCodeArray<DtCustomMediaColorNameAuto>(const DtCustomMediaColorNameAuto::Definition_t& definition,
                                                    const PjlParser* parser, PdCoreData* target, std::string* output,
                                                    const PdCoreData* source, PdJobTicketLanguage_e language,
                                                    PdSetupCodeMode_e /*mode*/)
{
    if (!IsWriting(parser, target, output, source) || !KeyIsRelevant(definition.languages, language))
        return;
    const PdMediaData media = PdGetCurrentMediaData(*source, GetCurrentMediaDataMode_ProfileFirst);
    const std::string name = PdBoundedText(media.customColorName, PdMediaData::sc_customColorNameSize);
    if (GetMediaColorText(media.mediaColor, name.c_str(), GetMediaColorText_EmptyNameIsNoSet) ==
        GetMediaColorText(PdMediaColorAuto_Custom, nullptr, GetMediaColorText_AsIs))
        PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages), name, AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeRange<DtPageSpecificRepeatToPage>(const PjlParser* parser, PdCoreData* target,
                                                    std::string* output, const PdCoreData* source,
                                                    PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source))
        WriteRepeatPage<DtPageSpecificRepeatToPage>(
            output, *source, DtPageSpecificRepeatToPage::GetFeatureData().languages.pjlMode, language,
            source->Member<DtPageSpecificRepeatMode>() == PdPageSpecificRepeatMode_On);
}

// Four lines of at most 200 bytes each; the comment is cut at 800 bytes.
template <>
void HandlePjlCodeArray<DtPIComment>(const DtPIComment::Definition_t& definition, const PjlParser* parser,
                                     PdCoreData* target, std::string* output, const PdCoreData* source,
                                     PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (!IsWriting(parser, target, output, source) || !KeyIsRelevant(definition.languages, language) ||
        !ShouldCommentBeWritten(source->Member<DtPIComment>(), source->Member<DtJobInfo>()))
        return;
    const std::string comment = StoredText<DtPIComment>(*source);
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
        const std::string stored = StoredText<DtTargetSettings>(*source);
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
void HandlePjlCodeRange<DtFormRepeatToPage>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                            const PdCoreData* source, PdJobTicketLanguage_e language,
                                            PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source))
        WriteRepeatPage<DtFormRepeatToPage>(output, *source, PdPdlLanguages::PjlMode_PostScriptJobsOnly, language,
                                            source->Member<DtFormRepeatMode>() == PdFormRepeatMode_On);
}

template <>
void HandlePjlCodeArray<DtAccountTrackDepartmentName>(const DtAccountTrackDepartmentName::Definition_t& definition,
                                                      const PjlParser* parser, PdCoreData* target, std::string* output,
                                                      const PdCoreData* source, PdJobTicketLanguage_e language,
                                                      PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language) &&
        source->Member<DtAccountTrack>() != PdAccountTrack_False)
        PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages),
                        StoredText<DtAccountTrackDepartmentName>(*source), AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtAccountTrackPassword>(const DtAccountTrackPassword::Definition_t& definition,
                                                const PjlParser* parser, PdCoreData* target, std::string* output,
                                                const PdCoreData* source, PdJobTicketLanguage_e language,
                                                PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language) &&
        source->Member<DtAccountTrack>() != PdAccountTrack_False)
        PdAppendPjlLine(*output, PdGetPjlKeyword(definition.languages),
                        Encipher(StoredText<DtAccountTrackPassword>(*source)), AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtPdfVt2FilePath>(const DtPdfVt2FilePath::Definition_t& definition, const PjlParser* parser,
                                          PdCoreData* target, std::string* output, const PdCoreData* source,
                                          PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language))
        PdAppendPjlLine(*output, "EXTFILESEARCHDIR", "/pdfvt/" + StoredText<DtPdfVt2FilePath>(*source),
                        AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtPdfPassword>(const DtPdfPassword::Definition_t& definition, const PjlParser* parser,
                                       PdCoreData* target, std::string* output, const PdCoreData* source,
                                       PdJobTicketLanguage_e language, PdSetupCodeMode_e /*mode*/)
{
    if (IsWriting(parser, target, output, source) && KeyIsRelevant(definition.languages, language) &&
        source->Member<DtEncryptPdf>() != PdEncryptPdf_False)
        PdAppendPjlLine(*output, "PDFPASSWD", Encipher(StoredText<DtPdfPassword>(*source)), AddPJLLine_AlwaysQuote);
}
