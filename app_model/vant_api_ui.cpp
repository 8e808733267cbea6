#include "app_model/vant_api_ui.h"

void VantApiUiManager::SetPublic(const std::string& answer)
{
    m_ui.m_publicMode = answer == "true" ? SoapPublicMode_Public : SoapPublicMode_NotPublic;
}

void VantApiUiManager::SetTrackType(const std::string& answer)
{
    struct Name {
        const char* answer;
        SoapTrackType_e type;
    };
    static constexpr Name sc_names[] = {
        {"None", SoapTrackType_None},
        {"AccountPassword", SoapTrackType_AccountPassword},
        {"Password", SoapTrackType_Password},
        {"OnWithUserAuthentication", SoapTrackType_OnWithUserAuthentication},
    };
    m_ui.m_trackType = SoapTrackType_Unknown;
    for (const Name& name : sc_names)
        if (answer == name.answer)
            m_ui.m_trackType = name.type;
}
