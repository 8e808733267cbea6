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
constexpr PdBoundChoiceFeature sc_features[] = {
#include "ui/controls/bound_choice_features.def"
};
#undef PD_BOUND_CHOICE

}  // namespace

const PdBoundChoiceFeature* PdGetBoundChoiceFeatures(std::size_t& count)
{
    count = sizeof(sc_features) / sizeof(sc_features[0]);
    return sc_features;
}
