#include "app_model/device_data/color_management_groups.h"

#include <array>
#include <string>
#include <utility>

#include "app_model/set/set_operation.h"

namespace {

using ToSet = PdColorManagementDefaults::DefaultsToSet;
using PdDestinationProfileDefaultsMultiVals_t = PdMultiValsOf<DtDestinationProfile>;

// The defaults' texts, copied before the first Set: a listener the Sets notify may replace the
// defaults record the result points into.
struct DefaultsTexts {
    explicit DefaultsTexts(const ToSet& toSet)
    {
        for (std::size_t k = 0; k < texts.size(); ++k) {
            present[k] = toSet.names[k] != nullptr;
            texts[k] = present[k] ? toSet.names[k] : "";
        }
    }
    std::array<std::string, PdColorManagementDefaults::sc_nameEntries> texts;
    std::array<bool, PdColorManagementDefaults::sc_nameEntries> present{};
};

// A slot's value and whether it applies: a choice applies unless it is its feature's marker, a
// text when one is present; fillers never apply.
template <class Dt>
std::pair<PdSlotValue_t<Dt>, bool> SlotOf(const ToSet& toSet, const DefaultsTexts& texts)
{
    if constexpr (sc_isFillerTrait<Dt>) {
        return {nullptr, false};
    } else {
        using Info = PdColorManagementEntryOf<Dt>;
        if constexpr (Info::sc_isChoice) {
            const unsigned int value = toSet.Value<Dt>();
            return {static_cast<unsigned char>(value & 0xFF), value != Info::sc_optionCount};
        } else {
            const std::size_t k = Info::sc_index - PdColorManagementDefaults::sc_choiceEntries;
            return {texts.texts[k].c_str(), texts.present[k]};
        }
    }
}

template <class MV, std::size_t... K>
MV BuildGroup(const ToSet& toSet, const DefaultsTexts& texts, bool& anyValid, std::index_sequence<K...>)
{
    MV group(SlotOf<typename MV::template Trait_t<K>>(toSet, texts).first...);
    const bool valid[] = {SlotOf<typename MV::template Trait_t<K>>(toSet, texts).second...};
    (PdSetMultiValueMemberValidity<K>(group, valid[K]), ...);
    anyValid = (valid[K] || ...);
    return group;
}

}  // namespace

void PdSetColorManagementDefaults(PdSetOperation& set, const PdColorManagementDefaults::DefaultsToSet& toSet)
{
    const DefaultsTexts texts(toSet);
    const auto setGroup = [&](auto tag) {
        using MV = typename decltype(tag)::type;
        bool anyValid = false;
        const MV group = BuildGroup<MV>(toSet, texts, anyValid, std::make_index_sequence<MV::sc_slotCount>{});
        if (anyValid)
            set.Set(PdSetFlags::AutoUndoRecord, group);
    };
    setGroup(std::common_type<PdRgbColorDefaultsMultiVals_t>{});
    setGroup(std::common_type<PdCmykColorDefaultsMultiVals_t>{});
    setGroup(std::common_type<PdDestinationProfileDefaultsMultiVals_t>{});
    setGroup(std::common_type<PdColorOptionDefaultsMultiVals_t>{});
}
