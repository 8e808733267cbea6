#include "core/pjl/pjl_page_specific_lines.h"

#include <algorithm>
#include <vector>

#include "core/definitions/feature_families.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/pjl/pjl_line.h"
#include "core/pjl/pjl_special_handler_helpers.h"
#include "core/pjl/pjl_value_texts.h"
#include "core/record/core_data.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

namespace {

const char* const sc_sPerPageSetN = "PERPAGESET";
const char* const sc_sPerPageSetInsertPagesN = "PPSINSERTPAGES";
const char* const sc_sPerPageSetPaperN = "PPSPAPER";
const char* const sc_sPaperProfileIdN = "PPSPAPERPROFILEID";
const char* const sc_sPerPageSetCustomPaperN = "PPSCUSTOMPAPER";
const char* const sc_sPerPageSetFeedDirectionN = "PPSFEEDDIRECTION";
const char* const sc_sPerPageSetMediaColorNameN = "PPSMEDIACOLORNAME";

const char* KindText(PdPPSPrintType_e printType)
{
    switch (printType) {
    case PdPPSPrintType_PrintSingleSided:
    case PdPPSPrintType_PrintDoubleSided:
    case PdPPSPrintType_Tab: return "PRINT";
    case PdPPSPrintType_InsertBlankBeforeFstPage:
    case PdPPSPrintType_InsertBlankSheet: return "BLANK";
    default: return "THRU";
    }
}

const char* SidesText(PdPPSPrintType_e printType)
{
    switch (printType) {
    case PdPPSPrintType_InsertBlankBeforeFstPage:
    case PdPPSPrintType_InsertBlankSheet:
    case PdPPSPrintType_PrintSingleSided:
    case PdPPSPrintType_Tab: return "OFF";
    case PdPPSPrintType_PrintDoubleSided: return "ON";
    default: return "THRU";
    }
}

std::string TabText(unsigned int numberOfTabs)
{
    return numberOfTabs >= 2 ? "TAB" + TlConvertToString(numberOfTabs) : std::string("TAB");
}

std::string TabFieldText(PdTPPSTabType_e tabType, const PdCoreData& record)
{
    std::string text = "NONE";
    PdVisitMember(PdTabSets_t{}, tabType, [&](auto tabSet) {
        text = TabText(record.Member<typename decltype(tabSet)::NumOfTabs>().Val());
    });
    return text;
}

const char* StapleText(PdPPSStaple_e staple, const PdCoreData& record)
{
    switch (staple) {
    case PdPPSStaple_None: return "OFF";
    case PdPPSStaple_1StapleLeft: return "LEFT1POINT";
    case PdPPSStaple_1StapleRight: return "RIGHT1POINT";
    case PdPPSStaple_1Staple: return record.Member<DtBinding>() == PdBinding_Right ? "RIGHT1POINT" : "LEFT1POINT";
    case PdPPSStaple_2StaplesWide: return "ANY2POINTPITCH3";
    case PdPPSStaple_2StaplesNormal: return "ANY2POINTPITCH2";
    case PdPPSStaple_2StaplesNarrow: return "ANY2POINTPITCH1";
    default: return "THRU";
    }
}

const char* PunchText(PdPPSPunch_e punch)
{
    switch (punch) {
    case PdPPSPunch_None: return "OFF";
    case PdPPSPunch_2Holes: return "2";
    case PdPPSPunch_3Holes: return "3";
    case PdPPSPunch_4Holes: return "4";
    case PdPPSPunch_GBCStreampunch: return "10";
    case PdPPSPunch_GBCDoubleStreampunch: return "11";
    default: return "THRU";
    }
}

bool IsPaperSizeCodeSameAsBody(const PdTrayData& tray)
{
    return tray.paperSizeCode == PdTrayData::SameAsBodyPaperSizeCode();
}

// The tab paper of the tab type as a page size; no size for an unknown tab type.
PdPageSize_e TabPageSize(const PdCoreData& record, unsigned int tabType)
{
    PdPageSize_e size = sc_noPageSize;
    PdVisitMember(PdTabSets_t{}, static_cast<PdTPPSTabType_e>(tabType), [&](auto tabSet) {
        size = PdTabXPageSizeToPageSize(record.Member<typename decltype(tabSet)::PageSize>().Enum());
    });
    return size;
}

bool IsTabSet(unsigned int tabType)
{
    return PdVisitMember(PdTabSets_t{}, static_cast<PdTPPSTabType_e>(tabType), [](auto) {});
}

std::string PaperText(const PdCoreData& record, const PdTrayData& tray)
{
    if (tray.IsTab() && IsTabSet(tray.tab.tabType))
        return GetPageSizeText(TabPageSize(record, tray.tab.tabType));
    if (IsPaperSizeCodeSameAsBody(tray))
        return "THRU";
    return GetPageSizeText(static_cast<PdPageSize_e>(tray.pageSize));
}

PdFeedDir_e FeedDirection(const PdCoreData& record, const PdTrayData& tray)
{
    if (tray.IsTab() && tray.tab.pageMode == PdTPPSPageMode_Tab) {
        const PdPageSize_e tabPaper =
            TabPageSize(record, tray.tab.tabType != 0 ? PdTPPSTabType_Tab2 : PdTPPSTabType_Tab1);
        return static_cast<PdFeedDir_e>(1 + (PdIsSefTabPaper(tabPaper) ? 1 : 0));
    }
    return static_cast<PdFeedDir_e>(tray.feedDirection);
}

// "<tray>,<paper>,TAB[n]" of a tab set's paper.
template <class TabSet>
std::string TabDescription(const PdCoreData& record)
{
    return GetTrayText(PdConvertTray(record.Member<typename TabSet::Tray>().Enum())) + "," +
           GetPageSizeText(PdTabXPageSizeToPageSize(record.Member<typename TabSet::PageSize>().Enum())) + "," +
           TabText(record.Member<typename TabSet::NumOfTabs>().Val());
}

}  // namespace

bool PdIsPpsPaperByProfile(const PdTrayData& tray)
{
    return tray.IsPageSizeByPaperProfile() ||
           (!PdIsPageSizeInPaperProfileRequired() &&
            PdIsPaperProfileWithoutPageSize(tray.paperProfileIndex, static_cast<PdPageSize_e>(tray.pageSize),
                                            tray.width, tray.height));
}

std::string GetPPSLine(PdPPSPrintType_e printType, const char* bindingCode, PdUniversalTray_e tray,
                       PdTPPSTabType_e tabType, PdPPSStaple_e staple, PdPPSPunch_e punch,
                       PdPPSFinishStapling_e finishStapling, const char* pages, const PdCoreData& record,
                       const PdMediaData* media)
{
    if (bindingCode == nullptr || *bindingCode == '\0' || pages == nullptr)
        return std::string();
    const std::string pagesText(pages);
    if (pagesText.size() > sc_nPerPageSetMaxPagesLength)
        return std::string();
    const std::string fields[] = {
        KindText(printType),
        bindingCode,
        SidesText(printType),
        GetTrayText(tray),
        GetMediaTypeText(tray, record, media),
        GetMediaWeightText(tray, record, media),
        GetMediaColorText(tray, record, media),
        GetMediaPrepunchedText(tray, record, media),
        TabFieldText(tabType, record),
        StapleText(staple, record),
        PunchText(punch),
        finishStapling == PdPPSFinishStapling_On ? "END" : "CONT",
        pagesText,
    };
    static_assert(sizeof fields / sizeof fields[0] == 13, "a PERPAGESET value has thirteen fields");
    std::string value;
    for (const std::string& field : fields) {
        if (!value.empty())
            value += ',';
        value += field;
    }
    return value;
}

void GetPPSLine(PdPPSPrintType_e printType, const char* bindingCode, PdUniversalTray_e tray, PdTPPSTabType_e tabType,
                PdPPSStaple_e staple, PdPPSPunch_e punch, PdPPSFinishStapling_e finishStapling,
                const PdPageRanges_t& ranges, const PdCoreData& record, const PdMediaData* media,
                std::list<std::string>& values)
{
    values.clear();
    const bool beforeFirstPage = PdTrayData::IsInsertionBeforeFirstPage(printType);
    if (ranges.empty() && !beforeFirstPage)
        return;
    auto add = [&](const std::string& pages) {
        values.push_back(GetPPSLine(printType, bindingCode, tray, tabType, staple, punch, finishStapling, pages.c_str(),
                                    record, media));
    };
    if (beforeFirstPage) {
        add("F");
        return;
    }
    const std::string whole = PdRangesToString(ranges, nullptr, nullptr);
    if (!whole.empty() && whole.size() <= sc_nPerPageSetMaxPagesLength) {
        add(whole);
        return;
    }
    // Ranges without a text (invalid ones) are left out rather than written as empty fields.
    std::vector<std::string> remaining;
    std::vector<PdPageRange> sorted(ranges.begin(), ranges.end());
    std::sort(sorted.begin(), sorted.end());
    for (const PdPageRange& range : sorted) {
        std::string text = PdRangeToString(range, nullptr);
        if (!text.empty())
            remaining.push_back(std::move(text));
    }
    // Each pass takes, from the last range down, every range that still fits the chunk. A range
    // passed over never fits later in the same pass, as the chunk only grows.
    for (;;) {
        std::string chunk;
        std::vector<std::string> kept;
        for (auto range = remaining.rbegin(); range != remaining.rend(); ++range) {
            const std::size_t grown = chunk.size() + (chunk.empty() ? 0 : 1) + range->size();
            if (grown <= sc_nPerPageSetMaxPagesLength) {
                if (!chunk.empty())
                    chunk += ',';
                chunk += *range;
            } else {
                kept.push_back(*range);
            }
        }
        if (chunk.empty())
            return;
        add(chunk);
        remaining.assign(kept.rbegin(), kept.rend());
    }
}

std::string AddPpsLines(const PdCoreData& record, const std::list<std::string>& values,
                        const PdRangeOf<PdTrayData>& entry, unsigned int& number, std::string& tab1Text,
                        std::string& tab2Text, const PdMediaData* media, PdSetupCodeMode_e mode)
{
    const PdTrayData& tray = entry.value;
    const PdUniversalTray_e universalTray = PdConvertTray(static_cast<PdPPSInputSlot_e>(tray.inputSlot));
    const bool insertsSheets = tray.printType == PdPPSPrintType_InsertBlankSheet ||
                               tray.printType == PdPPSPrintType_InsertBlankBeforeFstPage ||
                               (mode == PdSetupCodeMode_JobFile && tray.IsTab() && tray.tab.insert != PdTPPSInsert_Off);
    const std::string userDefined =
        GetMediaColorText(static_cast<PdMediaColorAuto_e>(13), nullptr, GetMediaColorText_AsIs);

    std::string lines;
    for (const std::string& value : values) {
        if (number >= sc_nPerPageSetNumberLimit)
            break;
        if (value.empty())
            continue;
        PdAppendPjlLine(lines, PdNumberedPjlKey(sc_sPerPageSetN, number), value, AddPJLLine_AlwaysQuote);
        if (insertsSheets) {
            const unsigned int count = std::max<unsigned int>(1u, tray.multiInsertionCount);
            if (count >= 2)
                PdAppendPjlLine(lines, PdNumberedPjlKey(sc_sPerPageSetInsertPagesN, number), TlConvertToString(count),
                                AddPJLLine_QuoteWhenNeeded);
        }
        PdAppendPjlLine(lines, PdNumberedPjlKey(sc_sPerPageSetPaperN, number), PaperText(record, tray),
                        AddPJLLine_QuoteWhenNeeded);
        if (PdIsPpsPaperByProfile(tray))
            PdAppendPjlLine(lines, PdNumberedPjlKey(sc_sPaperProfileIdN, number),
                            TlConvertToString(tray.paperProfileIndex), AddPJLLine_QuoteWhenNeeded);
        if (tray.pageSize == sc_noPageSize && !IsPaperSizeCodeSameAsBody(tray))
            PdAppendPjlLine(lines, PdNumberedPjlKey(sc_sPerPageSetCustomPaperN, number),
                            "M," + TlConvertToString(TlConvertFactor(tray.width, 1000, 10)) + "," +
                                TlConvertToString(TlConvertFactor(tray.height, 1000, 10)),
                            AddPJLLine_QuoteWhenNeeded);
        PdAppendPjlLine(lines, PdNumberedPjlKey(sc_sPerPageSetFeedDirectionN, number),
                        GetFeedDirText(FeedDirection(record, tray)), AddPJLLine_QuoteWhenNeeded);
        if (GetMediaColorText(universalTray, record, media) == userDefined)
            PdAppendPjlLine(lines, PdNumberedPjlKey(sc_sPerPageSetMediaColorNameN, number),
                            GetCustomMediaColorName(universalTray, record, media), AddPJLLine_AlwaysQuote);
        ++number;
        if (tray.IsTab()) {
            std::string* const tabTexts[PdTabSets_t::sc_count] = {&tab1Text, &tab2Text};
            PdVisitMember(PdTabSets_t{}, static_cast<PdTPPSTabType_e>(tray.tab.tabType), [&](auto tabSet) {
                using TabSet = decltype(tabSet);
                std::string& text = *tabTexts[TabSet::sc_key];
                if (text.empty())
                    text = TabDescription<TabSet>(record);
            });
        }
    }
    return lines;
}
