// The installed options and the MAC address the model keeps per queue between runs: read at
// start-up, learned from the device, stored for the next start.

#include "app_model/app_model.h"
#include "app_model/device_data/device_communication.h"
#include "core/preferences/mac_address_store.h"

void PdAppModel::ReadLastUsedMacAddress()
{
    unsigned char mac[6] = {};
    PdReadMacAddressFromConfig(m_realPrinterName.ToStdString(wxConvUTF8), mac);
    m_hostData.SetMacAddress(mac);
}

// A device that does not answer changes nothing, not even the stored line.
void PdAppModel::ReadMacAddress()
{
    unsigned char mac[6] = {};
    if (!Communication::GetMacAddress(m_hostData, mac))
        return;
    m_hostData.SetMacAddress(mac);
    SaveMacAddressForNextStart();
}

void PdAppModel::SaveMacAddressForNextStart()
{
    PdWriteMacAddressToConfig(m_realPrinterName.ToStdString(wxConvUTF8), m_hostData.GetMacAddress());
}

bool PdAppModel::ReReadLastUsedInstallableOptions()
{
    m_installableOptions = PdInstallableOptions();
    Config::ReadLastInstallableOptions(m_installableOptions, m_realPrinterName, m_configFileName,
                                       m_configVendorName, m_configGroupPrefix, m_configPathFlags);
    const bool notConfigured = m_installableOptions.Member<DtInstallableOptionsConfigured>().Val() == 0;
    if (notConfigured || !m_uiModeFlags.IsSet(UiMode_NoDeviceAccess)) {
        const bool full = notConfigured || m_GatherOnStartup.Val() == 1;
        Communication::GetInstallableOptions(m_hostData, m_installableOptions, full, IsPlixMode());
    }
    m_installableOptions.Member<DtInstallableOptionsConfigured>().SetVal(1);
    SaveInstallableOptionsForNextStart();
    return notConfigured;
}

void PdAppModel::SaveInstallableOptionsForNextStart()
{
    Config::SaveInstallableOptions(m_installableOptions, m_realPrinterName, m_configFileName, m_configVendorName,
                                   m_configGroupPrefix, m_configPathFlags);
}

void PdAppModel::UpdateBasedDueToInstallableOptions(std::list<PdDataTraitReference>& changed)
{
    const TlSharedPointer<VexaPrinterData> constraintData = MakeConstraintData();
    SetAllEnabledAndVisibleFeatures(constraintData, changed);
    SaveInstallableOptionsForNextStart();
    UpdateBoundListeners(changed, 4096);
}
