// The localised job-settings summary: one step per feature of the record, in record order. Most
// features take the step of their storage kind (choice, number, text); the tables below name the
// features that never appear, the companions whose value shows with their main feature, and the
// texts that hold a choice's code; a handful of features have a special step of their own.

#include "app_model/summary/job_settings_summary.h"

#include <cstring>
#include <iterator>
#include <tuple>
#include <type_traits>

#include "app_model/app_model.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "core/definitions/feature_families.h"
#include "core/options/irrelevant_difference.h"
#include "core/pjl/pjl_generic_handlers.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/record/password_features.h"
#include "core/text_table/text_table.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/fixed_width.h"
#include "util/conversions/string_conversions.h"
#include "util/text/utf8_converter.h"

namespace {

// Compares at compile time, where strcmp cannot be used. The loop needs no test for the end of b:
// as long as *a is not NUL and equal to *b, b has not ended either. "Tab1" against "Tab1Tray"
// stops at NUL against 'T' and gives false. Neither pointer may be null.
constexpr bool SameName(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A linear search, used by the compiler for the checks on the tables and at run time by the query
// functions at the end, which test for null first.
template <std::size_t N>
constexpr bool Holds(const char* const (&names)[N], const char* name)
{
    for (const char* entry : names)
        if (SameName(entry, name))
            return true;
    return false;
}

// The names as the record's own list spells them, which the hand-written tables below are checked
// against.
constexpr const char* sc_featureNames[] = {
#define PD_FEATURE(Name, Kind, N) #Name,
#include "core/record/features.def"
#undef PD_FEATURE
};

// A misspelt table entry would match no feature and simply have no effect, so the static_asserts
// use this to turn it into a compile error.
template <std::size_t N>
constexpr bool AllAreFeatures(const char* const (&names)[N])
{
    for (const char* name : names)
        if (!Holds(sc_featureNames, name))
            return false;
    return true;
}

// Never listed: the page size and range bounds (their texts come with other features), the media
// of every tray an input slot feeds from, the tab sheets' details, the forms and the relay server.
#define PD_SUMMARY_TRAY_MEDIA(Suffix, Tray)                                                                 \
    "MediaType" #Suffix, "MediaWeight" #Suffix, "MediaColor" #Suffix, "CustomMediaColorName" #Suffix, \
        "MediaPrepunched" #Suffix, "WeightUnit" #Suffix,
// Each input-slot tray adds six names, with the suffix joined to the literal before it. The comma
// at the end of the macro is needed: without it the last name of one tray would merge with the
// first literal that follows.
constexpr const char* sc_neverListed[] = {
    "PageSize", "PageRangeFrom", "PageRangeTo",
    PD_FOR_EACH_INPUT_SLOT_TRAY(PD_SUMMARY_TRAY_MEDIA)
    "TabImageShift", "TabImageShiftRange", "TabEject",
    "Tab1Tray", "Tab2Tray", "Tab1PageSize", "Tab2PageSize", "Tab1NumOfTabs", "Tab2NumOfTabs", "Tab1SpaceAbove",
    "Tab2SpaceAbove", "Tab1Height", "Tab2Height", "Tab1SpaceBelow", "Tab2SpaceBelow", "Tab1FontName", "Tab2FontName",
    "Tab1FontBold", "Tab2FontBold", "Tab1FontItalic", "Tab2FontItalic", "Tab1FontSize", "Tab2FontSize",
    "Tab1LineSpacing", "Tab2LineSpacing", "Tab1Orientation", "Tab2Orientation", "Tab1Position", "Tab2Position",
    "Tab1TextPosition", "Tab2TextPosition",
    "JobForm", "JobFormPageCount", "JobFormResolution", "JobFormScreeningMode", "JobFormColorMode", "FormPrintPattern",
    "FormRepeatMode", "FormRepeatToPage", "PageSpecificForms", "PageSpecificFormsResolution",
    "PageSpecificFormsScreeningMode", "PageSpecificFormsColorMode", "Prepend", "PrependPageCount",
    "PrependResolution", "PrependScreeningMode", "PrependColorMode", "Append", "AppendPageCount", "AppendResolution",
    "AppendScreeningMode", "AppendColorMode", "RelayServerSettings",
};
#undef PD_SUMMARY_TRAY_MEDIA
// The count also catches a lost comma, since two adjacent literals silently become one name.
static_assert(std::size(sc_neverListed) == sc_summaryNeverListedCount, "123 features are never listed");
static_assert(AllAreFeatures(sc_neverListed), "every never-listed name is a feature of the record");

// Profile, tone-curve, colour-table and target-settings names the device delivers.
constexpr const char* sc_choiceListTexts[] = {
    "RGBDeviceLinkProfileImage", "RGBDeviceLinkProfileGraphics", "RGBDeviceLinkProfileText", "RGBSourceProfile",
    "CMYKDeviceLinkProfileImage", "CMYKDeviceLinkProfileGraphics", "CMYKDeviceLinkProfileText",
    "CMYKSimulationProfile", "DestinationProfile", "ToneCurveImage", "ToneCurveTextGraphics", "SpotColorTable",
    "AlternativeColorTable", "TargetSettings",
};
static_assert(std::size(sc_choiceListTexts) == sc_summaryChoiceListTextCount, "14 texts hold a choice's code");
static_assert(AllAreFeatures(sc_choiceListTexts), "every choice-list name is a feature of the record");

// Main feature and the companion whose value follows it on a nameless line.
template <class Main, class Companion>
struct SummaryPair {
    using Main_t = Main;
    using Companion_t = Companion;
};
using SummaryPairs_t = std::tuple<
    SummaryPair<DtBookletSplitting, DtBookletSplittingPages>, SummaryPair<DtCreepInputUnit, DtCreep>,
    SummaryPair<DtDivideOutput, DtDivideOutputPages>, SummaryPair<DtOffsetCopies, DtOffsetCopiesCount>,
    SummaryPair<DtOffsetPages, DtOffsetPagesCount>, SummaryPair<DtFrontCoverTray, DtFrontSheets>,
    SummaryPair<DtBackCoverTray, DtBackSheets>, SummaryPair<DtPIFrontCoverTray, DtPIFrontSheets>,
    SummaryPair<DtPIBackCoverTray, DtPIBackSheets>, SummaryPair<DtUsePdfVt2FilePath, DtPdfVt2FilePath>>;
// A main feature should stand in one pair only, because the lookup below takes the first match.
static_assert(std::tuple_size_v<SummaryPairs_t> == sc_summaryPairCount, "ten features carry a companion");

template <class Dt, class Pairs>
struct CompanionOf;
// Unpacks the tuple so that Find can go through the pairs one after the other. For
// DtCreepInputUnit the second pair matches and gives DtCreep; DtCreep itself is no main feature
// and gives void.
template <class Dt, class... P>
struct CompanionOf<Dt, std::tuple<P...>> {
    template <class First, class... Rest>
    struct Find {
        using type = std::conditional_t<std::is_same_v<Dt, typename First::Main_t>, typename First::Companion_t,
                                        typename Find<Rest...>::type>;
    };
    // Ends the recursion at the last pair. The void it gives when nothing matched is what Step
    // tests for.
    template <class Last>
    struct Find<Last> {
        using type = std::conditional_t<std::is_same_v<Dt, typename Last::Main_t>, typename Last::Companion_t, void>;
    };
    using type = typename Find<P...>::type;
};
template <class Dt>
using CompanionOf_t = typename CompanionOf<Dt, SummaryPairs_t>::type;

template <class Dt, class Pairs>
struct IsCompanionIn;
// True when any pair has Dt as its second member, so DtCreep counts and DtCreepInputUnit does not.
template <class Dt, class... P>
struct IsCompanionIn<Dt, std::tuple<P...>> : std::bool_constant<(std::is_same_v<Dt, typename P::Companion_t> || ...)> {};
template <class Dt>
constexpr bool sc_isCompanion = IsCompanionIn<Dt, SummaryPairs_t>::value;

template <class Dt, class List>
struct IsPasswordIn;
template <class Dt, class... P>
struct IsPasswordIn<Dt, PdPasswordFeatureList<P...>> : std::bool_constant<(std::is_same_v<Dt, P> || ...)> {};
// Taken from the record's password list, so a feature added there is masked in the summary without
// a change here.
template <class Dt>
constexpr bool sc_isSecret = IsPasswordIn<Dt, PdPasswordFeatures_t>::value;

template <class Dt>
constexpr bool sc_isChoiceListText = Holds(sc_choiceListTexts, Dt::GetFeatureName());

// How many features take each kind of step: 370 choices, 72 numbers, 61 texts and byte arrays,
// besides the ten companions.
constexpr std::size_t CountSteps(PdStorageKind_e kind)
{
    // The list expands to one test for each feature. Byte arrays are counted with the texts
    // because ArrayStep serves both. Never-listed features and those with a special step are
    // counted by their storage kind too, so these are not numbers of possible lines.
    std::size_t count = 0;
#define PD_FEATURE(Name, Kind, N)                                                                       \
    if (!sc_isCompanion<Dt##Name> &&                                                                    \
        (Dt##Name::sc_storageKind == kind ||                                                            \
         (kind == PdStorageKind_e::Text && Dt##Name::sc_storageKind == PdStorageKind_e::Bytes)))       \
        ++count;
#include "core/record/features.def"
#undef PD_FEATURE
    return count;
}
// A feature added to the record breaks one of these counts, which makes whoever adds it decide how
// it should appear in the summary.
static_assert(CountSteps(PdStorageKind_e::Enumerated) == 370, "370 choice steps");
static_assert(CountSteps(PdStorageKind_e::Range) == 72, "72 numeric steps");
static_assert(CountSteps(PdStorageKind_e::Text) == 61, "61 text and byte-array steps");

// What every step reads.
struct SummaryContext {
    // Lives for one call of GetLocalizedJobSettings and holds references to that call's arguments,
    // so it must not be kept. It is filled by position there, so the order of the members matters.
    PdLanguage_e language;
    const PdCoreData& reference;
    const PdCoreData& current;
    PdAppModel& app;
    PdPluginMode_e pluginMode;
    bool imperial;
    PdLocalizedJobSettings_t& out;
};

std::string Utf8(const std::wstring& text)
{
    // The result is copied into a std::string before the temporary converter is destroyed at the
    // end of the statement.
    return TlUtf8Converter(text.c_str()).c_str();
}

// Stands in for a text where a feature is merely on or off, and for secrets.
std::string Symbol(bool set)
{
    return Utf8(PdTextTable::GetUnicodeSymbol(set ? PdTextTable::UnicodeSymbol_CheckMark : PdTextTable::UnicodeSymbol_Cross));
}

// A text shown out of its panel: its customised row when it has one.
std::string LocalizeOutOfPanel(PdLanguage_e language, PdTextId_t id)
{
    return LocalizeFeature(language, PdTextTable::GetFeatureInfoLocId(id));
}

void Append(SummaryContext& c, const std::string& name, const std::string& value)
{
    c.out.emplace_back(name, value);
}

template <class Dt>
bool ShouldBeShownLocalized(const SummaryContext& c)
{
    // Decided while compiling, so a never-listed feature costs nothing at run time and its state
    // is not looked at.
    if constexpr (Holds(sc_neverListed, Dt::GetFeatureName())) {
        static_cast<void>(c);
        return false;
    } else {
        // The summary lists differences from the reference only. A difference that has no effect
        // with the installed options, the colour defaults or the plug-in mode counts as none.
        if (PdIsEqualOrIrrelevantDiff<Dt>(c.current, c.reference, c.app.GetInstallableOptions(),
                                          &c.app.GetColorManagementDefaults(), c.pluginMode))
            return false;
        const PdUiState& ui = c.app.GetTargetUiStates();
        const PdDataTrait& feature = c.app.GetCoreData().template Member<Dt>();
        // Two-sided printing stays in the summary while a rule disables it.
        if (!std::is_same_v<Dt, DtDuplex> && !ui.IsEnabled(feature))
            return false;
        // The exception for two-sided printing ends here: it too is left out when its control is
        // not shown.
        return ui.IsShown(feature);
    }
}

// An empty result means that the feature has no label, and the steps then add no line for it.
template <class Dt>
std::string GetLocalizedFeature(PdLanguage_e language)
{
    return LocalizeOutOfPanel(language, Dt::GetFeatureData().labelTextId);
}

// The covers' printed-side labels name their tray unless a customised row says it all.
template <class Own, class Tray>
std::string TrayQualifiedLabel(PdLanguage_e language)
{
    const PdTextId_t id = Own::GetFeatureData().labelTextId;
    const std::string own = LocalizeOutOfPanel(language, id);
    if (PdTextTable::GetCustomizedLocId(id) != sc_noTextId)
        return own;
    // With a tray label "Front Cover" and an own label "Print" the result is "(Front Cover)
    // Print". Without a tray label the own one stands alone, so no empty brackets appear.
    const std::string tray = LocalizeFeature(language, Tray::GetFeatureData().labelTextId);
    return tray.empty() ? own : "(" + tray + ") " + own;
}
// An explicit specialisation has to stand before the first use that would instantiate the general
// template, so this one and the next must stay above the steps.
template <>
std::string GetLocalizedFeature<DtFrontCoverPrinted>(PdLanguage_e language)
{
    return TrayQualifiedLabel<DtFrontCoverPrinted, DtFrontCoverTray>(language);
}
template <>
std::string GetLocalizedFeature<DtBackCoverPrinted>(PdLanguage_e language)
{
    return TrayQualifiedLabel<DtBackCoverPrinted, DtBackCoverTray>(language);
}

template <class Dt>
std::string GetLocalizedValueSingle(PdLanguage_e language, const PdCoreData& record)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    const auto stored = record.Member<Dt>().Val();
    // Guards the array access below: with three options 0 to 2 are valid and 3 gives an empty
    // text, for which the plain step adds no line.
    if (stored >= definition.optionCount)
        return std::string();
    const std::string text = LocalizeOutOfPanel(language, definition.options[stored].textId);
    // Two choices without a text are treated as off and on: 0 shows the cross, 1 the check mark.
    if (text.empty() && definition.optionCount == 2)
        return Symbol(stored != 0);
    return text;
}

// The display options of a number: its definition's, or for creep and gutter the sets their
// input unit and imposition quality choose.
template <class Dt>
PdRangeOptions RangeOptionsOf(const PdCoreData& record)
{
    static_cast<void>(record);
    return Dt::GetFeatureData().rangeOptions;
}
template <>
PdRangeOptions RangeOptionsOf<DtCreep>(const PdCoreData& record)
{
    // Creep is shown by the options its unit feature selects, so both have to be read from the
    // same record. Any unit other than 0 takes the second set.
    if (record.Member<DtCreepInputUnit>().Val() == 0)
        return PdRangeOptions::Measuring(1021, 1, 2, 2, 1027, 1, 3, 3);
    return PdRangeOptions::Measuring(1020, 1, 1, 1, 1026, 1, 2, 2);
}
template <>
PdRangeOptions RangeOptionsOf<DtGutter>(const PdCoreData& record)
{
    // Quality 1 has its own set; every other value shares the one below.
    if (record.Member<DtImposQuality>().Val() == 1)
        return PdRangeOptions::Measuring(1041, 1, 2, 2, 1042, 1, 3, 3);
    return PdRangeOptions::Measuring(1041, 1, 1, 1, 1042, 1, 2, 2);
}

template <class Dt>
std::string GetLocalizedValueRange(const SummaryContext& c)
{
    const PdRangeOptions options = RangeOptionsOf<Dt>(c.current);
    // A number without a control has no display form, and the empty text keeps it out of the
    // summary.
    if (options.type == PdRangeOptions::RangeType_NoUi)
        return std::string();
    // Counts are never converted: a number of sheets has to stay the same whichever measure unit
    // is set.
    const bool imperial = options.type != PdRangeOptions::RangeType_Counting && c.imperial;
    return GetLocalizedValueWithUnit(c.language, imperial, c.current.Member<Dt>().Val(), Dt::GetFeatureData().unitValue,
                                     options);
}

// The stored characters up to the first NUL or the end of the field.
template <class Dt>
std::string StoredText(const PdCoreData& record)
{
    return PdBoundedText(reinterpret_cast<const char*>(record.Member<Dt>().Val()), Dt::sc_count);
}

// Picks one of three forms while compiling. The test for secrets comes first, so a password would
// still show as a symbol if it were also named in the choice-list table: check mark when set,
// cross when empty.
template <class Dt>
std::string GetLocalizedValueArray(const SummaryContext& c)
{
    const std::string stored = StoredText<Dt>(c.current);
    if constexpr (sc_isSecret<Dt>) {
        // The secret itself never enters the summary.
        return Symbol(!stored.empty());
    } else if constexpr (sc_isChoiceListText<Dt>) {
        const PdEnumFeature& definition = Dt::GetFeatureData();
        std::string value;
        // Bounded by the size of the options array as well as by the count, so a larger count
        // cannot lead past its end. The loop runs on after a hit, so the last matching code
        // decides.
        for (std::uint32_t i = 0; i < definition.optionCount && i < PdEnumFeature::sc_maxOptions; ++i) {
            // An option can lack a code; it is passed over, as comparing a string with null is not
            // allowed.
            const char* code = definition.options[i].languages.GetFirstAvailablePdlCode();
            if (code != nullptr && stored == code)
                value = LocalizeOutOfPanel(c.language, definition.options[i].textId);
        }
        // A code that no option knows, or one whose option has no text, is shown as it is stored,
        // so the setting does not vanish from the summary.
        return value.empty() ? stored : value;
    } else {
        return stored;
    }
}

template <class Dt>
void SingleStep(SummaryContext& c)
{
    if (!ShouldBeShownLocalized<Dt>(c))
        return;
    const std::string name = GetLocalizedFeature<Dt>(c.language);
    // Without a label there will be no line, so the value is not looked up.
    const std::string value = name.empty() ? std::string() : GetLocalizedValueSingle<Dt>(c.language, c.current);
    if (!value.empty())
        Append(c, name, value);
}

template <class Dt>
void RangeStep(SummaryContext& c)
{
    if (!ShouldBeShownLocalized<Dt>(c))
        return;
    const std::string name = GetLocalizedFeature<Dt>(c.language);
    const std::string value = GetLocalizedValueRange<Dt>(c);
    // Both parts are needed: a number without display form or a feature without label leaves no
    // half-empty line.
    if (!name.empty() && !value.empty())
        Append(c, name, value);
}

template <class Dt>
void ArrayStep(SummaryContext& c)
{
    if (!ShouldBeShownLocalized<Dt>(c))
        return;
    const std::string name = GetLocalizedFeature<Dt>(c.language);
    // A text cleared against the reference is listed with its empty value.
    if (!name.empty())
        Append(c, name, GetLocalizedValueArray<Dt>(c));
}

template <class Main, class Companion>
void PairStep(SummaryContext& c)
{
    // A difference in either of the two lists both. If only the creep amount changed, the
    // unchanged unit is still listed, because the nameless line would otherwise seem to belong to
    // the feature before it.
    if (!ShouldBeShownLocalized<Main>(c) && !ShouldBeShownLocalized<Companion>(c))
        return;
    const std::string name = GetLocalizedFeature<Main>(c.language);
    const std::string value = name.empty() ? std::string() : GetLocalizedValueSingle<Main>(c.language, c.current);
    // Without the main line the companion is dropped too, as it would have nothing to follow.
    if (value.empty())
        return;
    // Has to come before the companion, which is tied to its feature by position alone.
    Append(c, name, value);
    std::string companion;
    // Companions are shown either as numbers or as stored text. There is no form here for an
    // enumerated one, so a new pair with such a companion would need its own branch.
    if constexpr (Companion::sc_storageKind == PdStorageKind_e::Range)
        companion = GetLocalizedValueRange<Companion>(c);
    else
        companion = GetLocalizedValueArray<Companion>(c);
    if (!companion.empty())
        Append(c, std::string(), companion);
}

// An enumerated feature whose empty choice text is replaced by a text of its own making.
template <class Dt, class Fallback>
void SingleStepWithFallback(SummaryContext& c, Fallback&& fallback)
{
    if (!ShouldBeShownLocalized<Dt>(c))
        return;
    const std::string name = GetLocalizedFeature<Dt>(c.language);
    if (name.empty())
        return;
    // Also empty for a stored value past the last option, so the fallback covers that case too. It
    // runs only when needed, which spares the searches in device lists. A feature with two options
    // never gets there, since it shows a symbol instead of an empty text.
    std::string value = GetLocalizedValueSingle<Dt>(c.language, c.current);
    if (value.empty())
        value = fallback();
    if (!value.empty())
        Append(c, name, value);
}

// The paper-profile selection whose index feature is Dt, or void when Dt indexes none.
template <class Dt, class... Selections>
struct ProfileSelectionOf {
    using type = void;
};
// Goes through the selections until one has Dt as its index feature; the general template above
// ends the search with void.
template <class Dt, class Selection, class... Rest>
struct ProfileSelectionOf<Dt, Selection, Rest...> {
    using type = std::conditional_t<std::is_same_v<typename Selection::Index, Dt>, Selection,
                                    typename ProfileSelectionOf<Dt, Rest...>::type>;
};
// Lets the compiler take the selections out of the family type. It has no body because it is named
// only inside decltype, and it returns a pointer so that void and a selection can be handled
// alike; the alias below strips the pointer again.
template <class Dt, class... Selections>
auto ProfileSelectionIn(PdFamily<Selections...>) -> typename ProfileSelectionOf<Dt, Selections...>::type*;
template <class Dt>
using ProfileSelection_t = std::remove_pointer_t<decltype(ProfileSelectionIn<Dt>(PdPaperProfileSelections_t{}))>;

// A paper profile selected by index: the device profile's name, or the name of the favourite or
// special group its type and group number pick.
template <class Selection>
void PaperProfileStep(SummaryContext& c)
{
    using Index = typename Selection::Index;
    using Type = typename Selection::Type;
    using FavoriteSpecial = typename Selection::FavoriteSpecial;
    SingleStepWithFallback<Index>(c, [&c]() {
        const unsigned int index = c.current.Member<Index>().Val();
        // Index 0 means that no profile is chosen. That, like an index the device list does not
        // contain, gives an empty name and so no line.
        const PdPaperProfileData* profile = index == 0 ? nullptr : c.app.GetPaperProfileList().find(static_cast<std::uint16_t>(index));
        if (profile == nullptr)
            return std::string();
        // The name is a fixed-size field that may be filled to its last byte without a NUL, so its
        // length is bounded by the size of the field.
        std::string name(profile->name, strnlen(profile->name, sizeof profile->name));
        const unsigned int type = c.current.Member<Type>().Val();
        const unsigned int group = c.current.Member<FavoriteSpecial>().Val();
        // Both numbers must be set to replace the profile's name. Type 1 searches the favourites
        // and any other type the specials: type 2 with group 3 takes the special entry numbered 3.
        // If no entry has that number, the profile's own name stays.
        if (type != 0 && group != 0) {
            const auto& entries = type == 1 ? profile->favorites : profile->specials;
            for (const auto& entry : entries)
                if (entry.number == group) {
                    name.assign(entry.name, strnlen(entry.name, sizeof entry.name));
                    break;
                }
        }
        return name;
    });
}

template <class Dt>
void TrimmingProfileStep(SummaryContext& c)
{
    SingleStepWithFallback<Dt>(c, [&c]() {
        // An id that is not in the list finds no profile, and the empty name then leaves the line
        // out.
        const PdTrimmingProfile* profile = PdFindTrimmingProfile(c.app.GetTrimmingProfileList(), c.current.Member<Dt>().Val());
        return profile == nullptr ? std::string() : std::string(profile->name, strnlen(profile->name, sizeof profile->name));
    });
}

// The trim-line and cover-size descriptions of the working record, in the model's language.
std::string TrimLineSizeDescription(PdAppModel& app, PdAppModel::PageSizeDescriptionFormat_e format)
{
    return PdGetPreviewTrimLineSizeDescription(&app, format).utf8_string();
}
std::string PerfectBindingCoverSizeDescription(PdAppModel& app, PdAppModel::PageSizeDescriptionFormat_e format)
{
    return PdGetFormattedPerfectBindingCoverSize(&app, format).utf8_string();
}

std::string NameAndSize(const std::string& name, const std::string& size)
{
    // Joins "A4" and "210 x 297 mm" to "A4 (210 x 297 mm)". If either is missing the result is
    // empty, so the caller adds no line instead of one with empty brackets.
    return name.empty() || size.empty() ? std::string() : name + " (" + size + ")";
}

// The order of the tests matters. Profile indices and pairs also have a storage kind and would be
// taken by the general steps if these were asked first, and a companion would then be listed a
// second time under its own name. Never-listed features pass through here as well and are stopped
// by ShouldBeShownLocalized.
template <class Dt>
void Step(SummaryContext& c)
{
    if constexpr (!std::is_void_v<ProfileSelection_t<Dt>>) {
        PaperProfileStep<ProfileSelection_t<Dt>>(c);
    } else if constexpr (sc_isCompanion<Dt>) {
        static_cast<void>(c);  // shown by its main feature's step
    } else if constexpr (!std::is_void_v<CompanionOf_t<Dt>>) {
        PairStep<Dt, CompanionOf_t<Dt>>(c);
    } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
        SingleStep<Dt>(c);
    } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range) {
        RangeStep<Dt>(c);
    } else {
        ArrayStep<Dt>(c);
    }
}

// The special steps, in the places of their features.
constexpr std::uint8_t sc_targetPaperSizeWithoutChoice = 28;

// This and the specialisations after it must stand before GetLocalizedJobSettings, whose expanded
// list instantiates Step for each feature.
template <>
void Step<DtTargetPaperSize>(SummaryContext& c)
{
    SingleStepWithFallback<DtTargetPaperSize>(c, [&c]() {
        // Only this one choice is described by the preview's page size; any other choice without a
        // text is left out.
        if (c.current.Member<DtTargetPaperSize>().Val() != sc_targetPaperSizeWithoutChoice)
            return std::string();
        const wxString name = c.app.GetPreviewPageSizeDescription(&c.current, PdAppModel::PageSizeDescription_Name);
        const wxString size = c.app.GetPreviewPageSizeDescription(&c.current, PdAppModel::PageSizeDescription_Size);
        return std::string(name.utf8_str()) + " (" + std::string(size.utf8_str()) + ")";
    });
}

template <>
void Step<DtTrimLineSize>(SummaryContext& c)
{
    if (!ShouldBeShownLocalized<DtTrimLineSize>(c))
        return;
    const std::string name = GetLocalizedFeature<DtTrimLineSize>(c.language);
    // The line shows the computed size of the trimmed sheet, not the feature's stored value.
    const std::string value = NameAndSize(TrimLineSizeDescription(c.app, PdAppModel::PageSizeDescription_Name),
                                            TrimLineSizeDescription(c.app, PdAppModel::PageSizeDescription_Size));
    if (!name.empty() && !value.empty())
        Append(c, name, value);
}

template <>
void Step<DtPerfectBindPaperSize>(SummaryContext& c)
{
    // The binding mode decides whether this line appears, not the paper size whose label it
    // carries, so the cover size is listed when the mode is.
    if (!ShouldBeShownLocalized<DtPerfectBindMode>(c))
        return;
    const std::string name = GetLocalizedFeature<DtPerfectBindPaperSize>(c.language);
    const std::string value =
        NameAndSize(PerfectBindingCoverSizeDescription(c.app, PdAppModel::PageSizeDescription_Name),
                    PerfectBindingCoverSizeDescription(c.app, PdAppModel::PageSizeDescription_Size));
    if (!name.empty() && !value.empty())
        Append(c, name, value);
}

template <>
void Step<DtTrimUnitProfileId>(SummaryContext& c)
{
    TrimmingProfileStep<DtTrimUnitProfileId>(c);
}
template <>
void Step<DtTrimUnitCoverProfileId>(SummaryContext& c)
{
    TrimmingProfileStep<DtTrimUnitCoverProfileId>(c);
}

template <>
void Step<DtPageSpecificRepeatMode>(SummaryContext& c)
{
    if (!ShouldBeShownLocalized<DtPageSpecificRepeatMode>(c))
        return;
    const std::string name = GetLocalizedFeature<DtPageSpecificRepeatMode>(c.language);
    std::string value = name.empty() ? std::string() : GetLocalizedValueSingle<DtPageSpecificRepeatMode>(c.language, c.current);
    if (value.empty())
        return;
    // Choice 1 is incomplete without its page: a text "Up to page" with page 12 becomes "Up to
    // page 12". If the page has no display text, the whole line is left out.
    if (c.current.Member<DtPageSpecificRepeatMode>().Val() == 1) {
        const std::string toPage = GetLocalizedValueRange<DtPageSpecificRepeatToPage>(c);
        if (toPage.empty())
            return;
        value += " " + toPage;
    }
    Append(c, name, value);
}

template <>
void Step<DtPageRange>(SummaryContext& c)
{
    if (!ShouldBeShownLocalized<DtPageRange>(c))
        return;
    const std::string name = GetLocalizedFeature<DtPageRange>(c.language);
    if (name.empty())
        return;
    // For choice 1 the bounds themselves are the value, so 3 and 7 give "3-7". They are read here
    // because both are on the never-listed table and have no line of their own.
    const std::string value =
        c.current.Member<DtPageRange>().Val() == 1
            ? TlConvertToString(static_cast<unsigned int>(c.current.Member<DtPageRangeFrom>().Val())) + "-" +
                  TlConvertToString(static_cast<unsigned int>(c.current.Member<DtPageRangeTo>().Val()))
            : GetLocalizedValueSingle<DtPageRange>(c.language, c.current);
    Append(c, name, value);
}

constexpr PdTextId_t sc_pageSettingsTextId = 835;
constexpr PdTextId_t sc_tabInsertionTextId = 970;

template <>
void Step<DtPageSpecificTrays>(SummaryContext& c)
{
    if (!ShouldBeShownLocalized<DtPageSpecificTrays>(c))
        return;
    PdTrayRanges_t entries;
    // The feature stores its ranges packed in bytes; only the kind of each entry matters here, not
    // its pages or tray.
    PdDecodeToList(c.current.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, entries, false, false);
    // The step can add two lines, one for pages and one for tab sheets, each with just a check
    // mark. An empty list adds none.
    bool pages = false;
    bool tabs = false;
    for (const auto& entry : entries) {
        (entry.value.IsTab() ? tabs : pages) = true;
        // Nothing more can be learned once both kinds have been seen.
        if (pages && tabs)
            break;
    }
    if (pages) {
        const std::string label = LocalizeOutOfPanel(c.language, sc_pageSettingsTextId);
        if (label.empty())
            return;
        Append(c, label, Symbol(true));
    }
    if (tabs) {
        const std::string label = LocalizeOutOfPanel(c.language, sc_tabInsertionTextId);
        if (!label.empty())
            Append(c, label, Symbol(true));
    }
}

}  // namespace

bool PdIsNeverListedInSummary(const char* featureName)
{
    // Null is answered with false, before the search would dereference it.
    return featureName != nullptr && Holds(sc_neverListed, featureName);
}

bool PdIsSummaryCompanion(const char* featureName)
{
    if (featureName == nullptr)
        return false;
    bool found = false;
    // The pairs are empty types, so the tuple is built only to let the compiler visit them; the
    // names come from the types. Once found is true the remaining comparisons are skipped.
    std::apply([&](auto... pair) { ((found = found || SameName(decltype(pair)::Companion_t::GetFeatureName(), featureName)), ...); },
               SummaryPairs_t());
    return found;
}

bool PdIsSummaryChoiceListText(const char* featureName)
{
    return featureName != nullptr && Holds(sc_choiceListTexts, featureName);
}

template <class T>
std::string GetLocalizedValueWithUnit(PdLanguage_e language, bool imperial, T value, std::uint32_t unitValue,
                                      const PdRangeOptions& options)
{
    using Scaled = std::conditional_t<std::is_signed_v<T>, int, unsigned int>;
    // Inches are to millimetres as 254 is to 10. Short values are widened first and signed ones
    // stay signed, so a negative shift keeps its sign.
    const Scaled shown = imperial ? TlConvertFactor<Scaled>(static_cast<Scaled>(value), 254, 10) : static_cast<Scaled>(value);
    // Each measure system brings its own unit text and number of decimals, so the group has to
    // match the conversion made above.
    const PdRangeOptions::Group& group = imperial ? options.inch : options.first;
    std::string text = TlFixedWidth::FormatNumber(shown, 1, unitValue, group.minDecimals, group.maxDecimals, 0);
    const std::string unit = LocalizeFeature(language, group.unitTextId);
    // A number without a unit text stays bare, with no blank at its end.
    if (!unit.empty())
        text += " " + unit;
    return text;
}
// The template's body is in this source file, so callers elsewhere can link only to the types
// instantiated here. A number feature with another value type needs a further line.
template std::string GetLocalizedValueWithUnit<unsigned short>(PdLanguage_e, bool, unsigned short, std::uint32_t,
                                                               const PdRangeOptions&);
template std::string GetLocalizedValueWithUnit<unsigned int>(PdLanguage_e, bool, unsigned int, std::uint32_t,
                                                             const PdRangeOptions&);
template std::string GetLocalizedValueWithUnit<int>(PdLanguage_e, bool, int, std::uint32_t, const PdRangeOptions&);

void PdAppModel::GetLocalizedJobSettings(PdLanguage_e language, const PdCoreData& reference,
                                         PdLocalizedJobSettings_t& out)
{
    // The list is replaced, not extended, so a caller can pass the same one again.
    out.clear();
    // The current side is the model's working record; the caller chooses only what it is compared
    // with. Passing that same record as the reference leaves no differences to list.
    SummaryContext c{language,
                     reference,
                     m_coreData,
                     *this,
                     IsPlixMode() ? PdPluginModePlix : PdPluginModePrintDialog,
                     GetCurrentMeasureUnit().Val() != 0,
                     out};
// Expands to one call for each feature, so the order of the record's list is the order of the
// lines. The placing of companions and special steps depends on it.
#define PD_FEATURE(Name, Kind, N) Step<Dt##Name>(c);
#include "core/record/features.def"
#undef PD_FEATURE
}
