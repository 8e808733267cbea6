/*
 * Runs the helper's side of the conversation with the print panel. PdReadSettingsHelperStart turns
 * environment variables into start values; the channel then sends frames to the panel, while a
 * thread of its own reads what comes back. The server object sits on both: it answers from the
 * start values and updates them with what the channel brings. It dereferences the record without a
 * check, so the start must have been read as Ready first.
 */
#include "print_panel/helper/settings_helper.h"

#include "core/defaults/core_defaults.h"
#include "core/paper/platform_data_image.h"
#include "core/verification/record_image_check.h"
#include "print_panel/keychain_request.h"
#include "util/codecs/hex.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Stands for no answer and for an answer of the wrong size alike.
constexpr OSStatus sc_noAnswer = -25293;

// Copies at most 511 bytes and never writes the last one, so the field ends in a zero only if the
// caller cleared the record first.
void CopyText(char (&field)[512], const std::string& text)
{
    std::strncpy(field, text.c_str(), sizeof field - 1);
}

}  // namespace

namespace {

// The bytes of a hex image of exactly `size` bytes; empty for any other text.
std::vector<unsigned char> WholeHexImage(const std::string& text, std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    // The length is compared before decoding: for a size of 2, "0aFF" gives two bytes and "0aF"
    // gives an empty vector.
    if (text.size() != 2 * size || text.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos
        || TlHexDecode(text, bytes.data(), size) != size)
        return {};
    return bytes;
}

}  // namespace

// Stops at the first value that fails, leaving `start` partly filled, so it is usable only after
// Ready. A missing printer id, window level or user name does not fail the start.
PdSettingsHelperStart_e PdReadSettingsHelperStart(const std::function<const char*(const char*)>& getVariable,
                                                  PdSettingsHelperStart& start)
{
    // A missing variable and an empty one become the same empty string.
    auto text = [&getVariable](const char* name) {
        const char* value = getVariable(name);
        return value != nullptr ? std::string(value) : std::string();
    };
    start.connectionName = text("TALMOPDECONNECTION");
    if (start.connectionName.empty())
        return PdSettingsHelperStart_NoConnection;
    // The image is read into an existing record, so one is made from the defaults first. On
    // BadRecord `start.record` is therefore not null, yet does not hold the panel's settings.
    start.record = std::make_unique<PdCoreData>(PdGetCoreDefaults());
    const std::vector<unsigned char> record = WholeHexImage(text("TALMOCOREDATA"), sizeof(PdCoreData));
    if (PdTakeCoreDataImage(record.data(), record.size(), *start.record) == PdRecordImage_Refused)
        return PdSettingsHelperStart_BadRecord;
    const std::vector<unsigned char> platform = WholeHexImage(text("TALMOPLATFORMDATA"), sizeof(PdPlatformData));
    if (!PdTakePlatformDataImage(platform.data(), platform.size(), start.platformData))
        return PdSettingsHelperStart_BadPlatformData;
    start.printerId = text("TALMOPRINTERID");
    const std::string level = text("TALMOPDEWINDOWLEVEL");
    char* end = nullptr;
    const long long value = std::strtoll(level.c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, while "12px" and an empty text give 0.
    start.windowLevel = !level.empty() && end != nullptr && *end == '\0' ? value : 0;
    start.userName = text("TALMOUSERNAME");
    return PdSettingsHelperStart_Ready;
}

const char* PdDescribeSettingsHelperStart(PdSettingsHelperStart_e result)
{
    switch (result) {
    case PdSettingsHelperStart_Ready:
        break;
    case PdSettingsHelperStart_NoConnection:
        return "not started by the print panel";
    case PdSettingsHelperStart_BadRecord:
        return "the settings handed over (TALMOCOREDATA) are no whole settings record of this version";
    case PdSettingsHelperStart_BadPlatformData:
        return "the page setup handed over (TALMOPLATFORMDATA) is no whole page setup";
    }
    return "";
}

PdSettingsHelperChannel::PdSettingsHelperChannel(const std::string& magic, int toPanel, int fromPanel,
                                                 Raise_t raise)
    : m_raise(std::move(raise)), m_channel(magic, this, toPanel), m_fromPanel(fromPanel)
{
    if (pipe2(m_stopRead, O_CLOEXEC) != 0)
        m_stopRead[0] = m_stopRead[1] = -1;
    // Started last, since the thread uses the channel, the descriptors and the stop pipe at once.
    m_reader = std::thread([this] {
        for (;;) {
            // If the stop pipe could not be made, only the first entry is polled and the second
            // keeps its zero `revents`.
            pollfd entries[2] = {{m_fromPanel, POLLIN, 0}, {m_stopRead[0], POLLIN, 0}};
            const int ready = poll(entries, m_stopRead[0] >= 0 ? 2 : 1, -1);
            if (ready < 0)
                continue;
            // Tested before the panel's data, so a stop wins when both are ready. The destructor
            // invalidates the channel itself after the join.
            if (entries[1].revents != 0)
                return;
            // Any event counts, not just POLLIN: a closed pipe may report POLLHUP alone, and
            // DataAvailable must then run to end the loop.
            if (entries[0].revents != 0 && !m_channel.DataAvailable(m_fromPanel))
                break;
        }
        // The panel has gone: nobody will answer any more.
        m_channel.Invalidate();
    });
}

PdSettingsHelperChannel::~PdSettingsHelperChannel()
{
    // The byte's value is never read; its arrival wakes the poll.
    if (m_stopRead[1] >= 0)
        static_cast<void>(write(m_stopRead[1], "x", 1));
    // The join comes before the descriptors are closed because the thread still polls them, and
    // destroying a joinable thread would end the process. m_fromPanel stays open, as it belongs to
    // the caller.
    m_reader.join();
    m_channel.Invalidate();
    for (int fd : m_stopRead)
        if (fd >= 0)
            close(fd);
}

void PdSettingsHelperChannel::SendUiProcessId(std::int32_t pid)
{
    m_channel.WriteToPipe(PdPipeFrame_UiProcessId, &pid, sizeof pid);
}

void PdSettingsHelperChannel::ApplyRecord(const PdCoreData& record)
{
    // Sends sizeof(PdCoreData) bytes, the same size that the start demands of the hex image.
    m_channel.WriteToPipe(PdPipeFrame_CoreData, record.GetImage(), sizeof record);
}

std::optional<bool> PdSettingsHelperChannel::IsAppActive()
{
    const auto answer = m_channel.WriteToPipeAndWaitForAnswer(PdPipeFrame_IsAppActive, nullptr, 0);
    // An answer of another size is treated as silence, so the caller can tell "not active" from
    // "no answer".
    if (!answer || answer->size() != 1)
        return std::nullopt;
    return (*answer)[0] != 0;
}

std::optional<long long> PdSettingsHelperChannel::GetPdeWindowLevel()
{
    const auto answer = m_channel.WriteToPipeAndWaitForAnswer(PdPipeFrame_PdeWindowLevel, nullptr, 0);
    if (!answer || answer->size() != sizeof(long long))
        return std::nullopt;
    long long level = 0;
    std::memcpy(&level, answer->data(), sizeof level);
    return level;
}

// Both keychain calls share this exchange: one fixed-size record goes out and one of the same size
// must return, with the status and, for a read, the password.
OSStatus PdSettingsHelperChannel::AskKeyChain(std::int32_t type, const std::string& service,
                                              const std::string& account, const std::string& password,
                                              std::string* answerPassword)
{
    KeyChainPasswordInfo request;
    // Clears padding and unused field ends, so no leftover stack contents go down the pipe, and
    // provides the final zeros that CopyText relies on.
    std::memset(&request, 0, sizeof request);
    CopyText(request.service, service);
    CopyText(request.account, account);
    CopyText(request.password, password);
    auto answer = m_channel.WriteToPipeAndWaitForAnswer(type, &request, sizeof request);
    // Wiped before the answer is judged, so the early return below leaves no password in
    // `request`.
    PdWipeKeyChainRecord(request);
    if (!answer || answer->size() != sizeof(KeyChainPasswordInfo))
        return sc_noAnswer;
    KeyChainPasswordInfo record = PdReadKeyChainRequest(answer->data(), answer->size());
    std::fill(answer->begin(), answer->end(), 0);
    // On any other status the caller's string keeps its old value.
    if (answerPassword != nullptr && record.status == errSecSuccess)
        *answerPassword = record.password;
    // Taken out first, because the wipe clears the record.
    const OSStatus status = record.status;
    PdWipeKeyChainRecord(record);
    return status;
}

OSStatus PdSettingsHelperChannel::GetKeyChainPassword(const std::string& service, const std::string& account,
                                                      std::string& password)
{
    return AskKeyChain(PdPipeFrame_GetKeyChainPassword, service, account, std::string(), &password);
}

OSStatus PdSettingsHelperChannel::SetKeyChainPassword(const std::string& service, const std::string& account,
                                                      const std::string& password)
{
    return AskKeyChain(PdPipeFrame_SetKeyChainPassword, service, account, password, nullptr);
}

// Runs on the channel's reading thread, so the callback must be fit to be called there. Frames of
// another type or size are dropped, and an empty callback is skipped because calling it would
// throw.
void PdSettingsHelperChannel::HandlePipeOperation(std::int32_t type, const std::vector<unsigned char>& payload)
{
    if (type != PdPipeFrame_WindowLevel || payload.size() != sizeof(long long) || !m_raise)
        return;
    long long level = 0;
    std::memcpy(&level, payload.data(), sizeof level);
    m_raise(level);
}

bool PdSettingsHelperServer::SetCoreData(const unsigned char* data, std::size_t size)
{
    if (PdTakeCoreDataImage(data, size, *m_start.record) == PdRecordImage_Refused)
        return false;
    // Sends the record now held, not the incoming bytes, so the panel and GetCoreData agree.
    m_channel.ApplyRecord(*m_start.record);
    return true;
}

long long PdSettingsHelperServer::GetPdeWindowLevel()
{
    const std::optional<long long> level = m_channel.GetPdeWindowLevel();
    // The answer is remembered: started with level 3 and once told 8, a later silence returns 8.
    if (level)
        m_start.windowLevel = *level;
    return m_start.windowLevel;
}

bool PdSettingsHelperServer::IsAppActive()
{
    // Silence counts as not active.
    return m_channel.IsAppActive().value_or(false);
}
