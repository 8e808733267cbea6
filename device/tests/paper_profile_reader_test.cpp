/*
 * Checks how a printer's paper profiles are assembled from three SNMP tables: the profiles
 * themselves, and the favourites and specials that each name a profile by its number. The
 * FromAnswers tests feed hand-made answers to the conversion and cover sizes, media codes,
 * defaults, row limits, name cutting and attachment. The fixture tests then read from the test
 * device and count its requests. They also show that the caller's list is replaced only when the
 * read succeeds, and that an absent profile table counts as success.
 */
#include "device/paper_profile_reader.h"

#include <cstring>

#include "device/engine_presence.h"
#include "device/tests/answer_bindings.h"
#include "device/tests/device_fixture.h"

namespace {

const std::string sc_profiles = "1.3.6.1.4.1.18334.1.1.1.1.6.17.1";
// Unlike sc_profiles, this prefix and the next already include the entry part, so only the column
// and index parts follow.
const std::string sc_favorites = "1.3.6.1.4.1.18334.1.1.1.1.6.24.1.1.";
const std::string sc_specials = "1.3.6.1.4.1.18334.1.1.1.1.6.25.1.1.";

// The cell of a profile-table column at a row.
std::string Cell(int column, unsigned int row)
{
    // Profile columns all sit at the row, whatever number column 1 answers. As used below, 1 is
    // the number, 2 the name, 3 the colour, 4 the weight unit, 5 the weight, 6 the type, 7
    // pre-punched, 8 the size code, 9 and 10 the lengths and 11 the colour name.
    return CellOf(sc_profiles + ".1." + std::to_string(column) + ".1.", row);
}

// An entry of the favourite or special table: its row's number, then profile and name at it.
void Entry(AnswerBindings& answers, const std::string& table, unsigned int row, int number, int profile,
           const std::string& name)
{
    // Only the number is stored by row. Row 2 answering 5 puts the profile and the name at index
    // 5, so the two lookups depend on this answer.
    answers.Int(CellOf(table + "1.1.", row), number);
    answers.Int(CellOf(table + "2.1.", static_cast<unsigned int>(number)), profile);
    answers.Text(CellOf(table + "3.1.", static_cast<unsigned int>(number)), name);
}

// One case of the size conversion: the first three fields are what the printer answers, the others
// what the profile must then hold.
struct Lengths {
    int first;   // column 9
    int second;  // column 10
    int sizeCode;
    std::uint32_t width;
    std::uint32_t height;
    // 2 when the first length is the longer one, otherwise 1, which includes equal lengths.
    std::uint32_t feedDirection;
    PdPageSize_e pageSize;
};

TEST(PaperProfilesFromAnswers, StandardSizesArePortraitAndCustomSizesKeepThePrintersOrder)
{
    // Width starts as the second length and height as the first. A listed size is then swapped if
    // it is wider than high: 210000, 297000 gives 297000 by 210000, which becomes 210000 by 297000
    // for A4 but stays as it is for a custom size. The feed direction comes from the lengths as
    // sent, so the swap does not change it. Code 0x999 is unlisted and counts as custom.
    const Lengths cases[] = {
        {297000, 210000, 0x104, 210000, 297000, 2, PdPageSize_A4},
        {297000, 210000, 2, 210000, 297000, 2, sc_customPageSize},
        {210000, 297000, 0x104, 210000, 297000, 1, PdPageSize_A4},
        {210000, 297000, 2, 297000, 210000, 1, sc_customPageSize},
        {210000, 297000, 0x999, 297000, 210000, 1, sc_customPageSize},
        {250000, 250000, 0x103, 250000, 250000, 1, PdPageSize_A3},
        {-5, 297000, 0x104, 0, 297000, 1, PdPageSize_A4},  // no length: the default 0, swapped
    };
    for (const Lengths& c : cases) {
        AnswerBindings answers;
        // The number and the name are there because a row without either is not turned into a
        // profile.
        answers.Int(Cell(1, 1), 1).Text(Cell(2, 1), "Profile").Int(Cell(8, 1), c.sizeCode);
        answers.Int(Cell(9, 1), c.first).Int(Cell(10, 1), c.second);
        const PdPaperProfiles_t profiles = PdPaperProfilesFromAnswers(answers.Bindings());
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(profiles[0].width, c.width) << c.first << " x " << c.second;
        EXPECT_EQ(profiles[0].height, c.height) << c.first << " x " << c.second;
        EXPECT_EQ(profiles[0].feedDirection, c.feedDirection) << c.first << " x " << c.second;
        EXPECT_EQ(profiles[0].pageSize, c.pageSize) << c.first << " x " << c.second;
    }
}

TEST(PaperProfilesFromAnswers, MediaCodesAreMappedAndNoChoiceBecomesZero)
{
    // Each case gives the printer's codes first, then the expected choices. With colour 12 the
    // name "Sky" is kept; with colour 1 the same name is dropped, although the printer sent it.
    const struct {
        int color;
        const char* colorName;
        int type;
        int weight;
        int prepunched;
        int unit;
        int expectedColor;
        const char* expectedName;
        int expectedType;
        int expectedWeight;
        int expectedPrepunched;
        int expectedUnit;
    } cases[] = {
        // The colour name counts only for the custom colour.
        {12, "Sky", 1, 33, 1, 2, PdMediaColorAuto_Custom, "Sky", PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick,
         PdMediaPrepunchedAuto_True, PdWeightUnitAuto_kg4},
        {1, "Sky", 113, 0, 0, 0, PdMediaColorAuto_White, "", PdMediaTypeAuto_CoatedG, PdMediaWeightAuto_Normal,
         PdMediaPrepunchedAuto_False, PdWeightUnitAuto_gm2},
        // Codes without a choice: 0, never the no-choice value.
        {14, "", 99, 999, 5, 11, 0, "", 0, 0, 0, 0},
        {-1, "", -1, -1, -1, -1, 0, "", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        AnswerBindings answers;
        // Row 4 also answers number 4, so the row and the number agree here; the row test below
        // separates them.
        answers.Int(Cell(1, 4), 4).Text(Cell(2, 4), "Profile");
        answers.Int(Cell(3, 4), c.color).Text(Cell(11, 4), c.colorName).Int(Cell(4, 4), c.unit);
        answers.Int(Cell(5, 4), c.weight).Int(Cell(6, 4), c.type).Int(Cell(7, 4), c.prepunched);
        const PdPaperProfiles_t profiles = PdPaperProfilesFromAnswers(answers.Bindings());
        ASSERT_EQ(profiles.size(), 1u);
        const PdMediaData& media = profiles[0].media;
        EXPECT_EQ(media.mediaColor, c.expectedColor) << c.color;
        EXPECT_STREQ(media.customColorName, c.expectedName) << c.color;
        EXPECT_EQ(media.mediaType, c.expectedType) << c.type;
        EXPECT_EQ(media.mediaWeight, c.expectedWeight) << c.weight;
        EXPECT_EQ(media.prepunched, c.expectedPrepunched) << c.prepunched;
        EXPECT_EQ(media.weightUnit, c.expectedUnit) << c.unit;
    }
}

// What the printer did not send is the record's default, and no-choice defaults are 0 as well.
TEST(PaperProfilesFromAnswers, ARowWithOnlyItsNameHasTheDefaultsAndIsShown)
{
    AnswerBindings answers;
    // A number and a name are the least a row needs to become a profile.
    answers.Int(Cell(1, 1), 1).Text(Cell(2, 1), "Bare");
    const PdPaperProfiles_t profiles = PdPaperProfilesFromAnswers(answers.Bindings());
    ASSERT_EQ(profiles.size(), 1u);
    const PdPaperProfileData& profile = profiles[0];
    EXPECT_EQ(profile.pageSize, sc_customPageSize);
    EXPECT_EQ(profile.width, 0u);
    EXPECT_EQ(profile.height, 0u);
    // Both lengths default to 0, so the first is not the longer one and the direction is 1.
    EXPECT_EQ(profile.feedDirection, 1u);
    EXPECT_EQ(profile.media.mediaType, 0);
    EXPECT_EQ(profile.media.mediaWeight, 0);
    EXPECT_EQ(profile.media.mediaColor, 0);
    EXPECT_EQ(profile.media.prepunched, 0);
    EXPECT_EQ(profile.media.weightUnit, 0);
    EXPECT_FALSE(profile.hidden);
    EXPECT_TRUE(profile.favorites.empty());
    EXPECT_TRUE(profile.specials.empty());
}

TEST(PaperProfilesFromAnswers, RowsCountWithANumberFrom1To500AndANameInRowOrder)
{
    AnswerBindings answers;
    answers.Int(Cell(1, 1), 0).Text(Cell(2, 1), "Number 0");
    answers.Int(Cell(1, 2), 501).Text(Cell(2, 2), "Number 501");
    answers.Int(Cell(1, 3), -3).Text(Cell(2, 3), "Negative");
    answers.Int(Cell(1, 4), 4).Text(Cell(2, 4), "");
    answers.Int(Cell(1, 5), 5);  // no name
    // A number sent as text does not count, even though its digits would be in range.
    answers.Text(Cell(1, 6), "6").Text(Cell(2, 6), "Number as text");
    // Row 9 is added before row 8, yet the profile from row 8 is expected first: the order is that
    // of the table, not of the answers. Its number, 500, is the highest allowed.
    answers.Int(Cell(1, 9), 500).Text(Cell(2, 9), "Last");
    // The explicit length of 12 carries the zero byte and the text behind it; the profile name
    // ends at the zero.
    answers.Int(Cell(1, 8), 3).Text(Cell(2, 8), std::string("Third\0hidden", 12));
    // The number 1 is valid and otherwise unused here, so only the position past row 500 excludes
    // this entry.
    answers.Int(Cell(1, 501), 1).Text(Cell(2, 501), "Beyond the table");
    const PdPaperProfiles_t profiles = PdPaperProfilesFromAnswers(answers.Bindings());
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].number, 3);
    EXPECT_STREQ(profiles[0].name, "Third");
    EXPECT_EQ(profiles[1].number, 500);
    EXPECT_STREQ(profiles[1].name, "Last");
}

TEST(PaperProfilesFromAnswers, NamesAreCutAtAWholeCharacter)
{
    std::string name;
    for (int i = 0; i < 150; ++i)
        name += "\xc3\xa9";  // é, two bytes
    AnswerBindings answers;
    // Colour 12 is the custom colour; with another one the colour name set next would be dropped
    // and its cutting could not be checked.
    answers.Int(Cell(1, 1), 1).Text(Cell(2, 1), name).Int(Cell(3, 1), 12);
    answers.Text(Cell(11, 1), "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac");
    const PdPaperProfiles_t profiles = PdPaperProfilesFromAnswers(answers.Bindings());
    ASSERT_EQ(profiles.size(), 1u);
    // The name has 300 bytes and is cut to 200, which is exactly 100 two-byte characters. The
    // colour name has 21 bytes and a limit of 20, which would split the seventh character, so it
    // is left out whole.
    EXPECT_EQ(std::strlen(profiles[0].name), 200u);
    EXPECT_EQ(std::string(profiles[0].name), name.substr(0, 200));
    // Seven three-byte euro signs: six fit in 20 bytes.
    EXPECT_EQ(std::strlen(profiles[0].media.customColorName), 18u);
}

TEST(PaperProfilesFromAnswers, FavouritesAndSpecialsAttachToTheProfileTheyNameInEntryOrder)
{
    AnswerBindings answers;
    Entry(answers, sc_favorites, 1, 2, 7, "Favourite two");
    Entry(answers, sc_favorites, 2, 5, 7, "Favourite five");
    // No profile has number 600, so this favourite is dropped without affecting the others.
    Entry(answers, sc_favorites, 3, 3, 600, "Names no profile");
    Entry(answers, sc_favorites, 4, 6, 7, "");
    // Complete apart from its number; 9 and 0 are both outside the range for favourites.
    Entry(answers, sc_favorites, 5, 9, 7, "Number 9");
    Entry(answers, sc_favorites, 6, 0, 7, "Number 0");
    answers.Int(CellOf(sc_favorites + "1.1.", 7), 4);  // names nothing: no profile column at 4
    answers.Text(CellOf(sc_favorites + "3.1.", 4), "No profile");
    Entry(answers, sc_specials, 1, 1, 7, "Special");
    Entry(answers, sc_specials, 2, 2, 8, "");
    // Profile 7 sits in row 1 and profile 8 in row 2, so an entry that names 7 can only be
    // attached by number, not by row.
    answers.Int(Cell(1, 1), 7).Text(Cell(2, 1), "Seven");
    answers.Int(Cell(1, 2), 8).Text(Cell(2, 2), "Eight");
    const PdPaperProfiles_t profiles = PdPaperProfilesFromAnswers(answers.Bindings());
    ASSERT_EQ(profiles.size(), 2u);
    const PdPaperProfileData& seven = profiles[0];
    ASSERT_EQ(seven.favorites.size(), 2u);
    EXPECT_EQ(seven.favorites[0].number, 2);
    EXPECT_STREQ(seven.favorites[0].name, "Favourite two");
    EXPECT_EQ(seven.favorites[1].number, 5);
    EXPECT_STREQ(seven.favorites[1].name, "Favourite five");
    EXPECT_EQ(seven.GetConcatenatedFavoriteString(), "Favourite two, Favourite five");
    ASSERT_EQ(seven.specials.size(), 1u);
    EXPECT_STREQ(seven.specials[0].name, "Special");
    // The special that names profile 8 has an empty name and is therefore not attached.
    EXPECT_TRUE(profiles[1].favorites.empty());
    EXPECT_TRUE(profiles[1].specials.empty());
}

// Gives the live tests a host for the device and a recognisable old list, so that each can tell a
// kept list from a replaced one.
class PaperProfileReader : public DeviceTest {
protected:
    PdSnmpHost Host() const { return TestDeviceHost(*m_device); }

    // A list the caller had before the read.
    static PdPaperProfiles_t Earlier()
    {
        PdPaperProfiles_t profiles(1);
        profiles[0].number = 42;
        std::strcpy(profiles[0].name, "Earlier");
        return profiles;
    }
};

TEST_F(PaperProfileReader, ReadsTheDefaultPrinterInSixQueries)
{
    PdPaperProfiles_t profiles = Earlier();
    const std::size_t before = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(PdReadPaperProfiles(Host(), profiles));
    // Engine test, two queries for each entry table (one request each), the table test, the
    // 500 numbers in ten requests and the three rows' columns in one.
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 1u + 4u + 1u + 10u + 1u);
    ASSERT_EQ(profiles.size(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        const PdPaperProfileData& profile = profiles[i];
        EXPECT_EQ(profile.number, i + 1);
        EXPECT_EQ(std::string(profile.name), "Profile " + std::to_string(i + 1));
        EXPECT_EQ(profile.pageSize, PdPageSize_A4);
        EXPECT_EQ(profile.width, 210000u);
        EXPECT_EQ(profile.height, 297000u);
        // Together with the portrait A4 size, 2 means that the device sends the longer length
        // first.
        EXPECT_EQ(profile.feedDirection, 2u);
        EXPECT_EQ(profile.media.mediaType, PdMediaTypeAuto_Plain);
        EXPECT_EQ(profile.media.prepunched, PdMediaPrepunchedAuto_False);
        EXPECT_EQ(profile.media.weightUnit, PdWeightUnitAuto_gm2);
        EXPECT_FALSE(profile.hidden);
    }
    EXPECT_EQ(profiles[0].media.mediaColor, PdMediaColorAuto_White);
    EXPECT_EQ(profiles[1].media.mediaWeight, PdMediaWeightAuto_Thick);
    EXPECT_EQ(profiles[2].media.mediaColor, PdMediaColorAuto_Custom);
    EXPECT_STREQ(profiles[2].media.customColorName, "Sky");
    EXPECT_EQ(profiles[0].GetConcatenatedFavoriteString(), "Favourite 1, Favourite 2");
    EXPECT_EQ(profiles[1].GetConcatenatedSpecialString(), "Special 1");
    // The third profile is named by no entry, and its lists are empty rather than holding blank
    // names.
    EXPECT_TRUE(profiles[2].favorites.empty() && profiles[2].specials.empty());
}

TEST_F(PaperProfileReader, ReadsAll500ProfilesInRowOrder)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    // Fills the table to its last row, so the answers come from many requests and have to be put
    // together in order.
    scenario.SetPaperProfiles(500);
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    PdPaperProfiles_t profiles;
    ASSERT_TRUE(PdReadPaperProfiles(Host(), profiles));
    ASSERT_EQ(profiles.size(), 500u);
    for (unsigned int i = 0; i < 500; ++i)
        ASSERT_EQ(profiles[i].number, i + 1);
    EXPECT_STREQ(profiles[499].name, "Profile 500");
}

// A printer without profiles has none: the list the caller had is replaced by the empty one.
TEST_F(PaperProfileReader, MissingProfileTableGivesAnEmptyList)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    // Only the profile table goes. The engine object remains, so the read gets past the engine
    // test, and favourites or specials do not create profiles by themselves.
    ASSERT_GT(scenario.RemoveSubtree(sc_profiles), 0u);
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    PdPaperProfiles_t profiles = Earlier();
    EXPECT_TRUE(PdReadPaperProfiles(Host(), profiles));
    EXPECT_TRUE(profiles.empty());
}

TEST_F(PaperProfileReader, PrinterWithoutEngineKeepsTheListAndIsAskedOnce)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    ASSERT_TRUE(scenario.Remove(sc_pdEngineObjectOid));
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    PdPaperProfiles_t profiles = Earlier();
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_FALSE(PdReadPaperProfiles(Host(), profiles));
    // The single request is the engine test; after it fails, none of the tables is asked for.
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 1u);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles[0].name, "Earlier");
}

// The agent falls silent once the engine test has been answered (a second request came): the read
// fails part-way and the caller keeps what it had, not an empty or half-read list.
TEST_F(PaperProfileReader, ReadThatTimesOutPartWayKeepsTheList)
{
    PdPaperProfiles_t profiles = Earlier();
    EXPECT_FALSE(ReadWithPrinterFallingSilentAfter(2, [&] { return PdReadPaperProfiles(Host(), profiles); }));
    // Still one entry, so the old list was neither emptied nor extended by the answers that
    // arrived before the silence.
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles[0].name, "Earlier");
    // A batched query left unanswered fails the read, not the printer.
    EXPECT_TRUE(HostManager::IsHostValid("127.0.0.1"));
}

}  // namespace
