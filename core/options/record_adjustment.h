#pragma once
// Adjusting a settings record to the installed options and to the lists the device delivers:
// every value the options or the device data make unusable is set back through the constraint
// cascade, so the record stays consistent. The settings dialog's alone; the filter and the print
// panel never adjust records.

#include <list>

#include "core/paper/vexa_printer_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"
#include "util/base/shared_pointer.h"

// Adjusts the record in place; every feature it changes is appended to the changed list when one
// is given. An empty device-data view adjusts to the options alone. Not to be confused with the
// one-argument verification of records from outside, which checks bounds and the version word.
void PdVerifyCoreData(const PdInstallableOptions& options, PdCoreData& record,
                      std::list<PdDataTraitReference>* changed, TlSharedPointer<VexaPrinterData> deviceData);
