#include "device/tray_media_reader.h"

#include <chrono>
#include <cstring>

#include "device/engine_presence.h"
#include "device/tests/device_fixture.h"
#include "tests/support/test_device/fault_server.h"

namespace {

using TrayData_t = PdAdditionalTrayData::TrayData;

const std::string sc_input = "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.";
const std::string sc_expansion = "1.3.6.1.4.1.18334.1.1.1.5.6.7.1.";
const std::string sc_prtInput = "1.3.6.1.2.1.43.8.2.1.";

PdInstallableOptions Options(unsigned char paperSources, unsigned char postInserter = 0, unsigned char folder = 0)
{
    PdInstallableOptions options;
    options.Member<DtPaperSources>().SetVal(paperSources);
    options.Member<DtPostInserter>().SetVal(postInserter);
    options.Member<DtMultiFolder>().SetVal(folder);
    return options;
}

std::vector<std::size_t> Records(const std::vector<PdChosenTray>& trays)
{
    std::vector<std::size_t> records;
    for (const PdChosenTray& tray : trays)
        records.push_back(tray.record);
    return records;
}

// The installed units decide which trays are asked and what that costs.
TEST(TrayChoice, TheInstalledUnitsChooseTheTrays)
{
    struct Case {
        const char* name;
        PdInstallableOptions options;
        std::vector<std::size_t> records;
        std::size_t mediaObjects;
        std::size_t profileObjects;
    };
    const Case cases[] = {
        {"nothing installed", Options(PdPaperSources_None), {}, 0, 0},
        {"one unit with the bypass unit", Options(PdPaperSources_ZV_219_ZV_211), {0, 1, 2, 9}, 44, 8},
        {"one unit of the second kind", Options(PdPaperSources_ZV_218), {0, 1, 2}, 33, 6},
        {"three units, the bypass unit and the post inserter",
         Options(PdPaperSources_ZV_218_217_217_ZV_211, PdPostInserter_ZV_220),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         126,
         24},
        {"a folder brings the post-inserter trays", Options(PdPaperSources_None, 0, PdMultiFolder_ZV_205_24),
         {10, 11}, 16, 4},
        {"a paper-source value no unit has", Options(200), {}, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<PdChosenTray> trays = PdChooseTrays(c.options);
        EXPECT_EQ(Records(trays), c.records) << c.name;
        EXPECT_EQ(PdGetTrayQueryRequests(PdTrayQuery_e::Media, trays).size(), c.mediaObjects) << c.name;
        EXPECT_EQ(PdGetTrayQueryRequests(PdTrayQuery_e::Profiles, trays).size(), c.profileObjects) << c.name;
    }
}

TEST(TrayChoice, TheMediaQueryGoesAttributeByAttributeAndTrayByTray)
{
    const std::vector<PdChosenTray> trays = PdChooseTrays(Options(PdPaperSources_ZV_219_ZV_211));
    const std::vector<HostManager::SnmpAnswer> requests = PdGetTrayQueryRequests(PdTrayQuery_e::Media, trays);
    ASSERT_EQ(requests.size(), 44u);
    // Size, unit and both sides of tray 1, then of tray 2, …, then the media types of every tray.
    EXPECT_EQ(requests[0].Request().requested, sc_input + "8.5");
    EXPECT_EQ(requests[1].Request().requested, sc_prtInput + "3.1.5");
    EXPECT_EQ(requests[3].Request().requested, sc_prtInput + "7.1.5");
    EXPECT_EQ(requests[4].Request().requested, sc_input + "8.6");
    EXPECT_EQ(requests[12].Request().requested, sc_input + "8.20");
    EXPECT_EQ(requests[16].Request().requested, sc_input + "11.5");
    EXPECT_EQ(requests[24].Request().requested, sc_input + "15.5");
    EXPECT_EQ(requests[25].Request().requested, sc_input + "24.5");
    EXPECT_EQ(requests[25].ExpectedSize(), 20u);
    EXPECT_EQ(requests[43].Request().requested, sc_input + "10.20");
    const std::vector<HostManager::SnmpAnswer> profiles = PdGetTrayQueryRequests(PdTrayQuery_e::Profiles, trays);
    EXPECT_EQ(profiles[0].Request().requested, sc_input + "21.5");
    EXPECT_EQ(profiles[0].ExpectedSize(), 200u);
    EXPECT_EQ(profiles[1].Request().requested, sc_input + "22.5");
}

TEST(TraySides, TheSmallerSideComesFirstInMicrometres)
{
    struct Case {
        int unit;
        int feed;
        int crossFeed;
        bool present;
        std::uint32_t side1;
        std::uint32_t side2;
    };
    const Case cases[] = {
        {3, 20, 10, true, 25, 50},  // 25.4 and 50.8, truncated
        {3, 10, 20, true, 25, 50},
        {4, 297, 210, true, 210, 297},
        {4, 0, 210, false, 0, 0},
        {4, 210, -1, false, 0, 0},
        {7, 5, 6, true, 5, 6},  // another unit is taken as it stands
        {3, 2000000000, 10, false, 0, 0},  // no side of a sheet the record can hold
    };
    for (const Case& c : cases) {
        TrayData_t tray;
        tray.sideLength1 = {true, 1};
        tray.sideLength2 = {true, 2};
        PdTakeTraySides(c.unit, c.feed, c.crossFeed, tray);
        EXPECT_EQ(tray.sideLength1, std::make_pair(c.present, c.side1)) << c.unit << " " << c.feed << " " << c.crossFeed;
        EXPECT_EQ(tray.sideLength2, std::make_pair(c.present, c.side2)) << c.unit << " " << c.feed << " " << c.crossFeed;
    }
}

PdSnmpBinding Integer(const std::string& oid, long long value)
{
    PdSnmpBinding binding;
    binding.oid = oid;
    binding.type = 2;
    binding.number = value;
    return binding;
}
PdSnmpBinding Text(const std::string& oid, const std::string& text)
{
    PdSnmpBinding binding;
    binding.oid = oid;
    binding.type = 4;
    binding.octets = text;
    return binding;
}

// Answers made by hand for tray 1 (input index 5), the bypass tray (20) and the first post-inserter
// tray (expansion index 1).
class TrayAnswers : public ::testing::Test {
protected:
    bool Take()
    {
        const std::vector<PdChosenTray> trays =
            PdChooseTrays(Options(PdPaperSources_ZV_219_ZV_211, PdPostInserter_ZV_220));
        return PdTakeTrayMediaResults(trays, media, profiles, data);
    }
    const TrayData_t& Tray1() const { return data.trays[0]; }
    const TrayData_t& Bypass() const { return data.trays[9]; }
    const TrayData_t& Inserter() const { return data.trays[10]; }

    PdSnmpBindings_t media;
    PdSnmpBindings_t profiles;
    PdAdditionalTrayData data;
};

TEST_F(TrayAnswers, NothingDeliveredIsNoAnswer)
{
    EXPECT_FALSE(Take());
    const TrayData_t fresh;
    EXPECT_EQ(Tray1().targetPaperSize, fresh.targetPaperSize);
    EXPECT_EQ(Tray1().mediaColor, fresh.mediaColor);
}

TEST_F(TrayAnswers, ASizeWithoutUsableSidesIsStillTheTraysSize)
{
    media = {Integer(sc_input + "8.5", 260), Integer(sc_prtInput + "3.1.5", 4), Integer(sc_prtInput + "6.1.5", 0),
             Integer(sc_prtInput + "7.1.5", 210000), Integer(sc_input + "8.20", 2), Integer(sc_prtInput + "3.1.20", 4),
             Integer(sc_prtInput + "6.1.20", 300000)};
    EXPECT_TRUE(Take());
    EXPECT_EQ(Tray1().targetPaperSize, std::make_pair(true, std::uint32_t{PdTargetPaperSize_A4}));
    EXPECT_FALSE(Tray1().sideLength1.first);
    EXPECT_FALSE(Tray1().sideLength2.first);
    // The bypass tray's cross-feed side is missing: its sides stay as they were.
    EXPECT_EQ(Bypass().targetPaperSize, std::make_pair(true, std::uint32_t{28}));
    EXPECT_FALSE(Bypass().sideLength1.first);
}

TEST_F(TrayAnswers, OnlyACustomColourHasAName)
{
    struct Case {
        int color;
        bool nameObject;
        std::uint32_t expectedColor;
        bool expectedName;
    };
    const Case cases[] = {
        {12, true, PdMediaColorAuto_Custom, true},
        {12, false, PdMediaColorAuto_Custom, false},
        {2, true, 14, false},
        {1, true, PdMediaColorAuto_White, false},
    };
    for (const Case& c : cases) {
        data = PdAdditionalTrayData();
        media = {Integer(sc_input + "15.5", c.color)};
        if (c.nameObject)
            media.push_back(Text(sc_input + "24.5", std::string("Sky\0blue", 8)));
        EXPECT_TRUE(Take());
        EXPECT_EQ(Tray1().mediaColor, std::make_pair(true, c.expectedColor)) << c.color;
        EXPECT_EQ(Tray1().customMediaColorName.first, c.expectedName) << c.color;
        EXPECT_EQ(Tray1().customMediaColorName.second, c.expectedName ? "Sky" : "") << c.color;
    }
}

TEST_F(TrayAnswers, ALongColourNameIsCutAtAWholeCharacterToItsField)
{
    // 19 letters and a two-byte character that would end past the field's 20 bytes.
    media = {Integer(sc_input + "15.5", 12), Text(sc_input + "24.5", std::string(19, 'a') + "\xC3\xA9x")};
    EXPECT_TRUE(Take());
    EXPECT_EQ(Tray1().customMediaColorName, std::make_pair(true, std::string(19, 'a')));
}

TEST_F(TrayAnswers, EachValueGoesThroughItsMap)
{
    media = {Integer(sc_input + "11.5", 113), Integer(sc_input + "14.5", 0), Integer(sc_input + "17.5", 1),
             Integer(sc_input + "20.5", 4),   Integer(sc_input + "10.5", 1), Integer(sc_input + "11.20", 41),
             Integer(sc_input + "14.20", 67), Integer(sc_input + "10.20", 2)};
    EXPECT_TRUE(Take());
    EXPECT_EQ(Tray1().mediaType, std::make_pair(true, std::uint32_t{PdMediaTypeAuto_CoatedG}));
    EXPECT_EQ(Tray1().mediaWeight, std::make_pair(true, std::uint32_t{PdMediaWeightAuto_Normal}));
    EXPECT_EQ(Tray1().mediaPrepunched, std::make_pair(true, std::uint32_t{PdMediaPrepunchedAuto_True}));
    EXPECT_EQ(Tray1().weightUnit, std::make_pair(true, std::uint32_t{PdWeightUnitAuto_lb5}));
    EXPECT_EQ(Tray1().feedDirection, std::make_pair(true, std::uint32_t{3}));
    EXPECT_EQ(Bypass().mediaType, std::make_pair(true, std::uint32_t{8}));
    EXPECT_EQ(Bypass().mediaWeight, std::make_pair(true, std::uint32_t{PdMediaWeightAuto_Thick9}));
    EXPECT_EQ(Bypass().feedDirection, std::make_pair(true, std::uint32_t{PdFeedDir_LongEdge}));
    EXPECT_FALSE(Bypass().weightUnit.first);
}

TEST_F(TrayAnswers, ThePostInserterTraysCarryNoColourNameOrPunching)
{
    // As if the expansion table had the input table's colour, name and punching columns.
    media = {Integer(sc_expansion + "15.1", 12), Text(sc_expansion + "24.1", "Sky"), Integer(sc_expansion + "17.1", 1),
             Integer(sc_expansion + "11.1", 1)};
    EXPECT_TRUE(Take());
    EXPECT_EQ(Inserter().mediaType, std::make_pair(true, std::uint32_t{PdMediaTypeAuto_Plain}));
    EXPECT_FALSE(Inserter().mediaColor.first);
    EXPECT_FALSE(Inserter().customMediaColorName.first);
    EXPECT_FALSE(Inserter().mediaPrepunched.first);
}

TEST_F(TrayAnswers, TheProfileIndexKeepsItsLowBitsAndAnUnnamedProfileIsNone)
{
    struct Case {
        long long index;
        bool nameObject;
        const char* name;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {70000, true, "Coated", 4464},
        {70000, true, "", 0},
        {7, false, "", 7},
        {-1, true, "Any", 0xFFFF},
    };
    for (const Case& c : cases) {
        data = PdAdditionalTrayData();
        profiles = {Integer(sc_input + "22.5", c.index)};
        if (c.nameObject)
            profiles.push_back(Text(sc_input + "21.5", c.name));
        EXPECT_TRUE(Take());
        EXPECT_EQ(Tray1().paperProfileIndex, std::make_pair(true, c.expected)) << c.index << " " << c.name;
    }
    // A name without an index is no profile.
    data = PdAdditionalTrayData();
    profiles = {Text(sc_input + "21.5", "Coated")};
    EXPECT_FALSE(Take());
    EXPECT_FALSE(Tray1().paperProfileIndex.first);
}

class TrayMediaRead : public DeviceTest {
protected:
    PdSnmpHost Host() const
    {
        PdSnmpHost snmp;
        snmp.host = "127.0.0.1";
        snmp.community = m_device->Community();
        return snmp;
    }
    // Requests a query of these objects sends.
    static std::size_t Batches(const std::vector<HostManager::SnmpAnswer>& answers)
    {
        return PdFormSnmpBatches(answers).size();
    }
};

// The default scenario's trays, all twelve asked.
TEST_F(TrayMediaRead, EveryInstalledTrayIsReadInTwoQueries)
{
    const PdInstallableOptions options = Options(PdPaperSources_ZV_218_217_217_ZV_211, PdPostInserter_ZV_220);
    const std::vector<PdChosenTray> trays = PdChooseTrays(options);
    const std::size_t expectedRequests = 1 + Batches(PdGetTrayQueryRequests(PdTrayQuery_e::Media, trays)) +
                                         Batches(PdGetTrayQueryRequests(PdTrayQuery_e::Profiles, trays));
    PdAdditionalTrayData data;
    const std::size_t before = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(PdReadTrayMedia(Host(), options, data));
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, expectedRequests);

    const TrayData_t& tray1 = data.trays[0];
    EXPECT_EQ(tray1.targetPaperSize, std::make_pair(true, std::uint32_t{PdTargetPaperSize_A4}));
    EXPECT_EQ(tray1.sideLength1, std::make_pair(true, std::uint32_t{210000}));
    EXPECT_EQ(tray1.sideLength2, std::make_pair(true, std::uint32_t{297000}));
    EXPECT_EQ(tray1.mediaColor, std::make_pair(true, std::uint32_t{PdMediaColorAuto_White}));
    EXPECT_EQ(tray1.feedDirection, std::make_pair(true, std::uint32_t{PdFeedDir_LongEdge}));
    EXPECT_EQ(tray1.paperProfileIndex, std::make_pair(true, std::uint16_t{0}));
    const TrayData_t& tray2 = data.trays[1];
    EXPECT_EQ(tray2.mediaWeight, std::make_pair(true, std::uint32_t{PdMediaWeightAuto_Thick}));
    EXPECT_EQ(tray2.paperProfileIndex, std::make_pair(true, std::uint16_t{2}));
    const TrayData_t& tray3 = data.trays[2];
    EXPECT_EQ(tray3.mediaColor, std::make_pair(true, std::uint32_t{PdMediaColorAuto_Custom}));
    EXPECT_EQ(tray3.customMediaColorName, std::make_pair(true, std::string("Sky")));
    const TrayData_t& bypass = data.trays[9];
    EXPECT_EQ(bypass.targetPaperSize, std::make_pair(true, std::uint32_t{28}));
    EXPECT_EQ(bypass.mediaWeight, std::make_pair(true, std::uint32_t{PdMediaWeightAuto_Thick7}));
    const TrayData_t& inserter2 = data.trays[11];
    EXPECT_EQ(inserter2.targetPaperSize, std::make_pair(true, std::uint32_t{PdTargetPaperSize_A3}));
    EXPECT_EQ(inserter2.mediaType, std::make_pair(true, std::uint32_t{PdMediaTypeAuto_CoatedG}));
    EXPECT_EQ(inserter2.feedDirection, std::make_pair(true, std::uint32_t{PdFeedDir_ShortEdge}));
    EXPECT_EQ(inserter2.paperProfileIndex, std::make_pair(true, std::uint16_t{1}));
    EXPECT_FALSE(inserter2.mediaColor.first);
}

TEST_F(TrayMediaRead, TraysTheOptionsRuleOutCostNothing)
{
    struct Case {
        PdInstallableOptions options;
        bool answers;
        std::size_t requests;
    };
    const Case cases[] = {
        // Only the engine test goes out.
        {Options(PdPaperSources_None), false, 1},
        {Options(PdPaperSources_ZV_219_ZV_211), true, 3},
    };
    for (const Case& c : cases) {
        PdAdditionalTrayData data;
        const std::size_t before = m_device->SnmpRequestsLogged();
        EXPECT_EQ(PdReadTrayMedia(Host(), c.options, data), c.answers);
        EXPECT_EQ(m_device->SnmpRequestsLogged() - before, c.requests);
        EXPECT_EQ(data.trays[3].targetPaperSize.first, false);
    }
}

TEST_F(TrayMediaRead, WithoutTheEngineNothingIsAskedAndTheTraysStay)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    ASSERT_TRUE(scenario.Remove(sc_pdEngineObjectOid));
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    PdAdditionalTrayData data;
    data.trays[0].mediaType = {true, PdMediaTypeAuto_Fine};
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_FALSE(PdReadTrayMedia(Host(), Options(PdPaperSources_ZV_219_ZV_211), data));
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 1u);
    EXPECT_EQ(data.trays[0].mediaType, std::make_pair(true, std::uint32_t{PdMediaTypeAuto_Fine}));
    EXPECT_FALSE(data.trays[0].targetPaperSize.first);
    // The printer is left alone for a while: the next read costs nothing.
    EXPECT_FALSE(PdReadTrayMedia(Host(), Options(PdPaperSources_ZV_219_ZV_211), data));
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 1u);
}

// The engine answers, then the agent falls silent: the media query's three batches (126 objects for
// every tray) go unanswered, and no tray is reported, not twelve empty ones. Each batch the library
// hands back when the session closes finds its own request.
TEST_F(TrayMediaRead, AReadThatStopsAfterTheEngineReportsNoTray)
{
    PdFaultServer silent;
    PdFaultServer::Setup setup;
    setup.kind = PdFaultServer::Kind::AnswerThenSilent;
    setup.target = m_device->SnmpPort();
    setup.requests = 1;
    std::string error;
    ASSERT_TRUE(silent.Start(setup, error)) << error;
    PdSetDeviceTestPorts({{161, silent.Port()}});
    PdAdditionalTrayData data;
    data.trays[0].mediaType = {true, PdMediaTypeAuto_Fine};
    const PdInstallableOptions options = Options(PdPaperSources_ZV_218_217_217_ZV_211, PdPostInserter_ZV_220);
    ASSERT_EQ(Batches(PdGetTrayQueryRequests(PdTrayQuery_e::Media, PdChooseTrays(options))), 3u);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PdReadTrayMedia(Host(), options, data));
    EXPECT_LE(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(PdGetSnmpWaitBudget(3)) + std::chrono::seconds(1));
    EXPECT_EQ(data.trays[0].mediaType, std::make_pair(true, std::uint32_t{PdMediaTypeAuto_Fine}));
    for (const PdAdditionalTrayData::TrayData& tray : data.trays) {
        EXPECT_FALSE(tray.targetPaperSize.first);
        EXPECT_FALSE(tray.paperProfileIndex.first);
    }
}

}  // namespace
