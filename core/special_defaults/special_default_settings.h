#pragma once
// The few defaults that depend on the print queue and the device rather than on the feature
// definitions: two-sided printing as the queue's PPD sets it, face-up output by the device's
// factory setting, and full bleed. A record is completed with them once; the mark travels with it.

#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

#include <list>

struct ppd_file_s;

// Who asks.
enum PdUpdateSpecialDefaultSettingSource_e : int {
    // A reference record that must not be marked: only the duplex default applies.
    PdUpdateSpecialDefaultSettingSource_Reference = 0,
    // A record of the plug-in mode: every special default, record marked.
    PdUpdateSpecialDefaultSettingSource_Plix = 1,
    // A record of the print-dialog modes: the duplex default, record marked.
    PdUpdateSpecialDefaultSettingSource_PrintDialog = 2,
};

// True, with `on`, when exactly one of the choices "On" and "Off" of the PPD's default-duplex
// option is marked. Without a PPD, or with none or both marked: false.
bool GetDefaultDuplex(bool& on, ppd_file_s* ppd);

// Nothing for a record that already carries the mark. Values go through the constraint engine, so
// dependent features follow and land in `changed` (may be null). True when the record changed.
bool PdUpdateSpecialDefaultSettings(PdCoreData& record, const PdInstallableOptions* options,
                                    PdUpdateSpecialDefaultSettingSource_e source, ppd_file_s* ppd,
                                    std::list<PdDataTraitReference>* changed);
