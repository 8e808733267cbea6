// The user-authentication lines that close the ticket. Passwords and screen values leave only
// enciphered.

#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_authentication_lines.h"
#include "core/pjl/pjl_handlers.h"
#include "core/pjl/pjl_special_handler_helpers.h"
#include "core/pjl/pjl_value_texts.h"

namespace {

const std::string& ValueKeyOf(int kind)
{
    static const std::string numeric = "OVCERTFLEXNUMERIC";
    static const std::string toggle = "OVCERTFLEXTOGGLE";
    static const std::string day = "OVCERTFLEXDAY";
    static const std::string select = "OVCERTFLEXSELECT";
    static const std::string string = "OVCERTFLEXSTRING";
    switch (kind) {
    case SoapControlType_Numeric: return numeric;
    case SoapControlType_Toggle: return toggle;
    case SoapControlType_Date: return day;
    case SoapControlType_Choice: return select;
    default: return string;
    }
}

}  // namespace

void PdAppendRelayControlLines(std::string& output, const std::vector<VantApiControl>& controls,
                               const std::string& screenId)
{
    if (controls.empty())
        return;
    static const std::string countKey = "OVCERTFLEXCONTNUM";
    static const std::string typeKey = "OVCERTFLEXCONTTYPE";
    static const std::string idKey = "OVCERTFLEXCONTID";
    PdAppendPjlLine(output, countKey, TlConvertToString(static_cast<unsigned long>(controls.size())),
                    AddPJLLine_QuoteWhenNeeded);
    const std::size_t written = controls.size() < sc_maxRelayControls ? controls.size() : sc_maxRelayControls;
    for (std::size_t i = 0; i < written; ++i) {
        const VantApiControl& control = controls[i];
        const std::string number = TlConvertToString(static_cast<unsigned long>(i + 1));
        PdAppendPjlLine(output, typeKey + number, GetSoapControlTypeText(static_cast<SoapControlType_e>(control.kind)),
                        AddPJLLine_QuoteWhenNeeded);
        PdAppendPjlLine(output, ValueKeyOf(control.kind) + number, PdEncipheredPjlText(control.GetValue()),
                        AddPJLLine_AlwaysQuote);
        PdAppendPjlLine(output, idKey + number, control.id, AddPJLLine_AlwaysQuote);
    }
    PdAppendPjlLine(output, "OVCERTSELECTTYPE", "FLEX", AddPJLLine_QuoteWhenNeeded);
    PdAppendPjlLine(output, "OVCERTFLEXSCREENID", screenId, AddPJLLine_AlwaysQuote);
}

void HandlePjlCodeUserAuthentication(std::string* output, const PdCoreData* source, const char* userName)
{
    if (output == nullptr || source == nullptr)
        return;
    const bool isPublic = source->Member<DtUserAuthenticationPublic>() != PdUserAuthenticationPublic_False;
    const auto mode = source->Member<DtUserAuthentication>().Val();

    // A name never set by the user gives way to the job's owner.
    std::string name = PdStoredPjlText<DtUserAuthenticationUserName>(*source);
    const char* defaultName = DtUserAuthenticationUserName::GetFeatureData().defaultText;
    if (userName != nullptr && name == (defaultName != nullptr ? defaultName : ""))
        name = userName;

    if (mode != PdUserAuthentication_Off && (isPublic || mode != PdUserAuthentication_RelayServer)) {
        PdAppendPjlLine(*output, "OVUSERNAME", isPublic ? std::string("Public") : name, AddPJLLine_AlwaysQuote);
        if (!isPublic)
            PdAppendPjlLine(*output, "OVUSERKEY2",
                            PdEncipheredPjlText(PdStoredPjlText<DtUserAuthenticationPassword>(*source)),
                            AddPJLLine_AlwaysQuote);
    }

    const bool external = !isPublic && mode == PdUserAuthentication_ExternalServer;
    PdAppendPjlLine(*output, "OVCERTSERVTYPE", external ? "NUMBER" : "NONE", AddPJLLine_QuoteWhenNeeded);
    if (external) {
        const auto server = static_cast<unsigned int>(source->Member<DtUserAuthenticationServer>().Val());
        PdAppendPjlLine(*output, "OVCERTSERVNUM", TlConvertToString(server), AddPJLLine_QuoteWhenNeeded);
    }

    if (!isPublic && mode == PdUserAuthentication_RelayServer) {
        std::vector<VantApiControl> controls;
        PdDecodeToList(source->Member<DtRelayServerSettings>().Val(), DtRelayServerSettings::sc_count, controls);
        PdAppendRelayControlLines(*output, controls, PdStoredPjlText<DtRelayServerScreenId>(*source));
    }
}
