#include "core/paper/tray_media.h"

#include "core/record/feature_traits.h"

#include <string>

namespace {

template <class Type, class Weight, class Color, class Name, class Prepunched, class Unit>
PdMediaData ReadTrayMedia(const PdCoreData& record)
{
    return PdMediaData(static_cast<PdMediaTypeAuto_e>(record.Member<Type>().Val()),
                       static_cast<PdMediaWeightAuto_e>(record.Member<Weight>().Val()),
                       static_cast<PdMediaColorAuto_e>(record.Member<Color>().Val()),
                       std::string(record.Member<Name>().Val()),
                       static_cast<PdMediaPrepunchedAuto_e>(record.Member<Prepunched>().Val()),
                       static_cast<PdWeightUnitAuto_e>(record.Member<Unit>().Val()));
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

#define PD_TRAY_MEDIA(Suffix)                                                                              \
    ReadTrayMedia<DtMediaType##Suffix, DtMediaWeight##Suffix, DtMediaColor##Suffix,                        \
                  DtCustomMediaColorName##Suffix, DtMediaPrepunched##Suffix, DtWeightUnit##Suffix>(record)

PdMediaData PdGetMediaData(PdUniversalTray_e tray, const PdCoreData& record)
{
    switch (tray) {
    case PdUniversalTray_Tray1: return PD_TRAY_MEDIA(Tray1);
    case PdUniversalTray_Tray2: return PD_TRAY_MEDIA(Tray2);
    case PdUniversalTray_Tray3: return PD_TRAY_MEDIA(Tray3);
    case PdUniversalTray_Tray4: return PD_TRAY_MEDIA(Tray4);
    case PdUniversalTray_Tray5: return PD_TRAY_MEDIA(Tray5);
    case PdUniversalTray_Tray6: return PD_TRAY_MEDIA(Tray6);
    case PdUniversalTray_Tray7: return PD_TRAY_MEDIA(Tray7);
    case PdUniversalTray_Tray8: return PD_TRAY_MEDIA(Tray8);
    case PdUniversalTray_Tray9: return PD_TRAY_MEDIA(Tray9);
    case PdUniversalTray_MBT: return PD_TRAY_MEDIA(MBT);
    case PdUniversalTray_PITray1: return PD_TRAY_MEDIA(PITray1);
    case PdUniversalTray_PITray2: return PD_TRAY_MEDIA(PITray2);
    default: return PD_TRAY_MEDIA(Auto);
    }
}

#undef PD_TRAY_MEDIA

#define PD_PROFILE_MEDIA(Prefix)                                                                          \
    ReadProfileMedia<Dt##Prefix##PaperProfileIndex, Dt##Prefix##PaperProfileMediaType,                     \
                     Dt##Prefix##PaperProfileMediaWeight, Dt##Prefix##PaperProfileMediaColor,              \
                     Dt##Prefix##PaperProfileCustomMediaColorName, Dt##Prefix##PaperProfileMediaPrepunched>(record)

PdMediaData PdGetPaperProfileMediaData(const PdCoreData& record, PaperProfileType_e type)
{
    switch (type) {
    case PaperProfileType_Main: return PD_PROFILE_MEDIA(Main);
    case PaperProfileType_PerfectBindCover: return PD_PROFILE_MEDIA(PerfectBind);
    case PaperProfileType_PIFrontCover: return PD_PROFILE_MEDIA(PIFrontCover);
    case PaperProfileType_FrontCover: return PD_PROFILE_MEDIA(FrontCover);
    case PaperProfileType_BackCover: return PD_PROFILE_MEDIA(BackCover);
    case PaperProfileType_PIBackCover: return PD_PROFILE_MEDIA(PIBackCover);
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
