/*
 * Checks the readers of two printer tables, trimming profiles and target settings, whose rows
 * answer a number under which the rest of the entry is stored. The FromAnswers tests build SNMP
 * answers by hand and check which entries are accepted, without a device. The fixture tests run
 * the whole read against the test device, counting requests and checking what happens to the
 * caller's list. A successful read replaces that list, even with an empty one, while a failed read
 * leaves it as it was.
 */
#include "device/numbered_lists_reader.h"

#include <cstring>
#include <vector>

#include "device/engine_presence.h"
#include "device/tests/answer_bindings.h"
#include "device/tests/device_fixture.h"

namespace {

const std::string sc_trimming = "1.3.6.1.4.1.18334.1.1.1.1.6.21.1";
const std::string sc_targets = "1.3.6.1.4.1.18334.1.1.1.1.6.22.1";

std::string Cell(const std::string& table, int column, unsigned int index)
{
    // Puts the column between the entry and the index: column 3 of the trimming table gives the
    // prefix sc_trimming + ".1.3.1.", to which the index belongs.
    return CellOf(table + ".1." + std::to_string(column) + ".1.", index);
}

// A trimming entry at row `row` answering `number`, its columns at the number.
void Trimming(AnswerBindings& answers, unsigned int row, long long number, long long index, const std::string& name,
              long long mode)
{
    // The columns go to the answered number even when it is out of range, so entries numbered 0 or
    // 101 are complete and can be refused for their number alone.
    const auto at = static_cast<unsigned int>(number);
    answers.Int(Cell(sc_trimming, 1, row), number).Int(Cell(sc_trimming, 2, at), index);
    answers.Text(Cell(sc_trimming, 3, at), name).Int(Cell(sc_trimming, 4, at), mode);
}

TEST(TrimmingProfilesFromAnswers, EntriesAreReadAtTheirNumberAndNeedIndexNameAndMode)
{
    AnswerBindings answers;
    Trimming(answers, 1, 3, 12, "Read at 3", 4);
    // A decoy: row 1 answers number 3, so a reader that looked up names by row would pick up this
    // text.
    answers.Text(Cell(sc_trimming, 3, 1), "Row 1, not asked");
    Trimming(answers, 2, 4, 13, "Mode 7", 7);
    Trimming(answers, 3, 5, 0, "Index 0", 1);
    // The index behaves as a 16-bit value: 65536 becomes 0 and is refused like a plain 0, while
    // 65537 becomes 1 and is accepted.
    Trimming(answers, 4, 6, 65536, "Index 65536", 1);
    Trimming(answers, 5, 7, 65537, "Index 65537", 0);
    Trimming(answers, 6, 8, 14, "", 1);
    Trimming(answers, 7, 9, 15, "Mode -1", -1);
    Trimming(answers, 8, 101, 16, "Number 101", 1);
    Trimming(answers, 9, 0, 17, "Number 0", 1);
    answers.Int(Cell(sc_trimming, 1, 10), 10).Int(Cell(sc_trimming, 2, 10), 18);  // no name, no mode
    // Row 100 and number 100 are the last ones that count; the complete entry at row 101 is
    // ignored although its number, 11, is in range.
    Trimming(answers, 100, 100, 19, "Last row", 2);
    Trimming(answers, 101, 11, 20, "Beyond the table", 2);
    const std::list<PdTrimmingProfile> profiles = PdTrimmingProfilesFromAnswers(answers.Bindings());
    const struct {
        unsigned int index;
        // Mode 0 is a valid mode, whereas -1 and 7 drop the entry.
        const char* name;
        int mode;
    } expected[] = {{12, "Read at 3", 4}, {1, "Index 65537", 0}, {19, "Last row", 2}};
    // Must stop the test on a mismatch, because the loop below steps through the list once for
    // each expected entry and would run past the end of a shorter one.
    ASSERT_EQ(profiles.size(), std::size(expected));
    auto it = profiles.begin();
    for (const auto& e : expected) {
        EXPECT_EQ(it->index, e.index) << e.name;
        EXPECT_STREQ(it->name, e.name);
        EXPECT_EQ(it->mode, e.mode) << e.name;
        ++it;
    }
}

TEST(TargetSettingsFromAnswers, NamedSettingsNumbered1To256InRowOrder)
{
    AnswerBindings answers;
    answers.Int(Cell(sc_targets, 1, 1), 5).Text(Cell(sc_targets, 2, 5), "Five");
    answers.Int(Cell(sc_targets, 1, 2), 9).Text(Cell(sc_targets, 2, 9), "Nine");
    answers.Int(Cell(sc_targets, 1, 3), 3).Text(Cell(sc_targets, 2, 3), "");
    // The entry is complete, so only its number, one above the limit of 256, keeps it out.
    answers.Int(Cell(sc_targets, 1, 4), 257).Text(Cell(sc_targets, 2, 257), "Number 257");
    answers.Int(Cell(sc_targets, 1, 5), 4);  // no name
    answers.Int(Cell(sc_targets, 1, 256), 256).Text(Cell(sc_targets, 2, 256), "Last");
    const std::list<PdTargetSettings> settings = PdTargetSettingsFromAnswers(answers.Bindings());
    std::vector<std::pair<unsigned int, std::string>> read;
    for (const PdTargetSettings& setting : settings)
        read.emplace_back(setting.number, setting.name);
    EXPECT_EQ(read, (std::vector<std::pair<unsigned int, std::string>>{{5, "Five"}, {9, "Nine"}, {256, "Last"}}));
}

// Gives each live test a host for the device and lists that already hold one entry. The name
// "Earlier" and the number 77 make it plain afterwards whether a list was kept or replaced.
class NumberedListsReader : public DeviceTest {
protected:
    PdSnmpHost Host() const { return TestDeviceHost(*m_device); }

    static std::list<PdTrimmingProfile> EarlierProfiles()
    {
        std::list<PdTrimmingProfile> profiles(1);
        std::strcpy(profiles.front().name, "Earlier");
        profiles.front().index = 77;
        return profiles;
    }
    static std::list<PdTargetSettings> EarlierSettings()
    {
        std::list<PdTargetSettings> settings(1);
        std::strcpy(settings.front().name, "Earlier");
        settings.front().number = 77;
        return settings;
    }
};

TEST_F(NumberedListsReader, ReadsTheDefaultPrintersTrimmingProfilesAndTargetSettings)
{
    std::list<PdTrimmingProfile> profiles = EarlierProfiles();
    std::size_t before = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(PdReadTrimmingProfiles(Host(), profiles));
    // Engine test, table test, 100 numbers in two requests, the entries' columns in one.
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 5u);
    // Two entries and no third: the earlier one was replaced, not added to.
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles.front().index, 1);
    EXPECT_STREQ(profiles.front().name, "Trimming 1");
    EXPECT_EQ(profiles.front().mode, 1);
    EXPECT_EQ(profiles.back().index, 2);
    EXPECT_EQ(profiles.back().mode, 2);

    std::list<PdTargetSettings> settings = EarlierSettings();
    before = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(PdReadTargetSettings(Host(), settings));
    // Engine test, table test, 256 numbers in six requests, the names in one.
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 9u);
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings.front().number, 1);
    EXPECT_STREQ(settings.front().name, "Target 1");
    EXPECT_EQ(settings.back().number, 2);
    EXPECT_STREQ(settings.back().name, "Target 2");
}

TEST_F(NumberedListsReader, TrimmingRowAnsweringAnotherNumberIsReadAtThatNumber)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    const std::string table = sc_trimming + ".1.";
    // The count of removed objects proves that the default printer had this table, so the rows set
    // below are the only ones left.
    ASSERT_GT(scenario.RemoveSubtree(sc_trimming), 0u);
    scenario.SetInteger(table + "1.1.1", 3);
    scenario.SetInteger(table + "2.1.3", 30);
    scenario.SetText(table + "3.1.3", "Profile at 3");
    scenario.SetInteger(table + "4.1.3", 4);
    // Number 1 has a name but no row answers that number, so it must not turn into a profile.
    scenario.SetText(table + "3.1.1", "Row 1");
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    std::list<PdTrimmingProfile> profiles;
    ASSERT_TRUE(PdReadTrimmingProfiles(Host(), profiles));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles.front().index, 30);
    EXPECT_STREQ(profiles.front().name, "Profile at 3");
    EXPECT_EQ(profiles.front().mode, 4);
}

// A printer without the trimming unit or target settings has an empty list, which replaces the
// caller's.
TEST_F(NumberedListsReader, MissingTablesGiveEmptyLists)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    ASSERT_GT(scenario.RemoveSubtree(sc_trimming), 0u);
    ASSERT_GT(scenario.RemoveSubtree(sc_targets), 0u);
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    std::list<PdTrimmingProfile> profiles = EarlierProfiles();
    // True with an empty list means the printer has none; false, as in the tests below, means
    // nothing was learned and the old list stands.
    EXPECT_TRUE(PdReadTrimmingProfiles(Host(), profiles));
    EXPECT_TRUE(profiles.empty());
    std::list<PdTargetSettings> settings = EarlierSettings();
    EXPECT_TRUE(PdReadTargetSettings(Host(), settings));
    EXPECT_TRUE(settings.empty());
}

TEST_F(NumberedListsReader, PrinterWithoutEngineKeepsBothLists)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    // Both tables are still there, so it is the missing engine object alone that makes the reads
    // fail.
    ASSERT_TRUE(scenario.Remove(sc_pdEngineObjectOid));
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    std::list<PdTrimmingProfile> profiles = EarlierProfiles();
    EXPECT_FALSE(PdReadTrimmingProfiles(Host(), profiles));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles.front().name, "Earlier");
    // Marks the host valid again, so that the second read does not depend on what the first
    // failure left in HostManager.
    HostManager::SetValidState("127.0.0.1", true);
    std::list<PdTargetSettings> settings = EarlierSettings();
    EXPECT_FALSE(PdReadTargetSettings(Host(), settings));
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_STREQ(settings.front().name, "Earlier");
}

// The agent falls silent once the engine test and the table test have been answered: neither
// list is replaced by an empty or half-read one.
TEST_F(NumberedListsReader, AReadThatTimesOutPartWayKeepsEachList)
{
    std::list<PdTrimmingProfile> profiles = EarlierProfiles();
    // The lambda captures by reference, so the list examined below is the very one the interrupted
    // read was given.
    EXPECT_FALSE(ReadWithPrinterFallingSilentAfter(2, [&] { return PdReadTrimmingProfiles(Host(), profiles); }));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles.front().name, "Earlier");
    HostManager::SetValidState("127.0.0.1", true);
    std::list<PdTargetSettings> settings = EarlierSettings();
    EXPECT_FALSE(ReadWithPrinterFallingSilentAfter(2, [&] { return PdReadTargetSettings(Host(), settings); }));
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_STREQ(settings.front().name, "Earlier");
}

}  // namespace
