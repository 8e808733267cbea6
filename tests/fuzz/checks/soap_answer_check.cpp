// A web-service answer as the device layer unwraps it: the text is parsed, the body taken only
// from an "e:Envelope" root, elements found by name, and a result code mapped to its message.
#include <string>

#include <wx/xml/xml.h>

#include "device/vant_api_client.h"
#include "tests/fuzz/fuzz_check.h"

void CheckSoapAnswer(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    wxXmlDocument document;
    wxXmlNode* body = GetSoapBody(text, document);
    if (text.find("<!DOCTYPE") != std::string::npos)
        PD_FUZZ_REQUIRE(body == nullptr);
    if (body == nullptr)
        return;
    PD_FUZZ_REQUIRE(document.GetRoot() != nullptr && document.GetRoot()->GetName() == "e:Envelope");
    PD_FUZZ_REQUIRE(body->GetName() == "e:Body" && body->GetParent() == document.GetRoot());
    for (const char* name : {"Result", "ErrorDetails", "AuthKey", "AuthType", "PortNo"}) {
        wxXmlNode* found = FindNodeByName(body, name);
        if (found == nullptr)
            continue;
        PD_FUZZ_REQUIRE(found->GetName() == name);
        std::string value;
        if (GetXmlNodeValue(found, value)) {
            const std::string key = MapSoapResultMessage(value);
            PD_FUZZ_REQUIRE(key.rfind("L10N_LBL_AUTHENTICATION_MSG4", 0) == 0);
        }
    }
}
