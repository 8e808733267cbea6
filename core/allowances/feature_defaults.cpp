#include "core/allowances/feature_defaults.h"

#include "core/allowances/feeding_direction.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/paper/final_page_size.h"
#include "core/record/feature_traits.h"

namespace {

// The frequency default of one colour; every colour's choices are the same list.
template <class Dt>
typename Dt::ConstEnumMember_t ScreeningDefault(const PdCoreData& record)
{
    using Enum_t = typename Dt::ConstEnumMember_t;
    const unsigned int resolution = record.Member<DtResolution>().Val();
    const unsigned int frequency = record.Member<Dt>().Val();
    const unsigned int freq100 = PdScreenFreqBlack_100;
    const unsigned int freq120 = PdScreenFreqBlack_120;
    if (resolution == PdResolution_600dpi && frequency == freq120)
        return static_cast<Enum_t>(freq100);
    if (resolution == PdResolution_1200dpi && frequency == freq100)
        return static_cast<Enum_t>(freq120);
    return static_cast<Enum_t>(Dt::GetFeatureData().optionCount);
}

enum FeedCondition_e { Feed_AllOrNone, Feed_WithoutShortEdge, Feed_WithoutLongEdge };

struct BindingRow {
    FeedCondition_e condition;
    bool nUp;
    PdOrientation_e orientation;
    bool sideBindingFits;
};

constexpr BindingRow sc_bindingRows[] = {
    {Feed_AllOrNone, false, PdOrientation_Port, true},
    {Feed_AllOrNone, false, PdOrientation_Land, false},
    {Feed_WithoutShortEdge, false, PdOrientation_Port, true},
    {Feed_WithoutShortEdge, false, PdOrientation_Land, false},
    {Feed_WithoutLongEdge, false, PdOrientation_Port, false},
    {Feed_WithoutLongEdge, false, PdOrientation_Land, true},
    {Feed_AllOrNone, true, PdOrientation_Port, true},
    {Feed_AllOrNone, true, PdOrientation_Land, false},
    {Feed_WithoutShortEdge, true, PdOrientation_Port, false},
    {Feed_WithoutShortEdge, true, PdOrientation_Land, true},
    {Feed_WithoutLongEdge, true, PdOrientation_Port, true},
    {Feed_WithoutLongEdge, true, PdOrientation_Land, false},
};
static_assert(sizeof(sc_bindingRows) / sizeof(sc_bindingRows[0]) == 12, "twelve binding rows");

bool Holds(FeedCondition_e condition, const PdAllowedFeedDirs_t& allowed)
{
    switch (condition) {
    case Feed_AllOrNone: return allowed.IsEqual(PdAllowedFeedDir_All) || allowed.IsEqual(PdAllowedFeedDir_None);
    case Feed_WithoutShortEdge: return !allowed.IsSet(PdAllowedFeedDir_ShortEdge);
    case Feed_WithoutLongEdge: return !allowed.IsSet(PdAllowedFeedDir_LongEdge);
    }
    return false;
}

constexpr const char* sc_blackColorCode = "000000";

}  // namespace

void PdGetLayoutDefaults(PdLayout_e layout, PdCrease_e crease, PdFold_e& fold, PdFoldDirection_e& foldDirection,
                         PdStitch_e& stitch, PdTrim_e& trim)
{
    fold = static_cast<PdFold_e>(DtFold::GetFeatureData().optionCount);
    foldDirection = static_cast<PdFoldDirection_e>(DtFoldDirection::GetFeatureData().optionCount);
    stitch = static_cast<PdStitch_e>(DtStitch::GetFeatureData().optionCount);
    trim = static_cast<PdTrim_e>(DtTrim::GetFeatureData().optionCount);
    if (layout == PdLayout_Booklet && (crease == PdCrease_Off || crease == PdCrease_1Piece)) {
        fold = PdFold_MultiCenterFold;
        foldDirection = PdFoldDirection_Outside;
        stitch = PdStitch_2Positions;
        trim = PdTrim_True;
    }
}

void PdGetScreeningDefaults(const PdCoreData& record, PdScreenFreqBlack_e& black, PdScreenFreqCyan_e& cyan,
                            PdScreenFreqMagenta_e& magenta, PdScreenFreqYellow_e& yellow)
{
    black = ScreeningDefault<DtScreenFreqBlack>(record);
    cyan = ScreeningDefault<DtScreenFreqCyan>(record);
    magenta = ScreeningDefault<DtScreenFreqMagenta>(record);
    yellow = ScreeningDefault<DtScreenFreqYellow>(record);
}

PdBinding_e PdGetBindingDefault(const PdCoreData& record)
{
    const PdFinalPageSize finalPageSize = PdGetFinalPageSize(record);
    const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(finalPageSize);
    const unsigned int orientation = record.Member<DtOrientation>().Val();
    const auto layout = static_cast<PdLayout_e>(record.Member<DtLayout>().Val());
    const auto nUpCount = static_cast<PdNUpCount_e>(record.Member<DtNUpCount>().Val());
    const bool nUp = layout != PdLayout_None && nUpCount != PdNUpCount_2 && nUpCount != PdNUpCount_2Reverse &&
                     nUpCount != PdNUpCount_6 && nUpCount != PdNUpCount_6Reverse && nUpCount != PdNUpCount_8 &&
                     nUpCount != PdNUpCount_8Reverse;

    const BindingRow* found = nullptr;
    for (const BindingRow& row : sc_bindingRows) {
        if (Holds(row.condition, allowed) && row.nUp == nUp &&
            static_cast<unsigned int>(row.orientation) == orientation) {
            found = &row;
            break;
        }
    }
    if (found == nullptr)
        return static_cast<PdBinding_e>(DtBinding::GetFeatureData().optionCount);

    const auto binding = static_cast<PdBinding_e>(record.Member<DtBinding>().Val());
    const bool sideBinding = binding == PdBinding_Left || binding == PdBinding_Right;
    if ((sideBinding && found->sideBindingFits) || (binding == PdBinding_Top && !found->sideBindingFits))
        return binding;
    return PdGetBestOtherBindingSide(binding, static_cast<PdStaple_e>(record.Member<DtStaple>().Val()), nUpCount,
                                     layout);
}

std::string PdGetColorString(const PdEnumFeature& feature, int value)
{
    const unsigned int slots = feature.optionCount < PdEnumFeature::sc_maxOptions ? feature.optionCount
                                                                                  : PdEnumFeature::sc_maxOptions;
    const unsigned int slot = CountCompare(value, slots) ? static_cast<unsigned int>(value) : feature.defaultIndex;
    if (slot >= PdEnumFeature::sc_maxOptions)
        return sc_blackColorCode;
    const char* const code = feature.options[slot].languages.GetFirstAvailablePdlCode();
    return code != nullptr && code[0] != '\0' ? std::string(code) : std::string(sc_blackColorCode);
}

std::string PdGetColorString(PdTPPSTabTextColor_e color)
{
    return PdGetColorString(gc_dfTPPSTabTextColor, static_cast<int>(color));
}
