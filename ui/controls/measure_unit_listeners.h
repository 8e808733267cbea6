#pragma once
// The UI context's measure-unit bookkeeping: every spin control whose values have a length unit,
// with the formats it needs in millimetres and in inches, so that a change of the measure unit
// reformats whatever is still alive.

#include <cstdint>

class PdCcSpinCtrl;

struct MeasureUnitListener {
    // What the control's UpdateFormat takes besides the factor: the unit label's text id and the
    // three format numbers (step, least and most decimals).
    struct Format {
        std::uint64_t unitLabel = 0;
        std::uint64_t step = 0;
        std::uint64_t minDecimals = 0;
        std::uint64_t maxDecimals = 0;
    };

    int unitShown = 0;         // 0 metric, 1 imperial
    std::uint64_t factor = 0;  // the feature's units per millimetre; inches take 25.4 times as many
    Format metric;
    Format imperial;
    PdCcSpinCtrl* control = nullptr;
    // The control as a window, kept to recognise it while it is being destroyed.
    const void* window = nullptr;

    bool operator==(const MeasureUnitListener& other) const { return control == other.control; }
};
