#pragma once
// The printer's own defaults for its colour-management features: one entry per feature, in a
// fixed order, each a flag set and a value of the feature's own storage. The device query fills
// the entries it learns and the colour-management panel marks the ones the user overwrote; until
// then every entry is unset (no flags), so no default of the device is in force.

#include <cstddef>
#include <cstring>
#include <list>
#include <string>

#include "core/record/core_data.h"
#include "core/record/feature_traits.h"
#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"
#include "util/text/utf8_text.h"

// The bits keep these values: readers also test the raw mask (exactly FromDevice means supplied
// by the device and not overwritten since).
enum class ColorManagementFeatureFlags_e : unsigned int {
    FromDevice = 1,
    OverwrittenByUi = 2,
};

using PdColorManagementFlags_t = TlFlagSet<ColorManagementFeatureFlags_e, 0>;

template <bool IsChoice>
struct PdColorManagementSetterArg {
    using type = unsigned char;
};
template <>
struct PdColorManagementSetterArg<false> {
    using type = const std::string&;
};

// A name cut to its field: at a whole character when the text is valid UTF-8, else at the byte, so
// that names such as the one-byte markers 0xFE and 0xFF keep their bytes.
template <class Dt>
void PdStoreColorManagementName(Dt& value, const char* text)
{
    char cut[Dt::sc_count];
    TlUtf8Copy(cut, text, sizeof cut);
    const bool prefix = std::strncmp(cut, text, std::strlen(cut)) == 0;
    value.SetVal(prefix ? cut : text);
}

template <class Dt>
struct PdColorManagementEntry {
    PdColorManagementFlags_t flags;
    Dt value;  // a choice index or a profile name, held as the record holds the feature
};

// The entries in their fixed order, 16 choices then 13 names, one row each: the feature, its
// option count (the choices it accepts; 0 for a name, which may be any), and the option that is
// the entry's value after UnsetAll and the job's built-in value when the device gave no default.
// A name entry's value is the first printer-language code of that option.
#define PD_COLOR_MANAGEMENT_ENTRIES(X)          \
    X(PaperSimulation, 2, 0, 0)                 \
    X(RGBConversion, 3, 2, 2)                   \
    X(CMYKConversion, 3, 2, 2)                  \
    X(RGBRenderingIntentImage, 3, 2, 2)         \
    X(RGBRenderingIntentText, 3, 2, 2)          \
    X(RGBRenderingIntentGraphics, 3, 2, 2)      \
    X(GrayReplacementRgb, 3, 1, 1)              \
    X(GrayReplacementCmyk, 3, 2, 2)             \
    X(PureBlack, 3, 2, 2)                       \
    X(BlackOverprint, 2, 0, 0)                  \
    X(CompositeOverprint, 3, 0, 0)              \
    X(SpotColor, 2, 1, 1)                       \
    X(UseEmbeddedProfileRgb, 2, 1, 1)           \
    X(UseEmbeddedProfileCmyk, 2, 0, 0)          \
    X(RGBSimulation, 2, 0, 0)                   \
    X(PdfxOutputIntent, 2, 0, 0)                \
    X(RGBDeviceLinkProfileImage, 0, 2, 0)       \
    X(RGBDeviceLinkProfileText, 0, 2, 0)        \
    X(RGBDeviceLinkProfileGraphics, 0, 2, 0)    \
    X(CMYKDeviceLinkProfileImage, 0, 2, 0)      \
    X(CMYKDeviceLinkProfileText, 0, 2, 0)       \
    X(CMYKDeviceLinkProfileGraphics, 0, 2, 0)   \
    X(RGBSourceProfile, 0, 1, 1)                \
    X(CMYKSimulationProfile, 0, 1, 1)           \
    X(DestinationProfile, 0, 2, 2)              \
    X(SpotColorTable, 0, 0, 0)                  \
    X(AlternativeColorTable, 0, 1, 1)           \
    X(ToneCurveImage, 0, 0, 0)                  \
    X(ToneCurveTextGraphics, 0, 0, 0)

class PdColorManagementDefaults {
public:
    static constexpr std::size_t sc_choiceEntries = 16;
    static constexpr std::size_t sc_nameEntries = 13;

    // What the job takes from the defaults: per choice entry an option index, per name entry a
    // text, in entry order. A value equal to the entry's option count, or a null text, leaves the
    // feature as it is. The texts point into the defaults record or the definitions: valid while
    // that record is neither changed nor destroyed.
    struct DefaultsToSet {
        // The built-in job values of the choices, no names.
        DefaultsToSet();

        unsigned int values[sc_choiceEntries];
        const char* names[sc_nameEntries];

        template <class Dt>
        unsigned int Value() const;
        template <class Dt>
        const char* Name() const;
    };

    // Every entry unset.
    PdColorManagementDefaults() { UnsetAll(nullptr); }

    // Every entry back to no flags and its unset value; `other`, when given, keeps its defaults
    // but loses the marks of the user's overwrites.
    void UnsetAll(PdColorManagementDefaults* other);

    // A choice above the entry's highest option changes nothing; otherwise the value is stored
    // and the entry marked as the device's. A name is stored cut to 124 bytes, at a character
    // boundary when it is valid UTF-8, and marked alike.
#define PD_COLOR_MANAGEMENT_SETTER(Name, Count, Unset, BuiltIn) \
    void Set##Name(typename PdColorManagementSetterArg<(Count > 0)>::type value);
    PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_SETTER)
#undef PD_COLOR_MANAGEMENT_SETTER

    // At least one entry carries the device's flag.
    bool GotAnyDefault() const;

    // Lists in `mismatches` (cleared first), in comparison order, the record's features that differ
    // from a device default in force; true when none does. A record whose conversion is outside 0
    // to 2 answers false at once.
    bool IsDefault(const PdCoreData& record, bool includePdfxOutputIntent,
                   std::list<PdDataTraitReference>& mismatches) const;

    // Which job features take which default: the built-in values when the device gave none.
    static DefaultsToSet GetDefaultsForCurrentJob(const PdCoreData& record, const PdColorManagementDefaults& defaults);

    // Public by design: the device query, the panel and the comparison read and write them directly.
#define PD_COLOR_MANAGEMENT_ENTRY(Name, Count, Unset, BuiltIn) PdColorManagementEntry<Dt##Name> Name;
    PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY)
#undef PD_COLOR_MANAGEMENT_ENTRY

    // The entry of feature Dt; a feature without an entry does not compile.
    template <class Dt>
    const PdColorManagementEntry<Dt>& Entry() const;
    template <class Dt>
    PdColorManagementEntry<Dt>& Entry();
};

// One row of the entry table, reached by the entry's feature: where it sits, its position in
// entry order (0 to 28) and its columns.
template <class Dt>
struct PdColorManagementEntryOf;

namespace pd_detail {
enum ColorManagementEntryIndex_e : std::size_t {
#define PD_COLOR_MANAGEMENT_ENTRY(Name, Count, Unset, BuiltIn) ColorManagementEntry_##Name,
    PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY)
#undef PD_COLOR_MANAGEMENT_ENTRY
};
}  // namespace pd_detail

#define PD_COLOR_MANAGEMENT_ENTRY(Name, Count, Unset, BuiltIn)                                          \
    template <>                                                                                         \
    struct PdColorManagementEntryOf<Dt##Name> {                                                         \
        using Trait_t = Dt##Name;                                                                       \
        static constexpr PdColorManagementEntry<Dt##Name> PdColorManagementDefaults::*pointer =          \
            &PdColorManagementDefaults::Name;                                                           \
        static constexpr std::size_t sc_index = pd_detail::ColorManagementEntry_##Name;                 \
        static constexpr bool sc_isChoice = Count > 0;                                                  \
        static constexpr unsigned int sc_optionCount = Count;                                           \
        static constexpr unsigned int sc_unsetOption = Unset;                                           \
        static constexpr unsigned int sc_builtInOption = BuiltIn;                                       \
    };
PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY)
#undef PD_COLOR_MANAGEMENT_ENTRY

// Calls visitor(PdColorManagementEntryOf<Dt>{}) for every entry, in entry order.
template <class Visitor>
void PdForEachColorManagementEntry(Visitor&& visitor)
{
#define PD_COLOR_MANAGEMENT_ENTRY(Name, Count, Unset, BuiltIn) visitor(PdColorManagementEntryOf<Dt##Name>{});
    PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY)
#undef PD_COLOR_MANAGEMENT_ENTRY
}

template <class Dt>
const PdColorManagementEntry<Dt>& PdColorManagementDefaults::Entry() const
{
    return this->*PdColorManagementEntryOf<Dt>::pointer;
}

template <class Dt>
PdColorManagementEntry<Dt>& PdColorManagementDefaults::Entry()
{
    return this->*PdColorManagementEntryOf<Dt>::pointer;
}

template <class Dt>
unsigned int PdColorManagementDefaults::DefaultsToSet::Value() const
{
    static_assert(PdColorManagementEntryOf<Dt>::sc_isChoice, "a choice entry");
    return values[PdColorManagementEntryOf<Dt>::sc_index];
}

template <class Dt>
const char* PdColorManagementDefaults::DefaultsToSet::Name() const
{
    static_assert(!PdColorManagementEntryOf<Dt>::sc_isChoice, "a name entry");
    return names[PdColorManagementEntryOf<Dt>::sc_index - sc_choiceEntries];
}

namespace pd_detail {
#define PD_COLOR_MANAGEMENT_ENTRY(Name, Count, Unset, BuiltIn) +1
constexpr std::size_t sc_colorManagementEntryCount = 0 PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY);
#undef PD_COLOR_MANAGEMENT_ENTRY
#define PD_COLOR_MANAGEMENT_ENTRY(Name, Count, Unset, BuiltIn) +(sizeof(Dt##Name) == 1 && Count > 0 ? 1 : 0)
constexpr std::size_t sc_colorManagementChoiceEntryCount = 0 PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY);
#undef PD_COLOR_MANAGEMENT_ENTRY
#define PD_COLOR_MANAGEMENT_ENTRY(Name, Count, Unset, BuiltIn) \
    +(Count == 0 && Dt##Name::sc_storageKind == PdStorageKind_e::Text && sizeof(Dt##Name) == 125 ? 1 : 0)
constexpr std::size_t sc_colorManagementNameEntryCount = 0 PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY);
#undef PD_COLOR_MANAGEMENT_ENTRY
}  // namespace pd_detail
static_assert(pd_detail::sc_colorManagementEntryCount == 29, "29 entries");
static_assert(pd_detail::sc_colorManagementChoiceEntryCount == 16, "16 one-byte choice entries");
static_assert(pd_detail::sc_colorManagementNameEntryCount == 13, "13 names of 125 bytes");
