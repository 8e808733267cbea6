/*
 * Builds the PostScript text for the end of setup, each page's setup, the page trailer and the job
 * trailer, mostly from the settings in a PdCoreData record. The functions return strings and write
 * nothing themselves; procedure calls come from a PostScriptGuard local to each build. The page
 * setup also takes a paper argument worked out from the decoded tray entries, where an empty
 * string means that no paper call is made.
 */
#include "filter/filter_postscript_code.h"

#include <cstring>
#include <ctime>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/page_size_table.h"
#include "core/postscript/page_size_code.h"
#include "core/postscript/postscript_guard.h"
#include "core/ranges/corrected_tray_list.h"
#include "core/ranges/page_specific_entry.h"
#include "core/record/feature_traits.h"
#include "filter/tab_dictionary_code.h"
#include "util/base/unit_scaling.h"
#include "util/codecs/hex.h"
#include "util/conversions/string_conversions.h"

// Goes out as plain text in the page trailer and as a hex string in the end-setup code; both are
// made from this constant, so they cannot drift apart.
const char sc_sTalmoPageTrailer[] = "%%TALMOPAGETRAILER%%";

namespace {

// Both known tests come before the get, so a job without the dictionary or the procedure passes
// over this without a PostScript error.
const char sc_tabCall[] =
    "\r\nuserdict /TalmoTABdict known { userdict /TalmoTABdict get /Talmo_TP1 known { userdict /TalmoTABdict get "
    "/Talmo_TP1 get exec } if } if\r\n";

// The largest page number that survives the cast to unsigned short; 65536 would wrap to 0.
constexpr unsigned int sc_lastPagePaperPage = 65535;
constexpr int sc_lastTargetPaperSize = 28;

const std::string& PageTrailerMarkerHex()
{
    // The angle brackets make a PostScript hex string, and strlen leaves the closing NUL out of
    // it.
    static const std::string hex =
        "<" + TlHexEncode(reinterpret_cast<const unsigned char*>(sc_sTalmoPageTrailer), std::strlen(sc_sTalmoPageTrailer)) +
        ">";
    return hex;
}

template <class Dt, class Index>
std::string PpdCodeOf(Index index)
{
    const auto& definition = Dt::GetFeatureData();
    // A refused index and an option without a PPD code both give an empty string, which
    // NameArgument() keeps empty.
    if (!CountCompare(index, definition.optionCount))
        return std::string();
    const char* code = GetPdlCode4Enums(definition, index, PdPdlLanguages::PdlLanguage_Ppd).first;
    return code != nullptr ? std::string(code) : std::string();
}

// "/" and the code, or nothing for a choice without one.
std::string NameArgument(const std::string& code)
{
    return code.empty() ? std::string() : "/" + code;
}

std::string EntryArgument(const PdCoreData& record, const PdRangeOf<PdTrayData>& entry)
{
    const PdFinalPageSize size = PdGetFinalPageSize(record, entry);
    // A size outside the page size list has no name to give, so its width and height go out as a
    // two-element array.
    if (size.pageSize == sc_noPageSize) {
        return "[" + TlConvertToString(TlConvertFactor(size.width, 1000, 10)) + " " +
               TlConvertToString(TlConvertFactor(size.height, 1000, 10)) + "]";
    }
    return NameArgument(PpdCodeOf<DtPageSize>(static_cast<int>(size.pageSize)));
}

std::string TargetArgument(const PdCoreData& record)
{
    int target = record.Member<DtTargetPaperSize>().Val();
    if (target < 0 || target > sc_lastTargetPaperSize)
        target = PdTargetPaperSize_Auto;
    // A profile index of 0 leaves the target as it is; otherwise the profile's page size decides.
    if (target == PdTargetPaperSize_PaperProfile && record.Member<DtMainPaperProfileIndex>().Val() != 0)
        target = PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val()));
    // 28 passes the range check above but still ends as Auto, while -1 or 29 has already become
    // Auto there.
    if (target == sc_lastTargetPaperSize)
        target = PdTargetPaperSize_Auto;
    return NameArgument(PpdCodeOf<DtTargetPaperSize>(target));
}

}  // namespace

std::string PdGetPagePaperArgument(const PdCoreData& record, unsigned int page, PdSetupCodeMode_e mode)
{
    if (page < 1 || page > sc_lastPagePaperPage)
        return std::string();
    PdTrayRanges_t entries;
    PdDecodeToCorrectedList(record, entries, PPSCorrection_TabDictionary, mode);
    if (entries.empty())
        return std::string();
    const PdPageRanges_t thisPage{PdPageRange(static_cast<unsigned short>(page))};
    // The first entry that covers the page and is neither a tab nor a blank insert decides. With
    // entries for pages 1-2 and 3-5, page 3 skips the first and takes the second.
    for (const auto& entry : entries) {
        if (entry.value.IsTab() || entry.value.IsBlankInsert() || !PdDoRangesIntersect(entry.ranges, thisPage))
            continue;
        const std::string argument = EntryArgument(record, entry);
        if (!argument.empty())
            return argument;
        // Later entries are not tried when the deciding one has no code; the page falls back to
        // the job's target size, as does a page that no entry covers.
        break;
    }
    return TargetArgument(record);
}

namespace {

// The procedure sets before the tab code.
std::string EndSetupProcedures()
{
    PostScriptGuard guard;
    std::string code = guard.AddDict("Talmo_V11", PageTrailerMarkerHex());
    code += guard.ExecuteFunction("Talmo_NupP0", std::string());
    return code;
}

}  // namespace

std::string PdGetEndSetupCode(const PdCoreData& record, PdSetupCodeMode_e mode)
{
    // The tab code asks for the time only when the job has tabs to name fonts for.
    return EndSetupProcedures() + PdGetTabCode(record, mode);
}

std::string PdGetEndSetupCode(const PdCoreData& record, PdSetupCodeMode_e mode, unsigned int tabFontSeed)
{
    // The order is the same as in the overload above, but the caller supplies the font seed.
    return EndSetupProcedures() + PdGetTabCode(record, mode, tabFontSeed);
}

std::string PdGetPageSetupCode(const PdCoreData& record, unsigned int page, PdSetupCodeMode_e mode)
{
    PostScriptGuard guard;
    std::string code = sc_tabCall;
    code += guard.ExecuteFunction("Talmo_P4", std::string());
    code += GetPageSizeCode(guard, record);
    const std::string paper = PdGetPagePaperArgument(record, page, mode);
    // An empty argument leaves out this call alone; Talmo_P8_MAC follows on every page.
    if (!paper.empty())
        code += guard.ExecuteFunction("Talmo_P8", paper);
    code += guard.ExecuteFunction("Talmo_P8_MAC", std::string());
    // undef raises no error for a missing key, so repeating it on each page does no harm.
    if (record.Member<DtPageSpecificTrays>() == PdGetCoreDefaults().Member<DtPageSpecificTrays>())
        code += "\r\nuserdict /TLOVPluginEndPageSetupCallBack undef\r\n";
    return code;
}

bool PdIsPageSetupCodeFixed(const PdCoreData& record, PdSetupCodeMode_e mode)
{
    // Without page-specific entries every page's paper argument is empty, and the rest of the
    // code depends on the record alone.
    PdTrayRanges_t entries;
    // The correction and mode must match those in PdGetPagePaperArgument(), or this answer could
    // contradict the code made there. A single entry covering all pages still gives false.
    PdDecodeToCorrectedList(record, entries, PPSCorrection_TabDictionary, mode);
    return entries.empty();
}

std::string PdGetPageTrailerCode(const PdCoreData& /*record*/, unsigned int /*page*/)
{
    // Made once: a job of many pages asks for it at every page.
    static const std::string code = [] {
        PostScriptGuard guard;
        // The marker is a PostScript comment, so without the line break after it the text that
        // follows would be swallowed.
        return "\r\n" + guard.ExecuteFunction("Talmo_NupP3", std::string()) + sc_sTalmoPageTrailer + "\r\n";
    }();
    return code;
}

std::string PdGetTrailerCode(const PdCoreData& /*record*/, unsigned int /*pages*/)
{
    PostScriptGuard guard;
    // The guarded tab call runs here once more, ahead of Talmo_P6, as it does at the start of each
    // page's setup.
    return sc_tabCall + guard.ExecuteFunction("Talmo_P6", std::string());
}
