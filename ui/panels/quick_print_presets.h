#pragma once
// The three presets of the general panel's quick print buttons (1-sided, 2-sided, booklet) as one
// table of feature values, and the three things done with a preset: a copy of a record changed to
// it through the cascade (for the buttons' preview pictures), the working record changed to it
// through the change pipeline (a click), and whether a record already is it (the selected button).
// Values the installed options rule out are left out of the copy and of the comparison; a click
// leaves them to the pipeline. The booklet folds, stitches and trims only while folding is possible.

#include <array>
#include <cstddef>

class PdAppModel;
class PdCoreData;
class PdInstallableOptions;
class VexaPrinterData;

enum PdQuickPrintPreset_e : int { QuickPrint_Simplex = 0, QuickPrint_Duplex = 1, QuickPrint_Booklet = 2 };
constexpr std::size_t sc_quickPrintPresetCount = 3;

// The order in which a record is matched against the presets: the first that matches is selected.
constexpr std::array<PdQuickPrintPreset_e, sc_quickPrintPresetCount> sc_quickPrintMatchOrder = {
    QuickPrint_Booklet, QuickPrint_Duplex, QuickPrint_Simplex};

// False only when the options rule out multi half-fold, stitching in 2 positions and trimming alike.
bool PdIsFoldingPossible(const PdInstallableOptions& options);

// The cascade runs for each value of the preset the options allow, in the table's order, with the
// device data given (null allowed).
void PdApplyQuickPrintPreset(PdQuickPrintPreset_e preset, PdCoreData& target, const PdInstallableOptions& options,
                             const VexaPrinterData* printerData);
// Sets each value of the preset in the table's order, each a recorded change of its own.
void PdSetQuickPrintPreset(PdQuickPrintPreset_e preset, PdAppModel& model);
// Every value of the preset the options allow is the record's.
bool PdMatchesQuickPrintPreset(PdQuickPrintPreset_e preset, const PdCoreData& record,
                               const PdInstallableOptions& options);
// The first preset of the match order the record is; false when it is none.
bool PdFindQuickPrintPreset(const PdCoreData& record, const PdInstallableOptions& options,
                            PdQuickPrintPreset_e& found);
