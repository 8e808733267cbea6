// Replays every seed and regression input of every fuzz target through its check, so that the
// test build (GCC, ASan and UBSan) keeps what the fuzzers found fixed.
#include "tests/fuzz/fuzz_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {
// The name is the folder under corpus and regressions and also the test's suffix, so it must match
// the folder on disk and hold only letters, digits and underscores, as GoogleTest requires of
// parameter names.
struct Target {
    const char* name;
    void (*check)(const std::uint8_t*, std::size_t);
};

// A check is replayed only through its row here. The names must differ, since GoogleTest rejects
// duplicate parameter names.
const Target sc_targets[] = {
    {"settings_text", &CheckSettingsText}, {"pjl", &CheckPjl},
    {"schema", &CheckSchema},              {"codecs", &CheckCodecs},
    {"page_ranges", &CheckPageRanges},     {"list_codecs", &CheckListCodecs},
    {"filter_intake", &CheckFilterIntake}, {"stream_pass", &CheckStreamPass},
    {"http", &CheckHttp},                  {"ps_comments", &CheckPsComments},
    {"panel_restore", &CheckPanelRestore}, {"color_profile", &CheckColorProfile},
    {"color_defaults", &CheckColorDefaults}, {"custom_papers", &CheckCustomPapers},
    {"job_file", &CheckJobFile},
    {"job_lines", &CheckJobLines},
    {"ppd_codes", &CheckPpdCodes},
    {"paper_profile_cache", &CheckPaperProfileCache},
    {"trimming_profile_cache", &CheckTrimmingProfileCache},
    {"target_settings_cache", &CheckTargetSettingsCache},
    {"saved_settings", &CheckSavedSettings}, {"stored_user_data", &CheckStoredUserData},
    {"auth_description", &CheckAuthDescription},
    {"peer_message", &CheckPeerMessage},   {"plix_values", &CheckPlixValues},
    {"pipe_frames", &CheckPipeFrames},
    {"keychain_record", &CheckKeyChainRecord},
    {"wol_request", &CheckWolRequest},
    {"plix_functions", &CheckPlixFunctions},
    {"app_settings", &CheckAppSettings},
    {"os_languages", &CheckOsLanguages},
    {"page_setup", &CheckPageSetup},
    {"queue_ppd", &CheckQueuePpd},
    {"txt_values", &CheckTxtValues},
    {"pipe_operations", &CheckPipeOperations},
    {"helper_start", &CheckHelperStart},
    {"peer_requests", &CheckPeerRequests},
    {"device_text", &CheckDeviceText},
    {"snmp_answer", &CheckSnmpAnswer},
    {"soap_answer", &CheckSoapAnswer},
    {"relay_controls", &CheckRelayControls},
    {"device_forms", &CheckDeviceForms},
    {"installed_options_and_trays", &CheckInstalledOptionsAndTrays},
    {"device_lists", &CheckDeviceLists},
    {"auth_capabilities", &CheckAuthCapabilities},
    {"relay_server_settings", &CheckRelayServerSettings},
    {"login_answer", &CheckLoginAnswer},
    {"general_panel_rows", &CheckGeneralPanelRows},
    {"snmp_bindings", &CheckSnmpBindings},
    {"http_answers", &CheckHttpAnswers},
    {"queue_units", &CheckQueueUnits},
};

// Names the target in test output instead of its bytes.
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

// The failure handler is a plain function pointer that can carry no state, so Collect leaves its
// messages here for the test body to read.
std::vector<std::string> g_failures;

void Collect(const std::string& message)
{
    g_failures.push_back(message);
}

// The regular files of a folder, sorted; none when it does not exist.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr)
        return files;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        // The leading dot drops the entries "." and ".." together with hidden files.
        if (name.empty() || name[0] == '.')
            continue;
        files.push_back(folder + "/" + name);
    }
    closedir(directory);
    // readdir promises no order; sorting makes the inputs run and report in the same order on each
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const std::string& path)
{
    // Binary mode and the stream-buffer iterators keep each byte, whitespace and zeros included. A
    // file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzReplayTest : public ::testing::TestWithParam<Target> {};
}  // namespace

TEST_P(FuzzReplayTest, EverySeedAndRegressionKeepsItsProperties)
{
    const Target target = GetParam();
    const std::string root = PD_FUZZ_INPUTS_DIR;
    const std::vector<std::string> seeds = FilesIn(root + "/corpus/" + target.name);
    // A missing or misspelt corpus folder gives an empty list, which fails here; being EXPECT and
    // not ASSERT, it lets the regressions still run.
    EXPECT_FALSE(seeds.empty()) << "the target has no seed corpus";
    std::vector<std::string> inputs = seeds;
    const std::vector<std::string> regressions = FilesIn(root + "/regressions/" + target.name);
    inputs.insert(inputs.end(), regressions.begin(), regressions.end());

    // From here a broken property comes back through Collect instead of aborting, and
    // PD_FUZZ_REQUIRE then leaves the function it stands in, so the next input still runs.
    PdSetFuzzFailureHandler(&Collect);
    for (const std::string& path : inputs) {
        // Cleared for each input, so a message is reported with the path that caused it.
        g_failures.clear();
        const std::string bytes = ReadFile(path);
        target.check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        for (const std::string& failure : g_failures)
            ADD_FAILURE() << path << ": " << failure;
    }
    // Back to the aborting default, so that Collect gets nothing outside this test.
    PdSetFuzzFailureHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(sc_targets),
                         [](const ::testing::TestParamInfo<Target>& param) { return std::string(param.param.name); });
