#include "print_panel/settings_panel.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/ppd/ppd_option_codes.h"
#include "print_panel/panel_texts.h"
#include "print_panel/record_pieces.h"
#include "print_panel/tests/panel_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

std::string MarkedChoice(ppd_file_t* ppd, const char* keyword)
{
    const ppd_choice_t* choice = ppdFindMarkedChoice(ppd, keyword);
    return choice != nullptr ? choice->choice : "<none>";
}

std::string FileNameOf(const PdCoreData& record)
{
    return std::string(record.Member<DtFileName>().Val(), strnlen(record.Member<DtFileName>().Val(), 253));
}

// The record the print settings' pieces hold.
PdCoreData RecordInPieces(const PmPrintSettings& settings)
{
    PdCoreData record;
    PdRestoreRecordFromPieces(settings, record);
    return record;
}

bool SameImage(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

struct ManufacturerCase {
    const char* name;
    const char* line;
    bool panel;
};

const ManufacturerCase sc_manufacturerCases[] = {
    {"exact", "*Manufacturer: \"ORVANTI\"", true},
    {"trailing_blank", "*Manufacturer: \"ORVANTI \"", false},
    {"lower_case", "*Manufacturer: \"orvanti\"", false},
    {"other_maker", "*Manufacturer: \"Other\"", false},
    {"none", "", false},
};

class PanelForManufacturer : public ::testing::TestWithParam<ManufacturerCase> {};

}  // namespace

TEST_P(PanelForManufacturer, APanelOnlyForAPpdMadeByExactlyTheMaker)
{
    const TestPpd ppd(GetParam().line);
    ASSERT_NE(ppd.Get(), nullptr);
    PmPrintSettings settings;
    const PmPrintDialogCallback callback{&settings, nullptr, ppd.Get()};
    EXPECT_EQ(com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, "/tmp") != nullptr,
              GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelForManufacturer, ::testing::ValuesIn(sc_manufacturerCases),
                         [](const ::testing::TestParamInfo<ManufacturerCase>& info) { return info.param.name; });

TEST(SettingsPanel, NoPpdGivesNoPanel)
{
    PmPrintSettings settings;
    const PmPrintDialogCallback callback{&settings, nullptr, nullptr};
    EXPECT_EQ(com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, "/tmp"), nullptr);
}

TEST(SettingsPanel, NameKindAndTheKnownPpdKeysInTheirOrder)
{
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    EXPECT_EQ(dialog.panel->PanelName(), "ORVANTI X7700Series PS");
    EXPECT_EQ(dialog.panel->PanelKind(), "print_panel.qav770");
    EXPECT_TRUE(dialog.panel->ShouldShowHelp());
    EXPECT_TRUE(dialog.panel->ShouldHide());
    const std::vector<std::string> keys = dialog.panel->SupportedPpdOptionKeys();
    ASSERT_EQ(keys.size(), 83u);
    EXPECT_EQ(keys.front(), "PageSize");
    EXPECT_EQ(keys.back(), "QXOutputMethod");
    EXPECT_TRUE(SameImage(dialog.panel->GetCoreData(), PdGetCoreDefaults()));
}

// The button speaks the user's language; the printer maker's line the PPD's, which for an English
// PPD is the user's too.
TEST(SettingsPanel, WillShowFillsTheLabelsTheButtonInTheUsersAndTheCopyrightLineInThePpdLanguage)
{
    const struct {
        const char* languageLine;
        int detected;
        int ppdLanguage;
    } cases[] = {{"*LanguageVersion: Japanese", 3, 8}, {"*LanguageVersion: English", 8, 8},
                 {"*LanguageVersion: English", 3, 3}, {"*LanguageVersion: English", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.languageLine) + ", user " + std::to_string(c.detected));
        const RowNamingTexts texts(c.detected);
        const ScopedTextSource scoped(&texts);
        const TestPpd ppd("*Manufacturer: \"ORVANTI\"", c.languageLine);
        PmPrintSettings settings;
        const PmPrintDialogCallback callback{&settings, nullptr, ppd.Get()};
        auto panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, "/tmp");
        ASSERT_NE(panel, nullptr);
        const PmPanelView* view = panel->PanelView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->settingsButtonTitle, "");
        panel->WillShow();
        EXPECT_EQ(view->settingsButtonTitle, PdPanelSettingsButtonTitle(static_cast<PdLanguage_e>(c.detected)));
        EXPECT_EQ(view->versionString, "2.0.129");
        EXPECT_EQ(view->copyRight, PdPanelText(static_cast<PdLanguage_e>(0), sc_panelCopyrightTextId));
        EXPECT_EQ(sc_panelCopyrightLine2TextId, 660u);
        EXPECT_EQ(view->copyRight2,
                  PdPanelText(static_cast<PdLanguage_e>(c.ppdLanguage), sc_panelCopyrightLine2TextId));
    }
    EXPECT_EQ(PdPanelSettingsButtonTitle(static_cast<PdLanguage_e>(0)), "Settings");
    EXPECT_EQ(PdPanelSettingsButtonTitle(static_cast<PdLanguage_e>(3)), "Einstellungen");
    EXPECT_EQ(PdPanelSettingsButtonTitle(static_cast<PdLanguage_e>(8)), PdPanelText(static_cast<PdLanguage_e>(8), 644));
    EXPECT_NE(PdPanelSettingsButtonTitle(static_cast<PdLanguage_e>(8)), "Settings");
}

namespace {
// The record's input slot in the print settings and the PPD's marks.
struct InputSlotCase {
    const char* name;
    unsigned char slot;
    const char* inputSlot;  // null: removed
    const char* marked;  // the printing library takes the empty automatic choice as no input slot
};

const InputSlotCase sc_inputSlotCases[] = {
    {"tray1", 1, "Tray1", "Tray1"},
    {"mbt", 10, "MBT", "MBT"},
    {"tray2", 2, "Tray2", "Tray2"},
    {"auto", 0, nullptr, "<none>"},
    {"choice_count", 11, nullptr, "<none>"},
    {"far_out", 255, nullptr, "<none>"},
};

class PanelInputSlotSettings : public ::testing::TestWithParam<InputSlotCase> {};
}  // namespace

TEST_P(PanelInputSlotSettings, ARealSlotIsMarkedAndWrittenAutomaticOrOutOfRangeWritesTheAutomaticKey)
{
    const InputSlotCase slot = GetParam();
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    dialog.settings.SetString("InputSlot", "Tray9");
    dialog.settings.SetString("AP_D_InputSlot", "x");
    dialog.settings.SetString("com.apple.print.PrintSettings.PMPrimaryPaperFeed", "x");
    ppdMarkDefaults(dialog.Ppd());
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtInputSlot>().SetVal(slot.slot);
    dialog.panel->UpdatePlatformSettings(record, dialog.settings);

    if (slot.inputSlot != nullptr) {
        EXPECT_EQ(ValueOf(dialog.settings, "InputSlot"), slot.inputSlot);
        EXPECT_EQ(ValueOf(dialog.settings, "AP_D_InputSlot"), "<none>");
        EXPECT_EQ(ValueOf(dialog.settings, "com.apple.print.PrintSettings.PMPrimaryPaperFeed"), "x");
    } else {
        EXPECT_EQ(ValueOf(dialog.settings, "InputSlot"), "<none>");
        EXPECT_EQ(ValueOf(dialog.settings, "AP_D_InputSlot"), "");
        EXPECT_EQ(ValueOf(dialog.settings, "com.apple.print.PrintSettings.PMPrimaryPaperFeed"), "<none>");
    }
    EXPECT_EQ(MarkedChoice(dialog.Ppd(), "InputSlot"), slot.marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelInputSlotSettings, ::testing::ValuesIn(sc_inputSlotCases),
                         [](const ::testing::TestParamInfo<InputSlotCase>& info) { return info.param.name; });

namespace {
// Restoring: what the record becomes from the pieces and the dialog's input slot.
struct RestoreCase {
    const char* name;
    bool pieces;             // the settings hold a record with input slot 3 and a file name
    const char* inputSlot;   // the dialog's "InputSlot"; null: none
    unsigned char expectedSlot;
    bool keepsFileName;
};

const RestoreCase sc_restoreCases[] = {
    {"no_pieces_no_slot", false, nullptr, 0, false},
    {"no_pieces_tray2", false, "Tray2", 2, false},
    {"pieces_unknown_slot_kept", true, "Bogus", 3, true},
    {"pieces_no_slot_is_auto", true, nullptr, 0, true},
    {"pieces_mbt", true, "MBT", 10, true},
};

class PanelRestore : public ::testing::TestWithParam<RestoreCase> {};
}  // namespace

TEST_P(PanelRestore, TheRecordComesFromThePiecesWithThePageSetupAndInputSlotMergedAndIsWrittenBack)
{
    const RestoreCase restore = GetParam();
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    if (restore.pieces) {
        PdCoreData stored(PdGetCoreDefaults());
        stored.Member<DtInputSlot>().SetVal(3);
        stored.Member<DtFileName>().SetVal("job.ps");
        PdWriteRecordPieces(stored, dialog.settings);
    }
    if (restore.inputSlot != nullptr)
        dialog.settings.SetString("InputSlot", restore.inputSlot);
    dialog.pageFormat.orientation = PmOrientation_ReverseLandscape;

    EXPECT_TRUE(dialog.panel->RestoreValues());
    const PdCoreData& record = dialog.panel->GetCoreData();
    EXPECT_EQ(record.Member<DtInputSlot>().Val(), restore.expectedSlot);
    EXPECT_EQ(FileNameOf(record), restore.keepsFileName ? "job.ps" : "");
    EXPECT_EQ(record.Member<DtOrientation>().Val(), 1);
    EXPECT_STREQ(DtPageSize::GetFeatureData().options[record.Member<DtPageSize>().Val()].languages.ppdCode, "A4");
    for (unsigned long n = 1; n <= 146; ++n)
        ASSERT_NE(ValueOf(dialog.settings, PdRecordPieceKey(n)), "<none>") << n;
    EXPECT_EQ(ValueOf(dialog.settings, PdRecordPieceKey(147)), "<none>");
    EXPECT_TRUE(SameImage(RecordInPieces(dialog.settings), record));
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelRestore, ::testing::ValuesIn(sc_restoreCases),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

TEST(SettingsPanel, RestoringANumberAmongThePiecesGivesTheDefaultsWithThePageSetup)
{
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData stored(PdGetCoreDefaults());
    stored.Member<DtFileName>().SetVal("job.ps");
    PdWriteRecordPieces(stored, dialog.settings);
    const PmValue_t number(7LL);
    dialog.settings.SetValue(PdRecordPieceKey(3), &number);
    EXPECT_TRUE(dialog.panel->RestoreValues());
    EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), "");
    EXPECT_TRUE(SameImage(RecordInPieces(dialog.settings), dialog.panel->GetCoreData()));
}

// A record from the settings dialog: taken only whole and of this version, stored at once.
TEST(SettingsPanel, SetCoreDataTakesOnlyAWholeRecordOfThisVersionAndRewritesThePieces)
{
    PdCoreData whole(PdGetCoreDefaults());
    whole.Member<DtFileName>().SetVal("from the dialog");
    PdCoreData otherVersion(whole);
    otherVersion.SetVersion(PdGetCoreDataVersion() ^ 1u);
    std::vector<unsigned char> longer(whole.GetImage(), whole.GetImage() + sizeof(PdCoreData));
    longer.push_back(0);

    const struct {
        const char* name;
        const unsigned char* data;
        std::size_t size;
        bool taken;
    } cases[] = {
        {"whole", whole.GetImage(), sizeof(PdCoreData), true},
        {"other_version", otherVersion.GetImage(), sizeof(PdCoreData), false},
        {"one_byte_short", whole.GetImage(), sizeof(PdCoreData) - 1, false},
        {"one_byte_more", longer.data(), longer.size(), false},
        {"null", nullptr, sizeof(PdCoreData), false},
    };
    for (const auto& c : cases) {
        PanelDialog dialog;
        ASSERT_NE(dialog.panel, nullptr);
        dialog.panel->SetCoreData(c.data, c.size);
        EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), c.taken ? "from the dialog" : "") << c.name;
        EXPECT_TRUE(SameImage(RecordInPieces(dialog.settings), dialog.panel->GetCoreData())) << c.name;
    }
}

TEST(SettingsPanel, SetCoreDataKeepsTheRecordsInputSlot)
{
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtInputSlot>().SetVal(2);
    dialog.panel->SetCoreData(record.GetImage(), sizeof(PdCoreData));
    EXPECT_EQ(dialog.panel->GetCoreData().Member<DtInputSlot>().Val(), 2);
    EXPECT_EQ(ValueOf(dialog.settings, "InputSlot"), "Tray2");
}

TEST(SettingsPanel, SavingMarksTheRecordsChoicesAfterAResetAndWritesThemButPageSizeAndInputSlot)
{
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    ASSERT_TRUE(dialog.panel->RestoreValues());
    ppdMarkOption(dialog.Ppd(), "QXDuplex", "False");
    ppdMarkOption(dialog.Ppd(), "PageSize", "Letter");
    ppdMarkOption(dialog.Ppd(), "QXOpDefaultDuplex", "On");

    EXPECT_TRUE(dialog.panel->SaveValues());

    PdPpdCodes_t pairs;
    PdConvertToPpdCode(dialog.panel->GetCoreData(), pairs, nullptr);
    bool sawPageSize = false;
    for (const PdPpdCode_t& pair : pairs) {
        if (pair.first == "InputSlot" || pair.first == "PageSize") {
            sawPageSize = sawPageSize || pair.first == "PageSize";
            continue;
        }
        EXPECT_EQ(ValueOf(dialog.settings, pair.first), pair.second) << pair.first;
        if (ppdFindOption(dialog.Ppd(), pair.first.c_str()) != nullptr &&
            ppdFindChoice(ppdFindOption(dialog.Ppd(), pair.first.c_str()), pair.second.c_str()) != nullptr)
            EXPECT_EQ(MarkedChoice(dialog.Ppd(), pair.first.c_str()), pair.second) << pair.first;
    }
    EXPECT_EQ(ValueOf(dialog.settings, "PageSize"), "<none>");
    EXPECT_EQ(ValueOf(dialog.settings, "InputSlot"), "<none>");
    EXPECT_EQ(ValueOf(dialog.settings, "AP_D_InputSlot"), "");
    // Reset to the PPD's defaults: marks of options the record does not write go back too.
    EXPECT_EQ(MarkedChoice(dialog.Ppd(), "PageSize"), "A4");
    EXPECT_EQ(MarkedChoice(dialog.Ppd(), "QXOpDefaultDuplex"), "Off");
    EXPECT_EQ(MarkedChoice(dialog.Ppd(), "QXDuplex"), ValueOf(dialog.settings, "QXDuplex"));
    EXPECT_TRUE(SameImage(RecordInPieces(dialog.settings), dialog.panel->GetCoreData()));
}

TEST(SettingsPanel, SavingKeepsTheRecordsInputSlotAgainstTheDialogs)
{
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtInputSlot>().SetVal(10);
    dialog.panel->SetCoreData(record.GetImage(), sizeof(PdCoreData));
    dialog.settings.SetString("InputSlot", "Tray1");
    EXPECT_TRUE(dialog.panel->SaveValues());
    EXPECT_EQ(dialog.panel->GetCoreData().Member<DtInputSlot>().Val(), 10);
    EXPECT_EQ(ValueOf(dialog.settings, "InputSlot"), "MBT");
    EXPECT_EQ(MarkedChoice(dialog.Ppd(), "InputSlot"), "MBT");
}

TEST(SettingsPanel, PlatformDataCarriesCopiesFromThePrintSettingsElseTheDefault)
{
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    PdPlatformData data;
    dialog.panel->GetPlatformData(data);
    EXPECT_EQ(data.m_numCopies.Val(), DtNumCopies::GetFeatureData().defaultValue);
    const PmValue_t copies(4LL);
    dialog.settings.SetValue(sc_pmCopiesKey, &copies);
    dialog.panel->GetPlatformData(data);
    EXPECT_EQ(data.m_numCopies.Val(), 4);
    dialog.panel->RestoreValues();
    EXPECT_EQ(dialog.panel->GetCoreData().Member<DtNumCopies>().Val(), 4u);
}

namespace {

// The panel with a channel whose frames the test reads back.
class PanelOnChannel {
public:
    PanelOnChannel()
    {
        signal(SIGPIPE, SIG_IGN);
        EXPECT_EQ(pipe2(m_fds, O_CLOEXEC | O_NONBLOCK), 0);
        window.level = PmWindowLevel_Floating;
        window.isActive = [this] { return active; };
        dialog.callback.window = &window;
        dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
        channel = std::make_unique<PipeCommunication>("TALMOPDE5", dialog.panel.get(), m_fds[1]);
        dialog.panel->SetPipeCommunication(channel.get());
        dialog.panel->SetPdeWindowLevel(window.level);
    }
    ~PanelOnChannel()
    {
        dialog.panel->SetPipeCommunication(nullptr);
        close(m_fds[0]);
    }

    void Send(std::int32_t type, const std::vector<unsigned char>& payload)
    {
        const std::vector<unsigned char> frame = PdCreatePipeFrame("TALMOPDE5", type, payload.data(), payload.size());
        channel->Receive(frame.data(), frame.size());
    }
    std::vector<std::pair<std::int32_t, std::vector<unsigned char>>> Written()
    {
        std::vector<std::pair<std::int32_t, std::vector<unsigned char>>> frames;
        PdPipeFrameReader reader("TALMOPDE5");
        unsigned char buffer[8192];
        ssize_t got;
        while ((got = read(m_fds[0], buffer, sizeof buffer)) > 0)
            reader.Feed(buffer, static_cast<std::size_t>(got),
                        [&frames](std::int32_t type, const std::vector<unsigned char>& payload) {
                            frames.emplace_back(type, payload);
                        });
        return frames;
    }

    bool active = false;
    PmHostWindow window;
    PanelDialog dialog;
    std::unique_ptr<PipeCommunication> channel;

private:
    int m_fds[2] = {-1, -1};
};

std::vector<unsigned char> LevelBytes(long long level)
{
    std::vector<unsigned char> bytes(8);
    std::memcpy(bytes.data(), &level, 8);
    return bytes;
}

}  // namespace

TEST(SettingsPanelPipeHandler, AnAppliedRecordIsStoredAndAShortOneLeavesIt)
{
    PanelOnChannel on;
    PdCoreData whole(PdGetCoreDefaults());
    whole.Member<DtFileName>().SetVal("applied");
    on.Send(PdPipeFrame_CoreData, std::vector<unsigned char>(whole.GetImage(), whole.GetImage() + sizeof whole));
    EXPECT_EQ(FileNameOf(on.dialog.panel->GetCoreData()), "applied");
    EXPECT_TRUE(SameImage(RecordInPieces(on.dialog.settings), on.dialog.panel->GetCoreData()));
    on.Send(PdPipeFrame_CoreData, std::vector<unsigned char>(100, 0x41));
    EXPECT_EQ(FileNameOf(on.dialog.panel->GetCoreData()), "applied");
    EXPECT_TRUE(on.Written().empty());
}

TEST(SettingsPanelPipeHandler, QuestionsAreAnsweredWithTheirOwnType)
{
    for (bool active : {false, true}) {
        PanelOnChannel on;
        on.active = active;
        on.Send(PdPipeFrame_IsAppActive, {});
        on.Send(PdPipeFrame_PdeWindowLevel, {});
        const auto written = on.Written();
        ASSERT_EQ(written.size(), 2u);
        EXPECT_EQ(written[0], std::make_pair(std::int32_t(4), std::vector<unsigned char>{static_cast<unsigned char>(active ? 1 : 0)}));
        EXPECT_EQ(written[1], std::make_pair(std::int32_t(5), LevelBytes(PmWindowLevel_Floating)));
    }
}

TEST(SettingsPanelPipeHandler, OnlyAFourBytePidIsKeptAndOtherTypesAreIgnored)
{
    PanelOnChannel on;
    const std::int32_t pid = 4711;
    std::vector<unsigned char> four(4);
    std::memcpy(four.data(), &pid, 4);
    on.Send(PdPipeFrame_UiProcessId, four);
    EXPECT_EQ(on.dialog.panel->GetProcessIdOfUi(), 4711);
    on.Send(PdPipeFrame_UiProcessId, std::vector<unsigned char>(8, 1));
    on.Send(PdPipeFrame_UiProcessId, {});
    EXPECT_EQ(on.dialog.panel->GetProcessIdOfUi(), 4711);

    const PdCoreData before = on.dialog.panel->GetCoreData();
    for (std::int32_t type : {0, 7, -1, 8, 0x7FFFFFFF})
        on.Send(type, LevelBytes(12));
    EXPECT_TRUE(SameImage(before, on.dialog.panel->GetCoreData()));
    EXPECT_TRUE(on.Written().empty());
}

TEST(SettingsPanelPipeHandler, BecomingActiveOrUpdatingWhileActiveSendsTheWindowLevel)
{
    const struct {
        bool active;
        PdAppNotification_e notification;
        bool sent;
    } cases[] = {
        {false, PdAppNotification_DidBecomeActive, true},
        {true, PdAppNotification_DidBecomeActive, true},
        {true, PdAppNotification_DidUpdate, true},
        {false, PdAppNotification_DidUpdate, false},
    };
    for (const auto& c : cases) {
        PanelOnChannel on;
        on.active = c.active;
        on.dialog.panel->AppActivated(c.notification);
        const auto written = on.Written();
        ASSERT_EQ(written.size(), c.sent ? 1u : 0u) << c.active << c.notification;
        if (c.sent)
            EXPECT_EQ(written[0], std::make_pair(std::int32_t(0), LevelBytes(PmWindowLevel_Floating)));
    }
}

TEST(SettingsPanel, TheFileTypeOfAFilterIsItsLettersAfterTheLastBarElsePdcfg)
{
    const struct {
        const char* filter;
        const char* type;
    } cases[] = {
        {"Settings files|*.xml", "xml"},
        {"Settings|*.PdCfg", "PdCfg"},
        {"All files|*.*", "pdcfg"},
        {"*.xml", "pdcfg"},
        {"Settings|*.xml2", "pdcfg"},
        {"", "pdcfg"},
        {nullptr, "pdcfg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(com_talmo_ovrx_qav770_129_settings_panel::ExtractFileTypeForOpenPanel(c.filter), c.type)
            << (c.filter != nullptr ? c.filter : "null");
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    EXPECT_FALSE(dialog.panel->ShowLoadSaveDialog("Settings|*.pdcfg", true).has_value());
    EXPECT_FALSE(dialog.panel->ShowLoadSaveDialog("Settings|*.pdcfg", false).has_value());
}
