#pragma once
// The printer's own defaults for its colour-management features: one entry per feature, in a
// fixed order, each a flag set and a value of the feature's own storage. The device query fills
// the entries it learns and the colour-management panel marks the ones the user overwrote; until
// then every entry is unset (no flags), so no default of the device is in force.

#include <cstddef>

#include "core/record/feature_traits.h"
#include "util/base/flag_set.h"

// The bits keep these values: readers also test the raw mask (exactly FromDevice means supplied
// by the device and not overwritten since).
enum class ColorManagementFeatureFlags_e : unsigned int {
    FromDevice = 1,
    OverwrittenByUi = 2,
};

using PdColorManagementFlags_t = TlFlagSet<ColorManagementFeatureFlags_e, 0>;

template <class Dt>
struct PdColorManagementEntry {
    PdColorManagementFlags_t flags;
    Dt value;  // a choice index or a profile name, held as the record holds the feature
};

// The entries in their fixed order: 16 choices, then 13 names.
#define PD_COLOR_MANAGEMENT_ENTRIES(X)                                                                  \
    X(PaperSimulation) X(RGBConversion) X(CMYKConversion) X(RGBRenderingIntentImage)                    \
    X(RGBRenderingIntentText) X(RGBRenderingIntentGraphics) X(GrayReplacementRgb) X(GrayReplacementCmyk) \
    X(PureBlack) X(BlackOverprint) X(CompositeOverprint) X(SpotColor) X(UseEmbeddedProfileRgb)         \
    X(UseEmbeddedProfileCmyk) X(RGBSimulation) X(PdfxOutputIntent)                                      \
    X(RGBDeviceLinkProfileImage) X(RGBDeviceLinkProfileText) X(RGBDeviceLinkProfileGraphics)            \
    X(CMYKDeviceLinkProfileImage) X(CMYKDeviceLinkProfileText) X(CMYKDeviceLinkProfileGraphics)         \
    X(RGBSourceProfile) X(CMYKSimulationProfile) X(DestinationProfile) X(SpotColorTable)                \
    X(AlternativeColorTable) X(ToneCurveImage) X(ToneCurveTextGraphics)

class PdColorManagementDefaults {
public:
    // Public by design: the device query, the panel and the comparison read and write them directly.
#define PD_COLOR_MANAGEMENT_ENTRY(Name) PdColorManagementEntry<Dt##Name> Name;
    PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY)
#undef PD_COLOR_MANAGEMENT_ENTRY

    // The entry of feature Dt; a feature without an entry does not compile.
    template <class Dt>
    const PdColorManagementEntry<Dt>& Entry() const;
    template <class Dt>
    PdColorManagementEntry<Dt>& Entry();
};

template <class Dt>
struct PdColorManagementEntryOf;

#define PD_COLOR_MANAGEMENT_ENTRY(Name)                                                                 \
    template <>                                                                                         \
    struct PdColorManagementEntryOf<Dt##Name> {                                                         \
        static constexpr PdColorManagementEntry<Dt##Name> PdColorManagementDefaults::*pointer =          \
            &PdColorManagementDefaults::Name;                                                           \
    };
PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY)
#undef PD_COLOR_MANAGEMENT_ENTRY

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

namespace pd_detail {
#define PD_COLOR_MANAGEMENT_ENTRY(Name) +1
constexpr std::size_t sc_colorManagementEntryCount = 0 PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY);
#undef PD_COLOR_MANAGEMENT_ENTRY
#define PD_COLOR_MANAGEMENT_ENTRY(Name) +(sizeof(Dt##Name) == 1 ? 1 : 0)
constexpr std::size_t sc_colorManagementChoiceEntryCount = 0 PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY);
#undef PD_COLOR_MANAGEMENT_ENTRY
#define PD_COLOR_MANAGEMENT_ENTRY(Name) \
    +(Dt##Name::sc_storageKind == PdStorageKind_e::Text && sizeof(Dt##Name) == 125 ? 1 : 0)
constexpr std::size_t sc_colorManagementNameEntryCount = 0 PD_COLOR_MANAGEMENT_ENTRIES(PD_COLOR_MANAGEMENT_ENTRY);
#undef PD_COLOR_MANAGEMENT_ENTRY
}  // namespace pd_detail
static_assert(pd_detail::sc_colorManagementEntryCount == 29, "29 entries");
static_assert(pd_detail::sc_colorManagementChoiceEntryCount == 16, "16 one-byte choice entries");
static_assert(pd_detail::sc_colorManagementNameEntryCount == 13, "13 names of 125 bytes");
