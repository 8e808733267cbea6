// The paper lists of the queue, the page size and target paper size taken from a paper, and the
// preview's description of the final page size.

#include "app_model/papers/papers.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"
#include "core/paper/custom_papers.h"
#include "core/paper/final_page_size.h"
#include "core/paper/page_size_text.h"
#include "core/ppd/queue_papers.h"
#include "util/base/unit_scaling.h"
#include "util/text/utf8_text.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows of the built-in text table.
constexpr unsigned long sc_textCustom = 889;     // L10N_OPT_PAGESIZE_CUSTOM
constexpr unsigned long sc_textUnitMm = 710;     // L10N_PAPERSIZE_TT_UNITMM
constexpr unsigned long sc_textUnitInch = 726;   // L10N_PAPERSIZE_TT_UNITINCH
constexpr unsigned long sc_textCoverSize = 1097;  // L10N_LBL_PERFECTBINDPAPERSIZE

constexpr PdTargetPaperSize_e sc_targetAuto = static_cast<PdTargetPaperSize_e>(0);
constexpr PdTargetPaperSize_e sc_targetPaperProfile = static_cast<PdTargetPaperSize_e>(1);

// A paper's micrometres in the unit of the custom-size features.
unsigned int FeatureLength(std::uint32_t micrometres, std::uint32_t unitValue)
{
    // Scales from 1000 to the millimetre to the feature's own unit value: at 10000 to the
    // millimetre, 141111 micrometres become 1411110.
    return TlConvertFactor(static_cast<unsigned int>(micrometres), 1000u, unitValue);
}

std::string NameOf(const PdPageSizeData& paper)
{
    return std::string(paper.name, strnlen(paper.name, sizeof(paper.name)));
}

// UTF-8 text of the id in the language, as the model localises.
wxString Localize(PdLanguage_e language, unsigned long textId)
{
    return wxString::FromUTF8(LocalizeFeature(language, textId));
}

using Formats = PdPageSizeDescriptionFormats;

// The describing functions ask this first, because Described tests for the formats by exclusion: a
// value of 3 would pass both of its != tests and give label and size run together without the line
// feed.
bool IsKnownFormat(Formats::PageSizeDescriptionFormat_e format)
{
    return format == Formats::PageSizeDescription_NameAndSize || format == Formats::PageSizeDescription_Name ||
           format == Formats::PageSizeDescription_Size;
}

// "210.0x297.0 mm" or "8.27x11.69 inch" at the factor; nothing for a unit that is neither.
wxString SizeText(std::uint32_t width, std::uint32_t height, std::uint32_t factor, PdLanguage_e language,
                  unsigned int unit)
{
    // Has to come before the choices below, which take every unit but 0 as inches; a unit of 2
    // would otherwise get a size in inches.
    if (unit != 0 && unit != 1)
        return wxString();
    const std::string suffix = " " + LocalizeFeature(language, unit == 0 ? sc_textUnitMm : sc_textUnitInch);
    return wxString::FromUTF8(
        FormatPageSize(width, height, factor, unit == 0 ? FormatPageSize_Millimetres : FormatPageSize_Inches, "", "x",
                       suffix)
            .c_str());
}

// The label, a line feed and the size as the format asks; the size is asked for only when wanted.
template <class Size>
wxString Described(Formats::PageSizeDescriptionFormat_e format, const wxString& label, Size&& size)
{
    wxString text;
    if (format != Formats::PageSizeDescription_Size)
        text += label;
    if (format == Formats::PageSizeDescription_NameAndSize)
        text += wxT("\n");
    // The callable runs here and nowhere else, so a request for the name alone skips its
    // conversions and, for the trim line, the request for the paper list.
    if (format != Formats::PageSizeDescription_Name)
        text += size();
    return text;
}

}  // namespace

void PdGetBuiltInPapers(PdLanguage_e language, std::list<PdPageSizeData>& papers)
{
    const PdEnumFeature& definition = gc_dfPageSize;
    // Holds the loop to the options array even if the definition states more options than the
    // array has room for.
    const unsigned int count =
        definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
    for (unsigned int id = 0; id < count; ++id) {
        PdPageSizeData paper;
        // The option index is itself the page size value, so the options must stay in the order of
        // PdPageSize_e: option 1 gives page size 1, which the tests expect as 210000 by 297000
        // micrometres.
        paper.pageSize = static_cast<PdPageSize_e>(id);
        const TlDimension size = PdGetPaperSizeExtensions(paper.pageSize, 1000, static_cast<PdGetPaperSizeAccuracy_e>(0));
        paper.width = static_cast<std::uint32_t>(size.width);
        paper.height = static_cast<std::uint32_t>(size.height);
        TlUtf8Copy(paper.name, Localize(language, definition.options[id].textId).utf8_str().data(),
                   sizeof(paper.name));
        papers.push_back(paper);
    }
}

bool PdReadPapers(const wxString& printerName, PdLanguage_e language, std::list<PdPageSizeData>& papers)
{
    papers.clear();
    const PdPrinter printer(printerName.utf8_string());
    // The || keeps an invalid printer from being asked. A printer that is not valid and one whose
    // papers cannot be read both end with the built-in papers.
    const bool builtIn = !printer.IsValid() || !printer.EnumPaperData(papers);
    if (builtIn)
        PdGetBuiltInPapers(language, papers);
    // Added whichever source was taken, and before the sort, so that the user's papers take their
    // sorted place among the queue's: the tests get Engine Z and Mine ahead of the queue's Poster.
    PdReadCustomPaperSizes(papers);
    // list::sort keeps equal papers in the order they were added. That matters to the lookups
    // below, which take the first paper with a given page size.
    papers.sort();
    return builtIn;
}

PdPaperSizeValues PdPageSizeValuesOf(const PdPageSizeData& paper)
{
    const bool custom = paper.pageSize == sc_customPageSize;
    PdPaperSizeValues values;
    values.name = NameOf(paper);
    values.type = static_cast<unsigned char>(paper.kind);
    values.width = custom ? FeatureLength(paper.width, gc_dfCustomPageSizeWidth.unitValue) : 0u;
    values.height = custom ? FeatureLength(paper.height, gc_dfCustomPageSizeHeight.unitValue) : 0u;
    values.size = static_cast<unsigned char>(paper.pageSize);
    return values;
}

std::optional<PdPaperSizeValues> PdTargetPaperSizeValuesOf(PdTargetPaperSize_e value, const PdPageSizeData* paper)
{
    const bool withoutPaper = value == sc_targetAuto || value == sc_targetPaperProfile;
    // Both sides must agree: values 0 and 1 come without a paper, the others with one. Value 0
    // with an A4 paper gives true against false and value 5 without a paper false against true, so
    // both are turned away.
    if (withoutPaper != (paper == nullptr))
        return std::nullopt;
    bool custom = false;
    if (paper != nullptr) {
        // A custom target skips the mapping check below. Value 28 with a B5 paper is not custom
        // here and fails that check, as B5 is not the page size 28 maps to.
        custom = value == sc_customTargetPaperSize && paper->pageSize == sc_customPageSize;
        if (!custom && paper->pageSize != PdTargetPaperSizeToPageSize(value))
            return std::nullopt;
    }
    PdPaperSizeValues values;
    values.name = paper != nullptr ? NameOf(*paper) : std::string();
    // Type 1 needs a custom paper of kind 1; a standard paper gives 0 whatever its kind, whereas
    // PdPageSizeValuesOf passes the kind on as it is.
    values.type = static_cast<unsigned char>(custom && paper->kind == 1 ? 1 : 0);
    values.width = custom ? FeatureLength(paper->width, gc_dfCustomTargetPaperSizeWidth.unitValue) : 0u;
    values.height = custom ? FeatureLength(paper->height, gc_dfCustomTargetPaperSizeHeight.unitValue) : 0u;
    values.size = static_cast<unsigned char>(value);
    return values;
}

wxString PdPreviewPageSizeDescription(const PdCoreData& source,
                                      PdPageSizeDescriptionFormats::PageSizeDescriptionFormat_e format,
                                      PdLanguage_e language, unsigned int unit,
                                      const std::function<const std::list<PdPageSizeData>&()>& papers)
{
    if (!IsKnownFormat(format))
        return wxString();
    const PdFinalPageSize finalSize = PdGetFinalPageSize(source);
    std::uint32_t width = finalSize.width;
    std::uint32_t height = finalSize.height;
    wxString text;
    if (format != Formats::PageSizeDescription_Size) {
        // The name to fall back on, both for a standard size the list lacks and for a custom size
        // whose own name is not to be shown.
        wxString name = Localize(language, sc_textCustom);
        if (finalSize.pageSize != sc_customPageSize) {
            for (const PdPageSizeData& paper : papers()) {
                if (paper.pageSize == finalSize.pageSize) {
                    name = wxString::FromUTF8(NameOf(paper).c_str());
                    width = paper.width;
                    height = paper.height;
                    break;
                }
            }
        } else if (finalSize.name[0] != '\0') {
            const unsigned int target = source.Member<DtTargetPaperSize>().Val();
            const bool customTarget = target == sc_customTargetPaperSize && source.Member<DtTargetPaperSizeType>().Val() == 1;
            // The record's own page size counts only while target size and layout are both 0. For
            // the target as for the page, the type must be 1 before the stored name replaces
            // "Custom".
            const bool customPage = source.Member<DtPageSize>().Val() == sc_customPageSize && target == 0 &&
                                    source.Member<DtLayout>().Val() == 0 && source.Member<DtPageSizeType>().Val() == 1;
            if (customTarget || customPage)
                name = wxString::FromUTF8(std::string(finalSize.name, strnlen(finalSize.name, sizeof(finalSize.name))).c_str());
        }
        text += name;
        if (format == Formats::PageSizeDescription_NameAndSize)
            text += wxT("\n");
    }
    // Written last because the lookup above may have replaced width and height with the listed
    // paper's.
    if (format != Formats::PageSizeDescription_Name)
        text += SizeText(width, height, 1000, language, unit);
    return text;
}

void PdPreviewPageSizeDescriptionUsage(const PdCoreData& r, std::list<PdDataTraitReference>& traits)
{
    // Goes behind whatever the caller's list already holds, in a fixed order that the tests
    // compare entry by entry. A feature newly read by the description belongs here too, or the
    // list no longer tells what the text depends on.
    traits.insert(traits.end(),
                  {r.Member<DtPageSize>(), r.Member<DtCustomPageSizeWidth>(), r.Member<DtCustomPageSizeHeight>(),
                   r.Member<DtPageSizeName>(), r.Member<DtPageSizeType>(), r.Member<DtFeedDir>(),
                   r.Member<DtTargetPaperSize>(), r.Member<DtCustomTargetPaperSizeWidth>(),
                   r.Member<DtCustomTargetPaperSizeHeight>(), r.Member<DtTargetPaperSizeName>(),
                   r.Member<DtTargetPaperSizeType>(), r.Member<DtMainPaperProfileSize>(),
                   r.Member<DtMainPaperProfileWidth>(), r.Member<DtMainPaperProfileHeight>(),
                   r.Member<DtMainPaperProfileIndex>(), r.Member<DtMainPaperProfileFeedDir>(), r.Member<DtLayout>(),
                   r.Member<DtNUpCount>(), r.Member<DtOrientation>(), r.Member<DtBinding>(), r.Member<DtStaple>(),
                   r.Member<DtPunch>()});
}

wxString PdTrimLineSizeDescription(const PdCoreData& record,
                                   PdPageSizeDescriptionFormats::PageSizeDescriptionFormat_e format,
                                   PdLanguage_e language, unsigned int unit,
                                   const std::function<const std::list<PdPageSizeData>&()>& papers)
{
    if (!IsKnownFormat(format))
        return wxString();
    const unsigned int value = record.Member<DtTrimLineSize>().Val();
    const PdEnumFeature& definition = gc_dfTrimLineSize;
    // An index into options is taken only below optionCount. The no-size value and anything beyond
    // the table read as "Custom", as does value 27 in the tests.
    const unsigned long textId = value == sc_noTrimLineSize || value >= definition.optionCount
                                     ? sc_textCustom
                                     : definition.options[value].textId;
    return Described(format, Localize(language, textId), [&]() {
        const unsigned int unitValue = gc_dfTrimLineCustomPageSizeWidth.unitValue;
        // The reverse of FeatureLength, since SizeText is given 1000 as its factor: a stored
        // 2100000 at 10000 to the millimetre becomes 210000 and reads 210.0 mm.
        std::uint32_t width = TlConvertFactor(record.Member<DtTrimLineCustomPageSizeWidth>().Val(), unitValue, 1000u);
        std::uint32_t height =
            TlConvertFactor(record.Member<DtTrimLineCustomPageSizeHeight>().Val(), unitValue, 1000u);
        const auto trimLine = static_cast<PdTrimLineSize_e>(value);
        // The custom and no-size values keep the record's extents and do not ask for the list.
        // With A3 listed the text gives 297.0x420.0 mm; without it the record's extents stay in
        // place.
        if (value != PdTrimLineSize_Custom && trimLine != sc_noTrimLineSize) {
            const PdPageSize_e pageSize = PdTrimLineSizeToPageSize(trimLine);
            for (const PdPageSizeData& paper : papers()) {
                if (paper.pageSize == pageSize) {
                    width = paper.width;
                    height = paper.height;
                    break;
                }
            }
        }
        return SizeText(width, height, 1000, language, unit);
    });
}

wxString PdPerfectBindingCoverSizeDescription(const PdCoreData& record,
                                              PdPageSizeDescriptionFormats::PageSizeDescriptionFormat_e format,
                                              PdLanguage_e language, unsigned int unit)
{
    if (!IsKnownFormat(format) || record.Member<DtPerfectBindMode>().Val() == 0)
        return wxString();
    return Described(format, Localize(language, sc_textCoverSize), [&]() {
        // One factor has to serve both extents in SizeText, so each is brought to the larger unit
        // value, the finer of the two. With equal unit values the numbers stay as stored.
        const unsigned int factor = std::max(gc_dfPerfectBindCustomPageSizeWidth.unitValue,
                                             gc_dfPerfectBindCustomPageSizeHeight.unitValue);
        const unsigned int width = TlConvertFactor(record.Member<DtPerfectBindCustomPageSizeWidth>().Val(),
                                                   gc_dfPerfectBindCustomPageSizeWidth.unitValue, factor);
        const unsigned int height = TlConvertFactor(record.Member<DtPerfectBindCustomPageSizeHeight>().Val(),
                                                    gc_dfPerfectBindCustomPageSizeHeight.unitValue, factor);
        return SizeText(width, height, factor, language, unit);
    });
}
