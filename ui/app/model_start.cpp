#include "ui/app/model_start.h"

// The model does not hold the start mode, the UI mode flags and the names yet: until it does they
// are kept here, for the one application of the process.
namespace {

struct StartState {
    int startMode = 0;
    unsigned int uiModeFlags = 0;
    wxString realPrinterName;
    wxString uiPrinterName;
    wxString hostName;
};

StartState& State(const PdAppModel& /*model*/)
{
    static StartState s_state;
    return s_state;
}

PdPeerPrinterStartForTests& LastPeerPrinterStart()
{
    static PdPeerPrinterStartForTests s_start;
    return s_start;
}

constexpr unsigned int sc_plixFlag = 2;

}  // namespace

PdAppModel* PdPointAppModelAt(PdAppModel* model)
{
    return PdSetAppModelForTests(model);
}

void PdStartModelForPeerPrinter(PdAppModel& model, const PdCoreData& record, const PdPlatformData& platform,
                                const wxString& printerId, const wxString& uiPrinterName,
                                const wxString& hostName)
{
    PdPeerPrinterStartForTests& start = LastPeerPrinterStart();
    ++start.calls;
    start.record = record;
    start.platform = platform;
    start.printerId = printerId;
    start.uiPrinterName = uiPrinterName;
    start.hostName = hostName;

    StartState& state = State(model);
    state.uiModeFlags = 0;
    state.realPrinterName = printerId;
    state.uiPrinterName = uiPrinterName;
    state.hostName = hostName;
    model.GetCoreData() = record;
}

int PdGetStartMode(const PdAppModel& model)
{
    return State(model).startMode;
}

void PdSetStartMode(PdAppModel& model, int startMode)
{
    State(model).startMode = startMode;
}

unsigned int PdGetUiModeFlags(const PdAppModel& model)
{
    return State(model).uiModeFlags;
}

void PdSetUiModeFlags(PdAppModel& model, unsigned int flags)
{
    State(model).uiModeFlags = flags;
}

int PdGetPlixMode(const PdAppModel& model)
{
    if ((State(model).uiModeFlags & sc_plixFlag) == 0)
        return 0;
    return State(model).realPrinterName.empty() ? 2 : 1;
}

wxString PdGetRealPrinterName(const PdAppModel& model)
{
    return State(model).realPrinterName;
}

wxString PdGetUiPrinterName(const PdAppModel& model)
{
    return State(model).uiPrinterName;
}

const PdPeerPrinterStartForTests& PdGetPeerPrinterStartForTests()
{
    return LastPeerPrinterStart();
}

void PdSetPrinterNamesForTests(PdAppModel& model, const wxString& realPrinterName, const wxString& uiPrinterName)
{
    State(model).realPrinterName = realPrinterName;
    State(model).uiPrinterName = uiPrinterName;
}
