// The capability, relay-server and credential exchanges of the web service, and the readers of
// their answers.

#include "device/authentication_exchanges.h"

#include <wx/string.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <limits>

#include "device/engine_presence.h"
#include "device/host_manager.h"
#include "device/vant_api_client.h"
#include "util/conversions/string_conversions.h"
#include "util/text/utf8_text.h"

namespace {

// Numbers of the device mapped to what the description keeps; a number without a row maps to
// the table's `other`.
struct NumberRow {
    int device;
    int stored;
};
struct NumberMap {
    const NumberRow* rows;
    std::size_t count;
    int other;

    int operator()(int number) const
    {
        for (std::size_t i = 0; i < count; ++i)
            if (rows[i].device == number)
                return rows[i].stored;
        return other;
    }
};
template <std::size_t N>
constexpr NumberMap MakeMap(const NumberRow (&rows)[N], int other)
{
    return {rows, N, other};
}

// The device's field types 7, 8 and those it may add later are shown as labels; 9 and 10 are strings.
constexpr NumberRow sc_controlTypeRows[] = {
    {1, SoapControlType_String}, {2, SoapControlType_Numeric}, {3, SoapControlType_Toggle}, {4, SoapControlType_Date},
    {5, SoapControlType_Label},  {6, SoapControlType_Choice},  {7, SoapControlType_Label},  {8, SoapControlType_Label},
    {9, SoapControlType_String}, {10, SoapControlType_String}};
constexpr NumberRow sc_editTypeRows[] = {{2, 1}, {3, 2}, {4, 3}};
constexpr NumberRow sc_usageTypeRows[] = {{2, 1}};
constexpr NumberRow sc_listTypeRows[] = {{1, 0}, {3, 2}};
constexpr NumberRow sc_visibilityTypeRows[] = {{2, 1}};
constexpr NumberRow sc_keyboardTypeRows[] = {{2, 1}, {3, 2}};
constexpr NumberMap MapSoapControlType = MakeMap(sc_controlTypeRows, SoapControlType_Label);
constexpr NumberMap MapSoapEditType = MakeMap(sc_editTypeRows, 0);
constexpr NumberMap MapSoapUsageType = MakeMap(sc_usageTypeRows, 0);
constexpr NumberMap MapSoapListType = MakeMap(sc_listTypeRows, 1);
constexpr NumberMap MapSoapVisibilityType = MakeMap(sc_visibilityTypeRows, 0);
constexpr NumberMap MapSoapKeyboardType = MakeMap(sc_keyboardTypeRows, 0);

struct NameRow {
    const char* name;
    int value;
};
constexpr NameRow sc_authTypeNames[] = {{"Server", SoapAuthType_Server},
                                        {"Device", SoapAuthType_Device},
                                        {"MiddleServer", SoapAuthType_MiddleServer},
                                        {"None", SoapAuthType_None}};
constexpr NameRow sc_trackTypeNames[] = {{"OnWithUserAuthentication", SoapTrackType_OnWithUserAuthentication},
                                         {"AccountPassword", SoapTrackType_AccountPassword},
                                         {"Password", SoapTrackType_Password},
                                         {"None", SoapTrackType_None}};

bool SameLetters(const std::string& text, const char* name)
{
    return wxString::FromUTF8(text).IsSameAs(name, false);
}

template <std::size_t N>
int MapName(const NameRow (&rows)[N], const std::string& answer)
{
    for (const NameRow& row : rows)
        if (SameLetters(answer, row.name))
            return row.value;
    return 0;
}

// The elements that describe a field's kind; the field's type chooses how the one given is read.
constexpr const char* sc_kindElementNames[] = {"StringControl",          "NumericControl",     "ToggleControl",
                                               "DateAndTimeControl",     "TextControl",        "StaticSelectionControl",
                                               "StringSelectionControl", "SearchStringControl"};

std::optional<std::string> Value(const wxXmlNode* node)
{
    std::string value;
    if (!GetXmlNodeValue(node, value))
        return std::nullopt;
    return value;
}

std::string TextOf(const wxXmlNode* node)
{
    return Value(node).value_or(std::string());
}

bool IsNamed(const wxXmlNode* node, const char* name)
{
    return node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == name;
}

bool HasChildren(const wxXmlNode* node)
{
    return node != nullptr && node->GetChildren() != nullptr;
}

// The last child element of that name; null without one.
wxXmlNode* LastChild(const wxXmlNode* parent, const char* name)
{
    wxXmlNode* last = nullptr;
    for (wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext())
        if (IsNamed(child, name))
            last = child;
    return last;
}

// The element's text as a decimal number, the utility's way (a number beyond T's range gives its
// nearest end); `fallback` without a number.
template <class T>
T GetSoapValue(const wxXmlNode* node, T fallback)
{
    T number = fallback;
    const std::optional<std::string> text = Value(node);
    if (!text || !TlConvertFromString(*text, number))
        return fallback;
    return number;
}

// Whether the element's text is a decimal number within T's range.
template <class T>
bool ReadsAs(const wxXmlNode* node, T& number)
{
    const std::optional<std::string> text = Value(node);
    if (!text)
        return false;
    const std::pair<unsigned long long, bool> read = TlConvertFromStringToUnsigned(*text);
    if (!read.second || read.first > std::numeric_limits<T>::max())
        return false;
    number = static_cast<T>(read.first);
    return true;
}

// The body's first answer element whose name holds `name`.
wxXmlNode* AnswerElement(wxXmlNode* body, const std::string& name, const char* orName = nullptr)
{
    for (wxXmlNode* child = body->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const std::string childName = child->GetName().utf8_string();
        if (childName.find(name) != std::string::npos ||
            (orName != nullptr && childName.find(orName) != std::string::npos))
            return child;
    }
    return nullptr;
}

// The response to `action` in an answer's body, if it holds anything.
wxXmlNode* Response(const std::string& answer, wxXmlDocument& document, SoapAction_e action)
{
    wxXmlNode* body = GetSoapBody(answer, document);
    if (body == nullptr)
        return nullptr;
    wxXmlNode* response = AnswerElement(body, GetSoapAction(action, SoapActionMode_Response));
    return HasChildren(response) ? response : nullptr;
}

// A result says Ack when its first child element holds the text "Ack", letter case aside.
bool IsAck(const wxXmlNode* result)
{
    if (result == nullptr)
        return false;
    for (const wxXmlNode* child = result->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE) {
            const std::optional<std::string> text = Value(child);
            return text && SameLetters(*text, "Ack");
        }
    return false;
}

std::vector<VantApiServer> ReadServers(const wxXmlNode* list)
{
    std::vector<VantApiServer> servers;
    for (const wxXmlNode* entry = list->GetChildren(); entry != nullptr && servers.size() < sc_pdMaxAuthServers;
         entry = entry->GetNext()) {
        if (!IsNamed(entry, "AuthenticationServerInfo") || !HasChildren(entry))
            continue;
        // The first of each counts.
        const wxXmlNode* index = nullptr;
        const wxXmlNode* name = nullptr;
        for (const wxXmlNode* child = entry->GetChildren(); child != nullptr && (index == nullptr || name == nullptr);
             child = child->GetNext()) {
            if (index == nullptr && IsNamed(child, "Index"))
                index = child;
            else if (name == nullptr && IsNamed(child, "ServerName"))
                name = child;
        }
        VantApiServer server;
        const std::optional<std::string> serverName = Value(name);
        if (ReadsAs(index, server.index) && serverName && !serverName->empty()) {
            server.name = TlUtf8Cut(*serverName, VantApiServer::sc_maxNameBytes);
            servers.push_back(server);
        }
    }
    return servers;
}

// The elements that make one relay-server field; it is built only when the answer names all of them.
struct FieldElements {
    wxXmlNode* customName = nullptr;
    wxXmlNode* message = nullptr;  // required, its text not kept
    wxXmlNode* id = nullptr;
    wxXmlNode* usageType = nullptr;
    wxXmlNode* editType = nullptr;
    wxXmlNode* icon = nullptr;
    wxXmlNode* type = nullptr;
    wxXmlNode* kind = nullptr;  // the kind's description, of any of the kind element names

    explicit FieldElements(const wxXmlNode* field)
    {
        const struct {
            const char* name;
            wxXmlNode** element;
        } slots[] = {{"CustomName", &customName}, {"Message", &message}, {"Id", &id},    {"UsageType", &usageType},
                     {"EditType", &editType},     {"Icon", &icon},       {"Type", &type}};
        for (wxXmlNode* child = field->GetChildren(); child != nullptr; child = child->GetNext()) {
            for (const auto& slot : slots)
                if (IsNamed(child, slot.name))
                    *slot.element = child;
            for (const char* kindName : sc_kindElementNames)
                if (IsNamed(child, kindName))
                    kind = child;
        }
    }
    bool Complete() const
    {
        return customName != nullptr && message != nullptr && id != nullptr && usageType != nullptr &&
               editType != nullptr && icon != nullptr && type != nullptr && kind != nullptr;
    }
};

void FillCommonValues(const FieldElements& elements, VantApiControl& control)
{
    control.name = TlUtf8Cut(TextOf(elements.customName), VantApiControl::sc_maxNameBytes);
    control.id = TlUtf8Cut(TextOf(elements.id), VantApiControl::sc_maxIdBytes);
    control.editType = MapSoapEditType(GetSoapValue<int>(elements.editType, 0));
    control.usageType = MapSoapUsageType(GetSoapValue<int>(elements.usageType, 0));
    control.icon = GetSoapValue<unsigned char>(FindNodeByName(elements.icon, "No"), 0);
}

// Each builder sets the kind and reads the kind's description, a later element of a name over an
// earlier one; an empty description leaves the field as it is.
template <class Read>
bool ReadKind(const wxXmlNode* description, VantApiControl& control, SoapControlType_e kind, Read&& read)
{
    if (!HasChildren(description))
        return false;
    control.kind = kind;
    for (const wxXmlNode* child = description->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE)
            read(child->GetName().utf8_string(), child);
    return true;
}

constexpr std::uint8_t sc_defaultMaxLength = 64;
// The relay server's name for the printing user's field.
const char sc_userNameId[] = "UsrName";

bool CreateStringControl(const wxXmlNode* description, VantApiControl& control, PdPluginMode_e mode)
{
    control.maxLength = sc_defaultMaxLength;
    const bool built =
        ReadKind(description, control, SoapControlType_String, [&control](const std::string& name, const wxXmlNode* e) {
            if (name == "Value")
                control.text = TextOf(e);
            else if (name == "DisplayType")
                control.displayType = MapSoapVisibilityType(GetSoapValue<int>(e, 0));
            else if (name == "KeyBoardType")
                control.keyboardType = MapSoapKeyboardType(GetSoapValue<int>(e, 0));
            else if (name == "Min")
                control.minLength = GetSoapValue<unsigned char>(e, 0);
            else if (name == "Max")
                control.maxLength = GetSoapValue<unsigned char>(e, sc_defaultMaxLength);
        });
    if (!built)
        return false;
    if (control.id == sc_userNameId && control.text.empty())
        control.text = PdGetUserName(mode);
    control.text = TlUtf8Cut(control.text, VantApiControl::sc_maxStringBytes);
    control.deviceText = control.text;
    return true;
}

bool CreateNumericControl(const wxXmlNode* description, VantApiControl& control)
{
    return ReadKind(description, control, SoapControlType_Numeric,
                    [&control](const std::string& name, const wxXmlNode* e) {
                        if (name == "Value")
                            control.number = control.deviceNumber = GetSoapValue<int>(e, 0);
                        else if (name == "Min")
                            control.minimum = GetSoapValue<int>(e, 0);
                        else if (name == "Max")
                            control.maximum = GetSoapValue<int>(e, 0);
                    });
}

bool CreateToggleControl(const wxXmlNode* description, VantApiControl& control)
{
    return ReadKind(description, control, SoapControlType_Toggle,
                    [&control](const std::string& name, const wxXmlNode* e) {
                        if (name == "TrueButtonName")
                            control.trueLabel = TlUtf8Cut(TextOf(e), VantApiControl::sc_maxButtonLabelBytes);
                        else if (name == "FalseButtonName")
                            control.falseLabel = TlUtf8Cut(TextOf(e), VantApiControl::sc_maxButtonLabelBytes);
                        else if (name == "Value")
                            control.toggle = control.deviceToggle = SameLetters(TextOf(e), "true");
                    });
}

// The device's date is not read: the field keeps its zero date.
bool CreateDateControl(const wxXmlNode* description, VantApiControl& control)
{
    return ReadKind(description, control, SoapControlType_Date, [](const std::string&, const wxXmlNode*) {});
}

bool CreateLabel(const wxXmlNode* description, VantApiControl& control)
{
    return ReadKind(description, control, SoapControlType_Label,
                    [&control](const std::string& name, const wxXmlNode* e) {
                        if (name == "Value")
                            control.text = TlUtf8Cut(TextOf(e), VantApiControl::sc_maxLabelBytes);
                    });
}

// The list announces its length; the entries after it are not read, and entries it lacks stay empty.
std::vector<VantApiSelection> ReadSelections(const wxXmlNode* list)
{
    const std::size_t announced = std::min<std::size_t>(GetSoapValue<unsigned char>(LastChild(list, "ArraySize"), 0),
                                                        VantApiControl::sc_maxSelections);
    std::vector<VantApiSelection> selections;
    for (const wxXmlNode* entry = list->GetChildren(); entry != nullptr && selections.size() < announced;
         entry = entry->GetNext()) {
        if (!IsNamed(entry, "Selection"))
            continue;
        selections.push_back({TlUtf8Cut(TextOf(LastChild(entry, "Id")), VantApiControl::sc_maxIdBytes),
                              TlUtf8Cut(TextOf(LastChild(entry, "Name")), VantApiControl::sc_maxSelectionNameBytes)});
    }
    selections.resize(announced);
    return selections;
}

bool CreateChoiceControl(const wxXmlNode* description, VantApiControl& control)
{
    return ReadKind(description, control, SoapControlType_Choice,
                    [&control](const std::string& name, const wxXmlNode* e) {
                        if (name == "Value")
                            control.text = control.deviceText = TlUtf8Cut(TextOf(e), VantApiControl::sc_maxIdBytes);
                        else if (name == "ListType")
                            control.listType = MapSoapListType(GetSoapValue<int>(e, 0));
                        else if (name == "SelectionList")
                            control.selections = ReadSelections(e);
                    });
}

bool CreateControl(int kind, const wxXmlNode* description, VantApiControl& control, PdPluginMode_e mode)
{
    switch (kind) {
    case SoapControlType_String: return CreateStringControl(description, control, mode);
    case SoapControlType_Numeric: return CreateNumericControl(description, control);
    case SoapControlType_Toggle: return CreateToggleControl(description, control);
    case SoapControlType_Date: return CreateDateControl(description, control);
    case SoapControlType_Choice: return CreateChoiceControl(description, control);
    default: return CreateLabel(description, control);
    }
}

// Whether the engine answers, then the action's answer as text.
bool Exchange(const PdSnmpHost& host, const PdVantApiRequest& request, std::string& answer)
{
    return PdIsEngineAvailable(host) && HostManager::GetVantApiDocument(answer, host.host, request);
}

}  // namespace

SoapAuthType_e MapSoapAuthType(const std::string& answer)
{
    return static_cast<SoapAuthType_e>(MapName(sc_authTypeNames, answer));
}

SoapTrackType_e MapSoapTrackType(const std::string& answer)
{
    return static_cast<SoapTrackType_e>(MapName(sc_trackTypeNames, answer));
}

SoapPublicMode_e MapSoapPublicMode(const std::string& answer)
{
    return SameLetters(answer, "true") ? SoapPublicMode_Public : SoapPublicMode_NotPublic;
}

bool PdReadAuthCapabilities(const std::string& answer, PdAuthCapabilities& capabilities)
{
    capabilities = PdAuthCapabilities();
    wxXmlDocument document;
    const wxXmlNode* response = Response(answer, document, SoapAction_GetAuthCapability);
    if (response == nullptr || !IsAck(LastChild(response, "Result")))
        return false;
    // Each answer is taken only after the one before it.
    capabilities.authType = Value(LastChild(response, "AuthType"));
    if (!capabilities.authType)
        return false;
    capabilities.trackType = Value(LastChild(response, "TrackType"));
    if (!capabilities.trackType)
        return false;
    capabilities.publicUser = Value(LastChild(response, "Public"));
    if (!capabilities.publicUser)
        return false;
    if (const wxXmlNode* renewal = LastChild(response, "MiddleServerRenewalFlag")) {
        capabilities.renewalNamed = true;
        unsigned int value = 0;
        const std::optional<std::string> text = Value(renewal);
        if (text && TlConvertFromString(*text, value))
            capabilities.renewalValue = value;
    }
    if (MapSoapAuthType(*capabilities.authType) != SoapAuthType_Server)
        return true;
    const wxXmlNode* list = LastChild(response, "AuthenticationServerInfoList");
    if (!HasChildren(list))
        return false;
    capabilities.servers = ReadServers(list);
    return !capabilities.servers.empty();
}

bool PdReadRelayServerSettings(const std::string& answer, PdPluginMode_e mode, PdRelayServerSettings& settings)
{
    settings = PdRelayServerSettings();
    wxXmlDocument document;
    const wxXmlNode* response = Response(answer, document, SoapAction_GetMiddleServerSetting);
    if (response == nullptr || !IsAck(LastChild(response, "Result")))
        return false;
    const wxXmlNode* list = LastChild(response, "ControlList");
    if (!HasChildren(list))
        return false;
    std::vector<VantApiControl> controls;
    std::size_t described = 0;
    bool anyBuilt = false;
    for (const wxXmlNode* field = list->GetChildren(); field != nullptr; field = field->GetNext()) {
        if (!IsNamed(field, "Control") || !HasChildren(field))
            continue;
        const FieldElements elements(field);
        if (!elements.Complete())
            continue;
        ++described;
        if (controls.size() >= sc_maxRelayControls)
            continue;
        std::uint8_t type = 0;
        if (!ReadsAs(elements.type, type))
            return false;
        VantApiControl control;
        FillCommonValues(elements, control);
        // Appended whether or not its kind's description could be read.
        anyBuilt = CreateControl(MapSoapControlType(type), elements.kind, control, mode) || anyBuilt;
        controls.push_back(control);
    }
    if (!anyBuilt)
        return false;
    settings.controlsTaken = true;
    settings.controls = std::move(controls);
    settings.describedCount = described;
    const std::optional<std::string> screenId = Value(FindNodeByName(LastChild(response, "Screen"), "Id"));
    if (!screenId)
        return false;
    settings.screenId = TlUtf8Cut(*screenId, VantApiControl::sc_maxIdBytes);
    return true;
}

bool PdReadLoginAnswer(const std::string& answer, PdLoginAnswer& login)
{
    login = PdLoginAnswer();
    login.messageKey = MapSoapResultMessage("Failure");
    wxXmlDocument document;
    wxXmlNode* body = GetSoapBody(answer, document);
    wxXmlNode* decision = body != nullptr
                              ? AnswerElement(body, GetSoapAction(SoapAction_Login, SoapActionMode_Response), "Fault")
                              : nullptr;
    if (decision == nullptr)
        return false;
    // A fault never opens a session, whatever else its name holds.
    if (decision->GetName().Find("Fault") != wxNOT_FOUND) {
        if (const std::optional<std::string> code = Value(FindNodeByName(decision, "ErrorDetails")))
            login.messageKey = MapSoapResultMessage(*code);
        return false;
    }
    if (!IsAck(LastChild(decision, "Result")))
        return false;
    login.authKey = Value(LastChild(decision, "AuthKey"));
    return login.authKey.has_value();
}

bool PdGetAuthCapabilities(const PdSnmpHost& host, PdAuthCapabilities& capabilities)
{
    capabilities = PdAuthCapabilities();
    PdVantApiRequest request;
    request.action = SoapAction_GetAuthCapability;
    std::string answer;
    return Exchange(host, request, answer) && PdReadAuthCapabilities(answer, capabilities);
}

bool PdGetRelayServerSettings(const PdSnmpHost& host, int language, PdPluginMode_e mode,
                              PdRelayServerSettings& settings)
{
    settings = PdRelayServerSettings();
    PdVantApiRequest request;
    request.action = SoapAction_GetMiddleServerSetting;
    request.language = language;
    std::string answer;
    return Exchange(host, request, answer) && PdReadRelayServerSettings(answer, mode, settings);
}

bool PdVerifyCredentials(const PdSnmpHost& host, const PdVantApiRequest& login, const char*& messageKey)
{
    messageKey = MapSoapResultMessage("Failure");
    PdVantApiRequest request = login;
    request.action = SoapAction_Login;
    request.authKey.clear();
    std::string answer;
    if (!Exchange(host, request, answer))
        return false;
    PdLoginAnswer opened;
    const bool session = PdReadLoginAnswer(answer, opened);
    messageKey = opened.messageKey;
    if (!session)
        return false;
    // The key closes the session it opened and is then dropped.
    PdVantApiRequest logout = request;
    logout.action = SoapAction_Logout;
    logout.authKey = *opened.authKey;
    logout.screenId.clear();
    logout.controls.clear();
    std::string closed;
    if (!HostManager::GetVantApiDocument(closed, host.host, logout))
        return false;
    messageKey = MapSoapResultMessage("Success");
    return true;
}
