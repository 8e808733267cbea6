#pragma once
// The member table of the settings text: every feature of the record in record order, with its
// name (the trait's name without "Dt") and the writer and reader of its storage kind.

#include <array>
#include <cstddef>
#include <string>

#include "core/record/core_data.h"

struct PdSettingsTextFeature {
    const char* name;
    std::string (*toString)(const char* name, const PdCoreData& record);
    void (*fromString)(PdCoreData& record, const std::string& value);
};

constexpr std::size_t sc_nSettingsTextFeatureCount = 513;
using PdSettingsTextFeatures_t = std::array<PdSettingsTextFeature, sc_nSettingsTextFeatureCount>;

const PdSettingsTextFeatures_t& PdGetSettingsTextFeatures();

// The entry whose name equals the key byte for byte, or null.
const PdSettingsTextFeature* PdFindSettingsTextFeature(const std::string& key);
