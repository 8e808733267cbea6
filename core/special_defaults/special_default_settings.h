#pragma once
// The few defaults that depend on the print queue and the device rather than on the feature
// definitions: two-sided printing as the queue's PPD sets it, face-up output by the device's
// factory setting, full bleed and, in the settings application, the copy-protection text in the
// dialog's language. A record is completed with them once; the mark travels with it.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

#include <list>

struct ppd_file_s;

// Who asks.
enum PdUpdateSpecialDefaultSettingSource_e : int {
    // A reference record that must not be marked: only the duplex default (and the copy-protection
    // language) apply.
    PdUpdateSpecialDefaultSettingSource_Reference = 0,
    // A record of the plug-in mode: every special default, record marked.
    PdUpdateSpecialDefaultSettingSource_Plix = 1,
    // A record of the print-dialog modes: the duplex default (and the copy-protection language),
    // record marked.
    PdUpdateSpecialDefaultSettingSource_PrintDialog = 2,
};

// True, with `on`, when exactly one of the choices "On" and "Off" of the PPD's default-duplex
// option is marked. Without a PPD, or with none or both marked: false.
bool GetDefaultDuplex(bool& on, ppd_file_s* ppd);

// Where the settings application's dialog language comes from. The print filter has no dialog
// language and installs none: its records keep their copy-protection language.
using PdDialogLanguageSource_t = PdLanguage_e (*)();
// Null removes the source. Returns the source installed before.
PdDialogLanguageSource_t PdInstallDialogLanguageSource(PdDialogLanguageSource_t source);

// The copy-protection language for a dialog language: French 1, Italian 2, German 3, Spanish 4,
// Japanese 5, any other 0 (English).
unsigned char PdCopyProtectLanguageFor(PdLanguage_e language);

// Nothing for a record that already carries the mark. Duplex, face-up and full bleed go through
// the constraint engine, so dependent features follow and land in `changed` (may be null); the
// copy-protection language, when a dialog language source is installed, is set directly. True
// when the record changed.
bool PdUpdateSpecialDefaultSettings(PdCoreData& record, const PdInstallableOptions* options,
                                    PdUpdateSpecialDefaultSettingSource_e source, ppd_file_s* ppd,
                                    std::list<PdDataTraitReference>* changed);

// The same with the PPD the printing system hands out for the queue (its defaults marked); without
// one, or one that cannot be opened, duplex stays and the rest applies. The temporary copy is
// always removed. False for a null name.
bool PdUpdateSpecialDefaultSettings(PdCoreData& record, const PdInstallableOptions* options,
                                    const wchar_t* realPrinterName, PdUpdateSpecialDefaultSettingSource_e source);
