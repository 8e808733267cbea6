// A stand-in for the settings helper in the panel's tests: it writes what it was started with into
// its home folder, reports a UI process id, asks for the window level, and applies a changed record
// when its printer id says "ok" (any other id cancels).
#include "core/record/core_data.h"
#include "print_panel/pipe_channel.h"
#include "util/codecs/hex.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string sc_magic = std::getenv("TALMOPDECONNECTION") != nullptr ? std::getenv("TALMOPDECONNECTION") : "";

void Send(std::int32_t type, const void* payload, std::size_t size)
{
    const std::vector<unsigned char> frame = PdCreatePipeFrame(sc_magic, type, payload, size);
    std::size_t written = 0;
    while (written < frame.size()) {
        const ssize_t result = write(STDOUT_FILENO, frame.data() + written, frame.size() - written);
        if (result <= 0)
            std::exit(3);
        written += static_cast<std::size_t>(result);
    }
}

std::optional<std::vector<unsigned char>> AwaitAnswer(std::int32_t type)
{
    PdPipeFrameReader reader(sc_magic);
    std::optional<std::vector<unsigned char>> answer;
    unsigned char buffer[4096];
    while (!answer) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            return std::nullopt;
        reader.Feed(buffer, static_cast<std::size_t>(got),
                    [&answer, type](std::int32_t frameType, const std::vector<unsigned char>& payload) {
                        if (frameType == type)
                            answer = payload;
                    });
    }
    return answer;
}

}  // namespace

int main()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr || sc_magic.empty())
        return 2;
    const std::string folder = home;
    {
        std::ofstream environment(folder + "/environment.txt");
        for (char** entry = environ; *entry != nullptr; ++entry)
            environment << *entry << "\n";
    }
    const std::int32_t pid = 31337;
    Send(PdPipeFrame_UiProcessId, &pid, sizeof pid);
    Send(PdPipeFrame_PdeWindowLevel, nullptr, 0);
    const auto level = AwaitAnswer(PdPipeFrame_PdeWindowLevel);
    if (level && level->size() == 8) {
        long long value = 0;
        std::memcpy(&value, level->data(), 8);
        std::ofstream(folder + "/level.txt") << value;
    }
    const char* printerId = std::getenv("TALMOPRINTERID");
    if (printerId != nullptr && std::string(printerId) == "ok") {
        PdCoreData record;
        const char* hex = std::getenv("TALMOCOREDATA");
        if (hex == nullptr || TlHexDecode(hex, record.GetImage(), sizeof record) != sizeof record)
            return 4;
        record.Member<DtFileName>().SetVal("from the helper");
        Send(PdPipeFrame_CoreData, record.GetImage(), sizeof record);
    }
    return 0;
}
