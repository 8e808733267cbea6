#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_authentication_lines.h"
#include "core/pjl/pjl_password_cipher.h"
#include "tests/support/pjl_handler_test_support.h"

using namespace pjl_test;

namespace {

VantApiControl Control(int kind, const std::string& id, const std::string& text)
{
    VantApiControl control;
    control.kind = kind;
    control.id = id;
    control.text = text;
    return control;
}

}  // namespace

TEST(PjlAuthenticationLines, PublicOffAndMainBody)
{
    const struct {
        int mode;
        int isPublic;
        std::string head;  // lines before OVCERTSERVTYPE
        std::string tail;
    } cases[] = {
        {PdUserAuthentication_MainBody, PdUserAuthenticationPublic_True, Quoted("OVUSERNAME", "Public"),
         Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_RelayServer, PdUserAuthenticationPublic_True, Quoted("OVUSERNAME", "Public"),
         Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_ExternalServer, PdUserAuthenticationPublic_True, Quoted("OVUSERNAME", "Public"),
         Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_Off, PdUserAuthenticationPublic_False, "", Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_Off, PdUserAuthenticationPublic_True, "", Line("OVCERTSERVTYPE", "NONE")},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtUserAuthentication>().SetVal(static_cast<unsigned char>(c.mode));
        record.Member<DtUserAuthenticationPublic>().SetVal(static_cast<unsigned char>(c.isPublic));
        record.Member<DtUserAuthenticationPassword>().SetVal("topsecret");
        std::string out;
        HandlePjlCodeUserAuthentication(&out, &record, "ann");
        EXPECT_EQ(out, c.head + c.tail) << c.mode << "/" << c.isPublic;
    }
}

TEST(PjlAuthenticationLines, PersonalUserGetsEncipheredKeyAndServerNumber)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_ExternalServer);
    record.Member<DtUserAuthenticationPublic>().SetVal(PdUserAuthenticationPublic_False);
    record.Member<DtUserAuthenticationServer>().SetVal(3);
    record.Member<DtUserAuthenticationUserName>().SetVal("bob");
    record.Member<DtUserAuthenticationPassword>().SetVal("topsecret");
    std::string out;
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    const std::string key = OVEncrypt("topsecret", OvProductModel_Current);
    EXPECT_EQ(out, Quoted("OVUSERNAME", "bob") + Quoted("OVUSERKEY2", key) + Line("OVCERTSERVTYPE", "NUMBER") +
                       Line("OVCERTSERVNUM", "3"));
    EXPECT_EQ(out.find("topsecret"), std::string::npos);
}

TEST(PjlAuthenticationLines, DefaultStoredNameGivesWayToJobUser)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_MainBody);
    record.Member<DtUserAuthenticationPublic>().SetVal(PdUserAuthenticationPublic_False);
    const char* defaultName = DtUserAuthenticationUserName::GetFeatureData().defaultText;
    record.Member<DtUserAuthenticationUserName>().SetVal(defaultName != nullptr ? defaultName : "");
    std::string out;
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    EXPECT_EQ(ValueOf(out, "OVUSERNAME"), "\"ann\"");
    out.clear();
    HandlePjlCodeUserAuthentication(&out, &record, nullptr);  // no job user: the stored text stays
    EXPECT_EQ(ValueOf(out, "OVUSERNAME"), "\"" + std::string(defaultName != nullptr ? defaultName : "") + "\"");
}

TEST(PjlAuthenticationLines, RelayControlsGivenDirectlyCountAllWriteSix)
{
    std::vector<VantApiControl> controls;
    for (int i = 0; i < 8; ++i)
        controls.push_back(Control(SoapControlType_String, "F" + std::to_string(i + 1), "v" + std::to_string(i)));
    controls[1].kind = SoapControlType_Numeric;
    controls[1].number = -2;
    controls[2].kind = SoapControlType_Toggle;
    std::string out;
    PdAppendRelayControlLines(out, controls, "SCR1");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTNUM"), "8");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTTYPE1"), "STRING");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTTYPE2"), "NUMERIC");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXNUMERIC2"), "\"" + OVEncrypt("-2", OvProductModel_Current) + "\"");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXTOGGLE3"), "\"" + OVEncrypt("false", OvProductModel_Current) + "\"");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTID6"), "\"F6\"");
    EXPECT_EQ(out.find("OVCERTFLEXCONTID7"), std::string::npos);
    EXPECT_EQ(out.find("OVCERTFLEXSTRING7"), std::string::npos);
    EXPECT_EQ(ValueOf(out, "OVCERTSELECTTYPE"), "FLEX");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXSCREENID"), "\"SCR1\"");
    EXPECT_EQ(CountLines(out), 1u + 6u * 3u + 2u);

    out.clear();
    PdAppendRelayControlLines(out, {}, "SCR1");
    EXPECT_EQ(out, "");
}

TEST(PjlAuthenticationLines, RelayModeReadsStoredControlsAndWritesNoUserName)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_RelayServer);
    record.Member<DtUserAuthenticationPublic>().SetVal(PdUserAuthenticationPublic_False);
    record.Member<DtRelayServerScreenId>().SetVal("S9");
    unsigned char stream[884] = {0x00, 0x01, SoapControlType_String, 'I', 'D', 0, 'h', 'i', 0};
    record.Member<DtRelayServerSettings>().SetVal(stream);
    std::string out;
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    EXPECT_EQ(out, Line("OVCERTSERVTYPE", "NONE") + Line("OVCERTFLEXCONTNUM", "1") +
                       Line("OVCERTFLEXCONTTYPE1", "STRING") +
                       Quoted("OVCERTFLEXSTRING1", OVEncrypt("hi", OvProductModel_Current)) +
                       Quoted("OVCERTFLEXCONTID1", "ID") + Line("OVCERTSELECTTYPE", "FLEX") +
                       Quoted("OVCERTFLEXSCREENID", "S9"));

    stream[1] = 7;  // a stored count above six is rejected: no screen lines at all
    record.Member<DtRelayServerSettings>().SetVal(stream);
    out.clear();
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    EXPECT_EQ(out, Line("OVCERTSERVTYPE", "NONE"));
}

TEST(PjlAuthenticationLines, NothingWithoutTextOrRecord)
{
    const PdCoreData& record = PdGetCoreDefaults();
    std::string out;
    HandlePjlCodeUserAuthentication(nullptr, &record, "ann");
    HandlePjlCodeUserAuthentication(&out, nullptr, "ann");
    EXPECT_EQ(out, "");
}
