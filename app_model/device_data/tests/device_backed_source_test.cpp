/*
 * Exercises the data source the model uses when no scripted one is in place: its reads go to the
 * test device, each one reported to m_seams first. The device's count of logged requests serves as
 * a clock, showing whether and when it was asked. The tests take a device that answers, one whose
 * engine object is missing, and one displaced for a while by a ScriptedDevice.
 */
#include "app_model/device_data/device_backed_source.h"

#include "app_model/device_data/tests/device_model_fixture.h"
#include "app_model/device_data/tests/scripted_device.h"
#include "device/engine_presence.h"

namespace {

class DeviceBackedSourceTest : public DeviceModelTest {};

// Without a scripted source the model asks the printer itself for its trays' media.
TEST_F(DeviceBackedSourceTest, TheMediaUpdateReadsThePrintersTrays)
{
    // The installed paper sources decide which trays get read, so they are set before the update.
    m_model->GetInstallableOptions().Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219_ZV_211);
    ASSERT_TRUE(m_model->UpdateMediaInformation());
    const std::vector<std::string> names = m_seams.Names();
    // Guards the two index accesses. More names may follow, as the values read are then set in the
    // job record.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "UpdateMediaInformation");
    EXPECT_EQ(names[1], "Communication::GetMediaInformation");
    const PdAdditionalTrayData& media = m_model->GetMediaInformation();
    // The array counts from zero, so trays[2] is tray 3, whose name is found again in the record
    // below. The first half of the pair says that the printer reported a value.
    EXPECT_EQ(media.trays[2].customMediaColorName, std::make_pair(true, std::string("Sky")));
    const PdCoreData& record = m_model->GetCoreData();
    EXPECT_EQ(record.Member<DtTargetPaperSizeTray1>().Val(), PdTargetPaperSize_A4);
    EXPECT_EQ(record.Member<DtTargetPaperSizeTray3>().Val(), PdTargetPaperSize_Letter);
    EXPECT_STREQ(record.Member<DtCustomMediaColorNameTray3>().Val(), "Sky");
    EXPECT_EQ(record.Member<DtPaperProfileIndexTray2>().Val(), 2u);
}

// Each list read and the authentication settings are reported under their names, then read from
// the printer and handed over.
TEST_F(DeviceBackedSourceTest, TheListReadsAreReportedThenHandOverWhatThePrinterReports)
{
    PdDeviceDataSource& source = PdGetDeviceDataSource();
    const PdHostData& host = m_model->GetHostData();
    PdPaperProfiles_t paperProfiles;
    PdColorProfiles_t colorProfiles;
    PdColorManagementDefaults defaults;
    std::list<PdTrimmingProfile> trimming;
    std::list<PdTargetSettings> targets;
    VantApiUiManager manager;
    // The printer's requests counted as each read is reported: each read asks the printer after
    // its report and before the next one.
    std::vector<std::size_t> atReport;
    m_seams.OnCall([&](const PdAppSeamCall&) { atReport.push_back(m_device->SnmpRequestsLogged()); });
    // Equal to the count at the first report, which proves that nothing was sent before that
    // report.
    const std::size_t first = m_device->SnmpRequestsLogged();
    EXPECT_TRUE(source.GetPaperProfiles(host, paperProfiles));
    EXPECT_TRUE(source.GetColorProfiles(host, colorProfiles));
    EXPECT_TRUE(source.GetColorManagementDefaults(host, defaults));
    EXPECT_TRUE(source.GetTrimmingProfiles(host, trimming));
    EXPECT_TRUE(source.GetTargetSettings(host, targets));
    EXPECT_TRUE(source.GetAuthenticationServerSettings(host, 0, manager, 1));
    EXPECT_FALSE(paperProfiles.empty());
    EXPECT_FALSE(colorProfiles.empty());
    EXPECT_EQ(manager.GetUi().GetAuthType(), SoapAuthType_Device);
    ASSERT_EQ(atReport.size(), 6u);
    EXPECT_EQ(atReport.front(), first);
    // A strict rise from report k-1 to report k means that read k-1 sent at least one request
    // after announcing itself. The last read has no report after it, so the check below uses the
    // final count.
    for (std::size_t k = 1; k < atReport.size(); ++k)
        EXPECT_LT(atReport[k - 1], atReport[k]) << k;
    EXPECT_LT(atReport.back(), m_device->SnmpRequestsLogged()) << "the engine was asked after the report";
    EXPECT_EQ(m_seams.Names(),
              (std::vector<std::string>{"Communication::GetPaperProfiles", "Communication::GetColorProfiles",
                                        "Communication::GetColorManagementDefaults",
                                        "Communication::GetTrimmingProfiles", "Communication::GetTargetSettings",
                                        "Communication::GetAuthenticationServerSettings"}));
    EXPECT_EQ(m_seams.Calls().back().value, 1);
    EXPECT_EQ(m_seams.Calls().front().host, "127.0.0.1");
}

// A printer whose engine does not answer hands nothing over: the caller's lists stay as they were.
TEST_F(DeviceBackedSourceTest, AListReadOfAPrinterWithoutEngineKeepsTheCallersList)
{
    // The second list names the objects the device is to lack; without the engine object each of
    // the reads below must return false.
    Serve({}, {sc_pdEngineObjectOid});
    PdDeviceDataSource& source = PdGetDeviceDataSource();
    const PdHostData& host = m_model->GetHostData();
    PdPaperProfiles_t paperProfiles;
    // The containers start out filled, each with a size of its own, so that a list emptied or
    // replaced by a failed read is noticed.
    paperProfiles.resize(1);
    PdColorProfiles_t colorProfiles(3);
    PdColorManagementDefaults defaults;
    defaults.SetPureBlack(1);
    std::list<PdTrimmingProfile> trimming(4);
    std::list<PdTargetSettings> targets(2);
    EXPECT_FALSE(source.GetPaperProfiles(host, paperProfiles));
    EXPECT_FALSE(source.GetColorProfiles(host, colorProfiles));
    EXPECT_FALSE(source.GetColorManagementDefaults(host, defaults));
    EXPECT_FALSE(source.GetTrimmingProfiles(host, trimming));
    EXPECT_FALSE(source.GetTargetSettings(host, targets));
    EXPECT_EQ(paperProfiles.size(), 1u);
    EXPECT_EQ(colorProfiles.size(), 3u);
    EXPECT_TRUE(defaults.GotAnyDefault()) << "no reset of the defaults";
    EXPECT_EQ(defaults.PureBlack.value.Val(), 1);
    EXPECT_EQ(trimming.size(), 4u);
    EXPECT_EQ(targets.size(), 2u);
}

TEST_F(DeviceBackedSourceTest, AScriptedSourceTakesThePrintersPlace)
{
    m_model->GetInstallableOptions().Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219_ZV_211);
    const std::size_t before = m_device->SnmpRequestsLogged();
    {
        // Takes over as the source for the length of this block. It has no media to offer, so the
        // update fails, and the printer's own query is not even reported.
        ScriptedDevice scripted;
        EXPECT_FALSE(m_model->UpdateMediaInformation());
        EXPECT_EQ(scripted.queries, std::vector<std::string>{"media"});
        EXPECT_TRUE(m_seams.CallsOf("Communication::GetMediaInformation").empty());
    }
    // Counted after the block has closed, so neither the update nor the end of the scripted source
    // may have sent a request. The next update reaches the printer again.
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    EXPECT_TRUE(m_model->UpdateMediaInformation());
}

}  // namespace
