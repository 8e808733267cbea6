#pragma once
// The media of a tray, a paper profile or a page-specific entry. A value equal to the option count
// of the automatic tray's feature means any.

#include "core/definitions/definition_enums.h"

#include <string>

struct PdMediaData {
    static constexpr unsigned int sc_customColorNameSize = 21;
    // The any value of each field: its choice count.
    static constexpr int sc_anyMediaType = 8;
    static constexpr int sc_anyMediaWeight = 14;
    static constexpr int sc_anyMediaColor = 14;
    static constexpr int sc_anyPrepunched = 2;
    static constexpr int sc_anyWeightUnit = 11;

    PdMediaData() = default;
    // One field given, every other any.
    explicit PdMediaData(PdMediaTypeAuto_e type) : mediaType(type) {}
    explicit PdMediaData(PdMediaWeightAuto_e weight) : mediaWeight(weight) {}
    explicit PdMediaData(PdMediaColorAuto_e color) : mediaColor(color) {}
    explicit PdMediaData(PdMediaPrepunchedAuto_e prepunchedValue) : prepunched(prepunchedValue) {}
    // The name is cut at a character boundary to fit and always terminated.
    PdMediaData(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight, PdMediaColorAuto_e color,
                const std::string& customColorName, PdMediaPrepunchedAuto_e prepunched,
                PdWeightUnitAuto_e weightUnit);

    // None of type, weight, colour and prepunched is its any value.
    bool IsFullyValid() const;

    // Type, weight, colour and prepunched; the custom colour name and the weight unit take no part.
    bool operator==(const PdMediaData& other) const;
    bool operator!=(const PdMediaData& other) const { return !(*this == other); }

    PdMediaTypeAuto_e mediaType = static_cast<PdMediaTypeAuto_e>(sc_anyMediaType);
    PdMediaWeightAuto_e mediaWeight = static_cast<PdMediaWeightAuto_e>(sc_anyMediaWeight);
    PdMediaColorAuto_e mediaColor = static_cast<PdMediaColorAuto_e>(sc_anyMediaColor);
    char customColorName[sc_customColorNameSize] = {};
    PdMediaPrepunchedAuto_e prepunched = static_cast<PdMediaPrepunchedAuto_e>(sc_anyPrepunched);
    PdWeightUnitAuto_e weightUnit = static_cast<PdWeightUnitAuto_e>(sc_anyWeightUnit);
};
