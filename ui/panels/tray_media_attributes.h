#pragma once
// The six media attributes the paper panel shows and edits per paper source, as a family in the
// order the panel lists them (type, weight, weight unit, colour, colour name, pre-punched): each
// names its feature of a tray (PdTray of core/definitions/feature_families.h, the automatic
// source's included) and the field the printer reports it in. The tray list's cells, its editors,
// its sorters and the panel's bindings walk this family instead of naming the six.

#include <type_traits>

#include "core/definitions/feature_families.h"
#include "core/paper/device_data_lists.h"

// X(name of the tray's feature type, field of the printer's report)
#define PD_TRAY_MEDIA_ATTRIBUTE_ROWS(X)            \
    X(MediaType, mediaType)                        \
    X(MediaWeight, mediaWeight)                    \
    X(WeightUnit, weightUnit)                      \
    X(MediaColor, mediaColor)                      \
    X(CustomMediaColorName, customMediaColorName)  \
    X(MediaPrepunched, mediaPrepunched)

#define PD_TRAY_MEDIA_ATTRIBUTE(Name, Field)                                               \
    struct PdTrayAttribute##Name {                                                         \
        template <class Tray>                                                              \
        using Feature_t = typename Tray::Name;                                             \
        static const auto& Reported(const PdAdditionalTrayData::TrayData& tray)            \
        {                                                                                  \
            return tray.Field;                                                             \
        }                                                                                  \
    };
PD_TRAY_MEDIA_ATTRIBUTE_ROWS(PD_TRAY_MEDIA_ATTRIBUTE)
#undef PD_TRAY_MEDIA_ATTRIBUTE

#define PD_TRAY_MEDIA_ATTRIBUTE_TYPE(Name, Field) , PdTrayAttribute##Name
using PdTrayMediaAttributes_t =
    PdFamilyAfterFirst<void PD_TRAY_MEDIA_ATTRIBUTE_ROWS(PD_TRAY_MEDIA_ATTRIBUTE_TYPE)>::type;
#undef PD_TRAY_MEDIA_ATTRIBUTE_TYPE

static_assert(PdTrayMediaAttributes_t::sc_count == 6, "type, weight, weight unit, colour, colour name, pre-punched");

// visitor(Tray{}) for the source `tray` (0 the automatic source, 1 to 12 the tray family); false
// for any other value.
template <class Visitor>
bool PdVisitPaperSource(unsigned long tray, Visitor&& visitor)
{
    if (tray == PdUniversalTray_Auto) {
        visitor(PdTray<PdUniversalTray_Auto>{});
        return true;
    }
    return tray <= PdUniversalTray_PITray2 && PdVisitMember(PdTrays_t{}, static_cast<PdUniversalTray_e>(tray), visitor);
}

// Whether the source has the feature (the automatic source has no profile, size or direction).
template <class Tray>
constexpr bool sc_isTrayOfFamily = !std::is_same<Tray, PdTray<PdUniversalTray_Auto>>::value;
