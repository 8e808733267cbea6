// A stand-in for the settings_ui program in the helper's tests: writes its process id and
// environment into its home folder, then, as the dialog would, connects to the helper over the
// peer link, reads the record and the window level, and applies a changed record when the printer
// id says "ok", ends with an error for "fail" (any other id cancels); then it closes.
#include "core/record/core_data.h"
#include "platform/peer_link.h"
#include "platform/peer_protocol.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern char** environ;

int main()
{
    const char* home = std::getenv("HOME");
    const char* connection = std::getenv("TALMOPDECONNECTION");
    if (home == nullptr || connection == nullptr)
        return 2;
    {
        std::ofstream out(std::string(home) + "/ui_started.txt");
        out << "pid=" << getpid() << "\n";
        for (char** entry = environ; *entry != nullptr; ++entry)
            out << *entry << "\n";
    }
    std::string error;
    std::unique_ptr<PdPeerLink> link = PdPeerLink::Connect(connection, getppid(), error);
    if (!link)
        return 3;
    PdPeerServerProxy server(std::move(link));
    std::optional<std::string> record;
    std::optional<std::string> printerId;
    std::int64_t level = 0;
    if (!server.SetDelegate() || !server.GetCoreData(record) || !record || record->size() != sizeof(PdCoreData)
        || !server.GetPrinterId(printerId) || !printerId || !server.GetPdeWindowLevel(level))
        return 4;
    std::ofstream(std::string(home) + "/ui_level.txt") << level;
    if (*printerId == "fail") {
        server.UiClosed();
        return 7;  // as a dialog that ended with an error
    }
    if (*printerId == "ok") {
        PdCoreData changed;
        std::memcpy(changed.GetImage(), record->data(), sizeof changed);
        changed.Member<DtFileName>().SetVal("OK over the peer link");
        if (!server.SetCoreData(std::string(reinterpret_cast<const char*>(changed.GetImage()), sizeof changed)))
            return 5;
    }
    server.UiClosed();
    return 0;
}
