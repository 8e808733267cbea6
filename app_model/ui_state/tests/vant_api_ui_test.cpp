#include "app_model/ui_state/vant_api_ui.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Image_t = VantApiUi::Image_t;

std::uint64_t LittleEndian(const Image_t& image, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(image[offset + i]) << (8 * i);
    return value;
}

void PutLittleEndian(Image_t& image, std::size_t offset, std::size_t size, std::uint64_t value)
{
    for (std::size_t i = 0; i < size; ++i)
        image[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

std::string TextAt(const Image_t& image, std::size_t offset)
{
    return reinterpret_cast<const char*>(image.data() + offset);
}

// Where slot i's control and server start in the image.
std::size_t ControlAt(std::size_t slot)
{
    return 53 + slot * 3022;
}
std::size_t ServerAt(std::size_t slot)
{
    return 18193 + slot * 131;
}

VantApiControl Control(int kind, const char* id)
{
    VantApiControl control;
    control.kind = kind;
    control.id = id;
    return control;
}

// One control of each kind, every field of it set.
std::vector<VantApiControl> EveryKind()
{
    VantApiControl string = Control(SoapControlType_String, "user");
    string.editType = 3;
    string.usageType = 1;
    string.icon = 7;
    string.name = "User name";
    string.text = "anna";
    string.deviceText = "guest";
    string.displayType = 0;
    string.keyboardType = 2;
    string.minLength = 1;
    string.maxLength = 64;

    VantApiControl numeric = Control(SoapControlType_Numeric, "dept");
    numeric.number = -2;
    numeric.deviceNumber = 5;
    numeric.minimum = -100;
    numeric.maximum = 100000;

    VantApiControl toggle = Control(SoapControlType_Toggle, "remember");
    toggle.toggle = true;
    toggle.trueLabel = "Yes";
    toggle.falseLabel = "No";

    VantApiControl date = Control(SoapControlType_Date, "expires");
    date.date = {2027, 3, 14, 9, 26, -5, -30};

    VantApiControl label = Control(SoapControlType_Label, "hint");
    label.text = "Ask the front desk";

    VantApiControl choice = Control(SoapControlType_Choice, "site");
    choice.listType = 2;
    choice.text = "b";
    choice.deviceText = "a";
    choice.selections = {{"a", "Head office"}, {"b", "Plant"}};
    return {string, numeric, toggle, date, label, choice};
}

// A description with every field set.
VantApiUi FullDescription()
{
    VantApiUiManager manager;
    manager.SetPublic("false");
    manager.SetTrackType("AccountPassword");
    VantApiUi ui = manager.GetUi();
    ui.SetAuthType(SoapAuthType_MiddleServer);
    ui.SetRenewalValue(0x01020304u);
    ui.SetScreenId("screen-7");
    ui.SetControls(EveryKind());
    ui.SetServers({{3, "ldap.example"}, {9, "kerberos.example"}});
    return ui;
}

TEST(VantApiUiManager, BeforeAnyAnswerBothModesAreZeroAndNothingIsGathered)
{
    const VantApiUiManager manager;
    EXPECT_EQ(manager.GetUi().GetPublicMode(), SoapPublicMode_Unknown);
    EXPECT_EQ(manager.GetUi().GetTrackType(), SoapTrackType_Unknown);
    EXPECT_FALSE(manager.GetAuthGatherStatus());
}

TEST(VantApiUiManager, StoresTheDevicesAnswersByTheirNamesWhateverTheLetterCase)
{
    struct PublicCase {
        const char* answer;
        SoapPublicMode_e mode;
    };
    const PublicCase publicCases[] = {
        {"true", SoapPublicMode_Public},     {"TRUE", SoapPublicMode_Public},     {"True", SoapPublicMode_Public},
        {"false", SoapPublicMode_NotPublic}, {"", SoapPublicMode_NotPublic},      {"true ", SoapPublicMode_NotPublic},
        {"yes", SoapPublicMode_NotPublic},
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
        {"password", SoapTrackType_Password},
        {"ONWITHUSERAUTHENTICATION", SoapTrackType_OnWithUserAuthentication},
        {"Off", SoapTrackType_Unknown},
        {"Password ", SoapTrackType_Unknown},
        {"", SoapTrackType_Unknown},
    };
    for (const TrackCase& c : trackCases) {
        VantApiUiManager manager;
        manager.SetTrackType("Password");
        manager.SetTrackType(c.answer);  // a later answer replaces an earlier one
        EXPECT_EQ(manager.GetUi().GetTrackType(), c.type) << '"' << c.answer << '"';
    }

    struct AuthCase {
        const char* answer;
        SoapAuthType_e type;
    };
    const AuthCase authCases[] = {
        {"None", SoapAuthType_None},     {"Device", SoapAuthType_Device},
        {"server", SoapAuthType_Server}, {"MIDDLESERVER", SoapAuthType_MiddleServer},
        {"Relay", SoapAuthType_Unknown}, {"", SoapAuthType_Unknown},
    };
    for (const AuthCase& c : authCases) {
        VantApiUiManager manager;
        manager.SetAuthType("Device");
        manager.SetAuthType(c.answer);
        EXPECT_EQ(manager.GetUi().GetAuthType(), c.type) << '"' << c.answer << '"';
    }
}

// A relay server's fields are fetched again when the device reports another renewal value, or
// when the caller forces it; the flag outlives a reset description.
TEST(VantApiUiManager, MustRenewFollowsTheRenewalValueAndTheForce)
{
    VantApiUiManager manager;
    EXPECT_FALSE(manager.MustRenew());
    manager.SetRelayServerRenewalFlag(0, false);
    EXPECT_FALSE(manager.MustRenew()) << "the value a new description holds";
    manager.SetRelayServerRenewalFlag(7, false);
    EXPECT_TRUE(manager.MustRenew());
    EXPECT_EQ(manager.GetUi().GetRenewalValue(), 7u);
    manager.Renewed();
    EXPECT_FALSE(manager.MustRenew());
    EXPECT_EQ(manager.GetUi().GetRenewalValue(), 7u);
    manager.SetRelayServerRenewalFlag(7, false);
    EXPECT_FALSE(manager.MustRenew());
    manager.SetRelayServerRenewalFlag(7, true);
    EXPECT_TRUE(manager.MustRenew());

    manager.ResetUi();
    EXPECT_TRUE(manager.MustRenew()) << "a reset keeps the flag";
    EXPECT_EQ(manager.GetUi().GetRenewalValue(), 0u);
    manager.SetRelayServerRenewalFlag(9, false);
    manager.ResetRelayServerRenewalFlag();
    EXPECT_FALSE(manager.MustRenew());
    EXPECT_EQ(manager.GetUi().GetRenewalValue(), 0u);
}

TEST(VantApiUiManager, TheGatherStatusIsSetAndCleared)
{
    VantApiUiManager manager;
    manager.SetAuthGatherStatus(true);
    EXPECT_TRUE(manager.GetAuthGatherStatus());
    manager.SetAuthGatherStatus(false);
    EXPECT_FALSE(manager.GetAuthGatherStatus());
}

// Every field at its place in the stored image, which takes the description back unchanged.
TEST(VantApiUi, FieldsLieAtTheirOffsetsAndRoundTrip)
{
    const VantApiUi ui = FullDescription();
    const Image_t image = ui.GetImage();
    EXPECT_EQ(LittleEndian(image, 0, 8), 1u) << "format word";
    EXPECT_EQ(LittleEndian(image, 12, 4), 4u) << "auth type";
    EXPECT_EQ(LittleEndian(image, 16, 4), 2u) << "public mode";
    EXPECT_EQ(LittleEndian(image, 20, 4), 2u) << "track type";
    EXPECT_EQ(LittleEndian(image, 24, 4), 0x01020304u) << "renewal value";
    EXPECT_EQ(TextAt(image, 28), "screen-7");
    EXPECT_EQ(LittleEndian(image, 45, 8), 6u) << "control count";
    EXPECT_EQ(LittleEndian(image, 18185, 8), 2u) << "server count";
    EXPECT_EQ(LittleEndian(image, ServerAt(1), 2), 9u);
    EXPECT_EQ(TextAt(image, ServerAt(1) + 2), "kerberos.example");

    const std::size_t string = ControlAt(0);
    EXPECT_EQ(LittleEndian(image, string, 4), 1u);
    EXPECT_EQ(LittleEndian(image, string + 4, 4), 3u) << "edit type";
    EXPECT_EQ(LittleEndian(image, string + 8, 4), 1u) << "usage type";
    EXPECT_EQ(image[string + 12], 7) << "icon";
    EXPECT_EQ(TextAt(image, string + 13), "User name");
    EXPECT_EQ(TextAt(image, string + 46), "user");
    EXPECT_EQ(TextAt(image, string + 63), "anna");
    EXPECT_EQ(TextAt(image, string + 320), "guest");
    EXPECT_EQ(LittleEndian(image, string + 581, 4), 2u) << "keyboard type";
    EXPECT_EQ(image[string + 585], 1);
    EXPECT_EQ(image[string + 586], 64);

    const std::size_t numeric = ControlAt(1);
    EXPECT_EQ(LittleEndian(image, numeric + 63, 4), 0xFFFFFFFEu);
    EXPECT_EQ(LittleEndian(image, numeric + 67, 4), 5u);
    EXPECT_EQ(LittleEndian(image, numeric + 71, 4), 0u) << "reserved";
    EXPECT_EQ(LittleEndian(image, numeric + 75, 4), static_cast<std::uint32_t>(-100));
    EXPECT_EQ(LittleEndian(image, numeric + 79, 4), 100000u);

    const std::size_t toggle = ControlAt(2);
    EXPECT_EQ(image[toggle + 63], 1);
    EXPECT_EQ(image[toggle + 64], 0);
    EXPECT_EQ(TextAt(image, toggle + 65), "Yes");
    EXPECT_EQ(TextAt(image, toggle + 98), "No");

    const std::size_t date = ControlAt(3);
    EXPECT_EQ(LittleEndian(image, date + 63, 2), 2027u);
    EXPECT_EQ(std::vector<int>(image.begin() + static_cast<std::ptrdiff_t>(date + 65),
                               image.begin() + static_cast<std::ptrdiff_t>(date + 71)),
              (std::vector<int>{3, 14, 9, 26, 0xFB, 0xE2}));

    EXPECT_EQ(TextAt(image, ControlAt(4) + 63), "Ask the front desk");

    const std::size_t choice = ControlAt(5);
    EXPECT_EQ(TextAt(image, choice + 63), "b");
    EXPECT_EQ(TextAt(image, choice + 80), "a");
    EXPECT_EQ(LittleEndian(image, choice + 97, 4), 2u) << "list type";
    EXPECT_EQ(image[choice + 101], 2) << "selection count";
    EXPECT_EQ(TextAt(image, choice + 102 + 146), "b");
    EXPECT_EQ(TextAt(image, choice + 102 + 146 + 17), "Plant");

    VantApiUi back;
    back.SetImage(image);
    EXPECT_EQ(back.GetImage(), image);
    EXPECT_EQ(back.GetAuthType(), SoapAuthType_MiddleServer);
    EXPECT_EQ(back.GetRenewalValue(), 0x01020304u);
    EXPECT_EQ(back.GetScreenId(), "screen-7");
    EXPECT_EQ(back.GetServers(), ui.GetServers());
    const std::vector<VantApiControl> controls = back.GetControls();
    const std::vector<VantApiControl> expected = EveryKind();
    ASSERT_EQ(controls.size(), expected.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(controls[i].id, expected[i].id) << i;
        EXPECT_EQ(controls[i].GetValue(), expected[i].GetValue()) << i;
    }
    EXPECT_EQ(controls[5].selections.size(), 2u);
    EXPECT_EQ(controls[5].selections[0].name, "Head office");
    EXPECT_EQ(controls[2].trueLabel, "Yes");
}

// The lists and texts are cut to what the image holds; the count of the device's controls is kept
// whole, so that a description of more than six is known as one.
TEST(VantApiUiManager, ListsAndScreenIdAreCutToWhatTheImageHolds)
{
    VantApiUiManager manager;
    std::vector<VantApiControl> seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back(Control(SoapControlType_Label, ("c" + std::to_string(i)).c_str()));
    seven[0].id = "an-id-longer-than-sixteen-bytes";
    manager.SetControlList(seven);
    EXPECT_EQ(manager.GetControlCount(), 7u);
    ASSERT_EQ(manager.GetControls().size(), 6u);
    EXPECT_EQ(manager.GetControlRefs().size(), 6u);
    EXPECT_EQ(manager.GetControls().back().id, "c5");
    EXPECT_EQ(manager.GetControls().front().id, "an-id-longer-tha");
    VantApiUi back;
    back.SetImage(manager.GetUi().GetImage());
    EXPECT_EQ(back.GetControlCount(), 7u);
    // Six taken of nine described.
    manager.SetControlList(std::vector<VantApiControl>(seven.begin(), seven.begin() + 6), 9);
    EXPECT_EQ(manager.GetControlCount(), 9u);
    EXPECT_EQ(manager.GetControls().size(), 6u);
    manager.SetControlList(std::vector<VantApiControl>(seven.begin(), seven.begin() + 2), 0);
    EXPECT_EQ(manager.GetControlCount(), 2u);

    std::vector<VantApiServer> servers;
    for (std::uint16_t i = 0; i < 21; ++i)
        servers.push_back({i, "server"});
    servers[0].name = std::string(130, 'n');
    manager.SetServerList(servers);
    ASSERT_EQ(manager.GetServerCount(), 20u);
    EXPECT_EQ(manager.GetServers().back().index, 19u);
    EXPECT_EQ(manager.GetServers().front().name, std::string(128, 'n'));

    // 15 bytes and a two-byte character: the character does not fit and is left out whole.
    manager.SetScreenId(std::string(15, 's') + "\xc3\xa4");
    EXPECT_EQ(manager.GetScreenId(), std::string(15, 's'));

    // Fewer controls empty the slots behind them: nothing of the earlier ones stays in the image.
    manager.SetControlList({Control(SoapControlType_Numeric, "n")});
    const Image_t image = manager.GetUi().GetImage();
    EXPECT_EQ(LittleEndian(image, ControlAt(5), 4), 0u);
    EXPECT_EQ(TextAt(image, ControlAt(5) + 46), "");
}

// A control count beyond the six slots is the count of a description the dialog shows none of: it
// reads as stored, with the six slots held; a server count beyond the twenty slots reads as no list
// at all; texts that fill their field are ended inside it.
TEST(VantApiUi, ATakenOverImageIsReadWithinItsFields)
{
    Image_t image = VantApiUi().GetImage();
    PutLittleEndian(image, 45, 8, 7);
    PutLittleEndian(image, 18185, 8, 21);
    PutLittleEndian(image, ControlAt(0), 4, SoapControlType_Choice);
    image[ControlAt(0) + 101] = 200;  // selection count
    std::memset(image.data() + 28, 'i', 17);  // screen id without its zero byte
    std::memset(image.data() + ControlAt(0) + 46, 'd', 17);
    std::memset(image.data() + ServerAt(19) + 2, 'n', 129);
    image[VantApiUi::sc_imageSize - 1] = 0x5a;
    PutLittleEndian(image, 12, 4, 9);  // no auth type

    VantApiUiManager manager;
    VantApiUi ui;
    ui.SetImage(image);
    manager.SetUi(ui);
    EXPECT_EQ(manager.GetControlCount(), 7u);
    EXPECT_EQ(manager.GetControls().size(), 6u);
    EXPECT_EQ(manager.GetControlRefs().size(), 6u);
    EXPECT_EQ(manager.GetServerCount(), 0u);
    EXPECT_TRUE(manager.GetServers().empty());
    EXPECT_EQ(manager.GetScreenId(), std::string(16, 'i'));
    EXPECT_EQ(manager.GetUi().GetAuthType(), SoapAuthType_Unknown);

    const Image_t taken = manager.GetUi().GetImage();
    EXPECT_EQ(taken[28 + 16], 0);
    EXPECT_EQ(taken[ControlAt(0) + 46 + 16], 0);
    EXPECT_EQ(taken[ServerAt(19) + 2 + 128], 0);
    EXPECT_EQ(taken[ControlAt(0) + 101], 20) << "at most twenty selections";
    EXPECT_EQ(taken[VantApiUi::sc_imageSize - 1], 0);
    EXPECT_EQ(LittleEndian(taken, 45, 8), 7u) << "the counts stay as stored";
    EXPECT_EQ(LittleEndian(taken, 12, 4), 9u);
    VantApiUi again;
    again.SetImage(taken);
    EXPECT_EQ(again.GetImage(), taken);
}

TEST(VantApiUiManager, ControlsAreEditedInPlace)
{
    VantApiUiManager manager;
    manager.SetControlList(EveryKind());
    const std::vector<VantApiControl*> refs = manager.GetControlRefs();
    ASSERT_EQ(refs.size(), 6u);
    refs[0]->SetValue("bert");
    refs[1]->SetValue("42");
    refs[5]->SetValue("a");
    const std::vector<VantApiControl> controls = manager.GetControls();
    EXPECT_EQ(controls[0].GetValue(), "bert");
    EXPECT_EQ(controls[1].GetValue(), "42");
    EXPECT_EQ(controls[5].GetValue(), "a");
    const Image_t image = manager.GetUi().GetImage();
    EXPECT_EQ(TextAt(image, ControlAt(0) + 63), "bert");
    EXPECT_EQ(LittleEndian(image, ControlAt(1) + 63, 4), 42u);
}

TEST(VantApiUi, BlankingEmptiesOnlyMaskedStringControls)
{
    std::vector<VantApiControl> controls = EveryKind();
    controls[0].displayType = 1;
    controls[4].displayType = 1;  // a label is never masked
    VantApiUi ui;
    ui.SetControls(controls);
    ui.BlankMaskedControls();
    const std::vector<VantApiControl> blanked = ui.GetControls();
    EXPECT_EQ(blanked[0].text, "");
    EXPECT_EQ(blanked[0].deviceText, "");
    EXPECT_EQ(blanked[0].name, "User name");
    EXPECT_EQ(blanked[4].text, "Ask the front desk");
}

}  // namespace
