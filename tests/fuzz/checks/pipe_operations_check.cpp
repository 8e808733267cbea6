// What the print panel and the settings helper do with the frames of the pipe channel once read:
// the input's frames go to a panel on the sample PPD and to the helper's channel. The panel
// answers a frame of an answered type with exactly one frame of that type and the table's size
// and nothing else; it takes the helper's process id only from a frame of its size; its record
// stays a whole record of this build. The helper raises the dialog exactly for a window level of
// its size, to that level, and a record from settings_ui is taken exactly when it is a whole
// record that verifies unchanged, else the one before stays. Keychain frames for the driver's own service are left out: they reach the user's real
// keychain, which no fuzzer may fill.
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/verification/record_verification.h"
#include "print_panel/helper/settings_helper.h"
#include "print_panel/keychain_request.h"
#include "print_panel/pipe_channel.h"
#include "print_panel/settings_panel.h"
#include "tests/fuzz/fuzz_check.h"

#include <cups/ppd.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Frames_t = std::vector<std::pair<std::int32_t, std::vector<unsigned char>>>;

const std::string sc_magic = "TALMOPDE1";

// A pipe both of whose ends stay in this process; the reading end never blocks.
struct LocalPipe {
    LocalPipe()
    {
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            fds[0] = fds[1] = -1;
    }
    ~LocalPipe()
    {
        for (const int fd : fds)
            if (fd >= 0)
                close(fd);
    }
    LocalPipe(const LocalPipe&) = delete;
    LocalPipe& operator=(const LocalPipe&) = delete;
    int fds[2] = {-1, -1};
};

// Everything the reading end holds now, as frames.
Frames_t Drain(int fd)
{
    Frames_t frames;
    PdPipeFrameReader reader(sc_magic);
    unsigned char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        reader.Feed(buffer, static_cast<std::size_t>(got),
                    [&frames](std::int32_t type, const std::vector<unsigned char>& payload) {
                        frames.emplace_back(type, payload);
                    });
    }
    return frames;
}

struct SamplePpd {
    SamplePpd() : ppd(ppdOpenFile(PD_FUZZ_SAMPLE_PPD_PATH)) {}
    ~SamplePpd()
    {
        if (ppd != nullptr)
            ppdClose(ppd);
    }
    SamplePpd(const SamplePpd&) = delete;
    SamplePpd& operator=(const SamplePpd&) = delete;
    ppd_file_t* ppd;
};

bool IsWholeRecord(const PdCoreData& record)
{
    return record.GetVersion() == PdGetCoreDataVersion();
}

bool CheckPanel(const Frames_t& frames)
{
    static const SamplePpd s_ppd;
    if (s_ppd.ppd == nullptr)
        return true;
    PmPrintSettings settings;
    PmHostWindow window;
    window.level = PmWindowLevel_Floating;
    window.isActive = [] { return true; };
    PmPrintDialogCallback callback{&settings, nullptr, s_ppd.ppd};
    callback.window = &window;
    const auto panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, "/tmp");
    if (panel == nullptr)
        return false;
    LocalPipe answers;
    if (answers.fds[0] < 0)
        return true;
    PipeCommunication channel(sc_magic, panel.get(), dup(answers.fds[1]));
    panel->SetPipeCommunication(&channel);
    panel->SetPdeWindowLevel(window.level);

    for (const auto& [type, payload] : frames) {
        const std::int32_t pidBefore = panel->GetProcessIdOfUi();
        panel->HandlePipeOperation(type, payload);
        const Frames_t answered = Drain(answers.fds[0]);
        const PdPipeFrameTypeInfo* info = PdFindPipeFrameType(type);
        // A keychain request without a payload is no request.
        const bool keychain = type == PdPipeFrame_GetKeyChainPassword || type == PdPipeFrame_SetKeyChainPassword;
        const bool answerExpected = info != nullptr && info->answered && !(keychain && payload.empty());
        if (answered.size() != (answerExpected ? 1u : 0u))
            return false;
        if (answerExpected && (answered[0].first != type || answered[0].second.size() != info->answerSize))
            return false;
        std::int32_t pid = pidBefore;
        if (type == PdPipeFrame_UiProcessId && payload.size() == sizeof pid)
            std::memcpy(&pid, payload.data(), sizeof pid);
        if (panel->GetProcessIdOfUi() != pid || !IsWholeRecord(panel->GetCoreData()))
            return false;
    }
    panel->SetPipeCommunication(nullptr);
    return true;
}

bool CheckHelper(const Frames_t& frames)
{
    static std::vector<long long> s_raised;
    static LocalPipe s_toPanel;
    static LocalPipe s_fromPanel;
    static PdSettingsHelperChannel s_channel(sc_magic, dup(s_toPanel.fds[1]), s_fromPanel.fds[0],
                                             [](long long level) { s_raised.push_back(level); });
    s_raised.clear();
    std::vector<long long> expected;
    PdSettingsHelperStart start;
    start.record = std::make_unique<PdCoreData>(PdGetCoreDefaults());
    PdSettingsHelperServer server(start, s_channel);
    for (const auto& [type, payload] : frames) {
        s_channel.HandlePipeOperation(type, payload);
        if (type == PdPipeFrame_WindowLevel && payload.size() == sizeof(long long)) {
            long long level = 0;
            std::memcpy(&level, payload.data(), sizeof level);
            expected.push_back(level);
        }
        if (type != PdPipeFrame_CoreData)
            continue;
        const PdCoreData before = server.GetCoreData();
        const bool taken = server.SetCoreData(payload.data(), payload.size());
        Drain(s_toPanel.fds[0]);  // the record the helper passes on to the panel
        const PdCoreData& kept = server.GetCoreData();
        if (taken && payload.size() != sizeof(PdCoreData))
            return false;
        // A record taken is the image as the verification leaves it; one refused leaves the record.
        PdCoreData wanted = before;
        if (taken) {
            std::memcpy(wanted.GetImage(), payload.data(), sizeof(PdCoreData));
            PdVerifyCoreData(wanted);
        }
        PdCoreData verified = kept;
        if (std::memcmp(kept.GetImage(), wanted.GetImage(), sizeof(PdCoreData)) != 0 || !IsWholeRecord(kept) ||
            !PdVerifyCoreData(verified) || std::memcmp(verified.GetImage(), kept.GetImage(), sizeof(PdCoreData)) != 0)
            return false;
    }
    return s_raised == expected;
}

}  // namespace

void CheckPipeOperations(const std::uint8_t* data, std::size_t size)
{
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    Frames_t frames;
    PdPipeFrameReader reader(sc_magic);
    reader.Feed(data, size, [&frames](std::int32_t type, const std::vector<unsigned char>& payload) {
        const bool keychain = type == PdPipeFrame_GetKeyChainPassword || type == PdPipeFrame_SetKeyChainPassword;
        if (keychain && PdIsDriverKeyChainService(PdReadKeyChainRequest(payload.data(), payload.size()).service))
            return;
        frames.emplace_back(type, payload);
    });
    PD_FUZZ_REQUIRE(CheckPanel(frames));
    PD_FUZZ_REQUIRE(CheckHelper(frames));
}
