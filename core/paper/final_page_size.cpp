/*
 * Resolves a record's page, target paper, paper profile, layout and finishing settings into one
 * sheet description. Both record overloads pass through FinalPageSizeOnTarget to the long
 * PdGetFinalPageSize, which brings the lengths to a common unit, settles orientation and feed
 * direction, and then takes the size from the first source that applies: paper profile, target
 * paper size, or page size enlarged by the layout. Orientation has to be known before an automatic
 * feed direction can be resolved, so the order of those steps matters. Extents leave in
 * micrometres whichever source wins.
 */
#include "core/paper/final_page_size.h"

#include "core/defaults/locale_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"
#include "util/base/value_helpers.h"
#include "util/text/utf8_text.h"

#include <algorithm>

namespace {

constexpr unsigned int sc_micrometres = 1000;
// Layout values 0 to 13 are accepted, so this is an exclusive bound, while sc_lastNUpCount below
// is itself an accepted value and is compared with <=.
constexpr unsigned int sc_layoutCount = 14;
constexpr unsigned int sc_lastNUpCount = 12;

// Layouts not listed count as one page, so their sheet is the page itself. The results 1, 2, 4 and
// 8 are exactly the cases SheetOf and SheetFromPoints distinguish; a new count here needs a case
// in both.
unsigned int PagesPerSheet(PdLayout_e layout)
{
    switch (layout) {
    case PdLayout_AdhBinding:
    case PdLayout_Booklet:
    case PdLayout_2in1:
    case PdLayout_2Repeat:
    case PdLayout_2RepeatReverseLeft:
    case PdLayout_2RepeatReverseRight:
    case PdLayout_2RepeatReverseTop:
    case PdLayout_2RepeatReverseBottom: return 2;
    case PdLayout_4in1Horizontal:
    case PdLayout_4in1Vertical:
    case PdLayout_4Repeat: return 4;
    case PdLayout_8Repeat: return 8;
    default: return 1;
    }
}

// n pages of (w, h) side by side: (w, h), (h, 2w), (2w, 2h) or (2h, 4w).
TlDimension SheetOf(const TlDimension& page, unsigned int n)
{
    switch (n) {
    case 2: return TlDimension(page.height, 2 * page.width);
    case 4: return TlDimension(2 * page.width, 2 * page.height);
    case 8: return TlDimension(2 * page.height, 4 * page.width);
    default: return page;
    }
}

// A length of `times` pages in 1/u mm from its point extent.
unsigned int PointsToUnits(double points, unsigned int times, unsigned int unitDenominator)
{
    // The multiplication comes before the single rounding, so the error does not grow with the
    // number of pages. For 792 points, two pages and whole millimetres this gives 558.8, hence
    // 559; rounding one page to 279 first and doubling it would give 558.
    return TlRound<unsigned int>(25.4 * times * unitDenominator * points / 72.0);
}

// Arranges the pages as SheetOf does, but hands the page count to PointsToUnits instead of
// multiplying lengths that are already rounded. The two switches must stay in step.
TlDimension SheetFromPoints(const PDLPageSize2Size& row, unsigned int n, unsigned int u)
{
    switch (n) {
    case 2: return TlDimension(PointsToUnits(row.heightPoints, 1, u), PointsToUnits(row.widthPoints, 2, u));
    case 4: return TlDimension(PointsToUnits(row.widthPoints, 2, u), PointsToUnits(row.heightPoints, 2, u));
    case 8: return TlDimension(PointsToUnits(row.heightPoints, 2, u), PointsToUnits(row.widthPoints, 4, u));
    default: return TlDimension(PointsToUnits(row.widthPoints, 1, u), PointsToUnits(row.heightPoints, 1, u));
    }
}

// Every value other than portrait turns into portrait, including the undetermined value 2, so
// callers have to check the range first.
PdOrientation_e Turned(PdOrientation_e orientation)
{
    return orientation == PdOrientation_Port ? PdOrientation_Land : PdOrientation_Port;
}

// With 2, 6 or 8 pages the sheet lies the other way round from its pages; the remaining counts
// keep the page's orientation.
bool IsTurningNUpCount(PdNUpCount_e nUpCount)
{
    switch (nUpCount) {
    case PdNUpCount_2:
    case PdNUpCount_2Reverse:
    case PdNUpCount_6:
    case PdNUpCount_6Reverse:
    case PdNUpCount_8:
    case PdNUpCount_8Reverse: return true;
    default: return false;
    }
}

template <class Dt>
unsigned int UnitOf()
{
    return Dt::GetFeatureData().unitValue;
}

// Units are parts per millimetre: 2100 in tenths of a millimetre becomes 210000 when the common
// unit is 1000.
unsigned int ToCommon(unsigned int value, unsigned int unit, unsigned int common)
{
    return TlConvertFactor(value, unit, common);
}

}  // namespace

// Only the page size is a real default; width and height stay 0 until a calculation fills them.
PdFinalPageSize::PdFinalPageSize() : pageSize(PdGetDefaultPageSize()) {}

unsigned int PdGetCommonLengthDenominator()
{
    // Computed on the first call and kept from then on. A larger value means a finer unit, hence
    // the maximum; the closing 1u keeps the denominator from being 0.
    static const unsigned int s_denominator = std::max(
        {UnitOf<DtCustomPageSizeWidth>(), UnitOf<DtCustomPageSizeHeight>(), UnitOf<DtCustomTargetPaperSizeWidth>(),
         UnitOf<DtCustomTargetPaperSizeHeight>(), UnitOf<DtMainPaperProfileWidth>(),
         UnitOf<DtMainPaperProfileHeight>(), 1u});
    return s_denominator;
}

void CalculatePageSizeFromLayout(PdLayout_e layout, PdPageSize_e pageSize, const TlDimension& customSize,
                                 unsigned int unitDenominator, PdGetPaperSizeAccuracy_e accuracy,
                                 PdPageSize_e* sheetSize, TlDimension* sheetDimensions)
{
    if (sheetSize == nullptr && sheetDimensions == nullptr)
        return;
    const unsigned int n = PagesPerSheet(layout);
    // A custom size is multiplied as it stands: unitDenominator and accuracy play no part, and the
    // sheet remains custom even if its extents happen to match a standard size.
    if (pageSize == sc_noPageSize) {
        if (sheetSize != nullptr)
            *sheetSize = sc_noPageSize;
        if (sheetDimensions != nullptr)
            *sheetDimensions = SheetOf(customSize, n);
        return;
    }
    const PDLPageSize2Size* const row = FindPageSizeDataFor(pageSize);
    // For a size without a table row neither output is written, so callers should preset what they
    // pass in.
    if (row == nullptr)
        return;
    const PdPageSize_e sheet = n == 1 ? pageSize : GetNupPageSize(row, n);
    if (sheetSize != nullptr)
        *sheetSize = sheet;
    if (sheetDimensions == nullptr)
        return;
    // The point-based result is derived from the single page's row even when a standard sheet was
    // found, so it can differ slightly from that sheet's own extents.
    if (accuracy != PdGetPaperSizeAccuracy_Micrometres) {
        *sheetDimensions = SheetFromPoints(*row, n, unitDenominator);
        return;
    }
    TlDimension micrometres = SheetOf(TlDimension(row->widthMicrometres, row->heightMicrometres), n);
    // A standard sheet takes its extents from its own row, because doubling a page can miss the
    // nominal size: two A5 pages of 148 x 210 mm make 210 x 296 mm, while A4 is 210 x 297 mm. The
    // multiplied extents remain only when no standard size was found.
    if (sheet != sc_noPageSize) {
        const PDLPageSize2Size* const sheetRow = FindPageSizeDataFor(sheet);
        if (sheetRow == nullptr)
            return;
        micrometres = TlDimension(sheetRow->widthMicrometres, sheetRow->heightMicrometres);
    }
    *sheetDimensions = TlConvertFactor(micrometres, sc_micrometres, unitDenominator);
}

// Expects portrait or landscape. The n-up count has an influence only without a layout or with a
// booklet; the other layouts decide alone.
PdOrientation_e PdGetFinalOrientation(PdLayout_e layout, PdNUpCount_e nUpCount, PdOrientation_e orientation)
{
    switch (layout) {
    case PdLayout_None: return IsTurningNUpCount(nUpCount) ? Turned(orientation) : orientation;
    // The booklet turns the sheet once and a turning n-up count turns it again, so a portrait
    // booklet with 2-up ends as portrait, and with 4-up as landscape.
    case PdLayout_Booklet: {
        const PdOrientation_e turned = Turned(orientation);
        return IsTurningNUpCount(nUpCount) ? Turned(turned) : turned;
    }
    case PdLayout_4in1Horizontal:
    case PdLayout_4in1Vertical:
    case PdLayout_4Repeat: return orientation;
    default: return Turned(orientation);
    }
}

// PdGetFinalPageSize relies on this to decide whether an automatic feed direction must be
// resolved. Any punch value other than none counts, whereas a single staple counts only together
// with the Z-fold.
bool PdIsBindingSideRelevant(PdStaple_e staple, PdPunch_e punch, PdFold_e fold)
{
    const bool twoStaples = staple == PdStaple_2StaplesWide || staple == PdStaple_2StaplesNormal ||
                            staple == PdStaple_2StaplesNarrow;
    const bool oneStaple =
        staple == PdStaple_1StapleLeft || staple == PdStaple_1StapleRight || staple == PdStaple_1Staple;
    return twoStaples || punch != PdPunch_None || (fold == PdFold_ZFold && oneStaple);
}

// A left or right binding is answered with top; any other value gets a left or right side. For
// that choice a corner staple outranks the n-up order: with a top binding, 1StapleLeft and
// 4Reverse give left.
PdBinding_e PdGetBestOtherBindingSide(PdBinding_e binding, PdStaple_e staple, PdNUpCount_e nUpCount,
                                      PdLayout_e layout)
{
    if (binding == PdBinding_Left || binding == PdBinding_Right)
        return PdBinding_Top;
    if (staple == PdStaple_1StapleLeft)
        return PdBinding_Left;
    if (staple == PdStaple_1StapleRight)
        return PdBinding_Right;
    // Reversed n-up orders favour the right side only when no layout is set. Top binding with
    // 4Reverse and no staple gives right, but the same settings with a booklet give left.
    if (layout == PdLayout_None) {
        switch (nUpCount) {
        case PdNUpCount_2Reverse:
        case PdNUpCount_4Reverse:
        case PdNUpCount_6Reverse:
        case PdNUpCount_8Reverse:
        case PdNUpCount_9Reverse:
        case PdNUpCount_16Reverse: return PdBinding_Right;
        default: break;
        }
    }
    return PdBinding_Left;
}

PdFinalPageSize PdGetFinalPageSize(PdPageSize_e pageSize, unsigned int customWidth, unsigned int customHeight,
                                   const char* customName, PdPageSizeType_e, PdFeedDir_e feedDir,
                                   PdTargetPaperSize_e targetPaperSize, unsigned int customTargetWidth,
                                   unsigned int customTargetHeight, const char* targetName,
                                   PdPageSize_e profilePageSize, unsigned int profileWidth,
                                   unsigned int profileHeight, PdFeedDir_e profileFeedDir, PdLayout_e layout,
                                   PdNUpCount_e nUpCount, PdOrientation_e orientation, PdBinding_e binding,
                                   PdStaple_e staple, PdPunch_e punch, PdFold_e fold,
                                   PdGetPaperSizeAccuracy_e accuracy)
{
    PdFinalPageSize result;
    result.feedDirection = feedDir;
    // Stays 2 when the n-up count or the orientation is out of range. Neither short-edge test
    // below can then match, so an automatic feed direction that has to be resolved becomes long
    // edge.
    result.orientation = static_cast<PdOrientation_e>(2);
    result.pageSize = sc_noPageSize;
    result.width = result.height = 0;
    result.source = PdFinalPageSize::Source_Constructed;
    result.bindingSideRelevant = PdIsBindingSideRelevant(staple, punch, fold);
    result.binding = binding;

    const unsigned int common = PdGetCommonLengthDenominator();
    const TlDimension custom(ToCommon(customWidth, UnitOf<DtCustomPageSizeWidth>(), common),
                             ToCommon(customHeight, UnitOf<DtCustomPageSizeHeight>(), common));
    const TlDimension customTarget(ToCommon(customTargetWidth, UnitOf<DtCustomTargetPaperSizeWidth>(), common),
                                   ToCommon(customTargetHeight, UnitOf<DtCustomTargetPaperSizeHeight>(), common));
    const TlDimension profile(ToCommon(profileWidth, UnitOf<DtMainPaperProfileWidth>(), common),
                              ToCommon(profileHeight, UnitOf<DtMainPaperProfileHeight>(), common));

    // An unknown layout is treated as none. The unsigned cast also turns negative values into
    // large ones, so one comparison covers both ends.
    const PdLayout_e effectiveLayout = static_cast<unsigned int>(layout) < sc_layoutCount ? layout : PdLayout_None;
    if (static_cast<unsigned int>(nUpCount) <= sc_lastNUpCount && static_cast<unsigned int>(orientation) < 2)
        result.orientation = PdGetFinalOrientation(effectiveLayout, nUpCount, orientation);

    // Uses the final orientation, not the page's own: a portrait page in a 2in1 layout lies
    // landscape, so a left binding gives short-edge feed. If the binding side is irrelevant, the
    // automatic value is passed on unchanged.
    if (feedDir == PdFeedDir_Auto && result.bindingSideRelevant) {
        const bool sideBinding = binding == PdBinding_Left || binding == PdBinding_Right;
        const bool shortEdge = (sideBinding && result.orientation == PdOrientation_Land) ||
                               (binding == PdBinding_Top && result.orientation == PdOrientation_Port);
        result.feedDirection = shortEdge ? PdFeedDir_ShortEdge : PdFeedDir_LongEdge;
    }

    auto toMicrometres = [common](const TlDimension& size) {
        return TlConvertFactor(size, common, sc_micrometres);
    };

    // The profile brings its own feed direction, replacing the one worked out above, and the
    // layout does not enlarge its size. If its extents are zero, the condition below excludes this
    // target too and the page size is used.
    if (targetPaperSize == PdTargetPaperSize_PaperProfile && !profile.IsZero()) {
        result.source = PdFinalPageSize::Source_MainPaperProfile;
        result.feedDirection = profileFeedDir;
        result.pageSize = profilePageSize;
        const TlDimension size = toMicrometres(profile);
        result.width = size.width;
        result.height = size.height;
        result.name[0] = '\0';
        return result;
    }
    // The target's size is final, so the layout has no effect on the extents here, although it has
    // already shaped orientation and feed direction.
    if (targetPaperSize != PdTargetPaperSize_Auto && targetPaperSize != PdTargetPaperSize_PaperProfile) {
        result.source = PdFinalPageSize::Source_TargetPaperSize;
        result.pageSize = PdTargetPaperSizeToPageSize(targetPaperSize);
        // Only the custom target uses the caller's extents; the others are looked up. Both are in
        // the common unit, so one conversion serves them.
        const TlDimension lengths = targetPaperSize == sc_customTargetPaperSize
                                        ? customTarget
                                        : PdGetPaperSizeExtensions(result.pageSize, common, accuracy);
        const TlDimension size = toMicrometres(lengths);
        result.width = size.width;
        result.height = size.height;
        if (targetName != nullptr)
            TlUtf8Copy(result.name, targetName, PdFinalPageSize::sc_nameSize);
        return result;
    }

    result.source = PdFinalPageSize::Source_PageSize;
    result.pageSize = pageSize;
    TlDimension sheet;
    // result.pageSize was preset to the page size because this call leaves it alone when the size
    // has no table row.
    CalculatePageSizeFromLayout(effectiveLayout, pageSize, custom, common, accuracy, &result.pageSize, &sheet);
    const TlDimension size = toMicrometres(sheet);
    result.width = size.width;
    result.height = size.height;
    // The custom name describes the single page, so it is dropped once a layout is set and the
    // sheet may be larger than that paper.
    if (pageSize == sc_noPageSize && customName != nullptr && effectiveLayout == PdLayout_None)
        TlUtf8Copy(result.name, customName, PdFinalPageSize::sc_nameSize);
    return result;
}

namespace {

// The record's page, profile, layout and finishing, printed on the target paper size given.
PdFinalPageSize FinalPageSizeOnTarget(const PdCoreData& record, PdTargetPaperSize_e targetPaperSize,
                                      unsigned int customTargetWidth, unsigned int customTargetHeight,
                                      const char* targetName)
{
    // Values go in raw, each length still in its own feature's unit; the callee converts them and
    // checks the ranges of layout, n-up count and orientation.
    return PdGetFinalPageSize(
        static_cast<PdPageSize_e>(record.Member<DtPageSize>().Val()), record.Member<DtCustomPageSizeWidth>().Val(),
        record.Member<DtCustomPageSizeHeight>().Val(), record.Member<DtPageSizeName>().Val(),
        static_cast<PdPageSizeType_e>(record.Member<DtPageSizeType>().Val()),
        static_cast<PdFeedDir_e>(record.Member<DtFeedDir>().Val()), targetPaperSize, customTargetWidth,
        customTargetHeight, targetName, static_cast<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val()),
        record.Member<DtMainPaperProfileWidth>().Val(), record.Member<DtMainPaperProfileHeight>().Val(),
        static_cast<PdFeedDir_e>(record.Member<DtMainPaperProfileFeedDir>().Val()),
        static_cast<PdLayout_e>(record.Member<DtLayout>().Val()),
        static_cast<PdNUpCount_e>(record.Member<DtNUpCount>().Val()),
        static_cast<PdOrientation_e>(record.Member<DtOrientation>().Val()),
        static_cast<PdBinding_e>(record.Member<DtBinding>().Val()),
        static_cast<PdStaple_e>(record.Member<DtStaple>().Val()),
        static_cast<PdPunch_e>(record.Member<DtPunch>().Val()), static_cast<PdFold_e>(record.Member<DtFold>().Val()),
        PdGetPaperSizeAccuracy_Micrometres);
}

}  // namespace

PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record)
{
    return FinalPageSizeOnTarget(record, static_cast<PdTargetPaperSize_e>(record.Member<DtTargetPaperSize>().Val()),
                                 record.Member<DtCustomTargetPaperSizeWidth>().Val(),
                                 record.Member<DtCustomTargetPaperSizeHeight>().Val(),
                                 record.Member<DtTargetPaperSizeName>().Val());
}

// The record's own target setting is ignored, but its page, profile and layout still count.
// Passing Auto therefore yields the sheet as it would be without a target paper size.
PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record, PdTargetPaperSize_e targetPaperSize)
{
    return FinalPageSizeOnTarget(record, targetPaperSize, 0, 0, nullptr);
}
