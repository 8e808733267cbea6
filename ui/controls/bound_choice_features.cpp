#include "ui/controls/bound_choice_features.h"

#include "app_model/member_access.h"
#include "core/definitions/feature_families.h"
#include "ui/controls/bound_choice.h"

namespace {

template <class Dt>
void BindFeature(PdCcChoice& choice, PdUiContext& app, wxStaticText* label)
{
    choice.BindCoreDataListener<Dt>(PdMember<Dt>(app.GetModel()), &app, label);
}

#define PD_BOUND_CHOICE(Name, Route) {#Name, PdBoundChoiceRoute_##Route, &BindFeature<Dt##Name>},
// The media of the automatic tray and of every tray of the tray family, in tray order, bound in
// the tray list's choice editor.
#define PD_BOUND_CHOICE_TRAY_MEDIA(Suffix, Tray)   \
    PD_BOUND_CHOICE(MediaType##Suffix, TrayList)   \
    PD_BOUND_CHOICE(MediaColor##Suffix, TrayList)  \
    PD_BOUND_CHOICE(MediaWeight##Suffix, TrayList) \
    PD_BOUND_CHOICE(WeightUnit##Suffix, TrayList)
constexpr PdBoundChoiceFeature sc_features[] = {
    PD_BOUND_CHOICE_TRAY_MEDIA(Auto, PdUniversalTray_Auto)
    PD_FOR_EACH_MEDIA_TRAY(PD_BOUND_CHOICE_TRAY_MEDIA)
#include "ui/controls/bound_choice_features.def"
};
#undef PD_BOUND_CHOICE_TRAY_MEDIA
#undef PD_BOUND_CHOICE

}  // namespace

const PdBoundChoiceFeature* PdGetBoundChoiceFeatures(std::size_t& count)
{
    count = sizeof(sc_features) / sizeof(sc_features[0]);
    return sc_features;
}
