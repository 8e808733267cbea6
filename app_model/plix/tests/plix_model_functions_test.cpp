#include "app_model/plix/plix_model_functions.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "app_model/plix/job_file_processing.h"
#include "core/defaults/core_defaults.h"
#include "core/pjl/pjl_ticket_reader.h"
#include "core/postscript/job_settings_comments.h"
#include "core/settings_text/settings_text_writer.h"
#include "core/text_table/text_table_source.h"
#include "tests/support/preference_folders_test.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/scoped_app_model.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"
#include "util/codecs/hex.h"
#include "util/text/utf8_converter.h"

namespace {

constexpr char sc_uel[] = "\x1b%-12345X";

std::wstring Wide(const std::string& text)
{
    return TlUtf8Converter(text.c_str()).wc_str();
}

PlixData Caller()
{
    PlixData plix;
    plix.size = PlixData::SizeOf();
    return plix;
}

class PlixFunctionsTest : public PreferenceFoldersTest {
protected:
    void SetUp() override
    {
        PreferenceFoldersTest::SetUp();
        if (HasFatalFailure())
            return;
        std::ofstream(TlGetSystemDriverPreferencesFile()) << "Office=00:11:22:33:44:55\nZero=00:00:00:00:00:00\n";
        m_seam.localHostSupportsIpv4 = [] { return true; };
        m_seam.getLocalAddresses = [] { return std::deque<TlInterface>(); };
        m_seam.pause = [](unsigned long) {};
        m_seam.sendTo = [this](const TlSocket&, const unsigned char* packet, unsigned long size) {
            m_packets.emplace_back(packet, packet + size);
            return true;
        };
    }
    std::wstring Write(const std::string& name, const std::string& content) { return Wide(WriteFile(name, content)); }

    // The MAC address every packet sent carries (six 0xFF, then the address).
    std::vector<unsigned char> MacOfPackets() const
    {
        std::vector<unsigned char> mac;
        for (const std::vector<unsigned char>& packet : m_packets) {
            EXPECT_EQ(packet.size(), sc_tlWakeOnLanPacketSize);
            const std::vector<unsigned char> own(packet.begin() + 6, packet.begin() + 12);
            EXPECT_TRUE(mac.empty() || mac == own);
            mac = own;
        }
        return mac;
    }

    TlWakeOnLanSeam m_seam;
    std::vector<std::vector<unsigned char>> m_packets;
};

TEST_F(PlixFunctionsTest, SettingsComeFromTheCommentsElseFromTheTicketAndNeedAPjlHeader)
{
    PdCoreData embedded = PdGetCoreDefaults();
    embedded.Member<DtNumCopies>().SetVal(12);
    const std::string header = std::string(sc_uel) + "@PJL JOB\r\n@PJL SET DUPLEX=OFF\r\n@PJL ENTER LANGUAGE = POSTSCRIPT\r\n";
    const std::string comments = PdGetCommentsCode(embedded);

    const std::vector<unsigned char> untouched = {'k', 'e', 'e', 'p'};
    std::vector<unsigned char> out = untouched;
    // No PJL header: false, whatever else the file holds.
    EXPECT_FALSE(PdGetSettingsFromJobFile(Write("nopjl.ps", "%!PS-Adobe-3.0\r\n" + comments).c_str(), out));
    EXPECT_FALSE(PdGetSettingsFromJobFile(Write("plain.pdf", "%PDF-1.4\n").c_str(), out));
    EXPECT_FALSE(PdGetSettingsFromJobFile(Wide(m_folder.Path() + "/missing.ps").c_str(), out));
    EXPECT_EQ(out, untouched);

    ASSERT_TRUE(PdGetSettingsFromJobFile(Write("commented.ps", header + "%!PS-Adobe-3.0\r\n" + comments).c_str(), out));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), 0);
    EXPECT_EQ(PdRecordFromSettingsBytes(out).Member<DtNumCopies>().Val(), 12);
    EXPECT_EQ(PdRecordFromSettingsBytes(out).Member<DtDuplex>(), PdDuplex_True);

    ASSERT_TRUE(PdGetSettingsFromJobFile(Write("ticket.pdf", header + "%PDF-1.4\n").c_str(), out));
    PdCoreData fromTicket = PdGetCoreDefaults();
    fromTicket.Member<DtDuplex>().Set(PdDuplex_False);
    EXPECT_EQ(std::string(out.begin(), out.end() - 1), PdCoreData2String(fromTicket, PdSettingsTextForHost));
}

TEST_F(PlixFunctionsTest, TicketValuesOutsideTheirBoundsAreVerified)
{
    const std::string header = std::string(sc_uel) + "@PJL\r\n@PJL SET ZEKTCOLORPATCHPOSITION=5000\r\n@PJL ENTER LANGUAGE = PDF\r\n";
    // The ticket reader takes the value as it stands, beyond the feature's maximum.
    PdCoreData unchecked = PdGetCoreDefaults();
    PdSetCoreDataFromPjl(header, unchecked, PdSetupCodeMode_JobFile);
    ASSERT_GT(unchecked.Member<DtZektColorPatchPosition>().Val(), DtZektColorPatchPosition::GetFeatureData().maximum);
    std::vector<unsigned char> out;
    ASSERT_TRUE(PdGetSettingsFromJobFile(Write("bad.pdf", header + "%PDF\n").c_str(), out));
    // Read as text, the value would be verified anyway: the text itself must hold the default.
    EXPECT_EQ(std::string(out.begin(), out.end() - 1), PdCoreData2String(PdGetCoreDefaults(), PdSettingsTextForHost));
}

TEST_F(PlixFunctionsTest, BeginPrintWakesTheGivenAddressElseTheQueuesStoredOne)
{
    PdBeginPrint(nullptr, m_seam);
    EXPECT_TRUE(m_packets.empty());

    PlixData plix = Caller();
    const unsigned char given[6] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    plix.macAddress = given;
    plix.realPrinterName = L"Office";
    PdBeginPrint(&plix, m_seam);
    EXPECT_EQ(MacOfPackets(), std::vector<unsigned char>(given, given + 6));

    m_packets.clear();
    plix.macAddress = nullptr;
    PdBeginPrint(&plix, m_seam);
    EXPECT_EQ(MacOfPackets(), (std::vector<unsigned char>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));

    for (const wchar_t* queue : {L"Zero", L"Unknown", static_cast<const wchar_t*>(nullptr)}) {
        m_packets.clear();
        plix.realPrinterName = queue;
        PdBeginPrint(&plix, m_seam);
        EXPECT_TRUE(m_packets.empty());
    }
}

TEST(PlixListsTest, ModelNamesAreWideUnitsEachEndedByZeroThenOneMoreZero)
{
    const std::vector<unsigned char> bytes = PdSupportedModelNamesBytes();
    ASSERT_EQ(bytes.size() % 4, 0U);
    std::vector<std::uint32_t> units(bytes.size() / 4);
    std::memcpy(units.data(), bytes.data(), bytes.size());
    std::vector<std::wstring> names(1);
    ASSERT_GE(units.size(), 2U);
    EXPECT_EQ(units.back(), 0U);
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        if (units[i] == 0)
            names.emplace_back();
        else
            names.back() += static_cast<wchar_t>(units[i]);
    }
    names.pop_back();
    EXPECT_EQ(names, (std::vector<std::wstring>{L"ORVANTI Dravopress X7700 RX-310", L"ORVANTI Dravopress X7500 RX-310"}));
    EXPECT_EQ(PdSupportedFileTypesBytes(), (std::vector<unsigned char>{0x00, 0x00, 0x00, 0xFF}));
}

TEST(PlixListsTest, FeatureInfoTextIsHexOfNameAndValuePairs)
{
    EXPECT_EQ(PdMakeFeatureInfoText({}), "JSIV=10;");
    EXPECT_EQ(PdMakeFeatureInfoText({{"Copies", "2"}}), "JSIV=10;436F70696573=32");
    EXPECT_EQ(PdMakeFeatureInfoText({{"a", ""}, {"", "\xE2\x9C\x94"}}), "JSIV=10;61=;=E29C94");
}

TEST_F(PlixFunctionsTest, DefaultHandlersMarkAHostsRecordAndLeaveAReferenceUnmarked)
{
    PdCoreData record = PdGetCoreDefaults();
    ApplyDefaultHandlers(nullptr, record, ApplyDefaultHandlerMode_Plix);
    EXPECT_EQ(std::memcmp(record.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);

    // No print system answers: the queue has no PPD, and the rest of the special defaults applies.
    const PdScopedCupsServer noServer("127.0.0.1:1");
    PlixData plix = Caller();
    plix.realPrinterName = L"Office";
    ApplyDefaultHandlers(&plix, record, static_cast<ApplyDefaultHandlerMode_e>(2));
    EXPECT_EQ(std::memcmp(record.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);
    ApplyDefaultHandlers(&plix, record, ApplyDefaultHandlerMode_Reference);
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_False);
    ApplyDefaultHandlers(&plix, record, ApplyDefaultHandlerMode_Plix);
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_True);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_True);
}

// The summary string over the model core, started headless as the plug-in call starts it.
class FeatureInfoStringTest : public PlixFunctionsTest {
protected:
    void SetUp() override
    {
        PlixFunctionsTest::SetUp();
        m_previousSource = PdInstallTextTableSource();
    }
    void TearDown() override
    {
        PdInstallLocalizationSource(m_previousSource);
        PlixFunctionsTest::TearDown();
    }

    // The model's start as the application makes it.
    PdHeadlessStart_t Starter()
    {
        return [this](const PdCoreData& record) -> PdAppModel* {
            ++m_starts;
            PdStartModelForPlix(m_model, &m_plix, &record, 0, true);
            return &m_model;
        };
    }
    // A start that takes the record as it comes: the model's own adjustments stay out of the way.
    PdHeadlessStart_t TakingStarter()
    {
        return [this](const PdCoreData& record) -> PdAppModel* {
            ++m_starts;
            m_model.SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix) | PdAppModel::UiMode_NoDeviceAccess);
            m_model.GetCoreData() = record;
            return &m_model;
        };
    }

    const PdLocalizationSource* m_previousSource = nullptr;
    PdAppModel m_model;
    ScopedAppModel m_useModel{m_model};
    PlixData m_plix = Caller();
    int m_starts = 0;
};

TEST_F(FeatureInfoStringTest, ARecordEqualToTheReferenceGivesThePrefixAlone)
{
    // Marked already, so the host's special defaults change nothing further.
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    std::string info = "old";
    ASSERT_TRUE(PdMakeFeatureInfoString(PdSettingsTextBytes(record), info, &m_plix, TakingStarter()));
    EXPECT_EQ(info, "JSIV=10;");
    record.Member<DtNumCopies>().SetVal(2);
    ASSERT_TRUE(PdMakeFeatureInfoString(PdSettingsTextBytes(record), info, &m_plix, TakingStarter()));
    EXPECT_EQ(info, "JSIV=10;" + TlHexEncode(reinterpret_cast<const unsigned char*>("Copies"), 6) + "=" +
                        TlHexEncode(reinterpret_cast<const unsigned char*>("2 "), 2) +
                        TlHexEncode(reinterpret_cast<const unsigned char*>(LocalizeFeature(static_cast<PdLanguage_e>(0), 1835).data()),
                                    LocalizeFeature(static_cast<PdLanguage_e>(0), 1835).size()));
}

TEST_F(FeatureInfoStringTest, AChangedFeatureIsListedInTheHostsLanguageOrLanguageZero)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    record.Member<DtNumCopies>().SetVal(2);
    m_plix.languageId = 0x1234;  // no driver language has it
    std::string info;
    ASSERT_TRUE(PdMakeFeatureInfoString(PdSettingsTextBytes(record), info, &m_plix, Starter()));
    EXPECT_TRUE(m_model.IsPlixMode());
    EXPECT_TRUE(m_model.GetUiModeFlags().IsSet(PdAppModel::UiMode_NoDeviceAccess));
    PdLocalizedJobSettings_t pairs;
    m_model.GetLocalizedJobSettings(static_cast<PdLanguage_e>(0), PdGetCoreDefaults(), pairs);
    const auto copies = std::find_if(pairs.begin(), pairs.end(), [](const auto& pair) { return pair.first == "Copies"; });
    ASSERT_NE(copies, pairs.end());
    EXPECT_EQ(copies->second.substr(0, 2), "2 ");
    EXPECT_EQ(info, PdMakeFeatureInfoText(pairs));
}

// A host that speaks German or Japanese reads the names and units of the summary string in its
// language.
TEST_F(FeatureInfoStringTest, AGermanOrJapaneseHostReadsItsOwnLanguage)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    record.Member<DtNumCopies>().SetVal(2);
    const auto hex = [](const std::string& text) {
        return TlHexEncode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    };
    const struct {
        std::uint16_t languageId;
        int language;
        const char* copies;  // the name of the copy count
    } cases[] = {{0x0407, 3, "Kopien"}, {0x0411, 8, "部数"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        m_plix.languageId = c.languageId;
        const auto language = static_cast<PdLanguage_e>(c.language);
        const std::string name = LocalizeFeature(language, DtNumCopies::GetFeatureData().labelTextId);
        ASSERT_NE(name, LocalizeFeature(static_cast<PdLanguage_e>(0), DtNumCopies::GetFeatureData().labelTextId));
        EXPECT_EQ(name, c.copies);
        std::string info;
        ASSERT_TRUE(PdMakeFeatureInfoString(PdSettingsTextBytes(record), info, &m_plix, TakingStarter()));
        EXPECT_EQ(info, "JSIV=10;" + hex(name) + "=" + hex("2 " + LocalizeFeature(language, 1835)));
    }
}

TEST_F(FeatureInfoStringTest, WithoutTheApplicationTheModelStartsOnItsOwn)
{
    const PdPlixApplicationHooks before = PdInstallPlixApplicationHooks(PdPlixApplicationHooks());
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(3);
    EXPECT_EQ(PdPlixHeadlessStart(&m_plix)(record), &m_model);
    EXPECT_EQ(m_model.GetCoreData().Member<DtNumCopies>().Val(), 3);
    EXPECT_TRUE(m_model.GetUiModeFlags().IsSet(PdAppModel::UiMode_NoDeviceAccess));
    EXPECT_FALSE(PdGetPlixApplicationHooks().showDialog);
    PdInstallPlixApplicationHooks(before);
}

TEST_F(FeatureInfoStringTest, NoCallerRecordNoTextOrNoStartGivesFalse)
{
    std::string info = "kept";
    const std::vector<unsigned char> text = PdSettingsTextBytes(PdGetCoreDefaults());
    EXPECT_FALSE(PdMakeFeatureInfoString(text, info, nullptr, Starter()));
    EXPECT_FALSE(PdMakeFeatureInfoString({}, info, &m_plix, Starter()));
    EXPECT_EQ(m_starts, 0);
    EXPECT_FALSE(PdMakeFeatureInfoString(text, info, &m_plix, [](const PdCoreData&) { return nullptr; }));
    EXPECT_FALSE(PdMakeFeatureInfoString(text, info, &m_plix, PdHeadlessStart_t()));
    EXPECT_EQ(info, "kept");
}

}  // namespace
