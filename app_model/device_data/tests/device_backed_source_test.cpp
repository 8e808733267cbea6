#include "app_model/device_data/device_backed_source.h"

#include "app_model/device_data/tests/device_model_fixture.h"
#include "app_model/device_data/tests/scripted_device.h"

namespace {

class DeviceBackedSourceTest : public DeviceModelTest {};

// Without a scripted source the model asks the printer itself for its trays' media.
TEST_F(DeviceBackedSourceTest, TheMediaUpdateReadsThePrintersTrays)
{
    m_model->GetInstallableOptions().Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219_ZV_211);
    ASSERT_TRUE(m_model->UpdateMediaInformation());
    const std::vector<std::string> names = m_seams.Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "UpdateMediaInformation");
    EXPECT_EQ(names[1], "Communication::GetMediaInformation");
    const PdAdditionalTrayData& media = m_model->GetMediaInformation();
    EXPECT_EQ(media.trays[2].customMediaColorName, std::make_pair(true, std::string("Sky")));
    const PdCoreData& record = m_model->GetCoreData();
    EXPECT_EQ(record.Member<DtTargetPaperSizeTray1>().Val(), PdTargetPaperSize_A4);
    EXPECT_EQ(record.Member<DtTargetPaperSizeTray3>().Val(), PdTargetPaperSize_Letter);
    EXPECT_STREQ(record.Member<DtCustomMediaColorNameTray3>().Val(), "Sky");
    EXPECT_EQ(record.Member<DtPaperProfileIndexTray2>().Val(), 2u);
}

// The reads without a reader yet answer as an unreachable printer: reported, never answered, and
// nothing sent even when the device is let through.
TEST_F(DeviceBackedSourceTest, TheListReadsAreReportedAndAnswerNothing)
{
    PdDeviceDataSource& source = PdGetDeviceDataSource();
    const PdAppModel::HostData& host = m_model->GetHostData();
    PdPaperProfiles_t paperProfiles;
    PdColorProfiles_t colorProfiles;
    PdColorManagementDefaults defaults;
    std::list<PdTrimmingProfile> trimming;
    std::list<PdTargetSettings> targets;
    VantApiUiManager manager;
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_FALSE(source.GetPaperProfiles(host, paperProfiles));
    EXPECT_FALSE(source.GetColorProfiles(host, colorProfiles));
    EXPECT_FALSE(source.GetColorManagementDefaults(host, defaults));
    EXPECT_FALSE(source.GetTrimmingProfiles(host, trimming));
    EXPECT_FALSE(source.GetTargetSettings(host, targets));
    EXPECT_FALSE(source.GetAuthenticationServerSettings(host, 0, manager, 1));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    EXPECT_EQ(m_seams.Names(),
              (std::vector<std::string>{"Communication::GetPaperProfiles", "Communication::GetColorProfiles",
                                        "Communication::GetColorManagementDefaults",
                                        "Communication::GetTrimmingProfiles", "Communication::GetTargetSettings",
                                        "Communication::GetAuthenticationServerSettings"}));
    EXPECT_EQ(m_seams.Calls().back().value, 1);
    EXPECT_EQ(m_seams.Calls().front().host, "127.0.0.1");
}

TEST_F(DeviceBackedSourceTest, AScriptedSourceTakesThePrintersPlace)
{
    m_model->GetInstallableOptions().Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219_ZV_211);
    const std::size_t before = m_device->SnmpRequestsLogged();
    {
        ScriptedDevice scripted;
        EXPECT_FALSE(m_model->UpdateMediaInformation());
        EXPECT_EQ(scripted.queries, std::vector<std::string>{"media"});
        EXPECT_TRUE(m_seams.CallsOf("Communication::GetMediaInformation").empty());
    }
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    EXPECT_TRUE(m_model->UpdateMediaInformation());
}

}  // namespace
