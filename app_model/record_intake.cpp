// The whole-record intake and the re-application of every enabled and shown feature after it and
// after an installed option changed.

#include "app_model/app_model.h"
#include "app_model/device_data/app_model_seams.h"
#include "app_model/set/reapply_features.h"
#include "app_model/ui_state/ui_state_data.h"
#include "core/options/record_adjustment.h"
#include "core/record/whole_member_copy.h"
#include "core/verification/record_verification.h"

void PdAppModel::SetAllEnabledAndVisibleFeatures(const TlSharedPointer<VexaPrinterData>& constraintData,
                                                 std::list<PdDataTraitReference>& changed)
{
    PdAppSeamCall call;
    call.name = "SetAllEnabledAndVisibleFeatures";
    call.data = constraintData.get();
    call.changed = &changed;
    PdReportAppSeamCall(call);
    PdSetAllEnabledAndVisibleFeatures(m_coreData, &m_installableOptions, constraintData, m_targetUiState, changed);
}

void PdAppModel::SetPlatformDataAndCoreData(const PdPlatformData* platform, const PdCoreData* record,
                                            SetPlatCoreDataFlags_t flags)
{
    PdAppSeamCall call;
    call.name = "SetPlatformDataAndCoreData";
    call.value = flags.Get();
    call.data = record;
    PdReportAppSeamCall(call);

    if (platform != nullptr && platform != &m_platformData)
        m_platformData = *platform;

    if (record != nullptr && record != &m_coreData) {
        m_set.undoHistory.clear();
        const std::list<PdDataTraitReference> readOnly = GetPermanentlyReadOnlyFeatures();
        const bool copyAll = flags.IsSet(CopyPermanentlyReadOnlyFeatures);
        PdCoreDataFeatures_t::ForEach([&](auto tag) {
            using Dt = typename decltype(tag)::Trait_t;
            Dt& member = m_coreData.Member<Dt>();
            if (copyAll || !PdIsTraitInTraits(readOnly, member))
                PdCopyWholeMember(member, record->Member<Dt>());
        });
        // Only a real choice is taken: 11 says "keep the record's slot", and is no choice of it.
        if (platform != nullptr && flags == InputSlotFromPlatformData &&
            platform->m_inputSlot.Val() < PdPlatformData::sc_keepInputSlot)
            m_coreData.Member<DtInputSlot>() = platform->m_inputSlot;
        // The favourites header always; the version word never.
        m_coreData.GetFavoriteSettingsData() = record->GetFavoriteSettingsData();
    }

    std::list<PdDataTraitReference> announced;
    if (record != nullptr) {
        PdVerifyCoreData(m_coreData);
        PdVerifyCoreData(m_installableOptions, m_coreData, nullptr, MakeConstraintData());
        // Not cleared first: what the last pass restricted still holds while the features are
        // applied again; the refresh below rebuilds the state from scratch.
        {
            const TlSharedPointer<PdCustomerSpecificUiConstraintData> data = MakeUiStateData();
            m_targetUiState.UpdateTargetUiStates(m_coreData, m_installableOptions, data.get());
        }
        // Every feature is announced below anyway.
        std::list<PdDataTraitReference> scratch;
        SetAllEnabledAndVisibleFeatures(MakeConstraintData(), scratch);
        PdForEachFeature(m_coreData, [&announced](auto& member) { announced.push_back(member); });
    }
    UpdateBoundListeners(announced, record == nullptr && platform != nullptr ? CoreDataExternalRefresh
                                                                           : CoreDataFullRefresh);
    UpdateFavoriteSettingsButtonUi(true);
}
