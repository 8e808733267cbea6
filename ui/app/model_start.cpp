/*
 * Hands the model what it needs to start, with or without a printer. The start for a peer's
 * printer first copies its arguments into a single static record, which tests read back by
 * reference, and then passes the model pointers to the caller's own data. The start without a peer
 * leaves that record untouched.
 */
#include "ui/app/model_start.h"

namespace {

PdPeerPrinterStartForTests& LastPeerPrinterStart()
{
    static PdPeerPrinterStartForTests s_start;
    return s_start;
}

}  // namespace

void PdStartModelForPeerPrinter(PdAppModel& model, const PdCoreData& record, const PdPlatformData& platform,
                                const wxString& printerId, const wxString& uiPrinterName,
                                const wxString& hostName)
{
    PdPeerPrinterStartForTests& start = LastPeerPrinterStart();
    // Noted before the model starts, so the copy stands even if the start throws.
    ++start.calls;
    start.record = record;
    start.platform = platform;
    start.printerId = printerId;
    start.uiPrinterName = uiPrinterName;
    start.hostName = hostName;

    // The wide texts live until the start returns.
    const std::wstring realName = printerId.ToStdWstring();
    const std::wstring uiName = uiPrinterName.ToStdWstring();
    const std::wstring host = hostName.ToStdWstring();
    // Fields not set below keep the defaults of the structure.
    PdAppModel::InitializePrinterDriverAppParameters parameters;
    parameters.coreData = &record;
    parameters.platformData = &platform;
    parameters.realPrinterName = realName.c_str();
    parameters.uiPrinterName = uiName.c_str();
    parameters.hostName = host.c_str();
    parameters.configPathFlags = PlixData::ConfigPathUserFolder;
    model.InitializePrinterDriverApp(parameters);
}

void PdStartModelWithoutPeer(PdAppModel& model)
{
    model.ReadUserLanguage();
}

const PdPeerPrinterStartForTests& PdGetPeerPrinterStartForTests()
{
    return LastPeerPrinterStart();
}
