#include "core/paper/tray_media.h"

#include "core/definitions/feature_families.h"
#include "core/record/feature_traits.h"

#include <string>

namespace {

template <class Tray>
PdMediaData ReadTrayMedia(const PdCoreData& record)
{
    return PdMediaData(static_cast<PdMediaTypeAuto_e>(record.Member<typename Tray::MediaType>().Val()),
                       static_cast<PdMediaWeightAuto_e>(record.Member<typename Tray::MediaWeight>().Val()),
                       static_cast<PdMediaColorAuto_e>(record.Member<typename Tray::MediaColor>().Val()),
                       std::string(record.Member<typename Tray::CustomMediaColorName>().Val()),
                       static_cast<PdMediaPrepunchedAuto_e>(record.Member<typename Tray::MediaPrepunched>().Val()),
                       static_cast<PdWeightUnitAuto_e>(record.Member<typename Tray::WeightUnit>().Val()));
}

template <class Index, class Type, class Weight, class Color, class Name, class Prepunched>
PdMediaData ReadProfileMedia(const PdCoreData& record)
{
    if (record.Member<Index>().Val() == 0)
        return PdMediaData();
    return PdMediaData(static_cast<PdMediaTypeAuto_e>(record.Member<Type>().Val()),
                       static_cast<PdMediaWeightAuto_e>(record.Member<Weight>().Val()),
                       static_cast<PdMediaColorAuto_e>(record.Member<Color>().Val()),
                       std::string(record.Member<Name>().Val()),
                       static_cast<PdMediaPrepunchedAuto_e>(record.Member<Prepunched>().Val()),
                       static_cast<PdWeightUnitAuto_e>(11));
}

}  // namespace

PdMediaData PdGetMediaData(PdUniversalTray_e tray, const PdCoreData& record)
{
    PdMediaData media;
    const bool found = PdVisitMember(PdTrays_t{}, tray, [&](auto member) {
        media = ReadTrayMedia<decltype(member)>(record);
    });
    return found ? media : ReadTrayMedia<PdTray<PdUniversalTray_Auto>>(record);
}

#define PD_PROFILE_MEDIA(Prefix)                                                                          \
    ReadProfileMedia<Dt##Prefix##PaperProfileIndex, Dt##Prefix##PaperProfileMediaType,                     \
                     Dt##Prefix##PaperProfileMediaWeight, Dt##Prefix##PaperProfileMediaColor,              \
                     Dt##Prefix##PaperProfileCustomMediaColorName, Dt##Prefix##PaperProfileMediaPrepunched>(record)

PdMediaData PdGetPaperProfileMediaData(const PdCoreData& record, PaperProfileType_e type)
{
    switch (type) {
    case PaperProfileType_Main: return PD_PROFILE_MEDIA(Main);
    case PaperProfileType_PerfectBindCover: return PD_PROFILE_MEDIA(PerfectBind);
#define PD_COVER_PROFILE_MEDIA(Y, Prefix, Side, Printing) \
    case PaperProfileType_##Prefix##Cover: return PD_PROFILE_MEDIA(Prefix##Cover);
        PD_COVER_FAMILY_ROWS(PD_COVER_PROFILE_MEDIA, _)
#undef PD_COVER_PROFILE_MEDIA
    default: return PdMediaData();
    }
}

#undef PD_PROFILE_MEDIA

PdMediaData PdGetCurrentMediaData(const PdCoreData& record, GetCurrentMediaDataMode_e mode)
{
    if (mode == GetCurrentMediaDataMode_ProfileFirst && record.Member<DtMainPaperProfileIndex>().Val() != 0)
        return PdGetPaperProfileMediaData(record, PaperProfileType_Main);
    return PdGetMediaData(PdConvertTray(static_cast<PdInputSlot_e>(record.Member<DtInputSlot>().Val())), record);
}
