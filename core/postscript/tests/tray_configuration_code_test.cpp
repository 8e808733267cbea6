/*
 * Checks the dictionary text that PdGetTrayConfigurationValue builds from a record against lines
 * composed here. UnsetRecord gives a baseline without a profile, ProfileRecord puts a main paper
 * profile and different Tray3 media on top of it, and the tests change a few members before
 * looking for whole tray lines in the result. Only the first test compares the complete text, so
 * it alone pins the tray order and the framing; the others would accept a line in any position.
 */
#include "core/postscript/tray_configuration_code.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Has to match the production text byte for byte, spaces and the closing CR LF included, because
// the tests search for the whole line. Type, weight and colour are PostScript names and get a
// slash; prepunched is a boolean and gets none.
std::string Line(const char* tray, const char* type, const char* weight, const char* color, const char* prepunched)
{
    return std::string("/") + tray + " << /TLOVMediaType /" + type + " /TLOVMediaWeight /" + weight +
           " /TLOVMediaColor /" + color + " /TLOVMediaPrepunched " + prepunched + " >>\r\n";
}

std::string UnsetLine(const char* tray)
{
    return Line(tray, "NoSet", "NoSet", "NoSet", "false");
}

// Index 0 and the Auto slot each keep the profile out of every line. The media stay at the core
// defaults, so UnsetLine matches only while those defaults give NoSet and false.
PdCoreData UnsetRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtMainPaperProfileIndex>().SetVal(0);
    record.Member<DtInputSlot>().SetVal(PdInputSlot_Auto);
    return record;
}

// A record whose Tray3 has media of its own and whose main paper profile has different media.
PdCoreData ProfileRecord(unsigned short profileIndex, unsigned char inputSlot)
{
    PdCoreData record = UnsetRecord();
    record.Member<DtMainPaperProfileIndex>().SetVal(profileIndex);
    record.Member<DtInputSlot>().SetVal(inputSlot);
    // The profile's media are stored as Tray3 choice numbers, but the code looks them up in the
    // definitions of whichever tray feeds the profile. The Tray1 and MBT expectations therefore
    // also rely on these numbers having the same codes there.
    record.Member<DtMainPaperProfileMediaType>().SetVal(PdMediaTypeTray3_CoatedG);
    record.Member<DtMainPaperProfileMediaWeight>().SetVal(PdMediaWeightTray3_Thick5);
    record.Member<DtMainPaperProfileMediaColor>().SetVal(PdMediaColorTray3_Blue);
    record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(PdMediaPrepunchedTray3_True);
    record.Member<DtMediaTypeTray3>().SetVal(PdMediaTypeTray3_Plain);
    record.Member<DtMediaWeightTray3>().SetVal(PdMediaWeightTray3_Normal);
    record.Member<DtMediaColorTray3>().SetVal(PdMediaColorTray3_White);
    return record;
}

// The two lines differ in all four media fields, so finding one of them shows which media Tray3
// took. Prepunched "false" comes from the defaults, since ProfileRecord leaves that member of
// Tray3 alone.
const std::string sc_ownTray3 = Line("Tray3", "Plain", "Normal", "White", "false");
const std::string sc_profileTray3 = Line("Tray3", "CoatedG", "Thick5", "Blue", "true");

}  // namespace

TEST(TrayConfiguration, EveryTrayInOrderWithItsOwnMedia)
{
    const std::string expected = "\r\n<<\r\n" + UnsetLine("Tray1") + UnsetLine("Tray2") + UnsetLine("Tray3") +
                                 UnsetLine("Tray4") + UnsetLine("Tray5") + UnsetLine("Tray6") + UnsetLine("Tray7") +
                                 UnsetLine("Tray8") + UnsetLine("Tray9") + UnsetLine("MBT") + ">>";
    EXPECT_EQ(PdGetTrayConfigurationValue(UnsetRecord()), expected);
}

TEST(TrayConfiguration, TheProfilesTrayCarriesTheProfilesMedia)
{
    const struct {
        unsigned short profileIndex;
        unsigned char inputSlot;
        bool profileInTray3;
    } cases[] = {
        {4, PdInputSlot_Tray3, true},
        {0, PdInputSlot_Tray3, false},  // no profile
        {4, PdInputSlot_Auto, false},   // Auto is no tray of the dictionary
        {4, PdInputSlot_Tray1, false},
    };
    for (const auto& c : cases) {
        const std::string value = PdGetTrayConfigurationValue(ProfileRecord(c.profileIndex, c.inputSlot));
        // The cast makes a failure message show the slot as a number; an unsigned char would be
        // streamed as a character.
        EXPECT_NE(value.find(c.profileInTray3 ? sc_profileTray3 : sc_ownTray3), std::string::npos)
            << c.profileIndex << " " << int(c.inputSlot);
        // True only for the last row, {4, Tray1}: there Tray1 shows the profile's media while
        // Tray3 keeps its own. In the other rows Tray1 must stay unset.
        const bool tray1HasProfile = c.profileIndex != 0 && c.inputSlot == PdInputSlot_Tray1;
        EXPECT_NE(value.find(tray1HasProfile ? Line("Tray1", "CoatedG", "Thick5", "Blue", "true") : UnsetLine("Tray1")),
                  std::string::npos);
    }
}

TEST(TrayConfiguration, MbtFeedsTheProfile)
{
    const std::string value = PdGetTrayConfigurationValue(ProfileRecord(2, PdInputSlot_MBT));
    EXPECT_NE(value.find(Line("MBT", "CoatedG", "Thick5", "Blue", "true")), std::string::npos);
    EXPECT_NE(value.find(sc_ownTray3), std::string::npos);
}

TEST(TrayConfiguration, CustomColourNeedsAName)
{
    PdCoreData record = UnsetRecord();
    // Tray2 gets the custom colour but no name, so its colour falls back to choice 0 and the line
    // equals the unset one. Tray5 has a name and keeps Custom.
    record.Member<DtMediaColorTray2>().SetVal(PdMediaColorTray2_Custom);
    record.Member<DtMediaColorTray5>().SetVal(PdMediaColorTray5_Custom);
    record.Member<DtCustomMediaColorNameTray5>().SetVal("Teal");
    const std::string value = PdGetTrayConfigurationValue(record);
    EXPECT_NE(value.find(UnsetLine("Tray2")), std::string::npos);
    EXPECT_NE(value.find(Line("Tray5", "NoSet", "NoSet", "Custom", "false")), std::string::npos);
}

TEST(TrayConfiguration, ProfileCustomColourNeedsTheProfilesName)
{
    PdCoreData record = ProfileRecord(1, PdInputSlot_Tray3);
    record.Member<DtMainPaperProfileMediaColor>().SetVal(PdMediaColorTray3_Custom);
    record.Member<DtCustomMediaColorNameTray3>().SetVal("Teal");  // the tray's own name does not count
    EXPECT_NE(PdGetTrayConfigurationValue(record).find(Line("Tray3", "CoatedG", "Thick5", "NoSet", "true")),
              std::string::npos);
    // With the profile's own name set, the same record now writes Custom; type, weight and
    // prepunched are the same before and after.
    record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("Sand");
    EXPECT_NE(PdGetTrayConfigurationValue(record).find(Line("Tray3", "CoatedG", "Thick5", "Custom", "true")),
              std::string::npos);
}

TEST(TrayConfiguration, ValuesPastTheChoicesGiveTheDefaultsCode)
{
    PdCoreData record = UnsetRecord();
    record.Member<DtMediaTypeTray4>().SetVal(PdMediaTypeTray4_CoatedM + 1);  // "nothing set"
    record.Member<DtMediaWeightTray4>().SetVal(200);
    record.Member<DtMediaColorTray4>().SetVal(14);
    record.Member<DtMediaPrepunchedTray4>().SetVal(2);
    EXPECT_NE(PdGetTrayConfigurationValue(record).find(UnsetLine("Tray4")), std::string::npos);
}

TEST(TrayConfiguration, CodesOfEveryChoiceKind)
{
    PdCoreData record = UnsetRecord();
    // The expected code is "Color", not "ColorCopy": the line carries the code from the
    // definition, which can differ from the enumerator's name.
    record.Member<DtMediaTypeTray9>().SetVal(PdMediaTypeTray9_ColorCopy);
    record.Member<DtMediaWeightTray9>().SetVal(PdMediaWeightTray9_Thick11);
    record.Member<DtMediaColorTray9>().SetVal(PdMediaColorTray9_NotWhite);
    record.Member<DtMediaPrepunchedTray9>().SetVal(PdMediaPrepunchedTray9_True);
    EXPECT_NE(PdGetTrayConfigurationValue(record).find(Line("Tray9", "Color", "Thick11", "NotWhite", "true")),
              std::string::npos);
}
