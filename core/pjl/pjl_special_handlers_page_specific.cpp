// The page-specific tray and forms lines. Both only write: page-specific settings are never read
// back from a ticket.

#include "core/definitions/feature_families.h"
#include "core/pjl/pjl_handlers.h"
#include "core/pjl/pjl_page_specific_lines.h"
#include "core/ranges/corrected_tray_list.h"
#include "core/ranges/forms_lines.h"

namespace {

// Numbers 1 to 4 belong to the covers that are set, in cover family order, 5 to an insertion
// before the first page.
static_assert(sc_nPerPageSetBeforeFirstPageNumber == PdCovers_t::sc_count + 1, "the number after the covers'");
unsigned int SkipReservedNumbers(const PdCoreData& record, unsigned int number, bool beforeFirstPage)
{
    bool reserved[PdCovers_t::sc_count + 1] = {};
    PdForEachMember(PdCovers_t{}, [&](auto cover) {
        using Cover = decltype(cover);
        reserved[Cover::sc_key] = record.Member<typename Cover::Tray>().Val() != 0;
    });
    reserved[PdCovers_t::sc_count] = beforeFirstPage;
    while (number >= 1 && number <= sizeof reserved / sizeof reserved[0] && reserved[number - 1])
        ++number;
    return number;
}

// In job files an inserted tab is described as the blank sheet it stands for.
PdPPSPrintType_e PrintTypeToWrite(const PdRangeOf<PdTrayData>& entry, PdSetupCodeMode_e mode)
{
    const PdTrayData& tray = entry.value;
    if (mode != PdSetupCodeMode_JobFile || !tray.IsTab() || tray.tab.insert == PdTPPSInsert_Off)
        return static_cast<PdPPSPrintType_e>(tray.printType);
    if (tray.tab.insert == PdTPPSInsert_Before && !entry.ranges.empty() && entry.ranges.front().from == 1)
        return PdPPSPrintType_InsertBlankBeforeFstPage;
    return PdPPSPrintType_InsertBlankSheet;
}

}  // namespace

template <>
void HandlePjlCodeArray<DtPageSpecificTrays>(const DtPageSpecificTrays::Definition_t& /*definition*/,
                                             const PjlParser* parser, PdCoreData* target, std::string* output,
                                             const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                             PdSetupCodeMode_e mode)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const PdCoreData& record = *source;
    PdTrayRanges_t list;
    PdDecodeToCorrectedList(record, list, PPSCorrection_Output, mode);
    const char* bindingCode =
        GetPdlCode4Enums(DtBinding::GetFeatureData(), record.Member<DtBinding>().Val(), PdPdlLanguages::PdlLanguage_Pjl)
            .first;

    bool beforeFirstPage = false;
    for (const PdRangeOf<PdTrayData>& entry : list)
        beforeFirstPage = beforeFirstPage ||
                          PdTrayData::IsInsertionBeforeFirstPage(static_cast<PdPPSPrintType_e>(entry.value.printType));

    std::string tab1Text;
    std::string tab2Text;
    unsigned int number = 1;
    for (const PdRangeOf<PdTrayData>& entry : list) {
        if (number >= sc_nPerPageSetNumberLimit)
            break;
        const PdTrayData& tray = entry.value;
        const PdMediaData* media = PdIsPpsPaperByProfile(tray) ? &tray.media : nullptr;
        const PdPPSPrintType_e printType = PrintTypeToWrite(entry, mode);
        const bool insertion = PdTrayData::IsInsertionBeforeFirstPage(printType);
        beforeFirstPage = beforeFirstPage || insertion;

        PdPageRanges_t ranges = entry.ranges;
        if (mode == PdSetupCodeMode_JobFile && tray.IsTab() && tray.tab.insert == PdTPPSInsert_Before)
            ranges -= 1;  // inserted before page p is inserted after page p-1

        std::list<std::string> values;
        GetPPSLine(printType, bindingCode, PdConvertTray(static_cast<PdPPSInputSlot_e>(tray.inputSlot)),
                   tray.IsTab() ? static_cast<PdTPPSTabType_e>(tray.tab.tabType) : static_cast<PdTPPSTabType_e>(2),
                   static_cast<PdPPSStaple_e>(tray.staple), static_cast<PdPPSPunch_e>(tray.punch),
                   static_cast<PdPPSFinishStapling_e>(tray.finishStapling), ranges, record, media, values);

        number = SkipReservedNumbers(record, number, beforeFirstPage);
        if (insertion) {
            unsigned int fixed = sc_nPerPageSetBeforeFirstPageNumber;
            *output += AddPpsLines(record, values, entry, fixed, tab1Text, tab2Text, media, mode);
        } else {
            *output += AddPpsLines(record, values, entry, number, tab1Text, tab2Text, media, mode);
        }
    }
    if (!tab1Text.empty())
        PdAppendPjlLine(*output, "OVINDEXINFO1", tab1Text, AddPJLLine_AlwaysQuote);
    if (!tab2Text.empty())
        PdAppendPjlLine(*output, "OVINDEXINFO2", tab2Text, AddPJLLine_AlwaysQuote);
}

template <>
void HandlePjlCodeArray<DtPageSpecificForms>(const DtPageSpecificForms::Definition_t& definition,
                                             const PjlParser* parser, PdCoreData* target, std::string* output,
                                             const PdCoreData* source, PdJobTicketLanguage_e language,
                                             PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const std::string keyword = PdGetPjlKeyword(definition.languages);
    if (keyword.empty() || !IsPjlCodeRelevantForPjlMode(language, definition.languages.pjlMode))
        return;
    PdFormRanges_t list;
    std::list<std::string> texts;
    PdDecodeToCorrectedList(*source, list, texts);
    constexpr unsigned int sc_mostFormsLines = 3;
    unsigned int number = 1;
    for (const std::string& text : texts) {
        if (text.empty() || number > sc_mostFormsLines)
            break;
        PdAppendPjlLine(*output, keyword + TlConvertToString(number), text, AddPJLLine_AlwaysQuote);
        ++number;
    }
}
