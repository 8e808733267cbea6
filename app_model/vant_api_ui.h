#pragma once
// The device web service's description of the user interface, as far as the UI-state rules read it,
// and the manager that holds it with the gather status of the authentication settings. The least
// form: it keeps the two answers the rules read and stores them when the authentication
// capability is gathered; the web-service client fills the rest when it is built.

#include <string>

// The device's "Public" answer: 1 "true", 2 any other answer, 0 before any answer.
enum SoapPublicMode_e : int {
    SoapPublicMode_Unknown = 0,
    SoapPublicMode_Public = 1,
    SoapPublicMode_NotPublic = 2,
};

// The device's account-track answer; 0 before any answer and for an answer of no other name.
enum SoapTrackType_e : int {
    SoapTrackType_Unknown = 0,
    SoapTrackType_None = 1,
    SoapTrackType_AccountPassword = 2,
    SoapTrackType_Password = 3,
    SoapTrackType_OnWithUserAuthentication = 4,
};

class VantApiUi {
public:
    SoapPublicMode_e GetPublicMode() const { return m_publicMode; }
    SoapTrackType_e GetTrackType() const { return m_trackType; }

private:
    friend class VantApiUiManager;

    SoapPublicMode_e m_publicMode = SoapPublicMode_Unknown;
    SoapTrackType_e m_trackType = SoapTrackType_Unknown;
};

class VantApiUiManager {
public:
    const VantApiUi& GetUi() const { return m_ui; }

    // Set when the device's authentication settings were gathered and saved (or restored when the
    // panel starts), cleared when they are removed.
    bool GetAuthGatherStatus() const { return m_authGathered; }
    void SetAuthGatherStatus(bool gathered) { m_authGathered = gathered; }

    // The device's answers, stored as they come when the authentication capability is gathered.
    void SetPublic(const std::string& answer);
    void SetTrackType(const std::string& answer);

private:
    VantApiUi m_ui;
    bool m_authGathered = false;
};
