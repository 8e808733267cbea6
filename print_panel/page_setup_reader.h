#pragma once
// The print dialog's page setup (paper, orientation, input slot, copies) as the 141-byte platform
// data the settings record merges.

#include "core/definitions/definition_enums.h"
#include "core/paper/platform_data.h"
#include "platform/print_dialog.h"

// The input-slot choice whose PPD code the print settings' "InputSlot" names: 0 without a text
// value, PdPlatformData::sc_keepInputSlot for a name no choice has.
unsigned char PdGetPanelInputSlot(const PmPrintSettings* settings);

// 1 for landscape and reverse landscape; 0 otherwise and without a page format.
unsigned char PdGetPanelOrientation(const PmPageFormat* pageFormat);

// The print settings' copy count, else the default copy count; the low 16 bits.
unsigned short PdGetPanelCopies(const PmPrintSettings* settings);

// Fills `data` from the dialog. Page names are the page-size texts in `language` (the PPD's). A
// custom paper keeps its own name; every paper carries its size in the custom-size fields.
// Without a page format the paper stays the platform data's default.
void PdReadPanelPlatformData(const PmPrintDialogCallback& callback, PdLanguage_e language, PdPlatformData& data);
