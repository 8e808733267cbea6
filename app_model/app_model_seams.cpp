// The observer of the stand-ins, and the stand-ins the model calls in place of what later
// subsystems build. Each reports its call and changes nothing, except the least form of the
// whole-record intake, which start-up cannot do without.

#include "app_model/app_model_seams.h"

#include "app_model/app_model.h"
#include "core/verification/record_verification.h"

namespace {

PdAppSeamObserver_t s_observer = nullptr;

}  // namespace

void PdSetAppSeamObserver(PdAppSeamObserver_t observer)
{
    s_observer = observer;
}

bool PdReportAppSeamCall(PdAppSeamCall& call)
{
    return s_observer != nullptr && s_observer(call);
}

void PdReportAppSeamCall(const char* name, std::int64_t value)
{
    PdAppSeamCall call;
    call.name = name;
    call.value = value;
    PdReportAppSeamCall(call);
}

void PdAppModel::UpdateLocale()
{
    PdReportAppSeamCall("UpdateLocale", m_Language.Val());
}

// The community and the SNMPv3 passwords live in the keychain only, never in the configuration
// file; until the keychain layer reads them they keep their defaults.
void PdAppModel::ReadHostCredentialsFromKeyChain()
{
    PdReportAppSeamCall("ReadHostCredentialsFromKeyChain");
}

void PdAppModel::GetPaperProfiles()
{
    PdReportAppSeamCall("GetPaperProfiles");
}

void PdAppModel::GetTrimmingProfiles()
{
    PdReportAppSeamCall("GetTrimmingProfiles");
}

void PdAppModel::ReadNormalPapers()
{
    PdReportAppSeamCall("ReadNormalPapers");
}

void PdAppModel::ReadTrimLinePapers()
{
    PdReportAppSeamCall("ReadTrimLinePapers");
}

void PdAppModel::GetColorProfiles()
{
    PdReportAppSeamCall("GetColorProfiles");
}

void PdAppModel::GetTargetSettings()
{
    PdReportAppSeamCall("GetTargetSettings");
}

void PdAppModel::UninitializePaperProfileAutoAdaption()
{
    PdReportAppSeamCall("UninitializePaperProfileAutoAdaption");
}

void PdAppModel::InitializePaperProfileAutoAdaption()
{
    PdReportAppSeamCall("InitializePaperProfileAutoAdaption");
}

// The least intake: the platform data and the whole record are taken as given, and the record
// passes the gate for records from outside. Taking only the writable features and refreshing the
// listeners come with the listener hub.
void PdAppModel::SetPlatformDataAndCoreData(const PdPlatformData* platform, const PdCoreData* record,
                                            unsigned int flags)
{
    PdAppSeamCall call;
    call.name = "SetPlatformDataAndCoreData";
    call.value = flags;
    call.data = record;
    PdReportAppSeamCall(call);
    if (platform != nullptr)
        m_platformData = *platform;
    if (record != nullptr) {
        m_coreData = *record;
        PdVerifyCoreData(m_coreData);
    }
}

void PdAppModel::LoadPersistentUserData()
{
    PdReportAppSeamCall("PersistentUserData::Load");
}

void PdAppModel::UpdatePaperProfiles()
{
    PdReportAppSeamCall("UpdatePaperProfiles");
}

void PdAppModel::UpdateColorProfiles()
{
    PdReportAppSeamCall("UpdateColorProfiles");
}

void PdAppModel::UpdateAuthenticationServerSettings()
{
    PdReportAppSeamCall("UpdateAuthenticationServerSettings");
}

void PdAppModel::UpdateMediaInformation()
{
    PdReportAppSeamCall("UpdateMediaInformation");
}

void PdAppModel::UpdateTrimmingProfiles()
{
    PdReportAppSeamCall("UpdateTrimmingProfiles");
}

void PdAppModel::SetAllEnabledAndVisibleFeatures(const TlSharedPointer<VexaPrinterData>& constraintData,
                                                 std::list<PdDataTraitReference>& changed)
{
    PdAppSeamCall call;
    call.name = "SetAllEnabledAndVisibleFeatures";
    call.data = constraintData.get();
    call.changed = &changed;
    PdReportAppSeamCall(call);
}

void PdAppModel::UpdateBoundListeners(const std::list<PdDataTraitReference>& changed, unsigned int flags)
{
    PdAppSeamCall call;
    call.name = "UpdateBoundListeners";
    call.value = flags;
    call.changed = &changed;
    // The record of the current change starts afresh with every full refresh, before anyone hears
    // of it: the one step of the notification pass that the Set operation relies on already.
    if ((flags & 4096) != 0)
        m_setCallState.Clear();
    PdReportAppSeamCall(call);
}
