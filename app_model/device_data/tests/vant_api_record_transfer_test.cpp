#include "app_model/device_data/vant_api_record_transfer.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "app_model/tests/app_model_start_fixture.h"
#include "app_model/ui_state/vant_api_ui.h"

namespace {

VantApiControl Control(int kind, const char* id)
{
    VantApiControl control;
    control.kind = kind;
    control.id = id;
    return control;
}

class VantApiRecordTransferTest : public AppModelStartTest {
protected:
    void SetUp() override
    {
        AppModelStartTest::SetUp();
        if (!HasFatalFailure())
            Start(OfficeStart());
    }

    const PdCoreData& R() const { return m_model->GetCoreData(); }
    VantApiUiManager& Manager() { return m_model->GetVantApiUiManager(); }
    std::vector<unsigned char> Stream() const
    {
        const unsigned char* bytes = R().Member<DtRelayServerSettings>().Val();
        return std::vector<unsigned char>(bytes, bytes + DtRelayServerSettings::sc_count);
    }

    // The description of a device that authenticates as `type`, with its own track type.
    void Describe(SoapAuthType_e type, SoapTrackType_e track = SoapTrackType_Unknown,
                  SoapPublicMode_e publicMode = SoapPublicMode_Unknown)
    {
        VantApiUi ui = Manager().GetUi();
        ui.SetAuthType(type);
        ui.SetTrackType(track);
        ui.SetPublicMode(publicMode);
        Manager().SetUi(ui);
    }
};

TEST_F(VantApiRecordTransferTest, TheAuthTypeGivesTheModeAndAnUnknownOneKeepsOnlyTheDevicesModes)
{
    struct Case {
        const char* what;
        SoapAuthType_e type;
        PdUserAuthentication_e stored;
        PdUserAuthentication_e expected;
    };
    const Case cases[] = {
        {"none", SoapAuthType_None, PdUserAuthentication_MainBody, PdUserAuthentication_Off},
        {"device", SoapAuthType_Device, PdUserAuthentication_Off, PdUserAuthentication_MainBody},
        {"server", SoapAuthType_Server, PdUserAuthentication_Off, PdUserAuthentication_ExternalServer},
        {"relay server", SoapAuthType_MiddleServer, PdUserAuthentication_Off, PdUserAuthentication_RelayServer},
        {"unknown, main body stored", SoapAuthType_Unknown, PdUserAuthentication_MainBody, PdUserAuthentication_MainBody},
        {"unknown, off stored", SoapAuthType_Unknown, PdUserAuthentication_Off, PdUserAuthentication_Off},
        {"unknown, external server stored", SoapAuthType_Unknown, PdUserAuthentication_ExternalServer,
         PdUserAuthentication_Off},
        {"unknown, relay server stored", SoapAuthType_Unknown, PdUserAuthentication_RelayServer,
         PdUserAuthentication_Off},
    };
    for (const Case& c : cases) {
        m_model->Set<DtUserAuthentication>(c.stored);
        ASSERT_EQ(R().Member<DtUserAuthentication>().Val(), c.stored) << c.what;
        Describe(c.type);
        EXPECT_TRUE(PdVantApiToCoreData(Manager(), m_model->GetSetOperation())) << c.what;
        EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), c.expected) << c.what;
    }
}

TEST_F(VantApiRecordTransferTest, TrackTypeAndPublicModeFollowTheDeviceWhereItSaysSo)
{
    struct Case {
        const char* what;
        SoapTrackType_e track;
        PdAccountTrack_e stored;
        PdAccountTrack_e expected;
    };
    const Case cases[] = {
        {"none", SoapTrackType_None, PdAccountTrack_True, PdAccountTrack_False},
        {"unknown keeps true", SoapTrackType_Unknown, PdAccountTrack_True, PdAccountTrack_True},
        {"unknown keeps false", SoapTrackType_Unknown, PdAccountTrack_False, PdAccountTrack_False},
        {"password", SoapTrackType_Password, PdAccountTrack_False, PdAccountTrack_True},
        {"with user authentication", SoapTrackType_OnWithUserAuthentication, PdAccountTrack_False,
         PdAccountTrack_True},
    };
    for (const Case& c : cases) {
        m_model->Set<DtAccountTrack>(c.stored);
        ASSERT_EQ(R().Member<DtAccountTrack>().Val(), c.stored) << c.what;
        Describe(SoapAuthType_Device, c.track);
        PdVantApiToCoreData(Manager(), m_model->GetSetOperation());
        EXPECT_EQ(R().Member<DtAccountTrack>().Val(), c.expected) << c.what;
    }

    // Public off is written only for a device that has no public user.
    for (SoapPublicMode_e mode : {SoapPublicMode_Unknown, SoapPublicMode_Public, SoapPublicMode_NotPublic}) {
        m_model->Set<DtUserAuthentication>(PdUserAuthentication_MainBody);
        m_model->Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_True);
        ASSERT_EQ(R().Member<DtUserAuthenticationPublic>().Val(), PdUserAuthenticationPublic_True);
        Describe(SoapAuthType_Device, SoapTrackType_None, mode);
        PdVantApiToCoreData(Manager(), m_model->GetSetOperation());
        EXPECT_EQ(R().Member<DtUserAuthenticationPublic>().Val(),
                  mode == SoapPublicMode_NotPublic ? PdUserAuthenticationPublic_False : PdUserAuthenticationPublic_True)
            << mode;
    }
}

// The controls' stream and the screen id go into the record as one change that every undo step
// takes over, so undoing the user's last change brings back no old stream.
TEST_F(VantApiRecordTransferTest, TheControlsStreamAndScreenIdReachTheRecordAndItsHistory)
{
    m_model->Set<DtNumCopies>(3);
    ASSERT_FALSE(m_model->GetUndoHistory().empty());
    VantApiControl numeric = Control(SoapControlType_Numeric, "abc");
    numeric.number = -2;
    Manager().SetControlList({numeric});
    Manager().SetScreenId("S1");
    Describe(SoapAuthType_MiddleServer);

    EXPECT_TRUE(PdVantApiToCoreData(Manager(), m_model->GetSetOperation()));
    const std::vector<unsigned char> expected = {0, 1, 2, 'a', 'b', 'c', 0, 0xFF, 0xFF, 0xFF, 0xFE};
    const std::vector<unsigned char> stream = Stream();
    EXPECT_EQ(std::vector<unsigned char>(stream.begin(), stream.begin() + 11), expected);
    EXPECT_EQ(std::vector<unsigned char>(stream.begin() + 11, stream.end()), std::vector<unsigned char>(884 - 11, 0));
    EXPECT_STREQ(R().Member<DtRelayServerScreenId>().Val(), "S1");
    EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), PdUserAuthentication_RelayServer);
    EXPECT_EQ(m_model->IsInSet().second, PdAppModel::AutoUndoApplyToHistory);
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory()) {
        EXPECT_STREQ(entry.coreData.Member<DtRelayServerScreenId>().Val(), "S1");
        EXPECT_EQ(entry.coreData.Member<DtUserAuthentication>().Val(), PdUserAuthentication_RelayServer);
    }
}

// Six full string values need more than the record's 884 bytes: the stored stream and its screen
// id stay, the caller is told, and the mode is set all the same.
TEST_F(VantApiRecordTransferTest, AStreamThatDoesNotFitKeepsTheStoredOne)
{
    Manager().SetControlList({Control(SoapControlType_Toggle, "t")});
    Manager().SetScreenId("old");
    Describe(SoapAuthType_MiddleServer);
    ASSERT_TRUE(PdVantApiToCoreData(Manager(), m_model->GetSetOperation()));
    const std::vector<unsigned char> stored = Stream();

    std::vector<VantApiControl> full;
    for (int i = 0; i < 6; ++i) {
        full.push_back(Control(SoapControlType_String, ("s" + std::to_string(i)).c_str()));
        full.back().SetValue(std::string(256, 'v'));
    }
    Manager().SetControlList(full);
    Manager().SetScreenId("new");
    m_model->Set<DtUserAuthentication>(PdUserAuthentication_Off);
    EXPECT_FALSE(PdVantApiToCoreData(Manager(), m_model->GetSetOperation()));
    EXPECT_EQ(Stream(), stored);
    EXPECT_STREQ(R().Member<DtRelayServerScreenId>().Val(), "old");
    EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), PdUserAuthentication_RelayServer);
}

TEST_F(VantApiRecordTransferTest, AnExternalServerMustBeOneOfTheHeldServers)
{
    Manager().SetServerList({{3, "ldap"}, {9, "kerberos"}});
    PdCoreData record = R();
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_ExternalServer);
    record.Member<DtUserAuthenticationServer>().SetVal(9);
    EXPECT_TRUE(Manager().CoreDataToVantApi(record));
    record.Member<DtUserAuthenticationServer>().SetVal(4);
    EXPECT_FALSE(Manager().CoreDataToVantApi(record));
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_MainBody);
    EXPECT_TRUE(Manager().CoreDataToVantApi(record)) << "other modes need nothing";
}

// Stored values go into freshly gathered controls only when the stream has their count and kinds.
TEST_F(VantApiRecordTransferTest, StoredRelayValuesFillMatchingControlsOnly)
{
    const auto storedRecord = [&](const std::vector<VantApiControl>& controls) {
        PdCoreData record = R();
        record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_RelayServer);
        unsigned char stream[DtRelayServerSettings::sc_count];
        PdEncodeFromList(controls, stream, sizeof stream);
        record.Member<DtRelayServerSettings>().SetVal(stream);
        return record;
    };
    VantApiControl name = Control(SoapControlType_String, "name");
    name.text = "anna";
    VantApiControl code = Control(SoapControlType_Numeric, "code");
    code.number = 17;
    const PdCoreData stored = storedRecord({name, code});

    VantApiControl choice = Control(SoapControlType_Choice, "site");
    choice.selections = {{"a", "A"}};
    const std::vector<VantApiControl> fresh = {Control(SoapControlType_String, "name"),
                                               Control(SoapControlType_Numeric, "code")};
    struct Case {
        const char* what;
        std::vector<VantApiControl> held;
        bool matches;
    };
    const Case cases[] = {
        {"same count and kinds", fresh, true},
        {"one control more", {fresh[0], fresh[1], choice}, false},
        {"other kind", {fresh[0], Control(SoapControlType_Toggle, "code")}, false},
    };
    for (const Case& c : cases) {
        Manager().SetControlList(c.held);
        EXPECT_EQ(Manager().CoreDataToVantApi(stored), c.matches) << c.what;
        const std::vector<VantApiControl> after = Manager().GetControls();
        EXPECT_EQ(after[0].GetValue(), c.matches ? "anna" : "") << c.what;
        if (c.matches)
            EXPECT_EQ(after[1].GetValue(), "17");
    }
}

}  // namespace
