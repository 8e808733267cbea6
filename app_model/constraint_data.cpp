// The two views of the model's device lists that the constraint engine and the UI-state rules read,
// and the features no change may touch, as the UI-state rules decide them.

#include "app_model/app_model.h"
#include "app_model/ui_state/ui_state_data.h"

TlSharedPointer<VexaPrinterData> PdAppModel::MakeConstraintData() const
{
    const bool plix = IsPlixMode();
    return TlSharedPointer<VexaPrinterData>(new VexaPrinterData(
        m_papers.normal, m_deviceLists.paperProfiles, m_deviceLists.colorProfiles, m_deviceLists.trimmingProfiles,
        plix ? PdConstraintsMode_Plix : PdConstraintsMode_Normal, VexaPrinterData::ToneCurveMode_None,
        VexaPrinterData::ToneCurveMode_None, plix, m_mediaInformation, m_deviceLists.targetSettings));
}

TlSharedPointer<PdCustomerSpecificUiConstraintData> PdAppModel::MakeUiStateData() const
{
    const bool plix = IsPlixMode();
    return TlSharedPointer<PdCustomerSpecificUiConstraintData>(new PdCustomerSpecificUiConstraintData(
        m_vantApiUiManager.GetUi(), m_vantApiUiManager.GetAuthGatherStatus(), m_papers.normal, m_deviceLists.paperProfiles,
        m_deviceLists.colorProfiles, m_deviceLists.trimmingProfiles, m_AllowChangeUserName.Enum(), m_AllowChangeAuthPw.Enum(),
        m_SecurePrintPwDialog.Enum(), plix ? PdConstraintsMode_Plix : PdConstraintsMode_Normal,
        VexaPrinterData::ToneCurveMode_None, VexaPrinterData::ToneCurveMode_None, plix, m_mediaInformation,
        m_deviceLists.targetSettings));
}

std::list<PdDataTraitReference> PdAppModel::GetPermanentlyReadOnlyFeatures() const
{
    const TlSharedPointer<PdCustomerSpecificUiConstraintData> data = MakeUiStateData();
    return PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(m_coreData, data.get());
}
