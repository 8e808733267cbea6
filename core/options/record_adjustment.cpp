#include "core/options/record_adjustment.h"

#include "core/options/record_adjustment_steps.h"

void PdVerifyCoreData(const PdInstallableOptions& options, PdCoreData& record,
                      std::list<PdDataTraitReference>* changed, TlSharedPointer<VexaPrinterData> deviceData)
{
    PdAdjustToInstalledOptions(options, record, changed);
    if (deviceData.get() != nullptr)
        PdAdjustToDeviceData(options, record, changed, *deviceData.get());
}
