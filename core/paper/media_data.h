#pragma once
// The media of a tray, a paper profile or a page-specific entry. A value equal to the option count
// of the automatic tray's feature means any.

#include "core/definitions/definition_enums.h"

#include <string>

struct PdMediaData {
    static constexpr unsigned int sc_customColorNameSize = 21;

    PdMediaData() = default;
    // The name is cut at a character boundary to fit and always terminated.
    PdMediaData(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight, PdMediaColorAuto_e color,
                const std::string& customColorName, PdMediaPrepunchedAuto_e prepunched,
                PdWeightUnitAuto_e weightUnit);

    // None of type, weight, colour and prepunched is its any value.
    bool IsFullyValid() const;

    bool operator==(const PdMediaData& other) const;
    bool operator!=(const PdMediaData& other) const { return !(*this == other); }

    PdMediaTypeAuto_e mediaType = static_cast<PdMediaTypeAuto_e>(8);
    PdMediaWeightAuto_e mediaWeight = static_cast<PdMediaWeightAuto_e>(14);
    PdMediaColorAuto_e mediaColor = static_cast<PdMediaColorAuto_e>(14);
    char customColorName[sc_customColorNameSize] = {};
    PdMediaPrepunchedAuto_e prepunched = static_cast<PdMediaPrepunchedAuto_e>(2);
    PdWeightUnitAuto_e weightUnit = static_cast<PdWeightUnitAuto_e>(11);
};
