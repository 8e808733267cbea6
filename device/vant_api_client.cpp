// The web-service client: envelopes, escaping, the configuration query, the POST and the
// unwrapping of answers.

#include "device/vant_api_client.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include <iterator>
#include <memory>

#include "core/definitions/definition_enums.h"
#include "device/device_deadlines.h"
#include "device/host_check_http.h"

namespace {

constexpr unsigned int sc_apiMajor = 5;
constexpr unsigned int sc_apiMinor = 2;
constexpr unsigned short sc_httpPort = 80;
constexpr unsigned short sc_httpsPort = 443;
constexpr unsigned int sc_loginTimeOutInMilliSecs =
    static_cast<unsigned int>(PdDeviceDeadlines::sc_soapLoginReceive.count());
const char sc_descriptionPath[] = "Vantapi/DeviceDescription/";
const char sc_servicePath[] = "Vantapi";
const char sc_soapEnvelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
const char sc_soapEncodingNamespace[] = "http://schemas.xmlsoap.org/soap/encoding/";

const char* const sc_actionNames[] = {"GetAuthCapability", "GetMiddleServerSetting", "Login", "Logout"};

struct LanguageCode {
    int language;
    const char* code;
};
// Searched in this order.
constexpr LanguageCode sc_languageCodes[] = {
    {PdLanguage_USEnglish, "En"},         {PdLanguage_Japanese, "Ja"},          {PdLanguage_German, "De"},
    {PdLanguage_French, "Fr"},            {PdLanguage_Italian, "It"},           {PdLanguage_Spanish, "Es"},
    {PdLanguage_TraditionalChinese, "Zh_Tw"}, {PdLanguage_SimplifiedChinese, "Zh_Cn"}, {PdLanguage_Korean, "Ko"},
};
static_assert(std::size(sc_languageCodes) == 9, "the service knows nine languages");

struct ResultMessage {
    const char* code;
    const char* textKey;
};
constexpr ResultMessage sc_resultMessages[] = {
    {"Success", "L10N_LBL_AUTHENTICATION_MSG420"},
    {"Ack", "L10N_LBL_AUTHENTICATION_MSG420"},
    {"AuthIllegalAccount", "L10N_LBL_AUTHENTICATION_MSG425"},
    {"AuthAccessDenied", "L10N_LBL_AUTHENTICATION_MSG426"},
    {"AuthIllegalPassword", "L10N_LBL_AUTHENTICATION_MSG427"},
    {"AuthServerSettingError", "L10N_LBL_AUTHENTICATION_MSG428"},
    {"AuthDnsServerError", "L10N_LBL_AUTHENTICATION_MSG429"},
    {"AuthServerNotFound", "L10N_LBL_AUTHENTICATION_MSG430"},
    {"AuthServerAuthFailure", "L10N_LBL_AUTHENTICATION_MSG431"},
    {"AuthServerError", "L10N_LBL_AUTHENTICATION_MSG432"},
    {"AuthServerBusy", "L10N_LBL_AUTHENTICATION_MSG433"},
    {"AuthNotAllowedAuthSetting", "L10N_LBL_AUTHENTICATION_MSG434"},
    {"AuthNotFoundTrack", "L10N_LBL_AUTHENTICATION_MSG435"},
    {"AuthAccessDeniedTrack", "L10N_LBL_AUTHENTICATION_MSG436"},
    {"AuthIllegalPasswordTrack", "L10N_LBL_AUTHENTICATION_MSG437"},
};
static_assert(std::size(sc_resultMessages) == 15, "fifteen result codes have a message of their own");
const char sc_otherResultMessage[] = "L10N_LBL_AUTHENTICATION_MSG424";

// A build setting's namespace pattern with the API version put in.
std::string FormNameSpace(std::string pattern)
{
    const auto put = [&pattern](const std::string& placeholder, unsigned int number) {
        for (std::size_t at = pattern.find(placeholder); at != std::string::npos; at = pattern.find(placeholder, at))
            pattern.replace(at, placeholder.size(), std::to_string(number));
    };
    put("{major}", sc_apiMajor);
    put("{minor}", sc_apiMinor);
    return pattern;
}

std::string Element(const char* name, const std::string& escapedValue)
{
    return std::string("<") + name + ">" + escapedValue + "</" + name + ">";
}

std::string OperatorBlock(const PdVantApiRequest& request)
{
    std::string userType;
    if (request.publicUser)
        userType = "Public";
    else if (request.userAuthentication == PdUserAuthentication_MainBody ||
             request.userAuthentication == PdUserAuthentication_ExternalServer)
        userType = "User";
    std::string block = "<OperatorInfo>";
    if (!userType.empty()) {
        block += Element("UserType", userType);
        if (!request.publicUser) {
            block += Element("UserName", XmlEscape(request.userName));
            block += Element("Password", XmlEscape(request.password));
        }
    }
    if (request.userAuthentication == PdUserAuthentication_ExternalServer)
        block += Element("ServerIndex", std::to_string(request.serverIndex));
    if (request.accountTrack) {
        block += Element("TrackName", XmlEscape(request.accountName));
        block += Element("TrackPassword", XmlEscape(request.accountPassword));
    }
    return block + "</OperatorInfo>";
}

std::string ActionElements(const PdVantApiRequest& request)
{
    const std::string language = Element("Language", XmlEscape(GetSoapLanguage(request.language)));
    switch (request.action) {
    case SoapAction_GetAuthCapability: return "<OperatorInfo>" + Element("UserType", "Public") + "</OperatorInfo>";
    case SoapAction_GetMiddleServerSetting: return language;
    case SoapAction_Login: {
        const bool relayUser = request.userAuthentication == PdUserAuthentication_RelayServer && !request.publicUser;
        std::string elements;
        if (!(relayUser && !request.accountTrack))
            elements += OperatorBlock(request);
        elements += language;
        if (relayUser)
            elements += GetCustomSettings(request.screenId, request.controls);
        return elements;
    }
    case SoapAction_Logout:
        return "<OperatorInfo>" + Element("AuthKey", XmlEscape(request.authKey)) + "</OperatorInfo>";
    }
    return std::string();
}

// The body of an answer as bytes, at most the longest document read.
bool ReadBody(wxInputStream* stream, std::string& bytes)
{
    if (stream == nullptr)
        return false;
    bytes.clear();
    char chunk[4096];
    while (stream->IsOk() && !stream->Eof()) {
        stream->Read(chunk, sizeof chunk);
        const std::size_t read = stream->LastRead();
        if (read == 0)
            break;
        if (bytes.size() + read > sc_pdMaxVantApiDocumentBytes)
            return false;
        bytes.append(chunk, read);
    }
    return true;
}

// Loads a document of the printer's; one that declares a document type is refused. A document
// that does not parse is a false result like any other failure of a device query, so the
// parser's own error message is kept from the dialog's log.
bool LoadDocument(const std::string& text, wxXmlDocument& document)
{
    if (text.find("<!DOCTYPE") != std::string::npos || text.find("<!ENTITY") != std::string::npos)
        return false;
    const wxLogNull quiet;
    wxMemoryInputStream stream(text.data(), text.size());
    return document.Load(stream, "UTF-8") && document.GetRoot() != nullptr;
}

}  // namespace

bool PdVantApiRequest::CarriesCredentials() const
{
    // Even the public user's Login opens a session whose key the Logout carries back.
    return action == SoapAction_Login || action == SoapAction_Logout;
}

std::string GetSoapAction(SoapAction_e action, SoapActionMode_e mode)
{
    if (action < SoapAction_GetAuthCapability || action > SoapAction_Logout)
        return std::string();
    return std::string(mode == SoapActionMode_Response ? "AppRes" : "AppReq") + sc_actionNames[action];
}

std::string GetSoapLanguage(int language)
{
    for (const LanguageCode& row : sc_languageCodes)
        if (row.language == language)
            return row.code;
    return "En";
}

std::string GetVantApiNameSpace(int kind)
{
    switch (kind) {
    case VantApiNameSpace_Header: return "\"" + FormNameSpace(PD_VANTAPI_HEADER_NAMESPACE) + "\"";
    case VantApiNameSpace_Service: return "\"" + FormNameSpace(PD_VANTAPI_SERVICE_NAMESPACE) + "\"";
    default: return "\"\"";
    }
}

std::string XmlEscape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '\'': escaped += "&apos;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

std::string GetCustomSettings(const std::string& screenId, const std::vector<VantApiControl>& controls)
{
    if (controls.empty())
        return std::string();
    std::string settings = "<CustomSetting>" + Element("Id", XmlEscape(screenId)) + "<ValueListList>" +
                           Element("ArraySize", std::to_string(controls.size()));
    for (const VantApiControl& control : controls)
        settings += "<ValueList>" + Element("Id", XmlEscape(control.id)) + Element("ArraySize", "1") +
                    Element("Value", XmlEscape(control.GetValue())) + "</ValueList>";
    return settings + "</ValueListList></CustomSetting>";
}

std::string CreateSoapMessage(const PdVantApiRequest& request)
{
    const std::string name = XmlEscape(GetSoapAction(request.action, SoapActionMode_Request));
    return std::string("<e:Envelope xmlns:e=\"") + sc_soapEnvelopeNamespace + "\" e:encodingStyle=\"" +
           sc_soapEncodingNamespace + "\"><e:Header><me:AppReqHeader xmlns:me=" +
           GetVantApiNameSpace(VantApiNameSpace_Header) + ">" + Element("ApplicationID", "0") + "<Version>" +
           Element("Major", std::to_string(sc_apiMajor)) + Element("Minor", std::to_string(sc_apiMinor)) +
           "</Version>" + Element("AppManagementID", "0") + "</me:AppReqHeader></e:Header><e:Body><m:" + name +
           " xmlns:m=" + GetVantApiNameSpace(VantApiNameSpace_Service) + ">" + ActionElements(request) +
           Element("TimeOut", "10") + "</m:" + name + "></e:Body></e:Envelope>";
}

wxXmlNode* GetSoapBody(const std::string& text, wxXmlDocument& document)
{
    if (!LoadDocument(text, document) || document.GetRoot()->GetName() != "e:Envelope")
        return nullptr;
    for (wxXmlNode* child = document.GetRoot()->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "e:Body")
            return child;
    return nullptr;
}

wxXmlNode* FindNodeByName(wxXmlNode* start, const std::string& name)
{
    if (start == nullptr)
        return nullptr;
    const wxString wanted = wxString::FromUTF8(name);
    if (start->GetType() == wxXML_ELEMENT_NODE && start->GetName() == wanted)
        return start;
    for (wxXmlNode* child = start->GetChildren(); child != nullptr; child = child->GetNext())
        if (wxXmlNode* found = FindNodeByName(child, name))
            return found;
    return nullptr;
}

bool GetXmlNodeValue(const wxXmlNode* node, std::string& value)
{
    if (node == nullptr || node->GetChildren() == nullptr)
        return false;
    value = node->GetChildren()->GetContent().utf8_string();
    return true;
}

const char* MapSoapResultMessage(const std::string& code)
{
    for (const ResultMessage& row : sc_resultMessages)
        if (code == row.code)
            return row.textKey;
    return sc_otherResultMessage;
}

bool HostManager::GetVantApiConfiguration(const std::string& host, unsigned short& port, bool& tls)
{
    if (host.empty())
        return false;
    HostCheckHttp request(host, sc_descriptionPath, sc_httpPort, false);
    std::string body;
    // A description cut short is none: the request goes where no description sends it.
    const bool read = ReadBody(request.GetStream(), body) && !request.IsBodyCut();
    request.SetValidState(request.IsConnectOk() || request.GetFailure() == PdDeviceFailure_e::Deadline,
                          request.GetFailure());
    wxXmlDocument document;
    if (!read || !LoadDocument(body, document))
        return false;
    wxXmlNode* configuration = FindNodeByName(document.GetRoot(), "VantApiConfiguration");
    if (configuration == nullptr)
        return false;
    std::string value;
    if (GetXmlNodeValue(FindNodeByName(configuration, "Ssl"), value))
        tls = wxString::FromUTF8(value).IsSameAs("true", false);
    unsigned long number = 0;
    if (GetXmlNodeValue(FindNodeByName(configuration, "PortNo"), value) && !value.empty() &&
        value.find_first_not_of("0123456789") == std::string::npos && wxString::FromUTF8(value).ToCULong(&number) &&
        number <= 0xFFFF)
        port = static_cast<unsigned short>(number);
    return true;
}

bool HostManager::GetVantApiDocument(std::string& answer, const std::string& host, const PdVantApiRequest& request)
{
    if (host.empty())
        return false;
    unsigned short port = sc_httpPort;
    bool tls = false;
    const bool described = GetVantApiConfiguration(host, port, tls);
    const bool credentials = request.CarriesCredentials();
    if (credentials && !(described && tls)) {
        port = sc_httpsPort;
        tls = true;
    }
    const std::string name = GetSoapAction(request.action, SoapActionMode_Request);
    if (name.empty())
        return false;
    std::string serviceNamespace = GetVantApiNameSpace(VantApiNameSpace_Service);
    serviceNamespace = serviceNamespace.substr(1, serviceNamespace.size() - 2);
    const unsigned int sendReceiveTimeOut =
        request.action == SoapAction_Login ? sc_loginTimeOutInMilliSecs : HostCheckHttp::sc_defaultTimeOut;
    HostCheckHttp post(host, sc_servicePath, port, tls, name, serviceNamespace, CreateSoapMessage(request),
                       sendReceiveTimeOut, HostCheckHttp::sc_defaultTimeOut,
                       credentials ? HostCheckHttp::Credentials_e::Carried : HostCheckHttp::Credentials_e::None);
    wxInputStream* body = post.GetStream();
    const PdDeviceFailure_e failure = body == nullptr ? post.GetFailure() : PdDeviceFailure_e::None;
    post.SetValidState(post.IsConnectOk() || failure == PdDeviceFailure_e::Deadline, failure);
    if (!post.IsConnectOk() || body == nullptr) {
        PdDeviceAccess::Report(failure);
        return false;
    }
    // The bytes first, so that an endless answer ends at the cap, then decoded as any page; an
    // answer whose read stopped before its end is none.
    std::string bytes;
    if (!ReadBody(body, bytes) || post.IsBodyCut()) {
        PdDeviceAccess::Report(post.IsBodyCut() ? post.GetFailure() : PdDeviceFailure_e::NotProtocol);
        return false;
    }
    wxMemoryInputStream received(bytes.data(), bytes.size());
    wxString text;
    if (!ReadHtmlStream(text, &received, post.GetHeader("Content-Type"), post.GetHeader("charset")))
        return false;
    answer = text.utf8_string();
    return true;
}
