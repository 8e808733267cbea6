#include "app_model/ui_state/vant_api_ui.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(VantApiUiManager, BeforeAnyAnswerBothModesAreZeroAndNothingIsGathered)
{
    const VantApiUiManager manager;
    EXPECT_EQ(manager.GetUi().GetPublicMode(), SoapPublicMode_Unknown);
    EXPECT_EQ(manager.GetUi().GetTrackType(), SoapTrackType_Unknown);
    EXPECT_FALSE(manager.GetAuthGatherStatus());
}

TEST(VantApiUiManager, StoresTheDevicesAnswersByTheirExactText)
{
    struct PublicCase {
        const char* answer;
        SoapPublicMode_e mode;
    };
    const PublicCase publicCases[] = {
        {"true", SoapPublicMode_Public}, {"false", SoapPublicMode_NotPublic}, {"True", SoapPublicMode_NotPublic},
        {"", SoapPublicMode_NotPublic},  {"true ", SoapPublicMode_NotPublic},
    };
    for (const PublicCase& c : publicCases) {
        VantApiUiManager manager;
        manager.SetPublic(c.answer);
        EXPECT_EQ(manager.GetUi().GetPublicMode(), c.mode) << '"' << c.answer << '"';
    }

    struct TrackCase {
        const char* answer;
        SoapTrackType_e type;
    };
    const TrackCase trackCases[] = {
        {"None", SoapTrackType_None},
        {"AccountPassword", SoapTrackType_AccountPassword},
        {"Password", SoapTrackType_Password},
        {"OnWithUserAuthentication", SoapTrackType_OnWithUserAuthentication},
        {"password", SoapTrackType_Unknown},
        {"Off", SoapTrackType_Unknown},
        {"", SoapTrackType_Unknown},
    };
    for (const TrackCase& c : trackCases) {
        VantApiUiManager manager;
        manager.SetTrackType("Password");
        manager.SetTrackType(c.answer);  // a later answer replaces an earlier one
        EXPECT_EQ(manager.GetUi().GetTrackType(), c.type) << '"' << c.answer << '"';
    }
}

TEST(VantApiUiManager, TheGatherStatusIsSetAndCleared)
{
    VantApiUiManager manager;
    manager.SetAuthGatherStatus(true);
    EXPECT_TRUE(manager.GetAuthGatherStatus());
    manager.SetAuthGatherStatus(false);
    EXPECT_FALSE(manager.GetAuthGatherStatus());
}

}  // namespace
