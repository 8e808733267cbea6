#include "ui/panels/general_panel_features.h"

#include <array>
#include <tuple>

#include "app_model/app_model.h"
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_list.h"
#include "core/text_table/text_table.h"

namespace {

using MemberGetter_t = const PdDataTrait& (*)(const PdCoreData&);

template <class Dt>
const PdDataTrait& GetMember(const PdCoreData& record)
{
    return record.Member<Dt>();
}

template <class... Dt>
constexpr std::array<MemberGetter_t, sizeof...(Dt)> MakeMemberGetters(PdTraitList<Dt...>*)
{
    return {{&GetMember<Dt>...}};
}

template <class... Dt>
std::array<PdTextId_t, sizeof...(Dt)> MakeLabelIds(PdTraitList<Dt...>*)
{
    return {{Dt::GetFeatureData().labelTextId...}};
}

// Position N - 5 of the record, for id N.
const std::array<MemberGetter_t, PdCoreDataFeatures_t::sc_count> sc_memberGetters =
    MakeMemberGetters(static_cast<PdCoreDataFeatures_t*>(nullptr));

static_assert(PdCoreDataFeatures_t::sc_count == sc_lastGeneralPanelFeature - sc_firstGeneralPanelRecordFeature + 1,
              "every feature of the record has an id");

constexpr PdTextId_t sc_quickPrintTextId = 677;
constexpr PdTextId_t sc_envelopeOnlyTextId = 1766;

bool IsRecordFeatureId(std::uint32_t id)
{
    return id >= sc_firstGeneralPanelRecordFeature && id <= sc_lastGeneralPanelFeature;
}

}  // namespace

const PdDataTrait* PdGetGeneralPanelFeatureTrait(const PdCoreData& record, std::uint32_t id)
{
    if (!IsRecordFeatureId(id))
        return nullptr;
    return &sc_memberGetters[id - sc_firstGeneralPanelRecordFeature](record);
}

void PdAppendFeaturesOfEntries(const CustomGeneralPanelControlDatas_t& entries, const PdCoreData& record,
                               std::list<PdDataTraitReference>& features)
{
    for (const CustomGeneralPanelControlData& entry : entries) {
        if (const PdDataTrait* trait = PdGetGeneralPanelFeatureTrait(record, entry.GetFeature()))
            features.emplace_back(*trait);
    }
}

bool CustomGeneralPanelControlData::operator<(const CustomGeneralPanelControlData& other) const
{
    const int byName = m_panelName.compare(other.m_panelName);
    return std::make_tuple(static_cast<std::uint32_t>(m_id), byName, m_shown) <
           std::make_tuple(static_cast<std::uint32_t>(other.m_id), 0, other.m_shown);
}

PdTextId_t CustomGeneralPanelControlData::GetLocalization(std::uint32_t id)
{
    // The labels are read on first use: the definitions are built at start-up.
    static const std::array<PdTextId_t, PdCoreDataFeatures_t::sc_count> s_labels =
        MakeLabelIds(static_cast<PdCoreDataFeatures_t*>(nullptr));
    PdTextId_t textId = sc_noTextId;
    if (id == GeneralPanelFeature_QuickPrintButtons)
        textId = sc_quickPrintTextId;
    else if (id == GeneralPanelFeature_EnvelopeOnly)
        textId = sc_envelopeOnlyTextId;
    else if (IsRecordFeatureId(id))
        textId = s_labels[id - sc_firstGeneralPanelRecordFeature];
    if (textId == sc_noTextId)
        return textId;
    const unsigned long customized = PdTextTable::GetCustomizedLocId(static_cast<unsigned long>(textId));
    return customized != sc_noTextId ? customized : textId;
}

wxString PdGetGeneralPanelFeatureName(const PdAppModel& model, std::uint32_t id)
{
    const PdTextId_t textId = CustomGeneralPanelControlData::GetLocalization(id);
    if (textId == sc_noTextId)
        return wxString();
    return wxString(PdTextTable::LocalizeFeature(model.GetCurrentLanguage().Enum(), static_cast<unsigned long>(textId)));
}

bool PdIsGeneralPanelFeatureShown(const PdAppModel& model, std::uint32_t id)
{
    if (id == GeneralPanelFeature_QuickPrintButtons)
        return true;
    if (id == GeneralPanelFeature_EnvelopeOnly)
        return model.GetInstallableOptions().Member<DtEnvelopeFusingUnit>().Val() == 1;
    const PdDataTrait* trait = PdGetGeneralPanelFeatureTrait(model.GetCoreData(), id);
    return trait != nullptr && model.GetTargetUiStates().IsShown(*trait);
}
