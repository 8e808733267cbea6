#include "device/color_data_reader.h"

#include <cstring>

#include "device/engine_presence.h"
#include "device/tests/answer_bindings.h"
#include "device/tests/device_fixture.h"

namespace {

const std::string sc_e = "1.3.6.1.4.1.18334.1.1.1.1.6.";
const std::string sc_toneCurves = sc_e + "16.1.1.";
const std::string sc_alternativeTables = sc_e + "19.1.1.";
const std::string sc_spotTables = sc_e + "20.1.1.";
const std::string sc_cmProfiles = sc_e + "13.1.1.";

std::string Cell(const std::string& table, int column, unsigned int index)
{
    return CellOf(table + std::to_string(column) + ".1.", index);
}

// A colour-management profile at row `row` answering `number`, its columns at the number.
void CmProfile(AnswerBindings& answers, unsigned int row, unsigned int number, int profileClass, int colorSpace,
               const std::string& name)
{
    answers.Int(Cell(sc_cmProfiles, 1, row), number).Text(Cell(sc_cmProfiles, 3, number), name);
    answers.Int(Cell(sc_cmProfiles, 5, number), profileClass).Int(Cell(sc_cmProfiles, 6, number), colorSpace);
}

using Type = PdColorProfileData::ProfileType_e;

TEST(ColorProfilesFromAnswers, NamedTablesAreReadAtTheNumberTheRowGave)
{
    AnswerBindings answers;
    answers.Int(Cell(sc_toneCurves, 1, 1), 7).Text(Cell(sc_toneCurves, 2, 1), "Row 1, not asked");
    answers.Text(Cell(sc_toneCurves, 2, 7), "Curve 7");
    answers.Int(Cell(sc_alternativeTables, 1, 2), 2).Text(Cell(sc_alternativeTables, 2, 2), "Table 2");
    answers.Int(Cell(sc_alternativeTables, 1, 3), 3).Text(Cell(sc_alternativeTables, 2, 3), "");  // dropped
    answers.Int(Cell(sc_spotTables, 1, 50), 1).Text(Cell(sc_spotTables, 2, 1), "Spot 1");
    answers.Int(Cell(sc_spotTables, 1, 51), 1);  // beyond the table's 50 rows
    answers.Int(Cell(sc_toneCurves, 1, 2), 8);   // no name at 8
    const PdColorProfiles_t profiles = PdColorProfilesFromAnswers(answers.Bindings());
    ASSERT_EQ(profiles.size(), 3u);
    auto it = profiles.begin();
    EXPECT_EQ(it->type, PdColorProfileData::ProfileType_ToneCurve);
    EXPECT_STREQ(it->name, "Curve 7");
    ++it;
    EXPECT_EQ(it->type, PdColorProfileData::ProfileType_AlternativeColorTable);
    EXPECT_STREQ(it->name, "Table 2");
    ++it;
    EXPECT_EQ(it->type, PdColorProfileData::ProfileType_SpotColorTable);
    EXPECT_STREQ(it->name, "Spot 1");
}

TEST(ColorProfilesFromAnswers, ClassAndColourSpaceGiveTheProfilesKind)
{
    const struct {
        int profileClass;
        int colorSpace;
        const char* name;
        Type type;         // the one entry of the list
        const char* kept;  // its name
    } cases[] = {
        {1, 10, "Target", PdColorProfileData::ProfileType_CmykTarget, "Target"},
        {1, 6, "Source", PdColorProfileData::ProfileType_RgbSource, "Source"},
        {3, 6, "Press", PdColorProfileData::ProfileType_Printer, "Press"},
        {3, 99, "Press", PdColorProfileData::ProfileType_Printer, "Press"},
        {4, 10, "CMYK link", PdColorProfileData::ProfileType_CmykDeviceLink, "CMYK link"},
        {4, 6, "RGB link", PdColorProfileData::ProfileType_RgbDeviceLink, "RGB link"},
        // A pair the driver does not use: the empty entry.
        {2, 6, "Abstract", PdColorProfileData::ProfileType_None, ""},
        {1, 3, "Grey", PdColorProfileData::ProfileType_None, ""},
    };
    for (const auto& c : cases) {
        AnswerBindings answers;
        CmProfile(answers, 1, 9, c.profileClass, c.colorSpace, c.name);
        const PdColorProfiles_t profiles = PdColorProfilesFromAnswers(answers.Bindings());
        ASSERT_EQ(profiles.size(), 1u) << c.profileClass << "/" << c.colorSpace;
        EXPECT_EQ(profiles.front().type, c.type) << c.profileClass << "/" << c.colorSpace;
        EXPECT_STREQ(profiles.front().name, c.kept) << c.profileClass << "/" << c.colorSpace;
    }
}

TEST(ColorProfilesFromAnswers, IncompleteOrUnnamedProfilesAreDropped)
{
    AnswerBindings answers;
    CmProfile(answers, 1, 1, 1, 6, "");  // named kind without a name
    answers.Int(Cell(sc_cmProfiles, 1, 2), 2).Text(Cell(sc_cmProfiles, 3, 2), "No class");
    answers.Int(Cell(sc_cmProfiles, 6, 2), 6);
    CmProfile(answers, 384, 384, 3, 6, "Last row");
    CmProfile(answers, 385, 5, 3, 6, "Beyond the table");
    const PdColorProfiles_t profiles = PdColorProfilesFromAnswers(answers.Bindings());
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles.front().name, "Last row");
}

TEST(ColorProfilesFromAnswers, NothingAnsweredGivesOneEmptyEntry)
{
    for (const PdSnmpBindings_t& answers : {PdSnmpBindings_t(), AnswerBindings().Text(Cell(sc_toneCurves, 1, 1), "7").Bindings()}) {
        const PdColorProfiles_t profiles = PdColorProfilesFromAnswers(answers);
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(profiles.front().type, PdColorProfileData::ProfileType_None);
        EXPECT_STREQ(profiles.front().name, "");
    }
}

const std::string sc_defaults = sc_e + "5.";

// The entries that carry the printer's flag.
template <class Dt>
bool FromDevice(const PdColorManagementDefaults& defaults)
{
    return defaults.Entry<Dt>().flags.IsSet(ColorManagementFeatureFlags_e::FromDevice);
}

using ChoiceOf_t = unsigned int (*)(const PdColorManagementDefaults&);
const ChoiceOf_t sc_intentImage = [](const PdColorManagementDefaults& d) -> unsigned int {
    return d.RGBRenderingIntentImage.value.Val();
};
const ChoiceOf_t sc_cmykConversion = [](const PdColorManagementDefaults& d) -> unsigned int {
    return d.CMYKConversion.value.Val();
};
const ChoiceOf_t sc_grayRgb = [](const PdColorManagementDefaults& d) -> unsigned int {
    return d.GrayReplacementRgb.value.Val();
};
const ChoiceOf_t sc_compositeOverprint = [](const PdColorManagementDefaults& d) -> unsigned int {
    return d.CompositeOverprint.value.Val();
};
const ChoiceOf_t sc_pureBlack = [](const PdColorManagementDefaults& d) -> unsigned int {
    return d.PureBlack.value.Val();
};

TEST(ColorManagementDefaultsFromAnswers, ChoicesTakeOnlyTheCodesTheirEntryLists)
{
    const struct {
        const char* oid;  // under the defaults' arc
        long long value;
        ChoiceOf_t choice;
        bool taken;
        unsigned int stored;  // when taken
    } cases[] = {
        // Rendering intents 1 and 2 are not the driver's.
        {"8.1.2.1", 1, sc_intentImage, false, 0},
        {"8.1.2.1", 2, sc_intentImage, false, 0},
        {"8.1.2.1", 3, sc_intentImage, true, 1},
        {"8.1.2.1", 4, sc_intentImage, true, 2},
        {"9.1.5.1", 3, sc_cmykConversion, false, 0},
        {"9.1.5.1", 4, sc_cmykConversion, true, 2},
        {"9.1.5.1", 1, sc_cmykConversion, true, 0},
        {"22.1.2.1.51.1", 5, sc_grayRgb, true, 1},
        {"22.1.2.1.51.1", 2, sc_grayRgb, false, 0},
        {"17.1.8.1.51", 3, sc_compositeOverprint, true, 2},
        {"17.1.3.1.51", 0, sc_pureBlack, false, 0},
        {"17.1.3.1.51", -1, sc_pureBlack, false, 0},
    };
    const PdColorManagementDefaults unset;
    for (const auto& c : cases) {
        AnswerBindings answers;
        answers.Int(sc_defaults + c.oid, c.value);
        const PdColorManagementDefaults defaults = PdColorManagementDefaultsFromAnswers(answers.Bindings());
        EXPECT_EQ(defaults.GotAnyDefault(), c.taken) << c.oid << " = " << c.value;
        EXPECT_EQ(c.choice(defaults), c.taken ? c.stored : c.choice(unset)) << c.oid << " = " << c.value;
    }
}

TEST(ColorManagementDefaultsFromAnswers, TextsAreTakenEvenWhenEmpty)
{
    AnswerBindings answers;
    answers.Text(sc_defaults + "17.1.10.1.51", "");
    answers.Text(sc_defaults + "7.1.5.1.1.2", "");
    answers.Text(sc_defaults + "10.1.1.1", "Press profile");
    answers.Text(sc_e + "16.3.1.3.1.51.2", "Curve for text");
    const PdColorManagementDefaults defaults = PdColorManagementDefaultsFromAnswers(answers.Bindings());
    // An empty alternative table is the feature's default.
    EXPECT_TRUE(FromDevice<DtAlternativeColorTable>(defaults));
    EXPECT_STREQ(defaults.AlternativeColorTable.value.Val(), "DEVICE");
    EXPECT_TRUE(FromDevice<DtRGBDeviceLinkProfileText>(defaults));
    EXPECT_STREQ(defaults.RGBDeviceLinkProfileText.value.Val(), "");
    EXPECT_TRUE(FromDevice<DtDestinationProfile>(defaults));
    EXPECT_STREQ(defaults.DestinationProfile.value.Val(), "Press profile");
    EXPECT_TRUE(FromDevice<DtToneCurveTextGraphics>(defaults));
    EXPECT_STREQ(defaults.ToneCurveTextGraphics.value.Val(), "Curve for text");
    EXPECT_FALSE(FromDevice<DtToneCurveImage>(defaults));
    EXPECT_FALSE(FromDevice<DtRGBDeviceLinkProfileImage>(defaults));
}

TEST(ColorManagementDefaultsFromAnswers, NoAnswerLeavesEveryEntryUnset)
{
    AnswerBindings answers;
    answers.Text(sc_defaults + "17.1.3.1.51", "2");  // a text where a number belongs
    answers.Int(sc_defaults + "17.1.10.1.51", 2);    // and the other way round
    const PdColorManagementDefaults defaults = PdColorManagementDefaultsFromAnswers(answers.Bindings());
    EXPECT_FALSE(defaults.GotAnyDefault());
    EXPECT_STREQ(defaults.AlternativeColorTable.value.Val(), PdColorManagementDefaults().AlternativeColorTable.value.Val());
}

class ColorDataReader : public DeviceTest {
protected:
    PdSnmpHost Host() const { return TestDeviceHost(*m_device); }

    static PdColorProfiles_t Earlier()
    {
        PdColorProfiles_t profiles;
        profiles.emplace_back();
        profiles.back().SetToneCurve("Earlier");
        return profiles;
    }
};

TEST_F(ColorDataReader, ReadsEveryTableOfTheDefaultPrinter)
{
    PdColorProfiles_t profiles = Earlier();
    const std::size_t before = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(PdReadColorProfiles(Host(), profiles));
    // Engine test; numbers and names of each table: 100 numbers in two requests, 50 in one, 50 in
    // one, 384 in eight, the names and kinds in one each.
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 1u + 3u + 2u + 2u + 9u);
    const std::pair<Type, const char*> expected[] = {
        {PdColorProfileData::ProfileType_ToneCurve, "Tone curve 1"},
        {PdColorProfileData::ProfileType_ToneCurve, "Tone curve 2"},
        {PdColorProfileData::ProfileType_AlternativeColorTable, "Alternative table 1"},
        {PdColorProfileData::ProfileType_SpotColorTable, "Spot table 1"},
        {PdColorProfileData::ProfileType_CmykTarget, "CMYK target"},
        {PdColorProfileData::ProfileType_RgbSource, "RGB source"},
        {PdColorProfileData::ProfileType_Printer, "Printer"},
        {PdColorProfileData::ProfileType_CmykDeviceLink, "CMYK link"},
        {PdColorProfileData::ProfileType_RgbDeviceLink, "RGB link"},
    };
    ASSERT_EQ(profiles.size(), std::size(expected));
    auto it = profiles.begin();
    for (const auto& [type, name] : expected) {
        EXPECT_EQ(it->type, type) << name;
        EXPECT_STREQ(it->name, name);
        ++it;
    }
}

TEST_F(ColorDataReader, PrinterWithoutColourTablesGivesOneEmptyEntry)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    for (const std::string& table : {sc_toneCurves, sc_alternativeTables, sc_spotTables, sc_cmProfiles})
        ASSERT_GT(scenario.RemoveSubtree(table.substr(0, table.size() - 1)), 0u);
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    PdColorProfiles_t profiles = Earlier();
    ASSERT_TRUE(PdReadColorProfiles(Host(), profiles));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles.front().type, PdColorProfileData::ProfileType_None);
}

TEST_F(ColorDataReader, ReadsThe28DefaultsInOneRequest)
{
    PdColorManagementDefaults defaults;
    const std::size_t before = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(PdReadColorManagementDefaults(Host(), defaults));
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 2u);
    const std::pair<unsigned int, unsigned int> choices[] = {
        {defaults.PureBlack.value.Val(), 1},
        {defaults.SpotColor.value.Val(), 1},
        {defaults.BlackOverprint.value.Val(), 0},
        {defaults.RGBSimulation.value.Val(), 1},
        {defaults.PdfxOutputIntent.value.Val(), 0},
        {defaults.CompositeOverprint.value.Val(), 2},
        {defaults.GrayReplacementRgb.value.Val(), 1},
        {defaults.GrayReplacementCmyk.value.Val(), 2},
        {defaults.UseEmbeddedProfileRgb.value.Val(), 1},
        {defaults.UseEmbeddedProfileCmyk.value.Val(), 0},
        {defaults.PaperSimulation.value.Val(), 1},
        {defaults.RGBConversion.value.Val(), 2},
        {defaults.CMYKConversion.value.Val(), 2},
        {defaults.RGBRenderingIntentImage.value.Val(), 1},
        {defaults.RGBRenderingIntentText.value.Val(), 2},
        {defaults.RGBRenderingIntentGraphics.value.Val(), 1},
    };
    for (std::size_t i = 0; i < std::size(choices); ++i)
        EXPECT_EQ(choices[i].first, choices[i].second) << "choice entry " << i;
    const std::pair<const char*, const char*> names[] = {
        {defaults.AlternativeColorTable.value.Val(), "Alternative table 1"},
        {defaults.ToneCurveTextGraphics.value.Val(), "Tone curve 1"},
        {defaults.ToneCurveImage.value.Val(), "Tone curve 2"},
        {defaults.RGBDeviceLinkProfileImage.value.Val(), "RGB link"},
        {defaults.RGBDeviceLinkProfileText.value.Val(), "RGB link"},
        {defaults.RGBDeviceLinkProfileGraphics.value.Val(), ""},
        {defaults.CMYKDeviceLinkProfileImage.value.Val(), "CMYK link"},
        {defaults.CMYKDeviceLinkProfileText.value.Val(), ""},
        {defaults.CMYKDeviceLinkProfileGraphics.value.Val(), "CMYK link"},
        {defaults.RGBSourceProfile.value.Val(), "RGB source"},
        {defaults.CMYKSimulationProfile.value.Val(), "CMYK target"},
        {defaults.DestinationProfile.value.Val(), "Printer"},
    };
    for (const auto& [stored, expected] : names)
        EXPECT_STREQ(stored, expected);
    // Every entry is the printer's but the spot-colour table, which is never read.
    std::size_t fromDevice = 0;
    PdForEachColorManagementEntry([&](auto info) {
        using Dt = typename decltype(info)::Trait_t;
        fromDevice += FromDevice<Dt>(defaults) ? 1 : 0;
    });
    EXPECT_EQ(fromDevice, 28u);
    EXPECT_FALSE(FromDevice<DtSpotColorTable>(defaults));
}

// A printer that stops answering after its first tables gives no list at all: neither the tables it
// did tell nor the lone empty entry of a printer without tables replaces the caller's.
TEST_F(ColorDataReader, ReadThatTimesOutPartWayKeepsTheList)
{
    PdColorProfiles_t profiles = Earlier();
    // The engine test, then the tone curves' numbers and names (three requests).
    EXPECT_FALSE(ReadWithPrinterFallingSilentAfter(4, [&] { return PdReadColorProfiles(Host(), profiles); }));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles.front().name, "Earlier");
    // A batched query left unanswered fails itself, not the printer: only the engine test and the
    // single requests mark a printer that does not answer.
    EXPECT_TRUE(HostManager::IsHostValid("127.0.0.1"));
}

// Neither read touches what the caller has when the engine does not answer: no lone empty entry,
// no reset of the defaults.
TEST_F(ColorDataReader, PrinterWithoutEngineKeepsListAndDefaults)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    ASSERT_TRUE(scenario.Remove(sc_pdEngineObjectOid));
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    PdColorProfiles_t profiles = Earlier();
    EXPECT_FALSE(PdReadColorProfiles(Host(), profiles));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles.front().name, "Earlier");

    HostManager::SetValidState("127.0.0.1", true);
    PdColorManagementDefaults defaults;
    defaults.SetPureBlack(0);
    EXPECT_FALSE(PdReadColorManagementDefaults(Host(), defaults));
    EXPECT_TRUE(FromDevice<DtPureBlack>(defaults));
    EXPECT_EQ(defaults.PureBlack.value.Val(), 0);
}

}  // namespace
