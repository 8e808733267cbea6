#include "app_model/app_model.h"

#include <memory>

#include <gtest/gtest.h>

#include "app_model/ui_state/ui_state_data.h"

namespace {

struct ModeCase {
    unsigned int flags;
    PdConstraintsMode_e mode;
    bool plix;
};

const ModeCase sc_modeCases[] = {
    {0, PdConstraintsMode_Normal, false},
    {PdAppModel::UiMode_ReadOnly | PdAppModel::UiMode_NoDeviceAccess, PdConstraintsMode_Normal, false},
    {PdAppModel::UiMode_Plix, PdConstraintsMode_Plix, true},
    {PdAppModel::UiMode_Plix | PdAppModel::UiMode_ReadOnly, PdConstraintsMode_Plix, true},
};

std::unique_ptr<PdAppModel> ModelIn(const ModeCase& c)
{
    auto model = std::make_unique<PdAppModel>();
    model->SetUiModeFlags(static_cast<PdAppModel::UiModeFlags_e>(c.flags));
    return model;
}

TEST(MakeConstraintData, ViewsTheModelsListsInOrderWithTheModeOfTheStart)
{
    for (const ModeCase& c : sc_modeCases) {
        const auto model = ModelIn(c);
        const PdAppModel& m = *model;
        const TlSharedPointer<VexaPrinterData> data = m.MakeConstraintData();
        ASSERT_TRUE(data);
        EXPECT_EQ(&data->m_pageSizes, &m.GetNormalPaperList());
        EXPECT_EQ(&data->m_paperProfiles, &m.GetPaperProfileList());
        EXPECT_EQ(&data->m_colorProfiles, &m.GetColorProfileList());
        EXPECT_EQ(&data->m_trimmingProfiles, &m.GetTrimmingProfileList());
        EXPECT_EQ(data->m_constraintsMode, c.mode) << c.flags;
        EXPECT_EQ(data->m_toneCurveMode1, VexaPrinterData::ToneCurveMode_None);
        EXPECT_EQ(data->m_toneCurveMode2, VexaPrinterData::ToneCurveMode_None);
        EXPECT_EQ(data->m_plixMode, c.plix) << c.flags;
        EXPECT_EQ(&data->m_additionalTrayData, &m.GetMediaInformation());
        EXPECT_EQ(&data->m_targetSettings, &m.GetTargetSettingsList());
    }
}

TEST(MakeUiStateData, ViewsTheSameListsWithTheWebServiceUiItsGatherStatusAndTheThreeSettings)
{
    for (const ModeCase& c : sc_modeCases) {
        const auto model = ModelIn(c);
        model->GetAllowChangeUserName().SetVal(0);
        model->GetSecurePrintPwDialog().SetVal(1);
        model->GetVantApiUiManager().SetAuthGatherStatus(true);
        const PdAppModel& m = *model;
        const TlSharedPointer<PdCustomerSpecificUiConstraintData> data = m.MakeUiStateData();
        ASSERT_TRUE(data);
        EXPECT_EQ(&data->vantApiUi, &m.GetVantApiUiManager().GetUi());
        EXPECT_TRUE(data->authGathered);
        EXPECT_EQ(&data->m_pageSizes, &m.GetNormalPaperList());
        EXPECT_EQ(&data->m_paperProfiles, &m.GetPaperProfileList());
        EXPECT_EQ(&data->m_colorProfiles, &m.GetColorProfileList());
        EXPECT_EQ(&data->m_trimmingProfiles, &m.GetTrimmingProfileList());
        EXPECT_EQ(data->allowChangeUserName, PdAllowChangeUserName_False);
        EXPECT_EQ(data->allowChangeAuthPw, PdAllowChangeAuthPw_True);
        EXPECT_EQ(data->securePrintPwDialog, PdSecurePrintPwDialog_True);
        EXPECT_EQ(data->m_constraintsMode, c.mode) << c.flags;
        EXPECT_EQ(data->m_toneCurveMode1, VexaPrinterData::ToneCurveMode_None);
        EXPECT_EQ(data->m_toneCurveMode2, VexaPrinterData::ToneCurveMode_None);
        EXPECT_EQ(data->m_plixMode, c.plix) << c.flags;
        EXPECT_EQ(&data->m_additionalTrayData, &m.GetMediaInformation());
        EXPECT_EQ(&data->m_targetSettings, &m.GetTargetSettingsList());
    }
}

}  // namespace
