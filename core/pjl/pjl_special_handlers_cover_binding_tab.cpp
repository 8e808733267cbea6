// The header-page, cover, perfect-binding, chapter and tab-image-shift lines. All of them only
// write; none of these features is read back from a ticket.

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_families.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "core/pjl/pjl_handlers.h"
#include "core/pjl/pjl_special_handler_helpers.h"
#include "core/pjl/pjl_page_specific_lines.h"
#include "core/pjl/pjl_value_texts.h"
#include "core/ranges/page_range_bytes.h"

#include <type_traits>

namespace {

std::string CustomSize(const std::string& width, const std::string& height)
{
    return "M," + width + "," + height;
}

// The target paper size set for the tray a cover comes from; Auto for any other tray.
PdTargetPaperSize_e TrayTargetPaperSize(PdUniversalTray_e tray, const PdCoreData& record)
{
    unsigned int size = 0;
    PdVisitMember(PdTrays_t{}, tray, [&](auto member) {
        size = record.Member<typename decltype(member)::TargetPaperSize>().Val();
    });
    return static_cast<PdTargetPaperSize_e>(size);
}

// What the job ticket adds to a cover of the family: its number is its place in the family
// from 1, and a cover never printed on is a blank sheet.
template <class Cover, PaperProfileFeatures_e Group, PaperProfileType_e Media>
struct PjlCover : Cover {
    static constexpr PaperProfileFeatures_e sc_group = Group;
    static constexpr PaperProfileType_e sc_media = Media;
    static constexpr unsigned int sc_number = static_cast<unsigned int>(Cover::sc_key) + 1;
    static constexpr const char* sc_pageTag = Cover::sc_side == PdCoverSide_e::Front ? "F" : "B";
    static PdPPSPrintType_e PrintType(const PdCoreData& record)
    {
        if constexpr (std::is_void_v<typename Cover::Printed>) {
            static_cast<void>(record);
            return PdPPSPrintType_InsertBlankSheet;
        } else {
            return record.Member<typename Cover::Printed>() == Cover::sc_blankValue ? PdPPSPrintType_InsertBlankSheet
                                                                                    : PdPPSPrintType_SameAsBody;
        }
    }
};

// A cover is one numbered page-specific setting under the cover's own number.
template <class Cover>
void WriteCover(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const PdCoreData& record = *source;
    const char* bindingCode =
        GetPdlCode4Enums(DtBinding::GetFeatureData(), record.Member<DtBinding>().Val(), PdPdlLanguages::PdlLanguage_Pjl)
            .first;
    if (record.Member<typename Cover::Tray>().Val() == 0)
        return;
    const PdUniversalTray_e tray = PdConvertTray(record.Member<typename Cover::Tray>().Enum());
    const unsigned int n = Cover::sc_number;
    const unsigned int profile = record.Member<typename Cover::PaperProfileIndex>().Val();
    const bool withoutPageSize = PdIsPaperProfileWithoutPageSize(Cover::sc_group, record);

    PdPageSize_e size = sc_noPageSize;
    std::string width;
    std::string height;
    if (profile != 0) {
        PdAppendPjlLine(*output, PdNumberedPjlKey("PPSPAPERPROFILEID", n), TlConvertToString(profile),
                        AddPJLLine_QuoteWhenNeeded);
        size = static_cast<PdPageSize_e>(record.Member<typename Cover::PaperProfileSize>().Val());
        width = PdPjlNumber<typename Cover::PaperProfileWidth>(record);
        height = PdPjlNumber<typename Cover::PaperProfileHeight>(record);
    } else {
        const PdFinalPageSize finalSize = PdGetFinalPageSize(record);
        size = finalSize.pageSize;
        width = TlConvertToString(TlConvertFactor(finalSize.width, 1000, 10));
        height = TlConvertToString(TlConvertFactor(finalSize.height, 1000, 10));
    }
    const std::string paper = profile == 0 || withoutPageSize
                                  ? GetPageSizeText(TrayTargetPaperSize(tray, record), HandlingForCoverSize_Default)
                                  : GetPageSizeText(size);
    PdAppendPjlLine(*output, PdNumberedPjlKey("PPSPAPER", n), paper, AddPJLLine_QuoteWhenNeeded);
    if (size == sc_noPageSize)
        PdAppendPjlLine(*output, PdNumberedPjlKey("PPSCUSTOMPAPER", n), CustomSize(width, height),
                        AddPJLLine_QuoteWhenNeeded);
    const PdFeedDir_e feedDirection =
        profile != 0 ? static_cast<PdFeedDir_e>(record.Member<typename Cover::PaperProfileFeedDir>().Val())
                     : PdFeedDir_Auto;
    PdAppendPjlLine(*output, PdNumberedPjlKey("PPSFEEDDIRECTION", n), GetFeedDirText(feedDirection),
                    AddPJLLine_QuoteWhenNeeded);

    const PdMediaData profileMedia = PdGetPaperProfileMediaData(record, Cover::sc_media);
    const PdMediaData* media = profile != 0 ? &profileMedia : nullptr;
    const std::string value = GetPPSLine(Cover::PrintType(record), bindingCode, tray, static_cast<PdTPPSTabType_e>(2),
                                         static_cast<PdPPSStaple_e>(0), static_cast<PdPPSPunch_e>(0),
                                         static_cast<PdPPSFinishStapling_e>(0), Cover::sc_pageTag, record, media);
    if (!value.empty())
        PdAppendPjlLine(*output, PdNumberedPjlKey("PERPAGESET", n), value, AddPJLLine_AlwaysQuote);
    if (GetMediaColorText(tray, record, media) ==
        GetMediaColorText(static_cast<PdMediaColorAuto_e>(13), nullptr, GetMediaColorText_AsIs))
        PdAppendPjlLine(*output, PdNumberedPjlKey("PPSMEDIACOLORNAME", n), GetCustomMediaColorName(tray, record, media),
                        AddPJLLine_AlwaysQuote);
    const unsigned int sheets = record.Member<typename Cover::Sheets>().Val();
    if (sheets >= 2)
        PdAppendPjlLine(*output, PdNumberedPjlKey("PPSINSERTPAGES", n), TlConvertToString(sheets),
                        AddPJLLine_QuoteWhenNeeded);
}

// Every page of every range, in list order.
std::string ChapterList(const PdPageRanges_t& ranges)
{
    std::string list;
    for (const PdPageRange& range : ranges) {
        for (unsigned int page = range.from; page <= range.to; ++page) {
            if (!list.empty())
                list += ',';
            list += TlConvertToString(page);
        }
    }
    return list;
}

}  // namespace

template <>
void HandlePjlCodeSingle<DtHeaderPage>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                       const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                       PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtHeaderPage>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdEnumFeature& definition = DtHeaderPage::GetFeatureData();
    const unsigned int value = source->Member<DtHeaderPage>().Val();
    const bool on = value != PdHeaderPage_None;
    PdAppendPjlLine(*output, keyword, on ? "ON" : "OFF", AddPJLLine_QuoteWhenNeeded);
    if (!on || !CountCompare(value, definition.optionCount))
        return;
    const char* code = GetPdlCode4Enums(definition, value, PdPdlLanguages::PdlLanguage_Pjl).first;
    if (code != nullptr)
        PdAppendPjlLine(*output, "HEADERPAGETRAY", code, AddPJLLine_QuoteWhenNeeded);
}

// Each cover's tray feature writes the cover's lines.
#define PD_PJL_COVER_HANDLER(Y, Prefix, Side, Printing)                                                          \
    template <>                                                                                               \
    void HandlePjlCodeSingle<Dt##Prefix##CoverTray>(const PjlParser* parser, PdCoreData* target, std::string* output, \
                                                    const PdCoreData* source, PdJobTicketLanguage_e /*language*/, \
                                                    PdSetupCodeMode_e /*mode*/)                               \
    {                                                                                                         \
        WriteCover<PjlCover<PdCover<PdCover_##Prefix>, PaperProfileFeatures_##Prefix##Cover,                  \
                            PaperProfileType_##Prefix##Cover>>(parser, target, output, source);               \
    }
PD_COVER_FAMILY_ROWS(PD_PJL_COVER_HANDLER, _)
#undef PD_PJL_COVER_HANDLER

template <>
void HandlePjlCodeSingle<DtPerfectBindTray>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                            const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                            PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtPerfectBindTray>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdCoreData& record = *source;
    const PdMediaData profileMedia = PdGetPaperProfileMediaData(record, PaperProfileType_PerfectBindCover);
    const PdMediaData* media = record.Member<DtPerfectBindPaperProfileIndex>().Val() != 0 ? &profileMedia : nullptr;
    const PdUniversalTray_e tray = PdConvertTray(record.Member<DtPerfectBindTray>().Enum());
    const std::string color = GetMediaColorText(tray, record, media);
    PdAppendPjlLine(*output, keyword,
                    GetTrayText(tray) + "," + GetMediaTypeText(tray, record, media) + "," +
                        GetMediaWeightText(tray, record, media) + "," + color,
                    AddPJLLine_AlwaysQuote);
    const std::string name = GetCustomMediaColorName(tray, record, media);
    if (color == GetMediaColorText(static_cast<PdMediaColorAuto_e>(13), nullptr, GetMediaColorText_AsIs) &&
        !name.empty())
        PdAppendPjlLine(*output, "PERFECTBINDMEDIACOLORNAME", name, AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeSingle<DtPerfectBindPaperSize>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                                 const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                                 PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtPerfectBindPaperSize>(parser, target, output, source);
    if (keyword.empty())
        return;
    const PdCoreData& record = *source;
    const std::string value = record.Member<DtPerfectBindPaperSize>() == PdPerfectBindPaperSize_PaperProfile
                                  ? CustomSize(PdPjlNumber<DtPerfectBindPaperProfileWidth>(record),
                                               PdPjlNumber<DtPerfectBindPaperProfileHeight>(record))
                                  : CustomSize(PdPjlNumber<DtPerfectBindCustomPageSizeWidth>(record),
                                               PdPjlNumber<DtPerfectBindCustomPageSizeHeight>(record));
    PdAppendPjlLine(*output, keyword, value, AddPJLLine_QuoteWhenNeeded);
}

template <>
void HandlePjlCodeSingle<DtPerfectBindPaperProfileIndex>(const PjlParser* parser, PdCoreData* target,
                                                         std::string* output, const PdCoreData* source,
                                                         PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtPerfectBindPaperProfileIndex>(parser, target, output, source);
    if (keyword.empty())
        return;
    const unsigned int profile = source->Member<DtPerfectBindPaperProfileIndex>().Val();
    if (profile != 0)
        PdAppendPjlLine(*output, keyword, TlConvertToString(profile), AddPJLLine_QuoteWhenNeeded);
}

template <>
void HandlePjlCodeSingle<DtChapterMode>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                        const PdCoreData* source, PdJobTicketLanguage_e language,
                                        PdSetupCodeMode_e /*mode*/)
{
    const std::string keyword = PdWritingPjlKeyword<DtChapterMode>(parser, target, output, source);
    if (keyword.empty() || !IsPjlCodeRelevantForPjlMode(language, DtChapterMode::GetFeatureData().languages.pjlMode))
        return;
    const PdCoreData& record = *source;
    PdPageRanges_t chapters;
    std::size_t position = 0;
    PdReadRangeFromBuffer(record.Member<DtChapterPages>().Val(), DtChapterPages::sc_count, position, chapters);
    const bool on = !chapters.empty() && record.Member<DtChapterMode>() != PdChapterMode_False;
    PdAppendPjlLine(*output, keyword, on ? "ON" : "OFF", AddPJLLine_QuoteWhenNeeded);
    if (on)
        PdAppendPjlLine(*output, "CHAPTER", ChapterList(chapters), AddPJLLine_AlwaysQuote);
}

// Written for every ticket: the feature has no keyword of its own.
template <>
void HandlePjlCodeSingle<DtTabImageShift>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                          const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const bool on = source->Member<DtTabImageShift>() == PdTabImageShift_True;
    PdAppendPjlLine(*output, "TABIMAGESHIFT", on ? "ON" : "OFF", AddPJLLine_QuoteWhenNeeded);
    if (on)
        PdAppendPjlLine(*output, "TABIMAGESHIFTINFO", PdPjlNumber<DtTabImageShiftRange>(*source),
                        AddPJLLine_QuoteWhenNeeded);
}
