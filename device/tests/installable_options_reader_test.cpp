#include "device/installable_options_reader.h"

#include <cstring>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/options/check_and_set_io.h"
#include "device/engine_presence.h"
#include "device/tests/device_fixture.h"

namespace {

using Answers_t = PdInstalledOptionAnswers;

template <class Dt>
unsigned char Get(const PdInstallableOptions& options)
{
    return options.Member<Dt>().Val();
}

std::vector<unsigned char> Image(const PdInstallableOptions& options)
{
    std::vector<unsigned char> image(sizeof options);
    std::memcpy(image.data(), &options, sizeof options);
    return image;
}

PdMeasureUnit_e Metric(PdDefault_e)
{
    return PdMeasureUnit_Metric;
}
PdMeasureUnit_e Imperial(PdDefault_e)
{
    return PdMeasureUnit_Imperial;
}

// The folder's hole type follows the measuring unit the configuration check is given; each test
// pins it and puts the locale's back.
class PinnedMeasuringUnit {
public:
    explicit PinnedMeasuringUnit(PdMeasuringUnitSource_t source) { PdSetCheckAndSetIoMeasuringUnitSource(source); }
    ~PinnedMeasuringUnit() { PdSetCheckAndSetIoMeasuringUnitSource(nullptr); }
};

constexpr int Bits(std::initializer_list<int> bits)
{
    unsigned int word = 0;
    for (int bit : bits)
        word |= 1u << bit;
    return static_cast<int>(word);
}

// The decoding of the words into options, before the consistency pass.
TEST(InstalledOptionsMapping, EachRuleDecodesItsBits)
{
    struct Case {
        const char* name;
        int o;
        int x;
        int f;
        unsigned char (*member)(const PdInstallableOptions&);
        unsigned char expected;
    };
    const Case cases[] = {
        {"folder and stacker, hole type from the finisher", Bits({28, 29, 30}), Bits({16}), 0x20, &Get<DtMultiFolder>,
         PdMultiFolder_ZV_205_23},
        {"two stackers and the large-capacity stacker", Bits({28, 29, 30}), Bits({16}), 0x20, &Get<DtStacker>,
         PdStacker_ZV_210_210_ZV_213},
        {"the folder's other hole type", Bits({28}), 0, 0x40, &Get<DtMultiFolder>, PdMultiFolder_ZV_205_24},
        {"a second stacker without the first", Bits({30}), 0, 0, &Get<DtStacker>, PdStacker_None},
        {"the large-capacity stacker alone", 0, Bits({16}), 0, &Get<DtStacker>, PdStacker_ZV_213},
        {"the large-capacity unit wins over the second tray kind", 0x3B, 0, 0, &Get<DtPaperSources>,
         PdPaperSources_ZV_217_219_ZV_211},
        {"the second tray kind alone has no bypass variant", 0x18, 0, 0, &Get<DtPaperSources>, PdPaperSources_ZV_218},
        {"three trays of the first kind with the bypass unit", Bits({0, 1, 2, 3}), 0, 0, &Get<DtPaperSources>,
         PdPaperSources_ZV_217_217_217_ZV_211},
        {"no feed unit", Bits({3}), 0, 0, &Get<DtPaperSources>, PdPaperSources_None},
        {"relay unit alone", 0, Bits({23}), 0, &Get<DtRelayUnit>, PdRelayUnit_ZV_223},
        {"two relay units", 0, Bits({23, 24}), 0, &Get<DtRelayUnit>, PdRelayUnit_ZV_223_223},
        {"relay units around a finisher", Bits({22}), Bits({23, 24}), 0, &Get<DtRelayUnit>,
         PdRelayUnit_ZV_223_223_TPFM},
        {"relay unit, finisher, relay unit", Bits({22}), Bits({23, 25}), 0, &Get<DtRelayUnit>,
         PdRelayUnit_ZV_223_TPFM_223},
        {"the full relay line", 0, Bits({9, 19, 5}), 0, &Get<DtRelayUnit>, PdRelayUnit_ZV_208_ZV_230_ZV_222_223_234},
        {"the full relay line doubled", 0, Bits({9, 19, 5, 25}), 0, &Get<DtRelayUnit>,
         PdRelayUnit_ZV_208_ZV_230_ZV_222_223_223_234},
        {"the terminal finisher wins", Bits({20, 22}), 0, 0, &Get<DtThirdPartyFinisher>,
         PdThirdPartyFinisher_Terminal},
        {"a middle finisher behind the folder", Bits({22, 28}), Bits({24}), 0, &Get<DtThirdPartyFinisher>,
         PdThirdPartyFinisher_ZV_205_Middle},
        {"a middle finisher alone", Bits({22}), 0, 0, &Get<DtThirdPartyFinisher>, PdThirdPartyFinisher_Middle},
        {"a punch that names no hole type", Bits({17}), 0, 0, &Get<DtPunchUnit>, PdPunchUnit_None},
        {"the four-hole punch", Bits({17}), 0, Bits({20}), &Get<DtPunchUnit>, PdPunchUnit_ZV_221_4},
        {"the hole-type bits, the highest wins", Bits({17}), 0, 0x70, &Get<DtPunchUnit>, PdPunchUnit_ZV_221_24},
        {"the two-hole punch", Bits({17}), 0, 0x10, &Get<DtPunchUnit>, PdPunchUnit_ZV_221_2},
        {"a hole type without the punch", 0, 0, 0x70, &Get<DtPunchUnit>, PdPunchUnit_None},
        {"saddle stitcher 2 wins over 1", Bits({11, 12}), 0, 0, &Get<DtSaddleStitcher>, PdSaddleStitcher_ZV_226},
        {"the sign bit is a bit like the others", 0, Bits({31}), 0, &Get<DtCdPerforationUnit>,
         PdCdPerforationUnit_ZV_216},
        {"creaser deboss", 0, Bits({21}), 0, &Get<DtCreaserDeboss>, PdCreaserDeboss_ZV_202},
        {"stapler", Bits({8}), 0, 0, &Get<DtStapler>, PdStapler_ZV_207},
    };
    for (const Case& c : cases) {
        Answers_t answers;
        answers.configuration = c.o;
        answers.extendedConfiguration = c.x;
        answers.finishingFunctions = c.f;
        PdInstallableOptions options;
        PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Full);
        EXPECT_EQ(c.member(options), c.expected) << c.name;
    }
}

TEST(InstalledOptionsMapping, AFolderThatDoesNotTellItsHoleTypeFollowsTheMeasuringUnit)
{
    struct Case {
        PdMeasuringUnitSource_t unit;
        int f;
        unsigned char expected;
    };
    const Case cases[] = {
        {&Imperial, 0x60, PdMultiFolder_ZV_205_23},
        {&Metric, 0x60, PdMultiFolder_ZV_205_24},
        {&Imperial, 0, PdMultiFolder_ZV_205_23},
        {&Metric, 0, PdMultiFolder_ZV_205_24},
        {&Metric, 0x20, PdMultiFolder_ZV_205_23},
    };
    for (const Case& c : cases) {
        PinnedMeasuringUnit pinned(c.unit);
        Answers_t answers;
        answers.configuration = Bits({28});
        answers.finishingFunctions = c.f;
        PdInstallableOptions options;
        PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Full);
        EXPECT_EQ(Get<DtMultiFolder>(options), c.expected) << c.f;
    }
}

TEST(InstalledOptionsMapping, ScreenTypesKeepTheDotsAndLinesTheDriverOffers)
{
    struct Case {
        int device;
        unsigned char dot;
        unsigned char error;
    };
    const Case cases[] = {
        {0, PdScreenTypeNameImageDot1_None, PdScreenTypeNameImageError_None},
        {1, PdScreenTypeNameImageDot1_Dot270, PdScreenTypeNameImageError_None},
        {6, PdScreenTypeNameImageDot1_Dot130, PdScreenTypeNameImageError_None},
        {7, PdScreenTypeNameImageDot1_None, PdScreenTypeNameImageError_None},
        {10, PdScreenTypeNameImageDot1_Line200, PdScreenTypeNameImageError_None},
        {12, PdScreenTypeNameImageDot1_Line150, PdScreenTypeNameImageError_None},
        {13, PdScreenTypeNameImageDot1_None, PdScreenTypeNameImageError_None},
        {19, PdScreenTypeNameImageDot1_None, PdScreenTypeNameImageError_None},
        {20, PdScreenTypeNameImageDot1_None, PdScreenTypeNameImageError_FM1},
        {22, PdScreenTypeNameImageDot1_None, PdScreenTypeNameImageError_FM3},
        {-1, PdScreenTypeNameImageDot1_None, PdScreenTypeNameImageError_None},
    };
    for (const Case& c : cases) {
        Answers_t answers;
        answers.screenImageDot1 = answers.screenImageDot2 = answers.screenImageError = c.device;
        answers.screenTextGraphicsDot1 = answers.screenTextGraphicsDot2 = c.device;
        PdInstallableOptions options;
        PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Full);
        EXPECT_EQ(Get<DtScreenTypeNameImageDot1>(options), c.dot) << c.device;
        EXPECT_EQ(Get<DtScreenTypeNameImageDot2>(options), c.dot) << c.device;
        EXPECT_EQ(Get<DtScreenTypeNameTextGraphicsDot1>(options), c.dot) << c.device;
        EXPECT_EQ(Get<DtScreenTypeNameTextGraphicsDot2>(options), c.dot) << c.device;
        EXPECT_EQ(Get<DtScreenTypeNameImageError>(options), c.error) << c.device;
    }
}

TEST(InstalledOptionsMapping, TheDeviceFlagsComeFromTheirOwnWords)
{
    Answers_t answers;
    answers.postcardFlags = Bits({1});
    answers.faceUpMode = 1;
    answers.appeState = 1;
    answers.constraintFlags = Bits({4, 10, 11});
    PdInstallableOptions options;
    PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Full);
    EXPECT_EQ(Get<DtPostcardFullBleedBit>(options), PdPostcardFullBleedBit_Installed);
    EXPECT_EQ(Get<DtFactoryDefaultModeFaceUp>(options), PdFactoryDefaultModeFaceUp_Installed);
    EXPECT_EQ(Get<DtAppeInterpreterEnabled>(options), PdAppeInterpreterEnabled_NotInstalled);
    EXPECT_EQ(Get<DtNo2RRStampConstraints>(options), PdNo2RRStampConstraints_Installed);
    EXPECT_EQ(Get<DtNonTackCoatedEnabled>(options), PdNonTackCoatedEnabled_Installed);
    EXPECT_EQ(Get<DtNo2CreaseConstraints>(options), PdNo2CreaseConstraints_Installed);

    answers.appeState = 3;
    answers.faceUpMode = 2;
    PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Full);
    EXPECT_EQ(Get<DtAppeInterpreterEnabled>(options), PdAppeInterpreterEnabled_None);
    EXPECT_EQ(Get<DtFactoryDefaultModeFaceUp>(options), PdFactoryDefaultModeFaceUp_None);
}

// A full read decides every option anew: what the printer no longer reports is gone, but for the
// user's secure-print choice; the configured flag is not the read's.
TEST(InstalledOptionsMapping, AFullReadOfNothingLeavesEveryOptionNone)
{
    PdInstallableOptions options;
    std::memset(static_cast<void*>(&options), 1, sizeof options);
    PdMapInstalledOptionAnswers(options, Answers_t(), PdOptionsRead_e::Full);
    std::vector<unsigned char> expected(sizeof options, 0);
    expected[PdInstallableOptionsMemberOf<DtInstallableOptionsConfigured>::offset] = 1;
    expected[PdInstallableOptionsMemberOf<DtSecurePrintMandatory>::offset] = PdSecurePrintMandatory_SetByUser;
    EXPECT_EQ(Image(options), expected);
}

TEST(InstalledOptionsMapping, TheSecurePrintDemandOnceSeenStaysTheUsersChoice)
{
    struct Case {
        PdSecurePrintMandatory_e previous;
        int flags;
        PdSecurePrintMandatory_e expected;
    };
    const Case cases[] = {
        {PdSecurePrintMandatory_None, 1, PdSecurePrintMandatory_Installed},
        {PdSecurePrintMandatory_Installed, 0, PdSecurePrintMandatory_SetByUser},
        {PdSecurePrintMandatory_SetByUser, 0, PdSecurePrintMandatory_SetByUser},
        {PdSecurePrintMandatory_SetByUser, 3, PdSecurePrintMandatory_Installed},
        {PdSecurePrintMandatory_None, 2, PdSecurePrintMandatory_None},
    };
    for (const PdOptionsRead_e mode : {PdOptionsRead_e::Full, PdOptionsRead_e::Partial}) {
        for (const Case& c : cases) {
            PdInstallableOptions options;
            options.Member<DtSecurePrintMandatory>().SetVal(static_cast<unsigned char>(c.previous));
            Answers_t answers;
            answers.securePrintFlags = c.flags;
            PdMapInstalledOptionAnswers(options, answers, mode);
            EXPECT_EQ(Get<DtSecurePrintMandatory>(options), c.expected)
                << c.previous << " " << c.flags << (mode == PdOptionsRead_e::Full ? " full" : " partial");
        }
    }
}

TEST(InstalledOptionsMapping, APartialReadChangesOnlyTheSecurePrintAndFaceUpFlags)
{
    PdInstallableOptions options;
    options.Member<DtStapler>().SetVal(PdStapler_ZV_207);
    options.Member<DtRelayUnit>().SetVal(PdRelayUnit_ZV_223);
    options.Member<DtFactoryDefaultModeFaceUp>().SetVal(PdFactoryDefaultModeFaceUp_Installed);
    Answers_t answers;
    answers.configuration = -1;
    answers.extendedConfiguration = -1;
    answers.securePrintFlags = 1;
    PdInstallableOptions expected = options;
    expected.Member<DtSecurePrintMandatory>().SetVal(PdSecurePrintMandatory_Installed);
    // Outside the plug-in mode the face-up mode is not asked, so it is 0: face down.
    expected.Member<DtFactoryDefaultModeFaceUp>().SetVal(PdFactoryDefaultModeFaceUp_None);
    PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Partial);
    EXPECT_EQ(Image(options), Image(expected));
}

TEST(InstalledOptionsConsistencyPass, AnAnswerOutsideTheValidConfigurationsIsCorrected)
{
    PdResetValidCombinationSearch();
    Answers_t answers;
    answers.configuration = Bits({8});  // a stapler without the relay unit every stapler line has
    PdInstallableOptions options;
    PdMapInstalledOptionAnswers(options, answers, PdOptionsRead_e::Full);
    ASSERT_EQ(Get<DtRelayUnit>(options), PdRelayUnit_None);
    PdMakeInstalledOptionsConsistent(options);
    EXPECT_EQ(Get<DtStapler>(options), PdStapler_ZV_207);
    EXPECT_EQ(Get<DtRelayUnit>(options), PdRelayUnit_ZV_223);

    // Settled: another check finds the configuration as it is.
    const std::vector<unsigned char> settled = Image(options);
    PdCoreData record = PdGetCoreDefaults();
    CheckAndSetIO(record, options, options.Member<DtRelayUnit>(), nullptr);
    EXPECT_EQ(Image(options), settled);
    EXPECT_EQ(PdGetValidCombinationSearchPosition(), 0u);
}

TEST(InstalledOptionsQueries, TheThreeBatchedQueriesAskEightEightAndFiveObjects)
{
    EXPECT_EQ(PdGetOptionQueryRequests(PdOptionQuery_e::FinishingFunctions).size(), 8u);
    EXPECT_EQ(PdGetOptionQueryRequests(PdOptionQuery_e::FinishingNames).size(), 8u);
    const std::vector<HostManager::SnmpAnswer> screens = PdGetOptionQueryRequests(PdOptionQuery_e::ScreenTypes);
    ASSERT_EQ(screens.size(), 5u);
    // Images 1, text and graphics 1, images 2, text and graphics 2, images 3.
    EXPECT_EQ(screens[1].Request().requested, "1.3.6.1.4.1.18334.1.1.1.1.6.5.12.1.6.1.2.1");
    EXPECT_EQ(screens[4].Request().requested, "1.3.6.1.4.1.18334.1.1.1.1.6.5.12.1.6.1.1.3");
}

PdSnmpBinding Integer(const std::string& oid, long long value)
{
    PdSnmpBinding binding;
    binding.oid = oid;
    binding.type = 2;
    binding.number = value;
    return binding;
}

TEST(InstalledOptionsQueries, TheFinishingMaskAndNamesCountOnlyFromAnAnsweredQuery)
{
    const std::string mask = "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.";
    PdSnmpBinding name = Integer("1.3.6.1.4.1.18334.1.1.1.5.6.4.1.2.3", 0);
    name.type = 4;
    name.octets = std::string("Unit 3\0tail", 11);
    const PdSnmpBindings_t masks = {Integer(mask + "1", 0x10), Integer(mask + "4", 0x40), Integer(mask + "9", 0x1)};

    Answers_t answers;
    PdTakeOptionQueryResults(PdOptionQuery_e::FinishingFunctions, true, masks, answers);
    EXPECT_EQ(answers.finishingFunctions, 0x50);
    PdTakeOptionQueryResults(PdOptionQuery_e::FinishingFunctions, false, masks, answers);
    EXPECT_EQ(answers.finishingFunctions, 0);

    PdTakeOptionQueryResults(PdOptionQuery_e::FinishingNames, true, {name}, answers);
    EXPECT_EQ(answers.finishingNames, std::vector<std::string>{"Unit 3"});
    PdTakeOptionQueryResults(PdOptionQuery_e::FinishingNames, false, {name}, answers);
    EXPECT_TRUE(answers.finishingNames.empty());

    // The screen types count whatever came.
    PdTakeOptionQueryResults(PdOptionQuery_e::ScreenTypes, false,
                             {Integer("1.3.6.1.4.1.18334.1.1.1.1.6.5.12.1.6.1.1.3", 22)}, answers);
    EXPECT_EQ(answers.screenImageError, 22);
    EXPECT_EQ(answers.screenImageDot1, 0);
}

class InstalledOptionsRead : public DeviceTest {
protected:
    PdSnmpHost Host() const
    {
        PdSnmpHost snmp;
        snmp.host = "127.0.0.1";
        snmp.community = m_device->Community();
        return snmp;
    }
    void Serve(const std::vector<std::pair<std::string, long long>>& integers, const std::vector<std::string>& removed)
    {
        PdSnmpScenario scenario = PdSnmpScenario::Default();
        for (const auto& [oid, value] : integers)
            scenario.SetInteger(oid, value);
        for (const std::string& oid : removed)
            scenario.Remove(oid);
        ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    }
};

// The default scenario's machine, every word as the test device serves it.
TEST_F(InstalledOptionsRead, AFullReadTakesEveryWordOfThePrinter)
{
    Answers_t answers;
    ASSERT_TRUE(PdReadInstalledOptionAnswers(Host(), PdOptionsRead_e::Full, true, answers));
    EXPECT_EQ(answers.configuration, 0x6010F);
    EXPECT_EQ(answers.finishingFunctions, 0x10);
    ASSERT_EQ(answers.finishingNames.size(), 8u);
    EXPECT_EQ(answers.finishingNames[7], "Finishing unit 8");
    EXPECT_EQ(answers.postcardFlags, 2);
    EXPECT_EQ(answers.appeState, 2);
    EXPECT_EQ(answers.screenImageDot1, 1);
    EXPECT_EQ(answers.screenTextGraphicsDot1, 3);
    EXPECT_EQ(answers.screenImageDot2, 2);
    EXPECT_EQ(answers.screenTextGraphicsDot2, 10);
    EXPECT_EQ(answers.screenImageError, 20);

    PdInstallableOptions options;
    ASSERT_TRUE(PdReadInstalledOptions(Host(), options, PdOptionsRead_e::Full, false));
    EXPECT_EQ(Get<DtPaperSources>(options), PdPaperSources_ZV_217_217_217_ZV_211);
    EXPECT_EQ(Get<DtStapler>(options), PdStapler_ZV_207);
    EXPECT_EQ(Get<DtPunchUnit>(options), PdPunchUnit_ZV_221_2);
    EXPECT_EQ(Get<DtPostInserter>(options), PdPostInserter_ZV_220);
    // Each screen-type option from its own object.
    EXPECT_EQ(Get<DtScreenTypeNameImageDot1>(options), PdScreenTypeNameImageDot1_Dot270);
    EXPECT_EQ(Get<DtScreenTypeNameTextGraphicsDot1>(options), PdScreenTypeNameTextGraphicsDot1_Dot190);
    EXPECT_EQ(Get<DtScreenTypeNameImageDot2>(options), PdScreenTypeNameImageDot2_Dot210);
    EXPECT_EQ(Get<DtScreenTypeNameTextGraphicsDot2>(options), PdScreenTypeNameTextGraphicsDot2_Line200);
    EXPECT_EQ(Get<DtScreenTypeNameImageError>(options), PdScreenTypeNameImageError_FM1);
    EXPECT_EQ(Get<DtAppeInterpreterEnabled>(options), PdAppeInterpreterEnabled_Installed);
    EXPECT_EQ(Get<DtInstallableOptionsConfigured>(options), 0);
}

// Six single requests and three batched queries that fit one request each; the plug-in mode adds
// the face-up mode. A partial read asks one or two objects.
TEST_F(InstalledOptionsRead, EachModeCostsItsRequests)
{
    struct Case {
        PdOptionsRead_e mode;
        bool plix;
        std::size_t requests;
    };
    const Case cases[] = {
        {PdOptionsRead_e::Full, false, 9},
        {PdOptionsRead_e::Full, true, 10},
        {PdOptionsRead_e::Partial, false, 1},
        {PdOptionsRead_e::Partial, true, 2},
    };
    for (const Case& c : cases) {
        PdInstallableOptions options;
        const std::size_t before = m_device->SnmpRequestsLogged();
        EXPECT_TRUE(PdReadInstalledOptions(Host(), options, c.mode, c.plix));
        EXPECT_EQ(m_device->SnmpRequestsLogged() - before, c.requests) << c.plix;
    }
}

TEST_F(InstalledOptionsRead, WithoutTheEngineObjectAFullReadLeavesTheOptions)
{
    Serve({{sc_pdSecurePrintFlagsOid, 1}}, {sc_pdEngineObjectOid});
    PdInstallableOptions options;
    options.Member<DtStapler>().SetVal(PdStapler_ZV_207);
    const std::vector<unsigned char> before = Image(options);
    EXPECT_FALSE(PdReadInstalledOptions(Host(), options, PdOptionsRead_e::Full, false));
    EXPECT_EQ(Image(options), before);

    // The partial read does not need it, and runs no consistency pass: the stapler stays without
    // the relay unit every stapler line has, and only the secure-print flag changes.
    EXPECT_TRUE(PdReadInstalledOptions(Host(), options, PdOptionsRead_e::Partial, false));
    PdInstallableOptions expected;
    expected.Member<DtStapler>().SetVal(PdStapler_ZV_207);
    expected.Member<DtSecurePrintMandatory>().SetVal(PdSecurePrintMandatory_Installed);
    EXPECT_EQ(Image(options), Image(expected));
}

// A printer that stops answering after its engine object has told only part of its hardware: the
// read fails and the options stay, where a word the printer lacks (above) counts as no units.
TEST_F(InstalledOptionsRead, APrinterFallingSilentPartWayLeavesTheOptions)
{
    PdInstallableOptions options;
    options.Member<DtStapler>().SetVal(PdStapler_ZV_207);
    options.Member<DtRelayUnit>().SetVal(PdRelayUnit_ZV_223);
    options.Member<DtCreasingUnit>().SetVal(PdCreasingUnit_ZV_201);
    const std::vector<unsigned char> before = Image(options);
    // The secure-print flags and the engine object are answered.
    EXPECT_FALSE(ReadWithPrinterFallingSilentAfter(
        2, [&] { return PdReadInstalledOptions(Host(), options, PdOptionsRead_e::Full, false); }));
    EXPECT_EQ(Image(options), before);
}

TEST_F(InstalledOptionsRead, AMissingWordTakesAwayTheUnitsItReports)
{
    Serve({{sc_pdExtendedConfigurationOid, Bits({2})}}, {});
    PdInstallableOptions options;
    ASSERT_TRUE(PdReadInstalledOptions(Host(), options, PdOptionsRead_e::Full, false));
    EXPECT_EQ(Get<DtEnvelopeFusingUnit>(options), PdEnvelopeFusingUnit_Installed);
    EXPECT_EQ(Get<DtPunchUnit>(options), PdPunchUnit_ZV_221_2);

    // The extended word and the first finishing unit's functions (the punch's hole type) are gone.
    Serve({{sc_pdExtendedConfigurationOid, Bits({2})}},
          {sc_pdExtendedConfigurationOid, "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.1"});
    ASSERT_TRUE(PdReadInstalledOptions(Host(), options, PdOptionsRead_e::Full, false));
    EXPECT_EQ(Get<DtEnvelopeFusingUnit>(options), PdEnvelopeFusingUnit_None);
    EXPECT_EQ(Get<DtPunchUnit>(options), PdPunchUnit_None);
    EXPECT_EQ(Get<DtStapler>(options), PdStapler_ZV_207);
}

TEST_F(InstalledOptionsRead, AnEmptyHostSendsNothing)
{
    PdSnmpHost host = Host();
    host.host.clear();
    PdInstallableOptions options;
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_FALSE(PdReadInstalledOptions(host, options, PdOptionsRead_e::Partial, true));
    EXPECT_FALSE(PdReadInstalledOptions(host, options, PdOptionsRead_e::Full, true));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
}

}  // namespace
