#pragma once
// The finishing lines the printer can really have: 617 configurations over eleven columns, in the
// order in which the configuration search meets them (the order decides ties). Entry 0 is the
// printer with nothing installed.

#include <array>
#include <cstddef>
#include <cstdint>

enum PdValidColumn_e : unsigned int {
    PdValidColumn_Punch,       // choice of DtMultiHolePunch
    PdValidColumn_Folder,      // flag: a folding unit is installed
    PdValidColumn_Stacker,     // choice of DtStacker
    PdValidColumn_OutputTray,  // choice of DtOutputTrayUnit
    PdValidColumn_Saddle,      // flag: the saddle stitcher or one of its units is installed
    PdValidColumn_Binder,      // choice of DtBinder
    PdValidColumn_Stapler,     // choice of DtStapler; nonzero: the stapler unit or one of its units
    PdValidColumn_Trimmer,     // choice of DtTrimmer; nonzero: the trimmer or one of its units
    PdValidColumn_Banner,      // choice of DtBannerTrayUnit
    PdValidColumn_Finisher,    // choice of DtThirdPartyFinisher
    PdValidColumn_Relay,       // choice of DtRelayUnit
    PdValidColumn_Count
};

struct PdValidCombination {
    std::uint32_t punch;
    std::uint8_t folder;
    std::uint32_t stacker;
    std::uint32_t outputTray;
    std::uint8_t saddle;
    std::uint32_t binder;
    std::uint32_t stapler;
    std::uint32_t trimmer;
    std::uint32_t banner;
    std::uint32_t finisher;
    std::uint32_t relay;

    constexpr std::uint32_t Column(PdValidColumn_e column) const
    {
        switch (column) {
        case PdValidColumn_Punch: return punch;
        case PdValidColumn_Folder: return folder;
        case PdValidColumn_Stacker: return stacker;
        case PdValidColumn_OutputTray: return outputTray;
        case PdValidColumn_Saddle: return saddle;
        case PdValidColumn_Binder: return binder;
        case PdValidColumn_Stapler: return stapler;
        case PdValidColumn_Trimmer: return trimmer;
        case PdValidColumn_Banner: return banner;
        case PdValidColumn_Finisher: return finisher;
        default: return relay;
        }
    }
};

constexpr std::size_t sc_validCombinationCount = 617;

// Expanded from the product blocks at compile time; constant-initialised, so usable at any time.
extern const std::array<PdValidCombination, sc_validCombinationCount> sc_validCombinations;
