#pragma once
// The client of the printer's web service (SOAP 1.1, API version 5.2): where the service listens
// (its description on port 80), the request envelope of the four actions the driver uses, the
// escaping of values, the POST that carries a request, the unwrapping of an answer and the
// application's message for each result code. The service's meaning of the answers is the
// callers'. XML from the printer is read without a document type: an answer that declares one is
// refused, so no entity of its own is ever expanded.

#include <cstdint>
#include <string>
#include <vector>

#include "core/pjl/relay_control_reader.h"
#include "device/host_manager.h"

class wxXmlDocument;
class wxXmlNode;

enum SoapAction_e : int {
    SoapAction_GetAuthCapability = 0,
    SoapAction_GetMiddleServerSetting = 1,
    SoapAction_Login = 2,
    SoapAction_Logout = 3,
};
enum SoapActionMode_e : int { SoapActionMode_Request = 0, SoapActionMode_Response = 1 };
enum VantApiNameSpace_e : int { VantApiNameSpace_Header = 0, VantApiNameSpace_Service = 1 };

// One request's parameters. Texts are UTF-8.
struct PdVantApiRequest {
    SoapAction_e action = SoapAction_GetAuthCapability;
    int language = 0;            // PdLanguage_e
    int userAuthentication = 0;  // as DtUserAuthentication: 0 Off, 1 MainBody, 2 ExternalServer, 3 RelayServer
    bool publicUser = false;
    bool accountTrack = false;
    std::string userName;
    std::string password;
    std::uint16_t serverIndex = 0;
    std::string accountName;
    std::string accountPassword;
    std::string authKey;
    std::string screenId;
    std::vector<VantApiControl> controls;  // a relay server's fields

    // Whether the request goes only over verified TLS: every Login (a password, a track password,
    // a relay server's fields, or at least the session key it is answered with) and every Logout,
    // which carries that key.
    bool CarriesCredentials() const;
};

// "AppReq" or "AppRes" and the action's name; empty for an unknown action.
std::string GetSoapAction(SoapAction_e action, SoapActionMode_e mode);
// The service's code of a dialog language ("En", "Ja", …); "En" for a language it does not know.
std::string GetSoapLanguage(int language);
// The namespace identifier in double quotes, ready to stand as an attribute value; two quotes
// for another kind.
std::string GetVantApiNameSpace(int kind);
// "&" first, then "<", ">", "'" and the double quote replaced by their entities.
std::string XmlEscape(const std::string& text);
// The custom-settings element of a relay server's Login; empty without controls.
std::string GetCustomSettings(const std::string& screenId, const std::vector<VantApiControl>& controls);
// The request envelope, one line.
std::string CreateSoapMessage(const PdVantApiRequest& request);

// Parses an answer into `document` and gives its body: the root must be "e:Envelope" and the body
// its child "e:Body", prefixes included. Null for anything else.
wxXmlNode* GetSoapBody(const std::string& text, wxXmlDocument& document);
// The first element of that exact name in the subtree, the start included; null without one.
wxXmlNode* FindNodeByName(wxXmlNode* start, const std::string& name);
// The text of the element's first child, as UTF-8; false for a null element or one without a child.
bool GetXmlNodeValue(const wxXmlNode* node, std::string& value);

// The text key (of the built-in text table) of the message for a device result code; codes are
// compared exactly, and an unknown code gives the key of "Check if the settings are correct.".
const char* MapSoapResultMessage(const std::string& code);

// The longest answer document read from the service.
constexpr std::size_t sc_pdMaxVantApiDocumentBytes = 4 * 1024 * 1024;
