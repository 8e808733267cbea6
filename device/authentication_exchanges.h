#pragma once
// What the printer's web service tells about authentication: how it authenticates users (at the
// device, at an external server chosen from its list, or through a relay server that defines
// fields of its own), whether it tracks accounts and has a public user, the relay server's fields,
// and the check of a user's credentials by logging in and out again. Each exchange first asks
// whether the engine answers at all, which also marks a printer that does not as failed. The
// answers are read into plain records; the model takes them into its description of the service
// (app_model/ui_state/vant_api_ui.h). Credentials travel only in request bodies over verified TLS
// and are never logged.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/pjl/relay_control_reader.h"
#include "device/snmp_host.h"
#include "platform/user_name.h"

struct PdVantApiRequest;

// How the device authenticates users; 0 before any answer and for an answer of no other name.
enum SoapAuthType_e : int {
    SoapAuthType_Unknown = 0,
    SoapAuthType_None = 1,
    SoapAuthType_Device = 2,
    SoapAuthType_Server = 3,
    SoapAuthType_MiddleServer = 4,
};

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

// An external authentication server the user can choose (DtUserAuthenticationServer holds its index).
struct VantApiServer {
    static constexpr std::size_t sc_maxNameBytes = 128;

    std::uint16_t index = 0;
    std::string name;  // UTF-8

    bool operator==(const VantApiServer& other) const { return index == other.index && name == other.name; }
};

// The device's answers by their names, letter case aside; "true" is the public user's only yes.
SoapAuthType_e MapSoapAuthType(const std::string& answer);
SoapTrackType_e MapSoapTrackType(const std::string& answer);
SoapPublicMode_e MapSoapPublicMode(const std::string& answer);

// The most external servers and relay-server fields an answer gives.
constexpr std::size_t sc_pdMaxAuthServers = 20;

// What a capability answer (GetAuthCapability) says. The three answers are read in this order, and
// the first one the answer lacks ends it: those before it are still given, the later ones stay empty.
struct PdAuthCapabilities {
    std::optional<std::string> authType;    // "AuthType", as the device wrote it
    std::optional<std::string> trackType;   // "TrackType"
    std::optional<std::string> publicUser;  // "Public"
    // A relay server's renewal value ("MiddleServerRenewalFlag"): whether the answer names it, and
    // its number when its text reads as one.
    bool renewalNamed = false;
    std::optional<std::uint32_t> renewalValue;
    // With auth type Server: the first 20 entries with both an index (0 to 65535) and a name, the
    // names cut at a whole character to 128 bytes.
    std::vector<VantApiServer> servers;
};

// Reads a capability answer's text. True when it is complete: a response whose result is Ack, the
// three answers, and, for auth type Server, at least one server.
bool PdReadAuthCapabilities(const std::string& answer, PdAuthCapabilities& capabilities);

// What a relay server's settings answer (GetMiddleServerSetting) says.
struct PdRelayServerSettings {
    // Whether the fields were taken: an Ack with at least one field whose kind's description
    // could be read. Only then do `controls` count.
    bool controlsTaken = false;
    // The first six complete "Control" entries, in order; a field whose kind's description is
    // empty keeps kind 0. A string field "UsrName" without a value holds the printing user's name.
    std::vector<VantApiControl> controls;
    // How many complete "Control" entries the answer has: those taken and any after the sixth,
    // which are only counted, so that a description of more fields than the dialog shows is known.
    std::size_t describedCount = 0;
    // The screen's id, cut at a whole character to 16 bytes; none when the answer names none.
    std::optional<std::string> screenId;
};

// Reads a relay server's settings answer; `mode` chooses whose name the printing user's is. True
// when the fields were taken and the screen id came with them. A field whose "Type" is no number
// from 0 to 255 spoils the whole answer: nothing is taken.
bool PdReadRelayServerSettings(const std::string& answer, PdPluginMode_e mode, PdRelayServerSettings& settings);

// What a Login answer says.
struct PdLoginAnswer {
    // An Ack with a key: the session to close with a Logout.
    std::optional<std::string> authKey;
    // The text key of the message for the user (vant_api_client.h, MapSoapResultMessage): a
    // fault's error code's, else that of "Check if the settings are correct.".
    const char* messageKey = nullptr;
};

// Reads a Login answer's text. True when it opened a session (an Ack with a key).
bool PdReadLoginAnswer(const std::string& answer, PdLoginAnswer& login);

// The exchanges with the printer at `host` (its SNMP settings ask for the engine; its name
// addresses the web service). Each gives false when the engine does not answer or no answer was
// read, and otherwise what the reader above gives.
bool PdGetAuthCapabilities(const PdSnmpHost& host, PdAuthCapabilities& capabilities);
bool PdGetRelayServerSettings(const PdSnmpHost& host, int language, PdPluginMode_e mode,
                              PdRelayServerSettings& settings);

// Logs in with `login` (a Login request; its authentication key is not used) and, when the device
// opens a session, logs out again with the key it gave. True when the Logout was answered too.
// `messageKey` is the text key of the message for the user: that of "Check if the settings are
// correct." unless the device faulted with a code of its own or the check succeeded ("Verification
// has succeeded.").
bool PdVerifyCredentials(const PdSnmpHost& host, const PdVantApiRequest& login, const char*& messageKey);
